// Create and Modify of the type: the three picks (column, first beam, second beam) with their checks, the pick-first
// connection of a Modify, and the dialog they open through the type's row. Each command is one undo group, opened
// and ended once; in asynchronous mode the group and the command stay open until the End procedure.
#include <array>
#include <string>

#include "common/FailureWords.h"
#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "common/SelectedConnection.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/PvexDocument.h"
#include "host/PvexSelectionSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"
#include "tarnovell/commands/AccessorDrivers.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

using com::checked;

namespace {

void refuse() {
  com::ResumeNext rn;
  rn([] {
    auto& errors = *common::frmErrors::instance();
    errors.SendStr(errors.errorRecord(1)->Description);
  });
}

bool straightSectionAccepted(int32_t code) {
  return (code >= 10 && code <= 15) || (code >= 20 && code <= 25) || code == 37 || code == 38 || code == 42;
}

// The dialog of the row answers whether it opened (its start refuses members that fail the analysis).
bool startDialog() {
  const ConnectionTypeRow& row = ConnectionTypeTable::row(ConnectionType::BCW2);
  if (!row.initForm) return false;
  return row.initForm().toBool();
}

void closeSynchronous() {
  com::ResumeNext rn;
  rn([] { common::frmErrors::instance()->CheckError(); });
  rn([] { common::CommandUndo::Close(); });
  rn([] {
    const ConnectionTypeRow* row = ConnectionTypeTable::find(ConnectionType::BCW2);
    if (gDialogLoaded && row && row->loadedDialog)
      if (auto dlg = row->loadedDialog()) forms::Unload(*dlg);
  });
  rn([] {
    if (gErrorsLoaded) forms::Unload<common::frmErrors>();
  });
  rn([] {
    if (gStringsLoaded) forms::Unload<common::frmStrings>();
  });
  gPicker.reset();
}

// An asynchronous command whose dialog is not showing ends here: a hidden dialog is unloaded (its closing ends the
// command), without a dialog the End procedure runs.
void endAsynchronousIfHidden() {
  com::ResumeNext rn;
  const ConnectionTypeRow* row = ConnectionTypeTable::find(ConnectionType::BCW2);
  std::shared_ptr<forms::UserForm> dlg = (row && row->loadedDialog && gDialogLoaded) ? row->loadedDialog() : nullptr;
  if (dlg) {
    // A dialog that shows keeps the command (and its undo group) open until it closes.
    rn([&] { common::UnloadHiddenDialog(dlg, true, gMacroCookie != nullptr); });
  } else {
    rn([] { Start::EndConAngBCW2(); });
  }
}

}  // namespace

void createBCW2() {
  com::ResumeNext rn;
  gBCW2PickCancelled = 0;
  gBCW2Picking = -1;
  gEditExisting = 0;
  BCW2RoleSet& roles = gBCW2Roles.current;
  roles.clear();  // a new connection: no stored connection's bolt groups are bound to it
  rn([] { common::CommandUndo::Open(); });
  rn([] { gPicker = checked(gMacroEnv)->NewInteractionService(); });
  std::shared_ptr<host::ZeLMProfileShape> shape;
  rn.get(shape, [] { return checked(gMacroEnv)->NewProfileShape(); });
  std::shared_ptr<common::frmStrings> prompts;
  rn.get(prompts, [] { return common::frmStrings::NewInstance(); });
  gPromptStrings = prompts;

  struct Role {
    const char* prompt;
    int32_t lowKind, highKind;
  };
  const std::array<Role, 3> roleRows = {{{"lblSelColumn", 2, 5}, {"lblSelFirstBeam", 4, 5}, {"lblSelSecondBeam", 4, 5}}};
  std::array<int32_t, 3> ids{0, 0, 0};
  bool cancelled = false;
  for (std::size_t r = 0; r < 3 && !cancelled; ++r) {
    std::string prompt;
    rn.get(prompt, [&] { return checked(prompts)->text(roleRows[r].prompt); });
    for (;;) {
      // A pick the host cannot make ends the picking as Escape does; nothing picked asks again.
      const int32_t id = Start::accessor_drivers::pickOrEnd(rn, prompt);
      if (id == -1) {
        cancelled = true;
        break;
      }
      if (id == 0) continue;
      if ((r >= 1 && id == ids[0]) || (r == 2 && id == ids[1])) {
        refuse();
        continue;
      }
      int32_t kind = -1;
      const bool read = rn([&] {
        auto part = checked(checked(gMacroEnv)->NewPartGeometry());
        int32_t owner = 0;
        kind = part->LoadMember(id, owner);
      });
      if (!read) {
        refuse();
        continue;
      }
      if (kind == 0) {
        int32_t code = 0;
        auto s = gMacroEnv->NewStructureService();
        if (!rn.get(code, [&] { return checked(s)->MemberSectionTypeCode(id); }) || !straightSectionAccepted(code)) {
          refuse();
          continue;
        }
        int16_t bent = 0;
        if (!rn.get(bent, [&] { return checked(shape)->BentState(id); }) || bent != 0) continue;
      } else if (kind < roleRows[r].lowKind || kind > roleRows[r].highKind) {
        refuse();
        continue;
      }
      rn([&] { checked(shape)->Highlight(id, -1); });
      ids[r] = id;
      break;
    }
  }
  for (int32_t id : ids)
    if (id > 0) rn([&] { checked(shape)->Highlight(id, 0); });
  if (!cancelled) {
    common::NoteCommandMembers({ids[0], ids[1], ids[2]});
    bindBCW2Members(ids[0], ids[1], ids[2]);
    roles.ConnectionId = 0;
    gBCW2Picking = 0;
    bool opened = false;
    rn.get(opened, [] { return startDialog(); });
    if (!opened) rn([] { Start::EndConAngBCW2(); });
  }
  if (gAMacroMode == 0) {
    closeSynchronous();
    return;
  }
  if (cancelled) {
    gBCW2PickCancelled = -1;
    gBCW2Picking = -1;
    rn([] { Start::EndConAngBCW2(); });
    gAMacroMode = 0;
    return;
  }
  endAsynchronousIfHidden();
}

void modifyBCW2() {
  com::ResumeNext rn;
  gEditExisting = -1;
  rn([] { common::CommandUndo::Open(); });
  rn([] { gPicker = checked(gMacroEnv)->NewInteractionService(); });
  std::shared_ptr<host::PvexSelectionSet> selection;
  std::shared_ptr<host::ZeLMMdlObject> item = PickFirstConnection(rn, selection);
  bool opened = false;
  if (item) {
    int32_t idc = 0;
    rn.get(idc, [&] { return item->ObjectId(); });
    if (rn.test_or(false, [&] { return checked(gMacroEnv)->IsValidId(idc); }) &&
        rn.test_or(false, [&] { return common::ConnectionIsOfType(idc, kBCW2TypeKey); })) {
      findBCW2Members(idc);
      rn([&] { selection->Clear(); });
      rn.get(opened, [] { return startDialog(); });
    }
  }
  if (gAMacroMode == 0) {
    closeSynchronous();
    rn([] { checked(gMacroEnv)->EndCommand(); });
    return;
  }
  if (!opened) {
    rn([] { Start::EndConAngBCW2(); });
    gAMacroMode = 0;
    return;
  }
  endAsynchronousIfHidden();
}

}  // namespace tarnovell
