#pragma once
// A cleat of a rolled angle section: a straight profile part along the line where the master and slave planes meet,
// centred on the origin plane, its section moved so that the lowest corner of its extent lies on that line.
#include "tarnovell/bcw2/clCS_Cleat_Intarface.h"

namespace tarnovell {

class clCS_Cleat_ProfAngle : public clCS_Cleat_Intarface {
 public:
  // A copy of the point the last part was placed at; Empty before.
  com::Variant Point() override { return point_; }
  // The placement point is the strategy's own: writes have no effect.
  void Point(const com::Variant&) override {}
  void SetSection(const std::string& SecType) override { section_ = SecType; }
  int32_t GenerateCleat(const host::Plane4& MasterPlane, const host::Plane4& SlavePlane,
                        const host::Plane4& OrigenPlane, int32_t isSubPart, const std::string& Material,
                        const std::string& Family, int32_t idx) override;
};

}  // namespace tarnovell
