// The bolts through the column web: one routine for the four column groups (Top and Bot flange cleats, Left and Right
// side cleats), driven by a table of what differs between them.
#include <cmath>

#include "common/geometry/vector_helpers.h"
#include "common/geometry/SecondarySides.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

// How a group finds its column face and places its first bolt.
enum class ColumnLayout : uint8_t {
  Flange,  // the flange cleats: the web face on beam 1's side; across by the cleat length, along by the row edge
  Web,     // the side cleats: the other web face (comparisons run the other way); along and across by the shifts
};

struct ColumnGroupRow {
  int sw1, sw2;            // the switches of beam 1's and beam 2's cleat
  int item1, item2;        // their store items
  int refSw1, refSw2;      // beam 1 places the group when either of its cleats of this kind is on
  int columnsId, rowsId;   // the spacing lists
  int slotSwitch, slotLength, slotRotation;
  ColumnLayout layout;
  int16_t sKind, sAltKind;  // the reference beam's flange face plane S; beam 2 takes sAltKind when its sAltKind
                            // plane does not lie within π/2 of beam 1's
  int16_t wItem, wAltItem;  // the web face item W (its normal is r for the flange groups), matched the same way
  int32_t group;
  int shiftSign;            // Flange: +1 top (row edge along), −1 bot; Web: +1 left (edge along y), −1 right
  bool negateColumns;
  int negateRowsWhenStart;  // −1 never, 0 when beam 1 (as it stands) does not start at the column, 1 when it does
};

constexpr ColumnGroupRow kColumnGroups[4] = {
    {9, 13, 33, 37, 9, 10, 106, 109, 154, 155, 156, ColumnLayout::Flange, 3, 0, 1, 2, 15, +1, true, 0},
    {10, 14, 34, 38, 9, 10, 106, 109, 154, 155, 156, ColumnLayout::Flange, 0, 3, 1, 2, 16, -1, true, 1},
    {7, 11, 31, 35, 7, 8, 116, 112, 157, 158, 159, ColumnLayout::Web, 3, 0, 1, 2, 17, +1, false, -1},
    {8, 12, 32, 36, 7, 8, 116, 112, 157, 158, 159, ColumnLayout::Web, 3, 0, 2, 1, 18, -1, true, -1},
};

}  // namespace

clZELM_ConAngBCW2::ColumnGroupFields clZELM_ConAngBCW2::columnGroupFields(int index, const CleatParamReader& read,
                                                                          int alone) {
  const ColumnGroupRow& row = kColumnGroups[index];
  const auto on = [&](int id) {
    try {
      return CleatFlagValueOn(read(P(id)));
    } catch (...) {
      return false;
    }
  };
  const auto number = [&](int id) { return bcw2::readNumber(read(P(id))); };
  ColumnGroupFields f;
  f.cleat1 = on(row.sw1);
  f.cleat2 = on(row.sw2);
  f.beam1Ref = on(row.refSw1) || on(row.refSw2);
  if (alone != 0) {
    (alone == 1 ? f.cleat2 : f.cleat1) = false;
    f.beam1Ref = alone == 1;
  }
  f.columnsText = read(P(row.columnsId)).toString();
  f.rowsText = read(P(row.rowsId)).toString();
  if (row.layout == ColumnLayout::Flange) {
    // The cleat's length along the column's z: an angle's entered length, a flat's full width.
    com::ResumeNext rn;
    std::string name;
    rn.get(name, [&] { return read(P(f.beam1Ref ? 23 : 35)).toString(); });
    double entered = 0;
    rn.get(entered, [&] { return number(f.beam1Ref ? 24 : 36); });
    f.cleatLength = CleatLength(name, entered);
    f.edgeAcross = number(105);
    f.edgeAlong = number(110);
  } else {
    f.edgeAlong = number(114);
    f.edgeAcross = number(115);
  }
  if (on(row.slotSwitch)) {
    f.slotRotation = number(row.slotRotation);
    f.slotLength = number(row.slotLength);
  }
  return f;
}

clZELM_ConAngBCW2::BoltLayout clZELM_ConAngBCW2::LayColumnGroup(int index, const ColumnGroupFields& f) {
  const ColumnGroupRow& row = kColumnGroups[index];
  const BCW2RoleSet& roles = gBCW2Roles.current;
  host::ZeLMPartGeometry& column = *checked(roles.Column);
  host::ZeLMPartGeometry& b1 = *checked(roles.FirstBeam);
  host::ZeLMPartGeometry& b2 = *checked(roles.SecondBeam);
  host::ZeLMGeometryService& G = *checked(geom);
  host::ZeLMStructureService& S = *checked(struct_);
  const double half = Pi / 2;
  host::ZeLMPartGeometry& ref = f.beam1Ref ? b1 : b2;
  // Where beam 1 meets the column picks the column face; the group's axis and rows are laid as beam 1 stands, read
  // drawn towards the column as its web faces are (`BeamWebFace`), not as it was drawn.
  const bool start = isStartFirst != 0;

  BoltLayout l;
  auto parse = [&](int id, const std::string& text, std::vector<double>& d, int16_t& k) {
    checked(P(id))->ParseSpacingList(com::Variant(text), d, k);
  };
  parse(row.columnsId, f.columnsText, l.columns, l.columnCount);
  parse(row.rowsId, f.rowsText, l.rows, l.rowCount);

  // y across the column, turned to beam 1's first side.
  l.y = bcw2::vectorItem(GetData(3));
  if (G.AngleBetween(l.y, normalOf(BeamWebFace(b1, 0))) > half) l.y = negated(l.y);
  // The column face the group starts from and the bolt axis.
  const Vector3 n = normalOf(column.FaceItem(1, 1));
  const int32_t kind = column.PartKind();
  const bool builtUp = kind == 2 || kind == 3;
  const Plane4 first = builtUp ? ColumnWebFace1 : column.FaceItem(1, 1);
  const Plane4 second = builtUp ? ColumnWebFace2 : column.FaceItem(2, 1);
  const double a = G.AngleBetween(n, bcw2::vectorItem(GetData(4)));
  bool useSecond = false;
  bool reverseX = false;
  if (row.layout == ColumnLayout::Flange) {
    useSecond = (start && a > half) || (!start && a < half);
    reverseX = useSecond;
  } else {
    useSecond = start ? a < half : a > half;
    reverseX = !useSecond;
  }
  const Plane4 face = useSecond ? second : first;
  l.x = reverseX ? negated(n) : n;

  // The reference beam's flange face S and web face W, beam 2's matched to beam 1's by their normals.
  auto within = [&](const Plane4& p, const Plane4& q) { return G.AngleBetween(normalOf(p), normalOf(q)) < half; };
  Plane4 Sface{}, Wface{};
  if (f.beam1Ref) {
    Sface = UprightFacePlane(b1, row.sKind);
    Wface = BeamWebFace(b1, row.wItem);
  } else {
    Sface = within(UprightFacePlane(b1, row.sAltKind), UprightFacePlane(b2, row.sAltKind))
                ? UprightFacePlane(b2, row.sKind)
                : UprightFacePlane(b2, row.sAltKind);
    Wface = within(BeamWebFace(b1, row.wItem), BeamWebFace(b2, row.wItem)) ? BeamWebFace(b2, row.wItem)
                                                                                   : BeamWebFace(b2, row.wAltItem);
  }

  Point3 O{};
  if (row.layout == ColumnLayout::Flange) {
    Plane4 M = BeamWebFace(ref, 0);
    M[3] += std::fabs(BeamWebFace(ref, 0)[3] + BeamWebFace(ref, 3)[3]) / 2;
    O = G.IntersectThreePlanes(face, Sface, M);
    Vector3 v = bcw2::vectorItem(GetData(3));
    if (G.AngleBetween(v, normalOf(Wface)) > half) v = negated(v);
    S.MovePoint(O, v, f.cleatLength / 2 - f.edgeAcross);
    Vector3 up = bcw2::vectorItem(GetData(1));
    if (row.shiftSign > 0) {
      if (G.AngleBetween(up, normalOf(UprightFacePlane(b1, 3))) > half) up = negated(up);
      S.MovePoint(O, up, f.edgeAlong);
    } else {
      if (G.AngleBetween(up, normalOf(UprightFacePlane(b1, 0))) < half) up = negated(up);
      S.MovePoint(O, up, -f.edgeAlong);
    }
  } else {
    const Vector3 X = G.Normalize(normalOf(Sface));
    O = G.IntersectThreePlanes(face, Wface, Sface);
    Vector3 v = bcw2::vectorItem(GetData(1));
    if (G.AngleBetween(v, X) > half) v = negated(v);
    S.MovePoint(O, v, -f.edgeAlong);
    S.MovePoint(O, row.shiftSign > 0 ? l.y : negated(l.y), f.edgeAcross);
  }
  l.origin = O;
  if (row.negateColumns)
    for (double& d : l.columns) d = -d;
  if (row.negateRowsWhenStart == 0)
    for (double& d : l.rows) d = -d;
  return l;
}

void clZELM_ConAngBCW2::columnGroup(int index) {
  const ColumnGroupRow& row = kColumnGroups[index];
  // The cleats of the group that were made; a group with none has nothing to bolt.
  const int32_t cleat1 = bcw2::isOn(P(row.sw1)) ? bcw2::cleatIdOf(*this, row.item1) : 0;
  const int32_t cleat2 = bcw2::isOn(P(row.sw2)) ? bcw2::cleatIdOf(*this, row.item2) : 0;
  if (cleat1 == 0 && cleat2 == 0) return;
  // Beams that meet the column apart: each beam's cleat is bolted to the web on its own, placed on its own faces.
  if (cleat1 != 0 && cleat2 != 0) {
    const auto cleats = cleatsOfBothBeams(StoredParamValue);
    if (cleats && ColumnGroupsApart(index, *cleats, StoredParamValue)) {
      for (const int alone : {1, 2}) {
        const ColumnGroupFields f = columnGroupFields(index, StoredParamValue, alone);
        BoltLayout l = LayColumnGroup(index, f);
        if (alone == 1) l.parts.push_back(cleat1);
        l.parts.push_back(bcw2::idItem(GetData(14)));
        if (alone == 2) l.parts.push_back(cleat2);
        makeBoltGroup(BoltC, l, f.slotLength, f.slotRotation, bcw2::number(P(120)), row.group, P(121));
      }
      return;
    }
  }
  const ColumnGroupFields f = columnGroupFields(index, StoredParamValue);
  BoltLayout l = LayColumnGroup(index, f);
  if (cleat1) l.parts.push_back(cleat1);
  l.parts.push_back(bcw2::idItem(GetData(14)));
  if (cleat2) l.parts.push_back(cleat2);
  makeBoltGroup(BoltC, l, f.slotLength, f.slotRotation, bcw2::number(P(120)), row.group, P(121));
}

void clZELM_ConAngBCW2::BoltFlangeCleatsToColumn() {
  bcw2::FirstFailure failures;
  failures.run([&] { columnGroup(0); });
  failures.run([&] { columnGroup(1); });
  failures.raise();
}

void clZELM_ConAngBCW2::BoltWebCleatsToColumn() {
  bcw2::FirstFailure failures;
  failures.run([&] { columnGroup(2); });
  failures.run([&] { columnGroup(3); });
  failures.raise();
}

}  // namespace tarnovell
