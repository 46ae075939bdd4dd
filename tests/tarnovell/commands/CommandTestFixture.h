#pragma once
// A test connection type for the command layer: a fake dialog and connection class that record what the command
// layer asks of them, installed as the BBW and BCW rows of the type table, over a small host scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/GenerationScope.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/frmTimer.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZelkCommandCookie.h"
#include "hostsim/Host.h"
#include "hostsim/ZelkCommandCookieImpl.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/SingleInstanceForm.h"
#include "tests/support/FakeDialog.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace cmdtest {

using namespace tarnovell;

// Everything the fakes were asked, in order.
inline std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

// Behaviour switches of the fakes.
struct FakeBehaviour {
  bool rejectMembers = false;           // the dialog's pre-check refuses: it stays loaded and hidden
  std::function<void()> onApply;        // replaces the recording onApply (e.g. to throw)
  std::function<void()> onOk;
  int16_t preGenerate = 0;              // the class's pre-check answer
  std::function<void()> onGen;          // runs inside onGen (e.g. to throw)
};
inline FakeBehaviour& behaviour() {
  static FakeBehaviour b;
  return b;
}

// The fake dialog of a type: its Terminate ends an asynchronous command as a real dialog's does.
template <ConnectionType T>
class FakeDialog : public testsupport::FakeDialogForm<FakeDialog<T>> {
 public:
  FakeDialog()
      : testsupport::FakeDialogForm<FakeDialog<T>>(T == ConnectionType::BBW ? "frmConAngBBW" : "frmConAngBCW") {}

  com::Variant initForm() {
    this->open(calls(), behaviour().rejectMembers);
    return {};
  }
  void terminated() {
    calls().push_back("Terminate");
    if (gAMacroMode == -1) Start::End(T);
  }
};

// The fake connection class of the dialog-less commands.
class FakeConnection : public OneSidedConnection {
 public:
  int32_t master = 0, slave = 0, idc = 0;
  std::shared_ptr<host::ZeLMStructureService> structure;
  explicit FakeConnection(std::shared_ptr<host::ZeLMStructureService> s) : structure(std::move(s)) {}

  void set_idc(int32_t v) override { idc = v; }
  void set_IDmaster(int32_t v) override { master = v; }
  void set_IdSlave(int32_t v) override { slave = v; }
  int32_t get_IDmaster() override { return master; }
  int32_t get_IdSlave() override { return slave; }
  int32_t get_idc() override { return idc; }
  std::shared_ptr<host::ZeLMStructureService> get_struct() override { return structure; }
  void initWithOutForm() override { calls().push_back("initWithOutForm"); }
  com::Variant PreGenerate() override {
    calls().push_back("PreGenerate " + std::to_string(master) + "," + std::to_string(slave));
    return com::Variant(behaviour().preGenerate);
  }
  void onGen() override {
    calls().push_back("onGen idc=" + std::to_string(idc) + " update=" + std::to_string(gUpdateMode) +
                      " generate=" + std::to_string(gGenerateModeBBW));
    // A real generation runs in the shared generation scope, which tells the command layer it built something.
    common::GenerationScope scope;
    if (behaviour().onGen) behaviour().onGen();
    idc += 100;  // a regeneration may change the id; the driver reports the one it ends with
  }
  void onCopy(int32_t& NewCon, int32_t& updateIdCon) override {
    calls().push_back("onCopy " + std::to_string(NewCon) + "," + std::to_string(updateIdCon) + " master=" +
                      std::to_string(master) + " slave=" + std::to_string(slave));
    // Like the real classes: members that do not qualify leave the copy without a connection.
    if (behaviour().preGenerate == 1) {
      idc = 0;
      return;
    }
    common::GenerationScope scope;
    idc = NewCon + 1000;
  }
  void onMCopy() override {
    calls().push_back("onMCopy " + std::to_string(idc) + "," + std::to_string(master) + "," + std::to_string(slave));
    common::GenerationScope scope;
  }
};

template <ConnectionType T>
ConnectionTypeRow fakeRow() {
  ConnectionTypeRow row;
  row.loadedDialog = [] { return std::static_pointer_cast<forms::UserForm>(FakeDialog<T>::loadedInstance()); };
  row.initForm = [] { return FakeDialog<T>::instance()->initForm(); };
  row.connOnApply = [] {
    calls().push_back("onApply");
    if (behaviour().onApply) behaviour().onApply();
  };
  row.connOnOk = [] {
    calls().push_back("onOk");
    if (behaviour().onOk) behaviour().onOk();
  };
  row.newConnection = [] {
    return std::make_shared<FakeConnection>(gMacroEnv->NewStructureService());
  };
  return row;
}

class CommandTest : public tarnovelltest::BoundCommandTest {
 public:
  int32_t main = 0, secondary = 0, angle = 0, connection = 0;

  void SetUp() override {
    BoundCommandTest::SetUp();
    calls().clear();
    behaviour() = {};
    ConnectionTypeTable::set(ConnectionType::BBW, fakeRow<ConnectionType::BBW>());
    ConnectionTypeTable::set(ConnectionType::BCW, fakeRow<ConnectionType::BCW>());
    main = addMember("IPE 300", {0, 0, 0}, {6000, 0, 0});
    secondary = addMember("IPE 200", {3000, 0, 0}, {3000, 4000, 0});
    angle = addMember("L 50x5", {0, 0, 1000}, {1000, 0, 1000});
    connection = host.model().createConnection("C_TEST", "Tarnovell#TarnovellBBW", {3000, 0, 0});
  }
  void TearDown() override {
    gAMacroMode = 0;  // unloading a leftover dialog must not end a command
    forms::Unload<FakeDialog<ConnectionType::BBW>>();
    forms::Unload<FakeDialog<ConnectionType::BCW>>();
    forms::Unload<common::frmStrings>();
    forms::Unload<common::frmTimer>();
    ConnectionTypeTable::remove(ConnectionType::BBW);
    ConnectionTypeTable::remove(ConnectionType::BCW);
    BoundCommandTest::TearDown();
  }

  std::shared_ptr<ConnectionMacro> macro(ConnectionType t, MacroCommand c) { return NewConnectionMacro(t, c); }
  std::shared_ptr<host::ZelkAMacro> amacro(ConnectionType t, MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(macro(t, c));
  }

  // Starts an asynchronous command; returns the cookie.
  std::shared_ptr<hostsim::ZelkCommandCookieImpl> runAsync(const std::shared_ptr<host::ZelkAMacro>& m,
                                                           com::HResult* result = nullptr) {
    auto cookie = host.newCookie(m);
    const com::HResult r = m->Run(cookie, host.dorvApplication(), host.pvexApplication());
    if (result) *result = r;
    return std::dynamic_pointer_cast<hostsim::ZelkCommandCookieImpl>(cookie);
  }
  com::HResult runSync(ConnectionType t, MacroCommand c) {
    return macro(t, c)->Run(host.dorvApplication(), host.pvexApplication());
  }

  bool hasEvent(const std::string& e) const {
    return std::find(host.events.begin(), host.events.end(), e) != host.events.end();
  }
  bool bound() const {
    return gMacroEnv || gActiveDoc || gObjDorv || gObjPvex || gDorvAuxService || gProfileDB || gMacroCookie;
  }
};

}  // namespace cmdtest
