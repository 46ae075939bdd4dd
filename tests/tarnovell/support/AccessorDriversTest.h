#pragma once
// The drivers of an accessor-style type through its macro classes, with a fake dialog in the type's row: the
// accessors its Create and Modify open the dialog with are kept, and the dialog counts as loaded as its load marks
// it.
#include <memory>
#include <vector>

#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovelltest {

template <class Fixture, class Accessor, tarnovell::ConnectionType Type, void (*Install)()>
class AccessorDriversTest : public Fixture {
 protected:
  std::vector<std::shared_ptr<Accessor>> opened;

  void SetUp() override {
    Fixture::SetUp();
    Install();
    tarnovell::ConnectionTypeRow row = *tarnovell::ConnectionTypeTable::find(Type);
    row.initFormWithAccessor = [this](std::shared_ptr<com::Object> a) {
      opened.push_back(std::dynamic_pointer_cast<Accessor>(a));
      tarnovell::gDialogLoaded = -1;
    };
    tarnovell::ConnectionTypeTable::set(Type, row);
  }
  void TearDown() override {
    tarnovell::ConnectionTypeTable::remove(Type);
    Fixture::TearDown();
  }
  com::HResult run(tarnovell::MacroCommand c) {
    return tarnovell::NewConnectionMacro(Type, c)->Run(this->host.dorvApplication(), this->host.pvexApplication());
  }
};

}  // namespace tarnovelltest
