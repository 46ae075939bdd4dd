// The dialog's life cycle, the 41-row binding table with its metric and imperial defaults, and the dialog side of
// the type's row in the command layer.
#include "tarnovell/bcpin/frmTarnovellBCPin.h"

#include <cmath>
#include <functional>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/DialogOpening.h"
#include "common/geometry/section_codes.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMDialogAux.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogReturn.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell {

using com::checked;
using com::Variant;

namespace {

using PinD = frmTarnovellBCPin;
using PinC = clZELM_TarnovellBCPin;

// What a default is worked out from (the binding table's symbols).
struct PinDefaults {
  bool imperial;
  // W is the default angle width, Cw the column width, H the beam height and F the beam's flange
  // thickness, all in the dialog's unit. K turns millimetre constants into inches and is 1 for
  // metric. T and L are derived from these in pinDefaults.
  double W, Cw, H, F, K, T, L;
  std::string plateMaterial, profileMaterial, grade;
  // Filled in by bindParameters alone, since it needs the bolt object. Calling it while empty
  // throws, which is why BindingDefaults leaves out row 29 for imperial.
  std::function<Variant()> imperialHole;
};

// Bits, so that a row can combine them; bindParameters tests each one on its own after the control
// is bound.
enum Follow : unsigned {
  None = 0,
  VT8 = 1,       // the value is text
  LB0 = 2,       // lower bound 0, exclusive
  LB1 = 4,       // lower bound 0, inclusive
  SL = 8,        // a spacing list
  IC = 16,       // item codes
  Plates = 32,   // material list of plates
  Weld = 64,     // weld types
};

// One parameter and how it is tied to its control. Parameter and control are held as member
// pointer and function, not as objects, so one static table serves each dialog instance and its
// Conn.
struct PinBindRow {
  int32_t id;
  ParamPtr PinC::*param;
  forms::Control* (*control)(PinD&);
  std::function<Variant(const PinDefaults&)> def;
  bool length;            // "mm"/"in", else "***"
  int16_t metricPrec;     // −1, or 0 for P
  int16_t imperialPrec;   // −1, P, or P + 1 (given as 0, 1 meaning P, P + 1)
  unsigned follow;
};

// kP and kP1 are markers, not precisions: bindParameters replaces them by uniPrec and uniPrec + 1,
// while kNoPrec goes to the host as it is. A marker handled nowhere would be taken as a precision
// of 100 decimals.
constexpr int16_t kNoPrec = -1, kP = 100, kP1 = 101;
// Lengths summed from figures shown at the dialog's precision differ from the figure they make by less than this.
constexpr double kLengthNoise = 1e-6;

// The row's control of a dialog instance.
template <auto Member>
forms::Control* pinControl(PinD& d) {
  // The return converts the concrete control type to its base, which lets combos, text boxes and
  // check boxes share one function type in the table.
  return d.*Member;
}

// Stored as a 16-bit integer, so constants have to stay within -32768 to 32767.
Variant whole(int v) { return Variant(static_cast<int16_t>(v)); }
// A whole-number metric constant; its imperial default is the constant divided by K.
std::function<Variant(const PinDefaults&)> byK(int v) {
  // byK(10) gives the whole number 10 for metric and 10 / 25.4, about 0.394, for imperial; the
  // row's precision is applied later by the binding.
  return [v](const PinDefaults& d) { return d.imperial ? Variant(v / d.K) : whole(v); };
}
std::function<Variant(const PinDefaults&)> same(Variant v) {
  return [v](const PinDefaults&) { return v; };
}

// The table is built on the first call and shared from then on. The ids are passed to the host
// with each parameter and are also tested by number in BindingDefaults and bindParameters, so a
// renumbered row needs those tests changed too.
const std::vector<PinBindRow>& pinBindRows() {
  static const std::vector<PinBindRow> rows = [] {
    const auto wide = [](const PinDefaults& d) { return Variant(2 * d.W + d.Cw); };
    const auto L = [](const PinDefaults& d) { return Variant(d.L); };
    const auto text = same(Variant(""));
    // The bolt defaults add up to the end plate. Across, W/2 + (Cw + W) + W/2 equals the width 2W
    // + Cw: with W = 100 and Cw = 200, 50 + 300 + 50 = 400. Down, L/4 + L/4 + L/2 equals L.
    // Changing one of these rows alone breaks that sum.
    return std::vector<PinBindRow>{
        {1, &PinC::ctcboPlatesMaterial, &pinControl<&PinD::cboPlatesMaterial>,
         [](const PinDefaults& d) { return Variant(d.plateMaterial); }, false, kNoPrec, kNoPrec, VT8 | Plates},
        {2, &PinC::ctcboSpacerMaterial, &pinControl<&PinD::cboSpacerMaterial>,
         [](const PinDefaults& d) { return Variant(d.plateMaterial); }, false, kNoPrec, kNoPrec, VT8 | Plates},
        {3, &PinC::cttxtAngleToUpper, &pinControl<&PinD::txtAngleToUpper>, byK(-10), true, kNoPrec, kP, None},
        {4, &PinC::cttxtEndPlateGap, &pinControl<&PinD::txtEndPlateGap>, same(whole(0)), true, kNoPrec, kNoPrec, LB1},
        {5, &PinC::cttxtEndPlateToUpper, &pinControl<&PinD::txtEndPlateToUpper>,
         [](const PinDefaults& d) { return Variant(d.T); }, true, kP, kP, None},
        {6, &PinC::ctcboEndPlateTick, &pinControl<&PinD::cboEndPlateTick>, byK(10), true, kNoPrec, kP, LB0},
        {7, &PinC::cttxtEndPlateWidth, &pinControl<&PinD::txtEndPlateWidth>, wide, true, kP, kP, LB0},
        {8, &PinC::cttxtSpacerToUpper, &pinControl<&PinD::txtSpacerToUpper>, byK(-20), true, kNoPrec, kP, None},
        {9, &PinC::cttxtEndPlateLenght, &pinControl<&PinD::txtEndPlateLenght>, L, true, kP, kP, LB0},
        {10, &PinC::cttxtAngleLenght, &pinControl<&PinD::txtAngleLenght>, L, true, kP, kP, LB0},
        {11, &PinC::ctchkSpacer, &pinControl<&PinD::chkSpacer>, same(Variant(false)), false, kNoPrec, kNoPrec, VT8},
        {12, &PinC::ctcboSpacerTick, &pinControl<&PinD::cboSpacerTick>, byK(10), true, kNoPrec, kP, LB0},
        {13, &PinC::cttxtSpacerWidth, &pinControl<&PinD::txtSpacerWidth>, wide, true, kP, kP, LB0},
        {14, &PinC::cttxtSupportToLower, &pinControl<&PinD::txtSupportToLower>, byK(25), true, kP, kP, LB0},
        {15, &PinC::cttxtSupportHeight, &pinControl<&PinD::txtSupportHeight>, wide, true, kP, kP, LB0},
        {16, &PinC::ctchkSupport, &pinControl<&PinD::chkSupport>, same(Variant(true)), false, kNoPrec, kNoPrec, VT8},
        {17, &PinC::ctcboSupportTick, &pinControl<&PinD::cboSupportTick>, byK(20), true, kNoPrec, kP, LB0},
        {18, &PinC::ctcboAngleSec, &pinControl<&PinD::cboAngleSec>, text, false, kNoPrec, kNoPrec, VT8},
        {19, &PinC::ctcboAngleMatirial, &pinControl<&PinD::cboAngleMatirial>,
         [](const PinDefaults& d) { return Variant(d.profileMaterial); }, false, kNoPrec, kNoPrec, VT8 | Plates},
        {20, &PinC::cttxtSupportWidth, &pinControl<&PinD::txtSupportWidth>, wide, true, kP, kP, LB0},
        {21, &PinC::cttxtColLeft, &pinControl<&PinD::txtColLeft>, [](const PinDefaults& d) { return Variant(d.W / 2); }, true, kP,
         kP, LB0},
        {22, &PinC::cttxtColMidle, &pinControl<&PinD::txtColMidle>, [](const PinDefaults& d) { return Variant(d.Cw + d.W); }, true,
         kP, kP, SL | LB1},
        {23, &PinC::cttxtColRight, &pinControl<&PinD::txtColRight>,
         [](const PinDefaults& d) { return Variant(d.imperial ? d.W / 2 : d.W - vb::Round(d.W / 2, 0)); }, true, kP,
         kP, LB0},
        {24, &PinC::cttxtRowUp, &pinControl<&PinD::txtRowUp>, [](const PinDefaults& d) { return Variant(d.L / 4); }, true, kP, kP,
         LB0},
        {25, &PinC::cttxtRowMidle, &pinControl<&PinD::txtRowMidle>, [](const PinDefaults& d) { return Variant(d.L / 4); }, true, kP,
         kP, SL | LB1},
        {26, &PinC::cttxtRowDown, &pinControl<&PinD::txtRowDown>, [](const PinDefaults& d) { return Variant(d.L / 2); }, true, kP,
         kP, LB0},
        {27, &PinC::cttxtColumns, &pinControl<&PinD::txtColumns>, same(whole(2)), true, kNoPrec, kNoPrec, LB0},
        {28, &PinC::cttxtRows, &pinControl<&PinD::txtRows>, same(whole(2)), true, kNoPrec, kNoPrec, LB0},
        {29, &PinC::cttxtHoleDiam, &pinControl<&PinD::txtHoleDiam>,
         [](const PinDefaults& d) { return d.imperial ? d.imperialHole() : whole(18); }, true, kNoPrec, kP, LB0},
        {30, &PinC::cttxtBoltDataBC, &pinControl<&PinD::txtBoltDataBC>, text, false, kNoPrec, kNoPrec, VT8},
        {31, &PinC::ctcboBoltDiamBC, &pinControl<&PinD::cboBoltDiamBC>,
         [](const PinDefaults& d) { return d.imperial ? Variant(0.625) : whole(16); }, true, kNoPrec, kP1, None},
        {32, &PinC::ctcboGradeBC, &pinControl<&PinD::cboGradeBC>, [](const PinDefaults& d) { return Variant(d.grade); }, false,
         kNoPrec, kNoPrec, VT8},
        {33, &PinC::cttxtAngleWeldTick, &pinControl<&PinD::txtAngleWeldTick>,
         [](const PinDefaults& d) { return d.imperial ? Variant(0.1) : whole(3); }, true, kNoPrec, kNoPrec, LB0},
        {34, &PinC::ctcboAngleWeldType, &pinControl<&PinD::cboAngleWeldType>, text, false, kNoPrec, kNoPrec, IC | VT8 | Weld},
        {35, &PinC::cttxtEndPlateWeldTick, &pinControl<&PinD::txtEndPlateWeldTick>,
         [](const PinDefaults& d) { return d.imperial ? Variant(0.1) : whole(3); }, true, kNoPrec, kNoPrec, LB0},
        {36, &PinC::ctcboEndPlateWeldType, &pinControl<&PinD::cboEndPlateWeldType>, text, false, kNoPrec, kNoPrec, IC | VT8 | Weld},
        {37, &PinC::cttxtSupportWeldTick, &pinControl<&PinD::txtSupportWeldTick>,
         [](const PinDefaults& d) { return d.imperial ? Variant(0.1) : whole(3); }, true, kNoPrec, kNoPrec, LB0},
        {38, &PinC::ctcboSupportWeldType, &pinControl<&PinD::cboSupportWeldType>, text, false, kNoPrec, kNoPrec, IC | VT8 | Weld},
        {39, &PinC::cttxtAngleToColWeldTick, &pinControl<&PinD::txtAngleToColWeldTick>,
         [](const PinDefaults& d) { return d.imperial ? Variant(0.1) : whole(3); }, true, kNoPrec, kNoPrec, LB0},
        {40, &PinC::ctcboAngleToColWeldType, &pinControl<&PinD::cboAngleToColWeldType>, text, false, kNoPrec, kNoPrec,
         IC | VT8 | Weld},
        {41, &PinC::ctcboProfileFamily, &pinControl<&PinD::cboProfileFamily>, text, false, kNoPrec, kNoPrec, VT8},
    };
  }();
  return rows;
}

// Works out the two derived lengths once, so that every row using T or L agrees with the others.
// The material names, the grade and imperialHole stay empty here.
PinDefaults pinDefaults(bool imperial, double W, double C, double H, double F, double K) {
  PinDefaults d{};
  d.imperial = imperial;
  d.W = W;
  d.Cw = C;
  d.H = H;
  d.F = F;
  d.K = K;
  const double edge = imperial ? 5 / K : 5;
  // T is negative, so the plate stands above the beam by half the flange thickness but by no less
  // than 5 mm. F = 16 gives -8, F = 8 gives -5.
  d.T = F / 2 > edge ? -F / 2 : -edge;
  // Subtracting the negative T adds the upper overhang. For metric with H = 300 and F = 16, L = 25
  // + 8 + 300 = 333.
  d.L = (imperial ? 35 / K : 25) - d.T + H;
  return d;
}

}  // namespace

// Gives the defaults that follow from the figures alone, without a dialog or host. Rows 1, 2, 19
// and 32 are left out because their names come from the structure service and would be empty here.
std::map<int32_t, Variant> frmTarnovellBCPin::BindingDefaults(bool imperial, double W, double C, double H, double F,
                                                              double K) {
  const PinDefaults d = pinDefaults(imperial, W, C, H, F, K);
  std::map<int32_t, Variant> out;
  for (const PinBindRow& r : pinBindRows())
    if (r.id != 1 && r.id != 2 && r.id != 19 && r.id != 32 && !(imperial && r.id == 29)) out[r.id] = r.def(d);
  return out;
}

frmTarnovellBCPin::frmTarnovellBCPin() : ConnectionDialog("frmTarnovellBCPin") {
  setCaption("Connection - Clip angles - Pinned Beam/Column");
  // The order matters: controls have to exist before lookupControls can find them, and wireEvents
  // and the two watches dereference the pointers it fills in.
  buildControls(controlTable());
  lookupControls();
  wireEvents();
  boltLineTyped_.watch(*txtColLeft);
  boltLineTyped_.watch(*txtColRight);
}

frmTarnovellBCPin::~frmTarnovellBCPin() = default;

void frmTarnovellBCPin::lookupControls() {
  lookup(MultiPage1, "MultiPage1");
  // The lookups are split into three lists because the member pointers within one initializer list
  // must share a type: buttons here, then combos, then text boxes. The strings have to match the
  // names the control table created.
  for (auto [m, n] : {std::pair{&PinD::btnHide, "btnHide"}, {&PinD::btnDefNew, "btnDefNew"},
                      {&PinD::btnMatchProp, "btnMatchProp"}, {&PinD::BtnApply, "BtnApply"}, {&PinD::btnOK, "btnOK"},
                      {&PinD::btnClose, "btnClose"}, {&PinD::btnHelp, "btnHelp"}, {&PinD::SaveAsTmpl_btn, "SaveAsTmpl_btn"},
                      {&PinD::DB_btn, "DB_btn"}, {&PinD::cmbAngleDataBase, "cmbAngleDataBase"},
                      {&PinD::cmbProfileFamilyAdd, "cmbProfileFamilyAdd"}, {&PinD::btnSettingsBC, "btnSettingsBC"}})
    lookup(this->*m, n);
  for (auto [m, n] : {std::pair{&PinD::Tmpl_cbo, "Tmpl_cbo"}, {&PinD::cboPlatesMaterial, "cboPlatesMaterial"},
                      {&PinD::cboSpacerMaterial, "cboSpacerMaterial"}, {&PinD::cboEndPlateTick, "cboEndPlateTick"},
                      {&PinD::cboSpacerTick, "cboSpacerTick"}, {&PinD::cboSupportTick, "cboSupportTick"},
                      {&PinD::cboAngleSec, "cboAngleSec"}, {&PinD::cboAngleMatirial, "cboAngleMatirial"},
                      {&PinD::cboProfileFamily, "cboProfileFamily"}, {&PinD::cboBoltDiamBC, "cboBoltDiamBC"},
                      {&PinD::cboGradeBC, "cboGradeBC"}, {&PinD::cboAngleWeldType, "cboAngleWeldType"},
                      {&PinD::cboEndPlateWeldType, "cboEndPlateWeldType"}, {&PinD::cboSupportWeldType, "cboSupportWeldType"},
                      {&PinD::cboAngleToColWeldType, "cboAngleToColWeldType"}})
    lookup(this->*m, n);
  for (auto [m, n] :
       {std::pair{&PinD::txtAngleToUpper, "txtAngleToUpper"}, {&PinD::txtEndPlateGap, "txtEndPlateGap"},
        {&PinD::txtEndPlateToUpper, "txtEndPlateToUpper"}, {&PinD::txtEndPlateWidth, "txtEndPlateWidth"},
        {&PinD::txtAngleLenght, "txtAngleLenght"}, {&PinD::txtEndPlateLenght, "txtEndPlateLenght"},
        {&PinD::txtSpacerToUpper, "txtSpacerToUpper"}, {&PinD::txtSpacerWidth, "txtSpacerWidth"},
        {&PinD::txtSupportToLower, "txtSupportToLower"}, {&PinD::txtSupportHeight, "txtSupportHeight"},
        {&PinD::txtSupportWidth, "txtSupportWidth"}, {&PinD::txtRows, "txtRows"}, {&PinD::txtHoleDiam, "txtHoleDiam"},
        {&PinD::txtColumns, "txtColumns"}, {&PinD::txtRowUp, "txtRowUp"}, {&PinD::txtRowMidle, "txtRowMidle"},
        {&PinD::txtRowDown, "txtRowDown"}, {&PinD::txtColLeft, "txtColLeft"}, {&PinD::txtColMidle, "txtColMidle"},
        {&PinD::txtColRight, "txtColRight"}, {&PinD::txtBoltDataBC, "txtBoltDataBC"},
        {&PinD::txtAngleWeldTick, "txtAngleWeldTick"}, {&PinD::txtEndPlateWeldTick, "txtEndPlateWeldTick"},
        {&PinD::txtSupportWeldTick, "txtSupportWeldTick"}, {&PinD::txtAngleToColWeldTick, "txtAngleToColWeldTick"}})
    lookup(this->*m, n);
  lookup(chkSpacer, "chkSpacer");
  lookup(chkSupport, "chkSupport");
  lookup(SpinButton8, "SpinButton8");
  lookup(SpinButton9, "SpinButton9");
}

// Connects controls to their handlers, so a later write to a field can run its Change handler as
// typing does. Code that fills fields has to allow for that.
void frmTarnovellBCPin::wireEvents() {
  on(BtnApply->Click, &PinD::btnApply_Click);
  on(btnOK->Click, &PinD::btnOK_Click);
  on(btnClose->Click, &PinD::btnClose_Click);
  on(btnDefNew->Click, &PinD::btnDefNew_Click);
  on(btnHelp->Click, &PinD::btnHelp_Click);
  on(btnHide->Click, &PinD::btnHide_Click);
  on(btnMatchProp->Click, &PinD::btnMatchProp_Click);
  on(btnSettingsBC->Click, &PinD::btnSettingsBC_Click);
  on(cmbAngleDataBase->Click, &PinD::cmbAngleDataBase_Click);
  on(cmbProfileFamilyAdd->Click, &PinD::cmbProfileFamilyAdd_Click);
  on(txtRows->Change, &PinD::txtRows_Change);
  on(txtRowMidle->Change, &PinD::txtRowMidle_Change);
  on(txtRowUp->Change, &PinD::txtRowUp_Change);
  on(txtRowDown->Change, &PinD::txtRowDown_Change);
  on(txtRowUp->KeyDown, &PinD::txtRowUp_KeyDown);
  on(txtRowDown->KeyDown, &PinD::txtRowDown_KeyDown);
  on(txtAngleLenght->Change, &PinD::txtAngleLenght_Change);
  on(txtColLeft->Change, &PinD::txtColLeft_Change);
  on(txtColRight->Change, &PinD::txtColRight_Change);
  on(txtHoleDiam->Change, &PinD::txtHoleDiam_Change);
  on(txtEndPlateLenght->Change, &PinD::txtEndPlateLenght_Change);
  on(txtEndPlateToUpper->Change, &PinD::txtEndPlateToUpper_Change);
  on(txtSupportToLower->Change, &PinD::txtSupportToLower_Change);
  on(txtEndPlateWidth->Change, &PinD::txtEndPlateWidth_Change);
  on(cboAngleSec->Change, &PinD::cboAngleSec_Change);
  on(cboBoltDiamBC->Change, &PinD::cboBoltDiamBC_Change);
  on(cboGradeBC->Change, &PinD::cboGradeBC_Change);
  on(cboSpacerTick->Change, &PinD::cboSpacerTick_Change);
  on(cboSupportTick->Change, &PinD::cboSupportTick_Change);
  on(chkSpacer->Click, &PinD::chkSpacer_Click);
  on(chkSupport->Click, &PinD::chkSupport_Click);
  common::spinsBoltCount(*SpinButton8, *txtRows);
  on(SpinButton9->SpinUp, &PinD::SpinButton9_SpinUp);
}

void frmTarnovellBCPin::UserForm_Initialize() {
  common::OpenAtStoredPosition(*this, lang, "Tarnovell", "frmTarnovellBCPin");
  // Errors in the three guarded steps below do not stop the form from loading; a step that fails
  // leaves its pointer as it was.
  com::ResumeNext rn;
  gPicking = 0;
  rn([this] { Conn = std::make_shared<clZELM_TarnovellBCPin>(); });
  rn.get(DlgAux, [] { return checked(gMacroEnv)->DialogAux(); });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
}

// Brings dependent fields in line each time the form becomes active, after openDialog has bound
// and filled them. Events are switched on first, before the handlers are called directly.
void frmTarnovellBCPin::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  // A hole diameter of 0 counts as not yet set and is worked out as though the bolt diameter had
  // just been changed.
  if (Conn->cttxtHoleDiam->NumericValue() == 0) cboBoltDiamBC_Change();
  // The end plate should reach from its upper overhang to the support distance below the beam: 25
  // + 300 - (-5) = 330. Only a real difference from the stored length lays out the rows again.
  const double expected = Conn->cttxtSupportToLower->NumericValue() + checked(Conn->access)->RealBeamHeight -
                          Conn->cttxtEndPlateToUpper->NumericValue();
  // Compared past the noise of the sum (0.98 + 11.81 + 0.21 is 12.999999999999998): an end plate that already
  // reaches from one edge distance to the other is no reason to lay the rows again.
  if (std::abs(expected - Conn->cttxtEndPlateLenght->NumericValue()) > kLengthNoise) {
    txtEndPlateToUpper_Change();
    txtRowMidle_Change();
  }
  // The click handlers are called directly so that the fields depending on the two check boxes
  // match their loaded state.
  chkSpacer_Click();
  chkSupport_Click();
  RecountEdgePair(*cboAngleSec, Conn->cttxtColLeft, Conn->cttxtColRight, 3, true);
  // Has to be read before bActivated is set at the end of this method. It is true on the first
  // activation of a dialog without a connection; later activations leave the row proposal alone.
  const bool opening = bActivated == 0 && Conn->ConnectId == 0;
  settleRowsAtOpening();
  if (opening && gEditExisting == 0) rowsProposal_.proposing(*txtRowMidle);
  // The support fields stay available whatever the classification found; the parameters decide the support of a
  // rolled column.
  if (oAccessor) oAccessor->LiftSupportVeto();
  // Set last, because the test for the first activation above still needs the old value. The value
  // -1 is the VB form of True.
  bActivated = -1;
}

void frmTarnovellBCPin::UserForm_Terminate() {
  // Clean-up is handed over as two callbacks: the lambda drops the services this form holds, and
  // the command layer's own end routine is passed along with the bDefNew flag.
  dialogs::EndOfDialog(
      *this, bDefNew,
      [this] {
        lang.reset();
        StructSrv.reset();
        DlgAux.reset();
      },
      Start::EndTarnovellBCPin);
}

// With enabled false the answer is false for every code, so the code is not looked at.
bool frmTarnovellBCPin::IsAngleSecType(int16_t code, bool enabled) {
  return enabled && common::IsRolledAngleCode(code);
}

// Compares whole strings exactly, so a difference in case or a blank counts as absent; an empty
// list gives false.
bool frmTarnovellBCPin::ComboHasText(const std::string& text, forms::ComboBox& combo) {
  for (int32_t i = 0; i < combo.ListCount(); ++i)
    if (combo.List(i) == text) return true;
  return false;
}

// Settles the drawing's unit and decimals first, since bindParameters formats every length by
// them. ImpericConst is set before the beam height is rounded and later serves as K for the
// imperial defaults.
void frmTarnovellBCPin::initForm(const std::shared_ptr<clTarnovellBCPin_Accessor>& accessor) {
  auto self = enterCall();
  uniPVEX = common::DrawingMeasurement();
  const bool inches = common::InchesMeasurement(uniPVEX);
  uniPrec = common::LengthDecimals(inches);
  if (inches) {
    accessor->ImpericConst = 25.4;
    accessor->RoundBeamHeightAsShown();
    initFormImperial(accessor);
  } else {
    accessor->ImpericConst = 1.0;
    accessor->RoundBeamHeightAsShown();
    initFormMetric(accessor);
  }
}

void frmTarnovellBCPin::initFormMetric(const std::shared_ptr<clTarnovellBCPin_Accessor>& a) { openDialog(false, a); }
void frmTarnovellBCPin::initFormImperial(const std::shared_ptr<clTarnovellBCPin_Accessor>& a) { openDialog(true, a); }

// Order carries this method: connect Conn to the accessor, find a section, bind parameters with
// their defaults, fill lists, load stored values, transfer them to the controls, then correct
// selections and show. Moving a step ahead of the one it reads from leaves it with empty fields or
// old values.
void frmTarnovellBCPin::openDialog(bool imperial, const std::shared_ptr<clTarnovellBCPin_Accessor>& accessor) {
  auto self = enterCall();
  StructSrv = Conn->struct_;
  oAccessor = accessor;
  boltLineTyped_.setTyped(gEditExisting != 0);  // a stored connection's line is the user's
  fieldBounds.clear();
  TS = checked(gMacroEnv)->TemplateService();
  host::BoltDefinitionList bolts{Conn->EndPlateBolt};
  forms::ComboBox* templateCombo = Tmpl_cbo;
  forms::CommandButton* databaseButton = DB_btn;
  forms::CommandButton* saveButton = SaveAsTmpl_btn;
  checked(TS)->BindDialog("TarnovellBCPin", Conn->param, bolts, templateCombo, databaseButton, saveButton, Conn);
  checked(Conn);
  EventSwitch = TS->EventSwitch();
  TS->RegisterForm(shared_from_this());
  // Conn works on the accessor from here on, and its member ids and connection point are copied
  // over from it. ConnectId is overwritten just when the accessor holds a valid id.
  Conn->access = accessor;
  Conn->MasterID = accessor->MasterID;
  Conn->SlaveID = accessor->SlaveID;
  Conn->ConnectionPoint = accessor->CentrePoint;
  if (int32_t id = accessor->ConnectId; checked(gMacroEnv)->IsValidId(id)) Conn->ConnectId = accessor->ConnectId;
  if (SecUpdate() == 1) {
    // No angle section to build with: the command ends, the dialog is never shown.
    Start::EndTarnovellBCPin();
    return;
  }
  // Needs a section, so it follows SecUpdate, and it precedes the binding, which takes
  // DefAngleWidth as W for the plate widths and bolt columns.
  CountDefAngleWidth();
  UpdateFam();
  // Stored defaults the dialog cannot use give way to the binding's own defaults, said once on the command line.
  common::BindOnUsableDefaults(*this, fieldRanges(), *checked(Conn->param), Conn->DefServ, gEditExisting,
                               [&] { bindParameters(imperial); });
  {
    const Variant list = checked(gPicker)->PlateThicknesses(imperial ? uniPVEX.toLong() : 1, -1);
    const com::SafeArray& items = list.array();
    // The bounds come from the array itself and both ends are included. The combos are reached
    // through their bound parameters, so this has to follow bindParameters; a control that is not
    // a combo is passed over.
    for (int32_t i = items.lbound(); i <= items.ubound(); ++i)
      for (const ParamPtr& p : {Conn->ctcboEndPlateTick, Conn->ctcboSpacerTick, Conn->ctcboSupportTick})
        if (auto* combo = dynamic_cast<forms::ComboBox*>(p->BoundControl())) combo->AddItem(list.at(i).toString());
  }
  // For an existing connection the parameters are exchanged with its record, after the defaults
  // were bound, so stored values take their place. Conn keeps its present set if what comes back
  // is not a parameter set.
  if (gEditExisting != 0) {
    com::ObjectPtr set = Conn->param;
    com::ObjectPtr back = checked(Conn->utils)->ExchangeParameters(Conn->ConnectId, set, -1);
    if (auto p = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) Conn->param = p;
  }
  const bool stored = common::OpensOnStoredDefaults(*com::checked(Conn->DefServ));
  if (gEditExisting != 0 || stored) Conn->SetHoleDiamRange();
  {
    int32_t connId = gSelConnId;
    std::vector<Variant> codes{whole(6), whole(7)};
    checked(Conn->EndPlateBolt)
        ->BindCombos(cboBoltDiamBC, cboGradeBC, Conn->cttxtBoltDataBC->Value().toString(), StructSrv, connId, 1,
                     Variant(com::SafeArray::ofVariants(codes)));
  }
  // Has to come before the steps below, which read the combos' texts and correct them.
  Conn->param->TransferValues(0);
  if (stored) {
    Conn->DefServ->LoadBoltDefinition(Conn->EndPlateBolt, 0);
    // Val reads just the leading number, so a text such as 5/8 would become 5; imperial therefore
    // takes the parameter's numeric value.
    const double d = imperial ? Conn->ctcboBoltDiamBC->NumericValue() : vb::Val(cboBoltDiamBC->Text());
    Conn->EndPlateBolt->SetDiameterAndGrade(d, cboGradeBC->Text(), StructSrv);
  }
  if (cboGradeBC->Text().empty() && cboGradeBC->ListCount() > 0) cboGradeBC->setListIndex(0);
  // A text missing from its list, such as a section no longer offered, gives way to the first
  // entry. An empty list is left alone because there is no entry 0 to select.
  for (forms::ComboBox* combo : {cboAngleSec, cboBoltDiamBC, cboGradeBC})
    if (!ComboHasText(combo->Text(), *combo) && combo->ListCount() > 0) combo->setListIndex(0);
  cboSupportTick_Change();
  // Calculated thicknesses need not be in the list: 10 / 25.4 is about 0.394 inch. The nearest
  // listed value is selected for a new connection; an edited one or stored defaults keep their
  // values.
  if (gEditExisting == 0 && !stored) {
    SelectNearestValue(*cboEndPlateTick, Conn->ctcboEndPlateTick->NumericValue(), Conn->ctcboEndPlateTick);
    SelectNearestValue(*cboSpacerTick, Conn->ctcboSpacerTick->NumericValue(), Conn->ctcboSpacerTick);
    SelectNearestValue(*cboSupportTick, Conn->ctcboSupportTick->NumericValue(), Conn->ctcboSupportTick);
  }
  dialogs::SettleFamily(*cboProfileFamily, gEditExisting);
  showAgain();
}

void frmTarnovellBCPin::bindParameters(bool imperial) {
  clTarnovellBCPin_Accessor& a = *checked(oAccessor);
  // Metric passes 1 for K, so the constants stay in millimetres whatever the accessor holds.
  PinDefaults d = pinDefaults(imperial, DefAngleWidth, a.ColumnWidth, a.RealBeamHeight, a.SlaveFlangeThickness,
                              imperial ? a.ImpericConst : 1.0);
  {
    // A default that cannot be read leaves its text empty and the others are still tried, so the
    // dialog can open without it.
    com::ResumeNext rn;
    rn.get(d.plateMaterial, [&] { return checked(StructSrv)->DefaultPlateMaterial(); });
    rn.get(d.profileMaterial, [&] { return StructSrv->DefaultProfileMaterial(); });
    rn.get(d.grade, [&] { return StructSrv->DefaultBoltGrade(); });
  }
  auto bolt = Conn->EndPlateBolt;
  const Variant unitFlag = uniPVEX;
  // The lambda holds its own shared pointer to the bolt, so the bolt outlives the call. The 0.625
  // matches the imperial bolt diameter default in row 31; the two have to change together.
  d.imperialHole = [bolt, unitFlag] { return Variant(checked(bolt)->HoleDiameter(0.625, unitFlag.toInteger())); };

  host::ZeLMFormParamSet& set = *checked(Conn->param);
  const std::string len = imperial ? "in" : "mm";
  for (const PinBindRow& r : pinBindRows()) {
    const ParamPtr& p = (*Conn).*(r.param);
    forms::Control* control = r.control(*this);
    int16_t prec = imperial ? r.imperialPrec : r.metricPrec;
    // Turns the table's markers into real decimals. The bolt diameter gets one more than the other
    // lengths in imperial, so that 0.625 is not cut to two places where lengths show two.
    if (prec == kP) prec = uniPrec;
    if (prec == kP1) prec = static_cast<int16_t>(uniPrec + 1);
    // Rows 27 and 28 hold counts of bolt columns and rows, not lengths, and get a different last
    // argument in imperial.
    const int16_t flag = imperial && (r.id == 27 || r.id == 28) ? 0 : -1;
    set.BindControl(p, control, r.def(d), r.length ? len : "***", r.id, -1, 0, prec, flag);
    if (r.follow & IC) p->UseItemCodes(-1);
    if (r.follow & VT8) p->ValueType(8);
    // The second argument says whether the bound itself is allowed: 0 shuts it out, -1 lets it in.
    // A plate thickness of 0 is therefore refused while an end plate gap of 0 is accepted.
    if (r.follow & LB0) p->LowerBound(whole(0), 0, -1);
    if (r.follow & LB1) p->LowerBound(whole(0), -1, -1);
    if (r.follow & SL) p->SpacingListFlag(-1);
    // The combos are filled after binding but before openDialog transfers the values, so the lists
    // are in place when the texts are set. The angle material, row 19, uses this list as well.
    if (r.follow & Plates) StructSrv->FillMaterialCombo(dynamic_cast<forms::ComboBox*>(control), 1);
    if (r.follow & Weld) StructSrv->FillWeldTypeCombo(dynamic_cast<forms::ComboBox*>(control));
  }
}

void frmTarnovellBCPin::showAgain() {
  // The picker is passed as a function, so gPicker is read when it is called rather than when the
  // dialog is shown.
  dialogs::ShowAgain(*this, [] { return gPicker; });
}

// ---- the type's row ----

void installBCPinDialog() {
  // Starts from the row already registered, so entries set elsewhere for this type survive; just
  // the four dialog callbacks below are replaced.
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BCPin);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  // Returns the dialog if it is loaded and creates none, whereas the callback below goes through
  // instance() to open it.
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmTarnovellBCPin::loadedInstance(); };
  row.initFormWithAccessor = [](std::shared_ptr<com::Object> accessor) {
    // An accessor of another type turns into a null pointer here, and checked then raises an error
    // before the form uses it.
    auto a = std::dynamic_pointer_cast<clTarnovellBCPin_Accessor>(accessor);
    frmTarnovellBCPin::instance()->initForm(checked(a));
    // Define new of a synchronous command: the new Create runs once the modal show has ended.
    if (frmTarnovellBCPin::takeCreateRestart()) Start::DefineNew(ConnectionType::BCPin);
  };
  // The macro classes call these only while the dialog is loaded; they never load it.
  row.connOnApply = [] {
    if (auto dlg = frmTarnovellBCPin::loadedInstance()) checked(dlg->Conn)->onApply();
  };
  row.connOnOk = [] {
    if (auto dlg = frmTarnovellBCPin::loadedInstance()) checked(dlg->Conn)->onOk();
  };
  // The completed row is written back last, so the table does not hold a half-filled one in
  // between.
  ConnectionTypeTable::set(ConnectionType::BCPin, std::move(row));
}

}  // namespace tarnovell
