#include "tests/support/ModelCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

#include "app/DorvSim.h"
#include "app/Scene.h"
#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"

namespace tqtest {

namespace {

using host::Point3;
using hostsim::MemberGeometry;

// One solid piece of a part's real material, with the frame it is given in, its name within the part and its box in
// world coordinates.
struct Piece {
  hostsim::geo::Frame frame;
  MemberGeometry::Solid solid;
  std::string name;
  Point3 lo{}, hi{};
};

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
  const std::vector<MemberGeometry> bodies = hostsim::memberBodies(host.model(), host.sectionTable(), id);
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    const MemberGeometry& g = bodies[b];
    for (const MemberGeometry::Solid& s : g.solids()) {
      Piece p{g.frame, s, pieceName(g, s, b, bodies.size()), {}, {}};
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
  return out;
}

// How far a point lies from a part's material (0 inside).
double distanceTo(const std::vector<Piece>& pieces, const Point3& p) {
  double best = std::numeric_limits<double>::infinity();
  for (const Piece& piece : pieces) {
    const Point3 l = piece.frame.toLocal(p);
    double d2 = 0;
    for (int k = 0; k < 3; ++k) {
      const double out = std::max({piece.solid.lo[k] - l[k], 0.0, l[k] - piece.solid.hi[k]});
      d2 += out * out;
    }
    best = std::min(best, std::sqrt(d2));
  }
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

void checkBolts(const hostsim::Host& host, int32_t id, const hostsim::BoltGroupRecord& g, ModelFindings& f) {
  for (const int32_t part : g.parts) {
    if (!host.model().isLive(part)) {
      f.bolts.push_back("bolt group " + std::to_string(id) + " lists part " + std::to_string(part) + ", gone");
      continue;
    }
    const std::vector<Piece> pieces = piecesOf(host, part);
    for (const Point3& p : g.positions) {
      double t0, t1;
      const bool through = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
        return crossing(piece, p, g.axis, 0.5, t0, t1);
      });
      if (!through)
        f.bolts.push_back("bolt group " + std::to_string(id) + ": the bolt at " + text(p) + " misses part " +
                          std::to_string(part));
    }
  }
}

void checkWeld(const hostsim::Host& host, int32_t id, const hostsim::WeldRecord& w, ModelFindings& f) {
  const std::string name = "weld " + std::to_string(id) + " (" + w.creator + ", index " + std::to_string(w.index) + ")";
  double length = 0;
  for (const Point3& a : w.points)
    for (const Point3& b : w.points) length = std::max(length, hostsim::geo::norm(hostsim::geo::sub(a, b)));
  if (!(length > 1e-6)) f.welds.push_back(name + " has no length");
  // Within the weld's size of each part's material (half a millimetre at least: the host's touch tolerance).
  const double within = std::max(w.thickness, 0.5) + 1e-6;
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
      if (crossing(piece, a, dir, -0.01, t0, t1) && t1 > 0 && t0 < g.fittedLength())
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
  for (int k = 0; k < 3; ++k)
    if (alo[k] > bhi[k] - kOverlapTolerance || blo[k] > ahi[k] - kOverlapTolerance) return false;
  return true;
}

std::vector<PieceOverlap> overlapsOf(const std::vector<Piece>& as, const std::vector<Piece>& bs) {
  std::vector<PieceOverlap> out;
  for (const Piece& a : as)
    for (const Piece& b : bs) {
      if (!boxesMeet(a.lo, a.hi, b.lo, b.hi)) continue;
      const double depth = hostsim::solidOverlap(a.frame, a.solid, b.frame, b.solid);
      if (depth <= kOverlapTolerance) continue;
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

ModelFindings checkModel(const hostsim::Host& host, const ObjectNames& names) {
  ModelFindings f;
  std::vector<std::pair<int32_t, const hostsim::ConnectionRecord*>> connections;
  for (const int32_t id : host.model().ids()) {
    const hostsim::Object& o = host.model().get(id);
    if (o.bolts) checkBolts(host, id, *o.bolts, f);
    if (o.weld) checkWeld(host, id, *o.weld, f);
    if (o.connection) checkFits(host, id, *o.connection, f);
    if (o.connection && !o.builtUp) checkHeld(host, names, id, *o.connection, f);
    if (o.connection && !o.builtUp) connections.emplace_back(id, &*o.connection);
  }
  checkJoints(connections, f);
  checkBodies(host, names, f);
  return f;
}

std::vector<PieceOverlap> overlapsBetween(const hostsim::Host& host, int32_t a, int32_t b) {
  return overlapsOf(piecesOf(host, a), piecesOf(host, b));
}

CheckedRun runAndCheck(const std::string& scene, const std::string& script) {
  CheckedRun r;
  std::ostringstream out, err;
  dorvsim::Options options{scene, script, "", {TQ_TARNOVELL_LIBRARY, TQ_QUISTORBEN_LIBRARY}};
  options.finished = [&](const hostsim::Host& host) {
    ObjectNames names;
    for (const auto& [alias, id] : dorvsim::Scene::load(scene, host.sectionTable()).aliases) names[id] = alias;
    r.findings = checkModel(host, names);
    r.checked = true;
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
  for (const auto& [what, lines] : {std::pair{"bolts", &f.bolts}, {"welds", &f.welds}, {"fits", &f.fits},
                                    {"connections on one joint", &f.joints}, {"parts sharing volume", &f.overlaps},
                                    {"held by nothing", &f.held}})
    if (!lines->empty()) out.push_back(std::string(what) + ":\n" + listed(*lines));
  return out;
}

}  // namespace tqtest
