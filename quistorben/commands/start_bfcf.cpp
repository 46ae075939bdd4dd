// The StifAngBFCF drivers: its accessor picks, qualifies and reads an existing connection back; the drivers bracket
// it with the command's flags and end, or run the dialog-less commands on its public class.
#include <exception>

#include "common/CommandSupport.h"
#include "common/CommandStep.h"
#include "common/CommandUndo.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"

namespace quistorben::Start {

namespace {

using com::checked;

constexpr StiffenerType kType = StiffenerType::StifAngBFCF;

std::shared_ptr<StifAngBFCFAccessor> newAccessor() {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(kType);
  if (!row.newAccessor) throw com::ComError(com::E_FAIL, "The connection type has no accessor");
  return checked(row.newAccessor());
}

std::shared_ptr<StifAngBFCFConnection> newConnection() {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(kType);
  if (!row.newBFCFConnection) throw com::ComError(com::E_FAIL, "The connection type has no connection class");
  return checked(row.newBFCFConnection());
}

std::shared_ptr<forms::UserForm> loadedDialog() {
  const StiffenerTypeRow* row = StiffenerTypeTable::find(kType);
  return row && row->loadedDialog ? row->loadedDialog() : nullptr;
}

}  // namespace

void CreateConStifAngBFCF() {
  gPicking = -1;
  // The command's group stays open while the dialog is; the End procedure closes it, whichever path ends the
  // command (a cancelled pick, a refused pair, the dialog closing).
  common::CommandUndo::Open();
  gEditExisting = 0;
  {
    std::shared_ptr<StifAngBFCFAccessor> accessor = newAccessor();
    accessor->Start();
  }
  if (gAMacroMode != 0)
    common::UnloadHiddenDialog(loadedDialog(), gDialogLoaded != 0, gMacroCookie != nullptr);
}

void ModifyConStifAngBFCF() {
  std::shared_ptr<StifAngBFCFAccessor> accessor = newAccessor();
  common::CommandUndo::Open();
  gPicker = checked(gMacroEnv)->NewInteractionService();
  gEditExisting = -1;
  accessor->Modify();
  gEditExisting = 0;
  if (gAMacroMode == 0) {
    accessor.reset();
    common::CommandUndo::Close();
    checked(gMacroEnv)->EndCommand();
    if (gStringsLoaded) forms::Unload<common::frmStrings>();
    if (gErrorsLoaded) forms::Unload<common::frmErrors>();
    if (gDialogLoaded)
      if (auto dlg = loadedDialog()) forms::Unload(*dlg);
    return;
  }
  // An asynchronous command whose accessor opened no dialog is over; one left hidden ends through its Terminate.
  std::shared_ptr<forms::UserForm> dlg = loadedDialog();
  if (!dlg) {
    End(kType);
    return;
  }
  common::UnloadHiddenDialog(dlg, gDialogLoaded != 0, gMacroCookie != nullptr);
}

void CopyConStifAngBFCF() {
  // A copy that fails, or passes a host failure over on the way, takes back what it made before its failure goes on
  // to the caller.
  common::CommandStep step;
  std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
  std::shared_ptr<StifAngBFCFConnection> conn = newConnection();
  // Member 0 is the column: no angle decides the main member of this type.
  conn->set_MasterID(cc->MemberId(0));
  conn->set_SlaveID(cc->MemberId(1));
  conn->initWithOutForm();
  int32_t newCon = cc->NewConnectionId();
  int32_t source = cc->ConnectionId();
  conn->onCopy(newCon, source);
  step.keepUnlessFailed();
  cc->SetState(1);
}

void MCopyConStifAngBFCF() {
  std::exception_ptr failure;
  try {
    common::CommandStep step;  // a copy that fails takes back every copy it made
    std::shared_ptr<StifAngBFCFConnection> conn = newConnection();
    conn->onMCopy();
    step.keepUnlessFailed();
  } catch (...) {
    failure = std::current_exception();
  }
  checked(gMacroEnv)->EndCommand();
  if (failure) std::rethrow_exception(failure);
}

void UpdateConStifAngBFCF() {
  std::shared_ptr<StifAngBFCFAccessor> accessor = newAccessor();
  common::WritePreference();
  common::CommandUndo::Open();
  try {
    std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
    std::shared_ptr<StifAngBFCFConnection> conn = newConnection();
    common::WritePreference();
    gEditExisting = -1;
    const int32_t id = cc->ConnectionId();
    auto structure = checked(cc->StructureService());
    const int32_t master = structure->MemberOfConnection(id, 0);
    const int32_t slave = structure->MemberOfConnection(id, 1);
    accessor->set_MasterID(master);
    accessor->set_SlaveID(slave);
    conn->set_MasterID(master);
    conn->set_SlaveID(slave);
    conn->set_ConnectID(id);
    host::Point3 point{};
    structure->GetConnectionPoint(id, point);
    conn->set_ConnectionPoint(point);
    accessor->set_ConnectionPoint(point);
    conn->initWithOutForm();
    if (accessor->PreGenerate()) {
      // A quarter-turned tube is rebuilt on the faces it has now, as the dialog builds it; and the angles are laid
      // from the point the members give now, as a fresh pick would: a stored point that a moved beam left outside
      // its flanges would turn the angle laid from it upside down.
      conn->set_SquerProfileIsRotate(accessor->get_SquerProfileIsRotate());
      if (auto now = accessor->get_ConnectionPoint()) conn->set_ConnectionPoint(*now);
      conn->onGen();
      cc->SetState(1);
      checked(cc->Result())->SetConnectionId(conn->get_ConnectID());
    } else {
      // Members that no longer qualify are refused with the criteria text, as the type's Create refuses such picks:
      // the command answers no connection and the model stays as it was.
      common::frmErrors::instance()->CallErrorPrompt(1);
    }
  } catch (...) {
    common::ReportFailedRebuild(std::current_exception());
  }
  common::FinishRebuild();
}

}  // namespace quistorben::Start
