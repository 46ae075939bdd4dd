// Update, Generate, Copy and MCopy of the one-sided types BBW, BCW and BCF: rebuild connections without a dialog.

#include "common/CommandSupport.h"
#include "common/CommandStep.h"
#include "common/CommandUndo.h"
#include "common/StoredRebuild.h"
#include "common/frmErrors.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell::Start {

namespace {

using com::checked;

template <class F>
void attempt(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

int16_t& generateFlag(ConnectionType type) {
  switch (type) {
    case ConnectionType::BCW: return gGenerateModeBCW;
    case ConnectionType::BCF: return gGenerateModeBCF;
    default: return gGenerateModeBBW;
  }
}

std::shared_ptr<OneSidedConnection> newConnection(ConnectionType type) {
  const ConnectionTypeRow& row = ConnectionTypeTable::row(type);
  if (!row.newConnection) throw com::ComError(com::E_FAIL, "The connection type has no connection class");
  return checked(row.newConnection());
}

bool rejected(OneSidedConnection& conn) { return conn.PreGenerate().toLong() == 1; }

// Keeps a rebuild or copy that completed; for a type whose generation passes no failure over in its normal course,
// one that passed a host failure over is thrown instead, so the step rolls back and the failure is reported.
void keepStep(common::CommandStep& step, ConnectionType type) {
  const ConnectionTypeRow* row = ConnectionTypeTable::find(type);
  if (row && row->passedOverFailureFails) step.keepUnlessFailed();
  step.keep();
}

void updateOneSided(ConnectionType type) {
  common::CommandFlag updateMode(gUpdateMode);
  common::UpdateStoredConnection<OneSidedConnection>({
      [type] { return newConnection(type); },
      [] { gUpdateMode = -1; },
      [](OneSidedConnection& conn) {
        if (rejected(conn)) return false;
        conn.onGen();
        return true;
      },
      [type](common::CommandStep& step) { keepStep(step, type); },
  });
}

void generateOneSided(ConnectionType type) {
  common::CommandFlag generateMode(generateFlag(type));
  common::WritePreference();
  common::CommandUndo::Open();
  try {
    common::CommandStep step;
    std::shared_ptr<OneSidedConnection> conn = newConnection(type);
    std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
    common::BindToStoredConnection(*cc, *checked(conn->get_struct()), *conn);
    generateFlag(type) = -1;
    gEditExisting = -1;
    conn->initWithOutForm();
    if (rejected(*conn)) {
      step.keep();
      common::FinishRebuild();
      return;
    }
    conn->onGen();
    keepStep(step, type);
    attempt([] { common::frmErrors::instance()->CheckError(); });
  } catch (...) {
    common::ReportFailedRebuild(std::current_exception());
  }
  common::FinishRebuild();
}

// A copy that fails builds nothing (the step takes back what it made) and reports its failure, as a rebuild does.
void copyOneSidedStep(ConnectionType type, common::CommandStep& step) {
  std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
  std::shared_ptr<OneSidedConnection> conn = newConnection(type);
  const common::CopyMembers members = common::MembersOfCopy(*cc);
  conn->set_IDmaster(members.main);
  conn->set_IdSlave(members.secondary);
  conn->initWithOutForm();
  int32_t newCon = 0;
  cc->CopyId(newCon);
  int32_t source = cc->ConnectionId();
  conn->onCopy(newCon, source);
  keepStep(step, type);
  // A copy onto members that do not qualify builds nothing; the host is told of a result only when there is one,
  // and only once the copy is kept.
  if (conn->get_idc() != 0) cc->SetState(1);
}

void copyOneSided(ConnectionType type) {
  try {
    common::CommandStep step;
    copyOneSidedStep(type, step);
  } catch (...) {
    common::ReportFailedRebuild(std::current_exception());
  }
}

void mcopyOneSidedStep(ConnectionType type) {
  std::shared_ptr<OneSidedConnection> conn = newConnection(type);
  // The copies read the source connection's stored parameters, which needs the type's parameter table registered
  // before the host calls back.
  conn->initWithOutForm();
  std::shared_ptr<com::Object> object = conn;
  checked(gMacroEnv)->RunMultipleCopy(object);
}

// A multiple copy is one step: one that fails part-way takes back every copy it made, reports the failure and
// still ends the host command.
void mcopyOneSided(ConnectionType type) {
  try {
    common::CommandStep step;
    mcopyOneSidedStep(type);
    keepStep(step, type);
  } catch (...) {
    common::ReportFailedRebuild(std::current_exception());
  }
  checked(gMacroEnv)->EndCommand();
}

}  // namespace

void UpdateConAngBBW() { updateOneSided(ConnectionType::BBW); }
void UpdateConAngBCW() { updateOneSided(ConnectionType::BCW); }
void UpdateConAngBCF() { updateOneSided(ConnectionType::BCF); }
void GenerateConAngBBW() { generateOneSided(ConnectionType::BBW); }
void GenerateConAngBCW() { generateOneSided(ConnectionType::BCW); }
void GenerateConAngBCF() { generateOneSided(ConnectionType::BCF); }
void CopyConAngBBW() { copyOneSided(ConnectionType::BBW); }
void CopyConAngBCW() { copyOneSided(ConnectionType::BCW); }
void CopyConAngBCF() { copyOneSided(ConnectionType::BCF); }
void MCopyConAngBBW() { mcopyOneSided(ConnectionType::BBW); }
void MCopyConAngBCW() { mcopyOneSided(ConnectionType::BCW); }
void MCopyConAngBCF() { mcopyOneSided(ConnectionType::BCF); }

void RunDriver(ConnectionType type, MacroCommand command) {
  const bool oneSided = type == ConnectionType::BBW || type == ConnectionType::BCW || type == ConnectionType::BCF;
  if (oneSided) {
    switch (command) {
      case MacroCommand::Create:
        return type == ConnectionType::BBW ? CreateConAngBBW()
               : type == ConnectionType::BCW ? CreateConAngBCW()
                                              : CreateConAngBCF();
      case MacroCommand::Modify:
        return type == ConnectionType::BBW ? ModifyConAngBBW()
               : type == ConnectionType::BCW ? ModifyConAngBCW()
                                              : ModifyConAngBCF();
      case MacroCommand::Update: return updateOneSided(type);
      case MacroCommand::Generate: return generateOneSided(type);
      case MacroCommand::Copy: return copyOneSided(type);
      case MacroCommand::MCopy: return mcopyOneSided(type);
    }
  }
  const ConnectionTypeRow& row = ConnectionTypeTable::row(type);
  auto it = row.drivers.find(command);
  if (it == row.drivers.end() || !it->second)
    throw com::ComError(com::E_FAIL, std::string("No ") + commandName(command) + " command for " + typeInfo(type).name);
  it->second();
}

}  // namespace tarnovell::Start
