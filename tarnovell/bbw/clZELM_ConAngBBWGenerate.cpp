// The generation driver: one regeneration session that creates or remaps the connection record, attaches the two
// beams, fits and copes the secondary beam's end, builds the right and the left cleat, hands over to the bolt and
// weld stage, repeats while the host asks, and finally removes the drill machinings from the cleats.
#include <cmath>

#include "common/GenerationScope.h"
#include "common/ReusedVector.h"
#include "common/frmErrors.h"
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

int32_t clZELM_ConAngBBW::makeCleat(bool right, const std::string& section, const std::string& material) {
  if (curved())
    return addCleatForBentProfile(section, ctLenAng->NumericValue(), material, IDmaster, IdSlave, right ? 4 : 3);
  const int16_t slavePosition = right ? 1 : 2;
  const int32_t index = right ? 2 : 3;
  const double len = ctLenAng->NumericValue(), len2 = cttxtLen2Ang->NumericValue();
  if (IsPlate != 0)
    return CreateCleat(IDmaster, IdSlave, section, 1, 1, slavePosition, 1, len2, len, cttxtRAng->NumericValue(),
                       ctDistAxes->NumericValue(), material, index);
  return CreateCleat(IDmaster, IdSlave, section, 1, 1, slavePosition, 1, len, len2, cttxtRAng->NumericValue(),
                     ctDistAxes->NumericValue(), material, index);
}

bool clZELM_ConAngBBW::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  GenerationScope scope;
  const bool bent = curved();

  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);

  // The cleat's section and material, read once: nothing in the generation changes them.
  const std::string section = ctTypAng->Value().toString();
  const std::string material = ctMaterial->Value().toString();
  if (!section.empty()) {
    cat->SelectByName(section);
    const int16_t code = cat->SectionTypeCode();
    if (code == 43 || code == 41) {
      IsPlate = -1;
      MainPlateWidth = cat->ScaleFactor() * cat->Width();
    } else {
      IsPlate = 0;
    }
  }
  cat.reset();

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

  if (idc == 0) idc = struct_->CreateConnection(kConnectionRecordName, kBBWTypeKey, origin);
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
      std::shared_ptr<host::ZeLMPartGeometry> part = checked(env.NewPartGeometry());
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
      // Made in place: a braced list would build the sixteen values once more and copy each into the vector.
      common::ReusedVector<com::Variant> argsBuffer;
      std::vector<com::Variant>& args = *argsBuffer;
      args.reserve(16);
      args.emplace_back(flag);
      args.emplace_back(int32_t{2});
      args.emplace_back(g);
      args.emplace_back(ctGap2->NumericValue());
      args.emplace_back(ctGap3->NumericValue());
      args.emplace_back(ctGap4->NumericValue());
      args.emplace_back(ctGap5->NumericValue());
      args.emplace_back(-1.0);
      for (int i = 0; i < 5; ++i) args.emplace_back(0.0);
      args.emplace_back(int32_t{0});
      args.emplace_back(int32_t{1});
      args.emplace_back(0.09);
      struct_->FitSecondaryToMain(IdSlave, IDmaster, idc, args);
    }

    // Connected end and main web face, final: from where the secondary beam lies in the main beam's frame. The flag
    // now names the end farther from the main beam's web; only the bolt stage reads it, to choose the side of its
    // rows, the end fit being done.
    if (!bent) {
      Point3 v{0, 0, 0}, p1{}, p2{};
      double d = 0;
      struct_->MemberSectionGeometry(IdSlave, v, v, p1, p2, d, d, d, d);
      p1 = geom->MemberToMemberLocal(IdSlave, IDmaster, p1, 0);
      p2 = geom->MemberToMemberLocal(IdSlave, IDmaster, p2, 0);
      const Point3 mid = Secby2Point(p1, p2);
      if (mid[1] > 0) {
        MasterWebPlane = 2;
        SlaveStartConnected = p1[1] > p2[1] ? -1 : 0;
      } else {
        MasterWebPlane = 1;
        SlaveStartConnected = p1[1] <= p2[1] ? -1 : 0;
      }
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

    const std::string family = ctcboProfileFamily->Value().toString();
    const bool right = isOn(ctRightAng), left = isOn(ctLeftAng);
    RightCleatId = right ? makeCleat(true, section, material) : 0;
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
    LeftCleatId = left ? makeCleat(false, section, material) : 0;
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
