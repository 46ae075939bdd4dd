// StifCleBBW: where the stiffener lies, the plates fitted between the main member's flanges with their chamfers at
// the web, the one-flange cut, and the projection helpers.
#include <algorithm>
#include <cmath>

#include "common/geometry/vector_helpers.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stiffener_connection/UprightMemberFrames.h"

namespace quistorben {

using com::checked;

namespace {

// Moving a plane by s shifts it by s along its normal.
Plane4 stifMoved(Plane4 p, double s) {
  // The fourth term is the negative distance along a unit normal: {0, 0, 1, -10} is z = 10, and
  // moving it by 5 gives -15, so z = 15.
  p[3] -= s;
  return p;
}

// CreateStiffenerPlate applies this test to the secondary member. Code 1004 counts here but not in
// the code comparisons made elsewhere in this file.
bool stifChannelCode(int32_t c) { return c == 37 || c == 38 || c == 42 || c == 1004; }

// Two outline vertices closer than this are one: a chamfer clipped at the outer edge meets its corner there.
constexpr double kSameVertex = 1e-9;

}  // namespace

// Creates no plate: it refreshes the web, flange and scale fields of both members, works out the
// stiffener's origin and normal in the main member's coordinates, and returns the current IdStif
// unchanged. Results go out through the pointers, and a null pointer skips that result.
int32_t clZELM_QuistorbenBBW::CreateStiffener(int16_t reverse, int16_t LocA, double OffVal, Point3* OriSt,
                                              Vector3* Normal, int16_t* SlaveSide, int16_t* V_paral_Z,
                                              int16_t* flagV) {
  if (reverse != 0 || LocA != 4)
    throw com::ComError(com::E_INVALIDARG, "Only the stiffener offset from the secondary member's web is supported");
  Point3 a{}, b{}, c{}, d{};
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  struct_->MemberSectionGeometry(IDmaster, a, b, c, d, vY, vPY, vZ, vPZ);
  SFM = struct_->MemberScaleFactor(IDmaster);
  Web = struct_->MemberWebThickness(IDmaster);
  M_Flange = struct_->MemberFlangeThickness(IDmaster) * SFM;
  vY *= SFM;
  vPY *= SFM;
  vZ *= SFM;
  vPZ *= SFM;
  Web *= SFM;
  // ToModelLength must get the scaled web, so this stays after the multiplication; WebSR below
  // depends on the same order.
  WebR = utils->ToModelLength(Web, 0, -1);
  double sY = 0, sPY = 0, sZ = 0, sPZ = 0;
  struct_->MemberSectionGeometry(IdSlave, a, b, c, d, sY, sPY, sZ, sPZ);
  SFS = struct_->MemberScaleFactor(IdSlave);
  WebS = struct_->MemberWebThickness(IdSlave);
  S_Flange = struct_->MemberFlangeThickness(IdSlave) * SFS;
  WebS *= SFS;
  WebSR = utils->ToModelLength(WebS, 0, -1);

  const int16_t side = SlaveSideFlag ? 1 : -1;
  const Vector3 zm = geom->MemberToMember(IDmaster, IdSlave, {0, 0, 1}, -1);
  // Rounding makes this a coarse test: the main member's z counts as parallel to the slave's when
  // its component exceeds 0.5, that is, within 60 degrees.
  const int16_t parallel = std::nearbyint(std::fabs(zm[2])) == 1 ? 1 : 0;
  const Vector3 u = geom->MemberToMember(IdSlave, IDmaster, parallel == 1 ? Vector3{0, 0, 1} : Vector3{0, 1, 0}, -1);
  const auto vertical = static_cast<int16_t>(std::nearbyint(u[2]));
  // This is the plane z = vZ - M_Flange, one flange thickness inside vZ; both values are already
  // scaled.
  const Plane4 FlanTM = geom->SetPlane(0, 0, 1, -(vZ - M_Flange));
  const Plane4 WebM = geom->SetPlane(0, 1, 0, 0);
  const double s = SlaveEndFlag ? -1 : 1;
  Plane4 stifPlane{};
  Vector3 n{};
  // The plane and its normal are chosen together, so that for a positive OffVal the normal points
  // from the slave's axis towards the plane. With parallel, vertical and s all 1 and OffVal 50,
  // the plane is y = 50 and the normal +y; with s = -1 they are y = -50 and -y.
  if (parallel == 1) {
    stifPlane = vertical == 1 ? Plane4{0, 1, 0, -s * OffVal} : Plane4{0, 1, 0, s * OffVal};
    n = vertical == 1 ? Vector3{0, s, 0} : Vector3{0, -s, 0};
  } else {
    stifPlane = vertical == 1 ? Plane4{0, 0, 1, s * OffVal} : Plane4{0, 0, 1, -s * OffVal};
    n = vertical == 1 ? Vector3{0, 0, -s} : Vector3{0, 0, s};
  }
  const Plane4 varWebS = geom->PlaneMemberToMember(IdSlave, IDmaster, stifPlane);
  // The origin is the point shared by the main member's y = 0 plane, the flange plane and the
  // offset plane, which had to be brought into the main member's coordinates first.
  Point3 origin = geom->IntersectThreePlanes(WebM, FlanTM, varWebS);
  {
    std::shared_ptr<host::ZeLMPartGeometry> sec = checked(checked(gMacroEnv)->NewPartGeometry());
    sec->BindId(IdSlave, 0);
    const int16_t code = sec->SectionTypeCode();
    if (code == 37 || code == 38 || code == 42) {
      Point3 P = geom->MemberToMember(IDmaster, IdSlave, origin, 0);
      const double Q = (sec->WebThickness() - sec->SectionOffsetY()) * sec->ScaleFactor();
      // For these sections the y found so far only selects the case and is then replaced. With a
      // web of 8, a section offset of 20, scale 1 and a thickness of 10, Q is -12, so y becomes
      // -12 on the positive side and -2 otherwise.
      P[1] = P[1] > 0 ? Q : Q + ctThickStif->NumericValue();
      origin = geom->MemberToMember(IdSlave, IDmaster, P, 0);
    }
  }
  // Coordinate conversions here pass -1 with a direction and 0 with a point; keep the pairing when
  // adding calls.
  const Vector3 normal = geom->MemberToMember(IdSlave, IDmaster, n, -1);
  utils->SetStructureService(struct_);
  if (SlaveSide) *SlaveSide = side;
  if (V_paral_Z) *V_paral_Z = parallel;
  if (flagV) *flagV = vertical;
  if (OriSt) *OriSt = origin;
  if (Normal) *Normal = normal;
  return IdStif;
}

// Shortens the plate to the length in ctLenStif when OneFlange is set; otherwise the plate stays
// as it is.
void clZELM_QuistorbenBBW::cutPlate(int32_t PlID, bool OneFlange) {
  std::shared_ptr<host::ZeLMPartGeometry> main = checked(checked(gMacroEnv)->NewPartGeometry());
  main->BindId(IDmaster, 0);
  if (!OneFlange) return;
  Point3 P = main->ReferencePoint();
  // The plate hangs from the upper flange, upper in the world however the main beam was drawn.
  Vector3 Z = geom->MemberToWorld(IDmaster, {0, 0, 1}, -1);
  const double k = main->ScaleFactor();
  // From the reference point up to the inner face of the upper flange, then down by the wanted
  // length: with a height of 300, flanges of 10 and a length of 100, the cut lies at 140 - 100 =
  // 40 above the reference point.
  struct_->MovePoint(P, Z, (main->SectionHeight() * k - 2 * main->FlangeThickness() * k) / 2);
  struct_->MovePoint(P, Z, -ctLenStif->NumericValue());
  // Z is turned downwards only after both moves, which need it pointing up. The cut takes its
  // point and normal in the plate's own coordinates, hence the two conversions.
  invertVector(Z);
  P = geom->WorldToMember(PlID, P, 0);
  Z = geom->WorldToMember(PlID, Z, -1);
  struct_->CutPartByPlane(PlID, P, Z, idc);
}

// Puts p + t * v into the plane equation and solves for t, so the length of v does not matter.
// From (0, 0, 5) along z to the plane z = 20, t is 15. A direction parallel to the plane gives an
// empty vector, so callers must check the size before indexing.
std::vector<double> clZELM_QuistorbenBBW::ProjectPointByVector(const Point3& p, const Vector3& v,
                                                               const Plane4& plane) {
  const double den = plane[0] * v[0] + plane[1] * v[1] + plane[2] * v[2];
  if (den == 0) return {};
  const double t = -(plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3]) / den;
  return {p[0] + t * v[0], p[1] + t * v[1], p[2] + t * v[2]};
}

Point3 clZELM_QuistorbenBBW::Project_point(const Point3& point, const Plane4& plane) {
  return common::Project_point(*geom, *struct_, point, plane, ProjectFailure::GoOn);
}

// Bounds the plate by four planes (two flange edges, the web face and the outer edge) and lets
// CreatePlateFromEdges build it. StifSkewShift and StifOnSideA are read there, so each branch sets
// them before the call. PlatePlane is passed by reference and may come back moved.
void clZELM_QuistorbenBBW::CreateStiffenerPlate(int32_t idMaster, int32_t idCon, Plane4& PlatePlane,
                                                double thickness, int32_t, int32_t side, double chamfer,
                                                double clearance, int32_t, double, const std::string& material,
                                                int32_t partIndex, int32_t& plateId, double width,
                                                const Vector3& SlaveDir, bool mirror) {
  const double delta = Pi / 2 - XAxisAngle;
  // The width is measured along the skewed plate, while the outer plane is offset square to the
  // web: at an XAxisAngle of 60 degrees, a width of 100 gives 86.6.
  const double OuterDist = std::cos(delta) * width;
  std::shared_ptr<host::ZeLMProfileGeometry> prof = checked(checked(gMacroEnv)->NewProfileGeometry());
  prof->Load(idMaster, 0);
  Plane4 F1 = PlatePlane, F2 = PlatePlane;
  // F1 and F2 stand for the plate's two faces; side decides which of them is moved away from
  // PlatePlane by the thickness.
  if (side == 1) F1[3] -= thickness;
  if (side == 2) F2[3] += thickness;
  // The main member's faces counted upright: which side of its web a plate stands on (side A or B) decides which
  // way its skewed outline is shifted, so it is read from where the member stands, not from how it was described (a
  // main beam rolled a half turn had its near plate shifted 5.77 along the web and welded a fourth time).
  const auto H = [&](int16_t k) { return prof->HPlane(UprightFace(*geom, idMaster, k)); };
  const auto V = [&](int16_t k) { return prof->VPlane(UprightFace(*geom, idMaster, k)); };
  const Plane4 H1 = H(1), H2 = H(2);
  const Plane4 V0 = V(0), V1 = V(1), V2 = V(2), V3 = V(3);
  const Point3 K11 = geom->IntersectThreePlanes(H1, F1, V1);
  const Point3 K21 = geom->IntersectThreePlanes(H2, F1, V1);
  const Point3 K12 = geom->IntersectThreePlanes(H1, F2, V1);
  const Point3 K22 = geom->IntersectThreePlanes(H2, F2, V1);
  Plane4 reference = V2;
  // V1 and V2 face opposite ways, so half the sum of their fourth terms is half the web: with both
  // at -5, the reference moves to 0, the middle of the web.
  reference[3] += std::fabs(V1[3] + V2[3]) / 2;
  const int16_t code = prof->SectionTypeCode();
  // Rounded to three decimals so that numerical noise on a height of exactly 300 cannot push it
  // past the 300 limit below.
  const double h = std::nearbyint(1000 * std::fabs(prof->HPlane(0)[3] + prof->HPlane(3)[3])) / 1000;
  bool channel = false;
  double slope = 0;
  if (code == 25) {
    slope = 0.14;
  } else if (code == 40) {
    slope = h <= 300 ? 0.08 : 0.05;
  } else if (code == 38) {
    channel = true;
    reference = V1;
    slope = h <= 300 ? 0.08 : 0.05;
  } else if (code == 37 || code == 42) {
    channel = true;
    reference = V2;
  }
  // Gives the plane halfway between the flange's edge and the reference: an edge at 100 and a
  // reference at 0 give 50. With opposite normals the fourth terms are added, with like normals
  // subtracted.
  auto thicknessLine = [&](Plane4 v) {
    if (geom->AngleBetween(PlaneToVect(v), PlaneToVect(reference)) > Pi / 2) {
      v[3] += std::fabs(v[3] + reference[3]) / 2;
    } else {
      v[3] += std::fabs(v[3] - reference[3]) / 2;
    }
    return v;
  };
  const Plane4 lineB = thicknessLine(V3);
  Plane4 Low{}, Up{};
  // When the plate leans against the flanges, its two faces and the flanges form a parallelogram.
  // Ends cut square through the corners of the shorter diagonal stay between the flanges over the
  // whole thickness. Both planes get normals pointing towards each other, which the clearance step
  // relies on.
  if (prof->PointDistance(K11, K22) < prof->PointDistance(K21, K12)) {
    Low = geom->PlaneThroughPoint(K11, geom->VectorBetween(K11, K21));
    Up = geom->PlaneThroughPoint(K22, geom->VectorBetween(K22, K12));
  } else {
    Low = geom->PlaneThroughPoint(K12, geom->VectorBetween(K12, K22));
    Up = geom->PlaneThroughPoint(K21, geom->VectorBetween(K21, K11));
  }
  // Copied before the first sloped call, so that side A starts from the untilted planes and does
  // not get the clearance twice.
  Plane4 LowA = Low, UpA = Up;
  // Tilts both edges about their points on the given line to follow the flange slope: at L = 200
  // and a slope of 0.08, the far point moves by 16. The clearance then moves both planes inwards.
  // It is applied only here, so the call is needed even when the slope is 0.
  auto sloped = [&](Plane4& low, Plane4& up, const Plane4& line, const Vector3& along) {
    const Point3 Q1 = geom->IntersectThreePlanes(PlatePlane, low, line);
    const Point3 Q2 = geom->IntersectThreePlanes(PlatePlane, up, line);
    const double L = prof->PointDistance(Q1, Q2);
    Point3 Q2m = Q2, Q1m = Q1;
    prof->MovePointAlong(Q2m, along, L * slope);
    low = geom->PlaneThroughPoint(Q1, geom->VectorBetween(Q1, Q2m));
    prof->MovePointAlong(Q1m, along, L * slope);
    up = geom->PlaneThroughPoint(Q2, geom->VectorBetween(Q2, Q1m));
    low[3] -= clearance;
    up[3] -= clearance;
  };
  sloped(Low, Up, lineB, PlaneToVect(V2));
  int32_t id = 0;
  if (channel) {
    const Plane4 Outer = stifMoved(V2, OuterDist);
    StifSkewShift = delta >= 0;
    StifOnSideA = false;
    id = CreatePlateFromEdges(Low, Up, V2, Outer, PlatePlane, thickness, chamfer, side, 0, material, partIndex,
                              mirror);
  } else if (geom->AngleBetween(SlaveDir, PlaneToVect(V2)) < Pi / 2) {
    sloped(LowA, UpA, thicknessLine(V0), PlaneToVect(V1));
    const Plane4 Outer = stifMoved(V1, OuterDist);
    StifSkewShift = SlaveAtStart ? delta < 0 : delta >= 0;
    StifOnSideA = true;
    // The web plane on this side faces the other way, so the edges are passed in swapped order to
    // keep the outline turning in the same sense.
    id = CreatePlateFromEdges(UpA, LowA, V1, Outer, PlatePlane, thickness, chamfer, side, 0, material, partIndex,
                              mirror);
  } else {
    const Plane4 Outer = stifMoved(V2, OuterDist);
    StifSkewShift = SlaveAtStart ? delta >= 0 : delta < 0;
    StifOnSideA = false;
    if (stifChannelCode(struct_->MemberSectionType(IdSlave))) {
      Point3 p = geom->PlanePoint(PlatePlane);
      // A secondary member with a channel code has the plate moved past its web: a web of 8 and a
      // plate of 10 give 18. The edge planes above were worked out before this move.
      struct_->MovePoint(p, PlaneToVect(SlavePart->FaceItem(0, 1)),
                         SlavePart->WebThickness() * SlavePart->ScaleFactor() + thickness);
      PlatePlane = geom->PlaneThroughPoint(p, PlaneToVect(PlatePlane));
    }
    id = CreatePlateFromEdges(Low, Up, V2, Outer, PlatePlane, thickness, chamfer, side, 0, material, partIndex,
                              mirror);
  }
  struct_->AddPartToConnection(idCon, id);
  plateId = id;
}

// Slides the origin along the plate's own y until the deeper corner of its web edge touches the
// far web face. Both directions must have a length, since they are normalised by division.
void clZELM_QuistorbenBBW::seatOnFarWebFace(Point3& origin, const Vector3& xdir, const Vector3& zdir, double webEdge,
                                            double thickness, const Plane4& nearFace) {
  // The far face: the near one's plane carried across the web, its normal turned round (out of the web again).
  const double tw = MasterPart->WebThickness() * MasterPart->ScaleFactor();
  const Vector3 n = PlaneToVect(nearFace);
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  const auto depth = [&](const Point3& p) {  // how far a point lies inside the far face (into the web), > 0 in it
    // On the near face the plane term is 0 and the depth is the full web; on the far face it is 0,
    // and beyond it negative. With a web of 10, a point 3 past the far face gives -3.
    return (n[0] * p[0] + n[1] * p[1] + n[2] * p[2] + nearFace[3]) / len + tw;
  };
  // The plate's own y (z × x) and the two corners of its web edge: on its contour plane and its thickness off it.
  const double xl = std::sqrt(xdir[0] * xdir[0] + xdir[1] * xdir[1] + xdir[2] * xdir[2]);
  const double zl = std::sqrt(zdir[0] * zdir[0] + zdir[1] * zdir[1] + zdir[2] * zdir[2]);
  const Vector3 x{xdir[0] / xl, xdir[1] / xl, xdir[2] / xl}, z{zdir[0] / zl, zdir[1] / zl, zdir[2] / zl};
  const Vector3 y{z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
  Point3 onPlane{}, offPlane{};
  for (int k = 0; k < 3; ++k) {
    onPlane[k] = origin[k] + webEdge * y[k];
    offPlane[k] = onPlane[k] + thickness * z[k];
  }
  // A skewed plate reaches the face with one corner first, so the larger depth is the one brought
  // to zero; the other corner stays clear of the web.
  const double deepest = std::max(depth(onPlane), depth(offPlane));
  // Moved along its own y (in its plane), the edge goes into or out of the far face at this rate.
  const double rate = (n[0] * y[0] + n[1] * y[1] + n[2] * y[2]) / len;
  // Nothing to do when the edge is already seated; and when y runs along the face, no slide can
  // change the depth and the division below would blow up.
  if (std::fabs(deepest) <= 1e-9 || std::fabs(rate) < 1e-12) return;
  // Solves deepest + by * rate = 0: a depth of 2 at a rate of -0.5 needs a slide of 4.
  const double by = -deepest / rate;
  for (int k = 0; k < 3; ++k) origin[k] += by * y[k];
}

// Intersects the planes into a chamfered six-point outline, converts it to plate coordinates,
// shifts the origin for the skew and creates the contour plate. The mirror call places the second
// plate across the web and stores its results in the DoubleStif fields.
int32_t clZELM_QuistorbenBBW::CreatePlateFromEdges(const Plane4& E1, const Plane4& E2, const Plane4& WebPl,
                                                   const Plane4& Outer, const Plane4& P, double thickness,
                                                   double chamfer, int32_t side, double, const std::string& material,
                                                   int32_t partIndex, bool mirror) {
  // Offset square to the web so that the chamfer keeps its size along the skewed plate: 20 at 60
  // degrees gives 17.32, which again measures 20 along the edge.
  const double c = ProfileAngle != Pi / 2 ? chamfer * std::sin(XAxisAngle) : chamfer;
  const Plane4 WebC = stifMoved(WebPl, c), E1c = stifMoved(E1, chamfer), E2c = stifMoved(E2, chamfer);
  // The order matters: 0 and 5 are the outer corners, 1 and 4 the chamfer starts on the flange
  // edges, 2 and 3 the ends at the web. ClipChamfersAtOuterEdge and the seating call use these
  // indices.
  Point3 V[6] = {geom->IntersectThreePlanes(E1, Outer, P),  geom->IntersectThreePlanes(E1, WebC, P),
                 geom->IntersectThreePlanes(E1c, WebPl, P), geom->IntersectThreePlanes(E2c, WebPl, P),
                 geom->IntersectThreePlanes(E2, WebC, P),   geom->IntersectThreePlanes(E2, Outer, P)};
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(checked(gMacroEnv)->NewCoordSystem());
  // Origin and xdir are taken before the loop below, which overwrites V with local coordinates.
  Point3 origin = V[0];
  const Vector3 xdir = geom->VectorBetween(V[0], V[5]);
  Vector3 zdir = PlaneToVect(P);
  invertVector(zdir);
  cs->SetFromAxes(V[0], xdir, PlaneToVect(P));
  std::vector<StifVertex> contour;
  for (Point3& v : V) {
    cs->PointToLocal(v, 0);
    contour.push_back({v[0], v[2], 0});
  }
  ClipChamfersAtOuterEdge(contour);
  // The outline is closed only after clipping, which accepts exactly six vertices.
  contour.push_back(contour.front());

  // This flips the stored flag itself, so it must be set afresh before each call, as
  // CreateStiffenerPlate does.
  if (MainIsChannel) StifSkewShift = !StifSkewShift;
  // The distance one face of the skewed plate runs ahead of the other: 10 thick at 60 degrees
  // gives 5.77, and a right angle gives practically 0.
  const double R = std::tan(Pi / 2 - XAxisAngle) * ctThickStif->NumericValue();
  // A -1 left by an earlier call is kept; any other value becomes 1.
  if (StifWidthSign != -1) StifWidthSign = 1;
  const Vector3 slaveX = SlavePart->LocalAxis(0);
  if (!mirror) {
    StifShifted = false;
    StifOffsetSign = 1;
    if (StifSkewShift) {
      if (StifOnSideA) {
        struct_->MovePoint(origin, slaveX, -R);
      } else {
        struct_->MovePoint(origin, slaveX, R);
        StifWidthSign = -1;
      }
      StifShifted = true;
    }
    StifContour = contour;
  } else {
    DoubleStifShifted = false;
    DoubleStifOffsetSign = 1;
    const double t = std::tan(Pi / 2 - XAxisAngle);
    // The root equals 1 / cos of the skew, so U spans the web along the slant plus both plates'
    // widths: a web of 10, a skew of 30 degrees and a width of 100 give 11.55 + 200 = 211.55.
    const double U =
        MasterPart->WebThickness() * MasterPart->ScaleFactor() * std::sqrt(1 + t * t) + 2 * ctWidStif->NumericValue();
    if (LevelAlike()) {
      struct_->MovePoint(origin, slaveX, SlaveAtStart ? -U : U);
    } else {
      // Across the web towards side A, as the plate's side was read: upright.
      struct_->MovePoint(origin, geom->MemberToWorld(IDmaster, {0, 1, 0}, -1), StifOnSideA ? U : -U);
    }
    // The condition is the reverse of the one for the first plate: for the same flag, exactly one
    // of the two gets the R shift.
    if (!StifSkewShift) {
      if (StifOnSideA) {
        struct_->MovePoint(origin, slaveX, -R);
      } else {
        struct_->MovePoint(origin, slaveX, R);
        StifWidthSign = -1;
      }
      DoubleStifShifted = true;
      DoubleStifOffsetSign = -1;
    }
    // Turned a second time, zdir is back along P's normal; with the same xdir the plate's y is
    // reversed, so the outline grows back towards the web from the other side.
    invertVector(zdir);
    DoubleStifContour = contour;
    // Comes after all other shifts, since it corrects the final origin. Index 2 is the web edge
    // and is valid because merging happens only in outline, not in contour.
    if (ProfileAngle != Pi / 2) seatOnFarWebFace(origin, xdir, zdir, contour[2][1], thickness, WebPl);
  }
  // The plate's outline: a chamfer run out through the outer edge leaves no top or bottom edge to draw.
  std::vector<StifVertex> outline;
  for (const StifVertex& v : contour)
    if (outline.empty() || std::hypot(v[0] - outline.back()[0], v[1] - outline.back()[1]) > kSameVertex)
      outline.push_back(v);
  return struct_->CreateContourPlate(outline, thickness, side, origin, xdir, zdir, 3, material, partIndex, 0);
}

// Keeps a large chamfer from reaching past the plate's width by ending it where it crosses the
// outer edge.
void clZELM_QuistorbenBBW::ClipChamfersAtOuterEdge(std::vector<StifVertex>& contour) {
  if (contour.size() != 6) return;
  // The outer edge runs along the plate's x (second coordinate 0), the web edge on the far side of it.
  const auto clip = [&](int edge, int web, int outer) {
    const StifVertex e = contour[edge], w = contour[web];
    if (!(e[1] * w[1] < 0)) return;  // the chamfer starts on the plate's edge within its width
    // The share of the way from e to w at which the second coordinate reaches 0: for e = (0, -5)
    // and w = (20, 15), t is 0.25 and the new vertex is (5, 0).
    const double t = e[1] / (e[1] - w[1]);
    contour[edge] = {e[0] + t * (w[0] - e[0]), 0, 0};
    // The outer corner falls onto the same point, and CreatePlateFromEdges drops the duplicate
    // when it builds the outline.
    contour[outer] = contour[edge];
  };
  clip(1, 2, 0);
  clip(4, 3, 5);
}

}  // namespace quistorben
