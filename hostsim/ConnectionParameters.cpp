#include "hostsim/ConnectionParameters.h"

#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "hostsim/ValueText.h"
#include "hostsim/ZeLMParamSetImpl.h"

namespace hostsim {

namespace {

// How the set stands against the stored set.
enum class Match {
  Same,        // exactly the stored ids, each with its stored value: nothing to store
  SameIds,     // exactly the stored ids, some value differs: stored in place
  OtherIds,    // ids stored that the set lacks, or the set has ids not stored: stored anew
};

Match match(const StoredParameters& stored, const std::vector<ZeLMParamSetImpl::Entry>& entries) {
  // Ids in a set are distinct, so the counts tell whether every stored id was given.
  if (entries.size() != stored.size()) return Match::OtherIds;
  bool same = true;
  for (const auto& [id, value] : entries) {
    auto it = stored.find(id);
    if (it == stored.end()) return Match::OtherIds;
    if (same && !sameValue(it->second, value->value())) same = false;
  }
  return same ? Match::Same : Match::SameIds;
}

// True when writing a value may run a control's handler (only a value shown in a control can), which may in turn
// store parameters or register values while the set is being read.
bool anyShown(const std::vector<ZeLMParamSetImpl::Entry>& entries) {
  for (const auto& e : entries)
    if (e.second->Control()) return true;
  return false;
}

}  // namespace

void exchangeParameters(Model& model, int32_t idc, const std::shared_ptr<host::ZeLMParamSet>& set,
                        int16_t direction) {
  auto s = ownParamSet(set);
  if (direction != 0) {
    const auto& stored = model.connection(idc).parameters;
    const auto& entries = s->entries();
    if (!anyShown(entries)) {
      // No handler can run: the stored values go straight into the values.
      for (const auto& [id, value] : entries)
        if (auto it = stored.find(id); it != stored.end()) value->write(it->second);
      return;
    }
    // The values to write and what they take, gathered first: a nested handler may store parameters or register
    // values while they are written. Only the stored values the set has are copied, not the whole stored set.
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
  switch (match(stored, entries)) {
    // A regeneration stores back the set it read: when every value is the one stored, the record is left alone (no
    // change to journal, no copy of the set).
    case Match::Same: return;
    case Match::SameIds: {
      // The same ids: each value copied over the stored one, no new store built.
      StoredParameters& live = model.editConnection(idc).parameters;
      for (const auto& [id, value] : entries) live.find(id)->second = value->value();
      return;
    }
    case Match::OtherIds: {
      auto values = StoredParameters::fromDistinct(
          entries, [](const auto& e) { return e.first; },
          [](const auto& e) -> const com::Variant& { return e.second->value(); });
      model.editConnection(idc).parameters = std::move(values);
      return;
    }
  }
}

std::string storedValueText(const Model& model, int32_t idc, int32_t id) {
  // A copy looks its values up with the id 0: no record, so nothing is stored.
  const Object* o = model.find(idc);
  if (!o || !o->connection) return {};
  const auto& p = o->connection->parameters;
  auto it = p.find(id);
  if (it == p.end() || it->second.isNull()) return {};
  return variantText(it->second);
}

}  // namespace hostsim
