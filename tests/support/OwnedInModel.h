#pragma once
// A type's sample run as its tests read it (runNamedSample, runSampleVariant): the model it wrote gathered by
// connection, each connection with the parts, bolt groups and welds that name it owner.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/SampleRun.h"

namespace tqtest {

struct Owned {
  std::vector<int> members;  // empty for an owner that is no connection of the model
  nlohmann::json connection;
  std::vector<nlohmann::json> parts, boltGroups, welds;
};

// The model's connections and what they own, by owner id. Every connection must be of `typeKey`, finished, with
// `parameters` stored values; an owner that is no connection gets an entry of its own, so a count of the entries
// catches it.
inline std::map<int, Owned> ownedByConnection(const nlohmann::json& model, const std::string& typeKey,
                                              std::size_t parameters) {
  std::map<int, Owned> owned;
  for (const nlohmann::json& c : model["connections"]) {
    EXPECT_EQ(c["typeKey"], typeKey);
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["parameters"].size(), parameters);
    Owned& o = owned[c["id"].get<int>()];
    o.members = c["members"].get<std::vector<int>>();
    o.connection = c;
  }
  for (const nlohmann::json& p : model["parts"]) owned[p["owner"].get<int>()].parts.push_back(p);
  for (const nlohmann::json& b : model["boltGroups"]) owned[b["owner"].get<int>()].boltGroups.push_back(b);
  for (const nlohmann::json& w : model["welds"]) owned[w["owner"].get<int>()].welds.push_back(w);
  return owned;
}

// One whole-number field of each record, in the records' order.
inline std::vector<int> fieldOf(const std::vector<nlohmann::json>& records, const char* field) {
  std::vector<int> out;
  for (const nlohmann::json& r : records) out.push_back(r[field].get<int>());
  return out;
}

// A stiffener connection's parts: one plate, and one angle beside it.
inline void expectOnePlateAndOneAngle(const Owned& o) {
  int plates = 0;
  for (const nlohmann::json& p : o.parts) plates += p["kind"] == "plate" ? 1 : 0;
  EXPECT_EQ(plates, 1);
  EXPECT_EQ(static_cast<int>(o.parts.size()) - plates, 1) << "one angle";
}

// Every text given stands somewhere in the transcript.
inline void expectSaid(const std::string& transcript, std::initializer_list<const char*> texts) {
  for (const char* text : texts) EXPECT_NE(transcript.find(text), std::string::npos) << text;
}

}  // namespace tqtest
