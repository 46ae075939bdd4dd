// The welds of the pinned connection: each angle to the column (or to the plate or component of a built-up or
// compound column it sits on), the support plate to the column, and the end plate to the beam, each with its fixed
// mark; and the two helpers, the overlap of an angle with the column and the sub-part an angle sits on.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcpin/bcpin_frame.h"
#include "tarnovell/bcpin/bcpin_support.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

// A part's box corners in its own frame.
std::array<Point3, 2> boxOf(int32_t id, ObjectKindCode kind) {
  AttributeAccess a = AttributeAccess::open(*checked(gProfileDB), kind, id);
  AttributeGroup g = a.group(keys::ZELM_PART_A_GENERAL);
  const Point3 lo = g.getPoint(keys::ZELM_P_MIN), hi = g.getPoint(keys::ZELM_P_MAX);
  a.close();
  return {lo, hi};
}

bool channelRule(int32_t code, bool yOutside) {
  if (code == 31 || code == 35 || code == 45 || code == 47) return true;
  return yOutside && (code == 42 || code == 46);
}

// A rolled column of I shape: not an angle, a flat, a tube or a channel. The angles clasp its flange edges.
bool iShapeColumn(int32_t code) {
  if (common::IsRolledAngleCode(code) || common::IsBentPlateCode(code) || code == 31 || code == 35) return false;
  return !(code == 37 || code == 38 || code == 42 || code == 45 || code == 46 || code == 47 || code == 1004 ||
           code == 1005 || code == 1010);
}

}  // namespace

void clZELM_TarnovellBCPin::GetWeldPointForAngle(Point3& Point1, Point3& Point2, int32_t CleatPartID) {
  std::shared_ptr<host::ZeLMPartGeometry> column = bcpin::boundPart(MasterID), angle = bcpin::boundPart(CleatPartID);
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(angle->CoordSystem());
  auto alongAngle = [&](const Point3& p) {
    Point3 l = cs->ToLocal(p, 0);
    l[1] = l[2] = 0;
    return l;
  };
  Point3 l1 = alongAngle(Point1), l2 = alongAngle(Point2);
  // The column's ends as this generation left them: where it was lengthened to reach a sloped beam's top, an angle
  // standing above the end as drawn still lies on the column, and its welds run over that contact too (stopped at the
  // end as drawn, 2.31 of a column lengthened for a beam sloped 10 degrees was left unwelded).
  double low = alongAngle(column->AxisStart())[0], high = alongAngle(column->AxisEnd())[0];
  if (low > high) std::swap(low, high);
  if (ColumnExtendedTo) {
    const double reach = alongAngle(*ColumnExtendedTo)[0];
    low = std::min(low, reach);
    high = std::max(high, reach);
  }
  std::array<double, 4> x{l1[0], l2[0], low, high};
  for (int pass = 0; pass < 3; ++pass)
    for (int i = 0; i < 3; ++i)
      if (x[i] < x[i + 1]) std::swap(x[i], x[i + 1]);
  l1[0] = x[1];
  l2[0] = x[2];
  Point1 = cs->ToWorld(l1, 0);
  Point2 = cs->ToWorld(l2, 0);
}

int32_t clZELM_TarnovellBCPin::GetSubPartForAngle(host::ZeLMPartGeometry& column, int32_t angleId) {
  com::ResumeNext rn;
  host::ZeLMGeometryService& g = *checked(geom);
  // The angle's box in world coordinates. When it cannot be read no candidate can be shown to carry the angle:
  // none matches, and the angle is welded to the column as a whole.
  std::array<Point3, 2> angleBox{};
  bool boxRead = rn([&] {
    const std::array<Point3, 2> local = boxOf(angleId, ObjectKindCode::Profile);
    angleBox = {g.FromMemberLocal(angleId, local[0], 0), g.FromMemberLocal(angleId, local[1], 0)};
  });
  if (!boxRead) return 0;

  int32_t kind = 0;
  if (!rn.get(kind, [&] { return column.PartKind(); })) return 0;
  std::vector<int32_t> candidates;
  ObjectKindCode candidateKind = ObjectKindCode::Plate;
  // A column built from plates, bound to its record (kind 2 or 4) or to one of its plates (3 or 5): the angle is
  // welded to the plate it touches, not to the record, which has no material of its own. Its box lies against the
  // plate's face or edge, never inside the plate, so the box test below would find none.
  if (kind >= 2 && kind <= 5) {
    int32_t plate = 0;
    rn([&] {
      std::shared_ptr<host::ZeLMPartGeometry> angle = bcpin::boundPart(angleId);
      std::vector<Point3> points;
      bool found = false;
      column.FindContactPlates(*angle, points, found);
      if (found) plate = column.ContactPlates().at(0);
    });
    return plate;
  }
  if ((kind >= 6 && kind <= 15) || kind == 20 || kind == 21) {
    candidateKind = ObjectKindCode::Profile;
    if (!rn([&] { candidates = column.CompoundParts(); })) return 0;
  } else {
    return 0;
  }

  int32_t result = 0;
  for (int32_t id : candidates) {
    bool matches = true;  // a test that cannot be evaluated counts as matching
    rn([&] {
      const std::array<Point3, 2> box = boxOf(id, candidateKind);
      const Point3 hi = g.ToMemberLocal(id, angleBox[1], 0), lo = g.ToMemberLocal(id, angleBox[0], 0);
      auto r = [](double v) { return vb::Round(v, 5); };
      auto inside = [&](const Point3& p) {
        for (int k : {1, 2})
          if (!(r(box[0][k]) <= r(p[k]) && r(p[k]) < r(box[1][k]))) return false;
        return true;
      };
      matches = inside(hi) || inside(lo);
    });
    if (matches) result = id;
  }
  return result;
}

void clZELM_TarnovellBCPin::EndPlateWelding() {
  clTarnovellBCPin_Accessor& a = *checked(access);
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  std::shared_ptr<host::ZeLMPartGeometry> beam = bcpin::boundPart(SlaveID), column = bcpin::boundPart(MasterID);
  bcpin::PinMember C(*column);
  cat->SelectByMember(FirstAngleID);

  const double s = cat->ScaleFactor(), H = cat->Height(), Ey = cat->OffsetY(), Ez = cat->OffsetZ();
  const int32_t kC = column->PartKind(), kB = beam->PartKind();
  const int32_t columnCode = kC == 0 ? column->SectionTypeCode() : 0;
  const bool channel = kC == 0 && channelRule(columnCode, a.MasterYOutSide != 0);
  const double channelShift = channel ? column->ScaleFactor() * column->ChannelWeldOffset() : 0.0;
  // A column built from plates is an I of plates: its flange plates' edges carry the angles as a rolled I's do.
  const bool iShape = (kC == 0 && iShapeColumn(columnCode)) || kC == 2 || kC == 3;
  const double flangeEdge = iShape ? column->ScaleFactor() * column->FlangeThickness() : 0.0;
  const double angleToCol = cttxtAngleToColWeldTick->NumericValue(), angleWeld = cttxtAngleWeldTick->NumericValue();
  const double supportWeld = cttxtSupportWeldTick->NumericValue(), endWeld = cttxtEndPlateWeldTick->NumericValue();

  auto plateWeld = [&](int32_t p1, int32_t p2, const Point3& q1, const Point3& q2, int32_t type, double t,
                       int32_t mark) { struct_->CreatePlateWeld(p1, p2, q1, q2, type, t, ConnectId, 0, mark); };
  auto weld = [&](int32_t p1, int32_t p2, double t, int32_t mark) {
    struct_->CreateWeld(p1, p2, 0, t, ConnectId, 0, mark);
  };

  // Angles.
  auto angleWelds = [&](int32_t angleId, int32_t& plateField, int32_t& partField, int32_t toeMark) {
    const bool prs = a.MasterIsPRS != 0, comp = a.MasterIsProComp != 0;
    if (!prs && comp) {
      plateField = 0;
      partField = GetSubPartForAngle(*column, angleId);
    } else if (prs && !comp) {
      plateField = GetSubPartForAngle(*column, angleId);
      partField = 0;
    } else if (!prs && !comp) {
      plateField = partField = 0;
    }
    if (plateField != 0 && partField != 0) return;
    const int32_t target = plateField != 0 ? plateField : (partField != 0 ? partField : MasterID);
    std::shared_ptr<host::ZeLMPartGeometry> angle = bcpin::boundPart(angleId);
    const Vector3 y = angle->LocalAxis(1), z = angle->LocalAxis(2);
    auto line = [&](double alongY, double alongZ, double shift) {
      Point3 P = angle->AxisStart(), Q = angle->AxisEnd();
      GetWeldPointForAngle(P, Q, angleId);
      for (Point3* p : {&P, &Q}) {
        struct_->MovePoint(*p, y, alongY);
        struct_->MovePoint(*p, z, alongZ);
        if (shift != 0) struct_->MovePoint(*p, z, shift);
      }
      return std::array<Point3, 2>{P, Q};
    };
    double c = s * H > a.RealColumnHeight ? a.RealColumnHeight - s * Ez : (H - Ez) * s;
    // On an I column the leg lies on the flange's edge: past the flange's thickness it spans the space
    // between the flanges, so the toe line stops at the flange's inner face, where leg and flange still meet.
    if (flangeEdge > 0 && c + s * Ez > flangeEdge) c = flangeEdge - s * Ez;
    const auto toe = line(-s * Ey, c, 0.0);
    plateWeld(angleId, target, toe[0], toe[1], 0, angleToCol, toeMark);
    const auto heel = line(-s * Ey, -s * Ez, channelShift);
    plateWeld(angleId, target, heel[0], heel[1], 6, angleWeld, toeMark + 1);
  };
  angleWelds(FirstAngleID, FirstAngleColPlateID, FirstAngleColPartID, 9);
  angleWelds(SecondAngleID, SecondAngleColPlateID, SecondAngleColPartID, 11);

  // Support plate.
  if (bcpin::isChecked(ctchkSupport) && a.SupportDisable == 0) {
    std::shared_ptr<host::ZeLMPartGeometry> support = bcpin::boundPart(SupportID);
    const Vector3 Xs = support->LocalAxis(0), Ys = support->LocalAxis(1), Zs = support->LocalAxis(2);
    const double t = ctcboSupportTick->NumericValue(), h = cttxtSupportHeight->NumericValue();
    const double width = cttxtSupportWidth->NumericValue();
    const double w = width < a.RealColumnWidth ? width / 2 : a.RealColumnWidth / 2;
    std::array<Point3, 4> S{SupportPoint, SupportPoint, SupportPoint, SupportPoint};
    const double signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
      struct_->MovePoint(S[i], Xs, signs[i][0] * h / 2);
      struct_->MovePoint(S[i], Ys, signs[i][1] * w);
      struct_->MovePoint(S[i], Zs, -t / 2);
    }
    if (channel) {
      struct_->MovePoint(S[0], Ys, -channelShift);
      struct_->MovePoint(S[1], Ys, -channelShift);
      struct_->MovePoint(S[2], Ys, channelShift);
      struct_->MovePoint(S[3], Ys, channelShift);
    }
    if (kC == 0) {
      plateWeld(MasterID, SupportID, S[0], S[1], 0, supportWeld, 13);
      // The edge S1-S2 lies in a face of the column (then it has no contact to weld) when both its ends lie on the
      // face's plane. A plane through the edge along the column's axis compared with the face by its distance
      // term alone depended on which way the column was drawn: drawn top-down, the plane's normal turned and the
      // edge in the face was welded too.
      auto onFace = [&](int k) {
        const host::Plane4 face = C.FaceItem(k, 1);
        return std::fabs(checked(geom)->PointPlaneDistance(face, S[1])) < 1e-5 &&
               std::fabs(checked(geom)->PointPlaneDistance(face, S[2])) < 1e-5;
      };
      const bool inFace = (columnCode == 37 || columnCode == 38 || columnCode == 42) ? onFace(3)
                                                                                      : onFace(0) || onFace(3);
      if (!inFace) plateWeld(MasterID, SupportID, S[1], S[2], 0, supportWeld, 14);
      plateWeld(MasterID, SupportID, S[2], S[3], 0, supportWeld, 15);
    }
    if (kC == 2) {
      const std::vector<int32_t> plates = column->BuiltUpPlates().plates;
      const int marks[4] = {16, 17, 18, 19};
      const std::size_t idx[4] = {0, 2, 3, 5};
      for (int i = 0; i < 4; ++i) weld(plates.at(idx[i]), SupportID, endWeld, marks[i]);
    }
    if (kC == 4) {
      const std::vector<int32_t> plates = column->BuiltUpPlates().plates;
      weld(plates.at(0), SupportID, endWeld, 20);
      weld(plates.at(1), SupportID, endWeld, 21);
    }
    if (kC >= 6 && kC <= 23) {
      const int32_t part = column->CompoundParts().at(0);
      plateWeld(part, SupportID, S[0], S[1], 0, endWeld, 22);
      plateWeld(part, SupportID, S[1], S[2], 0, endWeld, 23);
      plateWeld(part, SupportID, S[2], S[3], 0, endWeld, 24);
    }
  }

  // End plate to beam: every plate or component both ways round.
  auto pairs = [&](const std::vector<int32_t>& ids, std::size_t from, std::size_t to, int32_t firstMark) {
    int32_t mark = firstMark;
    for (std::size_t k = from; k < to; ++k) {
      weld(ids.at(k), EndPlateID, endWeld, mark++);
      weld(EndPlateID, ids.at(k), endWeld, mark++);
    }
  };
  if (kB == 0) {
    weld(SlaveID, EndPlateID, endWeld, 25);
    if (cttxtEndPlateToUpper->NumericValue() > 0) weld(EndPlateID, SlaveID, endWeld, 26);
  }
  if (kB == 4) pairs(beam->BuiltUpPlates().plates, 0, 3, 27);
  if (kB == 2) {
    const std::vector<int32_t> plates = beam->BuiltUpPlates().plates;
    pairs(plates, 0, 6, 33);
    if (static_cast<int64_t>(plates.size()) - 1 > 8) pairs(plates, 6, 7, 45);
  }
  if (kB >= 6 && kB <= 23) {
    const std::vector<int32_t> parts = beam->CompoundParts();
    const int64_t upper = static_cast<int64_t>(parts.size()) - 1;
    pairs(parts, 0, 2, 47);
    if (upper > 1) pairs(parts, 2, 3, 51);
    if (upper > 2) pairs(parts, 3, 4, 53);
  }
}

}  // namespace tarnovell
