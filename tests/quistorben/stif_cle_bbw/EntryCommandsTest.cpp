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
  set(source->ctWidStif, 95);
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
  EXPECT_EQ(c->ctWidStif->NumericValue(), 95);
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

namespace stifclebbwtest {

// A cope that would leave a flange of the secondary beam in the stiffener's way is refused before anything is built,
// with the field and what it may hold: the least Gap 2 (Gap 4) that reaches into the flange (past its outer face,
// 36.5 from the main flange's inner face), as the whole millimetres the fit is handed (half to even: 36.5 is 36 and
// stops at the face, 36.6 is 37), since a cope ending inside the flange takes it off whole; the widest stiffener the
// cope clears (the main flange's outstand 85.7 and Gap 1 or Gap 5). A flange the stiffener does not reach asks for
// nothing. The stored defaults of old, 47 and 47.5 (short of the flange's inner face, 47.2), build.
TEST_F(StifCleBBWTest, ACopeThatLeavesAFlangeInTheStiffenersWayIsRefused) {
  using C = clZELM_QuistorbenBBW;
  struct Case {
    const char* name;
    double level;  // the secondary's axis above the main beam's
    std::vector<std::pair<StifParam C::*, double>> values;
    bool oneFlange;
    const char* refusal;
  };
  const Case cases[] = {
      {"Gap 2 rounds to the flange's outer face", 0, {{&C::ctGap2, 36.5}}, false,
       "Fit type, Gap 2: allowed 37 .. 32767, for the cope to take the secondary beam's upper flange off where the "
       "stiffener stands (value \"36.5\")"},
      {"Gap 2 rounds into the flange", 0, {{&C::ctGap2, 36.6}}, false, nullptr},
      {"Gap 2 and Gap 4 end 0.2 inside the flanges", 0, {{&C::ctGap2, 47}, {&C::ctGap4, 47}}, false, nullptr},
      {"Gap 2 and Gap 4 round past the flanges", 0, {{&C::ctGap2, 47.5}, {&C::ctGap4, 47.5}}, false, nullptr},
      {"Gap 4 short of the flange", 0, {{&C::ctGap4, 10}}, false,
       "Fit type, Gap 4: allowed 37 .. 32767, for the cope to take the secondary beam's lower flange off where the "
       "stiffener stands (value \"10\")"},
      {"a stiffener wider than the upper flange's cope", 0, {{&C::ctWidStif, 101}}, false,
       "Stiffener, Width: allowed above 0 .. 100, within the cope of the secondary beam's upper flange (its end, "
       "Gap 1 beyond the main beam's flange edge) (value \"101\")"},
      {"than the lower flange's", 0, {{&C::ctGap5, 10}}, false,
       "Stiffener, Width: allowed above 0 .. 95, within the cope of the secondary beam's lower flange (its end, "
       "Gap 5 beyond the main beam's flange edge) (value \"100\")"},
      {"hanging from the upper flange, short of the lower one", 0,
       {{&C::ctGap4, 10}, {&C::ctGap5, 0}, {&C::ctLenStif, 250}}, true, nullptr},
      {"flush on top: the upper flange stands above the stiffener", 50, {{&C::ctGap2, 5}, {&C::ctGap4, 98}}, false,
       nullptr},
      {"flush on top: the lower flange far below", 50, {{&C::ctGap2, 5}}, false,
       "Fit type, Gap 4: allowed 87 .. 32767, for the cope to take the secondary beam's lower flange off where the "
       "stiffener stands (value \"48\")"},
  };
  double x = 500;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    x += 500;
    const int32_t s = addMember("IPE 300", {x, -3000, 3000 + k.level}, {x, -4.3, 3000 + k.level});
    auto c = connection(mainBeam, s);
    for (const auto& [p, v] : k.values) set((*c).*p, v);
    flag(c->ctOneFlan, k.oneFlange);
    flag(c->ctBothFlan, !k.oneFlange);
    ASSERT_TRUE(c->PreGenerate());
    c->pparam->TransferValues(-1);
    const size_t before = host.model().ids().size();
    int32_t a = 0, b = 0;
    if (!k.refusal) {
      EXPECT_NO_THROW(c->onCopy(a, b));
      EXPECT_NE(c->idc, 0);
      continue;
    }
    EXPECT_THROW(c->onCopy(a, b), com::ComError);
    EXPECT_EQ(lines(k.refusal), 1) << host.transcriptText(hostsim::Channel::PrintLine);
    EXPECT_EQ(host.model().ids().size(), before);
  }
}

}  // namespace stifclebbwtest

namespace stifclebbwtest {

// A stored chamfer is cut from each flange of the IPE 400 (373 between them) along the plate: the two must leave the
// 10 plate an edge on the main web at least as long as it is thick, or its outline would fold over itself (two 187
// chamfers run past each other). A copy of a set storing one longer is refused naming the most, nothing built; 181
// builds, welded. A stored chamfer below the root radius is no refusal: it is cut at the least that clears it.
TEST_F(StifCleBBWTest, AStoredChamferThatLeavesTheWebNoEdgeIsRefused) {
  const std::pair<double, const char*> cases[] = {
      {187, "Stiffener, Chamfer: allowed 21 .. 181 to keep the stiffener clear of the main beam's root radius and an "
            "edge along the main web between its two chamfers as long as the plate is thick (value \"187\")"},
      {182, "Stiffener, Chamfer: allowed 21 .. 181 to keep the stiffener clear of the main beam's root radius and an "
            "edge along the main web between its two chamfers as long as the plate is thick (value \"182\")"},
      {181, nullptr},
      {10, nullptr}};
  double x = 500;
  for (const auto& [chamfer, refusal] : cases) {
    SCOPED_TRACE(chamfer);
    x += 500;
    const int32_t s = addMember("IPE 300", {x, -3000, 3000}, {x, -4.3, 3000});
    auto c = connection(mainBeam, s, false);  // welded: no bolt rows to keep beside the chamfers
    set(c->ctChamStif, chamfer);
    ASSERT_TRUE(c->PreGenerate());
    c->pparam->TransferValues(-1);
    const size_t before = host.model().ids().size();
    int32_t a = 0, b = 0;
    if (!refusal) {
      EXPECT_NO_THROW(c->onCopy(a, b));
      EXPECT_NE(c->idc, 0);
      continue;
    }
    EXPECT_THROW(c->onCopy(a, b), com::ComError);
    EXPECT_EQ(lines(refusal), 1) << host.transcriptText(hostsim::Channel::PrintLine);
    EXPECT_EQ(host.model().ids().size(), before);
  }
}

}  // namespace stifclebbwtest
