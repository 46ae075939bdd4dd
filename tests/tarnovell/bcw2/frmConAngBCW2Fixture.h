#pragma once
// The BCW2 dialog over the real connection class and the host stand-in: an HEB 300 column and two IPE 300 beams
// framing into both faces of its web; Create and Modify run through their macro classes, with a scripted UI driver
// that plays the modal shows.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace bcw2dlg {

using namespace tarnovell;

class DialogTest : public ::testing::Test {
 public:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t column = 0, beam1 = 0, beam2 = 0;
  std::shared_ptr<host::ZelkAMacro> running;  // the asynchronous command's macro, alive as the host keeps it

  void SetUp() override {
    resetModuleState();
    scope = std::make_unique<forms::DriverScope>(ui);
    installBCW2ConnectionClass();
    installBCW2Dialog();
    host.model().designCode = "EC3";
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam1 = addMember("IPE 300", {0, -5000, 3000}, {0, -10, 3000});
    beam2 = addMember("IPE 300", {0, 10, 3000}, {0, 5000, 3000});
  }

  void TearDown() override {
    gAMacroMode = 0;  // a leftover dialog must not end a command while the test cleans up
    forms::Unload<frmConAngBCW2>();
    forms::Unload<common::frmErrors>();
    forms::Unload<common::frmStrings>();
    ConnectionTypeTable::remove(ConnectionType::BCW2);
    resetModuleState();
    com::Err().Clear();
    running.reset();
    scope.reset();
  }

  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = a;
    m.end = b;
    return host.model().createMember(m);
  }

  std::shared_ptr<host::ZelkAMacro> amacro(MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BCW2, c));
  }
  void picks() {
    host.queuePick(column);
    host.queuePick(beam1);
    host.queuePick(beam2);
  }
  // Create in an asynchronous command: three picks, the dialog stays open modeless.
  std::shared_ptr<frmConAngBCW2> createAsync() {
    picks();
    auto m = running = amacro(MacroCommand::Create);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return frmConAngBCW2::loadedInstance();
  }
  // Modify of a connection in an asynchronous command, from the pick-first selection.
  std::shared_ptr<frmConAngBCW2> modifyAsync(int32_t connection) {
    host.selection = {connection};
    auto m = running = amacro(MacroCommand::Modify);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return frmConAngBCW2::loadedInstance();
  }
  // Create in a synchronous command, with the script of its modal show (and of the next one).
  com::HResult createSync(std::vector<forms::Action> script, std::vector<forms::Action> nextScript = {}) {
    picks();
    ui.onShow("frmConAngBCW2", std::move(script));
    if (!nextScript.empty()) ui.onShow("frmConAngBCW2", std::move(nextScript));
    return NewConnectionMacro(ConnectionType::BCW2, MacroCommand::Create)
        ->Run(host.dorvApplication(), host.pvexApplication());
  }
  // Builds a connection through the dialog (asynchronous Create, OK) and answers its id.
  int32_t createdConnection() {
    auto dlg = createAsync();
    EXPECT_TRUE(dlg);
    if (!dlg) return 0;
    dlg->ctl<forms::CommandButton>("cmdOK").userClick();
    deliver();
    const auto ids = connectionIds();
    return ids.empty() ? 0 : ids.back();
  }
  void deliver() { host.deliverPostedCommands(); }

  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
  std::string prompts() const { return host.transcriptText(hostsim::Channel::Prompt); }
  std::vector<int32_t> connectionIds() const {
    std::vector<int32_t> out;
    for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
      if (host.model().connection(id).typeKey == kBCW2TypeKey) out.push_back(id);
    return out;
  }
  static std::string text(frmConAngBCW2& d, const std::string& box) { return d.ctl<forms::TextBox>(box).Text(); }
};

// The dialog a Create has opened, with the writes that go past its handlers (events off, so that none runs) and the
// reads the tests of its fields share.
class OpenDialogTest : public DialogTest {
 public:
  std::shared_ptr<frmConAngBCW2> dlg;
  void SetUp() override {
    DialogTest::SetUp();
    dlg = createAsync();
    ASSERT_TRUE(dlg);
  }
  void quiet(const std::function<void()>& f) {
    dlg->EventSwitch->EventsEnabled(false);
    f();
    dlg->EventSwitch->EventsEnabled(true);
  }
  void set(std::initializer_list<std::pair<const char*, double>> values) {
    quiet([&] {
      for (const auto& [name, v] : values) dlg->Conn->byName(name)->SetNumericValue(com::Variant(v), -1);
    });
  }
  void setText(const char* name, const std::string& t) {
    quiet([&] { dlg->Conn->byName(name)->Text(com::Variant(t)); });
  }
  // Boxes ticked and taken into their parameters.
  void setBoxes(std::initializer_list<std::pair<const char*, bool>> values) {
    quiet([&] {
      for (const auto& [name, v] : values) {
        dlg->ctl<forms::CheckBox>(name).setValue(com::Variant(v));
        dlg->Conn->byName(std::string("CT") + name)->FromControl(true);
      }
    });
  }
  // A section chosen and taken, with no recount.
  void section(const char* list, const char* name) {
    quiet([&] {
      dlg->ctl<forms::ComboBox>(list).setText(name);
      dlg->Conn->byName(std::string("CT") + list)->FromControl(true);
    });
  }
  double value(const char* name) { return dlg->Conn->byName(name)->NumericValue(); }
  std::string list(const char* name) { return dlg->Conn->byName(name)->Value().toString(); }
  forms::Control& control(const char* name) { return *dlg->controlByName(name); }
};

// The same with the symmetry switch off, so that side 2 keeps its own values.
class SidedDialogTest : public OpenDialogTest {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenDialogTest::SetUp());
    dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  }
};

}  // namespace bcw2dlg
