// The parameter table registered without a dialog and the default bolt; the entry commands (Update of stored bolted
// and welded connections, Apply and OK with the generation succeeding and failing, invalid values) through the suite
// the angle stiffeners share; Copy and multiple copy of stored bolted and welded connections.
#include <map>

#include "tests/quistorben/stif_ang_vert/StifAngVertFixture.h"
#include "tests/quistorben/support/StiffenerEntryCommandsTests.h"

namespace stifangverttest {
namespace {

class EntryCommands : public quistorbentest::EntryCommandsTest<StifAngVertTest> {
 protected:
  int32_t stored(int32_t slave, bool bolted) {
    return EntryCommandsTest::stored(slave, bolted ? "Bolted" : "Welded");
  }
};

TEST_F(EntryCommands, RegistrationWithoutDialogFollowsTheTable) {
  auto c = fresh(mainBeam, fromMinusY);
  std::vector<int32_t> ids;
  for (int i = 1; i <= 25; ++i) ids.push_back(i);
  for (int i : {27, 29, 31, 32, 33, 34, 35, 36, 37, 38, 43, 44}) ids.push_back(i);
  std::vector<int32_t> got;
  std::map<int32_t, VertParamPtr> byId;
  for (const auto& r : clZELM_ConStifAngVert::parameterRows()) {
    const VertParamPtr& p = (*c).*(r.member);
    got.push_back(r.id);
    byId[r.id] = p;
    EXPECT_EQ(p->ParameterId(), r.id);
  }
  EXPECT_EQ(got, ids);
  EXPECT_EQ(got.size(), 37u);
  const std::vector<int32_t> lengths{6, 7, 8, 9, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 29, 31, 36, 37, 38, 44};
  for (int32_t id : ids) {
    const bool length = std::find(lengths.begin(), lengths.end(), id) != lengths.end();
    EXPECT_EQ(byId[id]->Unit(), length ? "mm" : "***") << id;
    const bool text = id == 1 || id == 10 || id == 32;
    if (text) EXPECT_EQ(byId[id]->ValueType(), 8) << id;
    else EXPECT_NE(byId[id]->ValueType(), 8) << id;
  }
  EXPECT_EQ(c->ctDistRows->SpacingListFlag(), -1);
  // The defaults without a dialog: welded, at the left edge.
  EXPECT_TRUE(c->ctWelded->Value().toBool());
  EXPECT_FALSE(c->ctBolted->Value().toBool());
  EXPECT_TRUE(c->ctLeft->Value().toBool());
  EXPECT_TRUE(c->ctBothFlan->Value().toBool());
  EXPECT_FALSE(c->ctReverse->Value().toBool());
  const std::map<int32_t, double> numbers{{9, 100}, {11, 30}, {12, 10}, {21, 50}, {27, 2},  {29, 14},
                                          {31, 12}, {36, 3},  {37, 3},  {38, 3},  {44, 10}, {6, 0}};
  for (const auto& [id, v] : numbers) EXPECT_EQ(byId[id]->NumericValue(), v) << id;
  EXPECT_EQ(c->ctBoltGrade->Value().toString(), "4.8");
  EXPECT_EQ(c->ctTypAng->Value().toString(), "");
}

TEST_F(EntryCommands, DefaultBoltOfTheTablesIsInTheCatalogue) {
  auto c = fresh(mainBeam, fromMinusY);
  EXPECT_GT(c->struct_->BoltDataId("M16 4.8"), 0);
  EXPECT_GT(c->struct_->BoltDataId("M12 4.8"), 0);
  // The grades known before keep their ids.
  EXPECT_EQ(c->struct_->BoltDataId("M10 4.6"), 1);
  EXPECT_EQ(c->struct_->BoltDataId("M12 5.6"), 6);
}

TEST_F(EntryCommands, CopyAndMultipleCopyBuildTheSourceOnOtherMembers) {
  for (bool bolted : {true, false}) {
    SCOPED_TRACE(bolted ? "bolted" : "welded");
    const int32_t source = stored(fromMinusY, bolted);
    const std::string sourcePicture = picture(source);

    // A copy bolts as its source does.
    auto copy = fresh(mainBeam, fromPlusY);
    int32_t none = 0, from = source;
    copy->onCopy(none, from);
    ASSERT_NE(copy->idc, 0);
    EXPECT_NE(copy->idc, source);
    EXPECT_EQ(record(copy->idc).members, (std::vector<int32_t>{mainBeam, fromPlusY}));
    if (bolted) {
      for (int32_t g : generated(copy->idc, hostsim::ObjectType::BoltGroup))
        EXPECT_EQ(object(g).bolts->definition, "M20 8.8");
    } else {
      EXPECT_EQ(weldMarks(copy->idc), (std::vector<int32_t>{3, 4, 5}));
    }
    EXPECT_TRUE(record(copy->idc).finished);

    auto multi = fresh(mainBeam, fromPlusY, source);
    multi->onMCopy();
    ASSERT_NE(multi->idc, 0);
    EXPECT_NE(multi->idc, source);
    EXPECT_NE(multi->idc, copy->idc);
    EXPECT_EQ(picture(multi->idc), picture(copy->idc));
    EXPECT_EQ(picture(source), sourcePicture);
  }
}

}  // namespace
}  // namespace stifangverttest

ANGLE_ENTRY_COMMAND_TESTS(StifAngVert, stifangverttest::StifAngVertTest)
