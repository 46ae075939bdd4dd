#pragma once
// The two interfaces that cross the entry points: a class's factory, and the host's sink for registrations.
#include <string>

#include "platform/com/ClassId.h"
#include "platform/com/Object.h"

namespace com {

class COM_INTERFACE ClassFactory {
 public:
  virtual ~ClassFactory();
  // A new object of the class; failures are thrown as ComError.
  virtual ObjectPtr CreateInstance() = 0;
};

class COM_INTERFACE ClassRegistrar {
 public:
  virtual ~ClassRegistrar();
  virtual void registerClass(const std::string& progId, const ClassId& clsid) = 0;
  virtual void unregisterClass(const std::string& progId, const ClassId& clsid) = 0;
};

// Signatures of the four entry points of a library.
using DllGetClassObjectFn = int32_t (*)(const ClassId* clsid, ClassFactory** factory);
using DllCanUnloadNowFn = int32_t (*)();
using DllRegisterServerFn = int32_t (*)(ClassRegistrar* registrar);
using DllUnregisterServerFn = int32_t (*)(ClassRegistrar* registrar);

}  // namespace com
