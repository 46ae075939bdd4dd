/*
 * Creates accessors that share one unowned host pointer, so the host must outlive this object and
 * them.
 */
#pragma once
#include "host/ZeLMModelDatabase.h"

namespace hostsim {

class Host;

class ZeLMModelDatabaseImpl : public host::ZeLMModelDatabase {
 public:
  explicit ZeLMModelDatabaseImpl(Host* host) : host_(host) {}
  std::shared_ptr<host::ZeLMObjectData> NewObjectData(int16_t kind, int32_t mode) override;

 private:
  Host* host_;
};

}  // namespace hostsim
