// Regeneration of many stored connections: the time per connection must not grow with the model, and the library's
// share must stay close to a bare run of the host operations whose results end up in the model.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareHostBaseline.h"
#include "bench/BenchModel.h"
#include "bench/RegenerationLoop.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMStructureServiceImpl.h"

namespace {

using bench::BenchModel;

// The heap each connection's regeneration may take from memory already touched (see bench::warmHeap): more than one
// Update keeps.
constexpr std::size_t kWarmBytesPerConnection = 24 << 10;

// Runs `command` on every connection of a fresh model in each iteration; `before` prepares it untimed.
template <class Before, class Command>
void regenerate(benchmark::State& state, bool sharedMain, Before before, Command command) {
  const int n = static_cast<int>(state.range(0));
  // The first command of the process loads the catalogues and the library's tables: not part of any measurement.
  static const bool warm = [] {
    BenchModel w(1);
    return w.update(w.connections.front());
  }();
  benchmark::DoNotOptimize(warm);
  bench::RegenerationRun run;
  const auto m = bench::timeRegenerations(
      state, kWarmBytesPerConnection,
      [&] {
        auto model = std::make_unique<BenchModel>(n, sharedMain);
        before(*model);
        return model;
      },
      [](BenchModel& model) -> const std::vector<int32_t>& { return model.connections; }, command,
      [](BenchModel&, int32_t) { return std::string("a regeneration failed"); }, run);
  if (!m) return;
  bench::regenerationCounters(state, m->host.model(), run, n);
}

void BM_BBWUpdate(benchmark::State& state) {
  regenerate(state, false, [](BenchModel&) {}, [](BenchModel& m, int32_t idc) { return m.update(idc); });
}

void BM_BBWGenerate(benchmark::State& state) {
  regenerate(state, false, [](BenchModel&) {}, [](BenchModel& m, int32_t idc) { return m.generate(idc); });
}

// Connections that already hold their parts: each Update clears them first.
void BM_BBWUpdateAgain(benchmark::State& state) {
  regenerate(
      state, false,
      [](BenchModel& m) {
        for (int32_t idc : m.connections) m.update(idc);
        m.host.model().clearUndoHistory();
      },
      [](BenchModel& m, int32_t idc) { return m.update(idc); });
}

// K connections on one main beam: its machinings grow with K, the cost of each Update must not.
void BM_BBWUpdateSharedMain(benchmark::State& state) {
  regenerate(state, true, [](BenchModel&) {}, [](BenchModel& m, int32_t idc) { return m.update(idc); });
}

// A lower bound, not the baseline: the finished objects of a reference run copied into the model. What one Update
// leaves in the model, taken from a run of the library on a model of one connection: the objects it generated and
// the machinings it put on the two members.
struct Outcome {
  std::vector<hostsim::Object> objects;
  hostsim::SharedList<hostsim::Machining> onMain, onSecondary;
};

const Outcome& outcome() {
  static const Outcome o = [] {
    BenchModel m(1);
    const int32_t idc = m.connections.front();
    m.update(idc);
    Outcome r;
    const hostsim::Model& model = m.host.model();
    for (int32_t id : model.connection(idc).generated) r.objects.push_back(model.get(id));
    const auto& members = model.connection(idc).members;
    r.onMain = model.get(members[0]).machinings;
    r.onSecondary = model.get(members[1]).machinings;
    return r;
  }();
  return o;
}

// The copy of one Update's outcome: one undo group, the stored parameters, the two members' geometry, one clear of
// what the connection generated, the members set, the generated objects copied from the library's records and
// their machinings put on the members, the group closed. No host operation makes any of it, so no argument is
// checked, no bolt laid out, no fit worked out: a lower bound, not used in the ratio.
bool copiedUpdate(BenchModel& bm, int32_t idc) {
  hostsim::Model& m = bm.host.model();
  const Outcome& out = outcome();
  m.beginUndoGroup();
  const auto parameters = m.connection(idc).parameters;
  const std::vector<int32_t> members = m.connection(idc).members;
  const auto mainGeometry = hostsim::memberGeometry(m, bm.host.sectionTable(), members[0]);
  const auto secondaryGeometry = hostsim::memberGeometry(m, bm.host.sectionTable(), members[1]);
  benchmark::DoNotOptimize(parameters);
  benchmark::DoNotOptimize(mainGeometry);
  benchmark::DoNotOptimize(secondaryGeometry);
  hostsim::clearGenerated(m, idc);
  {
    hostsim::ConnectionRecord& rec = m.editConnection(idc);
    rec.members = members;
    rec.origin = rec.origin;
  }
  std::vector<int32_t> made;
  for (const hostsim::Object& o : out.objects) {
    hostsim::Object& e = m.create(o.type, o.className);
    const int32_t id = e.id;
    e = o;
    e.id = id;
    e.owner = idc;
    made.push_back(id);
  }
  auto machine = [&](int32_t member, const hostsim::SharedList<hostsim::Machining>& list) {
    hostsim::Object& e = m.edit(member);
    for (hostsim::Machining mc : list) {
      mc.owner = idc;
      mc.serial = m.nextMachiningSerial();
      e.machinings.push_back(std::move(mc));
    }
  };
  machine(members[0], out.onMain);
  machine(members[1], out.onSecondary);
  m.editConnection(idc).generated = std::move(made);
  m.endUndoGroup();
  return true;
}

// The bare host baseline (see bench/BareHostBaseline.h): the host operations whose result ends up in the model,
// with the library's arguments. Update/baseline is the library's share.
void BM_BareHostBBW(benchmark::State& state) {
  try {
    bench::bareHostCalls();
  } catch (const std::exception& e) {
    state.SkipWithError((std::string("no baseline: ") + e.what()).c_str());
    return;
  }
  regenerate(state, false, [](BenchModel&) {}, bench::bareUpdate);
}

// A lower bound: the finished objects copied (see copiedUpdate).
void BM_BareHostBBWCopy(benchmark::State& state) {
  outcome();
  regenerate(state, false, [](BenchModel&) {}, copiedUpdate);
}

#define TQ_REGEN_BENCH(fn) \
  BENCHMARK(fn)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

TQ_REGEN_BENCH(BM_BBWUpdate);
TQ_REGEN_BENCH(BM_BareHostBBW);
TQ_REGEN_BENCH(BM_BareHostBBWCopy);
TQ_REGEN_BENCH(BM_BBWGenerate);
TQ_REGEN_BENCH(BM_BBWUpdateAgain);
BENCHMARK(BM_BBWUpdateSharedMain)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
// Later types join here with one line each: TQ_REGEN_BENCH(BM_<Type>Update).

}  // namespace

BENCHMARK_MAIN();
