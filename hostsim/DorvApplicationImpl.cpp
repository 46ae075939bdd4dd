/*
 * Answers requests for application-level objects, mostly by constructing a new wrapper around the
 * same host pointer. Two project objects from separate calls are therefore distinct but work on
 * the same host. The methods run HOSTSIM_CALL before they build or fetch anything.
 */
#include "hostsim/DorvApplicationImpl.h"
#include "hostsim/FaultInjection.h"

#include "host/DorvAuxObject.h"
#include "host/DorvSessionObject.h"
#include "hostsim/DorvCatalogueImpl.h"
#include "hostsim/DorvMainWindowImpl.h"
#include "hostsim/DorvNameListImpl.h"
#include "hostsim/DorvProjectImpl.h"
#include "hostsim/ZeLMModelDatabaseImpl.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "platform/com/RecyclingAllocator.h"

namespace hostsim {

// The objects of the application are asked for on every command (the project, the catalogue, the model database):
// they take recycled blocks.

std::shared_ptr<host::DorvProject> DorvApplicationImpl::Project() {
  HOSTSIM_CALL();
  return com::makeRecycled<DorvProjectImpl>(host_);
}
std::shared_ptr<host::ZeLMModelDatabase> DorvApplicationImpl::ModelDatabase() {
  HOSTSIM_CALL();
  return com::makeRecycled<ZeLMModelDatabaseImpl>(host_);
}
// Takes no host pointer, unlike the project or the catalogue. Each call constructs another
// instance, so a caller that needs the same object again must keep the pointer it got.
std::shared_ptr<host::DorvSessionObject> DorvApplicationImpl::SessionObject() {
  HOSTSIM_CALL();
  return com::makeRecycled<host::DorvSessionObject>();
}
std::shared_ptr<host::DorvAuxObject> DorvApplicationImpl::AuxObject() {
  HOSTSIM_CALL();
  return com::makeRecycled<host::DorvAuxObject>();
}
std::shared_ptr<host::DorvMainWindow> DorvApplicationImpl::MainWindow() {
  HOSTSIM_CALL();
  return com::makeRecycled<DorvMainWindowImpl>(host_);
}
std::shared_ptr<host::DorvCatalogue> DorvApplicationImpl::Catalogue() {
  HOSTSIM_CALL();
  return com::makeRecycled<DorvCatalogueImpl>(host_);
}
std::shared_ptr<host::DorvNameList> DorvApplicationImpl::NameList() {
  HOSTSIM_CALL();
  return com::makeRecycled<DorvNameListImpl>(host_);
}

// Passed on to the host, which supplies the factory; the other requests construct their object
// here.
std::shared_ptr<host::ZeLMServiceFactory> DorvApplicationImpl::NewServiceFactory() {
  HOSTSIM_CALL();
  return host_->newServiceFactory();
}

}  // namespace hostsim
