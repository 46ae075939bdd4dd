#include "tarnovell/commands/ConnectionTypeTable.h"

#include <array>
#include <iterator>
#include <optional>

#include "platform/com/ComError.h"

namespace tarnovell {

namespace {

using V = AsyncRunVariant;
using R = RunCmdVariant;
const ConnectionTypeInfo kTypes[] = {
    {ConnectionType::BBW, "BBW", "ConAngBBW", V::A, V::A, R::R1, R::R1, false},
    {ConnectionType::BCW, "BCW", "ConAngBCW", V::B, V::B, R::R2, R::R2, false},
    {ConnectionType::BCF, "BCF", "ConAngBCF", V::B, V::B, R::R2, R::R2, false},
    {ConnectionType::BBW2, "BBW2", "ConAngBBW2", V::B, V::B, R::R1, R::R1, false},
    {ConnectionType::BCPin, "BCPin", "TarnovellBCPin", V::B, V::D, R::R1, R::R1, false},
    {ConnectionType::BCW2, "BCW2", "ConAngBCW2", V::C, V::C, R::R3, R::R4, true},
};

// One place per type, at the type's number: every command looks its type's row up, and a look-up is an index.
constexpr std::size_t kTypeCount = std::size(kTypes);
static_assert(static_cast<std::size_t>(ConnectionType::BCW2) + 1 == kTypeCount, "a place for every type");

std::array<std::optional<ConnectionTypeRow>, kTypeCount>& rows() {
  static std::array<std::optional<ConnectionTypeRow>, kTypeCount> r;
  return r;
}

std::optional<ConnectionTypeRow>& place(ConnectionType type) { return rows()[static_cast<std::size_t>(type)]; }

}  // namespace

const ConnectionTypeInfo& typeInfo(ConnectionType type) { return kTypes[static_cast<int>(type)]; }

std::string typeKey(ConnectionType type) { return std::string("Tarnovell#Tarnovell") + typeInfo(type).name; }

const char* commandName(MacroCommand command) {
  switch (command) {
    case MacroCommand::Create: return "Create";
    case MacroCommand::Modify: return "Modify";
    case MacroCommand::Copy: return "Copy";
    case MacroCommand::MCopy: return "MCopy";
    case MacroCommand::Generate: return "Generate";
    case MacroCommand::Update: return "Update";
  }
  return "";
}

void ConnectionTypeTable::set(ConnectionType type, ConnectionTypeRow row) { place(type) = std::move(row); }

void ConnectionTypeTable::remove(ConnectionType type) { place(type).reset(); }

const ConnectionTypeRow* ConnectionTypeTable::find(ConnectionType type) {
  std::optional<ConnectionTypeRow>& r = place(type);
  return r ? &*r : nullptr;
}

const ConnectionTypeRow& ConnectionTypeTable::row(ConnectionType type) {
  if (const ConnectionTypeRow* r = find(type)) return *r;
  throw com::ComError(com::E_FAIL, std::string("The connection type ") + typeInfo(type).name +
                                       " is not available in this library");
}

}  // namespace tarnovell
