// The field handlers: the angle section (its list, extents, row edges and offsets), the offsets and row edges across
// the angle, the bolts along it on the shared bolt-line engine, the bolt and hole diameters; the unit step and the
// full recalculation. Every handler gives its guards back on every way out, also when a host call fails.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/dialog/FlagOnExit.h"
#include "common/frmErrors.h"
#include "common/geometry/section_codes.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"
#include "quistorben/stif_ang_hor/stif_ang_hor_offsets.h"

namespace quistorben {

using com::checked;
using com::Variant;
using common::FlagOnExit;

// ---- the bolt line along the angle ----

common::BoltLine frmConStifAngHor::boltLine() {
  common::BoltLine line;
  line.count = txtRows;
  line.first = Conn->ctDistColEdgeL;
  line.list = Conn->ctDistColumns;
  line.last = Conn->ctDistColEdgeR;
  line.extent = [this] { return Conn->ctLenAng->NumericValue(); };
  line.holdExtent = [this] { Conn->ctLenAng->UserEdited(true); };
  line.edited = &LastEdge;
  return line;
}

common::BoltLineGates frmConStifAngHor::boltLineGates() {
  return common::BoltLineGates{CountsOn, RecalcOn, [this] { return eventsOn(); }, uniPrec,
                               common::InchesMeasurement(uniPVEX)};
}

void frmConStifAngHor::CalcDefaultBoltsSpacing(const Variant& Dist, Variant& A, Variant& b, Variant& c) {
  common::CalcDefaultBoltsSpacing(A, b, c, Dist.toDouble(), common::InchesMeasurement(uniPVEX));
}

void frmConStifAngHor::txtDistColumns_Change() { (void)common::spacingChanged(boltLine(), boltLineGates()); }

void frmConStifAngHor::txtLenAng_Change() {
  if (!eventsOn()) return;
  const common::BoltLine line = boltLine();
  line.holdExtent();
  const double length = line.extent();
  if (LastEdge == 0 && boltLineProposal_.follows(*txtDistColumns) &&
      (common::groupOutgrowsExtent(line, length, 0, Conn->ctHoleDiam->NumericValue()) ||
       groupMissesSecondaryWeb(length))) {
    boltLineProposal_.follow(*txtDistColumns, [this, length] { writeBoltLineProposal(length); });
    return;
  }
  txtDistColumns_Change();
}

bool frmConStifAngHor::groupMissesSecondaryWeb(double length) {
  // The group's first web bolt, one spacing past the near edge, with the edges centred round the list as the line
  // lays them on the new length: a shorter angle brings it back across the secondary beam's end. Why: an angle
  // shortened to 151 on a pair turned 45 degrees kept its web bolt at 140, its hole 1.5 before the web's end.
  const std::optional<double> web = Conn->SecondaryWebAlongAngle(vb::Val(txtGap->Text()), vb::Val(txtWidth->Text()),
                                                                 vb::Val(txtAngGap->Text()), !optRight->isSelected());
  std::vector<double> spacing;
  int16_t last = -1;
  Conn->ctDistColumns->ParseSpacingList(Conn->ctDistColumns->Text(), spacing, last);
  if (!web || last < 0 || spacing.empty()) return false;
  const double near = (length - common::sumSpacingList(*Conn->ctDistColumns, last)) / 2 + spacing.front();
  return !common::HolesClearOfEnds(near, length - near, *web, Conn->ctHoleDiam->NumericValue());
}

void frmConStifAngHor::proposedBoltLine(double length, Variant& first, Variant& spacing, Variant& last) {
  CalcDefaultBoltsSpacing(Variant(length), first, spacing, last);
  // The default group's second bolt goes through the secondary web: where the angle laps that web short of it, it
  // stands in the middle of the lap (common::LoneBoltClearOfEnd), the first where the default laid it.
  const double hole = Conn->ctHoleDiam->NumericValue();
  const std::optional<double> web = Conn->SecondaryWebAlongAngle(vb::Val(txtGap->Text()), vb::Val(txtWidth->Text()),
                                                                 vb::Val(txtAngGap->Text()), !optRight->isSelected());
  const double second = first.toDouble() + spacing.toDouble();
  if (!web || common::HolesClearOfEnds(second, length - second, *web, hole)) return;
  const std::optional<double> inWeb = common::LoneBoltClearOfEnd(length, *web, hole, imperial());
  if (!inWeb || *inWeb <= first.toDouble()) return;
  spacing = Variant(*inWeb - first.toDouble());
  last = Variant(length - *inWeb);
}

void frmConStifAngHor::writeBoltLineProposal(double length) {
  Variant first, spacing, last;
  proposedBoltLine(length, first, spacing, last);
  // The list written as the proposal shows it (its handler writes the count and centres the edges round it), then
  // the edges as proposed, their own handlers quiet.
  checked(Conn->ctDistColumns)->Text(Variant(vb::CStr(spacing.toDouble())));
  FlagOnExit<int16_t> quiet(RecalcOn, 0, -1);
  for (const auto& [p, v] : {std::pair{Conn->ctDistColEdgeL, first}, std::pair{Conn->ctDistColEdgeR, last}}) {
    p->SetNumericValue(v, uniPrec);
    p->UserEdited(false);
  }
}

void frmConStifAngHor::txtRows_Change() {
  if (common::boltCountChanged(boltLine(), boltLineGates()) && RecalcOn != 0) txtDistColumns_Change();
}

void frmConStifAngHor::txtColEdgeL_Change() {
  if (!eventsOn() || RecalcOn == 0) return;
  FlagOnExit<int16_t> reopen(RecalcOn, 0, -1);
  common::edgeTyped(boltLine(), true, uniPrec);
}

void frmConStifAngHor::txtColEdgeR_Change() {
  if (!eventsOn() || EdgeLock != 0 || RecalcOn == 0) return;
  FlagOnExit<int16_t> reopen(RecalcOn, 0, -1);
  common::edgeTyped(boltLine(), false, uniPrec);
}

// ---- offsets and row edges across the angle ----

void frmConStifAngHor::deriveOffset(bool upperTyped) {
  if (!eventsOn() || RecalcOn == 0) return;
  FlagOnExit<int16_t> reopen(RecalcOn, 0, -1);
  host::ZeLMParamValue& typed = upperTyped ? *Conn->ctUpOff : *Conn->ctLowOff;
  host::ZeLMParamValue& derived = upperTyped ? *Conn->ctLowOff : *Conn->ctUpOff;
  typed.UserEdited(true);
  derived.SetNumericValue(Variant((SizeS - A_Height) - typed.NumericValue()), uniPrec);
  derived.UserEdited(false);
  LC = upperTyped ? 1 : 2;
}

void frmConStifAngHor::txtUpOff_Change() { deriveOffset(true); }
void frmConStifAngHor::txtLowOff_Change() { deriveOffset(false); }

void frmConStifAngHor::deriveRowEdge(bool topTyped) {
  if (!eventsOn() || EdgeLock != 0 || RecalcOn == 0) return;
  FlagOnExit<int16_t> reopen(RecalcOn, 0, -1);
  host::ZeLMParamValue& typed = topTyped ? *Conn->ctDistRowEdgeT : *Conn->ctDistRowEdgeB;
  host::ZeLMParamValue& derived = topTyped ? *Conn->ctDistRowEdgeB : *Conn->ctDistRowEdgeT;
  typed.UserEdited(true);
  derived.SetNumericValue(Variant(A_Height - typed.NumericValue()), uniPrec);
  if (topTyped) {
    FlagOnExit<int16_t> lock(EdgeLock, -1, 0);
    derived.UserEdited(false);
  } else {
    derived.UserEdited(false);
  }
}

void frmConStifAngHor::txtRowEdgeT_Change() { deriveRowEdge(true); }
void frmConStifAngHor::txtRowEdgeB_Change() { deriveRowEdge(false); }

// ---- the angle section ----

bool frmConStifAngHor::IsAngleSectionType(int16_t code) {
  return common::IsRolledAngleCode(code) || common::IsBentPlateCode(code);
}

void frmConStifAngHor::cboTypAng_Change() {
  if (SecListReady == 0 || !eventsOn()) return;
  auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  const std::string name = cboTypAng->Text();
  host::Point3 lower{}, upper{};
  checked(Conn->struct_)->SectionExtents(name, lower, upper);
  A_vY = upper[1];
  A_vPY = std::abs(lower[1]);
  A_vZ = upper[2];
  A_vPZ = std::abs(lower[2]);
  const int16_t code = catalogue->SectionTypeOfName(name);
  A_Height = angleHeightOf(code, A_vY, A_vPY, A_vZ, A_vPZ);
  // The bolt line centred across the angle, at one decimal whatever the units; the row-edge handlers these writes
  // fire must not derive the other edge again at the dialog's precision.
  {
    FlagOnExit<int16_t> quiet(RecalcOn, 0, -1);
    Conn->ctDistRowEdgeT->SetNumericValue(Variant(A_Height / 2), 1);
    Conn->ctDistRowEdgeB->SetNumericValue(Variant(A_Height / 2), 1);
    FlagOnExit<int16_t> lock(EdgeLock, -1, 0);
    Conn->ctDistRowEdgeT->UserEdited(false);
    Conn->ctDistRowEdgeB->UserEdited(false);
  }
  // The offset edited last stays; the other follows the new height.
  if (LC == 2) txtLowOff_Change();
  else txtUpOff_Change();
  // The middle is the usual row of the section now shown, kept where the hole lies on its leg's flat.
  if (gEditExisting == 0) {
    usualRowEdge_ = A_Height / 2;
    writeRowEdgeProposal();
    rowEdgeProposal_.proposing(*txtRowEdgeT);
  }
  followAngleGap();
}

void frmConStifAngHor::writeRowEdgeProposal() {
  auto& c = *Conn;
  // On the leg's flat, with room beside the other leg for the washer and the nut.
  const double hole = vb::Val(txtHoleDiam->Text());
  const double flat = common::FlatForBoltEnds(common::AngleFlatOf(*checked(gMacroEnv), cboTypAng->Text()),
                                              common::AngleLegThicknessOf(*checked(gMacroEnv), cboTypAng->Text()),
                                              hole, c.ctBoltDiam->NumericValue());
  const double proposed = common::LineAcrossLegKept(usualRowEdge_, A_Height, flat, hole, imperial());
  if (proposed == c.ctDistRowEdgeT->NumericValue()) return;
  // Both edges written here: the row-edge handlers these writes fire must not derive them again.
  FlagOnExit<int16_t> quiet(RecalcOn, 0, -1);
  c.ctDistRowEdgeT->SetNumericValue(Variant(proposed), uniPrec);
  c.ctDistRowEdgeB->SetNumericValue(Variant(A_Height - proposed), uniPrec);
  FlagOnExit<int16_t> lock(EdgeLock, -1, 0);
  c.ctDistRowEdgeT->UserEdited(false);
  c.ctDistRowEdgeB->UserEdited(false);
}

// ---- the proposals of the stiffener's width and the angle's length ----

void frmConStifAngHor::followPlateAndAngle() {
  if (!eventsOn() || Following != 0) return;
  // Writing the width answers through its own handler: the length follows it once, here.
  FlagOnExit<int16_t> once(Following, -1, 0);
  widthProposal_.follow(*txtWidth, [this] { writeWidthProposal(); });
  angleLengthProposal_.follow(*txtLenAng, [this] { writeAngleLengthProposal(); });
  rowEdgeProposal_.follow(*txtRowEdgeT, [this] { writeRowEdgeProposal(); });
  // The side, the gaps and the plate's width move the secondary beam's end along the angle: a line the dialog
  // proposed is laid again where its web bolt would stand before that end. Why: an angle typed 151 on a pair turned
  // -45 degrees, then moved to the right, kept its web bolt at 140, 1.5 short of the web's far face.
  const double length = Conn->ctLenAng->NumericValue();
  if (LastEdge == 0 && boltLineProposal_.follows(*txtDistColumns) && groupMissesSecondaryWeb(length))
    boltLineProposal_.follow(*txtDistColumns, [this, length] { writeBoltLineProposal(length); });
}

// ---- bolt and hole ----

void frmConStifAngHor::cboBoltDiam_Change() {
  host::ZeLMBoltDefinition& bolt = *checked(Conn->bolt);
  takeBoltDiameter(bolt, *Conn->ctBoltDiam);
  if (!eventsOn()) return;
  Conn->ctBoltDiam->UserEdited(true);
  const double d = Conn->ctBoltDiam->NumericValue();
  Conn->ctHoleDiam->LowerBound(Variant(d), -1, -1);
  const double h = bolt.HoleDiameter(d, uniPVEX.toInteger());
  Conn->ctHoleDiam->SetNumericValue(Variant(h), -1);
  Conn->ctHoleDiam->UserEdited(false);
}

void frmConStifAngHor::cboGrade_Change() { takeBoltGrade(*checked(Conn->bolt), *cboGrade); }

void frmConStifAngHor::StepHoleDiamUp() {
  Conn->ctHoleDiam->UserEdited(true);
  Conn->ctHoleDiam->Text(Variant(vb::CStr(Conn->ctHoleDiam->NumericValue() + uni(1, true))));
  Conn->ctHoleDiam->UserEdited(false);
}

void frmConStifAngHor::StepHoleDiamDown() {
  Conn->ctHoleDiam->UserEdited(true);
  Conn->ctHoleDiam->Text(Variant(vb::CStr(Conn->ctHoleDiam->NumericValue() - uni(1, true))));
  Conn->ctHoleDiam->UserEdited(false);
}

// ---- full recalculation ----

void frmConStifAngHor::ApplyModification() {
  const auto reopen = eventsOffUntilDone();
  auto& c = *Conn;
  double extra = 0;
  checked(c.struct_)->SectionDimensionsByName(cboTypAng->Text(), A_vY, A_vPY, A_vZ, A_vPZ, extra);
  A_Height = A_vPZ + A_vZ;
  c.ctUpOff->UserEdited(true);
  c.ctLowOff->SetNumericValue(Variant(vb::CInt((SizeS - A_Height) - c.ctUpOff->NumericValue())), uniPrec);
  c.ctLowOff->UserEdited(false);
  c.ctDistColumns->UserEdited(true);
  int16_t k = -1;
  const double sum = common::sumSpacingList(*c.ctDistColumns, k);
  c.ctLenAng->UserEdited(true);
  c.ctDistColEdgeL->UserEdited(true);
  c.ctDistColEdgeR->SetNumericValue(
      Variant((c.ctLenAng->NumericValue() - c.ctDistColEdgeL->NumericValue()) - sum), uniPrec);
  c.ctDistColEdgeR->UserEdited(false);
  c.ctDistRowEdgeT->UserEdited(true);
  c.ctDistRowEdgeB->SetNumericValue(Variant(A_Height - c.ctDistRowEdgeT->NumericValue()), uniPrec);
  c.ctDistRowEdgeB->UserEdited(false);
}

}  // namespace quistorben
