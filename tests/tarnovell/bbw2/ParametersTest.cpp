// The dialog-less parameter table, the hole-diameter bounds and Match properties.
#include <set>

#include "BBW2Fixture.h"
#include "host/ZeLMStructureService.h"

namespace bbw2test {

class BBW2ParametersTest : public BBW2Test {};

TEST_F(BBW2ParametersTest, RegistersIdsOneTo107OnceInTheTablesOrder) {
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  c->initWithOutForm();
  const auto table = c->parameterTable();
  ASSERT_EQ(table.size(), 107u);
  std::set<int32_t> ids;
  for (const auto& [id, p] : table) {
    EXPECT_EQ(p->ParameterId(), id);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 107u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 107);
  // The order: the material, the first section, the leg option, …, and the slot values last, main beam first.
  const std::vector<int32_t> head{1, 16, 98, 17, 18, 19, 20, 21, 22, 23, 2, 3, 4, 5, 6};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(table[i].first, head[i]) << i;
  const std::vector<int32_t> tail{97, 105, 106, 107, 102, 103, 104, 99, 100, 101};
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(table[97 + i].first, tail[i]) << i;
}

TEST_F(BBW2ParametersTest, DefaultsUnitsAndKindsWithoutADialog) {
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  c->initWithOutForm();
  EXPECT_EQ(c->ctcboMaterial->Value().toString(), c->struct_->DefaultProfileMaterial());
  EXPECT_EQ(c->ctcboFirstGrade->Value().toString(), c->struct_->DefaultBoltGrade());
  EXPECT_EQ(c->ctcboMainGrade->Value().toString(), c->struct_->DefaultBoltGrade());
  EXPECT_DOUBLE_EQ(c->cttxtFirstL1->NumericValue(), 120);
  EXPECT_DOUBLE_EQ(c->cttxtFitFirstUpWebToMain->NumericValue(), 5);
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
  c->SetHoleDiamRange();
  EXPECT_FALSE(c->cttxtHoleDiamFirst->IsValid(-1));
  c->cttxtHoleDiamFirst->SetNumericValue(com::Variant(22.0), -1);
  EXPECT_TRUE(c->cttxtHoleDiamFirst->IsValid(-1));
}

}  // namespace bbw2test
