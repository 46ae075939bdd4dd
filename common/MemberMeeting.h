#pragma once
// Whether a secondary member meets its main member at all: a pair whose secondary end lies above or below the main
// member, beside it, past one of its ends or far from it would get a full connection floating in space. Read from the
// straight members' frames through the host, so every type that joins a beam to a member refuses such a pair alike.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "host/Types.h"

namespace host {
class ZeLMGeometryService;
class ZeLMStructureService;
}  // namespace host

namespace common {

// How far short of the main member the secondary's end may stop and still meet it: the secondary's own depth, the
// distance between its outer faces `lower` and `upper`. The fit of the secondary's end to the main member lengthens
// it to the face it runs into, so an end drawn a little short is mended by the fit; the connection's parts (cleats,
// angles, plates) stand within about the beam's depth of that face, so an end within it still lies where they
// reach. A beam ending farther off is drawn to end somewhere else, and a fit stretching it across the gap would
// change the member the user drew. The depth scales with the member and needs no unit.
double FitReach(host::ZeLMGeometryService& geom, const host::Plane4& lower, const host::Plane4& upper);

// How far outside a face or past an end a secondary's end may lie and still count as on it (model units).
inline constexpr double kMeetingTolerance = 0.5;

// Whether the end of the secondary member (`secondaryStart`, `secondaryEnd`, its axis end points) nearer the main
// member's axis meets the main member (`outerFaces`, its outer faces, normals pointing out of the material; two or
// four of them): either that end lies within the main member's length (local x from 0 to `mainLength`) and on the
// inner side of every outer face, or it stops short of the face the secondary runs onto and its axis, carried on
// by at most `reach`, enters the main member there (within its length, inside every other face). Each within
// `tolerance`. A secondary beside the main member, above or below it, past one of its ends, running away from it or
// farther off than the reach does not meet it. The one check behind every type's refusal of a pair that touches
// without meeting. The faces are a braced list the caller holds: every check before a generation asks, and a list
// of its own would take a heap block.
bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                           std::initializer_list<host::Plane4> outerFaces, const host::Point3& secondaryStart,
                           const host::Point3& secondaryEnd, double reach,
                           double tolerance = kMeetingTolerance);

// The same for two members as the host holds them: the main member's four outer faces (flanges and flange edges),
// its length, and the secondary's depth as the reach.
bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                           int32_t secondary);

// Where the secondary's end meets the main member, by the rule of SecondaryEndMeetsMain: the end itself when it lies
// inside, else the point where its axis, carried on, enters the main member through the face it runs onto (where
// the fit brings the end); none when the two do not meet. For a type that places its parts from that point.
std::optional<host::Point3> SecondaryEndMeeting(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure,
                                                int32_t main, int32_t secondary);

// What a refusal of members that do not meet says before the type's criteria text, naming the member that does not
// meet and its main member ("first secondary beam", "main beam"): the criteria text alone does not tell which rule
// refused them.
std::string NotMeetingText(const std::string& secondary, const std::string& main);

// SecondaryEndMeetsMain; a pair that does not meet is refused with error 1 ("does not meet criteria") prompted.
bool MembersMeetOrRefuse(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                         int32_t secondary);

}  // namespace common
