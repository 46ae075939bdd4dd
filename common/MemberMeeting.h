#pragma once
// Whether a secondary member meets its main member at all: a pair whose secondary end lies above or below the main
// member, or past one of its ends, would get a full connection floating in space. Read from the straight members'
// frames through the host, so every type that joins a beam to a member refuses such a pair alike.
#include <cstdint>
#include <initializer_list>

#include "host/Types.h"

namespace host {
class ZeLMGeometryService;
class ZeLMStructureService;
}  // namespace host

namespace common {

// Whether the end of the secondary member (`secondaryStart`, `secondaryEnd`, its axis end points) nearer the main
// member's axis meets the main member: within its length (local x from 0 to `mainLength`) and on the inner side of
// each of its outer faces (`outerFaces`, normals pointing out of the material), each within `tolerance`. The one
// check behind every type's refusal of a pair that touches without meeting. The faces are a braced list the caller
// holds (two or four of them): every check before a generation asks, and a list of its own would take a heap block.
bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                           std::initializer_list<host::Plane4> outerFaces, const host::Point3& secondaryStart,
                           const host::Point3& secondaryEnd, double tolerance = 0.5);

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
