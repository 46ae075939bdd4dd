#include "quistorben/commands/ConnectionTypeTable.h"

#include <map>

#include "platform/com/ComError.h"

namespace quistorben {

namespace {

bool rolledBeam(int32_t code) { return (code >= 10 && code <= 15) || (code >= 20 && code <= 25); }
bool beamOrBuiltUp(int32_t code) { return rolledBeam(code) || code == 37 || code == 38 || code == 42; }
bool beamOrVerticalSecondary(int32_t code) { return rolledBeam(code) || code == 31 || code == 35 || code == 47; }

const StiffenerTypeInfo kTypes[] = {
    {StiffenerType::StifCleBBW, "QuistorbenBBW", beamOrBuiltUp, beamOrBuiltUp},
    {StiffenerType::StifAngVert, "ConStifAngVert", rolledBeam, beamOrVerticalSecondary},
    {StiffenerType::StifAngHor, "ConStifAngHor", rolledBeam, rolledBeam},
    {StiffenerType::StifAngFlan, "ConStifAngFlan", rolledBeam, rolledBeam},
    // Its accessor picks and qualifies the members itself.
    {StiffenerType::StifAngBFCF, "ConStifAngBFCF", nullptr, nullptr},
};

std::map<StiffenerType, StiffenerTypeRow>& rows() {
  static std::map<StiffenerType, StiffenerTypeRow> r;
  return r;
}

}  // namespace

const StiffenerTypeInfo& typeInfo(StiffenerType type) { return kTypes[static_cast<int>(type)]; }

std::string typeKey(StiffenerType type) { return std::string("Quistorben#") + typeInfo(type).prefix; }

const char* commandName(MacroCommand command) {
  switch (command) {
    case MacroCommand::Create: return "Create";
    case MacroCommand::Modify: return "Modify";
    case MacroCommand::Copy: return "Copy";
    case MacroCommand::MCopy: return "MCopy";
    case MacroCommand::Update: return "Update";
  }
  return "";
}

bool picksItsOwnMembers(StiffenerType type) { return type != StiffenerType::StifAngBFCF; }

void StiffenerTypeTable::set(StiffenerType type, StiffenerTypeRow row) { rows()[type] = std::move(row); }

void StiffenerTypeTable::remove(StiffenerType type) { rows().erase(type); }

const StiffenerTypeRow* StiffenerTypeTable::find(StiffenerType type) {
  auto it = rows().find(type);
  return it == rows().end() ? nullptr : &it->second;
}

const StiffenerTypeRow& StiffenerTypeTable::row(StiffenerType type) {
  if (const StiffenerTypeRow* r = find(type)) return *r;
  throw com::ComError(com::E_FAIL, std::string("The connection type ") + typeInfo(type).prefix +
                                       " is not available in this library");
}

}  // namespace quistorben
