// Opening the dialog: the control table, the binding table and its computed defaults, the section lists and the
// family list, the opening position, and the dimension recheck.
#include <set>

#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "common/geometry/section_codes.h"
#include "hostsim/SectionTable.h"
#include "tarnovell/bbw2/frmConAngBBW2Table.h"
#include "tests/tarnovell/bbw2/frmConAngBBW2Fixture.h"

namespace bbw2dlg {
namespace {

TEST(BBW2BindingTable, BindsEveryParameterOnceWithTheNumbersOneToHundredSeven) {
  using namespace tarnovell::bbw2binding;
  std::set<int32_t> ids;
  std::vector<ParamPtr clZELM_ConAngBBW2::*> params;
  std::set<std::string> controls;
  for (const auto& c : bbw2ControlTable()) controls.insert(c.name);
  for (const Row& r : rows()) {
    ids.insert(r.id);
    for (auto p : params) EXPECT_FALSE(p == r.param) << r.id;
    params.push_back(r.param);
    EXPECT_TRUE(controls.count(r.control)) << r.control;
  }
  EXPECT_EQ(rows().size(), 107u);
  EXPECT_EQ(ids.size(), 107u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 107);
  EXPECT_EQ(params.size(), 107u);
}

struct DefaultCase {
  const char* what;
  int32_t id;
  bool imperial;
  double expected;
};

class BBW2BindingDefaults : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(BBW2BindingDefaults, AreWorkedOutFromTheMembersAndTheCleat) {
  using namespace tarnovell::bbw2binding;
  const DefaultCase c = GetParam();
  Context x;
  x.masterHeight = 140;
  x.masterFlange = std::string(c.what) == "flange 8.25" ? 8.25 : 8.75;
  x.firstHeight = c.imperial ? 12 : 240;
  x.firstL1 = 100;
  x.firstH = 90;
  for (const Row& r : rows())
    if (r.id == c.id) {
      EXPECT_DOUBLE_EQ(defaultValue(c.imperial ? r.imperial : r.metric, c.imperial, x).toDouble(), c.expected)
          << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BBW2BindingDefaults,
    ::testing::Values(DefaultCase{"flange 8.75", 6, false, 1.2}, DefaultCase{"flange 8.25", 6, false, 1.8},
                      DefaultCase{"flange 8.25", 15, false, 1.8}, DefaultCase{"secondary 240", 7, false, 60},
                      DefaultCase{"secondary 240", 9, false, 60}, DefaultCase{"imperial 12", 7, true, 3.5},
                      DefaultCase{"leg 100 left", 37, false, 25}, DefaultCase{"leg 100 spacing", 38, false, 50},
                      DefaultCase{"leg 100 right", 39, false, 25}, DefaultCase{"leg 100 last column", 43, false, 20},
                      DefaultCase{"height 90 rows", 41, false, 45}, DefaultCase{"fit gap", 26, true, 0.2}));

TEST(BBW2ControlTable, NamesEveryControlOnceWithTheStoredCaptions) {
  std::set<std::string> names;
  for (const auto& c : bbw2ControlTable()) EXPECT_TRUE(names.insert(c.name).second) << c.name;
  for (const char* n : {"txtFirstColMidle", "txtSecondRowLow", "cboProfileFamily", "spnMainRowR", "Tmpl_cbo"})
    EXPECT_TRUE(names.count(n)) << n;
}

TEST_F(DialogTest, OpensWithTheTablesControlsAndStateAtTheDefaultPosition) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Caption(), "Connection - Clip angles - Beam/Beam web - double sided");
  EXPECT_DOUBLE_EQ(dlg->Left(), 200);
  EXPECT_DOUBLE_EQ(dlg->Top(), 200);
  EXPECT_EQ(dlg->MultiPage1->Pages(2).Caption(), "Holes/Bolts first slave beam");
  EXPECT_TRUE(dlg->txtFirstDistToLastCol->Locked());
  EXPECT_FALSE(dlg->txtFirstBoltData->Visible());
  EXPECT_FALSE(dlg->txtFirstProfileType->Visible());
  EXPECT_TRUE(dlg->optBolted->isSelected());
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(dlg->FirstSlaveDir, -1);
  EXPECT_EQ(dlg->SecondSlaveDir, -1);
  // The new Create met empty section combos: the first entries were taken and each beam's cleat recounted once;
  // the flags are down again, so a later activation keeps the lines.
  EXPECT_EQ(dlg->bFirstCleatReset, 0);
  EXPECT_EQ(dlg->bSecondCleatReset, 0);
  EXPECT_FALSE(dlg->cboFirstProfileType->Text().empty());
  // All four cleats, bolted: every count follows its list.
  for (forms::CheckBox* b : {dlg->chkFirstSlaveLeft, dlg->chkFirstSlaveRight, dlg->chkSecondSlaveLeft,
                             dlg->chkSecondSlaveRight})
    EXPECT_TRUE(b->isChecked()) << b->Name();
  // The first beam's columns on the L 50x5: one, in the leg's middle, as two would cut the near hole (18, 12.5 from
  // the heel) across the beam's end 5 from it.
  EXPECT_EQ(dlg->txtColFirst->Text(), "1");
  EXPECT_EQ(dlg->txtRowMainR->Text(), "2");
  EXPECT_FALSE(dlg->txtUpperEdgeSecond1->Text().empty());
  // Closing stores the position the next dialog opens at.
  dlg->setLeft(321);
  dlg->btnClose_Click();
  dlg.reset();
  EXPECT_FALSE(frmConAngBBW2::loadedInstance());
  auto again = createAsync();
  ASSERT_TRUE(again);
  EXPECT_DOUBLE_EQ(again->Left(), 321);
}

hostsim::SectionTable poolWith(const std::vector<std::pair<std::string, int16_t>>& entries) {
  hostsim::SectionTable table;
  for (const auto& s : hostsim::SectionTable::standard().sections())
    if (s.typeCode >= 10 && !common::IsBentPlateCode(s.typeCode)) table.add(s);  // the members' sections
  for (const auto& [name, code] : entries) {
    hostsim::SectionRecord r =
        *hostsim::SectionTable::standard().find(common::IsBentPlateCode(code) ? "BFL 8x90" : "L 90x9");
    r.name = name;
    r.typeCode = code;
    table.add(r);
  }
  return table;
}

TEST(BBW2SectionFilter, AnglesOnlyForPerpendicularBeamsBentPlatesAlways) {
  for (int16_t code : {1, 2, 3, 4}) {
    EXPECT_TRUE(frmConAngBBW2::IsCleatSectionAllowed(code, true));
    EXPECT_FALSE(frmConAngBBW2::IsCleatSectionAllowed(code, false));
  }
  for (int16_t code : {41, 43}) {
    EXPECT_TRUE(frmConAngBBW2::IsCleatSectionAllowed(code, true));
    EXPECT_TRUE(frmConAngBBW2::IsCleatSectionAllowed(code, false));
  }
  for (int16_t code : {0, 5, 10, 30, 42}) EXPECT_FALSE(frmConAngBBW2::IsCleatSectionAllowed(code, true));
}

TEST_F(DialogTest, SectionListsKeepThePreviousChoiceAndFollowEachBeamsAngle) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  const auto pool = poolWith({{"A", 1}, {"B", 43}, {"C", 41}, {"D", 30}, {"E", 4}});
  host.sections = &pool;
  EXPECT_EQ(dlg->SecUpdate(), 0);
  EXPECT_EQ(dlg->cboFirstProfileType->items(), (std::vector<std::string>{"A", "B", "C", "E"}));
  EXPECT_EQ(dlg->cboFirstProfileType->Text(), "A");
  dlg->cboFirstProfileType->userChoose("C");
  dlg->Conn->SecondSlaveIsPerpendicular = 0;
  EXPECT_EQ(dlg->SecUpdate(), 0);
  EXPECT_EQ(dlg->cboFirstProfileType->Text(), "C");
  EXPECT_EQ(dlg->cboSecondProfileType->items(), (std::vector<std::string>{"B", "C"}));
  // Angles only, the second beam not perpendicular: its list stays empty and error 12 is written.
  const auto angles = poolWith({{"A", 1}});
  host.sections = &angles;
  EXPECT_EQ(dlg->SecUpdate(), 1);
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 1);
  host.sections = nullptr;
}

TEST_F(DialogTest, AnEmptySectionPoolEndsTheCommandWithoutADialog) {
  const auto pool = poolWith({});
  host.sections = &pool;
  auto dlg = createAsync();
  EXPECT_FALSE(dlg);
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 1);
  EXPECT_EQ(gDialogLoaded, 0);
  host.sections = nullptr;
}

TEST_F(DialogTest, FamilyListHoldsProfileThenSubPartsWithTheirCodes) {
  host.familyGroups = {{"Profile", {"P1", "P2"}}, {"Sub parts", {"S1"}}};
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->cboProfileFamily->items(), (std::vector<std::string>{"P1", "P2", "S1"}));
  EXPECT_EQ(dlg->cboProfileFamily->Text(), "P1");
  auto& families = *dlg->Conn->colFamily;
  EXPECT_EQ(families.Item("P1"), 0);
  EXPECT_EQ(families.Item("P2"), 0);
  EXPECT_EQ(families.Item("S1"), 4);
}

TEST_F(DialogTest, WithoutASnapshotInTheDefaultsNothingIsRecalculatedFromStaleDimensions) {
  // Defaults saved by Define new carry no dimension snapshot; an earlier command left zeros and odd values.
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->btnDefNew_Click();
  deliver();
  auto next = frmConAngBBW2::loadedInstance();
  ASSERT_FALSE(next);  // no picks were queued for the new Create
  gMemberDims = {com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(55.0), com::Variant(0.0)};
  auto again = createAsync();
  ASSERT_TRUE(again);
  EXPECT_DOUBLE_EQ(gMemberDims[0].toDouble(), 400);
  EXPECT_DOUBLE_EQ(gMemberDims[1].toDouble(), 300);
  EXPECT_DOUBLE_EQ(gMemberDims[3].toDouble(), std::trunc(again->dimFirstSlaveOf));
  EXPECT_EQ(again->txtFirstAxisOffset->Text(), "0");
}

}  // namespace
}  // namespace bbw2dlg

namespace bbw2dlg {
namespace {

// Modify: a complete snapshot stored with the connection replaces the dialog's dimension record; one with a zero
// height leaves the record as the members give it.
TEST_F(DialogTest, ModifyTakesTheConnectionsCompleteDimensionSnapshot) {
  const int32_t stored = createdConnection();
  ASSERT_NE(stored, 0);
  ASSERT_EQ(host.model().connection(stored).dimensionSnapshot.size(), 5u);
  host.newServiceFactory()->NewStructureService()->StoreDimensionSnapshot({500.0, 350.0, 360.0, 5.0, 6.0}, stored);
  auto edit = modifyAsync(stored);
  ASSERT_TRUE(edit);
  EXPECT_DOUBLE_EQ(edit->dimMasterH, 500);
  EXPECT_DOUBLE_EQ(edit->dimSecondSlaveH, 360);
  EXPECT_DOUBLE_EQ(gMemberDims[4].toDouble(), 6);
  edit->btnClose_Click();
  edit.reset();
  host.newServiceFactory()->NewStructureService()->StoreDimensionSnapshot({500.0, 0.0, 360.0, 5.0, 6.0}, stored);
  auto again = modifyAsync(stored);
  ASSERT_TRUE(again);
  EXPECT_DOUBLE_EQ(again->dimMasterH, 400);
  EXPECT_DOUBLE_EQ(again->dimFirstSlaveH, 300);
}

}  // namespace
}  // namespace bbw2dlg
