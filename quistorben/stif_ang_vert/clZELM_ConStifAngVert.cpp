// The connection class's data, construction, the dialog-less parameter table, the entry commands (Apply, OK, Update,
// Copy, multiple copy), the hole-diameter bound and Match properties, and the type's place in the command layer.
#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "common/geometry/angle_legs.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ConnectionMacro.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace quistorben {

using com::checked;

namespace {

using V = clZELM_ConStifAngVert;

// The values of a field from `least` up to `gap` at which `fits` holds (the leg lapping the stiffener by a hole grows
// as the gap shrinks, until the heel passes the plate's near edge; as the plate narrows where it holds the beam's end
// back): the stretch of them nearest `gap`, its ends found to a hundredth of the search's step; nothing where none
// does.
std::optional<std::pair<double, double>> ValuesThatFit(const std::function<bool(double)>& fits, double least,
                                                       double gap) {
  if (!(gap > least)) return std::nullopt;
  constexpr int kSteps = 200;
  const double step = (gap - least) / kSteps;
  // The boundary between `out` (not fitting) and `in` (fitting), by halving.
  const auto edge = [&](double out, double in) {
    for (int i = 0; i < 12; ++i) {
      const double mid = (out + in) / 2;
      (fits(mid) ? in : out) = mid;
    }
    return in;
  };
  int i = 1;
  while (i <= kSteps && !fits(gap - i * step)) ++i;
  if (i > kSteps) return std::nullopt;
  const double upper = edge(gap - (i - 1) * step, gap - i * step);
  int j = i;
  while (j < kSteps && fits(gap - (j + 1) * step)) ++j;
  const double lower = j >= kSteps ? least : edge(gap - (j + 1) * step, gap - j * step);
  return std::make_pair(lower, upper);
}

// The value objects in the order the constructor makes them (the angle gap comes after the bolt set).
constexpr VertParamPtr V::*kVertCreationOrder[] = {
    &V::ctWelded,       &V::ctBolted,       &V::ctMaterial,     &V::ctBothFlan,         &V::ctOneFlan,
    &V::ctWidStif,      &V::ctLenStif,      &V::ctThickStif,    &V::ctChamStif,         &V::ctGapProf,
    &V::ctLenAng,       &V::ctTypAng,       &V::ctUpOff,        &V::ctLowOff,           &V::ctReverse,
    &V::ctLeft,         &V::ctCenter,       &V::ctRight,        &V::ctOffset,           &V::ctOffVal,
    &V::ctDistColEdgeL, &V::ctDistColEdgeR, &V::ctDistRowEdgeT, &V::ctDistRows,         &V::ctDistRowEdgeB,
    &V::ctNumRows,      &V::ctHoleDiam,     &V::ctBoltDiam,     &V::ctBoltGrade,        &V::ctBoltData,
    &V::ctWeldSec,      &V::ctWeldMain,     &V::ctWeldAngStif,  &V::ctThickWeldSec,     &V::ctThickWeldMain,
    &V::ctThickWeldAngStif};

// The texts among the parameters, made text after all registrations.
constexpr VertParamPtr V::*kVertTextParameters[] = {&V::ctMaterial, &V::ctBoltGrade, &V::ctTypAng};

}  // namespace

const std::vector<V::Row>& V::parameterRows() {
  static const std::vector<Row> rows = [] {
    const com::Variant T(true), F(false), empty{std::string()};
    const auto I = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
    return std::vector<Row>{
        {1, &V::ctMaterial, I(0), false},       {2, &V::ctBothFlan, T, false},
        {3, &V::ctOneFlan, F, false},           {4, &V::ctWelded, T, false},
        {5, &V::ctBolted, F, false},            {6, &V::ctLenStif, I(0), true},
        {7, &V::ctWidStif, I(0), true},         {8, &V::ctThickStif, I(0), true},
        {9, &V::ctLenAng, I(100), true},        {10, &V::ctTypAng, empty, false},
        {11, &V::ctUpOff, I(30), true},         {12, &V::ctLowOff, I(10), true},
        {13, &V::ctChamStif, I(0), true},       {14, &V::ctGapProf, I(0), true},
        {15, &V::ctReverse, F, false},          {16, &V::ctLeft, T, false},
        {17, &V::ctCenter, F, false},           {18, &V::ctRight, F, false},
        {19, &V::ctOffset, F, false},           {20, &V::ctOffVal, I(0), true},
        {21, &V::ctDistColEdgeL, I(50), true},  {22, &V::ctDistColEdgeR, I(0), true},
        {23, &V::ctDistRowEdgeT, I(0), true},   {24, &V::ctDistRows, I(0), true},
        {25, &V::ctDistRowEdgeB, I(0), true},   {27, &V::ctNumRows, I(2), false},
        {29, &V::ctHoleDiam, I(14), true},      {31, &V::ctBoltDiam, I(12), true},
        {32, &V::ctBoltGrade, com::Variant(std::string("4.8")), false},
        {33, &V::ctWeldSec, I(0), false},       {34, &V::ctWeldMain, I(0), false},
        {35, &V::ctWeldAngStif, I(0), false},   {36, &V::ctThickWeldSec, I(3), true},
        {37, &V::ctThickWeldMain, I(3), true},  {38, &V::ctThickWeldAngStif, I(3), true},
        {43, &V::ctBoltData, empty, false},     {44, &V::ctAngGap, I(10), true},
    };
  }();
  return rows;
}

clZELM_ConStifAngVert::clZELM_ConStifAngVert() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  for (auto m : kVertCreationOrder) this->*m = env.NewParamValue();
  bolt = env.NewBoltDefinition();
  ctAngGap = env.NewParamValue();
  makeServices(kStifAngVertTypeKey, 1);
}

void clZELM_ConStifAngVert::initWithOutForm() {
  host::ZeLMParamSet& set = *checked(pparam);
  for (const Row& r : parameterRows()) {
    const VertParamPtr& v = this->*(r.member);
    if (r.member == &V::ctDistRows) v->SpacingListFlag(-1);
    set.Register(v, r.defaultValue, r.length ? "mm" : "***", r.id);
  }
  for (auto m : kVertTextParameters) (this->*m)->ValueType(8);
}

const std::vector<common::StoredValueRange<V>>& clZELM_ConStifAngVert::valueRanges() {
  using namespace stiffener_values;
  static const std::vector<common::StoredValueRange<V>> rows = {
      {"txtLenStif", &V::ctLenStif, kOwnLength, "Stiffener"},
      {"txtWidth", &V::ctWidStif, kWidth, "Stiffener"},
      {"txtLenAng", &V::ctLenAng, kLength, "Stiffener"},
      {"txtUpOff", &V::ctUpOff, kOffset, "Stiffener"},
      {"txtLowOff", &V::ctLowOff, kOffset, "Stiffener"},
      {"txtGap", &V::ctGapProf, kGap, "Stiffener"},
      {"txtCham", &V::ctChamStif, kChamfer, "Stiffener"},
      {"txtOffVal", &V::ctOffVal, kOffset, "Angles Location"},
      {"txtAngGap", &V::ctAngGap, kAngleGap, "Stiffener"},
      {"txtColEdgeL", &V::ctDistColEdgeL, kEdge, "Holes/Bolts"},
      {"txtColEdgeR", &V::ctDistColEdgeR, kEdge, "Holes/Bolts"},
      {"txtRowEdgeT", &V::ctDistRowEdgeT, kEdge, "Holes/Bolts"},
      {"txtDistRows", &V::ctDistRows, kSpacing, "Holes/Bolts"},
      {"txtRowEdgeB", &V::ctDistRowEdgeB, kEdge, "Holes/Bolts"},
      {"txtRows", &V::ctNumRows, kCount, "Holes/Bolts"},
      {"txtHoleDiam", &V::ctHoleDiam, kHole, "Holes/Bolts"},
      {"txtWeldAngSec", &V::ctThickWeldSec, kWeld, "Welds"},
      {"txtWeldStif", &V::ctThickWeldMain, kWeld, "Welds"},
      {"txtWeldAngStif", &V::ctThickWeldAngStif, kWeld, "Welds"},
  };
  return rows;
}

const std::vector<stiffener_values::StoredHole<V>>& clZELM_ConStifAngVert::holes() {
  static const std::vector<stiffener_values::StoredHole<V>> rows = {{&V::ctHoleDiam, &V::ctBoltDiam}};
  return rows;
}

void clZELM_ConStifAngVert::refuseUnusableStoredValues() {
  stiffener_values::RefuseUnusableStoredValues(*this, valueRanges(), holes(),
                                                [this] { return RefusedBoltLayout(StoredBoltLayout()); });
}

clZELM_ConStifAngVert::BoltLayout clZELM_ConStifAngVert::StoredBoltLayout() const {
  using stiffener_values::StoredText;
  using stiffener_values::StoredOn;
  BoltLayout l;
  l.bolted = StoredOn(ctBolted);
  l.reversed = StoredOn(ctReverse);
  l.section = StoredText(ctTypAng);
  l.length = StoredText(ctLenAng);
  l.rowEdge = StoredText(ctDistRowEdgeT);
  l.rows = StoredText(ctDistRows);
  l.columnEdge = StoredText(ctDistColEdgeL);
  l.gap = StoredText(ctGapProf);
  l.width = StoredText(ctWidStif);
  l.offset = StoredText(ctOffVal);
  l.hole = StoredText(ctHoleDiam);
  l.upperOffset = StoredText(ctUpOff);
  l.plateLength = StoredText(ctLenStif);
  l.bothFlanges = StoredOn(ctBothFlan);
  // As the generation reads the options: a later one on overrides an earlier.
  const std::pair<const VertParamPtr*, int16_t> locations[] = {
      {&ctLeft, 1}, {&ctCenter, 2}, {&ctRight, 3}, {&ctOffset, 4}};
  for (const auto& [option, code] : locations)
    if (StoredOn(*option)) l.location = code;
  return l;
}

std::pair<double, double> clZELM_ConStifAngVert::LapOnPlate(const AngleOnPlate& a, double leg) {
  const double from = std::max(0.0, a.plateFrom - a.toe);
  const double to = leg > 0 ? std::min(leg, a.plateTo - a.toe) : a.plateTo - a.toe;
  return {from, to};
}

double clZELM_ConStifAngVert::LeastGap(const AngleOnPlate& a, double gap) {
  return std::max(gap + a.halfWeb - a.toeFromWeb, gap + a.plateFromWeb - a.fitFromWeb);
}

std::pair<double, double> clZELM_ConStifAngVert::LapAtGap(const BoltLayout& layout, double leg, double gap) {
  BoltLayout moved = layout;
  moved.gap = vb::CStr(gap);
  const std::optional<AngleOnPlate> a = LaidAngle(moved);
  return a ? LapOnPlate(*a, leg) : std::make_pair(0.0, 0.0);
}

std::optional<std::pair<double, double>> clZELM_ConStifAngVert::GapsLapping(const BoltLayout& layout, double leg,
                                                                            double least, double lap) {
  return ValuesThatFit(
      [&](double gap) {
        const auto [f, t] = LapAtGap(layout, leg, gap);
        return t - f >= lap - 1e-9;
      },
      least, vb::Val(layout.gap));
}

std::optional<std::pair<double, double>> clZELM_ConStifAngVert::GapsLappingHole(const BoltLayout& layout,
                                                                                double more) {
  if (!layout.bolted) return std::nullopt;
  const std::optional<AngleOnPlate> laid = LaidAngle(layout);
  if (!laid) return std::nullopt;
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), layout.section);
  const double leg = layout.reversed ? legs.z : legs.y;
  const double lap = vb::Val(layout.hole) + more;
  const auto [from, to] = LapOnPlate(*laid, leg);
  if (to - from >= lap - 1e-9) return std::nullopt;
  return GapsLapping(layout, leg, LeastGap(*laid, vb::Val(layout.gap)) + laid->raised, lap);
}

double clZELM_ConStifAngVert::LeastColumnClearOfMainWeb(const AngleOnPlate& a, double hole, double bolt) {
  // On the plate's face a point `s` along it stands s·cos(turn) from the web's middle plane, so the web's face meets
  // it at halfWeb / cos(turn); from there the bolt stands off by the rim's room at the angle the face meeting the web
  // makes with it. The web leans over the plate's back face where the normal leads away from it (lean > 0): the head
  // there rises past the plate's thickness; else over the angle's leg, past the leg's.
  const double beyond = a.lean > 0 ? a.plateThickness : a.legThickness;
  const double meeting = std::atan2(a.cosTurn, std::abs(a.lean));
  return a.halfWeb / a.cosTurn + common::LeastDistanceForRimRoom(meeting, beyond, common::BoltEndsOf(hole, bolt)) -
         a.toe;
}

std::optional<std::pair<double, double>> clZELM_ConStifAngVert::ColumnEdgeBand(const BoltLayout& layout) {
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), layout.section);
  const double leg = layout.reversed ? legs.z : legs.y;
  if (!(leg > 0)) return std::nullopt;
  const double hole = vb::Val(layout.hole);
  auto [from, to] = std::make_pair(0.0, leg);
  double clear = 0;
  if (const std::optional<AngleOnPlate> laid = LaidAngle(layout)) {
    std::tie(from, to) = LapOnPlate(*laid, leg);
    clear = LeastColumnClearOfMainWeb(*laid, hole, ctBoltDiam->NumericValue());
  }
  // Measured from the toe, the column stops short of the root beside the other leg, and of where its washer and nut
  // would stand on that leg.
  std::shared_ptr<host::ZeLMSectionCatalogue> catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  const double flat = common::FlatForBoltEnds(common::AngleFlatOf(*catalogue, layout.section),
                                              common::AngleLegThicknessOf(*catalogue, layout.section), hole,
                                              ctBoltDiam->NumericValue());
  // Nor nearer the toe than the bolts' washers, heads and nuts leave the main web clear.
  const double lo = std::max(from + hole / 2, clear), hi = std::min(to, leg - flat) - hole / 2;
  if (lo > hi + 1e-9) return std::nullopt;
  return std::make_pair(lo, hi);
}

std::optional<std::string> clZELM_ConStifAngVert::RefusedBoltLayout(const BoltLayout& layout) {
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), layout.section);
  const std::optional<AngleOnPlate> laid = LaidAngle(layout);
  double leastGap = -stiffener_values::kFieldMax;
  if (laid) {
    // The leg on the plate runs from the heel at the secondary beam's end towards the main web: it must stop at the
    // web's face and lap the plate it is bolted or welded to, and the plate must stop at the beam's end (on a turned
    // pair its far corner reaches past the width it counts in the fit). The fit gap moves the beam's end and the heel
    // across the main web one for one, along the plate by the turn.
    const double gap = vb::Val(layout.gap);
    const double least = LeastGap(*laid, gap);
    // The gap the range starts from moves the beam one for one: a gap under the outstand's rounding, for which the
    // fit held the beam back further, does not.
    const double leastShown = least + laid->raised;
    leastGap = leastShown;
    const double most = gap + (laid->plateTo - laid->toe) * laid->cosTurn;
    // An overlap within the drawing's touch of bodies is no fault: the plate's far edge may stand that far past the
    // beam's end.
    if (gap < least - common::OverlapTolerance() || laid->toe >= laid->plateTo - 1e-9)
      return common::PlacedRefusal(
          "Stiffener",
          "Gap: allowed " +
              common::RangeText(leastShown, std::min(most, stiffener_values::kFieldMax), common::DisplayDecimals()) +
              " to lay the stiffener and the angle on it between the main beam's web and the secondary beam's end",
          layout.gap);
    // The angle hangs on the plate: above the plate's top it runs into the main beam's flange, below its bottom it
    // (and the bolts the rows lay down it) would stand off the plate. The upper offset moves it one for one.
    const double slack = common::OverlapTolerance();
    if (laid->angleTop > laid->plateTop + slack || laid->angleBottom < laid->plateBottom - slack) {
      const double upper = vb::Val(layout.upperOffset);
      const double least = upper + (laid->angleTop - laid->plateTop);
      const double most = upper + (laid->angleBottom - laid->plateBottom);
      const int decimals = common::DisplayDecimals();
      if (common::ShownLowerBound(least, decimals) <= common::ShownUpperBound(most, decimals))
        return common::PlacedRefusal("Stiffener",
                                     "Offset: allowed " + common::RangeText(least, most, decimals) +
                                         " from the secondary beam's top to the angle's, to hang the angle on the stiffener "
                                             "below the main beam's flange",
                                     layout.upperOffset);
      return common::PlacedRefusal(
          "Stiffener",
          common::AllowedRangeText({"Length", common::ValueRule::Positive, 0, laid->plateTop - laid->plateBottom},
                                   decimals) +
              " to hang the angle on the stiffener, below the main beam's flange",
          layout.length);
    }
  }
  // A bolt off the angle or the plate holds nothing: built, it would stand beside the connection in one of them.
  if (!layout.bolted) return std::nullopt;
  // The rows run down the angle from its top; the one column stands its distance from the toe of the leg on the
  // plate (the leg along y, or along z when the angle is turned), as the generator lays them, and on the stretch of
  // the leg that laps the plate. The angle's ends, the leg's toe and the plate's edges are free edges: every hole
  // stands at least its radius inside them.
  const double hole = vb::Val(layout.hole);
  std::vector<stiffener_values::BoltLineExtent> lines{
      {"Bolt rows along the angle", "angle", vb::Val(layout.rowEdge),
       stiffener_values::SpacingDistances(*checked(ctDistRows), layout.rows), vb::Val(layout.length), 0, hole}};
  const double leg = layout.reversed ? legs.z : legs.y;
  const double edge = vb::Val(layout.columnEdge);
  std::optional<stiffener_values::BoltLineExtent> column;
  if (laid) {
    // One column through both: its hole on the leg and on the stiffener where the leg laps it.
    const auto lapOf = [leg](const AngleOnPlate& a) { return LapOnPlate(a, leg); };
    const auto [from, to] = lapOf(*laid);
    std::string tooShort = "Bolt column across the leg: the leg laps the stiffener by " +
                           common::MeasuredText(std::max(0.0, to - from)) + ", less than the hole's diameter " +
                           common::MeasuredText(hole) + ": no edge distance lays a bolt on both";
    if (to - from < hole - 1e-9) {
      // The fit gap moves the heel along the plate (the plate's edge stays): the gaps that lay the column, at its
      // edge distance, on both are named, else those that lap the plate by its hole (the edge distance is then
      // refused in its turn), where the gap's own range holds some; else the sides that hold there.
      const auto columnOnBoth = [&](double gap) {
        const auto [f, t] = LapAtGap(layout, leg, gap);
        return edge >= f + hole / 2 - 1e-9 && edge <= t - hole / 2 + 1e-9;
      };
      // The most a plate `width` wide laps the leg by: at the least gap it lays, where the heel stands nearest the
      // plate's far edge.
      const auto mostLap = [&](double width) {
        BoltLayout moved = layout;
        moved.width = vb::CStr(width);
        const std::optional<AngleOnPlate> a = LaidAngle(moved);
        if (!a) return 0.0;
        moved.gap = vb::CStr(LeastGap(*a, vb::Val(layout.gap)) + a->raised);
        const std::optional<AngleOnPlate> least = LaidAngle(moved);
        if (!least) return 0.0;
        const auto [f, t] = lapOf(*least);
        return t - f;
      };
      const auto lapsAtLeastGap = [&](double width) { return mostLap(width) >= hole - 1e-9; };
      const int decimals = common::DisplayDecimals();
      const auto shown = [decimals](const std::optional<std::pair<double, double>>& r) {
        return r && common::ShownLowerBound(r->first, decimals) <= common::ShownUpperBound(r->second, decimals);
      };
      auto gaps = ValuesThatFit(columnOnBoth, leastGap, vb::Val(layout.gap));
      if (!shown(gaps)) gaps = GapsLapping(layout, leg, leastGap, hole);
      if (shown(gaps))
        tooShort = common::PlacedRefusal(
            "Stiffener",
            "Gap: allowed " + common::RangeText(gaps->first, gaps->second, decimals) +
                " to lap the stiffener with the angle's leg by the hole of the bolt through both (at this gap it laps "
                "it by " +
                common::MeasuredText(std::max(0.0, to - from)) + ", less than the hole's diameter " +
                common::MeasuredText(hole) + ")",
            layout.gap);
      else if (const auto widths = ValuesThatFit(lapsAtLeastGap, 0.0, vb::Val(layout.width)); shown(widths))
        // No gap laps it at this width: a plate wider than the main flange's outstand holds the beam's end back past
        // its far corner, and on a turned pair that takes more of the leg off the plate than the width adds (turned
        // 40 degrees, an L 60x6 on a plate 110 wide laps it by 16.41 at most, under its 18 hole; 104.8 wide, by 18).
        tooShort = common::PlacedRefusal(
            "Stiffener",
            "Width: allowed " + common::RangeText(widths->first, widths->second, decimals) +
                " to lap the stiffener with the angle's leg by the hole of the bolt through both, at the least gap "
                "(at this width it laps it by " +
                common::MeasuredText(std::max(0.0, mostLap(vb::Val(layout.width)))) +
                " at most, less than the hole's diameter " + common::MeasuredText(hole) + ")",
            layout.width);
      else
        tooShort += "; the angle reversed or welded holds there";
    }
    column = {"Bolt column across the leg", "leg where it laps the stiffener", edge, {}, to, from, hole, tooShort};
  } else if (leg > 0) {
    column = {"Bolt column across the leg", "leg", edge, {}, leg, 0, hole};
  }
  if (auto r = stiffener_values::RefusedBoltLines(lines)) return r;
  // Measured from the toe, the column stops short of a rolled angle's root beside the other leg: its hole on the
  // leg's flat. Why: a column 32 from the toe of the sample's L 50x5 (flat from 12 from the heel) stood 18 from the
  // heel, and its 18 hole reached 3 into the root. Judged before the leg's heel, which lies beyond the root: a column
  // past the heel is refused with the edge that keeps it off the root.
  if (leg > 0) {
    std::shared_ptr<host::ZeLMSectionCatalogue> catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
    if (auto r = common::RefusedNoRoomBesideOtherLeg("Bolt column across the leg", leg,
                                                     common::AngleLegThicknessOf(*catalogue, layout.section), hole,
                                                     ctBoltDiam->NumericValue()))
      return r;
    if (auto r = common::RefusedInAngleRootFromToe("Bolt column across the leg", edge, 0.0, leg,
                                                   common::AngleFlatOf(*catalogue, layout.section), hole))
      return r;
    // Its washer and nut on the leg's inner face sit beside the other leg: an M30's, 57 across, reached onto the
    // other leg of the L 50x5 with the column 24 from the toe.
    if (auto r = common::RefusedBesideOtherLegFromToe("Bolt column across the leg", edge, 0.0, leg,
                                                      common::AngleLegThicknessOf(*catalogue, layout.section), hole,
                                                      ctBoltDiam->NumericValue()))
      return r;
  }
  if (!column) return std::nullopt;
  if (auto r = stiffener_values::RefusedBoltLines({*column})) return r;
  // The toe stands near the main web at the least gap: a column near it had the web inside its nut's rim.
  if (laid) {
    const double bolt = ctBoltDiam->NumericValue();
    const double least = LeastColumnClearOfMainWeb(*laid, hole, bolt);
    if (edge < least - 1e-9)
      return common::BoltEndsRefusal("Bolt column across the leg", edge, hole, bolt, "the main beam's web", true,
                                     least);
  }
  return std::nullopt;
}

// ---- the entry commands ----

// OK finishes the connection without the redraw Apply makes.
void clZELM_ConStifAngVert::onOk() { applyOrOk(false); }

bool clZELM_ConStifAngVert::MatchProperties(const std::string& conn_str, const std::string& err_str1,
                                            const std::string& err_str2) {
  return matchPicked(kStifAngVertTypeKey, conn_str, err_str1, err_str2) != 0;
}

// ---- the type's place in the command layer ----

void installStifAngVertConnectionClass() { InstallStiffenerConnectionClass<V>(StiffenerType::StifAngVert); }

void registerStifAngVertType(com::ClassRegistry& registry) {
  installStifAngVertConnectionClass();
  RegisterMacroClasses(registry, StiffenerType::StifAngVert);
}

}  // namespace quistorben
