// The type's parameter table, the cleat-kind flags, the bolt sets and the entry commands' handling of failures.
#include <cmath>

#include "BCFFixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMStructureService.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"

namespace bcftest {

TEST_F(BCFTest, ParameterTableRegistersNinetySixIdsInItsOrderWithTheirDefaultsUnitsAndSettings) {
  auto d = std::make_shared<clZELM_ConAngBCF>();
  d->initWithOutForm();
  const auto table = d->parameterTable();
  ASSERT_EQ(table.size(), 96u);
  std::vector<int32_t> expected{1, 2, 3, 4, 84};
  for (int32_t id = 5; id <= 96; ++id)
    if (id != 84) expected.push_back(id);
  std::vector<int32_t> ids;
  for (const auto& [id, p] : table) {
    ids.push_back(id);
    EXPECT_EQ(p->ParameterId(), id);
  }
  EXPECT_EQ(ids, expected);
  // The web cleats' column bolt values exist but are not registered.
  EXPECT_EQ(d->ctBoltDiamWAng->ParameterId(), 0);
  EXPECT_EQ(d->ctBoltDataWAng->ParameterId(), 0);

  struct Row {
    ParamPtr p;
    std::string value, unit;
    int16_t type, spacing;
  };
  // The registered defaults: welded to both, the Left web cleat only, cleats 120 long, gap 10, upper offset 60,
  // 2 × 2 bolts of 12 in 14 holes of grade 4.6, welds of 3, no slotted holes.
  const Row rows[] = {
      {d->ctBolted, "False", "***", 8, 0},          {d->ctWeldCol, "False", "***", 8, 0},
      {d->ctWeldBeam, "False", "***", 8, 0},        {d->ctWeldBoth, "True", "***", 8, 0},
      {d->CTchkLeng, "False", "***", 8, 0},         {d->ctMaterial, "STEEL", "***", 8, 0},
      {d->ctLenFlAng, "120", "mm", 0, 0},           {d->ctLenLowAng, "120", "mm", 0, 0},
      {d->ctUpOff, "60", "mm", 0, 0},               {d->ctGapProf, "10", "mm", 0, 0},
      {d->ctLeftAng, "True", "***", 8, 0},          {d->ctRightAng, "False", "***", 8, 0},
      {d->ctUpAng, "False", "***", 8, 0},           {d->ctLowAng, "False", "***", 8, 0},
      {d->ctDistColMW, "0", "***", 0, -1},          {d->ctDistRowsFAng, "0", "***", 0, -1},
      {d->ctDistColEdgePrW, "30", "mm", 0, 0},      {d->ctHoleDiamW, "14", "mm", 0, 0},
      {d->ctBoltDiamFAng, "12", "mm", 0, 0},        {d->ctBoltGradeF, "4.6", "***", 8, 0},
      {d->ctThWeldWebBeam, "3", "mm", 0, 0},        {d->ctcboProfileFamily, "Beam", "***", 0, 0},
      {d->ctchkSlotBeamWeb, "False", "***", 8, 0},  {d->CTtxtRotateBeamColW, "0", "mm", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p->ParameterId());
    EXPECT_EQ(r.p->Value().toString(), r.value);
    EXPECT_EQ(r.p->Unit(), r.unit);
    EXPECT_EQ(r.p->ValueType() == 8 ? 8 : 0, r.type);
    EXPECT_EQ(r.p->SpacingListFlag(), r.spacing);
  }
  int options = 0;
  for (const ParamPtr& p : {d->ctBolted, d->ctWeldCol, d->ctWeldBeam, d->ctWeldBoth})
    options += p->Value().toString() == "True";
  EXPECT_EQ(options, 1);
}

TEST_F(BCFTest, DesignCodeOptionOfTheBoltSetsFollowsOnlyTheExactCodeName) {
  checkDesignCodeOption(&clZELM_ConAngBCF::BoltW);
}

TEST_F(BCFTest, EmptyProfileFamilyGroupStillRegistersTheWholeTableAndTheBoltSets) {
  host.familyGroups["Profile"].clear();
  auto c = std::make_shared<clZELM_ConAngBCF>();
  c->initWithOutForm();
  EXPECT_EQ(c->ctcboProfileFamily->ParameterId(), 79);
  EXPECT_EQ(c->ctcboProfileFamily->Value().toString(), "");
  EXPECT_EQ(c->cttxtBWUE->ParameterId(), 80);
  EXPECT_EQ(c->CTtxtRotateBeamColW->ParameterId(), 96);
  EXPECT_TRUE(c->BoltW->DesignCodeOption());
}

TEST_F(BCFTest, CleatKindFlagsFollowTheSectionTypeAndKeepTheirValueForNoSection) {
  auto c = connection(column, beam);
  struct Case {
    std::string section;
    int16_t before, after;
  };
  for (const Case& k : {Case{"FL 10x100", -1, 0}, Case{"BFL 8x90", -1, 0}, Case{"L 80x8", 0, -1},
                        Case{"", 0, 0}, Case{"", -1, -1}}) {
    c->flgSide = k.before;
    c->flgUp = k.before;
    text(c->ctTypFlAng, k.section);
    text(c->ctTypLowAng, k.section);
    c->CleatKindFlags();
    EXPECT_EQ(c->flgSide, k.after) << k.section;
    EXPECT_EQ(c->flgUp, k.after) << k.section;
  }
}

TEST_F(BCFTest, FailedGenerationStoresNothingSavesNoDefaultsAndLeavesTheRegenerationFinished) {
  auto c = connection(column, beam);
  option(*c, c->ctWeldCol);
  // The right web cleat is welded to the column, but its section names no profile: no cleat, so its weld fails.
  cleats(*c, false, true, false, false);
  text(c->ctTypFlAng, "NO SUCH SECTION");
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_THROW(c->onGen(), com::ComError);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
  EXPECT_EQ(host.activeRegeneration(), 0);
  for (int32_t id : host.model().ids(hostsim::ObjectType::Connection)) {
    EXPECT_TRUE(host.model().connection(id).parameters.empty());
    EXPECT_FALSE(host.model().connection(id).finished);
  }
}

TEST_F(BCFTest, ApplyAndOkPastAFailedGenerationStoreNothingAndLeaveTheFailurePending) {
  checkApplyAndOkPastAFailedGeneration(
      [&](clZELM_ConAngBCF& c) {
        option(c, c.ctWeldCol);
        cleats(c, false, false, true, false);
        // The record is made; a beam section makes no cleat, so the Up cleat's weld to the column fails.
        text(c.ctTypLowAng, "IPE 300");
      },
      kBCFTypeKey);
}

TEST_F(BCFTest, ApplyOfAGoodConnectionStoresItAndSavesThreeBoltSetsAsDefaults) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, true, true, false, false);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  c->onApply();
  EXPECT_EQ(com::Err().Number, 0);
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(host.model().connection(c->idc).finished);
  const hostsim::TypeDefaults& d = host.model().typeDefaults.at(kBCFTypeKey);
  EXPECT_TRUE(d.saved);
  EXPECT_EQ(d.boltDefinitions.size(), 3u);
  EXPECT_TRUE(d.boltDefinitions.count(0) && d.boltDefinitions.count(1) && d.boltDefinitions.count(2));
}

TEST_F(BCFTest, CopyBoltsWithTheSourceConnectionsBoltsAndBuildsNothingOnPairsThatDoNotQualify) {
  using C = clZELM_ConAngBCF;
  checkCopy(&C::ctBoltDiamFAng, &C::ctBoltGradeFAng, &C::ctHoleDiamFAng, {0, 5000, 0}, 4);
}

TEST_F(BCFTest, GenerateCommandTakesTheWebColumnHoleOverOnlyWhenTheColumnBoltsFitIt) {
  struct Case {
    double webHole, expected;
  };
  for (const Case& k : {Case{14, 18}, Case{20, 20}, Case{16, 16}}) {
    auto c = built(Site::Bolted, {true, false, false, false}, [&](const auto& c) {
      set(c->ctBoltDiamFAng, 16);
      set(c->ctHoleDiamFAng, 18);
      set(c->ctHoleDiamWAng, k.webHole);
    });
    com::ObjectPtr stored = c->pparam;
    c->utils->ExchangeParameters(c->idc, stored, 0);

    gGenerateModeBCF = -1;
    c->onGen();
    gGenerateModeBCF = 0;
    EXPECT_EQ(c->ctHoleDiamFAng->NumericValue(), k.expected) << k.webHole;
    EXPECT_EQ(group(c->idc, 4)->holeDiameter, k.expected) << k.webHole;
  }
}

TEST_F(BCFTest, MatchPropertiesRetriesWrongPicksAndCopiesAConnectionOfTheType) {
  checkMatchProperties(&clZELM_ConAngBCF::ctLenFlAng, &clZELM_ConAngBCF::ctBoltDiamW);
}

TEST_F(BCFTest, HoleRangesBoundThreeHolesByTheirBoltsAndLeaveTheWebColumnHoleOpen) {
  auto c = connection(column, beam);
  const std::pair<ParamPtr, ParamPtr> bounded[] = {
      {c->ctBoltDiamW, c->ctHoleDiamW}, {c->ctBoltDiamF, c->ctHoleDiamF}, {c->ctBoltDiamFAng, c->ctHoleDiamFAng}};
  for (const auto& [bolt, hole] : bounded) set(bolt, 20);
  set(c->ctHoleDiamWAng, 10);
  c->SetHoleDiamRange();
  for (const auto& [bolt, hole] : bounded) {
    set(hole, 19);
    EXPECT_FALSE(hole->IsValid(-1)) << hole->ParameterId();
    set(hole, 22);
    EXPECT_TRUE(hole->IsValid(-1)) << hole->ParameterId();
  }
  EXPECT_TRUE(c->ctHoleDiamWAng->IsValid(-1));
}

}  // namespace bcftest

namespace bcftest {

TEST_F(BCFTest, InvertedFlagIsTrueOnlyForFalse) {
  const std::pair<int16_t, int16_t> cases[] = {{0, -1}, {-1, 0}, {1, 0}};
  for (const auto& [in, out] : cases) EXPECT_EQ(clZELM_ConAngBCF::InvBool(in), out) << in;
}

TEST_F(BCFTest, MultipleCopyOntoAPairThatDoesNotQualifyBuildsNothing) {
  auto c = built(Site::Bolted, {true, false, false, false});
  com::ObjectPtr stored = c->pparam;
  c->utils->ExchangeParameters(c->idc, stored, 0);
  const int32_t source = c->idc;

  auto target = std::make_shared<clZELM_ConAngBCF>();
  target->initWithOutForm();
  target->IDmaster = column;
  target->IdSlave = addMember("IPE 300", {0, 0, 5000}, {0, 0, 7000});  // along the column
  target->idc = source;
  const std::size_t before = host.model().ids(hostsim::ObjectType::Connection).size();
  target->onMCopy();
  EXPECT_EQ(target->idc, 0);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), before);

  // A qualifying target gets its own connection from the source's parameters.
  target->IdSlave = addMember("IPE 300", {-3000, 0, 2500}, {-150, 0, 2500});
  target->idc = source;
  target->onMCopy();
  ASSERT_NE(target->idc, 0);
  EXPECT_NE(target->idc, source);
  EXPECT_EQ(boltLists(target->idc), (std::vector<int32_t>{4, 6}));
}

TEST_F(BCFTest, InvalidDialogValuesPrintIncorrectDataAndBuildNothing) {
  auto c = connection(column, beam);
  for (const auto& [id, p] : c->parameterTable()) c->param->Register(p, p->Value(), p->Unit(), id);
  set(c->ctBoltDiamW, 20);
  c->SetHoleDiamRange();
  set(c->ctHoleDiamW, 14);  // below its bolt
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  c->onApply();
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_EQ(c->idc, 0);
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
}

}  // namespace bcftest
