// Every command of the library is one undo step: after it the drawing holds no open group and one more closed one,
// and one undo puts the dumped model back exactly as it was before the command — for each kind of command, through
// the library's entry points as the host calls them.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "app/ModelJson.h"
#include "app/Scene.h"
#include "app/SimUiDriver.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkMacro.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "platform/com/LibraryLoader.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/HostCommand.h"

namespace {

// The beam to beam web sample: MB, S1 with the stored connection 4 (parameters only), S2 free. Every command and
// dialog action must succeed here.
class SampleHost : public ::testing::Test, public tqtest::TypeSampleHost {
 public:
  // The model as a dump shows it. The type's stored defaults are settings of the host, kept outside the undo
  // journal, so they are left out.
  std::string dump() const {
    auto j = dorvsim::modelToJson(host, aliases);
    j.erase("typeDefaults");
    return j.dump(1);
  }

  void run(const std::string& command) { EXPECT_TRUE(TypeSampleHost::run(command)) << command; }
  void arun(const std::string& command) { EXPECT_TRUE(TypeSampleHost::arun(command)) << command; }
  void click(const std::string& control) {
    TypeSampleHost::click(control);
    expectNothingFailed(control);
  }
  void setText(const std::string& control, const std::string& text) {
    TypeSampleHost::setText(control, text);
    expectNothingFailed(control);
  }

 private:
  void expectNothingFailed(const std::string& control) const {
    EXPECT_TRUE(answered.empty()) << control << ": " << answered.back();
  }
};

struct Case {
  const char* name;
  std::function<void(SampleHost&)> command;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UndoPerCommand : public SampleHost, public ::testing::WithParamInterface<Case> {};

}  // namespace

// Each case starts from the sample with the stored connection built once by an Update, so that Modify, Update and
// Generate change an existing connection and Copy and MCopy have a source with parts.
TEST_P(UndoPerCommand, OneUndoPutsBackTheModelAsItWasBeforeTheCommand) {
  dialogless(stored, {mb, s1});
  run("Update");
  ASSERT_GT(partsOf(stored), 0u);
  const std::string before = dump();
  const std::size_t groups = host.model().closedUndoGroups();

  GetParam().command(*this);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.model().closedUndoGroups(), groups + 1);
  EXPECT_FALSE(host.model().hasChangesOutsideGroups());
  EXPECT_NE(dump(), before);  // the command did change the model

  EXPECT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachCommand, UndoPerCommand,
    ::testing::Values(
      Case{"Update", [](SampleHost& t) { t.dialogless(t.stored, {t.mb, t.s1}); t.run("Update"); }},
      Case{"Generate", [](SampleHost& t) { t.dialogless(t.stored, {t.mb, t.s1}); t.run("Generate"); }},
      Case{"Copy", [](SampleHost& t) { t.dialogless(t.stored, {t.mb, t.s2}); t.run("Copy"); }},
      Case{"MCopy",
       [](SampleHost& t) {
         t.dialogless(t.stored, {t.mb, t.s2});
         t.host.command.copies = {{t.stored, t.mb, t.s2}};
         t.run("MCopy");
       }},
      Case{"AsynchronousCreateWithTwoAppliesAndOk",
       [](SampleHost& t) {
         t.host.queuePick(t.mb);
         t.host.queuePick(t.s2);
         t.arun("Create");
         t.click("BtnApply");
         t.setText("txtLenAng", "160");
         t.click("BtnApply");
         t.click("btnOK");
       }},
      Case{"SynchronousCreate",
       [](SampleHost& t) {
         t.host.queuePick(t.mb);
         t.host.queuePick(t.s2);
         t.click("BtnApply");
         t.click("btnOK");
         t.run("Create");
       }},
      Case{"AsynchronousModify",
       [](SampleHost& t) {
         t.host.selection = {t.stored};
         t.arun("Modify");
         t.click("optWeldMain");
         t.click("BtnApply");
         t.click("btnOK");
       }},
      Case{"SynchronousModify",
       [](SampleHost& t) {
         t.host.selection = {t.stored};
         // A cleat the stored bolt rows' holes (the last 170 from its end, 22 wide) still fit on, so that OK
         // generates
         t.setText("txtLenAng", "190");
         t.click("btnOK");
         t.run("Modify");
       }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Define new ends the dialog's step and begins one of its own: the first undo takes back what the second dialog
// built, the second undo what the first one built.
TEST_F(SampleHost, DefineNewIsAStepOfItsOwn) {
  const std::string original = dump();
  host.queuePick(mb);
  host.queuePick(s2);
  arun("Create");
  click("BtnApply");
  const std::string afterFirst = dump();
  ASSERT_NE(afterFirst, original);
  host.queuePick(mb);
  host.queuePick(s1);
  click("btnDefNew");
  EXPECT_EQ(host.model().undoDepth(), 1);  // the new dialog's group alone is open
  click("btnOK");
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.model().closedUndoGroups(), 2u);

  EXPECT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(dump(), afterFirst);
  EXPECT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(dump(), original);
}

// Runs a script in-process on the beam to beam web sample with the Tarnovell library loaded; answers what it printed.
std::string runOnBbwSample(const std::string& scriptFile) {
  std::ostringstream o, e;
  const dorvsim::Options options{std::string(TQ_SOURCE_DIR) + "/data/samples/bbw.json", scriptFile, "",
                                 {TQ_TARNOVELL_LIBRARY}};
  EXPECT_EQ(dorvsim::DorvSim(o, e).run(options), dorvsim::kExitOk) << e.str();
  return o.str();
}

// A model the script dumped, less its type defaults, which these checks leave aside.
nlohmann::json dumpedModel(const tqtest::TempDir& dir, const std::string& name) {
  auto model = nlohmann::json::parse(tqtest::readFile(dir.file(name)));
  model.erase("typeDefaults");
  return model;
}

// In a dorv-sim run: a dialog-less command shows what it answered the host; `undo` takes back the last command, and
// none while a command still holds its group open.
TEST(DorvSimUndo, ShowsTheAnswerOfADialoglessCommandAndUndoesOneCommandAtATime) {
  tqtest::TempDir dir;
  const std::string printed = runOnBbwSample(dir.write("script.txt",
                                           "connection 4 members MB S1\n"
                                           "run Tarnovell1.TarnovellBBWUpdate\n"
                                           "connection 4 members MB S2\n"
                                           "run Tarnovell1.TarnovellBBWCopy\n"
                                           "dump " + dir.file("before.json") + "\n"
                                           "pick MB\n"
                                           "pick S2\n"
                                           "arun Tarnovell1.TarnovellBBWCreate\n"
                                           "undo\n"
                                           "dialog click btnOK\n"
                                           "undo\n"
                                           "dump " + dir.file("after.json") + "\n"
                                           "undo\n"
                                           "undo\n"
                                           "undo\n"));
  ASSERT_FALSE(::testing::Test::HasFailure());
  EXPECT_EQ(printed,
            "[run Tarnovell1.TarnovellBBWUpdate]\n"
            "[undomark start]\n"
            "[pointer 11]\n"
            "[pointer 0]\n"
            "[undomark end]\n"
            "[end]\n"
            "[result] state 1 connection 4\n"
            "[run Tarnovell1.TarnovellBBWCopy]\n"
            "[undomark start]\n"
            "[pointer 11]\n"
            "[pointer 0]\n"
            "[undomark end]\n"
            "[result] state 1 connection 0\n"
            "[arun Tarnovell1.TarnovellBBWCreate]\n"
            "[undomark start]\n"
            "> Select Main beam:\n"
            "[highlight 1 on]\n"
            "> Select Secondary beam:\n"
            "[highlight 3 on]\n"
            "[highlight 1 off]\n"
            "[highlight 3 off]\n"
            "[dialog frmConAngBBW modeless]\n"
            "[undo] a command is still open: nothing undone\n"
            "Generation of connection\n"
            "[pointer 11]\n"
            "[pointer 0]\n"
            "[undomark end]\n"
            "[end]\n"
            "[undo]\n"
            "[undo]\n"
            "[undo]\n"
            "[undo] nothing to undo\n");
  EXPECT_EQ(dumpedModel(dir, "after.json"), dumpedModel(dir, "before.json"));
}

// The same in a synchronous command, where Define new runs the new Create before the first one returns.
TEST_F(SampleHost, SynchronousDefineNewIsAStepOfItsOwn) {
  const std::string original = dump();
  const std::size_t connections = host.model().ids(hostsim::ObjectType::Connection).size();
  for (int32_t pick : {mb, s2, mb, s1}) host.queuePick(pick);
  driver.onShow("frmConAngBBW", {forms::act::click("BtnApply"), forms::act::click("btnDefNew")});
  driver.onShow("frmConAngBBW", {forms::act::click("btnOK")});
  run("Create");
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.model().closedUndoGroups(), 2u);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), connections + 2);

  EXPECT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), connections + 1);
  EXPECT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(dump(), original);
}

// A Copy onto a record the host makes (`copy new`): the record is part of the Copy's undo step, so one undo after the
// Copy leaves no empty record behind; selecting between the two lines keeps them one step.
TEST(DorvSimUndo, UndoAfterACopyOntoANewRecordTakesTheRecordToo) {
  tqtest::TempDir dir;
  const std::string printed = runOnBbwSample(dir.write("script.txt",
                                           "connection 4 members MB S1\n"
                                           "run Tarnovell1.TarnovellBBWUpdate\n"
                                           "dump " + dir.file("before.json") + "\n"
                                           "connection 4 members MB S2 copy new\n"
                                           "select MB\n"
                                           "run Tarnovell1.TarnovellBBWCopy\n"
                                           "dump " + dir.file("copied.json") + "\n"
                                           "undo\n"
                                           "dump " + dir.file("after.json") + "\n"
                                           "undo\n"
                                           "undo\n"));
  ASSERT_FALSE(::testing::Test::HasFailure());
  const auto before = dumpedModel(dir, "before.json");
  ASSERT_GT(dumpedModel(dir, "copied.json")["connections"].size(), before["connections"].size())
      << "the record and the copy are made";
  EXPECT_EQ(dumpedModel(dir, "after.json"), before);
  // The Update is the one step left, then nothing.
  EXPECT_NE(printed.find("[undo]\n[undo]\n[undo] nothing to undo\n"), std::string::npos) << printed;
}
