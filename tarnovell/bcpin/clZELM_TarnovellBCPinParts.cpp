// The parts of the pinned connection: the end plate (which also cuts the beam), the support plate below it, the two
// angles on the column and the spacer between end plate and angles. Every place is derived from the beam's upper
// point and normal, the column's axes and the parameters; the later parts are laid out on the end plate's own axes.
#include <cmath>

#include "common/frmErrors.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/bcpin_frame.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

// Each call makes its own geometry object, so binding one part does not rebind the handle held for
// another.
std::shared_ptr<host::ZeLMPartGeometry> bcpin::boundPart(int32_t id) {
  std::shared_ptr<host::ZeLMPartGeometry> g = checked(checked(gMacroEnv)->NewPartGeometry());
  g->BindId(id, 0);
  return g;
}

namespace {

double pinNum(const ParamPtr& p) { return p->NumericValue(); }
std::string pinText(const ParamPtr& p) { return p->Value().toString(); }

}  // namespace

// Height by which a sloped beam's top edge moves over the depth of gap plus plate. With gap 0 and
// plate 10, an angle of 100 degrees between UpperNormal and N gives theta 80 and a shift of +1.76;
// 80 degrees gives -1.76. At a right angle the result is exactly 0, without going through the
// tangent.
double clZELM_TarnovellBCPin::slopeShift(const Vector3& N) {
  const double theta = Pi - checked(geom)->AngleBetween(checked(access)->UpperNormal, N);
  if (std::fabs(theta - Pi / 2) < 0.00001) return 0;
  return (pinNum(cttxtEndPlateGap) + pinNum(ctcboEndPlateTick)) / std::tan(theta);
}

// Places the plate from the members' meeting point, creates it, then cuts the beam at the plate's
// beam-side face. EndPlatePoint is a working point that moves through these steps, so its value
// depends on where in the method it is read.
void clZELM_TarnovellBCPin::CreateEndPlate() {
  clTarnovellBCPin_Accessor& a = *checked(access);
  host::ZeLMGeometryService& g = *checked(geom);
  std::shared_ptr<host::ZeLMPartGeometry> cg = bcpin::boundPart(MasterID), bg = bcpin::boundPart(SlaveID);
  bcpin::PinMember C(*cg);
  const double T = pinNum(ctcboEndPlateTick), G = pinNum(cttxtEndPlateGap), L = pinNum(cttxtEndPlateLenght),
               W = pinNum(cttxtEndPlateWidth);
  // Members that do not meet leave no place for the plate: the pass builds nothing rather than a plate placed from
  // an empty or an earlier pass's point. Registry entry 2 prints the criteria text and undoes nothing.
  if (Point3 meeting{}; !a.MeetingPoint(*cg, *bg, meeting)) {
    // Cleared before the throw, so the flag does not still report the plate of an earlier pass.
    endPlatePlaced = false;
    throw com::ComError(2, common::frmErrors::instance()->errorRecord(2)->Description);
  }
  EndPlatePoint = a.UpperPoint;
  Vector3 U = cg->LocalAxis(0);
  // Turns the column's axis to point upwards in world Z, whichever way the column was drawn; the
  // "to upper" distances below rely on it.
  if (g.AngleBetween(U, Vector3{0, 0, 1}) > Pi / 2) U = negated(U);
  Vector3 N = C.LocalAxis(a.SlavePerpendicularToZ != 0 ? 1 : 2);
  // Turns N to point from the column towards the meeting point, so moves along +N lead away from
  // the column to the beam.
  if (g.AngleBetween(N, g.VectorBetween(cg->ReferencePoint(), EndPlatePoint)) > Pi / 2) N = negated(N);
  // The five moves lead from the upper point to the plate's centre. With T = 10, G = 0, L = 330, a
  // "to upper" of -5 and no slope, the centre ends 5 out along N and 5 - 165 = -160 along U, so
  // the plate reaches from 5 above the point to 325 below it.
  struct_->MovePoint(EndPlatePoint, N, T / 2);
  struct_->MovePoint(EndPlatePoint, U, slopeShift(N));
  struct_->MovePoint(EndPlatePoint, U, -pinNum(cttxtEndPlateToUpper));
  struct_->MovePoint(EndPlatePoint, U, -L / 2);
  struct_->MovePoint(EndPlatePoint, N, G);
  EndPlateNormal = N;
  EndPlateDirection = U;
  endPlatePlaced = true;

  EndPlateID = struct_->CreatePlate(L, W, T, 0, EndPlatePoint, EndPlateDirection, EndPlateNormal, 0,
                                    pinText(ctcboPlatesMaterial), bcpin_part::EndPlate);
  // Half a thickness further along N is the face the beam ends on; the cut takes the reversed
  // normal, pointing back to the column.
  struct_->MovePoint(EndPlatePoint, EndPlateNormal, T / 2);
  bg->CutAtPlane(EndPlatePoint, negated(EndPlateNormal), ConnectId);
  // The host fits a beam built from plates as a whole and leaves its plates as they are: each is cut at the end
  // plate's face itself, or it runs on through the end plate to the column.
  if (a.SlaveIsPRS != 0) {
    // Each plate is cut in its own frame, so point and normal are converted per plate; the last
    // argument is 0 for the point and -1 for the direction.
    for (int32_t plate : bg->BuiltUpPlates().plates)
      struct_->CutPartByPlane(plate, g.ToMemberLocal(plate, EndPlatePoint, 0),
                              g.ToMemberLocal(plate, negated(EndPlateNormal), -1), ConnectId);
  }
  // Goes back to the plate's centre and then by the gap towards the column. ZeroPoint and
  // EndPlatePoint therefore end half a plate thickness from the contact plane, not at the plate's
  // centre when there is a gap.
  struct_->MovePoint(EndPlatePoint, EndPlateNormal, -T / 2);
  struct_->MovePoint(EndPlatePoint, EndPlateNormal, -G);
  ZeroPoint = EndPlatePoint;
  struct_->AddPartToConnection(ConnectId, EndPlateID);
}

void clZELM_TarnovellBCPin::CreateSupport() {
  std::shared_ptr<host::ZeLMPartGeometry> E = bcpin::boundPart(EndPlateID);
  const Vector3 X = E->LocalAxis(0), Z = E->LocalAxis(2);
  const double T = pinNum(ctcboEndPlateTick), G = pinNum(cttxtEndPlateGap), L = pinNum(cttxtEndPlateLenght);
  const double ST = pinNum(ctcboSupportTick), SH = pinNum(cttxtSupportHeight);
  // Brings the support's back face to the plane where the gap begins. With T = 10, G = 0 and ST =
  // 20, diff is -5: the centre moves from 5 to 10 out, which is half the support's thickness.
  const double diff = T / 2 + G - ST / 2;
  SupportDirection = X;
  SupportNormal = Z;
  // Index 3 yields the plate frame's origin rather than an axis. It is read from the part because
  // EndPlatePoint has been moved off the centre by now.
  SupportPoint = E->LocalAxis(3);
  struct_->MovePoint(SupportPoint, Z, -diff);
  struct_->MovePoint(SupportPoint, X, -L / 2);
  // Half the end plate's length and half the support's height put the support's top edge against
  // the end plate's lower edge.
  struct_->MovePoint(SupportPoint, X, -SH / 2);
  SupportID = struct_->CreatePlate(SH, pinNum(cttxtSupportWidth), ST, 0, SupportPoint, SupportDirection, SupportNormal, 0,
                                   pinText(ctcboPlatesMaterial), bcpin_part::Support);
  struct_->AddPartToConnection(ConnectId, SupportID);
}

// The two angles mirror each other about the column's middle: the first is placed at the top and
// directed down, the second starts at the bottom and is directed up, so both cover the same
// height.
void clZELM_TarnovellBCPin::CreateAngle() {
  clTarnovellBCPin_Accessor& a = *checked(access);
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMPartGeometry> E = bcpin::boundPart(EndPlateID);
  const Vector3 X = E->LocalAxis(0), Y = E->LocalAxis(1), Z = E->LocalAxis(2);
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  const std::string section = pinText(ctcboAngleSec);
  cat->SelectByName(section);
  const double cw = a.ColumnWidth, AL = pinNum(cttxtAngleLenght), AU = pinNum(cttxtAngleToUpper);
  const std::string family = pinText(ctcboProfileFamily);
  const int32_t familyCode = FamilyId(family);
  const std::string material = pinText(ctcboAngleMatirial);

  FirstAngleVector = negated(Z);
  FirstAngleDirection = negated(X);
  FirstAnglePoint = a.UpperPoint;
  struct_->MovePoint(FirstAnglePoint, X, slopeShift(Z));
  struct_->MovePoint(FirstAnglePoint, X, -AU);
  // Taken at the angles' upper end, before the section offsets and the half column width move the
  // first angle sideways.
  BoltPoint = FirstAnglePoint;
  struct_->MovePoint(FirstAnglePoint, Z, -(cat->ScaleFactor() * cat->OffsetZ()));
  struct_->MovePoint(FirstAnglePoint, Y, cat->ScaleFactor() * cat->OffsetY());
  struct_->MovePoint(FirstAnglePoint, Y, cw / 2);
  FirstAngleID = struct_->CreateProfilePart(section, FirstAnglePoint, FirstAngleVector, FirstAngleDirection, AL,
                                            familyCode, material, bcpin_part::FirstAngle);
  struct_->AddPartToConnection(ConnectId, FirstAngleID);

  SecondAngleVector = negated(Z);
  SecondAngleDirection = X;
  SecondAnglePoint = a.UpperPoint;
  struct_->MovePoint(SecondAnglePoint, X, slopeShift(Z));
  // With AL = 330, AU = -10 and no slope, the second angle starts 320 below the upper point and
  // ends 10 above it, where the first one starts.
  struct_->MovePoint(SecondAnglePoint, X, -AL);
  struct_->MovePoint(SecondAnglePoint, X, -AU);
  struct_->MovePoint(SecondAnglePoint, Z, -(cat->ScaleFactor() * cat->OffsetZ()));
  struct_->MovePoint(SecondAnglePoint, Y, -(cat->ScaleFactor() * cat->OffsetY()));
  struct_->MovePoint(SecondAnglePoint, Y, -cw / 2);
  SecondAngleID = struct_->CreateProfilePart(section, SecondAnglePoint, SecondAngleVector, SecondAngleDirection, AL,
                                             familyCode, material, bcpin_part::SecondAngle);
  struct_->AddPartToConnection(ConnectId, SecondAngleID);

  // An empty family leaves both angles as created.
  if (!family.empty()) {
    if (env.IsValidId(FirstAngleID)) struct_->SetPartFamily(FirstAngleID, family);
    if (env.IsValidId(SecondAngleID)) struct_->SetPartFamily(SecondAngleID, family);
  }
}

void clZELM_TarnovellBCPin::CreateSpacer() {
  clTarnovellBCPin_Accessor& a = *checked(access);
  std::shared_ptr<host::ZeLMPartGeometry> E = bcpin::boundPart(EndPlateID);
  const Vector3 X = E->LocalAxis(0), Z = E->LocalAxis(2);
  // Beam height plus the overhangs at both ends: 300 with "to upper" -20 and "to lower" 25 gives
  // 345, from 20 above the upper point to 25 below the beam's lower edge.
  const double SL = a.RealBeamHeight - pinNum(cttxtSpacerToUpper) + pinNum(cttxtSupportToLower);
  SpacerPoint = a.UpperPoint;
  struct_->MovePoint(SpacerPoint, X, slopeShift(Z));
  struct_->MovePoint(SpacerPoint, X, -pinNum(cttxtSpacerToUpper));
  struct_->MovePoint(SpacerPoint, X, -SL / 2);
  // The centre sits halfway across the gap whatever the spacer's own thickness; that thickness
  // does not change the gap.
  struct_->MovePoint(SpacerPoint, Z, pinNum(cttxtEndPlateGap) / 2);
  SpacerNormal = Z;
  SpacerDirection = X;
  SpacerID = struct_->CreatePlate(SL, pinNum(cttxtSpacerWidth), pinNum(ctcboSpacerTick), 0, SpacerPoint, SpacerDirection,
                                  SpacerNormal, 0, pinText(ctcboSpacerMaterial), bcpin_part::Spacer);
  struct_->AddPartToConnection(ConnectId, SpacerID);
}

}  // namespace tarnovell
