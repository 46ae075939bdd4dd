#pragma once
// Built-up sections (welded plate columns and beams) and compound sections (rolled profiles joined into one member)
// as the host records them: a connection record whose type names the kind, whose created parts are the plates or
// profiles, and whose numbered attribute group holds the definition points.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "hostsim/SectionTable.h"

namespace hostsim {

// ---- members built from plates, whole (a scene's built-up columns and beams) ----
// The record types of the built-up members this host makes.
inline constexpr const char* kBuiltUpColumnType = "Dorv#PrsColumn";
inline constexpr const char* kBuiltUpBeamType = "Dorv#PrsBeam";
// The section type code a built-up member answers (an I-section with parallel flanges).
inline constexpr int16_t kBuiltUpSectionCode = 10;

// Makes the built-up record of `member` (name "C_PRS", finished, no plates yet); its sizes and axis are checked
// first (E_INVALIDARG, nothing made). Returns its id.
int32_t createBuiltUpMemberRecord(Model& model, const BuiltUpRecord& member);
// Makes the plates of such a record (the next ids) and lists them on it: the two flanges, then the web plate or,
// with a divided web, its two plates.
void createBuiltUpMemberPlates(Model& model, int32_t id);
// Both: the record, then its plates.
int32_t createBuiltUpMember(Model& model, const BuiltUpRecord& member);
// The built-up record that `id` is or whose plate it is, else 0.
int32_t builtUpRecordOf(const Model& model, int32_t id);
// The object that answers for the member of `id`: its built-up record, else `id` itself.
inline int32_t answeringMember(const Model& model, int32_t id) {
  const int32_t r = builtUpRecordOf(model, id);
  return r != 0 ? r : id;
}
// The outline of a built-up member's plates as a section in model units.
SectionRecord builtUpSection(const BuiltUpRecord& member);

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
