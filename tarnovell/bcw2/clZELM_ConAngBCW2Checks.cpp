// What can be built: the range of each parameter the generator reads (and of the bolt counts the dialog keeps),
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set); and the hole-versus-bolt check of the five bolt groups.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"

namespace tarnovell {

namespace {

using common::ValueRange;
using common::ValueRule;

// Lengths and distances are held in 16-bit integers further on. Where the parameter has a lower bound of its own
// (legs, radii and weld thicknesses above 0, gaps, holes and slots from 0), the range keeps it; the bolt-line solver
// keeps a count within 1..100.
constexpr double kBCW2FieldMax = common::kLargestHeldValue;
constexpr ValueRange kBCW2Leg{"Cleat length", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Radius{"Bend radius", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Offset{"Offset", ValueRule::Number, -kBCW2FieldMax, kBCW2FieldMax};
constexpr ValueRange kBCW2Gap{"Gap", ValueRule::Number, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Edge{"Edge distance", ValueRule::Number, -kBCW2FieldMax, kBCW2FieldMax};
constexpr ValueRange kBCW2Spacing{"Bolt spacing", ValueRule::SpacingList, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Count{"Number of bolts", ValueRule::Number, 1, 100};
constexpr ValueRange kBCW2Hole{"Hole diameter", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Bolt{"Bolt diameter", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Weld{"Weld thickness", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Slot{"Slot", ValueRule::Number, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Rotation{"Slot rotation", ValueRule::Number, 0, kBCW2FieldMax};

}  // namespace

const std::vector<BCW2ValueRange>& bcw2ValueRanges() {
  // The upper-edge fields (txtFlangeUpSideWeb*, txtEndBotSide*) are not listed: the generator does not read them.
  static const std::vector<BCW2ValueRange> rows = {
      // Cleats of beam 1: web cleats, offsets, flange cleats.
      {"txtL1AngleSide1", 16, kBCW2Leg, kBCW2ClipAngles},
      {"txtL2AngleSide1", 17, kBCW2Leg, kBCW2ClipAngles},
      {"txtRAngleSide1", 18, kBCW2Radius, kBCW2ClipAngles},
      {"txtUpOff1", 19, kBCW2Offset, kBCW2ClipAngles},
      {"txtCenterOff1", 20, kBCW2Offset, kBCW2ClipAngles},
      {"txtLowOff1", 21, kBCW2Offset, kBCW2ClipAngles},
      {"txtGapCleat1", 22, kBCW2Gap, kBCW2ClipAngles},
      {"txtL1AngleTop1", 24, kBCW2Leg, kBCW2ClipAngles},
      {"txtL2AngleTop1", 25, kBCW2Leg, kBCW2ClipAngles},
      {"txtRAngleTop1", 26, kBCW2Radius, kBCW2ClipAngles},
      // Cleats of beam 2.
      {"txtL1AngleSide2", 28, kBCW2Leg, kBCW2ClipAngles},
      {"txtL2AngleSide2", 29, kBCW2Leg, kBCW2ClipAngles},
      {"txtRAngleSide2", 30, kBCW2Radius, kBCW2ClipAngles},
      {"txtUpOff2", 31, kBCW2Offset, kBCW2ClipAngles},
      {"txtCenterOff2", 32, kBCW2Offset, kBCW2ClipAngles},
      {"txtLowOff2", 33, kBCW2Offset, kBCW2ClipAngles},
      {"txtGapCleat2", 34, kBCW2Gap, kBCW2ClipAngles},
      {"txtL1AngleTop2", 36, kBCW2Leg, kBCW2ClipAngles},
      {"txtL2AngleTop2", 37, kBCW2Leg, kBCW2ClipAngles},
      {"txtRAngleTop2", 38, kBCW2Radius, kBCW2ClipAngles},
      // Fit gaps of both beam ends.
      {"txtGapFit11", 39, kBCW2Gap, kBCW2FitType},
      {"txtGapFit21", 40, kBCW2Gap, kBCW2FitType},
      {"txtGapFit31", 41, kBCW2Gap, kBCW2FitType},
      {"txtGapFit41", 42, kBCW2Gap, kBCW2FitType},
      {"txtGapFit51", 43, kBCW2Gap, kBCW2FitType},
      {"txtGapFit12", 44, kBCW2Gap, kBCW2FitType},
      {"txtGapFit22", 45, kBCW2Gap, kBCW2FitType},
      {"txtGapFit32", 46, kBCW2Gap, kBCW2FitType},
      {"txtGapFit42", 47, kBCW2Gap, kBCW2FitType},
      {"txtGapFit52", 48, kBCW2Gap, kBCW2FitType},
      // Web cleats to beam 1's web.
      {"txtNumColB1", 49, kBCW2Count, kBCW2WebBeam1},
      {"txtNumRowsB1", 50, kBCW2Count, kBCW2WebBeam1},
      {"txtHoleDiamB1", 51, kBCW2Hole, kBCW2WebBeam1},
      {"txtLeftTopWeb1", 52, kBCW2Edge, kBCW2WebBeam1},
      {"txtCenterTopWeb1", 53, kBCW2Spacing, kBCW2WebBeam1},
      {"txtRightTopWeb1", 54, kBCW2Edge, kBCW2WebBeam1},
      {"txtUpSideWeb1", 55, kBCW2Edge, kBCW2WebBeam1},
      {"txtCenterSideWeb1", 56, kBCW2Spacing, kBCW2WebBeam1},
      {"txtBotSideWeb1", 57, kBCW2Edge, kBCW2WebBeam1},
      {"cboBoltDiamB1", 61, kBCW2Bolt, kBCW2WebBeam1},
      // Web cleats to beam 2's web.
      {"txtNumColB2", 63, kBCW2Count, kBCW2WebBeam2},
      {"txtNumRowsB2", 64, kBCW2Count, kBCW2WebBeam2},
      {"txtHoleDiamB2", 65, kBCW2Hole, kBCW2WebBeam2},
      {"txtLeftTopWeb2", 66, kBCW2Edge, kBCW2WebBeam2},
      {"txtCenterTopWeb2", 67, kBCW2Spacing, kBCW2WebBeam2},
      {"txtRightTopWeb2", 68, kBCW2Edge, kBCW2WebBeam2},
      {"txtUpSideWeb2", 69, kBCW2Edge, kBCW2WebBeam2},
      {"txtCenterSideWeb2", 70, kBCW2Spacing, kBCW2WebBeam2},
      {"txtBotSideWeb2", 71, kBCW2Edge, kBCW2WebBeam2},
      {"cboBoltDiamB2", 75, kBCW2Bolt, kBCW2WebBeam2},
      // Flange cleats to beam 1's flanges.
      {"txtNumColF1", 77, kBCW2Count, kBCW2FlangeBeam1},
      {"txtNumRowsF1", 78, kBCW2Count, kBCW2FlangeBeam1},
      {"txtHoleDiamF1", 79, kBCW2Hole, kBCW2FlangeBeam1},
      {"txtLeftTopFlange1", 80, kBCW2Edge, kBCW2FlangeBeam1},
      {"txtCenterTopFlange1", 81, kBCW2Spacing, kBCW2FlangeBeam1},
      {"txtRightTopFlange1", 82, kBCW2Edge, kBCW2FlangeBeam1},
      {"txtUpSideFlange1", 83, kBCW2Edge, kBCW2FlangeBeam1},
      {"txtCenterSideFlange1", 84, kBCW2Spacing, kBCW2FlangeBeam1},
      {"txtBotSideFlange1", 85, kBCW2Edge, kBCW2FlangeBeam1},
      {"cboBoltDiamF1", 88, kBCW2Bolt, kBCW2FlangeBeam1},
      // Flange cleats to beam 2's flanges.
      {"txtNumColF2", 90, kBCW2Count, kBCW2FlangeBeam2},
      {"txtNumRowsF2", 91, kBCW2Count, kBCW2FlangeBeam2},
      {"txtHoleDiamF2", 92, kBCW2Hole, kBCW2FlangeBeam2},
      {"txtLeftTopFlange2", 93, kBCW2Edge, kBCW2FlangeBeam2},
      {"txtCenterTopFlange2", 94, kBCW2Spacing, kBCW2FlangeBeam2},
      {"txtRightTopFlange2", 95, kBCW2Edge, kBCW2FlangeBeam2},
      {"txtUpSideFlange2", 96, kBCW2Edge, kBCW2FlangeBeam2},
      {"txtCenterSideFlange2", 97, kBCW2Spacing, kBCW2FlangeBeam2},
      {"txtBotSideFlange2", 98, kBCW2Edge, kBCW2FlangeBeam2},
      {"cboBoltDiamF2", 101, kBCW2Bolt, kBCW2FlangeBeam2},
      // The column group: through the flange cleats, through the web cleats.
      {"txtNumColU", 103, kBCW2Count, kBCW2Column},
      {"txtNumRowsU", 104, kBCW2Count, kBCW2Column},
      {"txtColEdgeLU", 105, kBCW2Edge, kBCW2Column},
      {"txtColEdgeMU", 106, kBCW2Spacing, kBCW2Column},
      {"txtColEdgeRU", 107, kBCW2Edge, kBCW2Column},
      {"txtRowEdgeTU", 108, kBCW2Edge, kBCW2Column},
      {"txtDistRowsU", 109, kBCW2Spacing, kBCW2Column},
      {"txtRowEdgeBU", 110, kBCW2Edge, kBCW2Column},
      {"txtRowEdgeT", 111, kBCW2Edge, kBCW2Column},
      {"txtDistRows", 112, kBCW2Spacing, kBCW2Column},
      {"txtRowEdgeB", 113, kBCW2Edge, kBCW2Column},
      {"txtColumnLeftUE", 114, kBCW2Edge, kBCW2Column},
      {"txtColEdgeL", 115, kBCW2Edge, kBCW2Column},
      {"txtDistColM", 116, kBCW2Spacing, kBCW2Column},
      {"txtColEdgeR", 117, kBCW2Edge, kBCW2Column},
      {"txtNumCol", 118, kBCW2Count, kBCW2Column},
      {"txtNumRows", 119, kBCW2Count, kBCW2Column},
      {"txtHoleDiam", 120, kBCW2Hole, kBCW2Column},
      {"cboBoltDiam", 122, kBCW2Bolt, kBCW2Column},
      // Welds.
      {"txtThWeldColUp1", 124, kBCW2Weld, kBCW2Welds},
      {"txtThWeldBeamUp1", 126, kBCW2Weld, kBCW2Welds},
      {"txtThWeldBeamSide1", 128, kBCW2Weld, kBCW2Welds},
      {"txtThWeldColSide1", 130, kBCW2Weld, kBCW2Welds},
      {"txtThWeldColUp2", 132, kBCW2Weld, kBCW2Welds},
      {"txtThWeldBeamUp2", 134, kBCW2Weld, kBCW2Welds},
      {"txtThWeldBeamSide2", 136, kBCW2Weld, kBCW2Welds},
      {"txtThWeldColSide2", 138, kBCW2Weld, kBCW2Welds},
      // Slotted holes.
      {"txtSlotBeamWeb1", 143, kBCW2Slot, kBCW2WebBeam1},
      {"txtRotateBeamWeb1", 144, kBCW2Rotation, kBCW2WebBeam1},
      {"txtSlotBeamFlange1", 146, kBCW2Slot, kBCW2FlangeBeam1},
      {"txtRotateBeamFlange1", 147, kBCW2Rotation, kBCW2FlangeBeam1},
      {"txtSlotBeamWeb2", 149, kBCW2Slot, kBCW2WebBeam2},
      {"txtRotateBeamWeb2", 150, kBCW2Rotation, kBCW2WebBeam2},
      {"txtSlotBeamFlange2", 152, kBCW2Slot, kBCW2FlangeBeam2},
      {"txtRotateBeamFlange2", 153, kBCW2Rotation, kBCW2FlangeBeam2},
      {"txtSlotBeamColF", 155, kBCW2Slot, kBCW2ColumnFlangeSlots},
      {"txtRotateBeamColF", 156, kBCW2Rotation, kBCW2ColumnFlangeSlots},
      {"txtSlotBeamColW", 158, kBCW2Slot, kBCW2ColumnWebSlots},
      {"txtRotateBeamColW", 159, kBCW2Rotation, kBCW2ColumnWebSlots},
  };
  return rows;
}

const std::vector<BCW2HoleForBolt>& bcw2HolesForBolts() {
  static const std::vector<BCW2HoleForBolt> rows = {{"txtHoleDiamB1", 51, 61},
                                                   {"txtHoleDiamB2", 65, 75},
                                                   {"txtHoleDiamF1", 79, 88},
                                                   {"txtHoleDiamF2", 92, 101},
                                                   {"txtHoleDiam", 120, 122}};
  return rows;
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedStoredValue() {
  for (const BCW2ValueRange& row : bcw2ValueRanges()) {
    const ParamPtr& value = P(row.id);
    if (!value) continue;
    if (auto refusal = common::RefusedField(row.place, value->Value().toString(), row.range)) return refusal;
  }
  for (const BCW2HoleForBolt& row : bcw2HolesForBolts()) {
    const ParamPtr &hole = P(row.hole), &bolt = P(row.bolt);
    if (!hole || !bolt) continue;
    const char* place = "";
    for (const BCW2ValueRange& field : bcw2ValueRanges())
      if (field.id == row.hole) place = field.place;
    if (auto refusal = common::RefusedHole(place, kBCW2Hole.caption, hole->NumericValue(), bolt->NumericValue()))
      return refusal;
  }
  return std::nullopt;
}

const std::string& WeldedColumnLegs() {
  static const std::string text = std::string("\"") + kBCW2SiteOptions[1].caption + "\" or \"" +
                                  kBCW2SiteOptions[3].caption + "\"";
  return text;
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedBoltLayout(const CleatParamReader& read) {
  const auto on = [&](int id) { return CleatFlagValueOn(read(P(id))); };
  // A column group is laid from beam 1's cleats of its kind (web or flange) and passes through beam 2's as well.
  const auto bothBeams = [&](int left1, int right1, int left2, int right2) {
    return (on(left1) || on(right1)) && (on(left2) || on(right2));
  };
  const bool columnBolted = on(1) || on(3);
  // The cleats' legs on the column, as they will stand on the members as they are now. Members not yet bound (a
  // check before the analysis) have none to read.
  const BCW2RoleSet& roles = gBCW2Roles.current;
  // The placement and the cleat lengths pass a failing host call over, as the generation does: a cleat or a bolt
  // placed from what could not be read is nowhere, and a refusal judged there would be for no reason. Such a
  // refusal gives way to the failure.
  const uint64_t passedOver = com::PassedOverFailures();
  const auto trusted = [&](std::optional<std::string> refusal) {
    if (refusal && com::PassedOverFailures() != passedOver) throw com::LastPassedOverFailure();
    return refusal;
  };
  std::optional<std::array<std::optional<CleatOnColumn>, 8>> cleats;
  if (roles.Column && roles.FirstBeam && roles.SecondBeam) cleats = CleatsOnColumn(read);
  if (cleats)
    if (auto r = trusted(RefusedCleatsOnColumn(*cleats, read))) return r;
  // Beams that meet the column apart along it leave the column groups, laid from one beam's cleats, beside the
  // other's. Where the cleats can be placed on the members, the groups themselves decide, bolt by bolt: beams a
  // little apart (a sloped beam's axis crosses the web face beyond its end, 2.6 at 30 degrees, where both ends meet
  // the column at one point) hold every bolt in both cleats. Where the two beams' legs share no stretch of the column
  // at all, each beam's cleats are bolted on their own (`ColumnGroupsApart`), sound where one beam's bolts come out
  // of the web clear of the other beam; the distance alone words a refusal only where the cleats cannot be placed.
  const std::optional<std::string> apart = common::RefusedBoltsAcrossApart(
      kBCW2SiteConnection, "beams", "column", BeamsApart,
      columnBolted && (bothBeams(7, 8, 11, 12) || bothBeams(9, 10, 13, 14)), WeldedColumnLegs().c_str());
  if (apart && !cleats) return apart;
  if (auto r = RefusedBeamLegBolts(read)) return r;
  // The column groups, laid from one beam's cleats through both beams' cleats (or each beam's alone), once each
  // cleat's own bolts hold.
  if (cleats && columnBolted) {
    if (auto r = trusted(RefusedColumnBolts(*cleats, read))) return r;
    return trusted(RefusedColumnBoltsOnOtherBeam(*cleats, read));
  }
  return std::nullopt;
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedCleatOnPair(const CleatParamReader& read, const char* remedy) {
  const auto on = [&](int id) { return CleatFlagValueOn(read(P(id))); };
  const auto rolled = [&](int id) { return CleatRolled(read(P(id)).toString()); };
  // The permits of the member analysis: web cleats of beam 1, flange cleats of beam 1, web and flange cleats of
  // beam 2. A beam built from plates answers its flange permit by its flange plate, which a level beam's makes False:
  // its flange cleats are refused only where it slopes.
  const auto allowed = [](std::size_t k) { return gBCW2AngleAllowed[k] != 0; };
  return common::RefusedRolledCleat(
      {{"Clip angles, Web cleats of beam 1", on(7) || on(8), rolled(15), allowed(0)},
       {"Clip angles, Flange cleats of beam 1", on(9) || on(10), rolled(23), allowed(1) || !sloped[0]},
       {"Clip angles, Web cleats of beam 2", on(11) || on(12), rolled(27), allowed(2)},
       {"Clip angles, Flange cleats of beam 2", on(13) || on(14), rolled(35), allowed(3) || !sloped[1]}},
      remedy);
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedBeamLegBolts(const CleatParamReader& read) {
  const auto on = [&](int id) { return CleatFlagValueOn(read(P(id))); };
  const auto text = [&](int id) { return read(P(id)).toString(); };
  // The beam legs are bolted when all is bolted or the cleats are welded to the column.
  if (!on(1) && !on(2)) return std::nullopt;
  // Each beam-side group as the generator reads it: its cleats' switches, section and length, the row edges and
  // spacings along the cleat, the column edge and spacings across the leg, and the cleat kind's flag.
  struct BeamSide {
    const char* caption;
    int switch1, switch2, section, length, rowEdge1, rows, rowEdge2, columnEdge, columns, hole;
    const int16_t* angleFlag;
    int beam;  // the beam whose flange a flange cleat's bolts pass (0 for web cleats)
    int slotSwitch, slotLength, slotRotation;  // its own slotted holes; beam 2's are beam 1's under symmetry
    int bolt;
  };
  const bool symmetric = on(140) && (bSymmetry != 0 || !symmetryRead);
  const BeamSide sides[] = {
      {"Web cleat bolts on beam 1", 7, 8, 15, 16, 55, 56, 57, 54, 53, 51, &flgSide1, 0, 142, 143, 144, 61},
      {"Web cleat bolts on beam 2", 11, 12, 27, 28, 69, 70, 71, 66, 67, 65, &flgSide2, 0, 148, 149, 150, 75},
      {"Flange cleat bolts on beam 1", 9, 10, 23, 24, 83, 84, 85, 82, 81, 79, &flgUp1, 1, 145, 146, 147, 88},
      {"Flange cleat bolts on beam 2", 13, 14, 35, 36, 96, 97, 98, 93, 94, 92, &flgUp2, 2, 151, 152, 153, 101},
  };
  std::shared_ptr<host::ZeLMParamValue> parser = com::checked(com::checked(gMacroEnv)->NewParamValue());
  for (const BeamSide& side : sides) {
    if (!on(side.switch1) && !on(side.switch2)) continue;
    const CleatShape shape = CleatShapeOf(text(side.section));
    if (!shape.built) continue;
    // Rows run along a rolled angle's length or a bent plate's width, laid from either end (a mirrored cleat); a
    // flange cleat's bolts pass its beam's flange as well, which may be narrower than the cleat is long.
    const double along = shape.folded ? shape.width : vb::Val(text(side.length));
    const auto [from, to] = side.beam != 0 ? FlangeCleatOnFlange(side.beam, along) : std::pair{0.0, along};
    const char* plate = from > 0 ? "beam's flange" : "cleat";
    const std::string rows = std::string(side.caption) + ", rows";
    const double hole = vb::Val(text(side.hole));
    // A slotted hole is judged whole: its reach along the rows (the cleat's length) and along the columns (across
    // the leg), the columns running along the group's direction and the slot turned from it. Judged as its round
    // hole, a slot 100 long drawn across the 90 leg of a bent web cleat passed and broke 19 out of it.
    const BeamSide& slotted = symmetric && (&side == &sides[1] || &side == &sides[3]) ? *(&side - 1) : side;
    const double slotLength = on(slotted.slotSwitch) ? vb::Val(text(slotted.slotLength)) : 0.0;
    const double rotation = slotLength > 0 ? vb::Val(text(slotted.slotRotation)) : 0.0;
    const common::LineHole alongRows = common::SlottedLineHole(hole, slotLength, rotation, false);
    const common::LineHole acrossLeg = common::SlottedLineHole(hole, slotLength, rotation, true);
    for (int edge : {side.rowEdge1, side.rowEdge2})
      if (auto r = common::RefusedBoltLine(rows, plate, vb::Val(text(edge)), text(side.rows), *parser, from, to,
                                           alongRows))
        return r;
    const double bolt = vb::Val(text(side.bolt));
    const BeamLegBesides besides = BesideBeamLegBolts(static_cast<int>(&side - sides), read);
    // A flange cleat's rows stand on either side of the beam's web, their washers, heads and nuts clear of it.
    if (side.beam != 0 && besides.web > 0)
      if (auto r = RefusedRowsOnWeb(rows, text(side.rows), *parser, {vb::Val(text(side.rowEdge1)),
                                                                      vb::Val(text(side.rowEdge2))},
                                    along, from, to, hole, bolt, besides.web))
        return r;
    // Columns run across the leg on the beam from the heel: a rolled angle's height, its width when its legs are
    // exchanged; a bent plate's second leg, a folded flange cleat's flat beyond the sharper of the beam's two folds'
    // bend.
    const double across = shape.folded                      ? vb::Val(text(side.length + 1))
                          : on(141) && *side.angleFlag != 0 ? shape.width
                                                            : shape.height;
    const std::string columns = std::string(side.caption) + ", columns";
    const double first = vb::Val(text(side.columnEdge));
    if (auto r = common::RefusedBoltLine(columns, "leg", first, text(side.columns), *parser, 0.0, across, acrossLeg))
      return r;
    // Every column's hole lies in the beam beyond its end (`BeamEndAlongLeg`). Why: the sample pair's beam 1 given a
    // gap of 40 kept its web column 25 from the heel of its L 50x5, through no beam.
    const int beam = static_cast<int>(&side - sides) % 2;
    const int gapId = beam == 0 ? 41 : 46;
    const double gap = vb::Val(text(gapId));
    const double end = BeamEndAlongLeg(beam, side.beam != 0, gap);
    // Where the beam's end leaves the columns no room on the leg, the words name the fit gap that carries it there
    // and the most of it that leaves them room. Why: the sample pair's beam 1 given a gap of 45 past its L 50x5 was
    // refused naming no field, "the beam is 5 there".
    const std::string gapShown = text(gapId);
    common::LineFieldNames fields;
    fields.beginning = {kBCW2FitType, kBCW2Gap.caption, gapShown, gap,
                        BeamEndAlongLeg(beam, side.beam != 0, gap + 1) - end};
    if (end > 0)
      if (auto r = common::RefusedBoltLine(columns, "beam", first, text(side.columns), *parser, end, across, acrossLeg,
                                           fields))
        return r;
    if (shape.folded) {
      if (side.beam != 0) {
        const CleatShape bent = FoldedAt(shape, SharperFlangeFold(side.beam - 1), vb::Val(text(side.section + 3)));
        if (auto r = common::RefusedInFoldBend(columns, first, bent.flat, acrossLeg)) return r;
        // Folded acute, the leg on the column stands over the beam's leg near the heel.
        if (auto r = common::RefusedUnderFoldedLeg(
                columns, first, common::FoldedLegOverhang(bent.opening, vb::Val(text(side.length)), shape.height),
                acrossLeg))
          return r;
      }
    } else if (auto r = common::RefusedInAngleRoot(columns, first, shape.flat, acrossLeg)) {
      // The first column, from the heel, stands off the root beside the other leg.
      return r;
    }
    // Its washers, heads and nuts clear of the leg on the column, and of a web cleat's ending near the flange.
    if (auto r = common::RefusedBesideOtherLeg(columns, first, besides.heel, hole, bolt)) return r;
  }
  return std::nullopt;
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedRowsOnWeb(const std::string& caption, const std::string& list,
                                                              host::ZeLMParamValue& parser,
                                                              const std::array<double, 2>& edges, double along,
                                                              double from, double to, double hole, double bolt,
                                                              double web) {
  const std::vector<double> spacings = common::CountedSpacings(parser, com::Variant(list));
  std::vector<double> offsets{0.0};
  for (const double d : spacings) offsets.push_back(offsets.back() + d);
  const double least = common::LeastLineBesideOtherLeg(web, hole, bolt), middle = along / 2;
  // Rows laid from either end of the cleat, as a mirrored cleat takes them.
  for (const double edge : edges) {
    bool clear = true;
    for (const double o : offsets) clear = clear && std::fabs(edge + o - middle) >= least - 1e-9;
    if (clear) continue;
    constexpr const char* kOnto = "the beam's web";
    const double lo = from + hole / 2, hi = to - hole / 2 - offsets.back();
    if (const std::optional<double> fits = RowsEdgeBesideWeb(edge, offsets, middle, least, lo, hi))
      return common::BoltEndsRefusal(caption, edge, hole, bolt, kOnto, *fits > edge, *fits);
    // No edge stands the rows clear: the spacing across the web is too narrow for a bolt on either side of it.
    return common::BoltEndsRefusal(caption, "Bolt spacing", list, hole, bolt, kOnto, true, 2 * least);
  }
  return std::nullopt;
}

std::optional<double> clZELM_ConAngBCW2::RowsEdgeBesideWeb(double edge, const std::vector<double>& offsets,
                                                         double middle, double least, double lo, double hi) {
  // The edges that would put a row on the web, one stretch per row; the answer is an end of one of them (or the
  // edge itself) that no other stretch holds.
  std::vector<std::pair<double, double>> barred;
  for (const double o : offsets) barred.emplace_back(middle - least - o, middle + least - o);
  const auto free = [&](double e) {
    if (e < lo - 1e-9 || e > hi + 1e-9) return false;
    for (const auto& [a, b] : barred)
      if (e > a + 1e-9 && e < b - 1e-9) return false;
    return true;
  };
  std::optional<double> best;
  std::vector<double> candidates{edge};
  for (const auto& [a, b] : barred) candidates.insert(candidates.end(), {a, b});
  for (const double e : candidates)
    if (free(e) && (!best || std::fabs(e - edge) < std::fabs(*best - edge))) best = e;
  return best;
}

clZELM_ConAngBCW2::BeamLegBesides clZELM_ConAngBCW2::BesideBeamLegBolts(int side, const CleatParamReader& read) {
  const auto on = [&](int id) { return CleatFlagValueOn(read(P(id))); };
  const auto text = [&](int id) { return read(P(id)).toString(); };
  const int beam = side % 2;
  // The beam's web cleats (switches, section) and its flange cleats (switches, section, hole, bolt), and the web
  // cleats' offsets from the top and the bottom of the beam.
  const int webLeft = beam == 0 ? 7 : 11, webRight = webLeft + 1, webSection = beam == 0 ? 15 : 27;
  const int top = beam == 0 ? 9 : 13, bottom = top + 1, flangeSection = beam == 0 ? 23 : 35;
  const int hole = beam == 0 ? 79 : 92, bolt = beam == 0 ? 88 : 101;
  const int upper = beam == 0 ? 19 : 31, lower = beam == 0 ? 21 : 33;
  BeamLegBesides b;
  const double webCleat = on(webLeft) || on(webRight) ? CleatLegThickness(text(webSection)) : 0.0;
  if (side < 2) {
    b.heel = webCleat;
    return b;
  }
  b.heel = CleatLegThickness(text(flangeSection));
  double flange = 0, web = 0;
  {
    com::ResumeNext rn;
    rn([&] {
      const BCW2RoleSet& roles = gBCW2Roles.current;
      host::ZeLMPartGeometry& m = *com::checked(beam == 0 ? roles.FirstBeam : roles.SecondBeam);
      flange = m.FlangeThickness() * m.ScaleFactor();
      web = m.WebThickness() * m.ScaleFactor();
    });
  }
  if (!(web > 0)) return b;
  b.web = web / 2;
  // A web cleat ending within a head's height of a flange's inner face stands beside the bolts through that flange.
  const double head = common::BoltEndsOf(vb::Val(text(hole)), vb::Val(text(bolt))).head;
  const auto near = [&](int cleat, int offset) {
    return on(cleat) && vb::Val(text(offset)) - flange < head - common::OverlapTolerance();
  };
  if (webCleat > 0 && (near(top, upper) || near(bottom, lower))) {
    b.heel = std::max(b.heel, webCleat);
    b.web += webCleat;
  }
  return b;
}

double clZELM_ConAngBCW2::CleatLegThickness(const std::string& section) {
  const CleatShape shape = CleatShapeOf(section);
  if (!shape.built) return 0.0;
  return shape.folded ? shape.height : common::AngleLegThicknessOf(*com::checked(gMacroEnv), section);
}

std::pair<double, double> clZELM_ConAngBCW2::FlangeCleatOnFlange(int beam, double length) {
  double width = 0;
  com::ResumeNext rn;
  rn([&] {
    const BCW2RoleSet& roles = gBCW2Roles.current;
    host::ZeLMPartGeometry& b = *com::checked(beam == 1 ? roles.FirstBeam : roles.SecondBeam);
    if (b.PartKind() == 0) width = b.SectionWidth() * b.ScaleFactor();
  });
  if (!(width > 0) || !(width < length)) return {0.0, length};
  return {(length - width) / 2, (length + width) / 2};
}

}  // namespace tarnovell
