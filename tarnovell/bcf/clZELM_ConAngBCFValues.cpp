// What can be built: the range of each parameter the generator reads, checked at Apply, OK and Define new (the
// dialog's fields) and before a dialog-less command clears anything (the stored set), with the holes that must take
// their bolts and the sections a built cleat needs.
#include "tarnovell/bcf/clZELM_ConAngBCF.h"

#include <cmath>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/vector_helpers.h"
#include "common/geometry/SecondarySides.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

namespace {

using BcfConn = clZELM_ConAngBCF;

bool bcfWebCleats(const BcfConn& c) { return CleatFlagOn(c.ctLeftAng) || CleatFlagOn(c.ctRightAng); }
bool bcfFlangeCleats(const BcfConn& c) { return CleatFlagOn(c.ctUpAng) || CleatFlagOn(c.ctLowAng); }
// The beam sides are bolted when all is bolted or the cleats are welded to the column; the column sides when all is
// bolted or the cleats are welded to the beam.
bool bcfBeamSidesBolted(const BcfConn& c) { return CleatFlagOn(c.ctBolted) || CleatFlagOn(c.ctWeldCol); }
bool bcfColumnSidesBolted(const BcfConn& c) { return CleatFlagOn(c.ctBolted) || CleatFlagOn(c.ctWeldBeam); }

}  // namespace

const std::vector<BCFValueRange>& bcfValueRanges() {
  static const std::vector<BCFValueRange> rows = WithColumnCleatSharedRanges<BcfConn>({
      {"txtLenTopAng", &BcfConn::ctLenUpAng, kCleatLength, "Clip angles"},
      {"txtLenFlAng", &BcfConn::ctLenFlAng, kCleatLength, "Clip angles"},
      {"txtLenBotAng", &BcfConn::ctLenLowAng, kCleatLength, "Clip angles"},
      {"txtLen2FlAng", &BcfConn::cttxtLen2FlAng, kCleatLegOrRadius, "Clip angles"},
      {"txtRFlAng", &BcfConn::cttxtRFlAng, kCleatLegOrRadius, "Clip angles"},
      {"txtLen2BotAng", &BcfConn::cttxtLen2BotAng, kCleatLegOrRadius, "Clip angles"},
      {"txtRBotAng", &BcfConn::cttxtRBotAng, kCleatLegOrRadius, "Clip angles"},
      // Web cleats, beam bolts.
      {"txtColEdgeLW", &BcfConn::ctDistColEdgeLW, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtDistColMW", &BcfConn::ctDistColMW, kCleatSpacing, "Holes/Bolts-beam web"},
      {"txtColEdgeRW", &BcfConn::ctDistColEdgeRW, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtColEdgePrW", &BcfConn::ctDistColEdgePrW, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtRowEdgeTW", &BcfConn::ctDistRowEdgeTW, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtDistRowsW", &BcfConn::ctDistRowsW, kCleatSpacing, "Holes/Bolts-beam web"},
      {"txtRowEdgeBW", &BcfConn::ctDistRowEdgeBW, kCleatEdge, "Holes/Bolts-beam web"},
      {"txtNumRowsW", &BcfConn::ctNumRowsW, kCleatCount, "Holes/Bolts-beam web"},
      {"txtNumColW", &BcfConn::ctNumColumnsW, kCleatCount, "Holes/Bolts-beam web"},
      {"txtHoleDiamW", &BcfConn::ctHoleDiamW, kCleatHole, "Holes/Bolts-beam web"},
      // Flange cleats, beam bolts.
      {"txtColEdgeLF", &BcfConn::ctDistColEdgeLF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtDistColMF", &BcfConn::ctDistColMF, kCleatSpacing, "Holes/Bolts-beam flange"},
      {"txtColEdgeRF", &BcfConn::ctDistColEdgeRF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtColEdgePrF", &BcfConn::ctDistColEdgePrF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtRowEdgeTF", &BcfConn::ctDistRowEdgeTF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtDistRowsF", &BcfConn::ctDistRowsF, kCleatSpacing, "Holes/Bolts-beam flange"},
      {"txtRowEdgeBF", &BcfConn::ctDistRowEdgeBF, kCleatEdge, "Holes/Bolts-beam flange"},
      {"txtNumRowsF", &BcfConn::ctNumRowsF, kCleatCount, "Holes/Bolts-beam flange"},
      {"txtNumColF", &BcfConn::ctNumColumnsF, kCleatCount, "Holes/Bolts-beam flange"},
      {"txtHoleDiamF", &BcfConn::ctHoleDiamF, kCleatHole, "Holes/Bolts-beam flange"},
      // Web cleats, column bolts.
      {"txtColLWA", &BcfConn::ctDistColLWAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtDistColWAng", &BcfConn::ctDistColWAng, kCleatSpacing, "Holes/Bolts-column"},
      {"txtColRWA", &BcfConn::ctDistColRWAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtRowEdgeTWA", &BcfConn::ctDistRowTWAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtDistRowsWAng", &BcfConn::ctDistRowsWAng, kCleatSpacing, "Holes/Bolts-column"},
      {"txtRowEdgeBWA", &BcfConn::ctDistRowBWAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtNumRowsCW", &BcfConn::ctNumRowsWAng, kCleatCount, "Holes/Bolts-column"},
      {"txtNumColCW", &BcfConn::ctNumColumnsWAng, kCleatCount, "Holes/Bolts-column"},
      {"txtHoleDiamCW", &BcfConn::ctHoleDiamWAng, kCleatHole, "Holes/Bolts-column"},
      // Flange cleats, column bolts.
      {"txtColLFA", &BcfConn::ctDistColLFAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtDistColFAng", &BcfConn::ctDistColFAng, kCleatSpacing, "Holes/Bolts-column"},
      {"txtColRFA", &BcfConn::ctDistColRFAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtRowEdgeTFA", &BcfConn::ctDistRowTFAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtDistRowsFAng", &BcfConn::ctDistRowsFAng, kCleatSpacing, "Holes/Bolts-column"},
      {"txtRowEdgeBFA", &BcfConn::ctDistRowBFAng, kCleatEdge, "Holes/Bolts-column"},
      {"txtNumRowsCF", &BcfConn::ctNumRowsFAng, kCleatCount, "Holes/Bolts-column"},
      {"txtNumColCF", &BcfConn::ctNumColumnsFAng, kCleatCount, "Holes/Bolts-column"},
      {"txtHoleDiamC", &BcfConn::ctHoleDiamFAng, kCleatHole, "Holes/Bolts-column"},
      // Welds.
      {"txtThWeldFlCol", &BcfConn::ctThWeldFlCol, kCleatWeld, "Welds"},
      {"txtThWeldFlBeam", &BcfConn::ctThWeldFlBeam, kCleatWeld, "Welds"},
      {"txtThWeldWebCol", &BcfConn::ctThWeldWebCol, kCleatWeld, "Welds"},
      {"txtThWeldWebBeam", &BcfConn::ctThWeldWebBeam, kCleatWeld, "Welds"},
  });
  return rows;
}

// The web cleats' column bolts go through the column set's hole (the web cleats' own column hole is taken over only
// when it fits those bolts).
const std::vector<CleatHole<BcfConn>>& bcfHoles() {
  static const std::vector<CleatHole<BcfConn>> holes = {
      {"txtHoleDiamW", &BcfConn::ctHoleDiamW, &BcfConn::ctBoltDiamW,
       [](const BcfConn& c) { return bcfBeamSidesBolted(c) && bcfWebCleats(c); }},
      {"txtHoleDiamF", &BcfConn::ctHoleDiamF, &BcfConn::ctBoltDiamF,
       [](const BcfConn& c) { return bcfBeamSidesBolted(c) && bcfFlangeCleats(c); }},
      {"txtHoleDiamC", &BcfConn::ctHoleDiamFAng, &BcfConn::ctBoltDiamFAng,
       [](const BcfConn& c) { return bcfColumnSidesBolted(c) && (bcfWebCleats(c) || bcfFlangeCleats(c)); }},
  };
  return holes;
}

std::optional<std::string> clZELM_ConAngBCF::RefusedStoredValue() const {
  // The web cleats take the web-cleat section, both flange cleats the lower flange cleat's.
  static const std::vector<CleatSection<BcfConn>> sections = {{&BcfConn::ctTypFlAng, bcfWebCleats},
                                                        {&BcfConn::ctTypLowAng, bcfFlangeCleats}};
  if (auto refusal = RefusedColumnCleatValue(*this, bcfValueRanges(), bcfHoles(), sections)) return refusal;
  return RefusedBoltLayout(StoredParamValue);
}

std::optional<std::string> clZELM_ConAngBCF::RefusedBoltLayout(const CleatParamReader& read) const {
  // Web cleats in a flange of a sloped beam are refused whatever bolts or welds them.
  if (auto refusal = RefusedWebCleatsOnSlope(read)) return refusal;
  const auto on = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  const auto text = [&](const ParamPtr& p) { return read(p).toString(); };
  const auto num = [&](const ParamPtr& p) { return vb::Val(text(p)); };
  // The beam sides are bolted when all is bolted or the cleats are welded to the column; the column sides when all
  // is bolted or the cleats are welded to the beam.
  const bool beamSides = on(ctBolted) || on(ctWeldCol);
  const bool columnSides = on(ctBolted) || on(ctWeldBeam);
  if (!beamSides && !columnSides) return std::nullopt;
  // The generator exchanges a rolled angle's legs only where it found the cleat a rolled angle.
  const bool exchanged = on(CTchkLeng);
  const auto sides = [&](const CleatShape& shape, const CleatSizes& sizes, const CleatLegLines& column,
                         const CleatLegLines& beam) -> std::optional<std::string> {
    if (columnSides)
      if (auto r = RefusedCleatLeg(column, shape, sizes)) return r;
    if (beamSides)
      if (auto r = RefusedCleatLeg(beam, shape, sizes)) return r;
    return std::nullopt;
  };
  if (on(ctLeftAng) || on(ctRightAng)) {
    const CleatSizes sizes{num(ctLenFlAng), num(ctLenFlAng), num(cttxtLen2FlAng), exchanged && flgSide == -1};
    const CleatLegLines column = WithSlots({false,
                               "Web cleat bolts on the column, rows", text(ctDistRowBWAng), text(ctDistRowsWAng),
                               text(ctDistRowTWAng),
                               "Web cleat bolts on the column, columns", text(ctDistColLWAng), text(ctDistColWAng),
                               text(ctDistColRWAng), WebColumnHole(num(ctHoleDiamWAng), num(ctHoleDiamFAng))},
                                           on(CTchkSlotBeamColW), num(CTtxtSlotBeamColW), num(CTtxtRotateBeamColW));
    const CleatLegLines beam = WithSlots({true,
                             "Web cleat bolts on the beam, rows", text(ctDistRowEdgeBW), text(ctDistRowsW),
                             text(ctDistRowEdgeTW),
                             "Web cleat bolts on the beam, columns", text(ctDistColEdgeLW), text(ctDistColMW),
                             text(ctDistColEdgeRW), num(ctHoleDiamW)},
                                         on(ctchkSlotBeamWeb), num(cttxtSlotBeamWeb), num(cttxtRotateBeamWeb));
    const CleatShape shape = CleatShapeOf(text(ctTypFlAng));
    // A bent plate's legs are flat only past its bends.
    const auto [onColumn, onBeam] =
        WebCleatLegShapes(shape, AcuteFoldOfPair(), num(cttxtRFlAng), num(ctLenFlAng), num(cttxtLen2FlAng));
    if (shape.folded) {
      const auto [columnLine, beamLine] = FoldedWebLines(read);
      if (auto r = RefusedNoRoomOnFoldedWebLegs(AcuteFoldOfPair(), {num(ctLenFlAng), num(cttxtLen2FlAng), shape.height},
                                                num(cttxtRFlAng), columnSides ? &columnLine : nullptr,
                                                beamSides ? &beamLine : nullptr))
        return r;
    }
    if (columnSides)
      if (auto r = RefusedCleatLeg(column, onColumn, sizes)) return r;
    if (beamSides)
      if (auto r = RefusedCleatLeg(beam, onBeam, sizes)) return r;
    if (auto r = RefusedUnderFoldedLegs(read, shape, columnSides, beamSides)) return r;
  }
  if (on(ctUpAng) || on(ctLowAng)) {
    const CleatSizes sizes{num(ctLenLowAng), num(ctLenLowAng), num(cttxtLen2BotAng), exchanged && flgUp == -1};
    const CleatLegLines column = WithSlots({false,
                               "Flange cleat bolts on the column, columns", text(ctDistColLFAng), text(ctDistColFAng),
                               text(ctDistColRFAng),
                               "Flange cleat bolts on the column, rows", text(ctDistRowTFAng), text(ctDistRowsFAng),
                               text(ctDistRowBFAng), num(ctHoleDiamFAng), false},
                                           on(CTchkSlotBeamColF), num(CTtxtSlotBeamColF), num(CTtxtRotateBeamColF));
    const CleatLegLines beam = WithSlots({true,
                             "Flange cleat bolts on the beam, rows", text(ctDistRowEdgeBF), text(ctDistRowsF),
                             text(ctDistRowEdgeTF),
                             "Flange cleat bolts on the beam, columns", text(ctDistColEdgeLF), text(ctDistColMF),
                             text(ctDistColEdgeRF), num(ctHoleDiamF)},
                                         on(ctchkSlotBeamFlange), num(cttxtSlotBeamFlange), num(cttxtRotateBeamFlange));
    if (auto r = sides(FoldedAt(CleatShapeOf(text(ctTypLowAng)), FlangeFoldOpening(), num(cttxtRBotAng)), sizes,
                       column, beam))
      return r;
  }
  // Every bolt on its cleat: the web cleats' legs must leave the flange cleats' bolts their washers and nuts.
  return RefusedWebCleatsOnSlope(read, true);
}

std::optional<std::string> clZELM_ConAngBCF::RefusedUnderFoldedLegs(const CleatParamReader& read,
                                                                    const CleatShape& shape, bool columnSides,
                                                                    bool beamSides) const {
  if (!shape.folded) return std::nullopt;
  const auto num = [&](const ParamPtr& p) { return vb::Val(read(p).toString()); };
  const auto [column, beam] = FoldedWebLines(read);
  return RefusedUnderFoldedWebLegs(AcuteFoldOfPair(), {num(ctLenFlAng), num(cttxtLen2FlAng), shape.height},
                                   columnSides ? &column : nullptr, beamSides ? &beam : nullptr);
}

std::pair<FoldedWebLine, FoldedWebLine> clZELM_ConAngBCF::FoldedWebLines(const CleatParamReader& read) const {
  const auto text = [&](const ParamPtr& p) { return read(p).toString(); };
  const auto num = [&](const ParamPtr& p) { return vb::Val(text(p)); };
  // Each hole as the generator cuts it: the column set's hole for the column bolts.
  return {{"Web cleat bolts on the column, columns", num(ctDistColRWAng), text(ctDistColWAng), num(ctHoleDiamFAng),
           num(ctBoltDiamFAng)},
          {"Web cleat bolts on the beam, columns", num(ctDistColEdgeLW), text(ctDistColMW), num(ctHoleDiamW),
           num(ctBoltDiamW)}};
}

common::AcuteFold clZELM_ConAngBCF::AcuteFoldOfPair() const {
  // A curved pair's solver folds each cleat to the members where it stands; a square pair folds none acute.
  if (curved() || DisableOldVersion == 0) return {};
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> secG = checked(env.NewProfileGeometry());
  secG->Load(IdSlave, 0);
  // The beam's end nearer the column's axis, and its other end: the beam runs away from the column towards it.
  Point3 p1{}, p2{};
  secG->FirstEndPoint(p1);
  secG->SecondEndPoint(p2);
  const Point3 e1 = checked(geom)->ToMemberLocal(IDmaster, p1, 0);
  const Point3 e2 = checked(geom)->ToMemberLocal(IDmaster, p2, 0);
  const bool firstNear = std::fabs(e1[1]) + std::fabs(e1[2]) <= std::fabs(e2[1]) + std::fabs(e2[2]);
  const Point3& nearEnd = firstNear ? p1 : p2;
  const Vector3 away = fromTo(nearEnd, firstNear ? p2 : p1);
  // The beam's bolts through both web cleats are measured from the left cleat's heel, on the web's face 1 counted as
  // the beam stands.
  const Plane4 face = secG->VPlane(common::SideFace(int16_t{1}, SecSidesTurned));
  const double at = distanceTo(face, nearEnd);
  const Vector3 side{-at * face[0], -at * face[1], -at * face[2]};
  return common::AcuteFoldBetween(MainZ, normalOf(face),
                                  struct_->MemberWebThickness(IdSlave) * struct_->MemberScaleFactor(IdSlave), side,
                                  away);
}

std::optional<std::string> clZELM_ConAngBCF::RefusedCleatOnPair() const {
  return RefusedCleatOnPair(StoredParamValue, common::kOpenInDialog);
}

std::optional<std::string> clZELM_ConAngBCF::RefusedCleatOnPair(const CleatParamReader& read,
                                                                const char* remedy) const {
  const auto ticked = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  if (auto r = common::RefusedNoCleat("Clip angles", "beam", "Left, Right, Up or Down",
                                      ticked(ctLeftAng) || ticked(ctRightAng) || ticked(ctUpAng) || ticked(ctLowAng)))
    return r;
  // A curved pair folds its cleats from plate whatever the section.
  if (curved()) return std::nullopt;
  const auto on = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  const auto rolled = [&](const ParamPtr& section) { return CleatRolled(read(section).toString()); };
  return common::RefusedRolledCleat(
      {{"Web cleat section", on(ctLeftAng) || on(ctRightAng), rolled(ctTypFlAng), DisableOldVersion == 0},
       {"Flange cleat section", on(ctUpAng) || on(ctLowAng), rolled(ctTypLowAng), DisableUpProfile == 0}},
      remedy);
}

void clZELM_ConAngBCF::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
