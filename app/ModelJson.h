#pragma once
// The model as JSON: settings, members, connection records, parts, bolt groups, welds and the stored type
// defaults. dorv-sim writes it with --out and `dump`; tests read it.
//
// Shape: { "units", "settings", "members": [...], "connections": [...], "parts": [...], "boltGroups": [...],
// "welds": [...], "typeDefaults": {...} }, every list in id order, every object with its "id". Besides its record a
// part shows its "index" in its connection (when its creator took one), a bolt group its "listId" and "code", a weld
// its "flag" and "index" — the arguments the library gave the host's creators.
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/Scene.h"
#include "platform/com/Variant.h"

namespace hostsim {
class Host;
}

namespace dorvsim {

// aliases: the scene's member names, written beside the ids they stand for.
nlohmann::ordered_json modelToJson(const hostsim::Host& host, const AliasMap& aliases = {});

// The text of modelToJson(host, aliases).dump(2) and a line end, written as it is made: one list element at a
// time, so a large model is never held twice (as objects and as JSON) at once.
void writeModel(std::ostream& out, const hostsim::Host& host, const AliasMap& aliases = {});

// A Variant as JSON: numbers, texts, Booleans, arrays; Empty and Null as null, objects as "<object>".
nlohmann::ordered_json variantToJson(const com::Variant& v);

}  // namespace dorvsim
