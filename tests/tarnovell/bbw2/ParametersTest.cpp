// The dialog-less parameter table, the hole-diameter bounds and Match properties.
#include <set>

#include "BBW2Fixture.h"
#include <map>

#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMStructureService.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"

namespace bbw2test {

// Builds connection objects without a dialog and checks their parameters directly: initWithOutForm
// fills them, and the tests read ids, defaults, units and validity from the object's members. The
// hole diameters are judged against bounds taken from the bolt diameters, refreshed by
// SetHoleDiamRange or by MatchProperties once it has taken over another connection's values. The
// registration test creates the classes through their registered ids, and the match test needs a
// generated and stored source connection plus a queue of picks on the host.
class BBW2ParametersTest : public BBW2Test {};

TEST_F(BBW2ParametersTest, RegistersIdsOneTo107OnceInTheTablesOrder) {
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  c->initWithOutForm();
  const auto table = c->parameterTable();
  ASSERT_EQ(table.size(), 107u);
  std::set<int32_t> ids;
  for (const auto& [id, p] : table) {
    // The table's key and the id held by the parameter are stored separately, so a row paired with
    // another row's parameter shows up here.
    EXPECT_EQ(p->ParameterId(), id);
    ids.insert(id);
  }
  // 107 distinct ids with 1 as the smallest and 107 as the largest leave no gap, and in a table of
  // 107 rows none can occur twice.
  EXPECT_EQ(ids.size(), 107u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 107);
  // The order: the material, the first section, the leg option, …, and the slot values last, main beam first.
  const std::vector<int32_t> head{1, 16, 98, 17, 18, 19, 20, 21, 22, 23, 2, 3, 4, 5, 6};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(table[i].first, head[i]) << i;
  const std::vector<int32_t> tail{97, 105, 106, 107, 102, 103, 104, 99, 100, 101};
  // The ten values of the tail cover rows 97 to 106, which is the end of the table; with the head
  // only the outer rows are pinned, not those between.
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(table[97 + i].first, tail[i]) << i;
}

TEST_F(BBW2ParametersTest, DefaultsUnitsAndKindsWithoutADialog) {
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  c->initWithOutForm();
  // Material and grades are compared with what the structure service answers, so the test holds
  // whatever defaults the host has.
  EXPECT_EQ(c->ctcboMaterial->Value().toString(), c->struct_->DefaultProfileMaterial());
  EXPECT_EQ(c->ctcboFirstGrade->Value().toString(), c->struct_->DefaultBoltGrade());
  EXPECT_EQ(c->ctcboMainGrade->Value().toString(), c->struct_->DefaultBoltGrade());
  EXPECT_DOUBLE_EQ(c->cttxtFirstL1->NumericValue(), 120);
  EXPECT_DOUBLE_EQ(c->cttxtFitFirstUpWebToMain->NumericValue(), 5);
  // The default hole of 18 is 2 wider than the default bolt of 16.
  EXPECT_DOUBLE_EQ(c->cttxtHoleDiamMain->NumericValue(), 18);
  EXPECT_DOUBLE_EQ(c->ctcboMainBoltDiam->NumericValue(), 16);
  EXPECT_EQ(c->ctchkFirstSlaveLeft->Value().toString(), "True");
  EXPECT_EQ(c->CToptBolted->Value().toString(), "True");
  EXPECT_EQ(c->ctoptWeld->Value().toString(), "False");
  EXPECT_EQ(c->cttxtColMain->Unit(), "mm");  // counts carry "mm" like the lengths
  EXPECT_EQ(c->ctcboMaterial->Unit(), "***");
  for (const ParamPtr& p : {c->cttxtFirstColMidle, c->cttxtFirstRowMiddle, c->cttxtSecondColMiddle,
                            c->cttxtSecondRowMiddle, c->cttxtMainColMidleLC, c->cttxtMainRowMiddleLC,
                            c->cttxtMainRowMiddleRC, c->cttxtMainColMidleRC})
    EXPECT_EQ(p->SpacingListFlag(), -1);
  EXPECT_EQ(c->cttxtFirstBoltData->ValueType(), 8);
  EXPECT_NE(c->ctcboProfileFamily->ValueType(), 8);  // the only text without value type 8
}

TEST_F(BBW2ParametersTest, HoleDiametersAreBoundedByTheirBoltDiameters) {
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  c->initWithOutForm();
  c->ctcboFirstBoltDiam->SetNumericValue(com::Variant(20.0), -1);
  c->cttxtHoleDiamFirst->SetNumericValue(com::Variant(19.0), -1);
  // The bounds are worked out from the bolt diameter at this call, so the bolt must be set before
  // it. With a 20 bolt a hole of 19 is refused and 22 accepted, the second value being judged by
  // the same bounds without another call.
  c->SetHoleDiamRange();
  EXPECT_FALSE(c->cttxtHoleDiamFirst->IsValid(-1));
  c->cttxtHoleDiamFirst->SetNumericValue(com::Variant(22.0), -1);
  EXPECT_TRUE(c->cttxtHoleDiamFirst->IsValid(-1));
}

}  // namespace bbw2test

#include "tarnovell/Registry.h"

namespace bbw2test {

TEST_F(BBW2ParametersTest, PublicClassesAndAllSixCommandsAreRegistered) {
  std::map<std::string, com::ClassId> ids;
  for (const auto& e : tarnovell::registry().classes()) ids[e.progId] = e.clsid;
  for (const char* name : {"Tarnovell1.TarnovellBBW2Create", "Tarnovell1.TarnovellBBW2Modify",
                           "Tarnovell1.TarnovellBBW2Copy", "Tarnovell1.TarnovellBBW2MCopy",
                           "Tarnovell1.TarnovellBBW2Generate", "Tarnovell1.TarnovellBBW2Update"})
    EXPECT_TRUE(ids.count(name)) << name;
  // These must stop the test: indexing the map with a missing name would insert an empty class id
  // and ask the registry to create that.
  ASSERT_TRUE(ids.count("Tarnovell1.clZELM_ConAngBBW2"));
  ASSERT_TRUE(ids.count("Tarnovell1.clConAngBBW2_Accessor"));
  EXPECT_TRUE(std::dynamic_pointer_cast<clZELM_ConAngBBW2>(
      tarnovell::registry().create(ids["Tarnovell1.clZELM_ConAngBBW2"])));
  // The cast gives null when the id creates some other class. The accessor starts without members,
  // so all three ids are set before PreGenerate, which answers -1 for members that qualify.
  auto a = std::dynamic_pointer_cast<clConAngBBW2_Accessor>(
      tarnovell::registry().create(ids["Tarnovell1.clConAngBBW2_Accessor"]));
  ASSERT_TRUE(a);
  a->MasterID = mainBeam;
  a->FirstSlaveID = first;
  a->SecondSlaveID = second;
  EXPECT_EQ(a->PreGenerate(), -1);
}

// What is picked before this type's connection: each wrong pick gets its own message and a prompt again.
struct MatchCase {
  const char* name;
  bool connection;  // a connection of the other (one-sided) type, else a beam
  // True expects the message for a connection of another type, false the one for an item that is
  // no connection.
  bool otherTypeMessage;
};

class BBW2MatchTest : public BBW2ParametersTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(BBW2MatchTest, MatchPropertiesTakesTheParametersOfAPickedConnectionOfThisTypeOnly) {
  const MatchCase& k = GetParam();
  auto source = connection(mainBeam, first, second);
  // A cleat the rows (30, then 70 and 70) and their 26 holes fit on.
  source->cttxtFirstL1->SetNumericValue(com::Variant(190.0), -1);
  source->ctcboFirstBoltDiam->SetNumericValue(com::Variant(24.0), -1);
  source->cttxtHoleDiamFirst->SetNumericValue(com::Variant(26.0), -1);  // a hole the bolt goes through
  // The first call creates the record, the second stores the parameter values with it, where Match
  // properties finds them.
  source->Generate();
  source->onGen();
  const int32_t wrong =
      k.connection ? source->struct_->CreateConnection("C_TEST", kBBWTypeKey, source->ConnectionPoint) : first;
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  // Registered by hand at 0 instead of through initWithOutForm, so the 190 checked below can only
  // come from the picked connection.
  for (const auto& [id, p] : c->parameterTable()) c->param->Register(p, com::Variant(int16_t{0}), "mm", id);
  // The wrong pick is queued first: the second is reached only if the first is refused and the
  // prompt comes again.
  host.queuePick(wrong);
  host.queuePick(source->ConnectId);  // this type's connection
  std::string prompt = "Select Connection:", e1 = "Selected item is not Connection.",
              e2 = "Type of selected connection is diferent.";
  c->MatchProperties(prompt, e1, e2);
  // Each case expects exactly one of the two messages: a beam gives the first and not the second,
  // a one-sided connection the reverse.
  EXPECT_EQ(prompts().find(e1) != std::string::npos, !k.otherTypeMessage);
  EXPECT_EQ(prompts().find(e2) != std::string::npos, k.otherTypeMessage);
  EXPECT_DOUBLE_EQ(c->cttxtFirstL1->NumericValue(), 190);
  // 22 is too small for the source's 24 bolt. The test does not call SetHoleDiamRange itself, so
  // matching has to renew the bounds.
  c->cttxtHoleDiamFirst->SetNumericValue(com::Variant(22.0), -1);
  EXPECT_FALSE(c->cttxtHoleDiamFirst->IsValid(-1));  // bounded by the taken bolt diameter
}

INSTANTIATE_TEST_SUITE_P(WrongPickFirst, BBW2MatchTest,
                         ::testing::Values(MatchCase{"Beam", false, false}, MatchCase{"OneSidedConnection", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace bbw2test
