#include "hostsim/ConnectionParameters.h"

#include <cmath>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "hostsim/ZeLMParamSetImpl.h"

namespace hostsim {

namespace {

// The same value exactly: same type and the same number or text (not Basic's comparison, which takes "1" for 1).
// Objects and arrays are never taken for the same.
bool sameValue(const com::Variant& a, const com::Variant& b) {
  if (a.vartype() != b.vartype()) return false;
  switch (a.vartype()) {
    case com::VarType::Empty:
    case com::VarType::Null: return true;
    case com::VarType::Integer:
    case com::VarType::Long:
    case com::VarType::Boolean: return a.toLong() == b.toLong();
    case com::VarType::Double: {
      const double x = a.toDouble(), y = b.toDouble();
      return x == y && std::signbit(x) == std::signbit(y);
    }
    case com::VarType::String: return a.toString() == b.toString();
    default: return false;
  }
}

// True when the set holds exactly the stored ids, each with its stored value.
template <class Entries>
bool sameParameters(const std::map<int32_t, com::Variant>& stored, const Entries& entries) {
  std::size_t n = 0;
  for (const auto& [id, value] : entries) {
    auto it = stored.find(id);
    if (it == stored.end()) return false;
    if (!sameValue(it->second, value->Value())) return false;
    ++n;
  }
  // Every stored id was given (ids in a set are distinct, so the counts tell).
  return n == stored.size();
}

}  // namespace

void exchangeParameters(Model& model, int32_t idc, const std::shared_ptr<host::ZeLMParamSet>& set,
                        int16_t direction) {
  auto s = ownParamSet(set);
  if (direction != 0) {
    // The values to write and what they take, gathered first: a nested handler may store parameters or register
    // values while they are written. Only the stored values the set has are copied, not the whole stored set.
    const auto& stored = model.connection(idc).parameters;
    const auto& entries = s->entries();
    std::vector<std::pair<std::shared_ptr<ZeLMParamValueImpl>, com::Variant>> writes;
    writes.reserve(entries.size());
    for (const auto& [id, value] : entries) {
      auto it = stored.find(id);
      if (it != stored.end()) writes.emplace_back(value, it->second);
    }
    for (const auto& [value, v] : writes) value->write(v);
    return;
  }
  const auto& entries = s->entries();
  const auto& stored = model.connection(idc).parameters;  // fails for an id that names no connection
  // A regeneration stores back the set it read: when every value is the one stored, the record is left alone (no
  // change to journal, no copy of the set).
  if (sameParameters(stored, entries)) return;
  std::map<int32_t, com::Variant> values;
  for (const auto& [id, value] : entries) values[id] = value->Value();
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
