// The column-cleat dialogs (web and flange) refuse, at Apply, OK and Define new, a value the code cannot hold:
// "Incorrect data" with the field's caption and allowed range, nothing built (OK leaves the dialog open with the
// user's values), the type's defaults unchanged. Their dialog-less commands refuse such a stored set before they
// clear anything, their dialogs open on their own defaults when the stored ones cannot be used, and a beam that does
// not meet the column is refused as a pair that does not qualify.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/ModelJson.h"
#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/SceneText.h"
#include "tests/app/StoredSetCommand.h"
#include "tests/support/TempDir.h"

namespace {

struct CleatRefusalCase {
  const char* name;
  const char* scene;
  const char* type;
  const char* field;
  std::string value;
  const char* refusal;  // what the command line must say besides "Incorrect data"
};

void PrintTo(const CleatRefusalCase& c, std::ostream* os) { *os << c.name; }

class CleatRefusal : public ::testing::TestWithParam<CleatRefusalCase> {
 protected:
  static void openCreate(tqtest::TypeSampleHost& t, const CleatRefusalCase& c) {
    t.openCreateWith({"COL5", "B5"}, c.field, c.value);
  }
  static void expectRefused(const tqtest::TypeSampleHost& t, const CleatRefusalCase& c) {
    EXPECT_NE(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
  }
};

TEST_P(CleatRefusal, ApplyAndOkRefuseAndBuildNothing) {
  const CleatRefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  openCreate(t, c);
  t.expectApplyAndOkRefuse(before, [&] { expectRefused(t, c); });
}

TEST_P(CleatRefusal, DefineNewRefusesAndTheDefaultsStay) {
  const CleatRefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  openCreate(t, c);
  t.expectDefineNewRefuses(before, [&] { expectRefused(t, c); });
}

INSTANTIATE_TEST_SUITE_P(
    Types, CleatRefusal,
    ::testing::Values(
        // The web-cleat dialog.
        CleatRefusalCase{"BCWGapBeyond16Bits", "bcw.json", "Tarnovell1.TarnovellBCW", "txtGap3", "99999",
                      "Gap: allowed -32767 .. 32767"},
        CleatRefusalCase{"BCWLengthZero", "bcw.json", "Tarnovell1.TarnovellBCW", "txtLenAng", "0",
                      "Cleat length: allowed above 0"},
        CleatRefusalCase{"BCWLengthBeyondDoubles", "bcw.json", "Tarnovell1.TarnovellBCW", "txtLenAng", "1e400",
                      "Cleat length: allowed"},
        CleatRefusalCase{"BCWTwoBoltsInOnePlace", "bcw.json", "Tarnovell1.TarnovellBCW", "txtDistRows", "70 0",
                      "no distance 0 between two bolts"},
        CleatRefusalCase{"BCWSpacingListTooLongToIndex", "bcw.json", "Tarnovell1.TarnovellBCW", "txtBDistRows",
                      tqtest::distancesOf70(40000), "at most 32767 distances"},
        CleatRefusalCase{"BCWHoleSmallerThanBolt", "bcw.json", "Tarnovell1.TarnovellBCW", "txtHoleDiam", "10",
                      "Hole diameter: allowed"},
        CleatRefusalCase{"BCWEdgeNotANumber", "bcw.json", "Tarnovell1.TarnovellBCW", "txtBRowT", "abc",
                      "Edge distance: allowed"},
        CleatRefusalCase{"BCWOffsetBeyond16Bits", "bcw.json", "Tarnovell1.TarnovellBCW", "txtUpOff", "-99999",
                      "Offset: allowed"},
        // The flange-cleat dialog.
        CleatRefusalCase{"BCFLengthNegative", "bcf.json", "Tarnovell1.TarnovellBCF", "txtLenFlAng", "-5",
                      "Cleat length: allowed above 0"},
        CleatRefusalCase{"BCFEdgeBeyond16Bits", "bcf.json", "Tarnovell1.TarnovellBCF", "txtColEdgeLW", "99999",
                      "Edge distance: allowed"},
        CleatRefusalCase{"BCFTwoBoltsInOnePlace", "bcf.json", "Tarnovell1.TarnovellBCF", "txtDistRowsW", "40 0 40",
                      "no distance 0 between two bolts"},
        CleatRefusalCase{"BCFGapNotANumber", "bcf.json", "Tarnovell1.TarnovellBCF", "txtGapProf", "abc",
                      "Gap: allowed"},
        CleatRefusalCase{"BCFHoleSmallerThanBolt", "bcf.json", "Tarnovell1.TarnovellBCF", "txtHoleDiamW", "10",
                      "Hole diameter: allowed"},
        CleatRefusalCase{"BCFOffsetBeyondDoubles", "bcf.json", "Tarnovell1.TarnovellBCF", "txtUpOff", "1e400",
                      "Offset: allowed"}),
    [](const ::testing::TestParamInfo<CleatRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A stored set the generator cannot use is refused before a dialog-less command clears or builds anything: "Incorrect
// data" with the value's caption and range, the model (parts, stored values, finished mark) as it was.
using tqtest::StoredSetCase;

// The web-cleat sample's stored connection 12 (COL, B1) and the flange-cleat sample's 10 (COL, B1), both bolted
// with their web and flange cleats; a copy goes onto COL2 and B3, a multiple copy onto COL3 and B4.
const tqtest::StoredConnection kStoredBCW{"bcw.json", "Tarnovell1.TarnovellBCW", 12, {"COL", "B1"}};
const tqtest::StoredConnection kStoredBCF{"bcf.json", "Tarnovell1.TarnovellBCF", 10, {"COL", "B1"}};

INSTANTIATE_TEST_SUITE_P(
    ColumnCleatValues, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"BCWLengthNotANumber", &kStoredBCW, {{7, com::Variant("abc")}}, "Cleat length: allowed above 0"},
        StoredSetCase{"BCWLengthZero", &kStoredBCW, {{7, com::Variant(0.0)}}, "Cleat length: allowed above 0"},
        StoredSetCase{"BCWLengthNegative", &kStoredBCW, {{7, com::Variant(-5.0)}}, "Cleat length: allowed above 0",
                      "Generate"},
        StoredSetCase{"BCWNoWebCleatSection", &kStoredBCW, {{6, com::Variant("")}}, "Cleat section"},
        StoredSetCase{"BCWNoFlangeCleatSection", &kStoredBCW, {{52, com::Variant("")}}, "Cleat section"},
        StoredSetCase{"BCWGapBeyond16Bits", &kStoredBCW, {{16, com::Variant(99999.0)}}, "Gap: allowed -32767 .. 32767",
                      "Copy", {"COL2", "B3"}},
        StoredSetCase{"BCWTwoBoltsInOnePlace", &kStoredBCW, {{36, com::Variant("40 0")}},
                      "no distance 0 between two bolts", "MCopy", {"COL3", "B4"}},
        StoredSetCase{"BCWColumnHoleSmallerThanBolt", &kStoredBCW, {{40, com::Variant(10.0)}},
                      "Hole diameter: allowed 16"},
        StoredSetCase{"BCWFlangeHoleSmallerThanBolt", &kStoredBCW, {{61, com::Variant(0.0)}},
                      "Hole diameter: allowed 16"},
        StoredSetCase{"BCFLengthNotANumber", &kStoredBCF, {{9, com::Variant("abc")}}, "Cleat length: allowed above 0"},
        StoredSetCase{"BCFLengthNegative", &kStoredBCF, {{11, com::Variant(-5.0)}}, "Cleat length: allowed above 0",
                      "Generate"},
        StoredSetCase{"BCFNoWebCleatSection", &kStoredBCF, {{8, com::Variant("")}}, "Cleat section"},
        StoredSetCase{"BCFGapBeyond16Bits", &kStoredBCF, {{15, com::Variant(99999.0)}}, "Gap: allowed -32767 .. 32767",
                      "Copy", {"COL2", "B3"}},
        StoredSetCase{"BCFTwoBoltsInOnePlace", &kStoredBCF, {{25, com::Variant("40 0 40")}},
                      "no distance 0 between two bolts", "MCopy", {"COL3", "B4"}},
        StoredSetCase{"BCFCountBeyondHundred", &kStoredBCF, {{27, com::Variant(99999.0)}},
                      "Number of bolts: allowed 1 .. 100"},
        StoredSetCase{"BCFHoleSmallerThanBolt", &kStoredBCF, {{29, com::Variant(10.0)}}, "Hole diameter: allowed 12"}),
    storedSetCaseName);

// A welded group builds no hole: a stored connection welded to both members updates whatever holes its set holds.
TEST(StoredSetRefusal, AWeldedGroupsHoleIsNotAsked) {
  tqtest::TypeSampleHost t(tqtest::sampleScene("bcw.json"), "Tarnovell1.TarnovellBCW");
  t.host.model().editConnection(13).parameters[61] = com::Variant(0.0);
  t.host.model().editConnection(13).parameters[40] = com::Variant(0.0);
  t.dialogless(13, {t.id("COL"), t.id("B2")});
  EXPECT_TRUE(t.run("Update")) << t.transcript();
  EXPECT_EQ(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
  EXPECT_GT(t.partsOf(13), 0u);
}

// A beam whose end does not meet the column within its length and its section (beside the column, above its top,
// or stopping 2 m short of it) is refused with the reason and the criteria text: no dialog, nothing built; a copy
// onto such a pair builds nothing either. A beam stopping a little short of the face it runs
// onto (the web cleats' beam 10 short of the flange edges, the flange cleats' 5 short of the flange) meets it, as one
// ending 0.2 inside does: its fit lengthens it onto the column.
struct ColumnFloatingCase {
  const char* name;
  const char* type;
  const char* beam;
  bool meets;
};

void PrintTo(const ColumnFloatingCase& c, std::ostream* os) { *os << c.name; }

bool isWebCleatType(const char* type) { return std::string(type).find("BCW") != std::string::npos; }

// The beams of a case by a column standing at (x, y): the web-cleat beams come from -Y into the column's web, the
// flange-cleat beams from +X onto its flange.
struct CaseBeam {
  hostsim::Point3 start, end;
};
CaseBeam floatingBeam(const char* type, const std::string& which, double x, double y) {
  const bool web = isWebCleatType(type);
  // Along the beam (towards the column) and across it, in plan.
  auto at = [&](double along, double across, double z) {
    return web ? hostsim::Point3{x + across, y - along, z} : hostsim::Point3{x + along, y + across, z};
  };
  const double face = web ? 5.5 : 150;  // the web's face, the flange's outer face
  if (which == "BESIDE") return {at(5000, 2000, 2000), at(face, 2000, 2000)};
  if (which == "ABOVE") return {at(5000, 0, 6000), at(face, 0, 6000)};
  if (which == "SHORT") return {at(7000, 0, 2000), at(2000 + face, 0, 2000)};
  if (which == "NEAR") return {at(5000, 0, 2000), at(web ? 160 : 155, 0, 2000)};
  if (which == "INSIDE") return {at(5000, 0, 2000), at(149.8, 0, 2000)};
  return {at(5000, 0, 2000), at(face, 0, 2000)};
}

std::string jsonPoint(const hostsim::Point3& p) {
  return "[" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + "]";
}

// A column HEB 300 from (0, 0, 0) to (0, 0, 4000) and one beam IPE 300 of each case.
dorvsim::Scene floatingColumnScene(const char* type) {
  std::string members;
  for (const char* which : {"B0", "BESIDE", "ABOVE", "SHORT", "NEAR", "INSIDE"}) {
    const CaseBeam b = floatingBeam(type, which, 0, 0);
    members += std::string(R"(,
      { "id": ")") + which + R"(", "section": "IPE 300", "start": )" + jsonPoint(b.start) + R"(, "end": )" +
               jsonPoint(b.end) + R"(, "family": "Beam" })";
  }
  return tqtest::sceneFromText(R"({
    "units": "mm",
    "settings": { "MEASUREMENT": 1, "designCode": "EC3" },
    "members": [
      { "id": "COL", "section": "HEB 300", "start": [0, 0, 0], "end": [0, 0, 4000], "family": "Column" })" +
                                                          members + R"(
    ]
  })");
}

class FloatingColumnPair : public ::testing::TestWithParam<ColumnFloatingCase> {};

TEST_P(FloatingColumnPair, CreateIsRefusedWithTheCriteriaText) {
  const ColumnFloatingCase& c = GetParam();
  tqtest::TypeSampleHost t(floatingColumnScene(c.type), c.type);
  if (c.meets)
    t.expectCreateOpensTheDialog({"COL", c.beam});
  else {
    t.expectCreateRefusedByTheCriteria({"COL", c.beam});
    EXPECT_NE(t.transcript().find("The beam does not meet the column"), std::string::npos) << t.transcript();
  }
}

// The sample's stored connection copied onto its second column (COL2) and a beam placed as the case's: the pair that
// meets gets a connection, the others nothing.
TEST_P(FloatingColumnPair, CopyOntoThePairBuildsNothing) {
  const ColumnFloatingCase& c = GetParam();
  const bool web = isWebCleatType(c.type);
  tqtest::TypeSampleHost t(tqtest::sampleScene(web ? "bcw.json" : "bcf.json"), c.type);
  const int32_t stored = web ? 12 : 10;
  t.dialogless(stored, {t.id("COL"), t.id("B1")});
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  hostsim::MemberRecord record;
  record.section = "IPE 300";
  // COL2 stands 6 m along X in the web-cleat sample, along Y in the flange-cleat sample.
  const CaseBeam b = floatingBeam(c.type, c.beam, web ? 6000 : 0, web ? 0 : 6000);
  record.start = b.start;
  record.end = b.end;
  const int32_t beam = t.host.model().createMember(record);
  t.host.model().clearUndoHistory();
  const std::size_t connections = t.host.model().ids(hostsim::ObjectType::Connection).size();
  const std::string before = t.dump();
  t.dialogless(stored, {t.id("COL2"), beam});
  t.run("Copy");
  if (c.meets) {
    EXPECT_EQ(t.host.model().ids(hostsim::ObjectType::Connection).size(), connections + 1) << t.transcript();
    return;
  }
  EXPECT_EQ(t.host.model().ids(hostsim::ObjectType::Connection).size(), connections);
  EXPECT_EQ(t.dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FloatingColumnPair,
    ::testing::Values(ColumnFloatingCase{"BCWMeets", "Tarnovell1.TarnovellBCW", "B0", true},
                      ColumnFloatingCase{"BCWBeside", "Tarnovell1.TarnovellBCW", "BESIDE", false},
                      ColumnFloatingCase{"BCWAboveTheTop", "Tarnovell1.TarnovellBCW", "ABOVE", false},
                      ColumnFloatingCase{"BCWShortOfTheColumn", "Tarnovell1.TarnovellBCW", "SHORT", false},
                      ColumnFloatingCase{"BCWTenShortOfTheFlangeEdges", "Tarnovell1.TarnovellBCW", "NEAR", true},
                      ColumnFloatingCase{"BCWJustInsideTheFlangeEdges", "Tarnovell1.TarnovellBCW", "INSIDE", true},
                      ColumnFloatingCase{"BCFMeets", "Tarnovell1.TarnovellBCF", "B0", true},
                      ColumnFloatingCase{"BCFBeside", "Tarnovell1.TarnovellBCF", "BESIDE", false},
                      ColumnFloatingCase{"BCFAboveTheTop", "Tarnovell1.TarnovellBCF", "ABOVE", false},
                      ColumnFloatingCase{"BCFShortOfTheColumn", "Tarnovell1.TarnovellBCF", "SHORT", false},
                      ColumnFloatingCase{"BCFFiveShortOfTheFlange", "Tarnovell1.TarnovellBCF", "NEAR", true},
                      ColumnFloatingCase{"BCFJustInsideTheFlange", "Tarnovell1.TarnovellBCF", "INSIDE", true}),
    [](const ::testing::TestParamInfo<ColumnFloatingCase>& info) { return std::string(info.param.name); });

// What a copy of the sample's stored connection onto its second column and a beam placed as `which` builds: the
// beam's fitted end and the new connection's parts and bolt groups as the dump gives them.
nlohmann::ordered_json copiedOnto(const char* type, const char* which) {
  const bool web = isWebCleatType(type);
  tqtest::TypeSampleHost t(tqtest::sampleScene(web ? "bcw.json" : "bcf.json"), type);
  const CaseBeam b = floatingBeam(type, which, web ? 6000 : 0, web ? 0 : 6000);
  hostsim::MemberRecord record;
  record.section = "IPE 300";
  record.start = b.start;
  record.end = b.end;
  const int32_t beam = t.host.model().createMember(record);
  const std::vector<int32_t> stored = t.host.model().ids(hostsim::ObjectType::Connection);
  t.dialogless(web ? 12 : 10, {t.id("COL2"), beam});
  EXPECT_TRUE(t.run("Copy")) << t.transcript();
  EXPECT_EQ(t.host.command.state, 1) << t.transcript();
  const nlohmann::ordered_json model = dorvsim::modelToJson(t.host, t.aliases);
  nlohmann::ordered_json out = {{"parts", nlohmann::ordered_json::array()},
                                {"boltGroups", nlohmann::ordered_json::array()}};
  for (const auto& m : model["members"])
    if (m["id"] == beam) out["fittedEnd"] = m["fittedEnd"];
  auto copied = [&](const nlohmann::ordered_json& o) {
    return std::find(stored.begin(), stored.end(), o["owner"].get<int32_t>()) == stored.end();
  };
  for (const char* kind : {"parts", "boltGroups"})
    for (const auto& o : model[kind])
      if (copied(o)) out[kind].push_back(o);
  return out;
}

// The beam stopping short is fitted onto the column and gets the very connection the beam ending inside gets.
TEST(ShortBeamAtTheColumn, IsFittedAndBuiltAsOneEndingInside) {
  for (const char* type : {"Tarnovell1.TarnovellBCW", "Tarnovell1.TarnovellBCF"}) {
    SCOPED_TRACE(type);
    const nlohmann::ordered_json near = copiedOnto(type, "NEAR");
    const nlohmann::ordered_json inside = copiedOnto(type, "INSIDE");
    EXPECT_EQ(near["parts"].size(), 4u);
    EXPECT_FALSE(near["boltGroups"].empty());
    EXPECT_EQ(near, inside);
    // Fitted to the web's face less the web gap (10), or to the flange's face less the beam gap (10).
    const bool web = isWebCleatType(type);
    EXPECT_NEAR(web ? -near["fittedEnd"][1].get<double>() : near["fittedEnd"][0].get<double>(), web ? 15.5 : 160,
                1e-6);
  }
}

}  // namespace

namespace {

// Stored defaults holding a value the code cannot use (a gap or an edge beyond what it holds, a length that is no
// number; a stored count never reaches the code, the dialog counts the bolts of its spacing list):
// a new connection's dialog opens on its own defaults and says so once; the stored defaults stay as they were.
struct ColumnDefaultsCase {
  const char* name;
  const char* scene;
  const char* type;
  const char* typeKey;
  int32_t parameter;
  const char* stored;
  const char* caption;
  const char* lengthBox;  // the cleat length: the stored 150 gives way to the dialog's own 120
  int32_t lengthParameter;
};

void PrintTo(const ColumnDefaultsCase& c, std::ostream* os) { *os << c.name; }

class ColumnCleatUnusableStoredDefaults : public ::testing::TestWithParam<ColumnDefaultsCase> {
 protected:
  // The type's defaults saved with the cleat length 150 and, where `unusable`, the case's value the code cannot use.
  static void storeDefaults(tqtest::TypeSampleHost& t, const ColumnDefaultsCase& c, bool unusable) {
    auto& stored = t.host.model().typeDefaults[c.typeKey];
    stored.saved = true;
    stored.parameters[c.lengthParameter] = com::Variant(std::string("150"));
    if (unusable) stored.parameters[c.parameter] = com::Variant(std::string(c.stored));
  }
};

TEST_P(ColumnCleatUnusableStoredDefaults, TheDialogOpensOnItsOwnDefaultsAndSaysSoOnce) {
  const ColumnDefaultsCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  storeDefaults(t, c, true);
  const std::string before = t.dump();
  t.openCreate(t.ids({"COL5", "B5"}));
  if (HasFatalFailure()) return;
  EXPECT_EQ(tqtest::occurrences(t.transcript(), "The stored defaults cannot be used"), 1u) << t.transcript();
  EXPECT_NE(t.transcript().find(c.caption), std::string::npos) << t.transcript();
  EXPECT_EQ(t.shownText(c.lengthBox), "120");
  t.closeDialog();
  EXPECT_EQ(t.dump(), before) << "the type's defaults are part of the dump";
}

// Usable stored defaults open as they always did: nothing is said.
TEST_P(ColumnCleatUnusableStoredDefaults, UsableOnesOpenWithoutAWord) {
  const ColumnDefaultsCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  storeDefaults(t, c, false);
  t.openCreate(t.ids({"COL5", "B5"}));
  if (HasFatalFailure()) return;
  EXPECT_EQ(t.transcript().find("The stored defaults cannot be used"), std::string::npos) << t.transcript();
  EXPECT_EQ(t.shownText(c.lengthBox), "150");
  t.closeDialog();
}

INSTANTIATE_TEST_SUITE_P(
    Types, ColumnCleatUnusableStoredDefaults,
    ::testing::Values(ColumnDefaultsCase{"BCWGapBeyondWhatIsHeld", "bcw.json", "Tarnovell1.TarnovellBCW",
                                   "Tarnovell#TarnovellBCW", 16, "99999", "Gap", "txtLenAng", 7},
                      ColumnDefaultsCase{"BCWLengthNotANumber", "bcw.json", "Tarnovell1.TarnovellBCW",
                                   "Tarnovell#TarnovellBCW", 7, "abc", "Cleat length", "txtLenAng", 7},
                      ColumnDefaultsCase{"BCFEdgeBeyondWhatIsHeld", "bcf.json", "Tarnovell1.TarnovellBCF",
                                   "Tarnovell#TarnovellBCF", 20, "99999", "Edge distance", "txtLenFlAng", 9},
                      ColumnDefaultsCase{"BCFLengthNotANumber", "bcf.json", "Tarnovell1.TarnovellBCF",
                                   "Tarnovell#TarnovellBCF", 9, "abc", "Cleat length", "txtLenFlAng", 9}),
    [](const ::testing::TestParamInfo<ColumnDefaultsCase>& info) { return std::string(info.param.name); });

}  // namespace
