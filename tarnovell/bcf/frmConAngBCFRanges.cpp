// What the flange-cleat dialog's fields may hold for the code to build them, in the dialog's order; the rows the
// column-cleat dialogs share follow. Only fields bound to a parameter the generator reads are listed.
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"

namespace tarnovell {

const std::vector<common::FieldRangeRow>& frmConAngBCF::fieldRanges() {
  using namespace dialogs;
  static const std::vector<common::FieldRangeRow> rows = [] {
    std::vector<common::FieldRangeRow> out = {
        {"txtLenTopAng", kCleatLength},        {"txtLenFlAng", kCleatLength},
        {"txtLenBotAng", kCleatLength},        {"txtLen2FlAng", kCleatLegOrRadius},
        {"txtRFlAng", kCleatLegOrRadius},      {"txtLen2BotAng", kCleatLegOrRadius},
        {"txtRBotAng", kCleatLegOrRadius},
        // Web cleats, beam bolts.
        {"txtColEdgeLW", kCleatEdge},          {"txtDistColMW", kCleatSpacing},
        {"txtColEdgeRW", kCleatEdge},          {"txtColEdgePrW", kCleatEdge},
        {"txtRowEdgeTW", kCleatEdge},          {"txtDistRowsW", kCleatSpacing},
        {"txtRowEdgeBW", kCleatEdge},          {"txtNumRowsW", kCleatCount},
        {"txtNumColW", kCleatCount},           {"txtHoleDiamW", kCleatHole},
        // Flange cleats, beam bolts.
        {"txtColEdgeLF", kCleatEdge},          {"txtDistColMF", kCleatSpacing},
        {"txtColEdgeRF", kCleatEdge},          {"txtColEdgePrF", kCleatEdge},
        {"txtRowEdgeTF", kCleatEdge},          {"txtDistRowsF", kCleatSpacing},
        {"txtRowEdgeBF", kCleatEdge},          {"txtNumRowsF", kCleatCount},
        {"txtNumColF", kCleatCount},           {"txtHoleDiamF", kCleatHole},
        // Web cleats, column bolts.
        {"txtColLWA", kCleatEdge},             {"txtDistColWAng", kCleatSpacing},
        {"txtColRWA", kCleatEdge},             {"txtRowEdgeTWA", kCleatEdge},
        {"txtDistRowsWAng", kCleatSpacing},    {"txtRowEdgeBWA", kCleatEdge},
        {"txtNumRowsCW", kCleatCount},         {"txtNumColCW", kCleatCount},
        {"txtHoleDiamCW", kCleatHole},
        // Flange cleats, column bolts.
        {"txtColLFA", kCleatEdge},             {"txtDistColFAng", kCleatSpacing},
        {"txtColRFA", kCleatEdge},             {"txtRowEdgeTFA", kCleatEdge},
        {"txtDistRowsFAng", kCleatSpacing},    {"txtRowEdgeBFA", kCleatEdge},
        {"txtNumRowsCF", kCleatCount},         {"txtNumColCF", kCleatCount},
        {"txtHoleDiamC", kCleatHole},
        // Welds.
        {"txtThWeldFlCol", kCleatWeld},        {"txtThWeldFlBeam", kCleatWeld},
        {"txtThWeldWebCol", kCleatWeld},       {"txtThWeldWebBeam", kCleatWeld},
    };
    const auto& shared = columnCleatSharedRanges();
    out.insert(out.end(), shared.begin(), shared.end());
    return out;
  }();
  return rows;
}

bool frmConAngBCF::fieldsAllowed() {
  auto conn = Conn;
  if (!conn) return true;
  return dialogs::CleatFieldsAllowed(*this, fieldRanges(),
                                     {{"txtHoleDiamW", conn->ctBoltDiamW},
                                      {"txtHoleDiamF", conn->ctBoltDiamF},
                                      {"txtHoleDiamC", conn->ctBoltDiamFAng}});
}

}  // namespace tarnovell
