// The command drivers of the two-sided beam to beam web connection.
#include "tarnovell/bbw2/StartBBW2.h"

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "common/frmErrors.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/AccessorDrivers.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell::Start {

namespace {

using com::checked;

// What a qualified accessor hands to the connection object: the point, the secondaries' distance apart and the three
// flags.
void takeQualified(clZELM_ConAngBBW2& c, const clConAngBBW2_Accessor& a) {
  c.ConnectionPoint = a.ConnectionPoint;
  c.SecondariesApart = a.SecondariesApart;
  c.FirstSlaveIsPerpendicular = a.FirstSlaveIsPerpendicular;
  c.SecondSlaveIsPerpendicular = a.SecondSlaveIsPerpendicular;
  c.SodirectSlaveY = a.SodirectSlaveY;
}

void setMembers(clZELM_ConAngBBW2& c, clConAngBBW2_Accessor& a, int32_t m0, int32_t m1, int32_t m2) {
  c.MasterID = a.MasterID = m0;
  c.FirstSlaveID = a.FirstSlaveID = m1;
  c.SecondSlaveID = a.SecondSlaveID = m2;
}

// Update and Generate: the stored connection rebuilt on its qualified members, as one undo step.
void regenerate(bool update) {
  accessor_drivers::regenerate<clZELM_ConAngBBW2, clConAngBBW2_Accessor>(
      update,
      [](clZELM_ConAngBBW2& c, clConAngBBW2_Accessor& a, host::ZeLMCommandConnection& cc, int32_t id) {
        auto structure = checked(cc.Structure());
        setMembers(c, a, structure->MemberOfConnection(id, 0), structure->MemberOfConnection(id, 1),
                   structure->MemberOfConnection(id, 2));
      },
      [](clZELM_ConAngBBW2& c, const std::shared_ptr<clConAngBBW2_Accessor>& a) { takeQualified(c, *a); });
}

}  // namespace

void CreateConAngBBW2() {
  accessor_drivers::create(ConnectionType::BBW2, [] { std::make_shared<clConAngBBW2_Accessor>()->Start(); });
}

void ModifyConAngBBW2() {
  auto a = std::make_shared<clConAngBBW2_Accessor>();
  accessor_drivers::modify(ConnectionType::BBW2, [&] { a->Modify(); });
}

void UpdateConAngBBW2() { regenerate(true); }
void GenerateConAngBBW2() { regenerate(false); }

void CopyConAngBBW2() {
  // A copy that fails, or passes a host failure over on the way, takes back what it made.
  common::CommandStep step;
  std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  auto a = std::make_shared<clConAngBBW2_Accessor>();
  setMembers(*c, *a, cc->MemberId(2), cc->MemberId(0), cc->MemberId(1));
  // The copy's members are qualified like any others, and the copy is built at their connection point: members
  // that do not qualify get nothing, and the host no state.
  if (!accessor_drivers::qualified(*a)) return;
  takeQualified(*c, *a);
  c->initWithOutForm();
  accessor_drivers::finishCopy(*cc, *c, step);
}

void MCopyConAngBBW2() {
  common::CommandFlag multiCopy(gMultiCopyActive);
  std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
  int32_t source = 0;
  std::vector<int32_t> members;
  cc->CopySource(source, members);
  if (members.size() < 3)
    throw com::ComError(com::E_INVALIDARG, "A copy of this connection needs a main beam and two secondary beams");
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  auto a = std::make_shared<clConAngBBW2_Accessor>();
  gMultiCopyActive = -1;
  a->MasterID = members[0];
  a->FirstSlaveID = members[1];
  a->SecondSlaveID = members[2];
  if (accessor_drivers::qualified(*a)) {
    common::CommandStep step;  // a multiple copy that fails takes back every copy it made
    setMembers(*c, *a, members[0], members[1], members[2]);
    takeQualified(*c, *a);
    c->ConnectId = source;
    c->onMCopy();
    step.keepUnlessFailed();
  } else {
    EndConAngBBW2();
  }
}

}  // namespace tarnovell::Start
