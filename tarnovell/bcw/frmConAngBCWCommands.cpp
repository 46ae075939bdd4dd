// The dialog's buttons: Apply, OK, Close, Help, Define new, Match properties, Hide, Database..., the three bolt
// Settings and the family button; the two cleat-section lists and the family list they refill.
#include <utility>
#include <vector>

#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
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
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/dialog_lists.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

using com::checked;

namespace {

thread_local bool bcwCreateRestart = false;

}  // namespace

const std::vector<common::FieldRangeRow>& frmConAngBCW::fieldRanges() {
  return column_cleat::FieldRows(bcwValueRanges());
}

bool frmConAngBCW::fieldsAllowed(bool generating) {
  return column_cleat::FieldsAllowed(*this, Conn, bcwHoles(), generating);
}

bool frmConAngBCW::takeCreateRestart() { return std::exchange(bcwCreateRestart, false); }

void frmConAngBCW::btnApply_Click() { dialogs::ApplyClicked(*this); }

void frmConAngBCW::btnOK_Click() { dialogs::OkClicked(*this); }

void frmConAngBCW::btnClose_Click() { forms::Unload(*this); }

void frmConAngBCW::btnHelp_Click() { dialogs::HelpClicked(*this); }

void frmConAngBCW::btnDefNew_Click() {
  auto self = enterCall();
  // The type's defaults never take a value the code cannot hold: such a definition is refused, the dialog stays.
  if (!fieldsAllowed(false)) return;
  dialogs::DefineNewFromDialog(*this, DefiningNew, {Conn->BoltC, Conn->BoltB}, bcwCreateRestart);
}

void frmConAngBCW::btnMatchProp_Click() {
  dialogs::MatchPropertiesAndBack(
      *this, [this](bool on) { setEvents(on); }, [this] { rebindBoltCombos(DialogStructure); },
      [this] { showAgain(); });
}

void frmConAngBCW::CommandButton1_Click() {
  auto self = enterCall();
  auto interaction = checked(gMacroEnv)->NewInteractionService();
  gPicking = -1;
  // Picking is over however the hidden spell ends.
  struct PickingOff {
    ~PickingOff() { gPicking = 0; }
  } pickingOff;
  int16_t asyncMode = gAMacroMode;
  checked(interaction)
      ->HideUntilEscape(shared_from_this(), common::frmStrings::instance()->text("hide_str"), asyncMode);
}

void frmConAngBCW::btnDatabase_Click() {
  auto self = enterCall();
  com::ResumeNext rn;
  gPicking = -1;
  rn([this] { Hide(); });
  const std::string previous1 = cboTypAng->ListCount() > 0 ? cboTypAng->Text() : std::string();
  const std::string previous2 = cboTypAngU->ListCount() > 0 ? cboTypAngU->Text() : std::string();
  rn([this] { cboTypAng->Clear(); });
  rn([this] { cboTypAngU->Clear(); });
  rn([this] { checked(Conn->struct_)->OpenSectionDatabase(); });
  int16_t result = 1;
  rn.get(result, [&] { return SecUpdate(previous1, previous2); });
  if (result == 1) {
    gPicking = 0;
    rn([this] { forms::Unload(*this); });
    return;
  }
  gPicking = 0;
  rn([this] { EnablePositionFields(); });
  rn([this] { showAgain(); });
}

void frmConAngBCW::boltSettings(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt) {
  auto self = enterCall();
  dialogs::HostDialogAndBack(*this, [&] { checked(bolt)->ShowSettingsDialog(); }, [this] { showAgain(); });
}

void frmConAngBCW::btnSettingsB_Click() { boltSettings(Conn->BoltB); }
void frmConAngBCW::btnSettings_Click() { boltSettings(Conn->BoltC); }
void frmConAngBCW::btnSettingsF_Click() { boltSettings(Conn->BoltF); }

void frmConAngBCW::cmbProfileFamilyAdd_Click() {
  auto self = enterCall();
  dialogs::FamilyEditorAndBack(
      *cboProfileFamily, [this] { Hide(); }, [this] { checked(Conn->struct_)->EditProfileFamilies(); },
      [this] { UpdateFam(); }, [this] { showAgain(); });
}

void frmConAngBCW::UpdateFam() {
  dialogs::FillFamilyList(shared_from_this(), *cboProfileFamily, Conn->interf, Conn->colFamily);
}

int16_t frmConAngBCW::SecUpdate(const std::string& strPrevVal1, const std::string& strPrevVal2) {
  const bool anglesAllowed = Conn->DisableOldVersion == 0;
  if (!RefillCleatSectionLists({{cboTypAng, anglesAllowed, strPrevVal1, 12}, {cboTypAngU, anglesAllowed, strPrevVal2, 12}},
                               SectionListsReady, false))
    return 1;
  common::frmErrors::instance()->CheckError(shared_from_this());
  return 0;
}

}  // namespace tarnovell
