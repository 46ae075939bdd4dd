// The rib outlines: one position along the member, the automatic gaps and length, the eight outline points of each
// side of the web by section kind (parallel or sloped flanges, channels with sloped or parallel flanges), their
// conversion into each side's local system, and the corner cuts that close each side's vertex list.
#include <cmath>

#include "common/DrawingUnits.h"
#include "common/geometry/vector_helpers.h"
#include "host/PvexDocument.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/ribs/clZELK_ProfConRibs.h"

namespace quistorben {

using com::checked;

// Corner points of one side: Outer lies on the free edge, Inner on the web face, and each corner
// cut runs from its End point on the rib's end to its Web point on the web edge. The section rules
// fill them in model coordinates, and BuildRibOutlines then converts them in place.
struct clZELK_ProfConRibs::SidePoints {
  Point3 OuterUp{}, InnerUp{}, CutUpEnd{}, CutUpWeb{}, OuterLow{}, InnerLow{}, CutLowEnd{}, CutLowWeb{};
};

namespace {

// Moving a plane by s shifts it by s along its normal.
Plane4 ribMoved(Plane4 p, double s) {
  // A plane 100 along its normal has the term -100; moving it by 15 gives -115.
  p[3] -= s;
  return p;
}
Plane4 ribReversed(Plane4 p) {
  // The plane keeps its place but faces the other way, so a positive ribMoved afterwards shifts it
  // in the opposite direction.
  clZELK_ProfConRibs::invertPlane(p);
  return p;
}
Point3 ribMovedPoint(Point3 p, const Vector3& v, double s) {
  movePointByVector(p, v, s);
  return p;
}
bool parallelFlangeCode(int32_t c) { return (c >= 10 && c <= 24) || c == 30 || c == 39; }

}  // namespace

// For each position this finds the rib plane, settles the automatic sizes, lets the rule for the
// section type fill the side points, converts them to local coordinates and closes the outlines.
// It needs the member loaded and HeightIn computed, and it writes the settled GapUp, Length and
// GapLow back to the object.
void clZELK_ProfConRibs::BuildRibOutlines(double& StartD, std::vector<double>& SpaceD, std::vector<RibOutline>& A,
                                          std::vector<RibOutline>& B) {
  const Plane4 originPlane = geom_->PlaneThroughPoint(ProfParams->LocalFrame(3), ProfParams->LocalFrame(1));
  const int32_t code = struct_->MemberSectionType(ProfParams->MemberId());
  // One position only, whatever spacing the caller asked for.
  SpaceD.assign(1, 0.0);
  int n = static_cast<int>(SpaceD.size()) + 1;
  // The list {0} stands for no further position, so it yields one rib at StartD instead of two at
  // the same place.
  if (n == 2 && SpaceD[0] == 0) n = 1;
  if (n > 32767) throw com::ComError(6, "Overflow");
  A.assign(n, RibOutline{});
  B.assign(n, RibOutline{});
  std::vector<double> positions(n);
  positions[0] = StartD;
  for (int k = 1; k < n; ++k) positions[k] = positions[k - 1] + SpaceD[k - 1];
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(checked(gMacroEnv)->NewCoordSystem());
  double upBulge = 0, lowBulge = 0;

  for (int i = 0; i < n; ++i) {
    const RibPlane rp = GetRibPlane(positions[i]);
    const double h = HeightIn;
    // The order matters, since each automatic value uses the ones settled before it. With a clear
    // height of 180, Length 150 and GapLow 10, GapUp becomes 20.
    if (isGapUpAuto) GapUp = h - Length - GapLow;
    if (isLengthAuto) {
      const double r = h - GapUp - GapLow;
      const bool imperial = common::DrawingInInches();
      if (GapUp == 0 && GapLow == 0) {
        // A rib that fills the whole height is cut down to a whole number so that it cannot come
        // out longer than the clear height: 180.7 gives 180. With a gap there is room to round to
        // the nearest, so 180.7 gives 181. Inch drawings keep the exact value.
        Length = imperial ? h : std::trunc(r);
      } else {
        Length = imperial ? r : std::nearbyint(r);
      }
    }
    if (isGapLowAuto) GapLow = h - Length - GapUp;

    // The channel rules fill b alone, so for the codes 37, 38 and 42 side A keeps zero points and
    // its outline has no shape.
    SidePoints a, b;
    double angleUp = 0, angleLow = 0;
    bool ruled = true;
    if (parallelFlangeCode(code)) {
      parallelFlanges(rp, a, b, angleUp, angleLow);
    } else if (code == 25 || code == 40) {
      slopedFlanges(rp, code, originPlane, a, b, angleUp, angleLow);
    } else if (code == 38) {
      slopedChannel(rp, b, angleUp, angleLow);
    } else if (code == 37 || code == 42) {
      parallelChannel(rp, b, angleUp, angleLow);
    } else {
      ruled = false;
    }
    if (!ruled)
      throw com::ComError(com::E_FAIL, "No rib outline rule for the section type code " + std::to_string(code));

    const Vector3 N = PlaneToVect(rp.plane);
    // The insertion points are saved in model coordinates before toLocal turns the same fields
    // into the local origin.
    A[i].insPt = a.OuterLow;
    B[i].insPt = b.OuterLow;
    A[i].Normal = B[i].Normal = N;
    A[i].Direct = B[i].Direct = rp.UpVector;
    auto toLocal = [&](SidePoints& s) {
      // Local x runs up the rib and y along the side direction, with the lower outer corner as
      // origin. Side B lies against the side direction, so its web corners have positive y and
      // those of side A negative y.
      cs->SetFromAxes(s.OuterLow, rp.UpVector, rp.SideVector);
      for (Point3* p : {&s.OuterLow, &s.OuterUp, &s.InnerUp, &s.InnerLow, &s.CutUpWeb, &s.CutUpEnd, &s.CutLowWeb,
                        &s.CutLowEnd})
        cs->PointToLocal(*p, 0);
    };
    toLocal(a);
    toLocal(b);
    cornerCuts(a, b, angleUp, angleLow, upBulge, lowBulge, A[i], B[i]);
  }
}

namespace {

// The eight points of one side whose two ends are straight, on the given end planes; sigma −1 on side B, +1 on A.
struct StraightEnds {
  Plane4 web, outer, low, up;
};

}  // namespace

void clZELK_ProfConRibs::parallelFlanges(const RibPlane& rp, SidePoints& a, SidePoints& b, double& angleUp,
                                         double& angleLow) {
  isFlangeCutUp = isFlangeCutLow = false;
  angleUp = angleLow = 0;
  const double C = CornerCutValue;
  auto side = [&](SidePoints& s, const Plane4& web, double sigma) {
    const Plane4 outer = ribMoved(web, Width);
    Plane4 low = ribMoved(ProfParams->HPlane(1), GapLow);
    // The upper end is measured from the lower one before any clearance is taken off, then turned
    // to face down into the rib.
    Plane4 up = ribReversed(ribMoved(low, Length));
    if (GapUp == 0 && GapLow == 0) {
      // Both end planes face into the rib, so each shift shortens it. With the flange face at 10,
      // Length 180 and Clearance 2, the ends move from 10 and 190 to 11 and 189.
      up = ribMoved(up, Clearance / 2);
      low = ribMoved(low, Clearance / 2);
    }
    s.OuterUp = geom_->IntersectThreePlanes(rp.plane, outer, up);
    s.InnerUp = geom_->IntersectThreePlanes(rp.plane, web, up);
    s.CutUpEnd = ribMovedPoint(s.InnerUp, rp.SideVector, sigma * C);
    s.CutUpWeb = ribMovedPoint(s.InnerUp, rp.UpVector, -C);
    s.OuterLow = geom_->IntersectThreePlanes(rp.plane, outer, low);
    s.InnerLow = geom_->IntersectThreePlanes(rp.plane, web, low);
    s.CutLowEnd = ribMovedPoint(s.InnerLow, rp.SideVector, sigma * C);
    s.CutLowWeb = ribMovedPoint(s.InnerLow, rp.UpVector, C);
  };
  side(b, ProfParams->VPlane(2), -1);
  side(a, ProfParams->VPlane(1), 1);
}

// Applies the side B rule of parallelFlanges to a section with a flange on one side of the web.
// The ends are square, so no flange cut is flagged and both angles are 0.
void clZELK_ProfConRibs::parallelChannel(const RibPlane& rp, SidePoints& b, double& angleUp, double& angleLow) {
  const double C = CornerCutValue;
  const Plane4 web = ProfParams->VPlane(2);
  const Plane4 outer = ribMoved(web, Width);
  Plane4 low = ribMoved(ProfParams->HPlane(1), GapLow);
  Plane4 up = ribReversed(ribMoved(low, Length));
  if (GapUp == 0 && GapLow == 0) {
    up = ribMoved(up, Clearance / 2);
    low = ribMoved(low, Clearance / 2);
  }
  b.OuterUp = geom_->IntersectThreePlanes(rp.plane, outer, up);
  b.InnerUp = geom_->IntersectThreePlanes(rp.plane, web, up);
  b.CutUpEnd = ribMovedPoint(b.InnerUp, rp.SideVector, -C);
  b.CutUpWeb = ribMovedPoint(b.InnerUp, rp.UpVector, -C);
  b.OuterLow = geom_->IntersectThreePlanes(rp.plane, outer, low);
  b.InnerLow = geom_->IntersectThreePlanes(rp.plane, web, low);
  b.CutLowEnd = ribMovedPoint(b.InnerLow, rp.SideVector, -C);
  b.CutLowWeb = ribMovedPoint(b.InnerLow, rp.UpVector, C);
  isFlangeCutUp = isFlangeCutLow = false;
  angleUp = angleLow = 0;
}

namespace {

// What one side of a sloped-flange rule needs.
struct SlopeSide {
  // The web face the rib stands against, and the flange edge face where the tip level is taken.
  Plane4 web, edge;
  double sigma;       // −1 side B, +1 side A
  bool sideB;         // flags, angles and cut planes are set on side B only
  bool faceOrderB;    // the face normals' cross-product order of side B
};

}  // namespace

// One side of a section with sloped inner flange faces: the levels of the faces at the web and at the tips, the
// faces themselves in the rib plane, and each end either straight or following its face.
static void ribSlopedSide(host::ZeLMGeometryService& geom, host::ZeLMProfileGeometry& prof,
                          const clZELK_ProfConRibs::RibPlane& rp, const SlopeSide& side, double slopeAngle,
                          double webRise, double tipDrop, const clZELK_ProfConRibs& ribs, Point3 (&pts)[8],
                          bool& flagUp, bool& flagLow, Plane4& cutUp, Plane4& cutLow, double& angleUp,
                          double& angleLow) {
  const double C = ribs.CornerCutValue;
  // The HPlane faces stand for the flange at its nominal thickness. Towards the web the flange is
  // thicker, so the level moves into the clear space; towards the tip it moves out of it.
  const Plane4 upWeb = ribMoved(prof.HPlane(2), webRise);
  const Plane4 lowWeb = ribMoved(prof.HPlane(1), webRise);
  const Plane4 upTip = ribMoved(prof.HPlane(2), -tipDrop);
  const Plane4 lowTip = ribMoved(prof.HPlane(1), -tipDrop);
  const Plane4 outer = ribMoved(side.web, ribs.Width);
  // Gaps count from the tip level, the widest clear height, which is also where HeightIn is
  // measured.
  const Plane4 lowEnd = ribMoved(lowTip, ribs.GapLow);
  const Plane4 upEnd = ribReversed(ribMoved(lowEnd, ribs.Length));
  if (side.sideB) {
    // Planes for trimming an end that follows the flange but keeps a gap; CreateRib uses them in
    // plate mode when the matching flag is set.
    cutUp = ribReversed(ribMoved(upTip, ribs.GapUp));
    cutLow = ribReversed(ribMoved(lowTip, ribs.GapLow));
  }
  const Vector3 N = PlaneToVect(rp.plane);
  const Point3 upTipPt = geom.IntersectThreePlanes(rp.plane, side.edge, upTip);
  const Point3 upWebPt = geom.IntersectThreePlanes(rp.plane, side.web, upWeb);
  const Point3 lowTipPt = geom.IntersectThreePlanes(rp.plane, side.edge, lowTip);
  const Point3 lowWebPt = geom.IntersectThreePlanes(rp.plane, side.web, lowWeb);
  const Vector3 upSlope = geom.VectorBetween(upWebPt, upTipPt);
  const Vector3 lowSlope = geom.VectorBetween(lowWebPt, lowTipPt);
  // The face contains the slope line and the rib plane's normal. The slope runs the opposite way
  // on the other side of the web, so the product order is swapped there to keep the face looking
  // into the rib; the clearance shift below depends on that.
  Plane4 upFace = geom.PlaneThroughPoint(
      upWebPt, side.faceOrderB ? geom.CrossProduct(upSlope, N) : geom.CrossProduct(N, upSlope));
  Plane4 lowFace = geom.PlaneThroughPoint(
      lowWebPt, side.faceOrderB ? geom.CrossProduct(N, lowSlope) : geom.CrossProduct(lowSlope, N));
  const double upRise = std::fabs(geom.PointPlaneDistance(upWeb, upTipPt));
  const double lowRise = std::fabs(geom.PointPlaneDistance(lowWeb, lowTipPt));
  // Clearance is taken off only when both ends follow their flange faces; one straight end leaves
  // both faces where they are.
  if (ribs.GapUp <= upRise && ribs.GapLow <= lowRise) {
    upFace = ribMoved(upFace, ribs.Clearance / 2);
    lowFace = ribMoved(lowFace, ribs.Clearance / 2);
  }
  // pts: OuterUp, InnerUp, CutUpEnd, CutUpWeb, OuterLow, InnerLow, CutLowEnd, CutLowWeb. One flange's four from
  // `first`: straight at the flange's end where its gap stands above the face's rise, else following the face; the
  // cut at the web `alongWeb` up the web.
  const auto flangeEnd = [&](int first, double gap, double rise, const Plane4& end, const Plane4& face,
                             const Vector3& slope, double alongWeb, bool& flag, double& angle) {
    // With a rise of 13.3, a gap of 15 ends the rib straight, a gap of 5 follows the face and
    // flags a flange cut, and a gap of 0 follows the face without a cut. A gap equal to the rise
    // still follows the face.
    const bool straight = gap > rise;
    pts[first] = geom.IntersectThreePlanes(rp.plane, outer, straight ? end : face);
    pts[first + 1] = geom.IntersectThreePlanes(rp.plane, side.web, straight ? end : face);
    // The cut length C is measured along the rib's actual end: square to the web on a straight
    // end, along the slope from web to tip otherwise.
    pts[first + 2] = straight ? ribMovedPoint(pts[first + 1], rp.SideVector, side.sigma * C)
                              : ribMovedPoint(pts[first + 1], slope, C);
    if (side.sideB) {
      flag = !straight && gap > 0;
      angle = straight ? 0 : slopeAngle;
    }
    pts[first + 3] = ribMovedPoint(pts[first + 1], rp.UpVector, alongWeb);
  };
  flangeEnd(0, ribs.GapUp, upRise, upEnd, upFace, upSlope, -C, flagUp, angleUp);
  flangeEnd(4, ribs.GapLow, lowRise, lowEnd, lowFace, lowSlope, C, flagLow, angleLow);
}

namespace {
void ribFromArray(const Point3 (&pts)[8], Point3& OuterUp, Point3& InnerUp, Point3& CutUpEnd, Point3& CutUpWeb,
                  Point3& OuterLow, Point3& InnerLow, Point3& CutLowEnd, Point3& CutLowWeb) {
  // The index order has to match the one in which flangeEnd fills the array.
  OuterUp = pts[0];
  InnerUp = pts[1];
  CutUpEnd = pts[2];
  CutUpWeb = pts[3];
  OuterLow = pts[4];
  InnerLow = pts[5];
  CutLowEnd = pts[6];
  CutLowWeb = pts[7];
}
}  // namespace

void clZELK_ProfConRibs::slopedFlanges(const RibPlane& rp, int32_t code, const Plane4& originPlane, SidePoints& a,
                                       SidePoints& b, double& angleUp, double& angleLow) {
  // Code 25 has a fixed slope, and 7.97 degrees is the angle whose tangent is 0.14; code 40 takes
  // its pair from the section height.
  double slope = 0.14, slopeAngle = 7.97;
  if (code == 40) std::tie(slope, slopeAngle) = ribFlangeSlopeByHeight(ProfParams->HPlane(0), ProfParams->HPlane(3));
  const Plane4 v2 = ProfParams->VPlane(2), v3 = ProfParams->VPlane(3);
  Plane4 quarter = originPlane;
  // The nominal thickness sits halfway between the middle of the section and the flange edge. With
  // the origin plane at 0, web face at -5 and edge at -100, the quarter plane is at -50; slope
  // 0.14 then gives a web rise of 6.3 and a tip drop of 7.
  quarter[3] -= std::fabs(originPlane[3] - v3[3]) / 2;
  const double webRise = slope * std::fabs(quarter[3] - v2[3]);
  const double tipDrop = slope * std::fabs(quarter[3] - v3[3]);
  Point3 pts[8];
  ribSlopedSide(*geom_, *ProfParams, rp, SlopeSide{v2, v3, -1, true, true}, slopeAngle, webRise, tipDrop, *this, pts,
                isFlangeCutUp, isFlangeCutLow, FlangeCutPlaneUp, FlangeCutPlaneLow, angleUp, angleLow);
  ribFromArray(pts, b.OuterUp, b.InnerUp, b.CutUpEnd, b.CutUpWeb, b.OuterLow, b.InnerLow, b.CutLowEnd, b.CutLowWeb);
  // Side A reuses the same flags, cut planes and angles but leaves them as side B set them.
  ribSlopedSide(*geom_, *ProfParams, rp, SlopeSide{ProfParams->VPlane(1), ProfParams->VPlane(0), 1, false, false},
                slopeAngle, webRise, tipDrop, *this, pts, isFlangeCutUp, isFlangeCutLow, FlangeCutPlaneUp,
                FlangeCutPlaneLow, angleUp, angleLow);
  ribFromArray(pts, a.OuterUp, a.InnerUp, a.CutUpEnd, a.CutUpWeb, a.OuterLow, a.InnerLow, a.CutLowEnd, a.CutLowWeb);
}

void clZELK_ProfConRibs::slopedChannel(const RibPlane& rp, SidePoints& b, double& angleUp, double& angleLow) {
  const auto [slope, slopeAngle] = ribFlangeSlopeByHeight(ProfParams->HPlane(0), ProfParams->HPlane(3));
  angleUp = angleLow = slopeAngle;
  const Plane4 v0 = ProfParams->VPlane(0), v2 = ProfParams->VPlane(2), v3 = ProfParams->VPlane(3);
  Plane4 mid = v0;
  // The nominal thickness sits at half the flange width here. V0 and v3 face opposite ways, hence
  // the sums: with terms 0 and -80 the middle plane gets 40, and a web face at -8 lies 32 from it.
  // Slope 0.08 gives a web rise of 2.56 and a tip drop of 3.2.
  mid[3] += std::fabs(v0[3] + v3[3]) / 2;
  const double webRise = slope * std::fabs(v2[3] + mid[3]);
  const double tipDrop = slope * std::fabs(v3[3] + mid[3]);
  Point3 pts[8];
  ribSlopedSide(*geom_, *ProfParams, rp, SlopeSide{v2, v3, -1, true, true}, slopeAngle, webRise, tipDrop, *this, pts,
                isFlangeCutUp, isFlangeCutLow, FlangeCutPlaneUp, FlangeCutPlaneLow, angleUp, angleLow);
  ribFromArray(pts, b.OuterUp, b.InnerUp, b.CutUpEnd, b.CutUpWeb, b.OuterLow, b.InnerLow, b.CutLowEnd, b.CutLowWeb);
}

void clZELK_ProfConRibs::cornerCuts(const SidePoints& a, const SidePoints& b, double angleUp, double angleLow,
                                    double& upBulge, double& lowBulge, RibOutline& outA, RibOutline& outB) const {
  if (CornerCutType == 0) {
    // A bulge is the tangent of a quarter of the arc's angle. A square end gives tan(22.5°), about
    // 0.414; a slope angle of 7.97 widens the arc to 97.97 degrees and gives about 0.456. Any type
    // other than 0 or 1 keeps the values passed in.
    upBulge = std::tan(((angleUp + 90) / 180) * pi_ * 0.25);
    lowBulge = std::tan(((angleLow + 90) / 180) * pi_ * 0.25);
  } else if (CornerCutType == 1) {
    upBulge = lowBulge = 0;
  }
  auto v = [](const Point3& p, double bulge = 0) { return RibVertex{p[0], p[1], bulge}; };
  auto list = [&](const SidePoints& s, double sign) {
    std::vector<RibVertex> l;
    // The vertices run from the lower outer corner along the lower end, up the web and back to the
    // upper outer corner. GenFlatRib picks them by index, so order and count must stay in step
    // with its tables. On side B with Width 80, Length 180 and a cut of 15, square ends give
    // (0,0), (0,65), (15,80), (165,80), (180,65), (180,0).
    if (isCornerCutLow && isCornerCutUp) {
      l = {v(s.OuterLow), v(s.CutLowEnd, sign * lowBulge), v(s.CutLowWeb), v(s.CutUpWeb, sign * upBulge),
           v(s.CutUpEnd), v(s.OuterUp)};
    } else if (isCornerCutLow) {
      l = {v(s.OuterLow), v(s.CutLowEnd, sign * lowBulge), v(s.CutLowWeb), v(s.InnerUp), v(s.OuterUp)};
    } else if (isCornerCutUp) {
      l = {v(s.OuterLow), v(s.InnerLow), v(s.CutUpWeb, sign * upBulge), v(s.CutUpEnd), v(s.OuterUp)};
    } else {
      l = {v(s.OuterLow), v(s.InnerLow), v(s.InnerUp), v(s.OuterUp)};
    }
    // The closing vertex brings even an uncut outline to five entries, the number CreateRib needs
    // for its corner points.
    l.push_back(RibVertex{l[0][0], l[0][1], 0});
    return l;
  };
  // Side A mirrors side B across the web, so its arcs turn the other way and take the opposite
  // sign.
  outA.PolyArr = list(a, -1);
  outB.PolyArr = list(b, 1);
}

}  // namespace quistorben
