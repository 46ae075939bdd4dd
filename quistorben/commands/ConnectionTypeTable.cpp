/*
 * Keeps the fixed facts of each stiffener type in one constant table, from which the lookups take
 * the class prefix, the record key and the section checks of the two picks.
 */
#include "quistorben/commands/ConnectionTypeTable.h"


namespace quistorben {

namespace {

bool rolledBeam(int32_t code) { return (code >= 10 && code <= 15) || (code >= 20 && code <= 25); }
bool beamOrBuiltUp(int32_t code) { return rolledBeam(code) || code == 37 || code == 38 || code == 42; }
// Code 31 passes here but not in rolledBeam, so StifAngVert takes it as the secondary member only.
bool beamOrVerticalSecondary(int32_t code) { return rolledBeam(code) || code == 31 || code == 35 || code == 47; }

// Rows must stand in enumerator order: typeInfo indexes by the enum value and never compares the
// type field.
const StiffenerTypeInfo kTypes[] = {
    {StiffenerType::StifCleBBW, "QuistorbenBBW", beamOrBuiltUp, beamOrBuiltUp},
    {StiffenerType::StifAngVert, "ConStifAngVert", rolledBeam, beamOrVerticalSecondary},
    {StiffenerType::StifAngHor, "ConStifAngHor", rolledBeam, rolledBeam},
    {StiffenerType::StifAngFlan, "ConStifAngFlan", rolledBeam, rolledBeam},
    // Its accessor picks and qualifies the members itself.
    {StiffenerType::StifAngBFCF, "ConStifAngBFCF", nullptr, nullptr},
};

}  // namespace

const StiffenerTypeInfo& typeInfo(StiffenerType type) { return kTypes[static_cast<int>(type)]; }

std::string typeKey(StiffenerType type) { return std::string("Quistorben#") + typeInfo(type).prefix; }

const char* typePrefix(StiffenerType type) { return typeInfo(type).prefix; }

const char* commandName(MacroCommand command) { return common::MacroCommandName(command); }

bool picksItsOwnMembers(StiffenerType type) { return type != StiffenerType::StifAngBFCF; }

}  // namespace quistorben
