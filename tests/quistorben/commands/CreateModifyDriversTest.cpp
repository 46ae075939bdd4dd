// Create and Modify drivers of the four picking types with test types: picks, section codes, dialog, end.
#include "StiffenerTestFixture.h"

using namespace stiftest;

// Drives the Create and Modify commands through a simulated host: picks are queued or a selection
// is set, the command is run, and the recorded prompts, dialog calls, events and global state are
// compared. An asynchronous command returns with its dialog open and ends when that dialog closes,
// whereas a synchronous one is over when the run call returns. Picks are used up in the order they
// were queued, so they must be in place before the command starts. Whatever the outcome, the tests
// expect the end of the command to be reported once and no undo group to stay open.
TEST_F(StiffenerTest, AsynchronousCreatePicksOpensTheDialogAndOkEndsTheCommandOnce) {
  host.queuePick(main);
  host.queuePick(secondary);
  settleScene();
  // Taken just before the command, so the later comparison with groups + 1 counts only the group
  // this command closes.
  const std::size_t groups = host.model().closedUndoGroups();
  auto m = amacro(T::StifAngHor, MacroCommand::Create);
  auto cookie = runAsync(m);

  EXPECT_EQ(prompts(), kMain + kSecondary);
  EXPECT_TRUE(cookie->running());
  EXPECT_EQ(cookie->channel(), "ZELK_AMACRO_CMD");
  auto dlg = loadedDialog(T::StifAngHor);
  ASSERT_TRUE(dlg);
  EXPECT_TRUE(dlg->Visible());
  // Back to 0 once both picks succeeded; a cancelled pick leaves -1 instead.
  EXPECT_EQ(gPicking, 0);
  // The first picked id comes first in the list. edit=0 and conn=0 show that the dialog starts
  // without an existing connection.
  EXPECT_EQ(calls(), (std::vector<std::string>{"initForm edit=0 members=" + std::to_string(main) + "," +
                                               std::to_string(secondary) + " conn=0"}));
  // The main member stayed highlighted during the second pick; both are off before the dialog shows.
  const auto& ev = host.events;
  // The searches for the highlight-off events start from this position, so an Unhighlight that
  // came before the main member was highlighted would not satisfy them.
  const auto on = std::find(ev.begin(), ev.end(), "Highlight " + std::to_string(main));
  ASSERT_NE(on, ev.end());
  EXPECT_NE(std::find(on, ev.end(), "Unhighlight " + std::to_string(main)), ev.end());
  EXPECT_NE(std::find(on, ev.end(), "Unhighlight " + std::to_string(secondary)), ev.end());
  EXPECT_EQ(host.model().undoDepth(), 1);  // the whole dialog time is one undo group
  EXPECT_EQ(host.preferences.size(), 1u);

  // OK applies once and then unloads the dialog; it is the dialog's Terminate that ends the
  // command, which is why Terminate has to be the last call.
  EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr).succeeded());
  EXPECT_EQ(calls().back(), "Terminate");
  EXPECT_EQ(callCount("onApply"), 1);
  EXPECT_FALSE(loadedDialog(T::StifAngHor));
  EXPECT_FALSE(cookie->running());
  EXPECT_TRUE(cookie->finished());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.model().closedUndoGroups(), groups + 1);
  EXPECT_FALSE(gMacroCookie);
  EXPECT_FALSE(gPicker);
  // The four types' End procedures leave the host objects bound; the mode stays asynchronous.
  EXPECT_TRUE(gActiveDoc && gMacroEnv && gObjDorv);
  EXPECT_EQ(gAMacroMode, -1);
  // Both counters must return to zero, otherwise the command would leave the error or string
  // tables loaded.
  EXPECT_EQ(gErrorsLoaded, 0);
  EXPECT_EQ(gStringsLoaded, 0);
}

// The accepted section codes of each type at each pick; every refusal prints error 1 and prompts again.
TEST_F(StiffenerTest, CreateAcceptsOnlyTheTypesSectionCodesAtEachPick) {
  // These codes are accepted by every type in the table at both picks, and the next list is
  // refused by all of them, so a row spells out only the codes on which the types differ.
  const std::vector<int> beams = {10, 15, 20, 25};
  const std::vector<int> never = {30, 39, 40, 45, 46};
  auto with = [](std::vector<int> a, std::vector<int> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct PickCase {
    T type;
    bool second;
    std::vector<int> accepted, refused;
  };
  // The two picks of a type can differ: StifAngVert refuses code 31 at the first pick but accepts
  // it at the second. StifCleBBW takes 37, 38 and 42 at both and refuses 31 at both.
  const std::vector<PickCase> cases = {
      {T::StifCleBBW, false, with(beams, {37, 38, 42}), with(never, {31, 35, 47})},
      {T::StifCleBBW, true, with(beams, {37, 38, 42}), with(never, {31, 35, 47})},
      {T::StifAngVert, false, beams, with(never, {31, 35, 47, 37, 38, 42})},
      {T::StifAngVert, true, with(beams, {31, 35, 47}), with(never, {37, 38, 42})},
      {T::StifAngHor, false, beams, with(never, {31, 35, 47, 37, 38, 42})},
      {T::StifAngHor, true, beams, with(never, {31, 35, 47, 37, 38, 42})},
      {T::StifAngFlan, false, beams, with(never, {31, 35, 47, 37, 38, 42})},
      {T::StifAngFlan, true, beams, with(never, {31, 35, 47, 37, 38, 42})},
  };
  // Fills the pick that is not under test, so it has to be acceptable to every type in both
  // positions.
  const int32_t other = addMember("IPE 240", {0, -500, 0}, {5000, -500, 0});
  for (bool async : {true, false}) {
    for (const PickCase& c : cases) {
      for (bool accept : {true, false}) {
        for (int code : accept ? c.accepted : c.refused) {
          SCOPED_TRACE(std::string(async ? "async " : "sync ") + typeInfo(c.type).prefix +
                       (c.second ? " second pick, code " : " first pick, code ") + std::to_string(code));
          host.clearTranscript();
          calls().clear();
          // The host lives on through all the cases, so the number of ended commands is compared
          // with its value before this one.
          const int32_t ends = host.endCommandCount;
          const int32_t candidate = memberWithCode(code);
          // Builds one of four queues: candidate, other for an accepted first pick; candidate, -1
          // for a refused one; other, candidate for an accepted second pick; other, candidate, -1
          // for a refused one. The -1 acts as Escape at the repeated prompt, without which a
          // refused case would have no planned end.
          if (c.second) host.queuePick(other);
          host.queuePick(candidate);
          if (!c.second) host.queuePick(accept ? other : -1);
          if (c.second && !accept) host.queuePick(-1);
          if (async)
            runAsync(amacro(c.type, MacroCommand::Create));
          else
            EXPECT_TRUE(runSync(c.type, MacroCommand::Create).succeeded());
          EXPECT_EQ(count(prompts(), kCriteria), accept ? 0 : 1);
          EXPECT_EQ(callCount("initForm"), accept ? 1 : 0);
          if (accept) {
            // Checks that the candidate landed in the slot under test and not in the one filled by
            // the other member.
            EXPECT_EQ(c.second ? gSecondPickId : gFirstPickId, candidate);
          }
          if (async && accept) forms::Unload(*loadedDialog(c.type));  // closing the dialog ends the command
          EXPECT_FALSE(loadedDialog(c.type));
          EXPECT_EQ(host.endCommandCount, ends + 1);
          EXPECT_EQ(host.model().undoDepth(), 0);
          EXPECT_FALSE(gMacroCookie);
        }
      }
    }
  }
}

// A pick the host cannot make ends the command as Escape does: no endless prompting.
TEST_F(StiffenerTest, APickTheHostCannotMakeEndsTheCommand) {
  // The driver is called directly here, not through a macro object, so the globals it works with
  // are bound by hand.
  gObjDorv = host.dorvApplication();
  gActiveDoc = host.pvexApplication()->ActiveDocument();
  gAMacroMode = 0;  // no service factory: no interaction service to pick with
  Start::CreateConStifAngHor();
  EXPECT_TRUE(calls().empty());
  // The flag is still set, as after Escape, which shows that the driver did get as far as picking.
  EXPECT_EQ(gPicking, -1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gErrorsLoaded, 0);
  EXPECT_EQ(gStringsLoaded, 0);
}

// Refusals without a message: nothing picked, a plate, a bent member, the main member again.
TEST_F(StiffenerTest, CreatePromptsAgainSilentlyAfterAnUnsuitablePick) {
  // Has an ordinary beam section and two end points; it is the object type given to createMember
  // that makes it a plate.
  hostsim::MemberRecord plate;
  plate.section = "IPE 200";
  plate.start = {0, 0, 500};
  plate.end = {100, 0, 500};
  const int32_t plateId = host.model().createMember(plate, hostsim::ObjectType::Plate);
  const int32_t bent = addMember("IPE 200", {0, 0, 900}, {4000, 0, 900}, 0.3);
  struct Case {
    const char* what;
    std::vector<int32_t> picks;
    std::string prompts;
    std::string unhighlighted;  // an extra highlight-off of the refused object, or empty
  };
  // A refusal repeats the prompt it happened at and does not go back to the first: main, plate,
  // secondary gives kMain + kSecondary + kSecondary. A queued 0 means nothing was hit and prompts
  // again, unlike -1, which ends the command.
  const std::vector<Case> cases = {
      {"nothing picked", {0, main, secondary}, kMain + kMain + kSecondary, ""},
      {"a plate", {plateId, main, secondary}, kMain + kMain + kSecondary, "Unhighlight " + std::to_string(plateId)},
      {"a plate second", {main, plateId, secondary}, kMain + kSecondary + kSecondary,
       "Unhighlight " + std::to_string(plateId)},
      {"a bent member", {bent, main, secondary}, kMain + kMain + kSecondary, ""},
      {"the main member again", {main, main, secondary}, kMain + kSecondary + kSecondary, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.clearTranscript();
    host.events.clear();
    for (int32_t p : c.picks) host.queuePick(p);
    auto m = amacro(T::StifAngVert, MacroCommand::Create);
    runAsync(m);
    EXPECT_EQ(prompts(), c.prompts);
    if (!c.unhighlighted.empty()) {
      EXPECT_TRUE(hasEvent(c.unhighlighted));
    }
    // A bent member is turned down before it is ever highlighted, so there is nothing to switch
    // off, whereas a refused plate gets an Unhighlight.
    EXPECT_FALSE(hasEvent("Highlight " + std::to_string(bent)));
    EXPECT_FALSE(hasEvent("Unhighlight " + std::to_string(bent)));
    EXPECT_EQ(gFirstPickId, main);
    EXPECT_EQ(gSecondPickId, secondary);
    ASSERT_TRUE(loadedDialog(T::StifAngVert));
    // Closes the dialog and with it the command, so the next case starts with no dialog loaded and
    // no undo group open.
    m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
    EXPECT_EQ(host.model().undoDepth(), 0);
  }
}

TEST_F(StiffenerTest, EscapeAtEitherPromptEndsTheCommandWithoutDialogInBothModes) {
  for (bool async : {true, false}) {
    for (bool atSecond : {false, true}) {
      SCOPED_TRACE(std::string(async ? "async, " : "sync, ") + (atSecond ? "second prompt" : "first prompt"));
      host.events.clear();
      calls().clear();
      const int32_t ends = host.endCommandCount;
      // With a member queued first, the -1 reaches the second prompt; without it, the first.
      if (atSecond) host.queuePick(main);
      host.queuePick(-1);
      if (async) {
        auto cookie = runAsync(amacro(T::StifCleBBW, MacroCommand::Create));
        EXPECT_TRUE(cookie->finished());
        EXPECT_FALSE(cookie->running());
      } else {
        EXPECT_TRUE(runSync(T::StifCleBBW, MacroCommand::Create).succeeded());
        // Only the synchronous run releases the host objects at its end, so this check has no
        // counterpart in the asynchronous branch.
        EXPECT_FALSE(bound());
      }
      EXPECT_TRUE(calls().empty());
      EXPECT_FALSE(loadedDialog(T::StifCleBBW));
      EXPECT_EQ(host.endCommandCount, ends + 1);
      EXPECT_EQ(host.model().undoDepth(), 0);
      EXPECT_EQ(gStringsLoaded, 0);
      EXPECT_EQ(gErrorsLoaded, 0);
      EXPECT_FALSE(gPicker);
      // The main member can be highlighted only after the first pick succeeded, so its
      // highlight-off is expected exactly when Escape came at the second prompt.
      EXPECT_EQ(hasEvent("Unhighlight " + std::to_string(main)), atSecond);
      EXPECT_EQ(gPicking, -1);  // stays set after a cancelled pick
    }
  }
}

TEST_F(StiffenerTest, SynchronousCreateShowsTheDialogModallyAndEndsTheCommandAfterIt) {
  host.queuePick(main);
  host.queuePick(secondary);
  ASSERT_TRUE(runSync(T::StifAngFlan, MacroCommand::Create).succeeded());
  // The dialog was shown once, and because it is modal its Terminate has already run when runSync
  // returns.
  EXPECT_EQ(ui.logOf("Show").size(), 1u);
  EXPECT_EQ(calls().back(), "Terminate");
  EXPECT_EQ(gAMacroMode, 0);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_FALSE(bound());
  // The picker and both picked objects must be released too, not just the host bindings.
  EXPECT_FALSE(gPicker || gFirstPick || gSecondPick);
}

// A dialog whose own check refused the members stays loaded and hidden; the asynchronous driver unloads it, which
// ends the command through its Terminate. A visible one stays.
TEST_F(StiffenerTest, AsynchronousCreateUnloadsADialogLeftHidden) {
  // Makes the test dialog turn the members down, so it is loaded but never becomes visible.
  behaviour().rejectMembers = true;
  host.queuePick(main);
  host.queuePick(secondary);
  auto cookie = runAsync(amacro(T::StifCleBBW, MacroCommand::Create));
  EXPECT_FALSE(loadedDialog(T::StifCleBBW));
  EXPECT_EQ(calls().back(), "Terminate");
  EXPECT_TRUE(cookie->finished());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

namespace {

// Adds a second connection with the StifAngHor key to the scene, so a selection can hold two
// candidates, and runs Modify with the checks that apply whether or not a dialog opens.
class ModifyTest : public StiffenerTest {
 protected:
  int32_t other = 0;
  void SetUp() override {
    StiffenerTest::SetUp();
    other = host.model().createConnection("C_OTHER", typeKey(T::StifAngHor), {0, 0, 0});
  }
  // Runs a Modify of StifAngHor in one mode; true when its dialog opened (and was closed again).
  bool runModify(bool async) {
    // Cleared first because the synchronous branch counts Terminate calls, and one left from an
    // earlier run would be taken for this one.
    calls().clear();
    const int32_t ends = host.endCommandCount;
    bool opened = false;
    if (async) {
      auto cookie = runAsync(amacro(T::StifAngHor, MacroCommand::Modify));
      opened = loadedDialog(T::StifAngHor) != nullptr;
      // The command may go on running only while a dialog is open; with an unusable selection it
      // must be over by now.
      EXPECT_EQ(cookie->running(), opened);
      if (opened) forms::Unload(*loadedDialog(T::StifAngHor));
      EXPECT_TRUE(cookie->finished());
    } else {
      EXPECT_TRUE(runSync(T::StifAngHor, MacroCommand::Modify).succeeded());
      // The modal dialog is already gone here, so its single Terminate call is the evidence that
      // it had opened.
      opened = callCount("Terminate") == 1;
      EXPECT_FALSE(bound());
    }
    EXPECT_EQ(host.endCommandCount, ends + 1);
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(gErrorsLoaded, 0);
    // Holds in both outcomes: the edit flag is set even when the selection turns out to be
    // unusable.
    EXPECT_EQ(gEditExisting, -1);
    return opened;
  }
};

}  // namespace

TEST_F(ModifyTest, OpensTheDialogOnTheFirstSelectedConnectionOfItsType) {
  for (bool async : {true, false}) {
    SCOPED_TRACE(async ? "async" : "sync");
    // Both entries are connections, so the id reported below proves that the first one in the
    // selection is taken.
    host.selection = {connection, other};
    // Picks left by an earlier Create (a cancelled one's −1) do not reach the dialog's check.
    gFirstPickId = -1;
    // Neither 77 nor the -1 may show up: the dialog must report members=0,0.
    gSecondPickId = 77;
    EXPECT_TRUE(runModify(async));
    EXPECT_EQ(calls()[0], "initForm edit=-1 members=0,0 conn=" + std::to_string(connection));
    EXPECT_EQ(gSelConnId, connection);
    // A usable selection is emptied when the dialog opens; an unusable one is left as it was.
    EXPECT_TRUE(host.selection.empty());
  }
}

TEST_F(ModifyTest, AnUnusableSelectionEndsTheCommandWithoutDialog) {
  // Carries the StifAngVert key while runModify starts StifAngHor, which makes it the connection
  // of another type in the table.
  const int32_t hor = host.model().createConnection("C_VERT", typeKey(T::StifAngVert), {0, 0, 0});
  struct Case {
    const char* what;
    std::vector<int32_t> selection;
    std::string prompts;
  };
  // Only the last case says anything to the user; the other three end silently.
  const std::vector<Case> cases = {
      {"nothing selected", {}, ""},
      {"a member", {main}, ""},
      {"a connection that is gone", {9999}, ""},
      {"a connection of another type", {hor}, "Type of selected connection is diferent."},
  };
  for (bool async : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(async ? "async, " : "sync, ") + c.what);
      host.clearTranscript();
      host.selection = c.selection;
      // 9999 is just a marker. It is replaced by the id of a connection that was created and then
      // erased, so the selection names something that really existed.
      if (c.selection == std::vector<int32_t>{9999}) {
        // A selection naming a connection that is gone.
        const int32_t gone = host.model().createConnection("C_GONE", typeKey(T::StifAngHor), {0, 0, 0});
        host.model().erase(gone);
        host.selection = {gone};
      }
      // Copied after the marker was replaced, so the final comparison is with the selection the
      // command was given.
      const auto before = host.selection;
      EXPECT_FALSE(runModify(async));
      EXPECT_TRUE(calls().empty());
      EXPECT_EQ(prompts(), c.prompts);
      EXPECT_EQ(printed(), "");
      EXPECT_EQ(host.selection, before);
    }
  }
}
