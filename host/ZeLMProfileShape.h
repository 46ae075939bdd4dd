#pragma once
// Shape tests of a member: bent or straight, its plane sets at a point, highlight, contact with a part.
#include <array>
#include <cstdint>
#include <vector>

#include "host/Types.h"
#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE ZeLMProfileShape : public virtual com::Object {
 public:
  // 0 straight, 1 bent (curved); an invalid id fails.
  virtual int16_t BentState(int32_t id) = 0;
  // The H and V plane sets (plane j in column j) of the member at the point.
  virtual void PlanesAtPoint(const Point3& p, int32_t memberId, PlaneSet& hPlanes, PlaneSet& vPlanes) = 0;
  // −1 on, 0 off.
  virtual void Highlight(int32_t id, int16_t on) = 0;
  // Appends where the member and the part meet; flags[k] −1 when they meet; `loadId` gets the member's id.
  virtual void IntersectWithPart(int32_t memberId, int32_t partId, std::vector<Point3>& points,
                                 std::array<int16_t, 3>& flags, int32_t& loadId) = 0;

  // Other names.
  void BentState(int32_t id, int16_t& out) { out = BentState(id); }
  int16_t IsBent(int32_t id) { return BentState(id); }
  int16_t ShapeKind(int32_t id) { return BentState(id); }
  void LocalPlanesAt(const Point3& p, int32_t id, PlaneSet& h, PlaneSet& v) { PlanesAtPoint(p, id, h, v); }
};

}  // namespace host
