#pragma once
// The counters every regeneration benchmark reports, so that the tables of all types read alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

#include "bench/BenchModel.h"
#include "hostsim/Model.h"

namespace bench {

// For a run of N regenerations that left `model` behind, having found the heap at `heapBefore` and made
// `allocations` heap allocations in its last iteration.
inline void regenerationCounters(benchmark::State& state, const hostsim::Model& model, std::size_t heapBefore,
                                 std::size_t allocations, int n) {
  state.SetComplexityN(n);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
  state.counters["allocsPerConn"] = static_cast<double>(allocations) / n;
  state.counters["objects"] = static_cast<double>(model.ids().size());
  state.counters["undoGroups"] = static_cast<double>(model.closedUndoGroups());
  const std::size_t heap = heapInUse();
  state.counters["bytesPerConn"] = static_cast<double>(heap - std::min(heapBefore, heap)) / n;
}

}  // namespace bench
