// The benchmark models of the connection types: every Update of a small model succeeds and makes what the library
// makes of the type's sample connection, so that a change of a type or of its sample cannot leave a benchmark
// measuring failed or empty Updates.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "bench/TypeBenchModel.h"

namespace {

using bench::BenchType;
using bench::TypeBenchModel;

class TypeBenchModelTest : public testing::TestWithParam<BenchType> {};

TEST_P(TypeBenchModelTest, EveryUpdateMakesWhatTheSampleConnectionMakes) {
  TypeBenchModel m(GetParam(), 3);
  ASSERT_EQ(m.connections.size(), 3u);
  const bench::TypeOutcome& want = m.expected();
  ASSERT_FALSE(want.generated.empty());
  for (int32_t idc : m.connections) {
    EXPECT_TRUE(m.host.model().connection(idc).generated.empty()) << "stored connections hold no parts yet";
    ASSERT_TRUE(m.update(idc)) << "connection " << idc << ": " << m.failure;
  }
  for (int32_t idc : m.connections) {
    const bench::TypeOutcome got = bench::outcomeOf(m.host.model(), idc);
    EXPECT_EQ(got.generated, want.generated) << "connection " << idc;
    EXPECT_EQ(got.machinings, want.machinings) << "connection " << idc;
  }
  EXPECT_EQ(m.host.model().ids().size(), 3 * want.objectsPerConnection);
}

TEST_P(TypeBenchModelTest, AnUpdateAgainMakesTheSameParts) {
  TypeBenchModel m(GetParam(), 2);
  const int32_t idc = m.connections.back();
  ASSERT_TRUE(m.update(idc)) << m.failure;
  ASSERT_TRUE(m.update(idc)) << m.failure;
  const bench::TypeOutcome got = bench::outcomeOf(m.host.model(), idc);
  EXPECT_EQ(got.generated, m.expected().generated);
  EXPECT_EQ(got.machinings, m.expected().machinings);
}

INSTANTIATE_TEST_SUITE_P(Types, TypeBenchModelTest, testing::ValuesIn(bench::benchTypes()),
                         [](const testing::TestParamInfo<BenchType>& info) { return info.param.name; });

// The benchmark stops on an Update that fails: the model must say so, and why.
TEST(TypeBenchModel, AFailedUpdateIsReportedWithItsReason) {
  TypeBenchModel m(bench::benchType("BCW"), 2);
  const int32_t idc = m.connections.front();
  m.host.model().erase(m.host.model().connection(idc).members.back());
  EXPECT_FALSE(m.update(idc));
  EXPECT_FALSE(m.failure.empty());
  EXPECT_TRUE(m.update(m.connections.back())) << m.failure;
}

TEST(TypeBenchModel, AnUnknownTypeNamesTheKnownOnes) {
  try {
    bench::benchType("BXX");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("BBW2"), std::string::npos) << e.what();
  }
}

}  // namespace
