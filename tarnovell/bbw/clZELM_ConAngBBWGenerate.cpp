// The generation driver: one regeneration session that creates or remaps the connection record, attaches the two
// beams, fits and copes the secondary beam's end, builds the right and the left cleat, hands over to the bolt and
// weld stage, repeats while the host asks, and finally removes the drill machinings from the cleats.
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "common/GenerationScope.h"
#include "common/frmErrors.h"
#include "common/StoredValueChecks.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

namespace {

using common::GenerationScope;

bool isChannelLike(int16_t code) {
  switch (code) {
    case 37: case 38: case 42: case 45: case 1004: case 1005: case 1010: return true;
    default: return false;
  }
}

// The cope's sixteen arguments: the flag, the gap and gaps 2 to 5 of this connection, the rest fixed.
std::vector<com::Variant> copeArguments(int32_t flag, double gap, double gap2, double gap3, double gap4,
                                        double gap5) {
  std::vector<com::Variant> a;
  a.reserve(16);
  a.emplace_back(flag);
  a.emplace_back(int32_t{2});
  a.emplace_back(gap);
  a.emplace_back(gap2);
  a.emplace_back(gap3);
  a.emplace_back(gap4);
  a.emplace_back(gap5);
  a.emplace_back(-1.0);
  for (int i = 0; i < 5; ++i) a.emplace_back(0.0);
  a.emplace_back(int32_t{0});
  a.emplace_back(int32_t{1});
  a.emplace_back(0.09);
  return a;
}

Point3 moved(Point3 p, const Vector3& v, double d) {
  movePointByVector(p, v, d);
  return p;
}

}  // namespace

void clZELM_ConAngBBW::prepareSolver() {
  auto clearWhenOtherPair = [&] {
    // A solution of another pair must not be reused: either member differing is enough.
    if (ConObj->SecondaryMemberId() != IdSlave || ConObj->MainMemberId() != IDmaster) ConObj->Clear();
  };
  if (ConObj->ResolveFlag()) {
    clearWhenOtherPair();
    ConObj->SetCleatLength(ctLenAng->NumericValue());
    ConObj->SetLegLength2(cttxtLen2Ang->NumericValue());
    ConObj->Solve(IDmaster, IdSlave, 1, -1);
  }
}

int32_t clZELM_ConAngBBW::makeCleat(bool right, const std::string& section, const std::string& material,
                                    const std::string& family, std::optional<CleatSizes>& sizes) {
  if (curved())
    return addCleatForBentProfile(section, ctLenAng->NumericValue(), material, IDmaster, IdSlave, right ? 4 : 3);
  const int16_t slavePosition = right ? 1 : 2;
  const int32_t index = right ? 2 : 3;
  // The family text is the field's value as the pass read it, so its code is the one FamilyIdOf would find.
  if (!sizes)
    sizes = CleatSizes{ctLenAng->NumericValue(), cttxtLen2Ang->NumericValue(), cttxtRAng->NumericValue(),
                       ctDistAxes->NumericValue(), FamilyIdOfName(family)};
  const CleatSizes& z = *sizes;
  if (IsPlate != 0)
    return CreateCleat(IDmaster, IdSlave, section, 1, 1, slavePosition, 1, z.length2, z.length, z.radius, z.axes,
                       material, index, z.family);
  return CreateCleat(IDmaster, IdSlave, section, 1, 1, slavePosition, 1, z.length, z.length2, z.radius, z.axes,
                     material, index, z.family);
}

bool clZELM_ConAngBBW::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const bool bent = curved();

  // The cleat's section and material, read once: nothing in the generation changes them.
  const com::Variant sectionValue = ctTypAng->Value(), materialValue = ctMaterial->Value();
  std::string madeSection, madeMaterial;
  const std::string& section = textIn(sectionValue, madeSection);
  const std::string& material = textIn(materialValue, madeMaterial);
  if (!section.empty()) {
    const std::optional<double> width = BentPlateWidth(gMacroEnv, section);
    IsPlate = width ? -1 : 0;
    if (width) MainPlateWidth = *width;
  }
  // Cleats the secondary beam no longer holds between its flanges (a stored set copied onto a shallower beam) are
  // refused before anything is built.
  common::RefuseStoredValue(RefusedCleatsOffWeb());
  GenerationScope scope;
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);

  if (env.IsValidId(idc)) idc = checked(checked(gObjDorv)->Project())->MapConnectionId(idc);
  if (env.IsValidId(idc)) scope.session->StartPass(idc);

  if (bent) {
    prepareSolver();
    if (!ConObj->ResolveFlag() &&
        !ConObj->CheckCleatSize(cttxtLen2Ang->NumericValue(), ctLenAng->NumericValue(), cttxtRAng->NumericValue())) {
      scope.rollBack();  // an existing record keeps the parts its earlier generation made
      common::frmErrors::instance()->SendStr(incorrectDataText());
      return false;
    }
    ConObj->SetCleatLength(ctLenAng->NumericValue());
    ConObj->SetLegLength2(cttxtLen2Ang->NumericValue());
    if (ConObj->SecondaryMemberId() != IdSlave || ConObj->MainMemberId() != IDmaster) ConObj->Clear();
    ConObj->Solve(IDmaster, IdSlave, 1, 0);
  }

  Point3 origin{};
  if (bent) {
    origin = ConObj->ReferencePoint();
    const double s = ConObj->SameSide() ? ctDistAxes->NumericValue() : -ctDistAxes->NumericValue();
    const Vector3 dir = ConObj->OffsetDirection();
    ConObj->SetConnectionPoint(moved(ConObj->SolvedVector("ConnectionPoint"), dir, s));
    ConObj->SetCounterPoint(moved(ConObj->CounterPoint(), dir, s));
  } else {
    origin = geom->IntersectThreePlanes(MasterPlaneY, MasterPlaneZ, SlavePlaneY);
  }
  CleatReferencePoint = origin;
  if (!bent) {
    Point3 local = geom->ToMemberLocal(IdSlave, CleatReferencePoint, 0);
    local[2] = 0;
    CleatReferencePoint = geom->FromMemberLocal(IdSlave, local, 0);
  }

  if (idc == 0) idc = struct_->CreateConnection(common::kConnectionRecordName, kBBWTypeKey, origin);
  scope.begun = true;
  if (!scope.session->Begin(idc, kBBWRegenerationCode)) struct_->SetRepeatRequested(true);

  for (;;) {
    scope.session->StartPass(idc);
    struct_->ClearGeneratedParts(idc);
    if (gGenerateModeBBW != 0) struct_->SetConnectionPoint(idc, origin);
    idc = struct_->AttachMember(idc, IDmaster);
    idc = struct_->AttachMember(idc, IdSlave);

    // Connected end and the main web face, first estimate from the member frames.
    const Point3 m = Secby2Point(MasterOrigin, MasterEnd);
    SlaveStartConnected = distby2Point(m, SlaveOrigin) < distby2Point(m, SlaveEnd) ? -1 : 0;
    const double a = geom->AngleBetween(MasterY, SlaveX);
    if ((a > Pi / 2 && SlaveStartConnected != 0) || (a < Pi / 2 && SlaveStartConnected == 0)) MasterWebPlane = 1;
    else if ((a < Pi / 2 && SlaveStartConnected != 0) || (a > Pi / 2 && SlaveStartConnected == 0)) MasterWebPlane = 2;

    // End fit of the secondary beam.
    if (bent) {
      Vector3 n = ConObj->FitNormal();
      if (!(geom->AngleBetween(n, ConObj->MainFaceNormal()) < Pi / 2)) n = negated(n);
      ConObj->FitSecondary(IdSlave, ConObj->ReferencePoint(), n, idc);
    } else {
      FitPrfToPlane(*geom, IdSlave, MasterVPlanes.plane(MasterWebPlane), idc, SlaveStartConnected);
    }

    // Cope of the secondary beam.
    {
      std::shared_ptr<host::ZeLMPartGeometry> part = env.NewPartGeometry();
      checked(part);
      part->BindId(IdSlave, 0);
      Point3 c = Secby2Point(part->MaxPoint(), part->MinPoint());
      part->BindId(IDmaster, 0);
      checked(part->CoordSystem())->ToLocalInPlace(c, 0);
      int32_t flag = 1;
      double g = ctGap1->NumericValue();
      if (isChannelLike(part->SectionTypeCode()) && c[1] < 0) {
        flag = 0;
        g = ctGap3->NumericValue();
      }
      const double g2 = ctGap2->NumericValue(), g3 = ctGap3->NumericValue(), g4 = ctGap4->NumericValue(),
                   g5 = ctGap5->NumericValue();
      struct_->FitSecondaryToMain(IdSlave, IDmaster, idc, copeArguments(flag, g, g2, g3, g4, g5));
    }

    // The main web face, final: from where the secondary beam lies in the main beam's frame. (Its rows are laid
    // from the end it is read by as it stands, not from the end it was drawn from.)
    if (!bent) {
      Point3 v{0, 0, 0}, p1{}, p2{};
      double d = 0;
      struct_->MemberSectionGeometry(IdSlave, v, v, p1, p2, d, d, d, d);
      p1 = geom->MemberToMemberLocal(IdSlave, IDmaster, p1, 0);
      p2 = geom->MemberToMemberLocal(IdSlave, IDmaster, p2, 0);
      MasterWebPlane = Secby2Point(p1, p2)[1] > 0 ? 2 : 1;
    }

    if (bent) {
      RightFacePlane = geom->PlaneThroughPoint(ConObj->CounterPoint(), negated(ConObj->RightFaceNormal()));
      MainFacePlane = geom->PlaneThroughPoint(ConObj->MainFacePoint(), negated(ConObj->MainFaceNormal()));
      LevelPlane = geom->PlaneThroughThreePoints(ConObj->ReferencePoint(), ConObj->LevelPoint2(), ConObj->LevelPoint3());
    } else {
      RightFacePlane = SlaveVPlanes.plane(1);
      MainFacePlane = MasterVPlanes.plane(MasterWebPlane);
      LevelPlane = SlavePlaneZ;
      LevelPlane[3] -= ctDistAxes->NumericValue();
    }

    const com::Variant familyValue = ctcboProfileFamily->Value();
    std::string madeFamily;
    const std::string& family = textIn(familyValue, madeFamily);
    const bool right = isOn(ctRightAng), left = isOn(ctLeftAng);
    std::optional<CleatSizes> sizes;
    RightCleatId = right ? makeCleat(true, section, material, family, sizes) : 0;
    // A curved cleat joined the record when it was made; a second add would list it twice.
    if (!bent) struct_->AddPartToConnection(idc, RightCleatId);
    if (!family.empty() && env.IsValidId(RightCleatId)) struct_->SetPartFamily(RightCleatId, family);

    if (bent) {
      LeftFacePlane = geom->PlaneThroughPoint(ConObj->SolvedVector("ConnectionPoint"), ConObj->LeftFaceNormal());
    } else {
      const double pa = geom->AngleBetween(normalOf(MainFacePlane), SlaveX);
      const bool square = (-0.0053 <= pa && pa <= 0.0053) || (Pi - 0.053 <= pa && pa <= Pi + 0.053);
      LeftFacePlane = square ? SlaveVPlanes.plane(2) : RightFacePlane;
    }
    LeftCleatId = left ? makeCleat(false, section, material, family, sizes) : 0;
    if (!bent) struct_->AddPartToConnection(idc, LeftCleatId);
    if (!family.empty() && env.IsValidId(LeftCleatId)) struct_->SetPartFamily(LeftCleatId, family);

    boltsAndWelds(right, left);

    if (!struct_->RepeatRequested()) break;
    scope.session->RepeatPass();
    struct_->SetRepeatRequested(false);
  }

  if (env.IsValidId(RightCleatId)) RemoveDrillMachinings(RightCleatId);
  if (env.IsValidId(LeftCleatId)) RemoveDrillMachinings(LeftCleatId);
  return true;
}

}  // namespace tarnovell
