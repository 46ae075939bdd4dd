// The field handlers: the angle's offsets across the secondary beam, the two gaps, the bolt column across the leg on
// the plate, the bolt rows along the angle on the shared bolt-line engine, the angle section, the bolt and hole
// diameters, the default row split and the host's recount. Every handler gives its guards back on every way out,
// also when a host call fails.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/ValueRanges.h"
#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"

namespace quistorben {

using com::checked;
using com::Variant;
using common::FlagOnExit;

namespace {
double vertNumber(const VertParamPtr& p) { return p->NumericValue(); }
}  // namespace

void frmConStifAngVert::CalcDefaultBoltsSpacing(Variant& first, Variant& middle, Variant& last, double Dist) {
  common::CalcDefaultBoltsSpacing(first, middle, last, Dist, imperial());
}

// ---- the angle's offsets: upper offset + angle length + lower offset = the secondary beam's depth ----

void frmConStifAngVert::deriveOffset(bool upperTyped) {
  if (!eventsOn() || RecountEnabled == 0) return;
  {
    FlagOnExit<int16_t> reopen(RecountEnabled, 0, -1);
    host::ZeLMParamValue& typed = upperTyped ? *Conn->ctUpOff : *Conn->ctLowOff;
    host::ZeLMParamValue& derived = upperTyped ? *Conn->ctLowOff : *Conn->ctUpOff;
    Conn->ctLenAng->ReadFromControl(true);
    typed.ReadFromControl(true);
    derived.SetNumericValue(Variant(SecDepth - vertNumber(Conn->ctLenAng) - typed.NumericValue()), uniPrec);
    derived.ReadFromControl(false);
  }
  LastOffsetEdit = upperTyped ? 1 : 2;
}

void frmConStifAngVert::txtUpOff_Change() { deriveOffset(true); }
void frmConStifAngVert::txtLowOff_Change() { deriveOffset(false); }

void frmConStifAngVert::txtLenAng_Change() {
  if (!eventsOn()) return;
  {
    FlagOnExit<int16_t> reopen(RecountEnabled, 0, -1);
    clZELM_ConStifAngVert& c = *Conn;
    c.ctLenAng->ReadFromControl(true);
    if (LastOffsetEdit == 1 || LastOffsetEdit == 2) {
      // The offset the user set last keeps its value; the other takes the rest.
      const bool upperKept = LastOffsetEdit == 1;
      host::ZeLMParamValue& kept = upperKept ? *c.ctUpOff : *c.ctLowOff;
      host::ZeLMParamValue& derived = upperKept ? *c.ctLowOff : *c.ctUpOff;
      kept.ReadFromControl(false);
      derived.SetNumericValue(Variant(SecDepth - vertNumber(c.ctLenAng) - kept.NumericValue()), uniPrec);
      derived.ReadFromControl(false);
    } else {
      c.ctUpOff->SetNumericValue(Variant((SecDepth - vertNumber(c.ctLenAng)) * 0.5), uniPrec);
      c.ctUpOff->ReadFromControl(false);
      c.ctLowOff->SetNumericValue(Variant(SecDepth - vertNumber(c.ctLenAng) - vertNumber(c.ctUpOff)), uniPrec);
      c.ctLowOff->ReadFromControl(false);
    }
  }
  txtDistRows_Change();
}

// ---- the gaps: member gap + plate width = angle gap + the leg on the plate ----

void frmConStifAngVert::deriveGap(bool angleGapTyped) {
  if (!eventsOn() || RecountEnabled == 0) return;
  {
    FlagOnExit<int16_t> reopen(RecountEnabled, 0, -1);
    clZELM_ConStifAngVert& c = *Conn;
    if (angleGapTyped) {
      c.ctAngGap->ReadFromControl(true);
      c.ctWidStif->ReadFromControl(true);
      c.ctGapProf->SetNumericValue(Variant(AngLegZ + vertNumber(c.ctAngGap) - vertNumber(c.ctWidStif)), uniPrec);
      c.ctGapProf->ReadFromControl(false);
    } else {
      c.ctGapProf->ReadFromControl(true);
      c.ctWidStif->ReadFromControl(true);
      c.ctAngGap->SetNumericValue(Variant(vertNumber(c.ctGapProf) + vertNumber(c.ctWidStif) - AngLegZ), uniPrec);
      c.ctAngGap->ReadFromControl(false);
    }
  }
  txtColEdgeL_Change();
  followColumnEdge();
  followReversedAngle();
}

void frmConStifAngVert::txtAngGap_Change() { deriveGap(true); }
void frmConStifAngVert::txtGap_Change() { deriveGap(false); }

void frmConStifAngVert::txtWidth_Change() {
  if (!eventsOn()) return;
  if (RecountEnabled != 0) {
    FlagOnExit<int16_t> reopen(RecountEnabled, 0, -1);
    clZELM_ConStifAngVert& c = *Conn;
    c.ctGapProf->ReadFromControl(true);
    c.ctWidStif->ReadFromControl(true);
    c.ctAngGap->SetNumericValue(Variant(vertNumber(c.ctGapProf) + vertNumber(c.ctWidStif) - AngLegZ), uniPrec);
    c.ctAngGap->ReadFromControl(false);
  }
  txtColEdgeL_Change();
  followColumnEdge();
  followReversedAngle();
}

// ---- the bolt column across the leg on the plate: left edge + right edge = the leg's width on the plate ----

void frmConStifAngVert::txtColEdgeL_Change() {
  if (!eventsOn() || RecountEnabled == 0) return;
  FlagOnExit<int16_t> reopen(RecountEnabled, 0, -1);
  clZELM_ConStifAngVert& c = *Conn;
  c.ctWidStif->ReadFromControl(true);
  c.ctAngGap->ReadFromControl(true);
  c.ctDistColEdgeL->ReadFromControl(true);
  BoltLegWidth = boltLegWidth(vertNumber(c.ctAngGap), vertNumber(c.ctWidStif));
  c.ctDistColEdgeR->SetNumericValue(Variant(BoltLegWidth - vertNumber(c.ctDistColEdgeL)), uniPrec);
  FlagOnExit<int16_t> busy(EdgeWriteBusy, -1, 0);
  c.ctDistColEdgeR->ReadFromControl(false);
}

void frmConStifAngVert::txtColEdgeR_Change() {
  if (!eventsOn() || EdgeWriteBusy != 0 || RecountEnabled == 0) return;
  FlagOnExit<int16_t> reopen(RecountEnabled, 0, -1);
  clZELM_ConStifAngVert& c = *Conn;
  c.ctDistColEdgeR->ReadFromControl(true);
  BoltLegWidth = boltLegWidth(vertNumber(c.ctAngGap), vertNumber(c.ctWidStif));
  c.ctDistColEdgeL->SetNumericValue(Variant(BoltLegWidth - vertNumber(c.ctDistColEdgeR)), uniPrec);
  c.ctDistColEdgeL->ReadFromControl(false);
}

void frmConStifAngVert::writeColumnEdgeProposal() {
  clZELM_ConStifAngVert& c = *checked(Conn);
  const std::optional<std::pair<double, double>> band = c.ColumnEdgeBand(shownBoltLayout());
  if (!band) return;
  const double lo = common::ShownLowerBound(band->first, uniPrec), hi = common::ShownUpperBound(band->second, uniPrec);
  if (lo > hi) return;
  double proposed = usualColumnEdge_;
  if (proposed < lo - 1e-9 || proposed > hi + 1e-9) proposed = std::clamp(vb::Round((lo + hi) / 2, uniPrec), lo, hi);
  if (proposed == c.ctDistColEdgeL->NumericValue()) return;
  // Both edges written here: the edge handlers these writes fire must not derive them again.
  FlagOnExit<int16_t> quiet(RecountEnabled, 0, -1);
  c.ctDistColEdgeL->SetNumericValue(Variant(proposed), uniPrec);
  c.ctDistColEdgeL->ReadFromControl(false);
  c.ctWidStif->ReadFromControl(true);
  c.ctAngGap->ReadFromControl(true);
  BoltLegWidth = boltLegWidth(vertNumber(c.ctAngGap), vertNumber(c.ctWidStif));
  c.ctDistColEdgeR->SetNumericValue(Variant(BoltLegWidth - proposed), uniPrec);
  c.ctDistColEdgeR->ReadFromControl(false);
}

void frmConStifAngVert::followColumnEdge() {
  if (!eventsOn()) return;
  columnEdgeProposal_.follow(*txtColEdgeL, [this] { writeColumnEdgeProposal(); });
}

void frmConStifAngVert::writeGapProposal() {
  clZELM_ConStifAngVert& c = *checked(Conn);
  clZELM_ConStifAngVert::BoltLayout l = shownBoltLayout();
  l.gap = vb::CStr(usualGap_);
  double proposed = usualGap_;
  // The lap holds the hole and a step of the display more, so that a column edge shown lays the hole on both.
  if (const std::optional<std::pair<double, double>> gaps = c.GapsLappingHole(l, std::pow(10.0, -uniPrec))) {
    const double lo = common::ShownLowerBound(gaps->first, uniPrec), hi = common::ShownUpperBound(gaps->second, uniPrec);
    if (lo <= hi) proposed = hi;
  }
  if (proposed == vertNumber(c.ctGapProf)) return;
  // Written as the user would type it: the angle gap, the column and the side follow (deriveGap).
  c.ctGapProf->SetNumericValue(Variant(proposed), uniPrec);
}

void frmConStifAngVert::followGap() {
  if (!eventsOn()) return;
  gapProposal_.follow(*txtGap, [this] { writeGapProposal(); });
}

// ---- the bolt rows along the angle: top edge + spacings + bottom edge = the angle's length ----

common::BoltLine frmConStifAngVert::rowLine() {
  common::BoltLine line;
  line.count = txtRows;
  line.first = Conn->ctDistRowEdgeT;
  line.list = Conn->ctDistRows;
  line.last = Conn->ctDistRowEdgeB;
  line.extent = [this] {
    AngLen = Conn->ctLenAng->NumericValue();
    return AngLen;
  };
  line.holdExtent = [this] { Conn->ctLenAng->ReadFromControl(true); };
  line.edited = &LastRowEdgeEdit;
  // A centred group writes the bottom edge first; the top takes the rest of the bottom, taken back first.
  line.centreLastFirst = true;
  return line;
}

common::BoltLineGates frmConStifAngVert::rowGates() {
  return common::BoltLineGates{CountsOn, RecountEnabled, [this] { return eventsOn(); }, uniPrec, imperial()};
}

void frmConStifAngVert::deriveRowEdge(bool topTyped) {
  if (!eventsOn() || RecountEnabled == 0) return;
  if (!topTyped && EdgeWriteBusy != 0) return;
  FlagOnExit<int16_t> reopen(RecountEnabled, 0, -1);
  Conn->ctLenAng->ReadFromControl(true);
  AngLen = vertNumber(Conn->ctLenAng);
  if (topTyped) {
    // The bottom edge this writes must not derive the top again.
    FlagOnExit<int16_t> busy(EdgeWriteBusy, -1, 0);
    common::edgeTyped(rowLine(), true, uniPrec);
  } else {
    common::edgeTyped(rowLine(), false, uniPrec);
  }
}

void frmConStifAngVert::txtRowEdgeT_Change() { deriveRowEdge(true); }
void frmConStifAngVert::txtRowEdgeB_Change() { deriveRowEdge(false); }

void frmConStifAngVert::txtDistRows_Change() {
  // The spacing rule runs whatever the recount gate says and leaves it open.
  if (!eventsOn()) return;
  RecountEnabled = -1;
  (void)common::spacingChanged(rowLine(), rowGates());
  RecountEnabled = -1;
}

void frmConStifAngVert::txtRows_Change() {
  if (common::boltCountChanged(rowLine(), rowGates()) && RecountEnabled != 0) txtDistRows_Change();
}

// ---- the angle section ----

void frmConStifAngVert::cboTypAng_Change() {
  if (SecListReady == 0 || !eventsOn()) return;
  if (cboTypAng->ListIndex() < 0) return;
  host::Point3 lower{}, upper{};
  checked(Conn->struct_)->SectionExtents(cboTypAng->Text(), lower, upper);
  const double legBefore = AngLegZ;
  AngVY = upper[1];
  AngVPY = std::abs(lower[1]);
  AngVZ = upper[2];
  AngVPZ = std::abs(lower[2]);
  AngLegZ = AngVPZ + AngVZ;
  const bool gapFollows = gapProposal_.follows(*txtGap);
  txtDistRows_Change();
  txtColEdgeL_Change();
  txtAngGap_Change();
  // The section keeps the angle's gap to the main web and moves the gap by the change of its leg: a gap the dialog
  // proposed is still its proposal, moved with the leg, and follows the edits after it (an L 60x6 turned 40 degrees
  // kept the gap 19 it moved to when an M30 was chosen, and OK refused it: "allowed -14 .. 10").
  if (gapFollows) {
    usualGap_ += AngLegZ - legBefore;
    gapProposal_.proposing(*txtGap);
  }
  followGap();
}

// ---- bolt and hole ----

void frmConStifAngVert::cboBoltDiam_Change() {
  host::ZeLMBoltDefinition& bolt = *checked(Conn->bolt);
  takeBoltDiameter(bolt, *Conn->ctBoltDiam);
  if (!eventsOn()) return;
  Conn->ctBoltDiam->ReadFromControl(true);
  const double d = Conn->ctBoltDiam->NumericValue();
  Conn->ctHoleDiam->LowerBound(Variant(d), -1, -1);
  Conn->ctHoleDiam->Text(Variant(vb::CStr(bolt.HoleDiameter(d, uniPVEX.toInteger()))));
  Conn->ctHoleDiam->ReadFromControl(false);
}

void frmConStifAngVert::cboGrade_Change() { takeBoltGrade(*checked(Conn->bolt), *cboGrade); }

void frmConStifAngVert::StepHoleDiamUp() { stepHoleDiameter(*Conn->ctHoleDiam, 1); }

void frmConStifAngVert::StepHoleDiamDown() { stepHoleDiameter(*Conn->ctHoleDiam, -1); }

// ---- the host's recount ----

void frmConStifAngVert::ApplyModification() {
  const auto reopen = eventsOffUntilDone();
  clZELM_ConStifAngVert& c = *Conn;
  readAngleExtents();
  c.ctGapProf->ReadFromControl(true);
  c.ctWidStif->ReadFromControl(true);
  c.ctAngGap->SetNumericValue(Variant(vertNumber(c.ctGapProf) + vertNumber(c.ctWidStif) - AngLegZ), uniPrec);
  c.ctAngGap->ReadFromControl(false);
  c.ctLenAng->ReadFromControl(true);
  c.ctUpOff->ReadFromControl(true);
  c.ctLowOff->SetNumericValue(Variant(SecDepth - vertNumber(c.ctLenAng) - vertNumber(c.ctUpOff)), uniPrec);
  c.ctLowOff->ReadFromControl(false);
  c.ctWidStif->ReadFromControl(true);
  c.ctAngGap->ReadFromControl(true);
  BoltLegWidth = boltLegWidth(vertNumber(c.ctAngGap), vertNumber(c.ctWidStif));
  c.ctDistColEdgeL->ReadFromControl(true);
  c.ctDistColEdgeR->SetNumericValue(Variant(BoltLegWidth - vertNumber(c.ctDistColEdgeL)), uniPrec);
  c.ctDistColEdgeR->ReadFromControl(false);
  c.ctLenAng->ReadFromControl(true);
  AngLen = vertNumber(c.ctLenAng);
  c.ctDistRows->ReadFromControl(true);
  int16_t k = -1;
  const double sum = common::sumSpacingList(*c.ctDistRows, k);
  c.ctDistRowEdgeT->ReadFromControl(true);
  c.ctDistRowEdgeB->SetNumericValue(Variant(AngLen - vertNumber(c.ctDistRowEdgeT) - sum), uniPrec);
  c.ctDistRowEdgeB->ReadFromControl(false);
}

}  // namespace quistorben
