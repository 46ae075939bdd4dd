// The type's parameter table, the cleat-kind flags, the bolt sets and the entry commands' handling of failures.
#include <cmath>

#include "BCWFixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMStructureService.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"

namespace bcwtest {

// The table is checked first on a connection between two members, for size, order and the id each
// parameter carries. The defaults are then read from a second object that has no members, so
// nothing set up for a pair can hide a registered value.
TEST_F(BCWTest, ParameterTableRegistersNinetyEightIdsInItsOrderWithTheirDefaultsUnitsAndFlags) {
  auto c = connection(column, beam);
  const auto table = c->parameterTable();
  ASSERT_EQ(table.size(), 98u);
  // The order is not numeric: 86 stands between 4 and 5. These five ids and the 93 left of 5 to 98
  // once 86 is skipped make up the 98.
  std::vector<int32_t> expected{1, 2, 3, 4, 86};
  for (int32_t id = 5; id <= 98; ++id)
    if (id != 86) expected.push_back(id);
  std::vector<int32_t> ids;
  for (const auto& [id, p] : table) {
    ids.push_back(id);
    EXPECT_EQ(p->ParameterId(), id);
  }
  EXPECT_EQ(ids, expected);

  // A fresh object shows the registered defaults.
  auto d = std::make_shared<clZELM_ConAngBCW>();
  d->initWithOutForm();
  struct Row {
    ParamPtr p;
    std::string value, unit;
    // The type column only tells 8 from everything else, since the loop below folds other value
    // types to 0. A spacing of -1 goes with the parameter and not with its content: the single
    // "50" and the empty cttxtDistColMF both carry it.
    int16_t type, spacing;
  };
  const Row rows[] = {
      {d->ctBolted, "False", "***", 8, 0},       {d->ctWeldCol, "False", "***", 8, 0},
      {d->ctWeldBeam, "False", "***", 8, 0},     {d->ctWeldBoth, "True", "***", 8, 0},
      {d->ctMaterial, "STEEL", "***", 8, 0},     {d->ctTypAng, "", "", 8, 0},
      {d->ctLenAng, "120", "mm", 0, 0},          {d->ctUpOff, "40", "mm", 0, 0},
      {d->ctGapProf, "10", "mm", 0, 0},          {d->ctLeftAng, "True", "***", 8, 0},
      {d->ctDistColMB, "50", "mm", 0, -1},       {d->ctDistRowsB, "30", "mm", 0, -1},
      {d->ctBoltGradeB, "4.6", "***", 0, 0},     {d->ctBoltGrade, "4.6", "***", 8, 0},
      {d->ctDistColM, "40", "mm", 0, -1},        {d->ctDistRows, "40", "mm", 0, -1},
      {d->cttxtLen2AngU, "120", "mm", 0, 0},     {d->cttxtNumColF, "0", "mm", 0, 0},
      {d->cttxtNumRowsU, "0", "mm", 0, 0},       {d->cttxtDistColMF, "", "***", 0, -1},
      {d->cttxtColEdgeMU, "", "***", 0, -1},     {d->ctcboBoltDiamF, "16", "mm", 0, 0},
      {d->ctcboProfileFamily, "Beam", "***", 0, 0}, {d->CTchkLeng, "False", "***", 8, 0},
      {d->CTtxtRotateBeamColW, "0", "mm", 0, 0},
  };
  for (const Row& r : rows) {
    // The rows share the same expectations, so the trace adds the parameter id that tells which
    // one failed.
    SCOPED_TRACE(r.p->ParameterId());
    EXPECT_EQ(r.p->Value().toString(), r.value);
    EXPECT_EQ(r.p->Unit(), r.unit);
    EXPECT_EQ(r.p->ValueType() == 8 ? 8 : 0, r.type);
    EXPECT_EQ(r.p->SpacingListFlag(), r.spacing);
  }
}

TEST_F(BCWTest, DesignCodeOptionOfTheBoltSetsFollowsOnlyTheExactCodeName) {
  checkDesignCodeOption(&clZELM_ConAngBCW::BoltB);
}

TEST_F(BCWTest, EmptyProfileFamilyGroupStillRegistersTheWholeTable) {
  // The group has to be emptied before initWithOutForm, which fills in the family's default; the
  // same parameter otherwise starts as "Beam".
  host.familyGroups["Profile"].clear();
  auto c = std::make_shared<clZELM_ConAngBCW>();
  c->initWithOutForm();
  EXPECT_EQ(c->ctcboProfileFamily->ParameterId(), 81);
  EXPECT_EQ(c->ctcboProfileFamily->Value().toString(), "");
  // Id 98 is the last entry of the table, so finding it here shows that registration ran on to the
  // end after the empty family at 81.
  EXPECT_EQ(c->CTtxtRotateBeamColW->ParameterId(), 98);
  EXPECT_EQ(c->ctcboBoltDiamF->ParameterId(), 66);
}

TEST_F(BCWTest, CleatKindFlagsFollowTheSectionTypeAndKeepTheirValueForNoSection) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, true, false, false, false);
  // Rows that lie on the bent plate's width of 90 as well as on the angle's length.
  for (const auto& rows : {c->ctDistRows, c->ctDistRowsB}) text(rows, "40");
  struct Case {
    std::string section;
    int16_t before, after;
  };
  // For a named section the flag starts at the opposite of the expected result, so one left
  // untouched fails. For no section both starting values are tried, because a single one could not
  // tell keeping a flag from setting it.
  for (const Case& k : {Case{"BFL 8x90", -1, 0}, Case{"L 80x8", 0, -1}, Case{"", 0, 0}, Case{"", -1, -1}}) {
    c->flgSide = k.before;
    text(c->ctTypAng, k.section);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    // onGen reads the flags from the stored connection; store first.
    c->idc = 0;
    text(c->ctcboTypAngU, "");
    c->flgUp = k.before;
    int32_t none = 0, source = 0;
    // A built web cleat without a section is refused before the kinds are read.
    if (k.section.empty())
      EXPECT_THROW(c->onCopy(none, source), com::ComError);
    else
      c->onCopy(none, source);
    // For the empty section this runs after the throw, so a refused build must also leave both
    // flags as they were.
    EXPECT_EQ(c->flgSide, k.after) << k.section;
    EXPECT_EQ(c->flgUp, k.before) << k.section;
  }
}

TEST_F(BCWTest, FailedGenerationStoresNothingSavesNoDefaultsAndLeavesItsFailurePending) {
  auto c = connection(column, beam);
  option(*c, c->ctWeldCol);
  // The right web cleat is welded to the column, but its section names no profile: no cleat, so its weld fails.
  cleats(*c, false, true, false, false);
  text(c->ctTypAng, "NO SUCH SECTION");
  // The unknown section name does not stop the pair from qualifying; the failure comes only from
  // onGen.
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  bool threw = false;
  try {
    c->onGen();
  } catch (const com::ComError&) {
    threw = true;
  }
  EXPECT_TRUE(threw);
  // The failed run may leave a connection record behind, so each one in the model is looked at: it
  // may exist, but without parameters and not finished.
  for (int32_t id : host.model().ids(hostsim::ObjectType::Connection)) {
    EXPECT_TRUE(host.model().connection(id).parameters.empty());
    EXPECT_FALSE(host.model().connection(id).finished);
  }
  EXPECT_FALSE(host.model().typeDefaults[kBCWTypeKey].saved);
}

TEST_F(BCWTest, CopyBoltsWithTheSourceConnectionsBoltsAndBuildsNothingOnPairsThatDoNotQualify) {
  using C = clZELM_ConAngBCW;
  checkCopy(&C::ctBoltDiam, &C::ctBoltGrade, &C::ctHoleDiam, {5000, 0, 0}, 2);
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, ApplyAndOkPastAFailedGenerationStoreNothingAndLeaveTheFailurePending) {
  checkApplyAndOkPastAFailedGeneration(
      [&](clZELM_ConAngBCW& c) {
        option(c, c.ctBolted);
        // The third flag asks for the flange cleat. With it off the flange section does not
        // matter: the cleat-kind test leaves that section empty and still builds.
        cleats(c, true, false, true, false);
        text(c.ctcboTypAngU, "NO SUCH SECTION");  // the record is made, the flange cleat's section is not found
      },
      kBCWTypeKey);
}

TEST_F(BCWTest, ApplyOfAGoodConnectionStoresItAndSavesTwoBoltSetsAsDefaults) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, true, true, false, false);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  c->onApply();
  // onApply hands back no result, so success is read from the error number and from the id the
  // connection has received.
  EXPECT_EQ(com::Err().Number, 0);
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(host.model().connection(c->idc).finished);
  const hostsim::TypeDefaults& d = host.model().typeDefaults.at(kBCWTypeKey);
  EXPECT_TRUE(d.saved);
  EXPECT_EQ(d.boltDefinitions.size(), 2u);
  // Together with the size of 2, this pins the saved sets to exactly the keys 0 and 1.
  EXPECT_TRUE(d.boltDefinitions.count(0) && d.boltDefinitions.count(1));
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, MatchPropertiesRetriesWrongPicksAndCopiesAConnectionOfTheType) {
  checkMatchProperties(&clZELM_ConAngBCW::ctLenAng, &clZELM_ConAngBCW::ctBoltDiamB);
}

}  // namespace bcwtest
