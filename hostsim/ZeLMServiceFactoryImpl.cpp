/*
 * Creates the service objects that a command works with and handles the command's own steps:
 * start, multiple copy, dialog position, help and end. The New methods return a fresh object on
 * each call, while the template service is made once and shared. Objects given the host work on
 * its one model, which is how they see each other's changes. Command state such as the copy being
 * run is kept on the host, not here.
 */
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

// A connection class makes its services, its parameter values and its short-lived readers (profile and part
// geometry, section catalogues) on every command and drops them at its end: every object made here takes a recycled
// block rather than one from the heap.

void ZeLMServiceFactoryImpl::Initialize(std::shared_ptr<host::DorvApplication>, std::shared_ptr<host::PvexApplication>,
                                        int16_t& flag) {
  HOSTSIM_CALL();
  // -1 is true in the COM convention. The two application objects are not used.
  flag = -1;
}

// Zero and negative ids are turned down before the model is asked.
bool ZeLMServiceFactoryImpl::IsValidId(int32_t& id) { HOSTSIM_CALL(); return id > 0 && host_->model().isLive(id); }

std::shared_ptr<host::ZeLMCommandConnection> ZeLMServiceFactoryImpl::CommandConnection() {
  HOSTSIM_CALL();
  // Recorded on the host before the object is made; RunMultipleCopy sets the same mark.
  host_->command.taken = true;
  return com::makeRecycled<ZeLMCommandConnectionImpl>(host_, this);
}

// Runs the connection object once for each copy target of the command, in list order. An exception
// from the object ends the run, and the remaining copies are not made.
void ZeLMServiceFactoryImpl::RunMultipleCopy(std::shared_ptr<com::Object>& connObject) {
  HOSTSIM_CALL();
  auto target = std::dynamic_pointer_cast<host::MultipleCopyTarget>(connObject);
  // The cast gives null both for an empty pointer and for an object without the multiple-copy
  // interface, so both end here.
  if (!target) throw com::ComError::invalidArg("the object takes no multiple copy");
  CommandConnectionData& c = host_->command;
  c.taken = true;
  // The counter lives in the host's command data, so code called during a copy can tell which one
  // is running. After a full run it equals the number of copies; after an exception it still names
  // the copy that failed.
  for (c.currentCopy = 0; c.currentCopy < c.copies.size(); ++c.currentCopy) {
    // Taken by value, so the ids stay valid even if the list changes during the calls below.
    const CopyTarget t = c.copies[c.currentCopy];
    // The three ids are set before the object is initialised and run, so both steps already see
    // this copy's source, master and slave.
    target->set_idc(t.source);
    target->set_IDmaster(t.master);
    target->set_IdSlave(t.slave);
    // onMCopy relies on the parameters of the dialog-less set being registered.
    target->initWithOutForm();
    target->onMCopy();
  }
}

// Can be called repeatedly. Two calls send two end notices but raise the host's count by one,
// since the flag belongs to this factory.
void ZeLMServiceFactoryImpl::EndCommand() {
  HOSTSIM_CALL();
  host_->notify("[end]");
  if (ended_) return;
  ended_ = true;
  ++host_->endCommandCount;
}

std::shared_ptr<host::ZeLMTranslator> ZeLMServiceFactoryImpl::Translator() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMTranslatorImpl>(host_);
}
std::shared_ptr<host::ZeLMTemplateService> ZeLMServiceFactoryImpl::TemplateService() {
  HOSTSIM_CALL();
  // One template service per command: its events gate is the one every dialog of the command switches.
  if (!templateService_) templateService_ = com::makeRecycled<ZeLMTemplateServiceImpl>(*host_);
  // Later calls return this same object, so its state carries over between the dialogs that use
  // it.
  return templateService_;
}
std::shared_ptr<host::ZeLMDialogAux> ZeLMServiceFactoryImpl::DialogAux() {
  HOSTSIM_CALL();
  return com::makeRecycled<host::ZeLMDialogAux>();
}

bool ZeLMServiceFactoryImpl::ReadDialogPosition(double& left, double& top) {
  HOSTSIM_CALL();
  const auto& p = host_->model().dialogPosition;
  // With no position stored, the caller's left and top keep the values they came with.
  if (!p) return false;
  left = p->first;
  top = p->second;
  return true;
}

void ZeLMServiceFactoryImpl::StoreDialogPosition(double left, double top) {
  HOSTSIM_CALL();
  // Kept in the model and not in the factory, so another factory on the same host can read it
  // back.
  host_->model().dialogPosition = std::make_pair(left, top);
}

void ZeLMServiceFactoryImpl::ShowHelp(int32_t context, const std::string& file, int32_t topic) {
  HOSTSIM_CALL();
  // No help window is opened; the request is added to the host's event list. Context 5, file a.chm
  // and topic 12 are logged as ShowHelp 5 "a.chm" 12.
  host_->events.push_back("ShowHelp " + std::to_string(context) + " \"" + file + "\" " + std::to_string(topic));
}

// Replaces whatever status the host held before.
void ZeLMServiceFactoryImpl::TakeInteractionStatus(const com::Variant& status) { HOSTSIM_CALL(); host_->interactionStatus = status; }

std::shared_ptr<host::ZeLMErrorRecord> ZeLMServiceFactoryImpl::NewErrorRecord() {
  HOSTSIM_CALL();
  return com::makeRecycled<host::ZeLMErrorRecord>();
}

std::shared_ptr<host::ZeLMStructureService> ZeLMServiceFactoryImpl::NewStructureService() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMStructureServiceImpl>(*host_);
}
std::shared_ptr<host::ZeLMGeometryService> ZeLMServiceFactoryImpl::NewGeometryService() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMGeometryServiceImpl>(*host_);
}
std::shared_ptr<host::ZeLMCoordSystem> ZeLMServiceFactoryImpl::NewCoordSystem() {
  HOSTSIM_CALL();
  // Made without a frame, unlike the one ZeLMPartGeometryImpl::CoordSystem builds from a member.
  return com::makeRecycled<ZeLMCoordSystemImpl>();
}
std::shared_ptr<host::ZeLMPartGeometry> ZeLMServiceFactoryImpl::NewPartGeometry() {
  HOSTSIM_CALL();
  // Comes back unbound: BindId or LoadMember must name a member before its geometry is read.
  return com::makeRecycled<ZeLMPartGeometryImpl>(*host_);
}
std::shared_ptr<host::ZeLMProfileGeometry> ZeLMServiceFactoryImpl::NewProfileGeometry() {
  HOSTSIM_CALL();
  // Needs Load before its member queries.
  return com::makeRecycled<ZeLMProfileGeometryImpl>(*host_);
}
std::shared_ptr<host::ZeLMProfileShape> ZeLMServiceFactoryImpl::NewProfileShape() {
  HOSTSIM_CALL();
  // Usable at once, as each of its calls names the member by id.
  return com::makeRecycled<ZeLMProfileShapeImpl>(*host_);
}
std::shared_ptr<host::ZeLMSectionCatalogue> ZeLMServiceFactoryImpl::NewSectionCatalogue() {
  HOSTSIM_CALL();
  // Starts with no selection, so dimension queries fail until SelectByName or SelectByMember has
  // succeeded.
  return com::makeRecycled<ZeLMSectionCatalogueImpl>(*host_);
}
std::shared_ptr<host::ZeLMRegenSession> ZeLMServiceFactoryImpl::NewRegenSession() {
  HOSTSIM_CALL();
  // The session must be owned by a shared_ptr, as it is here, because Begin hands the host a weak
  // reference to itself.
  return com::makeRecycled<ZeLMRegenSessionImpl>(*host_);
}
std::shared_ptr<host::ZeLMParamValue> ZeLMServiceFactoryImpl::NewParamValue() {
  HOSTSIM_CALL();
  // Parameter values and both kinds of parameter set are made without the host, so they start with
  // no link to its model.
  return com::makeRecycled<ZeLMParamValueImpl>();
}
std::shared_ptr<host::ZeLMParamSet> ZeLMServiceFactoryImpl::NewParamSet() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMParamSetImpl>();
}
std::shared_ptr<host::ZeLMFormParamSet> ZeLMServiceFactoryImpl::NewFormParamSet() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMFormParamSetImpl>();
}
std::shared_ptr<host::ZeLMBoltDefinition> ZeLMServiceFactoryImpl::NewBoltDefinition() {
  HOSTSIM_CALL();
  // Takes the host by reference, as do the defaults, utilities, solver and angle services below,
  // so the host must outlive them.
  return com::makeRecycled<ZeLMBoltDefinitionImpl>(*host_);
}
std::shared_ptr<host::ZeLMDefaultsService> ZeLMServiceFactoryImpl::NewDefaultsService() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMDefaultsServiceImpl>(*host_);
}
std::shared_ptr<host::ZeLMConnectionUtils> ZeLMServiceFactoryImpl::NewConnectionUtils() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMConnectionUtilsImpl>(*host_);
}
std::shared_ptr<host::ZeLMConnectionSolver> ZeLMServiceFactoryImpl::NewConnectionSolver() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMConnectionSolverImpl>(*host_);
}
std::shared_ptr<host::ZeLMAngleCalculator> ZeLMServiceFactoryImpl::NewAngleCalculator() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMAngleCalculatorImpl>(*host_);
}
std::shared_ptr<host::ZeLMInteractionService> ZeLMServiceFactoryImpl::NewInteractionService() {
  HOSTSIM_CALL();
  // Receives the host handle itself, as the translator and the command connection do, and not a
  // reference to the host.
  return com::makeRecycled<ZeLMInteractionServiceImpl>(host_);
}
std::shared_ptr<host::ZeLMEventSwitch> ZeLMServiceFactoryImpl::NewEventSwitch() {
  HOSTSIM_CALL();
  // Made without the host or the shared template service, so a new switch starts out tied to
  // neither.
  return com::makeRecycled<ZeLMEventSwitchImpl>();
}

std::shared_ptr<host::ZeLMTypifiedConnection> ZeLMServiceFactoryImpl::NewTypifiedConnection() {
  HOSTSIM_CALL();
  // Also made without the host; whatever it works on has to reach it later through its own calls.
  return com::makeRecycled<ZeLMTypifiedConnectionImpl>();
}

}  // namespace hostsim
