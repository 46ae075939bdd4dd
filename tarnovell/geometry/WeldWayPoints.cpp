#include "tarnovell/geometry/WeldWayPoints.h"

#include "tarnovell/geometry/AttributeQuery.h"

namespace tarnovell {

void GetWeldWayPoints(host::ZeLMModelDatabase& db, std::vector<host::Point3>& WayPoints, int32_t WeldType,
                      double WeldThick, int32_t MasterID,
                      int32_t SlaveID, int16_t WeldMark) {
  WayPoints.clear();
  const std::vector<std::vector<host::Point3>> ways =
      trialWeldWays(db, WeldType, WeldThick, WeldMark != 0, MasterID, SlaveID);
  // No weld possible: no way point.
  if (ways.empty()) return;
  // With several ways the last one is taken; a closed way drops the point that repeats its first.
  WayPoints = ways.back();
  if (WayPoints.size() > 1 && WayPoints.back() == WayPoints.front()) WayPoints.pop_back();
}

}  // namespace tarnovell
