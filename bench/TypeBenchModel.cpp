#include "bench/TypeBenchModel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "app/Scene.h"
#include "host/ZelkMacro.h"
#include "hostsim/Geometry.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ClassId.h"
#include "platform/com/LibraryLoader.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/UiDriver.h"
#include "tarnovell/Registry.h"

#if !defined(TQ_SAMPLES_DIR) || !defined(TQ_QUISTORBEN_LIBRARY)
#error "TQ_SAMPLES_DIR must name data/samples/ of the source tree, TQ_QUISTORBEN_LIBRARY the built Quistorben1"
#endif

namespace bench {

const std::vector<BenchType>& benchTypes() {
  // The repeated connection is the sample's bolted one with the most parts where the sample holds several.
  static const std::vector<BenchType> types = {
      {"BBW2", "bbw2.json", "Tarnovell1.TarnovellBBW2", 0},
      {"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", 0},
      {"BCF", "bcf.json", "Tarnovell1.TarnovellBCF", 0},
      {"BCW2", "bcw2.json", "Tarnovell1.TarnovellBCW2", 1},  // angle cleats on all eight positions
      {"BCPin", "bcpin.json", "Tarnovell1.TarnovellBCPin", 0},
      {"StifAngHor", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", 0},
      {"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", 0},
      {"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 0},
      {"StifCleBBW", "stifclebbw.json", "Quistorben1.QuistorbenBBW", 0},
      {"StifAngBFCF", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 0},
  };
  return types;
}

const BenchType& benchType(std::string_view name) {
  for (const BenchType& t : benchTypes())
    if (t.name == name) return t;
  std::string known;
  for (const BenchType& t : benchTypes()) known += (known.empty() ? "" : ", ") + t.name;
  throw std::invalid_argument("no bench type \"" + std::string(name) + "\" (known: " + known + ")");
}

TypeOutcome outcomeOf(const hostsim::Model& model, int32_t idc) {
  TypeOutcome o;
  const hostsim::ConnectionRecord& rec = model.connection(idc);
  for (int32_t id : rec.generated) {
    const hostsim::Object& obj = model.get(id);
    o.generated.push_back(std::to_string(static_cast<int>(obj.type)) + "/" + obj.className + "/" + obj.kindKey);
  }
  std::sort(o.generated.begin(), o.generated.end());
  for (int32_t member : std::set<int32_t>(rec.members.begin(), rec.members.end()))
    for (const hostsim::Machining& m : model.get(member).machinings)
      if (m.owner == idc) ++o.machinings;
  return o;
}

namespace {

// A new object of the class `progId`. Tarnovell's classes come from its static core, linked in as the tests and the
// beam to beam web benchmarks link it. Quistorben's static core cannot share a process with Tarnovell's (each
// library keeps its module state under the same names), so its classes come from its shared object, loaded as the
// host loads it; that object exports nothing but its entry points.
com::ObjectPtr createObject(const std::string& progId) {
  if (progId.rfind("Tarnovell1.", 0) == 0) return tarnovell::registry().create(com::ClassId::fromProgId(progId));
  static com::HostRegistry* quistorben = [] {
    auto* r = new com::HostRegistry;  // kept to the process's end: the library's module state outlives every host
    r->load(TQ_QUISTORBEN_LIBRARY);
    return r;
  }();
  return quistorben->CreateObject(progId);
}

// A dialog-less command shows nothing; a driver is installed all the same, so that a command that did would answer
// its default instead of finding no user interface.
void installUiDriver() {
  static forms::ScriptedUiDriver ui;
  static forms::DriverScope scope(ui);
}

// One stored connection of a sample, cut out with its members, and what the library makes of it.
struct Template {
  dorvsim::Scene scene;  // the connection's members (ids 1..k) and the connection (id k + 1), nothing else
  host::Point3 extent{};  // of the members' definition points
  std::shared_ptr<const TypeOutcome> outcome;
};

// The sample's connection and its members alone, renumbered as a scene of their own.
dorvsim::Scene cutOut(const dorvsim::Scene& sample, const BenchType& type) {
  if (type.stored >= sample.connections.size())
    throw std::runtime_error(type.sample + " holds no stored connection number " + std::to_string(type.stored));
  const dorvsim::SceneConnection& sc = sample.connections[type.stored];
  for (const dorvsim::SceneSolverAnswer& sa : sample.solvers)
    for (int32_t m : sc.members)
      if (sa.main == m || sa.secondary == m)
        throw std::runtime_error(type.sample + ": the solver's answers for a member of the stored connection "
                                 "cannot be repeated elsewhere");
  dorvsim::Scene s;
  s.path = sample.path;
  s.metric = sample.metric;
  s.measurement = sample.measurement;
  s.designCode = sample.designCode;
  dorvsim::SceneConnection c = sc;
  c.members.clear();
  std::map<int32_t, int32_t> renumbered;  // the sample's member id -> the cut-out's
  for (int32_t id : sc.members) {
    auto [at, added] = renumbered.try_emplace(id, static_cast<int32_t>(s.members.size()) + 1);
    if (added) {
      const auto from = std::find_if(sample.members.begin(), sample.members.end(),
                                     [&](const dorvsim::SceneMember& m) { return m.id == id; });
      if (from == sample.members.end()) throw std::runtime_error(type.sample + ": no member " + std::to_string(id));
      dorvsim::SceneMember m = *from;
      m.alias.clear();
      m.id = at->second;
      s.members.push_back(std::move(m));
    }
    c.members.push_back(at->second);
  }
  c.id = static_cast<int32_t>(s.members.size()) + 1;
  s.connections = {std::move(c)};
  return s;
}

// Runs the dialog-less command `progId` on stored connection `idc`; false, and why in `failure` when given, when the
// command failed or did not report the connection updated.
bool runUpdate(hostsim::Host& host, const std::string& progId, int32_t idc, std::string* failure) {
  installUiDriver();
  hostsim::CommandConnectionData data;
  data.connectionId = idc;
  data.members = host.model().connection(idc).members;
  if (!data.members.empty()) data.referenceId = data.members.front();
  host.command = data;
  auto macro = std::dynamic_pointer_cast<host::ZelkMacro>(createObject(progId));
  if (!macro) throw std::runtime_error(progId + " is no command");
  const com::HResult r = macro->ZelkMacro_Run(host.dorvApplication(), host.pvexApplication());
  const bool ok = r.succeeded() && host.command.state == 1;
  if (!ok && failure)
    *failure = r.failed() ? r.description()
                          : "the command did not report the connection updated" +
                                (host.transcript().empty() ? std::string() : ": " + host.transcriptText());
  // The command line's transcript is the program's output, not the model: a long run prints it as it goes.
  host.clearTranscript();
  // So is what the user interface showed (the hourglass set and reset on every command): kept, the driver's log
  // would grow with every command of the process, and its reallocations leave holes the next commands' allocations
  // are carved from, so that each run of a benchmark would be slower than the one before.
  forms::UiDriver::current().clearLog();
  return ok;
}

Template makeTemplate(const BenchType& type) {
  const dorvsim::Scene sample =
      dorvsim::Scene::load(std::string(TQ_SAMPLES_DIR) + "/" + type.sample, hostsim::SectionTable::standard());
  Template t;
  t.scene = cutOut(sample, type);
  host::Point3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  for (const dorvsim::SceneMember& m : t.scene.members)
    for (const host::Point3& p : {m.record.start, m.record.end}) {
      for (std::size_t a = 0; a < 3; ++a) {
        lo[a] = std::min(lo[a], p[a]);
        hi[a] = std::max(hi[a], p[a]);
      }
    }
  t.extent = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};

  // The library's own Update of the one connection: the parameter set it keeps stored, and what it makes.
  hostsim::Host host;
  t.scene.build(host);
  const int32_t idc = t.scene.connections.front().id;
  std::string failure;
  if (!runUpdate(host, type.progId + "Update", idc, &failure))
    throw std::runtime_error(type.name + ": Update of the stored connection of " + type.sample + " failed: " + failure);
  t.scene.connections.front().parameters = host.model().connection(idc).parameters;
  auto outcome = std::make_shared<TypeOutcome>(outcomeOf(host.model(), idc));
  outcome->objectsPerConnection = host.model().ids().size();
  if (outcome->generated.empty())
    throw std::runtime_error(type.name + ": Update of the stored connection of " + type.sample + " generated nothing");
  t.outcome = std::move(outcome);
  return t;
}

const Template& templateOf(const BenchType& type) {
  static std::map<std::string, std::unique_ptr<Template>> templates;
  auto& t = templates[type.name];
  if (!t) t = std::make_unique<Template>(makeTemplate(type));
  return *t;
}

}  // namespace

TypeBenchModel::TypeBenchModel(const BenchType& type, int n) : type_(type), updateProgId_(type.progId + "Update") {
  const Template& t = templateOf(type);
  expected_ = t.outcome;
  // On a square grid, each cell the members' extent and 20 m more, so no connection reaches another's members and
  // coordinates stay small.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
  const double pitchX = t.extent[0] + 20000.0, pitchY = t.extent[1] + 20000.0;
  const auto& members = t.scene.members;
  const dorvsim::SceneConnection& sc = t.scene.connections.front();
  const auto k = static_cast<int32_t>(members.size());

  dorvsim::Scene s;
  s.metric = t.scene.metric;
  s.measurement = t.scene.measurement;
  s.designCode = t.scene.designCode;
  s.members.reserve(static_cast<std::size_t>(n) * members.size());
  s.connections.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const host::Point3 by{(i % columns) * pitchX, (i / columns) * pitchY, 0.0};
    for (const dorvsim::SceneMember& m : members) {
      dorvsim::SceneMember c = m;
      c.id = i * k + m.id;
      c.record.start = hostsim::geo::add(m.record.start, by);
      c.record.end = hostsim::geo::add(m.record.end, by);
      for (host::Point3& p : c.record.path) p = hostsim::geo::add(p, by);
      if (c.builtUp) {
        c.builtUp->start = hostsim::geo::add(c.builtUp->start, by);
        c.builtUp->end = hostsim::geo::add(c.builtUp->end, by);
      }
      s.members.push_back(std::move(c));
    }
  }
  for (int i = 0; i < n; ++i) {
    const host::Point3 by{(i % columns) * pitchX, (i / columns) * pitchY, 0.0};
    dorvsim::SceneConnection c = sc;
    c.id = n * k + i + 1;
    c.origin = hostsim::geo::add(sc.origin, by);
    for (int32_t& m : c.members) m += i * k;
    s.connections.push_back(std::move(c));
    connections.push_back(s.connections.back().id);
  }
  s.build(host);
  host.model().clearUndoHistory();
}

bool TypeBenchModel::update(int32_t idc) { return runUpdate(host, updateProgId_, idc, &failure); }

}  // namespace bench
