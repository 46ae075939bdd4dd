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
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

using com::checked;

namespace {

thread_local bool bcwCreateRestart = false;

bool IsCleatSectionType(int16_t code, bool anglesAllowed) {
  return code == 43 || (anglesAllowed && code >= 1 && code <= 4);
}

}  // namespace

bool frmConAngBCW::takeCreateRestart() { return std::exchange(bcwCreateRestart, false); }

void frmConAngBCW::btnApply_Click() { dialogs::GenerateFromDialog(*this, host::ZelkAMacro::cmdApply, false); }

void frmConAngBCW::btnOK_Click() { dialogs::GenerateFromDialog(*this, host::ZelkAMacro::cmdOK, true); }

void frmConAngBCW::btnClose_Click() { forms::Unload(*this); }

void frmConAngBCW::btnHelp_Click() {
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->ShowHelp(HelpContextID(), "", 100); });
}

void frmConAngBCW::btnDefNew_Click() {
  auto self = enterCall();
  DefiningNew = true;
  gEditExisting = 0;
  gPicking = -1;
  auto conn = Conn;
  // What the fields show is what the user defines: take it first (unvalidated, as it stands).
  checked(conn->param)->TransferValues(-1);
  checked(conn->DefServ)->SaveParameterSet(conn->param);
  conn->DefServ->SaveBoltDefinition(conn->BoltC, 0, 0);
  conn->DefServ->SaveBoltDefinition(conn->BoltB, 1, 0);
  forms::Unload(*this);
  if (gAMacroMode != 0)
    checked(gMacroCookie)->PostCommand(host::ZelkAMacro::cmdDefNew);
  else
    bcwCreateRestart = true;
}

void frmConAngBCW::btnMatchProp_Click() {
  auto self = enterCall();
  gPicking = -1;
  setEvents(false);
  // The dialog comes back usable whatever fails: events on, picking over, shown again.
  bool failed = false;
  try {
    Hide();
    auto strings = common::frmStrings::instance();
    std::string prompt = strings->text("lblSelCon");
    std::string notConnection = strings->text("lblErrNotCon");
    std::string otherType = strings->text("lblErrTypBBW");
    checked(Conn)->MatchProperties(prompt, notConnection, otherType);
    rebindBoltCombos(DialogStructure);
  } catch (...) {
    failed = true;
    const com::ComError e = com::ComError::fromException(std::current_exception());
    com::ResumeNext rn;
    rn([&] { common::frmErrors::instance()->SendStr(e.description()); });
  }
  setEvents(true);
  gPicking = 0;
  if (!isLoaded()) return;
  if (failed) {
    com::ResumeNext rn;
    rn([this] { showAgain(); });
  } else {
    showAgain();
  }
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

namespace {
void bcwBoltSettings(frmConAngBCW& dialog, const std::shared_ptr<host::ZeLMBoltDefinition>& bolt,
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

void frmConAngBCW::btnSettingsB_Click() { bcwBoltSettings(*this, Conn->BoltB, [this] { showAgain(); }); }
void frmConAngBCW::btnSettings_Click() { bcwBoltSettings(*this, Conn->BoltC, [this] { showAgain(); }); }
void frmConAngBCW::btnSettingsF_Click() { bcwBoltSettings(*this, Conn->BoltF, [this] { showAgain(); }); }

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
  int32_t added = 0;
  {
    SectionListsReady = false;
    // Given back however the refill ends, so the section handlers never stay silenced.
    struct Ready {
      bool& flag;
      ~Ready() { flag = true; }
    } ready{SectionListsReady};
    auto pool = checked(checked(gObjDorv)->NameList());
    const int32_t n = pool->Count();
    for (int32_t i = 0; i < n; ++i) {
      if (!IsCleatSectionType(pool->SectionTypeCode(i), anglesAllowed)) continue;
      const std::string name = pool->Name(i);
      cboTypAng->AddItem(name);
      cboTypAngU->AddItem(name);
      ++added;
    }
  }
  for (auto [list, previous] : {std::pair{cboTypAng, &strPrevVal1}, std::pair{cboTypAngU, &strPrevVal2}}) {
    if (list->ListCount() == 0) continue;
    if (FindListItem(*list, *previous) != 0)
      list->setText(*previous);
    else
      list->setListIndex(0);
  }
  if (added > 0) {
    common::frmErrors::instance()->CheckError(shared_from_this());
    return 0;
  }
  common::frmErrors::instance()->CallErrorPrompt(12);
  return 1;
}

}  // namespace tarnovell
