#pragma once
// The BCF dialog over the real connection class and the host stand-in: an HEB 300 column standing on the origin and
// an IPE 300 beam running along -X into its +X flange at the height of 2000, the Create and Modify commands run
// through their macro classes, and a scripted UI driver that plays the modal shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/frmTimer.h"
#include "host/ZeLMParamValue.h"
#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"
#include "platform/com/ClassRegistry.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace bcfdlg {

using namespace tarnovell;

class DialogTest : public ::testing::Test {
 public:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t column = 0, beam = 0;
  std::shared_ptr<host::ZelkAMacro> running;

  void SetUp() override {
    resetModuleState();
    scope = std::make_unique<forms::DriverScope>(ui);
    installBCFConnectionClass();
    installBCFDialog();
    host.model().designCode = "EC3";
  }
  void TearDown() override {
    gAMacroMode = 0;
    forms::Unload<frmConAngBCF>();
    forms::Unload<common::frmErrors>();
    forms::Unload<common::frmStrings>();
    forms::Unload<common::frmTimer>();
    ConnectionTypeTable::remove(ConnectionType::BCF);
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
  void metricFrame() {
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = addMember("IPE 300", {5000, 0, 2000}, {150, 0, 2000});
  }
  // The host in inches: a W12X26 column 160 high and the beam (a W12X26 unless named) framing into its flange.
  void imperialFrame(const std::string& beamSection = "W12X26") {
    host.setMeasurement(0);
    column = addMember("W12X26", {0, 0, 0}, {0, 0, 160});
    beam = addMember(beamSection, {120, 0, 80}, {6.11, 0, 80});
  }
  std::shared_ptr<host::ZelkAMacro> amacro(MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BCF, c));
  }
  std::shared_ptr<frmConAngBCF> createAsync() {
    host.queuePick(column);
    host.queuePick(beam);
    auto m = running = amacro(MacroCommand::Create);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return frmConAngBCF::loadedInstance();
  }
  com::HResult createSync(std::vector<forms::Action> script) {
    host.queuePick(column);
    host.queuePick(beam);
    ui.onShow("frmConAngBCF", std::move(script));
    return NewConnectionMacro(ConnectionType::BCF, MacroCommand::Create)
        ->Run(host.dorvApplication(), host.pvexApplication());
  }
  void deliver() { host.deliverPostedCommands(); }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
  int occurrences(const std::string& hay, const std::string& needle) const {
    int n = 0;
    for (auto p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + needle.size())) ++n;
    return n;
  }
  int connectionCount() const {
    int n = 0;
    for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
      if (host.model().connection(id).typeKey == kBCFTypeKey) ++n;
    return n;
  }
};

// The metric dialog open modeless in an asynchronous Create.
class OpenDialogTest : public DialogTest {
 public:
  std::shared_ptr<frmConAngBCF> dlg;
  void SetUp() override {
    DialogTest::SetUp();
    metricFrame();
    dlg = createAsync();
    ASSERT_TRUE(dlg);
  }
  void TearDown() override {
    dlg.reset();
    DialogTest::TearDown();
  }
  std::string text(const char* name) { return dlg->text(name).Text(); }
  void type(const char* name, const std::string& t) { dlg->text(name).userReplace(t); }
  double num(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->NumericValue(); }
};

}  // namespace bcfdlg
