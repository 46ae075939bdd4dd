// The generation driver: one regeneration that creates or remaps the connection record, attaches column and beam,
// cuts and fits the beam end, lengthens the column where a beam flange lies past its end, places the web and the
// flange cleats, hands over to the bolting and welding stage, and repeats while the host asks.
#include <cmath>

#include "common/GenerationScope.h"
#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "common/geometry/SecondarySides.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tarnovell/bcw/bcw_support.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"
#include "tarnovell/column_cleat/column_face_fit.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

bool isChannelLike(int16_t code) {
  switch (code) {
    case 37: case 38: case 42: case 45: case 1004: case 1005: case 1010: return true;
    default: return false;
  }
}

using bcw::isOn;

constexpr const char* kNoFoldPlate =
    "Incorrect data: the catalogue holds no plate of the cleat's thickness and length to fold it from";

}  // namespace

int16_t clZELM_ConAngBCW::ColumnFaceIndex(double alpha, bool startAtColumn, double pi) {
  // At exactly a right angle the face of the acute rule is taken, so that some face is always chosen.
  const bool acute = alpha <= pi / 2;
  return (acute == startAtColumn) ? 2 : 1;
}

bool clZELM_ConAngBCW::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // Every step from the frame on reads the qualification of this very pair.
  if (!Qualified) {
    common::frmErrors::instance()->CallErrorPrompt(1);
    return false;
  }
  const std::string section = ctTypAng->Value().toString();
  if (!section.empty()) {
    const std::optional<double> width = BentPlateWidth(gMacroEnv, section);
    IsPlate = width ? -1 : 0;
    if (width) MainPlateWidth = *width;
  }
  // Web cleats the beam no longer holds between its flanges (a stored set copied onto a shallower beam) are refused
  // before anything is built.
  common::RefuseStoredValue(RefusedWebCleatsInWeb());
  common::GenerationScope scope;
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);

  if (env.IsValidId(idc)) {
    scope.session->StartPass(idc);
    ConObj->SetConnectionId(idc);
  }
  if (curved()) {
    // A cleat of a curved pair is folded from plate; without a plate of its thickness it cannot be built, and
    // nothing is opened or built (nor for refused cleat sizes).
    FoldWebSection = FoldPlateSection(ctTypAng->Value().toString(), ctLenAng->NumericValue());
    FoldFlangeSection = FoldPlateSection(ctcboTypAngU->Value().toString(), cttxtLenAngU->NumericValue());
    FoldWebLegs = foldedLegs(ctTypAng, ctLenAng, cttxtLen2Ang, flgSide);
    FoldFlangeLegs = foldedLegs(ctcboTypAngU, cttxtLenAngU, cttxtLen2AngU, flgUp);
    const bool webFolds = !(isOn(ctLeftAng) || isOn(ctRightAng)) || !FoldWebSection.empty();
    const bool flangeFolds = !(isOn(ctchkUp) || isOn(ctchkDown)) || !FoldFlangeSection.empty();
    if (!webFolds || !flangeFolds) {
      common::frmErrors::instance()->SendStr(kNoFoldPlate);
      forms::Screen::setMousePointer(forms::fmMousePointerDefault);
      return false;
    }
    if (!PrepareCurvedSolvers()) return false;
  }

  // The work point: the solved pair's reference point, or the column axis at the level of the beam axis; a
  // straight beam's is moved onto its web's mid-plane.
  ConnectionOrigin = curved() ? ConObj->ReferencePoint() : geom->IntersectThreePlanes(MasPlaneY, MasPlaneZ, SlaPlaneZ);
  if (gSecondSide == 0) {
    std::shared_ptr<host::ZeLMPartGeometry> beam = checked(env.NewPartGeometry());
    beam->BindId(IdSlave, 0);
    const Plane4 A = beam->FaceItem(0, 1);
    const Plane4 B = beam->FaceItem(3, 1);
    Plane4 M = A;
    M[3] = A[3] + std::fabs(B[3] + A[3]) / 2;
    ConnectionOrigin = Project_point(*geom, *struct_, ConnectionOrigin, M, ProjectFailure::Stop);
  }

  if (env.IsValidId(idc)) idc = checked(checked(gObjDorv)->Project())->MapConnectionId(idc);
  if (!env.IsValidId(idc)) idc = struct_->CreateConnection(common::kConnectionRecordName, kBCWTypeKey, ConnectionOrigin);
  scope.begun = true;
  column_cleat::RunPasses(*scope.session, *struct_, idc, kBCWRegenerationCode,
                          [&] { generationPass(*scope.session); });
  return true;
}

void clZELM_ConAngBCW::generationPass(host::ZeLMRegenSession& session) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  session.StartPass(idc);
  if (gGenerateModeBCW != 0) struct_->SetConnectionPoint(idc, ConnectionOrigin);
  idc = struct_->AttachMember(idc, IDmaster);
  idc = struct_->AttachMember(idc, IdSlave);
  ConnectId = idc;
  ConnectionPoint = ConnectionOrigin;
  // The pass starts from the column as it stood at Begin: a length kept from an earlier pass or read before an
  // earlier generation's extension was rolled back would hide a lengthening this pass needs.
  MasLength = struct_->MemberLength(IDmaster);

  SlaZSign = geom->AngleBetween(SlaZDir, MasX) <= dPi / 2 ? 1 : -1;

  const bool start = SlaStartAtMas != 0;
  ColumnFacePlane = MasVPlanes.plane(ColumnFaceIndex(geom->AngleBetween(MasY, SlaX), start, dPi));

  const bool bent = curved();
  if (bent) {
    Vector3 n = ConObj->MainNormalA();
    if (!(geom->AngleBetween(n, ConObj->AxisY()) < dPi / 2)) n = negated(n);
    ConObj->CutSecondaryAtPlane(IdSlave, ConObj->ConnectionPointA(), n, idc);
  } else {
    struct_->CutSecondaryForTee(geom, IdSlave, ColumnFacePlane, idc);
  }

  // Beam faces (the beam's Z is the one the qualification measured, so τ is 0 on straight members).
  const double tau = geom->AngleBetween(SlaZDir, SlaZ);
  const bool upright = tau <= dPi / 2;
  const PlaneSet H = bent ? ConObj->SecondaryHPlanes() : SlaHPlanes;
  const PlaneSet V = bent ? ConObj->SecondaryVPlanes() : SlaVPlanes;
  BeamFlangePlaneFirst = H.plane(upright ? 3 : 0);
  BeamFlangePlaneSecond = H.plane(upright ? 0 : 3);
  const bool s = common::SidesTurnedOver(start, !upright);
  BeamWebPlaneRight = V.plane(s ? 1 : 2);
  BeamWebPlaneLeft = V.plane(s ? 2 : 1);

  // Column length: each outer beam flange face must meet the column face within the column.
  const Point3 P1 = geom->IntersectThreePlanes(ColumnFacePlane, BeamFlangePlaneFirst, MasPlaneZ);
  const Point3 P2 = geom->IntersectThreePlanes(ColumnFacePlane, BeamFlangePlaneSecond, MasPlaneZ);
  const double x1 = geom->ToMemberLocal(IDmaster, P1, 0)[0];
  const double x2 = geom->ToMemberLocal(IDmaster, P2, 0)[0];
  if (!(x1 >= 0) || x1 > MasLength) {
    // A curved column is lengthened at the second flange point only.
    if (!bent) struct_->ExtendMainToPlane(geom, IDmaster, P1, idc);
    MasLength = struct_->MemberLength(IDmaster);
  }
  if (!(x2 >= 0) || x2 > MasLength) {
    struct_->ExtendMainToPlane(geom, IDmaster, P2, idc);
    MasLength = struct_->MemberLength(IDmaster);
  }

  int32_t fitType = 1;
  double firstGap = ctGap1->NumericValue();
  {
    std::shared_ptr<host::ZeLMPartGeometry> column = checked(env.NewPartGeometry());
    column->BindId(IDmaster, 0);
    if (isChannelLike(column->SectionTypeCode()) &&
        geom->AngleBetween(normalOf(ColumnFacePlane), normalOf(column->FaceItem(0, 1))) < dPi / 2) {
      fitType = 0;
      firstGap = ctGap3->NumericValue();
    }
  }
  struct_->FitSecondaryToMain(IdSlave, IDmaster, idc,
                              column_cleat::ColumnFaceFitArguments(fitType, firstGap, ctGap2->NumericValue(),
                                                                   ctGap3->NumericValue(), ctGap4->NumericValue(),
                                                                   ctGap5->NumericValue()));

  CleatMidPlane = geom->PlaneThroughPoint(ConnectionOrigin, MasX);
  CleatMidPlane[3] -= ctDistAxes->NumericValue() * SlaZSign;

  const std::string webSection = bent ? FoldWebSection : ctTypAng->Value().toString();
  const std::string material = ctMaterial->Value().toString();
  if (bent && (isOn(ctLeftAng) || isOn(ctRightAng))) {
    // The solver lays out the cleat as it stands: the plate it is folded from.
    std::shared_ptr<host::ZeLMSectionCatalogue> c = checked(env.NewSectionCatalogue());
    c->SelectByName(webSection);
    ConObj->SetCleatPlacement(IDmaster, c->ScaleFactor() * c->Width(), ctDistAxes->NumericValue());
  }
  auto webCleat = [&](bool left) {
    if (bent)
      return addCleatForBentProfile(webSection, ctLenAng->NumericValue(), material, IDmaster, IdSlave, left ? 4 : 3);
    return addCleat(left ? BeamWebPlaneLeft : BeamWebPlaneRight, ColumnFacePlane, CleatMidPlane, webSection,
                    ctLenAng->NumericValue(), material, IDmaster, IdSlave, left ? 4 : 3, flgSide);
  };
  if (isOn(ctLeftAng)) LeftCleatId = webCleat(true);
  if (isOn(ctRightAng)) RightCleatId = webCleat(false);

  auto flangeCleat = [&](bool upper) {
    const std::string name = bent ? FoldFlangeSection : ctcboTypAngU->Value().toString();
    if (bent)
      return addCleatForBentProfileUD(name, cttxtLen2AngU->NumericValue(), material, IDmaster, IdSlave,
                                      upper ? 4 : 3);
    std::shared_ptr<host::ZeLMSectionCatalogue> c = checked(env.NewSectionCatalogue());
    c->SelectByName(name);
    const int16_t code = c->SectionTypeCode();
    const bool plate = IsBentPlateCode(code);
    const double l1 = plate ? cttxtLen2AngU->NumericValue() : cttxtLenAngU->NumericValue();
    const double l2 = plate ? cttxtLenAngU->NumericValue() : cttxtLen2AngU->NumericValue();
    double offset = 0.0;
    const int32_t id = CreateCleat(IDmaster, IdSlave, name, 1, 1, upper ? 3 : 4, 2, l1, l2, cttxtRAngU->NumericValue(),
                                   offset, material, upper ? 9 : 10, plate ? int16_t{0} : flgUp);
    struct_->AddPartToConnection(idc, id);
    return id;
  };
  if (isOn(ctchkUp)) UpperCleatId = flangeCleat(true);
  if (isOn(ctchkDown)) LowerCleatId = flangeCleat(false);
  if (!bent) {
    // The beam's flanges may lie within the column while a cleat on them stands past its end (a copy onto a shorter
    // column): the column is lengthened to hold the cleats whole, and with them every bolt through it.
    std::vector<int32_t> standing;
    if (isOn(ctLeftAng)) standing.push_back(LeftCleatId);
    if (isOn(ctRightAng)) standing.push_back(RightCleatId);
    if (isOn(ctchkUp)) standing.push_back(UpperCleatId);
    if (isOn(ctchkDown)) standing.push_back(LowerCleatId);
    LengthenMainToHold(env, geom, *struct_, IDmaster, standing, idc);
    MasLength = struct_->MemberLength(IDmaster);
  }

  const std::string family = ctcboProfileFamily->Value().toString();
  if (!family.empty()) {
    for (int32_t id : {LeftCleatId, RightCleatId, UpperCleatId, LowerCleatId}) {
      int32_t probe = id;
      if (env.IsValidId(probe)) struct_->SetPartFamily(id, family);
    }
  }

  boltingStage();

  if (bent) {
    // A solver left holding another pair is not carried into the next pass.
    for (const auto& solver : {ConObj, ConObjUD})
      if (solver->SecondaryMemberId() != IdSlave || solver->MainMemberId() != IDmaster) solver->Clear();
  }
}

}  // namespace tarnovell
