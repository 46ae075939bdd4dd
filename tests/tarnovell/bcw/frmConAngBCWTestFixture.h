#pragma once
// The BCW dialog over the real connection class and the host stand-in: an HEB 300 column standing on the origin and
// an IPE 300 beam running along +Y into its web at the height of 2000, the Create and Modify commands run through
// their macro classes, and a scripted UI driver that plays the modal shows and answers the boxes.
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
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace bcwdlg {

using namespace tarnovell;

class DialogTest : public ::testing::Test {
 public:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t column = 0, beam = 0;
  std::shared_ptr<host::ZelkAMacro> running;  // the asynchronous command's macro, alive as the host keeps it

  void SetUp() override {
    resetModuleState();
    scope = std::make_unique<forms::DriverScope>(ui);
    installBCWConnectionClass();
    installBCWDialog();
    host.model().designCode = "EC3";
  }

  void TearDown() override {
    gAMacroMode = 0;  // a leftover dialog must not end a command while the test cleans up
    forms::Unload<frmConAngBCW>();
    forms::Unload<common::frmErrors>();
    forms::Unload<common::frmStrings>();
    forms::Unload<common::frmTimer>();
    ConnectionTypeTable::remove(ConnectionType::BCW);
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
  void metricFrame() {
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = addMember("IPE 300", {0, -3000, 2000}, {0, -5.5, 2000});
  }

  std::shared_ptr<host::ZelkAMacro> amacro(MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BCW, c));
  }
  std::shared_ptr<frmConAngBCW> createAsync() {
    host.queuePick(column);
    host.queuePick(beam);
    auto m = running = amacro(MacroCommand::Create);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return frmConAngBCW::loadedInstance();
  }
  com::HResult createSync(std::vector<forms::Action> script, std::vector<forms::Action> nextScript = {}) {
    host.queuePick(column);
    host.queuePick(beam);
    ui.onShow("frmConAngBCW", std::move(script));
    if (!nextScript.empty()) ui.onShow("frmConAngBCW", std::move(nextScript));
    return NewConnectionMacro(ConnectionType::BCW, MacroCommand::Create)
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
      if (host.model().connection(id).typeKey == kBCWTypeKey) ++n;
    return n;
  }

  static std::string text(forms::TextBox* box) { return box->Text(); }
  static void type(forms::TextBox* box, const std::string& t) { box->userReplace(t); }
};

// The metric dialog open modeless in an asynchronous Create, with its default angle web cleat of length 120.
class OpenDialogTest : public DialogTest {
 public:
  std::shared_ptr<frmConAngBCW> dlg;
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
  double num(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->NumericValue(); }
};

}  // namespace bcwdlg
