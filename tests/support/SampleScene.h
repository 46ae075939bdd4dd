#pragma once
// What the table tests that play a type's sample connection on changed members share: the sample scene of a type,
// its members by alias, the stored connection of the type that the tables regenerate, and what a run said.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace tqtest
