/*
 * Implements a library's class table: add wraps a factory so its objects are counted, addCounted
 * files it under the id hashed from the ProgID, and create and getClassObject look it up there.
 * The live counter is shared with the objects' deleters and decides canUnloadNow. factories_
 * serves lookup, order_ the listings and registration.
 */
#include "platform/com/ClassRegistry.h"

namespace com {

ClassFactory::~ClassFactory() = default;
ClassRegistrar::~ClassRegistrar() = default;

class ClassRegistry::CountingFactory final : public ClassFactory {
 public:
  explicit CountingFactory(Factory make) : make_(std::move(make)) {}
  ObjectPtr CreateInstance() override {
    ObjectPtr p = make_();
    if (!p) throw ComError::fail("The class factory made no object");
    return p;
  }

 private:
  Factory make_;
};

ClassRegistry::ClassRegistry(std::string libraryName)
    : libraryName_(std::move(libraryName)), live_(std::make_shared<std::atomic<int32_t>>(0)) {}
ClassRegistry::ClassRegistry(ClassRegistry&&) noexcept = default;
ClassRegistry& ClassRegistry::operator=(ClassRegistry&&) noexcept = default;
// Defaulted here, where CountingFactory is complete, because destroying the map's unique_ptrs
// needs its full type.
ClassRegistry::~ClassRegistry() = default;

void ClassRegistry::add(const std::string& className, Factory factory) {
  if (!factory) throw ComError::invalidArg("No factory for class " + className);
  // The lambdas hold the counter itself, not the registry, so an object that outlives the registry
  // can still count itself out.
  auto live = live_;
  addCounted(className, [live, factory = std::move(factory)]() -> ObjectPtr {
    ObjectPtr inner = factory();
    if (!inner) return nullptr;
    live->fetch_add(1);
    // The outer owner counts the object; it keeps the inner owner until the last outer reference goes.
    Object* raw = inner.get();
    return ObjectPtr(raw, [live, inner = std::move(inner)](Object*) mutable {
      // The inner owner goes first, so the count cannot reach zero while this release is still
      // running the object's destructor.
      inner.reset();
      live->fetch_sub(1);
    });
  });
}

// Does no counting itself: the factory passed in must already raise and lower live_.
void ClassRegistry::addCounted(const std::string& className, Factory factory) {
  const std::string progId = libraryName_ + "." + className;
  const ClassId id = ClassId::fromProgId(progId);
  // Checked before either container changes, so a refused duplicate leaves both as they were.
  if (factories_.count(id)) throw ComError::invalidArg("Class registered twice: " + progId);
  factories_.emplace(id, std::make_unique<CountingFactory>(std::move(factory)));
  order_.push_back({progId, id});
}

std::vector<ClassRegistry::Entry> ClassRegistry::classes() const { return order_; }

ObjectPtr ClassRegistry::create(const ClassId& clsid) const {
  auto it = factories_.find(clsid);
  if (it == factories_.end()) throw ComError(CLASS_E_CLASSNOTAVAILABLE);
  return it->second->CreateInstance();
}

// The factory handed out stays owned by the registry and is not counted in live_; the caller must
// not delete it.
int32_t ClassRegistry::getClassObject(const ClassId* clsid, ClassFactory** factory) noexcept {
  if (!factory) return E_POINTER;
  *factory = nullptr;
  if (!clsid) return E_INVALIDARG;
  auto it = factories_.find(*clsid);
  if (it == factories_.end()) return CLASS_E_CLASSNOTAVAILABLE;
  *factory = it->second.get();
  return S_OK;
}

int32_t ClassRegistry::canUnloadNow() const noexcept { return live_->load() == 0 ? S_OK : S_FALSE; }

int32_t ClassRegistry::registerServer(ClassRegistrar* registrar) const noexcept {
  if (!registrar) return E_POINTER;
  try {
    for (const Entry& e : order_) registrar->registerClass(e.progId, e.clsid);
    return S_OK;
  } catch (const ComError& e) {
    // A ComError number of zero or above would read as success to the caller, so it becomes
    // E_FAIL. Classes registered before the failure stay registered.
    return e.number() < 0 ? e.number() : E_FAIL;
  } catch (...) {
    return E_FAIL;
  }
}

int32_t ClassRegistry::unregisterServer(ClassRegistrar* registrar) const noexcept {
  if (!registrar) return E_POINTER;
  try {
    for (const Entry& e : order_) registrar->unregisterClass(e.progId, e.clsid);
    return S_OK;
  } catch (const ComError& e) {
    return e.number() < 0 ? e.number() : E_FAIL;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace com
