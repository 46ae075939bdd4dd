// Match properties through the dialog's bolt combos, reached by the hook a dialog sets (here a test form), and the
// dialog-less Copy that builds nothing on members the type refuses.
#include "StifCleBBWFixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "platform/forms/Forms.h"
#include "quistorben/commands/Start.h"

namespace stifclebbwtest {

namespace {

// Stands for the dialog: its bolt diameter and grade combos.
class BoltCombosForm : public forms::SingleInstanceForm<BoltCombosForm> {
 public:
  BoltCombosForm() : SingleInstanceForm("frmTestBoltCombos") {
    cboBoltDiam = add<forms::ComboBox>("cboBoltDiam");
    cboGrade = add<forms::ComboBox>("cboGrade");
  }
  forms::ComboBox* cboBoltDiam;
  forms::ComboBox* cboGrade;
};

}  // namespace

TEST_F(StifCleBBWTest, MatchPropertiesTakesAStoredConnectionIntoTheDialogAndItsCombos) {
  auto source = connection(mainBeam, fromMinusY);
  set(source->ctWidStif, 120);
  source->bolt->SetDiameterAndGrade(20, "8.8", source->struct_);
  ASSERT_TRUE(source->PreGenerate());
  source->pparam->TransferValues(-1);
  int32_t a = 0, b = 0;
  source->onCopy(a, b);
  ASSERT_NE(source->idc, 0);

  auto form = BoltCombosForm::instance();
  auto c = std::make_shared<clZELM_QuistorbenBBW>();
  for (const auto& r : c->parameterTable()) c->param->Register((*c).*(r.member), r.defaultValue, r.unit, r.id);
  c->boltCombos = [form] { return std::pair{form->cboBoltDiam, form->cboGrade}; };
  host.queuePick(mainBeam);     // a member: not a connection
  host.queuePick(source->idc);  // the connection
  std::string prompt = "Select Connection:", notConnection = "Selected item is not Connection.",
              otherType = "Type of selected connection is diferent.";
  c->MatchProperties(prompt, notConnection, otherType);
  EXPECT_EQ(prompts(notConnection), 1);
  EXPECT_EQ(c->ctWidStif->NumericValue(), 120);
  EXPECT_TRUE(c->bolt->IsBound());
  EXPECT_GT(form->cboBoltDiam->ListCount(), 0);
  EXPECT_EQ(c->bolt->Diameter(), 20);

  // Escape changes nothing.
  set(c->ctWidStif, 90);
  host.queuePick(-1);
  c->MatchProperties(prompt, notConnection, otherType);
  EXPECT_EQ(c->ctWidStif->NumericValue(), 90);
  forms::Unload<BoltCombosForm>();
}

TEST_F(StifCleBBWTest, CopyOnRefusedMembersBuildsNothingAndTellsTheHostNothing) {
  installStifCleBBWConnectionClass();
  const int32_t parallel = addMember("IPE 300", {0, -1000, 3000}, {3000, -1000, 3000});
  const size_t before = host.model().ids().size();
  host.command.members = {mainBeam, parallel};
  host.command.referenceId = mainBeam;
  Start::CopyQuistorbenBBW();
  EXPECT_EQ(host.model().ids().size(), before);
  EXPECT_EQ(host.command.state, 0);
  EXPECT_EQ(prompts(kRefused), 1);
}

}  // namespace stifclebbwtest

namespace stifclebbwtest {

class StifCleBBWApplyTest : public StifCleBBWTest {
 protected:
  // An object whose dialog set knows the parameters, with the values of a buildable bolted stiffener.
  std::shared_ptr<clZELM_QuistorbenBBW> dialogConnection() {
    auto c = connection(mainBeam, fromMinusY);
    for (const auto& r : c->parameterTable()) c->param->Register((*c).*(r.member), ((*c).*(r.member))->Value(), r.unit, r.id);
    EXPECT_TRUE(c->PreGenerate());
    return c;
  }
};

TEST_F(StifCleBBWApplyTest, ApplyBuildsStoresAndSavesTheDefaults) {
  auto c = dialogConnection();
  c->onApply();
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(host.model().get(c->idc).connection->finished);
  EXPECT_FALSE(host.model().get(c->idc).connection->parameters.empty());
  EXPECT_TRUE(host.model().typeDefaults.at(kStifCleBBWDefaultsKey).saved);
}

TEST_F(StifCleBBWApplyTest, InvalidValuesBuildNothing) {
  auto c = dialogConnection();
  set(c->ctBoltDiam, 20);
  set(c->ctHoleDiam, 14);
  c->SetHoleDiamRange();
  c->onApply();
  EXPECT_EQ(lines("Incorrect data"), 1);
  EXPECT_EQ(c->idc, 0);
  EXPECT_FALSE(host.model().typeDefaults.count(kStifCleBBWDefaultsKey) &&
               host.model().typeDefaults.at(kStifCleBBWDefaultsKey).saved);
}

TEST_F(StifCleBBWApplyTest, FailedGenerationStoresNothingAndLeavesTheFailurePending) {
  auto c = dialogConnection();
  set(c->ctThickStif, 0);
  c->onOk();
  EXPECT_TRUE(com::Err().pending());
  ASSERT_NE(c->idc, 0);
  EXPECT_FALSE(host.model().get(c->idc).connection->finished);
  EXPECT_TRUE(host.model().get(c->idc).connection->parameters.empty());
  EXPECT_FALSE(host.model().typeDefaults.count(kStifCleBBWDefaultsKey) &&
               host.model().typeDefaults.at(kStifCleBBWDefaultsKey).saved);
}

}  // namespace stifclebbwtest
