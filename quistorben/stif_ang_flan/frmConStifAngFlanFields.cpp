// The field handlers: the web bolt columns along the angle on the shared bolt-line engine, the web rows across the
// web leg, the flange bolt's place along and across the flange leg, the angle section (its list and extents), the
// bolt and hole diameters, the unit step and the full recount. Every handler gives its guards back on every way out,
// also when a host call fails.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "common/dialog/FlagOnExit.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"

namespace quistorben {

using com::checked;
using com::Variant;
using common::FlagOnExit;

// ---- the web bolt columns along the angle ----

// The web bolts lie on the angle beyond the secondary's cut end, which stands across the main web's face: on a
// secondary turned in plan the angle reaches that end further along itself, by the turn's cosine (30 degrees and a
// gap of 20: 110.5 where the square figure gave 95.7, and the last hole was cut 0.5 across the angle's end).
double frmConStifAngFlan::webBoltLength() {
  auto& c = *Conn;
  checked(c.ctLenAng)->EditedFlag(true);
  checked(c.ctGapProf)->EditedFlag(true);
  checked(c.ctAngGap)->EditedFlag(true);
  return webBoltLengthOfValues();
}

double frmConStifAngFlan::webBoltLengthOfValues() {
  auto& c = *Conn;
  double cosTurn = 1;
  if (c.IDmaster != 0 && c.IdSlave != 0) {
    com::ResumeNext rn;
    rn.get(cosTurn, [&c] { return c.cosTurnInPlan(); });
    if (!(cosTurn > 0)) cosTurn = 1;
  }
  LegDist[2] = c.ctLenAng->NumericValue() -
               ((M_vY + c.ctGapProf->NumericValue()) - Web / 2 - c.ctAngGap->NumericValue()) / cosTurn;
  return LegDist[2];
}

common::BoltLine frmConStifAngFlan::webColumns() {
  common::BoltLine line;
  line.count = txtColumns;
  line.first = Conn->ctDistColEdgeSB;
  line.list = Conn->ctDistColumns;
  line.last = Conn->ctDistColEdgeAR;
  line.extent = [this] { return webBoltLength(); };
  line.edited = &lastEdgeEdited;
  // A bolt added where the copy of the last spacing would leave an end hole under half a hole from the angle's end,
  // or the first one across the secondary's end, spreads the group over the room its edges had, as on every other
  // line: on the default 200 angle a third bolt gave 1 / 57 57 / 0 and OK refused what the dialog had laid.
  line.hole = [this] { return Conn->ctHoleDiam->NumericValue(); };
  line.memberEnd = [this] { return webEndPastHeel(); };
  return line;
}

common::BoltLineGates frmConStifAngFlan::webColumnGates() {
  return common::BoltLineGates{CountsOn, flagRecount, [this] { return eventsOn(); }, uniPrec,
                               common::InchesMeasurement(uniPVEX)};
}

void frmConStifAngFlan::CalcDefaultBoltsSpacing(Variant& A, Variant& b, Variant& c, double Dist) {
  common::CalcDefaultBoltsSpacing(A, b, c, Dist, common::InchesMeasurement(uniPVEX));
}

void frmConStifAngFlan::txtDistColumns_Change() {
  if (!eventsOn()) return;
  FlagOnExit<int16_t> reopen(flagRecount, 0, -1);
  (void)common::spacingChanged(webColumns(), webColumnGates());
}

void frmConStifAngFlan::txtColumns_Change() {
  if (common::boltCountChanged(webColumns(), webColumnGates()) && flagRecount != 0) txtDistColumns_Change();
  keepWebColumnsOnTheWeb();
}

// A count changed lays the columns centred on their length: on a turned secondary the near hole may then reach the
// web's end on its far face, so unless the user set an edge the columns move up to clear it, the last edge taking
// the rest.
void frmConStifAngFlan::keepWebColumnsOnTheWeb() {
  if (!eventsOn() || flagRecount == 0 || lastEdgeEdited != 0) return;
  auto& c = *Conn;
  const double past = webEndPastHeel();
  const double hole = c.ctHoleDiam->NumericValue();
  const double first = c.ctDistColEdgeSB->NumericValue();
  if (!(past > 0) || first >= past + hole / 2 - 1e-9) return;
  FlagOnExit<int16_t> reopen(flagRecount, 0, -1);
  int16_t k = -1;
  const double sum = common::sumSpacingList(*c.ctDistColumns, k);
  const double length = webBoltLength();
  const double moved = common::ShownLowerBound(past + (length - past - sum) / 2, uniPrec);
  c.ctDistColEdgeSB->SetNumericValue(Variant(moved), uniPrec);
  c.ctDistColEdgeSB->EditedFlag(false);
  c.ctDistColEdgeAR->SetNumericValue(Variant(length - moved - sum), uniPrec);
  c.ctDistColEdgeAR->EditedFlag(false);
}

void frmConStifAngFlan::txtColEdgeSB_Change() {
  if (!eventsOn() || flagRecount == 0) return;
  FlagOnExit<int16_t> reopen(flagRecount, 0, -1);
  common::edgeTyped(webColumns(), true, uniPrec);
}

void frmConStifAngFlan::txtColEdgeAR_Change() {
  if (!eventsOn() || flagRecount == 0) return;
  FlagOnExit<int16_t> reopen(flagRecount, 0, -1);
  common::edgeTyped(webColumns(), false, uniPrec);
}

// ---- two-part distances: the web rows, the flange bolt's rows and columns ----

void frmConStifAngFlan::derivePair(const FlanParamPtr& typed, const FlanParamPtr& derived, double total,
                                   bool guarded) {
  if (!eventsOn() || (guarded && flagRecount == 0)) return;
  FlagOnExit<int16_t> reopen(flagRecount, 0, -1);
  typed->EditedFlag(true);
  derived->SetNumericValue(Variant(total - typed->NumericValue()), uniPrec);
  derived->EditedFlag(false);
}

void frmConStifAngFlan::txtRowEdgeB_Change() { derivePair(Conn->ctDistRowEdgeB, Conn->ctDistRowEdgeT, LegDist[0], true); }
void frmConStifAngFlan::txtRowEdgeT_Change() { derivePair(Conn->ctDistRowEdgeT, Conn->ctDistRowEdgeB, LegDist[0], true); }
// The flange bolt's pair splits the flange leg, the angle's extent along its y, as its defaults do.
void frmConStifAngFlan::txtRowT_Change() { derivePair(Conn->ctRowT, Conn->ctRowB, LegDist[1], true); }
void frmConStifAngFlan::txtRowB_Change() { derivePair(Conn->ctRowB, Conn->ctRowT, LegDist[1], true); }

void frmConStifAngFlan::txtColEdgeAL_Change() {
  if (!eventsOn() || flagRecount == 0) return;
  FlagOnExit<int16_t> reopen(flagRecount, 0, -1);
  auto& c = *Conn;
  c.ctDistColEdgeAL->EditedFlag(true);
  c.ctAngGap->EditedFlag(true);
  const double gap = c.ctAngGap->NumericValue();
  c.ctDistColEdgeMB->SetNumericValue(Variant((M_vY - Web / 2) - gap - c.ctDistColEdgeAL->NumericValue()), uniPrec);
  c.ctDistColEdgeMB->EditedFlag(false);
}

void frmConStifAngFlan::txtColEdgeMB_Change() {
  // Unlike its partner it answers while another handler writes (it does not ask flagRecount).
  if (!eventsOn()) return;
  FlagOnExit<int16_t> reopen(flagRecount, 0, -1);
  auto& c = *Conn;
  c.ctDistColEdgeMB->EditedFlag(true);
  c.ctAngGap->EditedFlag(true);
  const double gap = c.ctAngGap->NumericValue();
  c.ctDistColEdgeAL->SetNumericValue(Variant((M_vY - Web / 2) - gap - c.ctDistColEdgeMB->NumericValue()), uniPrec);
  c.ctDistColEdgeAL->EditedFlag(false);
}

void frmConStifAngFlan::txtLenAng_Change() {
  if (!eventsOn()) return;
  txtRowEdgeB_Change();
  // The columns the dialog proposed are proposed again where their spacing, kept, would cut a hole across an end of
  // their length or of the web on its far face; a group that still fits keeps its spacing, centred.
  if (lastEdgeEdited == 0 && webColumnsProposal_.follows(*txtDistColumns) &&
      common::groupOutgrowsExtent(webColumns(), webBoltLength(), webEndPastHeel(),
                                  Conn->ctHoleDiam->NumericValue()))
    webColumnsFollow();
  else
    txtDistColumns_Change();
  txtColEdgeAL_Change();
  txtRowB_Change();
}

void frmConStifAngFlan::txtAngGap_Change() {
  if (!eventsOn()) return;
  flangeEdgeProposal_.follow(*txtColEdgeAL, [this] { writeFlangeEdgeProposal(); });
  txtColEdgeAL_Change();
  webColumnsFollow();
}

void frmConStifAngFlan::writeFlangeEdgeProposal() {
  auto& c = *Conn;
  // The angle gap as its box shows it: the proposal follows an edit of it.
  c.ctAngGap->EditedFlag(true);
  const double hole = c.ctHoleDiam->NumericValue();
  // A host failure reading the members proposes nothing new: OK's check judges the figure shown.
  bool known = false;
  double most = 0;
  {
    com::ResumeNext rn;
    rn([&] {
      const auto r =
          c.FlangeBoltReach(!optRight->isSelected(), c.ctAngGap->NumericValue(), c.ctRowT->NumericValue(), hole);
      known = r.has_value();
      most = r.value_or(0);
    });
  }
  if (!known) return;
  const double* reach = &most;
  double proposed = usualFlangeEdge_;
  if (proposed > *reach + 1e-9 || proposed < hole / 2 - 1e-9)
    proposed = std::max(vb::Round((hole / 2 + *reach) / 2, uniPrec), common::ShownLowerBound(hole / 2, uniPrec));
  if (proposed == c.ctDistColEdgeAL->NumericValue()) return;
  c.ctDistColEdgeAL->SetNumericValue(Variant(proposed), uniPrec);
  // Its partner, as the pair's rule has it (the opening writes with the events off).
  c.ctDistColEdgeMB->SetNumericValue(Variant((M_vY - Web / 2) - c.ctAngGap->NumericValue() - proposed), uniPrec);
}

// The gap sets the secondary's end against the angle: the web columns' length along the angle follows it, or their
// last edge keeps the old length and its hole is cut across the end of the web (5.5 with a gap of 20 on a secondary
// turned 30 degrees).
void frmConStifAngFlan::txtGap_Change() {
  if (eventsOn()) webColumnsFollow();
}

double frmConStifAngFlan::webEndPastHeel() {
  auto& c = *Conn;
  if (c.IDmaster == 0 || c.IdSlave == 0) return 0;
  double past = 0;
  com::ResumeNext rn;
  rn([&] {
    const auto web = c.WebBoltsAlongAngle(!optRight->isSelected(), c.ctGapProf->NumericValue(),
                                          c.ctAngGap->NumericValue(), c.ctLenAng->NumericValue());
    past = web ? web->from : 0;
  });
  return past;
}

void frmConStifAngFlan::webColumnsFollow() {
  webColumnsProposal_.follow(*txtDistColumns, [this] {
    Variant first, spacing, last;
    const double length = webBoltLength(), past = webEndPastHeel();
    CalcDefaultBoltsSpacing(first, spacing, last, length - 2 * past);
    // Where the default pair's spacing would put the holes into each other, the least that keeps them apart, as
    // long as two holes fit between the web's end and the angle's; else no group of two is proposed: the line
    // stays for OK to refuse with the length that lays it. Why: on the pair turned 30 degrees a 150 angle gave
    // the pair 52 beyond a web end 13 along, and its default 13 was under the hole: the 39 kept left edges of 7.
    const auto apart = common::EvenSpacingHolesApart(spacing.toDouble(), 1, length, past,
                                                     Conn->ctHoleDiam->NumericValue(), uniPrec);
    if (!apart) return;
    lastEdgeEdited = 0;
    // The list written as the proposal shows it; its handler centres the edges round it over the new length.
    checked(Conn->ctDistColumns)->Text(Variant(vb::CStr(*apart)));
  });
  txtDistColumns_Change();
  keepWebColumnsOnTheWeb();
}

// ---- the angle section ----

void frmConStifAngFlan::cboTypAng_Change() {
  if (!eventsOn() || SecListReady == 0) return;
  if (cboTypAng->ListIndex() < 0) return;
  host::Point3 lower{}, upper{};
  checked(Conn->struct_)->SectionExtents(cboTypAng->Text(), lower, upper);
  A_vY = upper[1];
  A_vPY = std::abs(lower[1]);
  A_vZ = upper[2];
  A_vPZ = std::abs(lower[2]);
  LegDist[0] = A_vPZ + A_vZ;
  LegDist[1] = A_vPY + A_vY;
  const bool webRowFollows = webRowProposal_.follows(*txtRowEdgeT);
  const bool flangeRowFollows = flangeRowProposal_.follows(*txtRowT);
  // The gap proposed follows the angle first: the web bolts' length and the flange bolt's place count from it.
  followAngleGap();
  txtRowEdgeB_Change();
  txtDistColumns_Change();
  txtColEdgeAL_Change();
  txtRowB_Change();
  // Rows the dialog proposed are proposed again for the new legs, from their middles.
  if (webRowFollows) {
    usualWebRow_ = LegDist[0] / 2;
    writeRowAcrossLeg(Conn->ctDistRowEdgeT, Conn->ctDistRowEdgeB, usualWebRow_, LegDist[0],
                      Conn->ctBoltDiam->NumericValue());
    webRowProposal_.proposing(*txtRowEdgeT);
  }
  if (flangeRowFollows) {
    usualFlangeRow_ = LegDist[1] / 2;
    writeRowAcrossLeg(Conn->ctRowT, Conn->ctRowB, usualFlangeRow_, LegDist[1], Conn->ctBoltDiamF->NumericValue());
    flangeRowProposal_.proposing(*txtRowT);
  }
  flangeEdgeProposal_.follow(*txtColEdgeAL, [this] { writeFlangeEdgeProposal(); });
}

void frmConStifAngFlan::writeRowAcrossLeg(const FlanParamPtr& row, const FlanParamPtr& rest, double usual,
                                          double leg, double bolt) {
  // On the leg's flat, with room beside the other leg for the washer and the nut.
  const double hole = vb::Val(txtHoleDiam->Text());
  const double flat = common::FlatForBoltEnds(common::AngleFlatOf(*checked(gMacroEnv), cboTypAng->Text()),
                                              common::AngleLegThicknessOf(*checked(gMacroEnv), cboTypAng->Text()),
                                              hole, bolt);
  const double proposed = common::LineAcrossLegKept(usual, leg, flat, hole, imperial());
  if (proposed == row->NumericValue()) return;
  // Both parts written here: the pair's handlers these writes fire must not derive them again.
  FlagOnExit<int16_t> quiet(flagRecount, 0, -1);
  row->SetNumericValue(Variant(proposed), uniPrec);
  row->EditedFlag(false);
  rest->SetNumericValue(Variant(leg - proposed), uniPrec);
  rest->EditedFlag(false);
}

void frmConStifAngFlan::followRowsAcrossLegs() {
  if (!eventsOn()) return;
  auto& c = *Conn;
  webRowProposal_.follow(*txtRowEdgeT, [&] {
    writeRowAcrossLeg(c.ctDistRowEdgeT, c.ctDistRowEdgeB, usualWebRow_, LegDist[0], c.ctBoltDiam->NumericValue());
  });
  flangeRowProposal_.follow(*txtRowT, [&] {
    writeRowAcrossLeg(c.ctRowT, c.ctRowB, usualFlangeRow_, LegDist[1], c.ctBoltDiamF->NumericValue());
  });
  // The flange bolt's place counts with its hole and its row.
  flangeEdgeProposal_.follow(*txtColEdgeAL, [this] { writeFlangeEdgeProposal(); });
}

// ---- bolts and hole ----

void frmConStifAngFlan::cboBoltDiam_Change() {
  takeBoltDiameter(*checked(Conn->bolt), *Conn->ctBoltDiam);
  writeHoleOfLargerBolt();
}

void frmConStifAngFlan::writeHoleOfLargerBolt() {
  if (!eventsOn()) return;
  auto& c = *Conn;
  c.ctBoltDiam->EditedFlag(true);
  c.ctBoltDiamF->EditedFlag(true);
  // The web bolts and the flange bolt pass through holes of one diameter, which neither may exceed.
  const double d = std::max(c.ctBoltDiam->NumericValue(), c.ctBoltDiamF->NumericValue());
  c.ctHoleDiam->LowerBound(Variant(d), -1, -1);
  const double h = checked(c.bolt)->HoleDiameter(d, static_cast<int16_t>(uniPVEX.toInteger()));
  c.ctHoleDiam->SetNumericValue(Variant(h), -1);
  c.ctHoleDiam->EditedFlag(false);
}

void frmConStifAngFlan::cboGrade_Change() { takeBoltGrade(*checked(Conn->bolt), *cboGrade); }

void frmConStifAngFlan::cboBoltDiamF_Change() {
  takeBoltDiameter(*checked(Conn->BoltF), *Conn->ctBoltDiamF);
  writeHoleOfLargerBolt();
}

void frmConStifAngFlan::cboGradeF_Change() { takeBoltGrade(*checked(Conn->BoltF), *cboGradeF); }

void frmConStifAngFlan::StepHoleDiamUp() { stepHoleDiameter(*Conn->ctHoleDiam, 1); }

void frmConStifAngFlan::StepHoleDiamDown() { stepHoleDiameter(*Conn->ctHoleDiam, -1); }

// ---- full recount ----

void frmConStifAngFlan::ApplyModification() {
  const auto reopen = eventsOffUntilDone();
  auto& c = *Conn;
  double extra = 0;
  checked(c.struct_)->SectionDimensionsByName(cboTypAng->Value().toString(), A_vY, A_vPY, A_vZ, A_vPZ, extra);
  LegDist[0] = A_vPZ + A_vZ;
  LegDist[1] = A_vPY + A_vY;
  const double length = webBoltLength();
  c.ctDistColumns->EditedFlag(true);
  int16_t k = -1;
  const double sum = common::sumSpacingList(*c.ctDistColumns, k);
  c.ctDistColEdgeSB->EditedFlag(true);
  c.ctDistColEdgeAR->SetNumericValue(Variant((length - c.ctDistColEdgeSB->NumericValue()) - sum), uniPrec);
  c.ctDistColEdgeAR->EditedFlag(false);
  c.ctDistRowEdgeT->EditedFlag(true);
  c.ctDistRowEdgeB->SetNumericValue(Variant(LegDist[0] - c.ctDistRowEdgeT->NumericValue()), uniPrec);
  c.ctDistRowEdgeB->EditedFlag(false);
  c.ctDistColEdgeAL->EditedFlag(true);
  c.ctAngGap->EditedFlag(true);
  const double gap = c.ctAngGap->NumericValue();
  const double al = c.ctDistColEdgeAL->NumericValue();
  c.ctDistColEdgeMB->SetNumericValue(Variant(((M_vY - Web / 2) - gap) - al), uniPrec);
  c.ctDistColEdgeMB->EditedFlag(false);
  c.ctRowT->EditedFlag(true);
  c.ctRowB->SetNumericValue(Variant(LegDist[1] - c.ctRowT->NumericValue()), uniPrec);
  c.ctRowB->EditedFlag(false);
}

}  // namespace quistorben
