#pragma once
// One attribute group of a model object: typed values by key and index (−1 the single value).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

// Keys are texts ("ZELM_PRF_P_H") or, in the numbered groups 99 and 101, Integers; a key Variant holds either.
class COM_INTERFACE ZeLMAttributeGroup : public virtual com::Object {
 public:
  virtual int32_t GetInteger(const com::Variant& key, int32_t index) = 0;
  virtual double GetDouble(const com::Variant& key, int32_t index) = 0;
  virtual std::string GetText(const com::Variant& key, int32_t index) = 0;
  // A point as a 0-based array of three doubles, or whatever the value is.
  virtual com::Variant GetIndexedValue(const com::Variant& key, int32_t index) = 0;
  // An id of a list; reading past the end fails.
  virtual int32_t GetValueAt(const com::Variant& key, int32_t index) = 0;
  virtual int32_t ValueCount(const com::Variant& key) = 0;
  // A 2-D array of doubles, [first index][second index] as stored.
  virtual com::Variant GetArray(const com::Variant& key, int32_t index) = 0;
  com::Variant GetMatrix(const com::Variant& key, int32_t index) { return GetArray(key, index); }

  virtual void SetInteger(const com::Variant& key, int32_t value, int32_t index) = 0;
  virtual void SetDouble(const com::Variant& key, double value, int32_t index) = 0;
  // A point, or any array of doubles.
  virtual void SetPoint(const com::Variant& key, const com::Variant& point, int32_t index) = 0;
  virtual void SetValue(const com::Variant& key, const std::string& text, int32_t index) = 0;
  virtual void SetObjectId(const com::Variant& key, int32_t id, int32_t index) = 0;
  virtual void SetValueCount(const com::Variant& key, int32_t count) = 0;

  // The status forms: the status is 0 after a successful write (failures throw).
  void SetInteger(const com::Variant& key, int32_t value, int32_t index, int32_t& status) {
    SetInteger(key, value, index);
    status = 0;
  }
  void SetDouble(const com::Variant& key, double value, int32_t index, int32_t& status) {
    SetDouble(key, value, index);
    status = 0;
  }
  void SetPoint(const com::Variant& key, const Point3& p, int32_t index) {
    SetPoint(key, com::Variant(com::SafeArray::ofDoubles({p[0], p[1], p[2]})), index);
  }
};

}  // namespace host
