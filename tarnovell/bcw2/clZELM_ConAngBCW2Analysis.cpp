// The member analysis in three phases (sides, ends and reference axes; plates and end reach; beam angles, cleat
// section permits, face planes and clear heights), the symmetry test and the point helpers it uses.
#include <array>
#include <cmath>
#include <vector>
#include <string>

#include "common/DrawingUnits.h"
#include "common/MemberMeeting.h"
#include "common/ValueRanges.h"
#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMAngleCalculator.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;
using com::Variant;

namespace {

Variant arrayOf(const Vector3& v) { return Variant(com::SafeArray::ofDoubles({v[0], v[1], v[2]})); }
Variant arrayOf(const Plane4& p) { return Variant(com::SafeArray::ofDoubles({p[0], p[1], p[2], p[3]})); }
Vector3 normal(const Plane4& p) { return {p[0], p[1], p[2]}; }

// Thrown at a refusal; the analysis prints the message once and answers False.
struct Refusal {
  int number;
};

}  // namespace

Point3 clZELM_ConAngBCW2::Project_point(const Point3& Point, const Plane4& plane) const {
  const double n2 = plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2];
  if (n2 == 0) return Point;
  const double t = (plane[0] * Point[0] + plane[1] * Point[1] + plane[2] * Point[2] + plane[3]) / n2;
  return {Point[0] - t * plane[0], Point[1] - t * plane[1], Point[2] - t * plane[2]};
}

bool clZELM_ConAngBCW2::PreGenerate() {
  try {
    return analyse();
  } catch (const Refusal&) {
  }
  // A member whose geometry the host could not give is not analysed on with values that were never read; the
  // host's failure goes on to the command, which reports it as such (it is no refusal of the members).
  com::Err().Clear();
  com::ResumeNext rn;
  rn([] {
    auto& errors = *common::frmErrors::instance();
    errors.SendStr(errors.errorRecord(1)->Description);
  });
  return false;
}

bool clZELM_ConAngBCW2::analyse() {
  const double pi = Pi;
  auto parallel = [pi](double a, double t) { return (a >= -t && a <= t) || (a >= pi - t && a <= pi + t); };
  auto refuse = [](int n) { throw Refusal{n}; };
  // A beam that does not meet the column says so before the criteria text.
  auto notMeeting = [&](const char* beam, int n) {
    checked(common::frmErrors::instance())->SendStr(common::NotMeetingText(beam, "column"));
    refuse(n);
  };

  // ---- phase 1: sides, ends and reference axes (items 1-13) ----
  {
    com::ResumeNext rn;
    rn.get(uniPVEX, [&] { return common::DrawingMeasurement(); });
  }
  store_.reset();
  const BCW2RoleSet& roles = gBCW2Roles.current;
  host::ZeLMPartGeometry& C = *checked(roles.Column);
  host::ZeLMPartGeometry& B1 = *checked(roles.FirstBeam);
  host::ZeLMPartGeometry& B2 = *checked(roles.SecondBeam);
  host::ZeLMGeometryService& g = *checked(geom);

  // The beams read upright (`tarnovell/geometry/upright_member.h`): a beam rolled a half turn is the same body, and
  // its own z pointing down in the world built every cleat of the connection upside down and its web cleats shifted
  // by twice their centre offset (60 for 30).
  for (int16_t k = 0; k < 3; ++k) store_.append(arrayOf(C.LocalAxis(k)));
  for (host::ZeLMPartGeometry* m : {&B1, &B2})
    for (int16_t k = 0; k < 3; ++k) store_.append(arrayOf(UprightLocalAxis(*m, k)));
  const Vector3 Xc = C.LocalAxis(0), Yc = C.LocalAxis(1), Zc = C.LocalAxis(2);
  const Vector3 X1 = B1.LocalAxis(0), Z1 = UprightLocalAxis(B1, 2);
  const Vector3 X2 = B2.LocalAxis(0), Z2 = UprightLocalAxis(B2, 2);

  auto csC = checked(C.CoordSystem());
  auto local = [&](const Point3& p) { return csC->ToLocal(p, 0); };
  const Point3 m1 = local(Secby2Point(B1.AxisStart(), B1.AxisEnd()));
  const Point3 m2 = local(Secby2Point(B2.AxisStart(), B2.AxisEnd()));
  const Point3 s1 = local(B1.AxisStart()), e1 = local(B1.AxisEnd());
  const Point3 s2 = local(B2.AxisStart()), e2 = local(B2.AxisEnd());
  if (m1[1] < 0 && m2[1] > 0) {
    isStartFirst = !(s1[1] < e1[1]) ? -1 : 0;
    isStartSecond = !(s2[1] > e2[1]) ? -1 : 0;
  } else if (m1[1] > 0 && m2[1] < 0) {
    isStartFirst = !(s1[1] > e1[1]) ? -1 : 0;
    isStartSecond = !(s2[1] < e2[1]) ? -1 : 0;
  } else {
    refuse(1);
  }

  const Point3 colStart = C.AxisStart(), colEnd = C.AxisEnd();
  {
    const Plane4 P = g.PlaneThroughPoint(B1.AxisStart(), Z1);
    const double dS = g.Distance(colStart, Project_point(colStart, P));
    const double dE = g.Distance(colEnd, Project_point(colEnd, P));
    isStartColumn = (dS - dE < 0) ? -1 : 0;
  }

  // Beam 1's outward direction: along the beam away from the column.
  Vector3 out1 = X1;
  if (!isStartFirst) NegateVector(out1);
  Vector3 item10 = Yc, item11 = Xc;
  if (!(g.AngleBetween(out1, Yc) < pi / 2)) NegateVector(item10);
  if (!(g.AngleBetween(Z1, Xc) < pi / 2)) NegateVector(item11);
  store_.append(arrayOf(item10));
  store_.append(arrayOf(item11));
  store_.append(arrayOf(g.CrossProduct(item10, item11)));

  // The flanges of both beams must lie across the column: each beam's web plane holds the column's direction.
  const Plane4 W = g.PlaneThroughPoint(colStart, Yc);
  if (!parallel(g.AngleBetween(Xc, g.ProjectOnPlane(Z1, W)), 0.053)) refuse(2);
  if (!parallel(g.AngleBetween(Xc, g.ProjectOnPlane(Z2, W)), 0.053)) refuse(3);

  // Where each beam's line meets the web mid-plane; a beam whose start meets the column is taken on its width
  // mid-plane, one whose end meets it on its raw axis end.
  auto centreOn = [&](host::ZeLMPartGeometry& B, int16_t isStart, const Vector3& X, bool raw, const Plane4& plane) {
    Point3 p;
    Vector3 dir = X;
    if (isStart) {
      NegateVector(dir);
      if (raw) {
        p = B.AxisStart();
      } else {
        Plane4 f0 = UprightFaceItem(B, 0);
        const Plane4 f3 = UprightFaceItem(B, 3);
        const double w = std::fabs(f3[3] + f0[3]);
        f0[3] = f0[3] + w / 2;
        p = Project_point(B.AxisStart(), f0);
      }
    } else {
      p = B.AxisEnd();
    }
    return C.LinePlanePoint(p, dir, plane);
  };
  auto centre = [&](host::ZeLMPartGeometry& B, int16_t isStart, const Vector3& X, bool raw) {
    return centreOn(B, isStart, X, raw, W);
  };
  const Point3 c1 = centre(B1, isStartFirst, X1, false);
  store_.append(arrayOf(c1));
  const Point3 c2 = centre(B2, isStartSecond, X2, false);

  const int32_t columnKind = C.PartKind();
  if (columnKind == 0) {
    // Judged by the touch tolerance in the drawing's units: a tolerance of one model unit let a beam turned 10
    // degrees in plan (its axis 1.76 mm off the centre) in at an inch drawing, its flanges 0.42 in into the column's
    // web, and refused it in millimetres without a word.
    const double tolerance = common::TouchTolerance();
    auto offCentre = [&](const Point3& c) { return std::fabs(local(c)[2]) > tolerance; };
    auto channel = [](int16_t code) { return code == 37 || code == 38 || code == 42; };
    auto refuseOffCentre = [&](const char* beam, const Point3& c, int n) {
      checked(common::frmErrors::instance())
          ->SendStr(std::string("The ") + beam + "'s axis meets the column's web " +
                    common::MeasuredText(std::fabs(local(c)[2])) + " off the column's centre line, beyond " +
                    common::MeasuredText(tolerance) +
                    ": a beam turned in plan would run its end into the column's web.");
      refuse(n);
    };
    if (offCentre(c1)) {
      if (!channel(B1.SectionTypeCode())) refuseOffCentre("first beam", c1, 4);
      const Point3 raw = centre(B1, isStartFirst, X1, true);
      if (offCentre(raw)) refuseOffCentre("first beam", raw, 5);
    }
    if (offCentre(c2)) {
      if (!channel(B2.SectionTypeCode())) refuseOffCentre("second beam", c2, 6);
      const Point3 raw = centre(B2, isStartSecond, X2, true);
      if (offCentre(raw)) refuseOffCentre("second beam", raw, 7);
    }
  }

  // Each beam must meet the column within the column's length and depth: a beam above its top, below its foot or
  // beside its flanges would get a full connection floating in space.
  {
    const Point3 lo = C.ExtentMin(), hi = C.ExtentMax();
    constexpr double tolerance = 0.5;
    auto meetsColumn = [&](const Point3& c) {
      const Point3 p = local(c);
      return p[0] >= lo[0] - tolerance && p[0] <= hi[0] + tolerance && p[2] >= lo[2] - tolerance &&
             p[2] <= hi[2] + tolerance;
    };
    if (!meetsColumn(c1)) notMeeting("first beam", 30);
    if (!meetsColumn(c2)) notMeeting("second beam", 31);
  }
  // A beam sloped into the column folds its flange cleats to the slope (bent from plate) and is fitted to the
  // column's web face along the slope; up to 30 degrees and the angle tolerance past them (33.04 degrees, the bound
  // the refusal states: it said 30 while it let 33 in), as far as the column takes a beam turned in plan. A beam
  // built from plates, or one meeting a column built from plates, is cut by its outline in plan only, which a slope
  // would carry through the column web.
  auto slope = [&](const Vector3& X) { return std::fabs(g.AngleBetween(Xc, X) - pi / 2); };
  const double slopes[2] = {slope(X1), slope(X2)};
  const char* beamNames[2] = {"first beam", "second beam"};
  for (int b = 0; b < 2; ++b) {
    sloped[b] = slopes[b] > 0.01;
    slopeAngle[b] = sloped[b] ? slopes[b] : 0.0;
    if (!sloped[b]) continue;
    const double theta = slopes[b];
    const bool plated = columnKind != 0 || (b == 0 ? B1 : B2).PartKind() != 0;
    const double kSteepest = pi / 6 + 0.053;
    if (theta - pi / 6 > 0.053 || plated) {
      checked(common::frmErrors::instance())
          ->SendStr(std::string("The ") + beamNames[b] + " slopes " + common::MeasuredText(theta * 180 / pi) +
                    " degrees into the column: " +
                    (plated ? "a sloped beam is connected only where the beam and the column are rolled sections"
                            : "a sloped beam is connected up to " +
                                  common::MeasuredText(kSteepest * 180 / pi) + " degrees") +
                    ".");
      refuse(33 + b);
    }
  }

  // ---- phase 2: plates and end reach (items 14-20) ----
  // A column built from plates: the plate each beam meets must be a web plate of an undivided stretch of web; for
  // kinds 2 and 3 the web face planes are the column's axis plane moved half that plate's thickness to either side.
  const bool builtUpColumn = columnKind >= 2 && columnKind <= 5;
  // A beam whose end stops short of the web plate (its fit to the web face closes the gap, as on a rolled column: the
  // end was found to meet the column above) meets the web plate it stands against. A refusal names the beam.
  auto contactPlate = [&](host::ZeLMPartGeometry& B, const Point3& centre, int firstRefusal,
                          std::vector<Point3>& points) {
    const char* beam = firstRefusal == 8 ? "first beam" : "second beam";
    auto say = [&](const std::string& why, int n) {
      checked(common::frmErrors::instance())->SendStr("The " + std::string(beam) + " " + why);
      refuse(n);
    };
    int32_t plate = 0;
    if (C.FindContact(B, points)) {
      plate = C.ContactPlates().at(0);
    } else {
      if (points.empty()) notMeeting(beam, firstRefusal);
      points.clear();
      bool found = true;
      C.FindContactPlates(B, points, found);
      plate = found ? C.ContactPlates().at(0) : WebPlateAt(C, centre);
      if (plate == 0) notMeeting(beam, firstRefusal + 1);
    }
    if (!parallel(g.AngleBetween(Yc, g.ObjectToWorld(plate, {0, 0, 1}, -1)), 0.053))
      say("meets a plate of the column built from plates that is not its web.", firstRefusal + 2);
    if (CheckDivWeb(C, B))
      say("meets the column built from plates where its web is divided: the cleats would span the division.",
          firstRefusal + 3);
    return plate;
  };
  int32_t plate1 = 0;
  if (builtUpColumn) {
    std::vector<Point3> points;
    plate1 = contactPlate(B1, c1, 8, points);
    if (columnKind == 2 || columnKind == 3) {
      const Point3 o = colStart;
      const Plane4 g1 = C.FaceItem(1, 1);
      const std::vector<int32_t> plates = C.Plates().plates;
      const Point3 ref = points.empty() ? c1 : points.at(0);
      const double t = GetPlateBodyTikness(plate1);
      // Through the column axis, moved half the plate's thickness along its normal when the plate is a web plate.
      auto webFace = [&](const Vector3& n, const Plane4& scanned) {
        Plane4 q = g.PlaneThroughPoint(o, n);
        if (GetWebPlanes(plates, normal(scanned), plate1, ref) != 0) q[3] = q[3] - t / 2;
        return q;
      };
      Vector3 toward1 = normal(g1);
      if (g.AngleBetween(out1, toward1) > pi / 2) NegateVector(toward1);
      const Plane4 q = webFace(toward1, g1);
      if (g.AngleBetween(normal(g1), normal(q)) > pi / 2) {
        ColumnWebFace2 = q;
        ColumnWebFace1 = webFace(normal(g1), g1);
      } else {
        ColumnWebFace1 = q;
        const Plane4 g2 = C.FaceItem(2, 1);
        ColumnWebFace2 = webFace(normal(g2), g2);
      }
    }
    std::vector<Point3> points2;
    contactPlate(B2, c2, 12, points2);
  }
  const int32_t kind1 = B1.PartKind(), kind2 = B2.PartKind();
  store_.append(Variant(columnKind != 0 && plate1 != 0 ? plate1 : roles.ColumnId));

  // The flange face each beam's top flange cleat bears on: beam 1's kind-3 face; beam 2's the face that looks the
  // same way as beam 1's, as the cleats are placed.
  const Plane4 topFace1 = UprightFacePlane(B1, 3);
  const Plane4 topFace2 =
      g.AngleBetween(normal(UprightFacePlane(B2, 0)), normal(UprightFacePlane(B1, 0))) > pi / 2
          ? UprightFacePlane(B2, 0)
          : UprightFacePlane(B2, 3);
  auto reach = [&](host::ZeLMPartGeometry& B, int16_t isStart, int32_t kind, int32_t id, const Plane4& topFace,
                   int32_t& lowerPlate, int refusal) {
    const double L = g.Distance(B.AxisStart(), B.AxisEnd());
    auto cs = checked(B.CoordSystem());
    // A beam built from plates is measured over its flange plates; a plate that cannot be read leaves its outline.
    Point3 pmin = B.ExtentMin(), pmax = B.ExtentMax();
    if (kind == 4 || kind == 5) {
      // The top cleat's bolts and welds take the flange plate the top cleat lies on, the bottom cleat's the other:
      // the plate whose body lies nearer the top cleat's face. (Ordering them by the nearer face to the column's far
      // end picks the lower plate for the top cleat wherever that end lies above the beam.)
      const std::vector<int32_t> ids = B.Plates().plates;
      auto offTop = [&](int32_t plate) {
        const Point3 p = g.ObjectToWorld(plate, GetPlateBodyPoint(plate), 0);
        return g.Distance(p, Project_point(p, topFace));
      };
      const std::array<int32_t, 3> parts = offTop(ids.at(0)) < offTop(ids.at(1))
                                               ? std::array<int32_t, 3>{ids.at(0), ids.at(2), ids.at(1)}
                                               : std::array<int32_t, 3>{ids.at(1), ids.at(2), ids.at(0)};
      for (int32_t p : parts) store_.append(Variant(p));
      lowerPlate = parts[2];
      GetPlateMaxMinPoints(parts[0], parts[2], pmin, pmax, *cs);
    } else {
      for (int i = 0; i < 3; ++i) store_.append(Variant(id));
    }
    Point3 corners[4] = {pmin, pmax, {pmin[0], pmax[1], pmin[2]}, {pmin[0], pmin[1], pmax[2]}};
    for (Point3& k : corners) {
      k[0] = isStart ? pmin[0] : pmax[0];
      k = cs->ToWorld(k, 0);
      if (g.Distance(k, Project_point(k, W)) - L <= 0.0005) return;
    }
    notMeeting(refusal == 16 ? "first beam" : "second beam", refusal);
  };
  int32_t lowerPlate1 = 0, lowerPlate2 = 0;  // the bottom cleat's flange plate of a beam built from plates
  reach(B1, isStartFirst, kind1, roles.FirstBeamId, topFace1, lowerPlate1, 16);
  reach(B2, isStartSecond, kind2, roles.SecondBeamId, topFace2, lowerPlate2, 17);

  // ---- phase 3: beam angles, permits, face planes and clear heights (items 21-30) ----
  const Plane4 Pz = g.PlaneThroughPoint(colStart, Zc);
  const Vector3 XcPz = g.ProjectOnPlane(Xc, Pz);
  if (parallel(g.AngleBetween(XcPz, g.ProjectOnPlane(X1, Pz)), 0.053)) refuse(18);
  if (parallel(g.AngleBetween(XcPz, g.ProjectOnPlane(X2, Pz)), 0.053)) refuse(19);

  auto calculator = [&](const std::shared_ptr<host::ZeLMPartGeometry>& beam) {
    auto calc = checked(gMacroEnv)->NewAngleCalculator();
    Variant status;
    calc->Setup(roles.Column, beam, status);
    return calc;
  };
  auto calculatorChecks = [&](const std::shared_ptr<host::ZeLMPartGeometry>& beam, int first) {
    auto calc = calculator(beam);
    // Up to 30 degrees plus 0.053, the bound itself included (compared as a sum, so the bound is exact).
    if (calc->Angle() > pi / 6 + 0.053) refuse(first);
    bool t = false;
    calc->TestA(t);
    if (t) refuse(first + 1);
    calc->TestB(t);
    if (t) refuse(first + 2);
    calc->TestC(t);
    if (t) refuse(first + 3);
  };
  calculatorChecks(roles.FirstBeam, 20);
  calculatorChecks(roles.SecondBeam, 24);

  const Vector3 y = g.ProjectOnPlane(item10, Pz);
  auto permits = [&](const std::shared_ptr<host::ZeLMPartGeometry>& beam, const Vector3& X, int32_t lowerPlate,
                     int16_t& side, int16_t& top, int refusal) {
    const double angle = calculator(beam)->Angle();
    store_.append(Variant(angle));
    side = parallel(angle, 0.0175) ? -1 : 0;
    double slope = 0;
    bool measured = false;
    {
      com::ResumeNext rn;
      measured = rn.get(slope, [&] { return g.AngleBetween(y, g.ProjectOnPlane(X, Pz)); });
    }
    store_.append(Variant(slope));
    // A slope that cannot be measured does not take the rolled flange cleats away.
    top = (!measured || parallel(slope, 0.0175)) ? -1 : 0;
    // A beam built from plates answers by its lower flange plate instead: rolled flange cleats only where that
    // plate's normal, seen in the plane of the column axis and the web normal, runs along the beam.
    if (top && lowerPlate != 0) {
      const Vector3 n = g.ProjectOnPlane(g.ObjectToWorld(lowerPlate, {0, 0, 1}, -1), Pz);
      top = parallel(g.AngleBetween(n, g.ProjectOnPlane(X, Pz)), 0.0175) ? -1 : 0;
    }
    if (!side && !top) refuse(refusal);
  };
  permits(roles.FirstBeam, X1, lowerPlate1, gBCW2AngleAllowed[0], gBCW2AngleAllowed[1], 28);
  permits(roles.SecondBeam, X2, lowerPlate2, gBCW2AngleAllowed[2], gBCW2AngleAllowed[3], 29);

  const Plane4 up1 = UprightFacePlane(B1, 0), low1 = UprightFacePlane(B1, 3);
  store_.append(arrayOf(up1));
  store_.append(arrayOf(low1));
  Plane4 up2 = UprightFacePlane(B2, 0), low2 = UprightFacePlane(B2, 3);
  if (g.AngleBetween(normal(up1), normal(up2)) > pi / 2) std::swap(up2, low2);
  store_.append(arrayOf(up2));
  store_.append(arrayOf(low2));

  const bool plated = columnKind == 2 || columnKind == 3;
  const Plane4 face1 = plated ? ColumnWebFace1 : C.FaceItem(1, 1);
  const Plane4 face2 = plated ? ColumnWebFace2 : C.FaceItem(2, 1);
  const bool beam1OnFace2 = g.AngleBetween(normal(C.FaceItem(1, 1)), out1) > pi / 2;
  const Plane4 web1 = beam1OnFace2 ? face2 : face1;
  const Plane4 web2 = beam1OnFace2 ? face1 : face2;
  store_.append(arrayOf(web1));
  store_.append(arrayOf(web2));
  // How far apart along the column the beams meet the web: the column's bolts, laid once through the cleats of both
  // sides, would miss the far side's cleats; the generation refuses where those legs are bolted (the site option is
  // not known here). Read where each beam's line crosses its own web face, where its cleats are centred: a sloped
  // beam crosses the web mid-plane half the web's thickness times the slope's tangent further along the column.
  BeamsApart = local(centreOn(B2, isStartSecond, X2, false, web2))[0] -
               local(centreOn(B1, isStartFirst, X1, false, web1))[0];

  HieghtFirstBeam = g.Distance(g.IntersectThreePlanes(Pz, up1, web1), g.IntersectThreePlanes(Pz, low1, web1));
  HieghtSecondBeam = g.Distance(g.IntersectThreePlanes(Pz, up2, web2), g.IntersectThreePlanes(Pz, low2, web2));

  CheckSymmetry();
  return true;
}

void clZELM_ConAngBCW2::CheckSymmetry() {
  bSymmetry = -1;
  symmetryRead = true;
  try {
    host::ZeLMPartGeometry& B1 = *checked(gBCW2Roles.current.FirstBeam);
    host::ZeLMPartGeometry& B2 = *checked(gBCW2Roles.current.SecondBeam);
    if (B1.SectionTypeCode() != B2.SectionTypeCode() || B1.PartKind() != B2.PartKind()) {
      bSymmetry = 0;
      return;
    }
    // Each dimension compared exactly: beams alike in all but the last decimal are not alike.
    for (int16_t i = 0; i < 9; ++i)
      if (B1.SectionDimension(i) != B2.SectionDimension(i)) {
        bSymmetry = 0;
        return;
      }
    auto agree = [&](double a) {
      return a <= 0.053 || (Pi - 0.053 <= a && a <= Pi + 0.053);
    };
    if (!agree(std::fabs(GetData(21).toDouble() - GetData(23).toDouble()))) {
      bSymmetry = 0;
      return;
    }
    if (!agree(std::fabs(GetData(22).toDouble() - GetData(24).toDouble()))) bSymmetry = 0;
  } catch (...) {
    com::Err().Clear();
    bSymmetry = 0;
    symmetryRead = false;
  }
}

}  // namespace tarnovell
