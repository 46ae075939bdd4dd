/*
 * Keeps the fixed facts of each connection type in one constant array and answers the name, key
 * and variant lookups from it.
 */
#include "tarnovell/commands/ConnectionTypeTable.h"

#include <iterator>

namespace tarnovell {

namespace {

using V = AsyncRunVariant;
using R = RunCmdVariant;
// Rows must follow the order of ConnectionType, because typeInfo indexes by the enum value and
// never compares the type field: BCF is 2 and reads the third row.
const ConnectionTypeInfo kTypes[] = {
    {ConnectionType::BBW, "BBW", "ConAngBBW", V::A, V::A, R::R1, R::R1, false},
    {ConnectionType::BCW, "BCW", "ConAngBCW", V::B, V::B, R::R2, R::R2, false},
    {ConnectionType::BCF, "BCF", "ConAngBCF", V::B, V::B, R::R2, R::R2, false},
    {ConnectionType::BBW2, "BBW2", "ConAngBBW2", V::B, V::B, R::R1, R::R1, false},
    {ConnectionType::BCPin, "BCPin", "TarnovellBCPin", V::B, V::D, R::R1, R::R1, false},
    {ConnectionType::BCW2, "BCW2", "ConAngBCW2", V::C, V::C, R::R3, R::R4, true},
};

// Proves the number of rows only; two swapped rows would still compile.
static_assert(static_cast<std::size_t>(ConnectionType::BCW2) + 1 == std::size(kTypes), "a row for every type");

}  // namespace

const ConnectionTypeInfo& typeInfo(ConnectionType type) { return kTypes[static_cast<int>(type)]; }

std::string typeKey(ConnectionType type) { return std::string("Tarnovell#Tarnovell") + typeInfo(type).name; }

const char* typeName(ConnectionType type) { return typeInfo(type).name; }

const char* commandName(MacroCommand command) { return common::MacroCommandName(command); }

}  // namespace tarnovell
