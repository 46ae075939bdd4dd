// A connection on a pair turned in plan or sloped, opened by Modify and closed with OK without an edit, is left as it
// was: for every type, the sample's pair with its secondary member (the first secondary of a two-sided type) turned
// ±10, ±30 or ±45 degrees in plan or sloped ±10 or ±30, the connection built by an Update of the sample's stored
// connection or made through the dialog on its defaults and OK (in a metric and an inch drawing), then Modify and OK:
// what it built and its stored set are as the first command left them. Every text box the dialog shows a number or a
// spacing list in, at either OK, shows it at no more decimals than its binding gives (in a metric drawing, where the
// binding shows every decimal, at most one), and the stored figure is that number at the binding's precision: the
// figure a connection is built from is the figure its dialog shows. A pair a type refuses (kRefusals) builds nothing
// and says why, in the refusal's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "platform/com/vb.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/StoredSet.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace skewed_ok_without_edit {

using nlohmann::json;
using tqtest::Change;
using tqtest::SampleType;
using tqtest::Variant;

const Variant kSkews[] = {
    {"PlanPlus10", Change::Plan, 10},    {"PlanMinus10", Change::Plan, -10},   {"PlanPlus30", Change::Plan, 30},
    {"PlanMinus30", Change::Plan, -30},  {"PlanPlus45", Change::Plan, 45},     {"PlanMinus45", Change::Plan, -45},
    {"SlopePlus10", Change::Slope, 10},  {"SlopeMinus10", Change::Slope, -10}, {"SlopePlus30", Change::Slope, 30},
    {"SlopeMinus30", Change::Slope, -30}};

enum class Command { Update, Create };

struct Row {
  std::string name;
  const SampleType* type;
  const Variant* skew;
  Command command;
  bool inches;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The command a row plays first, as its name ends: "Update", "Create" or "CreateInch".
std::string commandOf(const Row& r) {
  return r.command == Command::Update ? "Update" : r.inches ? "CreateInch" : "Create";
}

// The pairs a type refuses, and what its refusal says. A row is refused by the first entry that names its type, its
// kind of change, its degrees (none: every row of that kind) and its command (one of the words of `commands`).
struct Refusal {
  const char* type;
  Change change;
  std::vector<int> degrees;
  const char* commands;
  const char* says;
};

constexpr const char* kEveryCommand = "Update Create CreateInch";
constexpr const char* kCriteria = "Selected profiles does not meet criteria of this type of connection.";
constexpr const char* kNotSquare = "the stored cleat cannot be laid on a pair that is not square";
constexpr const char* kLevel =
    "The secondary beam must run level with the main beam and stand upright: the stiffener is not made for a sloped "
    "or rolled beam.";

const Refusal kRefusals[] = {
    // A rolled cleat stored for a square pair is not laid on a turned or sloped one (its dialog offers a bent plate).
    {"BBW", Change::Plan, {}, "Update", kNotSquare},
    {"BBW", Change::Slope, {}, kEveryCommand, kCriteria},
    // The two-sided beam type and the stiffener angles between flange and column take square pairs only.
    {"BBW2", Change::Plan, {}, kEveryCommand, kCriteria},
    {"BBW2", Change::Slope, {}, kEveryCommand, kCriteria},
    {"StifAngBFCF", Change::Plan, {}, kEveryCommand, kCriteria},
    {"StifAngBFCF", Change::Slope, {}, kEveryCommand, kCriteria},
    {"BCF", Change::Plan, {}, "Update", kNotSquare},
    {"BCF", Change::Slope, {-30}, "Update",
     "Clip angles, Offset from the beam axis: the web cleats run into a flange of the sloped beam; at least 52.0 lays "
     "them clear"},
    {"BCF", Change::Slope, {30}, "Update",
     "Clip angles, Offset from the beam axis: the web cleats run into a flange of the sloped beam; at most -52.0 lays "
     "them clear"},
    {"BCF", Change::Slope, {-10, 10}, "Update", "Flange cleat section: the stored cleat cannot be laid"},
    {"BCPin", Change::Plan, {-45, -30, 30, 45}, kEveryCommand,
     "The beam must meet a face of the column within 15 degrees of square in plan: the end plate stands on that face."},
    {"BCW", Change::Plan, {-45, 45}, kEveryCommand, kCriteria},
    {"BCW", Change::Plan, {}, "Update", "Web cleat section: the stored cleat cannot be laid"},
    {"BCW", Change::Slope, {}, "Update", "Web cleat section: the stored cleat cannot be laid"},
    // A beam turned in plan meets the column's web off its centre, beyond the touch tolerance in either unit.
    {"BCW2", Change::Plan, {}, kEveryCommand, kCriteria},
    {"BCW2", Change::Slope, {}, "Update", "Clip angles, Flange cleats of beam 1: the stored cleat cannot be laid"},
    {"StifAngHor", Change::Slope, {}, kEveryCommand, kLevel},
    {"StifAngHor", Change::Plan, {-10}, "Update",
     "Stiffener, Gap of the angle: allowed 14 .. 32767 to keep the angle out of the main beam's web"},
    {"StifAngHor", Change::Plan, {-30}, "Update",
     "Stiffener, Gap of the angle: allowed 40 .. 32767 to keep the angle out of the main beam's web"},
    {"StifAngHor", Change::Plan, {-45}, "Update",
     "Stiffener, Gap of the angle: allowed 57 .. 32767 to keep the angle out of the main beam's web"},
    {"StifAngHor", Change::Plan, {30}, "Update",
     "Bolts through the secondary web: Edge distance and first Bolt spacing adding up to 100 puts a bolt with a hole "
     "(diameter 18) past the edge of the angle where it laps the secondary web: at least 116"},
    {"StifAngHor", Change::Plan, {45}, "Update",
     "Bolts through the secondary web: Edge distance and first Bolt spacing adding up to 100 puts a bolt with a hole "
     "(diameter 18) past the edge of the angle where it laps the secondary web: at least 142, with Bolt spacing after "
     "the first adding up to at most 49 in all (now 70)"},
    {"StifAngVert", Change::Slope, {}, kEveryCommand, kLevel},
    {"StifAngVert", Change::Plan, {-45, 45}, kEveryCommand,
     "The secondary beam may be turned in plan by at most 40 degrees: the angle's bolts are not laid for a beam "
     "turned further."},
    {"StifAngFlan", Change::Slope, {}, kEveryCommand, kLevel},
    {"StifAngFlan", Change::Plan, {-45, 45}, kEveryCommand,
     "The secondary beam may be turned in plan by at most 30 degrees: the angle's bolts are not laid for a beam "
     "turned further."},
    {"StifAngFlan", Change::Plan, {-30}, "Update",
     "Angle, Gap of the angle: allowed 25 .. 32767 to keep the angle out of the main beam's web"},
    {"StifCleBBW", Change::Slope, {}, kEveryCommand, kLevel},
};

// The words the row's first command must refuse with, nothing when it must build.
const char* refusalOf(const Row& r) {
  const int degrees = static_cast<int>(r.skew->amount);
  for (const Refusal& f : kRefusals) {
    if (r.type->name != std::string(f.type) || r.skew->change != f.change) continue;
    if (!f.degrees.empty() && std::find(f.degrees.begin(), f.degrees.end(), degrees) == f.degrees.end()) continue;
    std::istringstream words(f.commands);
    for (std::string w; words >> w;)
      if (w == commandOf(r)) return f.says;
  }
  return nullptr;
}

// The row's members: the stored connection's for an Update, those the dialog row picks for a Create; the main member
// first, then the secondaries.
std::vector<std::string> rowMembers(const json& sample, const Row& r) {
  if (r.command == Command::Create) return {r.type->members.begin(), r.type->members.end()};
  return tqtest::storedConnectionOf(sample, *r.type)["members"].get<std::vector<std::string>>();
}

// The row's members, the first secondary skewed, and for an Update the sample's stored connection on them; after
// them, in the model, comes the connection: the stored one, or the one a Create makes.
json sceneFor(const Row& r, const std::vector<std::string>& members) {
  const json sample = tqtest::sampleOf(*r.type);
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  scene["settings"]["MEASUREMENT"] = 1;
  const json main = tqtest::memberOf(sample, members[0]);
  for (const std::string& alias : members) {
    const json m = tqtest::memberOf(sample, alias);
    scene["members"].push_back(alias == members[1] ? tqtest::changed(m, main, *r.skew) : m);
  }
  if (r.command == Command::Update) scene["connections"] = json::array({tqtest::storedConnectionOf(sample, *r.type)});
  return r.inches ? tqtest::inInches(scene) : scene;
}

// The first command (dumped to first.json), then Modify from the pick-first selection and OK (ok.json); each dialog
// shows its boxes just before its OK.
std::string scriptFor(const Row& r, const std::vector<std::string>& members, int64_t connection,
                      const std::filesystem::path& dir) {
  const SampleType& t = *r.type;
  std::string s = std::string("set MEASUREMENT ") + (r.inches ? "0" : "1") + "\n";
  if (r.command == Command::Update) {
    s += "connection " + std::to_string(connection) + " members";
    for (const std::string& m : members) s += " " + m;
    s += "\nrun " + std::string(t.progId) + "Update\n";
  } else {
    s += tqtest::createThroughDialog(t, members, std::string("dialog show\ndialog click ") + t.ok + "\n");
  }
  s += "dump " + (dir / "first.json").string() + "\n";
  s += "select " + std::to_string(connection) + "\narun " + t.progId + "Modify\n";
  s += std::string("dialog show\ndialog click ") + t.ok + "\n";
  return s + "dump " + (dir / "ok.json").string() + "\n";
}

// A bound text box as `dialog show` printed it: its text, the parameter it is bound to, the decimals its binding
// gives (none: the set's standard precision, which shows a number as it is).
struct ShownBox {
  std::string control, text;
  std::string param;
  std::optional<int> decimals;
};

std::vector<ShownBox> shownBoxes(const std::string& transcript) {
  static const std::regex line(
      R"re(^\[show \w+\] (\w+) TextBox "((?:[^"\\]|\\.)*)" .* param (-?\d+)(?: decimals (\d+))?$)re");
  std::vector<ShownBox> out;
  std::istringstream in(transcript);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (!std::regex_match(l, m, line)) continue;
    out.push_back({m[1], m[2], m[3], m[4].matched ? std::optional<int>(std::stoi(m[4])) : std::nullopt});
  }
  return out;
}

std::vector<std::string> tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

int decimalsOf(const std::string& number) {
  const std::size_t dot = number.find('.');
  if (dot == std::string::npos) return 0;
  std::size_t last = number.find_first_not_of("0123456789", dot + 1);
  if (last == std::string::npos) last = number.size();
  return static_cast<int>(last - dot - 1);
}

// The decimals a metric drawing's figure is shown with where its binding shows every decimal it is given: one, the
// finest a figure worked out from others is written to (common::DerivedLengthAsShown); a dialog that hands such a box
// a figure as it comes out of the members shows "31.7594409490907".
constexpr int kMetricShownDecimals = 1;

// What is wrong with the boxes one dialog showed against the set its OK stored: a number past its binding's
// decimals (in a metric drawing, past one decimal where the binding shows every one), or a stored figure that is not
// the one shown at the binding's precision.
std::vector<std::string> shownAgainstStored(const std::vector<ShownBox>& boxes, const json& stored, bool inches) {
  std::vector<std::string> faults;
  for (const ShownBox& box : boxes) {
    const std::vector<std::string> shown = tokens(box.text);
    const auto number = [](const std::string& t) { return vb::IsNumeric(t); };
    if (shown.empty() || !std::all_of(shown.begin(), shown.end(), number)) continue;
    const std::string where = box.control + " (parameter " + box.param + ") shows \"" + box.text + "\"";
    if (box.decimals) {
      for (const std::string& t : shown)
        if (decimalsOf(t) > *box.decimals)
          faults.push_back(where + ", bound to show " + std::to_string(*box.decimals) + " decimals");
    } else if (!inches) {
      for (const std::string& t : shown)
        if (decimalsOf(t) > kMetricShownDecimals)
          faults.push_back(where + ", more decimals than a metric drawing shows (" +
                           std::to_string(kMetricShownDecimals) + ")");
    }
    if (!stored.contains(box.param)) continue;
    const json& value = stored[box.param];
    const std::vector<std::string> held = value.is_string() ? tokens(value.get<std::string>())
                                                            : std::vector<std::string>{value.dump()};
    // Shown at the binding's decimals, the stored figure is at most half a step from the text; shown as it is, it is
    // the text.
    const double step = box.decimals ? 0.5 * std::pow(10.0, -*box.decimals) : 0.0;
    bool same = held.size() == shown.size();
    for (std::size_t i = 0; same && i < held.size(); ++i) {
      const double s = vb::CDbl(shown[i]);
      same = vb::IsNumeric(held[i]) && std::fabs(vb::CDbl(held[i]) - s) <= step + 1e-9 * std::max(1.0, std::fabs(s));
    }
    if (!same) faults.push_back(where + ", stored " + value.dump());
  }
  return faults;
}

class SkewedOkWithoutEdit : public ::testing::TestWithParam<Row> {};

TEST_P(SkewedOkWithoutEdit, LeavesTheConnectionAsItWasAndShowsWhatItStores) {
  const Row& r = GetParam();
  const json sample = tqtest::sampleOf(*r.type);
  const std::vector<std::string> members = rowMembers(sample, r);
  // The members come first in the scene, the connection after them.
  const int64_t connection = static_cast<int64_t>(members.size()) + 1;
  std::vector<int64_t> memberIds;
  for (int64_t id = 1; id < connection; ++id) memberIds.push_back(id);

  const std::filesystem::path dir = tqtest::processDirectory("tq_skewed_ok_" + r.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << sceneFor(r, members).dump(2);
  std::ofstream(dir / "script.txt") << scriptFor(r, members, connection, dir);
  const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  ASSERT_EQ(run.status, dorvsim::kExitOk) << run.err;
  const json first = tqtest::readModel(dir / "first.json");
  const json built = tqtest::builtOn(first, memberIds, 0, false);
  const std::size_t modify = run.out.find(std::string(r.type->progId) + "Modify]");
  ASSERT_NE(modify, std::string::npos);
  const std::vector<std::string> said = tqtest::saidLines(run.out.substr(0, modify));
  if (const char* refusal = refusalOf(r)) {
    EXPECT_TRUE(built.is_null()) << "built a pair the type refuses";
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const std::string& l) { return l.find(refusal) != l.npos; }))
        << "the refusal does not say \"" << refusal << "\"; said:\n" << tqtest::listed(said);
    return;
  }
  ASSERT_FALSE(built.is_null()) << "refused; said:\n" << tqtest::listed(said);

  const std::string modified = run.out.substr(modify);
  for (const char* word : {"[failed]", "Incorrect data", "***", "[msgbox"})
    EXPECT_EQ(modified.find(word), std::string::npos)
        << "Modify and OK said " << word << ":\n" << tqtest::linesHolding(modified, word);

  const json ok = tqtest::readModel(dir / "ok.json");
  EXPECT_EQ(tqtest::builtOn(ok, memberIds, 0, false), built) << "what the connection built";
  const json before = tqtest::storedSet(first, connection), after = tqtest::storedSet(ok, connection);
  for (const auto& [key, value] : before.items())
    EXPECT_EQ(after.value(key, json()), value) << "parameter " << key;

  const auto storedWith = [&](const json& model) {
    for (const json& c : model["connections"])
      if (c["id"] == connection) return c["parameters"];
    return json::object();
  };
  std::vector<std::string> faults;
  if (r.command == Command::Create)
    for (const std::string& f : shownAgainstStored(shownBoxes(run.out.substr(0, modify)), storedWith(first), r.inches))
      faults.push_back("at Create: " + f);
  for (const std::string& f : shownAgainstStored(shownBoxes(modified), storedWith(ok), r.inches))
    faults.push_back("at Modify: " + f);
  EXPECT_TRUE(faults.empty()) << tqtest::listed(faults);
}

std::vector<Row> rows() {
  std::vector<Row> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const Variant& v : kSkews) {
      const std::string name = std::string(t->name) + "_" + v.name;
      out.push_back({name + "_Update", t, &v, Command::Update, false});
      out.push_back({name + "_Create", t, &v, Command::Create, false});
      out.push_back({name + "_CreateInch", t, &v, Command::Create, true});
    }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Types, SkewedOkWithoutEdit, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace skewed_ok_without_edit
