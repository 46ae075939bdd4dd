#pragma once
// The order of a weld way around the rectangle its first four corners span: a walk that starts at the corner
// nearest to a reference point and steps from corner to neighbouring corner, first along one local axis of a
// member, then along another. Neighbours are judged on the corners' local coordinates rounded to 5 decimals (half
// to even) and compared exactly, so the host's last-digit noise does not split a rectangle's edge.
#include <cstdint>
#include <optional>
#include <vector>

#include "host/Types.h"

namespace host {
class ZeLMGeometryService;
class ZeLMModelDatabase;
}

namespace tarnovell {

// One entry of a weld way: a world point, or empty where a walk did not reach.
using WayPoint = std::optional<host::Point3>;
using WeldWay = std::vector<WayPoint>;

// The walk. `firstAxis` and `secondAxis` are local axis indexes (0 x, 1 y, 2 z): a step along an axis goes to a
// corner that differs from the current one in that coordinate alone. On return the way keeps its length and holds
// the start corner, then the corners the walk reached, every other entry empty. The way needs four points (error 9
// otherwise, the way unchanged); a failing host call leaves the way as it was.
void PickWeldEdge(host::ZeLMGeometryService& geom, const host::Point3& reference, int32_t memberId, WeldWay& way,
                  int firstAxis, int secondAxis);

// Local x, then z; and local z, then x. The plane the callers pass ahead of the reference point is not read.
void PickWeldEdgeA(host::ZeLMGeometryService& geom, const host::Plane4& plane, const host::Point3& reference,
                   int32_t memberId, WeldWay& way);
void PickWeldEdgeB(host::ZeLMGeometryService& geom, const host::Plane4& plane, const host::Point3& reference,
                   int32_t memberId, WeldWay& way);
// Local x, then y; and local y, then x (the faces of a column flange).
void PickWeldEdgeC(host::ZeLMGeometryService& geom, const host::Plane4& plane, const host::Point3& reference,
                   int32_t memberId, WeldWay& way);
void PickWeldEdgeD(host::ZeLMGeometryService& geom, const host::Plane4& plane, const host::Point3& reference,
                   int32_t memberId, WeldWay& way);

// The way points of a trial weld between two parts as a weld along points takes them: the last way the host
// reports, without the closing point that repeats its first. Empty when the host cannot weld the parts or reports
// no way. The trial weld is discarded on every road.
std::vector<host::Point3> GetWeldWayPoints(host::ZeLMModelDatabase& db, int32_t weldType, double thickness,
                                           int32_t firstPart, int32_t secondPart, bool marked);

}  // namespace tarnovell
