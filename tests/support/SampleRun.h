#pragma once
// dorv-sim run on a scene and a script, as the sample tests run it: in a directory of the test's choosing, the model
// written to model.json there and what the run printed to stdout. A test target that includes this defines
// TQ_SOURCE_DIR (the source tree) and TQ_DORV_SIM (the dorv-sim executable).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "tests/support/TempDir.h"

namespace tqtest {

struct SampleRun {
  nlohmann::json model;
  std::string transcript;
};

// A file of the source tree's data/samples, by its name.
inline std::string sampleFile(const std::string& name) { return std::string(TQ_SOURCE_DIR) + "/data/samples/" + name; }

inline std::string readText(const std::filesystem::path& file) { return readFile(file.string()); }

// Runs dorv-sim in `dir` (made if missing) on the scene and script given (absolute, or relative to `dir`), writing
// model.json, stdout and stderr there; answers the exit status.
inline int runDorvSim(const std::filesystem::path& dir, const std::string& scene, const std::string& script) {
  std::filesystem::create_directories(dir);
  const std::string cmd = "cd " + dir.string() + " && " + TQ_DORV_SIM + " run --scene " + scene + " --script " +
                          script + " --out model.json > stdout 2> stderr";
  return std::system(cmd.c_str());
}

// The same, expecting the run to succeed: the model it wrote and what it printed.
inline SampleRun runSample(const std::filesystem::path& dir, const std::string& scene, const std::string& script) {
  EXPECT_EQ(runDorvSim(dir, scene, script), 0);
  SampleRun r;
  std::ifstream in(dir / "model.json");
  r.model = nlohmann::json::parse(in);
  r.transcript = readText(dir / "stdout");
  return r;
}

// A directory of this process's own under its scratch folder (TempDir.h), removed with it: several checkouts (or CI
// jobs) may run the same test at once on one machine, and a directory named by the test alone would have one run read
// the model the other wrote. Named after the process as well, so that a child a test forks gets another.
inline std::filesystem::path processDirectory(const std::string& prefix) {
  return scratchRoot() / (prefix + std::to_string(::getpid()));
}

// The same, emptied of what an earlier run left and made anew.
inline std::filesystem::path freshDirectory(const std::string& prefix) {
  const std::filesystem::path dir = processDirectory(prefix);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A type's sample: the scene `name`.json run with its script `name`.txt, in `dir` (by default a directory of this
// process's own named after the sample).
inline SampleRun runNamedSample(const std::string& name, const std::filesystem::path& dir = {}) {
  return runSample(dir.empty() ? processDirectory("tq_" + name + "_sample_") : dir, sampleFile(name + ".json"),
                   sampleFile(name + ".txt"));
}

// A type's sample scene `name`.json under another of its scripts, `name`-`variant`.txt.
inline SampleRun runSampleVariant(const std::string& name, const std::string& variant) {
  return runSample(processDirectory("tq_" + name + "_" + variant + "_sample_"), sampleFile(name + ".json"),
                   sampleFile(name + "-" + variant + ".txt"));
}

// The same, named after the running test as well: the tests of one file may run at once.
inline std::filesystem::path testDirectory(const std::string& prefix) {
  return processDirectory(prefix + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_");
}

// The objects of a dump's list ("parts", "members", "boltGroups", ...) by their ids.
inline std::map<int, nlohmann::json> byId(const nlohmann::json& list) {
  std::map<int, nlohmann::json> out;
  for (const nlohmann::json& o : list) out[o["id"].get<int>()] = o;
  return out;
}

// A type's sample as its run test reads it: the dump with its members and parts by their ids, its connections
// counted (`connections`).
struct SampleDump {
  nlohmann::json model;
  std::map<int, nlohmann::json> members, parts;
};
inline SampleDump sampleDump(const std::string& name, std::size_t connections) {
  SampleDump d;
  d.model = runNamedSample(name).model;
  EXPECT_EQ(d.model["connections"].size(), connections);
  d.members = byId(d.model["members"]);
  d.parts = byId(d.model["parts"]);
  return d;
}

// Runs `check(connection, id)` on each connection of `model`, its id in the trace of a failure: each of the type
// `typeKey` and finished.
template <class Check>
void forEachConnection(const nlohmann::json& model, const char* typeKey, Check check) {
  for (const nlohmann::json& c : model["connections"]) {
    const int id = c["id"].get<int>();
    SCOPED_TRACE(id);
    EXPECT_EQ(c["typeKey"], typeKey);
    EXPECT_TRUE(c["finished"].get<bool>());
    check(c, id);
  }
}

// The lines of a transcript that hold `text`, each ended by a newline: what a failure about a word prints, in place of
// the whole transcript.
inline std::string linesHolding(const std::string& transcript, const std::string& text) {
  std::string out;
  for (std::size_t at = transcript.find(text); at != std::string::npos;) {
    const std::size_t begin = transcript.rfind('\n', at) == std::string::npos ? 0 : transcript.rfind('\n', at) + 1;
    const std::size_t end = std::min(transcript.find('\n', at), transcript.size());
    out += transcript.substr(begin, end - begin) + "\n";
    at = end < transcript.size() ? transcript.find(text, end) : std::string::npos;
  }
  return out;
}

// The model printed by a script's first `dump`.
inline nlohmann::json firstDump(const std::string& transcript) {
  const auto at = transcript.find("\n{");
  EXPECT_NE(at, std::string::npos);
  int depth = 0;
  size_t end = at + 1;
  for (; end < transcript.size(); ++end) {
    if (transcript[end] == '{') ++depth;
    if (transcript[end] == '}' && --depth == 0) break;
  }
  return nlohmann::json::parse(transcript.substr(at + 1, end - at));
}

// Every bolt of every group that lists the member stands below the member's fitted top: a column lengthened for a
// connection holds all it carries.
inline void expectMemberHoldsItsBolts(const nlohmann::json& model, const nlohmann::json& member, int id) {
  const double top = member["fittedEnd"][2].get<double>();
  int held = 0;
  for (const nlohmann::json& g : model["boltGroups"])
    for (const nlohmann::json& part : g["parts"])
      if (part.get<int>() == id)
        for (const nlohmann::json& pos : g["positions"]) {
          ++held;
          EXPECT_LT(pos[2].get<double>(), top) << g["listId"];
        }
  EXPECT_GT(held, 0);
}

}  // namespace tqtest
