#pragma once
// The detailing application.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class DorvProject;
class DorvSessionObject;
class DorvAuxObject;
class DorvMainWindow;
class DorvCatalogue;
class DorvNameList;
class ZeLMModelDatabase;
class ZeLMServiceFactory;

class COM_INTERFACE DorvApplication : public virtual com::Object {
 public:
  virtual std::shared_ptr<DorvProject> Project() = 0;
  virtual std::shared_ptr<ZeLMModelDatabase> ModelDatabase() = 0;
  virtual std::shared_ptr<DorvSessionObject> SessionObject() = 0;
  virtual std::shared_ptr<DorvAuxObject> AuxObject() = 0;
  virtual std::shared_ptr<DorvMainWindow> MainWindow() = 0;
  virtual std::shared_ptr<DorvCatalogue> Catalogue() = 0;
  virtual std::shared_ptr<DorvNameList> NameList() = 0;

  // A new per-command service factory, as a macro makes one at the start of every command (not yet initialised).
  virtual std::shared_ptr<ZeLMServiceFactory> NewServiceFactory() = 0;
};

}  // namespace host
