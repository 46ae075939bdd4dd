// The connection class's data, construction, the dialog-less parameter table, the entry commands (Apply, OK, Update,
// Copy, multiple copy), the hole-diameter bound and Match properties, and the type's place in the command layer.
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"

#include <optional>

#include "common/DrawingUnits.h"
#include "common/geometry/angle_legs.h"
#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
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

using F = clZELM_ConStifAngFlan;

// The parameters in id order (1 to 32).
constexpr FlanParamPtr F::*kFlanById[] = {
    &F::ctMaterial,      &F::ctLenAng,        &F::ctTypAng,        &F::ctGapProf,     &F::ctAngGap,
    &F::ctLeftAng,       &F::ctRightAng,      &F::ctDistColEdgeSB, &F::ctDistColumns, &F::ctDistColEdgeAR,
    &F::ctDistRowEdgeT,  &F::ctDistRowEdgeB,  &F::ctNumColumns,    &F::ctHoleDiam,    &F::ctBoltDiam,
    &F::ctBoltGrade,     &F::ctBoltData,      &F::ctDistColEdgeMB, &F::ctDistColEdgeAL, &F::ctRowT,
    &F::ctRowB,          &F::ctBoltDiamF,     &F::ctBoltGradeF,    &F::ctBoltDataF,   &F::ctWeldSec,
    &F::ctWeldMain,      &F::ctThickWeldSec,  &F::ctThickWeldMain, &F::ctBolted,      &F::ctWeldedMain,
    &F::ctWeldedBeam,    &F::ctWeldedBoth};

// The value objects in the order the constructor makes them: the four site options first.
constexpr FlanParamPtr F::*kFlanCreationOrder[] = {
    &F::ctWeldedMain,    &F::ctWeldedBeam,   &F::ctWeldedBoth,    &F::ctBolted,        &F::ctMaterial,
    &F::ctLeftAng,       &F::ctRightAng,     &F::ctGapProf,       &F::ctAngGap,        &F::ctLenAng,
    &F::ctTypAng,        &F::ctDistColEdgeSB, &F::ctDistColumns,  &F::ctDistColEdgeAR, &F::ctDistRowEdgeT,
    &F::ctDistRowEdgeB,  &F::ctNumColumns,   &F::ctHoleDiam,      &F::ctBoltDiam,      &F::ctBoltGrade,
    &F::ctBoltData,      &F::ctDistColEdgeMB, &F::ctDistColEdgeAL, &F::ctRowT,          &F::ctRowB,
    &F::ctBoltDiamF,     &F::ctBoltGradeF,   &F::ctBoltDataF,     &F::ctWeldSec,       &F::ctWeldMain,
    &F::ctThickWeldSec,  &F::ctThickWeldMain};

// Made text after all registrations, in this order (the web bolt grade is made text right after its own row).
constexpr FlanParamPtr F::*kFlanTextAfterAll[] = {&F::ctMaterial, &F::ctBoltGradeF, &F::ctTypAng, &F::ctWeldSec,
                                              &F::ctWeldMain};

}  // namespace

const std::vector<StifAngFlanParameterRow>& clZELM_ConStifAngFlan::parameterRows() {
  static const std::vector<StifAngFlanParameterRow> rows = [] {
    const com::Variant T(true), Fl(false), empty{std::string()};
    const auto I = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
    return std::vector<StifAngFlanParameterRow>{
        {1, "ctMaterial", I(0), "***", true},
        {2, "ctLenAng", I(100), "mm", false},
        {3, "ctTypAng", com::Variant(std::string("HEA 100")), "", true},
        {4, "ctGapProf", I(0), "mm", false},
        {5, "ctAngGap", I(10), "mm", false},
        {6, "ctLeftAng", T, "***", false},
        {7, "ctRightAng", Fl, "***", false},
        {8, "ctDistColEdgeSB", I(20), "mm", false},
        {9, "ctDistColumns", I(50), "mm", false},
        {10, "ctDistColEdgeAR", I(20), "mm", false},
        {11, "ctDistRowEdgeT", I(20), "mm", false},
        {12, "ctDistRowEdgeB", I(50), "mm", false},
        {13, "ctNumColumns", I(2), "***", false},
        {14, "ctHoleDiam", I(14), "mm", false},
        {15, "ctBoltDiam", I(12), "mm", false},
        {16, "ctBoltGrade", com::Variant(std::string("4.6")), "***", true},
        {17, "ctBoltData", empty, "***", false},
        {18, "ctDistColEdgeMB", I(20), "mm", false},
        {19, "ctDistColEdgeAL", I(20), "mm", false},
        {20, "ctRowT", I(20), "mm", false},
        {21, "ctRowB", I(50), "mm", false},
        {22, "ctBoltDiamF", I(12), "mm", false},
        {23, "ctBoltGradeF", com::Variant(std::string("4.6")), "***", true},
        {24, "ctBoltDataF", empty, "***", false},
        {25, "ctWeldSec", empty, "***", true},
        {26, "ctWeldMain", empty, "***", true},
        {27, "ctThickWeldSec", I(3), "mm", false},
        {28, "ctThickWeldMain", I(3), "mm", false},
        {29, "ctBolted", T, "***", false},
        {30, "ctWeldedMain", Fl, "***", false},
        {31, "ctWeldedBeam", Fl, "***", false},
        {32, "ctWeldedBoth", Fl, "***", false},
    };
  }();
  return rows;
}

FlanParamPtr clZELM_ConStifAngFlan::parameter(int32_t id) const {
  if (id < 1 || id > 32) return nullptr;
  return this->*kFlanById[id - 1];
}

clZELM_ConStifAngFlan::clZELM_ConStifAngFlan() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  for (auto m : kFlanCreationOrder) this->*m = env.NewParamValue();
  bolt = env.NewBoltDefinition();
  BoltF = env.NewBoltDefinition();
  makeServices(kStifAngFlanTypeKey, 2);
}

void clZELM_ConStifAngFlan::initWithOutForm() {
  host::ZeLMParamSet& set = *checked(pparam);
  for (const StifAngFlanParameterRow& r : parameterRows()) {
    const FlanParamPtr& v = parameter(r.id);
    if (r.id == 9) v->SpacingListFlag(-1);
    set.Register(v, r.defaultValue, r.unit, r.id);
    if (r.id == 16) v->ValueType(8);
  }
  for (auto m : kFlanTextAfterAll) (this->*m)->ValueType(8);
}

const std::vector<common::StoredValueRange<F>>& clZELM_ConStifAngFlan::valueRanges() {
  using namespace stiffener_values;
  static const std::vector<common::StoredValueRange<F>> rows = {
      {"txtLenAng", &F::ctLenAng, kLength, "Angle"},
      {"txtGap", &F::ctGapProf, kGap, "Angle"},
      {"txtAngGap", &F::ctAngGap, kAngleGap, "Angle"},
      {"txtColEdgeSB", &F::ctDistColEdgeSB, kEdge, "Holes/Bolts web"},
      {"txtDistColumns", &F::ctDistColumns, kSpacing, "Holes/Bolts web"},
      {"txtColEdgeAR", &F::ctDistColEdgeAR, kEdge, "Holes/Bolts web"},
      {"txtRowEdgeT", &F::ctDistRowEdgeT, kEdge, "Holes/Bolts web"},
      {"txtRowEdgeB", &F::ctDistRowEdgeB, kEdge, "Holes/Bolts web"},
      {"txtColumns", &F::ctNumColumns, kCount, "Holes/Bolts web"},
      {"txtHoleDiam", &F::ctHoleDiam, kHole, "Holes/Bolts web"},
      {"txtColEdgeMB", &F::ctDistColEdgeMB, kEdge, "Holes/Bolts flange"},
      {"txtColEdgeAL", &F::ctDistColEdgeAL, kEdge, "Holes/Bolts flange"},
      {"txtRowT", &F::ctRowT, kEdge, "Holes/Bolts flange"},
      {"txtRowB", &F::ctRowB, kEdge, "Holes/Bolts flange"},
      {"txtWeldSec", &F::ctThickWeldSec, kWeld, "Welds"},
      {"txtWeldMain", &F::ctThickWeldMain, kWeld, "Welds"},
  };
  return rows;
}

const std::vector<stiffener_values::StoredHole<F>>& clZELM_ConStifAngFlan::holes() {
  static const std::vector<stiffener_values::StoredHole<F>> rows = {{&F::ctHoleDiam, &F::ctBoltDiam}, {&F::ctHoleDiam, &F::ctBoltDiamF}};
  return rows;
}

void clZELM_ConStifAngFlan::refuseUnusableStoredValues() {
  stiffener_values::RefuseUnusableStoredValues(
      *this, valueRanges(), holes(),
      [this] { return RefusedBoltLayout(StoredBoltLayout()); });
}

clZELM_ConStifAngFlan::BoltLayout clZELM_ConStifAngFlan::StoredBoltLayout() const {
  using stiffener_values::StoredText;
  using stiffener_values::StoredOn;
  BoltLayout l;
  l.flangeBolt = StoredOn(ctBolted) || StoredOn(ctWeldedBeam);
  l.webBolts = StoredOn(ctBolted) || StoredOn(ctWeldedMain);
  l.section = StoredText(ctTypAng);
  l.length = StoredText(ctLenAng);
  l.webEdge = StoredText(ctDistColEdgeSB);
  l.webSpacing = StoredText(ctDistColumns);
  l.webRow = StoredText(ctDistRowEdgeT);
  l.flangeEdge = StoredText(ctDistColEdgeAL);
  l.flangeRow = StoredText(ctRowT);
  l.angleGap = StoredText(ctAngGap);
  l.gap = StoredText(ctGapProf);
  l.hole = StoredText(ctHoleDiam);
  l.left = StoredOn(ctLeftAng);
  return l;
}

std::optional<std::string> clZELM_ConStifAngFlan::RefusedBoltLayout(const BoltLayout& layout) {
  // The angle stands under the secondary beam's flange and is bolted or welded up to the main beam's: a secondary
  // beam deeper than the set was made for, or a main beam smaller, lifts that flange past the main flange's
  // underside, and the angle would run through the main flange. No field places the angle otherwise.
  if (const double high = AngleIntoMainFlange(layout.section, layout.left, vb::Val(layout.angleGap)); high > 0)
    return "Angle: the secondary beam's upper flange stands " + common::MeasuredText(high) +
           " above the underside of the main beam's upper flange, and the angle beneath it would run into that "
           "flange: the angle fits where the secondary beam's upper flange is no higher than that underside, " +
           common::MeasuredText(high) + " lower";
  if (auto refusal =
          stiffener_values::RefusedAngleGap("Angle", layout.angleGap, LeastAngleGap(layout.section, layout.left)))
    return refusal;
  // A bolt off the angle holds nothing: built, it would stand beside the connection in the flange or the web alone.
  if (!layout.flangeBolt && !layout.webBolts) return std::nullopt;
  const double length = vb::Val(layout.length);
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), layout.section);
  std::vector<stiffener_values::BoltLineExtent> lines;
  // Along the angle, each from its end: the web bolts (which start beyond the main flange's edge, so the whole
  // length is the most they may take) and the flange bolt. Across, the web bolts' row on the web leg (along z) and
  // the flange bolt on the flange leg (along y). The angle's ends and edges are free edges: every hole stands at
  // least its radius inside them.
  const double hole = vb::Val(layout.hole);
  if (layout.webBolts) {
    lines.push_back({"Web bolts along the angle", "angle", vb::Val(layout.webEdge),
                     stiffener_values::SpacingDistances(*checked(ctDistColumns), layout.webSpacing), length, 0,
                     hole});
    // They count from the secondary beam's cut end at the heel and go through its web: their holes beyond the end
    // on both the web's faces (a turned beam's web reaches further along the angle on one of them), and on the angle
    // up to its far end.
    if (const auto web = WebBoltsAlongAngle(layout.left, vb::Val(layout.gap), vb::Val(layout.angleGap), length)) {
      // Their holes, one beside the other, need a hole's width of that stretch each, whatever the spacings: where
      // the angle is too short for as many, its length is at fault, and the stretch grows with it one for one.
      const std::vector<double> spacing =
          stiffener_values::SpacingDistances(*checked(ctDistColumns), layout.webSpacing);
      const double need = static_cast<double>(spacing.size() + 1) * hole;
      if (need > web->to - web->from + 1e-9)
        return common::PlacedRefusal(
            "Angle",
            common::AllowedRangeText({"Length", common::ValueRule::Number, length + need - (web->to - web->from),
                                      stiffener_values::kFieldMax},
                                     common::DisplayDecimals()) +
                " to lay the web bolts' holes on the secondary beam's web beyond its end",
            layout.length);
      lines.push_back({"Web bolts along the angle", "secondary beam's web beyond its end, on the angle",
                       vb::Val(layout.webEdge),
                       stiffener_values::SpacingDistances(*checked(ctDistColumns), layout.webSpacing), web->to,
                       web->from, hole});
    }
    if (legs.z > 0)
      lines.push_back({"Web bolt row across the leg", "leg", vb::Val(layout.webRow), {}, legs.z, 0, hole});
  }
  if (layout.flangeBolt) {
    lines.push_back({"Flange bolt along the angle", "angle", vb::Val(layout.flangeEdge), {}, length, 0, hole});
    // It holds the angle to the main beam's flange: its hole within that flange's edge, which a turned secondary
    // reaches sooner or later along the angle by the bolt's place across its leg.
    if (const auto reach = FlangeBoltReach(layout.left, vb::Val(layout.angleGap), vb::Val(layout.flangeRow), hole))
      lines.push_back({"Flange bolt along the angle", "angle where it lies under the main beam's flange",
                       vb::Val(layout.flangeEdge), {}, *reach + hole / 2, 0, hole});
    if (legs.y > 0)
      lines.push_back({"Flange bolt across the leg", "leg", vb::Val(layout.flangeRow), {}, legs.y, 0, hole});
  }
  if (auto refusal = stiffener_values::RefusedBoltLines(lines)) return refusal;
  // Across its leg each bolt stands from the heel: a rolled angle's hole lies on the leg's flat, clear of the root
  // beside the other leg. Why: a flange bolt 9 from the heel of an L 50x5 (flat from 12) took its 18 hole 9 into the
  // root and the web leg.
  const bool webRow = layout.webBolts && legs.z > 0, flangeRow = layout.flangeBolt && legs.y > 0;
  if (!webRow && !flangeRow) return std::nullopt;
  std::shared_ptr<host::ZeLMSectionCatalogue> catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  const double flat = common::AngleFlatOf(*catalogue, layout.section);
  // The washer and the nut on a leg's inner face sit beside the other leg: an M30's, 57 across, reached onto the
  // other leg of the L 50x5 with the rows 25 from the heel.
  const double otherLeg = common::AngleLegThicknessOf(*catalogue, layout.section);
  if (webRow)
    if (auto refusal = common::RefusedNoRoomBesideOtherLeg("Web bolt row across the leg", legs.z, otherLeg, hole,
                                                           ctBoltDiam->NumericValue()))
      return refusal;
  if (flangeRow)
    if (auto refusal = common::RefusedNoRoomBesideOtherLeg("Flange bolt across the leg", legs.y, otherLeg, hole,
                                                           ctBoltDiamF->NumericValue()))
      return refusal;
  if (webRow)
    if (auto refusal = common::RefusedInAngleRoot("Web bolt row across the leg", vb::Val(layout.webRow), flat, hole))
      return refusal;
  if (flangeRow)
    if (auto refusal = common::RefusedInAngleRoot("Flange bolt across the leg", vb::Val(layout.flangeRow), flat, hole))
      return refusal;
  if (webRow)
    if (auto refusal = common::RefusedBesideOtherLeg("Web bolt row across the leg", vb::Val(layout.webRow), otherLeg,
                                                     hole, ctBoltDiam->NumericValue()))
      return refusal;
  if (flangeRow)
    return common::RefusedBesideOtherLeg("Flange bolt across the leg", vb::Val(layout.flangeRow), otherLeg, hole,
                                         ctBoltDiamF->NumericValue());
  return std::nullopt;
}

// ---- the entry commands ----

// OK finishes the connection without the redraw Apply makes.
void clZELM_ConStifAngFlan::onOk() { applyOrOk(false); }

void clZELM_ConStifAngFlan::MatchProperties(const std::string& conn_str, const std::string& err_str1,
                                            const std::string& err_str2) {
  matchPicked(kStifAngFlanTypeKey, conn_str, err_str1, err_str2);
}

// ---- the type's place in the command layer ----

void installStifAngFlanConnectionClass() { InstallStiffenerConnectionClass<F>(StiffenerType::StifAngFlan); }

void registerStifAngFlanType(com::ClassRegistry& registry) {
  installStifAngFlanConnectionClass();
  RegisterMacroClasses(registry, StiffenerType::StifAngFlan);
}

}  // namespace quistorben
