// Create and Modify drivers of the four stiffener types that pick their members here, and Define new.
#include <string>

#include "common/FailureWords.h"
#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "common/SelectedConnection.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "host/PvexSelectionSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/commands/drivers.h"

namespace quistorben::Start {

namespace {

using com::checked;

enum class Pick { Accepted, Cancelled };

// One pick of a member, repeated until a member passes every check or the user presses Escape. Refusals are silent
// but for a section the type does not take, which prints error 1; the driver sets no limit on the tries.
Pick pickMember(com::ResumeNext& rn, const char* label, bool (*accepts)(int32_t), bool second, int32_t& id,
                std::shared_ptr<host::ZelkEntity>& pick, const std::shared_ptr<host::ZeLMProfileGeometry>& profile,
                const std::shared_ptr<host::ZeLMProfileShape>& shape) {
  for (;;) {
    std::string prompt;
    rn.get(prompt, [label] { return common::frmStrings::instance()->text(label); });
    // A pick the host cannot make ends the command as Escape does, rather than prompting for ever.
    if (!rn([&] { id = checked(gPicker)->PickObject(prompt).toLong(); })) id = -1;
    if (id == 0 || (second && id == gFirstPickId)) continue;
    if (id == -1) return Pick::Cancelled;

    std::shared_ptr<host::ZelkEntity> entity;
    if (!rn.get(entity, [&] { return checked(gActiveDoc)->ObjectFromId(id); }) || !entity) continue;
    pick = entity;
    auto object = std::dynamic_pointer_cast<host::ZeLMMdlObject>(entity);
    if (!rn.test_or(false, [&] { return object && object->ClassName() == "ZeLMMdlProfile"; })) {
      rn([&] { entity->Highlight(0); });
      continue;
    }
    if (!rn.test_or(false, [&] { return checked(shape)->BentState(id) == 0; })) continue;
    int32_t code = 0;
    const bool read = rn([&] {
      checked(profile)->Load(id, 0);
      code = profile->SectionTypeCode();
    });
    if (!read || !accepts(code)) {
      rn([] { common::frmErrors::instance()->CallErrorPrompt(1); });
      continue;
    }
    return Pick::Accepted;
  }
}

void unloadCommandForms(const StiffenerTypeRow& row, com::ResumeNext& rn) {
  rn([] {
    if (gStringsLoaded) forms::Unload<common::frmStrings>();
  });
  rn([] {
    if (gErrorsLoaded) forms::Unload<common::frmErrors>();
  });
  rn([&] {
    if (gDialogLoaded && row.loadedDialog)
      if (auto dlg = row.loadedDialog()) forms::Unload(*dlg);
  });
}

void unloadHiddenDialog(const StiffenerTypeRow& row) {
  common::UnloadHiddenDialog(row.loadedDialog ? row.loadedDialog() : nullptr, gDialogLoaded != 0,
                             gMacroCookie != nullptr);
}

// The selection test of a Modify: usable when reading the selection, its count, item 1 and the item's class name
// all succeed, the count is not 0 and item 1 is a connection. A selection that cannot be read is no error.
// The end of a synchronous Create or Modify: the errors reported, the undo step closed, the forms unloaded and the
// host's command ended.
void closeSynchronous(const StiffenerTypeRow& row, com::ResumeNext& rn) {
  rn([] { common::frmErrors::instance()->CheckError(); });
  rn([] { common::CommandUndo::Close(); });
  unloadCommandForms(row, rn);
  rn([] { checked(gMacroEnv)->EndCommand(); });
  gPicker.reset();
}

bool usableSelection(std::shared_ptr<host::PvexSelectionSet>& selection, std::shared_ptr<host::ZeLMMdlObject>& item) {
  try {
    selection = checked(checked(gActiveDoc)->PickFirstSelection());
    if (selection->Count() == 0) return false;
    item = checked(selection->Item(1));
    return item->ClassName() == "ZeLMMdlConnection";
  } catch (...) {
    return false;
  }
}

}  // namespace

void createPicking(StiffenerType type) {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(type);
  const StiffenerTypeInfo& info = typeInfo(type);
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMProfileGeometry> profile;
  rn.get(profile, [] { return checked(gMacroEnv)->NewProfileGeometry(); });
  rn([] { common::WritePreference(); });
  // The command's undo group (begun by the macro already; a Create run on its own opens it here).
  rn([] { common::CommandUndo::Open(); });
  gPicking = -1;
  rn([] { gPicker = checked(gMacroEnv)->NewInteractionService(); });
  std::shared_ptr<host::ZeLMProfileShape> shape;
  rn.get(shape, [] { return checked(gMacroEnv)->NewProfileShape(); });

  bool cancelled = false;
  bool firstTaken = false, secondTaken = false;
  if (pickMember(rn, "lblComLineMainBeam", info.acceptsMain, false, gFirstPickId, gFirstPick, profile, shape) ==
      Pick::Cancelled) {
    cancelled = true;
  } else {
    firstTaken = true;
    rn([] { checked(gFirstPick)->Highlight(-1); });
    if (pickMember(rn, "lblComLineSecBeam", info.acceptsSecondary, true, gSecondPickId, gSecondPick, profile,
                   shape) == Pick::Cancelled) {
      cancelled = true;
    } else {
      secondTaken = true;
      common::NoteCommandMembers({gFirstPickId, gSecondPickId});
      rn([] { checked(gSecondPick)->Highlight(-1); });
      rn([] { checked(gFirstPick)->Highlight(0); });
      rn([] { checked(gSecondPick)->Highlight(0); });
      gEditExisting = 0;
      gPicking = 0;
      rn([&] { row.initForm(); });
    }
  }

  if (firstTaken) rn([] { checked(gFirstPick)->Highlight(0); });
  if (secondTaken) rn([] { checked(gSecondPick)->Highlight(0); });
  shape.reset();

  if (gAMacroMode == 0) {
    closeSynchronous(row, rn);
    gSecondPick.reset();
    gFirstPick.reset();
    return;
  }
  if (cancelled) rn([type] { End(type); });
  rn([&] { unloadHiddenDialog(row); });
}

void modifyPicking(StiffenerType type) {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(type);
  com::ResumeNext rn;
  rn([] { common::WritePreference(); });
  rn([] { common::CommandUndo::Open(); });
  rn([] { gPicker = checked(gMacroEnv)->NewInteractionService(); });
  gEditExisting = -1;
  // The dialogs' opening check of the angle types runs on these picks when both are set; left from an earlier
  // Create (a cancelled pick's −1, a member deleted since) they would refuse the stored connection's members.
  gFirstPickId = 0;
  gSecondPickId = 0;

  std::shared_ptr<host::PvexSelectionSet> selection;
  std::shared_ptr<host::ZeLMMdlObject> item;
  bool endCommand = true;
  if (usableSelection(selection, item)) {
    rn([&] { gSelConnId = item->ObjectId(); });
    // A connection of another type is refused as an unusable selection is: this type's dialog would rebuild the
    // foreign record with this type's parts and parameters.
    const bool valid = rn.test_or(false, [] {
      int32_t id = gSelConnId;
      return checked(gMacroEnv)->IsValidId(id);
    }) && rn.test_or(false, [type] { return common::ConnectionIsOfType(gSelConnId, typeKey(type)); });
    if (valid) {
      endCommand = false;
      rn([&] { selection->Clear(); });
      rn([&] { row.initForm(); });
    }
  }
  selection.reset();
  item.reset();

  if (gAMacroMode == 0) {
    closeSynchronous(row, rn);
    return;
  }
  if (endCommand) rn([type] { End(type); });
  rn([&] { unloadHiddenDialog(row); });
}

void DefineNew(StiffenerType type) {
  common::StartCommand();
  RunDriver(type, MacroCommand::Create);
}

void CreateQuistorbenBBW() { createPicking(StiffenerType::StifCleBBW); }
void CreateConStifAngVert() { createPicking(StiffenerType::StifAngVert); }
void CreateConStifAngHor() { createPicking(StiffenerType::StifAngHor); }
void CreateConStifAngFlan() { createPicking(StiffenerType::StifAngFlan); }
void ModifyQuistorbenBBW() { modifyPicking(StiffenerType::StifCleBBW); }
void ModifyConStifAngVert() { modifyPicking(StiffenerType::StifAngVert); }
void ModifyConStifAngHor() { modifyPicking(StiffenerType::StifAngHor); }
void ModifyConStifAngFlan() { modifyPicking(StiffenerType::StifAngFlan); }

}  // namespace quistorben::Start
