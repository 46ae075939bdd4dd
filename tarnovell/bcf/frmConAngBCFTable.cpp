// The 96 bindings of the connection's parameters to the dialog's controls, as data for both unit systems: per row
// the control, the parameter, its number, its unit, its metric and imperial default (or the rule that works it out),
// and the settings made on the value object around it. One routine binds them for either unit system; the imperial
// binding takes the slot fields (85-96) before the upper-edge fields (80-83), the metric one after.
#include <algorithm>
#include <optional>
#include <vector>

#include "common/DrawingUnits.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

namespace {

using BC = clZELM_ConAngBCF;

enum class BcfDef {
  Bool,      // metric value 1 True, 0 False
  Number,    // metric and imperial values; whole numbers as Integers
  Text,      // ""
  Material,  // "STEEL"
  Grade,     // the host's default bolt grade
  UpAng,     // the form field UpAng
  FlAng,     // what cboFlAng shows
  LowAng,    // what cboLowAng shows
  Hole,      // metric: the value; imperial: the bolt set's hole for a 0.5 bolt
  Computed,  // offsets and edge distances worked out from the members
  Spacing,   // one of the three values of the default group over a length
};

// Which length a spacing default is laid over.
enum class BcfSpan { None, LenFl, LenLow, FlangeLegs, WidAng, WidLowAng };

struct BcfBinding {
  const char* control;
  std::shared_ptr<host::ZeLMParamValue> BC::*parameter;
  int32_t id;
  bool length;  // "mm"/"in"; else "***"
  BcfDef def;
  double metric = 0, imperial = 0;
  bool text = false;   // value type 8 after the binding
  bool list = false;   // spacing-list flag before the binding
  bool lower = false;  // a lower bound after the binding
  double lowerMetric = 0, lowerImperial = 0;
  bool lowerFirstMetric = true, lowerFirstImperial = true;
  BcfSpan span = BcfSpan::None;
  int part = 0;  // spacing: 0 first edge, 1 spacing, 2 last edge
};

// clang-format off
const std::vector<BcfBinding>& bcfBindings() {
  using D = BcfDef;
  using S = BcfSpan;
  static const std::vector<BcfBinding> rows = {
    {"optBolted", &BC::ctBolted, 1, false, D::Bool, 1, 1, true},
    {"optWeldCol", &BC::ctWeldCol, 2, false, D::Bool, 0, 0, true},
    {"optWeldBeam", &BC::ctWeldBeam, 3, false, D::Bool, 0, 0, true},
    {"optWelded", &BC::ctWeldBoth, 4, false, D::Bool, 0, 0, true},
    {"chkLeng", &BC::CTchkLeng, 84, false, D::Bool, 0, 0, true},
    {"cboMaterial", &BC::ctMaterial, 5, false, D::Material},
    {"cboUpAng", &BC::ctTypUpAng, 6, false, D::UpAng, 0, 0, true},
    {"txtLenTopAng", &BC::ctLenUpAng, 7, true, D::Number, 120, 4},
    {"cboFlAng", &BC::ctTypFlAng, 8, false, D::FlAng, 0, 0, true},
    {"txtLenFlAng", &BC::ctLenFlAng, 9, true, D::Number, 120, 4, false, false, true, 0, 0, false, false},
    {"cboLowAng", &BC::ctTypLowAng, 10, false, D::LowAng, 0, 0, true},
    {"txtLenBotAng", &BC::ctLenLowAng, 11, true, D::Number, 120, 4, false, false, true, 0, 0, false, false},
    {"txtUpOff", &BC::ctUpOff, 12, true, D::Computed},
    {"txtDistAxes", &BC::ctDistAxes, 14, true, D::Computed},
    {"txtLowOff", &BC::ctLowOff, 13, true, D::Computed},
    {"txtGapProf", &BC::ctGapProf, 15, true, D::Number, 10, 0.4},
    {"chkLeft", &BC::ctLeftAng, 16, false, D::Bool, 1, 1, true},
    {"chkRight", &BC::ctRightAng, 17, false, D::Bool, 1, 1, true},
    {"chkUp", &BC::ctUpAng, 18, false, D::Bool, 0, 0, true},
    {"chkDown", &BC::ctLowAng, 19, false, D::Bool, 0, 0, true},
    {"txtColEdgeLW", &BC::ctDistColEdgeLW, 20, true, D::Number, 0, 0},
    {"txtDistColMW", &BC::ctDistColMW, 21, false, D::Number, 0, 0, false, true},
    {"txtColEdgeRW", &BC::ctDistColEdgeRW, 22, true, D::Number, 0, 0},
    {"txtColEdgePrW", &BC::ctDistColEdgePrW, 23, true, D::Computed},
    {"txtRowEdgeTW", &BC::ctDistRowEdgeTW, 24, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenFl, 0},
    {"txtDistRowsW", &BC::ctDistRowsW, 25, false, D::Spacing, 0, 0, false, true, false, 0, 0, true, true, S::LenFl, 1},
    {"txtRowEdgeBW", &BC::ctDistRowEdgeBW, 26, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenFl, 2},
    {"txtNumRowsW", &BC::ctNumRowsW, 27, false, D::Number, 2, 2},
    {"txtNumColW", &BC::ctNumColumnsW, 28, false, D::Number, 2, 2},
    {"txtHoleDiamW", &BC::ctHoleDiamW, 29, true, D::Hole, 18, 0, false, false, true, 12, 0.5, false, true},
    {"cboBoltDiamW", &BC::ctBoltDiamW, 30, true, D::Number, 16, 0.5},
    {"cboGradeW", &BC::ctBoltGradeW, 31, false, D::Grade, 0, 0, true},
    {"txtBoltDataW", &BC::ctBoltDataW, 32, false, D::Text, 0, 0, true},
    {"txtColEdgeLF", &BC::ctDistColEdgeLF, 33, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::FlangeLegs, 0},
    {"txtDistColMF", &BC::ctDistColMF, 34, false, D::Spacing, 0, 0, false, true, false, 0, 0, true, true, S::FlangeLegs, 1},
    {"txtColEdgeRF", &BC::ctDistColEdgeRF, 35, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::FlangeLegs, 2},
    // The imperial default has no metric counterpart to follow: 1.2 in is the inch value nearest the 30 mm.
    {"txtColEdgePrF", &BC::ctDistColEdgePrF, 36, true, D::Number, 30, 1.2},
    {"txtRowEdgeTF", &BC::ctDistRowEdgeTF, 37, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenLow, 0},
    {"txtDistRowsF", &BC::ctDistRowsF, 38, false, D::Spacing, 0, 0, false, true, false, 0, 0, true, true, S::LenLow, 1},
    {"txtRowEdgeBF", &BC::ctDistRowEdgeBF, 39, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenLow, 2},
    {"txtNumRowsF", &BC::ctNumRowsF, 40, false, D::Number, 2, 2},
    {"txtNumColF", &BC::ctNumColumnsF, 41, false, D::Number, 2, 2},
    {"txtHoleDiamF", &BC::ctHoleDiamF, 42, true, D::Hole, 18, 0, false, false, true, 12, 0.5, false, true},
    {"cboBoltDiamF", &BC::ctBoltDiamF, 43, true, D::Number, 16, 0.5},
    {"cboGradeF", &BC::ctBoltGradeF, 44, false, D::Grade, 0, 0, true},
    {"txtBoltDataF", &BC::ctBoltDataF, 45, false, D::Text, 0, 0, true},
    {"txtColLWA", &BC::ctDistColLWAng, 46, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::WidAng, 0},
    {"txtDistColWAng", &BC::ctDistColWAng, 47, false, D::Spacing, 0, 0, false, true, false, 0, 0, true, true, S::WidAng, 1},
    {"txtColRWA", &BC::ctDistColRWAng, 48, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::WidAng, 2},
    {"txtRowEdgeTWA", &BC::ctDistRowTWAng, 49, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenFl, 0},
    {"txtDistRowsWAng", &BC::ctDistRowsWAng, 50, false, D::Spacing, 0, 0, false, true, false, 0, 0, true, true, S::LenFl, 1},
    {"txtRowEdgeBWA", &BC::ctDistRowBWAng, 51, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenFl, 2},
    {"txtNumRowsCW", &BC::ctNumRowsWAng, 52, false, D::Number, 2, 2},
    {"txtNumColCW", &BC::ctNumColumnsWAng, 53, false, D::Number, 2, 2},
    {"txtHoleDiamCW", &BC::ctHoleDiamWAng, 54, true, D::Hole, 14, 0},
    {"txtColLFA", &BC::ctDistColLFAng, 55, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenLow, 0},
    {"txtDistColFAng", &BC::ctDistColFAng, 56, false, D::Spacing, 0, 0, false, true, false, 0, 0, true, true, S::LenLow, 1},
    {"txtColRFA", &BC::ctDistColRFAng, 57, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::LenLow, 2},
    {"txtRowEdgeTFA", &BC::ctDistRowTFAng, 58, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::WidLowAng, 0},
    {"txtDistRowsFAng", &BC::ctDistRowsFAng, 59, false, D::Spacing, 0, 0, false, true, false, 0, 0, true, true, S::WidLowAng, 1},
    {"txtRowEdgeBFA", &BC::ctDistRowBFAng, 60, true, D::Spacing, 0, 0, false, false, false, 0, 0, true, true, S::WidLowAng, 2},
    {"txtNumRowsCF", &BC::ctNumRowsFAng, 61, false, D::Number, 2, 2},
    {"txtNumColCF", &BC::ctNumColumnsFAng, 62, false, D::Number, 2, 2},
    {"txtHoleDiamC", &BC::ctHoleDiamFAng, 63, true, D::Hole, 18, 0, false, false, true, 12, 0.5, false, true},
    {"cboBoltDiamC", &BC::ctBoltDiamFAng, 64, true, D::Number, 16, 0.5},
    {"cboGradeC", &BC::ctBoltGradeFAng, 65, false, D::Grade, 0, 0, true},
    {"txtBoltDataC", &BC::ctBoltDataFAng, 66, false, D::Text, 0, 0, true},
    {"cboWeldFlCol", &BC::ctWeldFlCol, 67, false, D::Number, 0, 0},
    {"cboWeldFlBeam", &BC::ctWeldFlBeam, 68, false, D::Number, 0, 0},
    {"cboWeldWebCol", &BC::ctWeldWebCol, 69, false, D::Number, 0, 0},
    {"cboWeldWebBeam", &BC::ctWeldWebBeam, 70, false, D::Number, 0, 0},
    {"txtThWeldFlCol", &BC::ctThWeldFlCol, 71, true, D::Number, 3, 0.2, false, false, true},
    {"txtThWeldFlBeam", &BC::ctThWeldFlBeam, 72, true, D::Number, 3, 0.2, false, false, true},
    {"txtThWeldWebCol", &BC::ctThWeldWebCol, 73, true, D::Number, 3, 0.2, false, false, true},
    {"txtThWeldWebBeam", &BC::ctThWeldWebBeam, 74, true, D::Number, 3, 0.2, false, false, true},
    {"txtLen2FlAng", &BC::cttxtLen2FlAng, 75, true, D::Number, 0, 0, false, false, true},
    {"txtRFlAng", &BC::cttxtRFlAng, 76, true, D::Number, 0, 0, false, false, true},
    {"txtLen2BotAng", &BC::cttxtLen2BotAng, 77, true, D::Number, 0, 0, false, false, true},
    {"txtRBotAng", &BC::cttxtRBotAng, 78, true, D::Number, 0, 0, false, false, true},
    {"cboProfileFamily", &BC::ctcboProfileFamily, 79, false, D::Text, 0, 0, true},
    {"txtBWUE", &BC::cttxtBWUE, 80, true, D::Text},
    {"txtBFUE", &BC::cttxtBFUE, 81, true, D::Text},
    {"txtColumnUpUE", &BC::cttxtColumnUpUE, 82, true, D::Text},
    {"txtColumnLeftUE", &BC::cttxtColumnLeftUE, 83, true, D::Text},
    {"chkSlotBeamWeb", &BC::ctchkSlotBeamWeb, 85, false, D::Bool, 0, 0, true},
    {"txtSlotBeamWeb", &BC::cttxtSlotBeamWeb, 86, true, D::Number, 0, 0, false, false, true},
    {"txtRotateBeamWeb", &BC::cttxtRotateBeamWeb, 87, true, D::Number, 0, 0, false, false, true},
    {"chkSlotBeamFlange", &BC::ctchkSlotBeamFlange, 88, false, D::Bool, 0, 0, true},
    {"txtSlotBeamFlange", &BC::cttxtSlotBeamFlange, 89, true, D::Number, 0, 0, false, false, true},
    {"txtRotateBeamFlange", &BC::cttxtRotateBeamFlange, 90, true, D::Number, 0, 0, false, false, true},
    {"chkSlotBeamColF", &BC::CTchkSlotBeamColF, 91, false, D::Bool, 0, 0, true},
    {"txtSlotBeamColF", &BC::CTtxtSlotBeamColF, 92, true, D::Number, 0, 0, false, false, true},
    {"txtRotateBeamColF", &BC::CTtxtRotateBeamColF, 93, true, D::Number, 0, 0, false, false, true},
    {"chkSlotBeamColW", &BC::CTchkSlotBeamColW, 94, false, D::Bool, 0, 0, true},
    {"txtSlotBeamColW", &BC::CTtxtSlotBeamColW, 95, true, D::Number, 0, 0, false, false, true},
    {"txtRotateBeamColW", &BC::CTtxtRotateBeamColW, 96, true, D::Number, 0, 0, false, false, true},
  };
  return rows;
}
// clang-format on

bool bcfIsCount(int32_t id) {
  return id == 27 || id == 28 || id == 40 || id == 41 || id == 52 || id == 53 || id == 61 || id == 62;
}
bool bcfIsRotation(int32_t id) { return id == 87 || id == 90 || id == 93 || id == 96; }
// The imperial lengths and spacing lists shown at the dialog's precision; the bent-plate legs, the slots and the
// upper edges raw.
bool bcfShownAtPrecision(int32_t id) { return !(id >= 75 && id <= 78) && !(id >= 80 && id <= 96); }
// The web cleats' upper and lower offsets and their axis distance: every rule works them out to one decimal in a metric
// drawing, so their boxes are bound to show that decimal (no more): what is shown and stored is the figure the cleats
// are placed by.
bool bcfIsOffset(int32_t id) { return id == 12 || id == 13 || id == 14; }
constexpr int16_t kMetricOffsetDecimals = 1;

}  // namespace

double frmConAngBCF::BeamHeight() const { return BeamPerpendicular ? S_vZ + S_vPZ : ClearHeight; }

void frmConAngBCF::bindParameters(bool imperial) {
  using com::checked;
  using com::Variant;
  auto& c = *Conn;
  auto& set = *checked(c.param);
  auto structure = checked(c.struct_);
  const std::string grade = structure->DefaultBoltGrade();
  const int16_t unitFlag = vb::CInt(uniPVEX.toDouble());
  auto num = [](const ParamPtr& p) {
    p->ControlEdited(true);
    return p->NumericValue();
  };
  auto round1 = [&](double v) { return common::DerivedLengthAsShown(v, imperial); };
  std::optional<double> plateWidth;
  double H = 0;
  // The default group over one length, computed at the first binding of its three.
  com::Variant group[3];

  auto spanLength = [&](BcfSpan span) -> double {
    switch (span) {
      case BcfSpan::LenFl: return num(c.ctLenFlAng);
      case BcfSpan::LenLow: return num(c.ctLenLowAng);
      case BcfSpan::FlangeLegs: return AL_vZ + AL_vPZ;
      case BcfSpan::WidAng: return WidAng;
      case BcfSpan::WidLowAng: return WidLowAng;
      case BcfSpan::None: break;
    }
    return 0;
  };
  auto defaultOf = [&](const BcfBinding& r) -> Variant {
    const double v = imperial ? r.imperial : r.metric;
    switch (r.def) {
      case BcfDef::Bool: return Variant(r.metric != 0);
      case BcfDef::Number:
        if (v == static_cast<int16_t>(v)) return Variant(static_cast<int16_t>(v));
        return Variant(v);
      case BcfDef::Text: return Variant(std::string());
      case BcfDef::Material: return Variant(std::string("STEEL"));
      case BcfDef::Grade: return Variant(grade);
      case BcfDef::UpAng: return Variant(UpAng);
      case BcfDef::FlAng: return Variant(cboFlAng->Text());
      case BcfDef::LowAng: return Variant(cboLowAng->Text());
      case BcfDef::Hole: {
        if (!imperial) return Variant(static_cast<int16_t>(r.metric));
        auto bolt = r.id == 29 ? c.BoltW : r.id == 42 ? c.BoltF : c.BoltC;
        return Variant(checked(bolt)->HoleDiameter(0.5, unitFlag));
      }
      case BcfDef::Spacing: {
        if (r.part == 0) {
          group[0] = group[1] = group[2] = Variant();
          common::CalcDefaultBoltsSpacing(group[0], group[1], group[2], spanLength(r.span), imperial);
        }
        return group[r.part];
      }
      case BcfDef::Computed: break;
    }
    const double L = plateWidth ? *plateWidth : num(c.ctLenFlAng);
    switch (r.id) {
      // The upper offset of a cleat centred on the beam's axis (the default length 120 in millimetres).
      case 12: return Variant(round1(column_cleat::upperOffsetOf(H, imperial ? num(c.ctLenFlAng) : 120, 0)));
      case 14: return Variant(round1(column_cleat::axisDistanceOf(H, L, num(c.ctUpOff))));
      case 13: return Variant(round1(column_cleat::lowerOffsetOf(H, L, num(c.ctUpOff))));
      case 23: return imperial ? Variant(WidAng / 4 - 0.4) : Variant(vb::CInt(WidAng / 4 - 10));
      default: break;
    }
    return Variant();
  };

  std::vector<const BcfBinding*> order;
  for (const auto& r : bcfBindings()) order.push_back(&r);
  if (imperial) {
    // The imperial binding takes the slot fields before the upper-edge fields.
    std::stable_partition(order.begin(), order.end(), [](const BcfBinding* r) { return r->id < 80 || r->id > 83; });
  }
  for (const BcfBinding* r : order) {
    const auto& p = c.*(r->parameter);
    if (r->id == 67) {
      // The weld types hold the code of the chosen list item; the host fills their lists.
      for (const auto& w : {c.ctWeldFlCol, c.ctWeldFlBeam, c.ctWeldWebCol, c.ctWeldWebBeam}) w->ValueType(8);
      for (const auto& w : {c.ctWeldFlCol, c.ctWeldFlBeam, c.ctWeldWebCol, c.ctWeldWebBeam}) w->UseItemCodes(-1);
      for (forms::ComboBox* combo :
           {&control<forms::ComboBox>("cboWeldFlCol"), &control<forms::ComboBox>("cboWeldFlBeam"),
            &control<forms::ComboBox>("cboWeldWebCol"), &control<forms::ComboBox>("cboWeldWebBeam")})
        structure->FillWeldTypeCombo(combo);
    }
    if (r->list) p->SpacingListFlag(-1);
    const std::string unit = r->length ? (imperial ? "in" : "mm") : (r->list && imperial ? "in" : "***");
    const int16_t a = (r->id == 13 || r->id == 14) ? 0 : -1;
    int16_t precision = -1;
    if (imperial && (r->length || r->list) && bcfShownAtPrecision(r->id))
      precision = uniPrec;
    else if (!imperial && bcfIsOffset(r->id))
      precision = kMetricOffsetDecimals;
    const int16_t last = imperial && (bcfIsCount(r->id) || bcfIsRotation(r->id)) ? 0 : -1;
    set.BindControl(p, &control(r->control), defaultOf(*r), unit, r->id, a, 0, precision, last);
    if (r->text) p->ValueType(8);
    if (r->lower) {
      const double m = imperial ? r->lowerImperial : r->lowerMetric;
      const bool first = imperial ? r->lowerFirstImperial : r->lowerFirstMetric;
      p->LowerBound(m == static_cast<int16_t>(m) ? Variant(static_cast<int16_t>(m)) : Variant(m), first ? -1 : 0, -1);
    }
    if (r->id == 8) {
      // A bent-plate web cleat places the cleat by its plate width.
      com::ResumeNext rn;
      rn([&] { plateWidth = BentPlateWidth(gMacroEnv, c.ctTypFlAng->Value().toString()); });
    }
    if (r->id == 11) {
      c.ctMaterial->ValueType(8);
      set.TransferValues(0);
      H = BeamHeight();
    }
  }
}

}  // namespace tarnovell
