/*
 * Questions are put to the host by writing inputs into an attribute group and reading the answers
 * back through the same group object. The point, penetration and body queries work on a part the
 * caller has opened and leave the written inputs in it, while the weld query builds a temporary
 * object of its own and discards it on the way out. In each of them the inputs have to be written
 * before the first read, because the answer is computed from them.
 */
#include "tarnovell/geometry/AttributeQuery.h"

#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMObjectData.h"
#include "common/geometry/attribute_keys.h"

namespace tarnovell {

PointQueryResult pointQuery(AttributeAccess& part, const host::Point3& point) {
  AttributeGroup g = part.group(keys::ZELM_PART_A_GENERAL);
  g.setPoint(keys::ZELM_PART_P_REFPOINT, point);
  PointQueryResult r;
  r.parameter = g.getDouble(keys::ZELM_PRF_P_PARAMBYPNT);
  r.hPlanes = g.getPlanes(keys::ZELM_P_HPLANES);
  r.vPlanes = g.getPlanes(keys::ZELM_P_VPLANES);
  return r;
}

PointsQueryResult penetrationQuery(AttributeAccess& part, const host::Point3& p0, const host::Point3& p1,
                                   const host::Vector3& direction) {
  AttributeGroup g = part.group(keys::ZELM_PART_A_GENERAL);
  // The point array is input and output at once: it carries the two segment ends in, and the same
  // key gives the resulting points after the code has been read.
  g.setCount(keys::ZELM_PART_MP_RESPOINT, 2);
  g.setCount(keys::ZELM_PART_MP_RESDOUBLE, 0);
  g.setPoint(keys::ZELM_PART_MP_RESPOINT, p0, 0);
  g.setPoint(keys::ZELM_PART_MP_RESPOINT, p1, 1);
  // Here the reference point key carries the direction, not a position as in pointQuery.
  g.setPoint(keys::ZELM_PART_P_REFPOINT, direction);
  PointsQueryResult r;
  r.code = g.getLong(keys::ZELM_PART_P_INTERPOLY);
  r.points = g.getPoints(keys::ZELM_PART_MP_RESPOINT);
  return r;
}

PointsQueryResult bodyQuery(AttributeAccess& pathPart, int32_t otherPart) {
  AttributeGroup g = pathPart.group(keys::ZELM_PRF_A_GEN);
  g.setId(keys::ZELM_PART_P_REFPART, otherPart);
  PointsQueryResult r;
  r.code = g.getLong(keys::ZELM_PRF_P_INTERBODY);
  r.points = g.getPoints(keys::ZELM_PART_MP_RESPOINT);
  return r;
}

std::vector<std::vector<host::Point3>> trialWeldWays(host::ZeLMModelDatabase& db, int32_t weldType, double thickness,
                                                     bool marked, int32_t master, int32_t slave) {
  AttributeAccess weld = AttributeAccess::temporary(db, ObjectKindCode::Weld);
  // The trial weld must not outlive the query, whatever fails on the way.
  struct DiscardOnExit {
    AttributeAccess& w;
    ~DiscardOnExit() {
      try {
        // An exception leaving a destructor would end the program, so a failing discard is
        // swallowed and an error already on its way reaches the caller.
        w.discard();
      } catch (...) {
      }
    }
  } discardOnExit{weld};

  {
    AttributeGroup gen = weld.group(keys::ZELM_WELD_A_GEN);
    gen.setLong(keys::ZELM_WELD_P_TYPE, weldType);
    gen.setDouble(keys::ZELM_WELD_P_THICK, thickness);
    if (marked) gen.setLong(keys::ZELM_WELD_P_MARK, 1);
  }
  std::vector<std::vector<host::Point3>> ways;
  {
    AttributeGroup def = weld.group(keys::ZELM_WELD_A_DEFINE);
    def.setId(keys::ZELM_WELD_P_MASTER, master);
    def.setId(keys::ZELM_WELD_P_SLAVE, slave);
    if (def.getLong(keys::ZELM_WELD_P_STATUS) != 0) return ways;
  }
  const int32_t m = weld.groupCount(keys::ZELM_WELD_MA_WAY);
  for (int32_t k = 0; k < m; ++k) ways.push_back(weld.group(keys::ZELM_WELD_MA_WAY, k).getPoints(keys::ZELM_WELD_P_WAYPOINT));
  return ways;
}

}  // namespace tarnovell
