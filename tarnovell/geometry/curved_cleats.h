#pragma once
// Shared rules of cleats on curved members.
#include "host/Types.h"

namespace host {
class ZeLMGeometryService;
}

namespace tarnovell {

// The opening angle of a cleat between a curved main member and a secondary member, from two points on each and
// their tangents: the tangents turned along their chords, the main member's tangent or chord (whichever lies
// nearer to the secondary tangent, a tie taking the tangent), and the smaller of its angles to the secondary
// tangent and chord. The chord's angle is also taken when it exceeds the tangent's by less than `tolerance` (0: only
// when smaller).
double CountOptimalAngle(host::ZeLMGeometryService& geom, const host::Point3& MP1, const host::Point3& SP1,
                         const host::Point3& MP2, const host::Point3& SP2, const host::Vector3& TanM,
                         const host::Vector3& TanS, double tolerance);

}  // namespace tarnovell
