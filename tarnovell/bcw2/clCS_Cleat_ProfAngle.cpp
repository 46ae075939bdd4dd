// A rolled angle cleat: one straight profile part on the heel line of its two faces.
#include "tarnovell/bcw2/clCS_Cleat_ProfAngle.h"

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

// The part's extent corners in its own frame.
std::pair<Point3, Point3> ReadPartExtent(int32_t id) {
  AttributeAccess part = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Profile, id);
  AttributeGroup general = part.group(keys::ZELM_PART_A_GENERAL);
  const Point3 min = general.getPoint(keys::ZELM_P_MIN);
  const Point3 max = general.getPoint(keys::ZELM_P_MAX);
  part.close();
  return {min, max};
}

// Just above π/2: the axis is turned only when it clearly points against the heel line's direction.
constexpr double kAxisThreshold = 1.570796326844895;

}  // namespace

// The planes alone place the part: their common point, an axis along the origin plane's normal,
// then the part itself, its family and its offsets. Each step run through rn stands alone, so one
// that fails does not stop those after it.
int32_t clCS_Cleat_ProfAngle::GenerateCleat(const host::Plane4& MasterPlane, const host::Plane4& SlavePlane,
                                            const host::Plane4& OrigenPlane, int32_t isSubPart,
                                            const std::string& Material, const std::string& Family, int32_t idx) {
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMGeometryService> geom;
  rn.get(geom, [] { return checked(gMacroEnv)->NewGeometryService(); });
  host::ZeLMStructureService* s = struct_.get();
  Point3 P{};
  rn.get(P, [&] { return checked(geom)->IntersectThreePlanes(MasterPlane, SlavePlane, OrigenPlane); });
  Vector3 a = normalOf(OrigenPlane);
  Vector3 D{};
  rn.get(D, [&] { return checked(geom)->Normalize(checked(geom)->CrossProduct(normalOf(SlavePlane), normalOf(MasterPlane))); });
  // D runs along the heel line, perpendicular to both face normals. At 120 degrees to D the axis
  // is reversed; at exactly 90 degrees it is kept.
  if (rn.test([&] { return checked(geom)->AngleBetween(a, D) - kAxisThreshold > 0; })) a = negated(a);
  const Vector3 m = normalOf(MasterPlane);
  // P becomes the part's start, so it goes back half the length: a cleat of 200 runs from 100
  // before the origin plane to 100 past it.
  rn([&] { checked(s)->MovePoint(P, a, -cleatLength_ / 2); });
  int32_t id = 0;
  rn.get(id, [&] { return checked(s)->CreateProfilePart(section_, P, m, a, cleatLength_, isSubPart, Material, idx); });
  // Stored before the id is tested, so Point() gives this position even when no part was made.
  point_ = fromPoint3(P);
  if (id == 0) return 0;
  if (!Family.empty()) rn([&] { s->SetPartFamily(id, Family); });
  // The extent can be read only once the part exists. A minimum of -20 in y and -15 in z gives
  // offsets 20 and 15.
  rn([&] {
    const auto [min, max] = ReadPartExtent(id);
    s->SetProfileOffsets(id, -min[1], -min[2]);
  });
  return id;
}

}  // namespace tarnovell
