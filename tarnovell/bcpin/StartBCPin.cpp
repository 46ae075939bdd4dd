// The command drivers of the pinned beam to column connection.
#include "tarnovell/bcpin/StartBCPin.h"

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/AccessorDrivers.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell::Start {

namespace {

using com::checked;

// What a qualified accessor hands to the connection object: the point, and the accessor itself, whose derived
// values the generator reads. The support veto of a rolled column is lifted: the stored parameters decide the support
// plate.
void handOver(clZELM_TarnovellBCPin& c, const std::shared_ptr<clTarnovellBCPin_Accessor>& a) {
  c.ConnectionPoint = a->ConnectionPoint;
  a->LiftSupportVeto();
  c.access = a;
}

// Update and Generate: the stored connection rebuilt on its qualified members, as one undo step.
void regenerate(bool update) {
  accessor_drivers::regenerate<clZELM_TarnovellBCPin, clTarnovellBCPin_Accessor>(
      update,
      [update](clZELM_TarnovellBCPin& c, clTarnovellBCPin_Accessor& a, host::ZeLMCommandConnection& cc,
               int32_t id) {
        auto structure = checked(update ? cc.Structure() : c.struct_);
        c.MasterID = a.MasterID = structure->MemberOfConnection(id, 0);
        c.SlaveID = a.SlaveID = structure->MemberOfConnection(id, 1);
      },
      handOver);
}

}  // namespace

void CreateTarnovellBCPin() {
  accessor_drivers::create(ConnectionType::BCPin, [] { std::make_shared<clTarnovellBCPin_Accessor>()->Start(); });
}

void ModifyTarnovellBCPin() {
  auto a = std::make_shared<clTarnovellBCPin_Accessor>();
  accessor_drivers::modify(ConnectionType::BCPin, [&] { a->Modify(); });
}

void UpdateTarnovellBCPin() { regenerate(true); }
void GenerateTarnovellBCPin() { regenerate(false); }

void CopyTarnovellBCPin() {
  // A copy that fails, or passes a host failure over on the way, takes back what it made.
  common::CommandStep step;
  std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
  auto c = std::make_shared<clZELM_TarnovellBCPin>();
  const common::CopyMembers members = common::MembersOfCopy(*cc);
  auto a = std::make_shared<clTarnovellBCPin_Accessor>();
  c->MasterID = a->MasterID = members.main;
  c->SlaveID = a->SlaveID = members.secondary;
  c->initWithOutForm();
  if (!accessor_drivers::qualified(*a)) return;
  handOver(*c, a);
  accessor_drivers::finishCopy(*cc, *c, step);
}

void MCopyTarnovellBCPin() {
  {
    common::CommandStep step;  // a multiple copy that fails takes back every copy it made
    auto c = std::make_shared<clZELM_TarnovellBCPin>();
    c->onMCopy();
    step.keepUnlessFailed();
  }
  checked(gMacroEnv)->EndCommand();
}

}  // namespace tarnovell::Start
