#pragma once
// What the table tests that play a type's sample connection on changed members share: the sample scene of a type,
// its members by alias, the stored connection of the type that the tables regenerate (as the sample stores it, or as
// the library stores it after a build), the copies they make, and what a run said.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleTypes.h"

namespace tqtest {

inline nlohmann::json sampleOf(const SampleType& t) {
  std::ifstream in(sampleFile(t.scene));
  return nlohmann::json::parse(in);
}

inline nlohmann::json memberOf(const nlohmann::json& sample, const std::string& alias) {
  for (const nlohmann::json& m : sample["members"])
    if (m.value("id", std::string()) == alias) return m;
  return nullptr;
}

// A scene of the members a type's dialog picks, from its sample, its first secondary changed as `v` says (against the
// main member): what a table plays a Create through the dialog on.
inline nlohmann::json pickedMembersScene(const SampleType& t, const Variant& v) {
  const nlohmann::json sample = sampleOf(t);
  nlohmann::json scene = {{"units", sample["units"]}, {"members", nlohmann::json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  const nlohmann::json main = memberOf(sample, t.members[0]);
  for (std::size_t i = 0; i < t.members.size(); ++i) {
    const nlohmann::json m = memberOf(sample, t.members[i]);
    scene["members"].push_back(i == 1 ? changed(m, main, v) : m);
  }
  return scene;
}

// The sample's stored connection the tables regenerate: its first of the type, but for BCW2, whose first has no
// cleats, the one with angle cleats on all eight positions.
inline nlohmann::json storedConnectionOf(const nlohmann::json& sample, const SampleType& t) {
  const std::string progId = t.progId;
  const std::string cls = progId.substr(progId.find('.') + 1);
  int skip = std::string(t.name) == "BCW2" ? 1 : 0;
  for (const nlohmann::json& c : sample["connections"]) {
    const std::string type = c["type"];
    if (type.substr(type.find('#') + 1) == cls && skip-- == 0) return c;
  }
  return nullptr;
}

// What the library said on the command line (a prompt line or a line of its own), the prompts of its picks ("Select
// Main beam:") left out.
inline std::vector<std::string> saidLines(const std::string& transcript) {
  std::vector<std::string> out;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("> ", 0) == 0) line = line.substr(2);
    if (!line.empty() && line.back() != ':' && std::string("[{} ").find(line[0]) == std::string::npos)
      out.push_back(line);
  }
  return out;
}

// The first answer a dialog-less command gave the host ("[result] state 1 connection 12"), or "".
inline std::string stateLine(const std::string& transcript) {
  const std::size_t at = transcript.find("[result] state ");
  if (at == std::string::npos) return {};
  return transcript.substr(at, transcript.find('\n', at) - at);
}

// The copies a table makes go onto the members moved this far along X: far from everything else.
inline constexpr double kCopyOffset = 100000;

// The type's stored connection as an Update on the sample's members stores it: its parameters, its layout version and
// the dimensions it was built for. Played once per type and process.
inline const nlohmann::json& storedAsBuilt(const SampleType& t) {
  static std::map<std::string, nlohmann::json> done;
  if (const auto it = done.find(t.name); it != done.end()) return it->second;
  const nlohmann::json sample = sampleOf(t);
  nlohmann::json stored = storedConnectionOf(sample, t);
  const std::vector<std::string> members = stored["members"].get<std::vector<std::string>>();
  nlohmann::json scene = {{"units", sample["units"]},
                          {"members", nlohmann::json::array()},
                          {"connections", nlohmann::json::array({stored})}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  for (const std::string& m : members) scene["members"].push_back(memberOf(sample, m));
  const std::filesystem::path dir = processDirectory(std::string("tq_stored_as_built_") + t.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::string script = "set MEASUREMENT 1\nconnection " + std::to_string(members.size() + 1) + " members";
  for (const std::string& m : members) script += " " + m;
  std::ofstream(dir / "script.txt") << script << "\nrun " << t.progId << "Update\n";
  EXPECT_EQ(runDorvSim(dir, (dir / "scene.json").string(), "script.txt"), 0);
  const nlohmann::json model = readModel(dir / "model.json");
  EXPECT_EQ(model["connections"].size(), 1u);
  for (const char* key : {"parameters", "layoutVersion", "dimensionSnapshot"})
    if (model["connections"][0].contains(key)) stored[key] = model["connections"][0][key];
  return done.emplace(t.name, stored).first->second;
}

// The aliases as a script line lists them, each after a blank and `prefix` (" CMB CS1").
inline std::string prefixedAliases(const std::string& prefix, const std::vector<std::string>& aliases) {
  std::string out;
  for (const std::string& a : aliases) out += " " + prefix + a;
  return out;
}

// The model a script's `dump` wrote to `file`; null where the run stopped before it.
inline nlohmann::json modelIfWritten(const std::filesystem::path& file) {
  return std::filesystem::exists(file) ? readModel(file) : nlohmann::json();
}

// `count` ids from `first` on: the members a scene lists one after another.
inline std::vector<int64_t> countedIds(int64_t first, std::size_t count) {
  std::vector<int64_t> out;
  for (std::size_t k = 0; k < count; ++k) out.push_back(first + static_cast<int64_t>(k));
  return out;
}

// The members a Copy takes, in its order: the type's copy order over the stored connection's members.
inline std::vector<std::string> copyOrder(const SampleType& t, const std::vector<std::string>& members) {
  if (t.copyOrder.empty()) return members;
  std::vector<std::string> out;
  for (const char* m : t.copyOrder) {
    const auto at = std::find_if(t.members.begin(), t.members.end(), [&](const char* p) { return std::string(p) == m; });
    out.push_back(members[static_cast<std::size_t>(at - t.members.begin())]);
  }
  return out;
}

// A model without the connection records that hold nothing: the record the host makes for a copy stays when the copy
// is refused.
inline nlohmann::json withoutEmptyRecords(nlohmann::json model) {
  nlohmann::json kept = nlohmann::json::array();
  for (const nlohmann::json& c : model["connections"])
    if (!c.value("parts", nlohmann::json::array()).empty() || !c.value("parameters", nlohmann::json::object()).empty())
      kept.push_back(c);
  model["connections"] = kept;
  return model;
}

// How a command played on a table's row went: refused (the model as it was, but for an empty record the host made for
// a copy) or built, and what is wrong with it either way. A refusal must say why and, from a dialog-less command,
// answer the host state 0; a build must say none of a refusal's words, answer an Update with state 1, hold together
// (tests/support/ModelCheck.h) and have built something.
struct RowVerdict {
  bool refused = false;
  std::vector<std::string> faults;
};

inline RowVerdict judgeRow(const CheckedRun& run, const nlohmann::json& before, const nlohmann::json& after,
                           bool dialogless, bool update) {
  RowVerdict v;
  v.refused = withoutEmptyRecords(before) == withoutEmptyRecords(after);
  if (v.refused) {
    if (saidLines(run.out).empty()) v.faults.push_back("refused without a word");
    if (dialogless && stateLine(run.out) != "[result] state 0 connection 0")
      v.faults.push_back("refused, but answered " + stateLine(run.out));
    return v;
  }
  for (const char* word : {"[failed]", "Incorrect data", "***", "does not meet criteria"})
    if (run.out.find(word) != std::string::npos) v.faults.push_back(std::string("built, but said ") + word);
  if (update && stateLine(run.out).rfind("[result] state 1", 0) != 0)
    v.faults.push_back("built, but answered " + stateLine(run.out));
  for (const std::string& u : unsound(run.findings)) v.faults.push_back(u);
  if (after["parts"].empty() && after["boltGroups"].empty())
    v.faults.push_back("the model changed, but nothing was built");
  return v;
}

// A Create of `t` through its dialog on `scene`, `actions` played on it (tests that sweep one dialog's figures): the
// model dumped before and after, the run checked (ModelCheck.h) and judged as a table row, in a scratch directory of
// the process's own named after `name`, removed after.
struct PlayedCreate {
  CheckedRun run;
  RowVerdict verdict;
};
inline PlayedCreate playCreateChecked(const std::string& name, const SampleType& t, const nlohmann::json& scene,
                                      const std::string& actions) {
  const std::filesystem::path dir = processDirectory(name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  const auto dump = [&dir](const char* file) { return "dump " + (dir / file).string() + "\n"; };
  std::ofstream(dir / "script.txt") << (scene.value("units", "mm") == "in" ? "" : "set MEASUREMENT 1\n")
                                    << dump("before.json") << createThroughDialog(t, actions) << dump("after.json");
  PlayedCreate p;
  p.run = runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (p.run.checked)
    p.verdict = judgeRow(p.run, readModel(dir / "before.json"), readModel(dir / "after.json"), false, false);
  std::filesystem::remove_all(dir);
  return p;
}

}  // namespace tqtest
