#include "hostsim/PvexDocumentImpl.h"

#include "hostsim/PvexModelSpaceImpl.h"

#include "hostsim/Host.h"
#include "hostsim/PvexSelectionSetImpl.h"
#include "hostsim/PvexUcsImpl.h"
#include "hostsim/PvexUtilityImpl.h"
#include "hostsim/ZeLMMdlObjectImpl.h"

namespace hostsim {

PvexDocumentImpl::PvexDocumentImpl(Host* host)
    : host_(host), ucss_(std::make_shared<PvexUserCoordinateSystemsImpl>()) {}

std::shared_ptr<host::PvexApplication> PvexDocumentImpl::Application() { return host_->pvexApplication(); }

com::Variant PvexDocumentImpl::GetVariable(const std::string& name) {
  auto it = host_->model().systemVariables.find(name);
  return it == host_->model().systemVariables.end() ? com::Variant() : it->second;
}

void PvexDocumentImpl::StartUndoMark() { host_->model().beginUndoGroup(); }
void PvexDocumentImpl::EndUndoMark() { host_->model().endUndoGroup(); }

void PvexDocumentImpl::SendCommand(const std::string& text) {
  host_->events.push_back("SendCommand " + text);
  if (text == "_u\n\r") {
    host_->model().undoLastGroup();
    return;
  }
  throwInvalidArg("command not understood: \"" + text + "\"");
}

void PvexDocumentImpl::Regenerate(int16_t mode) { host_->events.push_back("Regenerate " + std::to_string(mode)); }

std::shared_ptr<host::ZelkEntity> PvexDocumentImpl::ObjectFromId(int32_t id) {
  host_->model().get(id);
  return std::make_shared<ZeLMMdlObjectImpl>(host_, id);
}

std::shared_ptr<host::PvexSelectionSet> PvexDocumentImpl::PickFirstSelection() {
  return std::make_shared<PvexSelectionSetImpl>(host_);
}

std::shared_ptr<host::PvexUtility> PvexDocumentImpl::Utility() {
  return std::make_shared<PvexUtilityImpl>(host_, this);
}

std::shared_ptr<host::PvexUserCoordinateSystems> PvexDocumentImpl::UserCoordinateSystems() { return ucss_; }

}  // namespace hostsim

namespace hostsim {

std::shared_ptr<host::PvexModelSpace> PvexDocumentImpl::ModelSpace() {
  if (!modelSpace_) modelSpace_ = std::make_shared<PvexModelSpaceImpl>(host_);
  return modelSpace_;
}

}  // namespace hostsim
