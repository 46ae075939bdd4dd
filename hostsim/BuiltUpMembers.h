#pragma once
// Built-up sections (welded plate columns and beams) and compound sections (rolled profiles joined into one member)
// as the host records them: a connection record whose type names the kind, whose created parts are the plates or
// profiles, and whose numbered attribute group holds the definition points.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/Model.h"

namespace hostsim {

// A built-up record ("…PrsColumn…" or "…PrsBeam…" in `typeKey`): its definition points go to group 99 under the
// numbered keys 3j + 1, 3j + 2, 3j + 3 (coordinates in the own system of plate 0); each plate becomes a plate object
// created by the record, in the order given. Returns the record's id.
int32_t createBuiltUpRecord(Model& model, const std::string& typeKey, const std::vector<Point3>& definitionPoints,
                            const std::vector<PlateRecord>& plates);

// A compound record ("…ProComp…" in its type): stored value 1 the sub-type text, stored value 2 the flag; group 101
// holds eight points under the numbered keys 2 … 25 (point k at 2 + 3k, 3 + 3k, 4 + 3k), as texts except key 21,
// which is a number; `parts` become the record's created parts. Returns the record's id.
int32_t createCompoundRecord(Model& model, const std::string& subType, bool flag, const std::array<Point3, 8>& points,
                             const std::vector<int32_t>& parts);

}  // namespace hostsim
