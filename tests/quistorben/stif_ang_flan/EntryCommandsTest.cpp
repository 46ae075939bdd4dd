// The parameter table registered without a dialog; the entry commands (Update, Copy and multiple copy of stored
// connections of every site option, Apply and OK with the generation succeeding and failing, invalid values) through
// the suites the angle stiffeners share.
#include "host/ZeLMParamSet.h"
#include "tests/quistorben/stif_ang_flan/StifAngFlanFixture.h"
#include "tests/quistorben/support/StiffenerEntryCommandsTests.h"

namespace stifangflantest {
namespace {

TEST_F(StifAngFlanTest, RegistrationWithoutDialogFollowsTheTable) {
  auto c = std::make_shared<clZELM_ConStifAngFlan>();
  c->initWithOutForm();
  const auto& rows = clZELM_ConStifAngFlan::parameterRows();
  ASSERT_EQ(rows.size(), 32u);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].id, int32_t(i + 1));
    const FlanParamPtr p = c->parameter(rows[i].id);
    EXPECT_EQ(p->ParameterId(), rows[i].id);
    EXPECT_EQ(p->Unit(), rows[i].unit);
    EXPECT_EQ(p->ValueType() == 8, rows[i].text);
    EXPECT_EQ(p->SpacingListFlag() != 0, rows[i].id == 9);
  }
  // The defaults without a dialog.
  EXPECT_EQ(c->ctTypAng->Value().toString(), "HEA 100");
  EXPECT_EQ(c->ctLenAng->NumericValue(), 100);
  EXPECT_TRUE(c->ctLeftAng->Value().toBool());
  EXPECT_FALSE(c->ctRightAng->Value().toBool());
  EXPECT_TRUE(c->ctBolted->Value().toBool());
  EXPECT_EQ(c->ctHoleDiam->NumericValue(), 14);
  EXPECT_EQ(c->ctBoltDiam->NumericValue(), 12);
  EXPECT_EQ(c->ctBoltGrade->Value().toString(), "4.6");
  EXPECT_EQ(c->ctBoltGradeF->Value().toString(), "4.6");
  EXPECT_EQ(c->ctMaterial->Value().toString(), "0");
  EXPECT_EQ(c->ctWeldSec->Value().toString(), "");
}

}  // namespace
}  // namespace stifangflantest

ANGLE_ENTRY_COMMAND_TESTS(StifAngFlan, stifangflantest::StifAngFlanTest)
ANGLE_ENTRY_COPY_TESTS(StifAngFlan, stifangflantest::StifAngFlanTest)
