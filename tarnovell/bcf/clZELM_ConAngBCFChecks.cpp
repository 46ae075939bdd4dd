// The check a column and a beam pass before a connection of the type is opened or rebuilt (curved or straight,
// the beam not nearly parallel to the column, not turned across its flange), the member geometry it keeps for the
// dialog and the generator, the beam's height and width as they meet the column, and the refit of the web cleats
// to a beam that has become shallower.
#include <cmath>
#include <memory>

#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/member_snapshot.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/BuiltFromPlates.h"
#include "common/MemberMeeting.h"
#include "common/geometry/SecondarySides.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

// A pair that does not qualify is said on the command line (the criteria text) wherever the check runs: the dialog's
// opening and the dialog-less commands alike.
int16_t bcfRejectPair() {
  common::frmErrors::instance()->CallErrorPrompt(1);
  return 1;
}

// Rows 0-2 of a curved member's axes from its Y-normal plane 2 and its Z-normal plane 0.
void bcfAxesFromPlanes(host::ZeLMGeometryService& geom, host::Axes4x3& axes, const PlaneSet& yPlanes,
                    const PlaneSet& zPlanes) {
  const Vector3 Y = normalOf(yPlanes.plane(2));
  const Vector3 Z = normalOf(zPlanes.plane(0));
  const Plane4 N = geom.PlaneThroughThreePoints({0, 0, 0}, Y, Z);
  axes[0] = {N[0], N[1], N[2]};
  axes[1] = Y;
  axes[2] = Z;
}

// x / |cos a|: a beam meeting the column's other face gives the same positive size; near a right angle the plain
// size.
double bcfOverAbsCos(double x, double a) {
  const double c = std::fabs(std::cos(a));
  return c < 1e-6 ? x : x / c;
}

}  // namespace

bool clZELM_ConAngBCF::curved() const { return gFirstSide != 0 || gSecondSide != 0; }

int16_t clZELM_ConAngBCF::FaceIndex(double workAngle, bool secStartAtMain, double pi) {
  // A beam running parallel to the column face (exactly a right angle) takes the rows of the acute case.
  const bool acute = workAngle <= pi / 2;
  return acute == secStartAtMain ? 3 : 0;
}

int16_t clZELM_ConAngBCF::PreGenerateCheck() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // Both members are read through the part geometry, which takes a column and a beam built from plates.
  if (!common::RolledOrRefuse(env, {{"column", IDmaster, common::PlatesTaken::Column},
                                     {"beam", IdSlave, common::PlatesTaken::Beam}}))
    return bcfRejectPair();
  Qualified = false;
  std::shared_ptr<host::ZeLMProfileShape> shape = checked(env.NewProfileShape());
  gFirstSide = shape->BentState(IDmaster) == 1 ? -1 : 0;
  gSecondSide = shape->BentState(IdSlave) == 1 ? -1 : 0;
  const bool bent = curved();

  if (bent) {
    if (!LeftRightConObj->Solve(IDmaster, IdSlave, 3, -1)) {
      LeftRightConObj->Clear();
      return bcfRejectPair();
    }
    if (!UpDownConObj->Solve(IDmaster, IdSlave, 1, -1)) {
      UpDownConObj->Clear();
      return bcfRejectPair();
    }
    const Point3 at = UpDownConObj->SolvedVector("MainPoint");
    shape->PlanesAtPoint(at, IDmaster, MainZPlanes, MainYPlanes);
    shape->PlanesAtPoint(at, IdSlave, SecZPlanes, SecYPlanes);
  } else {
    MainZPlanes = struct_->MemberHPlanes(IDmaster);
    MainYPlanes = struct_->MemberVPlanes(IDmaster);
    SecZPlanes = struct_->MemberHPlanes(IdSlave);
    SecYPlanes = struct_->MemberVPlanes(IdSlave);
  }
  MainAxes = struct_->MemberAxes(IDmaster);
  SecAxes = struct_->MemberAxes(IdSlave);
  double mainHeight = 0;
  if (bent) {
    mainHeight = std::fabs(MainZPlanes.P[3][0] + MainZPlanes.P[3][3]);
    bcfAxesFromPlanes(*geom, MainAxes, MainYPlanes, MainZPlanes);
    bcfAxesFromPlanes(*geom, SecAxes, SecYPlanes, SecZPlanes);
    LeftRightConObj->Clear();
    UpDownConObj->Clear();
  }

  column_cleat::ReadMemberFrame(*struct_, *geom, IDmaster, MainAxes,
                                {MainX, MainY, MainZ, MainOrigin, MainEnd, MainLength, MainXPlane, MainYPlane,
                                 MainZPlane});
  column_cleat::ReadMemberFrame(*struct_, *geom, IdSlave, SecAxes,
                                {SecX, SecY, SecZ, SecOrigin, SecEnd, SecLength, SecXPlane, SecYPlane, SecZPlane});

  AngleToX = geom->AngleBetween(MainX, SecX);
  AngleToY = geom->AngleBetween(MainY, SecY);
  SlaZMasXCodirect = geom->AngleBetween(MainX, SecZ) > Pi / 2 ? 0 : -1;
  SlaXMasZCodirect = geom->AngleBetween(MainZ, SecX) > Pi / 2 ? 0 : -1;

  const double A = AngleToX;
  const bool square = Pi / 2 - 0.01 <= A && A <= Pi / 2 + 0.01;
  if (square) {
    DisableUpProfile = 0;
  } else {
    DisableUpProfile = -1;
    const double deg = A * 180.0 / Pi;
    if (A < Pi / 2 - 0.01 && deg < 15) return bcfRejectPair();
    if (A > Pi / 2 + 0.01 && deg > 165) return bcfRejectPair();
  }
  const double B = AngleToY;
  if ((Pi - 0.053 <= B && B <= Pi + 0.053) || (-0.053 <= B && B <= 0.053)) {
    DisableOldVersion = 0;
  } else {
    const double deg = B * 180.0 / Pi;
    if (deg > 75 && deg < 105) return bcfRejectPair();
    DisableOldVersion = -1;
  }
  // The beam's end must meet the column within its length and its section, or stop short of the flange it runs
  // onto within the reach of its fit: a beam beside or above the column, past its end or far from it would get a
  // full connection floating in space. Rejected as a pair turned across the flange is.
  // The beam's definition points are read: an earlier generation's cut of its end does not move them.
  if (!bent) {
    Point3 beamStart{}, beamEnd{}, localStart{}, localEnd{};
    double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
    struct_->MemberSectionGeometry(IdSlave, beamStart, beamEnd, localStart, localEnd, vY, vPY, vZ, vPZ);
    if (!common::SecondaryEndMeetsMain(*geom, IDmaster, MainLength,
                                       {MainZPlanes.plane(0), MainZPlanes.plane(3), MainYPlanes.plane(0),
                                        MainYPlanes.plane(3)},
                                       beamStart, beamEnd,
                                       common::FitReach(*geom, SecZPlanes.plane(0), SecZPlanes.plane(3))))
      return column_cleat::RefuseBeamNotMeetingColumn();
  }

  bRightAngle = square ? -1 : 0;
  SecZAtCheck = SecZ;

  SecStartAtMain = column_cleat::SecondaryStartsAtMain(*geom, MainOrigin, MainEnd, MainX, SecOrigin, SecEnd);
  // The web cleats' left and right, the flange cleats' up and low, and the face the web bolts are laid from, as the
  // beam stands: drawn from the column or rolled a half turn, it is the same body.
  SecUpsideDown = !bent && common::PointsDown(SecZ);
  SecSidesTurned = !bent && common::SidesTurnedOver(SecStartAtMain != 0, SecUpsideDown);

  if (bent) {
    DisableUpProfile = -1;
    DisableOldVersion = -1;
    LeftPlate = -1;
    UpPlate = -1;
    LeftRightConObj->SetMainHeight(mainHeight);
    UpDownConObj->SetMainHeight(mainHeight);
  }
  Qualified = true;
  CountValueForNewControls();
  return 0;
}

void clZELM_ConAngBCF::CountValueForNewControls() {
  com::ResumeNext rn;
  const column_cleat::BeamAtColumn met = column_cleat::ReadBeamAtColumn(rn, IDmaster, IdSlave, AbsSlaveH, AbsSlaveW);
  if (met.points.size() < 2) return;
  const Point3 P1 = met.points.front(), Pn = met.points.back();
  double a1 = 0;
  rn([&] {
    const Vector3 R = met.column->HeightAxisAt(P1);
    const Vector3 D = geom->VectorBetween(Pn, P1);
    const Plane4 plane1 = geom->PlaneThroughPoint(P1, met.column->WidthAxisAt(P1));
    a1 = geom->AngleBetween(geom->Normalize(geom->ProjectOnPlane(D, plane1)), R);
  });
  AbsSlaveH = bcfOverAbsCos(met.height, a1);
  double a2 = a1;
  rn([&] {
    const Vector3 R = met.column->HeightAxisAt(P1);
    const Vector3 D = geom->VectorBetween(Pn, P1);
    const Plane4 plane2 = geom->PlaneThroughPoint(P1, geom->CrossProduct(R, met.column->WidthAxisAt(P1)));
    a2 = geom->AngleBetween(geom->Normalize(geom->ProjectOnPlane(D, plane2)), R);
  });
  AbsSlaveW = bcfOverAbsCos(met.width, a2);
}

void clZELM_ConAngBCF::NDSGetProfDim(double& dH) {
  com::ResumeNext rn;
  double measured = dH;
  if (rn([&] { GetConData(measured); })) dH = measured;
}

void clZELM_ConAngBCF::RunNDSFit() {
  com::ResumeNext rn;
  rn([&] { NDSGetProfDim(dH2); });
  // Update and Generate rebuild this connection on its members as they are now; a copy keeps its source's figures.
  if (gUpdateMode != 0 || gGenerateModeBCF != 0) {
    rn([&] {
      std::vector<double> stored{snapshotEntry(gMemberDims, 0)};
      struct_->ReadDimensionSnapshot(stored, idc, 1);
      if (!stored.empty()) gMemberDims[0] = com::Variant(stored[0]);
    });
    // No stored depth: nothing to compare with.
    if (snapshotEntry(gMemberDims, 0) == 0) gMemberDims[0] = com::Variant(dH2);
    rn([&] { NDSCalc(gMemberDims); });
  }
  gMemberDims[0] = com::Variant(dH2);
}

void clZELM_ConAngBCF::NDSCalc(const std::array<com::Variant, 5>& vDim) {
  com::ResumeNext rn;
  double stored = 0;
  rn.get(stored, [&] { return snapshotEntry(vDim, 0); });
  std::unique_ptr<clZELM_NDS> nds;
  rn([&] { nds = std::make_unique<clZELM_NDS>(*checked(gActiveDoc)); });
  // A web cleat bent from a flat stands the flat's width high, whatever the length of its legs (the stored length):
  // the refit, which fits a length between the beam's flanges and spreads the rows over it, spread them over the
  // legs (an IPE 300 turned 10 degrees made an IPE 330: rows 38 and 37 from the ends of a cleat 90 high, their holes
  // across its edges). The bent cleat keeps its place and its rows.
  bool bent = false;
  rn([&] { bent = BentPlateWidth(gMacroEnv, ctTypFlAng->Value().toString()).has_value(); });
  if (bent) return;
  // A beam of another depth is refitted: the cleat keeps its length and upper offset where it still fits, the lower
  // offset takes the change, so a beam made deeper or shallower and brought back gets the cleat it had.
  if (MovedFromSnapshot(dH2, stored)) rn([&] { checked(nds)->NDSRecalcCtrl(*this, false, 1); });
}

void clZELM_ConAngBCF::settleShownPositions() {
  column_cleat::SettleShownPositions(AbsSlaveH, AbsSlaveW,
                                     {ctTypFlAng,
                                      ctLenFlAng,
                                      ctDistAxes,
                                      ctTypLowAng,
                                      ctLenLowAng,
                                      {{cttxtBWUE, ctDistRowEdgeTW}, {cttxtColumnLeftUE, ctDistRowTWAng}},
                                      {{cttxtBFUE, ctDistRowEdgeTF}, {cttxtColumnUpUE, ctDistColRFAng}}});
}

}  // namespace tarnovell
