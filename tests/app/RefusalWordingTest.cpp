// A refused value reads the same wherever it is refused: the dialog's Apply refusing a text in a field, and the check
// of a stored set before a dialog-less command refusing the same text stored with the connection, both name the page
// that shows the field, the field, the value and the allowed range, in one line, for every type.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace refusal_wording {

using tqtest::TypeSampleHost;

struct WordingCase {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<const char*> picks;  // the free members a Create through the dialog picks
  const char* apply;               // the dialog's Apply button
  int32_t stored;                  // the sample's stored connection
  std::vector<const char*> members;
  const char* field;  // the text box
  int32_t id;         // the stored parameter it shows
  const char* line;   // the refusal of "80 x" in it, as the user reads it
};
void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.name; }

// The line of a transcript that refuses a value ("...: allowed ..."); empty when there is none.
std::string refusalLine(const std::string& transcript) {
  const std::size_t at = transcript.find(": allowed");
  if (at == std::string::npos) return {};
  const std::size_t begin = transcript.find_last_of("\r\n", at) + 1;  // npos + 1 is 0
  const std::size_t end = transcript.find_first_of("\r\n", at);
  return transcript.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

constexpr const char* kValue = "80 x";

class RefusalWording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(RefusalWording, TheStoredSetIsRefusedInTheDialogsWords) {
  const WordingCase& c = GetParam();

  // The dialog refuses the text at Apply.
  std::string typed;
  {
    TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
    for (const char* m : c.picks) t.host.queuePick(t.id(m));
    t.arun("Create");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
    t.setText(c.field, kValue);
    t.click(c.apply);
    EXPECT_NE(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
    typed = refusalLine(t.transcript());
  }

  // The stored set holding the same text is refused by Update before anything is cleared.
  std::string stored;
  {
    TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
    t.stored = c.stored;
    t.dialogless(c.stored, t.ids(c.members));
    ASSERT_TRUE(t.run("Update")) << t.transcript();
    t.host.model().editConnection(c.stored).parameters[c.id] = com::Variant(std::string(kValue));
    t.host.clearTranscript();
    t.dialogless(c.stored, t.ids(c.members));
    t.run("Update");
    EXPECT_NE(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
    stored = refusalLine(t.transcript());
  }

  EXPECT_EQ(typed, c.line);
  EXPECT_EQ(stored, c.line);
}

// A bolt field of each type (a spacing list where the dialog checks one), on the page that shows it.
INSTANTIATE_TEST_SUITE_P(
    Types, RefusalWording,
    ::testing::Values(
        WordingCase{"BBW", "bbw.json", "Tarnovell1.TarnovellBBW", {"MB", "S2"}, "BtnApply", 4, {"MB", "S1"},
                    "txtDistColM", 22,
                    "Holes/Bolts secondary beam, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"BBW2", "bbw2.json", "Tarnovell1.TarnovellBBW2", {"MB3", "U1", "U2"}, "btnApply", 13,
                    {"MB", "S1", "S2"}, "txtFirstColMidle", 38,
                    "Holes/Bolts first slave beam, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"BCPin", "bcpin.json", "Tarnovell1.TarnovellBCPin", {"C1", "B4"}, "BtnApply", 8,
                    {"C1", "B7"}, "txtColMidle", 22, "Holes/Bolts, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", {"COL5", "B5"}, "BtnApply", 12,
                    {"COL", "B1"}, "txtDistRows", 36,
                    "Holes/Bolts-column, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"BCF", "bcf.json", "Tarnovell1.TarnovellBCF", {"COL5", "B5"}, "BtnApply", 10,
                    {"COL", "B1"}, "txtDistRowsW", 25,
                    "Holes/Bolts-beam web, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"BCW2", "bcw2.json", "Tarnovell1.TarnovellBCW2", {"C2", "B3", "B4"}, "cmdApply", 50,
                    {"C4", "B7", "B8"}, "txtCenterTopWeb1", 53,
                    "Holes/Bolts-web of beam 1, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"StifAngHor", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", {"MB", "S4"}, "BtnApply", 6,
                    {"MB", "S1"}, "txtDistColumns", 24,
                    "Holes/Bolts, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", {"MB", "S3"}, "BtnApply",
                    6, {"MB", "S1"}, "txtDistRows", 24,
                    "Holes/Bolts, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", {"MB", "S4"}, "BtnApply",
                    6, {"MB", "S1"}, "txtDistColumns", 9,
                    "Holes/Bolts web, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"StifCleBBW", "stifclebbw.json", "Quistorben1.QuistorbenBBW", {"M4", "B5"}, "BtnApply", 10,
                    {"M1", "B1"}, "txtDistRows", 19,
                    "Holes/Bolts, Bolt spacing: allowed 0 .. 32767 (value \"80 x\")"},
        WordingCase{"StifAngBFCF", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", {"C2", "T1"}, "BtnApply", 7,
                    {"C1", "B1"}, "txtBoltDistBeam", 16,
                    "Holes/Bolts beam, Edge distance: allowed -32767 .. 32767 (value \"80 x\")"}),
    [](const ::testing::TestParamInfo<WordingCase>& info) { return std::string(info.param.name); });

// One verdict for one set: a value the dialog takes at Apply and builds with is one Update then rebuilds the
// connection with, not one it refuses; a value the dialog refuses, Update refuses too (the table above).
struct VerdictCase {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<const char*> picks;
  const char* apply;
  const char* field;
  const char* value;
};
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class OneVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(OneVerdict, WhatTheDialogBuildsUpdateRebuilds) {
  const VerdictCase& c = GetParam();
  TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  for (const char* m : c.picks) t.host.queuePick(t.id(m));
  t.arun("Create");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  t.setText(c.field, c.value);
  t.click(c.apply);
  t.closeDialog();
  ASSERT_EQ(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
  // The connection the dialog built: the last one in the model.
  const nlohmann::json model = nlohmann::json::parse(t.dump());
  const nlohmann::json* made = nullptr;
  for (const nlohmann::json& o : model["connections"]) made = &o;
  ASSERT_TRUE(made != nullptr && t.dump() != before) << t.transcript();
  std::vector<int32_t> members;
  for (const nlohmann::json& m : (*made)["members"])
    members.push_back(m.is_string() ? t.id(m.get<std::string>()) : m.get<int32_t>());
  t.host.clearTranscript();
  t.dialogless((*made)["id"].get<int32_t>(), members);
  EXPECT_TRUE(t.run("Update")) << t.transcript();
  EXPECT_EQ(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
}

// A number too small for a double to hold in full reads as the tiny number it is, within every range that holds 0.
INSTANTIATE_TEST_SUITE_P(
    Types, OneVerdict,
    ::testing::Values(VerdictCase{"StifCleBBWGapTooSmallToHoldInFull", "stifclebbw.json", "Quistorben1.QuistorbenBBW",
                                  {"M4", "B5"}, "BtnApply", "txtGap", "1e-320"},
                      VerdictCase{"BBWGapTooSmallToHoldInFull", "bbw.json", "Tarnovell1.TarnovellBBW", {"MB", "S2"},
                                  "BtnApply", "txtGap", "1e-320"}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

}  // namespace refusal_wording
