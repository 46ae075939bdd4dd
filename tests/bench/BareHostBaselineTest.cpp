// The bare host baseline must leave the model the library's Update leaves: the same objects with the same records,
// the same holes, fits and cuts on the members, the same connection records. Otherwise the ratio of the two
// measures something else than the library's own share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ModelJson.h"
#include "bench/BareHostBaseline.h"
#include "bench/BenchModel.h"

namespace {

using bench::BenchModel;
using Json = nlohmann::ordered_json;

// The path of the first place where the two dumps differ, "" when they agree. Numbers agree within a billionth of
// their size: a pair far from the first is the first pair moved, and its points are worked out from moved points.
std::string firstDifference(const Json& a, const Json& b, const std::string& path = "") {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)})
               ? ""
               : path + ": " + a.dump() + " / " + b.dump();
  }
  if (a.type() != b.type()) return path + ": " + a.dump() + " / " + b.dump();
  if (a.is_array()) {
    if (a.size() != b.size())
      return path + ": " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + " items";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (auto d = firstDifference(a[i], b[i], path + "[" + std::to_string(i) + "]"); !d.empty()) return d;
    return "";
  }
  if (a.is_object()) {
    for (const auto& [key, value] : a.items()) {
      if (!b.contains(key)) return path + "." + key + ": only in the first";
      if (auto d = firstDifference(value, b[key], path + "." + key); !d.empty()) return d;
    }
    for (const auto& [key, value] : b.items())
      if (!a.contains(key)) return path + "." + key + ": only in the second";
    return "";
  }
  return a == b ? "" : path + ": " + a.dump() + " / " + b.dump();
}

// The model as dorv-sim writes it.
Json dump(const BenchModel& m) { return dorvsim::modelToJson(m.host); }

TEST(BareHostBaseline, MakesTheCleatsAndBoltGroupsOfTheLibrarysUpdate) {
  const bench::BareHostCalls& calls = bench::bareHostCalls();
  EXPECT_EQ(calls.cleats.size(), 2u);
  EXPECT_EQ(calls.boltGroups.size(), 3u);
  EXPECT_FALSE(calls.parameters.empty());
}

// Stored connections without parts: each run makes everything, and both write the whole parameter set and the
// members' sizes back with the record.
TEST(BareHostBaseline, LeavesTheModelTheLibraryLeavesOnStoredConnections) {
  BenchModel library(3), bare(3);
  for (int32_t idc : library.connections) ASSERT_TRUE(library.update(idc)) << idc;
  for (int32_t idc : bare.connections) ASSERT_TRUE(bench::bareUpdate(bare, idc)) << idc;
  EXPECT_EQ(firstDifference(dump(library), dump(bare)), "");
  EXPECT_GT(bare.host.model().connection(bare.connections.front()).parameters.size(),
            bench::storedParameters().size());
  EXPECT_EQ(library.host.model().closedUndoGroups(), bare.host.model().closedUndoGroups());
  EXPECT_EQ(library.host.endCommandCount, bare.host.endCommandCount);
}

// Connections that already hold their parts (a second Update): each run clears them first, and the library's store
// gives back what it read, so the whole model agrees, stored sets and snapshots included.
TEST(BareHostBaseline, LeavesTheModelTheLibraryLeavesOnConnectionsWithParts) {
  BenchModel library(3), bare(3);
  for (BenchModel* m : {&library, &bare})
    for (int32_t idc : m->connections) ASSERT_TRUE(m->update(idc)) << idc;
  for (int32_t idc : library.connections) ASSERT_TRUE(library.update(idc)) << idc;
  for (int32_t idc : bare.connections) ASSERT_TRUE(bench::bareUpdate(bare, idc)) << idc;
  EXPECT_EQ(firstDifference(dump(library), dump(bare)), "");
}

// The baseline is one undo step, as an Update is: undoing it gives the model back as it was.
TEST(BareHostBaseline, IsOneUndoStep) {
  BenchModel m(2);
  for (int32_t idc : m.connections) ASSERT_TRUE(m.update(idc));
  m.host.model().clearUndoHistory();
  const Json before = dump(m);
  ASSERT_TRUE(bench::bareUpdate(m, m.connections.back()));
  EXPECT_EQ(m.host.model().closedUndoGroups(), 1u);
  ASSERT_TRUE(m.host.model().undoLastGroup());
  EXPECT_EQ(dump(m), before);
}

// On one shared main beam the pairs are not the first pair moved: there is no baseline, and nothing is made.
TEST(BareHostBaseline, RefusesAModelOfOneSharedMainBeam) {
  BenchModel m(2, true);
  const Json before = dump(m);
  EXPECT_FALSE(bench::bareUpdate(m, m.connections.back()));
  EXPECT_EQ(dump(m), before);
  EXPECT_EQ(m.host.model().closedUndoGroups(), 0u);
}

}  // namespace
