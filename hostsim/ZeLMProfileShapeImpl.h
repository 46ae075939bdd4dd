/*
 * Declares the by-id shape queries.
 */
#pragma once
#include "host/ZeLMProfileShape.h"

namespace hostsim {

class Host;

// Holds nothing but a reference to the host, which must outlive it. Calls therefore do not depend
// on one another, and every query names its member by id.
class ZeLMProfileShapeImpl : public host::ZeLMProfileShape {
 public:
  explicit ZeLMProfileShapeImpl(Host& host) : host_(host) {}
  using host::ZeLMProfileShape::BentState;

  int16_t BentState(int32_t id) override;
  void PlanesAtPoint(const host::Point3& p, int32_t memberId, host::PlaneSet& hPlanes,
                     host::PlaneSet& vPlanes) override;
  void Highlight(int32_t id, int16_t on) override;
  void IntersectWithPart(int32_t memberId, int32_t partId, std::vector<host::Point3>& points,
                         std::array<int16_t, 3>& flags, int32_t& loadId) override;

 private:
  Host& host_;
};

}  // namespace hostsim
