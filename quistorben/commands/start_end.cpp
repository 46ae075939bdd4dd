// End procedures of the five stiffener types, and the driver table.
#include "common/CommandSupport.h"
#include "common/frmErrors.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "quistorben/commands/ConnectionMacro.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/commands/drivers.h"

namespace quistorben::Start {

namespace {

void endCommand(StiffenerType type) {
  common::CommandEnd::Scope once;
  if (!once.entered()) return;

  common::EveryStep step;
  // An error left pending by the command is reported now, for every type: a failure never reported is a failure
  // shown as success.
  common::BeginCommandEnd(step, StiffenerMacros::binding());
  step([type] {
    if (!gDialogLoaded) return;
    const StiffenerTypeRow* row = StiffenerTypeTable::find(type);
    if (!row || !row->loadedDialog) return;
    if (auto dlg = row->loadedDialog()) forms::Unload(*dlg);
  });
  common::UnloadSharedForms(step);
  step([] { com::checked(gMacroEnv)->EndCommand(); });
  gPicker.reset();
  gFirstPick.reset();
  gSecondPick.reset();
  step([] {
    if (gMacroCookie) gMacroCookie->Finish();
  });
  gMacroCookie.reset();
  // Only StifAngBFCF's End procedure lets go of the host objects; the other types keep them until the next Run.
  if (type == StiffenerType::StifAngBFCF) common::ReleaseHost(StiffenerMacros::binding(), true);
  step.finish();
}

}  // namespace

void EndQuistorbenBBW() { endCommand(StiffenerType::StifCleBBW); }
void EndConStifAngVert() { endCommand(StiffenerType::StifAngVert); }
void EndConStifAngHor() { endCommand(StiffenerType::StifAngHor); }
void EndConStifAngFlan() { endCommand(StiffenerType::StifAngFlan); }
void EndConStifAngBFCF() { endCommand(StiffenerType::StifAngBFCF); }

void End(StiffenerType type) { endCommand(type); }

void RunDriver(StiffenerType type, MacroCommand command) {
  (void)StiffenerTypeTable::row(type);
  if (type == StiffenerType::StifAngBFCF) {
    switch (command) {
      case MacroCommand::Create: return CreateConStifAngBFCF();
      case MacroCommand::Modify: return ModifyConStifAngBFCF();
      case MacroCommand::Copy: return CopyConStifAngBFCF();
      case MacroCommand::MCopy: return MCopyConStifAngBFCF();
      case MacroCommand::Update: return UpdateConStifAngBFCF();
    }
    return;
  }
  switch (command) {
    case MacroCommand::Create: return createPicking(type);
    case MacroCommand::Modify: return modifyPicking(type);
    case MacroCommand::Copy: return copyPicking(type);
    case MacroCommand::MCopy: return mcopyPicking(type);
    case MacroCommand::Update: return updatePicking(type);
  }
}

}  // namespace quistorben::Start
