// The entry commands' steps only this type has: the generate command's hole take-over, the hole ranges, multiple
// copy and the check of the dialog's values.

#include "BCFFixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMStructureService.h"

namespace bcftest {

TEST_F(BCFTest, GenerateCommandTakesTheWebColumnHoleOverOnlyWhenTheColumnBoltsFitIt) {
  struct Case {
    double webHole, expected;
  };
  // A web hole of 14 is smaller than the 16 bolt, so the hole of 18 stays; 20 and 16 both admit
  // the bolt and replace it, an equal diameter counting as a fit.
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
    // The mode is a global that outlives the connection, so it goes back to 0 before the next case
    // builds.
    gGenerateModeBCF = 0;
    EXPECT_EQ(c->ctHoleDiamFAng->NumericValue(), k.expected) << k.webHole;
    // The built group is checked as well as the parameter, to show that the diameter reached the
    // model.
    EXPECT_EQ(group(c->idc, 4)->holeDiameter, k.expected) << k.webHole;
  }
}

TEST_F(BCFTest, HoleRangesBoundThreeHolesByTheirBoltsAndLeaveTheWebColumnHoleOpen) {
  auto c = connection(column, beam);
  const std::pair<ParamPtr, ParamPtr> bounded[] = {
      {c->ctBoltDiamW, c->ctHoleDiamW}, {c->ctBoltDiamF, c->ctHoleDiamF}, {c->ctBoltDiamFAng, c->ctHoleDiamFAng}};
  for (const auto& [bolt, hole] : bounded) set(bolt, 20);
  set(c->ctHoleDiamWAng, 10);
  // The ranges come from the bolt diameters, so the bolts are set first: with 20, a hole of 19 is
  // refused and 22 passes.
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
  // Any nonzero input counts as true: 1 gives 0 just as -1 does, where a bitwise complement would
  // give -2.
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
  // The target starts out carrying the source's id, so the 0 expected below shows that a refused
  // copy lets go of it.
  target->idc = source;
  const std::size_t before = host.model().ids(hostsim::ObjectType::Connection).size();
  target->onMCopy();
  EXPECT_EQ(target->idc, 0);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), before);

  // A qualifying target gets its own connection from the source's parameters.
  target->IdSlave = addMember("IPE 300", {-3000, 0, 2500}, {-150, 0, 2500});
  // The refused copy cleared the id, so the source has to be named again.
  target->idc = source;
  target->onMCopy();
  ASSERT_NE(target->idc, 0);
  EXPECT_NE(target->idc, source);
  // The single left cleat gives its column group, 4, and the beam web group, 6; list 5 would need
  // the right cleat.
  EXPECT_EQ(boltLists(target->idc), (std::vector<int32_t>{4, 6}));
}

TEST_F(BCFTest, InvalidDialogValuesPrintIncorrectDataAndBuildNothing) {
  auto c = connection(column, beam);
  for (const auto& [id, p] : c->parameterTable()) c->param->Register(p, p->Value(), p->Unit(), id);
  set(c->ctBoltDiamW, 20);
  c->SetHoleDiamRange();
  set(c->ctHoleDiamW, 14);  // below its bolt
  // The members themselves pass, so the refusal below comes from the hole value.
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  c->onApply();
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_EQ(c->idc, 0);
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
}

}  // namespace bcftest
