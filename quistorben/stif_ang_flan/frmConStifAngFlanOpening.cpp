// Opening the dialog: the pre-check of the picked members, the unit system, the template binding, the members and
// the angle section, the 32 bindings as one table with metric and imperial columns, the lists, the stored values of
// a stored connection, the bolt combos and the show.
#include <functional>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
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
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"
#include "quistorben/stiffener_dialog/BindingDefaults.h"

namespace quistorben {

using com::checked;
using com::Variant;

namespace {

// One binding: the parameter's id, its control, the default in each unit system, whether it is a length ("mm" or
// "in", at the imperial precision in an imperial drawing), its unit text when it is no length, and what follows it.
struct StifAngFlanBinding : binding_defaults::Binding {
  bool length;
  const char* otherUnit;
  std::function<void()> after;
};

}  // namespace

void frmConStifAngFlan::readAngleDimensions() {
  double extra = 0;
  checked(Conn->struct_)->SectionDimensionsByName(cboTypAng->Value().toString(), A_vY, A_vPY, A_vZ, A_vPZ, extra);
  LegDist[0] = A_vPZ + A_vZ;
  LegDist[1] = A_vPY + A_vY;
}

void frmConStifAngFlan::openDialog(bool imperial) {
  auto self = enterCall();
  std::shared_ptr<host::ZeLMFormParamSet> set = checked(Conn->param);
  std::shared_ptr<host::ZeLMStructureService> structure = checked(Conn->struct_);

  // Template binding; the template service hands out the events switch of the dialog.
  bindTemplate("ConStifAngFlan", set, {Conn->bolt, Conn->BoltF});
  auto& c = *Conn;

  // Members and connection.
  takeOpeningMembers(*structure);
  {
    host::Point3 p{};
    double vY = 0, d = 0;
    const double s = structure->MemberScaleFactor(c.IDmaster);
    structure->MemberSectionGeometry(c.IDmaster, p, p, p, p, vY, d, d, d);
    M_vY = s * vY;
    Web = s * structure->MemberWebThickness(c.IDmaster);
  }

  using namespace binding_defaults;
  const auto text = [&c](int32_t id) { return [&c, id] { c.parameter(id)->ValueType(8); }; };
  const auto atLeastZero = [this, &c](int32_t id, int16_t inclusive) {
    return [this, &c, id, inclusive] { fieldBounds.lower(*c.parameter(id), 0, inclusive != 0); };
  };
  Variant first, middle, last;  // the default web columns over LegDist(2)
  // The flange bolt's place along the angle: the span from the angle's end to the main flange's edge, halved.
  double spanMB = 0, spanAL = 0;

  const StifAngFlanBinding rows[] = {
      {3, "cboTypAng", both(Variant(std::string())), false, "***", text(3)},
      {1, "cboMaterial", both(I(0)), false, "", text(1)},
      {2, "txtLenAng", byUnit(I(200), I(8)), true, "", [this, &c] { fieldBounds.lower(*c.ctLenAng, 0, false); }},
      {4, "txtGap", computed([this] { return Web; }), true, "", nullptr},
      {5, "txtAngGap", byUnit(I(10), Variant(0.4)), true, "", atLeastZero(5, -1)},
      {6, "optLeft", both(Variant(true)), false, "***", text(6)},
      {7, "optRight", both(Variant(false)), false, "***", text(7)},
      {8, "txtColEdgeSB", [&](bool) { return first; }, true, "", nullptr},
      {9, "txtDistColumns", [&](bool) { return middle; }, true, "", nullptr},
      {10, "txtColEdgeAR", [&](bool) { return last; }, true, "", nullptr},
      {11, "txtRowEdgeT", computed([this] { return 0.5 * LegDist[0]; }), true, "", nullptr},
      {12, "txtRowEdgeB", computed([this, &c] { return LegDist[0] - c.ctDistRowEdgeT->NumericValue(); }), true, "",
       nullptr},
      {13, "txtColumns", both(I(2)), false, "***", nullptr},
      {15, "cboBoltDiam", byUnit(I(16), Variant(0.5)), true, "", nullptr},
      {14, "txtHoleDiam",
       [this, &c](bool imp) {
         return imp ? Variant(checked(c.bolt)->HoleDiameter(0.5, static_cast<int16_t>(uniPVEX.toInteger())))
                    : Variant(int16_t{18});
       },
       true, "", [&c] { c.ctHoleDiam->LowerBound(Variant(c.ctBoltDiam->NumericValue()), -1, -1); }},
      {16, "cboGrade", [&c](bool) { return Variant(checked(c.struct_)->DefaultBoltGrade()); }, false, "", text(16)},
      {17, "txtBoltData", both(Variant(std::string())), false, "***", text(17)},
      {18, "txtColEdgeMB", [&](bool imp) { return imp ? Variant(spanMB) : Variant(vb::CInt(spanMB)); }, true, "",
       nullptr},
      {19, "txtColEdgeAL", [&](bool imp) { return imp ? Variant(spanAL) : Variant(vb::CInt(spanAL)); }, true, "",
       nullptr},
      {20, "txtRowT", computed([this] { return LegDist[1] / 2; }), true, "", nullptr},
      {21, "txtRowB", computed([this, &c] { return LegDist[1] - c.ctRowT->NumericValue(); }), true, "", nullptr},
      {22, "cboBoltDiamF", byUnit(I(16), Variant(0.5)), true, "", nullptr},
      {23, "cboGradeF", [&c](bool) { return Variant(checked(c.struct_)->DefaultBoltGrade()); }, false, "***", text(23)},
      {24, "txtBoltDataF", both(Variant(std::string())), false, "***", text(24)},
      {25, "cboWeldSec", both(Variant(std::string())), false, "***", nullptr},
      {26, "cboWeldMain", both(Variant(std::string())), false, "***", nullptr},
      {27, "txtWeldSec", byUnit(I(3), Variant(0.2)), true, "", atLeastZero(27, -1)},
      {28, "txtWeldMain", byUnit(I(3), Variant(0.2)), true, "", atLeastZero(28, -1)},
      {29, "optBolted", both(Variant(true)), false, "***", text(29)},
      {30, "optWelded", both(Variant(false)), false, "***", text(30)},
      {31, "optWeldBeam", both(Variant(false)), false, "***", text(31)},
      {32, "optWeldBoth", both(Variant(false)), false, "***", text(32)},
  };
  static_assert(sizeof(rows) / sizeof(rows[0]) == 32, "one binding per parameter");
  const std::string lengthUnit = imperial ? "in" : "mm";
  auto bind = [&](int from, int to) {
    for (int r = from; r <= to; ++r) {
      const StifAngFlanBinding& b = rows[r - 1];
      const int16_t precision = b.length ? common::LengthFieldPrecision(imperial) : int16_t{-1};
      set->BindControl(c.parameter(b.id), &control(b.control), b.defaultValue(imperial),
                       b.length ? lengthUnit : b.otherUnit, b.id, -1, 0, precision, b.length ? -1 : 0);
      if (b.after) b.after();
    }
  };

  host::ZeLMDefaultsService& defaults = *checked(c.DefServ);
  // Stored defaults the dialog cannot use give way to its own, said once on the command line: the second binding
  // then goes as without stored defaults. An empty section pool ends the command: the binding stops there.
  bool noSections = false, rebinding = false;
  const bool onStored = bindOnUsableDefaults([&] {
    if (noSections) return;
    const bool stored = defaults.HasStoredDefaults() && !rebinding;
    rebinding = true;
    if (stored && SecUpdate() == 1) {
      noSections = true;
      return;
    }
    bind(1, 1);
    // A stored connection's section arrives only with its stored values, after every binding: until then the list
    // must choose one, or the section read below would find the empty text the binding showed.
    if (!stored || gEditExisting != 0) {
      if (SecUpdate() != 0) {
        noSections = true;
        return;
      }
      c.ctTypAng->EditedFlag(true);
    }
    readAngleDimensions();
    bind(2, 7);
    proposeAngleGap();
    {
      // The default group over the web bolts' length less, at either end, the turned web end's reach past the heel,
      // that reach then given back to both edges: the first at the dialog's decimals, rounded up so its hole stays
      // clear of the web's end, the last the rest as it shows. The reach is no round figure and a metric box shows
      // every decimal it is given (31.7594409490907 on a pair turned 30 degrees).
      const double past = webEndPastHeel();
      const double length = webBoltLengthOfValues();
      CalcDefaultBoltsSpacing(first, middle, last, length - 2 * past);
      if (past > 0) {
        first = Variant(common::ShownLowerBound(first.toDouble() + past, uniPrec));
        last = Variant(common::FigureAsShown(length - first.toDouble() - middle.toDouble(), uniPrec));
      }
    }
    bind(8, 8);
    c.ctDistColumns->SpacingListFlag(-1);
    bind(9, 17);
    // The flange bolt's default place: the span from the angle's end (the constant 10, not the angle gap) to the
    // main flange's edge, split in two; in a metric drawing the half as the host rounds a length.
    const double T = M_vY - Web / 2 - (imperial ? 0.4 : 10);
    if (imperial) {
      spanMB = T - T / 2;
      spanAL = T / 2;
    } else {
      spanMB = T - checked(c.utils)->ToModelLength(T / 2, 0, -1);
      spanAL = c.utils->ToModelLength(T / 2, 0, -1);
    }
    bind(18, 24);
    for (const FlanParamPtr& p : {c.ctWeldSec, c.ctWeldMain}) p->ValueType(8);
    for (const FlanParamPtr& p : {c.ctWeldSec, c.ctWeldMain}) p->WeldTypeFlag(-1);
    structure->FillWeldTypeCombo(cboWeldSec);
    structure->FillWeldTypeCombo(cboWeldMain);
    bind(25, 32);
  });
  if (noSections) {
    Start::EndConStifAngFlan();
    return;
  }

  if (gEditExisting != 0) {
    common::ReadStoredParameters(c.utils, c.idc, c.param);
    readAngleDimensions();
  }
  common::ReadParamSource(c.utils, c.param);
  if (onStored || gEditExisting != 0) {
    fillMaterialList(*structure, *c.ctMaterial, 2);
    c.SetHoleDiamRange();
  }
  auto bindBoltCombos = [this](int32_t connectionId) {
    auto& cc = *Conn;
    int32_t id = connectionId;
    checked(cc.bolt)->BindCombos(cboBoltDiam, cboGrade, cc.ctBoltData->Value().toString(), cc.struct_, id, 2,
                                 Variant(int16_t{3}));
    checked(cc.BoltF)->BindCombos(cboBoltDiamF, cboGradeF, cc.ctBoltDataF->Value().toString(), cc.struct_, id, 1,
                                  Variant(int16_t{2}));
  };
  bindBoltCombos(c.idc);
  set->TransferValues(0);
  if (!onStored && gEditExisting == 0) fillMaterialList(*structure, *c.ctMaterial, 2);
  if (onStored) {
    defaults.LoadBoltDefinition(c.bolt, 0);
    defaults.LoadBoltDefinition(c.BoltF, 1);
  }
  MultiPage1->setValue(0);
  angleGapShown();
  if (gEditExisting == 0) {
    webColumnsProposal_.proposing(*txtDistColumns);
    usualFlangeEdge_ = c.ctDistColEdgeAL->NumericValue();
    usualWebRow_ = c.ctDistRowEdgeT->NumericValue();
    usualFlangeRow_ = c.ctRowT->NumericValue();
    writeRowAcrossLeg(c.ctDistRowEdgeT, c.ctDistRowEdgeB, usualWebRow_, LegDist[0], c.ctBoltDiam->NumericValue());
    writeRowAcrossLeg(c.ctRowT, c.ctRowB, usualFlangeRow_, LegDist[1], c.ctBoltDiamF->NumericValue());
    webRowProposal_.proposing(*txtRowEdgeT);
    flangeRowProposal_.proposing(*txtRowT);
    writeFlangeEdgeProposal();
    flangeEdgeProposal_.proposing(*txtColEdgeAL);
  }
  checked(EventSwitch)->EventsEnabled(true);

  showForCommand();
}

}  // namespace quistorben
