#include "hostsim/ZeLMModelDatabaseImpl.h"

#include "hostsim/ZeLMObjectDataImpl.h"

namespace hostsim {

std::shared_ptr<host::ZeLMObjectData> ZeLMModelDatabaseImpl::NewObjectData(int16_t kind, int32_t /*mode*/) {
  return std::make_shared<ZeLMObjectDataImpl>(host_, kind);
}

}  // namespace hostsim
