#pragma once
// The entry commands every angle stiffener's connection class shares, as type-parameterised suites a type's folder
// instantiates with its class fixture, a StiffenerClassTest (ANGLE_ENTRY_COMMAND_TESTS, ANGLE_ENTRY_COPY_TESTS): the
// hole bounded by the bolt, Update of stored connections of every site option, Apply and OK succeeding and failing,
// invalid values; Copy and multiple copy. Include this header in one source of a test executable. Besides the class
// fixture's, `Fixture` gives:
//   static constexpr EntryConstants kEntry;
//   static const std::vector<StoredOption> kOptions;               // the site options and what they build
//   static void choose(Conn&, const std::string& option);          // sets exactly the named site option
//   void dialogSet(Conn&);                                         // the dialog's set, as its binding leaves it
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/quistorben/support/StiffenerClassFixture.h"

namespace quistorbentest {

// A structure service whose welds fail, after the record exists and the session has begun.
class FailingWelds : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  using hostsim::ZeLMStructureServiceImpl::CreateWeld;
  int32_t CreateWeld(int32_t, int32_t, int32_t, double, int32_t, int16_t, int32_t) override {
    throw com::ComError::fail("the weld cannot be made");
  }
};

template <class Fixture>
class EntryCommandsTest : public Fixture {
 protected:
  // A stored connection of the site option, its bolts M20 8.8 (a flange bolt of its own M16 10.9), as a Copy of
  // nothing makes it.
  int32_t stored(int32_t slave, const std::string& option) {
    auto c = this->connection(this->mainBeam, slave);
    Fixture::choose(*c, option);
    c->ctWeldMain->Text(com::Variant("11"));
    c->bolt->SetDiameterAndGrade(20, "8.8", c->struct_);
    if constexpr (requires { c->BoltF; }) c->BoltF->SetDiameterAndGrade(16, "10.9", c->struct_);
    int32_t none = 0, source = 0;
    c->onCopy(none, source);
    EXPECT_NE(c->idc, 0);
    return c->idc;
  }
  // What the record's live parts are, in creation order: plates and angles where they start, bolt groups with their
  // definition and positions, welds with their mark and type.
  std::string picture(int32_t idc) const {
    std::string out;
    auto num = [](double v) { return std::to_string(std::lround(v * 1000)); };
    auto point = [&](const host::Point3& p) { return num(p[0]) + "," + num(p[1]) + "," + num(p[2]); };
    for (int32_t id : record(idc).generated) {
      if (!this->host.model().isLive(id)) continue;
      const hostsim::Object& o = this->object(id);
      if (o.plate) out += "plate " + point(o.plate->origin) + ";";
      if (o.member) out += "angle " + o.member->section + " " + point(o.member->start) + ";";
      if (o.bolts) {
        out += "bolts " + o.bolts->definition;
        for (const auto& p : o.bolts->positions) out += " " + point(p);
        out += ";";
      }
      if (o.weld) out += "weld " + std::to_string(o.weld->index) + " type " + std::to_string(o.weld->type) + ";";
    }
    return out;
  }
  std::vector<std::string> boltDefinitions(int32_t idc) const {
    std::vector<std::string> out;
    for (int32_t g : this->generated(idc, hostsim::ObjectType::BoltGroup))
      out.push_back(this->object(g).bolts->definition);
    std::sort(out.begin(), out.end());
    return out;
  }
  const hostsim::ConnectionRecord& record(int32_t idc) const { return this->host.model().connection(idc); }
  bool defaultsSaved() const {
    const auto& defaults = this->host.model().typeDefaults;
    return defaults.count(Fixture::kEntry.typeKey) && defaults.at(Fixture::kEntry.typeKey).saved;
  }
  // What the option builds and stores, on the record and in its picture.
  void expectBuilt(const StoredOption& row, int32_t idc) {
    const std::string built = picture(idc);
    for (const char* part : row.present) EXPECT_NE(built.find(part), std::string::npos) << part << " in " << built;
    for (const char* part : row.absent) EXPECT_EQ(built.find(part), std::string::npos) << part << " in " << built;
    for (const auto& [id, value] : row.parameters) EXPECT_EQ(record(idc).parameters.at(id).toString(), value) << id;
  }
};

TYPED_TEST_SUITE_P(EntryCommandsTest);

TYPED_TEST_P(EntryCommandsTest, HoleDiameterIsBoundedByTheBolt) {
  for (const double bolt : {12.0, 16.0, 20.0}) {
    SCOPED_TRACE(bolt);
    auto c = this->fresh(this->mainBeam, this->fromMinusY);
    this->set(c->ctBoltDiam, bolt);
    // A larger flange bolt of the type's own does not bound the hole.
    if constexpr (requires { c->ctBoltDiamF; }) this->set(c->ctBoltDiamF, 24);
    c->SetHoleDiamRange();
    this->set(c->ctHoleDiam, bolt - 1);
    EXPECT_FALSE(c->ctHoleDiam->IsValid(-1));
    this->set(c->ctHoleDiam, bolt);
    EXPECT_TRUE(c->ctHoleDiam->IsValid(-1));
  }
}

TYPED_TEST_P(EntryCommandsTest, UpdateRebuildsEveryOptionFromTheStoredParameters) {
  for (const StoredOption& row : TypeParam::kOptions) {
    SCOPED_TRACE(row.name);
    const int32_t idc = this->stored(this->fromMinusY, row.name);
    const std::string before = this->picture(idc);
    this->expectBuilt(row, idc);
    auto u = this->fresh(this->mainBeam, this->fromMinusY, idc);
    u->onGen();
    EXPECT_EQ(u->idc, idc);
    EXPECT_EQ(this->picture(idc), before);
    EXPECT_TRUE(this->record(idc).finished);
  }
}

TYPED_TEST_P(EntryCommandsTest, ApplyStoresSavesAndFinishesAndTwoAppliesKeepOneConnection) {
  auto c = this->connection(this->mainBeam, this->fromMinusY);
  this->dialogSet(*c);
  c->onApply();
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(this->record(c->idc).finished);
  EXPECT_EQ(this->record(c->idc).parameters.at(TypeParam::kEntry.angleSectionParam).toString(), "L 50x5");
  EXPECT_TRUE(this->defaultsSaved());
  if (TypeParam::kEntry.onlyApplyRedraws) {
    EXPECT_EQ(this->redraws(), 1);
  }
  const int32_t idc = c->idc;
  const std::string first = this->picture(idc);
  c->onOk();
  if (TypeParam::kEntry.onlyApplyRedraws) {
    EXPECT_EQ(this->redraws(), 1) << "OK does not redraw";
  }
  EXPECT_EQ(c->idc, idc);
  EXPECT_EQ(this->picture(idc), first);
  EXPECT_EQ(this->host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
}

TYPED_TEST_P(EntryCommandsTest, FailedGenerationStoresNothingAndLeavesItsFailurePending) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Apply");
    auto c = this->connection(this->mainBeam, this->fromMinusY);
    if (*TypeParam::kEntry.failingWeldsOption) TypeParam::choose(*c, TypeParam::kEntry.failingWeldsOption);
    this->dialogSet(*c);
    c->struct_ = std::make_shared<FailingWelds>(this->host);
    if (ok) c->onOk();
    else c->onApply();
    EXPECT_EQ(com::Err().Description, "the weld cannot be made");
    com::Err().Clear();
    EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
    auto session = this->host.activeSession.lock();
    EXPECT_TRUE(!session || session->finished());
    ASSERT_NE(c->idc, 0);
    EXPECT_FALSE(this->record(c->idc).finished);
    EXPECT_TRUE(this->record(c->idc).parameters.empty());
    EXPECT_FALSE(this->defaultsSaved());
  }
}

TYPED_TEST_P(EntryCommandsTest, InvalidValuesPrintIncorrectDataAndBuildNothing) {
  auto c = this->connection(this->mainBeam, this->fromMinusY);
  this->dialogSet(*c);
  this->set(c->ctBoltDiam, 16);
  c->SetHoleDiamRange();
  this->set(c->ctHoleDiam, 14);
  c->onApply();
  EXPECT_EQ(c->idc, 0);
  EXPECT_NE(this->printed().find("Incorrect data"), std::string::npos);
  EXPECT_TRUE(this->host.model().ids(hostsim::ObjectType::Connection).empty());
}

REGISTER_TYPED_TEST_SUITE_P(EntryCommandsTest, HoleDiameterIsBoundedByTheBolt,
                            UpdateRebuildsEveryOptionFromTheStoredParameters,
                            ApplyStoresSavesAndFinishesAndTwoAppliesKeepOneConnection,
                            FailedGenerationStoresNothingAndLeavesItsFailurePending,
                            InvalidValuesPrintIncorrectDataAndBuildNothing);

template <class Fixture>
using EntryCopyTest = EntryCommandsTest<Fixture>;

TYPED_TEST_SUITE_P(EntryCopyTest);

// A copy and a multiple copy of a stored connection of every option build it on other members with the source's
// bolts and welds: only the positions differ.
TYPED_TEST_P(EntryCopyTest, CopyAndMultipleCopyBuildTheSourceOnOtherMembers) {
  size_t records = 0;
  for (const StoredOption& row : TypeParam::kOptions) {
    SCOPED_TRACE(row.name);
    const int32_t source = this->stored(this->fromMinusY, row.name);
    const std::string sourcePicture = this->picture(source);

    auto copy = this->fresh(this->mainBeam, this->fromPlusY);
    int32_t none = 0, from = source;
    copy->onCopy(none, from);
    ASSERT_NE(copy->idc, 0);
    EXPECT_NE(copy->idc, source);
    EXPECT_EQ(this->record(copy->idc).members, (std::vector<int32_t>{this->mainBeam, this->fromPlusY}));
    EXPECT_TRUE(this->record(copy->idc).finished);

    // A multiple copy reads the source and makes a new record.
    auto multi = this->fresh(this->mainBeam, this->fromPlusY, source);
    multi->onMCopy();
    ASSERT_NE(multi->idc, 0);
    EXPECT_NE(multi->idc, source);
    EXPECT_NE(multi->idc, copy->idc);
    EXPECT_EQ(this->picture(multi->idc), this->picture(copy->idc));
    EXPECT_EQ(this->picture(source), sourcePicture);
    records += 3;
    EXPECT_EQ(this->host.model().ids(hostsim::ObjectType::Connection).size(), records);
    for (int32_t id : {copy->idc, multi->idc}) {
      this->expectBuilt(row, id);
      EXPECT_EQ(this->boltDefinitions(id), this->boltDefinitions(source));
      EXPECT_EQ(this->weldMarks(id).size(), this->weldMarks(source).size());
    }
  }
}

REGISTER_TYPED_TEST_SUITE_P(EntryCopyTest, CopyAndMultipleCopyBuildTheSourceOnOtherMembers);
// Not every type's folder copies through the shared suite.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EntryCopyTest);

}  // namespace quistorbentest

// The suites for the class fixture `Fixture`, their tests named after `Prefix`.
#define ANGLE_ENTRY_COMMAND_TESTS(Prefix, Fixture)                    \
  namespace quistorbentest {                                        \
  INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, EntryCommandsTest, Fixture); \
  }
#define ANGLE_ENTRY_COPY_TESTS(Prefix, Fixture)                   \
  namespace quistorbentest {                                    \
  INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, EntryCopyTest, Fixture); \
  }
