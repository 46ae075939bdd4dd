#pragma once
// Answers the host computes from input values written into a group of an opened object and read back from the same
// group, without a commit. The order of the writes and reads is part of the protocol; each query stops at the first
// failing call.
#include <cstdint>
#include <vector>

#include "host/Types.h"
#include "common/geometry/AttributeAccess.h"

namespace host {
class ZeLMModelDatabase;
}

namespace tarnovell {

// Planes of a part's section at a point (group "ZELM_PART_A_GENERAL").
struct PointQueryResult {
  double parameter = 0;  // "ZELM_PRF_P_PARAMBYPNT": read as the protocol asks, not used by the callers
  std::vector<host::Plane4> hPlanes;
  std::vector<host::Plane4> vPlanes;
};
PointQueryResult pointQuery(AttributeAccess& part, const host::Point3& point);

// A result code and the points of "ZELM_PART_MP_RESPOINT".
struct PointsQueryResult {
  int32_t code = 0;
  std::vector<host::Point3> points;
};
// Where the segment p0-p1 penetrates the part, along `direction` (group "ZELM_PART_A_GENERAL").
PointsQueryResult penetrationQuery(AttributeAccess& part, const host::Point3& p0, const host::Point3& p1,
                                   const host::Vector3& direction);
// Whether the body of a path part meets another part (group "ZELM_PRF_A_GEN").
PointsQueryResult bodyQuery(AttributeAccess& pathPart, int32_t otherPart);

// The way points of a trial weld between two parts, one list per weld way; none when the host reports the weld
// impossible (a non-zero status). The temporary weld is discarded before returning, also on failure.
std::vector<std::vector<host::Point3>> trialWeldWays(host::ZeLMModelDatabase& db, int32_t weldType, double thickness,
                                                     bool marked, int32_t master, int32_t slave);

}  // namespace tarnovell
