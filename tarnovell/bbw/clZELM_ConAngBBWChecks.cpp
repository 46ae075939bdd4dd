// The check a pair of beams passes before a connection of the type is opened or rebuilt: bent or straight, depth
// axes parallel, skew within limits; it keeps the members' planes and frames for generation and works out the
// dialog's derived sizes and the offset between the beam axes.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "common/geometry/section_codes.h"
#include "host/ZeLMParamValue.h"
#include "common/BuiltFromPlates.h"
#include "common/MemberMeeting.h"
#include "common/geometry/SecondarySides.h"
#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_in_web.h"
#include "common/geometry/angle_legs.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/upright_member.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

namespace {

// The main member bent / the secondary member bent: the command layer's two bent-member flags.
int16_t& masterBent() { return gFirstSide; }
int16_t& slaveBent() { return gSecondSide; }

void reject() { common::frmErrors::instance()->CallErrorPrompt(1); }

// Rows 0-2 of a frame from the vertical plane 2 and horizontal plane 0 of a bent member's plane sets.
void framesFromPlanes(host::ZeLMGeometryService& geom, host::Axes4x3& axes, const PlaneSet& v, const PlaneSet& h) {
  const Vector3 nV{v.P[0][2], v.P[1][2], v.P[2][2]};
  const Vector3 nH{h.P[0][0], h.P[1][0], h.P[2][0]};
  const Plane4 N = geom.PlaneThroughThreePoints({0, 0, 0}, nV, nH);
  axes[0] = {N[0], N[1], N[2]};
  axes[1] = nV;
  axes[2] = nH;
}

}  // namespace

bool clZELM_ConAngBBW::curved() const { return masterBent() != 0 || slaveBent() != 0; }

int16_t clZELM_ConAngBBW::PreGenerateCheck() {
  if (!common::RolledOrRefuse(*checked(gMacroEnv), {{"main beam", IDmaster}, {"secondary beam", IdSlave}})) {
    reject();
    return 1;
  }
  // Made straight into its pointer, then checked: checking the call's result first would move it in.
  std::shared_ptr<host::ZeLMProfileShape> shape = checked(gMacroEnv)->NewProfileShape();
  checked(shape);
  masterBent() = shape->IsBent(IDmaster) == 1 ? -1 : 0;
  slaveBent() = shape->IsBent(IdSlave) == 1 ? -1 : 0;
  const bool bent = curved();

  if (bent && !ConObj->Solve(IDmaster, IdSlave, 1, -1)) {
    ConObj->Clear();
    reject();
    return 1;
  }

  if (!bent) {
    MasterHPlanes = struct_->MemberHorizontalPlanes(IDmaster);
    MasterVPlanes = struct_->MemberVerticalPlanes(IDmaster);
    SlaveHPlanes = struct_->MemberHorizontalPlanes(IdSlave);
    SlaveVPlanes = struct_->MemberVerticalPlanes(IdSlave);
    MasterAxes = struct_->MemberAxes(IDmaster);
    SlaveAxes = struct_->MemberAxes(IdSlave);
    // Rows laid from the top and a cleat offset above the axis read the secondary's z: a beam rolled a half turn,
    // the same body, builds the same connection.
    SlaveTurnedOver = ReadUpright(SlaveAxes, SlaveVPlanes, SlaveHPlanes);
  } else {
    SlaveTurnedOver = false;
    const Point3 ref = ConObj->ReferencePoint();
    shape->LocalPlanesAt(ref, ConObj->MainMemberId(), MasterHPlanes, MasterVPlanes);
    shape->LocalPlanesAt(ref, ConObj->SecondaryMemberId(), SlaveHPlanes, SlaveVPlanes);
  }
  double mainWidth = 0;
  if (bent) {
    MasterAxes = struct_->MemberAxes(IDmaster);
    mainWidth = std::fabs(MasterVPlanes.P[3][0] + MasterVPlanes.P[3][3]);
    framesFromPlanes(*geom, MasterAxes, MasterVPlanes, MasterHPlanes);
    SlaveAxes = struct_->MemberAxes(IdSlave);
    framesFromPlanes(*geom, SlaveAxes, SlaveVPlanes, SlaveHPlanes);
    ConObj->Clear();
  }

  MasterX = MasterAxes[0];
  MasterY = MasterAxes[1];
  MasterZ = MasterAxes[2];
  // "Up" along the main beam is up in the world (the cleats' height above the axes, their bolts on its web, the
  // cope's refit): a main beam rolled a half turn, the same body, builds the same connection. Its frame and planes
  // stay the host's, as its web face is found by where the secondary stands, not by its index.
  MasterTurnedOver = !bent && common::PointsDown(MasterZ);
  MasterOrigin = MasterAxes[3];
  MasterLength = struct_->MemberLength(IDmaster);
  MasterEnd = geom->FromMemberLocal(IDmaster, {MasterLength, 0, 0}, 0);
  SlaveX = SlaveAxes[0];
  SlaveY = SlaveAxes[1];
  SlaveZ = SlaveAxes[2];
  SlaveOrigin = SlaveAxes[3];
  SlaveLength = struct_->MemberLength(IdSlave);
  SlaveEnd = geom->FromMemberLocal(IdSlave, {SlaveLength, 0, 0}, 0);
  // The cleats' right and left, and the face the web bolts are laid from, as the beams stand: a secondary drawn from
  // the main beam is the same body as one drawn towards it.
  // A curved pair's solver reads its own faces.
  SlaveStartMeetsMain = !bent && common::StartMeetsMain(MasterOrigin, MasterX, SlaveOrigin, SlaveEnd);
  SlaveSidesTurned = !bent && common::SidesTurnedOver(SlaveStartMeetsMain, SlaveTurnedOver);
  if (SlaveStartMeetsMain) SlaveVPlanes = common::SideFaces(SlaveVPlanes, true);

  MasterPlaneY = geom->PlaneThroughPoint(MasterOrigin, MasterY);
  MasterPlaneZ = geom->PlaneThroughPoint(MasterOrigin, MasterZ);
  SlavePlaneY = geom->PlaneThroughPoint(SlaveOrigin, SlaveY);
  SlavePlaneZ = geom->PlaneThroughPoint(SlaveOrigin, SlaveZ);

  XAxisAngle = geom->AngleBetween(MasterX, SlaveX);
  ZAxisAngle = geom->AngleBetween(MasterZ, SlaveZ);
  SlaYMasXCodirect = ZAxisAngle > Pi / 2 ? 0 : -1;
  SlaXMasYCodirect = geom->AngleBetween(MasterY, SlaveX) > Pi / 2 ? 0 : -1;

  const bool parallel = (Pi - 0.01 <= ZAxisAngle && ZAxisAngle <= Pi + 0.01) ||
                        (-0.01 <= ZAxisAngle && ZAxisAngle <= 0.01);
  if (!parallel) {
    reject();
    return 1;
  }
  DisableOldVersion = -1;
  if (Pi / 2 - 0.01 <= XAxisAngle && XAxisAngle <= Pi / 2 + 0.01) {
    DisableOldVersion = 0;
  } else {
    const double degrees = XAxisAngle * 180.0 / Pi;
    if (!(15.0 <= degrees && degrees <= 165.0)) {
      reject();
      return 1;
    }
  }
  // The secondary beam's end must meet the main beam within its length and depth, or stop short of its flange edges
  // within the reach of its fit: a beam above it, past its end or far from it would get a full connection floating
  // in space.
  if (!bent && !common::SecondaryEndMeetsMain(*geom, IDmaster, MasterLength,
                                              {MasterHPlanes.plane(0), MasterHPlanes.plane(3), MasterVPlanes.plane(0),
                                               MasterVPlanes.plane(3)},
                                              SlaveOrigin, SlaveEnd,
                                              common::FitReach(*geom, SlaveHPlanes.plane(0), SlaveHPlanes.plane(3)))) {
    reject();
    return 1;
  }
  if (bent) {
    DisableOldVersion = -1;
    IsPlate = -1;
    ConObj->SetMainMemberWidth(mainWidth);
  }
  CheckedSlaveZ = SlaveZ;
  CountValueForNewControls();
  return 0;
}

int16_t clZELM_ConAngBBW::GetConData2(int32_t& /*H*/, int32_t& /*DefPlW*/, double& Dif_axis) {
  Vector3 zm = MasterZ;
  if (geom->AngleBetween(zm, CheckedSlaveZ) > Pi / 2) invertVector(zm);
  Vector3 zs = SlaveZ;
  if (geom->AngleBetween(zs, CheckedSlaveZ) > Pi / 2) invertVector(zs);
  const Plane4 Q1 = geom->PlaneThroughPoint(MasterOrigin, zm);
  const Plane4 Q2 = geom->PlaneThroughPoint(SlaveOrigin, zs);
  Dif_axis = Q2[3] - Q1[3];
  return 0;
}

void clZELM_ConAngBBW::GetConData(double& MDZ, double& SDZ, double& MSUOf) {
  // Nothing in the system reads these; they describe the pair as the check left it: the two depth directions'
  // angle and the axis offset.
  MDZ = ZAxisAngle;
  SDZ = XAxisAngle;
  int32_t scratch = 0;
  GetConData2(scratch, scratch, MSUOf);
}

void clZELM_ConAngBBW::CountValueForNewControls() {
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMPartGeometry> mainPart, secPart;
  // The thread's service factory, found once for both objects.
  const std::shared_ptr<host::ZeLMServiceFactory>& env = gMacroEnv;
  rn.get(mainPart, [&env] { return checked(env)->NewPartGeometry(); });
  rn.get(secPart, [&env] { return checked(env)->NewPartGeometry(); });
  rn([&] { checked(mainPart)->BindId(IDmaster, 0); });
  rn([&] { checked(secPart)->BindId(IdSlave, 0); });
  std::vector<Point3> C;
  rn([&] { checked(mainPart)->Intersect(*checked(secPart), C); });
  auto secScaled = [&](auto size) {
    double v = 0;
    rn.get(v, [&] { return size(*checked(secPart)) * secPart->ScaleFactor(); });
    return v;
  };
  if (C.size() < 2) {
    rn.get(AbsSlaveB, [&] { return checked(secPart)->SectionWidth() * secPart->ScaleFactor(); });
    rn.get(AbsSlaveW, [&] { return checked(secPart)->SectionHeight() * secPart->ScaleFactor(); });
  } else {
    const Point3 p1 = C.front(), pn = C.back();
    Vector3 n{}, v{}, t{};
    rn.get(n, [&] { return checked(mainPart)->NormalAtPoint(p1); });
    rn.get(v, [&] { return geom->VectorBetween(pn, p1); });
    rn.get(t, [&] { return mainPart->TangentAtPoint(p1); });
    // The slope and skew are angles between lines: which way the host's normal and the crossing points run must
    // not turn the sizes negative.
    double a1 = 0;
    rn.get(a1, [&] { return geom->AngleBetween(n, geom->Normalize(geom->ProjectOnPlane(v, geom->PlaneThroughPoint(p1, t)))); });
    rn.get(AbsSlaveW, [&] {
      return secScaled([](host::ZeLMPartGeometry& g) { return g.SectionHeight(); }) / absCos(a1);
    });
    rn.get(t, [&] { return mainPart->TangentAtPoint(p1); });
    Vector3 c{};
    rn.get(c, [&] { return geom->CrossProduct(n, t); });
    double a2 = 0;
    rn.get(a2, [&] { return geom->AngleBetween(n, geom->Normalize(geom->ProjectOnPlane(v, geom->PlaneThroughPoint(p1, c)))); });
    rn.get(AbsSlaveB, [&] {
      return secScaled([](host::ZeLMPartGeometry& g) { return g.SectionWidth(); }) / absCos(a2);
    });
  }
  rn.get(AbsMasterW, [&] { return checked(mainPart)->SectionHeight() * mainPart->ScaleFactor(); });
}

// ---- what can be built: the range of each field and stored parameter the generator reads, checked at Apply and
// OK (the dialog) and before a dialog-less command clears anything (the stored set) ----
namespace {

using common::ValueRange;
using common::ValueRule;
using C = clZELM_ConAngBBW;

// Lengths and distances are held in 16-bit integers further on; a count of bolts is at most 100.
constexpr double kFieldMax = common::kLargestHeldValue;
constexpr ValueRange kFieldLength{"Cleat length", ValueRule::Positive, 0, kFieldMax};
constexpr ValueRange kFieldGap{"Gap", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kFieldEdge{"Edge distance", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kFieldOffset{"Offset", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kFieldSpacing{"Bolt spacing", ValueRule::SpacingList, 0, kFieldMax};
constexpr ValueRange kFieldCount{"Number of bolts", ValueRule::Number, 1, 100};
constexpr ValueRange kFieldHole{"Hole diameter", ValueRule::Positive, 0, kFieldMax};
constexpr ValueRange kFieldWeld{"Weld thickness", ValueRule::Number, 0, kFieldMax};
constexpr ValueRange kFieldUpperEdge{"Upper edge", ValueRule::Number, -kFieldMax, kFieldMax};

}  // namespace

const std::vector<BBWValueRange>& bbwValueRanges() {
  static const std::vector<BBWValueRange> rows = {
      {"txtLenAng", &C::ctLenAng, kFieldLength, "Clip angles"},
      {"txtMainUpOff", &C::ctMainUpOff, kFieldOffset, "Clip angles"},
      {"txtMainLowOff", &C::ctMainLowOff, kFieldOffset, "Clip angles"},
      {"txtSecUpOff", &C::ctSecUpOff, kFieldOffset, "Clip angles"},
      {"txtSecLowOff", &C::ctSecLowOff, kFieldOffset, "Clip angles"},
      {"txtDistAxes", &C::ctDistAxes, kFieldOffset, "Clip angles"},
      {"txtTGap1", &C::ctGap1, kFieldGap, "Fit Type"},
      {"txtBGap1", &C::ctGap2, kFieldGap, "Fit Type"},
      {"txtGap", &C::ctGap3, kFieldGap, "Fit Type"},
      {"txtTGap2", &C::ctGap4, kFieldGap, "Fit Type"},
      {"txtBGap2", &C::ctGap5, kFieldGap, "Fit Type"},
      {"txtColEdgeL", &C::ctDistColEdgeL, kFieldEdge, "Holes/Bolts secondary beam"},
      {"txtDistColM", &C::ctDistColM, kFieldSpacing, "Holes/Bolts secondary beam"},
      {"txtColEdgeR", &C::ctDistColEdgeR, kFieldEdge, "Holes/Bolts secondary beam"},
      {"txtRowEdgeT", &C::ctDistRowEdgeT, kFieldEdge, "Holes/Bolts secondary beam"},
      {"txtDistRows", &C::ctDistRows, kFieldSpacing, "Holes/Bolts secondary beam"},
      {"txtRowEdgeB", &C::ctDistRowEdgeB, kFieldEdge, "Holes/Bolts secondary beam"},
      {"txtColEdgeProf", &C::ctDistColEdgePrF, kFieldEdge, "Holes/Bolts secondary beam"},
      {"txtColumns", &C::ctNumColumns, kFieldCount, "Holes/Bolts secondary beam"},
      {"txtRows", &C::ctNumRows, kFieldCount, "Holes/Bolts secondary beam"},
      {"txtHoleDiam", &C::ctHoleDiam, kFieldHole, "Holes/Bolts secondary beam"},
      {"txtColEdgeLM", &C::ctDistColEdgeLM, kFieldEdge, "Holes/Bolts main beam"},
      {"txtDistColMM", &C::ctDistColMM, kFieldSpacing, "Holes/Bolts main beam"},
      {"txtColEdgeRM", &C::ctDistColEdgeRM, kFieldEdge, "Holes/Bolts main beam"},
      {"txtRowEdgeTM", &C::ctDistRowEdgeTM, kFieldEdge, "Holes/Bolts main beam"},
      {"txtDistRowsM", &C::ctDistRowsM, kFieldSpacing, "Holes/Bolts main beam"},
      {"txtRowEdgeBM", &C::ctDistRowEdgeBM, kFieldEdge, "Holes/Bolts main beam"},
      {"txtColumnsM", &C::ctNumColumnsM, kFieldCount, "Holes/Bolts main beam"},
      {"txtRowsM", &C::ctNumRowsM, kFieldCount, "Holes/Bolts main beam"},
      {"txtHoleDiamM", &C::ctHoleDiamM, kFieldHole, "Holes/Bolts main beam"},
      {"txtThWeldSec", &C::ctThWeldSec, kFieldWeld, "Weld"},
      {"txtThWeldMain", &C::ctThWeldMain, kFieldWeld, "Weld"},
      {"txtUpperEdgeSecond", &C::cttxtUpperEdgeSecond, kFieldUpperEdge, "Holes/Bolts secondary beam"},
      {"txtUpperEdgeMain", &C::cttxtUpperEdgeMain, kFieldUpperEdge, "Holes/Bolts main beam"},
  };
  return rows;
}

std::optional<std::string> clZELM_ConAngBBW::RefusedStoredValue() {
  if (auto refusal = common::FirstRefusedStoredValue(*this, bbwValueRanges())) return refusal;
  // A hole smaller than its bolt: two bolts' worth of nonsense on the model.
  const std::pair<const ParamPtr*, const ParamPtr*> holes[] = {{&ctHoleDiam, &ctBoltDiam}, {&ctHoleDiamM, &ctBoltDiamM}};
  for (const auto& [hole, bolt] : holes)
    if (*hole && *bolt)
      if (auto refusal = common::RefusedHole(common::PlaceOfValue(*this, bbwValueRanges(), *hole), "Hole diameter",
                                             (*hole)->NumericValue(), (*bolt)->NumericValue()))
        return refusal;
  // The layout holds the section as read, for the check of a missing name here too: one read of it.
  const BoltLayout layout = StoredBoltLayout();
  const com::Variant& section = layout.section;
  const bool noSection = section.isString() ? section.heldText().empty() : section.toString().empty();
  if (ctTypAng && noSection) return std::string("Cleat section: a section name");
  return RefusedBoltLayout(layout);
}

clZELM_ConAngBBW::BoltLayout clZELM_ConAngBBW::StoredBoltLayout() const {
  const auto value = [](const ParamPtr& p) { return p ? p->Value() : com::Variant(std::string()); };
  const auto on = [](const ParamPtr& p) { return p && p->Value().toBool(); };
  // Each value read straight into its place; the bolted flag, which both kinds of leg ask, once.
  const bool bolted = on(ctBolted);
  return BoltLayout{.anyCleat = on(ctLeftAng) || on(ctRightAng),
                    .secondaryBolted = bolted || on(ctWeldMain),
                    .mainBolted = bolted || on(ctWeldSec),
                    .legsExchanged = on(CTchkLeng),
                    .section = value(ctTypAng),
                    .length = value(ctLenAng),
                    .length2 = value(cttxtLen2Ang),
                    .rowEdge = value(ctDistRowEdgeT),
                    .rows = value(ctDistRows),
                    .colEdge = value(ctDistColEdgeL),
                    .cols = value(ctDistColM),
                    .rowEdgeM = value(ctDistRowEdgeTM),
                    .rowsM = value(ctDistRowsM),
                    .colEdgeM = value(ctDistColEdgeLM),
                    .colsM = value(ctDistColMM),
                    .hole = ctHoleDiam ? ctHoleDiam->NumericValue() : 0.0,
                    .holeM = ctHoleDiamM ? ctHoleDiamM->NumericValue() : 0.0,
                    .slot = on(ctchkSlotSecBeam) && cttxtSlotSecBeam ? cttxtSlotSecBeam->NumericValue() : 0.0,
                    .slotRotation = cttxtRotateSecBeam ? cttxtRotateSecBeam->NumericValue() : 0.0,
                    .slotM = on(ctchkSlotMainBeam) && cttxtSlotMainBeam ? cttxtSlotMainBeam->NumericValue() : 0.0,
                    .slotRotationM = cttxtRotateMainBeam ? cttxtRotateMainBeam->NumericValue() : 0.0,
                    .gap = ctGap3 ? ctGap3->NumericValue() : 0.0,
                    .radius = cttxtRAng ? cttxtRAng->NumericValue() : 0.0};
}

std::optional<std::string> clZELM_ConAngBBW::RefusedBoltLayout(const BoltLayout& layout) {
  // A bolt off its cleat passes through no plate of its group but the beam: built, it would stand beside the
  // connection holding nothing.
  if (!layout.anyCleat || (!layout.secondaryBolted && !layout.mainBolted)) return std::nullopt;
  // A section held as text (as it is stored) is read in place; any other value as its text.
  std::string madeSection;
  const std::string& section = textIn(layout.section, madeSection);
  if (section.empty()) return std::nullopt;
  // The cleat's extent along the rows (the length of a rolled angle, the width of a bent plate) and across each
  // leg (the rolled angle's leg widths, the bent plate's leg lengths), as the generator lays the cleat.
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(gMacroEnv)->NewSectionCatalogue();
  checked(cat);
  cat->SelectByName(section);
  const int16_t code = cat->SectionTypeCode();
  const double length = common::ValOfText(layout.length);
  double along = 0, thickness = 0, flat = 0;
  LegWidths across{};
  if (IsBentPlateCode(code)) {
    along = cat->ScaleFactor() * cat->Width();
    thickness = cat->ScaleFactor() * cat->Height();
    across = {common::ValOfText(layout.length2), length};
  } else if (common::IsRolledAngleCode(code)) {
    along = length;
    const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), section);
    across = {legs.onSecondary(layout.legsExchanged), legs.onMain(layout.legsExchanged)};
    flat = common::AngleFlatOf(*cat, section);
  } else {
    return std::nullopt;  // no cleat of this section is built
  }
  // One line of bolts: its first bolt `first` from the plate's edge, the others at the distances of `spacing`, as the
  // generator reads them (`parsed` when the list was read for the line before). The caption is made only for a line
  // that is refused.
  std::vector<double> d;
  const auto refusedLine = [&](const char* leg, const char* line, const char* plate, const com::Variant& first,
                               const com::Variant* spacing, double extent, const common::LineHole& hole,
                               double from = 0.0) -> std::optional<std::string> {
    if (spacing) d = common::CountedSpacings(*checked(ctDistRows), *spacing);
    const double firstDistance = common::ValOfText(first);
    if (common::BoltLineOnPlate(firstDistance, d, from + hole.reach, extent - hole.reach) &&
        hole.apartAlong(d))
      return std::nullopt;
    return common::RefusedBoltLine(std::string(leg) + ", " + line, plate, firstDistance, d, from, extent, hole);
  };
  // Each leg's holes along its rows and along its columns, a slotted hole judged whole: the group's columns run along
  // its direction, which the slot is drawn out along before it turns (common::SlotReachInGroup).
  const auto slotted = common::SlottedLineHole;
  const common::LineHole rowHole = slotted(layout.hole, layout.slot, layout.slotRotation, false);
  const common::LineHole columnHole = slotted(layout.hole, layout.slot, layout.slotRotation, true);
  const common::LineHole rowHoleM = slotted(layout.holeM, layout.slotM, layout.slotRotationM, false);
  const common::LineHole columnHoleM = slotted(layout.holeM, layout.slotM, layout.slotRotationM, true);
  constexpr const char* kSecondary = "Holes/Bolts secondary beam";
  constexpr const char* kMain = "Holes/Bolts main beam";
  // The columns' captions whole, for the checks that take them so.
  constexpr const char* kSecondaryColumns = "Holes/Bolts secondary beam, columns";
  constexpr const char* kMainColumns = "Holes/Bolts main beam, columns";
  constexpr const com::Variant* kParsed = nullptr;
  // A plate folded on a pair turned in plan: the secondary legs' columns are one line through both cleats, measured
  // from one heel (common::AcuteFold).
  const common::AcuteFold fold = thickness > 0 ? AcuteFoldOfPair() : common::AcuteFold{};
  // A bent plate's legs are flat only past its bend (common::FoldBendsOf), and a plate folded acute leans each leg over
  // the other: the columns stand beyond both (the secondary legs' from the nearer heel).
  const common::FoldBends bends =
      thickness > 0 ? common::FoldBendsOf(fold, layout.radius, thickness) : common::FoldBends{};
  const double overSecondary = common::FoldedLegOverhang(fold.opening, across.main, thickness) + fold.ahead;
  const double overMain = common::FoldedLegOverhang(fold.opening, across.secondary, thickness);
  // Where the leg leaves no room for the columns' holes beyond both at any edge (a 30 hole on a 120 leg folded to 45
  // degrees: at least 106 clears the other leg, at most 105 keeps the hole on the leg), the refusal names the hole
  // and the leg that fit.
  if (thickness > 0) {
    const auto span = [&](const com::Variant& list) {
      const std::vector<double> counted = common::CountedSpacings(*checked(ctDistRows), list);
      return std::accumulate(counted.begin(), counted.end(), 0.0);
    };
    const auto bolt = [](const ParamPtr& p) { return p ? p->NumericValue() : 0.0; };
    const auto beyond = [](double over, double bend) {
      return bend > over ? common::kBeyondFoldBend : common::kBeyondFoldedLeg;
    };
    if (layout.secondaryBolted)
      if (auto r = common::RefusedNoEdgeBeyondHeel(
              kSecondaryColumns, std::max(overSecondary, bends.through), span(layout.cols),
              across.secondary - fold.behind, columnHole, beyond(overSecondary, bends.through),
              {"Hole diameter", bolt(ctBoltDiam), "L2", across.secondary}))
        return r;
    if (layout.mainBolted)
      if (auto r = common::RefusedNoEdgeBeyondHeel(kMainColumns, std::max(overMain, bends.own), span(layout.colsM),
                                                   across.main, columnHoleM, beyond(overMain, bends.own),
                                                   {"Hole diameter", bolt(ctBoltDiamM), "L1", across.main}))
        return r;
  }
  if (layout.secondaryBolted) {
    if (auto r = refusedLine(kSecondary, "rows", "cleat", layout.rowEdge, &layout.rows, along, rowHole)) return r;
    if (auto r = refusedLine(kSecondary, "columns", "leg", layout.colEdge, &layout.cols,
                             across.secondary - fold.behind, columnHole))
      return r;
    // The columns also pass through the secondary's web, which ends the fit gap past the heel.
    if (auto r = refusedLine(kSecondary, "columns", "secondary beam's web", layout.colEdge, kParsed,
                             across.secondary - fold.behind, columnHole, layout.gap))
      return r;
  }
  if (layout.mainBolted) {
    if (auto r = refusedLine(kMain, "rows", "cleat", layout.rowEdgeM, &layout.rowsM, along, rowHoleM)) return r;
    if (auto r = refusedLine(kMain, "columns", "leg", layout.colEdgeM, &layout.colsM, across.main, columnHoleM))
      return r;
  }
  // A rolled angle's columns stand off its root, beside the other leg.
  if (layout.secondaryBolted)
    if (auto r = common::RefusedInAngleRoot(std::string(kSecondary) + ", columns", common::ValOfText(layout.colEdge),
                                            flat, columnHole))
      return r;
  if (layout.mainBolted)
    if (auto r = common::RefusedInAngleRoot(std::string(kMain) + ", columns", common::ValOfText(layout.colEdgeM), flat,
                                            columnHoleM))
      return r;
  // Beyond the bend and the other leg, the refusal naming the one that reaches further.
  if (layout.secondaryBolted && bends.through > overSecondary)
    if (auto r = common::RefusedInFoldBend(kSecondaryColumns, common::ValOfText(layout.colEdge), bends.through,
                                           columnHole))
      return r;
  if (layout.mainBolted && bends.own > overMain)
    if (auto r = common::RefusedInFoldBend(kMainColumns, common::ValOfText(layout.colEdgeM), bends.own, columnHoleM))
      return r;
  if (layout.secondaryBolted)
    if (auto r = common::RefusedUnderFoldedLeg(kSecondaryColumns, common::ValOfText(layout.colEdge), overSecondary,
                                               layout.hole))
      return r;
  if (layout.mainBolted)
    return common::RefusedUnderFoldedLeg(kMainColumns, common::ValOfText(layout.colEdgeM), overMain, layout.holeM);
  return std::nullopt;
}

common::AcuteFold clZELM_ConAngBBW::AcuteFoldOfPair() const {
  // A curved pair's solver folds each cleat to the members where it stands; a square pair folds none acute.
  if (curved() || DisableOldVersion == 0) return {};
  // The secondary legs' line is measured from the heel on the web's face 1 (the generator's right face); the
  // secondary member runs away from the main one towards its end farther from the main web.
  const Plane4& face = SlaveVPlanes.plane(1);
  const double n2 = face[0] * face[0] + face[1] * face[1] + face[2] * face[2];
  if (!(n2 > 0)) return {};
  const double atOrigin = face[0] * SlaveOrigin[0] + face[1] * SlaveOrigin[1] + face[2] * SlaveOrigin[2] + face[3];
  // The face's foot from the secondary's axis, seen across the web.
  const Vector3 foot{-atOrigin * face[0] / n2, -atOrigin * face[1] / n2, -atOrigin * face[2] / n2};
  const double side = foot[0] * SlaveY[0] + foot[1] * SlaveY[1] + foot[2] * SlaveY[2] < 0 ? -1.0 : 1.0;
  const auto fromMainWeb = [&](const Point3& p) {
    return std::fabs(MasterPlaneY[0] * p[0] + MasterPlaneY[1] * p[1] + MasterPlaneY[2] * p[2] + MasterPlaneY[3]);
  };
  const double away = fromMainWeb(SlaveEnd) >= fromMainWeb(SlaveOrigin) ? 1.0 : -1.0;
  return common::AcuteFoldBetween(MasterY, SlaveY,
                                  struct_->MemberWebThickness(IdSlave) * struct_->MemberScaleFactor(IdSlave),
                                  {side * SlaveY[0], side * SlaveY[1], side * SlaveY[2]},
                                  {away * SlaveX[0], away * SlaveX[1], away * SlaveX[2]});
}

std::optional<std::string> clZELM_ConAngBBW::RefusedCleatOnPair() const {
  // A square pair or a curved one takes any stored cleat: nothing of the set is read for it.
  if (curved() || DisableOldVersion == 0) return std::nullopt;
  return RefusedCleatOnPair(StoredBoltLayout(), common::kOpenInDialog);
}

std::optional<std::string> clZELM_ConAngBBW::RefusedCleatOnPair(const BoltLayout& layout, const char* remedy) const {
  // A curved pair folds its cleats from plate whatever the section (the dialog asks nothing there either).
  if (!layout.anyCleat || curved() || DisableOldVersion == 0) return std::nullopt;
  std::string madeSection;
  const std::string& section = textIn(layout.section, madeSection);
  if (section.empty()) return std::nullopt;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(gMacroEnv)->NewSectionCatalogue();
  checked(cat);
  try {
    cat->SelectByName(section);
  } catch (const com::ComError&) {
    return std::nullopt;  // a name the catalogue does not know: the generator reports it
  }
  // The cleat kind as the generator takes it from the section (`cleatKindFromSection`): rolled unless bent plate.
  const int16_t code = cat->SectionTypeCode();
  return common::RefusedRolledCleat({{"Cleat section", true, !IsBentPlateCode(code), false}}, remedy);
}

std::optional<std::string> clZELM_ConAngBBW::RefusedCleatsOffWeb() {
  if (curved()) return std::nullopt;
  // Along the secondary beam's z from its axis, where the generator lays the cleat's middle at the axis distance: the
  // inner faces of its flanges as the pair's check read them (planes 1 and 2 of its depth).
  const auto along = [&](const Plane4& face) {
    const double n = face[0] * SlaveZ[0] + face[1] * SlaveZ[1] + face[2] * SlaveZ[2];
    const double atOrigin = face[0] * SlaveOrigin[0] + face[1] * SlaveOrigin[1] + face[2] * SlaveOrigin[2] + face[3];
    return std::fabs(n) < 1e-9 ? 0.0 : -atOrigin / n;
  };
  const double a = along(SlaveHPlanes.plane(1)), b = along(SlaveHPlanes.plane(2));
  // The cleats stand along the main beam's web: a sloped secondary sees them shortened by the slope's cosine.
  const double c = std::fabs(MasterZ[0] * SlaveZ[0] + MasterZ[1] * SlaveZ[1] + MasterZ[2] * SlaveZ[2]);
  if (a == b || c < 1e-9) return std::nullopt;
  CleatsInWeb w;
  w.plate = IsPlate != 0;
  w.extent = w.plate ? MainPlateWidth : ctLenAng->NumericValue();
  w.axis = ctDistAxes->NumericValue() / c;
  w.webMiddle = (a + b) / 2 / c;
  w.halfClear = std::fabs(b - a) / 2 / c;
  // The figures first: the switches, texts, are read only for cleats that would not stand in the web.
  if (CleatsStandInWeb(w) || !(isOn(ctLeftAng) || isOn(ctRightAng))) return std::nullopt;
  w.place = "Clip angles";
  w.beam = "secondary beam";
  w.axisScale = c;
  w.lengthCaption = "Cleat length";
  w.lengthText = ctLenAng->Value().toString();
  w.sectionText = ctTypAng->Value().toString();
  w.axisCaption = "Offset";
  w.axisText = ctDistAxes->Value().toString();
  return RefusedCleatsInWeb(w);
}

void clZELM_ConAngBBW::RefuseUnusableStoredValues() { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
