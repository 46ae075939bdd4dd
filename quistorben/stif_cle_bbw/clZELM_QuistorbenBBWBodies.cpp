// StifCleBBW: the contact outline of the stiffener and the secondary beam for the welded variant. The faces of both
// parts are read from their body description, drawn as temporary regions, intersected, and the boundary of the
// common area chained into the weld's way points. Every temporary line and region is gone when the pass goes on.
#include <algorithm>
#include <cmath>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/vector_helpers.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/PvexModelSpace.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"

namespace quistorben {

using com::checked;

namespace {
// A face matches a direction when their angle is this small: two frame conversions leave rounding behind.
constexpr double kFaceAngleTolerance = 1e-6;
}  // namespace

// Dir is in the part's own frame, like the stored face normals, while Result comes out in world
// coordinates. Without Reverse the outline of each matching face is appended and NearPoint becomes
// the first point of the last one. With Reverse NearPoint is an input: Result is replaced by the
// outline of the matching face whose plane lies nearest to it.
void clZELM_QuistorbenBBW::ReadPartBody(const Vector3& Dir, int32_t PartId, bool Reverse,
                                        std::vector<Point3>& Result, Point3& NearPoint) {
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(checked(gMacroEnv)->NewCoordSystem());
  cs->SetAxes(struct_->MemberAxes(PartId));
  const int32_t id = checked(checked(gObjDorv)->Project())->MapObjectId(PartId);
  AttributeAccess data = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Profile, id);
  AttributeGroup g = data.group(com::Variant("ZELM_PART_A_BODYINFO"), -1);
  bool first = true;
  double best = 0;
  auto walk = [&] {
    std::vector<Point3> pts;
    // A return of 0 means an edge was found; another value ends the walk. The face loop below
    // works the same way.
    for (int32_t e = g.getLong(com::Variant("ZELM_PART_P_EDGE_FIRST")); e == 0;
         e = g.getLong(com::Variant("ZELM_PART_P_EDGE_NEXT")))
      pts.push_back(cs->ToWorld(g.getPoint(com::Variant("ZELM_PART_P_EDGE_POINT")), 0));
    // The first point is repeated to close the outline, so four corners give five points and the
    // caller can draw a line between each neighbouring pair.
    if (!pts.empty()) pts.push_back(pts.front());
    return pts;
  };
  for (int32_t e = g.getLong(com::Variant("ZELM_PART_P_FACE_FIRST")); e == 0;
       e = g.getLong(com::Variant("ZELM_PART_P_FACE_NEXT"))) {
    const Vector3 N = g.getPoint(com::Variant("ZELM_PART_P_FACE_NORMAL"));
    const double D = g.getDouble(com::Variant("ZELM_PART_P_FACE_DIST"));
    const Plane4 world = cs->PlaneToWorld({N[0], N[1], N[2], D});
    if (geom->AngleBetween(N, Dir) > kFaceAngleTolerance) continue;
    if (!Reverse) {
      const std::vector<Point3> pts = walk();
      if (pts.empty()) continue;
      NearPoint = pts.front();
      Result.insert(Result.end(), pts.begin(), pts.end());
    } else {
      // The distance has no sign, so parallel faces on both sides of NearPoint compete. With
      // planes 0 and 8 away the one at 0 wins, and on a tie the face read first stays.
      const double dist = geom->Distance(NearPoint, Project_point(NearPoint, world));
      if (first || dist < best) {
        first = false;
        best = dist;
        Result = walk();
      }
    }
  }
  data.close();
}

// Chains loose lines end to end, starting from the last one in the list. A closed outline of four
// lines gives two points from the first line and one from each of the other three, five in all,
// the last equal to the first. Lines that do not connect stay in Lines for the caller to erase. An
// empty list leaves Points as it was.
void clZELM_QuistorbenBBW::ReadLineEnds(std::vector<std::shared_ptr<host::PvexLine>>& Lines,
                                        std::vector<Point3>& Points) {
  com::ResumeNext rn;
  if (Lines.empty()) return;
  std::shared_ptr<host::PvexLine> last = Lines.back();
  Points.clear();
  rn([&] { Points.push_back(last->StartPoint()); });
  rn([&] { Points.push_back(last->EndPoint()); });
  rn([&] { last->Delete(); });
  Lines.pop_back();
  // Each round takes at most one line, so the count is fixed before lines are removed.
  const size_t rounds = Lines.size();
  for (size_t r = 0; r < rounds && !Lines.empty() && !Points.empty(); ++r) {
    const Point3 E = Points.back();
    for (size_t i = Lines.size(); i-- > 0;) {
      Point3 s{}, t{};
      if (!rn([&] {
            s = Lines[i]->StartPoint();
            t = Lines[i]->EndPoint();
          }))
        continue;
      // The ends are compared exactly, without a tolerance. A line may have been drawn either way
      // round, so whichever end does not touch the chain becomes its new end.
      if (s == E || t == E) {
        Points.push_back(s == E ? t : s);
        rn([&] { Lines[i]->Delete(); });
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
}

void clZELM_QuistorbenBBW::contactOutline(host::ZeLMRegenSession& session) {
  com::ResumeNext rn;
  rn([&] {
    const host::PlaneSet MH = struct_->MemberHPlanes(IDmaster);
    // The two planes face opposite ways, so the sum of their distances is the space between them:
    // 140 and 140 give 280.
    MainClearHeight = std::fabs(MH.P[3][1] + MH.P[3][2]);
  });
  rn([&] { StifOrigin = geom->MemberToWorld(IdStif, {0, 0, 0}, 0); });
  rn([&] { struct_->RefreshPart(session.PassItemId(1)); });

  std::shared_ptr<host::PvexModelSpace> space;
  // Without a model space the way points stay empty, as the pass cleared them, and contactWeld
  // reports that there is no outline.
  if (!rn([&] { space = checked(checked(gActiveDoc)->ModelSpace()); })) return;
  // What this pass draws; whatever is still in the drawing at the end is removed.
  std::vector<std::shared_ptr<host::PvexLine>> lines;
  std::vector<std::shared_ptr<host::PvexRegion>> regions;
  auto region = [&](const std::vector<Point3>& pts) {
    std::vector<std::shared_ptr<host::PvexLine>> loop;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      rn([&] {
        loop.push_back(space->AddLine(pts[i], pts[i + 1]));
        lines.push_back(loop.back());
      });
    std::vector<std::shared_ptr<host::PvexRegion>> made;
    rn([&] { made = space->AddRegion(loop); });
    regions.insert(regions.end(), made.begin(), made.end());
    // A line erased here is gone: the end of the pass does not erase it again.
    for (auto& l : loop)
      if (rn([&] { l->Erase(); })) lines.erase(std::remove(lines.begin(), lines.end(), l), lines.end());
    return made;
  };

  std::vector<Point3> stif;
  Point3 first{};
  rn([&] { ReadPartBody({0, 0, -1}, IdStif, false, stif, first); });
  const auto A = region(stif);
  Vector3 v{};
  rn([&] {
    // The stiffener's face direction is carried into the secondary's frame and turned round,
    // because two touching faces look at each other. The point left in first by the stiffener's
    // reading then picks the nearest such face.
    v = geom->MemberToMember(IdStif, IdSlave, {0, 0, -1}, -1);
    invertVector(v);
  });
  std::vector<Point3> slave;
  rn([&] { ReadPartBody(v, IdSlave, true, slave, first); });
  const auto B = region(slave);
  // Only the common area found in this pass is a weld path.
  bool intersected = false;
  if (!A.empty() && !B.empty() && rn([&] { B[0]->Boolean(1, A[0]); })) {
    intersected = true;
    std::vector<std::shared_ptr<host::PvexLine>> exploded;
    rn([&] { exploded = B[0]->Explode(); });
    // Reading the ends deletes the lines it chains (and takes them off the list); the rest are erased below.
    rn([&] { ReadLineEnds(exploded, WeldWayPoints); });
    lines.insert(lines.end(), exploded.begin(), exploded.end());
  }
  for (auto& l : lines) rn([&] { l->Erase(); });
  // Each region goes once: the intersection has already taken the other region (A's first) with it.
  for (auto& r : regions)
    if (!(intersected && r == A[0])) rn([&] { r->Delete(); });
}

void clZELM_QuistorbenBBW::outlinePoints(double Gap2Use, double Gap4Use) {
  com::ResumeNext rn;
  // ProfileAngle holds π/2 for a square pair. Used as the turn it would bring the cosine to about
  // zero and blow up the divisions below.
  const double skew = ProfileAngle == Pi / 2 ? 0 : ProfileAngle;
  const double c = std::cos(skew), t = std::tan(skew);
  double tw = 0, wid = 0, len = 0, thick = 0, cham = 0, gap3 = 0;
  rn([&] { tw = struct_->MemberWebThickness(IDmaster) * struct_->MemberScaleFactor(IDmaster); });
  rn([&] {
    wid = ctWidStif->NumericValue();
    len = ctLenStif->NumericValue();
    thick = ctThickStif->NumericValue();
    cham = BuiltChamfer();
    gap3 = ctGap3->NumericValue();
  });
  Vector3 px{}, nx{}, py{}, ny{};
  rn([&] {
    px = geom->MemberToWorld(IdStif, {1, 0, 0}, -1);
    nx = geom->MemberToWorld(IdStif, {-1, 0, 0}, -1);
    py = geom->MemberToWorld(IdStif, {0, 1, 0}, -1);
    ny = geom->MemberToWorld(IdStif, {0, -1, 0}, -1);
  });
  auto move = [&](Point3& p, const Vector3& d, double s) { rn([&] { struct_->MovePoint(p, d, s); }); };
  Point3 topOuter = StifOrigin;
  // Half the web measured along the turned plate: a web of 8 at 60 degrees gives 4 / 0.5 = 8.
  move(topOuter, py, (tw / 2) / c);
  if (!SlaveSideFlag) move(topOuter, py, t * thick);
  move(topOuter, py, wid);
  move(topOuter, px, Gap2Use);
  Point3 bottomOuter = topOuter;
  // The stiffener's length counts from the flange, so Gap 2 comes off it too. With 280 clear, gaps
  // of 10 and a length of 200, the smaller of 260 and 190 is taken.
  const double L = MainClearHeight - Gap2Use - Gap4Use < len - Gap2Use ? MainClearHeight - Gap2Use - Gap4Use
                                                                       : len - Gap2Use;
  move(bottomOuter, px, L);
  TopEdgeEnd = TopWebEnd = topOuter;
  BottomEdgeEnd = BottomWebEnd = bottomOuter;
  double webGap = gap3;
  if (skew != 0) {
    // The web gap is also measured along the turned plate and never falls below zero: a gap of 10
    // at 45 degrees with a 20 thick plate gives 14.1 - 20, hence 0.
    double g = gap3 / c;
    if (!SlaveSideFlag) g -= t * thick;
    webGap = g < 0 ? 0 : g;
  }
  Point3 ref = StifOrigin;
  move(ref, py, (tw / 2) / c);
  move(ref, py, t * thick);
  double yRef = 0;
  rn([&] { yRef = geom->WorldToMember(IdStif, ref, 0)[1]; });
  auto corner = [&](Point3& edgeEnd, Point3& webEnd, double gap, const Vector3& along) {
    // The gaps already clear the chamfer, so both ends fall on one point and contactWeld leaves
    // out the slanted direction for this corner.
    if (webGap + gap > cham) {
      move(edgeEnd, ny, wid - webGap);
      move(webEnd, ny, wid - webGap);
      return;
    }
    // With a width of 100, chamfer 25, gap 5 and web gap 10, the edge end moves 80 inwards, the
    // web end 90 inwards and 10 along: a slope of 45 degrees.
    move(edgeEnd, ny, wid - cham + gap);
    move(webEnd, ny, wid - webGap);
    double y = 0;
    rn([&] { y = geom->WorldToMember(IdStif, webEnd, 0)[1]; });
    // A web end beyond the reference point is pulled back to its y, and the step along the plate
    // then leaves the web gap out.
    if (yRef - y > 0) {
      move(webEnd, py, yRef - y);
      move(webEnd, along, cham - gap);
    } else {
      move(webEnd, along, cham - webGap - gap);
    }
  };
  corner(TopEdgeEnd, TopWebEnd, Gap2Use, px);
  // The lower corner steps along the opposite x, back towards the upper one.
  corner(BottomEdgeEnd, BottomWebEnd, Gap4Use, nx);
}

}  // namespace quistorben
