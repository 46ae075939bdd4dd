// StifCleBBW: plate and rib operations the generation does not use: a fitting plate between the members, a rib
// described to the host's rib service, and the stiffener plate lengthened or moved through its stored attributes.
#include <cmath>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMRibFactory.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"

namespace quistorben {

using com::checked;

// Takes the plate's length and width from the ct fields and the main member, and its thickness
// from the slave's faces. It then shifts a copy of BasePoint by half sizes to the plate's middle,
// creates the plate there and fits the slave to it. Each step has its own rn call, so the
// variables are given defaults first and later steps still run after a failed one.
void clZELM_QuistorbenBBW::CreateFittingPlate(const Point3& BasePoint, int32_t MainId, int32_t SlaveId) {
  com::ResumeNext rn;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMPartGeometry> main, slave;
  rn([&] {
    main = checked(env.NewPartGeometry());
    main->BindId(MainId, 0);
  });
  rn([&] {
    slave = checked(env.NewPartGeometry());
    slave->BindId(SlaveId, 0);
  });
  Point3 P = BasePoint, Q{};
  Vector3 X{}, V{}, Z{};
  rn([&] { Q = Project_point(slave->ReferencePoint(), main->FaceItem(2, 1)); });
  rn([&] { X = main->LocalAxis(0); });
  rn([&] { V = geom->VectorBetween(Q, slave->ReferencePoint()); });
  rn([&] { Z = main->LocalAxis(2); });
  double W = 0, L = 0, T = 0;
  std::string material;
  rn([&] { W = ctWidStif->NumericValue(); });
  rn([&] {
    // The two face planes have opposite normals, so their fourth terms add up to the distance
    // between them: faces at 150 and -150 both carry -150, and the sum gives 300.
    L = ctBothFlan->Value().toBool() ? std::fabs(main->FacePlane(0, 1)[3] + main->FacePlane(3, 1)[3])
                                     : ctLenStif->NumericValue();
  });
  rn([&] { T = std::fabs(slave->FaceItem(2, 1)[3] - slave->FaceItem(3, 1)[3]); });
  rn([&] { material = ctMaterial->Value().toString(); });
  rn([&] { struct_->MovePoint(P, V, W / 2 + main->WebThickness() * main->ScaleFactor() / 2); });
  rn([&] { struct_->MovePoint(P, X, T / 2 + slave->WebThickness() * slave->ScaleFactor() / 2); });
  // Lines the plate's upper edge up with the top of the section: with a height of 300 and L of 200
  // the shift is 150 - 100 = 50, and the edge lies at 50 + 100 = 150. A plate of full height is
  // not shifted.
  rn([&] { struct_->MovePoint(P, Z, main->SectionHeight() * main->ScaleFactor() / 2 - L / 2); });
  Vector3 xAxis{}, yAxis{};
  rn([&] { xAxis = geom->MemberToWorld(MainId, Z, -1); });
  rn([&] { yAxis = geom->MemberToWorld(SlaveId, {0, 1, 0}, -1); });
  int32_t plate = 0;
  rn([&] { plate = struct_->CreatePlate(L, W, T, 0, P, xAxis, yAxis, 0, material, -1); });
  rn([&] {
    // The list is positional and mixes integer and double variants, so the order, count and types
    // must be kept.
    const std::vector<com::Variant> args{
        com::Variant(int32_t{0}), com::Variant(int32_t{0}), com::Variant(0.0), com::Variant(-1.0),
        com::Variant(-1.0), com::Variant(-1.0), com::Variant(-1.0), com::Variant(-1.0), com::Variant(0.0),
        com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(int32_t{0}),
        com::Variant(int32_t{0}), com::Variant(0.09)};
    struct_->FitSecondaryToMain(SlaveId, plate, idc, args);
  });
  rn([&] { struct_->RefreshPart(plate); });
}

// Fills a rib object setting by setting and hands it to the factory, which receives both ids by
// reference. If no rib object can be made, the method returns early and leaves the ids as the
// caller passed them.
void clZELM_QuistorbenBBW::CreateRibs(const Plane4& RibPlane, int32_t& IdRightRib, int32_t& IdLeftRib) {
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMRibFactory> factory;
  std::shared_ptr<host::ZeLMRib> rib;
  rn([&] { factory = checked(struct_->RibFactory()); });
  rn([&] { rib = checked(checked(factory)->NewRib(struct_)); });
  if (!rib) return;
  // The value comes as a callable so that it is evaluated inside rn: a field that cannot be read
  // costs only its own setting, and the remaining ones are still written.
  auto set = [&](const std::string& name, auto&& value) { rn([&] { rib->Setting(name, com::Variant(value())); }); };
  set("MasterId", [&] { return IDmaster; });
  set("#2", [] { return true; });
  set("Material", [&] { return ctMaterial->Value().toString(); });
  rn([&] {
    rib->Setting("Plane", com::Variant(com::SafeArray::ofDoubles({RibPlane[0], RibPlane[1], RibPlane[2], RibPlane[3]})));
  });
  set("Offset", [&] { return -ctThickStif->NumericValue() / 2; });
  set("BothSides", [] { return false; });
  set("#7", [] { return true; });
  // BothSides has already been written as false; it is overwritten only when the field reads true,
  // so a failed read leaves a single-sided rib.
  bool doubleSided = false;
  rn.get(doubleSided, [&] { return ctDoubleSideRibs->Value().toBool(); });
  if (doubleSided) set("BothSides", [] { return true; });
  set("#9", [] { return true; });
  // Starting from false, a failed read gives the two-flange form: OneFlangeCode 0, Length 0.0 and
  // BothFlanges true. Only the one-flange form passes the length from ctLenStif.
  bool one = false;
  rn.get(one, [&] { return ctOneFlan->Value().toBool(); });
  set("OneFlangeCode", [&] { return int32_t{one ? 1 : 0}; });
  set("Length", [&] { return one ? ctLenStif->NumericValue() : 0.0; });
  set("BothFlanges", [&] { return !one; });
  set("Width", [&] { return ctWidStif->NumericValue(); });
  set("Thickness", [&] { return ctThickStif->NumericValue(); });
  set("#15", [] { return int32_t{0}; });
  set("Chamfer", [&] { return BuiltChamfer(); });
  set("#17", [] { return int32_t{0}; });
  set("ConnectionId", [&] { return gSelConnId; });
  set("#19", [] { return int32_t{15}; });
  set("WeldType", [&] { return ctWeldMain->SelectedItemCode(); });
  set("WeldThickness", [&] { return ctThickWeldMain->NumericValue(); });
  set("#22", [] { return int32_t{0}; });
  set("#23", [] { return int32_t{0}; });
  rn([&] { factory->CreateRib(rib, IDmaster, IdRightRib, IdLeftRib); });
}

// Rewrites the stored shape of plate IdStif instead of creating a new plate. There is no rn here,
// so an exception from any step reaches the caller before the commit.
void clZELM_QuistorbenBBW::PlateChange() {
  const host::PlaneSet H = struct_->MemberHPlanes(IDmaster);
  const double c = std::fabs(H.P[3][2] + H.P[3][3]);
  AttributeAccess plate = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Plate, IdStif);
  AttributeGroup g = plate.group(com::Variant("ZELM_PLT_A_SHAPE"), -1);
  double length = g.getDouble(com::Variant("ZELM_PLT_P_LENGTH")) + c;
  // The length grows by c once, and a second time for both flanges: with c = 10, a length of 200
  // becomes 210 or 220.
  if (ctBothFlan->Value().toBool()) length += c;
  g.setDouble(com::Variant("ZELM_PLT_P_LENGTH"), length);
  if (ctOneFlan->Value().toBool()) {
    Vector3 d = g.getPoint(com::Variant("ZELM_PLT_P_DIRECT"));
    Point3 o = g.getPoint(com::Variant("ZELM_PLT_P_ORIGIN"));
    invertVector(d);
    // The origin moves against the stored direction by half of one added c. If the origin is at
    // mid-length, this puts the whole extension at one end and leaves the other end in place.
    struct_->MovePoint(o, d, c / 2);
    g.setPoint(com::Variant("ZELM_PLT_P_ORIGIN"), o);
  }
  plate.commit();
  plate.close();
}

// Shifts the stored origin of plate IdStif along the slave's axis. It returns false, before the
// plate is opened, when the main section's type code is not one of the five accepted.
bool clZELM_QuistorbenBBW::PlateMove() {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  cat->SelectByMember(IDmaster);
  const int16_t code = cat->SectionTypeCode();
  if (code != 37 && code != 38 && code != 42 && code != 45 && code != 46) return false;
  const double s = cat->ScaleFactor();
  // Half the web plus the flange's width beyond the web: a web of 10 and a flange of 90 at scale 1
  // give 5 + 80 = 85.
  const double offset = cat->WebThickness() * s / 2 + (cat->FlangeWidth() - cat->WebThickness()) * s;
  AttributeAccess plate = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Plate, IdStif);
  AttributeGroup g = plate.group(com::Variant("ZELM_PLT_A_SHAPE"), -1);
  const Vector3 N = PlaneToVect(struct_->MemberVPlanes(IDmaster).plane(0));
  std::shared_ptr<host::ZeLMProfileGeometry> slave = checked(checked(gMacroEnv)->NewProfileGeometry());
  slave->Load(IdSlave, 0);
  Vector3 D = slave->LocalFrame(0);
  // The limit is a right angle, 2 * atan(1). Flipping D beyond it makes the move go to the side
  // that N faces, whichever way the slave was drawn.
  if (geom->AngleBetween(N, D) > 2 * std::atan(1.0)) invertVector(D);
  Point3 o = g.getPoint(com::Variant("ZELM_PLT_P_ORIGIN"));
  // The offset is measured square to the web but travelled along the slave, so it is divided by
  // the cosine: 85 at 60 degrees becomes 170. At a right angle the cosine is practically zero and
  // the shift would be enormous, hence the fixed 1.0.
  const double divisor = ProfileAngle == Pi / 2 ? 1.0 : std::cos(ProfileAngle);
  struct_->MovePoint(o, D, offset / divisor);
  g.setPoint(com::Variant("ZELM_PLT_P_ORIGIN"), o);
  plate.commit();
  plate.close();
  return true;
}

}  // namespace quistorben
