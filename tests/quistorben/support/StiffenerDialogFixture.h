#pragma once
// A stiffener connection's dialog over its real connection class and the host stand-in: a main beam IPE 400 along
// world X and a secondary beam IPE 300 framing into its web from −Y, the Create and Modify commands run through their
// macro classes, and a scripted UI driver that plays the modal shows. `Type` names the connection type: a
// DialogType with
//   static constexpr const char* kFormName;
//   static void install();  // the type's connection class and dialog
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/frmTimer.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/TextBox.h"
#include "quistorben/commands/ConnectionMacro.h"
#include "quistorben/commands/ConnectionTypeTable.h"
#include "quistorben/commands/ModuleState.h"
#include "tests/quistorben/support/QuistorbenBoundTest.h"

namespace quistorbentest {

using namespace quistorben;

// What a dialog type's traits share: the type, the dialog, the secondary beam's axis height over the main beam's in
// the metric and the imperial frame, and the keys its connections and its saved defaults stand under.
template <StiffenerType K, class D>
struct DialogType {
  static constexpr StiffenerType kType = K;
  using Dialog = D;
  static constexpr double kMetricLevel = 0, kImperialLevel = 0;
  // The angle length an imperial Create proposes on the imperial frame.
  static constexpr double kImperialAngleLength = 4;
  static std::string typeKey() { return quistorben::typeKey(K); }
  static std::string defaultsKey() { return typeKey(); }
};

// A text typed into a dialog's field.
struct FieldText {
  const char* field;
  const char* text;
};
// A value of a stored connection record: its text, or its number where `text` is null.
struct StoredValue {
  int32_t id;
  const char* text;
  double number;
};

// Every row of the connection class's table of the values it generates from names a text box of the open dialog,
// bound to the row's parameter: a row naming another control or parameter would leave its field unchecked at Apply.
template <class Dialog>
void ExpectValueTableNamesTheBoundTextBoxes(Dialog& dlg) {
  using Conn = typename decltype(dlg.Conn)::element_type;
  ASSERT_TRUE(dlg.Conn);
  for (const auto& row : Conn::valueRanges()) {
    SCOPED_TRACE(row.control);
    auto* box = dynamic_cast<forms::TextBox*>(dlg.findControl(row.control));
    ASSERT_NE(box, nullptr);
    const auto& value = (*dlg.Conn).*(row.value);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Control(), box);
  }
}

template <class Dialog, class Type>
class StiffenerDialogTest : public QuistorbenBoundTest {
 public:
  int32_t main = 0, secondary = 0;
  std::shared_ptr<host::ZelkAMacro> running;

  void SetUp() override {
    QuistorbenBoundTest::SetUp();
    Type::install();
  }
  void TearDown() override {
    gAMacroMode = 0;  // a leftover dialog must not end a command while the test cleans up
    forms::Unload<Dialog>();
    forms::Unload<common::frmStrings>();
    forms::Unload<common::frmTimer>();
    QuistorbenBoundTest::TearDown();
    running.reset();
  }

  void metricFrame() {
    main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    secondary = addMember("IPE 300", {3000, -5000, Type::kMetricLevel}, {3000, -4.3, Type::kMetricLevel});
  }
  void imperialFrame() {
    host.setMeasurement(0);
    main = addMember("W16X40", {0, 0, 0}, {240, 0, 0});
    secondary = addMember("W12X26", {120, -160, Type::kImperialLevel}, {120, -0.2, Type::kImperialLevel});
  }

  std::shared_ptr<host::ZelkAMacro> amacro(MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(Type::kType, c));
  }
  // Create in an asynchronous command: picks the two members, the dialog stays open modeless.
  std::shared_ptr<Dialog> createAsync() {
    host.queuePick(main);
    host.queuePick(secondary);
    auto m = running = amacro(MacroCommand::Create);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return Dialog::loadedInstance();
  }
  // Modify of the connection in an asynchronous command (pick-first selection).
  std::shared_ptr<Dialog> modifyAsync(int32_t idc) {
    host.selection = {idc};
    auto m = running = amacro(MacroCommand::Modify);
    const com::HResult r = m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
    EXPECT_TRUE(r.succeeded()) << r.description();
    return Dialog::loadedInstance();
  }
  // Create in a synchronous command, with the script of its modal show.
  com::HResult createSync(std::vector<forms::Action> script) {
    host.queuePick(main);
    host.queuePick(secondary);
    ui.onShow(Type::kFormName, std::move(script));
    return NewConnectionMacro(Type::kType, MacroCommand::Create)
        ->Run(host.dorvApplication(), host.pvexApplication());
  }
  void deliver() { host.deliverPostedCommands(); }
  // A connection stored by a synchronous Create with the script, opened in an asynchronous Modify on its own
  // members, whatever pair was picked since.
  std::shared_ptr<Dialog> modifyStored(std::vector<forms::Action> createScript) {
    EXPECT_TRUE(createSync(std::move(createScript)).succeeded());
    EXPECT_EQ(connections().size(), 1u);
    if (connections().empty()) return nullptr;
    const int32_t idc = connections().front();
    resetModuleState();
    auto dlg = modifyAsync(idc);
    if (!dlg) return dlg;
    EXPECT_EQ(dlg->Conn->idc, idc);
    EXPECT_EQ(dlg->Conn->IDmaster, main);
    EXPECT_EQ(dlg->Conn->IdSlave, secondary);
    return dlg;
  }
  // Apply and then OK, each answered by the host, leave the dialog closed and the one connection rebuilt.
  void applyAndOk(Dialog& dlg) {
    dlg.BtnApply->userClick();
    deliver();
    dlg.btnOK->userClick();
    deliver();
    EXPECT_FALSE(Dialog::isLoaded());
    EXPECT_EQ(connections().size(), 1u);
  }
  // The live bolt groups and welds the record generated.
  std::pair<int, int> liveBoltsAndWelds(const hostsim::ConnectionRecord& rec) const {
    int bolts = 0, welds = 0;
    for (int32_t id : rec.generated) {
      if (!host.model().isLive(id)) continue;
      bolts += host.model().get(id).bolts ? 1 : 0;
      welds += host.model().get(id).weld ? 1 : 0;
    }
    return {bolts, welds};
  }
  std::vector<int32_t> connections() const {
    std::vector<int32_t> out;
    for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
      if (host.model().connection(id).typeKey == Type::typeKey()) out.push_back(id);
    return out;
  }
  static std::string text(forms::TextBox* box) { return box->Text(); }
  static void type(forms::TextBox* box, const std::string& t) { box->userReplace(t); }
};

// The metric dialog open modeless in an asynchronous Create.
template <class Dialog, class Type>
class OpenStiffenerDialogTest : public StiffenerDialogTest<Dialog, Type> {
 public:
  std::shared_ptr<Dialog> dlg;
  void SetUp() override {
    StiffenerDialogTest<Dialog, Type>::SetUp();
    this->metricFrame();
    dlg = this->createAsync();
    ASSERT_TRUE(dlg);
  }
  void TearDown() override {
    dlg.reset();
    StiffenerDialogTest<Dialog, Type>::TearDown();
  }
};

}  // namespace quistorbentest
