// The type's dialog-less commands through the command layer: registration, the refit of an Update to a shallower
// beam, and the module flags that hold for their own command only.
#include <map>
#include <utility>

#include "BCFFixture.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ClassRegistry.h"
#include "tarnovell/Registry.h"
#include "tarnovell/commands/ConnectionMacro.h"

namespace bcftest {

class BCFDriversTest : public BCFTest {
 protected:
  int32_t idc = 0;

  void SetUp() override {
    BCFTest::SetUp();
    installBCFConnectionClass();
    // A stored bolted connection with web cleats 160 long, 60 below the top of a 300 deep beam.
    auto c = built(Site::Bolted, {true, true, false, false}, [&](const auto& c) {
      set(c->ctUpOff, 60);
      set(c->ctLowOff, 80);
    });
    com::ObjectPtr stored = c->pparam;
    c->utils->ExchangeParameters(c->idc, stored, 0);
    c->struct_->StoreDimensionSnapshot({300}, c->idc);
    c->struct_->FinishConnection(c->idc);
    idc = c->idc;
    host.command.connectionId = idc;
  }
  void TearDown() override {
    ConnectionTypeTable::remove(ConnectionType::BCF);
    BCFTest::TearDown();
  }

  void run(MacroCommand command) {
    NewConnectionMacro(ConnectionType::BCF, command)->Run(host.dorvApplication(), host.pvexApplication());
  }
  double stored(int32_t connection, int32_t id) {
    std::string text;
    bind();
    gMacroEnv->NewStructureService()->StoredValueText(connection, id, text, 0);
    return std::stod(text);
  }
  double snapshot(int32_t connection) const {
    return host.model().connection(connection).dimensionSnapshot.at(0).toDouble();
  }
};

TEST_F(BCFDriversTest, DialoglessCommandsAreRegistered) {
  std::map<std::string, bool> names;
  for (const auto& e : tarnovell::registry().classes()) names[e.progId] = true;
  for (const char* name : {"Tarnovell1.TarnovellBCFCopy", "Tarnovell1.TarnovellBCFMCopy",
                           "Tarnovell1.TarnovellBCFGenerate", "Tarnovell1.TarnovellBCFUpdate"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(BCFDriversTest, UpdateAfterTheBeamBecameShallowerRefitsTheWebCleatsAndStoresTheNewDepth) {
  host.model().edit(beam).member->section = "IPE 240";
  run(MacroCommand::Update);
  EXPECT_EQ(host.command.state, 1);
  EXPECT_EQ(gUpdateMode, 0);
  // The cleat no longer reaches past the lower flange: offset below and axis distance follow the new depth.
  EXPECT_LE(stored(idc, 12) + stored(idc, 9) + stored(idc, 13), 240 + 1e-9);
  EXPECT_NE(stored(idc, 13), 80);
  EXPECT_NEAR(snapshot(idc), 240, 1e-6);
}

// A deeper beam keeps the cleat, its length and upper offset; the lower offset takes the change, so the figures
// stored add up to the beam's depth and the beam brought back gets the figures it had.
TEST_F(BCFDriversTest, UpdateWithADeeperOrEqualBeamKeepsTheCleatAndTheLowerOffsetTakesTheChange) {
  for (const auto& [section, lower] : {std::pair{"IPE 300", 80}, {"IPE 360", 140}, {"IPE 300", 80}}) {
    SCOPED_TRACE(section);
    host.model().edit(beam).member->section = section;
    run(MacroCommand::Update);
    EXPECT_EQ(stored(idc, 12), 60);
    EXPECT_NEAR(stored(idc, 13), lower, 1e-6);
    EXPECT_EQ(stored(idc, 9), 160);
  }
  EXPECT_NEAR(snapshot(idc), 300, 1e-6);
}

TEST_F(BCFDriversTest, CopyAfterAnUpdateReadsNoSnapshotAndGenerateMovesNoLaterPoint) {
  run(MacroCommand::Update);
  EXPECT_EQ(gUpdateMode, 0);
  // A copy onto a pair with a shallower beam: no snapshot is read, so nothing is refitted.
  const int32_t column2 = addMember("HEB 300", {0, 5000, 0}, {0, 5000, 4000});
  const int32_t beam2 = addMember("IPE 240", {3000, 5000, 2000}, {150, 5000, 2000});
  host.command.members = {column2, beam2};
  host.command.referenceId = column2;
  const std::size_t before = host.model().ids(hostsim::ObjectType::Connection).size();
  run(MacroCommand::Copy);
  const auto records = host.model().ids(hostsim::ObjectType::Connection);
  ASSERT_EQ(records.size(), before + 1);
  const int32_t copy = *std::max_element(records.begin(), records.end());
  EXPECT_EQ(stored(copy, 13), 80);
  EXPECT_EQ(stored(copy, 9), 160);
  EXPECT_NEAR(snapshot(copy), 240, 1e-6);

  run(MacroCommand::Generate);
  EXPECT_EQ(gGenerateModeBCF, 0);
  EXPECT_EQ(gUpdateMode, 0);
}

}  // namespace bcftest
