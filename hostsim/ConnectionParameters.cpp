#include "hostsim/ConnectionParameters.h"

#include "hostsim/Model.h"
#include "hostsim/ZeLMParamSetImpl.h"

namespace hostsim {

void exchangeParameters(Model& model, int32_t idc, const std::shared_ptr<host::ZeLMParamSet>& set,
                        int16_t direction) {
  auto s = ownParamSet(set);
  if (direction != 0) {
    // A copy of the stored set: a nested handler may store parameters while the values are written.
    const auto stored = model.connection(idc).parameters;
    const auto entries = s->entries();
    for (const auto& [id, value] : entries) {
      auto it = stored.find(id);
      if (it != stored.end()) value->write(it->second);
    }
    return;
  }
  std::map<int32_t, com::Variant> values;
  for (const auto& [id, value] : s->entries()) values[id] = value->Value();
  model.connection(idc);  // fails for an id that names no connection, before anything changes
  model.editConnection(idc).parameters = std::move(values);
}

std::string storedValueText(const Model& model, int32_t idc, int32_t id) {
  // A copy looks its values up with the id 0: no record, so nothing is stored.
  const Object* o = model.find(idc);
  if (!o || !o->connection) return {};
  const auto& p = o->connection->parameters;
  auto it = p.find(id);
  if (it == p.end() || it->second.isNull()) return {};
  return it->second.toString();
}

}  // namespace hostsim
