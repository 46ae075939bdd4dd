#pragma once
// A cleat of a flat section: a plate folded into an angle, its legs CleatHigeht and CleatLength, its bend radius
// CleatRadius, opened by π less the angle between the master and slave normals seen in the origin plane. Its point is
// the reference point the welds of a fully welded connection start from.
#include "tarnovell/bcw2/clCS_Cleat_Intarface.h"

namespace tarnovell {

class clCS_Cleat_ProfPlate : public clCS_Cleat_Intarface {
 public:
  // P + L'·u + R'(1 + cos θ)·n with L' = CleatLength − (t/2)·cot(θ/2), R' = CleatRadius − t/2, t the made part's
  // section height. Fails when no part was made or its section cannot be read.
  com::Variant Point() override;
  void Point(const com::Variant&) override {}
  void SetSection(const std::string& SecType) override { section_ = SecType; }
  int32_t GenerateCleat(const host::Plane4& MasterPlane, const host::Plane4& SlavePlane,
                        const host::Plane4& OrigenPlane, int32_t isSubPart, const std::string& Material,
                        const std::string& Family, int32_t idx) override;

  int32_t partId() const { return partId_; }
  double openingAngle() const { return theta_; }

 private:
  int32_t partId_ = 0;
  host::Point3 origin_{};
  host::Vector3 u_{}, n_{};
  double theta_ = 0;
};

}  // namespace tarnovell
