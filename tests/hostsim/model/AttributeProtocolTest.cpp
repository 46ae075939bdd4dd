// The attribute protocol over the model records: round trips, lists, machinings, temporary objects.
#include <gtest/gtest.h>

#include "host/DorvApplication.h"
#include "host/ZeLMAttributeGroup.h"
#include "host/ZeLMAttributeSet.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMObjectData.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMStructureServiceImpl.h"

using namespace hostsim;

namespace {

// A fresh host for each test, holding one beam, one column and one connection. The order of the
// fields matters: db is initialised from host, so host must be declared before it.
struct Attributes : ::testing::Test {
  Host host;
  std::shared_ptr<host::ZeLMModelDatabase> db = host.dorvApplication()->ModelDatabase();
  int32_t beam = 0, column = 0, idc = 0;

  void SetUp() override {
    MemberRecord m;
    m.section = "IPE 300";
    m.start = {0, 0, 0};
    m.end = {5000, 0, 0};
    beam = host.model().createMember(m);
    // The same record is used again with only its end changed, so the column shares the beam's
    // section and start point. The beam keeps its own end at x 5000.
    m.end = {0, 0, 3000};
    column = host.model().createMember(m);
    idc = host.model().createConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  }

  // Opens a data object of the given kind on the id and returns one of its groups. The data object
  // itself goes out of scope here, so the callers work with the group alone.
  std::shared_ptr<host::ZeLMAttributeGroup> group(int16_t kind, int32_t id, const char* key) {
    auto data = db->NewObjectData(kind, 0);
    data->Open(id);
    return data->Attributes()->Group(com::Variant(key), -1);
  }
};

}  // namespace

TEST_F(Attributes, MemberRecordAndSectionAreServedThroughTheProtocol) {
  auto def = group(1, beam, "ZELM_PRF_A_DEFINE");
  EXPECT_EQ(def->GetInteger("ZELM_PRF_P_SEC_ID", -1), 10);
  // The fixture gives no length, only the two end points: from x 0 to x 5000 makes 5000.
  EXPECT_DOUBLE_EQ(def->GetDouble("ZELM_PRF_P_LENGTH", -1), 5000);
  EXPECT_DOUBLE_EQ(def->GetIndexedValue("ZELM_PRF_P_EPOINT", -1).at(0).toDouble(), 5000);
  auto sec = group(1, beam, "ZELM_PRF_A_SEC");
  EXPECT_EQ(sec->GetText("ZELM_PRF_P_SEC_TYPE", -1), "IPE 300");
  EXPECT_DOUBLE_EQ(sec->GetDouble("ZELM_PRF_P_H", -1), 300);
  // The web thickness of an IPE 300.
  EXPECT_DOUBLE_EQ(sec->GetDouble("ZELM_PRF_P_EA", -1), 7.1);
  // A write through the protocol changes the one record every view reads.
  def->SetPoint("ZELM_PRF_P_EPOINT", host::Point3{4000, 0, 0}, -1);
  // Read from the model itself and not through the group, so a value held only in the group would
  // not pass.
  EXPECT_DOUBLE_EQ(host.model().member(beam).end[0], 4000);
  // An unknown key throws. The -1 is not a fallback value to be returned for a missing key.
  EXPECT_THROW(def->GetDouble("ZELM_PRF_P_NO_SUCH_KEY", -1), com::ComError);
}

TEST_F(Attributes, ConnectionMembersInAttachOrderAndConnectionIdsOfAPart) {
  auto parts = group(5, idc, "ZELM_CONNECTION_A_PARTS");
  // The column goes first although the beam was created before it, so a list sorted by id would
  // fail the order checks below.
  parts->SetObjectId("ZELM_CONNECTION_P_ASSIGNED", column, 0);
  parts->SetObjectId("ZELM_CONNECTION_P_ASSIGNED", beam, 1);
  EXPECT_EQ(parts->ValueCount("ZELM_CONNECTION_P_ASSIGNED"), 2);
  EXPECT_EQ(parts->GetValueAt("ZELM_CONNECTION_P_ASSIGNED", 0), column);
  EXPECT_EQ(parts->GetValueAt("ZELM_CONNECTION_P_ASSIGNED", 1), beam);
  // Reading past the end fails: readers rely on it to stop.
  EXPECT_THROW(parts->GetValueAt("ZELM_CONNECTION_P_ASSIGNED", 2), com::ComError);
  // With two entries the list refuses index 5, as it would leave a gap.
  EXPECT_THROW(parts->SetObjectId("ZELM_CONNECTION_P_ASSIGNED", beam, 5), com::ComError);

  // Nothing was written on the beam: that it belongs to the connection follows from the
  // connection's own list.
  auto general = group(1, beam, "ZELM_PART_A_GENERAL");
  EXPECT_EQ(general->ValueCount("ZELM_PRF_P_CONN_ID"), 1);
  EXPECT_EQ(general->GetValueAt("ZELM_P_CONN_ID", 0), idc);
}

TEST_F(Attributes, FreeValuesRoundTripByKeyAndIndexIncludingNumberedGroups) {
  auto data = db->NewObjectData(1, 0);
  data->Open(beam);
  auto set = data->Attributes();
  auto g = set->Group(com::Variant(int16_t{99}), -1);
  g->SetDouble(com::Variant(int16_t{3}), 12.5, -1);
  // Index 1 is written while index 0 is still empty. A free value list grows to take it, so the
  // count becomes 2, unlike the list of a connection's parts, which refuses a gap.
  g->SetPoint("ZELM_PART_MP_RESPOINT", host::Point3{1, 2, 3}, 1);
  // The group is fetched again by its number, so the value must be stored with the object and not
  // in the first group handle.
  EXPECT_DOUBLE_EQ(set->Group(com::Variant(int16_t{99}), -1)->GetDouble(com::Variant(int16_t{3}), -1), 12.5);
  EXPECT_EQ(g->ValueCount("ZELM_PART_MP_RESPOINT"), 2);
  EXPECT_DOUBLE_EQ(g->GetIndexedValue("ZELM_PART_MP_RESPOINT", 1).at(2).toDouble(), 3);
  g->SetValueCount("ZELM_PART_MP_RESPOINT", 0);
  EXPECT_EQ(g->ValueCount("ZELM_PART_MP_RESPOINT"), 0);
  EXPECT_EQ(set->KindKey(), "ZELM_PRF_OBJ");
}

TEST_F(Attributes, MachiningListAppendSelectTypeAndRemove) {
  auto data = db->NewObjectData(1, 0);
  data->Open(beam);
  auto set = data->Attributes();
  auto mach = set->Group("ZELM_PART_A_MACH", -1);
  // An appended machining becomes the active one, and the groups for its type then write into it.
  // Each append must therefore be followed by its own values before the next append.
  mach->SetValue("ZELM_MACH_P_APPEND", "ZELM_FITLINE_OBJ", -1);
  set->Group("ZELM_FITLINE_A_DEFINE", -1)->SetPoint("ZELM_FITLINE_P_NORMAL", host::Point3{1, 0, 0}, -1);
  mach->SetValue("ZELM_MACH_P_APPEND", "ZELM_DRILL_OBJ", -1);
  set->Group("ZELM_DRILL_A_GEN", -1)->SetDouble("ZELM_DRILL_P_DIAM", 18, -1);
  EXPECT_EQ(mach->GetInteger("ZELM_MACH_P_COUNT", -1), 2);
  // The index counts from 0, so the drill appended second is number 1.
  EXPECT_EQ(mach->GetInteger("ZELM_MACH_P_ACTIVE", -1), 1);

  // Selecting the fit line again leads the typed groups back to it. Its normal must have outlived
  // the drill's append.
  mach->SetInteger("ZELM_MACH_P_ACTIVE", 0, -1);
  EXPECT_EQ(mach->GetText("ZELM_MACH_P_TYPE", -1), "ZELM_FITLINE_OBJ");
  EXPECT_DOUBLE_EQ(set->Group("ZELM_FITLINE_A_DEFINE", -1)->GetIndexedValue("ZELM_FITLINE_P_NORMAL", -1).at(0).toDouble(), 1);

  mach->SetObjectId("ZELM_MACH_P_REMOVE", 0, 1);
  EXPECT_EQ(mach->GetInteger("ZELM_MACH_P_COUNT", -1), 1);
  // With one entry left, 0 is the last valid index.
  EXPECT_THROW(mach->SetInteger("ZELM_MACH_P_ACTIVE", 1, -1), com::ComError);
}

// The machinings of a member are shared with the undo images taken of it: a value written into one through the
// protocol must change the member only, so that undo puts the old value back.
TEST_F(Attributes, UndoPutsBackAMachiningValueWrittenThroughTheProtocol) {
  auto data = db->NewObjectData(1, 0);
  data->Open(beam);
  auto set = data->Attributes();
  host.model().beginUndoGroup();
  set->Group("ZELM_PART_A_MACH", -1)->SetValue("ZELM_MACH_P_APPEND", "ZELM_DRILL_OBJ", -1);
  set->Group("ZELM_DRILL_A_GEN", -1)->SetDouble("ZELM_DRILL_P_DIAM", 18, -1);
  host.model().endUndoGroup();
  // The new diameter gets a group of its own. In one group with the append, the undo would take
  // away the whole drill and leave no 18 to read.
  host.model().beginUndoGroup();
  set->Group("ZELM_DRILL_A_GEN", -1)->SetDouble("ZELM_DRILL_P_DIAM", 22, -1);
  host.model().endUndoGroup();
  EXPECT_DOUBLE_EQ(set->Group("ZELM_DRILL_A_GEN", -1)->GetDouble("ZELM_DRILL_P_DIAM", -1), 22);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_DOUBLE_EQ(set->Group("ZELM_DRILL_A_GEN", -1)->GetDouble("ZELM_DRILL_P_DIAM", -1), 18);
}

TEST_F(Attributes, AFitLineGivenAnOwnerGoesWithWhatTheConnectionGenerated) {
  auto data = db->NewObjectData(1, 0);
  data->Open(beam);
  auto set = data->Attributes();
  auto mach = set->Group("ZELM_PART_A_MACH", -1);
  // Two fit lines on one beam: the first is given the connection as owner, the second keeps owner
  // 0.
  for (int32_t owner : {idc, 0}) {
    mach->SetValue("ZELM_MACH_P_APPEND", "ZELM_FITLINE_OBJ", -1);
    if (owner != 0) set->Group("ZELM_FITLINE_A_DEFINE", -1)->SetInteger("ZELM_FITLINE_P_OWNER", owner, -1);
  }
  ASSERT_EQ(host.model().get(beam).machinings.size(), 2u);
  EXPECT_EQ(host.model().get(beam).machinings[0].owner, idc);
  EXPECT_GT(host.model().get(beam).machinings[1].serial, host.model().get(beam).machinings[0].serial);
  // The beam was never assigned to the connection, so its fit line has to be found by the owner
  // written in it and not through the connection's list of parts.
  hostsim::clearGenerated(host.model(), idc);
  ASSERT_EQ(host.model().get(beam).machinings.size(), 1u);
  EXPECT_EQ(host.model().get(beam).machinings[0].owner, 0);
}

TEST_F(Attributes, TemporarySectionObjectIsEvaluatedAndNeverJoinsTheModel) {
  const auto before = host.model().ids();
  auto data = db->NewObjectData(1, 0);
  data->Begin();
  auto set = data->Attributes();
  set->Group("ZELM_PRF_A_SEC", -1)->SetValue("ZELM_PRF_P_SEC_TYPE", "IPE 300", -1);
  // The section name is resolved here, so the values derived from it are read only after the
  // commit.
  data->Commit();
  auto def = set->Group("ZELM_PRF_A_DEFINE", -1);
  EXPECT_EQ(def->GetInteger("ZELM_PRF_P_SEC_ID", -1), 10);
  EXPECT_DOUBLE_EQ(def->GetDouble("ZELM_PRF_P_B", -1), 150);
  data->Discard();
  data->Close();
  EXPECT_EQ(host.model().ids(), before);

  auto bad = db->NewObjectData(1, 0);
  bad->Begin();
  bad->Attributes()->Group("ZELM_PRF_A_SEC", -1)->SetValue("ZELM_PRF_P_SEC_TYPE", "NO SUCH", -1);
  // The unknown section name is accepted when it is set and fails only at the commit.
  EXPECT_THROW(bad->Commit(), com::ComError);
}

TEST_F(Attributes, OpeningAnUnknownIdFails) {
  auto data = db->NewObjectData(1, 0);
  EXPECT_THROW(data->Open(999), com::ComError);
  // The failed open leaves the data object without an object, so asking for its attributes fails
  // too.
  EXPECT_THROW(data->Attributes(), com::ComError);
}
