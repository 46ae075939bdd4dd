// The connection class's data, construction, the dialog-less parameter table, the entry commands (Apply, OK, Update,
// Copy, multiple copy), the hole-diameter bound and Match properties, and the type's place in the command layer.
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/geometry/angle_legs.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "common/frmErrors.h"
#include "common/geometry/section_codes.h"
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
#include "host/ZeLMProfileGeometry.h"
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

using C = clZELM_ConStifAngHor;

// One row of the dialog-less parameter table: every unit text is empty.
struct StifAngHorRow {
  int32_t id;
  StifParamPtr C::*member;
  com::Variant defaultValue;
  bool spacing = false;
};

const std::vector<StifAngHorRow>& registrationRows() {
  static const std::vector<StifAngHorRow> rows = [] {
    const com::Variant T(true), F(false), empty{std::string()};
    const auto I = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
    return std::vector<StifAngHorRow>{
        {1, &C::ctMaterial, I(0)},      {2, &C::ctBothFlan, T},         {3, &C::ctOneFlan, F},
        {4, &C::ctLeftAng, T},          {5, &C::ctRightAng, F},         {6, &C::ctWelded, T},
        {7, &C::ctBolted, F},           {8, &C::ctLenStif, I(0)},       {9, &C::ctWidStif, I(0)},
        {10, &C::ctThickStif, I(0)},    {11, &C::ctLenAng, I(100)},     {12, &C::ctTypAng, empty},
        {13, &C::ctUpOff, I(30)},       {14, &C::ctLowOff, I(10)},      {15, &C::ctChamStif, I(0)},
        {16, &C::ctGapProf, I(0)},      {17, &C::ctAngGap, I(10)},      {20, &C::ctDistColEdgeL, I(30)},
        {24, &C::ctDistColumns, I(50), true},                           {22, &C::ctDistColEdgeR, I(20)},
        {23, &C::ctDistRowEdgeT, I(0)}, {25, &C::ctDistRowEdgeB, I(0)}, {27, &C::ctNumRows, I(2)},
        {29, &C::ctHoleDiam, I(14)},    {31, &C::ctBoltDiam, I(12)},    {32, &C::ctBoltGrade, I(0)},
        {33, &C::ctBoltData, empty},    {34, &C::ctWeldSec, I(0)},      {35, &C::ctWeldMain, I(0)},
        {36, &C::ctThickWeldSec, I(0)}, {37, &C::ctThickWeldMain, I(0)}, {38, &C::ctWeldBeam, F},
        {39, &C::ctWeldBoth, F},        {40, &C::ctWeldAngStif, I(0)},  {41, &C::ctThickWeldAngStif, I(3)},
    };
  }();
  return rows;
}

// The value objects in the order the constructor makes them.
constexpr StifParamPtr C::*kCreationOrder[] = {
    &C::ctWelded,       &C::ctBolted,        &C::ctMaterial,       &C::ctBothFlan,     &C::ctOneFlan,
    &C::ctLeftAng,      &C::ctRightAng,      &C::ctWidStif,        &C::ctLenStif,      &C::ctThickStif,
    &C::ctChamStif,     &C::ctGapProf,       &C::ctAngGap,         &C::ctLenAng,       &C::ctTypAng,
    &C::ctUpOff,        &C::ctLowOff,        &C::ctDistColEdgeL,   &C::ctDistColEdgeR, &C::ctDistRowEdgeT,
    &C::ctDistColumns,  &C::ctDistRowEdgeB,  &C::ctNumRows,        &C::ctHoleDiam,     &C::ctBoltDiam,
    &C::ctBoltGrade,    &C::ctBoltData,      &C::ctWeldSec,        &C::ctWeldMain,     &C::ctThickWeldSec,
    &C::ctThickWeldMain, &C::ctWeldBeam,     &C::ctWeldBoth,       &C::ctWeldAngStif,  &C::ctThickWeldAngStif};

// The texts among the parameters, made text after all registrations, in this order.
constexpr StifParamPtr C::*kTextParameters[] = {&C::ctMaterial, &C::ctBoltGrade, &C::ctTypAng,
                                                 &C::ctWeldSec,  &C::ctWeldMain,  &C::ctWeldAngStif};

}  // namespace

clZELM_ConStifAngHor::clZELM_ConStifAngHor() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  for (auto m : kCreationOrder) this->*m = env.NewParamValue();
  bolt = env.NewBoltDefinition();
  makeServices(kStifAngHorTypeKey, 1);
}

std::vector<std::pair<int32_t, StifParamPtr>> clZELM_ConStifAngHor::parameterTable() const {
  std::vector<std::pair<int32_t, StifParamPtr>> out;
  for (const StifAngHorRow& r : registrationRows()) out.emplace_back(r.id, this->*(r.member));
  return out;
}

void clZELM_ConStifAngHor::initWithOutForm() {
  host::ZeLMParamSet& set = *checked(pparam);
  for (const StifAngHorRow& r : registrationRows()) {
    const StifParamPtr& v = this->*(r.member);
    if (r.spacing) v->SpacingListFlag(-1);
    set.Register(v, r.defaultValue, "", r.id);
  }
  for (auto m : kTextParameters) (this->*m)->ValueType(8);
}

const std::vector<common::StoredValueRange<C>>& clZELM_ConStifAngHor::valueRanges() {
  using namespace stiffener_values;
  static const std::vector<common::StoredValueRange<C>> rows = {
      {"txtLenStif", &C::ctLenStif, kOwnLength, "Stiffener"},
      {"txtWidth", &C::ctWidStif, kWidth, "Stiffener"},
      {"txtLenAng", &C::ctLenAng, kLength, "Stiffener"},
      {"txtUpOff", &C::ctUpOff, kOffset, "Stiffener"},
      {"txtLowOff", &C::ctLowOff, kOffset, "Stiffener"},
      {"txtCham", &C::ctChamStif, kChamfer, "Stiffener"},
      {"txtGap", &C::ctGapProf, kGap, "Stiffener"},
      {"txtAngGap", &C::ctAngGap, kAngleGap, "Stiffener"},
      {"txtColEdgeL", &C::ctDistColEdgeL, kEdge, "Holes/Bolts"},
      {"txtDistColumns", &C::ctDistColumns, kSpacing, "Holes/Bolts"},
      {"txtColEdgeR", &C::ctDistColEdgeR, kEdge, "Holes/Bolts"},
      {"txtRowEdgeT", &C::ctDistRowEdgeT, kEdge, "Holes/Bolts"},
      {"txtRowEdgeB", &C::ctDistRowEdgeB, kEdge, "Holes/Bolts"},
      {"txtRows", &C::ctNumRows, kCount, "Holes/Bolts"},
      {"txtHoleDiam", &C::ctHoleDiam, kHole, "Holes/Bolts"},
      {"txtWeldAngSec", &C::ctThickWeldSec, kWeld, "Welds"},
      {"txtWeldStif", &C::ctThickWeldMain, kWeld, "Welds"},
      {"txtWeldAngStif", &C::ctThickWeldAngStif, kWeld, "Welds"},
  };
  return rows;
}

const std::vector<stiffener_values::StoredHole<C>>& clZELM_ConStifAngHor::holes() {
  static const std::vector<stiffener_values::StoredHole<C>> rows = {{&C::ctHoleDiam, &C::ctBoltDiam}};
  return rows;
}

void clZELM_ConStifAngHor::refuseUnusableStoredValues() {
  // A count of one bolt stores an empty spacing list, as the dialog takes it: that is the one bolt at the edge
  // distance, no unusable value, so a connection made so can be updated and copied.
  static const std::vector<common::StoredValueRange<C>> oneBoltRows = [] {
    std::vector<common::StoredValueRange<C>> rows;
    for (const auto& row : valueRanges())
      if (row.value != &C::ctDistColumns) rows.push_back(row);
    return rows;
  }();
  const bool oneBolt = stiffener_values::StoredText(ctDistColumns).empty();
  stiffener_values::RefuseUnusableStoredValues(*this, oneBolt ? oneBoltRows : valueRanges(),
                                                holes(),
                                                [this] { return RefusedBoltLayout(StoredBoltLayout()); });
}

clZELM_ConStifAngHor::BoltLayout clZELM_ConStifAngHor::StoredBoltLayout() const {
  using stiffener_values::StoredText;
  using stiffener_values::StoredOn;
  BoltLayout l;
  l.singleBolt = StoredOn(ctBolted) || StoredOn(ctWeldBeam);
  l.group = StoredOn(ctBolted) || StoredOn(ctWelded);
  l.section = StoredText(ctTypAng);
  l.length = StoredText(ctLenAng);
  l.edge = StoredText(ctDistColEdgeL);
  l.spacing = StoredText(ctDistColumns);
  l.rowEdge = StoredText(ctDistRowEdgeT);
  l.plateWidth = StoredText(ctWidStif);
  l.angleGap = StoredText(ctAngGap);
  l.gap = StoredText(ctGapProf);
  l.hole = StoredText(ctHoleDiam);
  l.plateThickness = StoredText(ctThickStif);
  l.left = StoredOn(ctLeftAng);
  return l;
}

StiffenerPlacement clZELM_ConStifAngHor::anglePlacement(bool left) {
  readSecondarySides();
  StiffenerPlacement placed = PlaceStiffener(left ? 1 : 0, 4, WebS / 2, 0.0, 0.0);
  std::shared_ptr<host::ZeLMProfileGeometry> profile = checked(checked(gMacroEnv)->NewProfileGeometry());
  profile->Load(IdSlave, 0);
  const int16_t code = profile->SectionTypeCode();
  const Plane4 plane1 = profile->Plane(1);
  if ((code == 37 || code == 38 || code == 42) &&
      geom->AngleBetween({plane1[0], plane1[1], plane1[2]}, placed.normal) < 2 * std::atan(1.0))
    for (double& c : placed.normal) c = -c;
  return placed;
}

double clZELM_ConStifAngHor::LeastAngleGap(const std::string& section, bool left) {
  if (IDmaster == 0 || IdSlave == 0 || section.empty()) return 0;
  // The plate's normal as the generation ends with it points away from the secondary web on the angle's side: the
  // angle's outstanding leg runs along it.
  const StiffenerPlacement placed = anglePlacement(left);
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), section);
  // A rolled angle on the left stands on its z leg with its y leg out; a right one and a bent plate turn their z leg
  // out along the normal.
  const double reach = left && !common::IsBentPlateCode(legs.code) ? legs.y : legs.z;
  return AngleReachTowardsMainWeb(reach, placed.normal, placed.slaveSide);
}

double clZELM_ConStifAngHor::AngleLapOnStiffener(double plateWidth, double angleGap, double length, double halfWeb,
                                                 double skewOffset, double cosTurn) {
  return std::min(halfWeb + skewOffset + plateWidth - (halfWeb + angleGap) / cosTurn, length);
}

clZELM_ConStifAngHor::AngleLap clZELM_ConStifAngHor::LaidAngleLap(const std::string& plateWidth,
                                                                   const std::string& angleGap,
                                                                   const std::string& length, bool left) {
  return LaidAngleLap(vb::Val(plateWidth), vb::Val(angleGap), vb::Val(length), left);
}

clZELM_ConStifAngHor::AngleLap clZELM_ConStifAngHor::LaidAngleLap(double plateWidth, double angleGap, double length,
                                                                   bool left) {
  AngleLap lap;
  double halfWeb = 0, skewOffset = 0;
  if (IDmaster != 0 && IdSlave != 0) {
    const StiffenerPlacement placed = anglePlacement(left);
    halfWeb = Web / 2;
    skewOffset = placed.skewOffset;
    lap.cosTurn = cosTurnInPlan();
  }
  lap.along = AngleLapOnStiffener(plateWidth, angleGap, length, halfWeb, skewOffset, lap.cosTurn);
  return lap;
}

double clZELM_ConStifAngHor::LeastWidthForStiffenerBolt(double angleGap, double hole, bool left) {
  const AngleLap lap = LaidAngleLap(0.0, angleGap, stiffener_values::kFieldMax, left);
  return hole - lap.along;
}

std::optional<double> clZELM_ConStifAngHor::SecondaryWebAlongAngle(double gap, double plateWidth, double angleGap,
                                                                   bool left) {
  // The fitted end and the angle's start both stand along the main web; the angle runs along the secondary beam.
  const double across = cosTurnInPlan();
  if (across < 1e-9) return std::nullopt;
  // The bolt's hole runs through the web to its far face, the plate's normal pointing away from it: where the turn
  // brings that face nearer the main web, its hole there stands nearer the cut end, by the web's thickness times the
  // turn's tangent; within the touch tolerance it still counts as in the web. Why: turned 45 degrees with the angle
  // on the far side from the main web's approach, a hole laid clear of the end on the angle's face broke 1.12 out of
  // the 7.1 web's other face; turned 10 degrees, the sample's stored bolt broke 0.34 out, a touch.
  const StiffenerPlacement placed = anglePlacement(left);
  const double farNearer = std::max(0.0, placed.slaveSide * placed.normal[1]);
  const double farFace = std::max(0.0, farNearer * WebS / across - common::TouchTolerance());
  return (fittedEndFromMainWebFace(gap, plateWidth) - angleGap) / across + farFace;
}

double clZELM_ConStifAngHor::StiffenerBoltAlong(double edge, double lap, double hole, double least) {
  const double from = std::max(edge, least);
  if (lap <= 0 || from <= lap - hole / 2) return from;
  return std::max(lap / 2, least);
}

double clZELM_ConStifAngHor::LeastStiffenerBoltAlong(double angleGap, double hole, double bolt, double plateThickness,
                                                     const std::string& section, bool left) {
  if (IDmaster == 0 || IdSlave == 0) return 0;
  return LeastStiffenerBoltAlong(anglePlacement(left), angleGap, hole, bolt, plateThickness, section);
}

double clZELM_ConStifAngHor::LeastStiffenerBoltAlong(const StiffenerPlacement& placed, double angleGap, double hole,
                                                     double bolt, double plateThickness, const std::string& section) {
  // The sine of the turn, positive where the web comes nearer on the angle's side (AngleReachTowardsMainWeb).
  const double toward = -placed.slaveSide * placed.normal[1];
  if (std::abs(toward) < 1e-9) return 0;
  double beyond = plateThickness;
  if (toward > 0) {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
    cat->SelectByName(section);
    beyond = cat->WebThickness() * cat->ScaleFactor();
  }
  const double cosTurn = cosTurnInPlan();
  const double least = common::LeastDistanceForHeadRoom(std::atan2(cosTurn, std::abs(toward)), beyond,
                                                        common::BoltEndsOf(hole, bolt)) -
                       angleGap / cosTurn;
  return std::max(0.0, least);
}

std::optional<std::pair<double, double>> clZELM_ConStifAngHor::AngleGapsLappingWeb(const BoltLayout& layout,
                                                                                    double webFrom, double least) {
  const double gap = vb::Val(layout.angleGap), length = vb::Val(layout.length), hole = vb::Val(layout.hole);
  // A greater gap stands the angle's start nearer the secondary beam's end, by the gap over the turn's cosine: the
  // web starts that much sooner along the angle, and the angle laps the stiffener that much less.
  const AngleLap lap = LaidAngleLap(vb::Val(layout.plateWidth), gap, stiffener_values::kFieldMax, layout.left);
  const double from = std::max(least, gap + (webFrom - (length - hole)) * lap.cosTurn);
  // The stiffener keeps the hole of the bolt through it where the site option puts one there, else a lap at all.
  const double to = gap + (lap.along - (layout.singleBolt ? hole : 0.0)) * lap.cosTurn;
  const int decimals = common::DisplayDecimals();
  if (!(from > gap) || common::ShownLowerBound(from, decimals) > common::ShownUpperBound(to, decimals))
    return std::nullopt;
  return std::pair{from, to};
}

std::optional<std::string> clZELM_ConStifAngHor::RefusedBoltLayout(const BoltLayout& layout) {
  const double least = LeastAngleGap(layout.section, layout.left);
  if (auto refusal = stiffener_values::RefusedAngleGap("Stiffener", layout.angleGap, least)) return refusal;
  // A bolt off the angle holds nothing: built, it would stand beside the connection in the stiffener or the web.
  if (!layout.singleBolt && !layout.group) return std::nullopt;
  std::vector<double> spacing = stiffener_values::SpacingDistances(*checked(ctDistColumns), layout.spacing);
  const double edge = vb::Val(layout.edge);
  const double length = vb::Val(layout.length);
  const double hole = vb::Val(layout.hole);
  std::vector<stiffener_values::BoltLineExtent> lines;
  // The bolt through the stiffener where the generator puts it; the group's first bolt one spacing past the edge
  // distance (at it when the list is empty: the group's one bolt), the others at the spacings after it. The angle's
  // ends are free edges: every hole stands at least its radius inside them.
  if (layout.singleBolt) {
    const AngleLap lap = LaidAngleLap(layout.plateWidth, layout.angleGap, layout.length, layout.left);
    // The angle must lap the stiffener by a hole for that bolt to hold it, its hole clear of the angle's start (at
    // the angle gap) and of the stiffener's far edge. A greater gap shortens the lap along the angle by its share
    // over the turn's cosine; a wider stiffener lengthens it one for one.
    if (lap.along < hole - 1e-9) {
      const double gap = vb::Val(layout.angleGap);
      const double most = gap + (lap.along - hole) * lap.cosTurn;
      const int decimals = common::DisplayDecimals();
      if (common::ShownLowerBound(least, decimals) <= common::ShownUpperBound(most, decimals))
        return common::PlacedRefusal(
            "Stiffener",
            std::string(stiffener_values::kAngleGap.caption) + ": allowed " +
                common::RangeText(least, most, decimals) +
                " to lay the angle on the stiffener with the hole of its bolt on both",
            layout.angleGap);
      // No gap the field can hold clears the main web and leaves that lap: the stiffener must be wider, by what the
      // lap lacks at this gap (or at the least one, where this gap is short of it).
      const double width =
          vb::Val(layout.plateWidth) + (hole - lap.along) + std::max(0.0, least - gap) / lap.cosTurn;
      return common::PlacedRefusal(
          "Stiffener",
          common::AllowedRangeText({"Width", common::ValueRule::Number, width, stiffener_values::kFieldMax},
                                   decimals) +
              " to lay the angle on the stiffener beyond the gap that keeps it out of the main beam's web, with the "
              "hole of its bolt on both",
          layout.plateWidth);
    }
    // Turned, the bolt stands where its head clears the main web: the lap must hold its hole there.
    const double least = LeastStiffenerBoltAlong(vb::Val(layout.angleGap), hole, ctBoltDiam->NumericValue(),
                                                 vb::Val(layout.plateThickness), layout.section, layout.left);
    if (least + hole / 2 > lap.along + 1e-9) {
      const int decimals = common::DisplayDecimals();
      const bool byLength = lap.along >= length - 1e-9;
      const std::string words =
          " to lay the bolt through the stiffener where its head clears the main beam's web, its hole on the angle's "
          "lap of the stiffener";
      if (byLength)
        return common::PlacedRefusal(
            "Stiffener",
            common::AllowedRangeText({"Length", common::ValueRule::Number, least + hole / 2, stiffener_values::kFieldMax},
                                     decimals) + words,
            layout.length);
      return common::PlacedRefusal(
          "Stiffener",
          common::AllowedRangeText({"Width", common::ValueRule::Number,
                                    vb::Val(layout.plateWidth) + least + hole / 2 - lap.along,
                                    stiffener_values::kFieldMax},
                                   decimals) + words,
          layout.plateWidth);
    }
    lines.push_back(
        {"Bolts along the angle", "angle", StiffenerBoltAlong(edge, lap.along, hole, least), {}, length, 0, hole});
  }
  double first = edge;
  // With the bolt through the stiffener the group's first spacing parts it from the first web bolt: their holes too
  // stay apart (welded to the stiffener, that spacing only carries the web bolts along).
  if (layout.singleBolt && layout.group && !spacing.empty())
    if (auto refusal = common::RefusedBoltSpacing("Bolts along the angle", {spacing.front()}, hole)) return refusal;
  // The web bolts then start an edge and a spacing in: the words name both fields, and the spacings after the first.
  common::LineFieldNames fields;
  if (!spacing.empty()) {
    first += spacing.front();
    spacing.erase(spacing.begin());
    fields = {"Edge distance and first Bolt spacing adding up to", "Bolt spacing after the first"};
  }
  if (layout.group) lines.push_back({"Bolts along the angle", "angle", first, spacing, length, 0, hole, "", fields});
  // Across the angle the row lies at its distance from the angle's upper edge, within the section's height (a bent
  // plate's along y), its holes clear of both edges.
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), layout.section);
  const double height = common::IsBentPlateCode(legs.code) ? legs.y : legs.z;
  if (height > 0)
    lines.push_back({"Bolt row across the angle", "angle", vb::Val(layout.rowEdge), {}, height, 0, hole});
  // The group holds the angle to the secondary web: a bolt before the beam's fitted end would pass through the angle
  // alone, and one within its hole's radius of that end would cut the hole across it (a main beam made deeper moves
  // the end along the angle). Asked once the members are known (a dialog or a command on them).
  if (layout.group && IDmaster != 0 && IdSlave != 0)
    if (const auto web =
            SecondaryWebAlongAngle(vb::Val(layout.gap), vb::Val(layout.plateWidth), vb::Val(layout.angleGap),
                                   layout.left)) {
      // An angle that laps the secondary web by less than a hole holds no bolt there whatever the spacing: its
      // length is at fault, or its gap, which stands it nearer the secondary beam's end at this length.
      const int decimals = common::DisplayDecimals();
      std::string words = common::AllowedRangeText({"Length", common::ValueRule::Number, *web + hole,
                                                    stiffener_values::kFieldMax},
                                                   decimals) +
                          " to lap the secondary web by the hole of a bolt";
      if (const auto gaps = AngleGapsLappingWeb(layout, *web, least))
        words += ", or at this length a " + std::string(stiffener_values::kAngleGap.caption) + " of " +
                 common::RangeText(gaps->first, gaps->second, decimals);
      lines.push_back({"Bolts through the secondary web", "angle where it laps the secondary web", first, spacing,
                       length, *web, hole, common::PlacedRefusal("Stiffener", words, layout.length), fields});
    }
  if (auto refusal = stiffener_values::RefusedBoltLines(lines)) return refusal;
  // The row stands from the heel at the angle's upper edge: on a rolled angle its holes lie on the leg's flat, clear
  // of the root beside the other leg. Why: a row 9 below the heel of the sample's L 80x8 (flat from 18) was built
  // with its 18 holes wholly in the root.
  if (!(height > 0) || common::IsBentPlateCode(legs.code)) return std::nullopt;
  // The washer and the nut on the leg's inner face sit beside the other leg: an M30's, 57 across, reached 8.5 onto
  // an L 50x5's other leg with the row 25 from the heel.
  std::shared_ptr<host::ZeLMSectionCatalogue> catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  const double otherLeg = common::AngleLegThicknessOf(*catalogue, layout.section), bolt = ctBoltDiam->NumericValue();
  if (auto refusal = common::RefusedNoRoomBesideOtherLeg("Bolt row across the angle", height, otherLeg, hole, bolt))
    return refusal;
  if (auto refusal = common::RefusedInAngleRoot("Bolt row across the angle", vb::Val(layout.rowEdge),
                                                common::AngleFlatOf(*catalogue, layout.section), hole))
    return refusal;
  return common::RefusedBesideOtherLeg("Bolt row across the angle", vb::Val(layout.rowEdge), otherLeg, hole, bolt);
}

// ---- the entry commands ----

// OK redraws as Apply does.
void clZELM_ConStifAngHor::onOk() { onApply(); }

void clZELM_ConStifAngHor::MatchProperties(const std::string& conn_str, const std::string& err_str1,
                                           const std::string& err_str2) {
  matchPicked(kStifAngHorTypeKey, conn_str, err_str1, err_str2);
}

// ---- the type's place in the command layer ----

void installStifAngHorConnectionClass() { InstallStiffenerConnectionClass<C>(StiffenerType::StifAngHor); }

void registerStifAngHorType(com::ClassRegistry& registry) {
  installStifAngHorConnectionClass();
  RegisterMacroClasses(registry, StiffenerType::StifAngHor);
}

}  // namespace quistorben
