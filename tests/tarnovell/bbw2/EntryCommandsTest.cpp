// The entry commands: Apply stores, saves and finishes only after a generation that succeeded; Update rebuilds from
// the stored parameters and bolts; a copy bolts with its source's bolts.
#include "BBW2Fixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/tarnovell/support/FailingCope.h"

namespace bbw2test {

using tarnovelltest::FailingCope;

class BBW2EntryTest : public BBW2Test {
 protected:
  // A stored connection bolted with M20 8.8 on every group.
  int32_t storedM20() {
    auto c = connection(mainBeam, first, second);
    for (const auto& b : {c->FirstSlaveBolt, c->SecondSlaveBolt, c->MainBolt})
      b->BoltDataId(c->struct_->BoltDataId("M20 8.8"));
    c->Generate();  // the groups write their bolt data texts back
    c->onGen();  // nothing stored yet: generates again with these values and stores them
    return c->ConnectId;
  }
};

TEST_F(BBW2EntryTest, ApplyStoresSavesAndFinishesAndASecondApplyRebuildsTheSameRecord) {
  auto c = connection(mainBeam, first, second);
  gMemberDims = {com::Variant(400.0), com::Variant(300.0), com::Variant(300.0), com::Variant(0.0), com::Variant(0.0)};
  c->onApply();
  ASSERT_NE(c->ConnectId, 0);
  const int32_t idc = c->ConnectId;
  EXPECT_TRUE(host.model().connection(idc).finished);
  EXPECT_TRUE(host.model().typeDefaults.at(kBBW2TypeKey).saved);
  EXPECT_EQ(host.model().connection(idc).dimensionSnapshot.size(), 5u);
  c->onOk();
  EXPECT_EQ(c->ConnectId, idc);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
}

TEST_F(BBW2EntryTest, FailedGenerationStoresSavesAndFinishesNothingAndLeavesItsFailure) {
  auto c = connection(mainBeam, first, second);
  c->struct_ = std::make_shared<FailingCope>(host);
  c->onApply();
  EXPECT_EQ(com::Err().Description, "the cope cannot be made");
  com::Err().Clear();
  expectNothingStored(c->ConnectId, kBBW2TypeKey);
}

TEST_F(BBW2EntryTest, UpdateRebuildsWithTheStoredBolts) {
  const int32_t idc = storedM20();
  auto c = std::make_shared<clZELM_ConAngBBW2>();
  c->MasterID = mainBeam;
  c->FirstSlaveID = first;
  c->SecondSlaveID = second;
  c->ConnectId = idc;
  c->initWithOutForm();
  auto a = accessor(mainBeam, first, second);
  ASSERT_EQ(a->PreGenerate(), -1);
  c->ConnectionPoint = a->ConnectionPoint;
  c->SodirectSlaveY = a->SodirectSlaveY;
  c->onGen();
  EXPECT_EQ(c->ctcboFirstProfileType->Value().toString(), "L 90x9");  // read back from the record
  EXPECT_EQ(c->flgAngPlL, -1);
  EXPECT_EQ(boltTexts(idc), (std::vector<std::string>(4, "M20 8.8")));
}

TEST_F(BBW2EntryTest, CopyBoltsWithItsSourcesBolts) {
  const int32_t source = storedM20();
  const int32_t m2 = addMember("IPE 400", {0, 0, 3000}, {6000, 0, 3000});
  const int32_t a2 = addMember("IPE 300", {3000, -5000, 3000}, {3000, -4.3, 3000});
  const int32_t b2 = addMember("IPE 300", {3000, 4.3, 3000}, {3000, 5000, 3000});
  auto c = qualifiedConnection(m2, a2, b2);
  c->initWithOutForm();
  int32_t newCon = 0, from = source;
  c->onCopy(newCon, from);
  ASSERT_NE(c->ConnectId, 0);
  EXPECT_NE(c->ConnectId, source);
  EXPECT_TRUE(host.model().connection(c->ConnectId).finished);
  EXPECT_EQ(boltTexts(c->ConnectId), (std::vector<std::string>(4, "M20 8.8")));
}

}  // namespace bbw2test
