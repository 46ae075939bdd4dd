// A cleat bent from a flat: one plate folded into an angle, and the reference point the welds start from.
#include "tarnovell/bcw2/clCS_Cleat_ProfPlate.h"

#include <cmath>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;
using host::Point3;
using host::Vector3;

namespace {

// Just above π/2 (see the rolled angle): the leg direction ends up pointing back to the heel line.
constexpr double kLegThreshold = 1.570796326844895;
constexpr double kPiAsWritten = 3.14159265358979;

}  // namespace

// Walks from the heel line out to the end of the leg on the master plane and has the plate folded
// from there, with u leading back. What Point() needs later is kept in the members at the end.
int32_t clCS_Cleat_ProfPlate::GenerateCleat(const host::Plane4& MasterPlane, const host::Plane4& SlavePlane,
                                            const host::Plane4& OrigenPlane, int32_t isSubPart,
                                            const std::string& Material, const std::string& Family, int32_t idx) {
  com::ResumeNext rn;
  host::ZeLMStructureService* s = struct_.get();
  double T = 0;
  // Without a section, T stays 0 and P is not moved off the master plane. Otherwise T is the mean
  // of the two sizes: 12 and 12 give 12.
  if (!section_.empty()) {
    rn([&] {
      double vY = 0, vPY = 0, vZ = 0, vPZ = 0, extra = 0;
      checked(s)->SectionDimensionsByName(section_, vY, vPY, vZ, vPZ, extra);
      T = (vZ + vPZ) / 2;
    });
  }
  std::shared_ptr<host::ZeLMGeometryService> geom;
  rn.get(geom, [] { return checked(gMacroEnv)->NewGeometryService(); });
  Point3 P{};
  rn.get(P, [&] { return checked(geom)->IntersectThreePlanes(MasterPlane, SlavePlane, OrigenPlane); });
  const Vector3 sN = normalOf(SlavePlane);
  auto legDirection = [&] { return geom->Normalize(geom->ProjectOnPlane(geom->Normalize(sN), MasterPlane)); };
  Vector3 u0{};
  // legDirection uses geom without a check of its own, so the check comes first and a missing
  // service ends as a failed step.
  rn.get(u0, [&] { checked(geom);
    return legDirection(); });
  rn([&] { checked(s)->MovePoint(P, u0, cleatLength_); });
  Vector3 u{};
  rn.get(u, [&] { checked(geom);
    return legDirection(); });
  Vector3 D{};
  rn.get(D, [&] { return checked(geom)->Normalize(geom->CrossProduct(sN, normalOf(MasterPlane))); });
  // u lies in the plane of the two normals and D is perpendicular to both, so the angle is π/2 and
  // the difference about -5e-11: u is turned round. A threshold at or below π/2 would leave u
  // pointing away from the heel.
  if (rn.test([&] { return checked(geom)->AngleBetween(u, D) - kLegThreshold < 0; })) u = negated(u);
  const Vector3 n = normalOf(MasterPlane);
  rn([&] { checked(s)->MovePoint(P, n, T); });
  double theta = theta_;
  // Both normals are flattened into the origin plane first, so a skew between the faces along the
  // heel does not count. Normals 60 degrees apart there give an opening of 120. If the step fails,
  // the previous angle stays.
  rn.get(theta, [&] {
    const Vector3 w = geom->Normalize(geom->ProjectOnPlane(geom->Normalize(n), OrigenPlane));
    const Vector3 v = geom->Normalize(geom->ProjectOnPlane(geom->Normalize(sN), OrigenPlane));
    return kPiAsWritten - checked(geom)->AngleBetween(w, v);
  });
  int32_t id = 0;
  rn.get(id, [&] {
    return checked(s)->CreateFoldedAngle(section_, P, n, u, cleatHigeht_, cleatLength_, cleatRadius_, theta,
                                         isSubPart, Material, Family, idx);
  });
  // Also stored when it is 0, so that Point() fails after an unsuccessful run instead of answering
  // for an earlier cleat.
  partId_ = id;
  origin_ = P;
  u_ = u;
  n_ = n;
  theta_ = theta;
  return id;
}

com::Variant clCS_Cleat_ProfPlate::Point() {
  if (partId_ == 0) throw com::ComError(com::rt::ObjectNotSet, "no bent cleat was made");
  AttributeAccess part = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Profile, partId_);
  AttributeGroup define = part.group(keys::ZELM_PRF_A_DEFINE);
  const double h = define.getDouble(keys::ZELM_PRF_P_H);
  const double f = define.getDouble(keys::ZELM_PRF_P_SEC_SCALE);
  part.close();
  // The thickness comes from the made part, its stored height times its scale, not from the
  // section name.
  const double t = f * h;
  const double c = std::cos(theta_ / 2) / std::sin(theta_ / 2);
  const double L = cleatLength_ - (t / 2) * c;
  const double R = cleatRadius_ - t / 2;
  Point3 r{};
  // c · sin θ equals 1 + cos θ. With θ 90 degrees, t 10, length 100 and radius 15: c = 1, L = 95,
  // R = 10, so the point lies 95 along u and 10 along n from the origin.
  for (int i = 0; i < 3; ++i) r[i] = origin_[i] + L * u_[i] + (c * R * std::sin(theta_)) * n_[i];
  return fromPoint3(r);
}

}  // namespace tarnovell
