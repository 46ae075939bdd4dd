/*
 * Answers geometry questions put to a member or plate through its attributes: where a written
 * segment or the axis line passes a body, and what faces and edges a body has. The installed
 * provider's write stores the segment ends on the object; read and count then work the crossings
 * out afresh from the stored inputs and the current geometry, so inputs must be written before
 * results are asked for. The face and edge queries instead step a cursor kept per object id
 * between calls, which makes those reads order dependent.
 */
#include "hostsim/AttributeQueries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "hostsim/Geometry.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"

namespace hostsim {

namespace {

constexpr const char* kGeneral = "ZELM_PART_A_GENERAL";
// Answered in two groups: under kGeneral it gives the segment's crossings, under ZELM_PRF_A_GEN
// those of the axis line with the reference part.
constexpr const char* kResPoint = "ZELM_PART_MP_RESPOINT";
// Where the segment ends written under "ZELM_PART_MP_RESPOINT" are kept: the same key answers the result points.
constexpr const char* kSegmentKey = "ZELM_PART_MP_RESPOINT#IN";

// Looks only in the group's first record. Null means that the group, its record or the key is
// absent; a found list may still be empty, so callers check its size. The pointer refers into the
// set itself.
const std::vector<AttrValue>* stored(const AttrSet& set, const std::string& group, const std::string& key) {
  auto g = set.groups.find(group);
  if (g == set.groups.end() || g->second.empty()) return nullptr;
  auto v = g->second[0].values.find(key);
  return v == g->second[0].values.end() ? nullptr : &v->second;
}
const std::vector<AttrValue>* stored(const Object& o, const std::string& group, const std::string& key) {
  return stored(o.attributes, group, key);
}

// A value of another type counts as absent, just like an index past the end.
std::optional<Point3> storedPoint(const Object& o, const std::string& group, const std::string& key, std::size_t i) {
  const auto* v = stored(o, group, key);
  if (!v || i >= v->size()) return std::nullopt;
  if (auto p = std::get_if<Point3>(&(*v)[i])) return *p;
  return std::nullopt;
}

[[noreturn]] void notWritten(const std::string& what) { throwInvalidArg("the query input " + what + " was not written"); }

// Result of the segment question: where the written segment passes the body (code 1 when it does, else 0).
std::vector<Point3> segmentCrossings(const MemberGeometry& g, const Object& o) {
  const auto a = storedPoint(o, kGeneral, kSegmentKey, 0), b = storedPoint(o, kGeneral, kSegmentKey, 1);
  if (!a || !b) notWritten("segment");
  const double len = geo::distance(*a, *b);
  // Coinciding ends give no direction to test along, so the answer is no crossing instead of an
  // error.
  if (len < 1e-12) return {};
  const Point3 dir = geo::vectorBetween(*a, *b);
  std::vector<Point3> out;
  for (const Point3& p : g.lineCrossings(*a, dir)) {
    // The distance of p from the first end along dir, which the test below needs at length 1. With
    // len 100, a crossing at t = 40 is kept and one at t = 130 is dropped; the small tolerance
    // keeps crossings that fall on an end.
    const double t = geo::dot(geo::sub(p, *a), dir);
    if (t >= -1e-9 && t <= len + 1e-9) out.push_back(p);
  }
  return out;
}

// Result of the body query of a path part: where its axis line passes the reference part's body, when the two
// bodies meet; nothing otherwise.
std::vector<Point3> bodyCrossings(const Host& host, const MemberGeometry& path, const Object& o) {
  // The first value must be an int32_t part id; an empty list or another type counts as not
  // written.
  const auto* ref = stored(o, "ZELM_PRF_A_GEN", "ZELM_PART_P_REFPART");
  if (!ref || ref->empty() || !std::holds_alternative<int32_t>((*ref)[0])) notWritten("reference part");
  const MemberGeometry other = memberGeometry(host.model(), host.sectionTable(), std::get<int32_t>((*ref)[0]));
  // Bodies up to 1e-6 apart still count as meeting.
  if (path.gapTo(other) > 1e-6) return {};
  // The crossings are not cut to the path part's length here, unlike those of the segment.
  return other.lineCrossings(path.start(), path.frame.x);
}

// Position of the body walk of each object: (face, edge).
using WalkState = std::map<int32_t, std::pair<int, int>>;

}  // namespace

void installAttributeQueries(Host& host) {
  // The callbacks keep this pointer, so the host must stay in place for as long as they can be
  // called.
  Host* h = &host;
  // Held by shared pointer so that copies of the read callback step the same cursors.
  auto walk = std::make_shared<WalkState>();
  AttrProvider p;
  p.read = [h, walk](const Model& model, const Object& o, const AttrAddress& a) -> std::optional<AttrValue> {
    if (!o.member && !o.plate) return std::nullopt;
    const std::string& k = a.key;
    if (a.group == "ZELM_FITOBJ_A_GEN" && k == "ZELM_FITOBJ_P_INTFIL") {
      // A new fit by object starts from the host's rounding setting 0 until it is written.
      if (o.activeMachining < 0 || o.activeMachining >= static_cast<int32_t>(o.machinings.size())) return std::nullopt;
      const auto* v = stored(o.machinings[o.activeMachining].attributes, a.group, k);
      return v && !v->empty() ? (*v)[0] : AttrValue(static_cast<int32_t>(0));
    }
    // Deferred, so that only queries that need the body pay for building it.
    auto geometry = [&] { return memberGeometry(model, h->sectionTable(), o.id); };
    if (a.group == kGeneral) {
      if (k == "ZELM_PRF_P_PARAMBYPNT") {
        const auto ref = storedPoint(o, kGeneral, "ZELM_PART_P_REFPOINT", 0);
        if (!ref) notWritten("reference point");
        return geometry().frame.toLocal(*ref)[0];
      }
      if (k == "ZELM_PART_P_INTERPOLY") return static_cast<int32_t>(segmentCrossings(geometry(), o).empty() ? 0 : 1);
      if (k == kResPoint) {
        const auto pts = segmentCrossings(geometry(), o);
        // A negative index means the first point. With two crossings, indexes 0 and 1 answer and 2
        // throws.
        const std::size_t i = a.index < 0 ? 0 : static_cast<std::size_t>(a.index);
        if (i >= pts.size()) throwInvalidArg("no result point " + std::to_string(a.index));
        return pts[i];
      }
    }
    if (a.group == "ZELM_PRF_A_GEN") {
      if (k == "ZELM_PRF_P_INTERBODY") {
        const auto g = geometry();
        return static_cast<int32_t>(bodyCrossings(*h, g, o).empty() ? 0 : 1);
      }
      if (k == kResPoint) {
        const auto g = geometry();
        const auto pts = bodyCrossings(*h, g, o);
        const std::size_t i = a.index < 0 ? 0 : static_cast<std::size_t>(a.index);
        if (i >= pts.size()) throwInvalidArg("no result point " + std::to_string(a.index));
        return pts[i];
      }
    }
    if (a.group == "ZELM_PART_A_BODYINFO") {
      // The faces in the part's own coordinates. The cursor keys read 0 while the cursor stands on a face (an edge)
      // and non-zero once it has passed the last.
      const auto faces = bodyFaces(o, geometry());
      // An object not walked before starts at face 0, edge 0. The references write straight into
      // the shared state, so two interleaved walks of one object disturb each other.
      auto& [face, edge] = (*walk)[o.id];
      if (k == "ZELM_PART_P_FACE_FIRST") return face = 0, edge = 0, static_cast<int32_t>(faces.empty() ? 1 : 0);
      if (k == "ZELM_PART_P_FACE_NEXT") {
        // The edge restarts with each new face. On a body of 6 faces, stepping from face 5 gives 6
        // and reads 1; the normal, distance and edge keys then throw until FACE_FIRST restarts the
        // walk.
        ++face, edge = 0;
        return static_cast<int32_t>(face < static_cast<int>(faces.size()) ? 0 : 1);
      }
      if (face < 0 || face >= static_cast<int>(faces.size())) throwInvalidArg("the body walk has ended");
      const auto& loop = faces[face].loop;
      if (k == "ZELM_PART_P_FACE_NORMAL") return faces[face].normal;
      if (k == "ZELM_PART_P_FACE_DIST") return faces[face].dist;
      if (k == "ZELM_PART_P_EDGE_FIRST") return edge = 0, static_cast<int32_t>(loop.empty() ? 1 : 0);
      // Handled before the range check below, so that stepping off the last edge reads 1 instead
      // of throwing.
      if (k == "ZELM_PART_P_EDGE_NEXT")
        return ++edge, static_cast<int32_t>(edge < static_cast<int>(loop.size()) ? 0 : 1);
      if (edge < 0 || edge >= static_cast<int>(loop.size())) throwInvalidArg("the edge walk has ended");
      if (k == "ZELM_PART_P_EDGE_POINT") return loop[edge];
      if (k == "ZELM_PART_P_EDGE_ISBRIDGE" || k == "ZELM_PART_P_EDGE_ISAPPROX") return static_cast<int32_t>(0);
    }
    return std::nullopt;
  };
  // Repeats the crossing search, so a count of n matches the indexes 0 to n - 1 that read accepts;
  // it too throws when the inputs were not written.
  p.count = [h](const Model& model, const Object& o, const AttrAddress& a) -> std::optional<int32_t> {
    if (!o.member && !o.plate) return std::nullopt;
    if (a.key == kResPoint && a.group == kGeneral)
      return static_cast<int32_t>(segmentCrossings(memberGeometry(model, h->sectionTable(), o.id), o).size());
    if (a.key == kResPoint && a.group == "ZELM_PRF_A_GEN")
      return static_cast<int32_t>(bodyCrossings(*h, memberGeometry(model, h->sectionTable(), o.id), o).size());
    if (a.group == "ZELM_PART_A_BODYINFO" && (a.key == "ZELM_PART_P_FACE_FIRST" || a.key == "ZELM_PART_P_EDGE_FIRST"))
      return 1;
    return std::nullopt;
  };
  p.write = [](Model&, Object& o, const AttrAddress& a, const AttrValue& v) -> bool {
    if (!o.member && !o.plate) return false;
    if (a.group != kGeneral) return false;
    auto& values = o.attributes.groups[kGeneral];
    // The lookup in stored reads record 0, so it has to exist before the segment is kept there.
    if (values.empty()) values.resize(1);
    auto& seg = values[0].values[kSegmentKey];
    if (a.key == std::string(kResPoint) + "#COUNT") {
      // The count comes first, since it makes the slots that the point writes fill: a segment
      // takes a count of 2, then indexes 0 and 1.
      seg.resize(static_cast<std::size_t>(std::get<int32_t>(v)));
      return true;
    }
    if (a.key == kResPoint) {
      const std::size_t i = a.index < 0 ? 0 : static_cast<std::size_t>(a.index);
      if (i >= seg.size()) throwInvalidArg("result point " + std::to_string(a.index) + " past the value count");
      seg[i] = v;
      return true;
    }
    return false;
  };
  host.model().addProvider(std::move(p));
}

}  // namespace hostsim
