#pragma once
// Whether a secondary member reaches the main member it is to be connected to: a pair whose secondary end lies
// beside, above or past the end of the main member would get a full connection floating in space.
#include <cstdint>
#include <vector>

#include "host/Types.h"

namespace host {
class ZeLMGeometryService;
}

namespace tarnovell {

// Whether the end of the secondary member (`secondaryStart`, `secondaryEnd`, its axis end points) nearer the main
// member's axis meets the main member: within its length (local x from 0 to `mainLength`) and on the inner side of
// each of its outer faces (`outerFaces`, normals pointing out of the material), each within `tolerance`.
bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                           const std::vector<host::Plane4>& outerFaces, const host::Point3& secondaryStart,
                           const host::Point3& secondaryEnd, double tolerance = 0.5);

}  // namespace tarnovell
