#pragma once
// The timed loop and the counters of a regeneration benchmark, so that every type's table is measured and reads
// alike: a fresh model per iteration, built untimed, then one command on each of its N connections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "bench/BenchModel.h"
#include "hostsim/Model.h"

namespace bench {

// What the last iteration found: the heap before its commands ran, and the heap allocations they made.
struct RegenerationRun {
  std::size_t heapBefore = 0;
  std::size_t allocations = 0;
};

// Runs `command(model, idc)` on every connection of a fresh model from `make()` (a std::unique_ptr) in each
// iteration. `connections(model)` lists them; the heap is grown by `warmBytesPerConnection` per connection first (see
// warmHeap). Gives back the last model, or nothing after a command failed, which stops the benchmark with
// `failure(model, idc)`.
template <class Make, class Connections, class Command, class Failure>
auto timeRegenerations(benchmark::State& state, std::size_t warmBytesPerConnection, Make make,
                       Connections connections, Command command, Failure failure, RegenerationRun& run)
    -> decltype(make()) {
  decltype(make()) m;
  for (auto _ : state) {
    state.PauseTiming();
    m.reset();
    m = make();
    warmHeap(connections(*m).size() * warmBytesPerConnection);
    run.heapBefore = heapInUse();
    run.allocations = allocations();
    state.ResumeTiming();
    for (int32_t idc : connections(*m))
      if (!command(*m, idc)) {
        state.SkipWithError(failure(*m, idc).c_str());
        return nullptr;
      }
    state.PauseTiming();
    run.allocations = allocations() - run.allocations;
    state.ResumeTiming();
  }
  return m;
}

// The counters every regeneration benchmark reports, for a run of N regenerations that left `model` behind.
inline void regenerationCounters(benchmark::State& state, const hostsim::Model& model, const RegenerationRun& run,
                                 int n) {
  state.SetComplexityN(n);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
  state.counters["allocsPerConn"] = static_cast<double>(run.allocations) / n;
  state.counters["objects"] = static_cast<double>(model.ids().size());
  state.counters["undoGroups"] = static_cast<double>(model.closedUndoGroups());
  const std::size_t heap = heapInUse();
  state.counters["bytesPerConn"] = static_cast<double>(heap - std::min(heap, run.heapBefore)) / n;
}

}  // namespace bench
