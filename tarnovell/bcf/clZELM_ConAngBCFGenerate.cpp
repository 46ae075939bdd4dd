// The generation driver: one regeneration that creates or remaps the connection record, attaches column and beam,
// cuts the beam end back to the column flange, lengthens the column where a beam flange corner lies past its end,
// places the cleats, bolts and welds them by the site option, and repeats while the host asks.
#include <cmath>
#include <optional>

#include "common/GenerationScope.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

bool bcfPassFlag(const ParamPtr& p) {
  const com::Variant v = p->Value();
  return !v.isEmpty() && !v.isNull() && v.toBool();
}

}  // namespace

bool clZELM_ConAngBCF::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // Every step reads the geometry the check left for this very pair.
  if (!Qualified) {
    common::frmErrors::instance()->CallErrorPrompt(1);
    return false;
  }
  if (curved()) {
    // Refused sizes are reported before anything is touched: an existing connection keeps its parts.
    if (!PrepareBentSolvers()) {
      common::frmErrors::instance()->SendStr(common::frmErrors::instance()->errorRecord(3)->Description);
      return false;
    }
  }
  // A set the pair cannot take (web cleats in a sloped beam's flange or in its flange bolts' washers and nuts; the
  // dialog has refused it at Apply and OK, a stored one before anything was cleared, but a copy meets its pair only
  // here) is refused before anything is built.
  common::RefuseStoredValue(RefusedWebCleatsOnSlope(StoredParamValue, true));
  common::GenerationScope scope;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);

  auto kind = [&](const ParamPtr& section, int16_t& plate, double& width) {
    const std::string name = section->Value().toString();
    if (name.empty()) return;
    const std::optional<double> w = BentPlateWidth(gMacroEnv, name);
    plate = w ? -1 : 0;
    if (w) width = *w;
  };
  kind(ctTypFlAng, LeftPlate, LeftPlateWidth);
  kind(ctTypLowAng, UpPlate, UpPlateWidth);
  cat.reset();

  if (env.IsValidId(idc)) scope.session->StartPass(idc);
  if (env.IsValidId(idc)) idc = checked(checked(gObjDorv)->Project())->MapConnectionId(idc);

  // Member analysis: the column axis at the level of the beam axis (the solver's point for a curved pair), moved
  // onto the beam web's mid-plane unless the beam is curved.
  Point3 ConPoint = curved() ? checked(LeftRightConObj)->SolvedVector("MainPoint")
                             : geom->IntersectThreePlanes(MainYPlane, MainZPlane, SecZPlane);
  if (gSecondSide == 0) ConPoint = OnBeamWebMidPlane(ConPoint);
  ConnectionPoint = ConPoint;

  if (!env.IsValidId(idc)) idc = struct_->CreateConnection(common::kConnectionRecordName, kBCFTypeKey, ConPoint);
  scope.begun = true;
  column_cleat::RunPasses(*scope.session, *struct_, idc, kBCFRegenerationCode,
                          [&] { generationPass(*scope.session); });
  return true;
}

Point3 clZELM_ConAngBCF::OnBeamWebMidPlane(const Point3& p) const {
  clZELM_PartAngle beam(PartAngleHost{gMacroEnv, gProfileDB, gObjDorv, gActiveDoc});
  int32_t beamId = IdSlave, none = 0;
  beam.SetID(beamId, none);
  const std::optional<Plane4> P0 = beam.Vplane(0);
  const std::optional<Plane4> P3 = beam.Vplane(3);
  if (!P0 || !P3) throw com::ComError(91, "The beam's section outline has no vertical planes");
  Plane4 mid = *P0;
  mid[3] = (*P0)[3] + std::fabs((*P0)[3] + (*P3)[3]) / 2;
  return Project_point(*geom, *struct_, p, mid, ProjectFailure::Stop);
}

void clZELM_ConAngBCF::generationPass(host::ZeLMRegenSession& session) {
  session.StartPass(idc);
  struct_->ClearGeneratedParts(idc);
  if (gGenerateModeBCF != 0) struct_->SetConnectionPoint(idc, ConnectionPoint);
  idc = struct_->AttachMember(idc, IDmaster);
  idc = struct_->AttachMember(idc, IdSlave);
  LeftCleatID = RightCleatID = UpCleatID = LowCleatID = 0;

  cutBeamEnd();
  placeCleats();
  if (!curved()) {
    // The beam's flanges may lie within the column while a cleat on them stands past its end (a copy onto a shorter
    // column): the column is lengthened to hold the cleats whole, and with them every bolt through it.
    LengthenMainToHold(*checked(gMacroEnv), geom, *struct_, IDmaster, {LeftCleatID, RightCleatID, UpCleatID, LowCleatID},
                       idc);
    MainLength = struct_->MemberLength(IDmaster);
  }
  boltingStage();
  if (bcfPassFlag(ctWeldCol)) weldsToColumn();
  if (bcfPassFlag(ctWeldBeam)) weldsToBeam();
  if (bcfPassFlag(ctWeldBoth)) weldsToBoth();
}

void clZELM_ConAngBCF::cutBeamEnd() {
  if (curved()) {
    // The solver trims the beam along the column's curve; the host's fit leaves the gap.
    host::ZeLMConnectionSolver& lr = *checked(LeftRightConObj);
    lr.FitSecondary(IdSlave, ConnectionPoint, lr.SolvedVector("MainAxisZ"), idc);
    const auto I = [](int32_t v) { return com::Variant(v); };
    const auto D = [](double v) { return com::Variant(v); };
    struct_->FitSecondaryToMain(IdSlave, IDmaster, idc,
                                {I(1), I(1), D(0), D(0), D(ctGapProf->NumericValue()), D(0), D(0), D(-1.0), D(0),
                                 D(0), D(0), D(0), D(0), I(0), I(1), D(0.09)});
    return;
  }
  WorkAngle = geom->AngleBetween(MainZ, SecX);
  const Plane4 FacePlane = MainZPlanes.plane(FaceIndex(WorkAngle, SecStartAtMain != 0, Pi));
  GapPlane = FacePlane;
  GapPlane[3] = FacePlane[3] - ctGapProf->NumericValue();
  struct_->CutSecondaryForTee(geom, IdSlave, GapPlane, idc);

  const Point3 up = geom->IntersectThreePlanes(GapPlane, SecZPlanes.plane(3), MainYPlane);
  const Point3 low = geom->IntersectThreePlanes(GapPlane, SecZPlanes.plane(0), MainYPlane);
  const double xUp = geom->ToMemberLocal(IDmaster, up, 0)[0];
  const double xLow = geom->ToMemberLocal(IDmaster, low, 0)[0];
  // The pass measures against the column as it stands now: an earlier generation's extension was cleared with
  // its parts.
  MainLength = struct_->MemberLength(IDmaster);
  if (xUp < 0 || xUp > MainLength) {
    struct_->ExtendMainToPlane(geom, IDmaster, up, idc);
    MainLength = struct_->MemberLength(IDmaster);
  }
  if (xLow < 0 || xLow > MainLength) {
    struct_->ExtendMainToPlane(geom, IDmaster, low, idc);
    MainLength = struct_->MemberLength(IDmaster);
  }
}

bool clZELM_ConAngBCF::PrepareBentSolvers() {
  host::ZeLMConnectionSolver& lr = *checked(LeftRightConObj);
  host::ZeLMConnectionSolver& ud = *checked(UpDownConObj);
  const std::array<double, 6> sizes{ctLenFlAng->NumericValue(),  cttxtLen2FlAng->NumericValue(),
                                    cttxtRFlAng->NumericValue(), ctLenLowAng->NumericValue(),
                                    cttxtLen2BotAng->NumericValue(), cttxtRBotAng->NumericValue()};
  // The solvers belong to one pair: a solution for a pair that differs in either member is cleared.
  auto clearForAnotherPair = [&] {
    if (ud.MainMemberId() != IDmaster || ud.SecondaryMemberId() != IdSlave) {
      lr.Clear();
      ud.Clear();
    }
  };
  auto setLengths = [&] {
    lr.SetCleatLength(sizes[0]);
    lr.SetLegLength2(sizes[1]);
    ud.SetCleatLength(sizes[3]);
    ud.SetLegLength2(sizes[4]);
  };
  // An earlier check holds only for the pair and the sizes it accepted.
  if (lr.ResolveFlag() && (CheckedMain != IDmaster || CheckedSecondary != IdSlave || CheckedSizes != sizes))
    lr.SetResolveFlag(false);
  if (lr.ResolveFlag()) {
    clearForAnotherPair();
    setLengths();
    lr.Solve(IDmaster, IdSlave, 3, -1);
    ud.Solve(IDmaster, IdSlave, 1, -1);
  } else {
    const bool web = bcfPassFlag(ctLeftAng) || bcfPassFlag(ctRightAng);
    if (web && !lr.CheckCleatSize(sizes[0], sizes[1], sizes[2])) return false;
    if (!ud.CheckCleatSize(sizes[4], sizes[3], sizes[5])) return false;
    lr.SetResolveFlag(true);
    CheckedMain = IDmaster;
    CheckedSecondary = IdSlave;
    CheckedSizes = sizes;
  }
  setLengths();
  clearForAnotherPair();
  lr.Solve(IDmaster, IdSlave, 3, 0);
  ud.Solve(IDmaster, IdSlave, 1, 0);
  return true;
}

}  // namespace tarnovell
