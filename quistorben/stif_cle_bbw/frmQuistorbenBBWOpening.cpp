// Opening the dialog: the unit system, the template binding, the members and their section data, the member check,
// the 30 bindings as one table with metric and imperial columns, the lists, the stored values of a stored
// connection, the bolt combos, the first recount and the show.
#include <cmath>
#include <functional>

#include "common/DrawingUnits.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "common/ValueRanges.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"
#include "quistorben/stiffener_dialog/BindingDefaults.h"

namespace quistorben {

using com::checked;
using com::Variant;

namespace {

// How a row's value is shown: a length at the row's precision, or a value without unit.
enum class Shown { Length, Plain };

// One binding: the parameter, its control, the default in each unit system, the constant-default flag in each, the
// precision in each (lengths only) and what follows the row.
struct StifCleBBWBinding : binding_defaults::MemberBinding<StifParam clZELM_QuistorbenBBW::*> {
  Shown shown;
  int16_t constantMetric, constantImperial;
  std::function<int16_t(bool imperial)> precision;
  std::function<void()> after;
};

}  // namespace

void frmQuistorbenBBW::initForm() {
  auto self = enterCall();
  if (readUnits()) {
    uniPrecTh = 5;
    edgePrec = 2;
    initFormImperial();
  } else {
    edgePrec = 1;
    initFormMetric();
  }
  lastEdited = 0;
  prevEdited = 0;
}

void frmQuistorbenBBW::bindRows(bool imperial, int from, int to) {
  using C = clZELM_QuistorbenBBW;
  auto& c = *Conn;
  using namespace binding_defaults;
  // Metric gaps are whole millimetres (halves to even); imperial ones the web as it is.
  const auto gap = [](std::function<double()> metric, std::function<double()> imperialValue) {
    return [metric, imperialValue](bool imp) {
      return imp ? Variant(imperialValue()) : Variant(vb::CInt(metric()));
    };
  };
  // The cope's depths start at the least that takes the secondary beam's flanges off where the stiffener stands,
  // rounded up to the decimals the fit is handed them in, in either unit: rounded down, or the web's thickness in
  // inches, they leave the flanges in the stiffener's way.
  const auto copeGap = [this](std::function<double()> least) {
    return [this, least](bool imp) {
      const double g = common::ShownLowerBound(least(), common::LengthDecimals(imp));
      return imp ? Variant(g) : Variant(vb::CInt(g));
    };
  };
  const auto web = [&c] { return c.Web; };
  const auto text = [&c](StifParam C::*p) { return [&c, p] { (c.*p)->ValueType(8); }; };
  const auto atLeastZero = [this, &c](StifParam C::*p) {
    return [this, &c, p] { fieldBounds.lower(*(c.*p), 0, true); };
  };
  // Precisions: metric lengths unrounded (−1) but where a row says otherwise; imperial `uniPrec` on every length.
  const auto lengthPrec = [this](int16_t metric) {
    return [this, metric](bool imp) { return imp ? uniPrec : metric; };
  };
  const auto plain = [](bool) { return int16_t{-1}; };
  const auto edgeDefault = [this, &c](bool) { return Variant((DefWidStif - c.ctGapProf->NumericValue()) / 2); };

  const StifCleBBWBinding rows[] = {
      {1, &C::ctMaterial, "cboMaterial", both(Variant(std::string())), Shown::Plain, -1, -1, plain,
       text(&C::ctMaterial)},
      {2, &C::ctBothFlan, "optBothFlan", both(Variant(true)), Shown::Plain, -1, -1, plain, text(&C::ctBothFlan)},
      {3, &C::ctOneFlan, "optOneFlan", both(Variant(false)), Shown::Plain, -1, -1, plain, text(&C::ctOneFlan)},
      {4, &C::ctWelded, "optWelded", both(Variant(false)), Shown::Plain, -1, -1, plain, text(&C::ctWelded)},
      {5, &C::ctBolted, "optBolted", both(Variant(true)), Shown::Plain, -1, -1, plain, text(&C::ctBolted)},
      {6, &C::ctLenStif, "txtLength", [&c](bool) { return Variant(c.LenStif); }, Shown::Length, -1, -1,
       lengthPrec(-1), nullptr},
      {7, &C::ctWidStif, "txtWidth", [this](bool) { return Variant(DefWidStif); }, Shown::Length, 0, -1,
       lengthPrec(-1), nullptr},
      {8, &C::ctThickStif, "cboThick",
       [this, &c](bool) { return Variant(checked(c.interf)->DefaultPlateThickness(c.Web, uniPVEX.toLong())); },
       Shown::Length, -1, -1, [this](bool imp) { return imp ? uniPrecTh : int16_t{-1}; }, nullptr},
      {9, &C::ctChamStif, "txtCham", [this](bool) { return Variant(chamferDefault_); }, Shown::Length, 0, 0,
       [this](bool) { return uniPrec; },
       [this, &c] { fieldBounds.lower(*c.ctChamStif, chamferBound_, true); }},
      {10, &C::ctGapProf, "txtGap", gap(web, web), Shown::Length, -1, -1, lengthPrec(-1), nullptr},
      {11, &C::ctGap1, "txtGap1", gap(web, web), Shown::Length, -1, -1, lengthPrec(-1), nullptr},
      {12, &C::ctGap2, "txtGap2", copeGap([&c] { return c.MinDefGap2; }), Shown::Length, -1, -1, lengthPrec(-1),
       nullptr},
      {13, &C::ctGap3, "txtGap3", gap(web, web), Shown::Length, -1, -1, lengthPrec(-1), nullptr},
      {14, &C::ctGap4, "txtGap4", copeGap([&c] { return c.MinDefGap4; }), Shown::Length, -1, -1, lengthPrec(-1),
       nullptr},
      {15, &C::ctGap5, "txtGap5", gap(web, web), Shown::Length, -1, -1, lengthPrec(-1), nullptr},
      {16, &C::ctDistColEdgeL, "txtColEdgeL", edgeDefault, Shown::Length, 0, 0, lengthPrec(1), nullptr},
      {17, &C::ctDistColEdgeR, "txtColEdgeR", edgeDefault, Shown::Length, 0, 0, lengthPrec(1), nullptr},
      {18, &C::ctDistRowEdgeT, "txtRowEdgeT", [this](bool) { return Variant(rowFirst_); }, Shown::Length, 0, 0,
       lengthPrec(1), [&c] { c.ctDistRows->SpacingListFlag(-1); }},
      {19, &C::ctDistRows, "txtDistRows", [this](bool) { return Variant(rowMiddle_); }, Shown::Length, 0, 0,
       [this](bool) { return uniPrec; }, nullptr},
      {20, &C::ctDistRowEdgeB, "txtRowEdgeB", [this](bool) { return Variant(rowLast_); }, Shown::Length, 0, 0,
       lengthPrec(1), nullptr},
      {21, &C::ctNumRows, "txtRows", both(I(2)), Shown::Plain, -1, -1, plain, nullptr},
      // The bolt before its hole: the hole's lower bound is the bolt.
      {23, &C::ctBoltDiam, "cboBoltDiam", byUnit(I(16), Variant(0.5)), Shown::Length, -1, -1, lengthPrec(-1),
       nullptr},
      {22, &C::ctHoleDiam, "txtHoleDiam",
       [this, &c](bool imp) {
         return imp ? Variant(checked(c.bolt)->HoleDiameter(0.5, uniPVEX.toInteger())) : Variant(int16_t{18});
       },
       Shown::Length, -1, -1, lengthPrec(-1),
       [&c] { c.ctHoleDiam->LowerBound(Variant(c.ctBoltDiam->NumericValue()), -1, -1); }},
      {24, &C::ctBoltGrade, "cboGrade", [&c](bool) { return Variant(checked(c.struct_)->DefaultBoltGrade()); },
       Shown::Plain, -1, -1, plain, text(&C::ctBoltGrade)},
      {25, &C::ctBoltData, "txtBoltData", both(Variant(std::string())), Shown::Plain, -1, -1, plain,
       [this, &c] {
         c.ctBoltData->ValueType(8);
         // The weld types are list codes of the host's weld-type lists.
         c.ctWeldMain->ValueType(8);
         c.ctWeldSec->ValueType(8);
         c.ctWeldMain->CodedListFlag(-1);
         c.ctWeldSec->CodedListFlag(-1);
         checked(StructServ)->FillWeldTypeCombo(cboWeldMain);
         StructServ->FillWeldTypeCombo(cboWeldSec);
       }},
      {26, &C::ctWeldSec, "cboWeldSec", both(I(0)), Shown::Plain, -1, -1, plain, nullptr},
      {27, &C::ctWeldMain, "cboWeldMain", both(I(0)), Shown::Plain, -1, -1, plain, nullptr},
      {28, &C::ctThickWeldSec, "txtWeldSec", byUnit(I(3), Variant(0.2)), Shown::Length, -1, -1, lengthPrec(-1),
       atLeastZero(&C::ctThickWeldSec)},
      {29, &C::ctThickWeldMain, "txtWeldMain", byUnit(I(3), Variant(0.2)), Shown::Length, -1, -1, lengthPrec(-1),
       atLeastZero(&C::ctThickWeldMain)},
      {30, &C::ctDoubleSideRibs, "chkDoubleSideRibs", both(Variant(false)), Shown::Plain, -1, -1, plain,
       text(&C::ctDoubleSideRibs)},
  };
  static_assert(sizeof(rows) / sizeof(rows[0]) == 30, "one binding per parameter");

  host::ZeLMFormParamSet& set = *checked(c.param);
  const std::string lengthUnit = imperial ? "in" : "mm";
  for (int r = from; r <= to; ++r) {
    const StifCleBBWBinding& b = rows[r - 1];
    const bool length = b.shown == Shown::Length;
    set.BindControl(c.*(b.param), &control(b.control), b.defaultValue(imperial), length ? lengthUnit : "***", b.id,
                    imperial ? b.constantImperial : b.constantMetric, 0, b.precision(imperial), length ? -1 : 0);
    if (b.after) b.after();
  }
}

void frmQuistorbenBBW::openDialog(bool imperial) {
  auto self = enterCall();
  host::ZeLMStructureService& structure = *checked(checked(Conn)->struct_);

  // Template binding; the service may hand back another connection object, and hands out the events switch.
  bindTemplate("QuistorbenBBW", Conn->param, {Conn->bolt}, [this] { hookBoltCombos(); });

  // Members.
  if (gEditExisting != 0) {
    Conn->idc = gSelConnId;
    Conn->IDmaster = structure.MemberOfConnection(Conn->idc, 0);
    Conn->IdSlave = structure.MemberOfConnection(Conn->idc, 1);
  } else {
    Conn->IDmaster = gFirstPickId;
    Conn->IdSlave = gSecondPickId;
  }

  // Member geometry and what the defaults derive from it.
  {
    host::Point3 p{};
    double mvY = 0, mvPY = 0, mvZ = 0, mvPZ = 0, svY = 0, svPY = 0, svZ = 0, svPZ = 0;
    structure.MemberSectionGeometry(Conn->IDmaster, p, p, p, p, mvY, mvPY, mvZ, mvPZ);
    structure.MemberSectionGeometry(Conn->IdSlave, p, p, p, p, svY, svPY, svZ, svPZ);
    const double sM = structure.MemberScaleFactor(Conn->IDmaster);
    const double webM = structure.MemberWebThickness(Conn->IDmaster);
    const double tfM = structure.MemberFlangeThickness(Conn->IDmaster) * sM;
    const double rM = structure.MemberRootRadius(Conn->IDmaster) * sM;
    const double sS = structure.MemberScaleFactor(Conn->IdSlave);
    const double tfS = structure.MemberFlangeThickness(Conn->IdSlave) * sS;
    const double rS = structure.MemberRootRadius(Conn->IdSlave) * sS;
    host::ZeLMConnectionUtils& utils = *checked(Conn->utils);
    Conn->Web = webM * sM;
    const double hM = (mvZ + mvPZ) * sM, hS = (svZ + svPZ) * sS;
    Conn->LenShStif = hS - 2 * tfS - rS;
    Conn->LenStif = hM - 2 * tfM;
    DefWidStif = mvY * sM;
    if (!imperial) {
      Conn->LenShStif = utils.ToModelLength(Conn->LenShStif, 0, -1);
      Conn->LenStif = vb::Round(Conn->LenStif);
      DefWidStif = utils.ToModelLength(DefWidStif, 0, -1);
    }
    chamferDefault_ = rM;
  }

  // The member check; a refused pair leaves nothing bound or shown.
  if (!Conn->PreGenerate()) {
    forms::Unload(*this);
    return;
  }
  // The bound is the root radius, the least chamfer on a square pair; a skew secondary beam's plate is cut with at
  // least the root radius across the skew whatever the field holds (`BuiltChamfer`), so that a figure stored on the
  // pair square stays usable turned and builds the same plate turned back. The default is that length across the
  // skew, rounded up to the field's decimals as a lower bound is shown (21 / cos 10 degrees is 21.32: 22).
  chamferBound_ = chamferDefault_;
  chamferDefault_ = common::ShownLowerBound(Conn->ChamferMinimum(chamferDefault_), uniPrec);

  // Stored defaults the dialog cannot use give way to its own, said once on the command line.
  const bool onStored = bindOnUsableDefaults([&] {
    bindRows(imperial, 1, 17);
    Conn->CalcHSP();
    CalcDefaultBoltsSpacing(rowFirst_, rowMiddle_, rowLast_, Conn->HSP);
    bindRows(imperial, 18, 30);
  });

  {
    Variant thicknesses;
    checked(Conn->interf)->PlateThicknessList(thicknesses, uniPVEX.toLong(), 1);
    const com::SafeArray& list = thicknesses.array();
    auto* thick = dynamic_cast<forms::ComboBox*>(Conn->ctThickStif->Control());
    for (int32_t i = list.lbound(); i <= list.ubound(); ++i) checked(thick)->AddItem(list.get(i).toString());
  }
  if (gEditExisting != 0) common::ReadStoredParameters(Conn->utils, Conn->idc, Conn->param);
  common::ReadParamSource(Conn->utils, Conn->param);
  for (const StifParam& p : {Conn->ctWeldMain, Conn->ctWeldSec, Conn->ctMaterial, Conn->ctBoltGrade}) p->ValueType(8);
  if (gEditExisting != 0) {
    fillMaterialList(*checked(StructServ), *Conn->ctMaterial, 2);
    Conn->SetHoleDiamRange();
  }
  {
    int32_t idc = Conn->idc;
    checked(Conn->bolt)->BindCombos(cboBoltDiam, cboGrade, Conn->ctBoltData->Value().toString(), Conn->struct_, idc, 1,
                                    Variant(int16_t{1}));
  }
  Conn->param->TransferValues(0);
  // A stored chamfer short of the bound is raised by Update's rule, so that Modify + OK builds what Update builds.
  Start::RaiseChamferToMinimum(*Conn->ctChamStif, *checked(StructServ), Conn->IDmaster, uniPrec);
  if (gEditExisting == 0) fillMaterialList(*checked(StructServ), *Conn->ctMaterial, 2);
  host::ZeLMDefaultsService& defaults = *checked(Conn->DefServ);
  if (onStored) defaults.LoadBoltDefinition(Conn->bolt, 0);

  Conn->CalcHSP();
  CalcStiffenerGeometry();
  if (gEditExisting == 0) {
    // A new connection opens on the width that holds its bolts, where the field shows the dialog's own default (a
    // template's figure is the user's), and the column edges follow it as an edit of the width makes them.
    const double shown = Conn->ctWidStif->NumericValue();
    const bool ownWidth = std::fabs(shown - DefWidStif) < 0.5 * std::pow(10.0, -uniPrec);
    if (ownWidth) writeProposedWidth();
    if (ownWidth && Conn->ctWidStif->NumericValue() != shown) {
      CalcStiffenerGeometry();
      SetColumnEdges();
    } else {
      KeepColumnInWeb();
    }
    if (ownWidth) widthProposed_.proposing(*txtWidth);
  }
  if (gEditExisting == 0) DistributeBoltRows(-1);
  rowsFollow_ = gEditExisting == 0;
  rowsTyped_.setTyped(false);
  MultiPage1->setValue(0);
  if (imperial) checked(EventSwitch)->EventsEnabled(true);

  showForCommand();
}

}  // namespace quistorben
