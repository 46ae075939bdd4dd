// The dialog's buttons: Apply, OK, Close, Define new, Help, Match properties, Hide, Database, the two bolt Settings
// and "DASt IW"; and ApplyModification, which re-derives the dependent bolt layout after outside changes.
#include <utility>
#include <vector>

#include "common/CommandStep.h"
#include "common/dialog/FieldRanges.h"
#include "common/frmErrors.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTypifiedConnection.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell {

using com::checked;

namespace {
// Kept outside the dialog because the instance that raises the request is already unloading when
// the next Create runs. In this code only btnDefNew_Click hands it on for setting, and
// takeCreateRestart is its only reader. Being thread-local, it must be taken on the thread that
// ran the dialog.
thread_local bool createRestart = false;
}  // namespace

// Reads and clears in one step, so a second call without a new request returns false and one
// request cannot start two dialogs.
bool frmConAngBBW::takeCreateRestart() { return std::exchange(createRestart, false); }

// The fields the generator reads, in the dialog's order, as the type declares them.
const std::vector<common::FieldRangeRow>& frmConAngBBW::fieldRanges() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // rows derive from bbwValueRanges, so a range is changed there and not here.
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(bbwValueRanges());
  return rows;
}

bool frmConAngBBW::fieldsAllowed(bool generating) {
  // A bolt diameter the host cannot give is reported, and nothing is built.
  try {
    // Runs inside the try so that every exception from the checks becomes a report and a plain
    // false. Callers then treat a failed host call like any refused field.
    return fieldsAllowedOrThrow(generating);
  } catch (...) {
    common::ReportFailure(com::ComError::fromException(std::current_exception()), shared_from_this());
    return false;
  }
}

// The checks run from the single field to the whole layout and stop at the first refusal: ranges,
// then each hole against its bolt, then the cleat on the pair, then the bolts on the cleat. The
// later steps convert field text to numbers, so the ranges have to be settled first.
bool frmConAngBBW::fieldsAllowedOrThrow(bool generating) {
  if (!common::FieldsAllowed(*this, fieldRanges())) return false;
  // A hole smaller than its bolt.
  if (!common::HolesAllowed(*this, {{"txtHoleDiam", checked(Conn->ctBoltDiam)->NumericValue()},
                                    {"txtHoleDiamM", checked(Conn->ctBoltDiamM)->NumericValue()}},
                           fieldRanges()))
    return false;
  if (!generating) return true;
  // Bolts that would lie off the cleat.
  clZELM_ConAngBBW::BoltLayout layout;
  layout.anyCleat = chkLeft->isChecked() || chkRight->isChecked();
  // A leg counts as bolted unless its own side is welded: optBolted sets both flags, optWeldMain
  // leaves only the secondary leg, optWeldSec only the main leg, and optWeldBoth neither.
  layout.secondaryBolted = optBolted->isSelected() || optWeldMain->isSelected();
  layout.mainBolted = optBolted->isSelected() || optWeldSec->isSelected();
  layout.legsExchanged = chkLeng->isChecked();
  layout.section = cboTypAng->Text();
  // Lengths, edges and spacing lists go over as the text the fields show, while holes, gap, radius
  // and slots are converted below.
  layout.length = txtLenAng->Text();
  layout.length2 = txtLen2Ang->Text();
  layout.rowEdge = txtRowEdgeT->Text();
  layout.rows = txtDistRows->Text();
  layout.colEdge = txtColEdgeL->Text();
  layout.cols = txtDistColM->Text();
  layout.rowEdgeM = txtRowEdgeTM->Text();
  layout.rowsM = txtDistRowsM->Text();
  layout.colEdgeM = txtColEdgeLM->Text();
  layout.colsM = txtDistColMM->Text();
  // Like VB's Val, this takes the leading number and gives 0 when there is none: "22 mm" becomes
  // 22.
  layout.hole = vb::Val(txtHoleDiam->Text());
  layout.holeM = vb::Val(txtHoleDiamM->Text());
  layout.gap = vb::Val(txtGap->Text());
  layout.radius = vb::Val(txtRAng->Text());
  // An unticked box leaves the layout's default slot length, even if the field still holds a
  // number. The rotation is read either way.
  if (chkSlotSecBeam->isChecked()) layout.slot = vb::Val(txtSlotSecBeam->Text());
  layout.slotRotation = vb::Val(txtRotateSecBeam->Text());
  if (chkSlotMainBeam->isChecked()) layout.slotM = vb::Val(txtSlotMainBeam->Text());
  layout.slotRotationM = vb::Val(txtRotateMainBeam->Text());
  // A rolled cleat the pair cannot take, as Update refuses it: the list offers the bent plates that mend it.
  if (auto refusal = Conn->RefusedCleatOnPair(layout, common::kChooseBentPlate)) {
    common::PrintIncorrectData(*refusal);
    return false;
  }
  // Asked only once the cleat itself is accepted, so the user gets one message at a time.
  if (auto refusal = Conn->RefusedBoltLayout(layout)) {
    common::PrintIncorrectData(*refusal);
    return false;
  }
  return true;
}

void frmConAngBBW::btnApply_Click() { dialogs::ApplyClicked(*this); }

void frmConAngBBW::btnOK_Click() { dialogs::OkClicked(*this); }

void frmConAngBBW::btnClose_Click() { forms::Unload(*this); }

void frmConAngBBW::btnDefNew_Click() {
  auto self = enterCall();
  // The type's defaults never take a value the code cannot hold: such a definition is refused, the dialog stays.
  if (!fieldsAllowed(false)) return;
  dialogs::DefineNewFromDialog(*this, DefNewPending, {Conn->BoltMB, Conn->BoltSB}, createRestart);
}

void frmConAngBBW::btnHelp_Click() { dialogs::HelpClicked(*this); }

// Binds the diameter and grade combos of both legs anew from the connection's bolt data, according
// to the option that is set. With no option set, nothing is bound.
void frmConAngBBW::matchBoltCombos() {
  struct Codes {
    std::shared_ptr<host::ZeLMParamValue> option;
    int32_t secondary, main;
  };
  // The codes number the bolted legs, secondary first, and 0 marks a welded leg. The main leg is
  // therefore 2 when both are bolted but 1 when it is the only one.
  const Codes table[] = {{Conn->ctBolted, 1, 2}, {Conn->ctWeldMain, 1, 0}, {Conn->ctWeldSec, 0, 1},
                         {Conn->ctWeldBoth, 0, 0}};
  for (const Codes& row : table) {
    if (!row.option->Value().toBool()) continue;
    int32_t connId = gSelConnId;
    Conn->BoltSB->BindCombos(cboBoltDiamSB, cboGradeSB, Conn->ctBoltData->Value().toString(), StructServ, connId,
                             row.secondary, com::Variant(int16_t{6}));
    // Copied afresh so that a change the first binding may make to the local cannot carry over
    // into the second.
    connId = gSelConnId;
    std::vector<com::Variant> extra{com::Variant(int16_t{4}), com::Variant(int16_t{5})};
    Conn->BoltMB->BindCombos(cboBoltDiamMB, cboGradeMB, Conn->ctBoltDataM->Value().toString(), StructServ, connId,
                             row.main, com::Variant(com::SafeArray::ofVariants(extra)));
  }
}

void frmConAngBBW::btnMatchProp_Click() {
  dialogs::MatchThroughEventSwitch(
      *this,
      [this] {
        matchBoltCombos();
        // The columns taken over are the picked connection's, as typed.
        for (common::TypedFields& typed : columnsTyped_) typed.setTyped(true);
      },
      [this] { showAgain(); });
}

void frmConAngBBW::CommandButton1_Click() { dialogs::HideUntilEscape(*this); }

void frmConAngBBW::btnDatabase_Click() {
  auto self = enterCall();
  com::ResumeNext rn;
  // Raised before Hide, so that anything hiding sets off already finds it set.
  gPicking = -1;
  rn([this] { Hide(); });
  rn([this] { checked(Conn->struct_)->OpenSectionDatabase(); });
  const int16_t result = SecUpdate();
  if (result == 1) {
    rn([this] { forms::Unload(*this); });
    return;
  }
  gPicking = 0;
  rn([this] { showAgain(); });
}

namespace {
// Shared by both legs' Settings buttons. Each step runs under its own ResumeNext call, so a
// failing settings dialog still leads to the flag being cleared and the form being shown. The
// caller passes showAgain in because it is a private member this free function cannot reach.
void boltSettings(frmConAngBBW& dialog, const std::shared_ptr<host::ZeLMBoltDefinition>& bolt,
                  const std::function<void()>& showAgain) {
  auto self = dialog.enterCall();
  com::ResumeNext rn;
  gPicking = -1;
  rn([&] { dialog.Hide(); });
  rn([&] { checked(bolt)->ShowSettingsDialog(); });
  gPicking = 0;
  rn(showAgain);
}
}  // namespace

void frmConAngBBW::btnSettingsSB_Click() { boltSettings(*this, Conn->BoltSB, [this] { showAgain(); }); }
void frmConAngBBW::btnSettingsMB_Click() { boltSettings(*this, Conn->BoltMB, [this] { showAgain(); }); }

void frmConAngBBW::btnDASt_IW_Click() {
  auto self = shared_from_this();
  // Uses shared_ptr's aliasing constructor: the pointer leads to the control but shares ownership
  // of the dialog. A holder keeps the dialog alive, and releasing it never deletes the control on
  // its own.
  auto asObject = [&](forms::Control* c) { return std::shared_ptr<com::Object>(self, c); };
  // The list carries no labels, so keep its order: section, the secondary leg's bolt diameter and
  // grade, then the two fit fields.
  std::vector<com::ObjectPtr> controls{asObject(cboTypAng), asObject(cboBoltDiamSB), asObject(cboGradeSB),
                                       asObject(txtTGap2), asObject(txtBGap2)};
  checked(Conn->dastObjIW)->ApplyToDialog(Conn->IDmaster, Conn->IdSlave, controls);
}

void frmConAngBBW::ApplyModification() {
  // Closed so that the writes below do not set off the field handlers, which would recompute the
  // same edges halfway through.
  checked(EventSwitch)->EventsEnabled(false);
  // Opens the gate again on every way out, including the early return for a bent plate and an
  // exception. It holds its own pointer to the switch.
  struct Reopen {
    std::shared_ptr<host::ZeLMEventSwitch> gate;
    ~Reopen() {
      if (gate) gate->EventsEnabled(true);
    }
  } reopen{EventSwitch};
  auto& c = *Conn;
  // The rest works from a rolled section's dimensions. A bent plate has its leg widths in its own
  // length parameters, as columnLeg reads them.
  if (c.IsPlate != 0) return;
  {
    const int32_t remembered = SecOffEdited;
    // Marks the secondary offset as edited just for chd(1). The guard puts the earlier value back
    // even if chd throws.
    SecOffEdited = 1;
    common::FlagOnExit<int32_t> restore(SecOffEdited, remembered);
    chd(1);
  }
  double extra = 0;
  const std::string section = cboTypAng->Text();
  checked(c.struct_)->SectionDimensionsByName(section, AL_vY, AL_vPY, AL_vZ, AL_vPZ, extra);
  // The two parts returned for one direction add up to the full leg width, for example 72 + 28 =
  // 100. WidAng belongs to the secondary leg, WidAng2 to the main leg.
  WidAng = AL_vZ + AL_vPZ;
  WidAng2 = AL_vPY + AL_vY;
  TypAng = section;
  int16_t k = -1;

  double s = sumSpacingList(*c.ctDistColM, k);
  ColIdx = k;
  // The left edge is taken over from its field before it is read, here and again for the first
  // column's distance further down.
  c.ctDistColEdgeL->HoldDisplay(true);
  // The last edge is what remains of the leg: width 150, left edge 35 and spacings adding up to 60
  // leave 55.
  common::writeLength(*c.ctDistColEdgeR, WidAng - c.ctDistColEdgeL->NumericValue() - s, uniPrec);
  c.ctDistColEdgeR->HoldDisplay(false);

  s = sumSpacingList(*c.ctDistRows, k);
  c.ctLenAng->HoldDisplay(true);
  c.ctDistRowEdgeT->HoldDisplay(true);
  // The same remainder along the cleat: length 230, top edge 40 and two spacings of 75 leave 40 at
  // the bottom.
  common::writeLength(*c.ctDistRowEdgeB, c.ctLenAng->NumericValue() - c.ctDistRowEdgeT->NumericValue() - s, uniPrec);
  c.ctDistRowEdgeB->HoldDisplay(false);

  c.ctGap3->HoldDisplay(true);
  // With a left edge of 45 and a gap of 10, the first column lies 35 from the beam's end.
  common::writeLength(*c.ctDistColEdgePrF, c.ctDistColEdgeL->NumericValue() - c.ctGap3->NumericValue(), uniPrec);
  c.ctDistColEdgePrF->HoldDisplay(false);

  s = sumSpacingList(*c.ctDistColMM, k);
  // Both legs share this field, so after the call it holds the main leg's value.
  ColIdx = k;
  c.ctDistColEdgeLM->HoldDisplay(true);
  common::writeLength(*c.ctDistColEdgeRM, WidAng2 - c.ctDistColEdgeLM->NumericValue() - s, uniPrec);
  c.ctDistColEdgeRM->HoldDisplay(false);

  s = sumSpacingList(*c.ctDistRowsM, k);
  c.ctLenAng->HoldDisplay(true);
  c.ctDistRowEdgeTM->HoldDisplay(true);
  // Both legs are cut from one cleat, so the same length applies; only the top edge and the
  // spacings are the main leg's own.
  common::writeLength(*c.ctDistRowEdgeBM, c.ctLenAng->NumericValue() - c.ctDistRowEdgeTM->NumericValue() - s, uniPrec);
  c.ctDistRowEdgeBM->HoldDisplay(false);
}

}  // namespace tarnovell
