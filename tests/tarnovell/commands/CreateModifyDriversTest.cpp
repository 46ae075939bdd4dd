// Create and Modify drivers with a test connection type: picks, checks, dialog, end of the command.
#include "CommandTestFixture.h"

using namespace cmdtest;

namespace {
// prompts() gives back the prompt texts run together without a separator, so an expected sequence
// is these constants added in order. A pass without repeats reads kMain + kSecondary, and a
// repeated second prompt adds kSecondary once more.
const std::string kMain = "Select Main beam:";
const std::string kSecondary = "Select Secondary beam:";
const std::string kCriteria = "Selected profiles does not meet criteria of this type of connection.";
}  // namespace

// Follows one asynchronous command through both halves. Run returns with the dialog open and the
// command still alive, and only the later RunCmd with cmdOK ends it. The first group of checks
// therefore describes a held state, the second a fully released one.
TEST_F(CommandTest, AsynchronousCreatePicksOpensTheDialogAndOkEndsTheCommand) {
  host.queuePick(main);
  host.queuePick(secondary);
  auto m = amacro(ConnectionType::BBW, MacroCommand::Create);
  com::HResult r;
  auto cookie = runAsync(m, &r);

  ASSERT_TRUE(r.succeeded()) << r.description();
  EXPECT_EQ(prompts(), kMain + kSecondary);
  // Run has already returned here, yet the cookie must stay running: it is what keeps the command
  // alive while the modeless dialog waits for OK.
  EXPECT_TRUE(cookie->running());
  EXPECT_EQ(cookie->channel(), "ZELK_AMACRO_CMD");
  auto dlg = FakeDialog<ConnectionType::BBW>::loadedInstance();
  ASSERT_TRUE(dlg);
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(gEditExisting, 0);
  // The entry records what initForm saw when it was called, so it proves that the edit flag and
  // both picked ids were set before the dialog was initialised. The connection id is 0 because
  // Create has no existing connection.
  EXPECT_EQ(calls().front(), "initForm edit=0 members=" + std::to_string(main) + "," + std::to_string(secondary) +
                                 " conn=0");
  // Both members were highlighted after their checks and are off again before the dialog opened.
  EXPECT_TRUE(hasEvent("Highlight " + std::to_string(main)));
  EXPECT_TRUE(hasEvent("Unhighlight " + std::to_string(secondary)));
  // The command's undo group stays open as long as the dialog does, so that what OK builds still
  // falls inside it. It drops to 0 only after OK, below.
  EXPECT_EQ(host.model().undoDepth(), 1);

  EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr).succeeded());
  // The first entry is compared with itself, as it was checked above. What counts here is that
  // onOk comes before Terminate and that nothing else was called in between or afterwards.
  EXPECT_EQ(calls(), (std::vector<std::string>{calls()[0], "onOk", "Terminate"}));
  EXPECT_FALSE(FakeDialog<ConnectionType::BBW>::isLoaded());
  EXPECT_FALSE(cookie->running());
  EXPECT_TRUE(cookie->finished());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(bound());
  EXPECT_FALSE(common::frmErrors::isLoaded());
  EXPECT_EQ(gStringsLoaded, 0);
  EXPECT_EQ(gAMacroMode, -1);  // no End procedure resets the mode
}

// Unsuitable picks repeat the prompt; only a wrong section code says why.
TEST_F(CommandTest, CreatePromptsAgainAfterEveryUnsuitablePick) {
  struct Case {
    const char* what;
    std::function<std::vector<int32_t>(CommandTest&)> picks;
    std::string prompts;
    int criteria;
  };
  // Each list holds one unsuitable pick among the two good ones, and an id of 0 stands for a pick
  // that hit nothing. In the angle case the driver asks kMain, kSecondary, prints kCriteria and
  // asks kSecondary again, so the main member already accepted is kept and only the failing prompt
  // is repeated.
  const std::vector<Case> cases = {
      {"nothing picked", [](CommandTest& t) { return std::vector<int32_t>{0, t.main, t.secondary}; },
       kMain + kMain + kSecondary, 0},
      {"a connection is no member", [](CommandTest& t) { return std::vector<int32_t>{t.connection, t.main, t.secondary}; },
       kMain + kMain + kSecondary, 0},
      {"an angle section is refused", [](CommandTest& t) { return std::vector<int32_t>{t.main, t.angle, t.secondary}; },
       kMain + kSecondary + kCriteria + kSecondary, 1},
      {"the main member again", [](CommandTest& t) { return std::vector<int32_t>{t.main, t.main, t.secondary}; },
       kMain + kSecondary + kSecondary, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Prompts pile up in the transcript, so it is emptied before each case; otherwise the exact
    // comparison below would include the prompts of the earlier cases.
    host.clearTranscript();
    for (int32_t p : c.picks(*this)) host.queuePick(p);
    auto m = amacro(ConnectionType::BBW, MacroCommand::Create);
    runAsync(m);
    EXPECT_EQ(prompts(), c.prompts);
    EXPECT_EQ(occurrences(prompts(), kCriteria), c.criteria);
    EXPECT_EQ(gFirstPickId, main);
    EXPECT_EQ(gSecondPickId, secondary);
    EXPECT_TRUE(FakeDialog<ConnectionType::BBW>::isLoaded());
    // OK ends this case's command before the next case starts one in the same fixture. The global
    // ids are checked before this call, while the command still holds them.
    m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
    EXPECT_FALSE(bound());
  }
}

TEST_F(CommandTest, EscapeAtEitherPromptEndsTheCommandWithoutDialog) {
  for (bool atSecond : {false, true}) {
    SCOPED_TRACE(atSecond ? "second prompt" : "first prompt");
    host.events.clear();
    if (atSecond) host.queuePick(main);
    // A queued -1 plays Escape, unlike the 0 used above for an empty pick: 0 repeats the prompt,
    // -1 ends the command.
    host.queuePick(-1);
    auto cookie = runAsync(amacro(ConnectionType::BBW, MacroCommand::Create));
    EXPECT_FALSE(FakeDialog<ConnectionType::BBW>::isLoaded());
    EXPECT_TRUE(cookie->finished());
    EXPECT_FALSE(cookie->running());
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_FALSE(bound());
    EXPECT_EQ(gStringsLoaded, 0);
    // The main member is highlighted only once it has been accepted, so its Unhighlight is
    // expected when Escape comes at the second prompt and must be absent at the first. This needs
    // the events cleared at the top of the loop, or an event of an earlier pass could satisfy the
    // check.
    EXPECT_EQ(hasEvent("Unhighlight " + std::to_string(main)), atSecond);
  }
  EXPECT_EQ(host.endCommandCount, 2);
}

// In synchronous mode there is no cookie to carry the command on, so everything must be over when
// Run returns: the dialog terminated, the undo group closed and the globals released. The mode
// flag is 0 here, against -1 for an asynchronous command.
TEST_F(CommandTest, SynchronousCreateShowsTheDialogModallyAndClosesItsUndoGroup) {
  host.queuePick(main);
  host.queuePick(secondary);
  ASSERT_TRUE(runSync(ConnectionType::BBW, MacroCommand::Create).succeeded());
  EXPECT_EQ(ui.logOf("Show").size(), 1u);
  EXPECT_EQ(gAMacroMode, 0);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(bound());
  EXPECT_FALSE(gPromptStrings);
  EXPECT_EQ(calls().back(), "Terminate");
}

// BCW and BCF accept no section code 30; BBW does. Range ends are inside.
TEST(SectionCodes, AcceptedCodesPerType) {
  for (int code : {10, 15, 20, 25, 37, 38, 42, 45, 46}) {
    EXPECT_TRUE(Start::acceptsSectionCode(ConnectionType::BBW, code)) << code;
    EXPECT_TRUE(Start::acceptsSectionCode(ConnectionType::BCF, code)) << code;
  }
  // These codes sit mostly right beside the accepted ones and so pin the range ends from outside:
  // 9 and 16 enclose 10 to 15, 19 and 26 enclose 20 to 25, and 36 and 39 enclose 37 and 38. 29 and
  // 31 do the same for 30, which is tested apart because the types differ on it.
  for (int code : {1, 9, 16, 19, 26, 29, 31, 36, 39, 41, 43, 44, 47}) {
    EXPECT_FALSE(Start::acceptsSectionCode(ConnectionType::BBW, code)) << code;
    EXPECT_FALSE(Start::acceptsSectionCode(ConnectionType::BCW, code)) << code;
  }
  EXPECT_TRUE(Start::acceptsSectionCode(ConnectionType::BBW, 30));
  EXPECT_FALSE(Start::acceptsSectionCode(ConnectionType::BCW, 30));
  EXPECT_FALSE(Start::acceptsSectionCode(ConnectionType::BCF, 30));
}

// A BCW dialog whose pre-check refuses stays loaded and hidden; the driver unloads it, which ends the command.
TEST_F(CommandTest, AsynchronousCreateUnloadsADialogLeftHidden) {
  behaviour().rejectMembers = true;
  host.queuePick(main);
  host.queuePick(secondary);
  auto cookie = runAsync(amacro(ConnectionType::BCW, MacroCommand::Create));
  // Both prompts appear once, so the picks themselves were accepted and the refusal came
  // afterwards, from the dialog's own check. BCW also words its prompts differently from BBW.
  EXPECT_EQ(prompts(), "Select Column:Select Beam:");
  EXPECT_FALSE(FakeDialog<ConnectionType::BCW>::isLoaded());
  EXPECT_TRUE(cookie->finished());
  EXPECT_FALSE(bound());
}

TEST_F(CommandTest, ModifyOpensTheDialogOnThePickFirstConnection) {
  host.selection = {connection};
  auto cookie = runAsync(amacro(ConnectionType::BBW, MacroCommand::Modify));
  EXPECT_EQ(gEditExisting, -1);
  EXPECT_EQ(gSelConnId, connection);
  // A Modify that goes ahead consumes the selection. The refused ones in the next tests must leave
  // it as it was.
  EXPECT_TRUE(host.selection.empty());
  ASSERT_EQ(calls().size(), 1u);
  // A find result of 0 means that the entry starts with this text; the member and connection ids
  // that follow it are not compared.
  EXPECT_EQ(calls()[0].find("initForm edit=-1"), 0u);
  EXPECT_TRUE(FakeDialog<ConnectionType::BBW>::isLoaded());
  EXPECT_TRUE(cookie->running());
}

TEST_F(CommandTest, ModifyWithoutAConnectionSelectedEndsTheCommand) {
  // Two selections that Modify cannot use: an empty one, and one holding a member instead of a
  // connection. Neither may reach initForm, and both must still finish the cookie.
  for (std::vector<int32_t> sel : {std::vector<int32_t>{}, std::vector<int32_t>{main}}) {
    host.selection = sel;
    calls().clear();
    auto cookie = runAsync(amacro(ConnectionType::BBW, MacroCommand::Modify));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(cookie->finished());
    EXPECT_FALSE(bound());
    EXPECT_EQ(host.selection, sel);
  }
}

// A Modify of one type on a connection of another type opens no dialog on it (an Apply would rebuild the foreign
// record with this type's parts and parameters): it ends as an unusable selection does, saying why.
TEST_F(CommandTest, ModifyOfAConnectionOfAnotherTypeOpensNoDialog) {
  for (bool async : {true, false}) {
    SCOPED_TRACE(async ? "asynchronous" : "synchronous");
    host.clearTranscript();
    host.selection = {connection};  // a BBW connection, modified as BCW
    calls().clear();
    // Stays null in the synchronous pass, which has no cookie, so the finished check below is
    // skipped there.
    std::shared_ptr<hostsim::ZelkCommandCookieImpl> cookie;
    if (async)
      cookie = runAsync(amacro(ConnectionType::BCW, MacroCommand::Modify));
    else
      EXPECT_TRUE(runSync(ConnectionType::BCW, MacroCommand::Modify).succeeded());
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(FakeDialog<ConnectionType::BCW>::isLoaded());
    EXPECT_EQ(prompts(), "Type of selected connection is diferent.");
    EXPECT_EQ(host.selection, std::vector<int32_t>{connection});
    if (cookie) { EXPECT_TRUE(cookie->finished()); }
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_FALSE(bound());
  }
  // The type's own Modify opens its dialog on the same connection.
  runAsync(amacro(ConnectionType::BBW, MacroCommand::Modify));
  // This Modify works on the selection left over from the loop, so it also shows that the refused
  // attempts did not consume it.
  EXPECT_TRUE(FakeDialog<ConnectionType::BBW>::isLoaded());
}

// A failure that cancels a Modify undoes what that Modify built, and never the command before it.
TEST_F(CommandTest, ACancelledModifyUndoesOnlyItsOwnWork) {
  int32_t made = 0;
  behaviour().onOk = [&] { made = host.model().createConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0}); };
  host.queuePick(main);
  host.queuePick(secondary);
  auto create = amacro(ConnectionType::BBW, MacroCommand::Create);
  runAsync(create);
  create->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
  // Kept in a variable of its own because the second onOk overwrites made with the id of its new
  // record.
  const int32_t created = made;
  ASSERT_TRUE(host.model().isLive(created));

  // The second OK creates a record, changes the existing connection and then leaves an error
  // pending instead of throwing. The handler itself returns normally, so the failure comes to
  // light only if the command looks for a pending error before it is over.
  behaviour().onOk = [&] {
    made = host.model().createConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    host.model().editConnection(connection).parameters[7] = com::Variant(std::string("L 90x9"));
    com::Err().set(com::ComError(com::E_FAIL, "regeneration failed"));
  };
  host.selection = {connection};
  auto modify = amacro(ConnectionType::BBW, MacroCommand::Modify);
  auto cookie = runAsync(modify);
  modify->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
  EXPECT_NE(printed().find("Canceling connection"), std::string::npos);
  EXPECT_FALSE(host.model().isLive(made));
  // Undo has to cover edits as well as new records: parameter 7 was added by the failed OK and
  // must be gone again, while the connection that held it remains.
  EXPECT_EQ(host.model().connection(connection).parameters.count(7), 0u);
  EXPECT_TRUE(host.model().isLive(created));
  EXPECT_TRUE(cookie->finished());
  EXPECT_EQ(host.model().undoDepth(), 0);
}
