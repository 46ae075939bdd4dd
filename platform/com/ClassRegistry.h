#pragma once
// A library's own table of creatable classes, and the four entry points built on it.
//
// Usage in a library (one registry per library, made on first use):
//   com::ClassRegistry& registry() {
//     static com::ClassRegistry r = [] { com::ClassRegistry r("Tarnovell1");
//                                         r.add<TarnovellBBWCreate>("TarnovellBBWCreate"); return r; }();
//     return r;
//   }
//   COM_DEFINE_ENTRY_POINTS(registry())
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/ClassFactory.h"
#include "platform/com/ClassId.h"
#include "platform/com/ComError.h"
#include "platform/com/Object.h"

namespace com {

class COM_API ClassRegistry {
 public:
  using Factory = std::function<ObjectPtr()>;
  struct Entry {
    std::string progId;
    ClassId clsid;
  };

  // libraryName is the ProgID prefix: a class registers as libraryName + "." + className.
  explicit ClassRegistry(std::string libraryName);
  ClassRegistry(ClassRegistry&&) noexcept;
  ClassRegistry& operator=(ClassRegistry&&) noexcept;
  ~ClassRegistry();

  const std::string& libraryName() const noexcept { return libraryName_; }

  // Registers a class made by `factory`. A second class under the same name is refused (E_INVALIDARG).
  void add(const std::string& className, Factory factory);
  // Registers T, made with new T() under a counting deleter (so shared_from_this works and lives are counted).
  template <class T>
  void add(const std::string& className) {
    auto live = live_;
    addCounted(className, [live]() -> ObjectPtr {
      std::shared_ptr<T> p(new T(), [live](T* t) {
        delete t;
        live->fetch_sub(1);
      });
      live->fetch_add(1);
      return p;
    });
  }

  std::vector<Entry> classes() const;
  // Objects made through this registry and still alive.
  int32_t liveObjects() const noexcept { return live_->load(); }
  // Makes an object of a registered class (CLASS_E_CLASSNOTAVAILABLE when unknown).
  ObjectPtr create(const ClassId& clsid) const;

  // The entry points' work. They never throw: failures are result codes.
  int32_t getClassObject(const ClassId* clsid, ClassFactory** factory) noexcept;
  int32_t canUnloadNow() const noexcept;  // S_OK when no object is alive, else S_FALSE
  int32_t registerServer(ClassRegistrar* registrar) const noexcept;
  int32_t unregisterServer(ClassRegistrar* registrar) const noexcept;

 private:
  class CountingFactory;
  void addCounted(const std::string& className, Factory factory);

  std::string libraryName_;
  std::shared_ptr<std::atomic<int32_t>> live_;
  std::map<ClassId, std::unique_ptr<CountingFactory>> factories_;
  std::vector<Entry> order_;  // registration order, for stable listings
};

}  // namespace com

// Defines the library's four exported entry points from a registry expression. Nothing thrown may cross them.
#define COM_DEFINE_ENTRY_POINTS(registryExpr)                                                             \
  COM_EXPORT int32_t DllGetClassObject(const ::com::ClassId* clsid, ::com::ClassFactory** factory) {      \
    try {                                                                                                  \
      return (registryExpr).getClassObject(clsid, factory);                                                \
    } catch (...) {                                                                                        \
      return ::com::E_FAIL;                                                                                \
    }                                                                                                      \
  }                                                                                                        \
  COM_EXPORT int32_t DllCanUnloadNow() {                                                                   \
    try {                                                                                                  \
      return (registryExpr).canUnloadNow();                                                                \
    } catch (...) {                                                                                        \
      return ::com::S_FALSE;                                                                               \
    }                                                                                                      \
  }                                                                                                        \
  COM_EXPORT int32_t DllRegisterServer(::com::ClassRegistrar* registrar) {                                 \
    try {                                                                                                  \
      return (registryExpr).registerServer(registrar);                                                     \
    } catch (...) {                                                                                        \
      return ::com::E_FAIL;                                                                                \
    }                                                                                                      \
  }                                                                                                        \
  COM_EXPORT int32_t DllUnregisterServer(::com::ClassRegistrar* registrar) {                               \
    try {                                                                                                  \
      return (registryExpr).unregisterServer(registrar);                                                   \
    } catch (...) {                                                                                        \
      return ::com::E_FAIL;                                                                                \
    }                                                                                                      \
  }
