#pragma once
// Fits, plane cuts and extensions of a member's ends: the one place that moves an end of a member or profile part.
//
// A member keeps its definition points (its design axis and frame); each fit is a machining on the member, owned by
// the connection it was made for, that moves one end along the design axis. The member's fitted ends are the design
// ends with every such machining applied in the order they were made, so deleting the machining (a new
// regeneration pass, a cleared record, an undo) puts the member back as it was.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hostsim/Model.h"

namespace hostsim {

class SectionTable;
struct MemberGeometry;

// The fitted span of a member, as distances along its design axis from its start: the design span
// [start, start + length] with the fits and extensions on it applied in order.
std::array<double, 2> fittedSpan(const Object& o, double designStart, double designLength);

// What one fit call is: where its plane lies and which end it moves (0 the start, 1 the end, −1 the end nearer the
// plane, the start on a tie).
struct EndFitRequest {
  Point3 point{};
  Point3 normal{};
  int32_t endSelector = -1;
  std::string kindKey;             // "ZELM_FITLINE_OBJ", "ZELM_CUT_OBJ"
  std::string operation;           // the host operation, as the dump shows it
  std::vector<AttrValue> arguments;
  AttrSet attributes;
  std::vector<EndFit::Cope> copes;
};

// Fits an end of a member or profile part at a plane: the end moves to where the design axis meets the plane. A fit
// made for the same owner at the same end replaces the earlier one, so a repeated call never piles up fits. Fails
// (E_INVALIDARG, model unchanged) for an id that is no member, a zero normal, a plane parallel to the axis, or a
// fit that would leave the member no length. Returns the end it moved.
int32_t fitMemberEnd(Model& model, const SectionTable& table, int32_t memberId, int32_t owner,
                     EndFitRequest request);

// Where a secondary member's fit to its main member puts the secondary's end, by the fit type:
// - type 0 (a plain fit): the end nearer the main member's body stops at the main member's outer face on its side,
//   set back by the first gap along that face's outward normal: across an I section its flange edges, across a
//   channel its flange tips or the back of its web, onto a flange its outer face, onto an end the end plane, for any
//   other section or a plate the face of its box;
// - type 1 (a cope): across an I or channel section the end stops at the web face on its side less the third gap
//   (the web's clearance), and where the main member's flanges reach out past that face the secondary's corners are
//   coped around them: cut back to the flange edge less the first gap (upper flange) or the fifth (lower), down to
//   the flange's inner face less the second gap or up to it less the fourth; a depth that ends inside the
//   secondary's own flange goes on to that flange's inner face, taking it off whole. Onto a flange, an end, another section
//   or a plate the end stops at the face it runs onto less the third gap.
// The face is on the side its axis, from its far end, enters the main member's box by (an axis that misses the box:
// the side whose normal lies nearest it). A negative gap is none. nullopt when the
// secondary is curved or folded, the main member curved or folded, or the secondary runs along that face: such a fit
// stays a recorded machining.
struct SecondaryFit {
  Point3 point{};
  Point3 normal{};
  int32_t end = 1;
  std::vector<EndFit::Cope> copes;
};
std::optional<SecondaryFit> secondaryFitPlane(const Model& model, const SectionTable& table, int32_t secondaryId,
                                              int32_t mainId, int32_t fitType, const std::array<double, 5>& gaps);

// The copes on a member: every cope of its fits, each taking its corners off whatever end the fits leave.
std::vector<EndFit::Cope> copesOf(const Object& o);

// The plane each end stands on when the fit that sets that end of `span` (as fittedSpan gives it) was made to a
// plane not square to the member's axis: its unit normal in `frame`; none where the end is square (a square fit, an
// extension, a contour cut).
std::array<std::optional<host::Point3>, 2> skewedEndNormals(const Object& o, const geo::Frame& frame,
                                                             const std::array<double, 2>& span);

// Lengthens a member so that it reaches the plane through `point` across its axis: the end on that side moves there.
// Nothing happens when the member already reaches it. An extension made for the same owner at the same end
// replaces the earlier one. Returns true when the member was lengthened.
bool extendMemberTo(Model& model, const SectionTable& table, int32_t memberId, int32_t owner, const Point3& point,
                    const std::string& operation);

// The outline of the member's design body in a plane that crosses its axis: the four edges of its section box
// followed along the axis to the plane, world.
std::vector<Point3> cutOutline(const MemberGeometry& g, const host::Plane4& plane);

// A cut of a part along a contour: contour[i] = (u, v) in the plane through `origin` (the part's frame) with normal
// N, u along X and v along unit(N × X). The contour is an open line whose ends lie beyond the part; the material on
// its left (the side v grows on when the line runs along u) is removed. The cut is kept on the part as a machining of
// `owner` with the contour's world points; for a straight member the end on the removed side stands where the
// design axis, laid into the plane, meets the line, unless a fit already stands further in. A later cut of the same
// owner at the same end takes the place of the earlier one. Fails for an id that is no part, fewer than two points,
// a zero N or an X along N, or a cut that would leave the member no length.
void cutByContour(Model& model, const SectionTable& table, int32_t partId, int32_t owner,
                  const std::vector<std::array<double, 2>>& contour, const Point3& origin, const Point3& N,
                  const Point3& X);

}  // namespace hostsim
