#include "hostsim/ZeLMServiceFactoryImpl.h"
#include "hostsim/FaultInjection.h"

#include "host/MultipleCopyTarget.h"
#include "host/ZeLMDialogAux.h"
#include "host/ZeLMErrorRecord.h"
#include "hostsim/Host.h"
#include "platform/com/RecyclingAllocator.h"
#include "hostsim/ZeLMCommandConnectionImpl.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "hostsim/ZeLMAngleCalculatorImpl.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "hostsim/ZeLMConnectionUtilsImpl.h"
#include "hostsim/ZeLMCoordSystemImpl.h"
#include "hostsim/ZeLMDefaultsServiceImpl.h"
#include "hostsim/ZeLMEventSwitchImpl.h"
#include "hostsim/ZeLMFormParamSetImpl.h"
#include "hostsim/ZeLMGeometryServiceImpl.h"
#include "hostsim/ZeLMInteractionServiceImpl.h"
#include "hostsim/ZeLMParamSetImpl.h"
#include "hostsim/ZeLMParamValueImpl.h"
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "hostsim/ZeLMProfileShapeImpl.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMSectionCatalogueImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "hostsim/ZeLMTemplateServiceImpl.h"
#include "hostsim/ZeLMTranslatorImpl.h"
#include "hostsim/ZeLMTypifiedConnectionImpl.h"

namespace hostsim {

void ZeLMServiceFactoryImpl::Initialize(std::shared_ptr<host::DorvApplication>, std::shared_ptr<host::PvexApplication>,
                                        int16_t& flag) {
  HOSTSIM_CALL();
  flag = -1;
}

bool ZeLMServiceFactoryImpl::IsValidId(int32_t& id) { HOSTSIM_CALL(); return id > 0 && host_->model().isLive(id); }

std::shared_ptr<host::ZeLMCommandConnection> ZeLMServiceFactoryImpl::CommandConnection() {
  HOSTSIM_CALL();
  host_->command.taken = true;
  return std::make_shared<ZeLMCommandConnectionImpl>(host_, this);
}

void ZeLMServiceFactoryImpl::RunMultipleCopy(std::shared_ptr<com::Object>& connObject) {
  HOSTSIM_CALL();
  auto target = std::dynamic_pointer_cast<host::MultipleCopyTarget>(connObject);
  if (!target) throw com::ComError::invalidArg("the object takes no multiple copy");
  CommandConnectionData& c = host_->command;
  c.taken = true;
  for (c.currentCopy = 0; c.currentCopy < c.copies.size(); ++c.currentCopy) {
    const CopyTarget t = c.copies[c.currentCopy];
    target->set_idc(t.source);
    target->set_IDmaster(t.master);
    target->set_IdSlave(t.slave);
    // onMCopy relies on the parameters of the dialog-less set being registered.
    target->initWithOutForm();
    target->onMCopy();
  }
}

void ZeLMServiceFactoryImpl::EndCommand() {
  HOSTSIM_CALL();
  if (ended_) return;
  ended_ = true;
  ++host_->endCommandCount;
}

std::shared_ptr<host::ZeLMTranslator> ZeLMServiceFactoryImpl::Translator() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMTranslatorImpl>(host_);
}
std::shared_ptr<host::ZeLMTemplateService> ZeLMServiceFactoryImpl::TemplateService() {
  HOSTSIM_CALL();
  // One template service per command: its events gate is the one every dialog of the command switches.
  if (!templateService_) templateService_ = std::make_shared<ZeLMTemplateServiceImpl>(*host_);
  return templateService_;
}
std::shared_ptr<host::ZeLMDialogAux> ZeLMServiceFactoryImpl::DialogAux() {
  HOSTSIM_CALL();
  return std::make_shared<host::ZeLMDialogAux>();
}

bool ZeLMServiceFactoryImpl::ReadDialogPosition(double& left, double& top) {
  HOSTSIM_CALL();
  const auto& p = host_->model().dialogPosition;
  if (!p) return false;
  left = p->first;
  top = p->second;
  return true;
}

void ZeLMServiceFactoryImpl::StoreDialogPosition(double left, double top) {
  HOSTSIM_CALL();
  host_->model().dialogPosition = std::make_pair(left, top);
}

void ZeLMServiceFactoryImpl::ShowHelp(int32_t context, const std::string& file, int32_t topic) {
  HOSTSIM_CALL();
  host_->events.push_back("ShowHelp " + std::to_string(context) + " \"" + file + "\" " + std::to_string(topic));
}

void ZeLMServiceFactoryImpl::TakeInteractionStatus(const com::Variant& status) { HOSTSIM_CALL(); host_->interactionStatus = status; }

std::shared_ptr<host::ZeLMErrorRecord> ZeLMServiceFactoryImpl::NewErrorRecord() {
  HOSTSIM_CALL();
  return std::make_shared<host::ZeLMErrorRecord>();
}

std::shared_ptr<host::ZeLMStructureService> ZeLMServiceFactoryImpl::NewStructureService() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMStructureServiceImpl>(*host_);
}
std::shared_ptr<host::ZeLMGeometryService> ZeLMServiceFactoryImpl::NewGeometryService() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMGeometryServiceImpl>(*host_);
}
std::shared_ptr<host::ZeLMCoordSystem> ZeLMServiceFactoryImpl::NewCoordSystem() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMCoordSystemImpl>();
}
std::shared_ptr<host::ZeLMPartGeometry> ZeLMServiceFactoryImpl::NewPartGeometry() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMPartGeometryImpl>(*host_);
}
std::shared_ptr<host::ZeLMProfileGeometry> ZeLMServiceFactoryImpl::NewProfileGeometry() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMProfileGeometryImpl>(*host_);
}
std::shared_ptr<host::ZeLMProfileShape> ZeLMServiceFactoryImpl::NewProfileShape() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMProfileShapeImpl>(*host_);
}
std::shared_ptr<host::ZeLMSectionCatalogue> ZeLMServiceFactoryImpl::NewSectionCatalogue() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMSectionCatalogueImpl>(*host_);
}
std::shared_ptr<host::ZeLMRegenSession> ZeLMServiceFactoryImpl::NewRegenSession() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMRegenSessionImpl>(*host_);
}
std::shared_ptr<host::ZeLMParamValue> ZeLMServiceFactoryImpl::NewParamValue() {
  HOSTSIM_CALL();
  // A connection class makes some sixty of these on every command and drops them at its end: their blocks are
  // recycled rather than taken from and given back to the heap each time.
  return std::allocate_shared<ZeLMParamValueImpl>(com::RecyclingAllocator<ZeLMParamValueImpl>());
}
std::shared_ptr<host::ZeLMParamSet> ZeLMServiceFactoryImpl::NewParamSet() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMParamSetImpl>();
}
std::shared_ptr<host::ZeLMFormParamSet> ZeLMServiceFactoryImpl::NewFormParamSet() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMFormParamSetImpl>();
}
std::shared_ptr<host::ZeLMBoltDefinition> ZeLMServiceFactoryImpl::NewBoltDefinition() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMBoltDefinitionImpl>(*host_);
}
std::shared_ptr<host::ZeLMDefaultsService> ZeLMServiceFactoryImpl::NewDefaultsService() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMDefaultsServiceImpl>(*host_);
}
std::shared_ptr<host::ZeLMConnectionUtils> ZeLMServiceFactoryImpl::NewConnectionUtils() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMConnectionUtilsImpl>(*host_);
}
std::shared_ptr<host::ZeLMConnectionSolver> ZeLMServiceFactoryImpl::NewConnectionSolver() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMConnectionSolverImpl>(*host_);
}
std::shared_ptr<host::ZeLMAngleCalculator> ZeLMServiceFactoryImpl::NewAngleCalculator() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMAngleCalculatorImpl>(*host_);
}
std::shared_ptr<host::ZeLMInteractionService> ZeLMServiceFactoryImpl::NewInteractionService() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMInteractionServiceImpl>(host_);
}
std::shared_ptr<host::ZeLMEventSwitch> ZeLMServiceFactoryImpl::NewEventSwitch() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMEventSwitchImpl>();
}

std::shared_ptr<host::ZeLMTypifiedConnection> ZeLMServiceFactoryImpl::NewTypifiedConnection() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMTypifiedConnectionImpl>();
}

}  // namespace hostsim
