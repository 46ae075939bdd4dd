/*
 * Turns the description of a cleat leg's bolts into a bolt group in the host, and lengthens a main
 * member until it holds given parts. BoltCleat first plans the origin and directions, then submits
 * them with the spacing lists, the layout carrying the results between the steps. Planning also
 * rewrites options in the caller's group that submission reads, so the order matters and both need
 * the same group. Host calls that fail inside the guarded steps leave the starting values
 * standing.
 */
#include "tarnovell/geometry/cleat_bolting.h"
#include "tarnovell/geometry/cleat_extent.h"

#include <algorithm>
#include <cmath>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

host::Vector3 GetVectorForUpLeg(host::ZeLMModelDatabase& db, host::ZeLMGeometryService& geom, int32_t BentCleatID) {
  AttributeAccess a = AttributeAccess::open(db, ObjectKindCode::Profile, BentCleatID);
  AttributeGroup g = a.group(keys::ZELM_PRF_A_DEFINE_FREE);
  const int32_t n = g.count(keys::ZELM_PRF_P_POINT);
  // Two points are the least that give a direction: with one, index n - 2 would be -1.
  if (n < 2) {
    a.close();
    throw com::ComError(9, "The folded cleat has fewer than two definition points");
  }
  const host::Point3 last = g.getPoint(keys::ZELM_PRF_P_POINT, n - 1);
  const host::Point3 before = g.getPoint(keys::ZELM_PRF_P_POINT, n - 2);
  a.close();
  return geom.VectorBetween(before, last);
}

int32_t SubmitCleatBoltGroup(const CleatBoltServices& s, const CleatBoltGroup& g, CleatBoltLayout& L,
                             const std::shared_ptr<host::ZeLMBoltDefinition>& bolt,
                             const std::shared_ptr<host::ZeLMParamValue>& boltData, bool fromLastLine,
                             bool columnsForward) {
  com::ResumeNext rn;
  L.parts.clear();
  L.parts.push_back(g.cleat);
  L.parts.insert(L.parts.end(), g.parts.begin(), g.parts.end());
  {
    std::shared_ptr<host::ZeLMParamValue> parser;
    rn.get(parser, [&] { return s.env.NewParamValue(); });
    // -1 stands for an empty list: if parsing fails before setting these, the reversals and the
    // negation below do nothing.
    int16_t lastRow = -1, lastColumn = -1;
    rn([&] { checked(parser)->ParseSpacingList(com::Variant(g.rowMiddle), L.rows, lastRow); });
    rn([&] { checked(parser)->ParseSpacingList(com::Variant(g.colMiddle), L.columns, lastColumn); });
    L.lastRow = lastRow;
    L.lastColumn = lastColumn;
  }
  // `last` is an index, not a count, and entries after it stay put: {0, 70, 140, 9} with last 2
  // becomes {140, 70, 0, 9}. An index outside the vector changes nothing.
  auto reverseUpTo = [](std::vector<double>& v, int32_t last) {
    if (last >= 0 && static_cast<std::size_t>(last) < v.size()) std::reverse(v.begin(), v.begin() + last + 1);
  };
  if (fromLastLine) {
    reverseUpTo(L.columns, L.lastColumn);
    reverseUpTo(L.rows, L.lastRow);
  }
  // Each reversal undoes the one before, so mirror and colInvert together leave the columns as
  // they were.
  if (g.mirror) reverseUpTo(L.columns, L.lastColumn);
  if (g.colInvert) reverseUpTo(L.columns, L.lastColumn);
  if (!columnsForward)
    for (int32_t i = 0; i <= L.lastColumn && static_cast<std::size_t>(i) < L.columns.size(); ++i)
      L.columns[static_cast<std::size_t>(i)] = -L.columns[static_cast<std::size_t>(i)];
  if (g.rowInvert) reverseUpTo(L.rows, L.lastRow);

  int32_t id = 0;
  rn([&] { checked(bolt)->Reset(); });
  rn([&] { bolt->SetGroupOptions(0, 1, 0.0, 0, 0.0, 0.0); });
  rn([&] {
    id = s.structure.CreateBoltGroup(bolt, L.parts, L.rows, L.columns, L.lastRow, L.lastColumn, L.origin,
                                     L.secondDirection, L.rowDirection, g.connection, g.headTail, g.slotLength,
                                     g.slotRotation, g.holeDiameter, g.partIndex);
  });
  if (id != 0 && boltData) rn([&] { boltData->Text(com::Variant(s.structure.BoltDataText(id))); });
  rn([&] { bolt->Reset(); });
  return id;
}

CleatBoltLayout PlanCleatBoltGroup(const CleatBoltServices& s, CleatBoltGroup& g, bool& columnsForward) {
  std::shared_ptr<host::ZeLMProfileGeometry> cleat = checked(s.env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(s.env.NewSectionCatalogue());
  const double halfPi = 4.0 * std::atan(1.0) / 2.0;
  CleatBoltLayout L;
  com::ResumeNext rn;

  // Must come before the branches, which place the origin by colLeft: 30 and 50 become 50 and 30.
  // The caller's group is changed, so planning it a second time swaps them back.
  if (g.mirror) std::swap(g.colLeft, g.colRight);
  rn([&] { cleat->Load(g.cleat, 0); });
  rn([&] { cat->SelectByMember(g.cleat); });
  bool columnSign = true;
  int16_t code = 0;
  rn.get(code, [&] { return cat->SectionTypeCode(); });
  const bool folded = IsBentPlateCode(code);
  host::Point3 S{};
  rn.get(S, [&] { return cleat->StartPoint(); });
  // The normals of planes 0, 1 and 2 serve as the cleat's axes: cleatL1 is measured along N0, w
  // along N1 and h along N2.
  host::Vector3 N0{}, N1{}, N2{};
  rn.get(N0, [&] { return normalOf(cleat->Plane(int16_t{0})); });
  rn.get(N1, [&] { return normalOf(cleat->Plane(int16_t{1})); });
  rn.get(N2, [&] { return normalOf(cleat->Plane(int16_t{2})); });
  double h = 0, w = 0;
  rn.get(h, [&] { return cat->Height() * cat->ScaleFactor(); });
  rn.get(w, [&] { return cat->Width() * cat->ScaleFactor(); });
  // The side test: does the cleat's first axis point along the main member's local z?
  auto sideTest = [&] {
    bool t = false;
    // A failed host call leaves t false, and so does an exact right angle; the columns then start
    // from the start point's end.
    rn.get(t, [&] {
      const host::Vector3 z = s.geom.MemberToWorld(g.mainMember, host::Vector3{0, 0, 1.0}, -1);
      return s.geom.AngleBetween(z, N0) < halfPi;
    });
    return t;
  };
  // Rolled angles start their columns from one end or the other by the side test.
  auto alongLength = [&](host::Point3& O) {
    // With cleatL1 200 and colLeft 30 the origin lies 170 along N0 and the distances stay as
    // given, or 30 along N0 with the distances negated later.
    if (sideTest()) {
      columnSign = true;
      movePointByVector(O, N0, g.cleatL1);
      movePointByVector(O, N0, -g.colLeft);
    } else {
      columnSign = false;
      movePointByVector(O, N0, g.colLeft);
    }
  };
  host::Point3 O = S;
  host::Vector3 X{}, Y{};
  // Across the width the origin comes to w / 2 - colLeft from the start: w 200 and colLeft 30 give
  // 70. Rows then follow u, the leg's direction taken from its definition points.
  if (g.boltUpLeg && folded) {  // A
    movePointByVector(O, N2, -h / 2);
    movePointByVector(O, N0, g.cleatL1);
    movePointByVector(O, N1, w / 2);
    movePointByVector(O, N1, -g.colLeft);
    host::Vector3 u{};
    rn.get(u, [&] { return GetVectorForUpLeg(s.db, s.geom, g.cleat); });
    movePointByVector(O, u, g.rowDown);
    X = u;
    rn.get(Y, [&] {
      return FindPerpendicularAtPlane(s.geom, s.geom.PlaneThroughPoint(S, normalOf(cleat->Plane(int16_t{1}))), u);
    });
    if (rn.test_or(false, [&] { return s.geom.AngleBetween(normalOf(cleat->Plane(int16_t{0})), Y) < halfPi; }))
      Y = negated(Y);
  } else if (g.boltUpLeg) {  // B
    // Cleared in the caller's group so that submission does not reverse columns whose starting end
    // the side test has chosen.
    g.colInvert = false;
    alongLength(O);
    if (g.legOption) {
      movePointByVector(O, N1, g.rowDown);
      X = N1;
      Y = negated(N2);
    } else {
      movePointByVector(O, N2, g.rowDown);
      X = N2;
      Y = N1;
    }
  } else if (folded) {  // C
    movePointByVector(O, N1, w / 2);
    movePointByVector(O, N0, g.rowDown);
    movePointByVector(O, N1, -g.colLeft);
    X = N0;
    Y = N2;
  } else if (g.legOption) {  // D
    // Starts at the far edge and counts back: h 100 and rowDown 30 put the origin 70 along N2,
    // with X pointing back towards the start.
    movePointByVector(O, N2, h);
    g.colInvert = false;
    alongLength(O);
    movePointByVector(O, N2, -g.rowDown);
    X = negated(N2);
    Y = negated(N1);
  } else {  // E
    movePointByVector(O, N1, w);
    g.colInvert = false;
    alongLength(O);
    movePointByVector(O, N1, -g.rowDown);
    X = negated(N1);
    Y = N2;
  }

  L.origin = O;
  L.rowDirection = X;
  L.secondDirection = Y;
  columnsForward = columnSign;
  return L;
}

int32_t BoltCleat(const CleatBoltServices& s, CleatBoltGroup& g, std::shared_ptr<host::ZeLMBoltDefinition> bolt,
                  const std::shared_ptr<host::ZeLMParamValue>& boltData, CleatBoltLayout* out) {
  bool columnsForward = true;
  CleatBoltLayout L = PlanCleatBoltGroup(s, g, columnsForward);
  const int32_t id = SubmitCleatBoltGroup(s, g, L, bolt, boltData, false, columnsForward);
  // Copied after submission, so it includes the parts and the parsed, reordered spacings.
  if (out) *out = L;
  return id;
}

void LengthenMainToHold(host::ZeLMServiceFactory& env, const std::shared_ptr<host::ZeLMGeometryService>& geom,
                        host::ZeLMStructureService& structure, int32_t mainId, const std::vector<int32_t>& parts,
                        int32_t idc) {
  for (int32_t id : parts) {
    int32_t probe = id;
    if (id == 0 || !env.IsValidId(probe)) continue;
    std::shared_ptr<host::ZeLMPartGeometry> g = com::checked(env.NewPartGeometry());
    g->BindId(id, 0);
    const host::Point3 lo = g->ExtentMin(), hi = g->ExtentMax();
    host::Point3 below{}, above{};
    double xBelow = 0, xAbove = 0;
    bool first = true;
    for (int k = 0; k < 8; ++k) {
      // The bits of k pick the sides: 5 gives high x, low y, high z. All eight are needed because
      // a part may be turned against the main member, so any corner may lie outermost.
      const host::Point3 corner{(k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1], (k & 4) ? hi[2] : lo[2]};
      const host::Point3 w = geom->FromMemberLocal(id, corner, 0);
      const double x = geom->ToMemberLocal(mainId, w, 0)[0];
      if (first || x < xBelow) {
        xBelow = x;
        below = w;
      }
      if (first || x > xAbove) {
        xAbove = x;
        above = w;
      }
      first = false;
    }
    // Local x runs along the main member from 0 to its length, which is read anew for each part so
    // that an earlier extension counts. With length 3000 and corners from -20 to 3050 both ends
    // are moved.
    if (xAbove > structure.MemberLength(mainId)) structure.ExtendMainToPlane(geom, mainId, above, idc);
    if (xBelow < 0) structure.ExtendMainToPlane(geom, mainId, below, idc);
  }
}

}  // namespace tarnovell
