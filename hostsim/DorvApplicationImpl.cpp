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

namespace hostsim {

std::shared_ptr<host::DorvProject> DorvApplicationImpl::Project() { HOSTSIM_CALL(); return std::make_shared<DorvProjectImpl>(host_); }
std::shared_ptr<host::ZeLMModelDatabase> DorvApplicationImpl::ModelDatabase() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMModelDatabaseImpl>(host_);
}
std::shared_ptr<host::DorvSessionObject> DorvApplicationImpl::SessionObject() {
  HOSTSIM_CALL();
  return std::make_shared<host::DorvSessionObject>();
}
std::shared_ptr<host::DorvAuxObject> DorvApplicationImpl::AuxObject() {
  HOSTSIM_CALL();
  return std::make_shared<host::DorvAuxObject>();
}
std::shared_ptr<host::DorvMainWindow> DorvApplicationImpl::MainWindow() {
  HOSTSIM_CALL();
  return std::make_shared<DorvMainWindowImpl>(host_);
}
std::shared_ptr<host::DorvCatalogue> DorvApplicationImpl::Catalogue() {
  HOSTSIM_CALL();
  return std::make_shared<DorvCatalogueImpl>(host_);
}
std::shared_ptr<host::DorvNameList> DorvApplicationImpl::NameList() {
  HOSTSIM_CALL();
  return std::make_shared<DorvNameListImpl>(host_);
}

std::shared_ptr<host::ZeLMServiceFactory> DorvApplicationImpl::NewServiceFactory() {
  HOSTSIM_CALL();
  return host_->newServiceFactory();
}

}  // namespace hostsim
