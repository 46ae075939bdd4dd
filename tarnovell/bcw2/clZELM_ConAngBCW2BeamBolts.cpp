// The bolts on the beam side: one group on a cleat's beam leg (its origin and directions from the cleat's own
// geometry), the four builders that gather each group's values, the bolt dispatcher, and the one sequence every
// group of the connection is made with.
#include <algorithm>
#include <optional>

#include "common/geometry/UprightFaces.h"
#include "common/geometry/section_codes.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

// What a beam-side builder reads: bolt set, parameters of its group (by id), slot switch and values.
struct BeamSideIds {
  int boltData, hole, upSide, centerSide, botSide, centerTop, columnEdge;
  int section, l1, l2;
  int slotSwitch, slotLength, slotRotation;
};
constexpr BeamSideIds kWeb1{60, 51, 55, 56, 57, 53, 54, 15, 16, 17, 142, 143, 144};
constexpr BeamSideIds kWeb2{74, 65, 69, 70, 71, 67, 66, 27, 28, 29, 148, 149, 150};
constexpr BeamSideIds kFlange1{87, 79, 83, 84, 85, 81, 82, 23, 24, 25, 145, 146, 147};
constexpr BeamSideIds kFlange2{100, 92, 96, 97, 98, 94, 93, 35, 36, 37, 151, 152, 153};

}  // namespace

int32_t clZELM_ConAngBCW2::makeBoltGroup(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt,
                                         const BoltLayout& l, double slotLength, double slotRotation,
                                         double holeDiameter, int32_t groupNumber, const ParamPtr& boltData) {
  if (groupNumber >= 0 && groupNumber < static_cast<int32_t>(boltLayouts.size())) boltLayouts[groupNumber] = l;
  checked(bolt)->Reset();
  int32_t id = 0;
  try {
    bolt->SetGroupOptions(0, 1, 0.0, 0, 0.0, 0.0);
    id = checked(struct_)->CreateBoltGroup(bolt, l.parts, l.columns, l.rows, l.columnCount, l.rowCount, l.origin,
                                           l.x, l.y, IdConnection, 3, slotLength, slotRotation, holeDiameter,
                                           groupNumber);
    checked(boltData)->Text(com::Variant(struct_->BoltDataText(id)));
  } catch (...) {
    com::ResumeNext rn;
    rn([&] { bolt->Reset(); });
    throw;
  }
  bolt->Reset();
  return id;
}

Vector3 clZELM_ConAngBCW2::FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector) {
  return common::FindPerpendicularAtPlane(*checked(geom), plane, Vector);
}

void clZELM_ConAngBCW2::GetVectorForUpLeg(Vector3& Vector, int32_t BentCleatID) {
  Vector = tarnovell::GetVectorForUpLeg(*checked(gProfileDB), *checked(geom), BentCleatID);
}

int32_t clZELM_ConAngBCW2::AddBoltGroupOnLeg(LegBoltGroup g, BoltLayout* layoutOut) {
  if (g.Mirror) std::swap(g.RowEdgeTop, g.RowEdgeBottom);
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  host::ZeLMGeometryService& G = *checked(geom);
  host::ZeLMStructureService& S = *checked(struct_);
  auto pg = checked(env.NewProfileGeometry());
  auto cat = checked(env.NewSectionCatalogue());
  pg->Load(g.CleatID, 0);
  // The origin and both directions come from the cleat itself; a cleat whose geometry cannot be read gets no
  // group rather than one laid out from zeros.
  com::ResumeNext rn;
  int16_t code = 0;
  rn.get(code, [&] {
    cat->SelectByMember(g.CleatID);
    return cat->SectionTypeCode();
  });
  const Point3 start = pg->StartPoint();
  const Vector3 N0 = normalOf(pg->Plane(0)), N1 = normalOf(pg->Plane(1)), N2 = normalOf(pg->Plane(2));
  const Vector3 r = normalOf(UprightFacePlane(*checked(gBCW2Roles.current.FirstBeam), 3));
  const double half = Pi / 2;
  // The far edge is taken only where the row normal clearly leans away from r. A flange cleat runs square to beam 1's
  // flange face, so its row normal stands at a right angle to r: there the last bits of the members' axes (a beam
  // rolled a half turn or drawn end to start) would pick the edge, and an inch group whose two edges differ
  // (1.18 and 1.14) moved 0.04 in with the description. Square takes the top edge, whatever the rounding.
  const auto farEdge = [&](const Vector3& rowNormal) {
    return G.AngleBetween(rowNormal, r) > half + common::kAxisRoundingAngle;
  };
  BoltLayout l;
  Point3 O = start;
  if (IsBentPlateCode(code)) {
    const double s = cat->ScaleFactor(), a = cat->FirstLegLength(), b = cat->SecondLegLength();
    S.MovePoint(O, N2, -(s * a / 2));
    S.MovePoint(O, N0, g.CleatL2);
    S.MovePoint(O, N1, s * b / 2);
    S.MovePoint(O, N1, farEdge(N1) ? -g.RowEdgeBottom : -g.RowEdgeTop);
    Vector3 u{};
    GetVectorForUpLeg(u, g.CleatID);
    S.MovePoint(O, u, g.ColumnEdge);
    l.y = u;
    l.x = FindPerpendicularAtPlane(G.PlaneThroughPoint(start, normalOf(pg->Plane(1))), u);
    if (G.AngleBetween(N0, l.x) < half) l.x = negated(l.x);
  } else {
    S.MovePoint(O, N0, g.CleatL1);
    const bool L = bcw2::isOn(P(141)) && g.AngleSection;
    S.MovePoint(O, L ? N1 : N2, g.ColumnEdge);
    S.MovePoint(O, N0, farEdge(N0) ? -g.RowEdgeBottom : -g.RowEdgeTop);
    l.y = L ? N1 : N2;
    l.x = L ? negated(N2) : N1;
  }
  l.origin = O;
  l.parts.push_back(g.CleatID);
  l.parts.insert(l.parts.end(), g.PartIDs.begin(), g.PartIDs.end());
  auto scratch = checked(env.NewParamValue());
  scratch->ParseSpacingList(com::Variant(g.ColumnSpacing), l.columns, l.columnCount);
  scratch->ParseSpacingList(com::Variant(g.RowSpacing), l.rows, l.rowCount);
  if (g.Mirror && l.rowCount >= 0) {
    const std::vector<double> copy = l.rows;
    for (int i = 0; i <= l.rowCount && static_cast<std::size_t>(i) < l.rows.size(); ++i) {
      const std::size_t from = static_cast<std::size_t>(l.rowCount - i);
      if (from < copy.size()) l.rows[static_cast<std::size_t>(i)] = copy[from];
    }
  }
  if (layoutOut) *layoutOut = l;
  return makeBoltGroup(g.BoltDef, l, g.SlotLength, g.SlotRotation, g.HoleDiam, g.GroupNumber, g.BoltDataParam);
}

namespace {

// One group of a beam-side builder: the cleat's store item, the part behind it, mirror, group number, and whether
// its slot rotation is turned (180 less the entered one).
struct LegCase {
  int cleatItem, partItem, secondCleatItem;  // secondCleatItem 0: none
  bool mirror;
  int32_t group;
  bool turnedRotation;
  bool swapEdges;  // beam 2's only-Right group reads its edges crosswise (the mirror puts them back)
};

}  // namespace

// Gathers a builder's values and makes its groups; a cleat that was not made takes part in no group.
static void buildBeamSide(clZELM_ConAngBCW2& c, const BeamSideIds& ids, const BeamSideIds& slotIds,
                          const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, bool angleSection,
                          const std::vector<LegCase>& cases) {
  double slotLength = 0, slotRotation = 0;
  if (bcw2::isOn(c.P(slotIds.slotSwitch))) {
    slotRotation = bcw2::number(c.P(slotIds.slotRotation));
    slotLength = bcw2::number(c.P(slotIds.slotLength));
  }
  double L1 = 0, L2 = 0;
  {
    com::ResumeNext rn;
    std::string name;
    rn.get(name, [&] { return bcw2::text(c.P(ids.section)); });
    if (!name.empty()) {
      // A cleat without a section has no type to look up.
      int16_t code = 0;
      rn.get(code, [&] {
        auto cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
        cat->SelectByName(name);
        return cat->SectionTypeCode();
      });
      double l1 = 0, l2 = 0;
      rn.get(l1, [&] { return bcw2::number(c.P(ids.l1)); });
      rn.get(l2, [&] { return bcw2::number(c.P(ids.l2)); });
      if (common::IsRolledAngleCode(code)) {
        L1 = l1;
        L2 = l2;
      } else if (IsBentPlateCode(code)) {
        L1 = l2;
        L2 = l1;
      }
    }
  }
  bcw2::FirstFailure failures;
  for (const LegCase& k : cases) {
    failures.run([&] {
      clZELM_ConAngBCW2::LegBoltGroup g;
      g.CleatID = bcw2::cleatIdOf(c, k.cleatItem);
      g.PartIDs.push_back(bcw2::idItem(c.GetData(k.partItem)));
      if (k.secondCleatItem) g.PartIDs.push_back(bcw2::cleatIdOf(c, k.secondCleatItem));
      g.RowEdgeTop = bcw2::number(c.P(k.swapEdges ? ids.botSide : ids.upSide));
      g.RowSpacing = bcw2::text(c.P(ids.centerSide));
      g.RowEdgeBottom = bcw2::number(c.P(k.swapEdges ? ids.upSide : ids.botSide));
      g.ColumnSpacing = bcw2::text(c.P(ids.centerTop));
      g.ColumnEdge = bcw2::number(c.P(ids.columnEdge));
      g.BoltDataParam = c.P(ids.boltData);
      g.BoltDef = bolt;
      g.HoleDiam = bcw2::number(c.P(ids.hole));
      g.GroupNumber = k.group;
      g.CleatL1 = L1;
      g.CleatL2 = L2;
      g.Mirror = k.mirror;
      g.AngleSection = angleSection;
      g.SlotLength = slotLength;
      g.SlotRotation = k.turnedRotation ? 180 - slotRotation : slotRotation;
      c.AddBoltGroupOnLeg(g);
    });
  }
  failures.raise();
}

namespace {

// The web group of a beam: through both web cleats when both were made, else through the one that was.
std::vector<LegCase> webCase(clZELM_ConAngBCW2& c, int leftSw, int rightSw, int leftItem, int rightItem,
                             int webItem, int32_t group, bool rightAloneMirrored) {
  const bool left = bcw2::isOn(c.P(leftSw)) && bcw2::cleatIdOf(c, leftItem) != 0;
  const bool right = bcw2::isOn(c.P(rightSw)) && bcw2::cleatIdOf(c, rightItem) != 0;
  if (left && right) return {{leftItem, webItem, rightItem, false, group, false, false}};
  if (right) return {{rightItem, webItem, 0, rightAloneMirrored, group, false, rightAloneMirrored}};
  if (left) return {{leftItem, webItem, 0, false, group, false, false}};
  return {};
}

std::vector<LegCase> flangeCases(clZELM_ConAngBCW2& c, int topSw, int botSw, int topItem, int botItem,
                                 int topPart, int botPart, bool topMirror, int32_t topGroup) {
  std::vector<LegCase> out;
  if (bcw2::isOn(c.P(topSw)) && bcw2::cleatIdOf(c, topItem) != 0)
    out.push_back({topItem, topPart, 0, topMirror, topGroup, false, false});
  if (bcw2::isOn(c.P(botSw)) && bcw2::cleatIdOf(c, botItem) != 0)
    out.push_back({botItem, botPart, 0, !topMirror, topGroup + 1, true, false});
  return out;
}

}  // namespace

void clZELM_ConAngBCW2::BoltWebCleatsToBeam1() {
  buildBeamSide(*this, kWeb1, kWeb1, BoltW1, flgSide1 != 0, webCase(*this, 7, 8, 31, 32, 16, 9, false));
}

void clZELM_ConAngBCW2::BoltWebCleatsToBeam2() {
  // With symmetry beam 2 takes beam 1's slotted holes.
  const bool symmetric = SymmetryApplies();
  buildBeamSide(*this, kWeb2, symmetric ? kWeb1 : kWeb2, BoltW2, flgSide2 != 0,
                webCase(*this, 11, 12, 35, 36, 19, 10, true));
}

void clZELM_ConAngBCW2::BoltFlangeCleatsToBeam1() {
  buildBeamSide(*this, kFlange1, kFlange1, BoltF1, flgUp1 != 0, flangeCases(*this, 9, 10, 33, 34, 15, 17, true, 11));
}

void clZELM_ConAngBCW2::BoltFlangeCleatsToBeam2() {
  const bool symmetric = SymmetryApplies();
  buildBeamSide(*this, kFlange2, symmetric ? kFlange1 : kFlange2, BoltF2, flgUp2 != 0,
                flangeCases(*this, 13, 14, 37, 38, 18, 20, false, 13));
}

void clZELM_ConAngBCW2::CreateBolts() {
  auto on = [&](std::initializer_list<int> ids) {
    bool any = false;
    for (int id : ids) any = bcw2::isOn(P(id)) || any;
    return any;
  };
  bool beamSide = false, columnSide = false;
  if (bcw2::isOn(P(1))) {
    beamSide = columnSide = true;
  } else if (bcw2::isOn(P(2))) {
    beamSide = true;
  } else if (bcw2::isOn(P(3))) {
    columnSide = true;
  }
  bcw2::FirstFailure failures;
  if (beamSide) {
    if (on({7, 8})) failures.run([&] { BoltWebCleatsToBeam1(); });
    if (on({11, 12})) failures.run([&] { BoltWebCleatsToBeam2(); });
    if (on({9, 10})) failures.run([&] { BoltFlangeCleatsToBeam1(); });
    if (on({13, 14})) failures.run([&] { BoltFlangeCleatsToBeam2(); });
  }
  if (columnSide) {
    if (on({9, 13, 10, 14})) failures.run([&] { BoltFlangeCleatsToColumn(); });
    if (on({7, 11, 8, 12})) failures.run([&] { BoltWebCleatsToColumn(); });
  }
  failures.raise();
}

}  // namespace tarnovell
