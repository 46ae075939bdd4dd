// Cleat placement and creation: the three planes of each of the eight positions (column face, beam face, origin
// plane), the flange cleats' corners, and the cleats made through the cleat section generator.
#include <cmath>

#include "common/frmErrors.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/vector_helpers.h"
#include "common/geometry/SecondarySides.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clCS_Cleat.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/BCW2Roles.h"

namespace tarnovell {

Plane4 clZELM_ConAngBCW2::BeamWebFace(host::ZeLMPartGeometry& beam, int16_t k) const {
  const bool second = &beam != gBCW2Roles.current.FirstBeam.get();
  const bool turned = common::SidesTurnedOver(
      (second ? isStartSecond : isStartFirst) != 0, DrawnUpsideDown(beam),
      second ? common::SidesReadAlong::AwayFromMain : common::SidesReadAlong::TowardsMain);
  return beam.FaceItem(common::SideFace(k, turned), 1);
}

using com::checked;

namespace {

// Printed when a switched-on cleat could not be made; its position then takes part in nothing that follows.
constexpr const char* kCleatMissing = "Cleat was not created.";

// One cleat group: section, the two legs, the bend radius.
struct CleatGroupIds {
  int section, l1, l2, r;
};
// Web cleats of beam 1, flange cleats of beam 1, web cleats of beam 2, flange cleats of beam 2.
constexpr CleatGroupIds kGroups[4] = {{15, 16, 17, 18}, {23, 24, 25, 26}, {27, 28, 29, 30}, {35, 36, 37, 38}};
// Positions 1-8: switch id, group (index into kGroups), store item.
struct PositionRow {
  int sw, group, item;
};
constexpr PositionRow kPositions[8] = {{7, 0, 31},  {8, 0, 32},  {9, 1, 33},  {10, 1, 34},
                                       {11, 2, 35}, {12, 2, 36}, {13, 3, 37}, {14, 3, 38}};

}  // namespace

int32_t clZELM_ConAngBCW2::FamilyId(const std::string& name) { return tarnovell::FamilyId(colFamily, name); }

std::array<clZELM_ConAngBCW2::CleatPlanes, 8> clZELM_ConAngBCW2::PlacementPlanes(const CleatParamReader& read) {
  std::array<CleatPlanes, 8> out{};
  const auto on = [&](int id) {
    try {
      return CleatFlagValueOn(read(P(id)));
    } catch (...) {
      return false;
    }
  };
  com::ResumeNext rn;
  const BCW2RoleSet& roles = gBCW2Roles.current;
  host::ZeLMGeometryService* g = geom.get();
  const double half = Pi / 2;
  auto greater = [&](const Vector3& a, const Vector3& b) {
    return rn.test([&] { return checked(g)->AngleBetween(a, b) > half; });
  };
  host::ZeLMPartGeometry* column = roles.Column.get();
  host::ZeLMPartGeometry* b1 = roles.FirstBeam.get();
  Plane4 cF{}, M{}, O{}, H{}, FO{};
  Point3 p0{}, p3{};
  for (int beam = 0; beam < 2; ++beam) {
    host::ZeLMPartGeometry* b = beam == 0 ? roles.FirstBeam.get() : roles.SecondBeam.get();
    const bool start = (beam == 0 ? isStartFirst : isStartSecond) != 0;
    // 1. The column face the beam's cleats bear on: the web face on the beam's side.
    Vector3 n{};
    rn.get(n, [&] { return normalOf(checked(column)->FaceItem(1, 1)); });
    if (beam == 1) rn.get(n, [&] { return checked(g)->Normalize(n); });
    int32_t kind = 0;
    rn.get(kind, [&] { return checked(column)->PartKind(); });
    Plane4 F1{}, F2{};
    if (kind == 2 || kind == 3) {
      F1 = ColumnWebFace1;
      F2 = ColumnWebFace2;
    } else {
      rn.get(F1, [&] { return checked(column)->FaceItem(1, 1); });
      rn.get(F2, [&] { return checked(column)->FaceItem(2, 1); });
    }
    Vector3 X{};
    rn.get(X, [&] { return bcw2::vectorItem(GetData(beam == 0 ? 4 : 7)); });
    const bool a = greater(n, X);
    cF = start ? (a ? F2 : F1) : (a ? F1 : F2);
    // 2-3. The web origin plane: through the middle of the section at the column face, across the column axis,
    // moved by the centre offset.
    rn.get(M, [&] { return BeamWebFace(*checked(b), 3); });
    rn([&] { M[3] += std::fabs(BeamWebFace(*b, 0)[3] - BeamWebFace(*b, 3)[3]) / 2; });
    Vector3 v{};
    rn.get(v, [&] { return bcw2::vectorItem(GetData(1)); });
    if (beam == 1) rn.get(v, [&] { return checked(g)->Normalize(v); });
    Vector3 r1{};
    rn.get(r1, [&] { return normalOf(UprightFacePlane(*checked(b1), 3)); });
    if (greater(v, r1)) NegateVector(v);
    rn.get(p0, [&] { return checked(g)->IntersectThreePlanes(UprightFacePlane(*checked(b), 0), cF, M); });
    rn.get(p3, [&] { return checked(g)->IntersectThreePlanes(UprightFacePlane(*checked(b), 3), cF, M); });
    const Point3 c = Secby2Point(p0, p3);
    rn.get(O, [&] { return checked(g)->PlaneThroughPoint(c, v); });
    rn([&] { O[3] -= bcw2::readNumber(read(P(beam == 0 ? 20 : 32))); });
    // Left and Right: beam 2's web faces follow beam 1's by their normals.
    const int base = beam * 4;
    bool swapWeb = false;
    if (beam == 1)
      swapWeb = rn.test([&] {
        return checked(g)->AngleBetween(normalOf(BeamWebFace(*checked(b), 1)),
                                        normalOf(BeamWebFace(*checked(b1), 1))) >
               half;
      });
    for (int side = 0; side < 2; ++side) {
      CleatPlanes& cp = out[base + side];
      cp.column = cF;
      cp.origin = O;
      const int16_t item = static_cast<int16_t>((side == 0) != swapWeb ? 1 : 2);
      if (on(kPositions[base + side].sw)) rn.get(cp.beam, [&] { return BeamWebFace(*checked(b), item); });
    }
    // 4-5. The flange origin plane: through the middle of the section at the column face, across the column's z.
    rn.get(H, [&] { return UprightFacePlane(*checked(b), 3); });
    rn([&] { H[3] += std::fabs(UprightFacePlane(*b, 0)[3] - UprightFacePlane(*b, 3)[3]) / 2; });
    Vector3 w{};
    rn.get(w, [&] { return bcw2::vectorItem(GetData(3)); });
    Vector3 s1{};
    rn.get(s1, [&] { return normalOf(BeamWebFace(*checked(b1), 0)); });
    if (greater(w, s1)) NegateVector(w);
    Point3 q0{}, q3{};
    // Assigned inside the statements, not through rn.get: GCC then takes the points for uninitialized.
    rn([&] { q0 = checked(g)->IntersectThreePlanes(BeamWebFace(*checked(b), 0), cF, H); });
    rn([&] { q3 = checked(g)->IntersectThreePlanes(BeamWebFace(*checked(b), 3), cF, H); });
    const Point3 qc = Secby2Point(q0, q3);
    rn.get(FO, [&] { return checked(g)->PlaneThroughPoint(qc, w); });
    bool swapFlange = false;
    if (beam == 1)
      swapFlange = rn.test([&] {
        return checked(g)->AngleBetween(normalOf(UprightFacePlane(*checked(b), 0)),
                                        normalOf(UprightFacePlane(*checked(b1), 0))) > half;
      });
    for (int side = 0; side < 2; ++side) {
      CleatPlanes& cp = out[base + 2 + side];
      cp.column = cF;
      cp.origin = FO;
      if (!on(kPositions[base + 2 + side].sw)) continue;
      // Top on face plane 3, Bot on face plane 0; beam 2's turned over when its plane 0 points against beam 1's.
      const int16_t kind2 = static_cast<int16_t>((side == 0) != swapFlange ? 3 : 0);
      rn.get(cp.beam, [&] { return UprightFacePlane(*checked(b), kind2); });
      rn.get(cp.corner, [&] { return checked(g)->IntersectThreePlanes(cF, cp.beam, FO); });
    }
  }
  return out;
}

void clZELM_ConAngBCW2::CreateCleats() {
  flangeCleatPoints1_.clear();
  flangeCleatPoints2_.clear();
  const std::array<CleatPlanes, 8> planes = PlacementPlanes();
  const int16_t* sectionFlag[4] = {&flgSide1, &flgUp1, &flgSide2, &flgUp2};
  std::optional<std::vector<Point3>>* corners[8] = {nullptr, nullptr, &TopCleatCorner1, &BotCleatCorner1,
                                                    nullptr, nullptr, &TopCleatCorner2, &BotCleatCorner2};
  for (int k = 0; k < 8; ++k) {
    const PositionRow& pos = kPositions[k];
    com::ResumeNext rn;
    if (!bcw2::isOn(P(pos.sw))) {
      SetData(com::Variant(int32_t{0}), pos.item);
      continue;
    }
    const CleatPlanes& cp = planes[k];
    const bool flange = corners[k] != nullptr;
    if (flange) *corners[k] = std::vector<Point3>{cp.corner};
    const CleatGroupIds& grp = kGroups[pos.group];
    clCS_Cleat cleat;
    rn([&] { cleat.Section(bcw2::text(P(grp.section))); });
    rn([&] { cleat.CleatLength = bcw2::number(P(grp.l1)); });
    rn([&] { cleat.CleatHigeht = bcw2::number(P(grp.l2)); });
    rn([&] { cleat.CleatRadius = bcw2::number(P(grp.r)); });
    // The long leg to the column: a rolled angle is made from the beam face, the origin plane turned over.
    Plane4 master = cp.column, slave = cp.beam, origin = cp.origin;
    if (bcw2::isOn(P(141)) && *sectionFlag[pos.group] != 0) {
      master = cp.beam;
      slave = cp.column;
      for (double& c : origin) c = -c;
    }
    std::string family, material;
    rn.get(family, [&] { return bcw2::text(P(6)); });
    rn.get(material, [&] { return bcw2::text(P(5)); });
    const int32_t id = cleat.Generate(struct_, master, slave, origin, FamilyId(family), material, family, k + 1);
    SetData(com::Variant(id), pos.item);
    if (id == 0) {
      rn([] { common::frmErrors::instance()->SendStr(kCleatMissing); });
      continue;
    }
    if (flange) {
      Point3 p{};
      if (rn.get(p, [&] { return toPoint3(cleat.cPoint); }))
        (k < 4 ? flangeCleatPoints1_ : flangeCleatPoints2_).push_back(p);
    }
    rn([&] { checked(struct_)->AddPartToConnection(IdConnection, id); });
  }
}

}  // namespace tarnovell
