// The parameter table registered without a dialog, and the entry commands: Update, Copy and multiple copy of stored
// bolted and welded connections, Apply and OK with the generation succeeding and failing, Match properties.
#include <map>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/quistorben/stif_ang_vert/StifAngVertFixture.h"

namespace stifangverttest {
namespace {

// A structure service whose welds fail, after the record exists and the session has begun.
class FailingVertWelds : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  using hostsim::ZeLMStructureServiceImpl::CreateWeld;
  int32_t CreateWeld(int32_t, int32_t, int32_t, double, int32_t, int16_t, int32_t) override {
    throw com::ComError::fail("the weld cannot be made");
  }
};

class EntryCommands : public StifAngVertTest {
 protected:
  // A stored connection, bolted with M20 8.8 or welded, as a Copy of nothing makes it.
  int32_t stored(int32_t slave, bool bolted) {
    auto c = connection(mainBeam, slave);
    option(*c, bolted);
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
        for (const auto& p : o.bolts->positions) out += " " + num(p[2]);
        out += ";";
      }
      if (o.weld) out += "weld " + std::to_string(o.weld->index) + " type " + std::to_string(o.weld->type) + ";";
    }
    return out;
  }
  // The dialog's set with the type's parameters in it, as the dialog's binding leaves it.
  void dialogSet(clZELM_ConStifAngVert& c) {
    for (const auto& r : clZELM_ConStifAngVert::parameterRows()) {
      const VertParamPtr& p = c.*(r.member);
      c.param->Register(p, p->Value(), "mm", r.id);
    }
  }
  const hostsim::ConnectionRecord& record(int32_t idc) const { return host.model().connection(idc); }
  int redraws() const {
    return static_cast<int>(std::count(host.events.begin(), host.events.end(), std::string("Regenerate 0")));
  }
};

TEST_F(EntryCommands, RegistrationWithoutDialogFollowsTheTable) {
  auto c = fresh(mainBeam, fromMinusY);
  std::vector<int32_t> ids;
  for (int i = 1; i <= 25; ++i) ids.push_back(i);
  for (int i : {27, 29, 31, 32, 33, 34, 35, 36, 37, 38, 43, 44}) ids.push_back(i);
  std::vector<int32_t> got;
  std::map<int32_t, VertParamPtr> byId;
  for (const auto& r : clZELM_ConStifAngVert::parameterRows()) {
    const VertParamPtr& p = (*c).*(r.member);
    got.push_back(r.id);
    byId[r.id] = p;
    EXPECT_EQ(p->ParameterId(), r.id);
  }
  EXPECT_EQ(got, ids);
  EXPECT_EQ(got.size(), 37u);
  const std::vector<int32_t> lengths{6, 7, 8, 9, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 29, 31, 36, 37, 38, 44};
  for (int32_t id : ids) {
    const bool length = std::find(lengths.begin(), lengths.end(), id) != lengths.end();
    EXPECT_EQ(byId[id]->Unit(), length ? "mm" : "***") << id;
    const bool text = id == 1 || id == 10 || id == 32;
    if (text) EXPECT_EQ(byId[id]->ValueType(), 8) << id;
    else EXPECT_NE(byId[id]->ValueType(), 8) << id;
  }
  EXPECT_EQ(c->ctDistRows->SpacingListFlag(), -1);
  // The defaults without a dialog: welded, at the left edge.
  EXPECT_TRUE(c->ctWelded->Value().toBool());
  EXPECT_FALSE(c->ctBolted->Value().toBool());
  EXPECT_TRUE(c->ctLeft->Value().toBool());
  EXPECT_TRUE(c->ctBothFlan->Value().toBool());
  EXPECT_FALSE(c->ctReverse->Value().toBool());
  const std::map<int32_t, double> numbers{{9, 100}, {11, 30}, {12, 10}, {21, 50}, {27, 2},  {29, 14},
                                          {31, 12}, {36, 3},  {37, 3},  {38, 3},  {44, 10}, {6, 0}};
  for (const auto& [id, v] : numbers) EXPECT_EQ(byId[id]->NumericValue(), v) << id;
  EXPECT_EQ(c->ctBoltGrade->Value().toString(), "4.8");
  EXPECT_EQ(c->ctTypAng->Value().toString(), "");
}

TEST_F(EntryCommands, DefaultBoltOfTheTablesIsInTheCatalogue) {
  auto c = fresh(mainBeam, fromMinusY);
  EXPECT_GT(c->struct_->BoltDataId("M16 4.8"), 0);
  EXPECT_GT(c->struct_->BoltDataId("M12 4.8"), 0);
  // The grades known before keep their ids.
  EXPECT_EQ(c->struct_->BoltDataId("M10 4.6"), 1);
  EXPECT_EQ(c->struct_->BoltDataId("M12 5.6"), 6);
}

TEST_F(EntryCommands, UpdateRebuildsBoltedAndWeldedConnections) {
  for (bool bolted : {true, false}) {
    SCOPED_TRACE(bolted ? "bolted" : "welded");
    const int32_t idc = stored(fromMinusY, bolted);
    const std::string before = picture(idc);
    EXPECT_EQ(record(idc).parameters.at(43).toString(), bolted ? "M20 8.8" : "0");
    auto u = fresh(mainBeam, fromMinusY, idc);
    u->onGen();
    EXPECT_EQ(u->idc, idc);
    EXPECT_EQ(picture(idc), before);
    EXPECT_NE(before.find("weld 5 type 11"), std::string::npos);
    EXPECT_NE(before.find(bolted ? "bolts M20 8.8" : "weld 3"), std::string::npos);
    EXPECT_TRUE(record(idc).finished);
  }
}

TEST_F(EntryCommands, CopyAndMultipleCopyBuildTheSourceOnOtherMembers) {
  for (bool bolted : {true, false}) {
    SCOPED_TRACE(bolted ? "bolted" : "welded");
    const int32_t source = stored(fromMinusY, bolted);
    const std::string sourcePicture = picture(source);

    // A copy bolts as its source does.
    auto copy = fresh(mainBeam, fromPlusY);
    int32_t none = 0, from = source;
    copy->onCopy(none, from);
    ASSERT_NE(copy->idc, 0);
    EXPECT_NE(copy->idc, source);
    EXPECT_EQ(record(copy->idc).members, (std::vector<int32_t>{mainBeam, fromPlusY}));
    if (bolted) {
      for (int32_t g : generated(copy->idc, hostsim::ObjectType::BoltGroup))
        EXPECT_EQ(object(g).bolts->definition, "M20 8.8");
    } else {
      EXPECT_EQ(weldMarks(copy->idc), (std::vector<int32_t>{3, 4, 5}));
    }
    EXPECT_TRUE(record(copy->idc).finished);

    auto multi = fresh(mainBeam, fromPlusY, source);
    multi->onMCopy();
    ASSERT_NE(multi->idc, 0);
    EXPECT_NE(multi->idc, source);
    EXPECT_NE(multi->idc, copy->idc);
    EXPECT_EQ(picture(multi->idc), picture(copy->idc));
    EXPECT_EQ(picture(source), sourcePicture);
  }
}

TEST_F(EntryCommands, ApplyRedrawsOkDoesNotAndTwoAppliesKeepOneConnection) {
  auto c = connection(mainBeam, fromMinusY);
  dialogSet(*c);
  c->onApply();
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(record(c->idc).finished);
  EXPECT_EQ(record(c->idc).parameters.at(10).toString(), "L 50x5");
  EXPECT_TRUE(host.model().typeDefaults.at(kStifAngVertTypeKey).saved);
  EXPECT_EQ(redraws(), 1);
  const int32_t idc = c->idc;
  const std::string first = picture(idc);
  c->onOk();
  EXPECT_EQ(redraws(), 1);
  EXPECT_EQ(c->idc, idc);
  EXPECT_EQ(picture(idc), first);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
}

TEST_F(EntryCommands, FailedGenerationStoresNothingAndLeavesItsFailurePending) {
  for (const bool ok : {false, true}) {
    auto c = connection(mainBeam, fromMinusY);
    dialogSet(*c);
    c->struct_ = std::make_shared<FailingVertWelds>(host);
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
    EXPECT_FALSE(host.model().typeDefaults.count(kStifAngVertTypeKey) &&
                 host.model().typeDefaults.at(kStifAngVertTypeKey).saved);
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

TEST_F(EntryCommands, HoleDiameterIsBoundedByTheBolt) {
  auto c = fresh(mainBeam, fromMinusY);
  set(c->ctBoltDiam, 20);
  c->SetHoleDiamRange();
  set(c->ctHoleDiam, 19);
  EXPECT_FALSE(c->ctHoleDiam->IsValid(-1));
  set(c->ctHoleDiam, 20);
  EXPECT_TRUE(c->ctHoleDiam->IsValid(-1));
}

}  // namespace
}  // namespace stifangverttest
