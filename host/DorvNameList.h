/*
 * Serves section names and type codes by index through three pure virtual calls; every other
 * method is an inline alias that forwards to one of them, so an implementation overrides only
 * those three.
 */
#pragma once
// The host section pool, in catalogue order, indexes 0..Count−1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE DorvNameList : public virtual com::Object {
 public:
  virtual int32_t Count() = 0;
  virtual std::string Name(int32_t index) = 0;
  virtual int16_t SectionTypeCode(int32_t index) = 0;

  // A derived class that overrides Count() hides this overload in its own scope; calls through
  // DorvNameList still find it.
  void Count(int32_t& out) { out = Count(); }
  std::string Item(int32_t i) { return Name(i); }
  std::string ItemName(int32_t i) { return Name(i); }
  std::string NameAt(int32_t i) { return Name(i); }
  int16_t TypeCode(int32_t i) { return SectionTypeCode(i); }
  void TypeCode(int32_t i, int16_t& out) { out = SectionTypeCode(i); }
  int16_t ItemSectionType(int32_t i) { return SectionTypeCode(i); }
  int16_t ItemTypeCode(int32_t i) { return SectionTypeCode(i); }
  int16_t TypeCodeAt(int32_t i) { return SectionTypeCode(i); }
  void SectionType(int32_t i, int16_t& out) { out = SectionTypeCode(i); }
};

}  // namespace host
