// What can be built: the range of each stored value the generator reads, with the dialog's text box showing it,
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set).
#include <algorithm>

#include "common/StoredValueChecks.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/AccessorTypeRanges.h"
#include "tarnovell/commands/ModuleState.h"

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

}  // namespace

const std::vector<BBW2ValueRange>& bbw2ValueRanges() {
  static const std::vector<BBW2ValueRange> rows = {
      {"txtFirstUpperDistU", &C2::cttxtFirstUpperDistU, kBBW2Offset},
      {"txtFirstUpperOffset", &C2::cttxtFirstUpperOffset, kBBW2Offset},
      {"txtFirstAxisOffset", &C2::cttxtFirstAxisOffset, kBBW2Offset},
      {"txtFirstLowerOffset", &C2::cttxtFirstLowerOffset, kBBW2Offset},
      {"txtFirstUpperDistL", &C2::cttxtFirstUpperDistL, kBBW2Offset},
      {"txtSecondUpperDistU", &C2::cttxtSecondUpperDistU, kBBW2Offset},
      {"txtSecondUpperOffset", &C2::cttxtSecondUpperOffset, kBBW2Offset},
      {"txtSecondAxisOffset", &C2::cttxtSecondAxisOffset, kBBW2Offset},
      {"txtSecondLowerOffset", &C2::cttxtSecondLowerOffset, kBBW2Offset},
      {"txtSecondUpperDistL", &C2::cttxtSecondUpperDistL, kBBW2Offset},
      {"txtFirstL1", &C2::cttxtFirstL1, kBBW2CleatLeg},
      {"txtFirstL2", &C2::cttxtFirstL2, kBBW2CleatLeg},
      {"txtFirstR", &C2::cttxtFirstR, kBBW2BendRadius},
      {"txtSecondL1", &C2::cttxtSecondL1, kBBW2CleatLeg},
      {"txtSecondL2", &C2::cttxtSecondL2, kBBW2CleatLeg},
      {"txtSecondR", &C2::cttxtSecondR, kBBW2BendRadius},
      {"txtFitFirstUp", &C2::cttxtFitFirstUp, kGap},
      {"txtFitFirstUpWeb", &C2::cttxtFitFirstUpWeb, kGap},
      {"txtFitFirstUpWebToMain", &C2::cttxtFitFirstUpWebToMain, kGap},
      {"txtFitFirstLowWeb", &C2::cttxtFitFirstLowWeb, kGap},
      {"txtFitFirstLow", &C2::cttxtFitFirstLow, kGap},
      {"txtFitSecondUp", &C2::cttxtFitSecondUp, kGap},
      {"txtFitSecondUpWeb", &C2::cttxtFitSecondUpWeb, kGap},
      {"txtFitSecondUpWebToMain", &C2::cttxtFitSecondUpWebToMain, kGap},
      {"txtFitSecondLowWeb", &C2::cttxtFitSecondLowWeb, kGap},
      {"txtFitSecondLow", &C2::cttxtFitSecondLow, kGap},
      {"txtColFirst", &C2::cttxtColFirst, kCount},
      {"txtRowFirst", &C2::cttxtRowFirst, kCount},
      {"txtHoleDiamFirst", &C2::cttxtHoleDiamFirst, kHole},
      {"txtFirstColLeft", &C2::cttxtFirstColLeft, kEdge},
      {"txtFirstColMidle", &C2::cttxtFirstColMidle, kSpacing},
      {"txtFirstColRight", &C2::cttxtFirstColRight, kEdge},
      {"txtFirstRowUp", &C2::cttxtFirstRowUp, kEdge},
      {"txtFirstRowMiddle", &C2::cttxtFirstRowMiddle, kSpacing},
      {"txtFirstRowDown", &C2::cttxtFirstRowDown, kEdge},
      {"txtSecondColLeft", &C2::cttxtSecondColLeft, kEdge},
      {"txtSecondColMiddle", &C2::cttxtSecondColMiddle, kSpacing},
      {"txtSecondColRight", &C2::cttxtSecondColRight, kEdge},
      {"txtColSecond", &C2::cttxtColSecond, kCount},
      {"txtRowSecond", &C2::cttxtRowSecond, kCount},
      {"txtHoleDiamSecond", &C2::cttxtHoleDiamSecond, kHole},
      {"txtSecondRowUp", &C2::cttxtSecondRowUp, kEdge},
      {"txtSecondRowMiddle", &C2::cttxtSecondRowMiddle, kSpacing},
      {"txtSecondRowLow", &C2::cttxtSecondRowLow, kEdge},
      {"txtColMain", &C2::cttxtColMain, kCount},
      {"txtRowMain", &C2::cttxtRowMain, kCount},
      {"txtHoleDiamMain", &C2::cttxtHoleDiamMain, kHole},
      {"txtMainColLeftLC", &C2::cttxtMainColLeftLC, kEdge},
      {"txtMainColMidleLC", &C2::cttxtMainColMidleLC, kSpacing},
      {"txtMainColRightLC", &C2::cttxtMainColRightLC, kEdge},
      {"txtMainRowUpLC", &C2::cttxtMainRowUpLC, kEdge},
      {"txtMainRowMiddleLC", &C2::cttxtMainRowMiddleLC, kSpacing},
      {"txtMainRowLowLC", &C2::cttxtMainRowLowLC, kEdge},
      {"txtMainRowUpRC", &C2::cttxtMainRowUpRC, kEdge},
      {"txtMainRowMiddleRC", &C2::cttxtMainRowMiddleRC, kSpacing},
      {"txtMainRowLowRC", &C2::cttxtMainRowLowRC, kEdge},
      {"txtMainColLeftRC", &C2::cttxtMainColLeftRC, kEdge},
      {"txtMainColMidleRC", &C2::cttxtMainColMidleRC, kSpacing},
      {"txtMainColRightRC", &C2::cttxtMainColRightRC, kEdge},
      {"txtFirstThWeldSlave", &C2::cttxtFirstThWeldSlave, kWeld},
      {"txtSecondThWeldSlave", &C2::cttxtSecondThWeldSlave, kWeld},
      {"txtFirstThWeldMaster", &C2::cttxtFirstThWeldMaster, kWeld},
      {"txtSecondThWeldMaster", &C2::cttxtSecondThWeldMaster, kWeld},
      {"txtColMainR", &C2::cttxtColMainR, kCount},
      {"txtRowMainR", &C2::cttxtRowMainR, kCount},
      {"txtUpperEdgeSecond1", &C2::cttxtUpperEdgeSecond1, kBBW2UpperEdge},
      {"txtUpperEdgeSecond2", &C2::cttxtUpperEdgeSecond2, kBBW2UpperEdge},
      {"txtUpperEdgeMainL", &C2::cttxtUpperEdgeMainL, kBBW2UpperEdge},
      {"txtUpperEdgeMainR", &C2::cttxtUpperEdgeMainR, kBBW2UpperEdge},
      {"txtSlotFirstBeam", &C2::cttxtSlotFirstBeam, kBBW2Slot},
      {"txtRotateFirstBeam", &C2::cttxtRotateFirstBeam, kBBW2SlotRotation},
      {"txtSlotSecBeam", &C2::cttxtSlotSecBeam, kBBW2Slot},
      {"txtRotateSecBeam", &C2::cttxtRotateSecBeam, kBBW2SlotRotation},
      {"txtSlotMainBeam", &C2::cttxtSlotMainBeam, kBBW2Slot},
      {"txtRotateMainBeam", &C2::cttxtRotateMainBeam, kBBW2SlotRotation},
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
  return l;
}

std::optional<std::string> clZELM_ConAngBBW2::RefusedBoltLayout(const BoltLayout& layout) const {
  // A bolt off its cleat passes through no plate of its group but a beam: built, it would stand beside the
  // connection holding nothing.
  const bool secondaryBolted = layout.bolted || layout.weldMain;
  const bool mainBolted = layout.bolted || layout.weldSecondary;
  if (!secondaryBolted && !mainBolted) return std::nullopt;

  // Each side's cleat as the generator makes it: a rolled angle L1 long with the section's legs, or a plate folded
  // into an angle, as wide as its section, whose leg on the main beam is L2 and whose leg on the secondary beam L1.
  // A section the catalogue does not know makes no cleat.
  struct Cleat {
    bool made = false, plate = false;
    double width = 0, height = 0, l1 = 0, l2 = 0;
  };
  const auto cleatOf = [](const std::string& section, const std::string& l1, const std::string& l2) {
    Cleat c;
    const std::optional<CatalogueSection> s = catalogueSection(*checked(gMacroEnv), section);
    if (!s) return c;
    c.plate = s->foldedPlate();
    c.made = c.plate || s->rolledAngle();
    c.width = s->width;
    c.height = s->height;
    c.l1 = vb::Val(l1);
    c.l2 = vb::Val(l2);
    return c;
  };
  const Cleat first = cleatOf(layout.firstSection, layout.firstL1, layout.firstL2);
  const Cleat second = cleatOf(layout.secondSection, layout.secondL1, layout.secondL2);
  const bool FL = layout.firstLeft && first.made, FR = layout.firstRight && first.made;
  const bool SL = layout.secondLeft && second.made, SR = layout.secondRight && second.made;

  const auto refusedLine = [&](const char* page, const char* line, const char* plate, const std::string& edge,
                               const std::string& spacing, double extent) {
    std::vector<double> d;
    int16_t last = -1;
    checked(cttxtFirstRowMiddle)->ParseSpacingList(com::Variant(spacing), d, last);
    d.resize(std::min(d.size(), static_cast<std::size_t>(std::max<int>(0, last + 1))));  // the positions counted
    return common::RefusedBoltLine(std::string(page) + ", " + line, plate, vb::Val(edge), d, extent);
  };
  // Across a rolled angle's leg: the leg the group's bolts pass through, the other one when the legs are exchanged.
  const auto legWidth = [&](const Cleat& c, bool mainLeg) {
    return (mainLeg != layout.legsExchanged) ? c.width : c.height;
  };

  // A secondary beam's group goes through its cleats' secondary legs; with one cleat only on the far side, the group
  // is mirrored and its rows start from the last edge.
  const auto secondaryGroup = [&](const char* page, bool a, bool b, const Cleat& c, const BoltLineFields& rows,
                                  const std::string& columnEdge,
                                  const BoltLineFields& columns) -> std::optional<std::string> {
    if (!a && !b) return std::nullopt;
    const bool mirrored = !a;
    if (auto r = refusedLine(page, "rows", "cleat", mirrored ? rows.lastEdge : rows.firstEdge, rows.spacing,
                             c.plate ? c.width : c.l1))
      return r;
    return refusedLine(page, "columns", "leg", columnEdge, columns.spacing, c.plate ? c.l1 : legWidth(c, false));
  };
  constexpr const char* kFirstPage = "Holes/Bolts first slave beam";
  constexpr const char* kSecondPage = "Holes/Bolts second slave beam";
  constexpr const char* kMainPage = "Holes/Bolts main beam";
  if (secondaryBolted) {
    if (auto r = secondaryGroup(kFirstPage, FL, FR, first, layout.firstRow, layout.firstCol.lastEdge,
                                layout.firstCol))
      return r;
    if (auto r = secondaryGroup(kSecondPage, SL, SR, second, layout.secondRow, layout.secondCol.firstEdge,
                                layout.secondCol))
      return r;
  }
  if (mainBolted) {
    // A main-beam group goes through the first beam's cleat on its side, else the second beam's; its rows are laid
    // over the first beam's cleat length whenever that beam has a cleat.
    const double rowLength = (FL || FR) ? first.l1 : second.l1;
    const auto alongWeb = [&](const Cleat& c) { return c.plate ? c.width : rowLength; };
    // Each beam's cleats stand with their middle at its axis offset above the main beam's axis.
    const double secondLength = second.plate ? second.width : second.l1;
    const double firstTop = vb::Val(layout.firstAxisOffset) + alongWeb(first) / 2;
    const double secondTop = vb::Val(layout.secondAxisOffset) + secondLength / 2;
    const auto mainGroup = [&](const char* rowsLine, const char* columnsLine, bool a, bool b,
                               const std::string& rowEdge, const BoltLineFields& rows, const std::string& columnEdge,
                               const BoltLineFields& columns) -> std::optional<std::string> {
      if (!a && !b) return std::nullopt;
      const Cleat& c = a ? first : second;
      if (auto r = refusedLine(kMainPage, rowsLine, "cleat", rowEdge, rows.spacing, alongWeb(c))) return r;
      // With both beams' cleats on this side the rows, laid down from the first beam's cleat top, pass through the
      // second beam's cleat too: cleats set at other levels leave bolts beside it, holding nothing there.
      if (a && b) {
        const double drop = firstTop - secondTop;
        std::vector<double> d;
        int16_t last = -1;
        checked(cttxtFirstRowMiddle)->ParseSpacingList(com::Variant(rows.spacing), d, last);
        d.resize(std::min(d.size(), static_cast<std::size_t>(std::max<int>(0, last + 1))));
        if (!common::BoltLineOnPlate(vb::Val(rowEdge) - drop, d, secondLength))
          return std::string(kMainPage) + ", " + rowsLine +
                 ": Edge distance and Bolt spacing must keep the bolts on the second slave beam's cleat, within " +
                 vb::CStr(drop) + " .. " + vb::CStr(drop + secondLength);
      }
      return refusedLine(kMainPage, columnsLine, "leg", columnEdge, columns.spacing,
                         c.plate ? c.l2 : legWidth(c, true));
    };
    // The left group starts its rows from the upper edge unless it is mirrored (the second beam's cleat alone); the
    // right group from the upper edge only through the first beam's cleat alone.
    if (auto r = mainGroup("left rows", "left columns", FL, SL, FL ? layout.mainRowL.firstEdge : layout.mainRowL.lastEdge,
                           layout.mainRowL, layout.mainColL.firstEdge, layout.mainColL))
      return r;
    if (auto r = mainGroup("right rows", "right columns", FR, SR,
                           (FR && !SR) ? layout.mainRowR.firstEdge : layout.mainRowR.lastEdge, layout.mainRowR,
                           layout.mainColR.lastEdge, layout.mainColR))
      return r;
  }
  return std::nullopt;
}

void clZELM_ConAngBBW2::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
