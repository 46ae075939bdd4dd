// What can be built: the range of each parameter the generator reads, checked at Apply, OK and Define new (the
// dialog's fields) and before a dialog-less command clears anything (the stored set), with the holes that must take
// their bolts and the sections a built cleat needs.
#include "tarnovell/bcw/clZELM_ConAngBCW.h"

#include "platform/com/vb.h"

namespace tarnovell {

namespace {

using BcwConn = clZELM_ConAngBCW;

bool bcwWebCleats(const BcwConn& c) { return CleatFlagOn(c.ctLeftAng) || CleatFlagOn(c.ctRightAng); }
bool bcwFlangeCleats(const BcwConn& c) { return CleatFlagOn(c.ctchkUp) || CleatFlagOn(c.ctchkDown); }
// The beam legs are bolted when all is bolted or the cleats are welded to the column; the column legs when all is
// bolted or the cleats are welded to the beam.
bool bcwBeamLegsBolted(const BcwConn& c) { return CleatFlagOn(c.ctBolted) || CleatFlagOn(c.ctWeldCol); }
bool bcwColumnLegsBolted(const BcwConn& c) { return CleatFlagOn(c.ctBolted) || CleatFlagOn(c.ctWeldBeam); }

}  // namespace

const std::vector<BCWValueRange>& bcwValueRanges() {
  static const std::vector<BCWValueRange> rows = WithColumnCleatSharedRanges<BcwConn>({
      {"txtLenAng", &BcwConn::ctLenAng, kCleatLength},
      {"txtLen2Ang", &BcwConn::cttxtLen2Ang, kCleatLegOrRadius},
      {"txtRAng", &BcwConn::cttxtRAng, kCleatLegOrRadius},
      {"txtLenAngU", &BcwConn::cttxtLenAngU, kCleatLegOrRadius},
      {"txtLen2AngU", &BcwConn::cttxtLen2AngU, kCleatLegOrRadius},
      {"txtRAngU", &BcwConn::cttxtRAngU, kCleatLegOrRadius},
      {"txtGap1", &BcwConn::ctGap1, kCleatGap},
      {"txtGap2", &BcwConn::ctGap2, kCleatGap},
      {"txtGap3", &BcwConn::ctGap3, kCleatGap},
      {"txtGap4", &BcwConn::ctGap4, kCleatGap},
      {"txtGap5", &BcwConn::ctGap5, kCleatGap},
      // Beam bolts.
      {"txtBColEdgeL", &BcwConn::ctDistColEdgeLB, kCleatEdge},
      {"txtBDistCol", &BcwConn::ctDistColMB, kCleatSpacing},
      {"txtBColEdgeR", &BcwConn::ctDistColEdgeRB, kCleatEdge},
      {"txtColEdgePr", &BcwConn::ctDistColEdgePrF, kCleatEdge},
      {"txtBRowT", &BcwConn::ctDistRowEdgeTB, kCleatEdge},
      {"txtBDistRows", &BcwConn::ctDistRowsB, kCleatSpacing},
      {"txtBRowB", &BcwConn::ctDistRowEdgeBB, kCleatEdge},
      {"txtNumRowsB", &BcwConn::ctNumRowsB, kCleatCount},
      {"txtNumColB", &BcwConn::ctNumColumnsB, kCleatCount},
      {"txtHoleDiamB", &BcwConn::ctHoleDiamB, kCleatHole},
      // Column bolts.
      {"txtColEdgeL", &BcwConn::ctDistColEdgeL, kCleatEdge},
      {"txtDistColM", &BcwConn::ctDistColM, kCleatSpacing},
      {"txtColEdgeR", &BcwConn::ctDistColEdgeR, kCleatEdge},
      {"txtRowEdgeT", &BcwConn::ctDistRowEdgeT, kCleatEdge},
      {"txtDistRows", &BcwConn::ctDistRows, kCleatSpacing},
      {"txtRowEdgeB", &BcwConn::ctDistRowEdgeB, kCleatEdge},
      {"txtNumRows", &BcwConn::ctNumRows, kCleatCount},
      {"txtNumCol", &BcwConn::ctNumColumns, kCleatCount},
      {"txtHoleDiam", &BcwConn::ctHoleDiam, kCleatHole},
      // Flange cleat bolts.
      {"txtColEdgeLF", &BcwConn::cttxtColEdgeLF, kCleatEdge},
      {"txtDistColMF", &BcwConn::cttxtDistColMF, kCleatSpacing},
      {"txtColEdgeRF", &BcwConn::cttxtColEdgeRF, kCleatEdge},
      {"txtNumColF", &BcwConn::cttxtNumColF, kCleatListedCount},
      {"txtNumRowsF", &BcwConn::cttxtNumRowsF, kCleatListedCount},
      {"txtHoleDiamF", &BcwConn::cttxtHoleDiamF, kCleatHole},
      {"txtRowEdgeTF", &BcwConn::cttxtRowEdgeTF, kCleatEdge},
      {"txtDistRowsF", &BcwConn::cttxtDistRowsF, kCleatSpacing},
      {"txtRowEdgeBF", &BcwConn::cttxtRowEdgeBF, kCleatEdge},
      {"txtColEdgePrF", &BcwConn::cttxtColEdgePrF, kCleatEdge},
      // Upper flange cleat bolts.
      {"txtColEdgeLU", &BcwConn::cttxtColEdgeLU, kCleatEdge},
      {"txtColEdgeMU", &BcwConn::cttxtColEdgeMU, kCleatSpacing},
      {"txtColEdgeRU", &BcwConn::cttxtColEdgeRU, kCleatEdge},
      {"txtRowEdgeTU", &BcwConn::cttxtRowEdgeTU, kCleatEdge},
      {"txtDistRowsU", &BcwConn::cttxtDistRowsU, kCleatSpacing},
      {"txtRowEdgeBU", &BcwConn::cttxtRowEdgeBU, kCleatEdge},
      {"txtNumColU", &BcwConn::cttxtNumColU, kCleatListedCount},
      {"txtNumRowsU", &BcwConn::cttxtNumRowsU, kCleatListedCount},
      // Welds.
      {"txtThWeldBeam", &BcwConn::ctThickWeldBeam, kCleatWeld},
      {"txtThWeldCol", &BcwConn::ctThickWeldCol, kCleatWeld},
      {"txtThWeldBeamU", &BcwConn::cttxtThWeldBeamU, kCleatWeld},
      {"txtThWeldColU", &BcwConn::cttxtThWeldColU, kCleatWeld},
  });
  return rows;
}

const std::vector<CleatHole<BcwConn>>& bcwHoles() {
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

std::optional<std::string> clZELM_ConAngBCW::RefusedStoredValue() const {
  static const std::vector<CleatSection<BcwConn>> sections = {{&BcwConn::ctTypAng, bcwWebCleats},
                                                        {&BcwConn::ctcboTypAngU, bcwFlangeCleats}};
  if (auto refusal = RefusedColumnCleatValue(*this, bcwValueRanges(), bcwHoles(), sections)) return refusal;
  return RefusedBoltLayout(StoredParamValue);
}

std::optional<std::string> clZELM_ConAngBCW::RefusedBoltLayout(const CleatParamReader& read) const {
  const auto on = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  const auto text = [&](const ParamPtr& p) { return read(p).toString(); };
  const auto num = [&](const ParamPtr& p) { return vb::Val(text(p)); };
  // The legs on the beam are bolted when all is bolted or the cleats are welded to the column; the legs on the
  // column when all is bolted or the cleats are welded to the beam.
  const bool beamLegs = on(ctBolted) || on(ctWeldCol);
  const bool columnLegs = on(ctBolted) || on(ctWeldBeam);
  if (!beamLegs && !columnLegs) return std::nullopt;
  // The generator exchanges a rolled angle's legs only where the dialog found the cleat a rolled angle.
  const bool exchanged = on(CTchkLeng);
  const auto legs = [&](const CleatShape& shape, const CleatSizes& sizes, const CleatLegLines& column,
                        const CleatLegLines& beam) -> std::optional<std::string> {
    if (columnLegs)
      if (auto r = RefusedCleatLeg(column, shape, sizes)) return r;
    if (beamLegs)
      if (auto r = RefusedCleatLeg(beam, shape, sizes)) return r;
    return std::nullopt;
  };
  if (on(ctLeftAng) || on(ctRightAng)) {
    const CleatSizes sizes{num(ctLenAng), num(ctLenAng), num(cttxtLen2Ang), exchanged && flgSide != 0};
    const CleatLegLines column{false,
                               "Web cleat bolts on the column, rows", text(ctDistRowEdgeT), text(ctDistRows),
                               text(ctDistRowEdgeB),
                               "Web cleat bolts on the column, columns", text(ctDistColEdgeL), text(ctDistColM),
                               text(ctDistColEdgeR)};
    const CleatLegLines beam{true,
                             "Web cleat bolts on the beam, rows", text(ctDistRowEdgeTB), text(ctDistRowsB),
                             text(ctDistRowEdgeBB),
                             "Web cleat bolts on the beam, columns", text(ctDistColEdgeLB), text(ctDistColMB),
                             text(ctDistColEdgeRB)};
    if (auto r = legs(CleatShapeOf(text(ctTypAng)), sizes, column, beam)) return r;
  }
  if (on(ctchkUp) || on(ctchkDown)) {
    const CleatSizes sizes{num(cttxtLenAngU), num(cttxtLenAngU), num(cttxtLen2AngU), exchanged && flgUp != 0};
    const CleatLegLines column{false,
                               "Flange cleat bolts on the column, columns", text(cttxtColEdgeLU), text(cttxtColEdgeMU),
                               text(cttxtColEdgeRU),
                               "Flange cleat bolts on the column, rows", text(cttxtRowEdgeTU), text(cttxtDistRowsU),
                               text(cttxtRowEdgeBU)};
    const CleatLegLines beam{true,
                             "Flange cleat bolts on the beam, rows", text(cttxtRowEdgeTF), text(cttxtDistRowsF),
                             text(cttxtRowEdgeBF),
                             "Flange cleat bolts on the beam, columns", text(cttxtColEdgeLF), text(cttxtDistColMF),
                             text(cttxtColEdgeRF)};
    if (auto r = legs(CleatShapeOf(text(ctcboTypAngU)), sizes, column, beam)) return r;
  }
  return std::nullopt;
}

void clZELM_ConAngBCW::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
