// Copy, MCopy and Update: build or rebuild stiffener connections without a dialog, on the host's command
// connection. Each runs inside one synchronous Run, which makes it one undo group.
#include <exception>

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "common/StoredRebuild.h"
#include "common/ValueRanges.h"
#include "host/PvexDocument.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/commands/drivers.h"

namespace quistorben::Start {

namespace {

using com::checked;

std::shared_ptr<StiffenerConnection> newConnection(const StiffenerTypeRow& row) {
  if (!row.newConnection) throw com::ComError(com::E_FAIL, "The connection type has no connection class");
  return checked(row.newConnection());
}

// The member check of the type's class (it prints error 1 when it refuses the pair).
bool membersRefused(StiffenerConnection& conn) { return !conn.PreGenerate(); }

// The type's rule on the values it generates, run once the class has read the stored parameters and before it
// generates: StifCleBBW's chamfer minimum on a square pair (the class cuts its plate clear of the root radius across
// the turn of the pair the command builds on, Update's own or the one a copy goes to).
void ruleBeforeGenerating(StiffenerType type, const StiffenerTypeRow& row, StiffenerConnection& conn) {
  if (type == StiffenerType::StifCleBBW && row.raiseChamferToMinimum)
    conn.beforeGenerate = [&row, &conn] { row.raiseChamferToMinimum(conn); };
}

}  // namespace

void copyPicking(StiffenerType type) {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(type);
  std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
  std::shared_ptr<StiffenerConnection> conn = newConnection(row);
  common::WritePreference();
  const common::CopyMembers members = common::MembersOfCopy(*cc);
  conn->set_IDmaster(members.main);
  conn->set_IdSlave(members.secondary);
  // A connection built on members the type refuses is a wrong model: such a copy builds nothing (error 1 printed).
  if (membersRefused(*conn)) return;
  conn->initWithOutForm();
  int32_t newCon = cc->NewConnectionId();
  int32_t source = cc->ConnectionId();
  // A copy that fails takes back what it made before its failure goes on to the caller.
  common::CommandStep step;
  ruleBeforeGenerating(type, row, *conn);
  conn->onCopy(newCon, source);
  conn->beforeGenerate = nullptr;
  step.keepUnlessFailed();
  cc->SetState(1);
}

void mcopyPicking(StiffenerType type) {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(type);
  // The host command ends however the copy goes; a failure still reaches the caller.
  std::exception_ptr failure;
  try {
    common::CommandStep step;  // a copy that fails takes back what it made
    std::shared_ptr<StiffenerConnection> conn = newConnection(row);
    std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
    int32_t idc = 0, master = 0, slave = 0;
    cc->GetMembers(idc, master, slave);
    conn->set_IDmaster(master);
    conn->set_IdSlave(slave);
    conn->set_idc(idc);
    if (!membersRefused(*conn)) {
      conn->initWithOutForm();
      gEditExisting = 0;
      ruleBeforeGenerating(type, row, *conn);
      conn->onMCopy();
      conn->beforeGenerate = nullptr;
    }
    step.keepUnlessFailed();
  } catch (...) {
    failure = std::current_exception();
  }
  checked(gMacroEnv)->EndCommand();
  if (failure) std::rethrow_exception(failure);
}

void updatePicking(StiffenerType type) {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(type);
  // The host hears of a result only once the rebuild is kept: one that passed a failure over is taken back.
  common::UpdateStoredConnection<StiffenerConnection>({
      [&row] { return newConnection(row); },
      nullptr,
      [type, &row](StiffenerConnection& conn) {
        if (membersRefused(conn)) return false;
        ruleBeforeGenerating(type, row, conn);
        conn.onGen();
        conn.beforeGenerate = nullptr;
        return true;
      },
      [](common::CommandStep& step) { step.keepUnlessFailed(); },
  });
}

double ChamferToBuild(double chamfer, double rootRadius, int16_t precision, double skewCosine) {
  const double minimum = ChamferMinimum(rootRadius, skewCosine);
  return chamfer >= minimum - 1e-9 ? chamfer : common::ShownLowerBound(minimum, precision);
}

bool RaiseChamferToMinimum(host::ZeLMParamValue& chamfer, host::ZeLMStructureService& structure, int32_t mainMember,
                           int16_t precision) {
  const double stored = chamfer.NumericValue();
  const double raised =
      ChamferToBuild(stored, structure.MemberScaleFactor(mainMember) * structure.MemberCornerSize(mainMember), precision, 1);
  if (raised == stored) return false;
  // Rounded up, so that the dialog takes what Update builds.
  chamfer.SetNumericValue(com::Variant(raised), precision);
  return true;
}

void CopyQuistorbenBBW() { copyPicking(StiffenerType::StifCleBBW); }
void CopyConStifAngVert() { copyPicking(StiffenerType::StifAngVert); }
void CopyConStifAngHor() { copyPicking(StiffenerType::StifAngHor); }
void CopyConStifAngFlan() { copyPicking(StiffenerType::StifAngFlan); }
void MCopyQuistorbenBBW() { mcopyPicking(StiffenerType::StifCleBBW); }
void MCopyConStifAngVert() { mcopyPicking(StiffenerType::StifAngVert); }
void MCopyConStifAngHor() { mcopyPicking(StiffenerType::StifAngHor); }
void MCopyConStifAngFlan() { mcopyPicking(StiffenerType::StifAngFlan); }
void UpdateQuistorbenBBW() { updatePicking(StiffenerType::StifCleBBW); }
void UpdateConStifAngVert() { updatePicking(StiffenerType::StifAngVert); }
void UpdateConStifAngHor() { updatePicking(StiffenerType::StifAngHor); }
void UpdateConStifAngFlan() { updatePicking(StiffenerType::StifAngFlan); }

}  // namespace quistorben::Start
