// Reading and writing model attributes through the library's access layer, against the host stand-in, and the order
// of the write-then-read queries against a recording host group.
#include <gtest/gtest.h>

#include "tests/support/ErrorNumber.h"

#include <map>

#include "host/DorvApplication.h"
#include "host/ZeLMAttributeGroup.h"
#include "host/ZeLMAttributeSet.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMObjectData.h"
#include "hostsim/Host.h"
#include "common/geometry/AttributeAccess.h"
#include "tarnovell/geometry/AttributeQuery.h"
#include "tarnovell/geometry/MachiningList.h"
#include "common/geometry/attribute_keys.h"

using namespace tarnovell;
namespace k = tarnovell::keys;

namespace {

using testsupport::errorNumber;

// Compares within 1e-9 rather than exactly, since the coefficients are computed from section sizes
// and axes.
void expectPlane(const host::Plane4& actual, const host::Plane4& expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "coefficient " << i;
}

// An IPE 300 beam along world X and a column whose web face the beam's end touches.
class ModelAttributes : public ::testing::Test {
 protected:
  hostsim::Host host;
  // Initialised from host, so it must stay declared after it: C++ initialises members in the order
  // of their declaration.
  std::shared_ptr<host::ZeLMModelDatabase> db = host.dorvApplication()->ModelDatabase();
  int32_t beam = 0, column = 0, farBeam = 0;

  void SetUp() override {
    hostsim::MemberRecord m;
    m.section = "IPE 300";
    m.start = {0, 0, 0};
    m.end = {5000, 0, 0};
    beam = host.model().createMember(m);
    // Upright, its flanges facing ±Y (local z along world Y puts local y, the web's normal, along world X): the
    // web face on the beam's side lies at x = 0, between the flanges.
    m.start = {-3.55, 0, -1500};
    // The axis lies half a web thickness behind the origin: with a half thickness of 3.55, the
    // face towards the beam comes out at -3.55 + 3.55 = 0, exactly where the beam starts.
    m.end = {-3.55, 0, 1500};
    m.localZ = host::Point3{0, 1, 0};
    column = host.model().createMember(m);
    m.start = {0, 5000, 0};
    m.end = {5000, 5000, 0};
    // The same record is reused for each member, so the column's local z has to be cleared or the
    // far beam would inherit it. The section is deliberately carried over.
    m.localZ.reset();
    farBeam = host.model().createMember(m);
  }
};

}  // namespace

TEST_F(ModelAttributes, TypedReadsOfAMemberIncludingItsComputedPlanesAndSystem) {
  AttributeAccess part = AttributeAccess::open(*db, ObjectKindCode::Profile, beam);
  {
    AttributeGroup def = part.group(k::ZELM_PRF_A_DEFINE);
    EXPECT_EQ(def.getPoint(k::ZELM_PRF_P_EPOINT), (host::Point3{5000, 0, 0}));
    EXPECT_EQ(def.getLong(k::ZELM_PRF_P_SEC_ID), 10);
    EXPECT_EQ(def.getPoints(k::ZELM_PRF_P_POINT).size(), 2u);
  }
  {
    AttributeGroup general = part.group(k::ZELM_PART_A_GENERAL);
    const auto h = general.getPlanes(k::ZELM_P_HPLANES);
    const auto v = general.getPlanes(k::ZELM_P_VPLANES);
    ASSERT_EQ(h.size(), 4u);
    ASSERT_EQ(v.size(), 4u);
    // A plane is four numbers a, b, c, d with ax + by + cz + d = 0. This one gives z = -139.3 and
    // the next z = 139.3: half the height of 300 less the flange thickness of 10.7, so they are
    // the inner flange faces. Their normals point towards the axis, out of the flange steel.
    expectPlane(h[1], {0, 0, 1, 139.3});
    expectPlane(h[2], {0, 0, -1, 139.3});
    // Here -y - 3.55 = 0 gives y = -3.55 and the next row gives y = 3.55, the two web faces. The
    // normals again point out of the steel, which for the web means away from the axis, so d is
    // negative.
    expectPlane(v[1], {0, -1, 0, -3.55});
    expectPlane(v[2], {0, 1, 0, -3.55});
    EXPECT_EQ(general.getPlanes(k::ZELM_P_EPLANES).size(), 2u);
    const host::Point3 lo = general.getPoint(k::ZELM_P_MIN), hi = general.getPoint(k::ZELM_P_MAX);
    // Only the extent is compared, 5000 along the axis and 300 in height, so the check does not
    // depend on where the box is placed.
    EXPECT_NEAR(hi[0] - lo[0], 5000, 1e-9);
    EXPECT_NEAR(hi[2] - lo[2], 300, 1e-9);
  }
  {
    AttributeGroup rep = part.representationGroup(k::ZELM_REP_A_DEFINE);
    const host::Matrix4 ocs = rep.getMatrix(k::ZELM_REP_DEFINE_P_OCS);
    EXPECT_DOUBLE_EQ(ocs[0][0], 1);  // column 0 the x axis
    EXPECT_DOUBLE_EQ(ocs[2][2], 1);  // column 2 the z axis
    EXPECT_DOUBLE_EQ(ocs[3][3], 1);
    EXPECT_EQ(rep.getPoint(k::ZELM_REP_DEFINE_P_DIRECTION), (host::Point3{1, 0, 0}));
  }
  part.close();
}

TEST_F(ModelAttributes, ShortOrMisshapenArraysAreSubscriptErrorsNotReadsPastTheEnd) {
  // Each input breaks one condition: two numbers where a point needs three, a scalar instead of an
  // array, rows of three coefficients instead of four, three matrix rows instead of four, and four
  // numbers in a flat array where rows are expected. Only the scalar is a type mismatch; the
  // others are reported as subscript errors.
  EXPECT_EQ(errorNumber([] { toPoint3(com::SafeArray::ofDoubles({1, 2})); }), com::rt::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([] { toPoint3(com::Variant(3.0)); }), com::rt::TypeMismatch);
  EXPECT_EQ(errorNumber([] { toPlaneRows(com::SafeArray(com::VarType::Double, 0, 2, 0, 3)); }),
            com::rt::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([] { toMatrix4(com::SafeArray(com::VarType::Double, 0, 3, 0, 4)); }),
            com::rt::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([] { toPlaneRows(com::SafeArray::ofDoubles({1, 2, 3, 4})); }),
            com::rt::SubscriptOutOfRange);
}

TEST_F(ModelAttributes, WritesCommitAndReadBackThroughAnotherAccessor) {
  const int32_t idc = host.model().createConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  {
    // The first accessor lives in a block of its own and is closed before the second opens, so the
    // values read back must come from the model and not from the writer's own state.
    AttributeAccess conn = AttributeAccess::open(*db, ObjectKindCode::Connection, idc);
    AttributeGroup parts = conn.group(k::ZELM_CONNECTION_A_PARTS);
    // The last argument is the position in the list. The column goes to 0 and the beam to 1, and
    // the read below must return them in that order.
    parts.setId(k::ZELM_CONNECTION_P_ASSIGNED, column, 0);
    parts.setId(k::ZELM_CONNECTION_P_ASSIGNED, beam, 1);
    conn.commit();
    conn.close();
  }
  AttributeAccess again = AttributeAccess::open(*db, ObjectKindCode::Connection, idc);
  EXPECT_EQ(again.group(k::ZELM_CONNECTION_A_PARTS).getIds(k::ZELM_CONNECTION_P_ASSIGNED),
            (std::vector<int32_t>{column, beam}));
  AttributeAccess part = AttributeAccess::open(*db, ObjectKindCode::Profile, beam);
  AttributeGroup general = part.group(k::ZELM_PART_A_GENERAL);
  // Nothing was written to the beam itself. Assigning it to the connection must also make the link
  // visible from the member's side.
  EXPECT_EQ(general.count(k::ZELM_PRF_P_CONN_ID), 1);
  EXPECT_EQ(general.getId(k::ZELM_P_CONN_ID, 0), idc);
  EXPECT_THROW(AttributeAccess::open(*db, ObjectKindCode::Profile, 9999), com::ComError);
}

TEST_F(ModelAttributes, MachiningListAppendsSelectsAndRemoves) {
  AttributeAccess part = AttributeAccess::open(*db, ObjectKindCode::Profile, beam);
  MachiningList list(part);
  EXPECT_EQ(list.Count(), 0);
  // Append returns the zero-based position of the new entry: 0 for the first, 1 for the second.
  EXPECT_EQ(list.Append(k::ZELM_FITLINE_OBJ), 0);
  // No Select comes before this write: the entry just appended is the current one, and the part's
  // group refers to it. Writing after the next Append would address the drill entry instead.
  part.group(k::ZELM_FITLINE_A_DEFINE).setPoint(k::ZELM_FITLINE_P_ORIGIN, {10, 0, 0});
  EXPECT_EQ(list.Append(k::ZELM_DRILL_OBJ), 1);
  part.commit();
  EXPECT_EQ(list.Count(), 2);
  // Select decides which entry the part's own group calls refer to, so it has to precede the read
  // of the origin below.
  list.Select(0);
  EXPECT_EQ(list.SelectedKind(), k::ZELM_FITLINE_OBJ);
  EXPECT_EQ(part.group(k::ZELM_FITLINE_A_DEFINE).getPoint(k::ZELM_FITLINE_P_ORIGIN), (host::Point3{10, 0, 0}));
  // Removing an entry moves the later ones down, so the drill entry goes from position 1 to 0.
  // Positions kept from before a Remove are no longer valid after it.
  list.Remove(0);
  EXPECT_EQ(list.Count(), 1);
  list.Select(0);
  EXPECT_EQ(list.SelectedKind(), k::ZELM_DRILL_OBJ);
  EXPECT_EQ(part.kindKey(), "ZELM_PRF_OBJ");
}

TEST_F(ModelAttributes, TemporarySectionObjectIsEvaluatedAndDiscarded) {
  AttributeAccess temp = AttributeAccess::temporary(*db, ObjectKindCode::Profile);
  temp.group(k::ZELM_PRF_A_SEC).setText(k::ZELM_PRF_P_SEC_TYPE, "IPE 300");
  // The commit makes the host work out the section from its name; the 10.7 read next was never
  // written by this test. Reading before the commit would not show that.
  temp.commit();
  EXPECT_DOUBLE_EQ(temp.group(k::ZELM_PRF_A_SEC).getDouble(k::ZELM_PRF_P_ES), 10.7);
  // Counted while the temporary object still exists, so discarding it must neither add an id to
  // the model nor take one away.
  const auto before = host.model().ids().size();
  temp.discard();
  temp.close();
  EXPECT_EQ(host.model().ids().size(), before);
}

TEST_F(ModelAttributes, TrialWeldGivesTheContactCornersOnlyWhenThePartsTouch) {
  // One way with four corners is expected, the outline of a single contact area. Its corners all
  // have x = 0, the plane shared by the beam's end and the web face.
  const auto ways = trialWeldWays(*db, 1, 5, true, column, beam);
  ASSERT_EQ(ways.size(), 1u);
  ASSERT_EQ(ways[0].size(), 4u);
  for (const auto& p : ways[0]) EXPECT_NEAR(p[0], 0, 1e-6) << "corners lie where the beam's end meets the column's web face";
  // The far beam runs 5000 away in y and touches nothing. That is answered with an empty list, not
  // with an error.
  EXPECT_TRUE(trialWeldWays(*db, 1, 5, false, column, farBeam).empty());
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Weld).empty()) << "a trial weld never joins the model";
}

// ---- the order of the write-then-read queries ----

namespace {

// One recorder is shared by reference between the database, data, set and group fakes, so their
// calls land in a single list and the order across objects can be compared. It must outlive them
// all.
struct Recorder {
  std::vector<std::string> calls;
  std::map<std::string, com::Variant> answers;  // by key
  int32_t resultPoints = 0;
};

std::string text(const com::Variant& key) { return key.toString(); }

class RecordingGroup : public host::ZeLMAttributeGroup {
 public:
  RecordingGroup(Recorder& r, std::string name) : r_(r), name_(std::move(name)) {}
  // The call is logged before the answer is looked up, so a read that fails still appears in the
  // list. A key without an answer makes at() throw std::out_of_range, which lets a test provoke a
  // failing read simply by leaving the key out.
  com::Variant answer(const char* op, const com::Variant& key, int32_t index) {
    r_.calls.push_back(std::string(op) + " " + text(key) + " " + std::to_string(index));
    return r_.answers.at(text(key));
  }
  int32_t GetInteger(const com::Variant& key, int32_t i) override { return answer("GetInteger", key, i).toLong(); }
  double GetDouble(const com::Variant& key, int32_t i) override { return answer("GetDouble", key, i).toDouble(); }
  std::string GetText(const com::Variant& key, int32_t i) override { return answer("GetText", key, i).toString(); }
  com::Variant GetIndexedValue(const com::Variant& key, int32_t i) override { return answer("GetIndexedValue", key, i); }
  int32_t GetValueAt(const com::Variant& key, int32_t i) override { return answer("GetValueAt", key, i).toLong(); }
  // Returns the same count whatever the key, and so decides how many result points a query goes on
  // to read.
  int32_t ValueCount(const com::Variant& key) override {
    r_.calls.push_back("ValueCount " + text(key));
    return r_.resultPoints;
  }
  com::Variant GetArray(const com::Variant& key, int32_t i) override { return answer("GetArray", key, i); }
  // The setters log the key and index but drop the value. These tests therefore prove the order
  // and target of the writes, not what was written.
  void SetInteger(const com::Variant& key, int32_t, int32_t i) override { record("SetInteger", key, i); }
  void SetDouble(const com::Variant& key, double, int32_t i) override { record("SetDouble", key, i); }
  void SetPoint(const com::Variant& key, const com::Variant&, int32_t i) override { record("SetPoint", key, i); }
  void SetValue(const com::Variant& key, const std::string&, int32_t i) override { record("SetValue", key, i); }
  void SetObjectId(const com::Variant& key, int32_t, int32_t i) override { record("SetObjectId", key, i); }
  void SetValueCount(const com::Variant& key, int32_t n) override {
    r_.calls.push_back("SetValueCount " + text(key) + " " + std::to_string(n));
  }

 private:
  void record(const char* op, const com::Variant& key, int32_t i) {
    r_.calls.push_back(std::string(op) + " " + text(key) + " " + std::to_string(i));
  }
  Recorder& r_;
  std::string name_;
};

class RecordingSet : public host::ZeLMAttributeSet {
 public:
  explicit RecordingSet(Recorder& r) : r_(r) {}
  // Each call makes a new group on the same recorder. Nothing is stored between calls, so the log
  // is the only state the fakes share.
  std::shared_ptr<host::ZeLMAttributeGroup> Group(const com::Variant& key, int32_t index) override {
    r_.calls.push_back("Group " + text(key) + " " + std::to_string(index));
    return std::make_shared<RecordingGroup>(r_, text(key));
  }
  int32_t GroupCount(const com::Variant&) override { return 0; }
  std::string KindKey() override { return ""; }

 private:
  Recorder& r_;
};

class RecordingData : public host::ZeLMObjectData {
 public:
  explicit RecordingData(Recorder& r) : r_(r) {}
  void Open(int32_t) override { r_.calls.push_back("Open"); }
  void Begin() override { r_.calls.push_back("Begin"); }
  // Not logged, so the expected lists begin at Group and do not depend on how often the attribute
  // set is fetched.
  std::shared_ptr<host::ZeLMAttributeSet> Attributes() override { return std::make_shared<RecordingSet>(r_); }
  std::shared_ptr<host::ZeLMAttributeSet> RepAttributes(int32_t) override { return Attributes(); }
  void Commit() override { r_.calls.push_back("Commit"); }
  void Discard() override { r_.calls.push_back("Discard"); }
  void Close() override { r_.calls.push_back("Close"); }

 private:
  Recorder& r_;
};

class RecordingDatabase : public host::ZeLMModelDatabase {
 public:
  explicit RecordingDatabase(Recorder& r) : r_(r) {}
  std::shared_ptr<host::ZeLMObjectData> NewObjectData(int16_t kind, int32_t mode) override {
    r_.calls.push_back("NewObjectData " + std::to_string(kind) + " " + std::to_string(mode));
    return std::make_shared<RecordingData>(r_);
  }

 private:
  Recorder& r_;
};

// Four rows of four coefficients, the smallest shape that converts to four planes; the values
// themselves play no part in the test.
com::Variant planeArray() { return com::SafeArray(com::VarType::Double, 0, 4, 0, 4); }

}  // namespace

TEST(AttributeQueries, InputsAreWrittenBeforeTheResultsAreReadWithoutACommit) {
  Recorder r;
  // Only the keys that the three queries read have answers, so a query that read another value
  // would throw instead of passing unnoticed.
  r.answers = {{k::ZELM_PRF_P_PARAMBYPNT, 0.5},           {k::ZELM_P_HPLANES, planeArray()},
               {k::ZELM_P_VPLANES, planeArray()},         {k::ZELM_PART_P_INTERPOLY, int32_t{1}},
               {k::ZELM_PRF_P_INTERBODY, int32_t{2}},
               {k::ZELM_PART_MP_RESPOINT, com::SafeArray::ofDoubles({1, 2, 3})}};
  r.resultPoints = 1;
  RecordingDatabase db(r);
  AttributeAccess part = AttributeAccess::open(db, ObjectKindCode::Profile, 7);

  // Drops the calls made by opening the part, so that the list holds the query alone. It is
  // emptied again before each of the following queries for the same reason.
  r.calls.clear();
  EXPECT_EQ(pointQuery(part, {1, 2, 3}).hPlanes.size(), 4u);
  // The whole list is compared, so a Commit anywhere in it would fail the test. The reference
  // point has to be written first, because the values read after it are the answer for that point.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"Group ZELM_PART_A_GENERAL -1", "SetPoint ZELM_PART_P_REFPOINT -1",
                                               "GetDouble ZELM_PRF_P_PARAMBYPNT -1", "GetArray ZELM_P_HPLANES -1",
                                               "GetArray ZELM_P_VPLANES -1"}));

  r.calls.clear();
  // The first two points go into ZELM_PART_MP_RESPOINT, the same key the results come back in. Its
  // count is therefore set to 2 before they are written, and read again only after the result
  // code. With resultPoints at 1, a single read at index 0 follows and gives the point (1, 2, 3).
  const PointsQueryResult pen = penetrationQuery(part, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  EXPECT_EQ(pen.code, 1);
  EXPECT_EQ(pen.points, (std::vector<host::Point3>{{1, 2, 3}}));
  EXPECT_EQ(r.calls,
            (std::vector<std::string>{"Group ZELM_PART_A_GENERAL -1", "SetValueCount ZELM_PART_MP_RESPOINT 2",
                                      "SetValueCount ZELM_PART_MP_RESDOUBLE 0", "SetPoint ZELM_PART_MP_RESPOINT 0",
                                      "SetPoint ZELM_PART_MP_RESPOINT 1", "SetPoint ZELM_PART_P_REFPOINT -1",
                                      "GetInteger ZELM_PART_P_INTERPOLY -1", "ValueCount ZELM_PART_MP_RESPOINT",
                                      "GetIndexedValue ZELM_PART_MP_RESPOINT 0"}));

  r.calls.clear();
  // This query uses another group and takes an object id as its input, so no list has to be sized
  // first. The code is the 2 answered for ZELM_PRF_P_INTERBODY, and the points are read in the
  // same way as above.
  EXPECT_EQ(bodyQuery(part, 12).code, 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"Group ZELM_PRF_A_GEN -1", "SetObjectId ZELM_PART_P_REFPART -1",
                                               "GetInteger ZELM_PRF_P_INTERBODY -1",
                                               "ValueCount ZELM_PART_MP_RESPOINT",
                                               "GetIndexedValue ZELM_PART_MP_RESPOINT 0"}));
}

TEST(AttributeQueries, TrialWeldIsDiscardedEvenWhenItsStatusCannotBeRead) {
  Recorder r;  // no answers: the status read fails
  RecordingDatabase db(r);
  // The exception comes from the recorder's failed lookup and must reach the caller with its type
  // unchanged, after the temporary weld has been dropped on the way out.
  EXPECT_THROW(trialWeldWays(db, 1, 5, false, 3, 4), std::out_of_range);
  ASSERT_FALSE(r.calls.empty());
  EXPECT_EQ(r.calls.front(), "NewObjectData 7 0");
  // Being last in the list shows that Discard ran after the failed read, while the exception was
  // leaving the function.
  EXPECT_EQ(r.calls.back(), "Discard");
  EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "SetInteger ZELM_WELD_P_MARK -1"), 0);
}
