#pragma once
// The BBW dialog over the real connection class and the host stand-in: a main beam IPE 400 along world X and a
// secondary beam IPE 300 framing into its web, the Create and Modify commands run through their macro classes, and
// a scripted UI driver that plays the modal shows and answers the boxes.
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
#include "platform/com/ClassRegistry.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace bbwdlg {

using namespace tarnovell;

class DialogTest : public ::testing::Test {
 public:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t main = 0, secondary = 0;
  std::shared_ptr<host::ZelkAMacro> running;  // the asynchronous command's macro, alive as the host keeps it

  void SetUp() override {
    resetModuleState();
    scope = std::make_unique<forms::DriverScope>(ui);
    installBBWConnectionClass();
    installBBWDialog();
    host.model().designCode = "EC3";
  }

  void TearDown() override {
    gAMacroMode = 0;  // a leftover dialog must not end a command while the test cleans up
    forms::Unload<frmConAngBBW>();
    forms::Unload<common::frmErrors>();
    forms::Unload<common::frmStrings>();
    forms::Unload<common::frmTimer>();
    ConnectionTypeTable::remove(ConnectionType::BBW);
    resetModuleState();
    com::Err().Clear();
    running.reset();
    scope.reset();
  }

  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b, double bulge = 0) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = a;
    m.end = b;
    m.bulge = bulge;
    return host.model().createMember(m);
  }
  // The metric frame: the secondary beam's end stands at the main beam's web, both top flanges level.
  void metricFrame() {
    main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    secondary = addMember("IPE 300", {3000, 10, -50}, {3000, 4000, -50});
  }
  void imperialFrame() {
    host.setMeasurement(0);
    main = addMember("W16X40", {0, 0, 0}, {240, 0, 0});
    secondary = addMember("W12X26", {120, 0.2, -1.9}, {120, 160, -1.9});
  }

  std::shared_ptr<host::ZelkAMacro> amacro(MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BBW, c));
  }
  // Create in an asynchronous command: picks the two members, the dialog stays open modeless.
  std::shared_ptr<frmConAngBBW> createAsync() {
    host.queuePick(main);
    host.queuePick(secondary);
    auto m = running = amacro(MacroCommand::Create);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return frmConAngBBW::loadedInstance();
  }
  // Create in a synchronous command, with the script of its modal show.
  com::HResult createSync(std::vector<forms::Action> script, std::vector<forms::Action> nextScript = {}) {
    host.queuePick(main);
    host.queuePick(secondary);
    ui.onShow("frmConAngBBW", std::move(script));
    if (!nextScript.empty()) ui.onShow("frmConAngBBW", std::move(nextScript));
    return NewConnectionMacro(ConnectionType::BBW, MacroCommand::Create)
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
  // Connections of the BBW type in the model.
  int connectionCount() const;

  static std::string text(forms::TextBox* box) { return box->Text(); }
  static void type(forms::TextBox* box, const std::string& t) { box->userReplace(t); }
};

// The metric dialog open modeless in an asynchronous Create, with its default rolled-angle cleat of length 120.
class OpenDialogTest : public DialogTest {
 public:
  std::shared_ptr<frmConAngBBW> dlg;
  void SetUp() override {
    DialogTest::SetUp();
    metricFrame();
    dlg = createAsync();
    ASSERT_TRUE(dlg);
    ASSERT_EQ(text(dlg->txtLenAng), "120");
  }
  void TearDown() override {
    dlg.reset();
    DialogTest::TearDown();
  }
};

inline int DialogTest::connectionCount() const {
  int n = 0;
  for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
    if (host.model().connection(id).typeKey == kBBWTypeKey) ++n;
  return n;
}

}  // namespace bbwdlg
