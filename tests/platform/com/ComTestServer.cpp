// A small class library for the loader tests, built like the real libraries (hidden symbols, four entry points).
#include "host/ZelkMacro.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/HResult.h"
#include "tests/platform/com/ComTestProbe.h"

namespace {

// Carries both interfaces on one object, so interfacesOf given a Probe answers 1 | 2 = 3.
class Probe final : public host::ZelkMacro, public ComTestProbe {
 public:
  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication> objDorv,
                             std::shared_ptr<host::PvexApplication>) override {
    // The lambda returns nothing, so the HResult comes from the guard; the null check has to throw
    // inside it.
    return com::guardHResult([&] {
      if (!objDorv) throw com::ComError(com::E_INVALIDARG, "Run needs the application");
    });
  }
  com::HResult ZelkMacro_Activate() override { return com::HResult::ok(); }

  void raise(int32_t number, const std::string& description) override { com::Err().Raise(number, description); }
  com::Variant echo(const com::Variant& v) override { return v; }
  // The casts run in this library's code, on its own view of the types; a null pointer fails both
  // and gives 0.
  int32_t interfacesOf(const com::ObjectPtr& o) override {
    int32_t r = 0;
    if (std::dynamic_pointer_cast<ComTestProbe>(o)) r |= 1;
    if (std::dynamic_pointer_cast<host::ZelkMacro>(o)) r |= 2;
    return r;
  }
  // Sets the error without throwing, so the call returns normally and libraryPendingNumber can
  // read the same slot later.
  int32_t leavePending(int32_t number) override {
    com::Err().set(com::ComError(number, "left pending"));
    return com::Err().Number;
  }
  int32_t libraryPendingNumber() override { return com::Err().Number; }
};

// Has neither interface, so interfacesOf gives 0 for it.
class Plain final : public com::Object {};

com::ClassRegistry& registry() {
  // Built on the first call; later calls return the same registry.
  static com::ClassRegistry r = [] {
    com::ClassRegistry reg("ComTest1");
    reg.add<Probe>("Probe");
    reg.add("Plain", [] { return std::make_shared<Plain>(); });
    return reg;
  }();
  return r;
}

}  // namespace

COM_DEFINE_ENTRY_POINTS(registry())
