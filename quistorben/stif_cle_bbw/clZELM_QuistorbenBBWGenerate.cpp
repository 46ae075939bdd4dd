// StifCleBBW: the generation sequence. One regeneration session of the record (created when there is none yet);
// each pass attaches the members, cuts and fits the secondary beam, makes the stiffener plate(s) with their welds
// to the main beam, runs the rib stage and the stiffener welds, then joins the stiffener to the secondary beam by a
// bolt group or by a weld along their contact outline. Steps the host refuses are skipped and the pass goes on; a
// generation that could neither make nor reopen the record, or made no stiffener plate, reports that nothing is to
// be stored.
#include <cmath>
#include <optional>

#include "common/GenerationScope.h"
#include "common/frmErrors.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/ribs/clZELK_ProfConRibs.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"

namespace quistorben {

using com::checked;

namespace {

constexpr const char* kStifBoltGroupMissing = "Bolt group was not created.";
constexpr const char* kNoContactOutline =
    "No contact outline of the stiffener and the secondary beam was found: they are not welded.";

bool stifMainIsChannel(int32_t c) { return c == 37 || c == 38 || c == 42 || c == 1004; }

}  // namespace

bool clZELM_QuistorbenBBW::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  common::GenerationScope scope;
  std::optional<com::ComError> failure;
  bool plateMade = false;
  {
    com::ResumeNext rn;
    auto step = [&](auto&& f) {
      const bool ok = rn(f);
      return ok;
    };
    step([&] {
      SFM = struct_->MemberScaleFactor(IDmaster);
      Web = struct_->MemberWebThickness(IDmaster);
      M_Flange = struct_->MemberFlangeThickness(IDmaster) * SFM;
      Web *= SFM;
      WebR = utils->ToModelLength(Web, 0, -1);
    });
    step([&] {
      SFS = struct_->MemberScaleFactor(IdSlave);
      WebS = struct_->MemberWebThickness(IdSlave);
      S_Flange = struct_->MemberFlangeThickness(IdSlave) * SFS;
      Point3 a{}, b{}, c{}, d{};
      double vY = 0, vPY = 0;
      struct_->MemberSectionGeometry(IdSlave, a, b, c, d, vY, vPY, S_vZ, S_vPZ);
      S_vZ *= SFS;
      S_vPZ *= SFS;
      WebS *= SFS;
      WebSR = utils->ToModelLength(WebS, 0, -1);
    });
    step([&] {
      SFM = struct_->MemberScaleFactor(IDmaster);
      MainRootRadius = struct_->MemberRootRadius(IDmaster) * SFM;
    });
    step([&] {
      scope.session = checked(env.NewRegenSession());
      struct_->AttachRegenSession(scope.session);
    });
    step([&] {
      if (env.IsValidId(idc)) idc = checked(checked(gObjDorv)->Project())->MapConnectionId(idc);
    });
    // A stored record is rebuilt from its members' design: what its last generation made goes first, so that a
    // second Update gives the same model.
    step([&] {
      if (idc != 0 && env.IsValidId(idc)) checked(scope.session)->StartPass(idc);
    });
    step([&] {
      const Plane4 a = checked(geom)->PlaneThroughPoint(checked(MasterPart)->EndPointA(), MasterPart->LocalAxis(1));
      const Plane4 b = geom->PlaneThroughPoint(checked(SlavePart)->EndPointA(), SlavePart->LocalAxis(1));
      const Plane4 c = geom->PlaneThroughPoint(MasterPart->EndPointA(), MasterPart->LocalAxis(2));
      OriPnt = geom->IntersectThreePlanes(a, b, c);
    });
    if (idc == 0 && !step([&] { idc = struct_->CreateConnection(kStifCleBBWRecordName, kStifCleBBWTypeKey, OriPnt); }))
      failure = com::Err().error();
    bool recordOk = false;
    rn.get(recordOk, [&] { return idc != 0 && env.IsValidId(idc); });
    if (!recordOk || !scope.session) {
      if (!failure) failure = com::ComError::fail("The connection record could neither be made nor reopened");
    } else {
      bool begun = false;
      scope.begun = true;
      rn.get(begun, [&] { return checked(scope.session)->Begin(idc, kStifCleBBWRegenerationCode); });
      if (!begun) step([&] { struct_->SetRepeatRequested(true); });
      int32_t stifWeldId = 0, doubleStifWeldId = 0;
      for (;;) {
        IdStif = 0;
        pass(*scope.session, stifWeldId, doubleStifWeldId);
        rn.get(plateMade, [&] { return IdStif != 0 && env.IsValidId(IdStif); });
        bool again = false;
        rn.get(again, [&] { return struct_->RepeatRequested(); });
        if (!again) break;
        step([&] { checked(scope.session)->RepeatPass(); });
        step([&] { struct_->SetRepeatRequested(false); });
      }
      if (!plateMade) failure = com::ComError::fail("The stiffener plate was not created");
    }
  }
  if (failure) {
    com::Err().set(*failure);
    return false;
  }
  return true;
}

void clZELM_QuistorbenBBW::pass(host::ZeLMRegenSession& session, int32_t& stifWeldId, int32_t& doubleStifWeldId) {
  com::ResumeNext rn;
  rn([&] { session.StartPass(idc); });
  rn([&] { struct_->AttachMember(idc, IDmaster); });
  rn([&] { struct_->AttachMember(idc, IdSlave); });
  rn([&] {
    const Plane4 face = MasterPart->FaceItem(2, 1);
    const Plane4 cut = geom->PlaneThroughPoint(geom->PlanePoint(face), MasterPart->LocalAxis(1));
    struct_->CutSecondaryForTee(geom, IdSlave, cut, idc, 1);
  });
  rn([&] { MainIsChannel = stifMainIsChannel(MasterPart->SectionTypeCode()); });
  double Gap2Use = 0, Gap4Use = 0;
  rn([&] {
    Gap2Use = ctGap2->NumericValue();
    Gap4Use = ctGap4->NumericValue();
    const std::vector<com::Variant> args{
        com::Variant(int32_t{1}), com::Variant(int32_t{1}), com::Variant(ctGap1->NumericValue()),
        com::Variant(GapAsFitted(Gap2Use, uniPrec)), com::Variant(ctGap3->NumericValue()),
        com::Variant(GapAsFitted(Gap4Use, uniPrec)), com::Variant(ctGap5->NumericValue()), com::Variant(-1.0),
        com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(0.0),
        com::Variant(int32_t{0}), com::Variant(int32_t{1}), com::Variant(0.09)};
    struct_->FitSecondaryToMain(IdSlave, IDmaster, idc, args);
  });
  rn([&] { ReadSlaveSide(); });
  Plane4 PlatePlane{};
  rn([&] {
    Point3 OriSt{};
    Vector3 Normal{};
    IdStif = CreateStiffener(0, 4, -WebS / 2, &OriSt, &Normal);
    PlatePlane = geom->PlaneThroughPoint(geom->MemberToWorld(IDmaster, OriSt, 0),
                                         geom->MemberToWorld(IDmaster, Normal, -1));
  });
  Vector3 SlaveDir = SlaveXDir;
  if (!SlaveEndFlag) invertVector(SlaveDir);
  rn([&] {
    const Plane4 web = geom->PlaneThroughPoint(MasterPart->EndPointA(), MasterPart->LocalAxis(1));
    const Point3 X = SlavePart->LinePlaneIntersection(SlavePart->EndPointA(), SlavePart->LocalAxis(0), web);
    SlaveAtStart = geom->Distance(SlavePart->EndPointA(), X) < geom->Distance(SlavePart->EndPointB(), X);
  });
  const std::string material = ctMaterial->Value().toString();
  const double thickness = ctThickStif->NumericValue();
  const double chamfer = BuiltChamfer();
  const double width = ctWidStif->NumericValue();
  int32_t weldCode = 0;
  double weldThick = 0;
  rn([&] { weldCode = ctWeldMain->SelectedItemCode(); });
  rn([&] { weldThick = ctThickWeldMain->Value().toDouble(); });
  rn([&] {
    CreateStiffenerPlate(IDmaster, idc, PlatePlane, thickness, 1, 2, chamfer, 0.0, 0, 0.0, material, 0, IdStif, width,
                         SlaveDir, false);
  });
  rn([&] { cutPlate(IdStif, ctOneFlan->Value().toBool()); });
  rn([&] { stifWeldId = struct_->CreateWeld(IdStif, IDmaster, weldCode, weldThick, idc, 0, 3); });
  bool doubleSided = false;
  rn.get(doubleSided, [&] { return ctDoubleSideRibs->Value().toBool(); });
  if (doubleSided && !MainIsChannel) {
    rn([&] {
      CreateStiffenerPlate(IDmaster, idc, PlatePlane, thickness, 1, 1, chamfer, 0.0, 0, 0.0, material, 9,
                           IdDoubleStif, width, SlaveDir, true);
    });
    rn([&] { cutPlate(IdDoubleStif, ctOneFlan->Value().toBool()); });
    rn([&] { doubleStifWeldId = struct_->CreateWeld(IdDoubleStif, IDmaster, weldCode, weldThick, idc, 0, 12); });
  }
  rn([&] { DefSlavePosition(); });
  // The weld path is this pass's own: none is kept from an earlier pass.
  WeldWayPoints.clear();
  bool welded = false;
  rn.get(welded, [&] { return ctWelded->Value().toBool(); });
  if (welded) {
    contactOutline(session);
    outlinePoints(Gap2Use, Gap4Use);
  }
  ribsAndWelds(stifWeldId, doubleStifWeldId);
}

bool clZELM_QuistorbenBBW::userWeldTest(int32_t weldId) {
  if (!UserDefWeldingNeed(weldId)) return false;
  if (!ctOneFlan->Value().toBool()) return true;
  const double d2 = MasterPart->FacePlane(2, 1)[3], d1 = MasterPart->FacePlane(1, 1)[3];
  return ctLenStif->NumericValue() >= std::fabs(d2 + d1);
}

void clZELM_QuistorbenBBW::ribsAndWelds(int32_t& stifWeldId, int32_t doubleStifWeldId) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  int32_t weldCode = 0;
  double weldThick = 0;
  rn([&] { weldCode = ctWeldMain->SelectedItemCode(); });
  rn([&] { weldThick = ctThickWeldMain->Value().toDouble(); });

  // Rib stage: a stiffener the host did not weld gets the rib generator's layout, then the weld is tried again.
  if (stifWeldId == 0) {
    rn([&] {
      clZELK_ProfConRibs ribs;
      ribs.SetProfile(IDmaster);
      ribs.Width = ctWidStif->NumericValue();
      ribs.GapLow = 0;
      ribs.Length = ctLenStif->NumericValue();
      ribs.GapUp = 0;
      ribs.Clearance = 0;
      ribs.CornerCutValue = BuiltChamfer();
      ribs.StifID = IdStif;
      ribs.IDmaster = IDmaster;
      ribs.StifDistType = 1;
      ribs.SideDist = SlaveSideFlag ? 1 : 0;
      std::vector<double> spacing{1};
      ribs.GenerateRibs(idc, 1.0, 1.0, spacing, 1.0, "1");
    });
    rn([&] { stifWeldId = struct_->CreateWeld(IdStif, IDmaster, weldCode, weldThick, idc, 0, 3); });
  }

  // A test that cannot be answered counts as not passed where its branch would make a weld.
  auto test = [&](auto&& f) {
    bool r = false;
    rn.get(r, f);
    return r;
  };
  auto unweldedRule = [&] {
    if (XAxisAngle != Pi / 2) return true;
    return test([&] { return BuiltChamfer() >= MainRootRadius; });
  };
  if (test([&] { return env.IsValidId(stifWeldId); })) {
    if (test([&] { return userWeldTest(stifWeldId); }))
      rn([&] { UserDefStifWeld(IdStif, weldCode, weldThick, idc, 4, false); });
  } else if (unweldedRule()) {
    rn([&] { WeldUnweldedStiff(IdStif, weldCode, weldThick, idc, 5, false); });
  }
  if (test([&] { return env.IsValidId(doubleStifWeldId); })) {
    if (test([&] { return userWeldTest(doubleStifWeldId); }))
      rn([&] { UserDefStifWeld(IdDoubleStif, weldCode, weldThick, idc, 13, true); });
  } else if (test([&] { return ctDoubleSideRibs->Value().toBool(); }) && !MainIsChannel && unweldedRule()) {
    rn([&] { WeldUnweldedStiff(IdDoubleStif, weldCode, weldThick, idc, 14, true); });
  }

  bool bolted = false;
  rn.get(bolted, [&] { return ctBolted->Value().toBool(); });
  if (bolted) {
    boltGroup();
  } else {
    contactWeld();
    rn([&] { ctBoltData->Text(com::Variant("")); });
  }
}

void clZELM_QuistorbenBBW::boltGroup() {
  int32_t group = 0;
  {
    com::ResumeNext rn;
    rn([&] {
      const std::vector<int32_t> parts{IdStif, IdSlave};
      const std::vector<double> columns{0, 0, 0};
      std::vector<double> rows;
      int16_t rowCount = 0;
      ctDistRows->ParseSpacingList(ctDistRows->Text(), rows, rowCount);
      // The rows run down from the upper main flange, upper in the world however the main beam was drawn.
      const host::PlaneSet MH = UprightPlanes(*geom, IDmaster, struct_->MemberHPlanes(IDmaster));
      const host::PlaneSet MV = struct_->MemberVPlanes(IDmaster);
      const host::PlaneSet SV = struct_->MemberVPlanes(IdSlave);
      CalcHSP();
      Plane4 TopRowPlane =
          geom->AngleBetween(PlaneToVect(MH.plane(2)), PlaneToVect(HSPPlane0)) > Pi / 2 ? HSPPlane0 : HSPPlane3;
      const double a = geom->AngleBetween(SlaveXDir, PlaneToVect(MV.plane(1)));
      const Plane4 webFace = !SlaveEndFlag ? (a > Pi / 2 ? MV.plane(2) : MV.plane(1))
                                           : (a < Pi / 2 ? MV.plane(2) : MV.plane(1));
      TopRowPlane[3] += ctDistRowEdgeT->NumericValue();
      const Vector3 n = geom->MemberToWorld(IdStif, {0, -1, 0}, -1);
      const double c = ctDistColEdgeR->NumericValue();
      const Plane4 BoltColumnPlane =
          geom->AngleBetween(PlaneToVect(webFace), n) < Pi / 2
              ? geom->PlaneThroughPoint(geom->MemberToWorld(IdStif, {0, c, 0}, 0), n)
              : geom->PlaneThroughPoint(geom->MemberToWorld(IdStif, {0, -c, 0}, 0),
                                        geom->MemberToWorld(IdStif, {0, 1, 0}, -1));
      Vector3 xdir{};
      {
        std::shared_ptr<host::ZeLMPartGeometry> stif = checked(checked(gMacroEnv)->NewPartGeometry());
        stif->BindId(IdStif, 0);
        xdir = stif->LocalAxis(2);
      }
      // The bolts run from the secondary web's face away from the stiffener through the web into the plate (whose
      // z points away from the web): that face, whichever side of the web the secondary's own y calls A.
      const Plane4 farWebFace =
          geom->AngleBetween(PlaneToVect(SV.plane(1)), xdir) > Pi / 2 ? SV.plane(1) : SV.plane(2);
      const Point3 BoltOrigin = geom->IntersectThreePlanes(TopRowPlane, BoltColumnPlane, farWebFace);
      group = struct_->CreateBoltGroup(bolt, parts, columns, rows, -1, rowCount, BoltOrigin, xdir,
                                       PlaneToVect(BoltColumnPlane), idc, 3, 0.0, 0.0, ctHoleDiam->NumericValue(), 1);
    });
    rn([&] { ctBoltData->Text(com::Variant(group != 0 ? struct_->BoltDataText(group) : std::string())); });
  }
  // A connection whose bolt group is missing is not passed off as built: the data says none, the user is told.
  if (group == 0) {
    com::ResumeNext rn;
    rn([] { common::frmErrors::instance()->SendStr(kStifBoltGroupMissing); });
  }
}

void clZELM_QuistorbenBBW::contactWeld() {
  com::ResumeNext rn;
  if (WeldWayPoints.empty()) {
    // Only an outline found in this pass is welded along; without one the weld is left out and the user told.
    rn([] { common::frmErrors::instance()->SendStr(kNoContactOutline); });
    return;
  }
  rn([&] {
    const double c = std::cos(Pi / 4);
    std::vector<Vector3> dirs{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    if (geom->Distance(BottomEdgeEnd, BottomWebEnd) > 1e-8) dirs.push_back({c, -c, 0});
    dirs.push_back({0, -1, 0});
    if (geom->Distance(TopEdgeEnd, TopWebEnd) > 1e-8) dirs.push_back({-c, -c, 0});
    for (Vector3& d : dirs) d = geom->MemberToWorld(IdStif, d, -1);
    const Vector3 normal = geom->MemberToWorld(IdStif, {0, 0, 1}, -1);
    std::vector<Vector3> normals(dirs.size(), normal);
    struct_->CreateWeldAlongPoints(IdSlave, IdStif, WeldWayPoints, dirs, normals, ctWeldSec->SelectedItemCode(),
                                   ctThickWeldSec->Value().toDouble(), idc, normal, 0, 2);
  });
}

}  // namespace quistorben
