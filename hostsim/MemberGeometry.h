#pragma once
// The geometry of a member, profile part or plate: its local frame, face planes, extents and design body, all
// computed from the one record in the model and the section catalogue.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/TouchTolerance.h"
#include "host/Types.h"
#include "hostsim/Geometry.h"
#include "hostsim/Model.h"
#include "hostsim/SectionTable.h"

namespace hostsim {

// True when the model's lengths are inches, as the libraries read a drawing (`common::InchesMeasurementOrUnknown`):
// "MEASUREMENT" 0, absent, empty or no number.
inline bool modelIsInch(const Model& model) {
  return common::InchesMeasurementOrUnknown(model.systemVariables.measurement());
}
// How near two bodies count as touching (a weld's contact), and how closely the body of an end fitted askew follows
// its plane: the one touch tolerance the libraries judge members by too.
inline double touchTolerance(const Model& model) { return common::TouchToleranceIn(modelIsInch(model)); }
// Model units per catalogue unit of a section: 1, 25.4 or 1/25.4.
double scaleFactorFor(const Model& model, const SectionRecord& section);
inline double scaleFactorFor(bool inchModel, const SectionRecord& section) {
  if (inchModel == section.inch) return 1.0;
  return section.inch ? 25.4 : 1.0 / 25.4;
}

// Where a line crosses a body: at most two points, held in place.
struct LineCrossings {
  std::array<host::Point3, 2> points{};
  std::size_t count = 0;
  const host::Point3* begin() const { return points.data(); }
  const host::Point3* end() const { return points.data() + count; }
  bool empty() const { return count == 0; }
};

struct MemberGeometry {
  geo::Frame frame;        // origin at the axis start (a plate: its centre), x along the axis, y across, z up
  double length = 0;       // design axis length, model units
  double startX = 0;       // where the design body starts along x (0; a plate −length/2)
  // The fitted ends along x: the design ends with the member's fits and extensions applied.
  double fitStart = 0;
  double fitEnd = 0;
  // The corners copes took off the member (its fits'), in this frame; the body lacks them.
  std::vector<EndFit::Cope> copes;
  // Where a fit made to a plane not square to the axis sets an end, that plane's unit normal in this frame: the body
  // ends on the plane there, not square at the fitted end's point, within `sliceStep` (the model's touch tolerance).
  std::array<std::optional<host::Point3>, 2> endNormals;
  double sliceStep = 0.5;
  SectionRecord section;   // catalogue values (a plate gets a flat-like record of its own sizes)
  double scale = 1;        // model units per catalogue unit
  double offsetY = 0;      // where the section's reference line lies in the frame's y/z (model units)
  double offsetZ = 0;
  bool bent = false;
  bool plate = false;

  // Face planes in world coordinates (unit normals out of the material); k = 0..3.
  host::Plane4 vPlane(int k) const {
    if (k < 0 || k > 3) geo::failGeometry("face index out of range");
    return sectionPlane(frame, frame.y, section.vSign[k], section.vPos[k] * scale + offsetY);
  }
  host::Plane4 hPlane(int k) const {
    if (k < 0 || k > 3) geo::failGeometry("face index out of range");
    return sectionPlane(frame, frame.z, section.hSign[k], section.hPos[k] * scale + offsetZ);
  }
  // End planes: 0 at the start (normal −x), 1 at the end (normal +x).
  host::Plane4 endPlane(int k) const;
  // The plane through the local origin with normal axis k (0 x, 1 y, 2 z).
  host::Plane4 axisPlane(int k) const {
    if (k < 0 || k > 2) geo::failGeometry("axis index out of range");
    const host::Point3& a = k == 0 ? frame.x : k == 1 ? frame.y : frame.z;
    return geo::planeThroughPoint(frame.origin, a);
  }
  // The plane with normal sign·axis through the point pos along the axis from the frame's origin.
  static host::Plane4 sectionPlane(const geo::Frame& f, const host::Point3& axis, double sign, double pos) {
    const host::Point3 n = geo::scale(axis, sign);
    return geo::planeThroughPoint(geo::add(f.origin, geo::scale(axis, pos)), n);
  }
  host::PlaneSet vPlanes() const;
  host::PlaneSet hPlanes() const;

  host::Point3 start() const { return frame.toWorld({startX, 0, 0}); }
  host::Point3 end() const { return frame.toWorld({startX + length, 0, 0}); }
  // The member as it stands after its fits: its length and its end points on the axis, world.
  double fittedLength() const { return fitEnd - fitStart; }
  host::Point3 fittedStart() const { return frame.toWorld({fitStart, 0, 0}); }
  host::Point3 fittedEnd() const { return frame.toWorld({fitEnd, 0, 0}); }
  // The design body's box in the frame (model units) and its corners in world coordinates.
  host::Point3 extentMin() const {
    return {startX, offsetY - section.vPY * scale, offsetZ - section.vPZ * scale};
  }
  host::Point3 extentMax() const {
    return {startX + length, offsetY + section.vY * scale, offsetZ + section.vZ * scale};
  }
  host::Point3 minPoint() const { return frame.toWorld(extentMin()); }
  host::Point3 maxPoint() const { return frame.toWorld(extentMax()); }

  // Gap between the two design bodies (0 or less when they overlap or touch), from the separating axes.
  double gapTo(const MemberGeometry& other) const;
  // Where a line crosses this body's outline: 0 or 2 points (1 when it grazes), ordered along dir.
  std::vector<host::Point3> lineCrossings(const host::Point3& p, const host::Point3& dir) const;
  // The same points held in place, for a reader that needs no list of its own.
  LineCrossings crossingsOf(const host::Point3& p, const host::Point3& dir) const;
  // The real material of the body as boxes in its frame: an I-section's two flanges and its web, a channel's
  // likewise, an angle's two legs, a tube's four walls, any other section or plate its box. Along x they run between
  // the fitted ends, so a fit that moved an end leaves no material beyond it (an end fitted to a plane not square to
  // the axis ends on that plane, to within a unit), and lack the corners copes took off. `piece` names the piece of
  // the section a box is material of (a flange, the web, a leg; what a cope left beyond its bound a piece of its own):
  // the slices a skewed end or a skewed cope cuts one piece into share it, and together they are that piece, whose
  // material is convex.
  struct Solid {
    host::Point3 lo{}, hi{};
    int32_t piece = 0;
  };
  std::vector<Solid> solids() const;
};

// How deep two solid pieces, each given in its own frame, share material: over the separating axes of two boxes
// (each piece's three axes and the nine cross products of one axis of each), the least common length of the two
// pieces' extents along an axis, so the thickness of the thinnest slab they share (a plate standing in a flange:
// the thinner of the two). Exact for boxes: 0 when they only touch; negative when an axis parts them.
double solidOverlap(const geo::Frame& fa, const MemberGeometry::Solid& a, const geo::Frame& fb,
                    const MemberGeometry::Solid& b);

// Where two parts touch, for a weld of the two: the four corners of the contact rectangle on a face of the slave's
// real body (a web, flange, leg, wall or plate face, or the fitted end) that the master's real body lies against,
// cut down to the master's extent across it, world; corners in the order (lo, lo), (hi, lo), (hi, hi), (lo, hi) of
// the face's two local axes. A master piece at an angle to the face gives the largest rectangle within its real
// contact (its turned footprint, or the strip along an edge on the face), its axes the rectangle's own (the first
// nearer the face's first); it lies on both parts. A piece sliced across a skewed end touches by all its slices
// together (the hull of their contacts). Of the touching pieces the pair with the largest contact area is taken.
// Empty when no piece of one touches a piece of the other within `tolerance`.
std::vector<host::Point3> weldContactCorners(const Model& model, const SectionTable& table, int32_t master,
                                             int32_t slave, double tolerance);

// A plate folded into an angle. `foldFromCreation` lays it out from the folded-angle creation's arguments (see
// CreateFoldedAngle) and fails (E_INVALIDARG) for parallel or zero directions, legs not longer than the bend takes,
// or an opening outside (0, π].
struct FoldLayout {
  FoldRecord fold;
  Point3 bend{};                 // where the two legs' mid-planes meet, in the middle of the width
  std::vector<Point3> path;      // mid-plane: leg 0's free edge, the bend, leg 1's free edge
};
FoldLayout foldFromCreation(const Point3& point, const Point3& d1, const Point3& d2, double length1,
                            double length2, double opening, double thickness, double width, double radius);
// The body of one leg (0 or 1): a flat from the bend (x = 0) to the free edge, x along the leg, z its inward normal.
MemberGeometry foldLegGeometry(const FoldRecord& fold, int leg);
// The heel line's two ends, and a leg's free edge on its outer face (its two ends, in the same order).
std::array<Point3, 2> foldHeelLine(const FoldRecord& fold);
std::array<Point3, 2> foldFreeEdge(const FoldRecord& fold, int leg);
// The leg (0 or 1) whose body holds the point within `tolerance`, or −1.
int foldLegContaining(const FoldRecord& fold, const Point3& p, double tolerance);
// True when the line through p along dir passes through the leg's body.
bool foldLegCrossedBy(const FoldRecord& fold, int leg, const Point3& p, const Point3& dir);

// The bodies of an object: a folded plate's two legs, else the one body of memberGeometry.
std::vector<MemberGeometry> memberBodies(const Model& model, const SectionTable& table, int32_t id);
// Of the bodies of two objects, the pair with the smallest gap (the first pair on a tie).
std::pair<MemberGeometry, MemberGeometry> nearestBodies(const Model& model, const SectionTable& table, int32_t a,
                                                        int32_t b);

// The frame of a member record: x = unit(end − start); z = the given local z or world Z (world X for a vertical
// member) made perpendicular to x, turned by the rotation; y = z × x. A zero-length axis fails.
geo::Frame memberFrame(const MemberRecord& rec);
MemberGeometry memberGeometry(const MemberRecord& rec, const SectionRecord& section, double scale);
MemberGeometry plateGeometry(const PlateRecord& rec);
// The geometry of a live member, profile part or plate; fails (E_INVALIDARG) for other ids or unknown sections.
MemberGeometry memberGeometry(const Model& model, const SectionTable& table, int32_t id);
// memberGeometry(model, table, id).fittedLength(), failing as it does, without a copy of the geometry.
double fittedLengthOf(const Model& model, const SectionTable& table, int32_t id);
// The frame of memberGeometry(model, table, id), failing as it does, without working out the rest.
geo::Frame memberFrameOf(const Model& model, const SectionTable& table, int32_t id);
// memberGeometry(model, table, id) as far as it does not depend on the object's fits (its frame, faces, extents,
// section, design ends; fitStart/fitEnd are not to be read), failing as it does: for a member or profile part the
// geometry kept with it, without a copy, valid until the next geometry query; for another object worked out into
// `scratch`. What a reader asks on every call that the fits do not change is read from it.
// The scratch is made only for such another object, so that a query of a member, by far the most asked, neither
// builds nor destroys a geometry of its own (an empty std::optional of one would be cleared in full).
using GeometryScratch = std::unique_ptr<MemberGeometry>;
const MemberGeometry& designGeometryOf(const Model& model, const SectionTable& table, int32_t id,
                                       GeometryScratch& scratch);

// The faces of a member (its two web faces and the inner faces of its flanges) along which a contour plate lies,
// each met by an edge of the plate: the ways of a weld of the two. nullopt unless one object is a contour plate and
// the other a member or profile part.
std::optional<int32_t> plateMemberWays(const Model& model, const SectionTable& table, int32_t a, int32_t b);

// One face of a part's body in the part's own coordinates: its outward normal, the constant term of its plane and
// its corner loop (first corner not repeated).
struct BodyFace {
  Point3 normal{};
  double dist = 0;
  std::vector<Point3> loop;
};
// The real faces of a part's body: a member's section outline extruded between its fitted ends (web, flanges, tips,
// the two ends; I-sections 14 faces, channels 10, other sections their box), less what its copes took and ending on
// the plane of an end fitted askew, a contour plate's two faces and one side face per outline edge, a box plate's six
// faces.
std::vector<BodyFace> bodyFaces(const Object& o, const MemberGeometry& g);

}  // namespace hostsim
