#pragma once
// The test library's own interface: lets the tests reach inside a library loaded through the entry points.
#include <cstdint>
#include <string>

#include "platform/com/ComError.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

class COM_INTERFACE ComTestProbe : public virtual com::Object {
 public:
  // Throws ComError(number, description) from inside the library.
  virtual void raise(int32_t number, const std::string& description) = 0;
  // Hands a value back unchanged (objects and arrays included).
  virtual com::Variant echo(const com::Variant& v) = 0;
  // Which interfaces the library sees on an object made elsewhere: 1 ComTestProbe, 2 host::ZelkMacro (bit set).
  virtual int32_t interfacesOf(const com::ObjectPtr& o) = 0;
  // Leaves an error pending in the library's own pending-error slot; returns its number as the library sees it.
  virtual int32_t leavePending(int32_t number) = 0;
  virtual int32_t libraryPendingNumber() = 0;
};
