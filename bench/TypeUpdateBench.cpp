// The dialog-less Update of each connection type over N stored connections of it: the time per connection must not
// grow with the model. A type joins with one line at the end of this file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchModel.h"
#include "bench/RegenerationLoop.h"
#include "bench/TypeBenchModel.h"

namespace {

using bench::TypeBenchModel;

// The heap each connection's Update may take from memory already touched (see bench::warmHeap): more than the
// largest type keeps.
constexpr std::size_t kTypeWarmBytesPerConnection = 64 << 10;

// Updates every connection of a fresh model of the type in each iteration. The model's objects afterwards must be
// what the library makes of one connection, N times: an Update that reports success but regenerates nothing, or
// something else, fails the benchmark as an Update that fails does.
void typeUpdate(benchmark::State& state, const char* typeName) {
  const int n = static_cast<int>(state.range(0));
  const bench::BenchType& type = bench::benchType(typeName);
  {
    // The first command of the process loads the catalogues and the type's tables: not part of any measurement.
    TypeBenchModel warm(type, 1);
    if (!warm.update(warm.connections.front())) {
      state.SkipWithError(("the first Update failed: " + warm.failure).c_str());
      return;
    }
  }
  bench::RegenerationRun run;
  const auto m = bench::timeRegenerations(
      state, kTypeWarmBytesPerConnection, [&] { return std::make_unique<TypeBenchModel>(type, n); },
      [](TypeBenchModel& model) -> const std::vector<int32_t>& { return model.connections; },
      [](TypeBenchModel& model, int32_t idc) { return model.update(idc); },
      [](TypeBenchModel& model, int32_t idc) {
        return "Update of connection " + std::to_string(idc) + " failed: " + model.failure;
      },
      run);
  if (!m) return;
  const hostsim::Model& model = m->host.model();
  const std::size_t expected = static_cast<std::size_t>(n) * m->expected().objectsPerConnection;
  if (model.ids().size() != expected) {
    state.SkipWithError(("the model holds " + std::to_string(model.ids().size()) + " objects, " +
                         std::to_string(n) + " Updates make " + std::to_string(expected))
                            .c_str());
    return;
  }
  bench::regenerationCounters(state, model, run, n);
}

// 100 to 10,000 connections: enough to show whether the cost per connection stays flat, and a run of all the types
// stays within minutes (each iteration also builds its model untimed).
#define TQ_TYPE_UPDATE_BENCH(type)                                                                       \
  void BM_##type##Update(benchmark::State& state) { typeUpdate(state, #type); }                          \
  BENCHMARK(BM_##type##Update)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity( \
      benchmark::oN)

TQ_TYPE_UPDATE_BENCH(BBW2);
TQ_TYPE_UPDATE_BENCH(BCW);
TQ_TYPE_UPDATE_BENCH(BCF);
TQ_TYPE_UPDATE_BENCH(BCW2);
TQ_TYPE_UPDATE_BENCH(BCPin);
TQ_TYPE_UPDATE_BENCH(StifAngHor);
TQ_TYPE_UPDATE_BENCH(StifAngVert);
TQ_TYPE_UPDATE_BENCH(StifAngFlan);
TQ_TYPE_UPDATE_BENCH(StifCleBBW);
TQ_TYPE_UPDATE_BENCH(StifAngBFCF);

}  // namespace
