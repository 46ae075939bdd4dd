#pragma once
// Host side of the entry points: loads a library, learns its classes, makes objects by ProgID, unloads it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ClassFactory.h"
#include "platform/com/ClassId.h"
#include "platform/com/ComError.h"
#include "platform/com/Object.h"

namespace com {

class COM_API LibraryLoader {
 public:
  // Loads the shared object and resolves the four entry points; E_FAIL with the loader's message otherwise.
  explicit LibraryLoader(std::string path);
  // Unloads when the library allows it; a library with live objects stays mapped, as unmapping it would pull the
  // code from under those objects.
  ~LibraryLoader();
  LibraryLoader(const LibraryLoader&) = delete;
  LibraryLoader& operator=(const LibraryLoader&) = delete;

  const std::string& path() const noexcept { return path_; }
  bool loaded() const noexcept { return handle_ != nullptr; }

  // DllRegisterServer: learns the library's classes (ProgID -> class id). A failing result is thrown.
  void registerServer();
  // DllUnregisterServer: the library's classes are forgotten.
  void unregisterServer();
  const std::map<std::string, ClassId, std::less<>>& classes() const noexcept { return classes_; }
  std::optional<ClassId> classIdOf(std::string_view progId) const;

  // A new object through DllGetClassObject's factory. Unknown ProgID: CO_E_CLASSSTRING; unknown class id:
  // CLASS_E_CLASSNOTAVAILABLE; library unloaded: E_FAIL.
  ObjectPtr create(std::string_view progId) const;
  ObjectPtr create(const ClassId& clsid) const;
  // The new object as an interface; E_NOINTERFACE when it lacks it.
  template <class I>
  std::shared_ptr<I> createAs(std::string_view progId) const {
    auto p = std::dynamic_pointer_cast<I>(create(progId));
    if (!p) throw ComError(E_NOINTERFACE);
    return p;
  }

  // DllCanUnloadNow: true when no object made by the library is alive.
  bool canUnloadNow() const;
  // Unmaps the library when it allows it; returns false (and stays loaded) otherwise.
  bool unload();

 private:
  class Registrar;
  void* symbol(const char* name) const;

  std::string path_;
  void* handle_ = nullptr;
  DllGetClassObjectFn getClassObject_ = nullptr;
  DllCanUnloadNowFn canUnloadNow_ = nullptr;
  DllRegisterServerFn registerServer_ = nullptr;
  DllUnregisterServerFn unregisterServer_ = nullptr;
  std::map<std::string, ClassId, std::less<>> classes_;
};

// The host's registry of loaded libraries: every ProgID of every registered library, creatable by name.
class COM_API HostRegistry {
 public:
  // Loads and registers a library. A ProgID that another loaded library already registered is refused
  // (E_FAIL), leaving the registry as it was.
  LibraryLoader& load(const std::string& path);
  std::vector<std::string> progIds() const;
  bool knows(std::string_view progId) const;
  ObjectPtr CreateObject(std::string_view progId) const;
  template <class I>
  std::shared_ptr<I> CreateObjectAs(std::string_view progId) const {
    auto p = std::dynamic_pointer_cast<I>(CreateObject(progId));
    if (!p) throw ComError(E_NOINTERFACE);
    return p;
  }
  // Unloads every library that allows it; true when all were unloaded.
  bool unloadAll();

 private:
  std::vector<std::unique_ptr<LibraryLoader>> libraries_;
  std::map<std::string, LibraryLoader*, std::less<>> byProgId_;
};

}  // namespace com
