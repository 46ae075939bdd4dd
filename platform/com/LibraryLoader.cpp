/*
 * Loads shared libraries at run time and creates objects from the classes they register. A
 * LibraryLoader resolves the entry points, then registerServer() has the library fill the map from
 * ProgID to class id, which create() needs to find a class by name. HostRegistry owns the loaders
 * and maps a ProgID to the loader that serves it.
 */
#include "platform/com/LibraryLoader.h"

#include <dlfcn.h>

namespace com {

// Passed to the library's entry points as a callback; it writes straight into the map it was
// given, and a ProgID registered twice keeps the last class id.
class LibraryLoader::Registrar final : public ClassRegistrar {
 public:
  explicit Registrar(std::map<std::string, ClassId, std::less<>>& classes) : classes_(classes) {}
  void registerClass(const std::string& progId, const ClassId& clsid) override { classes_[progId] = clsid; }
  void unregisterClass(const std::string& progId, const ClassId&) override { classes_.erase(progId); }

 private:
  std::map<std::string, ClassId, std::less<>>& classes_;
};

LibraryLoader::LibraryLoader(std::string path) : path_(std::move(path)) {
  ::dlerror();
  // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
  // the library's symbols from resolving those of libraries loaded later.
  handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    // Read once into a variable, because dlerror() clears the message it returns.
    const char* msg = ::dlerror();
    throw ComError(E_FAIL, "Cannot load " + path_ + ": " + (msg ? msg : "unknown reason"));
  }
  try {
    getClassObject_ = reinterpret_cast<DllGetClassObjectFn>(symbol("DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<DllCanUnloadNowFn>(symbol("DllCanUnloadNow"));
    registerServer_ = reinterpret_cast<DllRegisterServerFn>(symbol("DllRegisterServer"));
    unregisterServer_ = reinterpret_cast<DllUnregisterServerFn>(symbol("DllUnregisterServer"));
  } catch (...) {
    ::dlclose(handle_);
    // The destructor does not run when a constructor throws, so the handle is closed here.
    handle_ = nullptr;
    throw;
  }
}

LibraryLoader::~LibraryLoader() { unload(); }

void* LibraryLoader::symbol(const char* name) const {
  void* s = ::dlsym(handle_, name);
  if (!s) throw ComError(E_FAIL, path_ + " is not a class library: it lacks " + name);
  return s;
}

void LibraryLoader::registerServer() {
  if (!handle_) throw ComError(E_FAIL, path_ + " is not loaded");
  // Collected apart, so a failed registration leaves the earlier classes_ untouched.
  std::map<std::string, ClassId, std::less<>> learned;
  Registrar r(learned);
  const int32_t hr = registerServer_(&r);
  if (hr < 0) throw ComError(hr, "Registration of " + path_ + " failed");
  classes_ = std::move(learned);
}

void LibraryLoader::unregisterServer() {
  if (!handle_) throw ComError(E_FAIL, path_ + " is not loaded");
  // Works on classes_ itself, so names removed before a failure stay removed.
  Registrar r(classes_);
  const int32_t hr = unregisterServer_(&r);
  if (hr < 0) throw ComError(hr, "Unregistration of " + path_ + " failed");
}

std::optional<ClassId> LibraryLoader::classIdOf(std::string_view progId) const {
  auto it = classes_.find(progId);
  if (it == classes_.end()) return std::nullopt;
  return it->second;
}

ObjectPtr LibraryLoader::create(std::string_view progId) const {
  const auto id = classIdOf(progId);
  if (!id) throw ComError(CO_E_CLASSSTRING, "Invalid class string: " + std::string(progId));
  return create(*id);
}

ObjectPtr LibraryLoader::create(const ClassId& clsid) const {
  if (!handle_) throw ComError(E_FAIL, path_ + " is not loaded");
  ClassFactory* factory = nullptr;
  const int32_t hr = getClassObject_(&clsid, &factory);
  // A success code without a factory still counts as a failure and is reported as E_FAIL.
  if (hr < 0 || !factory) throw ComError(hr < 0 ? hr : E_FAIL);
  return factory->CreateInstance();
}

bool LibraryLoader::canUnloadNow() const { return handle_ && canUnloadNow_() == S_OK; }

bool LibraryLoader::unload() {
  if (!handle_) return true;
  // Must be asked before dlclose(), as the answer comes from code inside the library.
  if (canUnloadNow_() != S_OK) return false;
  ::dlclose(handle_);
  handle_ = nullptr;
  // These pointed into the unmapped library; the other methods test handle_ before calling through
  // them.
  getClassObject_ = nullptr;
  canUnloadNow_ = nullptr;
  registerServer_ = nullptr;
  unregisterServer_ = nullptr;
  classes_.clear();
  return true;
}

LibraryLoader& HostRegistry::load(const std::string& path) {
  auto lib = std::make_unique<LibraryLoader>(path);
  lib->registerServer();
  // All names are checked before one is added, so a clash leaves the registry unchanged; the new
  // loader is then destroyed with lib.
  for (const auto& [progId, id] : lib->classes()) {
    auto it = byProgId_.find(progId);
    if (it != byProgId_.end())
      throw ComError(E_FAIL, progId + " is already registered by " + it->second->path());
  }
  // The raw pointer stays valid after the move below, since only ownership moves and not the
  // loader.
  for (const auto& [progId, id] : lib->classes()) byProgId_[progId] = lib.get();
  libraries_.push_back(std::move(lib));
  return *libraries_.back();
}

std::vector<std::string> HostRegistry::progIds() const {
  std::vector<std::string> out;
  for (const auto& [progId, lib] : byProgId_) out.push_back(progId);
  return out;
}

bool HostRegistry::knows(std::string_view progId) const { return byProgId_.find(progId) != byProgId_.end(); }

ObjectPtr HostRegistry::CreateObject(std::string_view progId) const {
  auto it = byProgId_.find(progId);
  if (it == byProgId_.end()) throw ComError(CO_E_CLASSSTRING, "Invalid class string: " + std::string(progId));
  return it->second->create(progId);
}

bool HostRegistry::unloadAll() {
  bool all = true;
  for (auto& lib : libraries_) {
    // A refusal does not end the loop; the remaining libraries are still tried.
    if (lib->loaded() && !lib->unload()) all = false;
  }
  // While one library stays loaded the names are kept, so its objects can still be created.
  if (all) byProgId_.clear();
  return all;
}

}  // namespace com
