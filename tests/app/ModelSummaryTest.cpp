// The summary of a model dump that the main job prints at its end: what each connection generated, counted by owner.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/InputError.h"
#include "app/ModelSummary.h"

namespace {

// Feeds a dump held in a string through the summary writer and hands back the printed text, so the
// tests below compare plain strings. The name "model.json" is passed only as a label, and it comes
// back at the front of the refusal messages. An InputError is left to pass through to the caller.
std::string summaryOfDump(const std::string& dump) {
  std::istringstream in(dump);
  std::ostringstream out;
  dorvsim::writeModelSummary(in, "model.json", out);
  return out.str();
}

// Two connections: 10 owns two parts, one bolt group and a weld; 11 (whose second member has no alias) owns one
// weld only; part 14 belongs to none.
const char* const kSummaryDump = R"({
  "units": "mm",
  "members": [{"id": 1, "alias": "MB"}, {"id": 2, "alias": "S1"}, {"id": 3}],
  "connections": [
    {"id": 10, "typeKey": "Tarnovell#TarnovellBBW", "members": [1, 2]},
    {"id": 11, "typeKey": "Quistorben#QuistorbenStifCleBBW", "members": [1, 3]}],
  "parts": [{"id": 12, "owner": 10}, {"id": 13, "owner": 10}, {"id": 14, "owner": 0}],
  "boltGroups": [{"id": 15, "owner": 10}],
  "welds": [{"id": 16, "owner": 11}, {"id": 17, "owner": 10}]
})";

// The heading counts the whole model and the rows only what a connection owns: part 14 makes the
// heading's 3 parts, while the rows add up to 2 + 0. Member 3, having no alias, is shown by its
// id.
TEST(ModelSummary, CountsWhatEachConnectionGeneratedByOwner) {
  EXPECT_EQ(summaryOfDump(kSummaryDump),
            "The model: 3 members, 2 connections, 3 parts, 1 bolt groups, 2 welds\n"
            "  Connection  Type                             Members  Parts  Bolt groups  Welds\n"
            "  10          Tarnovell#TarnovellBBW           MB S1        2            1      1\n"
            "  11          Quistorben#QuistorbenStifCleBBW  MB 3         0            0      1\n");
}

TEST(ModelSummary, ListsTheFirstConnectionsAndCountsTheRest) {
  std::string connections;
  // Ids run from 100 to 124, with a comma before each entry but the first.
  for (int i = 0; i < 25; ++i)
    connections += std::string(i ? "," : "") + R"({"id": )" + std::to_string(100 + i) + R"(, "typeKey": "T"})";
  const std::string summary = summaryOfDump(R"({"members": [], "connections": [)" + connections +
                                        R"(], "parts": [], "boltGroups": [], "welds": []})");
  // Twenty rows are listed, 100 to 119, which leaves 120 to 124 as the 5 more. The spaces around
  // the id tie the match to a table cell.
  EXPECT_NE(summary.find("  119  "), std::string::npos) << summary;
  EXPECT_EQ(summary.find("  120  "), std::string::npos) << summary;
  EXPECT_NE(summary.find("  ... and 5 more connections\n"), std::string::npos) << summary;
}

TEST(ModelSummary, RefusesWhatIsNoModelDump) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // The last dump lacks only boltGroups, so the message must name that key.
  for (const Case& c : {Case{"{\"members\": [", "model.json: not a model dump (["},
                        Case{"[1, 2]", "model.json: not a model dump (not a JSON object)"},
                        Case{R"({"members": [], "connections": [], "parts": [], "welds": []})",
                             "model.json: /boltGroups: not a model dump"}}) {
    try {
      summaryOfDump(c.text);
      // Not fatal: the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const dorvsim::InputError& e) {
      // rfind from position 0 tests for a prefix, so whatever follows the expected text may vary.
      EXPECT_EQ(std::string(e.what()).rfind(c.problem, 0), 0u) << e.what();
    }
  }
}

}  // namespace
