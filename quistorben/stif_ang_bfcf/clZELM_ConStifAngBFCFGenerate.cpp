// The generation: one regeneration session that creates or remaps the record and, in each pass, attaches the column
// and the beam, cuts and fits the beam end, creates the angles, the bolt groups and welds of the site option and the
// mounting hole, and repeats while the host asks. Also the member fit and the rule for the mounting hole.
#include <cmath>
#include <numeric>

#include "common/DrawingUnits.h"
#include "common/GenerationScope.h"
#include "common/geometry/vector_helpers.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"

namespace quistorben {

using com::checked;

namespace {

// A flag parameter compared with True; an unreadable value counts as `onFailure`.
bool bfcfIsTrue(const BFCFParamPtr& p, bool onFailure = false) {
  try {
    const com::Variant v = p->Value();
    // An empty or Null value is neither true nor false here: this helper and bfcfIsFalse both
    // return false for it, before toBool can be tried on it.
    if (v.isEmpty() || v.isNull()) return false;
    return v.toBool();
  } catch (...) {
    return onFailure;
  }
}

// This is not the negation of bfcfIsTrue. For an empty value both return false, so a caller that
// writes !bfcfIsFalse(...) treats an unset flag as switched on.
bool bfcfIsFalse(const BFCFParamPtr& p, bool onFailure) {
  try {
    const com::Variant v = p->Value();
    if (v.isEmpty() || v.isNull()) return false;
    return !v.toBool();
  } catch (...) {
    return onFailure;
  }
}

double bfcfNumber(const BFCFParamPtr& p) { return p->NumericValue(); }

}  // namespace

// Generate runs this in each pass and reads bGenMountHole at the pass's end. Unreadable angle and
// weld flags count as set. The hole flag differs: left empty it asks for the hole, but unreadable
// it does not, because bfcfIsFalse then returns true and is negated.
void clZELM_ConStifAngBFCF::checkGenMHole() {
  const bool upper = bfcfIsTrue(ctchkUpperAng, true);
  const bool lower = bfcfIsTrue(ctchkLowerAng, true);
  bGenMountHole = MountingHoleWanted(upper, lower, !bfcfIsFalse(ctchkMountingHole, true),
                                     bfcfIsTrue(ctoptWeldBeam, true), bfcfIsTrue(ctoptWeldBoth, true));
}

// Distances along the angle from its two ends to the first and last bolt columns. The outstand
// runs from the web face and the angle starts angleGap away from it, hence the subtraction. With
// outstand 70, length 200, gaps 10 and 15, arm 40 and spacing 60, the first is 70 - 10 + 15 + 40 =
// 115 and the second 200 - 115 - 60 = 25. Nothing is clamped, so an angle too short for its bolts
// gives a negative second distance.
clZELM_ConStifAngBFCF::BeamBoltPlaces clZELM_ConStifAngBFCF::beamBoltPlaces(double outstand, double length,
                                                                            double angleGap, double beamGap,
                                                                            double arm, double spacing) {
  BeamBoltPlaces p;
  p.fromColumnEnd = outstand - angleGap + beamGap + arm;
  p.fromFarEnd = length - p.fromColumnEnd - spacing;
  return p;
}

// The flange's projection on one side of the web: a width of 200 and a web of 10 give (200 - 10) /
// 2 = 95. Catalogue sizes must be multiplied by the scale factor before they are mixed with the
// dialog's lengths.
double clZELM_ConStifAngBFCF::columnFlangeOutstand() const {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  cat->SelectByMember(MasterID);
  return (cat->Width() * cat->ScaleFactor() - cat->WebThickness() * cat->ScaleFactor()) / 2;
}

double clZELM_ConStifAngBFCF::columnOutstand() const { return vb::Round(columnFlangeOutstand(), uniPrec); }

// Cuts the beam at the column's web plane first, then fits its end to the column. With PlaneType
// true PlaneGap is used and Gap1 to Gap5 are ignored; Generate calls it that way.
void clZELM_ConStifAngBFCF::PrepareProfileTConnect(int32_t IDM, int32_t IDS, double Gap1, double Gap2, double Gap3,
                                                   double Gap4, double Gap5, bool PlaneType, double PlaneGap) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> main = checked(env.NewProfileGeometry());
  main->Load(IDM, 0);
  // The middle plane of the column's web, between its two web faces.
  const Plane4 f1 = main->VPlane(1);
  const Plane4 f2 = main->VPlane(2);
  // The two web faces look in opposite directions, so the sum of their plane constants is the web
  // thickness wherever the column stands: faces at 110 and 100 along the normal give constants
  // -110 and 100, and D = 10. This relies on unit normals.
  const double D = std::fabs(f1[3] + f2[3]);
  Point3 P = geom->PointOnPlane(f1);
  main->MovePointAlong(P, negated(normalOf(f1)), D / 2 - 1e-6);
  const Plane4 M = geom->PlaneThroughPoint(P, normalOf(main->VPlane(1)));
  struct_->CutSecondaryForTee(geom, IDS, M, ConnectID, 1);
  // FitSecondaryToMain takes its arguments by position. Both branches below append five values, so
  // the entries after them keep their places; a change to one branch must keep that count.
  std::vector<com::Variant> args;
  args.emplace_back(int32_t{PlaneType ? 0 : 1});
  args.emplace_back(int32_t{1});
  if (PlaneType) {
    args.emplace_back(PlaneGap);
    for (int i = 0; i < 4; ++i) args.emplace_back(-1.0);
  } else {
    for (double g : {Gap1, Gap2, Gap3, Gap4, Gap5}) args.emplace_back(g);
  }
  args.emplace_back(-1.0);
  for (int i = 0; i < 5; ++i) args.emplace_back(0.0);
  args.emplace_back(int32_t{0});
  args.emplace_back(int32_t{0});
  args.emplace_back(0.09);
  struct_->FitSecondaryToMain(IDS, IDM, ConnectID, args);
}

void clZELM_ConStifAngBFCF::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  common::GenerationScope scope;
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);
  // The ids are set again just for the angles that are ticked, so without this reset an angle from
  // an earlier run could still be bolted, welded or used for the hole.
  UpperId = 0;
  LowerId = 0;

  // The id is tested again after the mapping, so a mapped id that turns out invalid leads to a new
  // record below.
  if (env.IsValidId(ConnectID)) ConnectID = checked(checked(gObjDorv)->Project())->MapConnectionId(ConnectID);
  // An existing record starts from its members' design: what an earlier generation made goes before the session
  // begins, so Apply twice or Update leaves one set of parts and one mounting hole.
  if (env.IsValidId(ConnectID)) scope.session->StartPass(ConnectID);
  if (!env.IsValidId(ConnectID)) {
    // A new record stands at the connection point; without one there is nothing sound to build on.
    if (!hasConnectionPoint) throw com::ComError(com::E_INVALIDARG, "The connection has no connection point");
    Point3 origin{};
    VarToDouble(ConnectionPoint, origin);
    ConnectID = struct_->CreateConnection(common::kConnectionRecordName, kStifAngBFCFTypeKey, origin);
  }
  scope.begun = true;
  // A false result from Begin becomes a repeat request, which the test at the end of the loop
  // reads.
  if (!scope.session->Begin(ConnectID, kStifAngBFCFRegenerationCode)) struct_->SetRepeatRequested(true);

  for (;;) {
    scope.session->StartPass(ConnectID);
    struct_->AttachMember(ConnectID, MasterID);
    struct_->AttachMember(ConnectID, SlaveID);
    // Read once per pass and used twice, for the beam's fit and for the bolt places, so that the
    // bolts are measured from where the beam end really is.
    const double beamGap = bfcfNumber(cttxtBeamGap);
    PrepareProfileTConnect(MasterID, SlaveID, 0, 0, 0, 0, 0, true, beamGap);
    checkGenMHole();

    std::shared_ptr<host::ZeLMProfileGeometry> beamG = checked(env.NewProfileGeometry());
    std::shared_ptr<host::ZeLMProfileGeometry> upperG = checked(env.NewProfileGeometry());
    std::shared_ptr<host::ZeLMProfileGeometry> lowerG = checked(env.NewProfileGeometry());
    beamG->Load(SlaveID, 0);
    const Point3 p = geom->ToMemberLocal(MasterID, beamG->StartPoint(), 0);
    const bool positive = p[2] > 0;

    const double lenAng = bfcfNumber(cttxtLenAng);
    const double angGap = bfcfNumber(cttxtAngGap);
    double A = 0;
    {
      std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
      cat->SelectByMember(MasterID);
      // Distance from the middle of the column's web to the middle of the angle. With a web of 10,
      // an angle of 200 and a gap of 10 it is 105 + 10 = 115: the angle runs from 15 to 215, and
      // its near end clears the web face at 5 by the gap.
      A = (cat->WebThickness() * cat->ScaleFactor() + lenAng) / 2 + angGap;
    }
    const std::string section = ctcboTypAng->Value().toString();
    const std::string material = ctcboMaterial->Value().toString();
    if (bfcfIsTrue(ctchkUpperAng)) {
      // CreateCleat takes the offset by reference and may change it, so it gets a copy and A stays
      // intact for the lower angle. The sign passed matters for a bent plate; for a rolled angle
      // CreateCleat keeps the size and works out the sign itself.
      double offset = positive ? A : -A;
      // Types 2 and 2 make CreateCleat use the column flange on the beam's side. Types 3 and 2
      // choose beam face 3 for this angle, 4 and 2 choose face 0 for the lower one; a pair it does
      // not know throws.
      UpperId = CreateCleat(MasterID, SlaveID, section, 2, 2, 3, 2, lenAng, 0, 0, offset, material, kUpperAngle);
      struct_->AddPartToConnection(ConnectID, UpperId);
    }
    if (bfcfIsTrue(ctchkLowerAng)) {
      double offset = positive ? -A : A;
      LowerId = CreateCleat(MasterID, SlaveID, section, 2, 2, 4, 2, lenAng, 0, 0, offset, material, kLowerAngle);
      struct_->AddPartToConnection(ConnectID, LowerId);
    }

    // The beam legs' bolts stand from the beam's end on, which the fit put the beam gap beyond the column flange's
    // edge: the first column at its distance from that end on either angle, whichever end the group is laid from.
    const std::vector<double> spacing = stiffener_values::SpacingDistances(
        *cttxtFirtsSecondBoltDist, cttxtFirtsSecondBoltDist->Value().toString());
    const BeamBoltPlaces beamBolts =
        beamBoltPlaces(columnOutstand(), lenAng, angGap, beamGap, bfcfNumber(cttxtBoltDistAngArmV),
                       std::accumulate(spacing.begin(), spacing.end(), 0.0));
    double RA = 0, RB = 0;
    {
      std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
      cat->SelectByName(section);
      // RA and RB are margins across the legs. The column group gets RA and W - RA, the beam group
      // T - RB and RB, so each pair adds up to its leg: 30 and 50 on a leg of 80.
      RB = bfcfNumber(cttxtBoltDistBeam) - cat->OffsetZ() * cat->ScaleFactor();
      RA = bfcfNumber(cttxtBoltDistAngArm) - cat->OffsetY() * cat->ScaleFactor();
    }

    // The welded option welds the column legs and still bolts the beam legs; weldBeam is the
    // reverse.
    const bool bolted = bfcfIsTrue(ctoptBolted), welded = bfcfIsTrue(ctoptWelded),
               weldBeam = bfcfIsTrue(ctoptWeldBeam), weldBoth = bfcfIsTrue(ctoptWeldBoth);
    double W = 0, T = 0;
    com::Variant U;
    const auto valid = [&](int32_t id) {
      int32_t v = id;
      return env.IsValidId(v);
    };
    // Welding both legs lays no bolt group, so the sizes and angle geometry stay unloaded in that
    // case. A new option that bolts a leg must be added to this condition, or its groups would
    // work with zero leg sizes.
    if (bolted || welded || weldBeam) {
      std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
      cat->SelectByName(section);
      W = cat->Width() * cat->ScaleFactor();
      T = cat->Height() * cat->ScaleFactor();
      U = common::DrawingMeasurement();
      if (valid(UpperId)) upperG->Load(UpperId, 0);
      if (valid(LowerId)) lowerG->Load(LowerId, 0);
    }
    const int16_t unitFlag = static_cast<int16_t>(U.isEmpty() ? 1 : U.toLong());
    // The group's columns run from the angle's end nearer the column when its start lies nearer the column's axis.
    const auto mirrorOf = [&](host::ZeLMProfileGeometry& g) {
      const Point3 s = geom->ToMemberLocal(MasterID, g.StartPoint(), 0);
      const Point3 e = geom->ToMemberLocal(MasterID, g.EndPoint(), 0);
      return std::fabs(s[1]) < std::fabs(e[1]);
    };
    const auto columnGroup = [&](int32_t angle, host::ZeLMProfileGeometry& g, int32_t index) {
      if (!valid(angle)) return;
      const bool mirror = mirrorOf(g);
      const double H = BoltCol->HoleDiameter(bfcfNumber(ctcboBoltDiam), unitFlag);
      const double end = bfcfNumber(cttxtBoltDistAngEnd);
      double left = end, right = lenAng - end;
      BoltCleat(angle, {MasterID}, left, "", right, RA, "", W - RA, cttxtBoltData, BoltCol, H, index, lenAng, T,
                false, false, false, mirror);
    };
    // The left margin, the spacings and the right margin add up to lenAng. The margins swap ends
    // through the mirror flag, not here.
    const auto beamGroup = [&](int32_t angle, host::ZeLMProfileGeometry& g, int32_t index) {
      if (!valid(angle)) return;
      const bool mirror = mirrorOf(g);
      const double H = BoltBeam->HoleDiameter(bfcfNumber(ctcboBoltDiamF), unitFlag);
      double left = beamBolts.fromColumnEnd;
      double right = beamBolts.fromFarEnd;
      BoltCleat(angle, {SlaveID}, left, cttxtFirtsSecondBoltDist->Value().toString(), right, T - RB, "", RB,
                cttxtBoltDataF, BoltBeam, H, index, lenAng, T, true, false, false, mirror);
    };
    const auto columnWeld = [&](int32_t angle, int32_t index) {
      if (!valid(angle)) return;
      struct_->CreateWeld(angle, MasterID, static_cast<int32_t>(ctcboWeldCol->SelectedItemCode()),
                          bfcfNumber(cttxtWeldColTh), ConnectID, 0, index);
    };
    const auto beamWeld = [&](int32_t angle, int32_t index) {
      if (!valid(angle)) return;
      struct_->CreateWeld(angle, SlaveID, static_cast<int32_t>(ctcboWeldBeam->SelectedItemCode()),
                          bfcfNumber(cttxtWeldBeamTh), ConnectID, 0, index);
    };
    // The four options are tested independently and are expected to exclude one another: with
    // bolted and welded both set, the beam groups would be laid twice under the same indexes.
    if (bolted) {
      columnGroup(UpperId, *upperG, kColumnBoltsUpper);
      columnGroup(LowerId, *lowerG, kColumnBoltsLower);
      beamGroup(UpperId, *upperG, kBeamBoltsUpper);
      beamGroup(LowerId, *lowerG, kBeamBoltsLower);
    }
    if (welded) {
      columnWeld(UpperId, kWeldColumnUpper);
      columnWeld(LowerId, kWeldColumnLower);
      beamGroup(UpperId, *upperG, kBeamBoltsUpper);
      beamGroup(LowerId, *lowerG, kBeamBoltsLower);
    }
    if (weldBeam) {
      columnGroup(UpperId, *upperG, kColumnBoltsUpper);
      columnGroup(LowerId, *lowerG, kColumnBoltsLower);
      beamWeld(UpperId, kWeldBeamUpper);
      beamWeld(LowerId, kWeldBeamLower);
    }
    if (weldBoth) {
      columnWeld(UpperId, kWeldColumnUpper);
      columnWeld(LowerId, kWeldColumnLower);
      beamWeld(UpperId, kWeldBeamUpper);
      beamWeld(LowerId, kWeldBeamLower);
    }

    const int32_t beamCode = beamG->SectionTypeCode();
    // This comes after the bolt groups because the hole is placed from LastBoltOrigin.
    // PlaceMountingHole overwrites that point with the hole's centre in the beam's frame and
    // halves FirstColumnDistance, so a second call needs both set afresh. If both angles exist,
    // the upper one is used.
    if ((beamCode == 31 || beamCode == 35) && bGenMountHole)
      PlaceMountingHole(SlaveID, MasterID, LastBoltOrigin, UpperId != 0 ? UpperId : LowerId);

    if (!struct_->RepeatRequested()) break;
    scope.session->RepeatPass();
    // Clearing the request lets the next pass end the loop unless something asks again.
    struct_->SetRepeatRequested(false);
  }
}

}  // namespace quistorben
