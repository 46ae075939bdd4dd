// What can be built: the range of each parameter the generator reads, checked at Apply, OK and Define new (the
// dialog's fields) and before a dialog-less command clears anything (the stored set), with the holes that must take
// their bolts and the sections a built cleat needs.
#include "tarnovell/bcw/clZELM_ConAngBCW.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ValueRanges.h"
#include "common/geometry/vector_helpers.h"
#include "common/geometry/SecondarySides.h"
#include "host/ZeLMGeometryService.h"
#include "platform/com/vb.h"

namespace tarnovell {

namespace {

using BcwConn = clZELM_ConAngBCW;

// One switched-on side is enough, because the left and right web cleats share one section, one set
// of leg sizes and one set of hole fields.
bool bcwWebCleats(const BcwConn& c) { return CleatFlagOn(c.ctLeftAng) || CleatFlagOn(c.ctRightAng); }
// The upper and lower cleats likewise share ctcboTypAngU and their sizes, so either switch brings
// the flange cleat checks into play.
bool bcwFlangeCleats(const BcwConn& c) { return CleatFlagOn(c.ctchkUp) || CleatFlagOn(c.ctchkDown); }
// The beam legs are bolted when all is bolted or the cleats are welded to the column; the column legs when all is
// bolted or the cleats are welded to the beam.
bool bcwBeamLegsBolted(const BcwConn& c) { return CleatFlagOn(c.ctBolted) || CleatFlagOn(c.ctWeldCol); }
// With ctWeldBeam alone on, this is true and bcwBeamLegsBolted is false; with ctBolted on, both
// are true whatever the weld switches say.
bool bcwColumnLegsBolted(const BcwConn& c) { return CleatFlagOn(c.ctBolted) || CleatFlagOn(c.ctWeldBeam); }

}  // namespace

// Each row ties a field name to a member pointer, a permitted range and the place a refusal names.
// Because rows hold member pointers and not values, one table serves every connection object. It
// is built on the first call and lives until the program ends, so the returned reference stays
// valid.
const std::vector<BCWValueRange>& bcwValueRanges() {
  // The rows go through WithColumnCleatSharedRanges before they are stored, so a parameter can
  // have a range without being listed here. The flange cleat counts take kCleatListedCount, while
  // the web cleat and column counts take kCleatCount; a new count row has to pick between the two.
  static const std::vector<BCWValueRange> rows = WithColumnCleatSharedRanges<BcwConn>({
      {"txtLenAng", &BcwConn::ctLenAng, kCleatLength, "Clip angles"},
      {"txtLen2Ang", &BcwConn::cttxtLen2Ang, kCleatLegOrRadius, "Clip angles"},
      {"txtRAng", &BcwConn::cttxtRAng, kCleatLegOrRadius, "Clip angles"},
      {"txtLenAngU", &BcwConn::cttxtLenAngU, kCleatLegOrRadius, "Clip angles"},
      {"txtLen2AngU", &BcwConn::cttxtLen2AngU, kCleatLegOrRadius, "Clip angles"},
      {"txtRAngU", &BcwConn::cttxtRAngU, kCleatLegOrRadius, "Clip angles"},
      {"txtGap1", &BcwConn::ctGap1, kCleatGap, "Fit type"},
      {"txtGap2", &BcwConn::ctGap2, kCleatGap, "Fit type"},
      {"txtGap3", &BcwConn::ctGap3, kCleatGap, "Fit type"},
      {"txtGap4", &BcwConn::ctGap4, kCleatGap, "Fit type"},
      {"txtGap5", &BcwConn::ctGap5, kCleatGap, "Fit type"},
      // Beam bolts.
      {"txtBColEdgeL", &BcwConn::ctDistColEdgeLB, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtBDistCol", &BcwConn::ctDistColMB, kCleatSpacing, "Holes/Bolts-beam web"},
      {"txtBColEdgeR", &BcwConn::ctDistColEdgeRB, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtColEdgePr", &BcwConn::ctDistColEdgePrF, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtBRowT", &BcwConn::ctDistRowEdgeTB, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtBDistRows", &BcwConn::ctDistRowsB, kCleatSpacing, "Holes/Bolts-beam web"},
      {"txtBRowB", &BcwConn::ctDistRowEdgeBB, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtNumRowsB", &BcwConn::ctNumRowsB, kCleatCount, "Holes/Bolts-beam web"},
      {"txtNumColB", &BcwConn::ctNumColumnsB, kCleatCount, "Holes/Bolts-beam web"},
      {"txtHoleDiamB", &BcwConn::ctHoleDiamB, kCleatHole, "Holes/Bolts-beam web"},
      // Column bolts.
      {"txtColEdgeL", &BcwConn::ctDistColEdgeL, kCleatEdge, "Holes/Bolts-column"},
      {"txtDistColM", &BcwConn::ctDistColM, kCleatSpacing, "Holes/Bolts-column"},
      {"txtColEdgeR", &BcwConn::ctDistColEdgeR, kCleatEdge, "Holes/Bolts-column"},
      {"txtRowEdgeT", &BcwConn::ctDistRowEdgeT, kCleatEdge, "Holes/Bolts-column"},
      {"txtDistRows", &BcwConn::ctDistRows, kCleatSpacing, "Holes/Bolts-column"},
      {"txtRowEdgeB", &BcwConn::ctDistRowEdgeB, kCleatEdge, "Holes/Bolts-column"},
      {"txtNumRows", &BcwConn::ctNumRows, kCleatCount, "Holes/Bolts-column"},
      {"txtNumCol", &BcwConn::ctNumColumns, kCleatCount, "Holes/Bolts-column"},
      {"txtHoleDiam", &BcwConn::ctHoleDiam, kCleatHole, "Holes/Bolts-column"},
      // Flange cleat bolts.
      {"txtColEdgeLF", &BcwConn::cttxtColEdgeLF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtDistColMF", &BcwConn::cttxtDistColMF, kCleatSpacing, "Holes/Bolts-beam flange"},
      {"txtColEdgeRF", &BcwConn::cttxtColEdgeRF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtNumColF", &BcwConn::cttxtNumColF, kCleatListedCount, "Holes/Bolts-beam flange"},
      {"txtNumRowsF", &BcwConn::cttxtNumRowsF, kCleatListedCount, "Holes/Bolts-beam flange"},
      {"txtHoleDiamF", &BcwConn::cttxtHoleDiamF, kCleatHole, "Holes/Bolts-beam flange"},
      {"txtRowEdgeTF", &BcwConn::cttxtRowEdgeTF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtDistRowsF", &BcwConn::cttxtDistRowsF, kCleatSpacing, "Holes/Bolts-beam flange"},
      {"txtRowEdgeBF", &BcwConn::cttxtRowEdgeBF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtColEdgePrF", &BcwConn::cttxtColEdgePrF, kCleatEdge, "Holes/Bolts-beam flange"},
      // Upper flange cleat bolts.
      {"txtColEdgeLU", &BcwConn::cttxtColEdgeLU, kCleatEdge, "Holes/Bolts-column"},
      {"txtColEdgeMU", &BcwConn::cttxtColEdgeMU, kCleatSpacing, "Holes/Bolts-column"},
      {"txtColEdgeRU", &BcwConn::cttxtColEdgeRU, kCleatEdge, "Holes/Bolts-column"},
      {"txtRowEdgeTU", &BcwConn::cttxtRowEdgeTU, kCleatEdge, "Holes/Bolts-column"},
      {"txtDistRowsU", &BcwConn::cttxtDistRowsU, kCleatSpacing, "Holes/Bolts-column"},
      {"txtRowEdgeBU", &BcwConn::cttxtRowEdgeBU, kCleatEdge, "Holes/Bolts-column"},
      {"txtNumColU", &BcwConn::cttxtNumColU, kCleatListedCount, "Holes/Bolts-column"},
      {"txtNumRowsU", &BcwConn::cttxtNumRowsU, kCleatListedCount, "Holes/Bolts-column"},
      // Welds.
      {"txtThWeldBeam", &BcwConn::ctThickWeldBeam, kCleatWeld, "Welds"},
      {"txtThWeldCol", &BcwConn::ctThickWeldCol, kCleatWeld, "Welds"},
      {"txtThWeldBeamU", &BcwConn::cttxtThWeldBeamU, kCleatWeld, "Welds"},
      {"txtThWeldColU", &BcwConn::cttxtThWeldColU, kCleatWeld, "Welds"},
  });
  return rows;
}

// Pairs each hole diameter with the bolt diameter that must go through it, plus a condition saying
// when the pair matters. The condition keeps an unused group from causing a refusal: with the
// flange cleats off, whatever is stored in cttxtHoleDiamF is not held against its bolt.
const std::vector<CleatHole<BcwConn>>& bcwHoles() {
  // The column row asks for web or flange cleats, since both kinds take their column holes from
  // ctHoleDiam. The two beam rows ask for one kind each, because those legs have hole fields of
  // their own.
  static const std::vector<CleatHole<BcwConn>> holes = {
      {"txtHoleDiamB", &BcwConn::ctHoleDiamB, &BcwConn::ctBoltDiamB,
       [](const BcwConn& c) { return bcwBeamLegsBolted(c) && bcwWebCleats(c); }},
      {"txtHoleDiam", &BcwConn::ctHoleDiam, &BcwConn::ctBoltDiam,
       [](const BcwConn& c) { return bcwColumnLegsBolted(c) && (bcwWebCleats(c) || bcwFlangeCleats(c)); }},
      {"txtHoleDiamF", &BcwConn::cttxtHoleDiamF, &BcwConn::ctcboBoltDiamF,
       [](const BcwConn& c) { return bcwBeamLegsBolted(c) && bcwFlangeCleats(c); }},
  };
  return holes;
}

// Runs the single-value checks first and the bolt layout last, and reports the first refusal
// found. The layout does arithmetic on several values together, so its messages make sense only
// once each value has passed its own range.
std::optional<std::string> clZELM_ConAngBCW::RefusedStoredValue() const {
  // Each section is tied to the condition under which its cleats are built, so a section chosen
  // for switched-off cleats is not examined.
  static const std::vector<CleatSection<BcwConn>> sections = {{&BcwConn::ctTypAng, bcwWebCleats},
                                                        {&BcwConn::ctcboTypAngU, bcwFlangeCleats}};
  if (auto refusal = RefusedColumnCleatValue(*this, bcwValueRanges(), bcwHoles(), sections)) return refusal;
  return RefusedBoltLayout(StoredParamValue);
}

// Checks whether the bolt rows and columns fit on the legs they are drilled in. Parameters come
// through the reader, so the same rules serve stored values or another source the caller supplies.
// The state of the pair (flgSide, flgUp, axes and planes) comes from the object itself and must
// already belong to the pair being checked.
std::optional<std::string> clZELM_ConAngBCW::RefusedBoltLayout(const CleatParamReader& read) const {
  const auto on = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  const auto text = [&](const ParamPtr& p) { return read(p).toString(); };
  const auto num = [&](const ParamPtr& p) { return vb::Val(text(p)); };
  // The legs on the beam are bolted when all is bolted or the cleats are welded to the column; the legs on the
  // column when all is bolted or the cleats are welded to the beam.
  const bool beamLegs = on(ctBolted) || on(ctWeldCol);
  // Same rule as bcwColumnLegsBolted, repeated because that helper looks at the connection's own
  // parameters and would bypass the reader.
  const bool columnLegs = on(ctBolted) || on(ctWeldBeam);
  // With no leg bolted there is no layout to test. The column flange check further down is
  // therefore reached only when at least one leg is bolted.
  if (!beamLegs && !columnLegs) return std::nullopt;
  // The generator exchanges a rolled angle's legs only where the dialog found the cleat a rolled angle.
  const bool exchanged = on(CTchkLeng);
  // Used for the flange cleats, whose two legs share one shape. The web cleats below make the same
  // two calls separately because each of their legs can have a shape of its own.
  const auto legs = [&](const CleatShape& shape, const CleatSizes& sizes, const CleatLegLines& column,
                        const CleatLegLines& beam) -> std::optional<std::string> {
    if (columnLegs)
      if (auto r = RefusedCleatLeg(column, shape, sizes)) return r;
    if (beamLegs)
      if (auto r = RefusedCleatLeg(beam, shape, sizes)) return r;
    return std::nullopt;
  };
  if (on(ctLeftAng) || on(ctRightAng)) {
    // ctLenAng is passed twice, as the first two sizes, and cttxtLen2Ang is the third. The legs
    // count as exchanged only when both the dialog's finding and flgSide say so.
    const CleatSizes sizes{num(ctLenAng), num(ctLenAng), num(cttxtLen2Ang), exchanged && flgSide != 0};
    // The first group of three distances runs along the cleat and the second across the leg. For a
    // web cleat the rows therefore come first and the columns second. The leading flag is false
    // for the leg on the column and true for the one on the beam.
    const CleatLegLines column = WithSlots({false,
                               "Web cleat bolts on the column, rows", text(ctDistRowEdgeT), text(ctDistRows),
                               text(ctDistRowEdgeB),
                               "Web cleat bolts on the column, columns", text(ctDistColEdgeL), text(ctDistColM),
                               text(ctDistColEdgeR), num(ctHoleDiam)},
                                           on(CTchkSlotBeamColW), num(CTtxtSlotBeamColW), num(CTtxtRotateBeamColW));
    const CleatLegLines beam = WithSlots({true,
                             "Web cleat bolts on the beam, rows", text(ctDistRowEdgeTB), text(ctDistRowsB),
                             text(ctDistRowEdgeBB),
                             "Web cleat bolts on the beam, columns", text(ctDistColEdgeLB), text(ctDistColMB),
                             text(ctDistColEdgeRB), num(ctHoleDiamB)},
                                         on(ctchkSlotBeamWeb), num(cttxtSlotBeamWeb), num(cttxtRotateBeamWeb));
    const CleatShape shape = CleatShapeOf(text(ctTypAng));
    // A bent plate's legs are flat only past its bends (a slot 20 long drawn across the beam's leg of a BFL 8x90,
    // flat from 20, its bolts 30 from the heel, reached 9 into the bend).
    const common::AcuteFold fold = AcuteFoldOfPair(on(ctLeftAng));
    // From here each leg is tested against its own shape, onColumn or onBeam. The plain shape is
    // still what decides whether the plate is folded and what height it has.
    const auto [onColumn, onBeam] = WebCleatLegShapes(shape, fold, num(cttxtRAng), num(ctLenAng), num(cttxtLen2Ang));
    // On a pair turned in plan the cleat on the acute side leans each leg over the other; the column bolts stand
    // from its toe, the beam's from the heel of the cleat they are laid on.
    const FoldedWebLine columnLine{column.acrossCaption.c_str(), num(ctDistColEdgeR), text(ctDistColM), num(ctHoleDiam),
                                   num(ctBoltDiam)};
    const FoldedWebLine beamLine{beam.acrossCaption.c_str(), num(ctDistColEdgeLB), text(ctDistColMB),
                                 num(ctHoleDiamB), num(ctBoltDiamB)};
    const FoldedWebLegs foldedLegs{num(ctLenAng), num(cttxtLen2Ang), shape.height};
    // The question of room on a folded plate comes before the ordinary leg checks, so its refusal
    // is the one reported when both would fail. A null line means that leg carries no bolts and
    // has nothing to place.
    if (shape.folded)
      if (auto r = RefusedNoRoomOnFoldedWebLegs(fold, foldedLegs, num(cttxtRAng), columnLegs ? &columnLine : nullptr,
                                                beamLegs ? &beamLine : nullptr))
        return r;
    if (columnLegs)
      if (auto r = RefusedCleatLeg(column, onColumn, sizes)) return r;
    if (beamLegs)
      if (auto r = RefusedCleatLeg(beam, onBeam, sizes)) return r;
    // Comes last for the web cleats, so bolts are tested against the leaning leg only after they
    // are known to fit their own legs.
    if (shape.folded)
      if (auto r = RefusedUnderFoldedWebLegs(fold, foldedLegs, columnLegs ? &columnLine : nullptr,
                                             beamLegs ? &beamLine : nullptr))
        return r;
  }
  // Stands outside the web cleat block because it tests the web cleat switches itself and returns
  // nothing when both are off.
  if (auto r = RefusedWebCleatsPastColumnFlange(read)) return r;
  if (on(ctchkUp) || on(ctchkDown)) {
    const CleatSizes sizes{num(cttxtLenAngU), num(cttxtLenAngU), num(cttxtLen2AngU), exchanged && flgUp != 0};
    // Here the groups change places: a flange cleat lies across the column, so the columns run
    // along it and the rows go across the leg. The hole is ctHoleDiam, the same one the web cleats
    // use on the column.
    const CleatLegLines column = WithSlots({false,
                               "Flange cleat bolts on the column, columns", text(cttxtColEdgeLU), text(cttxtColEdgeMU),
                               text(cttxtColEdgeRU),
                               "Flange cleat bolts on the column, rows", text(cttxtRowEdgeTU), text(cttxtDistRowsU),
                               text(cttxtRowEdgeBU), num(ctHoleDiam), false},
                                           on(CTchkSlotBeamColF), num(CTtxtSlotBeamColF), num(CTtxtRotateBeamColF));
    const CleatLegLines beam = WithSlots({true,
                             "Flange cleat bolts on the beam, rows", text(cttxtRowEdgeTF), text(cttxtDistRowsF),
                             text(cttxtRowEdgeBF),
                             "Flange cleat bolts on the beam, columns", text(cttxtColEdgeLF), text(cttxtDistColMF),
                             text(cttxtColEdgeRF), num(cttxtHoleDiamF)},
                                         on(ctchkSlotBeamFlange), num(cttxtSlotBeamFlange), num(cttxtRotateBeamFlange));
    // One fold opening serves the upper and lower cleats, so both legs are checked against a
    // single shape.
    if (auto r = legs(FoldedAt(CleatShapeOf(text(ctcboTypAngU)), FlangeFoldOpening(), num(cttxtRAngU)), sizes,
                      column, beam))
      return r;
  }
  return std::nullopt;
}

// Gives the free length on the column's web from each cleat's heel to the flange ahead of it, left
// first and right second. An empty result means the room cannot be told, and the caller then
// refuses nothing.
std::optional<std::pair<double, double>> clZELM_ConAngBCW::ColumnLegRoom() const {
  if (!Qualified || curved() || !geom) return std::nullopt;
  // The beam's web faces as generation names them, and where each meets the column's web face across the column.
  const bool upright = geom->AngleBetween(SlaZDir, SlaZ) <= dPi / 2;
  const bool start = SlaStartAtMas != 0;
  const bool s = common::SidesTurnedOver(start, !upright);
  const Plane4 face = MasVPlanes.plane(ColumnFaceIndex(geom->AngleBetween(MasY, SlaX), start, dPi));
  // The heel is the point where the column's web face, the beam's web face and MasPlaneX meet.
  // When s is true, planes 1 and 2 trade places, here and in the next line together, so left and
  // right never land on the same face.
  const Point3 left = geom->IntersectThreePlanes(face, SlaVPlanes.plane(s ? 2 : 1), MasPlaneX);
  const Point3 right = geom->IntersectThreePlanes(face, SlaVPlanes.plane(s ? 1 : 2), MasPlaneX);
  // From each heel away from the beam's web, to the nearest inner face of a column flange ahead.
  const auto room = [this](const Point3& heel, const Point3& other) {
    // The direction runs from the other heel to this one, so it points away from the beam's web
    // for both calls.
    const Vector3 out = unitOf(fromTo(other, heel));
    // Stays infinite when no flange lies ahead, which reads as no limit in the comparison with the
    // leg.
    double r = std::numeric_limits<double>::infinity();
    for (int k : {1, 2}) {
      const Plane4 flange = MasHPlanes.plane(k);
      const double rate = dotOf(out, unitOf(normalOf(flange)));
      // A direction parallel to the flange never reaches it, and dividing by a rate near zero
      // would give a meaningless length.
      if (std::fabs(rate) < 1e-9) continue;
      // The signed distance over its rate of change gives the travel to the flange. At distance
      // -80 and rate 0.8 the flange is 100 ahead; at rate -0.8 the result is -100, a flange behind
      // the heel, which the next line drops.
      const double t = -distanceTo(flange, heel) / rate;
      if (t > 0) r = std::min(r, t);
    }
    return r;
  };
  return std::pair{room(left, right), room(right, left)};
}

// Describes how a pair turned in plan folds its web cleats, seen from the cleat the beam's bolt
// line is laid on. It must name the faces as ColumnLegRoom does, or the two checks would disagree
// about left and right.
common::AcuteFold clZELM_ConAngBCW::AcuteFoldOfPair(bool leftLaid) const {
  if (!Qualified || curved() || DisableOldVersion == 0 || !geom) return {};
  // The faces as generation names them: the column's web face the beam meets, the beam's web face of each cleat.
  const bool start = SlaStartAtMas != 0;
  const bool s = common::SidesTurnedOver(start, geom->AngleBetween(SlaZDir, SlaZ) > dPi / 2);
  const Plane4 face = MasVPlanes.plane(ColumnFaceIndex(geom->AngleBetween(MasY, SlaX), start, dPi));
  // The comparison picks the same plane as ColumnLegRoom: for the left cleat, plane 2 when s is
  // true and 1 otherwise; for the right cleat, the reverse. The next line takes the remaining one.
  const Plane4 measured = SlaVPlanes.plane(leftLaid == s ? 2 : 1);
  const Plane4 other = SlaVPlanes.plane(leftLaid == s ? 1 : 2);
  // From the other face to the measured one: the side of the web the beam's line is measured on.
  const Point3 onOther = geom->IntersectThreePlanes(face, other, MasPlaneX);
  const double at = distanceTo(measured, onOther);
  // Stepping back by the signed distance along the normal leads from the other face to the
  // measured one. With normal (0, 1, 0) and at = -10 the vector is (0, 10, 0).
  const Vector3 side{-at * measured[0], -at * measured[1], -at * measured[2]};
  return common::AcuteFoldBetween(normalOf(face), normalOf(measured),
                                  struct_->MemberWebThickness(IdSlave) * struct_->MemberScaleFactor(IdSlave), side,
                                  start ? SlaX : negated(SlaX));
}

// Without a qualified pair there are no axes to measure, so a right angle is assumed and the
// flange cleats are checked as for a square joint.
double clZELM_ConAngBCW::FlangeFoldOpening() const {
  return Qualified ? common::SharperFoldBetween(MasX, SlaX) : dPi / 2;
}

// Refuses a web cleat whose column leg is longer than the space up to the column's flange. It
// returns early without a refusal when no web cleat is on, the section is not one that is built,
// or the room is unknown.
std::optional<std::string> clZELM_ConAngBCW::RefusedWebCleatsPastColumnFlange(const CleatParamReader& read) const {
  const auto on = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  const auto text = [&](const ParamPtr& p) { return read(p).toString(); };
  const auto num = [&](const ParamPtr& p) { return vb::Val(text(p)); };
  const bool leftOn = on(ctLeftAng), rightOn = on(ctRightAng);
  if (!leftOn && !rightOn) return std::nullopt;
  const CleatShape shape = CleatShapeOf(text(ctTypAng));
  if (!shape.built) return std::nullopt;
  const std::optional<std::pair<double, double>> room = ColumnLegRoom();
  if (!room) return std::nullopt;
  // A switched-off side counts as infinite, so it cannot limit the other. With 90 free on the left
  // and 120 on the right, both cleats on gives 90, and the right one alone gives 120.
  const double fits = std::min(leftOn ? room->first : std::numeric_limits<double>::infinity(),
                               rightOn ? room->second : std::numeric_limits<double>::infinity());
  // The exchange condition has to match the one in RefusedBoltLayout, since it decides which leg
  // of an unequal angle lies on the column.
  const CleatSizes sizes{num(ctLenAng), num(ctLenAng), num(cttxtLen2Ang), on(CTchkLeng) && flgSide != 0};
  // A face that touches the flange is no overlap.
  if (CleatLegsOf(shape, sizes).onColumn <= fits + 0.01) return std::nullopt;
  const std::string most = common::MeasuredText(fits);
  // A folded plate's leg is set by the length field, so that is the value to change; otherwise the
  // leg comes with the section, and the refusal below names the section instead.
  if (shape.folded)
    return common::PlacedRefusal("Clip angles",
                                 "Length: the web cleats' legs on the column run into the column's flange; at most " +
                                     most + " fits",
                                 text(ctLenAng));
  return common::PlacedRefusal("Clip angles",
                               "Web cleat section: the leg on the column runs into the column's flange; a leg of at "
                               "most " + most + " fits",
                               text(ctTypAng));
}

std::optional<std::string> clZELM_ConAngBCW::RefusedCleatOnPair() const {
  return RefusedCleatOnPair(StoredParamValue, common::kOpenInDialog);
}

// Checks the choice of cleats, not their sizes: at least one must be switched on, and a rolled
// section must suit the pair. The caller supplies the remedy text, so the wording can fit the
// place where the user meets the refusal.
std::optional<std::string> clZELM_ConAngBCW::RefusedCleatOnPair(const CleatParamReader& read,
                                                                const char* remedy) const {
  const auto ticked = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  // Asked before the exit for curved pairs, so the demand for at least one cleat holds for them
  // too.
  if (auto r = common::RefusedNoCleat("Clip angles", "beam", "Left, Right, Up or Down",
                                      ticked(ctLeftAng) || ticked(ctRightAng) || ticked(ctchkUp) || ticked(ctchkDown)))
    return r;
  // A curved pair folds its cleats from plate whatever the section.
  if (curved() || DisableOldVersion == 0) return std::nullopt;
  const auto on = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  const auto rolled = [&](const ParamPtr& section) { return CleatRolled(read(section).toString()); };
  // Web and flange sections are passed as separate entries, each with its own switch state, so a
  // rolled section left on a switched-off kind can be told from one in use.
  return common::RefusedRolledCleat(
      {{"Web cleat section", on(ctLeftAng) || on(ctRightAng), rolled(ctTypAng), false},
       {"Flange cleat section", on(ctchkUp) || on(ctchkDown), rolled(ctcboTypAngU), false}},
      remedy);
}

// Passes on the result of the stored-value checks, including an empty one when nothing is refused.
void clZELM_ConAngBCW::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
