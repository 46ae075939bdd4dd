#pragma once
// The BBW2 dialog over the real connection class and the host stand-in: an IPE 400 main beam along world X and two
// IPE 300 secondary beams framing into its web from −Y and +Y at one level; Create and Modify run through their
// macro classes, with a scripted UI driver that plays the modal shows.
#include <gtest/gtest.h>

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
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace bbw2dlg {

using namespace tarnovell;

class DialogTest : public ::testing::Test {
 public:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t main = 0, first = 0, second = 0;
  std::shared_ptr<host::ZelkAMacro> running;  // the asynchronous command's macro, alive as the host keeps it

  void SetUp() override {
    resetModuleState();
    scope = std::make_unique<forms::DriverScope>(ui);
    installBBW2ConnectionClass();
    installBBW2Dialog();
    host.model().designCode = "EC3";
    main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    first = addMember("IPE 300", {3000, -5000, 0}, {3000, -4.3, 0});
    second = addMember("IPE 300", {3000, 4.3, 0}, {3000, 5000, 0});
  }

  void TearDown() override {
    gAMacroMode = 0;  // a leftover dialog must not end a command while the test cleans up
    forms::Unload<frmConAngBBW2>();
    forms::Unload<common::frmErrors>();
    forms::Unload<common::frmStrings>();
    ConnectionTypeTable::remove(ConnectionType::BBW2);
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
    return std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BBW2, c));
  }
  // Create in an asynchronous command: three picks, the dialog stays open modeless.
  std::shared_ptr<frmConAngBBW2> createAsync() {
    host.queuePick(main);
    host.queuePick(first);
    host.queuePick(second);
    auto m = running = amacro(MacroCommand::Create);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return frmConAngBBW2::loadedInstance();
  }
  // Modify of a connection in an asynchronous command, from the pick-first selection.
  std::shared_ptr<frmConAngBBW2> modifyAsync(int32_t connection) {
    host.selection = {connection};
    auto m = running = amacro(MacroCommand::Modify);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return frmConAngBBW2::loadedInstance();
  }
  // Create in a synchronous command, with the script of its modal show.
  com::HResult createSync(std::vector<forms::Action> script, std::vector<forms::Action> nextScript = {}) {
    host.queuePick(main);
    host.queuePick(first);
    host.queuePick(second);
    ui.onShow("frmConAngBBW2", std::move(script));
    if (!nextScript.empty()) ui.onShow("frmConAngBBW2", std::move(nextScript));
    return NewConnectionMacro(ConnectionType::BBW2, MacroCommand::Create)
        ->Run(host.dorvApplication(), host.pvexApplication());
  }
  void deliver() { host.deliverPostedCommands(); }

  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
  std::string prompts() const { return host.transcriptText(hostsim::Channel::Prompt); }
  int occurrences(const std::string& hay, const std::string& needle) const {
    int n = 0;
    for (auto p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + needle.size())) ++n;
    return n;
  }
  int connectionCount() const {
    int n = 0;
    for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
      if (host.model().connection(id).typeKey == kBBW2TypeKey) ++n;
    return n;
  }
  static void type(forms::TextBox* box, const std::string& t) { box->userReplace(t); }
};

// The metric dialog open modeless in an asynchronous Create.
class OpenDialogTest : public DialogTest {
 public:
  std::shared_ptr<frmConAngBBW2> dlg;
  void SetUp() override {
    DialogTest::SetUp();
    dlg = createAsync();
    ASSERT_TRUE(dlg);
  }
  void TearDown() override {
    dlg.reset();
    DialogTest::TearDown();
  }
  // An angle section for both beams, the one whose leg lies on the secondary beams.
  void angles(const std::string& section) {
    dlg->cboFirstProfileType->userChoose(section);
    dlg->cboSecondProfileType->userChoose(section);
  }
};

}  // namespace bbw2dlg
