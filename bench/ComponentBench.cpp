// Parts of a regeneration whose cost must not depend on the model's size, and dorv-sim's scene load and dump,
// which are reported apart from the regeneration.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/ModelJson.h"
#include "app/Scene.h"
#include "bench/BenchModel.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ModuleState.h"

namespace {

using bench::BenchModel;

// Clearing one connection's objects in a model of N updated connections, and making them again.
void BM_ClearOneConnection(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchModel m(n);
  for (int32_t idc : m.connections) m.update(idc);
  const int32_t idc = m.connections[m.connections.size() / 2];
  for (auto _ : state) {
    hostsim::clearGenerated(m.host.model(), idc);
    state.PauseTiming();
    m.update(idc);
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_ClearOneConnection)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

// One undo group that adds a machining to a member already holding K of them.
void BM_JournalOnMachinedMember(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  hostsim::Model model;
  hostsim::MemberRecord r;
  r.section = "IPE 400";
  r.end = {6000, 0, 0};
  const int32_t id = model.createMember(r);
  hostsim::Machining drill;
  drill.kindKey = "ZELM_DRILL_OBJ";
  drill.owner = 99;
  drill.arguments = {hostsim::AttrValue(22.0), hostsim::AttrValue(host::Point3{100, 0, 0})};
  for (int i = 0; i < k; ++i) model.edit(id).machinings.push_back(drill);
  model.clearUndoHistory();
  for (auto _ : state) {
    model.beginUndoGroup();
    model.edit(id).machinings.push_back(drill);
    model.endUndoGroup();
    state.PauseTiming();
    model.undoLastGroup();  // the member keeps K machinings
    state.ResumeTiming();
  }
  state.counters["journalBytes"] = static_cast<double>(model.journalBytes());
  state.SetComplexityN(k);
}
BENCHMARK(BM_JournalOnMachinedMember)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);

// A member's frame and section, as every reader of the structure service computes it.
void BM_MemberGeometry(benchmark::State& state) {
  BenchModel m(static_cast<int>(state.range(0)));
  const int32_t id = m.mains[m.mains.size() / 2];
  for (auto _ : state)
    benchmark::DoNotOptimize(hostsim::memberGeometry(m.host.model(), m.host.sectionTable(), id));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MemberGeometry)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

// The connection class's set-up: its parameter set built and registered.
void BM_BBWClassSetUp(benchmark::State& state) {
  BenchModel m(1);
  tarnovell::gMacroEnv = m.host.newServiceFactory();
  tarnovell::gObjDorv = m.host.dorvApplication();
  tarnovell::gObjPvex = m.host.pvexApplication();
  tarnovell::gActiveDoc = tarnovell::gObjPvex->ActiveDocument();
  tarnovell::gProfileDB = tarnovell::gObjDorv->ModelDatabase();
  for (auto _ : state) {
    auto c = std::make_shared<tarnovell::clZELM_ConAngBBW>();
    c->IDmaster = m.mains.front();
    c->initWithOutForm();
    benchmark::DoNotOptimize(c);
  }
  tarnovell::resetModuleState();
}
BENCHMARK(BM_BBWClassSetUp);

// dorv-sim's scene load and model dump at N connections (reported apart from the regeneration).
std::string sceneFile(int n) {
  const auto path = std::filesystem::temp_directory_path() / ("tq_bench_scene_" + std::to_string(n) + ".json");
  std::ofstream(path) << bench::sceneJson(n);
  return path.string();
}

void BM_SceneLoad(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = sceneFile(n);
  for (auto _ : state) {
    hostsim::Host host;
    const dorvsim::Scene scene = dorvsim::Scene::load(path, host.sectionTable());
    scene.build(host);
    benchmark::DoNotOptimize(host.model().lastId());
  }
  std::filesystem::remove(path);
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SceneLoad)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ModelDump(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchModel m(n);
  for (int32_t idc : m.connections) m.update(idc);
  for (auto _ : state) benchmark::DoNotOptimize(dorvsim::modelToJson(m.host).dump());
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ModelDump)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
