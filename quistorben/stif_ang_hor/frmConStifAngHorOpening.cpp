// Opening the dialog: the pre-check of the picked members, the unit system, the template binding, the members and
// their section data, the 35 bindings as one table with metric and imperial columns, the lists, the stored values
// of a stored connection, the bolt combos and the show.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"
#include "quistorben/stif_ang_hor/stif_ang_hor_offsets.h"
#include "quistorben/stiffener_dialog/BindingDefaults.h"

namespace quistorben {

using com::checked;
using com::Variant;

namespace {

// One binding: the parameter, its control, the default in each unit system, whether it is a length ("mm"/"in" with
// the imperial precision; else "***" at −1), the ninth flag in each system, and what goes with the row.
struct StifAngHorBinding : binding_defaults::MemberBinding<StifParamPtr clZELM_ConStifAngHor::*> {
  bool length;
  int16_t ninthMetric, ninthImperial;
  std::function<void(bool imperial)> before, after;
};

// The angle's gap from the main web a new connection opens with, in mm and in inches: bound as its field's default,
// and the start of the proposed angle length.
constexpr int16_t kAngleGapMm = 10;
constexpr double kAngleGapIn = 0.4;

}  // namespace

void frmConStifAngHor::readAngleExtents() {
  double extra = 0;
  checked(Conn->struct_)->SectionDimensionsByName(cboTypAng->Text(), A_vY, A_vPY, A_vZ, A_vPZ, extra);
  A_Height = A_vZ + A_vPZ;
}

namespace {

// 100 mm (4 in) reaches past the stiffener only on a narrow main beam: the secondary beam stops beyond the main
// flange's edge, and on a wide flange the web bolt of such an angle would stand in the gap with nothing to hold. The
// angle proposed laps the secondary web (from `webFrom` along it) at least as far as the stiffener, so that the
// default bolt layout (a quarter of the length at each edge) puts the stiffener bolt on the stiffener and the web
// bolt on the web.
double AngleLengthLappingWeb(std::optional<double> webFrom, double least, bool imperial) {
  if (!webFrom) return least;
  return std::max(least, common::RoundedUpToStep(2 * *webFrom, imperial ? 0.5 : 10));
}

}  // namespace

double frmConStifAngHor::defaultAngleLength(bool imperial) const {
  // The defaults of the gap rows that the fit and the angle's start read, as the bindings give them.
  const double gap = imperial ? Conn->Web : vb::CInt(Conn->Web);
  const double angleGap = imperial ? kAngleGapIn : kAngleGapMm;
  return AngleLengthLappingWeb(Conn->SecondaryWebAlongAngle(gap, opening_.width, angleGap, !optRight->isSelected()),
                               imperial ? 4 : 100, imperial);
}

void frmConStifAngHor::writeWidthProposal() {
  double proposed = usualWidth_;
  if (optBolted->isSelected() || optWeldBeam->isSelected()) {
    const double least = Conn->LeastWidthForStiffenerBolt(vb::Val(txtAngGap->Text()), vb::Val(txtHoleDiam->Text()),
                                                          !optRight->isSelected());
    proposed = std::max(proposed, common::ShownLowerBound(least, uniPrec));
  }
  if (proposed == Conn->ctWidStif->NumericValue()) return;
  Conn->ctWidStif->SetNumericValue(Variant(proposed), uniPrec);
  Conn->ctWidStif->UserEdited(false);
}

void frmConStifAngHor::writeAngleLengthProposal() {
  const double gap = vb::Val(txtGap->Text()), angleGap = vb::Val(txtAngGap->Text());
  const bool left = !optRight->isSelected();
  const std::optional<double> webFrom = Conn->SecondaryWebAlongAngle(gap, vb::Val(txtWidth->Text()), angleGap, left);
  const std::optional<double> usualWebFrom = Conn->SecondaryWebAlongAngle(gap, usualWidth_, angleGap, left);
  double proposed = usualAngleLength_;
  if (webFrom && usualWebFrom && *webFrom > *usualWebFrom)
    proposed += AngleLengthLappingWeb(*webFrom - *usualWebFrom, 0, imperial());
  if (proposed == Conn->ctLenAng->NumericValue()) return;
  Conn->ctLenAng->SetNumericValue(Variant(proposed), uniPrec);
  Conn->ctLenAng->UserEdited(false);
}

void frmConStifAngHor::proposePlateAndAngle() {
  if (gEditExisting != 0) return;
  auto& c = *Conn;
  // Written quietly: the bolt line is laid below as the opening lays it, whatever the events switch says now.
  const bool wasOn = eventsOn();
  checked(EventSwitch)->EventsEnabled(false);
  struct Back {
    std::shared_ptr<host::ZeLMEventSwitch> gate;
    bool on;
    ~Back() { gate->EventsEnabled(on); }
  } back{EventSwitch, wasOn};
  usualWidth_ = c.ctWidStif->NumericValue();
  usualAngleLength_ = c.ctLenAng->NumericValue();
  Variant first, middle, last;
  CalcDefaultBoltsSpacing(Variant(usualAngleLength_), first, middle, last);
  const bool defaultLine = txtRows->Text() == "2" && c.ctDistColEdgeL->NumericValue() == first.toDouble() &&
                           c.ctDistColEdgeR->NumericValue() == last.toDouble() &&
                           vb::Val(txtDistColumns->Text()) == middle.toDouble();
  writeWidthProposal();
  writeAngleLengthProposal();
  if (defaultLine && c.ctLenAng->NumericValue() != usualAngleLength_) {
    proposedBoltLine(c.ctLenAng->NumericValue(), first, middle, last);
    for (const auto& [p, v] : {std::pair{c.ctDistColEdgeL, first}, std::pair{c.ctDistColumns, middle},
                               std::pair{c.ctDistColEdgeR, last}}) {
      p->SetNumericValue(v, uniPrec);
      p->UserEdited(false);
    }
  }
  widthProposal_.proposing(*txtWidth);
  angleLengthProposal_.proposing(*txtLenAng);
  boltLineProposal_.proposing(*txtDistColumns);
  usualRowEdge_ = c.ctDistRowEdgeT->NumericValue();
  writeRowEdgeProposal();
  rowEdgeProposal_.proposing(*txtRowEdgeT);
}

void frmConStifAngHor::bindParameters(bool imperial, int from, int to) {
  using C = clZELM_ConStifAngHor;
  auto& c = *Conn;
  using namespace binding_defaults;
  const auto text = [&c](StifParamPtr C::*p) { return [&c, p](bool) { (c.*p)->ValueType(8); }; };
  const auto atLeastZero = [this, &c](StifParamPtr C::*p, int16_t inclusive) {
    return [this, &c, p, inclusive](bool) { fieldBounds.lower(*(c.*p), 0, inclusive != 0); };
  };
  const OpeningValues& v = opening_;

  const StifAngHorBinding rows[] = {
      {1, &C::ctMaterial, "cboMaterial", both(I(0)), false, 0, 0, nullptr, text(&C::ctMaterial)},
      {2, &C::ctBothFlan, "optBothFlan", both(Variant(true)), false, 0, 0, nullptr, text(&C::ctBothFlan)},
      {3, &C::ctOneFlan, "optOneFlan", both(Variant(false)), false, 0, 0, nullptr, text(&C::ctOneFlan)},
      {4, &C::ctLeftAng, "optLeft", both(Variant(true)), false, 0, 0, nullptr, text(&C::ctLeftAng)},
      {5, &C::ctRightAng, "optRight", both(Variant(false)), false, 0, 0, nullptr, text(&C::ctRightAng)},
      {6, &C::ctWelded, "optWelded", both(Variant(false)), false, 0, 0, nullptr, text(&C::ctWelded)},
      {7, &C::ctBolted, "optBolted", both(Variant(true)), false, 0, 0, nullptr, text(&C::ctBolted)},
      {8, &C::ctLenStif, "txtLenStif", both(Variant(v.clearLength)), true, -1, -1, nullptr,
       [this, &c](bool) {
         fieldBounds.lower(*c.ctLenStif, 0, false);
         c.ctLenStif->AuxFlag(0);
       }},
      {9, &C::ctWidStif, "txtWidth", both(Variant(v.width)), true, -1, -1, nullptr, atLeastZero(&C::ctWidStif, 0)},
      {10, &C::ctThickStif, "cboThick", both(Variant(v.thickness)), true, -1, -1,
       [&c](bool imp) {
         if (imp) c.ctThickStif->ValueType(5);
       },
       nullptr},
      // Worked out as the row binds, on the side the rows above show (the stored defaults' side where they hold one).
      {11, &C::ctLenAng, "txtLenAng", computed([this, imperial] { return defaultAngleLength(imperial); }), true, -1,
       -1, nullptr, nullptr},
      {12, &C::ctTypAng, "cboTypAng", both(Variant(std::string())), false, 0, 0, nullptr, text(&C::ctTypAng)},
      {13, &C::ctUpOff, "txtUpOff", byUnit(I(30), Variant(1.2)), true, -1, -1, nullptr, nullptr},
      {14, &C::ctLowOff, "txtLowOff",
       computed([this, &c] { return (SizeS - A_Height) - c.ctUpOff->NumericValue(); }), true, -1, -1, nullptr,
       nullptr},
      {15, &C::ctChamStif, "txtCham", both(Variant(v.chamfer)), true, -1, -1, nullptr,
       atLeastZero(&C::ctChamStif, -1)},
      {16, &C::ctGapProf, "txtGap", computed([&c] { return c.Web; }), true, -1, -1, nullptr, nullptr},
      {17, &C::ctAngGap, "txtAngGap", byUnit(I(kAngleGapMm), Variant(kAngleGapIn)), true, -1, -1, nullptr, nullptr},
      {20, &C::ctDistColEdgeL, "txtColEdgeL", both(v.first), true, -1, -1, nullptr, nullptr},
      {24, &C::ctDistColumns, "txtDistColumns", both(v.middle), true, -1, -1,
       [&c](bool) { c.ctDistColumns->SpacingListFlag(-1); }, nullptr},
      {22, &C::ctDistColEdgeR, "txtColEdgeR", both(v.last), true, -1, -1, nullptr, nullptr},
      {23, &C::ctDistRowEdgeT, "txtRowEdgeT", computed([this] { return A_Height / 2; }), true, -1, -1, nullptr,
       nullptr},
      {25, &C::ctDistRowEdgeB, "txtRowEdgeB",
       computed([this, &c] { return A_Height - c.ctDistRowEdgeT->NumericValue(); }), true, -1, -1, nullptr, nullptr},
      {27, &C::ctNumRows, "txtRows", both(I(2)), false, 0, 0, nullptr, nullptr},
      {31, &C::ctBoltDiam, "cboBoltDiam", byUnit(I(16), Variant(0.5)), true, -1, -1, nullptr, nullptr},
      {29, &C::ctHoleDiam, "txtHoleDiam",
       [this, &c](bool imp) { return imp ? Variant(checked(c.bolt)->HoleDiameter(0.5, uniPVEX.toInteger())) : Variant(int16_t{18}); },
       true, -1, -1, nullptr,
       [&c](bool) { c.ctHoleDiam->LowerBound(Variant(c.ctBoltDiam->NumericValue()), -1, -1); }},
      {32, &C::ctBoltGrade, "cboGrade", [&c](bool) { return Variant(checked(c.struct_)->DefaultBoltGrade()); },
       false, -1, 0, nullptr, text(&C::ctBoltGrade)},
      {33, &C::ctBoltData, "txtBoltData", both(Variant(std::string())), false, 0, 0, nullptr,
       [this, &c](bool) {
         c.ctBoltData->ValueType(8);
         for (const StifParamPtr& p : {c.ctWeldSec, c.ctWeldMain, c.ctWeldAngStif}) p->ValueType(8);
         for (const StifParamPtr& p : {c.ctWeldSec, c.ctWeldMain, c.ctWeldAngStif}) p->ListCodeFlag(-1);
         for (forms::ComboBox* combo : {cboWeldAngSec, cboWeldStif, cboWeldAngStif})
           checked(c.struct_)->FillWeldTypeCombo(combo);
       }},
      {34, &C::ctWeldSec, "cboWeldAngSec", both(I(0)), false, 0, 0, nullptr, nullptr},
      {35, &C::ctWeldMain, "cboWeldStif", both(I(0)), false, 0, 0, nullptr, nullptr},
      {36, &C::ctThickWeldSec, "txtWeldAngSec", byUnit(I(3), Variant(0.2)), true, -1, -1, nullptr,
       atLeastZero(&C::ctThickWeldSec, -1)},
      {37, &C::ctThickWeldMain, "txtWeldStif", byUnit(I(3), Variant(0.2)), true, -1, -1, nullptr,
       atLeastZero(&C::ctThickWeldMain, -1)},
      {38, &C::ctWeldBeam, "optWeldBeam", both(Variant(false)), false, 0, 0, nullptr, text(&C::ctWeldBeam)},
      {39, &C::ctWeldBoth, "optWeldBoth", both(Variant(false)), false, 0, 0, nullptr, text(&C::ctWeldBoth)},
      {40, &C::ctWeldAngStif, "cboWeldAngStif", both(I(0)), false, 0, 0, nullptr, nullptr},
      {41, &C::ctThickWeldAngStif, "txtWeldAngStif", byUnit(I(3), Variant(0.2)), true, -1, -1, nullptr,
       atLeastZero(&C::ctThickWeldAngStif, -1)},
  };
  static_assert(sizeof(rows) / sizeof(rows[0]) == 35, "one binding per parameter");

  host::ZeLMFormParamSet& set = *checked(c.param);
  const std::string lengthUnit = imperial ? "in" : "mm";
  for (int r = from; r <= to; ++r) {
    const StifAngHorBinding& b = rows[r - 1];
    if (b.before) b.before(imperial);
    const int16_t precision = b.length ? common::LengthFieldPrecision(imperial) : int16_t{-1};
    set.BindControl(c.*(b.param), &control(b.control), b.defaultValue(imperial), b.length ? lengthUnit : "***", b.id,
                    -1, 0, precision, imperial ? b.ninthImperial : b.ninthMetric);
    if (b.after) b.after(imperial);
  }
}

void frmConStifAngHor::openDialog(bool imperial) {
  auto self = enterCall();
  host::ZeLMStructureService& structure = *checked(Conn->struct_);

  // Template binding; the template service hands out the events switch of the dialog.
  bindTemplate("ConStifAngHor", Conn->param, {Conn->bolt});

  // Members and connection.
  takeOpeningMembers(structure);

  // Member geometry.
  {
    host::Point3 p{};
    double mvY = 0, mvPY = 0, mvZ = 0, mvPZ = 0, svY = 0, svPY = 0, svZ = 0, svPZ = 0;
    structure.MemberSectionGeometry(Conn->IDmaster, p, p, p, p, mvY, mvPY, mvZ, mvPZ);
    structure.MemberSectionGeometry(Conn->IdSlave, p, p, p, p, svY, svPY, svZ, svPZ);
    const double sM = structure.MemberScaleFactor(Conn->IDmaster);
    const double sS = structure.MemberScaleFactor(Conn->IdSlave);
    host::ZeLMConnectionUtils& utils = *checked(Conn->utils);
    Conn->Web = structure.MemberWebThickness(Conn->IDmaster) * sM;
    Conn->WebR = utils.ToModelLength(Conn->Web, 0, -1);
    Conn->WebS = structure.MemberWebThickness(Conn->IdSlave) * sS;
    SizeS = (svZ + svPZ) * sS;
    Conn->WebSR = utils.ToModelLength(Conn->WebS, 0, -1);
    opening_ = OpeningValues{};
    opening_.clearLength = Conn->StiffenerClearLength(imperial);
    opening_.width = mvY * sM;
    opening_.chamfer = structure.MemberRootRadius(Conn->IDmaster) * sM + (imperial ? 0.2 : 5);
    if (!imperial) opening_.width = utils.ToModelLength(opening_.width, 0, -1);
    StifClearLen = opening_.clearLength;
    opening_.thickness = checked(Conn->interf)->PlateThicknessFor(Conn->WebS, uniPVEX.toLong());
  }

  host::ZeLMDefaultsService& defaults = *checked(Conn->DefServ);
  // Stored defaults the dialog cannot use give way to its own, said once on the command line: the second binding
  // then goes as without stored defaults. An empty section pool ends the command: the binding stops there.
  bool noSections = false, rebinding = false;
  const bool onStored = bindOnUsableDefaults([&] {
    if (noSections) return;
    const bool stored = defaults.HasStoredDefaults() && !rebinding;
    rebinding = true;
    bindParameters(imperial, 1, 11);
    if (stored && SecUpdate() == 1) {
      noSections = true;
      return;
    }
    bindParameters(imperial, 12, 12);
    if (!stored || gEditExisting != 0) {
      if (SecUpdate() == 1) {
        noSections = true;
        return;
      }
      Conn->ctTypAng->UserEdited(true);
    }
    readAngleExtents();
    bindParameters(imperial, 13, 17);
    proposeAngleGap();
    CalcDefaultBoltsSpacing(Variant(Conn->ctLenAng->NumericValue()), opening_.first, opening_.middle, opening_.last);
    bindParameters(imperial, 18, 35);
  });
  if (noSections) {
    Start::EndConStifAngHor();
    return;
  }

  {
    const Variant thicknesses = checked(Conn->interf)->PlateThicknesses(uniPVEX.toLong(), 1);
    const com::SafeArray& list = thicknesses.array();
    for (int32_t i = list.lbound(); i <= list.ubound(); ++i) cboThick->AddItem(list.get(i).toString());
  }
  if (gEditExisting != 0) {
    common::ReadStoredParameters(Conn->utils, Conn->idc, Conn->param);
    readAngleExtents();
    Conn->SetHoleDiamRange();
  }
  common::ReadParamSource(Conn->utils, Conn->param);
  if (gEditExisting != 0) {
    fillMaterialList(structure, *Conn->ctMaterial, 2);
    Conn->SetHoleDiamRange();
  }
  {
    int32_t idc = Conn->idc;
    checked(Conn->bolt)->BindCombos(cboBoltDiam, cboGrade, Conn->ctBoltData->Value().toString(), Conn->struct_, idc, 1,
                                    Variant(com::SafeArray::ofVariants({Variant(int16_t{2}), Variant(int16_t{3})})));
  }
  Conn->param->TransferValues(0);
  if (gEditExisting == 0) fillMaterialList(structure, *Conn->ctMaterial, 2);
  if (onStored) defaults.LoadBoltDefinition(Conn->bolt, 0);
  SetFlanges();
  MultiPage1->setValue(0);

  if (!imperial) {
    auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
    readAngleExtents();
    const int16_t code = checked(catalogue)->SectionTypeOfName(cboTypAng->Text());
    A_Height = angleHeightOf(code, A_vY, A_vPY, A_vZ, A_vPZ);
    Conn->ctLowOff->SetNumericValue(Variant(lowerOffsetOf(SizeS, A_Height, Conn->ctUpOff->NumericValue())), uniPrec);
  } else {
    checked(EventSwitch)->EventsEnabled(true);
  }
  angleGapShown();
  proposePlateAndAngle();

  showForCommand();
}

}  // namespace quistorben
