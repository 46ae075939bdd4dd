// What can be built: the range of each stored value the generator reads, with the dialog's text box showing it,
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/AccessorTypeRanges.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_in_web.h"

namespace tarnovell {

using com::checked;

namespace {

using common::ValueRange;
using common::ValueRule;
using namespace accessor_ranges;
using C2 = clZELM_ConAngBBW2;

// A cleat's legs must be positive; a bend radius, a slot and its rotation may be 0.
constexpr ValueRange kBBW2CleatLeg{"Cleat length", ValueRule::Positive, 0, kFieldMax};
constexpr ValueRange kBBW2BendRadius{"Bend radius", ValueRule::Number, 0, kFieldMax};
constexpr ValueRange kBBW2Offset{"Offset", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kBBW2UpperEdge{"Upper edge", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kBBW2Slot{"Slot length", ValueRule::Number, 0, kFieldMax};
constexpr ValueRange kBBW2SlotRotation{"Slot rotation", ValueRule::Number, 0, kFieldMax};
// The site options that weld the cleats' legs on the main beam, as the dialog shows them: no bolt then passes through
// both beams' cleats.
constexpr const char* kWeldedMainLegs = "\"Welded to main beam\" or \"Welded\"";

}  // namespace

const std::vector<BBW2ValueRange>& bbw2ValueRanges() {
  static const std::vector<BBW2ValueRange> rows = {
      {"txtFirstUpperDistU", &C2::cttxtFirstUpperDistU, kBBW2Offset, "Clip angles"},
      {"txtFirstUpperOffset", &C2::cttxtFirstUpperOffset, kBBW2Offset, "Clip angles"},
      {"txtFirstAxisOffset", &C2::cttxtFirstAxisOffset, kBBW2Offset, "Clip angles"},
      {"txtFirstLowerOffset", &C2::cttxtFirstLowerOffset, kBBW2Offset, "Clip angles"},
      {"txtFirstUpperDistL", &C2::cttxtFirstUpperDistL, kBBW2Offset, "Clip angles"},
      {"txtSecondUpperDistU", &C2::cttxtSecondUpperDistU, kBBW2Offset, "Clip angles"},
      {"txtSecondUpperOffset", &C2::cttxtSecondUpperOffset, kBBW2Offset, "Clip angles"},
      {"txtSecondAxisOffset", &C2::cttxtSecondAxisOffset, kBBW2Offset, "Clip angles"},
      {"txtSecondLowerOffset", &C2::cttxtSecondLowerOffset, kBBW2Offset, "Clip angles"},
      {"txtSecondUpperDistL", &C2::cttxtSecondUpperDistL, kBBW2Offset, "Clip angles"},
      {"txtFirstL1", &C2::cttxtFirstL1, kBBW2CleatLeg, "Clip angles"},
      {"txtFirstL2", &C2::cttxtFirstL2, kBBW2CleatLeg, "Clip angles"},
      {"txtFirstR", &C2::cttxtFirstR, kBBW2BendRadius, "Clip angles"},
      {"txtSecondL1", &C2::cttxtSecondL1, kBBW2CleatLeg, "Clip angles"},
      {"txtSecondL2", &C2::cttxtSecondL2, kBBW2CleatLeg, "Clip angles"},
      {"txtSecondR", &C2::cttxtSecondR, kBBW2BendRadius, "Clip angles"},
      {"txtFitFirstUp", &C2::cttxtFitFirstUp, kGap, "Fit type"},
      {"txtFitFirstUpWeb", &C2::cttxtFitFirstUpWeb, kGap, "Fit type"},
      {"txtFitFirstUpWebToMain", &C2::cttxtFitFirstUpWebToMain, kGap, "Fit type"},
      {"txtFitFirstLowWeb", &C2::cttxtFitFirstLowWeb, kGap, "Fit type"},
      {"txtFitFirstLow", &C2::cttxtFitFirstLow, kGap, "Fit type"},
      {"txtFitSecondUp", &C2::cttxtFitSecondUp, kGap, "Fit type"},
      {"txtFitSecondUpWeb", &C2::cttxtFitSecondUpWeb, kGap, "Fit type"},
      {"txtFitSecondUpWebToMain", &C2::cttxtFitSecondUpWebToMain, kGap, "Fit type"},
      {"txtFitSecondLowWeb", &C2::cttxtFitSecondLowWeb, kGap, "Fit type"},
      {"txtFitSecondLow", &C2::cttxtFitSecondLow, kGap, "Fit type"},
      {"txtColFirst", &C2::cttxtColFirst, kCount, "Holes/Bolts first slave beam"},
      {"txtRowFirst", &C2::cttxtRowFirst, kCount, "Holes/Bolts first slave beam"},
      {"txtHoleDiamFirst", &C2::cttxtHoleDiamFirst, kHole, "Holes/Bolts first slave beam"},
      {"txtFirstColLeft", &C2::cttxtFirstColLeft, kEdge, "Holes/Bolts first slave beam"},
      {"txtFirstColMidle", &C2::cttxtFirstColMidle, kSpacing, "Holes/Bolts first slave beam"},
      {"txtFirstColRight", &C2::cttxtFirstColRight, kEdge, "Holes/Bolts first slave beam"},
      {"txtFirstRowUp", &C2::cttxtFirstRowUp, kEdge, "Holes/Bolts first slave beam"},
      {"txtFirstRowMiddle", &C2::cttxtFirstRowMiddle, kSpacing, "Holes/Bolts first slave beam"},
      {"txtFirstRowDown", &C2::cttxtFirstRowDown, kEdge, "Holes/Bolts first slave beam"},
      {"txtSecondColLeft", &C2::cttxtSecondColLeft, kEdge, "Holes/Bolts second slave beam"},
      {"txtSecondColMiddle", &C2::cttxtSecondColMiddle, kSpacing, "Holes/Bolts second slave beam"},
      {"txtSecondColRight", &C2::cttxtSecondColRight, kEdge, "Holes/Bolts second slave beam"},
      {"txtColSecond", &C2::cttxtColSecond, kCount, "Holes/Bolts second slave beam"},
      {"txtRowSecond", &C2::cttxtRowSecond, kCount, "Holes/Bolts second slave beam"},
      {"txtHoleDiamSecond", &C2::cttxtHoleDiamSecond, kHole, "Holes/Bolts second slave beam"},
      {"txtSecondRowUp", &C2::cttxtSecondRowUp, kEdge, "Holes/Bolts second slave beam"},
      {"txtSecondRowMiddle", &C2::cttxtSecondRowMiddle, kSpacing, "Holes/Bolts second slave beam"},
      {"txtSecondRowLow", &C2::cttxtSecondRowLow, kEdge, "Holes/Bolts second slave beam"},
      {"txtColMain", &C2::cttxtColMain, kCount, "Holes/Bolts main beam"},
      {"txtRowMain", &C2::cttxtRowMain, kCount, "Holes/Bolts main beam"},
      {"txtHoleDiamMain", &C2::cttxtHoleDiamMain, kHole, "Holes/Bolts main beam"},
      {"txtMainColLeftLC", &C2::cttxtMainColLeftLC, kEdge, "Holes/Bolts main beam"},
      {"txtMainColMidleLC", &C2::cttxtMainColMidleLC, kSpacing, "Holes/Bolts main beam"},
      {"txtMainColRightLC", &C2::cttxtMainColRightLC, kEdge, "Holes/Bolts main beam"},
      {"txtMainRowUpLC", &C2::cttxtMainRowUpLC, kEdge, "Holes/Bolts main beam"},
      {"txtMainRowMiddleLC", &C2::cttxtMainRowMiddleLC, kSpacing, "Holes/Bolts main beam"},
      {"txtMainRowLowLC", &C2::cttxtMainRowLowLC, kEdge, "Holes/Bolts main beam"},
      {"txtMainRowUpRC", &C2::cttxtMainRowUpRC, kEdge, "Holes/Bolts main beam"},
      {"txtMainRowMiddleRC", &C2::cttxtMainRowMiddleRC, kSpacing, "Holes/Bolts main beam"},
      {"txtMainRowLowRC", &C2::cttxtMainRowLowRC, kEdge, "Holes/Bolts main beam"},
      {"txtMainColLeftRC", &C2::cttxtMainColLeftRC, kEdge, "Holes/Bolts main beam"},
      {"txtMainColMidleRC", &C2::cttxtMainColMidleRC, kSpacing, "Holes/Bolts main beam"},
      {"txtMainColRightRC", &C2::cttxtMainColRightRC, kEdge, "Holes/Bolts main beam"},
      {"txtFirstThWeldSlave", &C2::cttxtFirstThWeldSlave, kWeld, "Welds"},
      {"txtSecondThWeldSlave", &C2::cttxtSecondThWeldSlave, kWeld, "Welds"},
      {"txtFirstThWeldMaster", &C2::cttxtFirstThWeldMaster, kWeld, "Welds"},
      {"txtSecondThWeldMaster", &C2::cttxtSecondThWeldMaster, kWeld, "Welds"},
      {"txtColMainR", &C2::cttxtColMainR, kCount, "Holes/Bolts main beam"},
      {"txtRowMainR", &C2::cttxtRowMainR, kCount, "Holes/Bolts main beam"},
      {"txtUpperEdgeSecond1", &C2::cttxtUpperEdgeSecond1, kBBW2UpperEdge, "Holes/Bolts first slave beam"},
      {"txtUpperEdgeSecond2", &C2::cttxtUpperEdgeSecond2, kBBW2UpperEdge, "Holes/Bolts second slave beam"},
      {"txtUpperEdgeMainL", &C2::cttxtUpperEdgeMainL, kBBW2UpperEdge, "Holes/Bolts main beam"},
      {"txtUpperEdgeMainR", &C2::cttxtUpperEdgeMainR, kBBW2UpperEdge, "Holes/Bolts main beam"},
      {"txtSlotFirstBeam", &C2::cttxtSlotFirstBeam, kBBW2Slot, "Holes/Bolts first slave beam"},
      {"txtRotateFirstBeam", &C2::cttxtRotateFirstBeam, kBBW2SlotRotation, "Holes/Bolts first slave beam"},
      {"txtSlotSecBeam", &C2::cttxtSlotSecBeam, kBBW2Slot, "Holes/Bolts second slave beam"},
      {"txtRotateSecBeam", &C2::cttxtRotateSecBeam, kBBW2SlotRotation, "Holes/Bolts second slave beam"},
      {"txtSlotMainBeam", &C2::cttxtSlotMainBeam, kBBW2Slot, "Holes/Bolts main beam"},
      {"txtRotateMainBeam", &C2::cttxtRotateMainBeam, kBBW2SlotRotation, "Holes/Bolts main beam"},
  };
  return rows;
}

std::optional<std::string> clZELM_ConAngBBW2::RefusedStoredValue() const {
  auto made = [](const ParamPtr& flag) { return flag && flag->Value().toBool(); };
  // A side's cleats are cut from its section: a side with a cleat and no section name cannot be built.
  std::vector<StoredSection> sections;
  if (made(ctchkFirstSlaveLeft) || made(ctchkFirstSlaveRight))
    sections.push_back({"Cleat section", ctcboFirstProfileType});
  if (made(ctchkSecondSlaveLeft) || made(ctchkSecondSlaveRight))
    sections.push_back({"Cleat section", ctcboSecondProfileType});
  if (auto refusal = RefusedStoredSet(*this, bbw2ValueRanges(),
                                      {{cttxtHoleDiamFirst, ctcboFirstBoltDiam},
                                       {cttxtHoleDiamSecond, ctcboSecondBoltDiam},
                                       {cttxtHoleDiamMain, ctcboMainBoltDiam}},
                                      sections))
    return refusal;
  return RefusedBoltLayout(StoredBoltLayout());
}

clZELM_ConAngBBW2::BoltLayout clZELM_ConAngBBW2::StoredBoltLayout() const {
  const auto text = [](const ParamPtr& p) { return p ? p->Value().toString() : std::string(); };
  const auto on = [](const ParamPtr& p) { return p && p->Value().toBool(); };
  const auto fields = [&](const ParamPtr& first, const ParamPtr& spacing, const ParamPtr& last) {
    return BoltLineFields{text(first), text(spacing), text(last)};
  };
  BoltLayout l;
  l.firstLeft = on(ctchkFirstSlaveLeft);
  l.firstRight = on(ctchkFirstSlaveRight);
  l.secondLeft = on(ctchkSecondSlaveLeft);
  l.secondRight = on(ctchkSecondSlaveRight);
  l.bolted = on(CToptBolted);
  l.weldMain = on(ctoptWeldMain);
  l.weldSecondary = on(ctoptWeldSlave);
  l.legsExchanged = on(CTchkLeng);
  l.firstSection = text(ctcboFirstProfileType);
  l.firstL1 = text(cttxtFirstL1);
  l.firstL2 = text(cttxtFirstL2);
  l.secondSection = text(ctcboSecondProfileType);
  l.secondL1 = text(cttxtSecondL1);
  l.secondL2 = text(cttxtSecondL2);
  l.firstR = text(cttxtFirstR);
  l.secondR = text(cttxtSecondR);
  l.firstAxisOffset = text(cttxtFirstAxisOffset);
  l.secondAxisOffset = text(cttxtSecondAxisOffset);
  l.firstCol = fields(cttxtFirstColLeft, cttxtFirstColMidle, cttxtFirstColRight);
  l.firstRow = fields(cttxtFirstRowUp, cttxtFirstRowMiddle, cttxtFirstRowDown);
  l.secondCol = fields(cttxtSecondColLeft, cttxtSecondColMiddle, cttxtSecondColRight);
  l.secondRow = fields(cttxtSecondRowUp, cttxtSecondRowMiddle, cttxtSecondRowLow);
  l.mainColL = fields(cttxtMainColLeftLC, cttxtMainColMidleLC, cttxtMainColRightLC);
  l.mainRowL = fields(cttxtMainRowUpLC, cttxtMainRowMiddleLC, cttxtMainRowLowLC);
  l.mainColR = fields(cttxtMainColLeftRC, cttxtMainColMidleRC, cttxtMainColRightRC);
  l.mainRowR = fields(cttxtMainRowUpRC, cttxtMainRowMiddleRC, cttxtMainRowLowRC);
  const auto hole = [](const ParamPtr& p) { return p ? p->NumericValue() : 0.0; };
  l.firstHole = hole(cttxtHoleDiamFirst);
  l.secondHole = hole(cttxtHoleDiamSecond);
  l.mainHole = hole(cttxtHoleDiamMain);
  l.firstBolt = hole(ctcboFirstBoltDiam);
  l.secondBolt = hole(ctcboSecondBoltDiam);
  l.mainBolt = hole(ctcboMainBoltDiam);
  const auto slot = [&](const ParamPtr& flag, const ParamPtr& length) { return on(flag) ? hole(length) : 0.0; };
  l.firstSlot = slot(ctchkSlotFirstBeam, cttxtSlotFirstBeam);
  l.firstSlotRotation = hole(cttxtRotateFirstBeam);
  l.secondSlot = slot(ctchkSlotSecBeam, cttxtSlotSecBeam);
  l.secondSlotRotation = hole(cttxtRotateSecBeam);
  l.mainSlot = slot(ctchkSlotMainBeam, cttxtSlotMainBeam);
  l.mainSlotRotation = hole(cttxtRotateMainBeam);
  return l;
}

namespace {

// A side's cleat as the generator makes it: a rolled angle L1 long with the section's legs, or a plate folded into an
// angle, as wide as its section, whose leg on the main beam is L2 and whose leg on the secondary beam L1. A section
// the catalogue does not know makes no cleat.
struct SideCleat {
  bool made = false, plate = false;
  double width = 0, height = 0, l1 = 0, l2 = 0;
  // A rolled angle's legs are flat from this far from the heel on, past the root; a bent plate's past its bend, folded
  // square at the inside radius it is given (common::FoldBendExtent).
  double flat = 0;
  // Where the other leg's face stands from the heel: a bolt across one leg keeps its washer, head and nut beyond it.
  double otherLeg = 0;
};
SideCleat sideCleatOf(const std::string& section, const std::string& l1, const std::string& l2,
                      const std::string& radius) {
  SideCleat c;
  const std::optional<CatalogueSection> s = catalogueSection(*checked(gMacroEnv), section);
  if (!s) return c;
  c.plate = s->foldedPlate();
  c.made = c.plate || s->rolledAngle();
  c.width = s->width;
  c.height = s->height;
  c.flat = c.plate ? common::FoldBendExtent(std::numbers::pi / 2, vb::Val(radius), s->height) : s->flat;
  c.otherLeg = s->otherLeg;
  c.l1 = vb::Val(l1);
  c.l2 = vb::Val(l2);
  return c;
}

}  // namespace

std::optional<clZELM_ConAngBBW2::MainRowSpan> clZELM_ConAngBBW2::MainRowsSpan(const BoltLayout& layout,
                                                                             bool left) const {
  const SideCleat first = sideCleatOf(layout.firstSection, layout.firstL1, layout.firstL2, layout.firstR);
  const SideCleat second = sideCleatOf(layout.secondSection, layout.secondL1, layout.secondL2, layout.secondR);
  const bool a = (left ? layout.firstLeft : layout.firstRight) && first.made;
  const bool b = (left ? layout.secondLeft : layout.secondRight) && second.made;
  if (!a && !b) return std::nullopt;
  // The rows are laid over the length of the cleat the group lies on (bbw2::mainLinesLieOn): on a side with the
  // second beam's cleat alone, the second's, though the first beam has a cleat on the other side (a first beam's L1
  // of 200 laid them 80 past the second's 120 there).
  const auto alongWeb = [](const SideCleat& c) { return c.plate ? c.width : c.l1; };
  MainRowSpan span;
  span.extent = alongWeb(a ? first : second);
  span.to = span.extent;
  if (a && b && !SecondariesMeetApart()) {
    // Each beam's cleats stand with their middle at its axis offset above the main beam's axis.
    span.both = true;
    span.secondLength = second.plate ? second.width : second.l1;
    span.firstTop = vb::Val(layout.firstAxisOffset) + alongWeb(first) / 2;
    const double secondTop = vb::Val(layout.secondAxisOffset) + span.secondLength / 2;
    span.drop = span.firstTop - secondTop;
    span.from = std::max(0.0, span.drop);
    span.to = std::min(span.extent, span.drop + span.secondLength);
  }
  return span;
}

std::optional<std::string> clZELM_ConAngBBW2::RefusedBoltLayout(const BoltLayout& layout) const {
  // Each secondary beam is held by its own cleats only.
  if (auto r = common::RefusedNoCleat("Clip angles", "first slave beam", "Left or Right",
                                      layout.firstLeft || layout.firstRight))
    return r;
  if (auto r = common::RefusedNoCleat("Clip angles", "second slave beam", "Left or Right",
                                      layout.secondLeft || layout.secondRight))
    return r;
  // A bolt off its cleat passes through no plate of its group but a beam: built, it would stand beside the
  // connection holding nothing.
  const bool secondaryBolted = layout.bolted || layout.weldMain;
  const bool mainBolted = layout.bolted || layout.weldSecondary;
  if (!secondaryBolted && !mainBolted) return std::nullopt;

  const SideCleat first = sideCleatOf(layout.firstSection, layout.firstL1, layout.firstL2, layout.firstR);
  const SideCleat second = sideCleatOf(layout.secondSection, layout.secondL1, layout.secondL2, layout.secondR);
  const bool FL = layout.firstLeft && first.made, FR = layout.firstRight && first.made;
  const bool SL = layout.secondLeft && second.made, SR = layout.secondRight && second.made;

  const auto spacings = [&](const std::string& spacing) {
    return common::CountedSpacings(*checked(cttxtFirstRowMiddle), com::Variant(spacing));
  };
  const auto refusedLine = [&](const char* page, const char* line, const char* plate, const std::string& edge,
                               const std::string& spacing, double extent, const common::LineHole& hole) {
    return common::RefusedBoltLine(std::string(page) + ", " + line, plate, vb::Val(edge), spacings(spacing), 0.0,
                                   extent, hole);
  };
  // A group lays its rows down from the cleat's upper end by the first edge, or up from its lower end by the last
  // edge, as the cleat stands (the bolting turns the line so that both come out as the fields read). A line that
  // fills its cleat is the same either way; one that does not must hold from both ends.
  const auto refusedFromEitherEnd = [&](const char* page, const char* line, const char* plate,
                                        const std::string& first, const std::string& last, const std::string& spacing,
                                        double extent, const common::LineHole& hole) {
    return common::RefusedBoltLineFromEitherEnd(std::string(page) + ", " + line, plate, vb::Val(first),
                                                spacings(spacing), vb::Val(last), {0.0, extent, extent}, hole);
  };
  const auto refusedRows = [&](const char* page, const char* line, const BoltLineFields& rows, double extent,
                               const common::LineHole& hole) {
    return refusedFromEitherEnd(page, line, "cleat", rows.firstEdge, rows.lastEdge, rows.spacing, extent, hole);
  };
  // What mends a line that misses the beam or cleat it must pass through, where the cleats can be moved: the axis
  // offsets (`least` .. `most`) that would carry the cleats, the rows as they are, over it; nothing when no offset
  // would (the rows span more than it).
  const auto offsetMend = [](const char* whose, double least, double most, bool only = false) -> std::string {
    if (!(least <= most)) return {};
    const std::string caption = std::string("Axis offset of the ") + whose;
    return std::string(only ? "; move the cleats: " : "; or move the cleats: ") + "Clip angles, " +
           common::AllowedRangeText({caption.c_str(), ValueRule::Number, least, most}, common::DisplayDecimals());
  };
  const auto sum = [](const std::vector<double>& d) {
    double s = 0;
    for (double x : d) s += x;
    return s;
  };
  // Across a rolled angle's leg: the leg the group's bolts pass through, the other one when the legs are exchanged.
  const auto legWidth = [&](const SideCleat& c, bool mainLeg) {
    return (mainLeg != layout.legsExchanged) ? c.width : c.height;
  };

  // A group's holes along its rows (the cleat's length) and along its columns (across the leg), a slotted hole judged
  // whole: the bolting draws a slot out across the leg and turns it towards the length (common::SlotReachInGroup).
  struct GroupHoles {
    common::LineHole rows, columns;
  };
  const auto holesOf = [](double hole, double slot, double rotation) {
    return GroupHoles{common::SlottedLineHole(hole, slot, rotation, false),
                      common::SlottedLineHole(hole, slot, rotation, true)};
  };
  const GroupHoles mainHoles = holesOf(layout.mainHole, layout.mainSlot, layout.mainSlotRotation);
  // A line across a leg laid from the heel (`heelEdge`) keeps its holes on the flat, off a rolled angle's root or a
  // bent plate's bend (`flat` from the heel), and its bolts' washers, heads and nuts, on the leg's inner face, clear
  // of the other leg standing `otherLeg` from the heel: M24 bolts proposed 25 from an L 50x5's heel, their holes clear
  // of its root, had the other leg 2.8 inside the washers' rims. Where both refuse, the words name the further bound;
  // where the leg, `leg` wide, holds no such bolt, they say so.
  const auto offHeel = [](const std::string& caption, bool plate, double heelEdge, double flat,
                          const common::LineHole& hole, double leg, double otherLeg, double bolt) {
    std::optional<std::string> root =
        (plate ? common::RefusedInFoldBend : common::RefusedInAngleRoot)(caption, heelEdge, flat, hole);
    if (auto r = common::RefusedNoRoomBesideOtherLeg(caption, leg, otherLeg, hole.diameter, bolt)) return r;
    std::optional<std::string> rim = common::RefusedBesideOtherLeg(caption, heelEdge, otherLeg, hole.diameter, bolt);
    if (root && rim)
      return common::LeastLineBesideOtherLeg(otherLeg, hole.diameter, bolt) > flat + hole.reach ? rim : root;
    return root ? root : rim;
  };
  // A secondary beam's group goes through its cleats' secondary legs.
  const auto secondaryGroup = [&](const char* page, bool a, bool b, const SideCleat& c, const BoltLineFields& rows,
                                  const std::string& columnEdge, const BoltLineFields& columns,
                                  const GroupHoles& hole, double bolt) -> std::optional<std::string> {
    if (!a && !b) return std::nullopt;
    if (auto r = refusedRows(page, "rows", rows, c.plate ? c.width : c.l1, hole.rows)) return r;
    const double leg = c.plate ? c.l1 : legWidth(c, false);
    if (auto r = refusedLine(page, "columns", "leg", columnEdge, columns.spacing, leg, hole.columns)) return r;
    // A rolled angle's columns stand off its root, beside the leg on the main beam; a bent plate's off its bend.
    return offHeel(std::string(page) + ", columns", c.plate, vb::Val(columnEdge), c.flat, hole.columns, leg,
                   c.otherLeg, bolt);
  };
  constexpr const char* kFirstPage = "Holes/Bolts first slave beam";
  constexpr const char* kSecondPage = "Holes/Bolts second slave beam";
  constexpr const char* kMainPage = "Holes/Bolts main beam";
  if (secondaryBolted) {
    if (auto r = secondaryGroup(kFirstPage, FL, FR, first, layout.firstRow, layout.firstCol.lastEdge,
                                layout.firstCol, holesOf(layout.firstHole, layout.firstSlot, layout.firstSlotRotation),
                                layout.firstBolt))
      return r;
    if (auto r = secondaryGroup(kSecondPage, SL, SR, second, layout.secondRow, layout.secondCol.firstEdge,
                                layout.secondCol,
                                holesOf(layout.secondHole, layout.secondSlot, layout.secondSlotRotation),
                                layout.secondBolt))
      return r;
  }
  if (mainBolted) {
    // Beams that meet the main beam apart along it have each cleat bolted to the main beam on its own: sound only
    // where one side's bolts, through the main beam's web, come out clear of the other side's cleats and end (their
    // washers and nuts stand there, or their heads), and so their holes clear of the other's. A side's cleats reach
    // its web's half and their leg from its axis; its bolts its web's half, their farthest column and the rim of the
    // hole or of the washer, whichever is wider (a leg that kept clear of the holes alone stood 5 inside the rims).
    if (SecondariesMeetApart() && ((FL && SL) || (FR && SR))) {
      const auto leg = [&](const SideCleat& c) { return c.plate ? c.l2 : legWidth(c, true); };
      // A beam's flanges count where they stand at the level of the other beam's cleats (a beam set higher, or
      // shallower); at one level its flanges lie above and below them.
      const auto flangesBy = [&](int32_t beam, const SideCleat& other, const std::string& otherAxis) {
        const std::optional<std::array<double, 2>> web = SecondaryWebSpan(beam);
        const double middle = vb::Val(otherAxis), half = (other.plate ? other.width : other.l1) / 2;
        return !web || middle - half < (*web)[0] || middle + half > (*web)[1];
      };
      const double rim = common::BoltRoomReach(mainHoles.columns.reach, layout.mainHole, layout.mainBolt);
      double columns = 0;
      for (const BoltLineFields* line : {&layout.mainColL, &layout.mainColR})
        columns = std::max(columns, std::max(vb::Val(line->firstEdge), vb::Val(line->lastEdge)) +
                                        sum(spacings(line->spacing)) + rim);
      const double cleats1 = ReachAlongMain(FirstSlaveID, leg(first), flangesBy(FirstSlaveID, second,
                                                                                layout.secondAxisOffset));
      const double cleats2 = ReachAlongMain(SecondSlaveID, leg(second), flangesBy(SecondSlaveID, first,
                                                                                  layout.firstAxisOffset));
      const double least = std::max(ReachAlongMain(FirstSlaveID, columns, false) + cleats2,
                                    ReachAlongMain(SecondSlaveID, columns, false) + cleats1);
      if (std::fabs(SecondariesApart) < least) {
        const int decimals = common::DisplayDecimals();
        return std::string("Site connection: the secondary beams meet the main beam ") +
               common::MeasuredText(std::fabs(SecondariesApart)) +
               " apart along it: its bolts pass through both sides' cleats within " +
               common::MeasuredText(common::kMeetingApartTolerance) + " apart, and each side's own cleats from " +
               vb::CStr(common::ShownLowerBound(least, decimals)) +
               " apart; choose " + kWeldedMainLegs;
      }
    }
    // A main-beam group goes through the first beam's cleat on its side, else the second beam's (`MainRowsSpan`).
    const auto mainGroup = [&](const char* rowsLine, const char* columnsLine, bool left, bool a,
                               const BoltLineFields& rows, const std::string& columnEdge,
                               const std::string& farColumnEdge,
                               const BoltLineFields& columns) -> std::optional<std::string> {
      const std::optional<MainRowSpan> along = MainRowsSpan(layout, left);
      if (!along) return std::nullopt;
      const SideCleat& c = a ? first : second;
      if (auto r = refusedRows(kMainPage, rowsLine, rows, along->extent, mainHoles.rows)) return r;
      // Apart, the second beam's cleat on this side is bolted on its own, by the same fields over its own length.
      const bool secondAlone = a && !along->both && (left ? SL : SR);
      if (secondAlone) {
        if (auto r = refusedRows(kMainPage, rowsLine, rows, second.plate ? second.width : second.l1,
                                 mainHoles.rows))
          return r;
        if (auto r = refusedFromEitherEnd(kMainPage, columnsLine, "leg", columnEdge, farColumnEdge, columns.spacing,
                                          second.plate ? second.l2 : legWidth(second, true), mainHoles.columns))
          return r;
        if (auto r = offHeel(std::string(kMainPage) + ", " + columnsLine, second.plate, vb::Val(columnEdge),
                             second.flat, mainHoles.columns, second.plate ? second.l2 : legWidth(second, true),
                             second.otherLeg, layout.mainBolt))
          return r;
      }
      // With both beams' cleats on this side the rows, laid over the first beam's cleat, pass through the second
      // beam's cleat too: cleats set at other levels leave bolts beside it, holding nothing there. Read from the
      // first cleat's top, the second spans drop .. drop + its length; from its bottom, the rest of the first's.
      if (along->both) {
        const double secondLength = along->secondLength, firstTop = along->firstTop;
        const std::vector<double> d = spacings(rows.spacing);
        const double firstEdge = vb::Val(rows.firstEdge), lastEdge = vb::Val(rows.lastEdge);
        // The band both cleats cover, read from the first cleat's top and from its bottom: a bound the words name
        // there keeps every hole in both cleats.
        const std::string caption = std::string(kMainPage) + ", " + rowsLine;
        constexpr const char* kSecondCleat = "second slave beam's cleat";
        auto refusal = common::RefusedBoltLineFromEitherEnd(caption, kSecondCleat, firstEdge, d, lastEdge,
                                                            {along->from, along->to, along->extent}, mainHoles.rows);
        if (refusal) {
          // The second cleat's drop below the first's top that takes the rows, holes and all, from either end, as
          // its axis offset.
          const double span = sum(d), r = mainHoles.rows.reach;
          const double leastDrop =
              std::max(firstEdge + span + r - secondLength, along->extent - lastEdge + r - secondLength);
          const double mostDrop = std::min(firstEdge - r, along->extent - lastEdge - span - r);
          return *refusal +
                 offsetMend("second slave beam", firstTop - mostDrop - secondLength / 2,
                            firstTop - leastDrop - secondLength / 2) +
                 "; or choose " + kWeldedMainLegs;
        }
      }
      // On its own leg the line holds from either end, as a row line on its cleat does (a mirrored group lays it
      // from the other).
      if (auto r = refusedFromEitherEnd(kMainPage, columnsLine, "leg", columnEdge, farColumnEdge, columns.spacing,
                                        c.plate ? c.l2 : legWidth(c, true), mainHoles.columns))
        return r;
      // The columns stand off a rolled angle's root, beside its leg on the secondary beam; with both beams' cleats
      // on this side, off the second's too, which begins where its heel stands (below).
      const bool throughSecond = along->both && (left ? SL : SR);
      const double shift = throughSecond ? SecondHeelBeyondFirst() : 0.0;
      const double flat = std::max(c.flat, throughSecond && second.flat > 0 ? shift + second.flat : 0.0);
      const double otherLeg =
          std::max(c.otherLeg, throughSecond && second.otherLeg > 0 ? shift + second.otherLeg : 0.0);
      if (auto r = offHeel(std::string(kMainPage) + ", " + columnsLine, c.plate, vb::Val(columnEdge), flat,
                           mainHoles.columns, c.plate ? c.l2 : legWidth(c, true), otherLeg, layout.mainBolt))
        return r;
      // With both beams' cleats on this side the columns, laid from the first beam's cleat, pass through the second
      // beam's too: a section of its own gives it another leg on the main beam, and its heel stands on the second
      // beam's web face. Columns past its leg hold nothing there; welded to the main beam, no bolt passes.
      if (throughSecond) {
        const double leg = second.plate ? second.l2 : legWidth(second, true);
        if (auto r = common::RefusedBoltLine(std::string(kMainPage) + ", " + columnsLine, "second slave beam's cleat",
                                             vb::Val(columnEdge), spacings(columns.spacing), shift, shift + leg,
                                             mainHoles.columns))
          return *r + "; or choose " + kWeldedMainLegs;
      }
      return std::nullopt;
    };
    // The generator hands the left line's last edge, and the right line's first, to the bolting as the edge from
    // the cleats' heel: read from the other end, a line not centred on the leg (one kept to the band two different
    // legs cover) passed this check where its bolts stood off the smaller leg.
    if (auto r = mainGroup("left rows", "left columns", true, FL, layout.mainRowL, layout.mainColL.lastEdge,
                           layout.mainColL.firstEdge, layout.mainColL))
      return r;
    if (auto r = mainGroup("right rows", "right columns", false, FR, layout.mainRowR, layout.mainColR.firstEdge,
                           layout.mainColR.lastEdge, layout.mainColR))
      return r;
  }
  if (!secondaryBolted) return std::nullopt;
  // A secondary beam's group passes through that beam's web: its rows, laid over the beam's cleats (those stand with
  // their middle at the side's axis offset above the main beam's axis) from either end, must lie where the web runs
  // between the flanges. Cleats raised or lowered past the beam would leave bolts beside it, holding nothing.
  const auto offWeb = [&](const char* page, const char* beam, int32_t member, bool a, bool b, const SideCleat& c,
                          const BoltLineFields& rows, const std::string& axisOffset) -> std::optional<std::string> {
    if (!a && !b) return std::nullopt;
    const std::optional<std::array<double, 2>> web = SecondaryWebSpan(member);
    if (!web) return std::nullopt;
    const double extent = c.plate ? c.width : c.l1;
    const double top = vb::Val(axisOffset) + extent / 2;
    // The web as distances down from the cleat's top, and up from its bottom.
    const double from = top - (*web)[1], to = top - (*web)[0];
    const std::vector<double> d = spacings(rows.spacing);
    const double firstEdge = vb::Val(rows.firstEdge), lastEdge = vb::Val(rows.lastEdge);
    if (common::BoltLineOnPlate(firstEdge - from, d, to - from) &&
        common::BoltLineOnPlate(lastEdge - (extent - to), d, to - from))
      return std::nullopt;
    // The rows can be mended where the web runs over the cleat (down from its top, and up from its bottom), or by
    // the axis offset that carries the cleats, rows as they are, over the web: read from the top and from the
    // bottom, the rows need first edge .. first edge + spacings, and length - last edge - spacings .. length - last
    // edge, within the web.
    const double low = std::max(from, 0.0), high = std::min(to, extent);
    const bool reached = low <= high;
    std::optional<std::string> line;
    if (reached) {
      const std::string caption = std::string(page) + ", rows";
      const std::string plate = std::string(beam) + "'s web";
      line = common::RefusedBoltLineFromEitherEnd(caption, plate.c_str(), firstEdge, d, lastEdge, {low, high, extent});
    }
    if (!line)
      line = common::RefusedPlateOutOfReach(std::string(page) + ", rows", "cleats",
                                            (std::string(beam) + "'s web").c_str(), extent, from, to)
                 .value_or(std::string(page) + ", rows: no Edge distance lays a bolt on the " + beam + "'s web");
    const double span = sum(d), half = extent / 2;
    return *line + offsetMend(beam, std::max(firstEdge + span + (*web)[0] - half, (*web)[0] + half - lastEdge),
                              std::min(firstEdge + (*web)[1] - half, (*web)[1] + half - lastEdge - span), !reached);
  };
  if (auto r = offWeb(kFirstPage, "first slave beam", FirstSlaveID, FL, FR, first, layout.firstRow,
                      layout.firstAxisOffset))
    return r;
  return offWeb(kSecondPage, "second slave beam", SecondSlaveID, SL, SR, second, layout.secondRow,
                layout.secondAxisOffset);
}

bool clZELM_ConAngBBW2::SecondariesMeetApart() const {
  return std::fabs(SecondariesApart) > common::kMeetingApartTolerance;
}

double clZELM_ConAngBBW2::ReachAlongMain(int32_t secondary, double leg, bool flanges) const {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  int32_t main = MasterID;
  if (!geom || !struct_ || !env.IsValidId(main) || !env.IsValidId(secondary)) return 0;
  try {
    std::shared_ptr<host::ZeLMProfileGeometry> m = checked(env.NewProfileGeometry());
    m->Load(main, 0);
    std::shared_ptr<host::ZeLMProfileGeometry> s = checked(env.NewProfileGeometry());
    s->Load(secondary, 0);
    const auto axis = [](const Plane4& p) { return Vector3{p[0], p[1], p[2]}; };
    // A beam met askew crosses the main beam's web over a longer stretch than its thickness; its legs lie along it.
    const double across = std::sin(geom->AngleBetween(axis(m->Plane(0)), axis(s->Plane(0))));
    if (!(std::fabs(across) > 1e-9)) return 0;
    std::shared_ptr<host::ZeLMSectionCatalogue> c = checked(env.NewSectionCatalogue());
    c->SelectByMember(secondary);
    const double scale = struct_->MemberScaleFactor(secondary);
    const double web = struct_->MemberWebThickness(secondary) * scale / 2 / std::fabs(across) + leg;
    const double flange = flanges ? c->Width() * c->ScaleFactor() / 2 / std::fabs(across) : 0.0;
    return std::max(web, flange);
  } catch (const com::ComError&) {
    return 0;
  }
}

double clZELM_ConAngBBW2::SecondHeelBeyondFirst() const {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  int32_t first = FirstSlaveID, second = SecondSlaveID;
  if (!struct_ || !env.IsValidId(first) || !env.IsValidId(second)) return 0;
  const auto halfWeb = [&](int32_t beam) {
    return struct_->MemberWebThickness(beam) * struct_->MemberScaleFactor(beam) / 2;
  };
  return halfWeb(second) - halfWeb(first);
}

std::optional<std::array<double, 2>> clZELM_ConAngBBW2::SecondaryWebSpan(int32_t secondary) const {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  int32_t main = MasterID;
  if (!geom || !env.IsValidId(main) || !env.IsValidId(secondary)) return std::nullopt;
  try {
    std::shared_ptr<host::ZeLMProfileGeometry> beam = checked(env.NewProfileGeometry());
    beam->Load(secondary, 0);
    // In the main beam's frame, on the line along its z through the connection point, where the cleats stand.
    const Point3 at = geom->ToMemberLocal(MasterID, ConnectionPoint, 0);
    std::array<double, 2> heights{};
    for (int k = 0; k < 2; ++k) {
      const Plane4 face = geom->PlaneToLocal(MasterID, beam->HPlane(static_cast<int16_t>(k + 1)));
      if (std::fabs(face[2]) < 1e-9) return std::nullopt;  // a face along the main beam's z has no height
      // Read through two frames: held to a millionth, so a face at 139.3 is shown and compared as 139.3.
      const double h = -(face[0] * at[0] + face[1] * at[1] + face[3]) / face[2];
      heights[static_cast<std::size_t>(k)] = std::round(h * 1e6) / 1e6;
    }
    if (heights[0] > heights[1]) std::swap(heights[0], heights[1]);
    return heights;
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

std::optional<std::string> clZELM_ConAngBBW2::RefusedCleatsOffWeb() const {
  const auto on = [](const ParamPtr& p) { return p && p->Value().toBool(); };
  const auto beamCleats = [&](const char* beam, int32_t member, bool made, const ParamPtr& section,
                              const ParamPtr& length, const ParamPtr& axis) -> std::optional<std::string> {
    if (!made) return std::nullopt;
    const std::optional<CatalogueSection> s = catalogueSection(*checked(gMacroEnv), section->Value().toString());
    if (!s || !(s->foldedPlate() || s->rolledAngle())) return std::nullopt;
    const std::optional<std::array<double, 2>> web = SecondaryWebSpan(member);
    if (!web) return std::nullopt;
    CleatsInWeb c;
    c.plate = s->foldedPlate();
    c.extent = c.plate ? s->width : length->NumericValue();
    c.axis = axis->NumericValue();
    c.webMiddle = ((*web)[0] + (*web)[1]) / 2;
    c.halfClear = ((*web)[1] - (*web)[0]) / 2;
    if (CleatsStandInWeb(c)) return std::nullopt;
    c.place = "Clip angles";
    c.beam = beam;
    c.lengthCaption = "Cleat length";
    c.lengthText = length->Value().toString();
    c.sectionText = section->Value().toString();
    c.axisCaption = std::string("Axis offset of the ") + beam;
    c.axisText = axis->Value().toString();
    return RefusedCleatsInWeb(c);
  };
  if (auto r = beamCleats("first slave beam", FirstSlaveID, on(ctchkFirstSlaveLeft) || on(ctchkFirstSlaveRight),
                          ctcboFirstProfileType, cttxtFirstL1, cttxtFirstAxisOffset))
    return r;
  return beamCleats("second slave beam", SecondSlaveID, on(ctchkSecondSlaveLeft) || on(ctchkSecondSlaveRight),
                    ctcboSecondProfileType, cttxtSecondL1, cttxtSecondAxisOffset);
}

void clZELM_ConAngBBW2::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
