/*
 * Carries out drawing calls on the host's model and logs some of them as host events or
 * notifications. Undo works at two levels: marks open and close a group that SendCommand can undo,
 * and numbered savepoints allow a rollback inside a group. The savepoint list and its dropped
 * count live in the host, and together they turn a caller's number into a list position.
 */
#include "hostsim/PvexDocumentImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/PvexModelSpaceImpl.h"

#include "hostsim/Host.h"
#include "hostsim/PvexSelectionSetImpl.h"
#include "hostsim/PvexUcsImpl.h"
#include "hostsim/PvexUtilityImpl.h"
#include "hostsim/ZeLMMdlObjectImpl.h"

namespace hostsim {

PvexDocumentImpl::PvexDocumentImpl(Host* host)
    : host_(host), ucss_(std::make_shared<PvexUserCoordinateSystemsImpl>()) {}

std::shared_ptr<host::PvexApplication> PvexDocumentImpl::Application() { HOSTSIM_CALL(); return host_->pvexApplication(); }

// An unknown name gives an empty variant; find is used because indexing the map would insert an
// entry on a mere read.
com::Variant PvexDocumentImpl::GetVariable(const std::string& name) {
  HOSTSIM_CALL();
  auto it = host_->model().systemVariables.find(name);
  return it == host_->model().systemVariables.end() ? com::Variant() : it->second;
}

void PvexDocumentImpl::StartUndoMark() {
  host_->notify("[undomark start]");
  host_->model().beginUndoGroup();
}
void PvexDocumentImpl::EndUndoMark() {
  host_->notify("[undomark end]");
  host_->model().endUndoGroup();
}

void PvexDocumentImpl::SendCommand(const std::string& text) {
  // Logged before the text is examined, so a refused command also leaves an event.
  host_->events.push_back("SendCommand " + text);
  if (text == "_u\n\r") {
    host_->model().undoLastGroup();
    return;
  }
  throwInvalidArg("command not understood: \"" + text + "\"");
}

namespace {
// The savepoints of groups already closed, dropped with their counts kept.
void dropClosedSavepoints(Host& host) {
  host.savepointsDropped += host.savepoints.size();
  host.savepoints.clear();
}
}  // namespace

// Numbers start at 1 and are not reused after a drop, because the dropped count is added to the
// list size. With 3 dropped and 2 kept, the newest savepoint is number 5.
int32_t PvexDocumentImpl::UndoSavepoint() {
  Model& model = host_->model();
  const Model::Savepoint mark = model.savepoint();
  auto& kept = host_->savepoints;
  // Groups open one at a time: savepoints of another group than this one's belong to groups already closed.
  if (!kept.empty() && kept.back().model.group != mark.group) dropClosedSavepoints(*host_);
  kept.emplace_back(mark, model.typeDefaults);
  return static_cast<int32_t>(host_->savepointsDropped + kept.size());
}

bool PvexDocumentImpl::RollbackToSavepoint(int32_t savepoint) {
  const std::size_t dropped = host_->savepointsDropped;
  if (savepoint < 1 || static_cast<std::size_t>(savepoint) > dropped + host_->savepoints.size())
    throwInvalidArg("no such savepoint");
  if (static_cast<std::size_t>(savepoint) <= dropped) return false;  // its group is closed
  // Undoes that numbering: with 3 dropped, savepoint 4 is at index 4 - 3 - 1 = 0. The range tests
  // above keep the subtraction from wrapping below zero.
  const Host::DrawingSavepoint& sp = host_->savepoints[static_cast<std::size_t>(savepoint) - dropped - 1];
  // The type defaults are put back only after the model has rolled back, so a refused rollback
  // leaves them as they were.
  if (!host_->model().rollbackTo(sp.model)) return false;
  host_->model().typeDefaults = sp.typeDefaults;
  return true;
}

void PvexDocumentImpl::Regenerate(int16_t mode) { HOSTSIM_CALL(); host_->events.push_back("Regenerate " + std::to_string(mode)); }

std::shared_ptr<host::ZelkEntity> PvexDocumentImpl::ObjectFromId(int32_t id) {
  HOSTSIM_CALL();
  host_->model().get(id);
  return std::make_shared<ZeLMMdlObjectImpl>(host_, id);
}

std::shared_ptr<host::PvexSelectionSet> PvexDocumentImpl::PickFirstSelection() {
  HOSTSIM_CALL();
  return std::make_shared<PvexSelectionSetImpl>(host_);
}

std::shared_ptr<host::PvexUtility> PvexDocumentImpl::Utility() {
  HOSTSIM_CALL();
  // The utility gets this document as a plain pointer, which does not keep the document alive.
  return std::make_shared<PvexUtilityImpl>(host_, this);
}

std::shared_ptr<host::PvexUserCoordinateSystems> PvexDocumentImpl::UserCoordinateSystems() { HOSTSIM_CALL(); return ucss_; }

}  // namespace hostsim

namespace hostsim {

std::shared_ptr<host::PvexModelSpace> PvexDocumentImpl::ModelSpace() {
  HOSTSIM_CALL();
  // Made on the first request and kept, so later callers share one model space object.
  if (!modelSpace_) modelSpace_ = std::make_shared<PvexModelSpaceImpl>(host_);
  return modelSpace_;
}

}  // namespace hostsim
