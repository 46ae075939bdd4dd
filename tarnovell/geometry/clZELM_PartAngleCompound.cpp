// Compound members: the record of a compound, the local system made from its parts and its outermost planes.
#include <cmath>

#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"

namespace tarnovell {

namespace {

int32_t part(const ProCompArray& a, std::size_t i) {
  if (i >= a.ids.size())
    throw com::ComError(9, "The compound has " + std::to_string(a.ids.size()) + " parts; part " + std::to_string(i) +
                               " is needed.");
  return a.ids[i];
}

Plane4 withOffset(Plane4 p, double d) {
  p[3] = d;
  return p;
}
// P with its constant moved half the distance to Q outwards (plus) or inwards (minus).
Plane4 halfPlus(const Plane4& p, const Plane4& q) { return withOffset(p, p[3] + std::fabs(p[3] + q[3]) / 2); }
Plane4 halfMinus(const Plane4& p, const Plane4& q) { return withOffset(p, p[3] - std::fabs(p[3] + q[3]) / 2); }
Plane4 shifted(const Plane4& p, double t) { return withOffset(p, p[3] + t); }

}  // namespace

void clZELM_PartAngle::FillProCompArray(int32_t ProCompID, ProCompArray& array) {
  ProCompArray r;
  AttributeAccess record = AttributeAccess::open(*host_.db, ObjectKindCode::Profile, ProCompID);
  {
    AttributeGroup g = record.group(com::Variant(int16_t{101}));
    for (int32_t k = 0; k < 8; ++k)
      for (int32_t c = 0; c < 3; ++c) {
        const int32_t key = 2 + 3 * k + c;
        const com::Variant numbered(static_cast<int16_t>(key));
        r.points[k][c] = key == 21 ? g.getDouble(numbered) : vb::Val(g.getText(numbered));
      }
  }
  r.ids = record.group(keys::ZELM_CONNECTION_A_PARTS).getIds(keys::ZELM_CONNECTION_P_CREATED);
  record.close();
  ReadPartFrames(r.ids, "compound", ProCompID,
                 {static_cast<int16_t>(ObjectKindCode::Profile), keys::ZELM_REP_A_DEFINE,
                  keys::ZELM_REP_DEFINE_P_DIRECTION, keys::ZELM_REP_DEFINE_P_NORMAL, keys::ZELM_REP_DEFINE_P_ORIGIN},
                 r.axes, r.origins);
  array = std::move(r);
}

Plane4 clZELM_PartAngle::MemberPlane(int32_t memberId, int16_t kind, int16_t index) {
  Plane4 r{};
  com::ResumeNext rn;
  host::PlaneSet set;
  bool read = false;
  auto s = NewStructureService();
  if (kind == 0) read = rn.get(set, [&] { return s->MemberHorizontalPlanes(memberId); });
  if (kind == 1) read = rn.get(set, [&] { return s->MemberVerticalPlanes(memberId); });
  if (read) r = set.plane(index);
  return r;
}

void clZELM_PartAngle::BuildProCompCS() {
  auto s = NewStructureService();
  std::string subType;
  s->StoredValueText(PartID, 1, subType, 0);
  std::string flagText;
  s->StoredValueText(PartID, 2, flagText, 0);
  const bool F = !flagText.empty() && com::Variant(flagText).toBool();
  const ProCompArray& R = MainProCompArray;

  auto H = [&](int32_t p, int16_t j) { return MemberPlane(p, 0, j); };
  auto V = [&](int32_t p, int16_t j) { return MemberPlane(p, 1, j); };
  auto axis = [&](int32_t p, int k) {
    Vector3 e{0, 0, 0};
    e[k] = 1;
    return geom->FromMemberLocal(p, e, -1);
  };
  auto extent = [&](int32_t p, bool z) {
    Point3 a, b, c, e;
    double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
    s->MemberSectionGeometry(p, a, b, c, e, vY, vPY, vZ, vPZ);
    return (z ? vPZ : vPY) * s->MemberScaleFactor(p);
  };

  int32_t A = 0;
  Vector3 X{}, Y{};
  Plane4 P1{}, P2{};
  using Half = Plane4 (*)(const Plane4&, const Plane4&);
  // The two placements sub-types 7 and 8 choose between: the first plane on A's vertical face moved out by its
  // width, the second half-way between A's and B's horizontal ones; or the first on A's horizontal face moved out by
  // its depth, the second half-way between the vertical ones, the axes taken from the parts given.
  const auto besideVertical = [&](int32_t B, Half half) {
    X = axis(A, 0), Y = axis(A, 2);
    P1 = shifted(V(A, 0), extent(A, false));
    P2 = half(H(A, 0), H(B, 0));
  };
  const auto besideHorizontal = [&](int32_t xPart, int32_t yPart, int32_t B, Half half) {
    X = axis(xPart, 0), Y = axis(yPart, 1);
    P1 = shifted(H(A, 0), extent(A, true));
    P2 = half(V(A, 0), V(B, 0));
  };
  // Sub-types 5, 6 and 9: the axes from the parts given, each plane half-way between two parts' faces.
  const auto between = [&](int32_t xPart, int32_t yPart, int32_t h1, int32_t h2, int32_t v1, int32_t v2, Half half) {
    X = axis(xPart, 0), Y = axis(yPart, 1);
    P1 = half(H(h1, 0), H(h2, 0));
    P2 = half(V(v1, 0), V(v2, 0));
  };
  if (subType == "1" || subType == "2") {
    const bool first = subType == "1" && F;
    A = part(R, first ? 0 : 1);
    const int32_t B = part(R, first ? 1 : 0);
    X = axis(A, 0), Y = axis(A, 1);
    P1 = halfPlus(H(A, 0), H(A, 3));
    P2 = first ? halfPlus(V(A, 0), V(B, 0)) : halfMinus(V(A, 0), V(B, 0));
  } else if (subType == "3" || subType == "4") {
    A = part(R, 0);
    const int32_t B = part(R, 1);
    X = axis(A, 0), Y = axis(A, 1);
    P1 = halfPlus(H(A, 0), H(A, 3));
    const double e = extent(B, false);
    P2 = shifted(halfPlus(V(A, 0), V(A, 3)), subType == "3" && !F ? -e : e);
  } else if (subType == "5") {
    A = part(R, 0);
    const int32_t P2id = part(R, 2), P3id = part(R, 3);
    between(P3id, P3id, A, P2id, A, P2id, halfPlus);
  } else if (subType == "6") {
    A = part(R, 0);
    const int32_t C1 = part(R, 1), C3 = part(R, 3);
    between(C3, C1, C1, C3, C3, C1, halfMinus);
  } else if (subType == "7") {
    A = part(R, F ? 1 : 0);
    const int32_t B = part(R, F ? 0 : 1);
    if (F)
      besideVertical(B, halfMinus);
    else
      besideHorizontal(A, B, B, halfMinus);
  } else if (subType == "8") {
    A = part(R, 0);
    const int32_t B = part(R, 1);
    if (F)
      besideHorizontal(B, A, B, halfPlus);
    else
      besideVertical(B, halfPlus);
  } else if (subType == "9") {
    A = part(R, 0);
    const int32_t B = part(R, 1);
    between(A, A, A, B, A, B, halfMinus);
  } else {
    // Without a rule there is no axis to build the system on.
    throw com::ComError(5, "The compound sub-type \"" + subType + "\" is not one of 1 to 9.");
  }
  Point3 a, b, c, e;
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  s->MemberSectionGeometry(A, a, b, c, e, vY, vPY, vZ, vPZ);
  const Point3 M{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  const Plane4 S = geom->PlaneThroughPoint(M, X);
  const Point3 O = geom->IntersectThreePlanes(P1, P2, S);
  PartCS->SetFromAxes(O, X, Y);
}

void clZELM_PartAngle::ReadCompoundPart(int32_t id) {
  FillProCompArray(id, MainProCompArray);
  BuildProCompCS();
  const Matrix4 m = PartCS->Matrix();
  // The system reports its axes as rows; the frame holds them as columns.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) AxesMatrix_[c][r] = m[r][c];
  SPathPoint = PartCS->ToWorld(MainProCompArray.points[0], 0);
  EPathPoint = PartCS->ToWorld(MainProCompArray.points[1], 0);

  std::vector<Plane4> hCandidates, vCandidates;
  for (int32_t p : MainProCompArray.ids) {
    AttributeAccess a = AttributeAccess::open(*host_.db, ObjectKindCode::Profile, p);
    AttributeGroup g = a.group(keys::ZELM_PART_A_GENERAL);
    const auto h = g.getPlanes(keys::ZELM_P_HPLANES), v = g.getPlanes(keys::ZELM_P_VPLANES);
    a.close();
    if (h.size() < 4 || v.size() < 4) throw com::ComError(9, "A part of the compound has fewer than four planes.");
    for (int j = 0; j < 4; ++j) hCandidates.push_back(PartCS->PlaneToLocal(h[j]));
    for (int j = 0; j < 4; ++j) vCandidates.push_back(PartCS->PlaneToLocal(v[j]));
  }

  // The outermost planes on either side, measured along a local axis. The search starts from the first candidate,
  // so a compound lying wholly on one side of its origin still gets both planes.
  auto outermost = [&](const std::vector<Plane4>& candidates, const Vector3& along) {
    auto measure = [&](const Plane4& p) {
      return geom->AngleBetween(along, {p[0], p[1], p[2]}) > Pi / 2 ? -p[3] : p[3];
    };
    Plane4 low = candidates[0], high = candidates[0];
    double lowest = measure(low), highest = lowest;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
      const double r = measure(candidates[i]);
      if (r < lowest) lowest = r, low = candidates[i];
      if (r > highest) highest = r, high = candidates[i];
    }
    orientOuterPlanes(low, high, {0, 0, 0});
    return std::vector<Plane4>{low, low, high, high};
  };
  HPlaneStore = outermost(hCandidates, {0, 0, 1});
  VPlaneStore = outermost(vCandidates, {0, 1, 0});
  d = std::fabs(HPlaneStore[0][3] + HPlaneStore[3][3]);
  bf = std::fabs(VPlaneStore[0][3] + VPlaneStore[3][3]);
  ScaleFactor = 1.0;
  for (auto& p : HPlaneStore) p = PartCS->PlaneToWorld(p);
  for (auto& p : VPlaneStore) p = PartCS->PlaneToWorld(p);
  maxPoint = SPathPoint;
  minPoint = EPathPoint;
}

}  // namespace tarnovell
