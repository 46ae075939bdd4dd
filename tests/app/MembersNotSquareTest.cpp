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

// BCPin on a beam turned in plan, sloped or rolled: the stored connection's Update and a Create through the dialog.
// The end plate stands on the column's face the beam meets within 15 degrees in plan, shifted by the beam's slope:
// a beam sloped or turned within the window builds, one turned beyond it is refused with the reason; a rolled one
// gets an end plate as deep as its flange is wide, which the dialog's defaults suit and the stored rows (laid for the
// beam's depth) do not.
const std::string kPinUpdate = "connection 8 members C1 B7\nrun Tarnovell1.TarnovellBCPinUpdate";
const std::string kPinCreate = "pick C1\npick B4\narun Tarnovell1.TarnovellBCPinCreate\ndialog click btnOK";
const std::string kOutsidePlanWindow = "The beam must meet a face of the column within 15 degrees of square in plan";
const std::string kRowsOffThePlate =
    "Holes/Bolts, rows: Edge distance and Bolt spacing must keep the bolts on the end plate, within 0 .. 140";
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
    {"VertUpdateTurnedPlus40", "stif_ang_vert.json", "S1", turnedInPlan(40), kVertUpdate, true, ""},
    {"VertUpdateTurnedMinus45", "stif_ang_vert.json", "S1", turnedInPlan(-45), kVertUpdate, false, kTurnPast40},
    {"FlanUpdateTurnedPlus10", "stif_ang_flan.json", "S1", turnedInPlan(10), kFlanUpdate, true, ""},
    {"FlanUpdateTurnedMinus30", "stif_ang_flan.json", "S1", turnedInPlan(-30), kFlanUpdate, false, kFlanGap},
    {"FlanUpdateTurnedPlus40", "stif_ang_flan.json", "S1", turnedInPlan(40), kFlanUpdate, false, kTurnPast30},
    {"HorCreateTurnedPlus30", "stif_ang_hor.json", "S4", turnedInPlan(30), kHorCreate, true, ""},
    // At the least gap a turn of 45 degrees asks (56.57) the angle laps the 90 wide stiffener by 10: the bolt
    // through it stands in the middle of that lap (it stood at the edge distance, 20 off the plate).
    {"HorUpdateTurnedMinus45LeastGap", "stif_ang_hor.json", "S1", turnedInPlan(-45), kHorUpdate, true, "",
     {{"17", 56.57}}},
    {"HorCreateTurnedMinus45LongLeg", "stif_ang_hor.json", "S4", turnedInPlan(-45),
     "pick MB\npick S4\narun Quistorben1.ConStifAngHorCreate\ndialog choose cboTypAng L 80x8\ndialog set txtAngGap 57\n"
     "dialog click btnOK", true, ""},
    {"HorCreateTurnedMinus30", "stif_ang_hor.json", "S4", turnedInPlan(-30), kHorCreate, true, ""},
    {"VertCreateTurnedMinus30", "stif_ang_vert.json", "S3", turnedInPlan(-30), kVertCreate, true, ""},
    {"VertCreateTurnedPlus10", "stif_ang_vert.json", "S3", turnedInPlan(10), kVertCreate, true, ""},
    {"VertCreateTurnedPlus30", "stif_ang_vert.json", "S3", turnedInPlan(30), kVertCreate, true, ""},
    {"VertCreateTurnedMinus40", "stif_ang_vert.json", "S3", turnedInPlan(-40), kVertCreate, true, ""},
    {"VertReversedCreateTurnedPlus40", "stif_ang_vert.json", "S3", turnedInPlan(40), kVertReversedCreate, true, ""},
    {"VertCentreCreateTurnedMinus40", "stif_ang_vert.json", "S3", turnedInPlan(-40), kVertCentreCreate, true, ""},
    // Turned 40 degrees an L 80x8 laps the 90 wide stiffener by little more than its toe: the column of the
    // dialog's layout, 10 from the toe, lies off it.
    {"VertLongLegCreateTurnedPlus40", "stif_ang_vert.json", "S3", turnedInPlan(40),
     vertCreate("dialog choose cboTypAng L 80x8\n"), false,
     "Bolt column across the leg: Edge distance and Bolt spacing must keep the bolts on the stiffener where the leg "
     "laps it, within -88 .. 1"},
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
    {"FlanCreateTurnedPlus10", "stif_ang_flan.json", "S4", turnedInPlan(10), kFlanCreate, true, ""},
    {"FlanCreateTurnedMinus30", "stif_ang_flan.json", "S4", turnedInPlan(-30), kFlanCreate, true, ""},
};
INSTANTIATE_TEST_SUITE_P(StiffenerTurnedInPlan, MembersNotSquare, ::testing::ValuesIn(kStiffenerTurnedInPlan),
                         [](const auto& info) { return info.param.name; });

// BCW and BCF on a beam sloped into the column: a Create through the dialog with both flange cleats as well as the
// web cleats (bent from plate where the dialog offers only those on such a pair), bolted. BCF lays its web cleats
// about the column axis at the level of the beam axis, which a slope of 30 degrees puts 87 below or above where the
// beam's axis meets the flange: the rolled web cleats of its defaults would run 0.8 into a beam flange and the bent
// flange cleat 2, so OK refuses naming the offset that lays them clear, and with that offset typed they build.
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
    {"BCFCreateSlopedPlus30", "bcf.json", "B5", sloped(30), columnCleatCreate("BCF", ""), false,
     kWebCleatsInAFlange + "at least 14.7 lays them clear (value \"0\")"},
    {"BCFCreateSlopedMinus30", "bcf.json", "B5", sloped(-30), columnCleatCreate("BCF", ""), false,
     kWebCleatsInAFlange + "at most -14.7 lays them clear (value \"0\")"},
    {"BCFCreateSlopedPlus30OffsetTyped", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog set txtDistAxes 14.7\n"), true, ""},
    {"BCFCreateSlopedMinus30OffsetTyped", "bcf.json", "B5", sloped(-30),
     columnCleatCreate("BCF", "dialog set txtDistAxes -14.7\n"), true, ""},
    {"BCFCreateSlopedPlus30BentWebCleats", "bcf.json", "B5", sloped(30),
     columnCleatCreate("BCF", "dialog choose cboFlAng BFL 8x90\n"), false, kWebCleatsInAFlange},
};
INSTANTIATE_TEST_SUITE_P(ColumnCleatSloped, MembersNotSquare, ::testing::ValuesIn(kColumnCleatSloped),
                         [](const auto& info) { return info.param.name; });

// StifCleBBW on a secondary beam turned in plan: the stiffener turns with it (its chamfer, outline and bolt zone laid
// across the turn) up to 75 degrees either way, bolted or welded, by Update of the stored set and by Create on the
// dialog's defaults; further it is refused, naming the limit. Double-sided stiffeners lay their second plate across
// the turn on the main web's far side, between both flanges or hanging from one.
const std::string kTurnedTooFar = "The secondary beam must meet the main beam within 75 degrees of square in plan";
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
    {"CleUpdateTurnedMinus75", "stifclebbw.json", "B1", turnedInPlan(-75), kCleUpdate, true, ""},
    {"CleUpdateTurnedPlus75", "stifclebbw.json", "B1", turnedInPlan(75), kCleUpdate, true, ""},
    {"CleUpdateTurnedMinus76", "stifclebbw.json", "B1", turnedInPlan(-76), kCleUpdate, false, kTurnedTooFar},
    {"CleCreateTurnedMinus30", "stifclebbw.json", "B5", turnedInPlan(-30), kCleCreate, true, ""},
    {"CleCreateTurnedMinus60", "stifclebbw.json", "B5", turnedInPlan(-60), kCleCreate, true, ""},
    {"CleCreateTurnedPlus75", "stifclebbw.json", "B5", turnedInPlan(75), kCleCreate, true, ""},
    {"CleDoubleCreateTurnedMinus75", "stifclebbw.json", "B5", turnedInPlan(-75), kCleDoubleCreate, true, ""},
    {"CleCreateTurnedPlus76", "stifclebbw.json", "B5", turnedInPlan(76), kCleCreate, false, kTurnedTooFar},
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
// 45 degrees, by Copy and by multiple copy: the copy takes the least chamfer across the turn, 21 / cos 45 = 29.7
// rounded up, as Update does, and builds soundly; kept at 21 its corner cut stood inside the root radius.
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
    EXPECT_EQ(tqtest::storedSet(p.after, copy)["9"], 30);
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

}  // namespace members_not_square
