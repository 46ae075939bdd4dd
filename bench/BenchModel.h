#pragma once
// Models for the measurements: N pairs of a main and a secondary beam, far apart, each pair with a stored beam to
// beam web connection (angle cleats bolted on both sides), and the helpers that run the library's commands on them.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/AllocationCount.h"
#include "hostsim/Host.h"
#include "platform/forms/ScriptedUiDriver.h"

namespace bench {

struct BenchModel {
  hostsim::Host host;
  std::vector<int32_t> connections;
  std::vector<int32_t> mains;
  // How far each connection's pair lies from the first pair (models with a main beam per pair only): every pair is
  // the first one moved across the main beams.
  std::unordered_map<int32_t, host::Point3> pairOffsets;

  // N stored connections; with `sharedMain`, all of them on one main beam (secondaries spaced along it).
  explicit BenchModel(int n, bool sharedMain = false);
  // Runs the dialog-less command on one stored connection, as the host's command line does; false when it failed.
  bool update(int32_t idc);
  bool generate(int32_t idc);
  // The same Update, with the library given `application` in place of the host's own.
  bool update(int32_t idc, const std::shared_ptr<host::DorvApplication>& application);
};

// Bytes the process's heap holds now.
std::size_t heapInUse();
// Grows the heap by at least `bytes` of touched, free memory that stays in the process, so that what a measurement
// allocates next does not wait for the kernel to hand out fresh pages: on a virtual machine a first touch of a page
// can cost more than the work that allocates it, and how many pages are fresh would depend on which measurement ran
// before. Off when TQ_BENCH_COLD is set.
void warmHeap(std::size_t bytes);

// Binds the library's types and a UI driver for the life of the process.
void prepareLibrary();

// The stored parameters of every connection in the models (a bolted beam to beam web connection).
const std::vector<std::pair<int32_t, std::string>>& storedParameters();

// The scene file of the same model as dorv-sim reads it.
std::string sceneJson(int n);

}  // namespace bench
