#pragma once
// The attribute protocol over the model: values are served from the object's typed records (members, plates,
// welds, connections, machining list), then from the views other parts of the host add to the model, then from
// the object's free attribute store.
#include <memory>

#include "host/ZeLMAttributeGroup.h"
#include "hostsim/Model.h"

namespace hostsim {

class Host;

// The object an accessor is bound to: a model object by id, or a temporary object the accessor owns.
struct AttrTarget {
  Host* host = nullptr;
  int32_t id = 0;
  std::shared_ptr<Object> temp;

  const Object& read() const;
  Object& write() const;
};

// Conversions between attribute values and Variants (points and 1-D arrays 0-based; 2-D arrays [i][j]).
com::Variant toVariant(const AttrValue& v);
AttrValue fromVariant(const com::Variant& v);
// The store form of a key Variant: a text as it is, an Integer n as "#n".
std::string attrKey(const com::Variant& key);
// The kind key of an object: its own, else the one of its type ("ZELM_PRF_OBJ", …).
std::string kindKeyOf(const Object& o);

class ZeLMAttributeGroupImpl : public host::ZeLMAttributeGroup {
 public:
  ZeLMAttributeGroupImpl(AttrTarget target, std::string group, int32_t groupIndex)
      : target_(std::move(target)), group_(std::move(group)), groupIndex_(groupIndex) {}

  int32_t GetInteger(const com::Variant& key, int32_t index) override;
  double GetDouble(const com::Variant& key, int32_t index) override;
  std::string GetText(const com::Variant& key, int32_t index) override;
  com::Variant GetIndexedValue(const com::Variant& key, int32_t index) override;
  int32_t GetValueAt(const com::Variant& key, int32_t index) override;
  int32_t ValueCount(const com::Variant& key) override;
  com::Variant GetArray(const com::Variant& key, int32_t index) override;

  void SetInteger(const com::Variant& key, int32_t value, int32_t index) override;
  void SetDouble(const com::Variant& key, double value, int32_t index) override;
  void SetPoint(const com::Variant& key, const com::Variant& point, int32_t index) override;
  void SetValue(const com::Variant& key, const std::string& text, int32_t index) override;
  void SetObjectId(const com::Variant& key, int32_t id, int32_t index) override;
  void SetValueCount(const com::Variant& key, int32_t count) override;
  using host::ZeLMAttributeGroup::SetDouble;
  using host::ZeLMAttributeGroup::SetInteger;
  using host::ZeLMAttributeGroup::SetPoint;

 private:
  AttrAddress address(const com::Variant& key, int32_t index) const;
  AttrValue get(const com::Variant& key, int32_t index) const;
  void set(const com::Variant& key, int32_t index, const AttrValue& value);

  AttrTarget target_;
  std::string group_;
  int32_t groupIndex_;
};

}  // namespace hostsim
