// Temporary lines and regions of the drawing. A region is a set of coplanar polygons (the loops a Boolean leaves);
// its Boolean intersection is computed in the plane of the region with Boost.Geometry, general polygons included.
#include "hostsim/PvexModelSpaceImpl.h"
#include "hostsim/FaultInjection.h"

// A known false positive of GCC in Boost.Geometry (the envelope of a multi-polygon starts from a box it marks as not
// yet set, which the compiler cannot follow): -Wmaybe-uninitialized, silenced for these headers only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#pragma GCC diagnostic pop
#include <array>
#include <cmath>
#include <string>

#include "hostsim/Geometry.h"
#include "hostsim/Host.h"
#include "hostsim/Model.h"
#include "platform/com/ComError.h"

namespace hostsim {

namespace {

namespace bg = boost::geometry;
using Pt2 = bg::model::d2::point_xy<double>;
using Poly2 = bg::model::polygon<Pt2>;
using MultiPoly2 = bg::model::multi_polygon<Poly2>;

// A line counts itself in when built and out when erased; dropping the last pointer to it leaves
// it counted. It holds the space weakly, so it may outlive the space and then reports to nobody.
class LineImpl : public host::PvexLine {
 public:
  LineImpl(std::weak_ptr<PvexModelSpaceImpl> space, const Point3& a, const Point3& b)
      : space_(std::move(space)), a_(a), b_(b) {
    if (auto s = space_.lock()) s->added();
  }
  Point3 StartPoint() override { return a_; }
  Point3 EndPoint() override { return b_; }
  void Erase() override {
    if (erased_) throw com::ComError(com::E_FAIL, "The line was already erased");
    erased_ = true;
    if (auto s = space_.lock()) s->removed();
  }

 private:
  std::weak_ptr<PvexModelSpaceImpl> space_;
  Point3 a_, b_;
  bool erased_ = false;
};

// Keeps its polygons as 2-D rings in a frame fixed at construction: world points are mapped into
// it there, and Explode maps them back. However many polygons a Boolean leaves, the region is one
// entity on the count.
class RegionImpl : public host::PvexRegion {
 public:
  // A region of one closed loop (3-D points, first not repeated).
  RegionImpl(std::weak_ptr<PvexModelSpaceImpl> space, const std::vector<Point3>& loop) : space_(std::move(space)) {
    // The plane frame: origin the first point, normal from Newell's formula.
    Point3 n{0, 0, 0};
    // The sum is a normal as long as twice the enclosed area: for the square (0,0), (1,0), (1,1),
    // (0,1) only the edge from (1,1) to (0,1) adds, giving (0,0,2). The modulo brings in the
    // closing edge.
    for (size_t i = 0; i < loop.size(); ++i) {
      const Point3& p = loop[i];
      const Point3& q = loop[(i + 1) % loop.size()];
      n[0] += (p[1] - q[1]) * (p[2] + q[2]);
      n[1] += (p[2] - q[2]) * (p[0] + q[0]);
      n[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    // Collinear points end here, and so does a figure of eight whose lobes cancel.
    if (geo::norm(n) < 1e-12) throw com::ComError(com::E_INVALIDARG, "AddRegion: the loop encloses no area");
    // The first edge gives the x axis, so the first two points must differ; the normal crossed
    // with x gives y, which puts the loop at local z = 0.
    const Point3 x = geo::normalize(geo::sub(loop[1], loop[0]));
    frame_ = geo::Frame::fromAxes(loop[0], x, geo::cross(geo::normalize(n), x));
    Poly2 poly;
    for (const Point3& p : loop) {
      const Point3 l = frame_.toLocal(p);
      if (std::fabs(l[2]) > 1e-6) throw com::ComError(com::E_INVALIDARG, "AddRegion: the loop is not planar");
      poly.outer().push_back(Pt2(l[0], l[1]));
    }
    // Repeats the first point at the end and turns the ring the way Boost expects; the
    // intersection, the area and the edge loop in Explode count on it.
    bg::correct(poly);
    area_.push_back(poly);
    if (auto s = space_.lock()) s->added();
  }

  // Narrows this region to the shared area and uses up the other one. Squares over 0..2 and 1..3
  // on both axes leave an area of 1. Regions that do not meet leave this one alive but empty: Area
  // gives 0 and Explode no lines.
  void Boolean(int16_t op, std::shared_ptr<host::PvexRegion> other) override {
    alive();
    auto o = std::dynamic_pointer_cast<RegionImpl>(other);
    // With itself as operand, the Delete at the end would remove the result.
    if (!o || o.get() == this) throw com::ComError(com::E_INVALIDARG, "Boolean: another region of the drawing");
    o->alive();
    if (op != 1) throw com::ComError(com::E_INVALIDARG, "Boolean: only the intersection (1) is available");
    // The other region in this region's plane.
    MultiPoly2 theirs;
    for (const Poly2& poly : o->area_) {
      Poly2 mine;
      for (const Pt2& p : poly.outer()) {
        const Point3 w = o->frame_.toWorld({p.x(), p.y(), 0});
        const Point3 l = frame_.toLocal(w);
        if (std::fabs(l[2]) > 1e-6) throw com::ComError(com::E_INVALIDARG, "Boolean: the regions are not coplanar");
        mine.outer().push_back(Pt2(l[0], l[1]));
      }
      bg::correct(mine);
      theirs.push_back(mine);
    }
    // Both regions are still untouched here, so a refusal above changes neither.
    MultiPoly2 common;
    bg::intersection(area_, theirs, common);
    area_ = common;
    o->Delete();
  }

  // Gives the edges as new lines and keeps the region. Each line raises the count, so the caller
  // has to erase the lines and delete the region to bring it back down.
  std::vector<std::shared_ptr<host::PvexLine>> Explode() override {
    alive();
    std::vector<std::shared_ptr<host::PvexLine>> out;
    for (const Poly2& poly : area_) {
      const auto& ring = poly.outer();
      // The ring repeats its first point at the end, so a triangle holds four points and gives
      // three lines.
      for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const Point3 a = frame_.toWorld({ring[i].x(), ring[i].y(), 0});
        const Point3 b = frame_.toWorld({ring[i + 1].x(), ring[i + 1].y(), 0});
        out.push_back(std::make_shared<LineImpl>(space_, a, b));
      }
    }
    return out;
  }

  void Delete() override {
    alive();
    deleted_ = true;
    if (auto s = space_.lock()) s->removed();
  }

  double Area() override {
    alive();
    return std::fabs(bg::area(area_));
  }

 private:
  void alive() const {
    if (deleted_) throw com::ComError(com::E_FAIL, "The region was already deleted");
  }
  std::weak_ptr<PvexModelSpaceImpl> space_;
  geo::Frame frame_;
  MultiPoly2 area_;
  bool deleted_ = false;
};

// The vertices become world points only in loop(), so Normal, Elevation and Closed may be put in
// any order before AddRegion; later changes do not reach regions already made.
class PolylineImpl : public host::PvexPolyline {
 public:
  PolylineImpl(std::weak_ptr<PvexModelSpaceImpl> space, std::vector<std::array<double, 2>> vertices)
      : space_(std::move(space)), vertices_(std::move(vertices)) {
    if (auto s = space_.lock()) s->added();
  }
  void Put(const std::string& name, const com::Variant& value) override {
    alive();
    if (name == "Normal") {
      const std::vector<double> d = value.array().toDoubles();
      if (d.size() < 3) throw com::ComError(com::E_INVALIDARG, "Normal: three numbers");
      const Point3 n{d[0], d[1], d[2]};
      if (geo::norm(n) == 0.0) throw com::ComError(com::E_INVALIDARG, "Normal: a vector of no length");
      normal_ = n;
    } else if (name == "Elevation") {
      elevation_ = value.toDouble();
    } else if (name == "Closed") {
      closed_ = value.toBool();
    } else {
      throw com::ComError(com::E_INVALIDARG, "The polyline has no property " + name);
    }
  }
  void Erase() override {
    alive();
    erased_ = true;
    if (auto s = space_.lock()) s->removed();
  }
  // The world points of the vertices; fails for an erased or open polyline.
  std::vector<Point3> loop() const {
    alive();
    if (!closed_) throw com::ComError(com::E_INVALIDARG, "AddRegion: the polyline is not closed");
    const geo::Frame ocs = geo::objectFrame(normal_);
    std::vector<Point3> out;
    for (const auto& v : vertices_) {
      const Point3 w = ocs.toWorld({v[0], v[1], elevation_});
      // Equal neighbours are dropped because RegionImpl takes its x axis from the first two
      // points.
      if (out.empty() || out.back() != w) out.push_back(w);
    }
    // A closed square given with five vertices, the last equal to the first, comes down to the
    // four points RegionImpl expects.
    if (out.size() > 1 && out.back() == out.front()) out.pop_back();
    if (out.size() < 3) throw com::ComError(com::E_INVALIDARG, "AddRegion: the polyline encloses no area");
    return out;
  }

 private:
  void alive() const {
    if (erased_) throw com::ComError(com::E_FAIL, "The polyline was already erased");
  }
  std::weak_ptr<PvexModelSpaceImpl> space_;
  std::vector<std::array<double, 2>> vertices_;
  Point3 normal_{0, 0, 1};
  double elevation_ = 0;
  bool closed_ = false;
  bool erased_ = false;
};

}  // namespace


// The third number of each vertex is dropped, and the height comes from Elevation: {0,0,9, 4,0,9}
// makes the vertices (0,0) and (4,0). The polyline starts open, so Closed has to be put before
// AddRegion accepts it.
std::shared_ptr<host::PvexPolyline> PvexModelSpaceImpl::AddPolyline(const std::vector<double>& vertices) {
  HOSTSIM_CALL();
  if (vertices.size() % 3 != 0 || vertices.size() < 6)
    throw com::ComError(com::E_INVALIDARG, "AddPolyline: three numbers for each of at least two vertices");
  std::vector<std::array<double, 2>> v;
  for (size_t i = 0; i < vertices.size(); i += 3) v.push_back({vertices[i], vertices[i + 1]});
  return std::make_shared<PolylineImpl>(weak_from_this(), std::move(v));
}

std::vector<std::shared_ptr<host::PvexRegion>> PvexModelSpaceImpl::AddRegion(
    const std::vector<std::shared_ptr<host::PvexPolyline>>& polylines) {
  HOSTSIM_CALL();
  // Every loop is checked before any region is made, so a failure leaves nothing behind.
  std::vector<std::vector<Point3>> loops;
  for (const auto& p : polylines) {
    auto impl = std::dynamic_pointer_cast<PolylineImpl>(p);
    if (!impl) throw com::ComError(com::E_INVALIDARG, "AddRegion: a polyline of the drawing");
    loops.push_back(impl->loop());
  }
  if (loops.empty()) throw com::ComError(com::E_INVALIDARG, "AddRegion: no polyline");
  std::vector<std::shared_ptr<host::PvexRegion>> regions;
  for (const auto& l : loops) regions.push_back(std::make_shared<RegionImpl>(weak_from_this(), l));
  return regions;
}

int32_t PvexModelSpaceImpl::Count() { HOSTSIM_CALL(); return host_->drawingEntities; }
void PvexModelSpaceImpl::added() { ++host_->drawingEntities; }
void PvexModelSpaceImpl::removed() { --host_->drawingEntities; }

std::shared_ptr<host::PvexLine> PvexModelSpaceImpl::AddLine(const host::Point3& start, const host::Point3& end) {
  HOSTSIM_CALL();
  // weak_from_this is empty unless a shared_ptr owns this space, and the line would then go
  // uncounted.
  return std::make_shared<LineImpl>(weak_from_this(), start, end);
}

// Chains start from the back of the list, so the loop holding the last line comes out first. Lines
// of an open chain are passed over silently; the call fails only when no region results. The lines
// themselves stay in the drawing.
std::vector<std::shared_ptr<host::PvexRegion>> PvexModelSpaceImpl::AddRegion(
    const std::vector<std::shared_ptr<host::PvexLine>>& lines) {
  HOSTSIM_CALL();
  // Chains the lines into closed loops by exactly equal end points, each line used once.
  std::vector<std::pair<Point3, Point3>> open;
  for (const auto& l : lines) {
    if (!l) throw com::ComError(com::E_INVALIDARG, "AddRegion: a missing line");
    open.emplace_back(l->StartPoint(), l->EndPoint());
  }
  std::vector<std::shared_ptr<host::PvexRegion>> regions;
  while (!open.empty()) {
    std::vector<Point3> loop{open.back().first, open.back().second};
    open.pop_back();
    bool closed = false;
    while (!closed) {
      bool found = false;
      for (size_t i = 0; i < open.size(); ++i) {
        const auto [a, b] = open[i];
        // A line may run either way: with the chain ending at B, both B-C and C-B add C. Where
        // several lines meet, the first in the list wins.
        if (a == loop.back() || b == loop.back()) {
          loop.push_back(a == loop.back() ? b : a);
          open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
          found = true;
          break;
        }
      }
      if (loop.size() > 2 && loop.back() == loop.front()) closed = true;
      if (!found && !closed) break;
    }
    // A triangle has four points here, the first repeated; two lines over the same span have three
    // and enclose nothing.
    if (closed && loop.size() >= 4) {
      loop.pop_back();
      regions.push_back(std::make_shared<RegionImpl>(weak_from_this(), loop));
    }
  }
  if (regions.empty()) throw com::ComError(com::E_INVALIDARG, "AddRegion: the lines close no loop");
  return regions;
}

}  // namespace hostsim
