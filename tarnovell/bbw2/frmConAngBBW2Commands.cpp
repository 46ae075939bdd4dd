// The dialog's buttons: Apply, OK, Close, Define new, Match properties, Hide, Help, Database and the three bolt
// Settings.
#include <utility>
#include <vector>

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
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/frmConAngBBW2Parts.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogReturn.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/FieldsAllowed.h"

namespace tarnovell {

using com::checked;

namespace {

thread_local bool bbw2CreateRestart = false;

// Hides the dialog for work outside it and shows it again, also when that work fails.
void hiddenWhile(frmConAngBBW2& dialog, const std::function<void()>& work, const std::function<void()>& showAgain) {
  auto self = dialog.enterCall();
  dialogs::HostDialogAndBack(dialog, work, showAgain);
}

double bbw2BoltDiameter(const std::shared_ptr<host::ZeLMParamValue>& bolt) { return bolt ? bolt->NumericValue() : 0; }

// The bolt layout as the dialog's fields show it.
clZELM_ConAngBBW2::BoltLayout bbw2ShownBoltLayout(const frmConAngBBW2& d) {
  const auto fields = [](forms::TextBox* first, forms::TextBox* spacing, forms::TextBox* last) {
    return clZELM_ConAngBBW2::BoltLineFields{first->Text(), spacing->Text(), last->Text()};
  };
  clZELM_ConAngBBW2::BoltLayout l;
  l.firstLeft = d.chkFirstSlaveLeft->isChecked();
  l.firstRight = d.chkFirstSlaveRight->isChecked();
  l.secondLeft = d.chkSecondSlaveLeft->isChecked();
  l.secondRight = d.chkSecondSlaveRight->isChecked();
  l.bolted = d.optBolted->isSelected();
  l.weldMain = d.optWeldMain->isSelected();
  l.weldSecondary = d.optWeldSlave->isSelected();
  l.legsExchanged = d.chkLeng->isChecked();
  l.firstSection = d.cboFirstProfileType->Text();
  l.firstL1 = d.txtFirstL1->Text();
  l.firstL2 = d.txtFirstL2->Text();
  l.secondSection = d.cboSecondProfileType->Text();
  l.secondL1 = d.txtSecondL1->Text();
  l.secondL2 = d.txtSecondL2->Text();
  l.firstR = d.txtFirstR->Text();
  l.secondR = d.txtSecondR->Text();
  l.firstAxisOffset = d.txtFirstAxisOffset->Text();
  l.secondAxisOffset = d.txtSecondAxisOffset->Text();
  l.firstCol = fields(d.txtFirstColLeft, d.txtFirstColMidle, d.txtFirstColRight);
  l.firstRow = fields(d.txtFirstRowUp, d.txtFirstRowMiddle, d.txtFirstRowDown);
  l.secondCol = fields(d.txtSecondColLeft, d.txtSecondColMiddle, d.txtSecondColRight);
  l.secondRow = fields(d.txtSecondRowUp, d.txtSecondRowMiddle, d.txtSecondRowLow);
  l.mainColL = fields(d.txtMainColLeftLC, d.txtMainColMidleLC, d.txtMainColRightLC);
  l.mainRowL = fields(d.txtMainRowUpLC, d.txtMainRowMiddleLC, d.txtMainRowLowLC);
  l.mainColR = fields(d.txtMainColLeftRC, d.txtMainColMidleRC, d.txtMainColRightRC);
  l.mainRowR = fields(d.txtMainRowUpRC, d.txtMainRowMiddleRC, d.txtMainRowLowRC);
  l.firstHole = vb::Val(d.txtHoleDiamFirst->Text());
  l.secondHole = vb::Val(d.txtHoleDiamSecond->Text());
  l.mainHole = vb::Val(d.txtHoleDiamMain->Text());
  if (d.Conn) {
    l.firstBolt = bbw2BoltDiameter(d.Conn->ctcboFirstBoltDiam);
    l.secondBolt = bbw2BoltDiameter(d.Conn->ctcboSecondBoltDiam);
    l.mainBolt = bbw2BoltDiameter(d.Conn->ctcboMainBoltDiam);
  }
  const auto slot = [](const forms::CheckBox* on, const forms::TextBox* length) {
    return on->isChecked() ? vb::Val(length->Text()) : 0.0;
  };
  l.firstSlot = slot(d.chkSlotFirstBeam, d.txtSlotFirstBeam);
  l.firstSlotRotation = vb::Val(d.txtRotateFirstBeam->Text());
  l.secondSlot = slot(d.chkSlotSecBeam, d.txtSlotSecBeam);
  l.secondSlotRotation = vb::Val(d.txtRotateSecBeam->Text());
  l.mainSlot = slot(d.chkSlotMainBeam, d.txtSlotMainBeam);
  l.mainSlotRotation = vb::Val(d.txtRotateMainBeam->Text());
  return l;
}

// Every field the generator reads can be held and built, and no hole is smaller than its bolt; otherwise the refusal
// is on the command line.
bool bbw2FieldsAllowedOrThrow(frmConAngBBW2& dialog, bool generating) {
  if (!common::FieldsAllowed(dialog, frmConAngBBW2::fieldRanges())) return false;
  const auto& conn = dialog.Conn;
  if (!conn) return true;
  if (!common::HolesAllowed(dialog, {{"txtHoleDiamFirst", bbw2BoltDiameter(conn->ctcboFirstBoltDiam)},
                                     {"txtHoleDiamSecond", bbw2BoltDiameter(conn->ctcboSecondBoltDiam)},
                                     {"txtHoleDiamMain", bbw2BoltDiameter(conn->ctcboMainBoltDiam)}},
                           frmConAngBBW2::fieldRanges()))
    return false;
  if (!generating) return true;
  // Bolts that would lie off their cleat.
  if (auto refusal = conn->RefusedBoltLayout(bbw2ShownBoltLayout(dialog))) {
    common::PrintIncorrectData(*refusal);
    return false;
  }
  return true;
}

// A bolt diameter the host cannot give is reported, and nothing is built.
bool bbw2FieldsAllowed(frmConAngBBW2& dialog, bool generating) {
  return dialogs::AllowedOrReported(dialog, [&] { return bbw2FieldsAllowedOrThrow(dialog, generating); });
}

}  // namespace

const std::vector<common::FieldRangeRow>& frmConAngBBW2::fieldRanges() {
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(bbw2ValueRanges());
  return rows;
}

bool frmConAngBBW2::takeCreateRestart() { return std::exchange(bbw2CreateRestart, false); }

void frmConAngBBW2::btnApply_Click() {
  dialogs::ApplyIfAllowed(*this, [this](bool generating) { return bbw2FieldsAllowed(*this, generating); });
}

void frmConAngBBW2::btnOK_Click() {
  dialogs::OkIfAllowed(*this, [this](bool generating) { return bbw2FieldsAllowed(*this, generating); });
}

void frmConAngBBW2::btnClose_Click() { forms::Unload(*this); }

void frmConAngBBW2::btnDefNew_Click() {
  auto self = enterCall();
  // The type's defaults never take a value the code cannot hold: such a definition is refused, the dialog stays.
  if (!bbw2FieldsAllowed(*this, false)) return;
  dialogs::DefineNewFromDialog(*this, bDefineNew, {Conn->FirstSlaveBolt, Conn->SecondSlaveBolt, Conn->MainBolt},
                               bbw2CreateRestart);
}

void frmConAngBBW2::btnMatchProp_Click() {
  // The matched sections are settled as at the opening: only one its list does not hold has its lines laid afresh.
  dialogs::MatchThroughEventSwitch(
      *this,
      [this] {
        bindBoltCombos();
        settleCleatSections();
        // The lines taken over are the picked connection's, as typed.
        for (common::TypedFields& typed : mainLinesTyped_) typed.setTyped(true);
        for (common::TypedFields& typed : columnsTyped_) typed.setTyped(true);
      },
      [this] { showAgain(); });
}

void frmConAngBBW2::btnHide_Click() { dialogs::HideUntilEscape(*this); }

void frmConAngBBW2::btnHelp_Click() {
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->ShowHelp(hWnd(), "", 100); });
}

void frmConAngBBW2::btnDatabase_Click() {
  auto self = enterCall();
  dialogs::SectionDatabaseAndBack(
      *this, [this] { checked(Conn->struct_)->OpenDatabaseDialog(); }, [this] { return SecUpdate(); },
      [this] { RefreshSlaveProfileTypes(); }, [this] { showAgain(); });
}

void frmConAngBBW2::btnSettingsFirst_Click() {
  hiddenWhile(*this, [this] { checked(Conn->FirstSlaveBolt)->ShowSettingsDialog(); }, [this] { showAgain(); });
}
void frmConAngBBW2::btnSettingsSecond_Click() {
  hiddenWhile(*this, [this] { checked(Conn->SecondSlaveBolt)->ShowSettingsDialog(); }, [this] { showAgain(); });
}
void frmConAngBBW2::btnSettingsMain_Click() {
  hiddenWhile(*this, [this] { checked(Conn->MainBolt)->ShowSettingsDialog(); }, [this] { showAgain(); });
}

}  // namespace tarnovell
