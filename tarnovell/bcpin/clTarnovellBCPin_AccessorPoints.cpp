// Classification of the pinned connection's column and beam, their sizes at the connection, the connection point,
// and the beam's centre and upper points. The members are read through PinMember (bcpin_frame.h).
#include <cmath>
#include <optional>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/MemberMeeting.h"
#include "common/frmErrors.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcpin/bcpin_frame.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;
using bcpin::PinMember;

namespace {

bcpin::PinMember pinReader(int32_t id) {
  std::shared_ptr<host::ZeLMPartGeometry> g = checked(checked(gMacroEnv)->NewPartGeometry());
  g->BindId(id, 0);
  return bcpin::PinMember(g);
}

int16_t pinFlag(bool b) { return b ? int16_t{-1} : int16_t{0}; }

// Angles the host works out differ from the angle laid by rounding noise far below this (radians).
constexpr double kAngleNoise = 1e-9;

// The beam seen along the column must lie within this many degrees of one of the column's two face directions, and
// of one only. The end plate stands on that face, shifted along it by the beam's slope; a beam outside the window has
// no face to stand on.
constexpr double kLargestPlanTurn = 15;

// The reason goes to the command line before the caller's criteria text.
bool beamWithinPlanWindow(bool alongY, bool alongZ) {
  if (alongY != alongZ) return true;
  common::frmErrors::instance()->SendStr("The beam must meet a face of the column within " +
                                         vb::CStr(kLargestPlanTurn) +
                                         " degrees of square in plan: the end plate stands on that face.");
  return false;
}

}  // namespace

void clTarnovellBCPin_Accessor::RoundBeamHeightAsShown() {
  RealBeamHeight = vb::Round(RealBeamHeight, common::DisplayDecimals());
}

int16_t clTarnovellBCPin_Accessor::PreGenerate() {
  host::ZeLMGeometryService& g = *checked(geom_);
  PinMember C = pinReader(MasterID), B = pinReader(SlaveID);
  host::ZeLMPartGeometry& c = C.host();
  host::ZeLMPartGeometry& b = B.host();
  SlaveFlangeThickness = b.ScaleFactor() * b.FlangeThickness();
  SlaveWebThickness = b.ScaleFactor() * b.WebThickness();
  const int32_t kC = c.PartKind(), kB = b.PartKind();
  const double halfPi = Pi / 2;

  if (kC >= 2 && kC <= 4) {
    MasterIsPRS = -1;
    SupportDisable = -1;
    if (std::fabs(g.AngleBetween(normalOf(C.FacePlane(0, 1)), normalOf(C.FacePlane(3, 1))) - Pi) > 1e-5) return 0;
  }
  if ((kC >= 6 && kC <= 15) || kC == 20 || kC == 21) MasterIsProComp = -1;
  if (kB >= 2 && kB <= 4) SlaveIsPRS = -1;

  // The beam's direction seen along the column.
  SlavePerpendicularToY = 0;
  SlavePerpendicularToZ = 0;
  host::Vector3 d{};
  {
    std::shared_ptr<host::ZeLMCoordSystem> cs = checked(c.CoordSystem());
    host::Point3 s = cs->ToLocal(b.AxisStart(), 0), e = cs->ToLocal(b.AxisEnd(), 0);
    s[0] = 0;
    e[0] = 0;
    d = g.VectorBetween(cs->ToWorld(s, 0), cs->ToWorld(e, 0));
    // A beam laid at exactly the limit reads a hair over it (15.0000000000039 degrees) through the host's
    // arithmetic: the window counts it in, as it does every angle up to the limit.
    const double limit = Pi * kLargestPlanTurn / 180 + kAngleNoise;
    const double aY = g.AngleBetween(d, C.LocalAxis(1));
    if (halfPi - std::fabs(halfPi - aY) <= limit) SlavePerpendicularToZ = -1;
    const double aZ = g.AngleBetween(d, C.LocalAxis(2));
    if (halfPi - std::fabs(halfPi - aZ) <= limit) SlavePerpendicularToY = -1;
  }
  if (SlavePerpendicularToZ != 0) {
    const host::Vector3 w = g.VectorBetween(c.ReferencePoint(), b.ReferencePoint());
    MasterYOutSide = pinFlag(g.AngleBetween(w, C.LocalAxis(1)) > halfPi);
  }
  if (!beamWithinPlanWindow(SlavePerpendicularToZ != 0, SlavePerpendicularToY != 0)) return 0;

  const int32_t code = c.SectionTypeCode();
  const bool hLike = (code >= 10 && code <= 15) || (code >= 20 && code <= 25) || code == 30;
  if (hLike) MasterIsH = -1;
  if (code == 39 || code == 40) MasterIs2C = -1;
  if (code == 37 || code == 38 || code == 42 || code == 45 || code == 46) MasterIsC = -1;

  const bool alongY = SlavePerpendicularToZ != 0, alongZ = SlavePerpendicularToY != 0;
  if (kC == 0 && alongZ && (hLike || code == 39 || code == 40)) return 0;
  if (kC == 2 && alongZ) return 0;
  if (kC >= 8 && kC <= 13 && alongZ) return 0;
  if (kC == 20 || kC == 21) {
    if (alongY) return 0;
    SupportDisable = -1;
  }
  if (kC == 4 && alongZ) return 0;
  if (kC == 4 && alongY) {
    const host::BuiltUpPlateData data = c.BuiltUpPlates();
    if (data.sizes[0] != data.sizes[1]) return 0;
  }

  {
    const double a = g.AngleBetween(B.LocalAxis(0), C.LocalAxis(0));
    const bool first = -Pi / 4 + 0.053 <= a && a <= Pi / 4 - 0.053;
    const bool second = -3 * Pi / 4 - 0.053 <= a && a <= 3 * Pi / 4 + 0.053;
    if (!first && !second) return 0;
  }

  if (!MeetingPoint(c, b, ConnectionPoint)) {
    common::frmErrors::instance()->SendStr(common::NotMeetingText("beam", "column"));
    return 0;
  }

  {
    const host::Point3 m = GetMiddlePoint(b.AxisStart(), b.AxisEnd());
    const host::Vector3 w = g.VectorBetween(ConnectionPoint, m);
    const double side = g.AngleBetween(w, C.LocalAxis(1));
    if (MasterIsC != 0 && side < halfPi) SupportDisable = -1;
    if (kC >= 10 && kC <= 13 && side > halfPi) SupportDisable = -1;
  }

  const double sC = c.ScaleFactor();
  if (alongY) {
    RealColumnWidth = sC * c.SectionWidth();
    RealColumnHeight = sC * c.SectionHeight();
  } else {
    RealColumnWidth = sC * c.SectionHeight();
    RealColumnHeight = sC * c.SectionWidth();
  }
  MasterParalelToY = 0;
  MasterParalelToZ = 0;
  ColumnWidth = RealColumnWidth;
  const double W0 = RealColumnWidth;

  auto alongColumn = [&](const host::Vector3& v) {
    const double a = g.AngleBetween(v, C.LocalAxis(0));
    return (0 <= a && a <= Pi / 4 + 0.053) || (3 * Pi / 4 - 0.053 <= a && a <= Pi);
  };
  MasterParalelToY = pinFlag(alongColumn(B.LocalAxis(1)));
  MasterParalelToZ = pinFlag(alongColumn(B.LocalAxis(2)));
  if ((MasterParalelToY != 0) == (MasterParalelToZ != 0)) return 0;

  const host::Plane4 beamPlane =
      g.PlaneThroughPoint(ConnectionPoint, MasterParalelToY != 0 ? B.LocalAxis(1) : B.LocalAxis(2));
  if (W0 == 0 && kC == 4) {
    const host::Point3 p = g.IntersectThreePlanes(C.FacePlane(0, 1), C.FaceItem(0, 1), beamPlane);
    const host::Point3 q = g.IntersectThreePlanes(C.FacePlane(3, 1), C.FaceItem(0, 1), beamPlane);
    RealColumnWidth = g.Distance(p, q);
  }
  if (W0 == 0) ColumnWidth = RealColumnWidth;
  if (RealColumnHeight == 0 && kC == 4) {
    const host::BuiltUpPlateData data = c.BuiltUpPlates();
    RealColumnHeight = data.sizes[0] > data.sizes[1] ? data.sizes[0] : data.sizes[1];
  }
  if (kC == 2) {
    const bool nearStart = g.Distance(c.AxisStart(), ConnectionPoint) < g.Distance(c.AxisEnd(), ConnectionPoint);
    const host::Point3 p = g.IntersectThreePlanes(nearStart ? c.PlateFaceA() : c.PlateFaceC(), C.FaceItem(0, 1),
                                                  beamPlane);
    const host::Point3 q = g.IntersectThreePlanes(nearStart ? c.PlateFaceB() : c.PlateFaceD(), C.FaceItem(0, 1),
                                                  beamPlane);
    RealColumnWidth = g.Distance(p, q);
    ColumnWidth = RealColumnWidth;
  }
  if (SlaveIsPRS != 0) {
    b.SetPartner(MasterID);
    b.SetSectionPlane(g.PlaneThroughPoint(ConnectionPoint, alongY ? C.LocalAxis(1) : C.LocalAxis(2)));
    HelpVariant1 = b.SectionAtPlane();
  }

  const double sB = b.ScaleFactor();
  if (MasterParalelToY != 0) {
    RealBeamWidth = sB * b.SectionWidth();
    RealBeamHeight = sB * b.SectionHeight();
  } else {
    RealBeamWidth = sB * b.SectionHeight();
    RealBeamHeight = sB * b.SectionWidth();
  }
  BeamAcrossColumn = SlaveIsPRS == 0 ? std::sin(g.AngleBetween(B.LocalAxis(0), C.LocalAxis(0))) : 1.0;
  if (SlaveIsPRS == 0) RealBeamHeight = RealBeamHeight / BeamAcrossColumn;
  BeamHeight = RealBeamHeight;

  if (kB == 2) {
    const host::Point3 mC = GetMiddlePoint(c.AxisStart(), c.AxisEnd());
    const double dS = g.Distance(b.AxisStart(), mC), dE = g.Distance(b.AxisEnd(), mC);
    host::Plane4 Q = c.PlaneAtPoint(ConnectionPoint);
    host::Point3 p{}, q{};
    // The beam's height between its plate faces `lower` and `upper` (A-G as 0-6) where they meet Q: across face F
    // when the column stands parallel to local y, else between faces E and G on face `lower`. Each face is read
    // where it is used.
    const auto heightEnds = [&](int16_t lower, int16_t upper) {
      if (MasterParalelToY != 0) {
        p = g.IntersectThreePlanes(b.PlateFace(lower), b.PlateFaceF(), Q);
        q = g.IntersectThreePlanes(b.PlateFace(upper), b.PlateFaceF(), Q);
      } else {
        p = g.IntersectThreePlanes(b.PlateFaceE(), b.PlateFace(lower), Q);
        q = g.IntersectThreePlanes(b.PlateFaceG(), b.PlateFace(lower), Q);
      }
    };
    if (dS >= dE) {
      heightEnds(2, 3);  // C and D
    } else {
      if (kC == 2) {
        const host::Plane4 E = c.PlateFaceE(), G = c.PlateFaceG();
        Q = std::fabs(g.PointPlaneDistance(E, ConnectionPoint)) < std::fabs(g.PointPlaneDistance(G, ConnectionPoint))
                ? E
                : G;
      }
      heightEnds(0, 1);  // A and B
    }
    RealBeamHeight = BeamHeight = g.Distance(p, q);
    ConnectionPoint = GetMiddlePoint(p, q);
  }

  if (kC == 0) {
    const int32_t i = c.MemberId();
    host::Point3 local = g.ToMemberLocal(i, ConnectionPoint, 0);
    if (alongY) local[bcpin::hostAxis(2)] = 0;
    if (alongZ) local[bcpin::hostAxis(1)] = 0;
    ConnectionPoint = g.FromMemberLocal(i, local, 0);
  }
  CountCentrePoint();
  return -1;
}

bool clTarnovellBCPin_Accessor::MeetingPoint(host::ZeLMPartGeometry& c, host::ZeLMPartGeometry& b, host::Point3& at) {
  std::vector<host::Point3> crossings;
  if (c.IntersectWith(b, crossings)) {
    if (crossings.empty()) return false;
    at = crossings.front();
    return true;
  }
  // A rolled beam drawn short of the column: its end is fitted to the column's middle before the end plate cuts it
  // (PrepareProfileTConnect), so one stopping within its own depth of the column's face meets it where its axis,
  // carried on, enters the column, by the rule every type's beam meets its main member by (a column made a size
  // smaller under a stored connection left the beam 10 short of its face, and the connection was refused).
  if (b.PartKind() != 0) return false;
  std::shared_ptr<host::ZeLMStructureService> structure = checked(checked(gMacroEnv)->NewStructureService());
  const std::optional<host::Point3> met =
      common::SecondaryEndMeeting(*checked(geom_), *structure, c.MemberId(), b.MemberId());
  if (!met) return false;
  at = *met;
  return true;
}

void clTarnovellBCPin_Accessor::CountCentrePoint() {
  host::ZeLMGeometryService& g = *checked(geom_);
  PinMember C = pinReader(MasterID), B = pinReader(SlaveID);
  host::ZeLMPartGeometry& c = C.host();
  host::ZeLMPartGeometry& b = B.host();
  const int32_t kC = c.PartKind();
  const bool alongY = SlavePerpendicularToZ != 0;

  std::optional<host::Plane4> M;
  auto midPlane = [&](bool planes) {
    const host::Plane4 F0 = planes ? C.FacePlane(0, 1) : C.FaceItem(0, 1);
    const host::Plane4 F3 = planes ? C.FacePlane(3, 1) : C.FaceItem(3, 1);
    const host::Point3 m = GetMiddlePoint(g.PointOnPlane(F0), g.PointOnPlane(F3));
    M = g.PlaneThroughPoint(m, normalOf(F0));
  };
  if (kC == 0) midPlane(alongY);
  if (MasterIsPRS != 0) midPlane(true);
  if (MasterIsProComp != 0) midPlane(alongY);
  host::Point3 P0{};
  if (!MeetingPoint(c, b, P0)) return;
  // A column of a kind none of the cases names has no middle plane: the points cannot be found.
  if (!M) throw com::ComError(com::E_FAIL, "The column's middle plane cannot be found for its construction kind");
  const host::Plane4 X = g.PlaneThroughPoint(P0, alongY ? C.LocalAxis(1) : C.LocalAxis(2));
  int index = 1;
  if ((kC == 2 || kC == 3) && !(g.Distance(P0, b.AxisStart()) < g.Distance(P0, b.AxisEnd()))) index = 2;
  const bool planes = MasterParalelToZ != 0;
  const host::Plane4 G0 = planes ? B.FacePlane(0, index) : B.FaceItem(0, index);
  const host::Plane4 G3 = planes ? B.FacePlane(3, index) : B.FaceItem(3, index);
  const host::Point3 p = g.IntersectThreePlanes(*M, X, G0);
  const host::Point3 q = g.IntersectThreePlanes(*M, X, G3);
  const host::Vector3 v = g.VectorBetween(p, q);
  const double beta = g.AngleBetween(v, host::Vector3{0, 0, 1});
  bool upperIsP = false;
  if (std::fabs(beta - Pi / 2) < 1e-5)
    upperIsP = g.AngleBetween(v, C.LocalAxis(0)) > Pi / 2;
  else
    upperIsP = beta > Pi / 2;
  UpperPoint = upperIsP ? p : q;
  UpperNormal = normalOf(upperIsP ? G0 : G3);
  CentrePoint = GetMiddlePoint(p, q);
  centreKnown = true;
}

}  // namespace tarnovell
