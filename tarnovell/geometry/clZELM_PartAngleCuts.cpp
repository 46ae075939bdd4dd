// Acting on the model through a read part: fits by object, fit lines, base-part assignment; and the segment,
// line and body questions about it.
#include <algorithm>
#include <cmath>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "common/geometry/AttributeAccess.h"
#include "tarnovell/geometry/AttributeQuery.h"
#include "common/geometry/attribute_keys.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"

namespace tarnovell {

namespace {

// Types 6 to 23 are compounds, both ends included; a compound's parts are in MainProCompArray, not
// in MainPrsArray.
bool isCompound(int32_t type) { return type >= 6 && type <= 23; }

// Each of the three low bits is one flag: code 5 gives true, false, true.
ResultFlags flagsOf(int32_t code) { return {(code & 1) != 0, (code & 2) != 0, (code & 4) != 0}; }

Point3 midpoint(const Point3& a, const Point3& b) { return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2}; }

ObjectKindCode kindOf(int16_t k) { return k == 1 ? ObjectKindCode::Profile : ObjectKindCode::Plate; }

// The points nearest M first, as the host measures the distance; points at equal distance keep their order.
void sortByDistanceFrom(host::ZeLMGeometryService& geom, const Point3& M, std::vector<Point3>& list) {
  // Distances are taken once for each point and indexes are sorted instead of points, so the host
  // is not asked again at every comparison. Distances 5, 2, 5 give the order 1, 0, 2.
  std::vector<double> D;
  for (const Point3& p : list) D.push_back(geom.Distance(M, p));
  std::vector<std::size_t> order(list.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return D[x] < D[y]; });
  std::vector<Point3> sorted;
  for (std::size_t i : order) sorted.push_back(list[i]);
  list = std::move(sorted);
}

}  // namespace

std::vector<int32_t> clZELM_PartAngle::ActingParts() const {
  // The model changes below go to the records behind the part: the profile itself, the plates of a
  // built-up section or the parts of a compound. Any other type yields an empty list, so loops
  // over it do nothing.
  if (PartType == 0) return {PartID};
  if (PartType == 2 || PartType == 4) return MainPrsArray.ids;
  if (isCompound(PartType)) return MainProCompArray.ids;
  return {};
}

// ---- fits by object ----

void clZELM_PartAngle::FillDefaultGaps(double Gap1, double& Gap2, double& Gap3, double& Gap4, double& Gap5,
                                       double& Gap6) {
  // A gap of exactly -1 means not given and takes Gap1; a gap of 0 is a real value and stays. The
  // gaps are references, so the caller sees the filled values. With Gap1 = 10, Gap2 = -1 and Gap3
  // = 0, Gap2 becomes 10 and Gap3 stays 0.
  for (double* g : {&Gap2, &Gap3, &Gap4, &Gap5, &Gap6})
    if (*g == -1) *g = Gap1;
}

void clZELM_PartAngle::CreateCutByObject(int32_t IdFit, int32_t ConnectId, int32_t TypeFit, int32_t TypeInt,
                                         double Gap1, double& Gap2, double& Gap3, double& Gap4, double& Gap5,
                                         double& Gap6, double Chamf1, double Chamf2, double Chamf3, double Chamf4,
                                         double Chamf5, int32_t ConsRou, int32_t ToFace) {
  const double chamfers[5] = {Chamf1, Chamf2, Chamf3, Chamf4, Chamf5};
  // Only plain profiles and type 4 sections are fitted. Other types return before the caller's
  // gaps are filled.
  if (PartType != 0 && PartType != 4) return;
  FillDefaultGaps(Gap1, Gap2, Gap3, Gap4, Gap5, Gap6);
  if (PartType == 4) {
    // Every plate gets a fit of its own with the same values, and here the caller's ToFace is
    // respected.
    for (int32_t id : MainPrsArray.ids)
      WriteFitObject(id, IdFit, ConnectId, TypeFit, TypeInt, Gap1, Gap2, Gap3, Gap4, Gap5, Gap6, chamfers, ConsRou,
                     ToFace);
  } else {
    // A rolled profile is always fitted to the cutting part's outer plane.
    WriteFitObject(PartID, IdFit, ConnectId, TypeFit, TypeInt, Gap1, Gap2, Gap3, Gap4, Gap5, Gap6, chamfers, ConsRou,
                   1);
  }
}

void clZELM_PartAngle::WriteFitObject(int32_t partId, int32_t IdFit, int32_t ConnectId, int32_t TypeFit,
                                      int32_t TypeInt, double Gap1, double Gap2, double Gap3, double Gap4,
                                      double Gap5, double Gap6, const double (&Chamf)[5], int32_t ConsRou,
                                      int32_t ToFace) {
  // The record kind comes from the part that was read, not from partId, so partId must be that
  // part or one of its plates.
  AttributeAccess a = AttributeAccess::open(*host_.db, kindOf(PartKind()), partId);
  // The fit object is appended before its groups are filled.
  a.group(keys::ZELM_PART_A_MACH).setText(keys::ZELM_MACH_P_APPEND, keys::ZELM_FITOBJ_OBJ);
  {
    AttributeGroup g = a.group(keys::ZELM_FITOBJ_A_GEN);
    g.setLong(keys::ZELM_FITOBJ_P_TYPFIT, TypeFit);
    g.setLong(keys::ZELM_FITOBJ_P_TYPINT, TypeInt);
    g.setLong(keys::ZELM_FITOBJ_P_OUTERPLANE, ToFace);
  }
  {
    AttributeGroup g = a.group(keys::ZELM_FITOBJ_A_GAP);
    const char* gapKeys[] = {keys::ZELM_FITOBJ_P_GAP0, keys::ZELM_FITOBJ_P_GAP1, keys::ZELM_FITOBJ_P_GAP2,
                             keys::ZELM_FITOBJ_P_GAP3, keys::ZELM_FITOBJ_P_GAP4, keys::ZELM_FITOBJ_P_GAP5,
                             keys::ZELM_FITOBJ_P_GAP6};
    // Six gaps fill seven keys: Gap1 goes to both GAP0 and GAP1, and from Gap2 on the numbers
    // match.
    const double gaps[] = {Gap1, Gap1, Gap2, Gap3, Gap4, Gap5, Gap6};
    for (int i = 0; i < 7; ++i) g.setDouble(gapKeys[i], gaps[i]);
  }
  // The chamfer group is touched only when a chamfer is positive. Sizes {0, 5, 0, 0, 0} set
  // ISCHAM2 to 1 and CHAM2 to 5 and write nothing else.
  if (std::any_of(std::begin(Chamf), std::end(Chamf), [](double c) { return c > 0; })) {
    AttributeGroup g = a.group(keys::ZELM_FITOBJ_A_CHAMF);
    const char* isKeys[] = {keys::ZELM_FITOBJ_P_ISCHAM1, keys::ZELM_FITOBJ_P_ISCHAM2, keys::ZELM_FITOBJ_P_ISCHAM3,
                            keys::ZELM_FITOBJ_P_ISCHAM4, keys::ZELM_FITOBJ_P_ISCHAM5};
    const char* sizeKeys[] = {keys::ZELM_FITOBJ_P_CHAM1, keys::ZELM_FITOBJ_P_CHAM2, keys::ZELM_FITOBJ_P_CHAM3,
                              keys::ZELM_FITOBJ_P_CHAM4, keys::ZELM_FITOBJ_P_CHAM5};
    for (int k = 0; k < 5; ++k)
      if (Chamf[k] > 0) {
        g.setLong(isKeys[k], 1);
        g.setDouble(sizeKeys[k], Chamf[k]);
      }
  }
  {
    // The cutting part is set while the host's rounding setting holds the caller's value; the setting itself is
    // kept as it was.
    AttributeGroup g = a.group(keys::ZELM_FITOBJ_A_GEN);
    const int32_t kept = g.getLong(keys::ZELM_FITOBJ_P_INTFIL);
    g.setLong(keys::ZELM_FITOBJ_P_INTFIL, ConsRou);
    a.group(keys::ZELM_FITOBJ_A_CUTBY).setId(keys::ZELM_FITOBJ_P_CUTBY, IdFit);
    g.setLong(keys::ZELM_FITOBJ_P_INTFIL, kept);
  }
  int32_t owner = ConnectId;
  // A ConnectId that is not valid is no error: the fit is then written without an owner.
  if (host_.env->IsValidId(owner)) a.group(keys::ZELM_FITOBJ_A_DEFINE).setId(keys::ZELM_FITOBJ_P_OWNER, ConnectId);
  a.commit();
  a.close();
}

// ---- fit lines ----

void clZELM_PartAngle::CreateCutByPlane(const Point3& OriP, const Vector3& NorP, int32_t ConnectId) {
  for (int32_t id : ActingParts()) {
    // The plane arrives in world coordinates, but each fit line is stored in its own part's
    // system, so it is converted anew for every part. The last argument is 0 for a point and -1
    // for a direction, which must turn with the system but not shift with its origin.
    const Point3 O = geom->ToPartLocal(id, OriP, 0);
    const Vector3 N = geom->ToPartLocal(id, NorP, -1);
    SingleCutByPlane(id, O, N, ConnectId);
  }
}

// OriP and NorP must already be in the local system of oId; CreateCutByPlane does that conversion.
void clZELM_PartAngle::SingleCutByPlane(int32_t oId, const Point3& OriP, const Vector3& NorP, int32_t ConnectId) {
  AttributeAccess a = AttributeAccess::open(*host_.db, kindOf(PartKind()), oId);
  a.group(keys::ZELM_PART_A_MACH).setText(keys::ZELM_MACH_P_APPEND, keys::ZELM_FITLINE_OBJ);
  AttributeGroup g = a.group(keys::ZELM_FITLINE_A_DEFINE);
  g.setPoint(keys::ZELM_FITLINE_P_ORIGIN, OriP);
  g.setPoint(keys::ZELM_FITLINE_P_NORMAL, NorP);
  int32_t owner = ConnectId;
  if (host_.env->IsValidId(owner)) g.setId(keys::ZELM_FITLINE_P_OWNER, ConnectId);
  a.commit();
  a.close();
}

// ---- base part ----

void clZELM_PartAngle::AddAsBasePartToConnection(int32_t IdConn) {
  // A built-up section or compound is assigned piece by piece, with one commit for each, so a
  // failure part-way leaves the earlier pieces assigned.
  for (int32_t id : ActingParts()) AssignPartToConnection(IdConn, id);
}

int32_t clZELM_PartAngle::AssignPartToConnection(int32_t IdConn, int32_t partId) {
  // The connection's record is the one written; the part is only named in it.
  AttributeAccess a = AttributeAccess::open(*host_.db, ObjectKindCode::Connection, IdConn);
  a.group(keys::ZELM_CONNECTION_A_PARTS).setId(keys::ZELM_CONNECTION_P_ASSIGNED, partId);
  a.commit();
  a.close();
  return 0;
}

// ---- segment and line questions ----

bool clZELM_PartAngle::PenetratePartByVector(int32_t id, const Vector3& Vector, const Vector3& PVector,
                                             const Point3& Point, std::vector<Point3>& points, ResultFlags& ret,
                                             double PDist, bool OneHalf, bool DrawArc) {
  auto s = NewStructureService();
  Point3 A{}, B{};
  for (int c = 0; c < 3; ++c) {
    // The segment runs PDist times the vector to each side of the point, or only forwards with
    // OneHalf. From x = 0 along (1,0,0) with PDist 1000 it spans -1000 to 1000, or 0 to 1000. The
    // vector is not normalised, so a longer one reaches further.
    A[c] = OneHalf ? Point[c] : Point[c] - PDist * Vector[c];
    B[c] = Point[c] + PDist * Vector[c];
  }
  AttributeAccess a = AttributeAccess::open(*host_.db, kindOf(PartKind()), id);
  const PointsQueryResult r = penetrationQuery(a, A, B, PVector);
  a.close();
  bool result = false;
  // A code below 1 is a miss and leaves ret and points untouched. A hit appends its points but
  // overwrites ret, so over several plates the points add up while the flags are those of the last
  // plate hit.
  if (r.code >= 1) {
    ret = flagsOf(r.code);
    points.insert(points.end(), r.points.begin(), r.points.end());
    result = true;
  }
  if (DrawArc) s->DrawPolyline({A, B}, "Profile");
  return result;
}

bool clZELM_PartAngle::PenetrateByVector(const Vector3& Vector, const Vector3& PVector, Point3& Point,
                                         std::vector<Point3>& points, ResultFlags& ret, double PDist, bool OneHalf,
                                         bool DrawArc) {
  auto s = NewStructureService();
  // A plain profile is one query whose points keep the order the query gave; only the points of
  // built-up sections are sorted below.
  if (PartType == 0) {
    PenetratePartByVector(PartID, Vector, PVector, Point, points, ret, PDist, OneHalf, DrawArc);
    return false;
  }
  if (PartType != 2 && PartType != 4) return false;
  auto everyPlate = [&] {
    for (int32_t id : MainPrsArray.ids)
      PenetratePartByVector(id, Vector, PVector, Point, points, ret, PDist, OneHalf, DrawArc);
  };
  everyPlate();
  if (PartType == 2) {
    // A segment that runs exactly along a joint between plates may miss them all: try just beside it.
    if (points.empty()) {
      // Point is the caller's own, so the shift stays visible to the caller. The frame must have
      // been read, since vect(0) is used without a check.
      s->MovePoint(Point, *vect(0), 1e-3);
      everyPlate();
    }
    if (points.empty()) {
      // The step is twice as long because the point already stands at +0.001: it ends at -0.001,
      // on the other side of the joint.
      s->MovePoint(Point, *vect(0), -2e-3);
      everyPlate();
    }
  }
  if (!points.empty()) {
    if (MainPrsArray.points.empty() || MainPrsArray.ids.empty())
      throw com::ComError(9, "The built-up section has no definition point to order the points by.");
    // The order is measured from the section's first definition point, which is stored in the
    // system of plate 0 and must be brought to world coordinates first.
    sortByDistanceFrom(*geom, geom->FromPartLocal(MainPrsArray.ids[0], MainPrsArray.points[0], 0), points);
  }
  return false;
}

std::optional<Point3> clZELM_PartAngle::PenetratePlaneByLine(const Point3& P, const Vector3& V,
                                                             const Plane4& plane) const {
  const double q = plane[0] * V[0] + plane[1] * V[1] + plane[2] * V[2];
  // A zero product means the line runs parallel to the plane; a line lying in the plane also gives
  // no point. The test is exact, so a nearly parallel line gives a point far away.
  if (q == 0) return std::nullopt;
  // V may have any length, since t scales with it. For the plane (0,0,1,-10), a line from the
  // origin along (0,0,2) has q = 2 and t = 5, which gives z = 10.
  const double t = -(plane[0] * P[0] + plane[1] * P[1] + plane[2] * P[2] + plane[3]) / q;
  return Point3{P[0] + t * V[0], P[1] + t * V[1], P[2] + t * V[2]};
}

// ---- section body test ----

bool clZELM_PartAngle::CheckSecBody(int32_t& IdPrPath, std::vector<Point3>& points, ResultFlags& ret) {
  // Any failure in the test ends as false in the handler below. Points, flags and ids written
  // before the failure are not taken back.
  try {
    auto byDistanceFrom = [&](const Point3& M, std::vector<Point3>& list) { sortByDistanceFrom(*geom, M, list); };
    auto appendByDistance = [&](const Point3& M, std::vector<Point3> found) {
      // Only the new points are sorted before they are appended, so points already in the list
      // keep their places in front. The result tells whether anything was added.
      byDistanceFrom(M, found);
      points.insert(points.end(), found.begin(), found.end());
      return !found.empty();
    };
    auto readThroughPathPart = [&](Point3& M, Vector3& D) {
      // The path is read by a second object on the same host objects. It is kept in PathPart
      // because case D still needs its axes and end points after this call.
      PathPart = std::make_shared<clZELM_PartAngle>(host_);
      int32_t none = 0;
      PathPart->SetID(IdPrPath, none);
      // M, the middle of the path, is what the found points are ordered by; D is the first axis of
      // the path's own frame.
      M = midpoint(PathPart->SPathPoint, PathPart->EPathPoint);
      const auto x = PathPart->vect(0);
      if (!x) throw com::ComError(91, "The path has no local system.");
      D = *x;
    };
    auto outer = [&](int which) {
      // A type 2 section answers with the side planes kept for its first point, any other type
      // with planes 0 and 3 of its vertical set.
      if (PartType == 2) return which == 0 ? PRSColPlaneV0Point1 : PRSColPlaneV3Point1;
      return *Vplane(which == 0 ? 0 : 3);
    };
    auto lineCrossings = [&](const Point3& M, const Vector3& D) {
      std::vector<Point3> found;
      // A face parallel to the line adds nothing, so the result holds at most two points.
      for (int w : {0, 3})
        if (auto p = PenetratePlaneByLine(M, D, outer(w))) found.push_back(*p);
      return found;
    };

    if (isCompound(PartType)) {  // case A
      Point3 M{};
      Vector3 D{};
      int32_t probe = IdPrPath;
      const int16_t pathType = CheckPart(probe);
      // CheckPart may change the id it is given, and the caller receives the id it settled on.
      IdPrPath = probe;
      if (pathType == 0) {
        AttributeAccess a = AttributeAccess::open(*host_.db, ObjectKindCode::Profile, IdPrPath);
        D = a.group(keys::ZELM_REP_A_DEFINE).getPoint(keys::ZELM_REP_DEFINE_P_DIRECTION);
        AttributeGroup g = a.group(keys::ZELM_PRF_A_DEFINE_FREE);
        const int32_t n = g.count(keys::ZELM_PRF_P_POINT);
        // A plain profile needs no second reading: its direction and its first and last points
        // come straight from its record.
        M = midpoint(g.getPoint(keys::ZELM_PRF_P_POINT, 0), g.getPoint(keys::ZELM_PRF_P_POINT, n - 1));
        a.close();
      } else if (pathType == 2 || pathType == 4 || isCompound(pathType)) {
        readThroughPathPart(M, D);
      } else {
        return false;
      }
      // Slots 0 and 1 hold the crossings with the vertical outer planes, slots 2 and 3 those with
      // the horizontal ones. An empty slot means that the line is parallel to that plane.
      std::optional<Point3> c[4] = {PenetratePlaneByLine(M, D, *Vplane(0)), PenetratePlaneByLine(M, D, *Vplane(3)),
                                    PenetratePlaneByLine(M, D, *HPlane(0)), PenetratePlaneByLine(M, D, *HPlane(3))};
      // Half the section's diagonal: bf = 300 and d = 400 give 250. No point of the section lies
      // further from its centre, so crossings beyond it are dropped below.
      const double h = std::sqrt(bf * bf + d * d) / 2;
      auto between = [&](const Point3& x, const Point3& p, const Point3& q) {
        // A point lies between two others when its distances to them add up to theirs: 3 + 7 - 10
        // is 0, while a point 2 beyond the end gives 12 + 2 - 10 = 4. The tolerance takes up
        // rounding.
        return std::fabs(geom->Distance(p, x) + geom->Distance(x, q) - geom->Distance(p, q)) < 1e-6;
      };
      if (c[0] && c[1] && c[2] && c[3]) {
        // An oblique line: keep the crossings that lie on the part of the line inside the other pair of faces.
        const Point3 v0 = *c[0], v3 = *c[1], h0 = *c[2], h3 = *c[3];
        // The tests use the copies made above, so clearing one slot does not disturb the tests
        // after it.
        if (!between(h0, v0, v3)) c[2].reset();
        if (!between(h3, v0, v3)) c[3].reset();
        if (!between(v0, h0, h3)) c[0].reset();
        if (!between(v3, h0, h3)) c[1].reset();
      } else if (c[0] && c[1]) {
        // The line is compared with the section where it passes the start of the compound's path,
        // first on the plane across local axis 1 and, if it runs parallel to that, on the one
        // across axis 2.
        auto C = PenetratePlaneByLine(M, D, geom->PlaneThroughPoint(SPathPoint, *vect(1)));
        if (!C) C = PenetratePlaneByLine(M, D, geom->PlaneThroughPoint(SPathPoint, *vect(2)));
        if (!C) return false;
        if (geom->Distance(*c[0], *C) > h) c[0].reset();
        if (geom->Distance(*c[1], *C) > h) c[1].reset();
        c[2].reset();
      } else if (c[2] && c[3]) {
        Point3 Q = geom->ToPartLocal(IdPrPath, SPathPoint, 0);
        // Clearing y and z drops the point onto the path's own x axis: (120, 30, -5) becomes (120,
        // 0, 0). The distances are then measured from there in world coordinates.
        Q[1] = 0, Q[2] = 0;
        Q = geom->FromPartLocal(IdPrPath, Q, 0);
        if (geom->Distance(*c[2], Q) > h) c[2].reset();
        if (geom->Distance(*c[3], Q) > h) c[3].reset();
        c[0].reset();
      }
      std::vector<Point3> found;
      for (auto& p : c)
        if (p) found.push_back(*p);
      return appendByDistance(M, found);
    }

    int32_t probe = IdPrPath;
    // From here on the read part is not a compound; the path's type decides first, then the part's
    // own.
    const int16_t pathType = CheckPart(probe);
    IdPrPath = probe;
    int32_t self = PartID;
    if (isCompound(pathType)) {
      Point3 M{};
      Vector3 D{};
      if (PartType == 0) {  // case D
        readThroughPathPart(M, D);
        // The probe runs the full path length to each side of the middle. For a unit axis, a path
        // of 6000 is covered from 3000 before its start to 3000 past its end, so its ends cannot
        // be missed.
        const double L = geom->Distance(PathPart->SPathPoint, PathPart->EPathPoint);
        const bool r = PenetratePartByVector(PartID, *PathPart->vect(0), *PathPart->vect(1), M, points, ret, L,
                                             false, false);
        // This sorts the whole list, including points that were in it on entry.
        byDistanceFrom(M, points);
        return r;
      }
      if (PartType == 2 || PartType == 4) {  // case B
        readThroughPathPart(M, D);
        // A built-up section against a compound path is answered from its two outer side planes
        // alone, without asking the host about plates; ret stays as it was.
        return appendByDistance(M, lineCrossings(M, D));
      }
      return false;
    }
    const int16_t selfType = CheckPart(self);
    // PartID takes the id CheckPart leaves behind, and the queries below work with that one.
    PartID = self;
    auto pg = com::checked(host_.env->NewProfileGeometry());
    if (pathType == 0) {
      if (selfType == 2 || selfType == 4) {  // case C
        pg->Load(IdPrPath, static_cast<int16_t>(0));
        const Point3 S = pg->AxisStart(), E = pg->AxisEnd(), M = midpoint(S, E);
        auto normalOf = [](const Plane4& p) { return Vector3{p[0], p[1], p[2]}; };
        // Two planes through the path's start, with the normals of its planes 1 and 2, stand for
        // the path as a line; adding an outer face as third plane gives the point where the line
        // meets it.
        const Plane4 P1 = geom->PlaneThroughPoint(S, normalOf(pg->Plane(1)));
        const Plane4 P2 = geom->PlaneThroughPoint(S, normalOf(pg->Plane(2)));
        const Point3 X0 = geom->IntersectThreePlanes(outer(0), P1, P2);
        const Point3 X3 = geom->IntersectThreePlanes(outer(3), P1, P2);
        // The nearer face goes first. At equal distance the test fails and X3 leads.
        if (geom->Distance(M, X0) < geom->Distance(M, X3))
          points.insert(points.end(), {X0, X3});
        else
          points.insert(points.end(), {X3, X0});
        return true;
      }
      if (selfType == 0) {  // case H
        bool result = false;
        {
          AttributeAccess a = AttributeAccess::open(*host_.db, ObjectKindCode::Profile, IdPrPath);
          // A part that is no connection has no mapped connection id (−1): it is then named by its own id.
          int32_t r = com::checked(com::checked(host_.dorv)->Project())->MapConnectionId(PartID);
          if (r == -1) r = PartID;
          // The roles are turned round here: the path's record is asked where it meets the body
          // named by r.
          const PointsQueryResult q = bodyQuery(a, r);
          a.close();
          if (q.code >= 1) {
            ret = flagsOf(q.code);
            points.insert(points.end(), q.points.begin(), q.points.end());
            result = true;
          }
        }
        // The profile is loaded only for its axis ends, whose middle sets the order of the points.
        pg->Load(IdPrPath, static_cast<int16_t>(0));
        byDistanceFrom(midpoint(pg->AxisStart(), pg->AxisEnd()), points);
        return result;
      }
      return false;
    }
    if ((pathType == 2 || pathType == 4) && (selfType == 0 || selfType == 2)) {  // cases E and F
      SecondPartType = pathType;
      SecondPartID = IdPrPath;
      // This replaces whatever second member was read before, and SecondPartID and SecondPartType
      // change with it.
      FillPrsArray(IdPrPath, SecondPrsArray);
      const PrsArray& A = SecondPrsArray;
      // Plate 2 gives the probe its direction, so a shorter list must stop here before axes[2] is
      // read.
      if (A.ids.size() < 3) throw com::ComError(9, "The built-up path has fewer than three plates.");
      const Vector3 V = A.axes[2][0], PV = A.axes[2][1];
      // The probe extends twice the length of plate 0 to each side of its start, since that start
      // need not be the middle of the path.
      const double L = 2 * A.lengths[0];
      bool result = false;
      if (selfType == 0) {
        // The probe starts at plate 2 for a type 4 path and at plate 0 for a type 2 path.
        const Point3 P = pathType == 4 ? A.origins[2] : A.origins[0];
        result = PenetratePartByVector(PartID, V, PV, P, points, ret, L, false, false);
      } else {
        for (int32_t t : MainPrsArray.ids)
          result = PenetratePartByVector(t, V, PV, A.origins[2], points, ret, L, false, false) || result;
      }
      if (A.points.size() < 2) throw com::ComError(9, "The built-up path has no definition points.");
      // The ends of the built-up path are its first two definition points, converted from the
      // system of plate 0.
      const Point3 M = midpoint(geom->FromPartLocal(A.ids[0], A.points[0], 0),
                                geom->FromPartLocal(A.ids[0], A.points[1], 0));
      byDistanceFrom(M, points);
      return result;
    }
    // Any pairing of types not handled above counts as no meeting.
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace tarnovell
