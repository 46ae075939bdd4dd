// The same members give the same connection however they are described or wherever the model stands: for every type,
// its sample's members alone (as the dialog picks them, or with the stored connection as an Update stores it), then
// the whole model turned about the vertical or moved far from the origin, a member drawn end to start, or a member
// rolled a half turn (the sample's sections are doubly symmetric: the same body). A Create through the dialog with
// the sample's edits and an Update of the stored connection (on the mirrored scene also an Update of what the Create
// built) each build on the moved model what they build on the sample, carried by the motion: every bolt, part end and
// weld in the same place, to a hundredth of a millimetre: a secondary drawn otherwise too, the side of its web a cleat
// takes and the face the bolt heads through it lie on being read from where the members stand. The whole scene
// mirrored builds the sample's build mirrored twice, or mirrored once as far as a mirror can (see `Motion::mirrored`).
// The same motions on the neighbours users meet (the pair turned in plan, sloped, moved along the main member, short)
// and in an inch drawing of wide-flange shapes: a Create on the dialog's own proposal, then an Update, a Modify + OK,
// or a Generate, a Copy and a multiple copy onto the same pair drawn far off (described otherwise as well) of what it
// built, each built on the moved model as on the pair as drawn, or refused on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/WideFlangeScene.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace motion_variant {

using nlohmann::json;
using tqtest::SampleType;
using Vec = std::array<double, 3>;

// A rigid motion of the whole model, p -> R p + t with R a turn about the vertical, or a change of one member's
// description that leaves its body where it was (reversed, rolled a half turn), which moves nothing.
struct Motion {
  const char* name;
  double degrees = 0;  // about the vertical through the origin
  Vec shift{0, 0, 0};
  int member = -1;  // the member described otherwise: its index among the type's members (0 the main member)
  bool reversed = false, rolled = false;
  // The types and commands ("StifCleBBW", "BBW_Create") whose build still depends on this description: they read
  // "up" or a side from the member's own axes. Left out of the table until they are mended.
  std::vector<std::string> dependsOnDescription = {};
  // The whole scene mirrored in the vertical plane x = 0 (before any turn). A mirror turns left into right: a cleat,
  // stiffener or bolt head on the side of the secondary's web a handed rule picks (right or left looking along it
  // towards the main member, upright) is on that side in the mirrored scene too, where the mirror of the sample's build has it on the
  // other. Such a build is the sample's mirrored twice, through the scene's mirror and the secondary's web: a motion
  // (two mirrors make a shift or a turn), compared in full as every row is. A build whose sides follow where the
  // members stand is the sample's mirrored once, but an angle mirrored is its mirror, which no catalogue angle is, and
  // a bolt's head follows a face: that build is compared by what holds the connection: every bolt by its line and hole,
  // every plate's body, every weld's ends, every member's fitted ends, and each angle by its section.
  bool mirrored = false;
};

const Motion kMotions[] = {
    {"Turned37", 37},
    {"Turned90", 90},
    {"Turned180", 180},
    {"Far", 0, {120000, -80000, 15000}},
    {"Turned37Far", 37, {-100000, 105000, 0}},
    {"MainReversed", 0, {0, 0, 0}, 0, true, false},
    {"SecondaryReversed", 0, {0, 0, 0}, 1, true, false},
    {"MainRolled", 0, {0, 0, 0}, 0, false, true},
    {"SecondaryRolled", 0, {0, 0, 0}, 1, false, true},
    // The second secondary of a two-sided type (a type with fewer members has no row).
    {"SecondSecondaryReversed", 0, {0, 0, 0}, 2, true, false},
    {"SecondSecondaryRolled", 0, {0, 0, 0}, 2, false, true},
    {"Mirrored", 0, {0, 0, 0}, -1, false, false, {}, true},
};

Vec turned(const Vec& v, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {v[0] * std::cos(a) - v[1] * std::sin(a), v[0] * std::sin(a) + v[1] * std::cos(a), v[2]};
}
Vec vec(const json& p) { return {p[0].get<double>(), p[1].get<double>(), p[2].get<double>()}; }
json toJson(const Vec& v) { return json::array({v[0], v[1], v[2]}); }

Vec mirroredIf(Vec v, bool mirrored) {
  if (mirrored) v[0] = -v[0];
  return v;
}
Vec moved(const Vec& p, const Motion& m) {
  const Vec r = turned(mirroredIf(p, m.mirrored), m.degrees);
  return {r[0] + m.shift[0], r[1] + m.shift[1], r[2] + m.shift[2]};
}
Vec carriedBack(const Vec& p, const Motion& m) {
  return mirroredIf(turned({p[0] - m.shift[0], p[1] - m.shift[1], p[2] - m.shift[2]}, -m.degrees), m.mirrored);
}
// A direction carried by the motion, or carried back.
Vec turnedBy(const Vec& v, const Motion& m) { return turned(mirroredIf(v, m.mirrored), m.degrees); }
Vec turnedBack(const Vec& v, const Motion& m) { return mirroredIf(turned(v, -m.degrees), m.mirrored); }

// The prefixes of the copies of a pair a row copies its connection onto (a Copy, then a multiple copy).
const char* const kCopyPrefixes[] = {"C", "M"};

// The scene with the motion made: every member's ends, every stored connection's origin, or the one member described
// otherwise (and its copies).
json movedScene(json scene, const Motion& m, const std::vector<std::string>& members) {
  for (json& member : scene["members"]) {
    const std::string alias = member.value("id", std::string());
    if (m.member >= 0) {
      const std::string& described = members[static_cast<std::size_t>(m.member)];
      const auto isCopy = [&](const char* prefix) { return alias == prefix + described; };
      if (alias != described && std::none_of(std::begin(kCopyPrefixes), std::end(kCopyPrefixes), isCopy)) continue;
      if (m.reversed) std::swap(member["start"], member["end"]);
      if (m.rolled) member["rotation"] = member.value("rotation", 0.0) + 180;
      continue;
    }
    // A vertical member's local z defaults to world X, which a turn does not carry: it is given, turned.
    const Vec axis = {member["end"][0].get<double>() - member["start"][0].get<double>(),
                      member["end"][1].get<double>() - member["start"][1].get<double>(),
                      member["end"][2].get<double>() - member["start"][2].get<double>()};
    const bool vertical = std::hypot(axis[0], axis[1]) <= 1e-9 * std::fabs(axis[2]);
    if (vertical || member.contains("localZ"))
      member["localZ"] = toJson(turnedBy(member.contains("localZ") ? vec(member["localZ"]) : Vec{1, 0, 0}, m));
    // A mirror turns the sense of a roll about the member's axis.
    if (m.mirrored && member.contains("rotation")) member["rotation"] = -member["rotation"].get<double>();
    for (const char* end : {"start", "end"}) member[end] = toJson(moved(vec(member[end]), m));
  }
  if (m.member < 0 && scene.contains("connections"))
    for (json& c : scene["connections"])
      if (c.contains("origin")) c["origin"] = toJson(moved(vec(c["origin"]), m));
  return scene;
}

// The mirror through a vertical plane (through `point`, normal `normal`, unit and level), or none.
struct Mirror {
  bool on = false;
  Vec point{0, 0, 0}, normal{1, 0, 0};
};
thread_local Mirror tMirror;

// The decimals two builds compare to: a hundredth of a millimetre, in an inch drawing a ten-thousandth of an inch.
thread_local int tDigits = 2;

// A point carried back (and mirrored, while a mirror is on and `mirrored` asks for it) and written to `tDigits`
// decimals, as two builds compare.
std::string at(const json& p, const Motion& m, bool mirrored = true) {
  Vec q = carriedBack(vec(p), m);
  if (tMirror.on && mirrored) {
    double d = 0;
    for (int k = 0; k < 3; ++k) d += (q[k] - tMirror.point[k]) * tMirror.normal[k];
    for (int k = 0; k < 3; ++k) q[k] -= 2 * d * tMirror.normal[k];
  }
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(tDigits);
  // A figure built on a rounding's edge (0.30375 in) carried far off and back differs in its last bits: nudged by a
  // hundredth of the last decimal, the two builds round it alike.
  const double unit = std::pow(10.0, -tDigits);
  for (double x : q) s << (std::fabs(x) < 0.5 * unit ? 0.0 : x + 0.01 * unit) << " ";
  return s.str();
}

// What the connection built, carried back by the motion, in a form that does not depend on how its objects are
// described: each bolt by its place and hole, each part by its section (or plate size) and the set of its ends (a
// plate: its origin; a contour plate: its outline's corners), each weld by its ends, each member's fitted ends as a
// set (never mirrored: the members are the same bodies). `mirrorRow`: every bolt by its line (where it crosses the
// plane through the origin square to it), each angle by its section alone.
std::vector<std::string> body(const json& model, const Motion& m, bool mirrorRow = false) {
  std::vector<std::string> out;
  for (const json& g : model["boltGroups"]) {
    const Vec axis = turnedBack(vec(g.value("axis", json::array({0, 0, 0}))), m);
    const bool acrossWeb = mirrorRow;
    for (const json& p : g["positions"]) {
      json place = p;
      if (acrossWeb) {
        // Onto the plane along the bolt's axis, in the moved model's own coordinates.
        const Vec q = vec(p);
        const Vec n = turnedBy(axis, m);
        const Vec o = moved(Vec{0, 0, 0}, m);
        double d = 0;
        for (int k = 0; k < 3; ++k) d += (q[k] - o[k]) * n[k];
        place = toJson({q[0] - d * n[0], q[1] - d * n[1], q[2] - d * n[2]});
      }
      out.push_back(std::string(acrossWeb ? "bolt line " : "bolt ") + at(place, m) + "hole " +
                    g["holeDiameter"].dump());
    }
  }
  for (const json& p : model["parts"]) {
    std::vector<std::string> ends;
    std::string what = "part " + p.value("kind", std::string()) + " " + p.value("section", std::string());
    if (p.value("kind", std::string()) == "bentPlate") {
      // A bent plate by its outer faces' corners: its heel line's ends and each leg's free edge's.
      if (!mirrorRow) {
        for (const json& e : p["bendLine"]) ends.push_back(at(e, m));
        for (const json& leg : p["legs"])
          for (const json& e : leg["freeEdge"]) ends.push_back(at(e, m));
      }
    } else if (p.contains("start")) {
      if (!mirrorRow) ends = {at(p["fittedStart"], m), at(p["fittedEnd"], m)};
    } else if (p.contains("contour") && !p["contour"].empty()) {
      // A contour plate by its body: its outline's corners on both faces (x its direction, y = z x x, the thickness
      // on +z), however its frame was laid.
      const Vec o = vec(p["origin"]), x = vec(p["direction"]), z = vec(p["normal"]);
      const Vec y = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
      const double t = p.value("thickness", 0.0);
      for (const json& c : p["contour"])
        for (double across : {0.0, t}) {
          const double u = c[0].get<double>(), v = c[1].get<double>();
          const json corner = toJson({o[0] + u * x[0] + v * y[0] + across * z[0],
                                      o[1] + u * x[1] + v * y[1] + across * z[1],
                                      o[2] + u * x[2] + v * y[2] + across * z[2]});
          const std::string e = at(corner, m);
          if (std::find(ends.begin(), ends.end(), e) == ends.end()) ends.push_back(e);
        }
      what += " " + std::to_string(std::lround(t * 100));
    } else if (p.contains("origin")) {
      ends = {at(p["origin"], m)};
      for (const char* size : {"length", "width", "thickness"})
        what += " " + std::to_string(std::lround(p.value(size, 0.0) * 100));
    }
    std::sort(ends.begin(), ends.end());
    for (const std::string& e : ends) what += " | " + e;
    out.push_back(what);
  }
  for (const json& w : model["welds"]) {
    std::vector<std::string> ends;
    for (const json& p : w.value("points", json::array())) ends.push_back(at(p, m));
    // A closed path (back at its first point) is the same weld from whichever corner it starts: its corners once.
    if (ends.size() > 2 && ends.front() == ends.back()) ends.pop_back();
    std::sort(ends.begin(), ends.end());
    std::string what = "weld " + w.value("thickness", json()).dump();
    for (const std::string& e : ends) what += " | " + e;
    out.push_back(what);
  }
  for (const json& member : model["members"]) {
    if (!member.contains("fittedStart")) continue;
    std::vector<std::string> ends = {at(member["fittedStart"], m, false), at(member["fittedEnd"], m, false)};
    std::sort(ends.begin(), ends.end());
    out.push_back("member " + ends[0] + "| " + ends[1]);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// `UpdateAfterCreate`: an Update of what the Create built, right after it; the samples store two-sided sets of BCW and
// BCW2, so only this Update reads a one-sided set's side back. `ModifyAfterCreate`: the Create's connection opened in
// its dialog and OK pressed without an edit. `CopiesAfterCreate`: a Generate of it (an Update where the type has no
// Generate), then a Copy onto a copy of the pair and a multiple copy onto another, each drawn far off.
enum class Command { Create, Update, UpdateAfterCreate, ModifyAfterCreate, CopiesAfterCreate };

// A pair of members as a new user draws it (tests/support/WideFlangeScene.h); none: the sample's members as they
// are, with the sample's edits made in the dialog.
struct Pair {
  const char* name;
  tqtest::PickedMembers how;
};
const Pair kPairs[] = {
    {"PlanPlus30", {false, {"", tqtest::Change::Plan, 30}, false, ""}},
    {"PlanMinus30", {false, {"", tqtest::Change::Plan, -30}, false, ""}},
    {"SlopePlus10", {false, {"", tqtest::Change::Slope, 10}, false, ""}},
    {"SlopeMinus10", {false, {"", tqtest::Change::Slope, -10}, false, ""}},
    {"SlopePlus30", {false, {"", tqtest::Change::Slope, 30}, false, ""}},
    {"SlopeMinus30", {false, {"", tqtest::Change::Slope, -30}, false, ""}},
    {"Moved500", {false, {"", tqtest::Change::Along, 500}, false, ""}},
    {"Short100", {false, {"", tqtest::Change::Short, 100}, false, ""}},
    {"Inches", {true, {"", tqtest::Change::None, 0}, false, ""}},
    {"InchesSlopePlus10", {true, {"", tqtest::Change::Slope, 10}, false, ""}},
};
// The motions tried on every pair: the model turned about the vertical and moved far off, each member drawn end to
// start or rolled a half turn, the second secondary of a two-sided type drawn end to start.
const std::vector<std::string> kPairMotions = {"Turned37Far", "MainReversed", "SecondaryReversed", "MainRolled",
                                               "SecondaryRolled", "SecondSecondaryReversed"};

// The type, pair and motion ("BBW_PlanPlus30_MainRolled") whose build still changes with the description, for every
// command: left out of the table until they are mended. None is left.
const std::vector<std::string> kPairsOpen = {};

struct Case {
  std::string name;
  const SampleType* type;
  Command command;
  const Motion* motion;
  const Pair* pair = nullptr;
  bool edits = true;  // the type's edits made in the dialog before OK (else its own proposal)
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The scene of a row: the type's members alone, with the stored connection as an Update stores it for an Update.
json sceneOf(const SampleType& t, Command command, std::vector<std::string>& members, const Pair* pair) {
  if (pair) {
    members.assign(t.members.begin(), t.members.end());
    if (command == Command::CopiesAfterCreate)
      return tqtest::newUserScene(t, pair->how, {std::begin(kCopyPrefixes), std::end(kCopyPrefixes)});
    return tqtest::newUserScene(t, pair->how);
  }
  const json sample = tqtest::sampleOf(t);
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  if (command == Command::Update) {
    const json& stored = tqtest::storedAsBuilt(t);
    members = stored["members"].get<std::vector<std::string>>();
    scene["connections"] = json::array({stored});
  } else {
    members.assign(t.members.begin(), t.members.end());
  }
  for (const std::string& alias : members) scene["members"].push_back(tqtest::memberOf(sample, alias));
  return scene;
}

struct Built {
  tqtest::CheckedRun run;
  json model;
};

Built build(const Case& c, const Motion& m) {
  const SampleType& t = *c.type;
  std::vector<std::string> members;
  const json scene = movedScene(sceneOf(t, c.command, members, c.pair), m, members);
  const std::filesystem::path dir = tqtest::processDirectory("tq_motion_" + c.name + "_" + m.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(1);
  const bool inches = c.pair && c.pair->how.inches;
  std::string script = inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n";
  if (c.command == Command::Update) {
    script += "connection " + std::to_string(members.size() + 1) + " members";
    for (const std::string& a : members) script += " " + a;
    script += std::string("\nrun ") + t.progId + "Update\n";
  } else {
    std::string actions;
    if (c.edits)
      for (const char* a : t.dialog) actions += std::string(a) + "\n";
    script += tqtest::createThroughDialog(t, actions + "dialog click " + t.ok + "\n");
    // A refused Create leaves no connection: the session stops at `connection @last`, the Create's dump its last.
    script += "dump " + (dir / "created.json").string() + "\n";
    if (c.command == Command::UpdateAfterCreate) {
      script += "connection @last members";
      for (const std::string& a : members) script += " " + a;
      script += std::string("\nrun ") + t.progId + "Update\n";
    }
    if (c.command == Command::ModifyAfterCreate)
      script += "select " + std::to_string(members.size() + 1) + "\narun " + t.progId + "Modify\ndialog click " +
                t.ok + "\n";
    if (c.command == Command::CopiesAfterCreate) {
      // The scene's members and two copies of them, then the Create's connection.
      const std::string made = std::to_string(3 * members.size() + 1);
      script += "connection @last members" + tqtest::prefixedAliases("", members) + "\nrun " + t.progId +
                (t.hasGenerate ? "Generate\n" : "Update\n");
      script += "connection " + made + " members" + tqtest::prefixedAliases("C", tqtest::copyOrder(t, members)) +
                (t.copyNew ? " copy new" : "") + "\nrun " + t.progId + "Copy\n";
      script += "connection " + made + " copy-to" + tqtest::prefixedAliases("M", members) + "\nrun " + t.progId +
                "MCopy\n";
    }
  }
  std::ofstream(dir / "script.txt") << script << "dump " << (dir / "after.json").string() << "\n";
  Built b;
  b.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  for (const char* dump : {"after.json", "created.json"})
    if (b.model.is_null() && std::filesystem::exists(dir / dump)) b.model = tqtest::readModel(dir / dump);
  return b;
}

class MotionVariant : public ::testing::TestWithParam<Case> {};

TEST_P(MotionVariant, BuildsWhatTheSampleBuildsCarriedByTheMotion) {
  const Case& c = GetParam();
  tDigits = c.pair && c.pair->how.inches ? 4 : 2;
  static const Motion none{"AsSampled"};
  const Built plain = build(c, none);
  const Built moved = build(c, *c.motion);
  const auto builtNothing = [](const Built& b) { return b.model["boltGroups"].empty() && b.model["welds"].empty(); };
  if (c.pair && builtNothing(plain)) {
    // A neighbour the type refuses, in words, as drawn: refused however it is described.
    EXPECT_TRUE(builtNothing(moved)) << "refused as drawn, built when described otherwise:\n" << moved.run.out;
    return;
  }
  ASSERT_TRUE(plain.run.checked) << plain.run.out;
  ASSERT_FALSE(builtNothing(plain)) << plain.run.out;
  ASSERT_TRUE(moved.run.checked) << moved.run.out;
  if (c.command == Command::UpdateAfterCreate) {
    for (const Built* b : {&plain, &moved}) {
      ASSERT_NE(b->run.out.find("[result] state 1 connection "), std::string::npos) << b->run.out;
    }
  }
  if (c.command == Command::CopiesAfterCreate) {
    // The Create's connection, its copy and its multiple copy.
    for (const Built* b : {&plain, &moved}) ASSERT_EQ(b->model["connections"].size(), 3u) << b->run.out;
  }
  // The mirrored scene (see `Motion::mirrored`): the moved build mirrored again through the secondary's web.
  const bool mirrorRow = c.motion->mirrored;
  auto throughWeb = [&] {
    const json& s = plain.model["members"][1];
    const Vec a = vec(s["start"]), b = vec(s["end"]);
    const double run = std::hypot(b[0] - a[0], b[1] - a[1]);
    tMirror = {true, a, {-(b[1] - a[1]) / run, (b[0] - a[0]) / run, 0}};
    std::vector<std::string> mirrored = body(moved.model, *c.motion);
    tMirror = {};
    return mirrored;
  };
  std::vector<std::string> expected = body(plain.model, none);
  std::vector<std::string> got = mirrorRow ? throughWeb() : body(moved.model, *c.motion);
  std::string compared;
  if (got != expected && mirrorRow) {
    compared = "compared as the sample's build mirrored once (bolts by line, angles by section); mirrored twice, it "
               "differs as well\n";
    expected = body(plain.model, none, true);
    got = body(moved.model, *c.motion, true);
  }
  std::string missing, extra;
  for (const std::string& e : expected)
    if (!std::binary_search(got.begin(), got.end(), e)) missing += "  " + e + "\n";
  for (const std::string& g : got)
    if (!std::binary_search(expected.begin(), expected.end(), g)) extra += "  " + g + "\n";
  EXPECT_TRUE(missing.empty() && extra.empty() && expected.size() == got.size())
      << compared << "built on the sample only:\n" << missing << "built on the moved model only:\n" << extra << moved.run.out;
  std::string unsound;
  for (const std::string& u : tqtest::unsound(moved.run.findings)) unsound += u + "\n";
  EXPECT_TRUE(unsound.empty()) << unsound;
}

// StifCleBBW welded along its contact outline with a second plate beyond the main web: the weld's path is read from
// the plate's and the secondary's bodies, the second plate placed along the secondary.
const SampleType kCleBBWWelded = [] {
  SampleType t = tqtest::connection_types::kCleBBW;
  t.name = "StifCleBBWWelded";
  t.dialog = {"dialog click optWelded", "dialog check chkDoubleSideRibs 1", "dialog set txtGap 10"};
  return t;
}();

// BCW2 with the first beam's flange cleats' rows off their middle (25 and 35 from the ends of the 120 cleats): a flange
// cleat stands square to the beam's flange, and which end its first edge is taken from must follow the cleat, not
// the last bits of the beam's axes, nor the way the beam was drawn.
const SampleType kBCW2UnequalEdges = [] {
  SampleType t = tqtest::connection_types::kBCW2;
  t.name = "BCW2UnequalEdges";
  t.dialog = {"dialog set txtUpSideFlange1 25"};
  return t;
}();

std::vector<Case> cases() {
  std::vector<Case> out;
  std::vector<const SampleType*> types = tqtest::allSampleTypes();
  types.push_back(&kCleBBWWelded);
  types.push_back(&kBCW2UnequalEdges);
  for (const SampleType* t : types)
    for (Command command : {Command::Create, Command::Update, Command::UpdateAfterCreate})
      for (const Motion& m : kMotions) {
        if (m.member >= static_cast<int>(t->members.size())) continue;
        if (t == &kCleBBWWelded && command == Command::Update) continue;  // the sample stores the bolted set
        if (t == &kBCW2UnequalEdges && command == Command::Update) continue;  // the sample stores its own edges
        // The Update of a left or right set as it reads the side back: on the mirrored scene, where a side turns over.
        if (command == Command::UpdateAfterCreate && !m.mirrored) continue;
        const std::string row = std::string(t->name) + (command == Command::Create   ? "_Create"
                                                        : command == Command::Update ? "_Update"
                                                                                     : "_UpdateAfterCreate");
        const auto& open = m.dependsOnDescription;
        if (std::find(open.begin(), open.end(), t->name) != open.end() ||
            std::find(open.begin(), open.end(), row) != open.end())
          continue;
        out.push_back({row + "_" + m.name, t, command, &m});
      }
  for (const SampleType* t : types)
    for (const Pair& pair : kPairs)
      for (Command command :
           {Command::Create, Command::UpdateAfterCreate, Command::ModifyAfterCreate, Command::CopiesAfterCreate})
        for (const Motion& m : kMotions) {
          if (std::find(kPairMotions.begin(), kPairMotions.end(), m.name) == kPairMotions.end()) continue;
          const std::string open = std::string(t->name) + "_" + pair.name + "_" + m.name;
          if (std::find(kPairsOpen.begin(), kPairsOpen.end(), open) != kPairsOpen.end()) continue;
          if (m.member >= static_cast<int>(t->members.size())) continue;
          // Their typed figures are millimetres.
          if ((t == &kCleBBWWelded || t == &kBCW2UnequalEdges) && pair.how.inches) continue;
          const std::string row = std::string(t->name) + "_" + pair.name +
                                  (command == Command::Create              ? "_Create"
                                   : command == Command::UpdateAfterCreate ? "_Update"
                                   : command == Command::ModifyAfterCreate ? "_Modify"
                                                                           : "_Copies");
          // The welded StifCleBBW and BCW2 with unequal edges are their edits; every other type on its proposal.
          out.push_back({row + "_" + m.name, t, command, &m, &pair, t == &kCleBBWWelded || t == &kBCW2UnequalEdges});
        }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Types, MotionVariant, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace motion_variant
