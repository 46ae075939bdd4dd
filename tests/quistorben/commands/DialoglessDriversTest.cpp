// Copy, MCopy and Update of the four picking types on the host's command connection, with test classes.
#include <cmath>
#include <tuple>

#include "StiffenerTestFixture.h"

using namespace stiftest;

namespace {

class DialoglessTest : public CommandConnectionTest {
 protected:
  int32_t memberAtAngle(double radians) {
    return addMember("IPE 200", {0, 0, 0}, {1000 * std::cos(radians), 1000 * std::sin(radians), 0});
  }
};

}  // namespace

// The member meeting the reference at the smaller folded angle is the main member; a tie makes member 1 main.
TEST_F(DialoglessTest, CopyChoosesTheMainMemberByTheFoldedAngle) {
  struct Case {
    double a0, a1;
    bool firstIsMain;
  };
  const Case cases[] = {{2.0, 0.5, false}, {0.5, 0.5, false}, {1.2, 1.9, true}};
  const int32_t ref = addMember("HEA 300", {0, 0, 0}, {1000, 0, 0});
  for (T type : kPickingTypes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(typeInfo(type).prefix) + " " + std::to_string(c.a0) + " / " + std::to_string(c.a1));
      calls().clear();
      const int32_t m0 = memberAtAngle(c.a0), m1 = memberAtAngle(c.a1);
      host.command.members = {m0, m1};
      host.command.referenceId = ref;
      host.command.state = 0;
      gEditExisting = 7;
      ASSERT_TRUE(runSync(type, MacroCommand::Copy).succeeded());
      const int32_t master = c.firstIsMain ? m0 : m1, slave = c.firstIsMain ? m1 : m0;
      const std::string copy =
          "onCopy 0," + std::to_string(connection) + " master=" + std::to_string(master) + " slave=" + std::to_string(slave);
      EXPECT_EQ(calls(), (std::vector<std::string>{"PreGenerate " + std::to_string(master) + "," + std::to_string(slave),
                                                   "initWithOutForm", copy}));
      EXPECT_EQ(host.command.state, 1);
      EXPECT_EQ(gEditExisting, 7);  // Copy leaves it alone
      EXPECT_EQ(host.model().undoDepth(), 0);
    }
  }
  EXPECT_EQ(host.endCommandCount, 0);  // Copy leaves the end of the command to the host
}

// A Copy is one undo group: undoing it removes the copy and keeps the source connection.
TEST_F(DialoglessTest, UndoAfterACopyRestoresTheModelWithTheSourceConnection) {
  host.command.members = {main, secondary};
  host.command.referenceId = main;
  const int32_t before = host.model().lastId();
  settleScene();
  const std::size_t groups = host.model().closedUndoGroups();
  ASSERT_TRUE(runSync(T::StifAngHor, MacroCommand::Copy).succeeded());
  ASSERT_TRUE(host.model().isLive(before + 1));
  EXPECT_EQ(host.model().closedUndoGroups(), groups + 1);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_FALSE(host.model().isLive(before + 1));
  EXPECT_TRUE(host.model().isLive(connection));
  EXPECT_EQ(host.model().connection(connection).typeKey, typeKey(T::StifAngHor));
}

// A connection built on members the type refuses is a wrong model: Copy and MCopy build nothing.
TEST_F(DialoglessTest, CopyAndMCopyOnRefusedMembersBuildNothing) {
  behaviour().preGenerate = false;
  host.command.members = {main, secondary};
  host.command.referenceId = main;
  host.command.copies = {{connection, main, secondary}};
  const int32_t last = host.model().lastId();
  int32_t ends = host.endCommandCount;
  for (T type : kPickingTypes) {
    for (MacroCommand c : {MacroCommand::Copy, MacroCommand::MCopy}) {
      SCOPED_TRACE(std::string(typeInfo(type).prefix) + " " + commandName(c));
      host.clearTranscript();
      calls().clear();
      gEditExisting = 7;
      ASSERT_TRUE(runSync(type, c).succeeded());
      EXPECT_EQ(count(prompts(), kCriteria), 1);
      EXPECT_EQ(callCount("onCopy") + callCount("onMCopy") + callCount("initWithOutForm"), 0);
      EXPECT_EQ(host.command.state, 0);
      EXPECT_EQ(gEditExisting, 7);
      EXPECT_EQ(host.model().lastId(), last);
      EXPECT_EQ(host.model().undoDepth(), 0);
    }
    EXPECT_EQ(host.endCommandCount, ++ends);  // MCopy still ends its command
  }
}

TEST_F(DialoglessTest, MCopyBuildsOneCopyOnTheCommandConnectionsMembersAndEndsTheCommand) {
  host.command.copies = {{connection, secondary, main}};
  gEditExisting = -1;
  const int32_t last = host.model().lastId();
  ASSERT_TRUE(runSync(T::StifAngVert, MacroCommand::MCopy).succeeded());
  EXPECT_EQ(calls(), (std::vector<std::string>{"PreGenerate " + std::to_string(secondary) + "," + std::to_string(main),
                                               "initWithOutForm", "onMCopy " + std::to_string(connection) + "," +
                                                                      std::to_string(secondary) + "," +
                                                                      std::to_string(main) + " edit=0"}));
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  // One undo group: undoing it removes the copy only.
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(host.model().lastId(), last + 1);
  EXPECT_FALSE(host.model().isLive(last + 1));
  EXPECT_TRUE(host.model().isLive(connection));
}

// ... and answers the host with its failure rather than a success.
TEST_F(DialoglessTest, AFailedMCopyStillEndsItsCommand) {
  host.command.copies = {{connection, main, secondary}};
  StiffenerTypeRow row = fakeRow<T::StifAngFlan>();
  row.newConnection = []() -> std::shared_ptr<StiffenerConnection> { throw com::ComError(com::E_FAIL, "no class"); };
  StiffenerTypeTable::set(T::StifAngFlan, row);
  const com::HResult hr = runSync(T::StifAngFlan, MacroCommand::MCopy);
  EXPECT_FALSE(hr.succeeded());
  EXPECT_NE(hr.description().find("no class"), std::string::npos);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(DialoglessTest, UpdateRegeneratesTheStoredConnectionAndReportsIt) {
  for (T type : kPickingTypes) {
    SCOPED_TRACE(typeInfo(type).prefix);
    calls().clear();
    host.command.state = 0;
    host.command.resultConnectionId = 0;
    host.preferences.clear();
    const int32_t ends = host.endCommandCount;
    ASSERT_TRUE(runSync(type, MacroCommand::Update).succeeded());
    EXPECT_EQ(callCount("onGen idc=" + std::to_string(connection)), 1);
    EXPECT_EQ(host.command.state, 1);
    EXPECT_EQ(host.command.resultConnectionId, connection);
    EXPECT_EQ(gEditExisting, -1);
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(host.endCommandCount, ends + 1);
    EXPECT_FALSE(bound());
  }
}

// The chamfer minimum (scale factor times corner size of the main member) acts on the value that is generated.
TEST_F(DialoglessTest, StifCleBBWUpdateRaisesTheGeneratedChamferToItsMinimum) {
  auto s = host.newServiceFactory()->NewStructureService();
  const double minimum = s->MemberScaleFactor(main) * s->MemberCornerSize(main);
  ASSERT_GT(minimum, 1.0);
  struct Case {
    double stored, generated;
  };
  const Case cases[] = {{minimum - 1, minimum}, {minimum, minimum}, {minimum + 5, minimum + 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    calls().clear();
    behaviour().storedChamfer = c.stored;
    runSync(T::StifCleBBW, MacroCommand::Update);
    EXPECT_EQ(calls().back(), "onGen idc=" + std::to_string(connection) + " chamfer=" + std::to_string(c.generated));
  }
}

TEST_F(DialoglessTest, UpdateOnRefusedMembersGeneratesNothingAndStillEndsTheCommand) {
  behaviour().preGenerate = false;
  int32_t ends = host.endCommandCount;
  for (T type : kPickingTypes) {
    SCOPED_TRACE(typeInfo(type).prefix);
    host.clearTranscript();
    calls().clear();
    ASSERT_TRUE(runSync(type, MacroCommand::Update).succeeded());
    EXPECT_EQ(count(prompts(), kCriteria), 1);
    EXPECT_EQ(callCount("onGen"), 0);
    EXPECT_EQ(host.command.state, 0);
    EXPECT_EQ(host.command.resultConnectionId, 0);
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(host.endCommandCount, ++ends);
  }
}

// A failing regeneration is reported (an unregistered failure cancels, undoing the half-built work), and the
// command still ends with its undo group closed.
TEST_F(DialoglessTest, AFailedUpdateIsReportedUndoneAndEndsTheCommand) {
  const int32_t before = host.model().lastId();
  behaviour().onGen = [this] {
    host.model().createConnection("C_HALF", "half-built", {0, 0, 0});
    throw com::ComError(com::E_FAIL, "regeneration failed");
  };
  EXPECT_TRUE(runSync(T::StifAngHor, MacroCommand::Update).succeeded());
  EXPECT_EQ(printed(), "\n\r***Error***\n\rThe connection was not built: regeneration failed\n\rCanceling connection");
  EXPECT_FALSE(host.model().isLive(before + 1));
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.command.state, 0);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_FALSE(com::Err().pending());
}

TEST(ChamferRule, RaisesOnlyAValueBelowTheMinimum) {
  hostsim::Host host;
  hostsim::MemberRecord m;
  m.section = "HEA 300";
  m.end = {1000, 0, 0};
  const int32_t id = host.model().createMember(m);
  auto factory = host.newServiceFactory();
  auto s = factory->NewStructureService();
  const double minimum = s->MemberScaleFactor(id) * s->MemberCornerSize(id);
  for (double v : {0.0, minimum - 0.5, minimum, minimum + 0.5}) {
    auto value = factory->NewParamValue();
    value->SetNumericValue(com::Variant(v), 2);
    EXPECT_EQ(Start::RaiseChamferToMinimum(*value, *s, id, 2), v < minimum) << v;
    EXPECT_DOUBLE_EQ(value->NumericValue(), std::max(v, minimum)) << v;
  }
  // What the plate is cut with across a turn of 30 degrees: at least 27 / cos 30 degrees = 31.18, rounded up (to the
  // nearest it would fall below it: 31 in a millimetre drawing); a larger figure as it is.
  const double turn = std::cos(std::atan(1.0) * 4 / 6);
  for (const auto& [v, precision, built] :
       {std::tuple{27.0, 0, 32.0}, {27.0, 2, 31.18}, {31.5, 0, 31.5}, {40.0, 2, 40.0}})
    EXPECT_DOUBLE_EQ(Start::ChamferToBuild(v, 27, static_cast<int16_t>(precision), turn), built)
        << v << " " << precision;
}
