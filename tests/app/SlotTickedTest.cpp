// Slotted holes as a user asks for them: every Create dialog that offers slots, each on its sample pair (and on the
// sloped or turned pair the type builds), in a metric drawing and in an inch one; one slot option ticked, or
// all of them, its slot length typed (drawn along the group's columns, or turned square to them), then OK on the
// figures the dialog proposes for everything else. The dialog either builds a connection whose every slotted hole lies
// wholly in its material (tests/support/ModelCheck.h), or, where no layout holds the slot, refuses in words with the
// dialog still open. A refusal of the dialog's own edges where a sound layout exists is a fault: the edges a slot's
// reach depends on follow the slot, as they follow a larger hole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace slot_ticked {

using nlohmann::json;
using tqtest::SampleType;
using tqtest::Variant;
namespace types = tqtest::connection_types;

// The pairs the types build besides the sample's: sloped (the column types), turned in plan (BBW).
constexpr tqtest::Change kSloped = tqtest::Change::Slope;
const Variant kSquare{"AsSampled", tqtest::Change::None, 0};
const Variant kSlope20{"Slope20", kSloped, 20}, kSlope30{"Slope30", kSloped, 30};
const Variant kPlan30{"Plan30", tqtest::Change::Plan, 30};

// A type's slot options, each by the name its three controls end in (chkSlot, txtSlot, txtRotate), and the pairs
// it is played on.
struct SlotType {
  const SampleType* type;
  std::vector<const char*> slots;
  std::vector<const Variant*> variants;
};
const std::vector<SlotType>& slotTypes() {
  static const std::vector<SlotType> table = {
      {&types::kBBW, {"SecBeam", "MainBeam"}, {&kSquare, &kPlan30}},
      {&types::kBBW2, {"FirstBeam", "SecBeam", "MainBeam"}, {&kSquare}},
      {&types::kBCW, {"BeamWeb", "BeamFlange", "BeamColF", "BeamColW"}, {&kSquare, &kSlope30}},
      {&types::kBCF, {"BeamWeb", "BeamFlange", "BeamColF", "BeamColW"}, {&kSquare, &kSlope30}},
      {&types::kBCW2,
       {"BeamWeb1", "BeamWeb2", "BeamFlange1", "BeamFlange2", "BeamColF", "BeamColW"},
       {&kSquare, &kSlope20}},
  };
  return table;
}

struct SlotCase {
  std::string name;
  const SampleType* type;
  const Variant* variant;
  std::vector<const char*> slots;  // ticked
  bool inches;
  double rotation;  // 0: the slot drawn along the group's columns; 90: square to them
  double length;    // the slot's length typed
  std::string refusal;  // where no layout holds the slot: the words OK refuses it in; else empty (a refusal is a fault)
  std::vector<std::string> before = {};  // the user's edits before the slot's
  std::vector<std::string> after = {};   // and after them
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

// A slot as long as a common slotted hole's: its round ends 20 mm (0.75 in) apart.
double slotLength(bool inches) { return inches ? 0.75 : 20; }

std::vector<SlotCase> cases() {
  std::vector<SlotCase> out;
  for (const SlotType& t : slotTypes())
    for (const Variant* v : t.variants)
      for (const bool inches : {false, true})
        for (const double rotation : {0.0, 90.0}) {
          const std::string tail = std::string("_") + v->name + (inches ? "_Inches" : "_Millimetres") +
                                   (rotation == 0 ? "_Along" : "_Across");
          const double length = slotLength(inches);
          for (const char* slot : t.slots)
            out.push_back(
                {std::string(t.type->name) + "_" + slot + tail, t.type, v, {slot}, inches, rotation, length, {}});
          out.push_back({std::string(t.type->name) + "_All" + tail, t.type, v, t.slots, inches, rotation, length, {}});
        }
  // Beam 1 sloped 20 degrees: the level beam's flange cleats (L 50x5) leave their columns no room for a slot 20 long
  // across the leg (19 each side of its bolt) past the root and the beam's end; the column rows through the flange
  // cleats, the slot drawn along the column, find no edge that lays them in both beams' cleats. No layout holds those
  // slots.
  const std::pair<const char*, const char*> noLayout[] = {
      {"BCW2_BeamFlange2_Slope20_Millimetres_Along",
       "Flange cleat bolts on beam 2, columns: Edge distance 34 puts a slotted hole (diameter 18, 20 long) into the "
       "angle's root"},
      {"BCW2_All_Slope20_Millimetres_Along", "Flange cleat bolts on beam 2, columns: Edge distance"},
      {"BCW2_BeamColF_Slope20_Millimetres_Across",
       "column bolts through the top flange cleats: laid from beam 1, the holes break 9.26 out of beam 2's top "
       "flange cleat; no Edge distance along the column"},
      {"BCW2_All_Slope20_Millimetres_Across", "no Edge distance along the column"},
      {"BCW2_BeamColF_Slope20_Inches_Across", "no Edge distance along the column"},
      {"BCW2_All_Slope20_Inches_Across", "no Edge distance along the column"}};
  for (SlotCase& c : out)
    for (const auto& [name, words] : noLayout)
      if (c.name == name) c.refusal = words;
  // A slot longer than the leg holds: the default L 50x5's leg is flat from 12 beside its root, and a slot 40 long
  // drawn across it reaches 29 from its bolt each way: no column lies on it. OK refuses in words naming the least
  // edge the root asks, the dialog open.
  out.push_back({"BBW_SecBeam_AsSampled_Millimetres_AlongTooLong", &types::kBBW, &kSquare, {"SecBeam"}, false, 0, 40,
                 "Holes/Bolts secondary beam, columns: the leg is 50 there, too narrow for a slotted hole (diameter 18, "
                 "40 long): no Edge distance lays a bolt on it"});
  // An edge the user typed is theirs, even typed as shown: the slot leaves it, and OK names the edge that fits.
  SlotCase typed{"BBW_SecBeam_AsSampled_Millimetres_EdgeTyped", &types::kBBW, &kSquare, {"SecBeam"}, false, 0, 20,
                 "Holes/Bolts secondary beam, columns: Edge distance 25 puts a slotted hole (diameter 18, 20 long) into "
                 "the angle's root, beside its other leg: at least 31"};
  typed.before = {"dialog set txtColEdgeL 25"};
  out.push_back(typed);
  // The column-cleat dialogs the same: the beam-web columns' edge at the heel typed as shown.
  const std::pair<const SampleType*, const char*> typedEdges[] = {
      {&types::kBCW, "txtBColEdgeL"}, {&types::kBCF, "txtColEdgeLW"}, {&types::kBCW2, "txtRightTopWeb1"}};
  for (const auto& [type, box] : typedEdges) {
    const char* slot = type == &types::kBCW2 ? "BeamWeb1" : "BeamWeb";
    SlotCase c{std::string(type->name) + "_" + slot + "_AsSampled_Millimetres_EdgeTyped", type, &kSquare, {slot},
               false, 0, 20, "Edge distance 25 puts a slotted hole (diameter 18, 20 long) into the angle's root"};
    c.before = {std::string("dialog set ") + box + " 25"};
    out.push_back(c);
  }
  // The edge at the heel of the columns on the supporting member's leg (the column's, the main beam's) typed as
  // shown, then that group's slot ticked: the edge stays the user's. Drawn along the columns the slot reaches into the
  // root and OK names the least edge; drawn square to them it holds, and OK builds.
  const std::pair<const SampleType*, const char*> columnEdges[] = {{&types::kBBW, "txtColEdgeLM"},
                                                                   {&types::kBCW, "txtColEdgeL"},
                                                                   {&types::kBCF, "txtColLWA"},
                                                                   {&types::kBBW2, "txtMainColLeftLC"},
                                                                   {&types::kBCW2, "txtColEdgeL"}};
  for (const auto& [type, box] : columnEdges) {
    const bool beams = type == &types::kBBW || type == &types::kBBW2;
    const char* slot = beams ? "MainBeam" : "BeamColW";
    std::vector<const Variant*> variants = {&kSquare};
    if (type == &types::kBCW2) variants.push_back(&kSlope20);
    for (const Variant* v : variants)
      for (const double rotation : {0.0, 90.0}) {
        SlotCase c{std::string(type->name) + "_" + slot + "_" + v->name + "_Millimetres_" +
                       (rotation == 0 ? "Along" : "Across") + "_ColumnEdgeTyped",
                   type, v, {slot}, false, rotation, 20,
                   rotation == 0 ? "Edge distance 25 puts a slotted hole (diameter 18, 20 long) into the angle's root, "
                                   "beside its other leg: at least 31"
                                 : ""};
        c.before = {std::string("dialog set ") + box + " 25"};
        out.push_back(c);
      }
  }
  return out;
}

// The members the type's dialog picks, the first secondary changed as the row says; an inch drawing of the same
// members (the host scales their metric sections).
json sceneFor(const SlotCase& c) {
  const json scene = tqtest::pickedMembersScene(*c.type, *c.variant);
  return c.inches ? tqtest::inInches(scene) : scene;
}

std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

class SlotTicked : public ::testing::TestWithParam<SlotCase> {};

// A case played: the slot's edits typed into a new connection's dialog and OK clicked, the model checked and judged.
struct SlotRun {
  tqtest::CheckedRun run;
  tqtest::RowVerdict verdict;
  json after;
};
SlotRun playSlot(const SlotCase& c) {
  const SampleType& t = *c.type;
  const std::filesystem::path dir = tqtest::processDirectory("tq_slot_ticked_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string actions;
  for (const std::string& edit : c.before) actions += edit + "\n";
  for (const char* slot : c.slots)
    actions += std::string("dialog check chkSlot") + slot + " 1\ndialog set txtSlot" + slot + " " +
               number(c.length) + "\ndialog set txtRotate" + slot + " " + number(c.rotation) + "\n";
  for (const std::string& edit : c.after) actions += edit + "\n";
  actions += std::string("dialog click ") + t.ok + "\n";
  std::ofstream(dir / "scene.json") << sceneFor(c).dump(2);
  std::ofstream(dir / "script.txt") << std::string(c.inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n") +
                                           "dump " + (dir / "before.json").string() + "\n" +
                                           tqtest::createThroughDialog(t, actions) + "dump " +
                                           (dir / "after.json").string() + "\n";
  SlotRun r;
  r.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (r.run.checked) {
    const json before = tqtest::readModel(dir / "before.json");
    r.after = tqtest::readModel(dir / "after.json");
    r.verdict = tqtest::judgeRow(r.run, before, r.after, false, false);
  }
  std::filesystem::remove_all(dir);
  return r;
}

TEST_P(SlotTicked, BuildsEverySlotInItsMaterialOrRefusesWithTheDialogOpen) {
  const SlotCase& c = GetParam();
  const SlotRun played = playSlot(c);
  const tqtest::CheckedRun& run = played.run;
  ASSERT_TRUE(run.checked) << run.out << run.err;
  const tqtest::RowVerdict& v = played.verdict;
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << run.out;
  EXPECT_EQ(v.refused, !c.refusal.empty()) << run.out;
  if (v.refused) {
    EXPECT_NE(run.out.find("Incorrect data"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.refusal), std::string::npos) << run.out;
    // The refused OK leaves the dialog open with the user's slot: the run's end unloads it.
    EXPECT_NE(run.out.find("unloaded: the run ended"), std::string::npos) << run.out;
  }
}

// Slots turned 45° from the line are judged by how near they truly come: 18 holes in slots 20 long, their rows 30
// apart, clear each other by 3.3 though each reaches 16.1 along the line. The dialog builds them, and the built
// holes share no material (the model check's own reading of the two slots).
TEST(SlotTickedTurned, RowsOfTurnedSlotsBuildWhereTheSlotsClearEachOther) {
  SlotCase c{"BBW_SecBeam_Turned45", &types::kBBW, &kSquare, {"SecBeam"}, false, 45, 20, ""};
  c.after = {"dialog set txtHoleDiam 18", "dialog set txtDistRows 30"};
  const SlotRun played = playSlot(c);
  const tqtest::CheckedRun& run = played.run;
  ASSERT_TRUE(run.checked) << run.out << run.err;
  EXPECT_TRUE(played.verdict.faults.empty()) << tqtest::listed(played.verdict.faults) << "\n" << run.out;
  EXPECT_FALSE(played.verdict.refused) << run.out;
  EXPECT_TRUE(run.findings.sharedHoles.empty()) << tqtest::listed(run.findings.sharedHoles);
  // The spacing built is the one typed, not a wider one the dialog put in its place.
  EXPECT_NE(played.after.dump().find("\"30\""), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, SlotTicked, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<SlotCase>& i) { return i.param.name; });

}  // namespace slot_ticked
