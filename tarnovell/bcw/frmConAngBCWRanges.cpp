// What the web-cleat dialog's fields may hold for the code to build them, in the dialog's order; the rows the
// column-cleat dialogs share follow. Only fields bound to a parameter the generator reads are listed.
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"

namespace tarnovell {

const std::vector<common::FieldRangeRow>& frmConAngBCW::fieldRanges() {
  using namespace dialogs;
  static const std::vector<common::FieldRangeRow> rows = [] {
    std::vector<common::FieldRangeRow> out = {
        {"txtLenAng", kCleatLength},         {"txtLen2Ang", kCleatLegOrRadius},  {"txtRAng", kCleatLegOrRadius},
        {"txtLenAngU", kCleatLegOrRadius},   {"txtLen2AngU", kCleatLegOrRadius}, {"txtRAngU", kCleatLegOrRadius},
        {"txtGap1", kCleatGap},              {"txtGap2", kCleatGap},             {"txtGap3", kCleatGap},
        {"txtGap4", kCleatGap},              {"txtGap5", kCleatGap},
        // Beam bolts.
        {"txtBColEdgeL", kCleatEdge},        {"txtBDistCol", kCleatSpacing},     {"txtBColEdgeR", kCleatEdge},
        {"txtColEdgePr", kCleatEdge},        {"txtBRowT", kCleatEdge},           {"txtBDistRows", kCleatSpacing},
        {"txtBRowB", kCleatEdge},            {"txtNumRowsB", kCleatCount},       {"txtNumColB", kCleatCount},
        {"txtHoleDiamB", kCleatHole},
        // Column bolts.
        {"txtColEdgeL", kCleatEdge},         {"txtDistColM", kCleatSpacing},     {"txtColEdgeR", kCleatEdge},
        {"txtRowEdgeT", kCleatEdge},         {"txtDistRows", kCleatSpacing},     {"txtRowEdgeB", kCleatEdge},
        {"txtNumRows", kCleatCount},         {"txtNumCol", kCleatCount},         {"txtHoleDiam", kCleatHole},
        // Flange cleat bolts.
        {"txtColEdgeLF", kCleatEdge},        {"txtDistColMF", kCleatSpacing},    {"txtColEdgeRF", kCleatEdge},
        {"txtNumColF", kCleatCount},         {"txtNumRowsF", kCleatCount},       {"txtHoleDiamF", kCleatHole},
        {"txtRowEdgeTF", kCleatEdge},        {"txtDistRowsF", kCleatSpacing},    {"txtRowEdgeBF", kCleatEdge},
        {"txtColEdgePrF", kCleatEdge},
        // Upper flange cleat bolts.
        {"txtColEdgeLU", kCleatEdge},        {"txtColEdgeMU", kCleatSpacing},    {"txtColEdgeRU", kCleatEdge},
        {"txtRowEdgeTU", kCleatEdge},        {"txtDistRowsU", kCleatSpacing},    {"txtRowEdgeBU", kCleatEdge},
        {"txtNumColU", kCleatCount},         {"txtNumRowsU", kCleatCount},
        // Welds.
        {"txtThWeldBeam", kCleatWeld},       {"txtThWeldCol", kCleatWeld},       {"txtThWeldBeamU", kCleatWeld},
        {"txtThWeldColU", kCleatWeld},
    };
    const auto& shared = columnCleatSharedRanges();
    out.insert(out.end(), shared.begin(), shared.end());
    return out;
  }();
  return rows;
}

bool frmConAngBCW::fieldsAllowed() {
  auto conn = Conn;
  if (!conn) return true;
  return dialogs::CleatFieldsAllowed(*this, fieldRanges(),
                                     {{"txtHoleDiamB", conn->ctBoltDiamB},
                                      {"txtHoleDiam", conn->ctBoltDiam},
                                      {"txtHoleDiamF", conn->ctcboBoltDiamF}});
}

}  // namespace tarnovell
