// The host's side of a command: command line, picks, selection, cookie, multiple copy, ids, dialog position.
#include <gtest/gtest.h>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/MultipleCopyTarget.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexSelectionSet.h"
#include "host/PvexUtility.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "hostsim/Host.h"

using namespace hostsim;

namespace {

// Adds a member running from its default start to x = 1000 and returns the id the model gave it.
// Members made here are alike, so tests tell them apart by id alone.
int32_t addBeam(Host& h) {
  MemberRecord m;
  m.section = "IPE 300";
  m.end = {1000, 0, 0};
  return h.model().createMember(m);
}

// A macro that posts Apply while handling Run and records what reaches RunCmd.
class RecordingMacro : public host::ZelkAMacro {
 public:
  // Kept from Run because RunCmd is not handed a cookie, yet has to post through one.
  std::shared_ptr<host::ZelkCommandCookie> cookie;
  std::vector<int32_t> received;
  // True only while the body of Run executes, which lets RunCmd detect a delivery nested inside
  // it.
  bool inRun = false;
  bool deliveredDuringRun = false;

  // The cookie is stored before anything is posted, since RunCmd uses it. If PostCommand called
  // RunCmd directly, inRun would still be true and deliveredDuringRun would be set.
  com::HResult ZelkAMacro_Run(std::shared_ptr<host::ZelkCommandCookie> c, std::shared_ptr<host::DorvApplication>,
                              std::shared_ptr<host::PvexApplication>) override {
    inRun = true;
    cookie = c;
    cookie->SetRunning(1);
    cookie->RegisterChannel("ZELK_AMACRO_CMD", 0);
    cookie->PostCommand(1);
    inRun = false;
    return com::HResult::ok();
  }
  com::HResult ZelkAMacro_RunCmd(int32_t idx, std::shared_ptr<host::DorvApplication>,
                                 std::shared_ptr<host::PvexApplication>) override {
    // Once set, the flag stays set, so a later delivery at the right time cannot cover up an early
    // one.
    deliveredDuringRun = deliveredDuringRun || inRun;
    // The index is recorded before the result is chosen, so command 2 appears in the list even
    // though it reports failure.
    received.push_back(idx);
    if (idx == 1) cookie->PostCommand(2);  // a command posted while one is delivered comes after it
    return idx == 2 ? com::HResult::fail(com::E_FAIL, "boom") : com::HResult::ok();
  }
  com::HResult ZelkAMacro_Activate() override { return {}; }
  com::HResult ZelkAMacro_CmdCancelled(int32_t) override { return {}; }
  com::HResult ZelkAMacro_CmdEnded(int32_t) override { return {}; }
  com::HResult ZelkAMacro_CmdFailed(int32_t) override { return {}; }
  com::HResult ZelkAMacro_CmdIgnored(int32_t) override { return {}; }
  com::HResult ZelkAMacro_CmdWillStart(int32_t) override { return {}; }
};

// The setters only hold the latest values; onMCopy writes them into the log as they stand at that
// moment. The log therefore shows both the order of calls and which ids were in place for each
// copy, for example "copy 7 1 2".
class RecordingCopyTarget : public host::MultipleCopyTarget {
 public:
  std::vector<std::string> calls;
  int32_t idc = 0, master = 0, slave = 0;
  void set_idc(int32_t v) override { idc = v; }
  void set_IDmaster(int32_t v) override { master = v; }
  void set_IdSlave(int32_t v) override { slave = v; }
  void initWithOutForm() override { calls.push_back("init"); }
  void onMCopy() override {
    calls.push_back("copy " + std::to_string(idc) + " " + std::to_string(master) + " " + std::to_string(slave));
  }
};

}  // namespace

TEST(Session, PostedCommandsArriveAfterTheCallReturnsInOrder) {
  Host host;
  auto macro = std::make_shared<RecordingMacro>();
  (void)macro->Run(host.newCookie(macro), host.dorvApplication(), host.pvexApplication());
  // Run has returned, but its command is still waiting: nothing reaches RunCmd until the test asks
  // the host to deliver.
  EXPECT_TRUE(macro->received.empty());
  // Only command 1 is waiting when delivery starts. Handling it posts command 2, which the same
  // call also delivers, hence a count of 2.
  EXPECT_EQ(host.deliverPostedCommands(), 2);
  EXPECT_FALSE(macro->deliveredDuringRun);
  EXPECT_EQ(macro->received, (std::vector<int32_t>{1, 2}));
  ASSERT_EQ(host.deliveries.size(), 2u);
  // The second delivery is command 2, whose failure text the host keeps in its record instead of
  // throwing it at the caller.
  EXPECT_EQ(host.deliveries[1].description, "boom");
  macro->cookie->Finish();
  // A finished cookie refuses further commands by throwing.
  EXPECT_THROW(macro->cookie->PostCommand(1), com::ComError);
}

TEST(Session, PicksAnswerIdNothingAndEscapeAndPrintTheirPrompt) {
  Host host;
  auto picker = host.newServiceFactory()->NewInteractionService();
  // Picks are answered in the order queued: 5 stands for an object id and 0 for a pick that hit
  // nothing.
  host.queuePick(5);
  host.queuePick(0);
  EXPECT_EQ(picker->PickObject("Select main member: ").toLong(), 5);
  EXPECT_EQ(picker->PickObject("Select main member: ").toLong(), 0);
  EXPECT_EQ(picker->PickObject("Select main member: ").toLong(), -1);  // script exhausted: Escape
  // The prompt is printed for each of the three picks, even the one with no scripted answer, and
  // no separator is added between them.
  EXPECT_EQ(host.transcriptText(Channel::Prompt), "Select main member: Select main member: Select main member: ");
}

TEST(Session, CommandLineKeepsTwoChannelsInOneTranscriptWithoutAddedLineEnds) {
  Host host;
  host.dorvApplication()->Project()->PrintLine("\n\r***Error***\n\r");
  host.pvexApplication()->ActiveDocument()->Utility()->Prompt("Incorrect data");
  ASSERT_EQ(host.transcript().size(), 2u);
  EXPECT_EQ(host.transcript()[0].channel, Channel::PrintLine);
  EXPECT_EQ(host.transcript()[1].channel, Channel::Prompt);
  // Without a channel argument the text of both channels is joined in the order it was written.
  // The line ends seen here are the caller's own.
  EXPECT_EQ(host.transcriptText(), "\n\r***Error***\n\rIncorrect data");
}

TEST(Session, SelectionItemOneIsTheFirstAndEmptySelectionFails) {
  Host host;
  const int32_t a = addBeam(host), b = addBeam(host);
  // The selection set is fetched once, while still empty, and reused below. It follows later
  // changes to host.selection, so there is no need to fetch it again.
  auto sel = host.pvexApplication()->ActiveDocument()->PickFirstSelection();
  EXPECT_THROW(sel->Item(1), com::ComError);
  // The ids are put in reverse order of creation, so the checks prove that items follow the
  // selection order and not the order of ids.
  host.selection = {b, a};
  EXPECT_EQ(sel->Count(), 2);
  EXPECT_EQ(sel->Item(1)->ObjectId(), b);
  EXPECT_EQ(sel->Item(2)->ObjectId(), a);
  EXPECT_EQ(sel->Item(1)->ClassName(), "ZeLMMdlProfile");
  // Valid positions run from 1 to Count. With two items, 0 and 3 are the nearest positions outside
  // that range.
  EXPECT_THROW(sel->Item(0), com::ComError);
  EXPECT_THROW(sel->Item(3), com::ComError);
  sel->Clear();
  EXPECT_EQ(sel->Count(), 0);
}

TEST(Session, IdValidityAndMappingFollowTheLiveModel) {
  Host host;
  const int32_t a = addBeam(host), b = addBeam(host);
  const int32_t c = host.model().createConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  // The member is erased after all ids are handed out, so b is an id that was once valid and must
  // now be rejected like 0 and -1.
  host.model().erase(b);
  auto f = host.newServiceFactory();
  auto project = host.dorvApplication()->Project();
  // A mapping of -1 means no such object or connection. A live member maps as an object only,
  // while a connection maps to its own id both ways.
  struct Case { int32_t id; bool valid; int32_t mappedObject; int32_t mappedConnection; };
  for (const Case& k : {Case{a, true, a, -1}, Case{b, false, -1, -1}, Case{c, true, c, c}, Case{0, false, -1, -1},
                        Case{-1, false, -1, -1}}) {
    // A local copy is passed so that the check after the call can show IsValidId leaves the id as
    // it was, even when it is invalid.
    int32_t id = k.id;
    EXPECT_EQ(f->IsValidId(id), k.valid) << k.id;
    EXPECT_EQ(id, k.id);
    EXPECT_EQ(project->MapObjectId(k.id), k.mappedObject) << k.id;
    EXPECT_EQ(project->MapConnectionId(k.id), k.mappedConnection) << k.id;
  }
}

TEST(Session, MultipleCopyRegistersThenCopiesOncePerTarget) {
  Host host;
  // Each entry lists idc, master and slave in that order, as the logged copy lines below confirm.
  host.command.copies = {{7, 1, 2}, {7, 3, 4}};
  std::shared_ptr<com::Object> obj = std::make_shared<RecordingCopyTarget>();
  host.newServiceFactory()->RunMultipleCopy(obj);
  auto t = std::dynamic_pointer_cast<RecordingCopyTarget>(obj);
  // One target object serves both entries, and it is initialised again before each copy, not just
  // once at the start.
  EXPECT_EQ(t->calls, (std::vector<std::string>{"init", "copy 7 1 2", "init", "copy 7 3 4"}));
}

TEST(Session, EndCommandCountsOnceAndDialogPositionIsSharedOnceStored) {
  Host host;
  auto f = host.newServiceFactory();
  f->EndCommand();
  f->EndCommand();
  EXPECT_EQ(host.endCommandCount, 1);

  // The value -1 marks the outputs as untouched: a read with nothing stored returns false and
  // leaves left as it was.
  double left = -1, top = -1;
  EXPECT_FALSE(f->ReadDialogPosition(left, top));
  EXPECT_EQ(left, -1);
  f->StoreDialogPosition(120, 80);
  // A new factory reads what the first one stored, so the position belongs to the host and
  // outlasts a single command's factory.
  EXPECT_TRUE(host.newServiceFactory()->ReadDialogPosition(left, top));
  EXPECT_EQ(left, 120);
  EXPECT_EQ(top, 80);
}

TEST(Session, MeasurementAndDesignCode) {
  Host host;
  auto doc = host.pvexApplication()->ActiveDocument();
  EXPECT_NE(doc->GetVariable("MEASUREMENT").toLong(), 0);
  host.setMeasurement(0);
  EXPECT_EQ(doc->GetVariable("MEASUREMENT").toLong(), 0);
  // An unknown variable name gives an empty variant, not an error.
  EXPECT_TRUE(doc->GetVariable("NO_SUCH").isEmpty());
  // The name is set on the model and read through the project, which shows that the project takes
  // it from the model.
  host.model().designCode = "CM 66";
  EXPECT_EQ(host.dorvApplication()->Project()->DesignCodeName(), "CM 66");
}
