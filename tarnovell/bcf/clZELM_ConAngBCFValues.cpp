// What can be built: the range of each parameter the generator reads, checked at Apply, OK and Define new (the
// dialog's fields) and before a dialog-less command clears anything (the stored set), with the holes that must take
// their bolts and the sections a built cleat needs.
#include "tarnovell/bcf/clZELM_ConAngBCF.h"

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
      {"txtLenTopAng", &BcfConn::ctLenUpAng, kCleatLength},
      {"txtLenFlAng", &BcfConn::ctLenFlAng, kCleatLength},
      {"txtLenBotAng", &BcfConn::ctLenLowAng, kCleatLength},
      {"txtLen2FlAng", &BcfConn::cttxtLen2FlAng, kCleatLegOrRadius},
      {"txtRFlAng", &BcfConn::cttxtRFlAng, kCleatLegOrRadius},
      {"txtLen2BotAng", &BcfConn::cttxtLen2BotAng, kCleatLegOrRadius},
      {"txtRBotAng", &BcfConn::cttxtRBotAng, kCleatLegOrRadius},
      // Web cleats, beam bolts.
      {"txtColEdgeLW", &BcfConn::ctDistColEdgeLW, kCleatEdge},
      {"txtDistColMW", &BcfConn::ctDistColMW, kCleatSpacing},
      {"txtColEdgeRW", &BcfConn::ctDistColEdgeRW, kCleatEdge},
      {"txtColEdgePrW", &BcfConn::ctDistColEdgePrW, kCleatEdge},
      {"txtRowEdgeTW", &BcfConn::ctDistRowEdgeTW, kCleatEdge},
      {"txtDistRowsW", &BcfConn::ctDistRowsW, kCleatSpacing},
      {"txtRowEdgeBW", &BcfConn::ctDistRowEdgeBW, kCleatEdge},
      {"txtNumRowsW", &BcfConn::ctNumRowsW, kCleatCount},
      {"txtNumColW", &BcfConn::ctNumColumnsW, kCleatCount},
      {"txtHoleDiamW", &BcfConn::ctHoleDiamW, kCleatHole},
      // Flange cleats, beam bolts.
      {"txtColEdgeLF", &BcfConn::ctDistColEdgeLF, kCleatEdge},
      {"txtDistColMF", &BcfConn::ctDistColMF, kCleatSpacing},
      {"txtColEdgeRF", &BcfConn::ctDistColEdgeRF, kCleatEdge},
      {"txtColEdgePrF", &BcfConn::ctDistColEdgePrF, kCleatEdge},
      {"txtRowEdgeTF", &BcfConn::ctDistRowEdgeTF, kCleatEdge},
      {"txtDistRowsF", &BcfConn::ctDistRowsF, kCleatSpacing},
      {"txtRowEdgeBF", &BcfConn::ctDistRowEdgeBF, kCleatEdge},
      {"txtNumRowsF", &BcfConn::ctNumRowsF, kCleatCount},
      {"txtNumColF", &BcfConn::ctNumColumnsF, kCleatCount},
      {"txtHoleDiamF", &BcfConn::ctHoleDiamF, kCleatHole},
      // Web cleats, column bolts.
      {"txtColLWA", &BcfConn::ctDistColLWAng, kCleatEdge},
      {"txtDistColWAng", &BcfConn::ctDistColWAng, kCleatSpacing},
      {"txtColRWA", &BcfConn::ctDistColRWAng, kCleatEdge},
      {"txtRowEdgeTWA", &BcfConn::ctDistRowTWAng, kCleatEdge},
      {"txtDistRowsWAng", &BcfConn::ctDistRowsWAng, kCleatSpacing},
      {"txtRowEdgeBWA", &BcfConn::ctDistRowBWAng, kCleatEdge},
      {"txtNumRowsCW", &BcfConn::ctNumRowsWAng, kCleatCount},
      {"txtNumColCW", &BcfConn::ctNumColumnsWAng, kCleatCount},
      {"txtHoleDiamCW", &BcfConn::ctHoleDiamWAng, kCleatHole},
      // Flange cleats, column bolts.
      {"txtColLFA", &BcfConn::ctDistColLFAng, kCleatEdge},
      {"txtDistColFAng", &BcfConn::ctDistColFAng, kCleatSpacing},
      {"txtColRFA", &BcfConn::ctDistColRFAng, kCleatEdge},
      {"txtRowEdgeTFA", &BcfConn::ctDistRowTFAng, kCleatEdge},
      {"txtDistRowsFAng", &BcfConn::ctDistRowsFAng, kCleatSpacing},
      {"txtRowEdgeBFA", &BcfConn::ctDistRowBFAng, kCleatEdge},
      {"txtNumRowsCF", &BcfConn::ctNumRowsFAng, kCleatCount},
      {"txtNumColCF", &BcfConn::ctNumColumnsFAng, kCleatCount},
      {"txtHoleDiamC", &BcfConn::ctHoleDiamFAng, kCleatHole},
      // Welds.
      {"txtThWeldFlCol", &BcfConn::ctThWeldFlCol, kCleatWeld},
      {"txtThWeldFlBeam", &BcfConn::ctThWeldFlBeam, kCleatWeld},
      {"txtThWeldWebCol", &BcfConn::ctThWeldWebCol, kCleatWeld},
      {"txtThWeldWebBeam", &BcfConn::ctThWeldWebBeam, kCleatWeld},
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
  return RefusedColumnCleatValue(*this, bcfValueRanges(), bcfHoles(), sections);
}

void clZELM_ConAngBCF::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
