// The parameter table registered without a dialog; the entry commands (Update, Copy and multiple copy of stored
// connections of every site option, Apply and OK with the generation succeeding and failing) through the suites the
// angle stiffeners share, and the welds of a "Welded to both" copy.
#include <map>

#include "tests/quistorben/stif_ang_hor/StifAngHorFixture.h"
#include "tests/quistorben/support/StiffenerEntryCommandsTests.h"

namespace stifanghortest {
namespace {

using EntryCommands = quistorbentest::EntryCommandsTest<StifAngHorTest>;

TEST_F(EntryCommands, RegistrationWithoutDialogFollowsTheTable) {
  auto c = fresh(mainBeam, fromMinusY);
  const std::vector<int32_t> ids{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 20,
                                 24, 22, 23, 25, 27, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
  std::vector<int32_t> got;
  std::map<int32_t, StifParamPtr> byId;
  for (const auto& [id, p] : c->parameterTable()) {
    got.push_back(id);
    byId[id] = p;
    EXPECT_EQ(p->ParameterId(), id);
    EXPECT_EQ(p->Unit(), "") << id;
  }
  EXPECT_EQ(got, ids);
  for (int32_t missing : {18, 19, 21, 26, 28, 30}) EXPECT_EQ(byId.count(missing), 0u);
  for (int32_t id : {1, 32, 12, 34, 35, 40}) EXPECT_EQ(byId[id]->ValueType(), 8) << id;
  EXPECT_EQ(c->ctDistColumns->SpacingListFlag(), -1);
  // The defaults without a dialog.
  EXPECT_TRUE(c->ctWelded->Value().toBool());
  EXPECT_FALSE(c->ctBolted->Value().toBool());
  EXPECT_TRUE(c->ctLeftAng->Value().toBool());
  EXPECT_TRUE(c->ctBothFlan->Value().toBool());
  const std::map<int32_t, double> numbers{{11, 100}, {13, 30}, {14, 10}, {17, 10}, {20, 30}, {24, 50}, {22, 20},
                                          {27, 2},   {29, 14}, {31, 12}, {41, 3},  {8, 0},   {9, 0}};
  for (const auto& [id, v] : numbers) EXPECT_EQ(byId[id]->NumericValue(), v) << id;
  EXPECT_EQ(c->ctTypAng->Value().toString(), "");
}

TEST_F(EntryCommands, WeldedToBothCopiesAndMultipleCopiesBuildTheirWelds) {
  const int32_t source = stored(fromMinusY, "WeldBoth");
  auto copy = fresh(mainBeam, fromPlusY);
  int32_t none = 0, from = source;
  copy->onCopy(none, from);
  EXPECT_EQ(weldMarks(copy->idc), (std::vector<int32_t>{4, 5, 6}));
  auto multi = fresh(mainBeam, fromPlusY, source);
  multi->onMCopy();
  EXPECT_EQ(weldMarks(multi->idc), (std::vector<int32_t>{4, 5, 6}));
}

}  // namespace
}  // namespace stifanghortest

ANGLE_ENTRY_COMMAND_TESTS(StifAngHor, stifanghortest::StifAngHorTest)
ANGLE_ENTRY_COPY_TESTS(StifAngHor, stifanghortest::StifAngHorTest)
