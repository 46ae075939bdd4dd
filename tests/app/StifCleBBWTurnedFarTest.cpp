// StifCleBBW's dialog on its sample pair with the secondary turned far in plan, 60 to 89 degrees either way in steps
// of one, bolted and welded, in millimetres and in inches: Create, OK on the dialog's own proposals. Within the turn
// its chamfers leave an edge along the main web (83.5 degrees on the IPE 400) every row builds soundly (the model
// check, the room for a bolt's head and nut included); beyond, the pair is refused with the bound named. Why: turned
// -83 a bolted set had no bolt column on the default 90 plate that left room for the heads facing the main web, and
// OK refused the dialog's own figures ("a Width of at least 116"); turned +75 and further the secondary web's
// end left no column on it that kept the holes in the web.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace stif_cle_bbw_turned_far {

using nlohmann::json;
using tqtest::connection_types::kCleBBW;

struct TurnCase {
  std::string name;
  int turn;  // degrees in plan, about the secondary's end at the joint
  bool welded;
  bool inches;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// The largest turn the stiffener's chamfers leave an edge along the IPE 400's web at: the arc cosine of twice its
// root radius (21) over its clear height (400 less two 13.5 flanges), 83.5 degrees.
constexpr int kLargestTurn = 83;
const char* const kTurnedTooFar = "The secondary beam must meet the main beam within 83.5 degrees of square in plan";

json sceneFor(const TurnCase& c) {
  const json sample = tqtest::sampleOf(kCleBBW);
  json scene = {{"units", sample["units"]}, {"settings", sample["settings"]}, {"members", json::array()}};
  const json main = tqtest::memberOf(sample, kCleBBW.members[0]);
  scene["members"].push_back(main);
  scene["members"].push_back(tqtest::changed(tqtest::memberOf(sample, kCleBBW.members[1]), main,
                                             {"Turned", tqtest::Change::Plan, static_cast<double>(c.turn)}));
  return c.inches ? tqtest::inInches(scene) : scene;
}

// Create through the dialog on the row's pair, the actions played on it: what the run said and how it went.
struct Played {
  tqtest::CheckedRun run;
  tqtest::RowVerdict verdict;
};
Played playCreate(const TurnCase& c, const std::string& actions) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_cle_turned_far_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << sceneFor(c).dump(2);
  const auto dump = [&dir](const char* file) { return "dump " + (dir / file).string() + "\n"; };
  std::ofstream(dir / "script.txt") << (c.inches ? "" : "set MEASUREMENT 1\n") << dump("before.json")
                                    << tqtest::createThroughDialog(kCleBBW, actions) << dump("after.json");
  Played p;
  p.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (p.run.checked)
    p.verdict = tqtest::judgeRow(p.run, tqtest::readModel(dir / "before.json"), tqtest::readModel(dir / "after.json"),
                                 false, false);
  std::filesystem::remove_all(dir);
  return p;
}

class StifCleBBWTurnedFar : public ::testing::TestWithParam<TurnCase> {};

TEST_P(StifCleBBWTurnedFar, BuildsSoundlyOrRefusesWithTheBound) {
  const TurnCase& c = GetParam();
  const Played p =
      playCreate(c, std::string(c.welded ? "dialog click optWelded\n" : "") + "dialog click btnOK\n");
  const std::string& out = p.run.out;
  ASSERT_TRUE(p.run.checked) << "the run ended before the script did\n" << out << p.run.err;
  EXPECT_TRUE(p.verdict.faults.empty()) << tqtest::listed(p.verdict.faults) << "\ntranscript:\n" << out;
  // The column stands out for the rim of the head facing the main web as well as for its line.
  EXPECT_TRUE(p.run.findings.headRims.empty()) << tqtest::listed(p.run.findings.headRims) << "\n" << out;
  if (std::abs(c.turn) <= kLargestTurn) {
    EXPECT_FALSE(p.verdict.refused) << "refused the dialog's own proposals\n" << out;
    return;
  }
  // Turned past the chamfers' bound the pair is refused as it is picked: no dialog opens.
  EXPECT_TRUE(p.verdict.refused) << out;
  EXPECT_NE(out.find(kTurnedTooFar), std::string::npos) << out;
  EXPECT_EQ(out.find("[dialog frmQuistorbenBBW"), std::string::npos) << out;
}

std::vector<TurnCase> cases() {
  std::vector<TurnCase> out;
  for (const bool inches : {false, true})
    for (const bool welded : {false, true})
      for (const int sign : {1, -1})
        for (int degrees = 60; degrees <= 89; ++degrees) {
          const int turn = sign * degrees;
          out.push_back({std::string(welded ? "Welded" : "Bolted") + (inches ? "Inches" : "Millimetres") +
                             (turn < 0 ? "Minus" : "Plus") + std::to_string(degrees),
                         turn, welded, inches});
        }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Turns, StifCleBBWTurnedFar, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

// The width the dialog proposes follows what it depends on until the user types it: turned -83, bolted with M16 it
// is 116, welded the default 90, bolted again 116, with M20 (a 22 hole) 145; typed 150, a later bolt leaves it, and
// OK builds soundly on it.
TEST(StifCleBBWWidthProposal, FollowsTheBoltsAndTheJointUntilTyped) {
  const Played p = playCreate(
      {"WidthFollows", -83, false, false},
      "dialog show txtWidth\ndialog click optWelded\ndialog show txtWidth\ndialog click optBolted\n"
      "dialog show txtWidth\ndialog choose cboBoltDiam 20\ndialog show txtWidth\ndialog set txtWidth 150\n"
      "dialog choose cboBoltDiam 16\ndialog show txtWidth\ndialog click btnOK\n");
  const std::string& out = p.run.out;
  ASSERT_TRUE(p.run.checked) << out << p.run.err;
  std::vector<std::string> shown;
  const std::string mark = "txtWidth TextBox \"";
  for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1)) {
    const std::size_t from = at + mark.size();
    shown.push_back(out.substr(from, out.find('"', from) - from));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"116", "90", "116", "145", "150"})) << out;
  EXPECT_FALSE(p.verdict.refused) << out;
  EXPECT_TRUE(p.verdict.faults.empty()) << tqtest::listed(p.verdict.faults) << "\n" << out;
}

}  // namespace stif_cle_bbw_turned_far
