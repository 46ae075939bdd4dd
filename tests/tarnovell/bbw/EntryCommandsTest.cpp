// The entry commands over stored connections: Update with the stored snapshot unchanged and changed, Generate twice,
// Copy and multiple copy onto other members, Apply and OK with generation succeeding, failing and refused, and the
// registration of the parameter table.
#include "tests/tarnovell/bbw/BBWFixture.h"

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/tarnovell/support/FailingCope.h"

namespace bbwtest {
namespace {

using tarnovelltest::FailingCope;

// A structure service that creates no bolt group.
class NoBoltGroups : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  using hostsim::ZeLMStructureServiceImpl::CreateBoltGroup;
  // Only this overload is replaced. An override hides the base's other overloads of the same name,
  // so the using-declaration above keeps them callable.
  int32_t CreateBoltGroup(std::shared_ptr<host::ZeLMBoltDefinition>, const std::vector<int32_t>&,
                          const std::vector<double>&, const std::vector<double>&, int32_t, int32_t,
                          const host::Point3&, const host::Vector3&, const host::Vector3&, int32_t, int32_t, double,
                          double, double, int32_t) override {
    // Id 0 stands for "no group made"; nothing is thrown, so generation runs on to its end.
    return 0;
  }
};

// The tests build a connection with stored(), then drive a new object over its id, so what the
// command knows comes from the stored record and the global mode flags, not from the object that
// built it.
class EntryCommands : public BBWTest {
 protected:
  // A new connection object as a dialog-less driver makes it.
  static std::shared_ptr<clZELM_ConAngBBW> fresh(int32_t master, int32_t slave, int32_t idc) {
    // The qualification is needed: this function hides the base template of the same name.
    return BBWTest::fresh<clZELM_ConAngBBW>(master, slave, idc);
  }
  // A stored, bolted connection with M20 8.8 bolts on both legs.
  int32_t stored(int32_t master, int32_t slave) {
    auto c = connection(master, slave);
    option(*c, c->ctBolted);
    cleats(*c, true, true);
    // Diameter and grade are held twice, in the parameter fields and in the bolt object of each
    // leg, so both are set to agree.
    for (const auto& [diam, grade, bolt] : {std::tuple{c->ctBoltDiam, c->ctBoltGrade, c->BoltSB},
                                            std::tuple{c->ctBoltDiamM, c->ctBoltGradeM, c->BoltMB}}) {
      diam->SetNumericValue(com::Variant(20.0), -1);
      grade->Text(com::Variant("8.8"));
      bolt->SetDiameterAndGrade(20, "8.8", c->struct_);
    }
    int32_t none = 0, source = 0;
    // With both arguments 0 there is no source connection, so the object's own settings are built
    // and stored. Unlike onGen and onApply in these tests, onCopy is called without a
    // PreGenerateCheck before it.
    c->onCopy(none, source);
    // An ASSERT would not compile here, as it returns without a value and this function returns an
    // id.
    EXPECT_NE(c->idc, 0);
    return c->idc;
  }
  // at() throws for an id that was never stored, so a missing parameter fails the test instead of
  // reading as an empty value.
  com::Variant storedValue(int32_t idc, int32_t id) const { return host.model().connection(idc).parameters.at(id); }
};

TEST_F(EntryCommands, UpdateWithUnchangedMembersRebuildsFromTheStoredParameters) {
  const int32_t idc = stored(mainBeam, secondary);
  const std::string before = modelPicture(idc);
  // The mode flags are globals with -1 for on, set before the object is made and the command runs.
  gUpdateMode = -1;
  auto u = fresh(mainBeam, secondary, idc);
  ASSERT_EQ(u->PreGenerateCheck(), 0);
  u->onGen();
  EXPECT_EQ(u->idc, idc);
  EXPECT_EQ(modelPicture(idc), before);
  EXPECT_EQ(storedValue(idc, 6).toDouble(), 200);
  EXPECT_EQ(boltTexts(idc), (std::vector<std::string>{"M20 8.8", "M20 8.8", "M20 8.8"}));
  const auto& snap = host.model().connection(idc).dimensionSnapshot;
  ASSERT_GE(snap.size(), 3u);
  // The snapshot holds the main beam's height first, then the secondary's.
  EXPECT_EQ(snap[0].toDouble(), 400);
  EXPECT_EQ(snap[1].toDouble(), 300);
}

TEST_F(EntryCommands, UpdateAfterTheSecondaryBeamBecameLowerRecalculatesTheCleat) {
  const int32_t idc = stored(mainBeam, secondary);
  // The section is changed in the model only, so the stored snapshot still says 300 while the beam
  // is now 160 high. That difference is what makes Update recalculate.
  host.model().edit(secondary).member->section = "IPE 160";
  gUpdateMode = -1;
  auto u = fresh(mainBeam, secondary, idc);
  ASSERT_EQ(u->PreGenerateCheck(), 0);
  u->onGen();
  EXPECT_LT(storedValue(idc, 6).toDouble(), 160);  // the cleat no longer sticks out of the lower beam
  EXPECT_EQ(host.model().connection(idc).dimensionSnapshot[1].toDouble(), 160);
}

TEST_F(EntryCommands, GenerateTwiceGivesTheSameConnection) {
  const int32_t upper = addMember("IPE 300", {1500, -4000, 50}, {1500, -4.3, 50});
  const int32_t idc = stored(mainBeam, upper);
  gGenerateModeBBW = -1;
  std::string first;
  double gap = 0;
  for (int round = 0; round < 2; ++round) {
    // Each round uses a new object, so a value that drifts from one Generate to the next can only
    // travel through the stored record or the globals.
    auto g = fresh(mainBeam, upper, idc);
    ASSERT_EQ(g->PreGenerateCheck(), 0);
    g->onGen();
    // The main-beam offsets follow the main section and the secondary's axis, 50 above the main's middle:
    // 400/2 − 13.5 − 200/2 ∓ 50, as the cleat stands between the flanges.
    EXPECT_EQ(storedValue(idc, 10).toDouble(), 36.5);
    // Without the shift both offsets would be 200 − 13.5 − 100 = 86.5. Raising the secondary axis
    // by 50 takes 50 from one and adds it to the other, and their sum stays 173.
    EXPECT_EQ(storedValue(idc, 11).toDouble(), 136.5);
    if (round == 0) {
      first = modelPicture(idc);
      gap = storedValue(idc, 17).toDouble();
    } else {
      EXPECT_EQ(modelPicture(idc), first);
      EXPECT_EQ(storedValue(idc, 17).toDouble(), gap);
    }
  }
  EXPECT_EQ(gap, 0);  // the members did not move since the connection was stored
}

// The dialog-less commands read the weld types stored with the connection: no list is bound, so each weld gets the
// stored item code, on both Generate and Update.
TEST_F(EntryCommands, GenerateAndUpdateWeldWithTheStoredWeldTypes) {
  auto c = connection(mainBeam, secondary);
  option(*c, c->ctWeldBoth);
  cleats(*c, true, true);
  // The two codes differ, so a mix-up of the secondary and main welds would show.
  c->ctTypWeldSec->Text(com::Variant("7"));
  c->ctTypWeldMain->Text(com::Variant("10"));
  int32_t none = 0, source = 0;
  c->onCopy(none, source);
  const int32_t idc = c->idc;
  ASSERT_NE(idc, 0);
  ASSERT_EQ(storedValue(idc, 45).toString(), "7");
  ASSERT_EQ(storedValue(idc, 46).toString(), "10");
  for (const bool update : {false, true}) {
    SCOPED_TRACE(update ? "Update" : "Generate");
    // Exactly one of the two modes is on in each round.
    gUpdateMode = update ? -1 : 0;
    gGenerateModeBBW = update ? 0 : -1;
    auto g = fresh(mainBeam, secondary, idc);
    ASSERT_EQ(g->PreGenerateCheck(), 0);
    g->onGen();
    const auto welds = generated(idc, hostsim::ObjectType::Weld);
    ASSERT_EQ(welds.size(), 4u);  // both cleats, both legs
    for (int32_t id : welds) {
      const hostsim::WeldRecord& w = *object(id).weld;
      // A weld joins a cleat to one beam, and the beam may be on either side of the pair, so both
      // ends are compared.
      const bool onSecondary = w.master == secondary || w.slave == secondary;
      EXPECT_EQ(w.type, onSecondary ? 7 : 10) << "weld " << id;
    }
  }
}

TEST_F(EntryCommands, CopyBuildsANewConnectionOnOtherMembersWithTheCopiedBolts) {
  const int32_t source = stored(mainBeam, secondary);
  const int32_t otherSec = addMember("IPE 300", {4500, 3000, 0}, {4500, 4.3, 0});
  auto c = fresh(mainBeam, otherSec, 0);
  // 77 is an arbitrary marker that shows the first argument ends up in ConCopyId; the second names
  // the connection to copy from.
  int32_t newCon = 77, update = source;
  c->onCopy(newCon, update);
  EXPECT_EQ(c->ConCopyId, 77);
  ASSERT_NE(c->idc, 0);
  ASSERT_NE(c->idc, source);
  const hostsim::ConnectionRecord& rec = host.model().connection(c->idc);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{mainBeam, otherSec}));
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(boltTexts(c->idc), (std::vector<std::string>{"M20 8.8", "M20 8.8", "M20 8.8"}));
  EXPECT_EQ(storedValue(c->idc, 7).toString(), "L 80x8");
  EXPECT_EQ(generated(c->idc, hostsim::ObjectType::ProfilePart).size(), 2u);
  // The copied connection is only read.
  EXPECT_EQ(host.model().connection(source).members, (std::vector<int32_t>{mainBeam, secondary}));
}

TEST_F(EntryCommands, CopyOntoMembersThatDoNotQualifyBuildsNothing) {
  const int32_t source = stored(mainBeam, secondary);
  // This beam runs beside the main beam and never meets its web, so the pair is refused.
  const int32_t parallel = addMember("IPE 300", {0, -2000, 0}, {6000, -2000, 0});
  const auto before = host.model().ids();
  auto c = fresh(mainBeam, parallel, 0);
  int32_t newCon = 0, update = source;
  c->onCopy(newCon, update);
  EXPECT_EQ(c->idc, 0);
  // Equal id lists mean that neither a connection record nor a part was left behind.
  EXPECT_EQ(host.model().ids(), before);
  EXPECT_NE(prompts().find("Selected profiles does not meet criteria"), std::string::npos);
}

TEST_F(EntryCommands, MultipleCopyBuildsOneConnectionPerQualifyingTarget) {
  const int32_t source = stored(mainBeam, secondary);
  const int32_t a = addMember("IPE 300", {4500, 3000, 0}, {4500, 4.3, 0});
  const int32_t b = addMember("IPE 300", {1000, -3000, 0}, {1000, -4.3, 0});
  const int32_t parallel = addMember("IPE 300", {0, -2000, 0}, {6000, -2000, 0});
  // Each entry gives the source, the main member and the secondary member. The parallel beam
  // stands in the middle to show that a refused target does not stop the ones after it.
  host.command.copies = {{source, mainBeam, a}, {source, mainBeam, parallel}, {source, mainBeam, b}};
  auto c = std::make_shared<clZELM_ConAngBBW>();
  std::shared_ptr<com::Object> object = c;
  gMacroEnv->RunMultipleCopy(object);
  std::vector<std::vector<int32_t>> members;
  for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
    if (id != source) members.push_back(host.model().connection(id).members);
  EXPECT_EQ(members, (std::vector<std::vector<int32_t>>{{mainBeam, a}, {mainBeam, b}}));
  // This loop takes in the source as well, so its bolts must also have survived the copying.
  for (int32_t id : host.model().ids(hostsim::ObjectType::Connection))
    EXPECT_EQ(boltTexts(id), (std::vector<std::string>{"M20 8.8", "M20 8.8", "M20 8.8"}));
}

TEST_F(EntryCommands, ApplyStoresSavesAndFinishes) {
  auto c = connection(mainBeam, secondary);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  // As the dialog's recalculation leaves it.
  gMemberDims[0] = com::Variant(400.0);
  gMemberDims[1] = com::Variant(300.0);
  gMemberDims[2] = com::Variant(0.0);
  c->onApply();
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(host.model().connection(c->idc).finished);
  EXPECT_TRUE(host.model().typeDefaults.at("Tarnovell#TarnovellBBW").saved);
  // The stored snapshot is taken from gMemberDims as filled above.
  EXPECT_EQ(host.model().connection(c->idc).dimensionSnapshot[0].toDouble(), 400);
  // A second Apply regenerates the same connection.
  const int32_t idc = c->idc;
  // idc is no longer 0 now, so the existing record is rebuilt and no second one is created.
  c->onApply();
  EXPECT_EQ(c->idc, idc);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
}

TEST_F(EntryCommands, FailedGenerationStoresNothingAndLeavesItsFailure) {
  // The first round goes through Apply, which lets the error reach the caller; the second through
  // OK, which catches it and leaves its description in com::Err().
  for (const bool ok : {false, true}) {
    auto c = connection(mainBeam, secondary);
    c->struct_ = std::make_shared<FailingCope>(host);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    if (ok) {
      EXPECT_NO_THROW(c->onOk());
      EXPECT_EQ(com::Err().Description, "the cope cannot be made");
      // The error object outlives this connection, so it is cleared to keep the failure from
      // showing up in later checks.
      com::Err().Clear();
    } else {
      EXPECT_THROW(c->onApply(), com::ComError);
    }
    // A fatal failure inside the helper only leaves the helper; the wrapper makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(expectNothingStored(c->idc, "Tarnovell#TarnovellBBW"));
  }
}

TEST_F(EntryCommands, MissingBoltGroupKeepsTheBoltDataAndIsReported) {
  auto c = connection(mainBeam, secondary);
  c->struct_ = std::make_shared<NoBoltGroups>(host);
  option(*c, c->ctBolted);
  // Different texts for the two legs reveal a swap as well as a loss.
  c->ctBoltData->Text(com::Variant("M20 8.8"));
  c->ctBoltDataM->Text(com::Variant("M16 8.8"));
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  // A missing bolt group is reported but does not make the generation fail.
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->ctBoltData->Value().toString(), "M20 8.8");
  EXPECT_EQ(c->ctBoltDataM->Value().toString(), "M16 8.8");
  EXPECT_NE(printed().find("Bolt group was not created."), std::string::npos);
}

TEST_F(EntryCommands, RegistrationFollowsTheTableAndSurvivesAnEmptyProfileGroup) {
  // The group is emptied before the object is made, because registration reads it for the family
  // field.
  host.familyGroups["Profile"] = {};
  auto c = fresh(mainBeam, secondary, 0);
  std::vector<int32_t> ids;
  for (const auto& [id, p] : c->parameterTable()) {
    ids.push_back(id);
    EXPECT_EQ(p->ParameterId(), id);
  }
  ASSERT_EQ(ids.size(), 61u);
  // The table keeps its own order, not that of the ids: 55 stands between 4 and 5.
  EXPECT_EQ((std::vector<int32_t>(ids.begin(), ids.begin() + 6)), (std::vector<int32_t>{1, 2, 3, 4, 55, 5}));
  EXPECT_EQ(c->ctcboProfileFamily->Value().toString(), "");
  EXPECT_EQ(c->ctWeldBoth->Value().toString(), "True");
  EXPECT_EQ(c->ctBoltGrade->Value().toString(), "4.6");
  EXPECT_EQ(c->ctLenAng->NumericValue(), 120);
  EXPECT_EQ(c->ctDistColMM->Unit(), "***");
  EXPECT_EQ(c->ctDistColM->Unit(), "mm");
  EXPECT_EQ(c->ctDistRows->SpacingListFlag(), -1);
  EXPECT_TRUE(c->BoltSB->DesignCodeOption());
  // Under the default design code the option is on for BoltSB and already off for BoltMB.
  EXPECT_FALSE(c->BoltMB->DesignCodeOption());
}

TEST_F(EntryCommands, DesignCodeCM66TakesTheOptionOffBothBoltSets) {
  // The name must match exactly: lower case or a trailing blank does not count. The matching name
  // comes first, so the later rounds also prove that gCM66 goes back to 0.
  for (const char* code : {"CM 66", "cm 66", "CM 66 "}) {
    // The code is set before fresh() because it is read while the object is being set up.
    host.model().designCode = code;
    auto c = fresh(mainBeam, secondary, 0);
    const bool exact = std::string(code) == "CM 66";
    EXPECT_EQ(gCM66, exact ? -1 : 0) << code;
    EXPECT_EQ(c->BoltSB->DesignCodeOption(), !exact) << code;
  }
}

}  // namespace
}  // namespace bbwtest
