// Where two flat outlines overlap, computed by the drawing: each outline drawn as a closed polyline in a plane, made
// a region, the regions intersected and the common area exploded into its boundary lines.
#include "host/PvexDocument.h"
#include "host/PvexModelSpace.h"
#include "host/PvexUtility.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

std::optional<Point3> clZELM_ConAngBCW2::PenetratePlaneByPointLine(const Point3& Point, const Vector3& Vector,
                                                                   const Plane4& plane) {
  const double den = plane[0] * Vector[0] + plane[1] * Vector[1] + plane[2] * Vector[2];
  if (den == 0) return std::nullopt;
  const double t = -(plane[0] * Point[0] + plane[1] * Point[1] + plane[2] * Point[2] + plane[3]) / den;
  return Point3{Point[0] + t * Vector[0], Point[1] + t * Vector[1], Point[2] + t * Vector[2]};
}

std::shared_ptr<host::PvexPolyline> clZELM_ConAngBCW2::DrawPoly(const std::vector<Point3>& points,
                                                                const Vector3& Normal, const Plane4& MainPlane) {
  std::shared_ptr<host::PvexPolyline> poly;
  try {
    const std::shared_ptr<host::PvexDocument> doc = checked(gActiveDoc);
    const std::shared_ptr<host::PvexUtility> utility = checked(doc->Utility());
    const Vector3 axis = bcw2::vectorItem(GetData(1));
    std::vector<Point3> kept;
    for (const Point3& p : points) {
      // A point whose line along the column axis never meets the plane has no place in it: left out.
      const std::optional<Point3> onPlane = PenetratePlaneByPointLine(p, axis, MainPlane);
      if (!onPlane) continue;
      kept.push_back(utility->TranslateCoordinates(*onPlane, 0, 4, 0, Normal));
    }
    if (kept.empty()) return nullptr;
    std::vector<double> vertices;
    for (const Point3& k : kept) vertices.insert(vertices.end(), {k[0], k[1], 0.0});
    poly = checked(checked(doc->ModelSpace())->AddPolyline(vertices));
    poly->Put("Normal", com::Variant(com::SafeArray::ofDoubles({Normal[0], Normal[1], Normal[2]})));
    poly->Put("Elevation", com::Variant(kept.front()[2]));
    poly->Put("Closed", com::Variant(true));
    return poly;
  } catch (...) {
    // A polyline half set up would stay in the drawing: it goes, and the caller sees that nothing was drawn.
    if (poly) {
      try {
        poly->Erase();
      } catch (...) {
      }
    }
    com::Err().Clear();
    return nullptr;
  }
}

bool clZELM_ConAngBCW2::IntersectPolygons(const Plane4& plane, const std::vector<Point3>& A,
                                          const std::vector<Point3>& B,
                                          std::vector<std::shared_ptr<host::PvexLine>>& edges) {
  const Vector3 normal{plane[0], plane[1], plane[2]};
  std::shared_ptr<host::PvexPolyline> polyA = DrawPoly(A, normal, plane);
  std::shared_ptr<host::PvexPolyline> polyB = DrawPoly(B, normal, plane);
  bool drawn = polyA && polyB;
  std::shared_ptr<host::PvexRegion> regionA, regionB;
  auto guarded = [&](auto&& f) {
    try {
      f();
    } catch (...) {
      com::Err().Clear();
      drawn = false;
    }
  };
  if (drawn) {
    std::shared_ptr<host::PvexModelSpace> space;
    guarded([&] { space = checked(checked(gActiveDoc)->ModelSpace()); });
    if (space) {
      guarded([&] { regionA = checked(space->AddRegion({polyA}).at(0)); });
      if (regionA) guarded([&] { regionB = checked(space->AddRegion({polyB}).at(0)); });
    }
  }
  if (regionA && regionB) {
    bool intersected = false;
    guarded([&] {
      regionA->Boolean(1, regionB);
      intersected = true;
    });
    if (intersected) {
      regionB.reset();  // consumed by the intersection
      double area = 0;
      guarded([&] { area = regionA->Area(); });
      if (area != 0) {
        std::vector<std::shared_ptr<host::PvexLine>> lines;
        guarded([&] { lines = regionA->Explode(); });
        edges.insert(edges.end(), lines.begin(), lines.end());
      }
    }
  }
  // Nothing of the drawing's own work stays: a second region the intersection did not take goes too.
  auto erase = [](auto& entity) {
    if (!entity) return;
    try {
      entity->Erase();
    } catch (...) {
      com::Err().Clear();
    }
    entity.reset();
  };
  erase(regionA);
  erase(regionB);
  erase(polyB);
  erase(polyA);
  return drawn;
}

}  // namespace tarnovell
