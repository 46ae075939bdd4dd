// Create and Modify drivers of the one-sided types BBW, BCW and BCF.
#include <optional>

#include "common/FailureWords.h"
#include "common/BuiltFromPlates.h"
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
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "platform/forms/Screen.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell::Start {

namespace {

using com::checked;

// The steps of a driver: either it stops at its first failure (the failure goes to the caller), or, from the point
// `beginContinuing` marks, it passes failing steps over, keeping the failure pending.
class DriverSteps {
 public:
  explicit DriverSteps(bool continuePast) : continuePast_(continuePast) {}
  void beginContinuing() {
    if (continuePast_) rn_.emplace();
  }
  template <class F>
  bool operator()(F&& f) {
    if (!rn_) {
      f();
      return true;
    }
    return (*rn_)(std::forward<F>(f));
  }

 private:
  bool continuePast_;
  std::optional<com::ResumeNext> rn_;
};

// Unloads the type's dialog when the library has a dialog loaded and the type's is the one, hidden and in an
// asynchronous command: a dialog whose pre-check kept it from showing ends the command this way.
void unloadHiddenDialog(const ConnectionTypeRow& row) {
  common::UnloadHiddenDialog(row.loadedDialog ? row.loadedDialog() : nullptr, gDialogLoaded != 0,
                             gMacroCookie != nullptr);
}

// Opens the type's dialog. An asynchronous dialog that failed while opening is reported (which cancels the command
// and closes the dialog) rather than left to the next command.
template <class Step>
void openDialog(const ConnectionTypeRow& row, Step& step) {
  if (step([&] { (void)row.initForm(); }) || gAMacroMode == 0) return;
  std::shared_ptr<forms::UserForm> dialog = row.loadedDialog ? row.loadedDialog() : nullptr;
  step([&] { common::frmErrors::instance()->CheckError(dialog); });
}

void unloadDialog(const ConnectionTypeRow& row) {
  if (gDialogLoaded == 0 || !row.loadedDialog) return;
  if (auto dlg = row.loadedDialog()) forms::Unload(*dlg);
}

// One pick of a member, repeated until a member passes every check. False when the command ended (Escape).
bool pickMember(ConnectionType type, DriverSteps& step, const std::string& prompt, bool second, int32_t& id,
                std::shared_ptr<host::ZelkEntity>& pick, int16_t& side, host::ZeLMProfileGeometry& profile,
                const std::shared_ptr<host::ZeLMProfileShape>& shape) {
  for (;;) {
    // A pick the host cannot make ends the command as Escape does, rather than prompting for ever.
    if (!step([&] { id = checked(gPicker)->PickObject(prompt).toLong(); })) id = -1;
    if (id == 0) continue;
    if (second && id == gFirstPickId) continue;
    if (id == -1) {
      if (second) step([] { checked(gFirstPick)->Highlight(0); });
      step([type] { End(type); });
      return false;
    }
    bool accepted = false;
    // The flange-cleat type reads its column and its beam through the part geometry, which takes a column and a
    // beam built from plates: picking the member or one of its plates picks the member (its record). The other
    // types' members are rolled sections; a member built from plates there is asked for again.
    if (type == ConnectionType::BCF) {
      const int32_t record = common::TakenBuiltUpRecord(
          *checked(gMacroEnv), id, second ? common::PlatesTaken::Beam : common::PlatesTaken::Column);
      if (record != 0) {
        step([&] {
          id = record;
          pick = checked(gActiveDoc)->ObjectFromId(id);
          side = 0;
          checked(pick)->Highlight(-1);
          accepted = true;
        });
        if (accepted) return true;
        continue;
      }
    }
    step([&] {
      pick = checked(gActiveDoc)->ObjectFromId(id);
      auto object = std::dynamic_pointer_cast<host::ZeLMMdlObject>(pick);
      if (!object || object->ClassName() != "ZeLMMdlProfile") {
        checked(pick)->Highlight(0);
        return;
      }
      profile.Load(id, 0);
      if (!acceptsSectionCode(type, profile.SectionTypeCode())) {
        common::frmErrors::instance()->CallErrorPrompt(1);
        return;
      }
      const int16_t bent = checked(shape)->BentState(id);
      if (bent == 0)
        side = 0;
      else if (bent == 1)
        side = -1;
      else
        return;
      pick->Highlight(-1);
      accepted = true;
    });
    if (accepted) return true;
  }
}

void createOneSided(ConnectionType type) {
  const ConnectionTypeRow& row = ConnectionTypeTable::row(type);
  const bool bbw = type == ConnectionType::BBW;
  const bool bcf = type == ConnectionType::BCF;
  DriverSteps step(!bbw);

  auto profile = checked(checked(gMacroEnv)->NewProfileGeometry());
  std::shared_ptr<common::frmStrings> prompts = common::frmStrings::NewInstance();
  if (!bcf) gPromptStrings = prompts;
  gPicking = -1;
  step.beginContinuing();
  // The command's undo group (begun by the macro already; a Create run on its own opens it here).
  step([] { common::CommandUndo::Open(); });
  step([] { gPicker = checked(gMacroEnv)->NewInteractionService(); });
  std::shared_ptr<host::ZeLMProfileShape> shape;
  step([&] { shape = checked(gMacroEnv)->NewProfileShape(); });

  const std::string firstPrompt = prompts->text(bbw ? "lblComLineMainBeam" : "lblComLineColumn");
  const std::string secondPrompt = prompts->text(bbw ? "lblComLineSecBeam" : "lblComLineBeam");
  if (!pickMember(type, step, firstPrompt, false, gFirstPickId, gFirstPick, gFirstSide, *profile, shape)) return;
  if (!pickMember(type, step, secondPrompt, true, gSecondPickId, gSecondPick, gSecondSide, *profile, shape)) return;
  common::NoteCommandMembers({gFirstPickId, gSecondPickId});

  shape.reset();
  gEditExisting = 0;
  step([] { checked(gFirstPick)->Highlight(0); });
  step([] { checked(gSecondPick)->Highlight(0); });

  gPicking = 0;
  openDialog(row, step);
  if (bcf) step([] { forms::Screen::setMousePointer(forms::fmMousePointerDefault); });

  if (gAMacroMode == 0) {
    step([] { common::frmErrors::instance()->CheckError(); });
    step([] { common::CommandUndo::Close(); });
    if (bbw) {
      gPicker.reset();
      gPromptStrings.reset();
      gFirstPick.reset();
      gSecondPick.reset();
    } else {
      step([&] { unloadDialog(row); });
      step([] {
        if (gErrorsLoaded) forms::Unload<common::frmErrors>();
      });
      gPicker.reset();
    }
    return;
  }
  step([&] { unloadHiddenDialog(row); });
}

void modifyOneSided(ConnectionType type) {
  const ConnectionTypeRow& row = ConnectionTypeTable::row(type);
  com::ResumeNext rn;
  gEditExisting = -1;
  // A Modify is one undo step like a Create: everything its dialog's Applies build is undone together.
  rn([] { common::CommandUndo::Open(); });

  std::shared_ptr<host::PvexSelectionSet> selection;
  std::shared_ptr<host::ZeLMMdlObject> item = PickFirstConnection(rn, selection);
  if (!item) {
    if (gAMacroMode != 0)
      rn([type] { End(type); });
    else
      rn([] { common::CommandUndo::Close(); });
    return;
  }
  rn([&] { gSelConnId = item->ObjectId(); });

  bool opened = false;
  // A connection of another type is refused as an unusable selection is: this type's dialog would rebuild the
  // foreign record with this type's parts and parameters.
  if (rn.test_or(false, [] {
        int32_t id = gSelConnId;
        return checked(gMacroEnv)->IsValidId(id);
      }) &&
      rn.test_or(false, [type] { return common::ConnectionIsOfType(gSelConnId, typeKey(type)); })) {
    rn([&] { selection->Clear(); });
    opened = true;
    openDialog(row, rn);
  }

  if (gAMacroMode == 0) {
    rn([] { common::frmErrors::instance()->CheckError(); });
    rn([] { common::CommandUndo::Close(); });
    rn([&] { unloadDialog(row); });
    rn([] {
      if (gErrorsLoaded) forms::Unload<common::frmErrors>();
    });
    gPicker.reset();
    return;
  }
  if (!opened) {
    rn([type] { End(type); });
    return;
  }
  rn([&] { unloadHiddenDialog(row); });
}

}  // namespace

bool acceptsSectionCode(ConnectionType type, int32_t code) {
  const bool common = (code >= 10 && code <= 15) || (code >= 20 && code <= 25) || code == 37 || code == 38 ||
                      code == 42 || code == 45 || code == 46;
  return common || (type == ConnectionType::BBW && code == 30);
}

void DefineNew(ConnectionType type) {
  common::StartCommand();
  RunDriver(type, MacroCommand::Create);
}

void CreateConAngBBW() { createOneSided(ConnectionType::BBW); }
void CreateConAngBCW() { createOneSided(ConnectionType::BCW); }
void CreateConAngBCF() { createOneSided(ConnectionType::BCF); }
void ModifyConAngBBW() { modifyOneSided(ConnectionType::BBW); }
void ModifyConAngBCW() { modifyOneSided(ConnectionType::BCW); }
void ModifyConAngBCF() { modifyOneSided(ConnectionType::BCF); }

}  // namespace tarnovell::Start
