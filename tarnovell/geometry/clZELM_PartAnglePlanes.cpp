// The planes of a read part: handed out by number, extreme points recounted against a plane, the plane nearest a
// point.
#include <cmath>

#include "host/ZeLMGeometryService.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "common/geometry/AttributeAccess.h"
#include "tarnovell/geometry/AttributeQuery.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"

namespace tarnovell {

namespace {
// Types 6 to 23, both ends included; they are served H and V planes from the stores and take the
// last search in GetPlaneByPoint.
bool isCompound(int32_t type) { return type >= 6 && type <= 23; }
}  // namespace

// Two kinds of refusal are kept apart: an invalid reading or a type outside `served` gives
// nothing, a bad index on a served type throws error 9. The type is judged first, so an unserved
// part gets nothing even for index -1.
std::optional<Plane4> clZELM_PartAngle::StoredPlane(const std::vector<Plane4>& store, int32_t idx, bool served) const {
  if (!PlanesValid_ || !served) return std::nullopt;
  if (idx < 0 || static_cast<std::size_t>(idx) >= store.size())
    throw com::ComError(9, "The part has no plane " + std::to_string(idx) + "; its planes are numbered 0 to " +
                               std::to_string(static_cast<int>(store.size()) - 1) + ".");
  return store[static_cast<std::size_t>(idx)];
}

std::optional<Plane4> clZELM_PartAngle::HPlane(int32_t idx) const {
  return StoredPlane(HPlaneStore, idx, PartType == 0 || PartType == 2 || PartType == 4 || isCompound(PartType));
}

std::optional<Plane4> clZELM_PartAngle::Vplane(int32_t idx) const {
  return StoredPlane(VPlaneStore, idx, PartType == 0 || PartType == 2 || PartType == 4 || isCompound(PartType));
}

std::optional<Plane4> clZELM_PartAngle::EPlane(int32_t idx) const {
  // Only a straight profile's reading has end planes.
  return StoredPlane(EPlaneStore, idx, PartType == 0);
}

// Both ends are found alike: a built-up beam's end is the middle of its web's line in the plane, a straight profile
// keeps the end it was read with, any other member has none. The end found replaces the kept one.
std::optional<Point3> clZELM_PartAngle::RecountEndPoint(const Plane4& inPlane, std::optional<Point3>& kept) {
  std::optional<Point3> r;
  // The web's plane V0 meets inPlane in a line, which H planes 0 and 3 cut at P1 and P2; with z of
  // 0 and 300 the kept point has z 150. The planes must be valid before this runs, since the
  // answers are dereferenced directly.
  if (PartType == 4) {
    const Point3 P1 = geom->IntersectThreePlanes(inPlane, *Vplane(0), *HPlane(0));
    const Point3 P2 = geom->IntersectThreePlanes(inPlane, *Vplane(0), *HPlane(3));
    r = Point3{(P1[0] + P2[0]) / 2, (P1[1] + P2[1]) / 2, (P1[2] + P2[2]) / 2};
  }
  if (PartType == 0) r = kept;
  kept = r;
  return r;
}

std::optional<Point3> clZELM_PartAngle::RecountMinPoint(const Plane4& inPlane) {
  return RecountEndPoint(inPlane, minPoint);
}

std::optional<Point3> clZELM_PartAngle::RecountMaxPoint(const Plane4& inPlane) {
  return RecountEndPoint(inPlane, maxPoint);
}

// The access is closed before the planes are moved out, and both output vectors are replaced. True
// is the only result, so a caller learns how many planes came by looking at the sizes.
bool clZELM_PartAngle::ReadPlanesAtPoint(const Point3& inPoint, int32_t id, std::vector<Plane4>& HPlanes,
                                         std::vector<Plane4>& VPlanes) {
  AttributeAccess a = AttributeAccess::open(*host_.db, ObjectKindCode::Profile, id);
  PointQueryResult r = pointQuery(a, inPoint);
  a.close();
  HPlanes = std::move(r.hPlanes);
  VPlanes = std::move(r.vPlanes);
  return true;
}

std::optional<Plane4> clZELM_PartAngle::GetPlaneByPoint(const Point3& inPoint) {
  auto s = NewStructureService();
  if (PartType == 0) {
    std::vector<Plane4> H, V;
    ReadPlanesAtPoint(inPoint, PartID, H, V);
    if (H.size() < 4 || V.size() < 4) throw com::ComError(9, "The host gave fewer than four planes at the point.");
    // Only the first four planes compete, by absolute distance, while `best` keeps the sign. The
    // strict test lets the earlier plane win a tie: -2, 5, 2, -7 gives plane 0 with -2.
    auto nearest = [&](const std::vector<Plane4>& planes, double& best) {
      Plane4 bestPlane = planes[0];
      best = geom->PointPlaneDistance(planes[0], inPoint);
      for (int i = 1; i < 4; ++i) {
        const double e = geom->PointPlaneDistance(planes[i], inPoint);
        if (std::fabs(e) < std::fabs(best)) best = e, bestPlane = planes[i];
      }
      return bestPlane;
    };
    double dH = 0, dV = 0;
    const Plane4 bestH = nearest(H, dH), bestV = nearest(V, dV);
    return std::fabs(dH) <= std::fabs(dV) ? bestH : bestV;
  }
  if (PartType == 4 || PartType == 2) {
    const PrsArray& A = MainPrsArray;
    std::vector<std::size_t> candidates;
    if (PartType == 4) {
      for (std::size_t i = 0; i < A.ids.size(); ++i) candidates.push_back(i);
    } else {
      for (std::size_t i : {0, 2, 3, 4, 5})
        if (i < A.ids.size()) candidates.push_back(i);
    }
    if (candidates.empty()) throw com::ComError(9, "The built-up section has no plates.");
    std::size_t best = candidates[0];
    Point3 bestFoot{};
    double bestDist = 0;
    bool first = true;
    for (std::size_t i : candidates) {
      // Zeroing the local z drops the point onto the plate's own z = 0 plane: local (10, 20, 35)
      // has its foot at (10, 20, 0), 35 away. The plate's outline plays no part.
      Point3 L = geom->ToPartLocal(A.ids[i], inPoint, 0);
      L[2] = 0;
      const Point3 F = geom->FromPartLocal(A.ids[i], L, 0);
      const double e = geom->Distance(F, inPoint);
      if (first || e < bestDist) best = i, bestFoot = F, bestDist = e, first = false;
    }
    // Shifts the foot by a full thickness after the choice, so the ranking still rests on
    // unshifted distances.
    if (PartType == 2 && (best == 2 || best == 3 || best == 5))
      s->MovePoint(bestFoot, A.axes[best][2], A.thicknesses[best]);
    return geom->PlaneThroughPoint(bestFoot, A.axes[best][2]);
  }
  // One running minimum goes through both loops, so on a tie an H plane beats a V plane and a
  // lower index a higher one. Each store needs planes 0 to 3, or the lookup throws.
  if (isCompound(PartType)) {
    Plane4 answer = *HPlane(0);
    double e = geom->PointPlaneDistance(answer, inPoint);
    for (int i = 1; i < 4; ++i) {
      const Plane4 p = *HPlane(i);
      const double di = geom->PointPlaneDistance(p, inPoint);
      if (std::fabs(di) < std::fabs(e)) e = di, answer = p;
    }
    for (int i = 0; i < 4; ++i) {
      const Plane4 p = *Vplane(i);
      const double di = geom->PointPlaneDistance(p, inPoint);
      if (std::fabs(di) < std::fabs(e)) e = di, answer = p;
    }
    return answer;
  }
  return std::nullopt;
}

void clZELM_PartAngle::GetPlanesByPoint(const Point3&, std::vector<Plane4>&, std::vector<Plane4>&) {
  // Never finished: it only signals the caller and answers nothing. The host offers no beep to the library, so the
  // signal is silent here.
}

}  // namespace tarnovell
