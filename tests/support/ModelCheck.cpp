#include "tests/support/ModelCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

#include "app/DorvSim.h"
#include "app/Scene.h"
#include "common/BoltGroupRules.h"
#include "common/geometry/vector_helpers.h"
#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Drills.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"

namespace tqtest {

namespace {

using host::Point3;
using hostsim::MemberGeometry;

// The check's own lengths, in the units of the model it reads (set from that model by readUnits).
// A millimetre: 1, in an inch model 1 / 25.4. Why: slack given in model units let a bolt miss a part by 12.7 mm and
// two parts share 1.27 mm of volume unseen in an inch drawing.
double kMillimetre = 1;
// Two faces touch within this much: the host's touch tolerance in the model's units (a skewed end's slices stand short
// of its plane by no more along its normal).
double kContactTolerance = 0.5 + 1e-6;
// The finest sample of a contact: a fifth of the touch tolerance, a tenth of a millimetre, in an inch model 0.004 in.
// Why: a tenth of a unit, 2.54 mm in an inch model, counted the strip where a plate's edge meets a face at an angle
// (0.05 in wide) as a whole cell twice as wide, and made it the largest contact.
double kFinestSample = 0.1;

void readUnits(const hostsim::Model& model) {
  kMillimetre = hostsim::modelIsInch(model) ? 1 / 25.4 : 1.0;
  kContactTolerance = hostsim::touchTolerance(model) + 1e-6;
  kFinestSample = hostsim::touchTolerance(model) / 5;
}

// One solid piece of a part's real material, with the frame it is given in, its name within the part and its box in
// world coordinates.
struct Piece {
  hostsim::geo::Frame frame;
  MemberGeometry::Solid solid;
  std::string name;
  Point3 lo{}, hi{};
  // A contour plate's outline (its frame's x, y): its material within the box. None for every other body.
  const std::vector<Point3>* outline = nullptr;
  int32_t body = 0;  // which body of its object (a folded plate's leg); with solid.piece, what it is a slice of
  // How far its end may stand short of the plane a skewed end was cut to: the step between its piece's slices.
  double slack = 0;
  // The thinnest axis of the whole piece (all its slices together), the one a bolt pierces it along, and the piece's
  // two faces on it. Why: a flange 150 wide whose end was cut 30 degrees across in plan is sliced into strips 1.2
  // wide, each thinner across than the flange's 10.7, and a bolt through the flange pierced none of them.
  int thin = 0;
  double faces[2] = {};
};

// How far the point (x, y) lies from an outline's area: 0 inside.
double offOutline(const std::vector<Point3>& outline, double x, double y) {
  bool inside = false;
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Point3 &a = outline[i], &b = outline[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
    const double ex = b[0] - a[0], ey = b[1] - a[1], len2 = ex * ex + ey * ey;
    const double t = len2 > 0 ? std::clamp(((x - a[0]) * ex + (y - a[1]) * ey) / len2, 0.0, 1.0) : 0.0;
    nearest = std::min(nearest, std::hypot(x - a[0] - t * ex, y - a[1] - t * ey));
  }
  return inside ? 0.0 : nearest;
}

// How far a point given in a piece's frame lies from its material (0 inside).
double offPiece(const Piece& piece, const Point3& l) {
  const auto out = [&](int k) { return std::max({piece.solid.lo[k] - l[k], 0.0, l[k] - piece.solid.hi[k]}); };
  const double across = piece.outline ? offOutline(*piece.outline, l[0], l[1]) : std::hypot(out(0), out(1));
  return std::hypot(across, out(2));
}

// What a piece is within its body, read from its shape alone (a cope may split or shorten pieces): "" when the body
// is one piece.
std::string pieceName(const MemberGeometry& g, const MemberGeometry::Solid& s, std::size_t body, std::size_t bodies) {
  if (bodies > 1) return "leg " + std::to_string(body + 1);
  if (g.plate || g.bent) return "";
  const double dy = s.hi[1] - s.lo[1], dz = s.hi[2] - s.lo[2];
  switch (g.section.shape()) {
    case hostsim::SectionShape::IShape:
    case hostsim::SectionShape::Channel: {
      if (dz > dy) return "web";
      const double middle = (g.extentMin()[2] + g.extentMax()[2]) / 2;
      return (s.lo[2] + s.hi[2]) / 2 > middle ? "upper flange" : "lower flange";
    }
    case hostsim::SectionShape::Angle: return dz > dy ? "leg along z" : "leg along y";
    case hostsim::SectionShape::Tube: return "wall";
    case hostsim::SectionShape::Flat: return "";
  }
  return "";
}

std::vector<Piece> piecesOf(const hostsim::Host& host, int32_t id) {
  std::vector<Piece> out;
  const hostsim::Object& o = host.model().get(id);
  const std::vector<Point3>* outline = o.plate && !o.plate->contour.empty() ? &o.plate->contour : nullptr;
  const std::vector<MemberGeometry> bodies = hostsim::memberBodies(host.model(), host.sectionTable(), id);
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    const MemberGeometry& g = bodies[b];
    for (const MemberGeometry::Solid& s : g.solids()) {
      Piece p{g.frame, s, pieceName(g, s, b, bodies.size()), {}, {}, outline, static_cast<int32_t>(b)};
      for (int k = 0; k < 3; ++k) {
        p.lo[k] = std::numeric_limits<double>::infinity();
        p.hi[k] = -p.lo[k];
      }
      for (int corner = 0; corner < 8; ++corner) {
        const Point3 w = g.frame.toWorld({corner & 1 ? s.hi[0] : s.lo[0], corner & 2 ? s.hi[1] : s.lo[1],
                                          corner & 4 ? s.hi[2] : s.lo[2]});
        for (int k = 0; k < 3; ++k) {
          p.lo[k] = std::min(p.lo[k], w[k]);
          p.hi[k] = std::max(p.hi[k], w[k]);
        }
      }
      out.push_back(std::move(p));
    }
  }
  // The slices of a piece end a step apart along the axis: so far each may stand short of the skewed plane.
  std::map<std::pair<int32_t, int32_t>, std::vector<Piece*>> slices;
  for (Piece& p : out) slices[{p.body, p.solid.piece}].push_back(&p);
  for (auto& [piece, members] : slices) {
    MemberGeometry::Solid whole = members.front()->solid;
    for (const Piece* m : members)
      for (int k = 0; k < 3; ++k) {
        whole.lo[k] = std::min(whole.lo[k], m->solid.lo[k]);
        whole.hi[k] = std::max(whole.hi[k], m->solid.hi[k]);
      }
    int thin = 0;
    for (int k = 1; k < 3; ++k)
      if (whole.hi[k] - whole.lo[k] < whole.hi[thin] - whole.lo[thin]) thin = k;
    for (Piece* m : members) m->thin = thin, m->faces[0] = whole.lo[thin], m->faces[1] = whole.hi[thin];
    if (members.size() < 2) continue;
    double step = 0;
    for (const bool upper : {false, true}) {
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (const Piece* m : members) {
        const double x = upper ? m->solid.hi[0] : m->solid.lo[0];
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
      step = std::max(step, (hi - lo) / static_cast<double>(members.size() - 1));
    }
    for (Piece* m : members) m->slack = step;
  }
  return out;
}

// Where a hole may be cut in a part: its pieces, but of a rolled angle each leg only on its flat, outside the other
// leg's thickness and the root's radius (the section's figure, in the drawing), and of a folded plate each leg beyond
// its bend. Why: taken as the union of its legs, a
// hole 18 whose centre stood 12.5 from the heel of an L 50x5 had its edge 3.5 from the heel, in the other leg and
// its root, and no check saw it.
struct HoleMaterial {
  std::vector<Piece> pieces;
  bool perLeg = false;  // the flats of a part's legs: a hole lies on the flat of the leg it is cut in
};
HoleMaterial holeMaterialOf(const hostsim::Host& host, int32_t id, const std::vector<Piece>& pieces) {
  if (const hostsim::Object& o = host.model().get(id); o.member && o.member->fold) {
    // A plate folded into an angle: each leg's flat begins where the bend ends. The bend's outer face, of the inside
    // radius and the thickness, leaves a leg (R + t)·cot(opening / 2) from the heel line; a leg's body starts where
    // the two mid-planes meet, (t / 2)·cot(opening / 2) from it. Why: taken as its two sharp legs, a BFL 8x90 folded
    // square at a radius of 12 held an 18 hole whose centre stood 24 from the heel, its rim 5 into the bend.
    const hostsim::FoldRecord& fold = *o.member->fold;
    const double half = fold.opening / 2;
    const double cot = std::sin(half) > 1e-12 ? std::cos(half) / std::sin(half) : 0.0;
    const double from = std::max(0.0, (std::max(fold.radius, 0.0) + fold.thickness / 2) * cot);
    std::vector<Piece> flats;
    for (Piece p : pieces) {
      p.solid.lo[0] = std::max(p.solid.lo[0], from);
      if (p.solid.hi[0] > p.solid.lo[0]) flats.push_back(p);
    }
    return {flats, true};
  }
  const std::vector<MemberGeometry> bodies = hostsim::memberBodies(host.model(), host.sectionTable(), id);
  if (bodies.size() != 1) return {pieces};
  const MemberGeometry& g = bodies.front();
  if (g.plate || g.bent || g.section.shape() != hostsim::SectionShape::Angle) return {pieces};
  // Leg 0 runs along z from the heel through the corner, leg 1 along y from leg 0's inner face; each may be sliced.
  double lo[2][3], hi[2][3];
  for (int leg = 0; leg < 2; ++leg)
    for (int k = 0; k < 3; ++k) {
      lo[leg][k] = std::numeric_limits<double>::infinity();
      hi[leg][k] = -lo[leg][k];
    }
  for (const Piece& p : pieces) {
    if (p.solid.piece < 0 || p.solid.piece > 1) return {pieces};
    for (int k = 0; k < 3; ++k) {
      lo[p.solid.piece][k] = std::min(lo[p.solid.piece][k], p.solid.lo[k]);
      hi[p.solid.piece][k] = std::max(hi[p.solid.piece][k], p.solid.hi[k]);
    }
  }
  if (!(hi[0][2] > lo[0][2]) || !(hi[1][1] > lo[1][1])) return {pieces};
  const double root = std::max(g.section.r, 0.0) * g.scale;
  // Which side the heel is on: where leg 1 lies along z within leg 0, and beside leg 0 along y.
  const bool heelLowZ = std::fabs(lo[1][2] - lo[0][2]) <= std::fabs(hi[1][2] - hi[0][2]);
  const bool legBeyondY = lo[1][1] >= (lo[0][1] + hi[0][1]) / 2;
  std::vector<Piece> flats;
  for (Piece p : pieces) {
    if (p.solid.piece == 0) {
      if (heelLowZ) p.solid.lo[2] = std::max(p.solid.lo[2], hi[1][2] + root);
      else p.solid.hi[2] = std::min(p.solid.hi[2], lo[1][2] - root);
    } else {
      if (legBeyondY) p.solid.lo[1] = std::max(p.solid.lo[1], hi[0][1] + root);
      else p.solid.hi[1] = std::min(p.solid.hi[1], lo[0][1] - root);
    }
    if (p.solid.hi[1] > p.solid.lo[1] && p.solid.hi[2] > p.solid.lo[2]) flats.push_back(p);
  }
  return {flats, true};
}

// How far a point lies from a part's material (0 inside).
double distanceTo(const std::vector<Piece>& pieces, const Point3& p) {
  double best = std::numeric_limits<double>::infinity();
  for (const Piece& piece : pieces) best = std::min(best, offPiece(piece, piece.frame.toLocal(p)));
  return best;
}

// The stretch [t0, t1] of the line p + t·dir that runs inside the piece grown by `grow` (shrunk when negative);
// false when it misses.
bool crossing(const Piece& piece, const Point3& p, const Point3& dir, double grow, double& t0, double& t1) {
  const Point3 lp = piece.frame.toLocal(p), ld = piece.frame.toLocal(dir, true);
  t0 = -std::numeric_limits<double>::infinity();
  t1 = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 3; ++k) {
    const double lo = piece.solid.lo[k] - grow, hi = piece.solid.hi[k] + grow;
    if (std::fabs(ld[k]) < 1e-12) {
      if (lp[k] < lo || lp[k] > hi) return false;
      continue;
    }
    double a = (lo - lp[k]) / ld[k], b = (hi - lp[k]) / ld[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  return t0 <= t1;
}

// A length as a message shows it: to a hundredth.
std::string number(double v) {
  std::ostringstream o;
  const double r = std::round(v * 100) / 100;
  o << std::setprecision(15) << (r == 0 ? 0.0 : r);
  return o.str();
}

std::string text(const Point3& p) { return "(" + number(p[0]) + ", " + number(p[1]) + ", " + number(p[2]) + ")"; }

// The piece of a part a bolt's hole is cut in, along the bolt's unit axis from p; null when its line meets none.
const Piece* holeCutIn(const std::vector<Piece>& pieces, const Point3& axis, const Point3& p) {
  // Where the hole is cut: the middle of the deepest crossing, of those nearest the bolt's position, of a piece the
  // bolt pierces through its thickness (its thinnest side nearer along the bolt than across it).
  const auto pierces = [&](const Piece& piece) {
    return std::fabs(piece.frame.toLocal(axis, true)[piece.thin]) >= std::sqrt(0.5);
  };
  double best = -1, nearest = std::numeric_limits<double>::infinity();
  const Piece* cut = nullptr;
  for (const Piece& piece : pieces) {
    if (!pierces(piece)) continue;
    double t0, t1;
    if (!crossing(piece, p, axis, 0, t0, t1)) continue;
    // How far along the bolt's line from its position the crossing lies (0 where it spans the position), to a
    // hair: the slices of one plate all count as near.
    const double away = std::max({0.0, t0, -t1});
    if (away < nearest - kContactTolerance || (away <= nearest + kContactTolerance && t1 - t0 > best)) {
      nearest = std::min(nearest, away);
      best = t1 - t0, cut = &piece;
    }
  }
  // A bolt counted through the part whose line crosses none of the pieces it would pierce runs in another's plane
  // (at an angle's heel, in the thickness of the leg it does not pierce) or beside a plate within the touch
  // tolerance. Its hole is cut where it crosses the plane of the piece it would pierce that it passes nearest.
  // Why: a bolt through an L 50x5's leg with its centre 2.5 from the heel, its hole 18 reaching 18.5 short of that
  // leg's flat, was judged nowhere.
  if (!cut) {
    double beside = std::numeric_limits<double>::infinity(), along = beside;
    for (const Piece& piece : pieces) {
      if (!pierces(piece)) continue;
      const int thin = piece.thin;
      const Point3 lp = piece.frame.toLocal(p), ld = piece.frame.toLocal(axis, true);
      const double t = ((piece.faces[0] + piece.faces[1]) / 2 - lp[thin]) / ld[thin];
      const double off = offPiece(piece, {lp[0] + t * ld[0], lp[1] + t * ld[1], lp[2] + t * ld[2]});
      if (off < beside - kContactTolerance || (off <= beside + kContactTolerance && std::fabs(t) < along)) {
        beside = std::min(beside, off);
        along = std::fabs(t), cut = &piece;
      }
    }
  }
  return cut;
}

// The way a hole's slot runs across its bolt's unit axis, as the host cuts it (a round hole: any way across).
Point3 slotAxisOf(const hostsim::BoltGroupRecord& g, const Point3& axis) {
  namespace geo = hostsim::geo;
  // The group's direction turned by the slot's rotation; a group whose direction runs along the bolt takes any
  // direction across it.
  Point3 dir = g.direction;
  if (!(geo::norm(geo::sub(dir, geo::scale(axis, geo::dot(dir, axis)))) > 1e-9))
    dir = geo::cross(axis, std::fabs(axis[0]) < 0.9 ? Point3{1, 0, 0} : Point3{0, 1, 0});
  return common::SlotDirection(axis, dir, g.slotLength > 0 ? g.slotRotation : 0.0);
}

// How far a hole breaks out of a part's material ("" when it lies wholly in it): its rim (a circle of the hole's
// radius, drawn out along the slot's direction by the slot's length when slotted) sampled around the bolt's axis on
// both faces of the piece the bolt passes deepest where it passes the part nearest its position, each rim point within
// the part's material (its pieces; of a rolled angle, the flat of the leg the hole is cut in) to the touch tolerance.
// Why: a bolt whose centre passed the part was counted through it while its hole was cut across the end of a beam's
// web or a cleat's toe.
// Nearest: a bolt through a sloped beam's top flange, its line drawn on, crosses the bottom flange where the beam's
// end is cut across it.
std::string holeBreakout(const std::vector<Piece>& pieces, const HoleMaterial& material,
                         const hostsim::BoltGroupRecord& g, const Point3& p) {
  namespace geo = hostsim::geo;
  const double axisLength = geo::norm(g.axis);
  // A hole narrower than its bolt (none given, 0) takes out at least the bolt's own diameter.
  const double diameter = std::max(g.holeDiameter, g.diameter);
  if (!(axisLength > 0) || !(diameter > 0)) return "";
  const Point3 axis = geo::scale(g.axis, 1 / axisLength);
  const Piece* cut = holeCutIn(pieces, axis, p);
  if (!cut) return "";
  // Of a part whose legs each have a flat, the hole lies on the flat of the leg it is cut in: the other leg's flat
  // is no material for it (the rim of an 18 hole 8 from an L 50x5's heel lies 13 short of its own leg's flat and
  // 9.55 from the other's). A leg without a flat leaves the hole to the flats of the part.
  std::vector<Piece> own;
  if (material.perLeg)
    for (const Piece& piece : material.pieces)
      if (piece.body == cut->body && piece.solid.piece == cut->solid.piece) own.push_back(piece);
  const std::vector<Piece>& within = own.empty() ? material.pieces : own;
  // Two axes across the bolt: the first along the slot.
  const Point3 su = slotAxisOf(g, axis);
  const Point3 sv = geo::cross(axis, su);
  const double radius = diameter / 2, half = std::max(g.slotLength, 0.0) / 2;
  // The rim on both faces of the piece, where the bolt's line enters and leaves it, and halfway. Why: judged halfway
  // alone, an edge cut at an angle across the thickness (a skewed end, a chamfer) hid tan(angle)·t/2: a web 7.1
  // thick whose end was cut 45 degrees across it in plan kept a hole 3.55 over the edge on one face unseen.
  const Point3 lp = cut->frame.toLocal(p), ld = cut->frame.toLocal(axis, true);
  const double faceAt[2] = {(cut->faces[0] - lp[cut->thin]) / ld[cut->thin],
                            (cut->faces[1] - lp[cut->thin]) / ld[cut->thin]};
  double worst = 0;
  for (const double at : {faceAt[0], (faceAt[0] + faceAt[1]) / 2, faceAt[1]}) {
    const Point3 centre = geo::add(p, geo::scale(axis, at));
    const auto sample = [&](double along, double across) {
      const Point3 q = geo::add(centre, geo::add(geo::scale(su, along), geo::scale(sv, across)));
      worst = std::max(worst, distanceTo(within, q));
    };
    // The rim: the round ends drawn apart along the slot (a round hole's one circle), and a slot's two straight
    // sides between them sampled as closely as the round ends. Why: sampled at their ends and middles alone, the
    // sides of a slot 80 long ran across a notch 15 wide in a plate's edge, 4 deep, between the samples.
    constexpr int kRim = 24;
    for (int k = 0; k < kRim; ++k) {
      const double a = 2 * std::acos(-1.0) * k / kRim, c = std::cos(a);
      sample((c >= 0 ? half : -half) + radius * c, radius * std::sin(a));
    }
    const int steps = static_cast<int>(std::ceil(2 * half / (2 * std::acos(-1.0) * radius / kRim)));
    for (int i = 0; i <= steps && half > 0; ++i)
      for (const double side : {-radius, radius}) sample(-half + 2 * half * i / steps, side);
  }
  if (worst <= kContactTolerance) return "";
  return "(diameter " + number(g.holeDiameter) + (g.holeDiameter < diameter ? ", its bolt's " + number(diameter) : "") +
         ") breaks " + number(worst) + " out";
}

// A hole as it is cut in one piece of a part: where (its bolt's position), its unit axis, the way its slot runs, its
// radius and half its slot's length, and the piece (body and slice group) it is cut in.
struct CutHole {
  std::string name;
  Point3 p{}, axis{}, slot{};
  double radius = 0, half = 0;
  int32_t body = 0;
  int piece = 0;
};
using HolesByPart = std::map<int32_t, std::vector<CutHole>>;

void addCutHole(const std::vector<Piece>& pieces, const hostsim::BoltGroupRecord& g, const Point3& p,
                const std::string& name, std::vector<CutHole>& holes) {
  namespace geo = hostsim::geo;
  const double axisLength = geo::norm(g.axis), diameter = std::max(g.holeDiameter, g.diameter);
  if (!(axisLength > 0) || !(diameter > 0)) return;
  const Point3 axis = geo::scale(g.axis, 1 / axisLength);
  const Piece* cut = holeCutIn(pieces, axis, p);
  if (!cut) return;
  holes.push_back({name, p, axis, slotAxisOf(g, axis), diameter / 2, std::max(g.slotLength, 0.0) / 2, cut->body,
                   cut->solid.piece});
}

// Whether a line at p along axis passes through a part (within half a millimetre; a contour plate's outline, not its
// box, where the line meets the plate's middle).
bool passesThrough(const std::vector<Piece>& pieces, const Point3& p, const Point3& axis) {
  return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
    double t0, t1;
    if (!crossing(piece, p, axis, 0.5 * kMillimetre, t0, t1)) return false;
    if (!piece.outline) return true;
    const Point3 lp = piece.frame.toLocal(p), ld = piece.frame.toLocal(axis, true);
    if (std::fabs(ld[2]) < 1e-9) return true;
    const double t = ((piece.solid.lo[2] + piece.solid.hi[2]) / 2 - lp[2]) / ld[2];
    return offOutline(*piece.outline, lp[0] + t * ld[0], lp[1] + t * ld[1]) <= 0.5 * kMillimetre;
  });
}

void checkBolts(const hostsim::Host& host, int32_t id, const hostsim::BoltGroupRecord& g, ModelFindings& f,
                HolesByPart& cutHoles) {
  for (const int32_t part : g.parts) {
    if (!host.model().isLive(part)) {
      f.bolts.push_back("bolt group " + std::to_string(id) + " lists part " + std::to_string(part) + ", gone");
      continue;
    }
    const std::vector<Piece> pieces = piecesOf(host, part);
    const HoleMaterial material = holeMaterialOf(host, part, pieces);
    for (const Point3& p : g.positions) {
      if (!passesThrough(pieces, p, g.axis)) {
        f.bolts.push_back("bolt group " + std::to_string(id) + ": the bolt at " + text(p) + " misses part " +
                          std::to_string(part));
        continue;
      }
      const std::string name = "bolt group " + std::to_string(id) + ": the hole of the bolt at " + text(p);
      if (const std::string out = holeBreakout(pieces, material, g, p); !out.empty())
        f.holes.push_back(name + " " + out + " of part " + std::to_string(part));
      addCutHole(pieces, g, p, name, cutHoles[part]);
    }
  }
}

// The holes a library drilled in a part itself, outside any bolt group (a mounting hole in a tube's wall), judged as
// a bolt's: the line of its axis through the part and its rim in the part's material. Such a hole is given in the
// part's frame; one of limited depth is judged over the thickness of the piece it is cut in. Why: only bolt groups'
// holes were judged, and a drilled hole could stand across a wall's edge unseen.
void checkDrills(const hostsim::Host& host, int32_t part, const hostsim::Object& o, ModelFindings& f,
                 HolesByPart& cutHoles) {
  std::vector<Piece> pieces;
  HoleMaterial material;
  int index = -1;
  for (const hostsim::Machining& m : o.machinings) {
    ++index;
    const std::optional<hostsim::DrilledHole> hole = hostsim::drilledHoleOf(m);
    if (!hole) continue;
    if (pieces.empty()) {
      pieces = piecesOf(host, part);
      material = holeMaterialOf(host, part, pieces);
    }
    const hostsim::geo::Frame frame = hostsim::memberFrameOf(host.model(), host.sectionTable(), part);
    hostsim::BoltGroupRecord g;
    g.holeDiameter = hole->diameter;
    g.slotLength = hole->slotLength;
    g.slotRotation = hole->slotRotation;
    g.axis = frame.toWorld(hole->normal, true);
    g.direction = frame.toWorld(hole->direction, true);
    const Point3 p = frame.toWorld(hole->origin);
    const std::string name = "the hole drilled by connection " + std::to_string(m.owner) + " (machining " +
                             std::to_string(index) + ") at " + text(p);
    if (!(hole->diameter > 0)) f.holes.push_back(name + " has no diameter (" + number(hole->diameter) + ")");
    else if (!passesThrough(pieces, p, g.axis)) f.holes.push_back(name + " misses part " + std::to_string(part));
    else {
      if (const std::string out = holeBreakout(pieces, material, g, p); !out.empty())
        f.holes.push_back(name + " " + out + " of part " + std::to_string(part));
      addCutHole(pieces, g, p, name, cutHoles[part]);
    }
  }
}

// A contour plate's outline is one loop round its material: two of its edges that cross each other fold it over
// itself (a plate whose two chamfers overlap along its edge: the material past the crossing is no plate at all,
// though an inside-or-outside test still reads it as one).
void checkOutline(int32_t id, const hostsim::Object& o, ModelFindings& f) {
  std::vector<Point3> loop = o.plate->contour;
  if (loop.size() > 1 && loop.front()[0] == loop.back()[0] && loop.front()[1] == loop.back()[1]) loop.pop_back();
  const std::size_t n = loop.size();
  if (n < 4) return;
  // Which side of a -> b the point p lies, as a length off the line: 0 within a hair.
  const auto side = [](const Point3& a, const Point3& b, const Point3& p) {
    const double ex = b[0] - a[0], ey = b[1] - a[1], len = std::hypot(ex, ey);
    if (!(len > 0)) return 0;
    const double off = (ex * (p[1] - a[1]) - ey * (p[0] - a[0])) / len;
    return off > 1e-6 ? 1 : off < -1e-6 ? -1 : 0;
  };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the edges meeting at the first corner
      const Point3 &a0 = loop[i], &a1 = loop[(i + 1) % n], &b0 = loop[j], &b1 = loop[(j + 1) % n];
      if (side(a0, a1, b0) * side(a0, a1, b1) < 0 && side(b0, b1, a0) * side(b0, b1, a1) < 0) {
        f.outlines.push_back("contour plate " + std::to_string(id) + ": its outline's edges " +
                             std::to_string(i + 1) + " and " + std::to_string(j + 1) + " cross each other");
        return;
      }
    }
}

void checkWeld(const hostsim::Host& host, int32_t id, const hostsim::WeldRecord& w, ModelFindings& f) {
  const std::string name = "weld " + std::to_string(id) + " (" + w.creator + ", index " + std::to_string(w.index) + ")";
  double length = 0;
  for (const Point3& a : w.points)
    for (const Point3& b : w.points) length = std::max(length, hostsim::geo::norm(hostsim::geo::sub(a, b)));
  if (!(length > 1e-6)) f.welds.push_back(name + " has no length");
  // Within the weld's size of each part's material (the host's touch tolerance at least).
  const double within = std::max(w.thickness, kContactTolerance) + 1e-6;
  for (const int32_t part : {w.master, w.slave}) {
    if (!host.model().isLive(part)) {
      f.welds.push_back(name + " joins part " + std::to_string(part) + ", gone");
      continue;
    }
    const std::vector<Piece> pieces = piecesOf(host, part);
    for (const Point3& p : w.points)
      if (const double d = distanceTo(pieces, p); d > within)
        f.welds.push_back(name + ": the point " + text(p) + " lies " + number(d) + " off part " +
                          std::to_string(part));
  }
}

// ---- welds against the contact of their parts ----

using Flat = std::array<double, 2>;  // a point of a face, in the face's two axes

double crossOf(const Flat& o, const Flat& a, const Flat& b) {
  return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// The convex hull, counter-clockwise (Andrew's monotone chain); fewer than three points when they lie on a line.
std::vector<Flat> hullOf(std::vector<Flat> pts) {
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  std::vector<Flat> h(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && crossOf(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && crossOf(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  h.resize(k - 1);
  return h;
}

// How far a point lies from the segment a-b.
double offSegment(const Flat& p, const Flat& a, const Flat& b) {
  const double ex = b[0] - a[0], ey = b[1] - a[1], len2 = ex * ex + ey * ey;
  const double t = len2 > 0 ? std::clamp(((p[0] - a[0]) * ex + (p[1] - a[1]) * ey) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p[0] - a[0] - t * ex, p[1] - a[1] - t * ey);
}

// The least distance between the segments a0-a1 and b0-b1 of a plane (0 where they cross).
double segmentsApart(const Flat& a0, const Flat& a1, const Flat& b0, const Flat& b1) {
  const double d1 = crossOf(a0, a1, b0), d2 = crossOf(a0, a1, b1);
  const double d3 = crossOf(b0, b1, a0), d4 = crossOf(b0, b1, a1);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
  return std::min({offSegment(b0, a0, a1), offSegment(b1, a0, a1), offSegment(a0, b0, b1), offSegment(a1, b0, b1)});
}

// Two holes cut in one piece of a part share its area: seen along the first's axis (the two run side by side through
// the piece) the round ends drawn along each slot come nearer than their radii together, by more than the touch
// tolerance. Why: each hole was judged against its part's edges alone, and two 18 holes 17 apart in one angle leg,
// the material between them gone, passed unseen.
void checkSharedHoles(const HolesByPart& holes, ModelFindings& f) {
  namespace geo = hostsim::geo;
  for (const auto& [part, list] : holes)
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        const CutHole &a = list[i], &b = list[j];
        if (a.body != b.body || a.piece != b.piece) continue;
        if (std::fabs(geo::dot(a.axis, b.axis)) < std::cos(std::acos(-1.0) / 180)) continue;
        const Point3 u = geo::scale(a.slot, 1 / geo::norm(a.slot)), v = geo::cross(a.axis, u);
        const auto end = [&](const CutHole& h, double side) {
          const Point3 q = geo::add(h.p, geo::scale(h.slot, side * h.half));
          return Flat{geo::dot(q, u), geo::dot(q, v)};
        };
        const double apart = segmentsApart(end(a, -1), end(a, 1), end(b, -1), end(b, 1));
        const double depth = a.radius + b.radius - apart;
        if (depth > kContactTolerance)
          f.sharedHoles.push_back(a.name + " and " + b.name + " share " + number(depth) + " of part " +
                                  std::to_string(part) + "'s material across them");
      }
}

// Where the faces of one part touch a piece of the other, sampled: the samples of one face of a piece (all the
// slices of a piece together) that lie within kContactTolerance of one piece of the other part, with the area each
// stands for.
struct FaceContact {
  const Piece* face = nullptr;  // a piece whose face it is (the frame and axis the samples are given in)
  int axis = 0;
  std::vector<Flat> samples;
  std::vector<double> weights;
  std::vector<Flat> cells;  // each sample's cell, its width along the face's two axes
  double area = 0;
};

// What a weld covers of a face, seen along the face's normal. A weld the host laid on the contact (its rectangle's
// corners) covers the hull of its points. A weld along a line or a path whose points span no width (a fillet along an
// edge) covers the stretch of the contact beside it, across the whole contact, while it runs along the contact (each
// of its ends and its middle within its size of a point of the contact).
struct Footprint {
  std::vector<Flat> hull;
  bool line = false;
  Flat a{}, b{};

  bool covers(const Flat& p) const {
    if (line) {
      const double ex = b[0] - a[0], ey = b[1] - a[1], len = std::hypot(ex, ey);
      if (!(len > 0)) return false;
      const double along = ((p[0] - a[0]) * ex + (p[1] - a[1]) * ey) / len;
      return along >= -kContactTolerance && along <= len + kContactTolerance;
    }
    if (hull.size() < 3) return hull.size() == 2 && offSegment(p, hull[0], hull[1]) <= kContactTolerance;
    bool inside = true;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, j = hull.size() - 1; i < hull.size(); j = i++) {
      if (crossOf(hull[j], hull[i], p) < 0) inside = false;
      nearest = std::min(nearest, offSegment(p, hull[j], hull[i]));
    }
    return inside || nearest <= kContactTolerance;
  }
};

Footprint footprintOf(const hostsim::WeldRecord& w, const std::vector<Flat>& points, const FaceContact& contact) {
  Footprint f;
  f.hull = hullOf(points);
  double area = 0, across = 0;
  for (std::size_t i = 0, j = f.hull.size() - 1; f.hull.size() > 2 && i < f.hull.size(); j = i++)
    area += (f.hull[j][0] * f.hull[i][1] - f.hull[i][0] * f.hull[j][1]) / 2;
  for (const Flat& p : f.hull)
    for (const Flat& q : f.hull)
      if (const double d = std::hypot(p[0] - q[0], p[1] - q[1]); d > across) {
        across = d;
        f.a = p;
        f.b = q;
      }
  const bool laidOnContact = w.creator == "CreateWeld" || w.creator.rfind("CreateWeldBy", 0) == 0;
  if (laidOnContact || area / std::max(across, 1e-12) > kContactTolerance) return f;
  // Within its size of the contact. The contact is known by its samples: its edge lies anywhere between a sample
  // that touched and the next that did not, a cell's width along each axis. Why by each axis: cells are as long
  // as the contact over as many samples as across it, and a fillet ending at the corner of a flange's tip 15.5
  // long and 0.515 thick stood 0.194 from the nearest sample (half of a 0.387 cell), beyond one width for all
  // (0.071, the root of the cell's area), and was taken for a weld apart from its contact.
  const double near = std::max(w.thickness, kContactTolerance) + kContactTolerance;
  const auto within = [&](const Flat& q, std::size_t i) {
    const Flat& c = contact.samples[i];
    const Flat& cell = contact.cells[i];
    const double du = std::max(std::fabs(c[0] - q[0]) - cell[0], 0.0);
    const double dv = std::max(std::fabs(c[1] - q[1]) - cell[1], 0.0);
    return std::hypot(du, dv) <= near;
  };
  for (const Flat& q : {f.a, f.b, Flat{(f.a[0] + f.b[0]) / 2, (f.a[1] + f.b[1]) / 2}}) {
    bool onContact = false;
    for (std::size_t i = 0; i < contact.samples.size() && !onContact; ++i) onContact = within(q, i);
    if (!onContact) {
      f.hull.clear();  // it runs apart from the contact: it covers none of it
      return f;
    }
  }
  f.line = true;
  return f;
}

// The contacts of two parts' faces, each face of a piece (its slices together) against each piece of the other.
std::vector<FaceContact> faceContacts(const std::vector<Piece>& a, const std::vector<Piece>& b) {
  std::map<std::array<int32_t, 7>, FaceContact> found;
  const auto boxOf = [](const std::vector<Piece>& ps, Point3& lo, Point3& hi) {
    lo = ps.front().lo;
    hi = ps.front().hi;
    for (const Piece& p : ps)
      for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], p.lo[k]), hi[k] = std::max(hi[k], p.hi[k]);
  };
  for (int side = 0; side < 2; ++side) {
    const std::vector<Piece>& own = side == 0 ? a : b;
    const std::vector<Piece>& other = side == 0 ? b : a;
    if (own.empty() || other.empty()) continue;
    Point3 otherLo, otherHi;
    boxOf(other, otherLo, otherHi);
    for (const Piece& piece : own)
      for (int k = 0; k < 3; ++k)
        for (const bool upper : {false, true}) {
          const int u = (k + 1) % 3, v = (k + 2) % 3;
          const MemberGeometry::Solid& s = piece.solid;
          if (!(s.hi[u] > s.lo[u] && s.hi[v] > s.lo[v])) continue;
          Point3 axis{};
          axis[k] = upper ? 1 : -1;
          const Point3 normal = piece.frame.toWorld(axis, true);
          Point3 l{};
          l[k] = upper ? s.hi[k] : s.lo[k];
          // The face's world box, grown by the tolerance, and the pieces of the other part it meets.
          Point3 lo{}, hi{};
          for (int c = 0; c < 4; ++c) {
            l[u] = c & 1 ? s.hi[u] : s.lo[u];
            l[v] = c & 2 ? s.hi[v] : s.lo[v];
            const Point3 w = piece.frame.toWorld(l);
            for (int i = 0; i < 3; ++i) {
              lo[i] = c ? std::min(lo[i], w[i] - kContactTolerance) : w[i] - kContactTolerance;
              hi[i] = c ? std::max(hi[i], w[i] + kContactTolerance) : w[i] + kContactTolerance;
            }
          }
          const auto meets = [&](const Point3& plo, const Point3& phi) {
            for (int i = 0; i < 3; ++i)
              if (plo[i] > hi[i] || phi[i] < lo[i]) return false;
            return true;
          };
          if (!meets(otherLo, otherHi)) continue;
          std::vector<const Piece*> near;
          for (const Piece& o : other)
            if (meets(o.lo, o.hi)) near.push_back(&o);
          if (near.empty()) continue;
          // Each piece of the other part (all its slices) apart, sampled where it stands over the face, so that a
          // large face is sampled as finely as a narrow contact on it.
          std::map<std::pair<int32_t, int32_t>, std::vector<const Piece*>> groups;
          for (const Piece* o : near) groups[{o->body, o->solid.piece}].push_back(o);
          for (const auto& [group, members] : groups) {
          // Sampled over the shadow of the part of each piece that stands within the tolerance of the face: its own
          // box cut off that far out. Why: the shadow of a whole box meeting the face at an angle is wide, and its
          // coarse first samples stepped over the narrow strip where it touches (a stiffener turned 67 degrees meets
          // a web in a strip 1.4 wide, in a shadow 87 wide sampled every 2.2), which was then not measured at all.
          double u0 = s.hi[u], u1 = s.lo[u], v0 = s.hi[v], v1 = s.lo[v];
          const auto take = [&](const Point3& q) {
            u0 = std::min(u0, q[u]);
            u1 = std::max(u1, q[u]);
            v0 = std::min(v0, q[v]);
            v1 = std::max(v1, q[v]);
          };
          for (const Piece* o : members) {
            std::array<Point3, 8> q{};
            std::array<double, 8> out{};
            for (int c = 0; c < 8; ++c) {
              const MemberGeometry::Solid& b = o->solid;
              q[c] = piece.frame.toLocal(
                  o->frame.toWorld({c & 1 ? b.hi[0] : b.lo[0], c & 2 ? b.hi[1] : b.lo[1], c & 4 ? b.hi[2] : b.lo[2]}));
              // How far out of the face, less the tolerance the piece may stand off it.
              out[c] = (upper ? q[c][k] - s.hi[k] : s.lo[k] - q[c][k]) - (kContactTolerance + o->slack);
            }
            for (int c = 0; c < 8; ++c) {
              if (out[c] <= 0) take(q[c]);
              // Where an edge of the box passes the tolerance's plane.
              for (const int bit : {1, 2, 4}) {
                const int d = c | bit;
                if (d == c || (out[c] <= 0) == (out[d] <= 0)) continue;
                const double t = out[c] / (out[c] - out[d]);
                take(hostsim::geo::add(q[c], hostsim::geo::scale(hostsim::geo::sub(q[d], q[c]), t)));
              }
            }
          }
          u0 = std::max(u0, s.lo[u]), u1 = std::min(u1, s.hi[u]);
          v0 = std::max(v0, s.lo[v]), v1 = std::min(v1, s.hi[v]);
          if (!(u1 > u0 && v1 > v0)) continue;
          // Forty samples each way, to kFinestSample at the finest; then again over the cells that touched while
          // that makes the cells smaller: a piece at an angle stands over much of the face (a sloped flange's box
          // over a whole end plate), and a narrow contact on it (the flange's end) sampled by cells a fortieth of
          // the face tall counted whole cells for it.
          struct Touch {
            Flat at;
            const Piece* piece;
          };
          std::vector<Touch> touches;
          double weight = 0, cellU = 0, cellV = 0;
          for (int pass = 0; pass < 4; ++pass) {
            const double su = u1 - u0, sv = v1 - v0;
            const int nu = static_cast<int>(std::clamp(std::ceil(su / kFinestSample), 1.0, 40.0));
            const int nv = static_cast<int>(std::clamp(std::ceil(sv / kFinestSample), 1.0, 40.0));
            if (pass > 0 && !(su / nu < 0.5 * cellU || sv / nv < 0.5 * cellV)) break;
            std::vector<Touch> now;
            for (int i = 0; i < nu; ++i)
              for (int j = 0; j < nv; ++j) {
                l[u] = u0 + su * (i + 0.5) / nu;
                l[v] = v0 + sv * (j + 0.5) / nv;
                if (piece.outline && offOutline(*piece.outline, l[0], l[1]) > 1e-6) continue;
                const Point3 w = piece.frame.toWorld(l);
                // Touched where the other part's material stands over the face within the tolerance: beside a piece's
                // edge is no contact.
                const Piece* touched = nullptr;
                for (const Piece* o : members) {
                  double t0, t1;
                  if (!crossing(*o, w, normal, 0, t0, t1) || t1 < 0 || t0 > kContactTolerance + o->slack) continue;
                  if (o->outline) {
                    const double mid = (std::max(t0, 0.0) + std::min(t1, kContactTolerance)) / 2;
                    const Point3 at = o->frame.toLocal(hostsim::geo::add(w, hostsim::geo::scale(normal, mid)));
                    if (offOutline(*o->outline, at[0], at[1]) > 1e-6) continue;
                  }
                  touched = o;
                  break;
                }
                if (!touched) continue;
                // A face between two pieces of one part (a slice's side against the next slice) is no surface.
                Point3 out = l;
                out[k] += upper ? 0.01 : -0.01;
                const Point3 beyond = piece.frame.toWorld(out);
                if (std::any_of(own.begin(), own.end(), [&](const Piece& o) {
                      for (int n = 0; n < 3; ++n)
                        if (beyond[n] < o.lo[n] || beyond[n] > o.hi[n]) return false;
                      return &o != &piece && offPiece(o, o.frame.toLocal(beyond)) <= 0;
                    }))
                  continue;
                now.push_back({{l[u], l[v]}, touched});
              }
            if (now.empty()) break;
            touches = std::move(now);
            weight = su / nu * sv / nv;
            cellU = su / nu, cellV = sv / nv;
            // The cells that touched, whole, within the face.
            double nu0 = s.hi[u], nu1 = s.lo[u], nv0 = s.hi[v], nv1 = s.lo[v];
            for (const Touch& t : touches) {
              nu0 = std::min(nu0, t.at[0] - cellU / 2), nu1 = std::max(nu1, t.at[0] + cellU / 2);
              nv0 = std::min(nv0, t.at[1] - cellV / 2), nv1 = std::max(nv1, t.at[1] + cellV / 2);
            }
            u0 = std::max(nu0, u0), u1 = std::min(nu1, u1), v0 = std::max(nv0, v0), v1 = std::min(nv1, v1);
          }
          for (const Touch& t : touches) {
            const std::array<int32_t, 7> key{side, piece.body, piece.solid.piece, k, upper,
                                             t.piece->body, t.piece->solid.piece};
            FaceContact& c = found[key];
            c.face = &piece;
            c.axis = k;
            c.samples.push_back(t.at);
            c.weights.push_back(weight);
            c.cells.push_back({cellU, cellV});
            c.area += weight;
          }
          }
        }
  }
  std::vector<FaceContact> out;
  for (auto& [key, c] : found) out.push_back(std::move(c));
  return out;
}

// The welds of two parts together cover the larger part of the largest face-to-face contact of the two: a piece's
// face against a piece of the other (the slices a skewed end cut a piece into being that piece, so the union of their
// contacts; a contour plate touching only within its outline).
void checkWeldCoverage(const hostsim::Host& host, int32_t a, int32_t b, const std::vector<int32_t>& welds,
                       ModelFindings& f) {
  const hostsim::Model& model = host.model();
  if (!model.isLive(a) || !model.isLive(b)) return;
  const std::vector<Piece> pa = piecesOf(host, a), pb = piecesOf(host, b);
  const std::vector<FaceContact> contacts = faceContacts(pa, pb);
  double most = 0;
  for (const FaceContact& c : contacts) most = std::max(most, c.area);
  if (!(most > 0)) return;
  // How much of a contact the welds cover.
  const auto coveredOf = [&](const FaceContact& c) {
    const int u = (c.axis + 1) % 3, v = (c.axis + 2) % 3;
    std::vector<Footprint> prints;
    for (const int32_t id : welds) {
      const hostsim::WeldRecord& w = *model.get(id).weld;
      std::vector<Flat> pts;
      for (const Point3& p : w.points) {
        const Point3 l = c.face->frame.toLocal(p);
        pts.push_back({l[u], l[v]});
      }
      if (!pts.empty()) prints.push_back(footprintOf(w, pts, c));
    }
    double covered = 0;
    for (std::size_t i = 0; i < c.samples.size(); ++i)
      if (std::any_of(prints.begin(), prints.end(), [&](const Footprint& p) { return p.covers(c.samples[i]); }))
        covered += c.weights[i];
    return covered;
  };
  // Of contacts as large as the largest (two flanges alike, or one contact measured from either part's face, to a
  // hundredth), the welds cover one.
  const FaceContact* shortest = nullptr;
  double covered = 0;
  for (const FaceContact& c : contacts) {
    if (c.area < 0.99 * most) continue;
    const double part = coveredOf(c);
    if (part > c.area / 2) return;
    if (!shortest || part / c.area > covered / shortest->area) shortest = &c, covered = part;
  }
  const FaceContact& c = *shortest;
  std::string names;
  for (const int32_t id : welds) {
    const hostsim::WeldRecord& w = *model.get(id).weld;
    names += (names.empty() ? "" : ", ") + std::to_string(id) + " (" + w.creator + ", index " +
             std::to_string(w.index) + ")";
  }
  const int32_t faceOf = std::any_of(pa.begin(), pa.end(), [&](const Piece& p) { return &p == c.face; }) ? a : b;
  f.contacts.push_back((welds.size() > 1 ? "welds " : "weld ") + names + " of parts " + std::to_string(a) + " and " +
                       std::to_string(b) + " cover " + number(100 * covered / c.area) +
                       " % of their largest contact (" + number(c.area) + " on " +
                       (c.face->name.empty() ? "the body" : "the " + c.face->name) + " of part " +
                       std::to_string(faceOf) + "): not the larger part");
}

// A secondary member that a connection fitted does not run into its main member's material: the stretch of its
// axis between its fitted ends stays out of every piece of the main member (a hundredth of a millimetre spared).
void checkFits(const hostsim::Host& host, int32_t idc, const hostsim::ConnectionRecord& c, ModelFindings& f) {
  if (c.members.size() < 2) return;
  const hostsim::Model& model = host.model();
  const int32_t main = c.members[0];
  if (!model.isLive(main)) return;
  const hostsim::Object& mainObject = model.get(main);
  if (mainObject.member && (mainObject.member->bulge != 0.0 || mainObject.member->fold)) return;
  for (std::size_t i = 1; i < c.members.size(); ++i) {
    const int32_t sec = c.members[i];
    if (!model.isLive(sec) || sec == main) continue;
    const hostsim::Object& o = model.get(sec);
    if (!o.member || o.member->bulge != 0.0 || o.member->fold) continue;
    const bool fitted = std::any_of(o.machinings.begin(), o.machinings.end(),
                                    [&](const hostsim::Machining& m) { return m.fit && m.owner == idc; });
    if (!fitted) continue;
    const MemberGeometry g = hostsim::memberGeometry(model, host.sectionTable(), sec);
    const Point3 a = g.fittedStart(), dir = g.frame.x;
    for (const Piece& piece : piecesOf(host, main)) {
      double t0, t1;
      if (crossing(piece, a, dir, -0.01 * kMillimetre, t0, t1) && t1 > 0 && t0 < g.fittedLength())
        f.fits.push_back("connection " + std::to_string(idc) + ": secondary member " + std::to_string(sec) +
                         ", fitted from " + text(g.fittedStart()) + " to " + text(g.fittedEnd()) +
                         ", runs into main member " + std::to_string(main));
    }
  }
}

// ---- bodies against bodies ----

// A part with material: its pieces, the member it belongs to and the connection that made it.
struct Body {
  int32_t id = 0;
  int32_t unit = 0;    // the member it is material of: a built-up member's record for its plates, else itself
  int32_t madeBy = 0;  // the connection that generated it; 0 a part of the scene
  std::vector<Piece> pieces;
  Point3 lo{}, hi{};   // the world box of all its pieces
};

bool boxesMeet(const Point3& alo, const Point3& ahi, const Point3& blo, const Point3& bhi) {
  const double grace = kOverlapTolerance * kMillimetre;
  for (int k = 0; k < 3; ++k)
    if (alo[k] > bhi[k] - grace || blo[k] > ahi[k] - grace) return false;
  return true;
}

std::vector<PieceOverlap> overlapsOf(const std::vector<Piece>& as, const std::vector<Piece>& bs) {
  std::vector<PieceOverlap> out;
  for (const Piece& a : as)
    for (const Piece& b : bs) {
      if (!boxesMeet(a.lo, a.hi, b.lo, b.hi)) continue;
      const double depth = hostsim::solidOverlap(a.frame, a.solid, b.frame, b.solid);
      if (depth <= kOverlapTolerance * kMillimetre) continue;
      PieceOverlap o{a.name, b.name, depth, {}, {}};
      for (int k = 0; k < 3; ++k) {
        o.lo[k] = std::max(a.lo[k], b.lo[k]);
        o.hi[k] = std::min(a.hi[k], b.hi[k]);
      }
      out.push_back(o);
    }
  std::stable_sort(out.begin(), out.end(),
                   [](const PieceOverlap& x, const PieceOverlap& y) { return x.depth > y.depth; });
  return out;
}

std::vector<Body> bodiesOf(const hostsim::Host& host) {
  const hostsim::Model& model = host.model();
  std::vector<Body> out;
  for (const int32_t id : model.ids()) {
    const hostsim::Object& o = model.get(id);
    if (!o.member && !o.plate) continue;
    // The host gives a curved member one box over its chord and its whole section: not its material, and the parts
    // on its web would stand inside it.
    if (o.member && o.member->bulge != 0.0) continue;
    Body b;
    b.id = id;
    const int32_t builtUp = hostsim::builtUpRecordOf(model, id);
    b.unit = builtUp != 0 ? builtUp : id;
    if (builtUp == 0 && o.owner != 0)
      if (const hostsim::Object* c = model.find(o.owner); c && c->connection) b.madeBy = o.owner;
    b.pieces = piecesOf(host, id);
    b.lo = b.pieces.front().lo;
    b.hi = b.pieces.front().hi;
    for (const Piece& p : b.pieces)
      for (int k = 0; k < 3; ++k) {
        b.lo[k] = std::min(b.lo[k], p.lo[k]);
        b.hi[k] = std::max(b.hi[k], p.hi[k]);
      }
    out.push_back(std::move(b));
  }
  return out;
}

// ---- room for a bolt's head and nut ----

// A bolt's head stands on one face its grip ends at and its washer, nut and end on the other
// (common::BoltEndsOf: 0.7 diameters high, and 1.1 with the end 1.5 past the other face, 0.95 diameters round the
// bolt's line, the end 0.5), the fitter choosing which face takes the head: no other part or member may stand there.
// The grip is the stretch of the bolt's line through the parts its group lists, taken through the bolt's place (a
// gap of up to a millimetre between them closed). The room is followed along the bolt's line, and with `rims` also
// along lines beside it round the washer's and the end's rims; each other body those enter deeper than
// kOverlapTolerance is named in `found` (a part the bolt lists as well wherever it stands outside the piece its hole
// is cut in), with the head on the face where the deepest reaches least. Why: a cleat folded acute leans its other
// leg over the first part of a leg, and a bolt laid there had its head or nut inside that leg while only the volumes
// of parts were compared; a plate folded to 45 degrees at no radius and bolted 29 from its heel had its nut inside
// its own other leg unseen while a part the bolt lists was passed over whole; and a face met at a slant reaches a
// washer's rim before the bolt's line: StifAngHor's 130 angle turned 30 degrees had the main web 4.74 into the rim of
// the head facing it, clear of its line.
void checkHeadRoom(const hostsim::Host& host, int32_t id, const hostsim::BoltGroupRecord& g,
                   const std::vector<Body>& bodies, bool rims, std::vector<std::string>& found) {
  const common::BoltEnds ends = common::BoltEndsOf(g.holeDiameter, g.diameter);
  if (!(ends.end > 0)) return;
  const Point3 axis = common::unitOf(g.axis);
  // Two directions square to the bolt's line, and the lines beside it the room is followed along: each with how far
  // the head and the nut's side reach along it.
  const Point3 u = common::unitOf(common::crossOf(axis, std::fabs(axis[0]) < 0.9 ? Point3{1, 0, 0} : Point3{0, 1, 0}));
  const Point3 v = common::crossOf(axis, u);
  struct Probe {
    Point3 offset;
    double head, nut;
  };
  std::vector<Probe> probes{{{0, 0, 0}, ends.head, ends.end}};
  constexpr int kAround = 12;
  for (int k = 0; rims && k < kAround; ++k) {
    const double a = 2 * std::numbers::pi * k / kAround, c = std::cos(a), s = std::sin(a);
    Point3 rim{}, tip{};
    for (int i = 0; i < 3; ++i) {
      rim[i] = (c * u[i] + s * v[i]) * ends.radius;
      tip[i] = (c * u[i] + s * v[i]) * ends.endRadius;
    }
    probes.push_back({rim, ends.head, ends.nut});
    probes.push_back({tip, 0.0, ends.end});
  }
  std::vector<std::vector<Piece>> listed;
  for (const int32_t part : g.parts)
    if (host.model().isLive(part)) listed.push_back(piecesOf(host, part));
  const double gap = kMillimetre, grace = kOverlapTolerance * kMillimetre;
  const auto off = [](const std::pair<double, double>& s) { return std::max({0.0, s.first, -s.second}); };
  for (const Point3& p : g.positions) {
    std::vector<std::pair<double, double>> spans;
    for (const std::vector<Piece>& pieces : listed)
      for (const Piece& piece : pieces) {
        double t0, t1;
        if (crossing(piece, p, axis, 0.0, t0, t1)) spans.emplace_back(t0, t1);
      }
    if (spans.empty()) continue;
    // The span nearest the bolt's place, grown by every span that meets it.
    auto grip = *std::min_element(spans.begin(), spans.end(),
                                  [&](const auto& a, const auto& b) { return off(a) < off(b); });
    for (bool grown = true; grown;) {
      grown = false;
      for (const auto& s : spans)
        if (s.first <= grip.second + gap && s.second >= grip.first - gap &&
            (s.first < grip.first || s.second > grip.second)) {
          grip = {std::min(grip.first, s.first), std::max(grip.second, s.second)};
          grown = true;
        }
    }
    // How deep each body reaches into the room with the head before the grip (and the nut after it), and with the
    // head after it.
    struct Reach {
      const Body* body;
      double headFirst = 0, headLast = 0;
      std::string where;
    };
    std::vector<Reach> reaches;
    for (const Body& b : bodies) {
      // A part the bolt lists has its hole, and is in the grip, in the piece the line crosses nearest the bolt's
      // place (all its slices); any other piece of it stands in the room as another part would (a folded plate's
      // other leg leaning over the leg bolted, a member's flange beside the web bolted).
      const bool isListed = std::find(g.parts.begin(), g.parts.end(), b.id) != g.parts.end();
      std::size_t holed = b.pieces.size();
      std::pair<double, double> nearest;
      if (isListed)
        for (std::size_t i = 0; i < b.pieces.size(); ++i) {
          std::pair<double, double> t;
          if (crossing(b.pieces[i], p, axis, 0.0, t.first, t.second) &&
              (holed == b.pieces.size() || off(t) < off(nearest))) {
            holed = i;
            nearest = t;
          }
        }
      Reach r{&b, 0, 0, {}};
      for (std::size_t i = 0; i < b.pieces.size(); ++i) {
        if (holed < b.pieces.size() && b.pieces[i].body == b.pieces[holed].body &&
            b.pieces[i].solid.piece == b.pieces[holed].solid.piece)
          continue;
        for (const Probe& probe : probes) {
          Point3 q = p;
          for (int k = 0; k < 3; ++k) q[k] += probe.offset[k];
          double t0, t1;
          if (!crossing(b.pieces[i], q, axis, 0.0, t0, t1)) continue;
          const auto into = [&](double lo, double hi) { return std::max(0.0, std::min(t1, hi) - std::max(t0, lo)); };
          const double first = std::max(into(grip.first - probe.head, grip.first),
                                        into(grip.second, grip.second + probe.nut));
          const double last = std::max(into(grip.first - probe.nut, grip.first),
                                       into(grip.second, grip.second + probe.head));
          // A part the bolt lists but whose pieces its line misses has no piece its hole is cut in (the bolts
          // left behind by a member moved away from its connection): the piece in the way is named alone.
          if (std::max(first, last) > std::max(r.headFirst, r.headLast))
            r.where = !isListed                   ? std::string()
                      : holed < b.pieces.size() ? " (" + b.pieces[i].name + ", the bolt's hole cut in its " +
                                                      b.pieces[holed].name + ")"
                                                : " (" + b.pieces[i].name + ")";
          r.headFirst = std::max(r.headFirst, first);
          r.headLast = std::max(r.headLast, last);
        }
      }
      if (std::max(r.headFirst, r.headLast) > grace) reaches.push_back(r);
    }
    double worstFirst = 0, worstLast = 0;
    for (const Reach& r : reaches) {
      worstFirst = std::max(worstFirst, r.headFirst);
      worstLast = std::max(worstLast, r.headLast);
    }
    const bool headFirst = worstFirst <= worstLast;
    for (const Reach& r : reaches) {
      const double worst = headFirst ? r.headFirst : r.headLast;
      if (worst > grace)
        found.push_back("bolt group " + std::to_string(id) + ": the bolt at " + text(p) + " has part " +
                             std::to_string(r.body->id) + r.where + " standing " + number(worst) +
                             " into the room of its head or nut");
    }
  }
}

std::string connectionText(const hostsim::Model& model, int32_t idc) {
  const hostsim::Object* c = model.find(idc);
  return "connection " + std::to_string(idc) + (c && c->connection ? " (" + c->connection->typeKey + ")" : "");
}

// An object as a finding names it: its kind, id, alias, section or sizes, and the connection that made it.
std::string describe(const hostsim::Host& host, const ObjectNames& names, const Body& b) {
  const hostsim::Model& model = host.model();
  const hostsim::Object& o = model.get(b.id);
  std::ostringstream s;
  const auto alias = [&](int32_t id) {
    const auto it = names.find(id);
    return it == names.end() ? std::string() : " " + it->second;
  };
  if (o.member && o.member->fold) {
    const hostsim::FoldRecord& f = *o.member->fold;
    s << "folded plate " << b.id << " (legs " << number(f.legs[0].length) << " and " << number(f.legs[1].length)
      << ", width " << number(f.width) << ", t " << number(f.thickness) << ")";
  } else if (o.member) {
    s << (o.type == hostsim::ObjectType::ProfilePart ? "profile part " : "member ") << b.id << alias(b.id) << " ("
      << o.member->section << ")";
  } else {
    const MemberGeometry g = hostsim::memberGeometry(model, host.sectionTable(), b.id);
    s << (o.plate->contour.empty() ? "plate " : "contour plate ") << b.id << " (" << number(g.length) << " x "
      << number(g.extentMax()[1] - g.extentMin()[1]) << " x " << number(o.plate->thickness) << ")";
  }
  if (b.unit != b.id) s << " of built-up member " << b.unit << alias(b.unit);
  if (b.madeBy != 0) s << " of " << connectionText(model, b.madeBy);
  return s.str();
}

std::string overlapText(const std::string& a, const std::string& b, const std::vector<PieceOverlap>& overlaps) {
  std::string s = a + " and " + b + " share volume:";
  for (std::size_t i = 0; i < overlaps.size(); ++i) {
    const PieceOverlap& o = overlaps[i];
    s += (i ? "; " : " ") + number(o.depth) + " deep (" + (o.first.empty() ? "the body" : o.first) + " / " +
         (o.second.empty() ? "the body" : o.second) + ") over x " + number(o.lo[0]) + ".." + number(o.hi[0]) +
         ", y " + number(o.lo[1]) + ".." + number(o.hi[1]) + ", z " + number(o.lo[2]) + ".." + number(o.hi[2]);
  }
  return s;
}

void checkBodies(const hostsim::Host& host, const ObjectNames& names, ModelFindings& f) {
  const hostsim::Model& model = host.model();
  // The members each connection joins, by the member their material belongs to: they are checked among themselves.
  // A stored set a scene brings that no command regenerated yet has built nothing: its members are still the scene's.
  std::set<std::pair<int32_t, int32_t>> joined;
  for (const int32_t idc : model.ids(hostsim::ObjectType::Connection)) {
    const hostsim::Object& c = model.get(idc);
    if (!c.connection || c.builtUp || c.connection->generated.empty()) continue;
    for (const int32_t a : c.connection->members)
      for (const int32_t b : c.connection->members)
        if (a != b) joined.emplace(a, b);
  }
  const std::vector<Body> bodies = bodiesOf(host);
  for (std::size_t i = 0; i < bodies.size(); ++i)
    for (std::size_t j = i + 1; j < bodies.size(); ++j) {
      const Body& a = bodies[i];
      const Body& b = bodies[j];
      if (a.unit == b.unit || !boxesMeet(a.lo, a.hi, b.lo, b.hi)) continue;
      const std::vector<PieceOverlap> overlaps = overlapsOf(a.pieces, b.pieces);
      if (overlaps.empty()) continue;
      const bool ours = a.madeBy != 0 || b.madeBy != 0 || joined.count({a.unit, b.unit});
      (ours ? f.overlaps : f.crossings).push_back(overlapText(describe(host, names, a), describe(host, names, b),
                                                              overlaps));
    }
}

// A connection holds what it joins: its bolt groups join the parts each lists and its welds the two parts each
// joins, and through chains of these every part it made and each secondary member reach the main member. A built-up
// member's plates are that member.
void checkHeld(const hostsim::Host& host, const ObjectNames& names, int32_t idc, const hostsim::ConnectionRecord& c,
               ModelFindings& f) {
  const hostsim::Model& model = host.model();
  if (c.members.size() < 2 || c.generated.empty() || !model.isLive(c.members[0])) return;
  const auto unitOf = [&](int32_t id) {
    const int32_t builtUp = hostsim::builtUpRecordOf(model, id);
    return builtUp != 0 ? builtUp : id;
  };
  std::map<int32_t, int32_t> parent;
  const std::function<int32_t(int32_t)> root = [&](int32_t id) {
    const auto it = parent.find(id);
    if (it == parent.end() || it->second == id) return id;
    return it->second = root(it->second);
  };
  const auto join = [&](int32_t a, int32_t b) { parent[root(unitOf(a))] = root(unitOf(b)); };
  std::vector<int32_t> made;
  for (const int32_t id : c.generated) {
    if (!model.isLive(id)) continue;
    const hostsim::Object& o = model.get(id);
    if (o.member || o.plate) made.push_back(id);
    if (o.bolts)
      for (std::size_t k = 1; k < o.bolts->parts.size(); ++k) join(o.bolts->parts[k - 1], o.bolts->parts[k]);
    if (o.weld) join(o.weld->master, o.weld->slave);
  }
  const int32_t main = root(unitOf(c.members[0]));
  const std::string where = connectionText(model, idc) + ": ";
  for (std::size_t i = 1; i < c.members.size(); ++i)
    if (model.isLive(c.members[i]) && root(unitOf(c.members[i])) != main) {
      const Body b{c.members[i], unitOf(c.members[i]), 0, {}, {}, {}};
      f.held.push_back(where + describe(host, names, b) + " is joined to the main member by no bolt or weld");
    }
  for (const int32_t part : made)
    if (root(unitOf(part)) != main) {
      const Body b{part, unitOf(part), 0, {}, {}, {}};
      f.held.push_back(where + describe(host, names, b) + " is joined to the main member by no bolt or weld");
    }
}

// One joint, one connection: two connections on the same main member and a secondary member they share put their
// cleats or angles in the same place.
void checkJoints(const std::vector<std::pair<int32_t, const hostsim::ConnectionRecord*>>& connections,
                 ModelFindings& f) {
  for (std::size_t i = 0; i < connections.size(); ++i)
    for (std::size_t j = i + 1; j < connections.size(); ++j) {
      const hostsim::ConnectionRecord &a = *connections[i].second, &b = *connections[j].second;
      if (a.members.size() < 2 || b.members.size() < 2 || a.members[0] != b.members[0]) continue;
      for (std::size_t k = 1; k < a.members.size(); ++k)
        if (std::find(b.members.begin() + 1, b.members.end(), a.members[k]) != b.members.end()) {
          f.joints.push_back("connections " + std::to_string(connections[i].first) + " and " +
                             std::to_string(connections[j].first) + " both join member " +
                             std::to_string(a.members[k]) + " to member " + std::to_string(a.members[0]));
          break;
        }
    }
}

}  // namespace

bool RimsFail(std::string_view typeKey) {
  return std::find(kTypesHoldingHeadRims.begin(), kTypesHoldingHeadRims.end(), typeKey) != kTypesHoldingHeadRims.end();
}

ModelFindings checkModel(const hostsim::Host& host, const ObjectNames& names) {
  ModelFindings f;
  readUnits(host.model());
  std::vector<std::pair<int32_t, const hostsim::ConnectionRecord*>> connections;
  std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> welded;  // the welds of each pair of parts
  HolesByPart cutHoles;  // every hole cut in each part, by bolt or drill
  for (const int32_t id : host.model().ids()) {
    const hostsim::Object& o = host.model().get(id);
    if (o.bolts) checkBolts(host, id, *o.bolts, f, cutHoles);
    if (o.member || o.plate) checkDrills(host, id, o, f, cutHoles);
    if (o.plate && !o.plate->contour.empty()) checkOutline(id, o, f);
    if (o.weld) checkWeld(host, id, *o.weld, f);
    if (o.weld && o.weld->master != o.weld->slave)
      welded[std::minmax(o.weld->master, o.weld->slave)].push_back(id);
    if (o.connection) checkFits(host, id, *o.connection, f);
    if (o.connection && !o.builtUp) checkHeld(host, names, id, *o.connection, f);
    if (o.connection && !o.builtUp) connections.emplace_back(id, &*o.connection);
  }
  checkSharedHoles(cutHoles, f);
  for (const auto& [parts, welds] : welded) checkWeldCoverage(host, parts.first, parts.second, welds, f);
  {
    const std::vector<Body> bodies = bodiesOf(host);
    for (const int32_t id : host.model().ids(hostsim::ObjectType::BoltGroup)) {
      const hostsim::Object& g = host.model().get(id);
      const hostsim::Object* owner = host.model().find(g.owner);
      if (owner && owner->connection && RimsFail(owner->connection->typeKey)) {
        checkHeadRoom(host, id, *g.bolts, bodies, true, f.headRoom);
        continue;
      }
      checkHeadRoom(host, id, *g.bolts, bodies, false, f.headRoom);
      checkHeadRoom(host, id, *g.bolts, bodies, true, f.headRims);
    }
  }
  checkJoints(connections, f);
  checkBodies(host, names, f);
  return f;
}

std::vector<PieceOverlap> overlapsBetween(const hostsim::Host& host, int32_t a, int32_t b) {
  readUnits(host.model());
  return overlapsOf(piecesOf(host, a), piecesOf(host, b));
}

CheckedRun runAndCheck(const std::string& scene, const std::string& script,
                       const std::function<void(const hostsim::Host&)>& look,
                       const std::function<void(hostsim::Host&)>& plant) {
  CheckedRun r;
  std::ostringstream out, err;
  dorvsim::Options options{scene, script, "", {TQ_TARNOVELL_LIBRARY, TQ_QUISTORBEN_LIBRARY}};
  options.finished = [&](hostsim::Host& host) {
    if (plant) plant(host);
    ObjectNames names;
    for (const auto& [alias, id] : dorvsim::Scene::load(scene, host.sectionTable()).aliases) names[id] = alias;
    r.findings = checkModel(host, names);
    r.checked = true;
    if (look) look(host);
  };
  r.status = dorvsim::DorvSim(out, err).run(options);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::string listed(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

std::vector<std::string> unsound(const ModelFindings& f) {
  std::vector<std::string> out;
  if (!f.holes.empty()) out.push_back("holes across an edge of their part:\n" + listed(f.holes));
  if (!f.sharedHoles.empty()) out.push_back("holes sharing their part's material:\n" + listed(f.sharedHoles));
  for (const auto& [what, lines] : {std::pair{"bolts", &f.bolts}, {"welds", &f.welds},
                                    {"welds short of their contact", &f.contacts}, {"fits", &f.fits},
                                    {"connections on one joint", &f.joints}, {"parts sharing volume", &f.overlaps},
                                    {"held by nothing", &f.held}, {"outlines folded over", &f.outlines},
                                    {"parts where a bolt's head or nut stands", &f.headRoom}})
    if (!lines->empty()) out.push_back(std::string(what) + ":\n" + listed(*lines));
  return out;
}

}  // namespace tqtest
