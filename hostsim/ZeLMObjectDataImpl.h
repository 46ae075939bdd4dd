/*
 * Binds to a model object by id through Open, or to a fresh temporary through Begin; attribute
 * access and Commit fail while neither is bound.
 */
#pragma once
#include "host/ZeLMObjectData.h"
#include "hostsim/ZeLMAttributeGroupImpl.h"

namespace hostsim {

class ZeLMObjectDataImpl : public host::ZeLMObjectData {
 public:
  ZeLMObjectDataImpl(Host* host, int16_t kind) : host_(host), kind_(kind) {}
  void Open(int32_t id) override;
  void Begin() override;
  std::shared_ptr<host::ZeLMAttributeSet> Attributes() override;
  std::shared_ptr<host::ZeLMAttributeSet> RepAttributes(int32_t representation) override;
  void Commit() override;
  void Discard() override;
  void Close() override;
  using host::ZeLMObjectData::Commit;
  using host::ZeLMObjectData::Discard;

 private:
  AttrTarget bound() const;

  Host* host_;
  int16_t kind_;
  int32_t id_ = 0;
  // Set only while id_ is 0; Discard drops just this, so an opened id stays bound.
  std::shared_ptr<hostsim::Object> temp_;
};

}  // namespace hostsim
