// dorv-sim on the second sample, bbw-check.txt on the sample frame: what the dialog shows, a multiple copy onto two
// more beams, connections named by @last, and the creators' arguments in the written model.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/support/SampleRun.h"
#include "tests/support/TempDir.h"

namespace {

using json = nlohmann::json;

class BBWCheckSample : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string src = TQ_SOURCE_DIR;
    const std::string cmd = "cd " + dir.file("") + " && " + TQ_DORV_SIM + " run --scene " + src +
                            "/data/samples/frame.json --script " + src +
                            "/data/samples/bbw-check.txt --out model.json > stdout 2> stderr";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tqtest::readFile(dir.file("stderr"));
    out = tqtest::readFile(dir.file("stdout"));
    model = json::parse(tqtest::readFile(dir.file("model.json")));
  }

  // The position of `text` in the transcript after `from`; fails when it is not there.
  std::size_t after(std::size_t from, const std::string& text) const {
    const std::size_t at = out.find(text, from);
    EXPECT_NE(at, std::string::npos) << "missing after " << from << ": " << text;
    return at == std::string::npos ? from : at + text.size();
  }

  tqtest::TempDir dir;
  std::string out;
  json model;
};

TEST_F(BBWCheckSample, ShowsTheEditedFieldAndEveryControlOfTheDialog) {
  std::size_t at = after(0, "[dialog frmConAngBBW modeless]\n[show frmConAngBBW] txtLenAng TextBox \"");
  EXPECT_NE(out.substr(at, 4), "160\"") << "the length is the default before the edit";
  at = after(at, "\n[show frmConAngBBW] txtLenAng TextBox \"160\" enabled visible back 0x80000005 fore 0x80000008 param 6\n");
  // Every control, hidden and disabled ones with their state, in the dialog's order.
  at = after(at, "[show frmConAngBBW] BtnApply CommandButton \"Apply\" enabled visible back 0x80000005 fore 0x80000008\n");
  at = after(at, "[show frmConAngBBW] optBolted OptionButton \"Bolted\" enabled visible value True back 0x80000005 fore 0x80000008 param 1\n");
  at = after(at, "[show frmConAngBBW] Page5 Page \"Weld\" disabled hidden back 0x80000005 fore 0x80000008\n");
  at = after(at, "[show frmConAngBBW] txtLenAng TextBox \"160\" enabled visible back 0x80000005 fore 0x80000008 param 6\n");
  at = after(at, "[show frmConAngBBW] txtThWeldMain TextBox \"3\" disabled visible back 0x80000013 fore 0x80000008 param 48\n");
  // The weld thickness comes alive once the Modify welds the cleats, and takes the colour of a live field again.
  at = after(at, "[arun Tarnovell1.TarnovellBBWModify]\n");
  at = after(at, "[show frmConAngBBW] txtThWeldMain TextBox \"3\" disabled visible back 0x80000013 fore 0x80000008 param 48\n");
  after(at, "[show frmConAngBBW] txtThWeldMain TextBox \"3\" enabled visible back 0x80000005 fore 0x80000008 param 48\n");
}

TEST_F(BBWCheckSample, CopiesTheLastConnectionOntoEachTargetAndModifiesTheLastCopy) {
  // Members 1..9; the dialog's connection is 10, its copies follow it.
  std::size_t at = after(0, "[@last 10]\n[run Tarnovell1.TarnovellBBWMCopy]\n");
  after(at, "[@last 22]\n[arun Tarnovell1.TarnovellBBWModify]\n");
  const json& connections = model["connections"];
  ASSERT_EQ(connections.size(), 3u);
  const int mb = 3;
  const int secondaries[] = {4, 5, 6};  // S1, S2, S3
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(connections[i]["typeKey"], "Tarnovell#TarnovellBBW");
    EXPECT_EQ(connections[i]["members"], json::array({mb, secondaries[i]}));
    EXPECT_EQ(connections[i]["parameters"]["6"], 160.0) << "the copies take the edited length";
  }
  EXPECT_EQ(connections[2]["id"], 22);
  EXPECT_EQ(connections[2]["parameters"]["2"], "False") << "the last copy is no longer bolted";
  EXPECT_EQ(connections[2]["parameters"]["4"], "True") << "it is welded to both beams";
}

TEST_F(BBWCheckSample, TheModelShowsEachPartsIndexEachBoltGroupsListAndEachWeldsFlag) {
  std::map<int, json> parts = tqtest::byId(model["parts"]);
  std::map<int, std::map<int, int>> cleatOfIndex;  // connection -> part index -> part
  for (const auto& [id, p] : parts) cleatOfIndex[p["owner"].get<int>()][p["index"].get<int>()] = id;
  ASSERT_EQ(cleatOfIndex.size(), 3u);
  for (const auto& [connection, cleats] : cleatOfIndex)
    EXPECT_EQ(cleats.size(), 2u) << "connection " << connection << ": a right (2) and a left (3) cleat";

  // The bolted connections: list 6 through the secondary web and both cleats, 4 and 5 through the main web and one
  // cleat each, all of code 3.
  std::map<int, std::set<int>> lists;
  for (const json& g : model["boltGroups"]) {
    const int owner = g["owner"].get<int>();
    const int list = g["listId"].get<int>();
    EXPECT_EQ(g["code"], 3);
    lists[owner].insert(list);
    const auto& cleats = cleatOfIndex[owner];
    const int secondary = owner == 10 ? 4 : 5;
    if (list == 6) EXPECT_EQ(g["parts"], json::array({secondary, cleats.at(2), cleats.at(3)}));
    else if (list == 4) EXPECT_EQ(g["parts"], json::array({3, cleats.at(3)}));
    else if (list == 5) EXPECT_EQ(g["parts"], json::array({3, cleats.at(2)}));
    else ADD_FAILURE() << "list " << list;
  }
  EXPECT_EQ(lists, (std::map<int, std::set<int>>{{10, {4, 5, 6}}, {16, {4, 5, 6}}}));

  // The welded copy: each cleat to the main beam (flag −1) and to the secondary beam (flag 0), by index.
  const auto& cleats = cleatOfIndex[22];
  std::map<int, std::pair<int, json>> welds;  // index -> flag, parts
  for (const json& w : model["welds"]) {
    EXPECT_EQ(w["owner"], 22);
    welds[w["index"].get<int>()] = {w["flag"].get<int>(), w["parts"]};
  }
  const std::map<int, std::pair<int, json>> expected{{7, {-1, json::array({3, cleats.at(2)})}},
                                                      {8, {-1, json::array({3, cleats.at(3)})}},
                                                      {9, {0, json::array({cleats.at(2), 6})}},
                                                      {10, {0, json::array({cleats.at(3), 6})}}};
  EXPECT_EQ(welds, expected);
}

}  // namespace
