#pragma once
// Whether a secondary member meets its main member at all: a pair whose secondary end lies above or below the main
// member, or past one of its ends, would get a full connection floating in space. Read from the straight members'
// frames through the host, so every type that joins a beam to a member refuses such a pair alike.
#include <cstdint>

namespace host {
class ZeLMGeometryService;
class ZeLMStructureService;
}  // namespace host

namespace common {

// The secondary member's end nearer the main member (the smaller distance across the main member's local y) lies
// within the main member's length and between its outer horizontal faces, within half a unit.
bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                           int32_t secondary);

// SecondaryEndMeetsMain; a pair that does not meet is refused with error 1 ("does not meet criteria") prompted.
bool MembersMeetOrRefuse(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                         int32_t secondary);

// The same end lies within the main member's length only (a column, whose depth runs across the beam).
bool SecondaryEndWithinMainLength(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure,
                                  int32_t main, int32_t secondary);

}  // namespace common
