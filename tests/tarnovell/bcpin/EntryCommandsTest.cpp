// The entry commands: the parameter table, Apply and OK storing only after a generation that succeeded, the stored
// layout converted once, the end plate's length from the beam, and Copy reading the layout of the connection whose
// parameters it takes.
#include "BCPinFixture.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMStructureService.h"
#include "platform/forms/Screen.h"

namespace bcpintest {

using hostsim::ObjectType;

class BCPinEntryCommandsTest : public BCPinConnectionTest {
 protected:
  // A stored connection, its parameters stored with the given layout number.
  int32_t stored(int32_t layout) {
    k->Generate();
    host.model().editConnection(k->ConnectId).layoutVersion = 2;  // stored as they are
    k->onGen();
    host.model().editConnection(k->ConnectId).layoutVersion = layout;
    return k->ConnectId;
  }
  double storedValue(int32_t idc, int32_t id) const {
    return host.model().connection(idc).parameters.at(id).toDouble();
  }
};

TEST_F(BCPinEntryCommandsTest, WithoutADialogEveryLengthIsThreeTheHole18AndTheBolt16) {
  auto fresh = std::make_shared<clZELM_TarnovellBCPin>();
  fresh->initWithOutForm();
  const auto table = fresh->parameterTable();
  ASSERT_EQ(table.size(), 41u);
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].first, static_cast<int32_t>(i + 1));
  EXPECT_EQ(fresh->cttxtEndPlateGap->Value().vartype(), com::VarType::Integer);
  EXPECT_DOUBLE_EQ(fresh->cttxtEndPlateGap->NumericValue(), 3);
  EXPECT_DOUBLE_EQ(fresh->cttxtHoleDiam->NumericValue(), 18);
  EXPECT_DOUBLE_EQ(fresh->ctcboBoltDiamBC->NumericValue(), 16);
  EXPECT_EQ(fresh->cttxtRowMidle->SpacingListFlag(), -1);
  EXPECT_EQ(fresh->cttxtColMidle->SpacingListFlag(), -1);
  EXPECT_EQ(fresh->ctchkSupport->ValueType(), 8);
  EXPECT_EQ(fresh->FamilyId(""), 4);
}

TEST_F(BCPinEntryCommandsTest, ApplyStoresSavesAndFinishesAfterAGenerationThatSucceeded) {
  k->param->TransferValues(0);
  k->onApply();
  ASSERT_FALSE(com::Err().pending());
  const hostsim::ConnectionRecord& rec = host.model().connection(k->ConnectId);
  EXPECT_EQ(rec.layoutVersion, 2);
  EXPECT_TRUE(rec.finished);
  const int32_t idc = k->ConnectId;
  k->onApply();
  EXPECT_EQ(k->ConnectId, idc) << "a second Apply rebuilds the same record";
}

TEST_F(BCPinEntryCommandsTest, AFailedGenerationStoresNothingAndLeavesTheFailurePending) {
  text(k->ctcboAngleSec, "L 1x1");  // no such section: the pass fails at the angles
  k->onApply();
  ASSERT_TRUE(com::Err().pending());
  com::Err().Clear();
  ASSERT_NO_FATAL_FAILURE(expectNothingStored(k->ConnectId, kBCPinTypeKey));
  EXPECT_NE(host.model().connection(k->ConnectId).layoutVersion, 2);
  EXPECT_FALSE(k->DefServ->HasStoredDefaults());
  EXPECT_EQ(host.activeRegeneration(), 0);
}

TEST_F(BCPinEntryCommandsTest, AnEarlierLayoutIsConvertedOnceAndTheEndPlateTakesTheBeamsHeight) {
  set(k->cttxtRowUp, 40);
  set(k->cttxtColLeft, 15);
  set(k->cttxtEndPlateWidth, 400);  // wide enough for the converted bolt to stay on the angle's leg, off its root
  set(k->cttxtEndPlateLenght, 999);
  const int32_t idc = stored(0);
  auto again = connection(column, beam);
  again->ConnectId = idc;
  again->onGen();
  // RowUp 40 + (20 − 30); ColRight 400/2 − 300/2 − 15; the length 10 + 300 − 20.
  EXPECT_DOUBLE_EQ(storedValue(idc, 24), 30);
  EXPECT_DOUBLE_EQ(storedValue(idc, 23), 35);
  EXPECT_DOUBLE_EQ(storedValue(idc, 9), 290);
  EXPECT_EQ(host.model().connection(idc).layoutVersion, 2);
  EXPECT_FALSE(host.model().connection(idc).finished) << "Update leaves the record unfinished";
  auto third = connection(column, beam);
  third->ConnectId = idc;
  third->onGen();
  EXPECT_DOUBLE_EQ(storedValue(idc, 24), 30);
  EXPECT_DOUBLE_EQ(storedValue(idc, 23), 35);
}

TEST_F(BCPinEntryCommandsTest, ACopyConvertsByTheLayoutOfTheConnectionItsParametersComeFrom) {
  set(k->cttxtRowUp, 40);
  set(k->cttxtColLeft, 15);
  set(k->cttxtEndPlateWidth, 400);  // wide enough for the converted bolt to stay on the angle's leg, off its root
  const int32_t source = stored(2);
  const int32_t other = addMember("IPE 300", {-4000, 0, 2850}, {-150, 0, 2850});
  for (int32_t sourceLayout : {2, 0}) {
    host.model().editConnection(source).layoutVersion = sourceLayout;
    auto copy = connection(column, other);
    int32_t newCon = copy->struct_->CreateConnection("C_TEST", kBCPinTypeKey, {0, 0, 0});  // layout 0
    int32_t from = source;
    copy->onCopy(newCon, from);
    EXPECT_DOUBLE_EQ(storedValue(newCon, 24), sourceLayout == 2 ? 40 : 30) << sourceLayout;
    EXPECT_TRUE(host.model().connection(newCon).finished);
  }
}

TEST_F(BCPinEntryCommandsTest, OneCopyOfAMultipleCopyBuildsANewRecordWithTheSourcesParameters) {
  // Longer than the rows (40 from the top, then 80 and 80) and a hole's radius.
  set(k->cttxtAngleLenght, 210);
  const int32_t source = stored(2);
  const int32_t other = addMember("IPE 300", {-4000, 0, 2850}, {-150, 0, 2850});
  host.command.connectionId = source;
  host.command.members = {column, other};
  auto copy = std::make_shared<clZELM_TarnovellBCPin>();
  copy->onMCopy();
  ASSERT_NE(copy->ConnectId, 0);
  EXPECT_NE(copy->ConnectId, source);
  EXPECT_EQ(host.model().connection(copy->ConnectId).members, (std::vector<int32_t>{column, other}));
  EXPECT_DOUBLE_EQ(storedValue(copy->ConnectId, 10), 210);
  EXPECT_EQ(gEditExisting, 0);
}

TEST_F(BCPinEntryCommandsTest, AMultipleCopyOntoAPairThatDoesNotQualifyBuildsNothing) {
  const int32_t source = stored(2);
  const int32_t webBeam = addMember("IPE 300", {0, -4000, 3000}, {0, -5.5, 3000});
  host.command.connectionId = source;
  host.command.members = {column, webBeam};
  auto copy = std::make_shared<clZELM_TarnovellBCPin>();
  copy->onMCopy();
  for (int32_t id = 1; id < 200; ++id)
    if (host.model().isLive(id) && object(id).type == ObjectType::Connection) { EXPECT_EQ(id, source); }
}

TEST_F(BCPinEntryCommandsTest, TheHoleDiameterMayNotBeSmallerThanTheBoltAtTheMomentOfTheCall) {
  set(k->ctcboBoltDiamBC, 20);
  k->SetHoleDiamRange();
  set(k->cttxtHoleDiam, 19);
  EXPECT_FALSE(k->cttxtHoleDiam->IsValid(-1));
  set(k->cttxtHoleDiam, 20);
  EXPECT_TRUE(k->cttxtHoleDiam->IsValid(-1));
}

}  // namespace bcpintest

namespace bcpintest {

TEST_F(BCPinEntryCommandsTest, TheHelpersWithoutACallerDoWhatTheySay) {
  int16_t flag = -1;
  clZELM_TarnovellBCPin::ClearFlag(flag);
  EXPECT_EQ(flag, 0);
  std::vector<com::Variant> v{com::Variant(1.0), com::Variant(2.0), com::Variant(3.0)};
  clZELM_TarnovellBCPin::ReverseArray(v);
  EXPECT_DOUBLE_EQ(v[0].toDouble(), 3);
  EXPECT_DOUBLE_EQ(v[2].toDouble(), 1);
  host::Point3 p{1, 2, 3};
  k->movePointByVector(p, {0, 0, 2}, 5);
  EXPECT_EQ(p, (host::Point3{1, 2, 13}));
  // The reference line of the connection from the beam's centre point: the line where the two planes meet.
  const auto r = k->CountPointAndVectors({1, 0, 0, 150}, {0, 1, 0, 0});
  EXPECT_NEAR(r[0][0], -150, 1e-9);
  EXPECT_NEAR(r[0][1], 0, 1e-9);
  EXPECT_NEAR(std::fabs(r[1][2]), 1, 1e-9);
}

}  // namespace bcpintest
