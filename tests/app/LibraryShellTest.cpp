// The two libraries as the host meets them: loadable through the entry points, every class under the library's own
// ProgID prefix, unknown names refused, and nothing exported beyond the four entry points.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "platform/com/LibraryLoader.h"

namespace {

struct Shell {
  const char* path;
  const char* progIdPrefix;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Shell& s, std::ostream* os) { *os << s.progIdPrefix; }

class LibraryShell : public ::testing::TestWithParam<Shell> {};

TEST_P(LibraryShell, LoadsThroughItsEntryPointsAndRegistersOnlyItsOwnClasses) {
  com::LibraryLoader lib(GetParam().path);
  lib.registerServer();
  const std::string prefix = std::string(GetParam().progIdPrefix) + ".";
  for (const auto& entry : lib.classes()) EXPECT_EQ(entry.first.rfind(prefix, 0), 0u) << entry.first;
  EXPECT_TRUE(lib.canUnloadNow());
  try {
    lib.create(prefix + "NoSuchClass");
    ADD_FAILURE() << "an unknown class name made an object";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::CO_E_CLASSSTRING);
  }
  EXPECT_TRUE(lib.unload());
}

TEST_P(LibraryShell, ExportsOnlyTheFourEntryPoints) {
  const std::string cmd = std::string("nm -D --defined-only ") + GetParam().path + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::set<std::string> exported;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe.get())) {
    std::istringstream in(line);
    std::string address, kind, name;
    if (in >> address >> kind >> name) exported.insert(name);
  }
  ASSERT_FALSE(exported.empty()) << "nm gave no symbols";
  EXPECT_EQ(exported, (std::set<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                             "DllUnregisterServer"}));
}

INSTANTIATE_TEST_SUITE_P(Both, LibraryShell,
                         ::testing::Values(Shell{TQ_TARNOVELL_LIBRARY, "Tarnovell1"},
                                           Shell{TQ_QUISTORBEN_LIBRARY, "Quistorben1"}),
                         [](const auto& info) { return std::string(info.param.progIdPrefix); });

}  // namespace
