#pragma once
// A model object as an entity of the drawing: answers its host class and id, highlights and erases.
#include "host/ZeLMMdlObject.h"
#include "host/ZelkEntity.h"

namespace hostsim {

class Host;

class ZeLMMdlObjectImpl : public host::ZeLMMdlObject, public host::ZelkEntity {
 public:
  ZeLMMdlObjectImpl(Host* host, int32_t id) : host_(host), id_(id) {}
  std::string ClassName() override;
  int32_t ObjectId() override { return id_; }
  void Highlight(int16_t on) override;
  void Erase() override;

 private:
  Host* host_;
  int32_t id_;
};

}  // namespace hostsim
