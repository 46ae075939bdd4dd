#pragma once
// A hole a library drilled itself through the attribute protocol ("ZELM_DRILL_OBJ" appended to a part, its groups
// "ZELM_DRILL_A_DEFINE" and "ZELM_DRILL_A_GEN" written on it), read back as the library wrote it. A hole a bolt group
// drilled carries no such record: its group gives where it is and how wide.
#include <optional>

#include "hostsim/Model.h"

namespace hostsim {

// A value written on a drill under one group and key; null when none was written.
const AttrValue* drillAttribute(const Machining& m, const std::string& group, const std::string& key);
// A flag of "ZELM_DRILL_A_GEN" ("ZELM_DRILL_P_ISSLOT", "ZELM_DRILL_P_ISDEPTH"): set when written non-zero.
bool drillFlag(const Machining& m, const char* key);

// Such a hole as it is cut, in the frame of the part it was appended to (the part's design frame, as the geometry
// service's ToMemberLocal gives it): its centre on the face it is drilled from, its axis (the record's normal), the
// way a slot runs (its direction) and its sizes.
struct DrilledHole {
  Point3 origin{}, normal{}, direction{};
  double diameter = 0;
  double slotLength = 0, slotRotation = 0;  // a slot's length beyond its diameter; 0 a round hole
  double depth = 0;                         // a hole of limited depth; 0 through
};
// The hole of a drill the library wrote itself; nullopt for a bolt group's drill, another machining, or a drill whose
// origin or normal was never written.
std::optional<DrilledHole> drilledHoleOf(const Machining& m);

}  // namespace hostsim
