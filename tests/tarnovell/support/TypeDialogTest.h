#pragma once
// The frame of every type's dialog tests: the type's real connection class and dialog installed over the host
// stand-in, Create and Modify run through the type's macro classes, and a scripted UI driver that plays the modal
// shows and answers the boxes. A type's fixture names its members and queues them in the order its Create picks.
// The type is its dialog `Form`, its `Type`, and the two functions that fill its row (connection class and dialog).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/frmTimer.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/TextBox.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace tarnovelltest {

template <class DialogForm, tarnovell::ConnectionType Type, void (*InstallClass)(), void (*InstallDialog)()>
class TypeDialogTest : public BoundCommandTest {
 public:
  using Form = DialogForm;
  static constexpr tarnovell::ConnectionType connectionType() { return Type; }
  // The name the type's modal shows are scripted under.
  static std::string formName() { return std::string("frm") + tarnovell::typeInfo(Type).driverStem; }
  std::shared_ptr<host::ZelkAMacro> running;  // the asynchronous command's macro, alive as the host keeps it

  void SetUp() override {
    BoundCommandTest::SetUp();
    InstallClass();
    InstallDialog();
    host.model().designCode = "EC3";
  }
  void TearDown() override {
    tarnovell::gAMacroMode = 0;  // a leftover dialog must not end a command while the test cleans up
    forms::Unload<Form>();
    forms::Unload<common::frmStrings>();
    forms::Unload<common::frmTimer>();
    tarnovell::ConnectionTypeTable::remove(Type);
    BoundCommandTest::TearDown();
    running.reset();
  }

  // Queues the members a Create picks, in its order.
  virtual void picks() = 0;
  // The members the dialog of an opened-dialog test works on; a fixture that builds them in SetUp needs none.
  virtual void openingFrame() {}

  std::shared_ptr<host::ZelkAMacro> amacro(tarnovell::MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(tarnovell::NewConnectionMacro(Type, c));
  }
  // Runs a command asynchronously: a dialog it opens stays open modeless.
  std::shared_ptr<Form> runAsync(tarnovell::MacroCommand c) {
    auto m = running = amacro(c);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return Form::loadedInstance();
  }
  // Create in an asynchronous command.
  std::shared_ptr<Form> createAsync() {
    picks();
    return runAsync(tarnovell::MacroCommand::Create);
  }
  // Modify of a connection in an asynchronous command, from the pick-first selection.
  std::shared_ptr<Form> modifyAsync(int32_t connection) {
    host.selection = {connection};
    return runAsync(tarnovell::MacroCommand::Modify);
  }
  // Create in a synchronous command, with the script of its modal show (and of the next one).
  com::HResult createSync(std::vector<forms::Action> script, std::vector<forms::Action> nextScript = {}) {
    picks();
    ui.onShow(formName(), std::move(script));
    if (!nextScript.empty()) ui.onShow(formName(), std::move(nextScript));
    return tarnovell::NewConnectionMacro(Type, tarnovell::MacroCommand::Create)
        ->Run(host.dorvApplication(), host.pvexApplication());
  }
  void deliver() { host.deliverPostedCommands(); }
  // Builds a connection through the dialog (asynchronous Create, then the `ok` button) and answers its id.
  int32_t createdConnection(const char* ok = "btnOK") {
    auto dlg = createAsync();
    EXPECT_TRUE(dlg);
    if (!dlg) return 0;
    dlg->template control<forms::CommandButton>(ok).userClick();
    deliver();
    const auto ids = connectionIds();
    return ids.empty() ? 0 : ids.back();
  }

  // The type's connections in the model.
  std::vector<int32_t> connectionIds() const {
    std::vector<int32_t> out;
    const std::string key = tarnovell::typeKey(Type);
    for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
      if (host.model().connection(id).typeKey == key) out.push_back(id);
    return out;
  }
  int connectionCount() const { return static_cast<int>(connectionIds().size()); }

  static std::string text(forms::TextBox* box) { return box->Text(); }
  static void type(forms::TextBox* box, const std::string& t) { box->userReplace(t); }
};

// A type whose Create picks a column and then a beam: its metric frame stands an HEB 300 column on the origin and
// runs the beam (an IPE 300 unless named) from `beamFrom` to `beamTo`, at the column face the type connects to.
template <class DialogForm, tarnovell::ConnectionType Type, void (*InstallClass)(), void (*InstallDialog)()>
class ColumnBeamDialogTest : public TypeDialogTest<DialogForm, Type, InstallClass, InstallDialog> {
 public:
  int32_t column = 0, beam = 0;

  ColumnBeamDialogTest(const host::Point3& beamFrom, const host::Point3& beamTo)
      : beamFrom_(beamFrom), beamTo_(beamTo) {}

  void metricFrame(const std::string& beamSection = "IPE 300") {
    column = this->addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = this->addMember(beamSection, beamFrom_, beamTo_);
  }
  void picks() override {
    this->host.queuePick(column);
    this->host.queuePick(beam);
  }
  void openingFrame() override { metricFrame(); }

 private:
  host::Point3 beamFrom_, beamTo_;
};

// A fixture's dialog opened modeless by an asynchronous Create.
template <class Fixture>
class OpenedDialogTest : public Fixture {
 public:
  std::shared_ptr<typename Fixture::Form> dlg;
  void SetUp() override {
    Fixture::SetUp();
    this->openingFrame();
    dlg = this->createAsync();
    ASSERT_TRUE(dlg);
  }
  void TearDown() override {
    dlg.reset();
    Fixture::TearDown();
  }
};

}  // namespace tarnovelltest
