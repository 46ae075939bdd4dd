/*
 * Declares the application object through which callers reach the project, the catalogue, the
 * model database and the other host objects.
 */
#pragma once
#include "host/DorvApplication.h"

namespace hostsim {

class Host;

class DorvApplicationImpl : public host::DorvApplication {
 public:
  explicit DorvApplicationImpl(Host* host) : host_(host) {}
  std::shared_ptr<host::DorvProject> Project() override;
  std::shared_ptr<host::ZeLMModelDatabase> ModelDatabase() override;
  std::shared_ptr<host::DorvSessionObject> SessionObject() override;
  std::shared_ptr<host::DorvAuxObject> AuxObject() override;
  std::shared_ptr<host::DorvMainWindow> MainWindow() override;
  std::shared_ptr<host::DorvCatalogue> Catalogue() override;
  std::shared_ptr<host::DorvNameList> NameList() override;
  std::shared_ptr<host::ZeLMServiceFactory> NewServiceFactory() override;

 private:
  // Not owned, and handed on to the wrappers, so the host must outlive this object and them.
  Host* host_;
};

}  // namespace hostsim
