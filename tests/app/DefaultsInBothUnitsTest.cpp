// What a new user gets first: for every type, a Create through its dialog with nothing changed (the dialog's own
// proposal, OK) on the members its sample picks, in a metric drawing and in an inch drawing of American wide-flange
// shapes. Each builds a connection that holds together (tests/support/ModelCheck.h: every hole in its material), and
// in inches every figure it proposes is an inch figure: the host lists the drawing's own sections first. The same on
// the neighbours of the sample pair where the dialog shows other fields: sloped or turned (cleats bent from plate),
// two beams of different depth, welded instead of bolted, slots ticked, optional parts ticked on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "hostsim/BoltCatalogue.h"
#include "hostsim/PlateCatalogue.h"
#include "hostsim/SectionTable.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/WideFlangeScene.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace defaults_in_both_units {

using nlohmann::json;
using tqtest::SampleType;

// Where a dialog is met: the sample pair, or a neighbour of it, the first secondary set otherwise against the main
// member or given another section, and the dialog actions before OK that show fields the sample pair leaves hidden.
struct Place {
  std::string name;
  tqtest::Variant variant{"AsSampled", tqtest::Change::None, 0};
  std::string section;               // the first secondary's metric section; empty: the sample's
  std::vector<std::string> actions;  // each a line of the script
};

struct DefaultsCase {
  std::string name;
  const SampleType* type;
  bool inches;
  Place place;
};
void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

// The sample's members the type picks (tests/support/WideFlangeScene.h), copies of them moved far off once per prefix.
json sceneFor(const DefaultsCase& c, const std::vector<std::string>& copyPrefixes = {}) {
  tqtest::PickedMembers how;
  how.inches = c.inches;
  how.variant = c.place.variant;
  how.section = c.place.section;
  return tqtest::newUserScene(*c.type, how, copyPrefixes);
}

// The dialog's proposal taken as it stands at the place: its actions, then OK.
std::string proposalTaken(const DefaultsCase& c) {
  std::string actions;
  for (const std::string& a : c.place.actions) actions += a + "\n";
  return tqtest::createThroughDialog(*c.type, actions + "dialog click " + std::string(c.type->ok) + "\n");
}

// What in a model built in an inch drawing is no inch figure: a millimetre catalogue section (built, or named by the
// stored set, shown or not), a metric bolt or grade, a plate thickness off the host's inch list, a weld throat thicker
// than the thickest standard plate (a millimetre figure read as inches).
std::vector<std::string> notInInches(const json& model) {
  std::vector<std::string> faults;
  const hostsim::SectionTable& sections = hostsim::SectionTable::standard();
  const auto metricSection = [&](const std::string& name) {
    const hostsim::SectionRecord* s = sections.find(name);
    return s && !s->inch;
  };
  const auto metricBolt = [](const std::string& text) {
    const hostsim::BoltData* b = hostsim::bolt_catalogue::byId(hostsim::bolt_catalogue::idOfText(text));
    return b && b->metric;
  };
  const std::vector<double>& plates = hostsim::plate_catalogue::thicknesses(false);
  for (const json& part : model["parts"]) {
    const std::string section = part.value("section", std::string());
    if (metricSection(section)) faults.push_back("a metric section built: " + section);
    if (part.value("kind", std::string()) == "plate" && part.contains("thickness")) {
      const double t = part["thickness"].get<double>();
      if (std::none_of(plates.begin(), plates.end(), [&](double p) { return std::fabs(p - t) < 1e-6; }))
        faults.push_back("a plate " + std::to_string(t) + " thick, off the inch list");
    }
  }
  const std::vector<std::string>& grades = hostsim::bolt_catalogue::grades(false);
  for (const json& g : model["boltGroups"]) {
    const std::string grade = g.value("grade", std::string());
    if (std::find(grades.begin(), grades.end(), grade) == grades.end())
      faults.push_back("a bolt of grade " + grade + ": " + g.value("definition", std::string()));
  }
  for (const json& w : model["welds"])
    if (w.value("thickness", 0.0) > plates.back())
      faults.push_back("a weld " + std::to_string(w["thickness"].get<double>()) + " thick");
  for (const json& k : model["connections"]) {
    const json stored = k.value("parameters", json::object());
    for (const auto& [id, value] : stored.items()) {
      if (!value.is_string()) continue;
      const std::string text = value.get<std::string>();
      if (metricSection(text)) faults.push_back("parameter " + id + " proposes the metric " + text);
      if (metricBolt(text)) faults.push_back("parameter " + id + " proposes the metric bolt " + text);
    }
  }
  return faults;
}

struct PlayedRow {
  tqtest::CheckedRun run;
  json before, after;
};

PlayedRow play(const DefaultsCase& c) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_defaults_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << sceneFor(c).dump(2);
  std::ofstream(dir / "script.txt") << std::string(c.inches ? "" : "set MEASUREMENT 1\n") + "dump " +
                                           (dir / "before.json").string() + "\n" + proposalTaken(c) + "dump " +
                                           (dir / "after.json").string() + "\n";
  PlayedRow row;
  row.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (std::filesystem::exists(dir / "before.json")) row.before = tqtest::readModel(dir / "before.json");
  if (std::filesystem::exists(dir / "after.json")) row.after = tqtest::readModel(dir / "after.json");
  return row;
}

// What is wrong with the dialog's proposal taken at the row's place: refused, built unsoundly, or in an inch drawing
// holding a figure that is no inch figure.
std::vector<std::string> proposalFaults(const DefaultsCase& c, const PlayedRow& row) {
  if (row.run.status != dorvsim::kExitOk) return {"the run failed: " + row.run.err};
  if (!row.run.checked || row.before.is_null() || row.after.is_null()) return {"the run ended before the script did"};
  tqtest::RowVerdict verdict = tqtest::judgeRow(row.run, row.before, row.after, false, false);
  if (verdict.refused) verdict.faults.push_back("the dialog's own proposal is refused");
  if (c.inches)
    for (const std::string& f : notInInches(row.after)) verdict.faults.push_back(f);
  return verdict.faults;
}

class DefaultsInBothUnits : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(DefaultsInBothUnits, BuildSoundly) {
  const PlayedRow row = play(GetParam());
  const std::vector<std::string> faults = proposalFaults(GetParam(), row);
  EXPECT_TRUE(faults.empty()) << tqtest::listed(faults) << "\ntranscript:\n" << row.run.out;
}

// What the defaults built, met by every dialog-less command, in millimetres and in inches: Update and Generate on the
// same members, Copy and multiple copy onto the members moved far off. Each builds soundly what the dialog built,
// the copies as many parts, bolt groups and welds: the same members give the same connection however it is made (in
// an inch drawing the default L 50x5 left the bolt column 0.01 in in front of the beam's end at Update, Generate and
// Copy, its bolt through no beam at all).
TEST_P(DefaultsInBothUnits, DialoglessCommandsBuildSoundly) {
  const DefaultsCase& c = GetParam();
  const SampleType& t = *c.type;
  const std::filesystem::path dir = tqtest::processDirectory("tq_defaults_commands_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const json scene = sceneFor(c, {"C", "M"});
  std::ofstream(dir / "scene.json") << scene.dump(2);
  const std::vector<std::string> members(t.members.begin(), t.members.end());
  const std::string made = std::to_string(scene["members"].size() + 1);
  const auto joined = [](const std::string& prefix, const std::vector<std::string>& aliases) {
    std::string out;
    for (const std::string& a : aliases) out += " " + prefix + a;
    return out;
  };
  std::string script = std::string(c.inches ? "" : "set MEASUREMENT 1\n") +
                       tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n") + "dump " +
                       (dir / "created.json").string() + "\n";
  std::vector<std::string> commands = {"Update"};
  if (t.hasGenerate) commands.push_back("Generate");
  for (const std::string& command : commands)
    script += "connection " + made + " members" + joined("", members) + "\nrun " + t.progId + command + "\n";
  script += "connection " + made + " members" + joined("C", tqtest::copyOrder(t, members)) +
            (t.copyNew ? " copy new" : "") + "\nrun " + t.progId + "Copy\n";
  script += "connection " + made + " copy-to" + joined("M", members) + "\nrun " + t.progId + "MCopy\n";
  script += "dump " + (dir / "after.json").string() + "\n";
  std::ofstream(dir / "script.txt") << script;
  const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  ASSERT_EQ(run.status, dorvsim::kExitOk) << run.err;
  ASSERT_TRUE(run.checked) << "the run ended before the script did";
  const json created = tqtest::readModel(dir / "created.json"), after = tqtest::readModel(dir / "after.json");
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(tqtest::unsound(run.findings).empty()) << tqtest::listed(tqtest::unsound(run.findings)) << run.out;
  for (const char* word : {"[failed]", "Incorrect data", "***"})
    EXPECT_EQ(run.out.find(word), std::string::npos) << run.out;
  // The parts, bolt groups and welds each connection owns, by the aliases of its members.
  const auto counts = [](const json& model, const std::string& prefix, const std::vector<std::string>& aliases) {
    std::vector<int64_t> ids;
    for (const json& m : model["members"])
      for (const std::string& a : aliases)
        if (m.value("alias", std::string()) == prefix + a) ids.push_back(m["id"].get<int64_t>());
    std::sort(ids.begin(), ids.end());
    std::vector<std::size_t> n(3, 0);
    for (const json& k : model["connections"]) {
      std::vector<int64_t> on = k["members"].get<std::vector<int64_t>>();
      std::sort(on.begin(), on.end());
      if (on != ids) continue;
      const char* const lists[] = {"parts", "boltGroups", "welds"};
      for (std::size_t i = 0; i < 3; ++i)
        for (const json& o : model[lists[i]])
          if (o.value("owner", int64_t{0}) == k["id"].get<int64_t>()) ++n[i];
    }
    return n;
  };
  const std::vector<std::size_t> built = counts(created, "", members);
  ASSERT_GT(built[0], 0u) << run.out;
  EXPECT_EQ(counts(after, "", members), built) << "Update or Generate built otherwise\n" << run.out;
  EXPECT_EQ(counts(after, "C", members), built) << "Copy built otherwise\n" << run.out;
  EXPECT_EQ(counts(after, "M", members), built) << "the multiple copy built otherwise\n" << run.out;
}

std::vector<DefaultsCase> cases() {
  std::vector<DefaultsCase> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const bool inches : {false, true})
      out.push_back({std::string(t->name) + (inches ? "_Inches" : "_Millimetres"), t, inches, Place{}});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, DefaultsInBothUnits, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DefaultsCase>& info) { return info.param.name; });

// BCW2's defaults on its sample pair, metric and inch: every bolt group through a web cleat (the beam's rows and the
// column's) stands centred on the cleat along its length, as the defaults lay their rows. In an inch drawing the
// column's rows were laid 0.01 below the cleats' middle, from an upper offset worked out of a free height shown to
// one decimal.
TEST(DefaultsInBothUnitsBCW2, WebCleatGroupsCentredOnTheirCleats) {
  for (const bool inches : {false, true}) {
    SCOPED_TRACE(inches ? "inches" : "millimetres");
    const DefaultsCase c{std::string("BCW2_centred") + (inches ? "_Inches" : "_Millimetres"),
                         &tqtest::connection_types::kBCW2, inches, Place{}};
    const PlayedRow row = play(c);
    ASSERT_TRUE(proposalFaults(c, row).empty()) << tqtest::listed(proposalFaults(c, row)) << row.run.out;
    // The web cleats run along the column (its z): their middle, by id.
    std::map<int64_t, double> middles;
    for (const json& p : row.after["parts"])
      if (p.value("kind", std::string()) == "profile" &&
          std::fabs(p["start"][2].get<double>() - p["end"][2].get<double>()) > 1e-6)
        middles[p["id"].get<int64_t>()] = (p["start"][2].get<double>() + p["end"][2].get<double>()) / 2;
    int groups = 0;
    for (const json& g : row.after["boltGroups"]) {
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (const json& at : g["positions"]) {
        lo = std::min(lo, at[2].get<double>());
        hi = std::max(hi, at[2].get<double>());
      }
      for (const json& part : g["parts"]) {
        const auto cleat = middles.find(part.get<int64_t>());
        if (cleat == middles.end()) continue;
        ++groups;
        EXPECT_NEAR((lo + hi) / 2, cleat->second, 1e-6) << "group " << g["id"] << " on cleat " << cleat->first;
      }
    }
    EXPECT_GE(groups, 6) << "the beams' rows and the column's through the web cleats\n" << row.run.out;
  }
}

// A text box as `dialog show` printed it last: its text and the decimals its binding shows.
struct ShownBox {
  std::string text;
  int decimals = 0;
};
ShownBox lastShown(const std::string& transcript, const std::string& box) {
  static const std::regex line(R"re(^\[show \w+\] (\w+) TextBox "([^"]*)" .* decimals (-?\d+)$)re");
  ShownBox out;
  std::istringstream in(transcript);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_match(l, m, line) && m[1] == box) out = {m[2], std::stoi(m[3])};
  }
  return out;
}

// BCW2's defaults on its sample pair, metric and inch: each distance the dialog shows from a beam's top (the web cleat's
// upper offset, its rows' upper distance, the column web rows' level) is where the build puts the cleat's top or the
// top row, to the decimals the box shows. In an inch drawing the free height was rounded to one decimal first: a
// W12X26 beam's cleat 4.72 long showed an upper offset of 3.75 and rows 4.91 down, built 3.74 and 4.90 down.
TEST(DefaultsInBothUnitsBCW2, DistancesFromTheBeamsTopShownAsBuilt) {
  struct Shown {
    const char* box;
    int beam;    // 0 beam 1, 1 beam 2: the beam whose top it is measured from
    bool cleat;  // the cleat's top, else the top row
    bool column;  // the column's rows through the web cleats, else the beam's
  };
  constexpr Shown kShown[] = {{"txtUpOff1", 0, true, false},
                              {"txtUpOff2", 1, true, false},
                              {"txtFlangeUpSideWeb1", 0, false, false},
                              {"txtFlangeUpSideWeb2", 1, false, false},
                              {"txtColumnLeftUE", 0, false, true}};
  for (const bool inches : {false, true}) {
    SCOPED_TRACE(inches ? "inches" : "millimetres");
    Place place;
    for (const Shown& s : kShown) place.actions.push_back(std::string("dialog show ") + s.box);
    const DefaultsCase c{std::string("BCW2_fromTop") + (inches ? "_Inches" : "_Millimetres"),
                         &tqtest::connection_types::kBCW2, inches, place};
    const PlayedRow row = play(c);
    ASSERT_TRUE(proposalFaults(c, row).empty()) << tqtest::listed(proposalFaults(c, row)) << row.run.out;
    // Each picked member by id: the column, then the two beams, level, their reference line at mid-depth.
    std::vector<int64_t> ids;
    std::vector<double> tops;
    for (const char* alias : tqtest::connection_types::kBCW2.members)
      for (const json& m : row.after["members"]) {
        if (m["alias"].get<std::string>() != alias) continue;
        ids.push_back(m["id"].get<int64_t>());
        const hostsim::SectionRecord* section = hostsim::SectionTable::standard().find(m["section"].get<std::string>());
        ASSERT_NE(section, nullptr) << m["section"];
        const double scale = section->inch == inches ? 1.0 : section->inch ? 25.4 : 1 / 25.4;
        tops.push_back(m["start"][2].get<double>() + section->h * scale / 2);
      }
    ASSERT_EQ(ids.size(), 3u);
    // The web cleats run along the column: their tops by id.
    std::map<int64_t, double> cleatTops;
    for (const json& p : row.after["parts"])
      if (p.value("kind", std::string()) == "profile" &&
          std::fabs(p["start"][2].get<double>() - p["end"][2].get<double>()) > 1e-6)
        cleatTops[p["id"].get<int64_t>()] = std::max(p["start"][2].get<double>(), p["end"][2].get<double>());
    for (const Shown& s : kShown) {
      SCOPED_TRACE(s.box);
      const ShownBox shown = lastShown(row.run.out, s.box);
      ASSERT_FALSE(shown.text.empty()) << row.run.out;
      const double top = tops[static_cast<std::size_t>(s.beam) + 1];
      // The group through the beam's web cleat (or the column's through it) and that cleat: their highest points.
      std::optional<double> built;
      for (const json& g : row.after["boltGroups"]) {
        const std::vector<int64_t> parts = g["parts"].get<std::vector<int64_t>>();
        const auto has = [&](int64_t id) { return std::find(parts.begin(), parts.end(), id) != parts.end(); };
        if (!has(ids[s.column ? 0 : static_cast<std::size_t>(s.beam) + 1])) continue;
        for (const int64_t part : parts) {
          const auto cleat = cleatTops.find(part);
          if (cleat == cleatTops.end() || std::fabs(top - cleat->second) > std::fabs(tops[2 - s.beam] - cleat->second))
            continue;
          double highest = -std::numeric_limits<double>::infinity();
          for (const json& at : g["positions"]) highest = std::max(highest, at[2].get<double>());
          built = top - (s.cleat ? cleat->second : highest);
        }
      }
      ASSERT_TRUE(built.has_value()) << row.run.out;
      EXPECT_LE(std::fabs(std::stod(shown.text) - *built), 0.5 * std::pow(10.0, -shown.decimals) + 1e-9)
          << "shown " << shown.text << ", built " << *built;
    }
  }
}

// The neighbours of each type's sample pair where its dialog shows fields the pair leaves hidden or proposes other
// sections: a sloped or turned secondary (cleats bent from plate: the only flats an inch drawing had were metric, and
// BCW2 proposed the FL 8x100 for a sloped beam's flange cleats), a first beam shallower than the second, welded
// instead of bolted, slots ticked, optional cleats and parts ticked on.
std::vector<Place> neighbours(const SampleType& t) {
  using tqtest::Change;
  const std::string type = t.name;
  const auto acting = [](std::string name, std::vector<std::string> actions) {
    Place p;
    p.name = std::move(name);
    p.actions = std::move(actions);
    return p;
  };
  const auto set = [](std::string name, tqtest::Variant v, std::vector<std::string> actions = {}) {
    Place p;
    p.name = std::move(name);
    p.variant = v;
    p.actions = std::move(actions);
    return p;
  };
  const auto shallower = [](std::string name, std::vector<std::string> actions = {}) {
    Place p;
    p.name = std::move(name);
    p.section = "IPE 200";
    p.actions = std::move(actions);
    return p;
  };
  const std::vector<std::string> columnSlots = {"dialog check chkSlotBeamColF 1", "dialog check chkSlotBeamColW 1"};
  const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  if (type == "BBW")
    return {set("Plan30", {"Plan30", Change::Plan, 30}), acting("WeldedBoth", {"dialog click optWeldBoth"}),
            acting("WeldedMainLongLeg", {"dialog click optWeldMain", "dialog check chkLeng 1"}),
            acting("Slotted", {"dialog check chkSlotSecBeam 1", "dialog check chkSlotMainBeam 1"})};
  if (type == "BCW" || type == "BCF") {
    std::vector<Place> out = {
        type == "BCW" ? set("SlopeMinus10", {"SlopeMinus10", Change::Slope, -10})
                      : set("Plan30", {"Plan30", Change::Plan, 30}),
        acting("WeldedBothFlangeCleats", {"dialog click optWelded", "dialog check chkUp 1", "dialog check chkDown 1"}),
        acting("WeldedToColumnUpperCleat", {"dialog click optWeldCol", "dialog check chkUp 1"}),
        acting("SlottedUpperCleat", with({"dialog check chkUp 1", "dialog check chkSlotBeamWeb 1",
                                          "dialog check chkSlotBeamFlange 1"},
                                         columnSlots))};
    return out;
  }
  if (type == "BBW2")
    return {shallower("FirstShallower"), shallower("FirstShallowerWelded", {"dialog click optWeld"}),
            acting("WeldedToMain", {"dialog click optWeldMain"}),
            acting("Slotted", {"dialog check chkSlotFirstBeam 1", "dialog check chkSlotSecBeam 1",
                               "dialog check chkSlotMainBeam 1"})};
  if (type == "BCW2")
    return {set("Slope20", {"Slope20", Change::Slope, 20}),
            set("Slope20Welded", {"Slope20", Change::Slope, 20}, {"dialog click optWelded"}),
            shallower("FirstShallower"), shallower("FirstShallowerWeldedToColumn", {"dialog click optWeldCol"}),
            acting("Slotted", with({"dialog check chkSlotBeamWeb1 1", "dialog check chkSlotBeamWeb2 1",
                                    "dialog check chkSlotBeamFlange1 1", "dialog check chkSlotBeamFlange2 1"},
                                   columnSlots))};
  if (type == "BCPin")
    return {set("Slope10", {"Slope10", Change::Slope, 10}), acting("Spacer", {"dialog check chkSpacer 1"})};
  if (type == "StifAngHor" || type == "StifAngFlan")
    return {acting("WeldedBoth", {"dialog click optWeldBoth"}), acting("WeldedToBeam", {"dialog click optWeldBeam"})};
  if (type == "StifAngVert")
    return {acting("WeldedOneFlange", {"dialog click optWelded", "dialog click optOneFlan"}),
            acting("Offset", {"dialog click optOffset"})};
  if (type == "StifCleBBW")
    return {acting("WeldedOneFlange", {"dialog click optWelded", "dialog click optOneFlan"}),
            acting("DoubleSided", {"dialog check chkDoubleSideRibs 1"})};
  if (type == "StifAngBFCF")
    return {acting("WeldedBoth", {"dialog click optWeldBoth"}), acting("WeldedToBeam", {"dialog click optWeldBeam"})};
  return {};
}

// The figures a stored value holds: a number, or a text of numbers only (a spacing list); none for any other text.
std::vector<double> figures(const json& value) {
  if (value.is_number()) return {value.get<double>()};
  if (!value.is_string()) return {};
  std::vector<double> out;
  std::istringstream in(value.get<std::string>());
  for (std::string word; in >> word;) {
    std::size_t used = 0;
    try {
      out.push_back(std::stod(word, &used));
    } catch (const std::exception&) {
      return {};
    }
    if (used != word.size()) return {};
  }
  return out;
}

// The parameters the connection a model holds was stored with.
json storedParameters(const json& model) {
  for (const json& k : model["connections"])
    if (!k.value("parameters", json::object()).empty()) return k["parameters"];
  return json::object();
}

class ProposalsNearTheSamplePair : public ::testing::TestWithParam<DefaultsCase> {};

// The row's place in a metric drawing and in an inch one, the dialog's proposal taken in each. Both build soundly; in
// inches every figure is an inch figure, and none the metric drawing proposes above 3 (millimetres) is proposed
// unchanged, which would read it as inches.
TEST_P(ProposalsNearTheSamplePair, BuildSoundlyInTheDrawingsUnits) {
  DefaultsCase metric = GetParam(), inch = GetParam();
  metric.inches = false;
  inch.inches = true;
  const PlayedRow mm = play(metric), in = play(inch);
  const std::vector<std::string> mmFaults = proposalFaults(metric, mm);
  EXPECT_TRUE(mmFaults.empty()) << "millimetres:\n" << tqtest::listed(mmFaults) << "\ntranscript:\n" << mm.run.out;
  std::vector<std::string> faults = proposalFaults(inch, in);
  if (!in.after.is_null() && !mm.after.is_null()) {
    const json inStored = storedParameters(in.after), mmStored = storedParameters(mm.after);
    for (const auto& [id, value] : inStored.items()) {
      if (!mmStored.contains(id)) continue;
      const std::vector<double> inFigures = figures(value), mmFigures = figures(mmStored[id]);
      if (!inFigures.empty() && inFigures == mmFigures &&
          std::any_of(inFigures.begin(), inFigures.end(), [](double f) { return std::fabs(f) > 3; }))
        faults.push_back("parameter " + id + " proposes " + value.dump() + " in both drawings");
    }
  }
  EXPECT_TRUE(faults.empty()) << "inches:\n" << tqtest::listed(faults) << "\ntranscript:\n" << in.run.out;
}

std::vector<DefaultsCase> nearCases() {
  std::vector<DefaultsCase> out;
  for (const SampleType* t : tqtest::allSampleTypes()) {
    std::vector<Place> places = neighbours(*t);
    places.insert(places.begin(), Place{"AsSampled", {"AsSampled", tqtest::Change::None, 0}, "", {}});
    for (Place& p : places) out.push_back({std::string(t->name) + "_" + p.name, t, true, std::move(p)});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, ProposalsNearTheSamplePair, ::testing::ValuesIn(nearCases()),
                         [](const ::testing::TestParamInfo<DefaultsCase>& info) { return info.param.name; });

// The same members, metric sections and all, in a metric drawing and in an inch one (every coordinate over 25.4):
// Create through the dialog on its own proposal, the first secondary turned in plan. Both drawings build soundly, or
// both refuse in the same words: a tolerance taken in the drawing's units judged a beam 1.76 mm off the column's
// centre off in millimetres (1.0) and on it in inches (an inch), where its flanges ran 0.42 in into the column's web.
struct SameMembersCase {
  std::string name;
  const SampleType* type;
  tqtest::Variant turn;
};
void PrintTo(const SameMembersCase& c, std::ostream* os) { *os << c.name; }

struct UnitRun {
  tqtest::CheckedRun run;
  tqtest::RowVerdict verdict;
};

UnitRun playIn(const SameMembersCase& c, bool inches) {
  const json sample = tqtest::sampleOf(*c.type);
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  const json main = tqtest::memberOf(sample, c.type->members.front());
  for (std::size_t i = 0; i < c.type->members.size(); ++i) {
    const json m = tqtest::memberOf(sample, c.type->members[i]);
    scene["members"].push_back(i == 1 ? tqtest::changed(m, main, c.turn) : m);
  }
  if (inches) scene = tqtest::inInches(scene);
  const std::filesystem::path dir = tqtest::processDirectory("tq_same_members_" + c.name + (inches ? "_in_" : "_mm_"));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  const SampleType& t = *c.type;
  std::ofstream(dir / "script.txt") << std::string(inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n") + "dump " +
                                           (dir / "before.json").string() + "\n" +
                                           tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n") +
                                           "dump " + (dir / "after.json").string() + "\n";
  UnitRun r;
  r.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (std::filesystem::exists(dir / "after.json"))
    r.verdict = tqtest::judgeRow(r.run, tqtest::readModel(dir / "before.json"), tqtest::readModel(dir / "after.json"),
                                 false, false);
  std::filesystem::remove_all(dir);
  return r;
}

// What a run says on the command line, its figures left out (they are in each drawing's units).
std::string refusalWords(const std::string& out) {
  std::string words;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = std::min(out.find('\n', at), out.size());
    const std::string line = out.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == '[' || line[0] == '>') continue;
    for (const char ch : line)
      if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '.') words += ch;
    words += "\n";
  }
  return words;
}

class SameMembersInBothUnits : public ::testing::TestWithParam<SameMembersCase> {};

TEST_P(SameMembersInBothUnits, BuildOrRefuseAlike) {
  const UnitRun mm = playIn(GetParam(), false), in = playIn(GetParam(), true);
  for (const UnitRun* r : {&mm, &in}) {
    ASSERT_TRUE(r->run.checked) << r->run.out;
    EXPECT_TRUE(r->verdict.faults.empty()) << tqtest::listed(r->verdict.faults) << "\n" << r->run.out;
  }
  EXPECT_EQ(mm.verdict.refused, in.verdict.refused) << "millimetres:\n" << mm.run.out << "\ninches:\n" << in.run.out;
  if (mm.verdict.refused && in.verdict.refused) {
    EXPECT_EQ(refusalWords(mm.run.out), refusalWords(in.run.out));
  }
}

INSTANTIATE_TEST_SUITE_P(Turned, SameMembersInBothUnits,
                         ::testing::Values(SameMembersCase{"BCW2_Plan10", &tqtest::connection_types::kBCW2,
                                                           {"Plan10", tqtest::Change::Plan, 10}},
                                           SameMembersCase{"BCW2_Plan30", &tqtest::connection_types::kBCW2,
                                                           {"Plan30", tqtest::Change::Plan, 30}},
                                           // Each drawing lists its own angles first: an L3X3X1/4 in inches, whose
                                           // leg needs the angle 2.13 from the web on the acute side, where the
                                           // width of the main flange's outstand left it lapping the stiffener by
                                           // less than the stiffener bolt's hole. The width proposed follows it.
                                           SameMembersCase{"StifAngHor_PlanMinus45", &tqtest::connection_types::kHor,
                                                           {"PlanMinus45", tqtest::Change::Plan, -45}},
                                           SameMembersCase{"StifAngHor_Plan45", &tqtest::connection_types::kHor,
                                                           {"Plan45", tqtest::Change::Plan, 45}}),
                         [](const ::testing::TestParamInfo<SameMembersCase>& info) { return info.param.name; });

}  // namespace defaults_in_both_units
