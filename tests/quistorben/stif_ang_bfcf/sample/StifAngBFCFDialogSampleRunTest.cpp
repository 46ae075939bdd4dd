// dorv-sim on the top-and-seat angle dialog script: Create through the dialog (synchronous) on the square tube with
// the upper angle only and the mounting hole; Modify of the stored connection welded to the column (asynchronous,
// Apply and OK); then Update and Copy of it, one connection on each pair of members.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/OwnedInModel.h"

namespace stif_ang_bfcf_dialog_sample_run {

using json = nlohmann::json;

using tqtest::firstDump;
using tqtest::SampleRun;

const json* connectionOn(const json& model, const json& members, int skip = 0) {
  for (const json& c : model["connections"])
    if (c["members"] == members && skip-- == 0) return &c;
  return nullptr;
}

TEST(StifAngBFCFDialogSample, CreateModifyUpdateAndCopyThroughTheDialog) {
  const SampleRun run = tqtest::runSampleVariant("stif_ang_bfcf", "dialog");
  const std::string& t = run.transcript;
  EXPECT_EQ(t.find("[failed]"), std::string::npos) << t;
  EXPECT_NE(t.find("[dialog frmConStifAngBFCF]"), std::string::npos) << t;
  EXPECT_NE(t.find("[dialog frmConStifAngBFCF modeless]"), std::string::npos) << t;
  EXPECT_NE(t.find("Generation of connection"), std::string::npos);
  // One angle: the mounting hole may be chosen, five bolt diameters across.
  EXPECT_NE(t.find("chkMountingHole CheckBox \"Mounting hole\" enabled visible value True"), std::string::npos) << t;
  EXPECT_NE(t.find("txtHoleDiam TextBox \"80\" enabled"), std::string::npos) << t;

  // After the Create: the upper angle on [C2, T1] with its two bolt groups and the tube's mounting hole.
  const json created = firstDump(t);
  const json* made = connectionOn(created, json::array({2, 5}));
  ASSERT_NE(made, nullptr);
  const int id = (*made)["id"].get<int>();
  EXPECT_EQ((*made)["parameters"]["3"], "False");
  std::vector<int> parts, groups;
  for (const json& p : created["parts"])
    if (p["owner"] == id) parts.push_back(p["index"].get<int>());
  for (const json& g : created["boltGroups"])
    if (g["owner"] == id) groups.push_back(g["listId"].get<int>());
  EXPECT_EQ(parts, (std::vector<int>{0}));
  EXPECT_EQ(groups, (std::vector<int>{4, 2}));
  int drills = 0;
  for (const json& m : created["members"])
    if (m["alias"] == "T1")
      for (const json& h : m["holes"])
        if (h["owner"] == id && !h.contains("boltGroup")) ++drills;
  EXPECT_EQ(drills, 1);

  // At the end: the stored connection welded to the column (welds to the column, bolts on the beam only), its
  // copy on [C1, B2] and its multiple copy on [C2, T2], all finished; each pair holds one connection.
  const json& model = run.model;
  ASSERT_EQ(model["connections"].size(), 4u);
  for (const json& c : model["connections"]) EXPECT_TRUE(c["finished"].get<bool>());
  EXPECT_EQ(connectionOn(model, json::array({2, 5}), 1), nullptr);
  for (const json* c : {connectionOn(model, json::array({1, 3})), connectionOn(model, json::array({1, 4})),
                        connectionOn(model, json::array({2, 6}))}) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ((*c)["parameters"]["25"], "True");
    const int owner = (*c)["id"].get<int>();
    std::vector<int> bolts, welds;
    for (const json& g : model["boltGroups"])
      if (g["owner"] == owner) bolts.push_back(g["listId"].get<int>());
    for (const json& w : model["welds"])
      if (w["owner"] == owner) welds.push_back(w["index"].get<int>());
    EXPECT_EQ(bolts, (std::vector<int>{2, 3})) << owner;
    EXPECT_EQ(welds, (std::vector<int>{6, 7})) << owner;
  }
}

}  // namespace stif_ang_bfcf_dialog_sample_run
