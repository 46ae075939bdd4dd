#include "bench/BenchModel.h"

#include <malloc.h>

#include <cstdlib>
#include <vector>

#include "platform/forms/UiDriver.h"
#include "tarnovell/Registry.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace bench {

namespace {
// Pairs lie this far apart across the main beams, so no connection's parts touch another pair.
constexpr double kPairSpacing = 20000.0;
// On a shared main beam, secondaries this far apart along it.
constexpr double kSharedSpacing = 400.0;

com::Variant value(const std::string& text) {
  char* end = nullptr;
  const double d = std::strtod(text.c_str(), &end);
  if (!text.empty() && *end == '\0') return com::Variant(d);
  return com::Variant(text);
}
}  // namespace

const std::vector<std::pair<int32_t, std::string>>& storedParameters() {
  static const std::vector<std::pair<int32_t, std::string>> p = {
      {1, "True"},   {2, "False"},  {3, "False"},   {4, "False"},   {14, "True"},    {15, "True"},
      {5, "S235"},   {6, "200"},    {7, "L 80x8"},  {21, "45"},     {24, "30"},      {25, "70 70"},
      {29, "22"},    {30, "20"},    {31, "8.8"},    {32, "M20 8.8"}, {33, "45"},     {36, "30"},
      {37, "70 70"}, {41, "22"},    {42, "20"},     {43, "8.8"},    {44, "M20 8.8"}};
  return p;
}

void prepareLibrary() {
  static forms::ScriptedUiDriver ui;
  static forms::DriverScope scope(ui);
  tarnovell::registry();  // installs the types' rows in the command layer
}

BenchModel::BenchModel(int n, bool sharedMain) {
  prepareLibrary();
  hostsim::Model& m = host.model();
  host.setMeasurement(1);
  m.designCode = "EC3";
  auto member = [&](const std::string& section, host::Point3 a, host::Point3 b) {
    hostsim::MemberRecord r;
    r.section = section;
    r.start = a;
    r.end = b;
    hostsim::Object& o = m.create(hostsim::ObjectType::Member);
    o.member = r;
    o.family = "Beam";
    return o.id;
  };
  const double length = sharedMain ? kSharedSpacing * (n + 1) : 6000.0;
  int32_t shared = sharedMain ? member("IPE 400", {0, 0, 0}, {length, 0, 0}) : 0;
  if (shared) mains.push_back(shared);
  for (int i = 0; i < n; ++i) {
    const double y = sharedMain ? 0.0 : i * kPairSpacing;
    const double x = sharedMain ? kSharedSpacing * (i + 1) : 3000.0;
    const int32_t main = sharedMain ? shared : member("IPE 400", {0, y, 0}, {6000, y, 0});
    if (!sharedMain) mains.push_back(main);
    const int32_t secondary = member("IPE 300", {x, y - 5000, 0}, {x, y, 0});
    const int32_t idc = m.createConnection("", "Tarnovell#TarnovellBBW", {x, y, 0});
    hostsim::ConnectionRecord& rec = m.editConnection(idc);
    rec.members = {main, secondary};
    for (const auto& [id, text] : storedParameters()) rec.parameters[id] = value(text);
    rec.finished = true;
    connections.push_back(idc);
    if (!sharedMain) pairOffsets[idc] = {0, y, 0};
  }
  m.clearUndoHistory();
}

namespace {
bool runCommand(hostsim::Host& host, int32_t idc, tarnovell::MacroCommand command,
                std::shared_ptr<host::DorvApplication> application = nullptr) {
  hostsim::CommandConnectionData data;
  data.connectionId = idc;
  data.members = host.model().connection(idc).members;
  if (!data.members.empty()) data.referenceId = data.members.front();
  host.command = data;
  auto macro = tarnovell::NewConnectionMacro(tarnovell::ConnectionType::BBW, command);
  if (!application) application = host.dorvApplication();
  const bool ok = macro->ZelkMacro_Run(application, host.pvexApplication()).succeeded();
  // The command line's transcript is the program's output, not the model: a long run prints it as it goes.
  host.clearTranscript();
  // So is what the user interface showed (the hourglass set and reset on every command): kept, the driver's log
  // would grow with every command of the process, and its reallocations leave holes the next commands' allocations
  // are carved from, so that each run of a benchmark would be slower than the one before.
  forms::UiDriver::current().clearLog();
  // Update reports its state to the host; Generate reports nothing, so it is judged by the parts it made.
  if (command == tarnovell::MacroCommand::Generate) return ok && !host.model().connection(idc).generated.empty();
  return ok && host.command.state == 1;
}
}  // namespace

bool BenchModel::update(int32_t idc) { return runCommand(host, idc, tarnovell::MacroCommand::Update); }
bool BenchModel::generate(int32_t idc) { return runCommand(host, idc, tarnovell::MacroCommand::Generate); }
bool BenchModel::update(int32_t idc, const std::shared_ptr<host::DorvApplication>& application) {
  return runCommand(host, idc, tarnovell::MacroCommand::Update, application);
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

void warmHeap(std::size_t bytes) {
  if (std::getenv("TQ_BENCH_COLD")) return;
  // Freed memory stays with the process, and blocks of this size come from the heap, not from a mapping of their own.
  static const bool kept = [] {
    mallopt(M_TRIM_THRESHOLD, -1);  // never trimmed (any positive threshold is below what 100k connections take)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    return true;
  }();
  (void)kept;
  constexpr std::size_t kBlock = 16 << 20;
  std::vector<void*> blocks;
  for (std::size_t n = 0; n < bytes; n += kBlock) {
    void* p = std::malloc(kBlock);
    if (!p) break;
    // A write to every page, through volatile: a malloc followed by a memset to zero may become a calloc, which
    // leaves fresh pages untouched.
    for (std::size_t k = 0; k < kBlock; k += 4096) static_cast<volatile char*>(p)[k] = 1;
    blocks.push_back(p);
  }
  for (void* p : blocks) std::free(p);
}

std::string sceneJson(int n) {
  std::string s = R"({"units": "mm", "settings": {"MEASUREMENT": 1, "designCode": "EC3"}, "members": [)";
  std::string conns;
  for (int i = 0; i < n; ++i) {
    const std::string y = std::to_string(i * kPairSpacing);
    const std::string ym = std::to_string(i * kPairSpacing - 5000);
    if (i) s += ",";
    s += R"({"id": "M)" + std::to_string(i) + R"(", "section": "IPE 400", "start": [0, )" + y + R"(, 0], "end": [6000, )" +
         y + R"(, 0], "family": "Beam"},)";
    s += R"({"id": "S)" + std::to_string(i) + R"(", "section": "IPE 300", "start": [3000, )" + ym +
         R"(, 0], "end": [3000, )" + y + R"(, 0], "family": "Beam"})";
    if (i) conns += ",";
    conns += R"({"type": "Tarnovell#TarnovellBBW", "origin": [3000, )" + y + R"(, 0], "members": ["M)" +
             std::to_string(i) + R"(", "S)" + std::to_string(i) + R"("], "parameters": {)";
    bool first = true;
    for (const auto& [id, text] : storedParameters()) {
      if (!first) conns += ",";
      first = false;
      const com::Variant v = value(text);
      conns += "\"" + std::to_string(id) + "\": " + (v.isString() ? "\"" + text + "\"" : text);
    }
    conns += "}}";
  }
  return s + R"(], "connections": [)" + conns + "]}";
}

}  // namespace bench
