// The parameter table registered without a dialog, and the entry commands: Update, Copy and multiple copy of stored
// connections of every site option, Apply and OK with the generation succeeding and failing, invalid values.
#include <map>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/quistorben/stif_ang_flan/StifAngFlanFixture.h"

namespace stifangflantest {
namespace {

// A structure service whose welds fail, after the record exists and the session has begun.
class FailingFlanWelds : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  using hostsim::ZeLMStructureServiceImpl::CreateWeld;
  int32_t CreateWeld(int32_t, int32_t, int32_t, double, int32_t, int16_t, int32_t) override {
    throw com::ComError::fail("the weld cannot be made");
  }
};

class EntryCommands : public StifAngFlanTest {
 protected:
  // A stored connection of the option, its web bolts M20 8.8 and its flange bolt M16 10.9, as a Copy of nothing
  // makes it.
  int32_t stored(int32_t slave, const char* optionName) {
    auto c = connection(mainBeam, slave);
    const std::map<std::string, FlanParamPtr> options{{"Bolted", c->ctBolted},
                                                      {"WeldedMain", c->ctWeldedMain},
                                                      {"WeldedBeam", c->ctWeldedBeam},
                                                      {"WeldedBoth", c->ctWeldedBoth}};
    option(*c, options.at(optionName));
    c->ctWeldMain->Text(com::Variant("11"));
    c->bolt->SetDiameterAndGrade(20, "8.8", c->struct_);
    c->BoltF->SetDiameterAndGrade(16, "10.9", c->struct_);
    int32_t none = 0, source = 0;
    c->onCopy(none, source);
    EXPECT_NE(c->idc, 0);
    return c->idc;
  }
  std::string picture(int32_t idc) const {
    std::string out;
    auto num = [](double v) { return std::to_string(std::lround(v * 1000)); };
    for (int32_t id : host.model().connection(idc).generated) {
      if (!host.model().isLive(id)) continue;
      const hostsim::Object& o = object(id);
      if (o.member) out += "angle " + o.member->section + num(o.member->start[0]) + ";";
      if (o.bolts) {
        out += "bolts " + o.bolts->definition;
        for (const auto& p : o.bolts->positions) out += " " + num(p[0]) + "," + num(p[1]);
        out += ";";
      }
      if (o.weld) out += "weld " + std::to_string(o.weld->index) + " type " + std::to_string(o.weld->type) + ";";
    }
    return out;
  }
  // The dialog's set with the type's parameters in it, as the dialog's binding leaves it.
  void dialogSet(clZELM_ConStifAngFlan& c) {
    for (const StifAngFlanParameterRow& r : clZELM_ConStifAngFlan::parameterRows()) {
      const FlanParamPtr p = c.parameter(r.id);
      c.param->Register(p, p->Value(), r.unit, r.id);
    }
  }
  const hostsim::ConnectionRecord& record(int32_t idc) const { return host.model().connection(idc); }
};

TEST_F(EntryCommands, RegistrationWithoutDialogFollowsTheTable) {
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

TEST_F(EntryCommands, HoleDiameterIsBoundedByTheWebBolt) {
  auto c = fresh(mainBeam, fromMinusY);
  set(c->ctBoltDiam, 16);
  set(c->ctBoltDiamF, 24);
  c->SetHoleDiamRange();
  set(c->ctHoleDiam, 15);
  EXPECT_FALSE(c->ctHoleDiam->IsValid(-1));
  set(c->ctHoleDiam, 16);
  EXPECT_TRUE(c->ctHoleDiam->IsValid(-1));
}

TEST_F(EntryCommands, UpdateRebuildsEveryOptionWithItsStoredBolts) {
  for (const char* opt : {"Bolted", "WeldedMain", "WeldedBeam", "WeldedBoth"}) {
    SCOPED_TRACE(opt);
    const int32_t idc = stored(fromMinusY, opt);
    const std::string before = picture(idc);
    ASSERT_NE(before.find("angle"), std::string::npos);
    auto u = fresh(mainBeam, fromMinusY, idc);
    u->onGen();
    EXPECT_EQ(u->idc, idc);
    EXPECT_EQ(picture(idc), before);
    EXPECT_TRUE(record(idc).finished);
    const std::string o(opt);
    EXPECT_EQ(before.find("M20 8.8") != std::string::npos, o == "Bolted" || o == "WeldedMain");
    EXPECT_EQ(before.find("M16 10.9") != std::string::npos, o == "Bolted" || o == "WeldedBeam");
    EXPECT_EQ(record(idc).parameters.at(17).toString(), o == "Bolted" || o == "WeldedMain" ? "M20 8.8" : "0");
    EXPECT_EQ(record(idc).parameters.at(24).toString(), o == "Bolted" || o == "WeldedBeam" ? "M16 10.9" : "0");
  }
}

TEST_F(EntryCommands, CopyAndMultipleCopyBuildTheSourceWithItsBoltsOnOtherMembers) {
  for (const char* opt : {"Bolted", "WeldedMain", "WeldedBeam", "WeldedBoth"}) {
    SCOPED_TRACE(opt);
    const int32_t source = stored(fromMinusY, opt);
    const std::string sourcePicture = picture(source);

    auto copy = fresh(mainBeam, fromPlusY);
    int32_t none = 0, from = source;
    copy->onCopy(none, from);
    ASSERT_NE(copy->idc, 0);
    EXPECT_NE(copy->idc, source);
    EXPECT_EQ(record(copy->idc).members, (std::vector<int32_t>{mainBeam, fromPlusY}));
    EXPECT_TRUE(record(copy->idc).finished);

    auto multi = fresh(mainBeam, fromPlusY, source);
    multi->onMCopy();
    ASSERT_NE(multi->idc, 0);
    EXPECT_NE(multi->idc, copy->idc);
    EXPECT_EQ(picture(multi->idc), picture(copy->idc));
    EXPECT_EQ(picture(source), sourcePicture);
    // Same bolts and welds as the source: only the positions differ.
    for (int32_t id : {copy->idc, multi->idc}) {
      EXPECT_EQ(record(id).parameters.at(17).toString(), record(source).parameters.at(17).toString());
      EXPECT_EQ(record(id).parameters.at(24).toString(), record(source).parameters.at(24).toString());
      EXPECT_EQ(weldMarks(id).size(), weldMarks(source).size());
    }
  }
}

TEST_F(EntryCommands, ApplyStoresSavesAndFinishesAndTwoAppliesKeepOneConnection) {
  auto c = connection(mainBeam, fromMinusY);
  dialogSet(*c);
  c->onApply();
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(record(c->idc).finished);
  EXPECT_EQ(record(c->idc).parameters.at(3).toString(), "L 50x5");
  EXPECT_TRUE(host.model().typeDefaults.at(kStifAngFlanTypeKey).saved);
  const int32_t idc = c->idc;
  const std::string first = picture(idc);
  c->onOk();
  EXPECT_EQ(c->idc, idc);
  EXPECT_EQ(picture(idc), first);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
}

TEST_F(EntryCommands, FailedGenerationStoresNothingAndLeavesItsFailurePending) {
  for (const bool ok : {false, true}) {
    auto c = connection(mainBeam, fromMinusY);
    option(*c, c->ctWeldedBoth);
    dialogSet(*c);
    c->struct_ = std::make_shared<FailingFlanWelds>(host);
    if (ok) c->onOk();
    else c->onApply();
    EXPECT_EQ(com::Err().Description, "the weld cannot be made");
    com::Err().Clear();
    EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
    auto session = host.activeSession.lock();
    EXPECT_TRUE(!session || session->finished());
    ASSERT_NE(c->idc, 0);
    EXPECT_FALSE(record(c->idc).finished);
    EXPECT_TRUE(record(c->idc).parameters.empty());
    EXPECT_FALSE(host.model().typeDefaults.count(kStifAngFlanTypeKey) &&
                 host.model().typeDefaults.at(kStifAngFlanTypeKey).saved);
  }
}

TEST_F(EntryCommands, InvalidValuesPrintIncorrectDataAndBuildNothing) {
  auto c = connection(mainBeam, fromMinusY);
  dialogSet(*c);
  set(c->ctBoltDiam, 16);
  c->SetHoleDiamRange();
  set(c->ctHoleDiam, 14);
  c->onApply();
  EXPECT_EQ(c->idc, 0);
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
}

}  // namespace
}  // namespace stifangflantest
