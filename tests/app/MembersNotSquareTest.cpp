// Members that are not where a connection's sample has them (turned in plan, sloped, rolled about their axis, moved
// along the main member) under the types that build on the points and faces they find on them: each run either
// refuses with its reason, answers the host state 0 and leaves the model as it was, or builds a connection that
// holds together (see tests/support/ModelCheck.h). One small table per behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/StoredSet.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace members_not_square {

using nlohmann::json;

// A member of the sample scene changed before the run; `joint` names its end at the joint ("start" or "end"),
// `far` the other.
using MemberEdit = std::function<void(json& member, const char* joint, const char* far)>;

// Turns a member about the vertical through its end at the joint by `degrees` in plan.
MemberEdit turnedInPlan(double degrees) {
  return [degrees](json& m, const char* joint, const char* far) {
    const double a = degrees * std::numbers::pi / 180;
    const double ex = m[joint][0], ey = m[joint][1];
    const double dx = m[far][0].get<double>() - ex, dy = m[far][1].get<double>() - ey;
    m[far][0] = ex + dx * std::cos(a) - dy * std::sin(a);
    m[far][1] = ey + dx * std::sin(a) + dy * std::cos(a);
  };
}

// Slopes a member about the horizontal through its end at the joint, square to it, by `degrees` (its far end rises).
MemberEdit sloped(double degrees) {
  return [degrees](json& m, const char* joint, const char* far) {
    const double a = degrees * std::numbers::pi / 180;
    const double dx = m[far][0].get<double>() - m[joint][0].get<double>();
    const double dy = m[far][1].get<double>() - m[joint][1].get<double>();
    const double run = std::hypot(dx, dy);
    m[far][0] = m[joint][0].get<double>() + dx * std::cos(a);
    m[far][1] = m[joint][1].get<double>() + dy * std::cos(a);
    m[far][2] = m[joint][2].get<double>() + run * std::sin(a);
  };
}

MemberEdit rolled(double degrees) {
  return [degrees](json& m, const char*, const char*) { m["rotation"] = degrees; };
}

MemberEdit moved(double dx, double dy, double dz) {
  return [=](json& m, const char*, const char*) {
    for (const char* end : {"start", "end"}) {
      m[end][0] = m[end][0].get<double>() + dx;
      m[end][1] = m[end][1].get<double>() + dy;
      m[end][2] = m[end][2].get<double>() + dz;
    }
  };
}

// One run: a sample scene with one member changed, and a script on it.
struct VariantCase {
  std::string name;
  const char* scene;   // the sample scene
  const char* member;  // the member changed
  MemberEdit edit;
  std::string script;
  bool builds;         // true: a sound connection is built; false: the command refuses
  std::string reason;  // refused: a line the command prints
  std::vector<std::pair<const char*, json>> stored = {};  // the scene's stored parameters changed
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

struct Played {
  tqtest::CheckedRun run;
  json before, after;  // the model before the script's command and after it
};

Played play(const VariantCase& c) {
  std::ifstream in(tqtest::sampleFile(c.scene));
  json scene = json::parse(in);
  // The member's end at the joint: the one nearer another member's axis.
  const auto away = [&](const json& p) {
    double best = 1e300;
    for (const json& o : scene["members"]) {
      if (o.value("id", std::string()) == c.member) continue;
      double a[3], d[3], t = 0, len2 = 0;
      for (int k = 0; k < 3; ++k) {
        a[k] = o["start"][k].get<double>();
        d[k] = o["end"][k].get<double>() - a[k];
        t += (p[k].get<double>() - a[k]) * d[k];
        len2 += d[k] * d[k];
      }
      t = len2 > 0 ? std::clamp(t / len2, 0.0, 1.0) : 0.0;
      double dist2 = 0;
      for (int k = 0; k < 3; ++k) dist2 += std::pow(p[k].get<double>() - a[k] - t * d[k], 2);
      best = std::min(best, std::sqrt(dist2));
    }
    return best;
  };
  bool found = false;
  for (json& m : scene["members"])
    if (m.value("id", std::string()) == c.member) {
      const bool atStart = away(m["start"]) < away(m["end"]);
      c.edit(m, atStart ? "start" : "end", atStart ? "end" : "start");
      found = true;
    }
  EXPECT_TRUE(found) << c.member << " is no member of " << c.scene;
  for (json& connection : scene["connections"])
    for (const auto& [id, value] : c.stored) connection["parameters"][id] = value;
  const std::filesystem::path dir = tqtest::processDirectory("tq_not_square_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  // A dialog a refused OK kept open is closed after the dump: a later run in this process would find it still loaded.
  std::ofstream(dir / "script.txt") << "set MEASUREMENT 1\ndump " << (dir / "before.json").string() << "\n"
                                    << c.script << "\ndump " << (dir / "after.json").string() << "\n";
  Played p;
  p.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  for (const auto& [file, model] : {std::pair{"before.json", &p.before}, {"after.json", &p.after}}) {
    std::ifstream dump(dir / file);
    if (dump) *model = json::parse(dump);
  }
  return p;
}

class MembersNotSquare : public ::testing::TestWithParam<VariantCase> {};

TEST_P(MembersNotSquare, BuildSoundlyOrRefuseWithTheReason) {
  const VariantCase& c = GetParam();
  const Played p = play(c);
  ASSERT_EQ(p.run.status, dorvsim::kExitOk) << p.run.err;
  ASSERT_TRUE(p.run.checked) << "the run ended before the script did";
  const std::string& out = p.run.out;
  EXPECT_EQ(out.find("[failed]"), std::string::npos) << out;
  // A command that takes the command connection answers its state; Create through a dialog answers none.
  if (c.builds) {
    EXPECT_EQ(out.find("[result] state 0"), std::string::npos) << out;
    EXPECT_NE(p.after["parts"], p.before["parts"]) << "nothing was built\n" << out;
    std::string unsound;
    for (const std::string& u : tqtest::unsound(p.run.findings)) unsound += u + "\n";
    EXPECT_TRUE(unsound.empty()) << unsound;
    return;
  }
  EXPECT_EQ(out.find("[result] state 1"), std::string::npos) << out;
  if (c.script.find("Update") != std::string::npos) {
    EXPECT_NE(out.find("[result] state 0"), std::string::npos) << out;
  }
  EXPECT_NE(out.find(c.reason), std::string::npos) << "the refusal names its reason\n" << out;
  for (const char* kind : {"parts", "boltGroups", "welds", "members"})
    EXPECT_EQ(p.after[kind], p.before[kind]) << kind << " changed";
}

// The top-and-seat angles of a stored connection rebuilt after its beam moved along the column: the angles are laid
// on the beam's flanges where the beam is now, not from the point the connection was stored at (which a beam moved
// up 500 leaves below its lower flange, turning the seat angle laid from it upside down into the flange).
const std::string kBFCFUpdate = "connection 7 members C1 B1\nrun Quistorben1.ConStifAngBFCFUpdate";
const VariantCase kBeamMovedAlongTheColumn[] = {
    {"BFCFBeamUp500", "stif_ang_bfcf.json", "B1", moved(0, 0, 500), kBFCFUpdate, true, ""},
    {"BFCFBeamDown500", "stif_ang_bfcf.json", "B1", moved(0, 0, -500), kBFCFUpdate, true, ""},
};
INSTANTIATE_TEST_SUITE_P(BeamMovedAlongTheColumn, MembersNotSquare, ::testing::ValuesIn(kBeamMovedAlongTheColumn),
                         [](const auto& info) { return info.param.name; });

// The top-and-seat angles on a tube beam rolled about its axis. Square or a quarter turn round, a face of the tube
// lies square to the column flange and the angles' legs lie on both; rolled in between none does, and an angle's
// legs, square to each other, would stand off the beam or in its wall (8.7 over a 50 leg at 10 degrees).
const std::string kBFCFCreateOnTube = "pick C2\npick T1\ndialog click btnOK\nrun Quistorben1.ConStifAngBFCFCreate";
const std::string kTubeRolled10 = "The beam, a tube, is rolled 10 degrees off square about its axis: the angles lie on "
                                  "its faces only with the tube square or a quarter turn round, within 0.57 degrees.";
const VariantCase kTubeRolled[] = {
    {"BFCFTubeRolled10", "stif_ang_bfcf.json", "T1", rolled(10), kBFCFCreateOnTube, false, kTubeRolled10},
    {"BFCFTubeRolled80", "stif_ang_bfcf.json", "T1", rolled(80), kBFCFCreateOnTube, false, kTubeRolled10},
    {"BFCFTubeRolledMinus90", "stif_ang_bfcf.json", "T1", rolled(-90), kBFCFCreateOnTube, true, ""},
    {"BFCFTubeRolledHalfADegree", "stif_ang_bfcf.json", "T1", rolled(0.5), kBFCFCreateOnTube, true, ""},
};
INSTANTIATE_TEST_SUITE_P(TubeRolled, MembersNotSquare, ::testing::ValuesIn(kTubeRolled),
                         [](const auto& info) { return info.param.name; });

// BCPin on a beam turned in plan, sloped or rolled: the stored connection's Update and a Create through the dialog.
// The end plate stands on the column's face the beam meets within 15 degrees in plan, shifted by the beam's slope:
// a beam sloped or turned within the window builds, one turned beyond it is refused with the reason; a rolled one
// gets an end plate as deep as its flange is wide, which the dialog's defaults suit and the stored rows (laid for the
// beam's depth) do not.
const std::string kPinUpdate = "connection 8 members C1 B7\nrun Tarnovell1.TarnovellBCPinUpdate";
const std::string kPinCreate = "pick C1\npick B4\narun Tarnovell1.TarnovellBCPinCreate\ndialog click btnOK";
std::string pinCreateTyped(const std::string& action) {
  return "pick C1\npick B4\narun Tarnovell1.TarnovellBCPinCreate\n" + action + "\ndialog click btnOK";
}
const MemberEdit deeperRolled = [](json& m, const char* joint, const char* far) {
  m["section"] = "IPE 400";
  rolled(90)(m, joint, far);
};
const std::string kOutsidePlanWindow = "The beam must meet a face of the column within 15 degrees of square in plan";
const std::string kRowsOffThePlate =
    "Holes/Bolts, rows: Bolt spacing adding up to 160 puts a bolt with a hole (diameter 18) past the end plate's "
    "edge: at most 91 in all";
const VariantCase kPinnedBeamNotSquare[] = {
    {"PinUpdateTurnedPlus10", "bcpin.json", "B7", turnedInPlan(10), kPinUpdate, true, ""},
    {"PinUpdateTurnedMinus10", "bcpin.json", "B7", turnedInPlan(-10), kPinUpdate, true, ""},
    {"PinUpdateTurnedPlus20", "bcpin.json", "B7", turnedInPlan(20), kPinUpdate, false, kOutsidePlanWindow},
    {"PinUpdateSlopedPlus10", "bcpin.json", "B7", sloped(10), kPinUpdate, true, ""},
    {"PinUpdateSlopedMinus10", "bcpin.json", "B7", sloped(-10), kPinUpdate, true, ""},
    {"PinUpdateRolled90", "bcpin.json", "B7", rolled(90), kPinUpdate, false, kRowsOffThePlate},
    {"PinCreateTurnedPlus10", "bcpin.json", "B4", turnedInPlan(10), kPinCreate, true, ""},
    {"PinCreateTurnedMinus20", "bcpin.json", "B4", turnedInPlan(-20), kPinCreate, false, kOutsidePlanWindow},
    {"PinCreateSlopedPlus10", "bcpin.json", "B4", sloped(10), kPinCreate, true, ""},
    {"PinCreateRolled90", "bcpin.json", "B4", rolled(90), kPinCreate, true, ""},
    // An IPE 400 rolled stands its flanges 50 beyond the angles' heels and its web across the rows' middle: the
    // dialog lays the line across the leg and the rows clear of their washers and nuts, and refuses a figure typed
    // into them with the bound that clears them.
    {"PinCreateDeeperRolled90", "bcpin.json", "B4", deeperRolled, kPinCreate, true, ""},
    {"PinCreateDeeperRolled90LineTyped", "bcpin.json", "B4", deeperRolled,
     pinCreateTyped("dialog set txtColRight 35"), false,
     "Holes/Bolts, columns: Edge distance 35 puts the washer and nut of a bolt (diameter 16) onto a flange of the "
     "beam: at most 21"},
    {"PinCreateDeeperRolled90RowTyped", "bcpin.json", "B4", deeperRolled, pinCreateTyped("dialog set txtRowUp 40"),
     false,
     "Holes/Bolts, rows: Edge distance 40 puts the washer and nut of a bolt (diameter 16) onto the beam's web: at "
     "most 27"},
};
INSTANTIATE_TEST_SUITE_P(PinnedBeamNotSquare, MembersNotSquare, ::testing::ValuesIn(kPinnedBeamNotSquare),
                         [](const auto& info) { return info.param.name; });

// The stiffener types on a secondary beam turned in plan: the stored connection's Update and a Create through the
// dialog. StifAngHor and StifAngFlan build it: the plate's web edge follows the web and the dialog opens with an angle
// gap that keeps the angle's start out of the main web on the acute side; a stored gap short of that is refused by
// name with the least gap, as is a turn past the type's limit. StifAngVert builds it with its angle at the secondary
// web, the leg across the beam's end touching the web's end, whatever its location, turn or section; a gap that
// would put the angle's leg into the main web or the stiffener past the beam's end is refused by name with the gaps
// that build.
const std::string kSkewed = "The secondary beam must meet the main beam square in plan";
const std::string kHorGap =
    "Stiffener, Gap of the angle: allowed 40 .. 32767 to keep the angle out of the main beam's web";
const std::string kFlanGap = "Angle, Gap of the angle: allowed 25 .. 32767 to keep the angle out of the main beam's web";
const std::string kHorNarrowStiffener =
    "Stiffener, Width: allowed 99 .. 32767 to lay the angle on the stiffener beyond the gap that keeps it out of the "
    "main beam's web, with the hole of its bolt on both (value \"90\")";
const std::string kTurnPast30 = "The secondary beam may be turned in plan by at most 30 degrees";
const std::string kTurnPast40 = "The secondary beam may be turned in plan by at most 40 degrees";
const std::string kHorUpdate = "connection 6 members MB S1\nrun Quistorben1.ConStifAngHorUpdate";
const std::string kVertUpdate = "connection 6 members MB S1\nrun Quistorben1.ConStifAngVertUpdate";
const std::string kFlanUpdate = "connection 6 members MB S1\nrun Quistorben1.ConStifAngFlanUpdate";
const std::string kCleUpdate = "connection 10 members M1 B1\nrun Quistorben1.QuistorbenBBWUpdate";
const std::string kHorCreate = "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog click btnOK";
const std::string kVertCreate = "pick MB\npick S3\narun Quistorben1.ConStifAngVertCreate\ndialog click btnOK";
const std::string kFlanCreate = "pick MB\npick S4\narun Quistorben1.ConStifAngFlanCreate\ndialog click btnOK";
// StifAngVert with a long-legged angle on the gap 0, bolted and welded, reversed, on the right and in the centre.
std::string vertCreate(const std::string& fields) {
  return "pick MB\npick S3\narun Quistorben1.ConStifAngVertCreate\n" + fields + "dialog click btnOK";
}
const std::string kVertLongLegCreate = vertCreate("dialog choose cboTypAng L 80x8\ndialog set txtGap 0\n");
const std::string kVertLongLegWeldedCreate =
    vertCreate("dialog choose cboTypAng L 80x8\ndialog set txtGap 0\ndialog click optWelded\n");
const std::string kVertReversedCreate = vertCreate("dialog check chkReverse 1\n");
const std::string kVertRightCreate = vertCreate("dialog click optRight\n");
const std::string kVertCentreCreate = vertCreate("dialog click optCenter\n");
const std::string kVertWidestLegCreate = vertCreate("dialog choose cboTypAng L 100x10\ndialog set txtGap 0\n");
// The gap that lays them: an L 100x10 on the gap 0 ran 8.6 into the main web; on a turn of 10 degrees the
// stiffener's far corner reaches 0.4 past the beam's end at the gap 0.
std::string vertGapRefusal(const std::string& range) {
  return "Stiffener, Gap: allowed " + range +
         " to lay the stiffener and the angle on it between the main beam's web and the secondary beam's end (value "
         "\"0\")";
}
const std::string kVertLegInTheWeb = vertGapRefusal("11 .. 100");
const std::string kVertPlateInTheEnd = vertGapRefusal("1 .. 80");
const std::string kCleCreate = "pick M4\npick B5\narun Quistorben1.QuistorbenBBWCreate\ndialog click btnOK";
const VariantCase kStiffenerTurnedInPlan[] = {
    {"HorUpdateTurnedPlus10", "stif_ang_hor.json", "S1", turnedInPlan(10), kHorUpdate, true, ""},
    {"HorUpdateTurnedMinus30", "stif_ang_hor.json", "S1", turnedInPlan(-30), kHorUpdate, false, kHorGap},
    {"VertUpdateTurnedPlus30", "stif_ang_vert.json", "S1", turnedInPlan(30), kVertUpdate, true, ""},
    {"VertUpdateTurnedMinus10", "stif_ang_vert.json", "S1", turnedInPlan(-10), kVertUpdate, true, ""},
    {"VertUpdateTurnedMinus40", "stif_ang_vert.json", "S1", turnedInPlan(-40), kVertUpdate, true, ""},
    // Turned 40 degrees the other way the L 50x5 laps the 90 wide stiffener by 11.16, less than the 18 hole of the
    // column through both: no edge distance lays it at the stored gap (9), and the refusal names the gaps that lay
    // the column, at its edge distance, on both; at one of them, reversed or welded, the angle builds.
    {"VertUpdateTurnedPlus40", "stif_ang_vert.json", "S1", turnedInPlan(40), kVertUpdate, false,
     "Stiffener, Gap: allowed -14 .. 2 to lap the stiffener with the angle's leg by the hole of the bolt through both "
     "(at this gap it laps it by 11.16, less than the hole's diameter 18) (value \"9\")"},
    {"VertUpdateTurnedPlus40GapNamed", "stif_ang_vert.json", "S1", turnedInPlan(40), kVertUpdate, true, "",
     {{"14", 2}}},
    {"VertUpdateTurnedPlus40Reversed", "stif_ang_vert.json", "S1", turnedInPlan(40), kVertUpdate, true, "",
     {{"15", "True"}}},
    {"VertUpdateTurnedPlus40Welded", "stif_ang_vert.json", "S1", turnedInPlan(40), kVertUpdate, true, "",
     {{"4", "True"}, {"5", "False"}}},
    {"VertUpdateTurnedMinus45", "stif_ang_vert.json", "S1", turnedInPlan(-45), kVertUpdate, false, kTurnPast40},
    {"FlanUpdateTurnedPlus10", "stif_ang_flan.json", "S1", turnedInPlan(10), kFlanUpdate, true, ""},
    {"FlanUpdateTurnedMinus30", "stif_ang_flan.json", "S1", turnedInPlan(-30), kFlanUpdate, false, kFlanGap},
    {"FlanUpdateTurnedPlus40", "stif_ang_flan.json", "S1", turnedInPlan(40), kFlanUpdate, false, kTurnPast30},
    {"HorCreateTurnedPlus30", "stif_ang_hor.json", "S4", turnedInPlan(30), kHorCreate, true, ""},
    // At the least gap a turn of 45 degrees asks (56.57) the angle laps the 90 wide stiffener by 10, less than the
    // 18 hole of the bolt through it: no gap clears the main web and holds that hole, and the stiffener's width that
    // does is named. 99 wide, the lap holds it: the bolt stands in the middle of that lap (the edge distance, 30,
    // would cut its hole across the plate's edge).
    {"HorUpdateTurnedMinus45LeastGap", "stif_ang_hor.json", "S1", turnedInPlan(-45), kHorUpdate, false,
     kHorNarrowStiffener, {{"17", 56.57}}},
    {"HorUpdateTurnedMinus45LeastGapWider", "stif_ang_hor.json", "S1", turnedInPlan(-45), kHorUpdate, true, "",
     {{"17", 56.57}, {"9", 99}}},
    // Through the dialog the stiffener's width proposed follows the gap typed (99 for 57) until a width is typed.
    {"HorCreateTurnedMinus45LongLeg", "stif_ang_hor.json", "S4", turnedInPlan(-45),
     "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog choose cboTypAng L 80x8\ndialog set txtAngGap 57\n"
     "dialog click btnOK", true, ""},
    {"HorCreateTurnedMinus45LongLegTypedWidth", "stif_ang_hor.json", "S4", turnedInPlan(-45),
     "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog choose cboTypAng L 80x8\ndialog set txtWidth 95\n"
     "dialog set txtAngGap 57\ndialog click btnOK", false,
     "Stiffener, Width: allowed 99 .. 32767 to lay the angle on the stiffener beyond the gap that keeps it out of the "
     "main beam's web, with the hole of its bolt on both (value \"95\")"},
    {"HorCreateTurnedMinus45LongLegWider", "stif_ang_hor.json", "S4", turnedInPlan(-45),
     "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog choose cboTypAng L 80x8\ndialog set txtAngGap 57\n"
     "dialog set txtWidth 99\ndialog click btnOK", true, ""},
    // An L 100x10 needs a gap of 71 there, which leaves it no lap on the 90 wide stiffener (the refusal read the
    // empty range "71 .. 64"): the dialog proposes the width that laps it by the hole (119); a 95 typed is refused
    // naming that width, and 119 typed builds.
    {"HorCreateTurnedMinus45WidestLeg", "stif_ang_hor.json", "S4", turnedInPlan(-45),
     "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog choose cboTypAng L 100x10\ndialog click btnOK",
     true, ""},
    {"HorCreateTurnedMinus45WidestLegTypedWidth", "stif_ang_hor.json", "S4", turnedInPlan(-45),
     "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog set txtWidth 95\ndialog choose cboTypAng L 100x10\n"
     "dialog click btnOK",
     false,
     "Stiffener, Width: allowed 119 .. 32767 to lay the angle on the stiffener beyond the gap that keeps it out of the "
     "main beam's web, with the hole of its bolt on both (value \"95\")"},
    {"HorCreateTurnedMinus45WidestLegWider", "stif_ang_hor.json", "S4", turnedInPlan(-45),
     "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog choose cboTypAng L 100x10\n"
     "dialog set txtWidth 119\ndialog click btnOK",
     true, ""},
    {"HorCreateTurnedMinus30", "stif_ang_hor.json", "S4", turnedInPlan(-30), kHorCreate, true, ""},
    {"VertCreateTurnedMinus30", "stif_ang_vert.json", "S3", turnedInPlan(-30), kVertCreate, true, ""},
    {"VertCreateTurnedPlus10", "stif_ang_vert.json", "S3", turnedInPlan(10), kVertCreate, true, ""},
    {"VertCreateTurnedPlus30", "stif_ang_vert.json", "S3", turnedInPlan(30), kVertCreate, true, ""},
    {"VertCreateTurnedMinus40", "stif_ang_vert.json", "S3", turnedInPlan(-40), kVertCreate, true, ""},
    {"VertReversedCreateTurnedPlus40", "stif_ang_vert.json", "S3", turnedInPlan(40), kVertReversedCreate, true, ""},
    {"VertCentreCreateTurnedMinus40", "stif_ang_vert.json", "S3", turnedInPlan(-40), kVertCentreCreate, true, ""},
    // Turned 40 degrees the dialog opens on the angle reversed (the defaults' L 50x5 laps the stiffener only so); an
    // L 80x8 chosen then, reversed, laps the 90 wide stiffener by 16.34 at the gap the section's leg moves the
    // proposal to (39): the gap proposed follows to the nearest that lays the column's hole on both, and it builds
    // (the dialog kept 39 and OK refused it, "allowed -14 .. 36"); a gap typed 39 is refused naming those gaps, and
    // 36 typed builds.
    {"VertLongLegCreateTurnedPlus40", "stif_ang_vert.json", "S3", turnedInPlan(40),
     vertCreate("dialog choose cboTypAng L 80x8\n"), true, ""},
    {"VertLongLegGapTypedCreateTurnedPlus40", "stif_ang_vert.json", "S3", turnedInPlan(40),
     vertCreate("dialog choose cboTypAng L 80x8\ndialog set txtGap 39\n"), false,
     "Stiffener, Gap: allowed -14 .. 36 to lap the stiffener with the angle's leg by the hole of the bolt through "
     "both (at this gap it laps it by 16.34, less than the hole's diameter 18)"},
    {"VertLongLegGapNamedCreateTurnedPlus40", "stif_ang_vert.json", "S3", turnedInPlan(40),
     vertCreate("dialog choose cboTypAng L 80x8\ndialog set txtGap 36\n"), true, ""},
    {"VertLongLegCreateTurnedMinus30", "stif_ang_vert.json", "S3", turnedInPlan(-30), kVertLongLegCreate, true, ""},
    {"VertLongLegCreateTurnedMinus10", "stif_ang_vert.json", "S3", turnedInPlan(-10), kVertLongLegCreate, false,
     kVertPlateInTheEnd},
    {"VertLongLegGapTypedCreateTurnedMinus10", "stif_ang_vert.json", "S3", turnedInPlan(-10),
     vertCreate("dialog choose cboTypAng L 80x8\ndialog set txtGap 1\n"), true, ""},
    {"VertLongLegCreateTurnedPlus30", "stif_ang_vert.json", "S3", turnedInPlan(30), kVertLongLegCreate, true, ""},
    {"VertLongLegWeldedCreateTurnedMinus30", "stif_ang_vert.json", "S3", turnedInPlan(-30),
     kVertLongLegWeldedCreate, true, ""},
    {"VertReversedCreateTurnedMinus30", "stif_ang_vert.json", "S3", turnedInPlan(-30), kVertReversedCreate, true, ""},
    {"VertReversedCreateTurnedPlus30", "stif_ang_vert.json", "S3", turnedInPlan(30), kVertReversedCreate, true, ""},
    {"VertRightCreateTurnedPlus30", "stif_ang_vert.json", "S3", turnedInPlan(30), kVertRightCreate, true, ""},
    {"VertCentreCreateTurnedMinus30", "stif_ang_vert.json", "S3", turnedInPlan(-30), kVertCentreCreate, true, ""},
    {"VertWidestLegCreateSquare", "stif_ang_vert.json", "S3", turnedInPlan(0), kVertWidestLegCreate, false,
     kVertLegInTheWeb},
    {"VertWidestLegGapTypedCreateSquare", "stif_ang_vert.json", "S3", turnedInPlan(0),
     vertCreate("dialog choose cboTypAng L 100x10\ndialog set txtGap 11\n"), true, ""},
    // At that gap the leg's toe stands 0.7 off the main web: a column 10 from the toe had the web 4.5 inside its nut's
    // rim. The dialog proposes the column beyond the rim; one typed nearer is refused naming the edge that clears.
    {"VertWidestLegGapTypedColumnTypedCreateSquare", "stif_ang_vert.json", "S3", turnedInPlan(0),
     vertCreate("dialog choose cboTypAng L 100x10\ndialog set txtGap 11\ndialog set txtColEdgeL 10\n"), false,
     "Bolt column across the leg: Edge distance 10 puts the washer and nut of a bolt (diameter 16) onto the main "
     "beam's web: at least 15"},
    {"VertWidestLegGapTypedColumnClearCreateSquare", "stif_ang_vert.json", "S3", turnedInPlan(0),
     vertCreate("dialog choose cboTypAng L 100x10\ndialog set txtGap 11\ndialog set txtColEdgeL 15\n"), true, ""},
    {"FlanCreateTurnedPlus10", "stif_ang_flan.json", "S4", turnedInPlan(10), kFlanCreate, true, ""},
    {"FlanCreateTurnedMinus30", "stif_ang_flan.json", "S4", turnedInPlan(-30), kFlanCreate, true, ""},
};
INSTANTIATE_TEST_SUITE_P(StiffenerTurnedInPlan, MembersNotSquare, ::testing::ValuesIn(kStiffenerTurnedInPlan),
                         [](const auto& info) { return info.param.name; });

// BCW and BCF on a beam sloped into the column: a Create through the dialog with both flange cleats as well as the
// web cleats (bent from plate where the dialog offers only those on such a pair), bolted. BCF lays its web cleats
// about the column axis at the level of the beam axis, which a slope of 30 degrees puts 87 below or above where the
// beam's axis meets the flange: the rolled web cleats centred on the beam would run 0.8 into a beam flange and the bent
// flange cleat 2, so a new connection's dialog opens on the offset that lays them clear, and they build; an offset
// typed over it that does not is refused at OK, naming the one that does.
std::string columnCleatCreate(const char* type, const std::string& fields) {
  return std::string("pick COL5\npick B5\narun Tarnovell1.Tarnovell") + type + "Create\n" + fields +
         "dialog check chkUp 1\ndialog check chkDown 1\ndialog click btnOK";
}
const std::string kWebCleatsInAFlange = "Clip angles, Offset from the beam axis: the web cleats run into a flange of "
                                        "the sloped beam; ";
const VariantCase kColumnCleatSloped[] = {
    {"BCWCreateSlopedPlus10", "bcw.json", "B5", sloped(10), columnCleatCreate("BCW", ""), true, ""},
    {"BCWCreateSlopedMinus10", "bcw.json", "B5", sloped(-10), columnCleatCreate("BCW", ""), true, ""},
    {"BCWCreateSlopedPlus30", "bcw.json", "B5", sloped(30), columnCleatCreate("BCW", ""), true, ""},
    {"BCWCreateSlopedMinus30", "bcw.json", "B5", sloped(-30), columnCleatCreate("BCW", ""), true, ""},
    {"BCFCreateSlopedPlus10", "bcf.json", "B5", sloped(10), columnCleatCreate("BCF", ""), true, ""},
    {"BCFCreateSlopedMinus10", "bcf.json", "B5", sloped(-10), columnCleatCreate("BCF", ""), true, ""},
    {"BCFCreateSlopedPlus30", "bcf.json", "B5", sloped(30), columnCleatCreate("BCF", ""), true, ""},
    {"BCFCreateSlopedMinus30", "bcf.json", "B5", sloped(-30), columnCleatCreate("BCF", ""), true, ""},
    {"BCFCreateSlopedPlus30CentredTyped", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog set txtDistAxes 0\n"), false,
     kWebCleatsInAFlange + "at least 14.7 lays them clear (value \"0\")"},
    {"BCFCreateSlopedMinus30CentredTyped", "bcf.json", "B5", sloped(-30),
     columnCleatCreate("BCF", "dialog set txtDistAxes 0\n"), false,
     kWebCleatsInAFlange + "at most -14.7 lays them clear (value \"0\")"},
    {"BCFCreateSlopedPlus30OffsetTyped", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog set txtDistAxes 14.7\n"), true, ""},
    {"BCFCreateSlopedMinus30OffsetTyped", "bcf.json", "B5", sloped(-30),
     columnCleatCreate("BCF", "dialog set txtDistAxes -14.7\n"), true, ""},
    // Bent plates move off the axis along their bend, and the offset is proposed anew for them.
    {"BCFCreateSlopedPlus30BentWebCleats", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog choose cboFlAng BFL 8x90\n"), true, ""},
    // The offset the dialog proposed follows the rolled web cleats' length and section.
    {"BCFCreateSlopedPlus30LongerWebCleats", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog set txtLenFlAng 160\n"), true, ""},
    {"BCFCreateSlopedPlus30HeavierWebCleats", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog choose cboFlAng L 90x9\ndialog set txtLenFlAng 180\n"), true, ""},
    {"BCFCreateSlopedMinus30HeavierWebCleats", "bcf.json", "B5", sloped(-30),
     columnCleatCreate("BCF", "dialog choose cboFlAng L 90x9\ndialog set txtLenFlAng 180\n"), true, ""},
    // The heavier cleats' legs on the web reach over the lower flange cleat's bolts: clear of the flange, the offset
    // the lighter cleats took lays them into those bolts' washers and nuts.
    {"BCFCreateSlopedPlus30HeavierWebCleatsOffsetTyped", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog choose cboFlAng L 90x9\ndialog set txtLenFlAng 180\ndialog set txtDistAxes "
                              "67.8\n"),
     false,
     "Clip angles, Offset from the beam axis: the web cleats run into the washers and nuts of the flange cleats' "
     "bolts; at least 80.4 lays them clear (value \"67.8\")"},
};
INSTANTIATE_TEST_SUITE_P(ColumnCleatSloped, MembersNotSquare, ::testing::ValuesIn(kColumnCleatSloped),
                         [](const auto& info) { return info.param.name; });

// A Create after a refused OK or Apply, on the same pair in the same session or in the next one (a session that ends
// with the dialog open unloads it, ending its command): the dialog the refusal kept open goes with its command, and
// the new connection is the one a fresh session's Create builds from the same actions, on the pair square and not
// (BCW and BCF sloped, BBW turned in plan). (The
// refused dialog's state reached the new Create: on the beam sloped 30 into BCF's column, the second connection's
// web cleats were laid as the first dialog had counted them, their bolts off the beam's web.)
struct AfterRefusalCase {
  std::string name;
  const char* scene;
  const char* members[2];  // picked in this order; the second one is edited
  MemberEdit edit;
  const char* type;        // "BCF": Tarnovell1.TarnovellBCFCreate
  std::string refused;     // dialog actions ending in the refused click
  std::string builds;      // dialog actions ending in OK
};
void PrintTo(const AfterRefusalCase& c, std::ostream* os) { *os << c.name; }

const MemberEdit kAsSampled = [](json&, const char*, const char*) {};
const std::string kBothFlangeCleats = "dialog check chkUp 1\ndialog check chkDown 1\n";

const AfterRefusalCase kAfterRefusal[] = {
    {"BBWSquareOk", "bbw.json", {"MB", "S2"}, kAsSampled, "BBW",
     "dialog choose cboTypAng BFL 8x90\ndialog set txtHoleDiam 10\ndialog click btnOK", "dialog click btnOK"},
    // BBW takes no sloped beam: turned in plan in its place.
    {"BBWTurnedApply", "bbw.json", {"MB", "S2"}, turnedInPlan(30), "BBW",
     "dialog set txtDistAxes 40\ndialog set txtLenAng 0\ndialog click BtnApply", "dialog click btnOK"},
    {"BCWSquareOk", "bcw.json", {"COL5", "B5"}, kAsSampled, "BCW",
     kBothFlangeCleats + "dialog set txtGap3 99999\ndialog click btnOK", "dialog click btnOK"},
    {"BCWSlopedOk", "bcw.json", {"COL5", "B5"}, sloped(30), "BCW",
     kBothFlangeCleats + "dialog set txtLenAng 0\ndialog click btnOK", kBothFlangeCleats + "dialog click btnOK"},
    {"BCFSquareApply", "bcf.json", {"COL5", "B5"}, kAsSampled, "BCF",
     kBothFlangeCleats + "dialog set txtHoleDiamW 10\ndialog click BtnApply", "dialog click btnOK"},
    // Both flange cleats on the sloped beam with the web cleats' offset typed 0 (the dialog proposes the 14.7 that
    // clears): refused; the offset typed that clears, they build.
    {"BCFSlopedOk", "bcf.json", {"COL5", "B5"}, sloped(30), "BCF",
     "dialog set txtDistAxes 0\n" + kBothFlangeCleats + "dialog click btnOK",
     "dialog set txtDistAxes 14.7\n" + kBothFlangeCleats + "dialog click btnOK"},
    {"BCFSlopedApply", "bcf.json", {"COL5", "B5"}, sloped(30), "BCF",
     "dialog set txtDistAxes 0\n" + kBothFlangeCleats + "dialog click BtnApply",
     "dialog set txtDistAxes 14.7\n" + kBothFlangeCleats + "dialog click btnOK"},
};

class CreateAfterARefusal : public ::testing::TestWithParam<AfterRefusalCase> {};

TEST_P(CreateAfterARefusal, BuildsWhatAFreshSessionBuilds) {
  const AfterRefusalCase& c = GetParam();
  const std::string create = std::string("pick ") + c.members[0] + "\npick " + c.members[1] +
                             "\narun Tarnovell1.Tarnovell" + c.type + "Create\n";
  const Played fresh = play({c.name + "Fresh", c.scene, c.members[1], c.edit, create + c.builds, true, ""});
  const Played again =
      play({c.name + "Again", c.scene, c.members[1], c.edit, create + c.refused + "\n" + create + c.builds, true, ""});
  const Played leftOpen = play({c.name + "LeftOpen", c.scene, c.members[1], c.edit, create + c.refused, true, ""});
  const Played next = play({c.name + "Next", c.scene, c.members[1], c.edit, create + c.builds, true, ""});
  for (const Played* p : {&fresh, &again, &leftOpen, &next}) {
    ASSERT_TRUE(p->run.checked) << p->run.out;
    EXPECT_EQ(p->run.out.find("[failed]"), std::string::npos) << p->run.out;
  }
  ASSERT_NE(again.run.out.find("Incorrect data"), std::string::npos) << "the first dialog refuses\n" << again.run.out;
  // The refused dialog's command ends as the second Create starts, before it opens its own undo step.
  const std::string second = "[arun Tarnovell1.Tarnovell" + std::string(c.type) + "Create]\n";
  const std::size_t secondAt = again.run.out.find(second, again.run.out.find(second) + 1);
  ASSERT_NE(secondAt, std::string::npos) << again.run.out;
  const std::string ended = "[undomark end]\n[end]\n[undomark start]\n";
  EXPECT_EQ(again.run.out.compare(secondAt + second.size(), ended.size(), ended), 0) << again.run.out.substr(secondAt);
  EXPECT_NE(fresh.after["parts"], fresh.before["parts"]) << "the fresh Create builds\n" << fresh.run.out;
  // The session's end unloads the dialog and its command ends: its undo step closed, the host told.
  const std::string unloaded = std::string("[dialog frmConAng") + c.type + " unloaded: the run ended]\n";
  const std::size_t end = leftOpen.run.out.find(unloaded);
  ASSERT_NE(end, std::string::npos) << leftOpen.run.out;
  EXPECT_NE(leftOpen.run.out.find("[undomark end]\n[end]\n", end), std::string::npos) << leftOpen.run.out;
  EXPECT_EQ(leftOpen.after, leftOpen.before);
  for (const Played* p : {&again, &next})
    for (const char* kind : {"members", "parts", "boltGroups", "welds"})
      EXPECT_EQ(p->after[kind], fresh.after[kind]) << kind << "\n" << p->run.out;
  EXPECT_TRUE(again.run.findings.bolts.empty()) << tqtest::listed(again.run.findings.bolts);
}

INSTANTIATE_TEST_SUITE_P(Rows, CreateAfterARefusal, ::testing::ValuesIn(kAfterRefusal),
                         [](const auto& info) { return info.param.name; });


// The offsets a new BCF connection's dialog opens on, on a beam sloped 30 degrees (its height at the column 300 / cos
// 30 = 346.4): the offset from the beam axis that OK names for web cleats centred on the beam, and the upper and lower
// offsets it leaves beside the cleats' 120, each to the one decimal its box shows.
TEST(BCFSlopedOffset, ANewConnectionOpensOnTheOffsetThatLaysItsWebCleatsClear) {
  struct Row {
    double slope;
    const char *axes, *upper, *lower;
  };
  for (const Row& r : {Row{30, "14.7", "98.5", "127.9"}, Row{-30, "-14.7", "127.9", "98.5"}}) {
    SCOPED_TRACE(r.slope);
    const Played p = play({"BCFOpensClear", "bcf.json", "B5", sloped(r.slope),
                           "pick COL5\npick B5\narun Tarnovell1.TarnovellBCFCreate\ndialog show txtDistAxes\n"
                           "dialog show txtUpOff\ndialog show txtLowOff",
                           false, ""});
    for (const auto& [box, shown] : {std::pair{"txtDistAxes", r.axes}, {"txtUpOff", r.upper}, {"txtLowOff", r.lower}})
      EXPECT_NE(p.run.out.find(std::string("] ") + box + " TextBox \"" + shown + "\""), std::string::npos)
          << box << " shows " << shown << "\n"
          << p.run.out;
  }
}

// StifCleBBW on a secondary beam turned in plan: the stiffener turns with it (its chamfer, outline and bolt zone laid
// across the turn) as long as its two chamfers leave an edge along the main web (83.5 degrees either way on the IPE
// 400), by Update of the stored set and by Create on the dialog's defaults; further it is refused, naming the bound.
// A bolted set is refused within it only by its bolts' check: turned so that the secondary web's end recedes across
// the stiffener (+75 and beyond here), the stored column (50 from the stiffener's outer edge) would cut its holes
// across the web's end, and the refusal names the column and the band that keeps them in, or that none does; the
// dialog proposes a column in that band, on the least width that holds one (turned -80 and further the default plate
// has no column with room for the heads facing the main web). Double-sided stiffeners lay their
// second plate across the turn on the main web's far side, between both flanges or hanging from one.
const std::string kTurnedTooFar =
    "The secondary beam must meet the main beam within 83.5 degrees of square in plan: turned further, the "
    "stiffener's chamfers clearing the main beam's root radius";
const std::string kColumnOffTheWeb =
    "Bolt column: Edge distance 50 puts a bolt with a hole (diameter 18) past the edge of the secondary beam's web: "
    "at most 25";
// The stiffener leans towards the main web, and the bolts' line meets it: the head facing it (an M16's, 11.2 high, its
// rim 15.2 round the bolt) must clear it; the nearer the turn to the main beam, the farther out the column must stand:
// the stored column (50) is too far in from -75 (43 at most), and at -81 at most 14 leaves the room.
const std::string kNutRoom =
    "Bolt column: Edge distance 50 puts a bolt past the edge of the stiffener where their heads and nuts clear the "
    "main beam's web: at most ";
const std::string kWiderForNuts =
    "Bolt column: no edge distance leaves room for the bolts' heads and nuts clear of the main beam's web on this "
    "turn: a Width of at least ";
const std::string kColumnInTheWeb =
    "past the edge of the secondary beam's web: at most ";
const std::string kNoColumnInTheWeb = "Bolt column: no edge distance keeps the holes in the secondary beam's web";
const std::string kCleDoubleWeldedUpdate = "connection 11 members M1 B2\nrun Quistorben1.QuistorbenBBWUpdate";
const std::string kCleWeldedCreate =
    "pick M4\npick B5\narun Quistorben1.QuistorbenBBWCreate\ndialog click optWelded\ndialog click btnOK";
const std::string kCleDoubleCreate =
    "pick M4\npick B5\narun Quistorben1.QuistorbenBBWCreate\ndialog check chkDoubleSideRibs 1\ndialog click btnOK";
const std::string kCleDoubleOneFlangeCreate =
    "pick M4\npick B5\narun Quistorben1.QuistorbenBBWCreate\ndialog check chkDoubleSideRibs 1\n"
    "dialog click optOneFlan\ndialog click btnOK";
const VariantCase kStifCleBBWTurnedInPlan[] = {
    {"CleUpdateTurnedPlus30", "stifclebbw.json", "B1", turnedInPlan(30), kCleUpdate, true, ""},
    {"CleUpdateTurnedMinus10", "stifclebbw.json", "B1", turnedInPlan(-10), kCleUpdate, true, ""},
    {"CleUpdateTurnedPlus60", "stifclebbw.json", "B1", turnedInPlan(60), kCleUpdate, true, ""},
    {"CleUpdateTurnedMinus75", "stifclebbw.json", "B1", turnedInPlan(-75), kCleUpdate, false, kNutRoom + "43"},
    {"CleUpdateTurnedPlus75", "stifclebbw.json", "B1", turnedInPlan(75), kCleUpdate, false, kColumnOffTheWeb},
    {"CleUpdateTurnedPlus80", "stifclebbw.json", "B1", turnedInPlan(80), kCleUpdate, false, kNoColumnInTheWeb},
    {"CleUpdateTurnedMinus76", "stifclebbw.json", "B1", turnedInPlan(-76), kCleUpdate, false, kNutRoom + "39"},
    {"CleUpdateTurnedMinus80", "stifclebbw.json", "B1", turnedInPlan(-80), kCleUpdate, false, kNutRoom + "21"},
    {"CleUpdateTurnedMinus81", "stifclebbw.json", "B1", turnedInPlan(-81), kCleUpdate, false, kNutRoom + "14"},
    // The stored column (50) stands where the chamfer across the turn (151, longer than the plate's 100 width) cuts the
    // plate's corner away: the rows must clear its cut there.
    {"CleUpdateTurnedMinus82", "stifclebbw.json", "B1", turnedInPlan(-82), kCleUpdate, false,
     "Bolt rows: Edge distance 50 puts a bolt with a hole (diameter 18) past the edge of the stiffener beside its "
     "chamfers: at least 66"},
    {"CleCreateTurnedMinus82", "stifclebbw.json", "B5", turnedInPlan(-82), kCleCreate, true, ""},
    // Turned 83 degrees the default 90 plate leaves no column room for the heads facing the main web: the dialog
    // proposes the 116 that does, on which the chamfers leave the rows room beside them.
    {"CleCreateTurnedMinus83", "stifclebbw.json", "B5", turnedInPlan(-83), kCleCreate, true, ""},
    {"CleUpdateTurnedMinus84", "stifclebbw.json", "B1", turnedInPlan(-84), kCleUpdate, false, kTurnedTooFar},
    {"CleCreateTurnedMinus30", "stifclebbw.json", "B5", turnedInPlan(-30), kCleCreate, true, ""},
    {"CleCreateTurnedMinus60", "stifclebbw.json", "B5", turnedInPlan(-60), kCleCreate, true, ""},
    {"CleCreateTurnedPlus75", "stifclebbw.json", "B5", turnedInPlan(75), kCleCreate, true, ""},
    {"CleDoubleCreateTurnedMinus75", "stifclebbw.json", "B5", turnedInPlan(-75), kCleDoubleCreate, true, ""},
    {"CleCreateTurnedPlus76", "stifclebbw.json", "B5", turnedInPlan(76), kCleCreate, true, ""},
    {"CleCreateTurnedPlus77", "stifclebbw.json", "B5", turnedInPlan(77), kCleCreate, true, ""},
    {"CleCreateTurnedPlus82", "stifclebbw.json", "B5", turnedInPlan(82), kCleCreate, true, ""},
    // A width typed is the user's: turned +80 the 120 typed keeps no column's holes in the secondary's web, and the
    // refusal names the width that does.
    {"CleCreateTurnedPlus80TypedWidth", "stifclebbw.json", "B5", turnedInPlan(80),
     "pick M4\npick B5\narun Quistorben1.QuistorbenBBWCreate\ndialog set txtWidth 120\ndialog click btnOK", false,
     kColumnInTheWeb},
    {"CleWeldedCreateTurnedPlus84", "stifclebbw.json", "B5", turnedInPlan(84), kCleWeldedCreate, false,
     kTurnedTooFar},
    {"CleWeldedCreateTurnedPlus30", "stifclebbw.json", "B5", turnedInPlan(30), kCleWeldedCreate, true, ""},
    {"CleWeldedCreateTurnedMinus45", "stifclebbw.json", "B5", turnedInPlan(-45), kCleWeldedCreate, true, ""},
    {"CleWeldedCreateTurnedMinus30", "stifclebbw.json", "B5", turnedInPlan(-30), kCleWeldedCreate, true, ""},
    {"CleWeldedCreateTurnedMinus50", "stifclebbw.json", "B5", turnedInPlan(-50), kCleWeldedCreate, true, ""},
    {"CleWeldedCreateTurnedMinus10", "stifclebbw.json", "B5", turnedInPlan(-10), kCleWeldedCreate, true, ""},
    {"CleDoubleCreateTurnedPlus10", "stifclebbw.json", "B5", turnedInPlan(10), kCleDoubleCreate, true, ""},
    {"CleDoubleCreateTurnedPlus30", "stifclebbw.json", "B5", turnedInPlan(30), kCleDoubleCreate, true, ""},
    {"CleDoubleCreateTurnedMinus30", "stifclebbw.json", "B5", turnedInPlan(-30), kCleDoubleCreate, true, ""},
    {"CleDoubleCreateTurnedMinus45", "stifclebbw.json", "B5", turnedInPlan(-45), kCleDoubleCreate, true, ""},
    {"CleDoubleCreateTurnedMinus60", "stifclebbw.json", "B5", turnedInPlan(-60), kCleDoubleCreate, true, ""},
    // Bolted and turned far, double-sided or hung from one flange: built on the width the dialog proposes.
    {"CleDoubleCreateTurnedMinus80", "stifclebbw.json", "B5", turnedInPlan(-80), kCleDoubleCreate, true, ""},
    {"CleDoubleCreateTurnedPlus80", "stifclebbw.json", "B5", turnedInPlan(80), kCleDoubleCreate, true, ""},
    {"CleDoubleOneFlangeCreateTurnedMinus80", "stifclebbw.json", "B5", turnedInPlan(-80), kCleDoubleOneFlangeCreate,
     true, ""},
    {"CleDoubleOneFlangeCreateTurnedPlus80", "stifclebbw.json", "B5", turnedInPlan(80), kCleDoubleOneFlangeCreate,
     true, ""},
    {"CleDoubleOneFlangeCreateTurnedPlus30", "stifclebbw.json", "B5", turnedInPlan(30),
     kCleDoubleOneFlangeCreate, true, ""},
    {"CleDoubleOneFlangeCreateTurnedMinus30", "stifclebbw.json", "B5", turnedInPlan(-30),
     kCleDoubleOneFlangeCreate, true, ""},
    {"CleDoubleUpdateTurnedMinus30", "stifclebbw.json", "B2", turnedInPlan(-30), kCleDoubleWeldedUpdate, true, ""},
    {"CleDoubleUpdateTurnedPlus30", "stifclebbw.json", "B2", turnedInPlan(30), kCleDoubleWeldedUpdate, true, ""},
    {"CleDoubleUpdateTurnedPlus10", "stifclebbw.json", "B2", turnedInPlan(10), kCleDoubleWeldedUpdate, true, ""},
};
INSTANTIATE_TEST_SUITE_P(StifCleBBWTurnedInPlan, MembersNotSquare, ::testing::ValuesIn(kStifCleBBWTurnedInPlan),
                         [](const auto& info) { return info.param.name; });

// StifAngVert in an inch drawing, its secondary turned in plan, made through the dialog on its defaults: the angle's
// leg meets the web's end along one edge, which the host's body of the skew-cut end follows as closely as it judges a
// touch (the slices of the end had been half an inch, and no weld joined the secondary), and the connection holds.
TEST(StifAngVertInAnInchDrawing, TheTurnedSecondaryIsWeldedToTheAngle) {
  for (const double turn : {-30.0, -10.0, 10.0, 30.0}) {
    SCOPED_TRACE(turn);
    const double a = turn * std::numbers::pi / 180;
    const json scene = {
        {"units", "in"},
        {"settings", {{"MEASUREMENT", 0}}},
        {"members",
         {{{"id", "MB"}, {"section", "W16X40"}, {"start", {0, 0, 0}}, {"end", {240, 0, 0}}, {"family", "Beam"}},
          {{"id", "S3"},
           {"section", "W12X26"},
           {"start", {40 - 200 * std::sin(a), -0.1525 - 200 * std::cos(a), 0}},
           {"end", {40, -0.1525, 0}},
           {"family", "Beam"}}}}};
    const std::filesystem::path dir = tqtest::processDirectory("tq_not_square_inch_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump(2);
    std::ofstream(dir / "script.txt")
        << "set MEASUREMENT 0\npick MB\npick S3\narun Quistorben1.ConStifAngVertCreate\ndialog click btnOK\n";
    const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
    ASSERT_TRUE(run.checked) << run.out;
    EXPECT_EQ(run.out.find("Incorrect data"), std::string::npos) << run.out;
    std::string unsound;
    for (const std::string& u : tqtest::unsound(run.findings)) unsound += u + "\n";
    EXPECT_TRUE(unsound.empty()) << unsound;
  }
}

// StifCleBBW turned beyond 75 degrees, judged with the holes in their material too: welded (no bolts to miss) it
// builds up to the bound (past 77 degrees the chamfer's leg along the plate is longer than the plate is wide), single-
// and double-sided, by Create and by Update of the double-sided stored set; bolted, the dialog's column kept in the
// secondary's web builds where a column fits (+77), and the stored column where it lies in the web (the web's end
// receding on the other side, -80).
TEST(StifCleBBWTurnedBeyond75, BuildsSoundlyWithItsHolesInTheirMaterial) {
  const std::string weldedDouble = "pick M4\npick B5\narun Quistorben1.QuistorbenBBWCreate\ndialog click optWelded\n"
                                   "dialog check chkDoubleSideRibs 1\ndialog click btnOK";
  struct Row {
    const char* name;
    const char* member;
    double turn;
    std::string script;
  };
  const Row rows[] = {{"WeldedPlus76", "B5", 76, kCleWeldedCreate},
                      {"WeldedMinus78", "B5", -78, kCleWeldedCreate},
                      {"WeldedPlus81", "B5", 81, kCleWeldedCreate},
                      {"WeldedDoubleMinus81", "B5", -81, weldedDouble},
                      // The chamfer across the turn longer than the plate is wide: cut where it leaves the plate.
                      {"WeldedPlus82", "B5", 82, kCleWeldedCreate},
                      {"WeldedMinus83", "B5", -83, kCleWeldedCreate},
                      {"WeldedDoublePlus83", "B5", 83, weldedDouble},
                      {"DoubleUpdateMinus83", "B2", -83, kCleDoubleWeldedUpdate},
                      {"DoubleUpdatePlus80", "B2", 80, kCleDoubleWeldedUpdate}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Played p = play(
        {std::string("Beyond75") + r.name, "stifclebbw.json", r.member, turnedInPlan(r.turn), r.script, true, ""});
    ASSERT_TRUE(p.run.checked) << p.run.out;
    EXPECT_EQ(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
    EXPECT_NE(p.after["parts"], p.before["parts"]) << "nothing was built\n" << p.run.out;
    std::string unsound;
    for (const std::string& u : tqtest::unsound(p.run.findings)) unsound += u + "\n";
    EXPECT_TRUE(unsound.empty()) << unsound;
  }
}

// StifCleBBW welded on a secondary turned in plan: the stiffener's weld to the secondary's web runs round their
// contact and stops at the beam's end, cut along the main web (it ran 1.3-1.9 past it at -30, -45 and -50 degrees,
// along the web face the host ended square at the axis's fitted point).
TEST(StifCleBBWWeldedOnATurnedPair, TheWeldToTheSecondaryStopsAtItsEnd) {
  for (const double turn : {-50.0, -45.0, -30.0, -10.0, 10.0, 30.0, 60.0}) {
    SCOPED_TRACE(turn);
    const Played p = play({"CleWeldedEnd" + std::to_string(static_cast<int>(turn)), "stifclebbw.json", "B5",
                           turnedInPlan(turn), kCleWeldedCreate, true, ""});
    ASSERT_TRUE(p.run.checked) << p.run.out;
    // B5 comes from -y onto the web of M4, which runs along x: its end stands along the web, square to y.
    double end = 0;
    int64_t secondary = 0;
    for (const json& m : p.after["members"])
      if (m["alias"] == "B5") {
        end = m["fittedEnd"][1].get<double>();
        secondary = m["id"].get<int64_t>();
      }
    int welds = 0;
    for (const json& w : p.after["welds"]) {
      if (w["parts"][0] != secondary) continue;
      ++welds;
      for (const json& point : w["points"]) EXPECT_LE(point[1].get<double>(), end + 1e-6) << w.dump();
    }
    EXPECT_EQ(welds, 1) << "the stiffener welded to the secondary";
  }
}

// A StifCleBBW set stored on a square pair (chamfer 21, the main beam's root radius) copied onto a secondary turned
// 45 degrees, by Copy and by multiple copy: the copy's plate is cut with the least chamfer across the turn, 21 / cos
// 45 = 29.7 rounded up, as Update cuts it, and builds soundly; cut at 21 its corner stood inside the root radius. The
// copy stores the figure it was given: brought onto a square pair it cuts 21 again.
TEST(StifCleBBWCopiedOntoATurnedPair, TakesTheChamferAcrossTheTurn) {
  // M4 is the eighth member, B5 the ninth; the stored connections 10 and 11 come after them.
  const std::pair<const char*, std::string> copies[] = {
      {"Copy", "connection 10 members M4 B5\nrun Quistorben1.QuistorbenBBWCopy"},
      {"MCopy", "connection 10 copy-to M4 B5\nrun Quistorben1.QuistorbenBBWMCopy"}};
  for (const auto& [name, script] : copies) {
    SCOPED_TRACE(name);
    const Played p = play({std::string("CleCopyTurned") + name, "stifclebbw.json", "B5", turnedInPlan(-45), script,
                           true, ""});
    ASSERT_TRUE(p.run.checked) << p.run.out;
    EXPECT_EQ(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
    ASSERT_EQ(p.after["connections"].size(), 3u) << p.run.out;
    const int64_t copy = p.after["connections"][2]["id"].get<int64_t>();
    EXPECT_EQ(tqtest::storedSet(p.after, copy)["9"], 21);
    // The plate's corner cut: the least distance along it from its end to a corner of its outline.
    double cut = 1e9;
    for (const json& part : p.after["parts"])
      if (part["owner"] == copy && part["kind"] == "plate")
        for (const json& corner : part["contour"])
          if (const double along = corner[0].get<double>(); along > 1e-6) cut = std::min(cut, along);
    EXPECT_NEAR(cut, 30, 1e-6) << p.after["parts"].dump();
    std::string unsound;
    for (const std::string& u : tqtest::unsound(p.run.findings)) unsound += u + "\n";
    EXPECT_TRUE(unsound.empty()) << unsound;
  }
}

// StifCleBBW on a secondary beam sloped or rolled, within its tilt window too: the plate stands square between the main
// flanges and the beam is fitted to it square, so every road refuses the pair with the reason. Through the dialog
// its Gap 2 default alone fell short of the minimum on a slope: with the gaps raised it built the sloped beam.
const std::string kNotUpright = "The secondary beam must run level with the main beam and stand upright";
const std::string kCleCreateGaps50 = "pick M4\npick B5\narun Quistorben1.QuistorbenBBWCreate\ndialog set txtGap2 50\n"
                                     "dialog set txtGap4 50\ndialog click btnOK";
const VariantCase kStifCleBBWNotUpright[] = {
    {"CleUpdateSlopedPlus10", "stifclebbw.json", "B1", sloped(10), kCleUpdate, false, kNotUpright},
    {"CleUpdateRolled20", "stifclebbw.json", "B1", rolled(20), kCleUpdate, false, kNotUpright},
    {"CleCreateSlopedPlus10GapsRaised", "stifclebbw.json", "B5", sloped(10), kCleCreateGaps50, false, kNotUpright},
    {"CleCreateSlopedMinus30GapsRaised", "stifclebbw.json", "B5", sloped(-30), kCleCreateGaps50, false, kNotUpright},
};
INSTANTIATE_TEST_SUITE_P(StifCleBBWNotUpright, MembersNotSquare, ::testing::ValuesIn(kStifCleBBWNotUpright),
                         [](const auto& info) { return info.param.name; });

// The angle types on a stored connection whose secondary beam was sloped since: Modify refuses it as Update does,
// with the same words, before the dialog shows; it had opened, and its OK built what the next Update refused (an
// angle 5 into the main beam's top flange, a bolt 3.5 off its angle).
std::string modifyOk(const char* type) {
  return std::string("select 6\narun Quistorben1.ConStif") + type + "Modify\ndialog click btnOK";
}
const VariantCase kAngleTypesSlopedSinceBuilt[] = {
    {"HorUpdateSloped5", "stif_ang_hor.json", "S1", sloped(5), kHorUpdate, false, kNotUpright},
    {"HorModifyOkSloped5", "stif_ang_hor.json", "S1", sloped(5), modifyOk("AngHor"), false, kNotUpright},
    {"VertUpdateSloped5", "stif_ang_vert.json", "S1", sloped(5), kVertUpdate, false, kNotUpright},
    {"VertModifyOkSloped5", "stif_ang_vert.json", "S1", sloped(5), modifyOk("AngVert"), false, kNotUpright},
    {"FlanUpdateSloped5", "stif_ang_flan.json", "S1", sloped(5), kFlanUpdate, false, kNotUpright},
    {"FlanModifyOkSloped5", "stif_ang_flan.json", "S1", sloped(-5), modifyOk("AngFlan"), false, kNotUpright},
    {"FlanModifyOkRolled20", "stif_ang_flan.json", "S1", rolled(20), modifyOk("AngFlan"), false, kNotUpright},
};
INSTANTIATE_TEST_SUITE_P(AngleTypesSlopedSinceBuilt, MembersNotSquare, ::testing::ValuesIn(kAngleTypesSlopedSinceBuilt),
                         [](const auto& info) { return info.param.name; });

}  // namespace members_not_square

namespace members_not_square {

// The angle gap StifAngHor and StifAngFlan propose on a secondary beam turned in plan follows what it depends on: the
// dialog opens with the least gap that clears its default angle (L 50x5) on the acute side, proposes the usual gap
// again when the angle moves to the obtuse side and the least gap when it comes back, and the least for a larger angle
// chosen. A gap the user typed stays when the angle changes again: OK refuses it, naming the least gap in the shared
// range text (at the field's whole millimetres, 13.9 read as 14), builds nothing and leaves the dialog open with the
// typed gap; the gap it names then builds.
struct ProposalCase {
  const char* name;
  const char* scene;
  const char* create;
  double turn;
  std::vector<const char*> proposed;  // the gap shown at opening, on the right, on the left again, with an L 100x10
  std::string refusal;                // the typed 12 with an L 80x8
  const char* mend;
};

std::size_t timesSaid(const std::string& out, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + what.size())) ++n;
  return n;
}

TEST(AngleGapProposal, FollowsTheAngleAndItsSideUntilTheUserTypesTheGap) {
  const std::string tail = " to keep the angle out of the main beam's web (value \"12\")";
  const ProposalCase cases[] = {
      {"HorMinus30", "stif_ang_hor.json", "Quistorben1.ConStifAngHorCreate", -30, {"25", "10", "25", "50"},
       "Stiffener, Gap of the angle: allowed 40 .. 32767" + tail, "40"},
      {"HorMinus10", "stif_ang_hor.json", "Quistorben1.ConStifAngHorCreate", -10, {"10", "10", "10", "18"},
       "Stiffener, Gap of the angle: allowed 14 .. 32767" + tail, "14"},
      {"HorPlus30", "stif_ang_hor.json", "Quistorben1.ConStifAngHorCreate", 30, {"10", "25", "10", "10"}, "", "12"},
      {"FlanMinus30", "stif_ang_flan.json", "Quistorben1.ConStifAngFlanCreate", -30, {"25", "10", "25", "50"},
       "Angle, Gap of the angle: allowed 40 .. 32767" + tail, "40"},
      {"FlanMinus10", "stif_ang_flan.json", "Quistorben1.ConStifAngFlanCreate", -10, {"10", "10", "10", "18"},
       "Angle, Gap of the angle: allowed 14 .. 32767" + tail, "14"},
  };
  for (const ProposalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string script = std::string("pick MB\npick S4\narun ") + c.create +
                               "\ndialog show txtAngGap\ndialog click optRight\ndialog show txtAngGap\n"
                               "dialog click optLeft\ndialog show txtAngGap\ndialog choose cboTypAng L 100x10\n"
                               "dialog show txtAngGap\ndialog set txtAngGap 12\ndialog choose cboTypAng L 80x8\n"
                               "dialog show txtAngGap\ndialog click btnOK\ndialog show txtAngGap\n"
                               "dialog set txtAngGap " + c.mend + "\ndialog click btnOK";
    const Played p = play({std::string("AngleGapProposal") + c.name, c.scene, "S4", turnedInPlan(c.turn), script,
                           true, ""});
    ASSERT_TRUE(p.run.checked) << p.run.out;
    std::vector<std::string> shown;
    std::istringstream lines(p.run.out);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t at = line.find("] txtAngGap TextBox \"");
      if (line.rfind("[show ", 0) != 0 || at == std::string::npos) continue;
      const std::size_t from = at + std::string("] txtAngGap TextBox \"").size();
      shown.push_back(line.substr(from, line.find('"', from) - from));
    }
    std::vector<std::string> expected(c.proposed.begin(), c.proposed.end());
    expected.push_back("12");  // typed, and kept when the angle changes
    // OK refused leaves the dialog open with the typed gap; one that clears builds and closes it.
    if (!c.refusal.empty()) expected.push_back("12");
    EXPECT_EQ(shown, expected) << p.run.out;
    if (!c.refusal.empty()) {
      EXPECT_EQ(timesSaid(p.run.out, c.refusal), 1u) << p.run.out;
    }
    EXPECT_EQ(p.run.out.find("Incorrect data") != std::string::npos, !c.refusal.empty()) << p.run.out;
    EXPECT_EQ(timesSaid(p.run.out, "Generation of connection"), 1u) << "a refused OK builds nothing";
    EXPECT_NE(p.after["parts"], p.before["parts"]) << "the gap named builds\n" << p.run.out;
    const tqtest::ModelFindings& f = p.run.findings;
    EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
    EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
    EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  }
}

}  // namespace members_not_square

namespace members_not_square {

// StifCleBBW's one verdict on a stored set whose secondary was turned since it was built (B1 turned 30 degrees; its
// stored chamfer 21 falls short of the main beam's root radius across the turn, 21 / cos 30 = 24.2): Update cuts the
// plate with 25 and builds; Modify + OK opens showing the stored 21 and builds the same connection; a chamfer typed
// below the root radius is refused naming it, nothing built, the dialog open with the typed chamfer; one at or above
// it builds (22 the same connection again, cut with 25). The store keeps the figure given: 21 after the Update.
TEST(StifCleBBWTurnedSinceBuilt, UpdateAndModifyOkCutTheSameChamfer) {
  const std::string modify = "select 10\narun Quistorben1.QuistorbenBBWModify\ndialog show txtCham\n";
  const std::string refusal = "Stiffener, Chamfer: allowed 21 .. 181 to keep the stiffener clear of the main beam's "
                              "root radius and an edge along the main web between its two chamfers as long as the "
                              "plate is thick (value \"15\")";
  const Played update = play({"CleTurnedSinceUpdate", "stifclebbw.json", "B1", turnedInPlan(30), kCleUpdate, true, ""});
  const Played ok = play({"CleTurnedSinceModifyOk", "stifclebbw.json", "B1", turnedInPlan(30),
                          modify + "dialog click btnOK", true, ""});
  const Played mended = play({"CleTurnedSinceModifyMended", "stifclebbw.json", "B1", turnedInPlan(30),
                              modify + "dialog set txtCham 15\ndialog click btnOK\ndialog show txtCham\n"
                                       "dialog set txtCham 22\ndialog click btnOK",
                              true, ""});
  ASSERT_NE(update.run.out.find("[result] state 1"), std::string::npos) << update.run.out;
  ASSERT_NE(update.after["parts"], update.before["parts"]) << update.run.out;
  EXPECT_EQ(tqtest::storedSet(update.after, 10)["9"], 21);
  for (const Played* p : {&ok, &mended}) {
    EXPECT_NE(p->run.out.find("txtCham TextBox \"21\""), std::string::npos) << p->run.out;
    for (const char* kind : {"parts", "boltGroups", "welds", "members"})
      EXPECT_EQ(p->after[kind], update.after[kind]) << kind << "\n" << p->run.out;
  }
  EXPECT_EQ(ok.run.out.find("Incorrect data"), std::string::npos) << ok.run.out;
  EXPECT_EQ(timesSaid(mended.run.out, refusal), 1u) << mended.run.out;
  EXPECT_NE(mended.run.out.find("txtCham TextBox \"15\""), std::string::npos) << "the typed chamfer stays shown";
  EXPECT_EQ(timesSaid(mended.run.out, "Generation of connection"), 1u) << "a refused OK builds nothing";
}

}  // namespace members_not_square
