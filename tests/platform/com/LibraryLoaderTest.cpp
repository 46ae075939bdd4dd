/*
 * Checks a class library from the host's side: how it is loaded, asked for its classes and let go,
 * then the registries and class ids that this rests on. The fixture loads the test server and
 * registers it, so its tests begin with the names already known and go from name to class id to
 * object. Objects made this way hold the library in memory, so their lifetime decides when
 * unloading may succeed. The later tests need no fixture: they inspect the exported symbols,
 * failing loads, the host registry and the id text form.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "host/ZelkMacro.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/LibraryLoader.h"
#include "tests/platform/com/ComTestProbe.h"
#include "tests/support/ErrorNumber.h"

namespace {

const char* const kServer = COMTEST_SERVER_PATH;

using testsupport::errorNumber;

// Gives a test its own registered loader. Objects held in a test's local variables die when its
// body ends, before the fixture destroys lib, so the library outlives them.
class LibraryLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = std::make_unique<com::LibraryLoader>(kServer);
    lib->registerServer();
  }
  std::unique_ptr<com::LibraryLoader> lib;
};

TEST_F(LibraryLoaderTest, RegistrationTellsProgIdsAndTheirClassIds) {
  ASSERT_EQ(lib->classes().size(), 2u);
  // The id the library reports must equal the one the host derives from the name alone; otherwise
  // creating by name and by id would reach different classes.
  EXPECT_EQ(lib->classIdOf("ComTest1.Probe"), com::ClassId::fromProgId("ComTest1.Probe"));
  EXPECT_TRUE(lib->classIdOf("ComTest1.Plain"));
  EXPECT_FALSE(lib->classIdOf("ComTest1.Missing"));
  lib->unregisterServer();
  EXPECT_TRUE(lib->classes().empty());
}

TEST_F(LibraryLoaderTest, ObjectsCrossTheBoundaryWithTheirInterfacesAndErrors) {
  auto macro = lib->createAs<host::ZelkMacro>("ComTest1.Probe");
  EXPECT_TRUE(macro->Activate().succeeded());
  // A refused call comes back as a failed result with number and text, not as an exception;
  // raise() below covers the throwing route.
  const com::HResult r = macro->Run(nullptr, nullptr);
  EXPECT_TRUE(r.failed());
  EXPECT_EQ(r.number(), com::E_INVALIDARG);
  EXPECT_EQ(r.description(), "Run needs the application");

  auto probe = std::dynamic_pointer_cast<ComTestProbe>(macro);
  ASSERT_TRUE(probe) << "cross-cast between two interfaces of a library object";
  try {
    probe->raise(-2147221501, "Incorrect data");
    FAIL() << "expected a ComError from inside the library";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), -2147221501);
    EXPECT_EQ(e.description(), "Incorrect data");
  }

  // Host objects seen from inside the library keep their interfaces too.
  EXPECT_EQ(probe->interfacesOf(macro), 3);
  // The macro object carries both interfaces, a bare Object neither, so the answer must follow the
  // object's real type on the library's side.
  EXPECT_EQ(probe->interfacesOf(std::make_shared<com::Object>()), 0);
  auto back = probe->echo(com::Variant(macro));
  // The same pointer must come back, which shows that the round trip through a Variant neither
  // wraps nor copies the object.
  EXPECT_EQ(back.objectAs<host::ZelkMacro>(), macro);

  EXPECT_EQ(lib->createAs<com::Object>("ComTest1.Plain") != nullptr, true);
  // The class exists but lacks the interface, so createAs must fail with an error; a null pointer
  // would go unnoticed until used.
  EXPECT_EQ(errorNumber([&] { lib->createAs<host::ZelkMacro>("ComTest1.Plain"); }), com::E_NOINTERFACE);
}

TEST_F(LibraryLoaderTest, EachLibraryKeepsItsOwnPendingError) {
  auto probe = lib->createAs<ComTestProbe>("ComTest1.Probe");
  // Clears what an earlier test may have left, so that the check after leavePending concerns this
  // call only.
  com::Err().Clear();
  EXPECT_EQ(probe->leavePending(13), 13);
  EXPECT_FALSE(com::Err().pending());
  EXPECT_EQ(probe->libraryPendingNumber(), 13);
}

TEST_F(LibraryLoaderTest, UnknownClassesFail) {
  // A name that cannot be turned into an id and an id that the library does not serve are told
  // apart by their error numbers.
  EXPECT_EQ(errorNumber([&] { lib->create("ComTest1.Missing"); }), com::CO_E_CLASSSTRING);
  EXPECT_EQ(errorNumber([&] { lib->create(com::ClassId::fromProgId("Other.Class")); }), com::CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(LibraryLoaderTest, StaysLoadedWhileItsObjectsLive) {
  auto probe = lib->create("ComTest1.Probe");
  auto plain = lib->create("ComTest1.Plain");
  EXPECT_FALSE(lib->canUnloadNow());
  // Releasing one of two objects is not enough: plain still counts, so unload() must refuse,
  // return false and leave the library loaded.
  probe.reset();
  EXPECT_FALSE(lib->canUnloadNow()) << "objects of a factory-function class count too";
  EXPECT_FALSE(lib->unload());
  EXPECT_TRUE(lib->loaded());
  plain.reset();
  EXPECT_TRUE(lib->canUnloadNow());
  EXPECT_TRUE(lib->unload());
  EXPECT_FALSE(lib->loaded());
  // Creates by id, not by name, so the call gets past the name lookup and fails because the
  // library is gone.
  EXPECT_EQ(errorNumber([&] { lib->create(com::ClassId::fromProgId("ComTest1.Probe")); }), com::E_FAIL);
}

// Lists the dynamic symbols with nm and compares them as a set, so their order does not matter. An
// added export fails the test just as a lost one does.
TEST(LibraryExports, OnlyTheFourEntryPoints) {
  std::string cmd = std::string("nm -D --defined-only ") + kServer;
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::set<std::string> names;
  char line[1024];
  while (std::fgets(line, sizeof line, p)) {
    std::istringstream in(line);
    std::string addr, type, name;
    in >> addr >> type >> name;
    // Lines are read as address, type and name; one with fewer fields leaves name unset and is
    // skipped.
    if (!name.empty()) names.insert(name);
  }
  // A status other than 0 means nm did not run properly; stopping here keeps that from showing up
  // as a wrong symbol list.
  ASSERT_EQ(::pclose(p), 0);
  // Linker-made markers carry no code or data of ours.
  for (const char* marker : {"_edata", "_end", "__bss_start", "_init", "_fini"}) names.erase(marker);
  EXPECT_EQ(names, (std::set<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                          "DllUnregisterServer"}));
}

TEST(LibraryExports, MissingOrForeignLibrariesFailClearly) {
  EXPECT_EQ(errorNumber([] { com::LibraryLoader("/nonexistent/libnothing.so"); }), com::E_FAIL);
  // A shared object without the entry points is not a class library.
  EXPECT_EQ(errorNumber([] { com::LibraryLoader("libm.so.6"); }), com::E_FAIL);
}

TEST(HostRegistryTest, CreatesByProgIdAndRefusesDuplicateRegistrations) {
  com::HostRegistry reg;
  reg.load(kServer);
  EXPECT_TRUE(reg.knows("ComTest1.Probe"));
  EXPECT_TRUE(reg.CreateObjectAs<host::ZelkMacro>("ComTest1.Probe"));
  // Loading the same library twice would register its names twice. The refusal must leave the
  // registry usable, with both names listed once and in sorted order.
  EXPECT_EQ(errorNumber([&] { reg.load(kServer); }), com::E_FAIL);
  EXPECT_EQ(reg.progIds(), (std::vector<std::string>{"ComTest1.Plain", "ComTest1.Probe"}));
  EXPECT_EQ(errorNumber([&] { reg.CreateObject("Nope.Class"); }), com::CO_E_CLASSSTRING);
  // Succeeds because the object created above was a temporary and is already released.
  EXPECT_TRUE(reg.unloadAll());
}

TEST(ClassIdTest, DeterministicAndRoundTripsThroughText) {
  const auto a = com::ClassId::fromProgId("Tarnovell1.TarnovellBBWCreate");
  EXPECT_EQ(a, com::ClassId::fromProgId("Tarnovell1.TarnovellBBWCreate"));
  EXPECT_NE(a, com::ClassId::fromProgId("Tarnovell1.TarnovellBBWModify"));
  // 38 characters are the braced form: 32 hex digits, 4 hyphens and 2 braces.
  EXPECT_EQ(a.toString().size(), 38u);
  EXPECT_EQ(com::ClassId::parse(a.toString()), a);
  EXPECT_FALSE(com::ClassId::parse("{not-a-class-id}"));
}

TEST(ClassRegistryTest, RefusesTwoClassesUnderOneName) {
  com::ClassRegistry r("Lib1");
  r.add("A", [] { return std::make_shared<com::Object>(); });
  // add() reports a duplicate by throwing, while the entry points below return their error codes.
  EXPECT_EQ(errorNumber([&] { r.add("A", [] { return std::make_shared<com::Object>(); }); }), com::E_INVALIDARG);
  com::ClassFactory* f = nullptr;
  EXPECT_EQ(r.getClassObject(nullptr, &f), com::E_INVALIDARG);
  // With both arguments null, the missing place for the result is reported ahead of the missing
  // class id.
  EXPECT_EQ(r.getClassObject(nullptr, nullptr), com::E_POINTER);
  EXPECT_EQ(r.registerServer(nullptr), com::E_POINTER);
}

}  // namespace
