// The dialog's own buttons (Match properties, the three bolt Settings) and the two cleat-section lists.
#include <utility>
#include <vector>

#include "common/frmErrors.h"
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

namespace tarnovell {

using com::checked;

// Lends the shared routine three steps that only this dialog can do: switching its events, binding
// the bolt lists again to the structure service, and showing itself again. They hold `this`, so
// the dialog must outlive the call.
void frmConAngBCW::btnMatchProp_Click() {
  dialogs::MatchPropertiesAndBack(
      *this, [this](bool on) { setEvents(on); }, [this] { rebindBoltCombos(StructServ); },
      [this] { showAgain(); });
}

// Each button edits its own bolt definition: BoltB for the beam web, BoltC for the column, BoltF
// for the beam flange.
void frmConAngBCW::btnSettingsB_Click() { boltSettings(Conn->BoltB); }
void frmConAngBCW::btnSettings_Click() { boltSettings(Conn->BoltC); }
void frmConAngBCW::btnSettingsF_Click() { boltSettings(Conn->BoltF); }

int16_t frmConAngBCW::SecUpdate(const std::string& strPrevVal1, const std::string& strPrevVal2) {
  // One setting of the connection decides for both lists whether rolled angles may be offered.
  const bool anglesAllowed = Conn->DisableOldVersion == 0;
  if (!RefillCleatSectionLists({{cboTypAng, anglesAllowed, strPrevVal1, 12}, {cboTypAngU, anglesAllowed, strPrevVal2, 12}},
                               SectionListsReady, false))
    return 1;
  // Reached only when sections were listed. shared_from_this requires the dialog to be owned by a
  // shared pointer.
  common::frmErrors::instance()->CheckError(shared_from_this());
  return 0;
}

}  // namespace tarnovell
