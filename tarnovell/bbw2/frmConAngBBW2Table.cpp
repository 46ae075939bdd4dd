// The 107 bindings of the connection's parameters to the dialog's controls, as data, in binding order: parameter
// number, parameter, control, unit, metric and imperial default, precision, and the calls that follow each binding.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/DrawingUnits.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2Table.h"

namespace tarnovell {

namespace bbw2binding {

using C = clZELM_ConAngBBW2;

namespace {

// The decimals the column edges of the cleat legs are shown at in a metric drawing: the one the bolt-line rule works
// them out to.
constexpr int16_t kColumnEdgeDecimals = 1;

// The number slot serves several kinds: the value itself here, 1 or 0 for a flag, a factor for
// from(). defaultValue decides by the kind how to read it.
Default num(double v) { return Default{Default::Number, v}; }
Default txt(const char* t) { return Default{Default::Text, 0, t}; }
Default flag(bool v) { return Default{Default::Flag, v ? 1.0 : 0.0}; }
// A default known only at binding time. The share kinds use factor times a cleat size less minus;
// the offset, material, grade and hole kinds read neither, so they leave both at 0.
Default from(Default::Kind k, double factor = 0, double minus = 0) { return Default{k, factor, "", minus}; }

// Marks the row as a length, so bindParameters passes "mm" or "in" as its unit. The metric and
// imperial defaults are separate figures, not conversions: 120 stands beside 5.
Row len(int32_t id, ParamPtr C::*p, const char* control, Default metric, Default imperial) {
  Row r;
  r.id = id;
  r.param = p;
  r.control = control;
  r.length = true;
  r.metric = metric;
  r.imperial = imperial;
  return r;
}
// Used for names, check boxes and option buttons alike: the row gets no length unit, and its
// parameter is given ValueType(8) after binding.
Row text(int32_t id, ParamPtr C::*p, const char* control, Default metric, Default imperial) {
  Row r;
  r.id = id;
  r.param = p;
  r.control = control;
  r.metric = metric;
  r.imperial = imperial;
  r.text = true;
  return r;
}
// Takes a finished row and returns it with a lower bound, so it can wrap any other builder. With
// inclusive false the bound itself is refused: 0 then means strictly more than 0.
Row bounded(Row r, int16_t min, bool inclusive) {
  r.bound = min;
  r.boundInclusive = inclusive;
  return r;
}
// Bolt rows and columns: two by default, at least one. The row is built as a length and keeps its
// unit text; notLengthImperial is what sets it apart in an imperial drawing.
Row count(int32_t id, ParamPtr C::*p, const char* control) {
  Row r = bounded(len(id, p, control, num(2), num(2)), 1, true);
  r.notLengthImperial = true;
  return r;
}
Row prec(Row r, Precision p) {
  r.precision = p;
  return r;
}
// The list is another parameter than the row's own: an edge or first-row line names the middle
// parameter of its bolt line, and that one receives the flag.
Row spacingOn(Row r, ParamPtr C::*list) {
  r.spacingFlagOn = list;
  return r;
}

}  // namespace

// Built once, on the first call, and shared by every later one. That works because a row holds
// member pointers and control names, nothing of a particular connection or dialog. The vector's
// order is the binding order, and some rows rely on what earlier ones have set.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = [] {
    using K = Default::Kind;
    // A fit gap may be 0, so its bound is inclusive.
    const auto fit = [](int32_t id, ParamPtr C::*p, const char* c, double m = 0, double i = 0) {
      return bounded(len(id, p, c, num(m), num(i)), 0, true);
    };
    // A leg or radius must be more than 0, hence the exclusive bound.
    const auto leg = [](int32_t id, ParamPtr C::*p, const char* c, double m, double i) {
      return bounded(len(id, p, c, num(m), num(i)), 0, false);
    };
    const auto weldThickness = [](int32_t id, ParamPtr C::*p, const char* c) {
      return bounded(len(id, p, c, num(3), num(0.1)), 0, false);
    };
    // weldList makes bindParameters fill the combo box with the weld types once it is bound.
    const auto weld = [](int32_t id, ParamPtr C::*p, const char* c) {
      Row r = text(id, p, c, txt(""), txt(""));
      r.weldList = true;
      return r;
    };
    // A share of a cleat size, less a fixed amount that is given per unit system because it is a
    // length. With a size of 120, a factor of 0.25 and 5 taken off, the default is 25.
    const auto share = [](int32_t id, ParamPtr C::*p, const char* c, K k, double f, double minus = 0,
                          double minusImperial = 0) {
      return prec(len(id, p, c, from(k, f, minus), from(k, f, minusImperial)), Precision::Form);
    };
    // As share, but kept to one decimal in a metric drawing: a quarter of a 50 leg is 12.5, which
    // whole millimetres would lose.
    const auto edge = [&](int32_t id, ParamPtr C::*p, const char* c, K k, double f) {
      return prec(share(id, p, c, k, f), Precision::ColumnEdge);
    };
    // No factor is given, since defaultValue works these out from the beam's height alone. The
    // form's precision applies only in an imperial drawing.
    const auto offset = [](int32_t id, ParamPtr C::*p, const char* c, K k) {
      Row r = prec(len(id, p, c, from(k), from(k)), Precision::OffsetRow);
      return r;
    };
    const auto slot = [](int32_t id, ParamPtr C::*p, const char* c) { return bounded(len(id, p, c, num(0), num(0)), 0, true); };
    // The same bounds and default as a slot, but flagged as no length for the imperial case.
    const auto rotation = [&](int32_t id, ParamPtr C::*p, const char* c) {
      Row r = slot(id, p, c);
      r.notLengthImperial = true;
      return r;
    };
    std::vector<Row> t;
    {
      Row r = text(1, &C::ctcboMaterial, "cboMaterial", from(K::Material), from(K::Material));
      r.materialList = true;
      t.push_back(r);
    }
    // The parameter numbers do not run in table order: 98 is bound second, and 105 to 107 come
    // before 99 to 104. Moving a row changes when it is bound, not its number.
    t.push_back(text(98, &C::CTchkLeng, "chkLeng", flag(false), flag(false)));
    t.push_back(text(16, &C::ctcboFirstProfileType, "cboFirstProfileType", txt(""), txt("")));
    t.push_back(leg(17, &C::cttxtFirstL1, "txtFirstL1", 120, 5));
    t.push_back(leg(18, &C::cttxtFirstL2, "txtFirstL2", 120, 5));
    t.push_back(leg(19, &C::cttxtFirstR, "txtFirstR", 12, 0.5));
    t.push_back(text(20, &C::ctcboSecondProfileType, "cboSecondProfileType", txt("XXX"), txt("")));
    t.push_back(leg(21, &C::cttxtSecondL1, "txtSecondL1", 120, 5));
    t.push_back(leg(22, &C::cttxtSecondL2, "txtSecondL2", 120, 5));
    {
      Row r = leg(23, &C::cttxtSecondR, "txtSecondR", 12, 0.5);
      // This row must stay after both section names and all the legs, which the recount reads, and
      // before row 37, the first whose default is a share of the cleat sizes it sets. Placed
      // later, those defaults would be taken from the sizes the connection held before.
      r.recountCleatsAfter = true;
      t.push_back(r);
    }
    t.push_back(text(2, &C::ctchkFirstSlaveLeft, "chkFirstSlaveLeft", flag(true), flag(true)));
    t.push_back(text(3, &C::ctchkFirstSlaveRight, "chkFirstSlaveRight", flag(true), flag(true)));
    t.push_back(text(4, &C::ctchkSecondSlaveLeft, "chkSecondSlaveLeft", flag(true), flag(true)));
    t.push_back(text(5, &C::ctchkSecondSlaveRight, "chkSecondSlaveRight", flag(true), flag(true)));
    // Upper and lower distances of a beam use the same kind, so by default the cleat stands midway
    // in the height.
    t.push_back(offset(6, &C::cttxtFirstUpperDistU, "txtFirstUpperDistU", K::MainFreeDistance));
    t.push_back(offset(7, &C::cttxtFirstUpperOffset, "txtFirstUpperOffset", K::FirstBeamOffset));
    t.push_back(len(8, &C::cttxtFirstAxisOffset, "txtFirstAxisOffset", num(0), num(0)));
    t.push_back(offset(9, &C::cttxtFirstLowerOffset, "txtFirstLowerOffset", K::FirstBeamOffset));
    t.push_back(offset(10, &C::cttxtFirstUpperDistL, "txtFirstUpperDistL", K::MainFreeDistance));
    t.push_back(offset(11, &C::cttxtSecondUpperDistU, "txtSecondUpperDistU", K::MainFreeDistance));
    t.push_back(offset(12, &C::cttxtSecondUpperOffset, "txtSecondUpperOffset", K::SecondBeamOffset));
    t.push_back(len(13, &C::cttxtSecondAxisOffset, "txtSecondAxisOffset", num(0), num(0)));
    t.push_back(offset(14, &C::cttxtSecondLowerOffset, "txtSecondLowerOffset", K::SecondBeamOffset));
    t.push_back(offset(15, &C::cttxtSecondUpperDistL, "txtSecondUpperDistL", K::MainFreeDistance));
    t.push_back(fit(24, &C::cttxtFitFirstUp, "txtFitFirstUp"));
    t.push_back(fit(25, &C::cttxtFitFirstUpWeb, "txtFitFirstUpWeb"));
    t.push_back(fit(26, &C::cttxtFitFirstUpWebToMain, "txtFitFirstUpWebToMain", 5, 0.2));
    t.push_back(fit(27, &C::cttxtFitFirstLowWeb, "txtFitFirstLowWeb"));
    t.push_back(fit(28, &C::cttxtFitFirstLow, "txtFitFirstLow"));
    t.push_back(fit(29, &C::cttxtFitSecondUp, "txtFitSecondUp"));
    t.push_back(fit(30, &C::cttxtFitSecondUpWeb, "txtFitSecondUpWeb"));
    t.push_back(fit(31, &C::cttxtFitSecondUpWebToMain, "txtFitSecondUpWebToMain", 5, 0.2));
    t.push_back(fit(32, &C::cttxtFitSecondLowWeb, "txtFitSecondLowWeb"));
    t.push_back(fit(33, &C::cttxtFitSecondLow, "txtFitSecondLow"));
    t.push_back(count(34, &C::cttxtColFirst, "txtColFirst"));
    t.push_back(count(35, &C::cttxtRowFirst, "txtRowFirst"));
    // The metric 18 goes with the 16 bolt of row 45; the imperial hole is asked of the bolt
    // definition for that row's 0.5 bolt.
    t.push_back(len(36, &C::cttxtHoleDiamFirst, "txtHoleDiamFirst", num(18), from(K::HoleFirst)));
    t.push_back(
        spacingOn(edge(37, &C::cttxtFirstColLeft, "txtFirstColLeft", K::FirstL1, 0.25), &C::cttxtFirstColMidle));
    t.push_back(share(38, &C::cttxtFirstColMidle, "txtFirstColMidle", K::FirstL1, 0.5));
    t.push_back(edge(39, &C::cttxtFirstColRight, "txtFirstColRight", K::FirstL1, 0.25));
    t.push_back(spacingOn(share(40, &C::cttxtFirstRowUp, "txtFirstRowUp", K::FirstH, 0.25), &C::cttxtFirstRowMiddle));
    t.push_back(share(41, &C::cttxtFirstRowMiddle, "txtFirstRowMiddle", K::FirstH, 0.5));
    t.push_back(share(42, &C::cttxtFirstRowDown, "txtFirstRowDown", K::FirstH, 0.25));
    // The amounts taken off equal the default gap of row 26, 5 or 0.2, but are fixed here: a
    // changed gap default does not carry over.
    t.push_back(share(43, &C::cttxtFirstDistToLastCol, "txtFirstDistToLastCol", K::FirstL1, 0.25, 5, 0.2));
    t.push_back(text(44, &C::cttxtFirstBoltData, "txtFirstBoltData", txt(""), txt("")));
    t.push_back(len(45, &C::ctcboFirstBoltDiam, "cboFirstBoltDiam", num(16), num(0.5)));
    t.push_back(text(46, &C::ctcboFirstGrade, "cboFirstGrade", from(K::Grade), from(K::Grade)));
    t.push_back(spacingOn(edge(47, &C::cttxtSecondColLeft, "txtSecondColLeft", K::SecondL1, 0.25),
                          &C::cttxtSecondColMiddle));
    t.push_back(share(48, &C::cttxtSecondColMiddle, "txtSecondColMiddle", K::SecondL1, 0.5));
    t.push_back(edge(49, &C::cttxtSecondColRight, "txtSecondColRight", K::SecondL1, 0.25));
    t.push_back(count(50, &C::cttxtColSecond, "txtColSecond"));
    t.push_back(count(51, &C::cttxtRowSecond, "txtRowSecond"));
    t.push_back(len(52, &C::cttxtHoleDiamSecond, "txtHoleDiamSecond", num(18), from(K::HoleSecond)));
    t.push_back(spacingOn(share(53, &C::cttxtSecondRowUp, "txtSecondRowUp", K::SecondH, 0.25),
                          &C::cttxtSecondRowMiddle));
    t.push_back(share(54, &C::cttxtSecondRowMiddle, "txtSecondRowMiddle", K::SecondH, 0.5));
    t.push_back(share(55, &C::cttxtSecondRowLow, "txtSecondRowLow", K::SecondH, 0.25));
    t.push_back(share(56, &C::cttxtSecondDistToLastCol, "txtSecondDistToLastCol", K::SecondL1, 0.25, 5, 0.2));
    t.push_back(text(57, &C::cttxtSecondBoltData, "txtSecondBoltData", txt(""), txt("")));
    t.push_back(len(58, &C::ctcboSecondBoltDiam, "cboSecondBoltDiam", num(16), num(0.5)));
    t.push_back(text(59, &C::ctcboSecondGrade, "cboSecondGrade", from(K::Grade), from(K::Grade)));
    t.push_back(count(60, &C::cttxtColMain, "txtColMain"));
    t.push_back(count(61, &C::cttxtRowMain, "txtRowMain"));
    t.push_back(len(62, &C::cttxtHoleDiamMain, "txtHoleDiamMain", num(18), from(K::HoleMain)));
    // The left side's main-beam defaults come from the first beam's cleat, the right side's, from
    // row 69 on, from the second's.
    t.push_back(spacingOn(edge(63, &C::cttxtMainColLeftLC, "txtMainColLeftLC", K::FirstL2, 0.25),
                          &C::cttxtMainColMidleLC));
    t.push_back(share(64, &C::cttxtMainColMidleLC, "txtMainColMidleLC", K::FirstL2, 0.5));
    t.push_back(edge(65, &C::cttxtMainColRightLC, "txtMainColRightLC", K::FirstL2, 0.25));
    t.push_back(spacingOn(share(66, &C::cttxtMainRowUpLC, "txtMainRowUpLC", K::FirstH, 0.25),
                          &C::cttxtMainRowMiddleLC));
    t.push_back(share(67, &C::cttxtMainRowMiddleLC, "txtMainRowMiddleLC", K::FirstH, 0.5));
    t.push_back(share(68, &C::cttxtMainRowLowLC, "txtMainRowLowLC", K::FirstH, 0.25));
    t.push_back(spacingOn(share(69, &C::cttxtMainRowUpRC, "txtMainRowUpRC", K::SecondH, 0.25),
                          &C::cttxtMainRowMiddleRC));
    t.push_back(share(70, &C::cttxtMainRowMiddleRC, "txtMainRowMiddleRC", K::SecondH, 0.5));
    t.push_back(share(71, &C::cttxtMainRowLowRC, "txtMainRowLowRC", K::SecondH, 0.25));
    t.push_back(spacingOn(edge(72, &C::cttxtMainColLeftRC, "txtMainColLeftRC", K::SecondL2, 0.25),
                          &C::cttxtMainColMidleRC));
    t.push_back(share(73, &C::cttxtMainColMidleRC, "txtMainColMidleRC", K::SecondL2, 0.5));
    t.push_back(edge(74, &C::cttxtMainColRightRC, "txtMainColRightRC", K::SecondL2, 0.25));
    t.push_back(text(75, &C::cttxtMainBoltData, "txtMainBoltData", txt(""), txt("")));
    t.push_back(len(76, &C::ctcboMainBoltDiam, "cboMainBoltDiam", num(16), num(0.5)));
    t.push_back(text(77, &C::ctcboMainGrade, "cboMainGrade", from(K::Grade), from(K::Grade)));
    t.push_back(weld(78, &C::ctcboFirstWeldSlave, "cboFirstWeldSlave"));
    t.push_back(weldThickness(79, &C::cttxtFirstThWeldSlave, "txtFirstThWeldSlave"));
    t.push_back(weld(80, &C::ctcboSecondWeldSlave, "cboSecondWeldSlave"));
    t.push_back(weldThickness(81, &C::cttxtSecondThWeldSlave, "txtSecondThWeldSlave"));
    t.push_back(weld(82, &C::ctcboFirstWeldMaster, "cboFirstWeldMaster"));
    t.push_back(weldThickness(83, &C::cttxtFirstThWeldMaster, "txtFirstThWeldMaster"));
    t.push_back(weld(84, &C::ctcboSecondWeldMaster, "cboSecondWeldMaster"));
    t.push_back(weldThickness(85, &C::cttxtSecondThWeldMaster, "txtSecondThWeldMaster"));
    // Just one of the four site options starts selected; ShowTab and DisableControl choose pages
    // and weld fields by it.
    t.push_back(text(86, &C::CToptBolted, "optBolted", flag(true), flag(true)));
    t.push_back(text(87, &C::ctoptWeldMain, "optWeldMain", flag(false), flag(false)));
    t.push_back(text(88, &C::ctoptWeldSlave, "optWeldSlave", flag(false), flag(false)));
    t.push_back(text(89, &C::ctoptWeld, "optWeld", flag(false), flag(false)));
    t.push_back(count(90, &C::cttxtColMainR, "txtColMainR"));
    t.push_back(count(91, &C::cttxtRowMainR, "txtRowMainR"));
    t.push_back(text(92, &C::cttxtFirstProfileType, "txtFirstProfileType", txt(""), txt("")));
    t.push_back(text(93, &C::ctcboProfileFamily, "cboProfileFamily", txt(""), txt("")));
    // The four upper edges start empty. FillNewControl writes them from the first bolt row and the
    // beam's level offset.
    t.push_back(len(94, &C::cttxtUpperEdgeSecond1, "txtUpperEdgeSecond1", txt(""), txt("")));
    t.push_back(len(95, &C::cttxtUpperEdgeSecond2, "txtUpperEdgeSecond2", txt(""), txt("")));
    t.push_back(len(96, &C::cttxtUpperEdgeMainL, "txtUpperEdgeMainL", txt(""), txt("")));
    t.push_back(len(97, &C::cttxtUpperEdgeMainR, "txtUpperEdgeMainR", txt(""), txt("")));
    t.push_back(text(105, &C::ctchkSlotMainBeam, "chkSlotMainBeam", flag(false), flag(false)));
    t.push_back(slot(106, &C::cttxtSlotMainBeam, "txtSlotMainBeam"));
    t.push_back(rotation(107, &C::cttxtRotateMainBeam, "txtRotateMainBeam"));
    t.push_back(text(102, &C::ctchkSlotSecBeam, "chkSlotSecBeam", flag(false), flag(false)));
    t.push_back(slot(103, &C::cttxtSlotSecBeam, "txtSlotSecBeam"));
    t.push_back(rotation(104, &C::cttxtRotateSecBeam, "txtRotateSecBeam"));
    t.push_back(text(99, &C::ctchkSlotFirstBeam, "chkSlotFirstBeam", flag(false), flag(false)));
    t.push_back(slot(100, &C::cttxtSlotFirstBeam, "txtSlotFirstBeam"));
    t.push_back(rotation(101, &C::cttxtRotateFirstBeam, "txtRotateFirstBeam"));
    return t;
  }();
  return table;
}

// Turns a row's default into the value to bind. The cleat sizes in x must already be current, as
// the share kinds multiply them as they stand.
com::Variant defaultValue(const Default& d, bool imperial, const Context& x) {
  const double k = imperial ? 5 : 120;  // the clearance the offsets leave, per unit system
  auto offset = [&](double v) { return com::Variant(common::DerivedLengthAsShown(v, imperial)); };
  auto shared = [&](double base) { return com::Variant(d.number * base - d.minus); };
  switch (d.kind) {
    case Default::Number: return com::Variant(d.number);
    case Default::Text: return com::Variant(std::string(d.text));
    case Default::Flag: return com::Variant(d.number != 0);
    case Default::Material: return com::Variant(x.material);
    case Default::Grade: return com::Variant(x.grade);
    // The clear height between the flanges less k, halved. A metric main beam 300 high with 10
    // flanges gives (300 - 20 - 120) / 2 = 80.
    case Default::MainFreeDistance: return offset((x.masterHeight - 2 * x.masterFlange - k) / 2);
    // A metric beam 300 high gives (300 - 120) / 2 = 90 above and 90 below, leaving 120 between.
    case Default::FirstBeamOffset: return offset((x.firstHeight - k) / 2);
    case Default::SecondBeamOffset: return offset((x.secondHeight - k) / 2);
    case Default::FirstL1: return shared(x.firstL1);
    case Default::FirstL2: return shared(x.firstL2);
    case Default::FirstH: return shared(x.firstH);
    case Default::SecondL1: return shared(x.secondL1);
    case Default::SecondL2: return shared(x.secondL2);
    case Default::SecondH: return shared(x.secondH);
    // The hole kinds stand only in the imperial column of the table; bindParameters leaves these
    // figures unset for a metric drawing, where they are not read.
    case Default::HoleFirst: return com::Variant(x.holeFirst);
    case Default::HoleSecond: return com::Variant(x.holeSecond);
    case Default::HoleMain: return com::Variant(x.holeMain);
  }
  // Reached only by a kind the switch does not list; each kind rows() uses returns above.
  return com::Variant();
}

}  // namespace bbw2binding

// Gathers the figures the defaults depend on, then binds row by row and makes each row's follow-up
// calls before the next. Conn and Accessor must be set, with the beam sizes already in Accessor.
void frmConAngBBW2::bindParameters(bool imperial) {
  using namespace bbw2binding;
  auto& c = *Conn;
  auto& set = *checked(ParamSet);
  Context x;
  {
    // A host that fails to give a material or grade does not stop the binding; the default
    // concerned just stays as Context began it.
    com::ResumeNext rn;
    rn.get(x.material, [&] { return checked(StructSrv)->DefaultProfileMaterial(); });
    rn.get(x.grade, [&] { return checked(StructSrv)->DefaultBoltGrade(); });
  }
  x.masterHeight = Accessor->MasterHeight;
  x.masterFlange = Accessor->MasterFlange;
  x.firstHeight = Accessor->FirstSlaveHeight;
  x.secondHeight = Accessor->SecondSlaveHeight;
  const int16_t unitFlag = static_cast<int16_t>(uniPVEX.toDouble());
  // 0.5 repeats the imperial default of the three bolt diameter rows, so hole and bolt agree;
  // change them together.
  if (imperial) {
    x.holeFirst = checked(c.FirstSlaveBolt)->HoleDiameter(0.5, unitFlag);
    x.holeSecond = checked(c.SecondSlaveBolt)->HoleDiameter(0.5, unitFlag);
    x.holeMain = checked(c.MainBolt)->HoleDiameter(0.5, unitFlag);
  }
  for (const Row& r : rows()) {
    {
      // Read anew for every row: the cleat recount after the legs sets them.
      x.firstL1 = c.FirstSlaveCleatL1;
      x.firstL2 = c.FirstSlaveCleatL2;
      x.firstH = c.FirstSlaveCleatH;
      x.secondL1 = c.SecondSlaveCleatL1;
      x.secondL2 = c.SecondSlaveCleatL2;
      x.secondH = c.SecondSlaveCleatH;
    }
    const ParamPtr& p = c.*(r.param);
    const com::Variant def = defaultValue(imperial ? r.imperial : r.metric, imperial, x);
    const std::string unit = r.length ? (imperial ? "in" : "mm") : "***";
    int16_t precision = -1;
    // Form rows take the form's precision in both unit systems, Own rows keep -1 in both. The
    // other two kinds take the form's precision in an imperial drawing; in a metric one ColumnEdge
    // gets its one decimal and OffsetRow keeps -1.
    if (r.precision == Precision::Form || (r.precision != Precision::Own && imperial)) precision = uniPrec;
    else if (r.precision == Precision::ColumnEdge) precision = kColumnEdgeDecimals;
    const int16_t ninth = (r.notLengthImperial && imperial) ? 0 : -1;
    // Binding comes first; the calls below add to a parameter and control already joined.
    set.BindControl(p, findControl(r.control), def, unit, r.id, -1, 0, precision, ninth);
    if (r.weldList) p->ListItemFlag(-1);
    if (r.text) p->ValueType(8);
    // The box is named outright because a single row has materialList; the weld lists belong to
    // four rows and are found by name.
    if (r.materialList) checked(StructSrv)->FillMaterialCombo(cboMaterial, 1);
    if (r.weldList) checked(StructSrv)->FillWeldTypeCombo(&control<forms::ComboBox>(r.control));
    // This asks whether a bound was given, not whether it is nonzero: a bound of 0 is set too.
    if (r.bound) p->LowerBound(com::Variant(static_cast<int16_t>(*r.bound)), r.boundInclusive ? -1 : 0, -1);
    // The middle parameter's own row comes next in the table, so it is flagged before it is bound.
    if (r.spacingFlagOn) (c.*(r.spacingFlagOn))->SpacingListFlag(-1);
    // An angle's cleat length is its L1 field, a bent plate's its section width. A name the
    // catalogue refuses gives legs of 0, so the column shares that follow start from 0 while the
    // row shares still follow the L1 field.
    if (r.recountCleatsAfter) RecountCleatParam(cboFirstProfileType->Text(), cboSecondProfileType->Text());
  }
}

}  // namespace tarnovell
