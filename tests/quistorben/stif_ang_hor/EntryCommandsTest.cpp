// The parameter table registered without a dialog, and the entry commands: Update, Copy and multiple copy of stored
// connections (a "Welded to both" one included), Apply and OK with the generation succeeding and failing.
#include <map>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/quistorben/stif_ang_hor/StifAngHorFixture.h"

namespace stifanghortest {
namespace {

// A structure service whose welds fail, after the record exists and the session has begun.
class FailingWelds : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  using hostsim::ZeLMStructureServiceImpl::CreateWeld;
  int32_t CreateWeld(int32_t, int32_t, int32_t, double, int32_t, int16_t, int32_t) override {
    throw com::ComError::fail("the weld cannot be made");
  }
};

class EntryCommands : public StifAngHorTest {
 protected:
  // A stored connection of the option, bolted with M20 8.8, as a Copy of nothing makes it.
  int32_t stored(int32_t slave, const char* optionName) {
    auto c = connection(mainBeam, slave);
    for (const StifParamPtr& p : {c->ctBolted, c->ctWelded, c->ctWeldBeam, c->ctWeldBoth})
      flag(p, false);
    const std::map<std::string, StifParamPtr> options{
        {"Bolted", c->ctBolted}, {"Welded", c->ctWelded}, {"WeldBeam", c->ctWeldBeam}, {"WeldBoth", c->ctWeldBoth}};
    flag(options.at(optionName), true);
    c->ctWeldMain->Text(com::Variant("11"));
    c->bolt->SetDiameterAndGrade(20, "8.8", c->struct_);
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
      if (o.plate) out += "plate " + num(o.plate->origin[0]) + "," + num(o.plate->origin[1]) + ";";
      if (o.member) out += "angle " + o.member->section + num(o.member->start[1]) + ";";
      if (o.bolts) {
        out += "bolts " + o.bolts->definition;
        for (const auto& p : o.bolts->positions) out += " " + num(p[1]);
        out += ";";
      }
      if (o.weld) out += "weld " + std::to_string(o.weld->index) + " type " + std::to_string(o.weld->type) + ";";
    }
    return out;
  }
  // The dialog's set with the type's parameters in it, as the dialog's binding leaves it.
  void dialogSet(clZELM_ConStifAngHor& c) {
    for (const auto& [id, p] : c.parameterTable()) c.param->Register(p, p->Value(), "mm", id);
  }
  const hostsim::ConnectionRecord& record(int32_t idc) const { return host.model().connection(idc); }
};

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

TEST_F(EntryCommands, HoleDiameterIsBoundedByTheBolt) {
  auto c = fresh(mainBeam, fromMinusY);
  set(c->ctBoltDiam, 12);
  c->SetHoleDiamRange();
  set(c->ctHoleDiam, 11);
  EXPECT_FALSE(c->ctHoleDiam->IsValid(-1));
  set(c->ctHoleDiam, 12);
  EXPECT_TRUE(c->ctHoleDiam->IsValid(-1));
}

TEST_F(EntryCommands, UpdateRebuildsFromTheStoredParametersForEveryOption) {
  for (const char* opt : {"Bolted", "Welded", "WeldBeam", "WeldBoth"}) {
    SCOPED_TRACE(opt);
    const int32_t idc = stored(fromMinusY, opt);
    const std::string before = picture(idc);
    auto u = fresh(mainBeam, fromMinusY, idc);
    u->onGen();
    EXPECT_EQ(u->idc, idc);
    EXPECT_EQ(picture(idc), before);
    EXPECT_NE(before.find("weld 6 type 11"), std::string::npos);
    EXPECT_TRUE(record(idc).finished);
    if (std::string(opt) != "WeldBoth") { EXPECT_NE(before.find("M20 8.8"), std::string::npos); }
  }
}

TEST_F(EntryCommands, CopyAndMultipleCopyBuildTheSourceOnOtherMembers) {
  const int32_t source = stored(fromMinusY, "Bolted");
  const std::string sourcePicture = picture(source);

  // A copy bolts as its source does.
  auto copy = fresh(mainBeam, fromPlusY);
  int32_t none = 0, from = source;
  copy->onCopy(none, from);
  ASSERT_NE(copy->idc, 0);
  EXPECT_NE(copy->idc, source);
  EXPECT_EQ(record(copy->idc).members, (std::vector<int32_t>{mainBeam, fromPlusY}));
  for (int32_t g : generated(copy->idc, hostsim::ObjectType::BoltGroup)) EXPECT_EQ(object(g).bolts->definition, "M20 8.8");
  EXPECT_EQ(record(copy->idc).parameters.at(33).toString(), "M20 8.8");
  EXPECT_TRUE(record(copy->idc).finished);

  // A multiple copy reads the source and makes a new record.
  auto multi = fresh(mainBeam, fromPlusY, source);
  multi->onMCopy();
  ASSERT_NE(multi->idc, 0);
  EXPECT_NE(multi->idc, source);
  EXPECT_NE(multi->idc, copy->idc);
  EXPECT_EQ(picture(multi->idc), picture(copy->idc));
  EXPECT_EQ(picture(source), sourcePicture);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 3u);
}

TEST_F(EntryCommands, WeldedToBothCopiesAndMultipleCopiesBuildTheirWelds) {
  const int32_t source = stored(fromMinusY, "WeldBoth");
  EXPECT_EQ(record(source).parameters.at(33).toString(), "0");
  auto copy = fresh(mainBeam, fromPlusY);
  int32_t none = 0, from = source;
  copy->onCopy(none, from);
  EXPECT_EQ(weldMarks(copy->idc), (std::vector<int32_t>{4, 5, 6}));
  auto multi = fresh(mainBeam, fromPlusY, source);
  multi->onMCopy();
  EXPECT_EQ(weldMarks(multi->idc), (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(EntryCommands, ApplyStoresSavesAndFinishesAndTwoAppliesKeepOneConnection) {
  auto c = connection(mainBeam, fromMinusY);
  dialogSet(*c);
  c->onApply();
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(record(c->idc).finished);
  EXPECT_EQ(record(c->idc).parameters.at(12).toString(), "L 50x5");
  EXPECT_TRUE(host.model().typeDefaults.at(kStifAngHorTypeKey).saved);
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
    dialogSet(*c);
    c->struct_ = std::make_shared<FailingWelds>(host);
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
    EXPECT_FALSE(host.model().typeDefaults.count(kStifAngHorTypeKey) &&
                 host.model().typeDefaults.at(kStifAngHorTypeKey).saved);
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
}  // namespace stifanghortest
