// Bolt columns of both cleat legs: left edge + spacings + right edge fill the leg's width; the secondary leg also
// shows its first column measured from the secondary beam's end. And the distance of axes, which moves both
// upper-edge fields of the rows.
#include <string>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"

namespace tarnovell {

frmConAngBBW::ColumnLeg frmConAngBBW::columnLeg(bool mainLeg) {
  ColumnLeg leg;
  leg.main = mainLeg;
  leg.count = mainLeg ? txtColumnsM : txtColumns;
  leg.first = mainLeg ? Conn->ctDistColEdgeLM : Conn->ctDistColEdgeL;
  leg.list = mainLeg ? Conn->ctDistColMM : Conn->ctDistColM;
  leg.last = mainLeg ? Conn->ctDistColEdgeRM : Conn->ctDistColEdgeR;
  leg.edited = mainLeg ? &ColEdgeEditedM : &ColEdgeEdited;
  leg.sectionWidth = mainLeg ? &WidAng2 : &WidAng;
  leg.plateWidth = mainLeg ? Conn->ctLenAng : Conn->cttxtLen2Ang;
  leg.extent = [this, width = leg.sectionWidth, plateWidth = leg.plateWidth] {
    return Conn->IsPlate != 0 ? plateWidth->NumericValue() : *width;
  };
  leg.holdExtent = [this, plateWidth = leg.plateWidth] {
    if (Conn->IsPlate != 0) plateWidth->HoldDisplay(true);
  };
  // A centred group writes the secondary leg's right edge first, the main leg's left edge.
  leg.centreLastFirst = !mainLeg;
  // The default group comes from the section's leg width, for a bent plate as well.
  leg.defaultSpan = [width = leg.sectionWidth] { return *width; };
  leg.hole = [this, mainLeg] { return legHole(mainLeg, true).width(); };
  return leg;
}

void frmConAngBBW::columnEdgeChanged(const ColumnLeg& leg, bool leftEdge) {
  if (EdgeHandlersOn == 0) return;
  common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, 0, -1);
  if (!eventsOn()) return;
  common::edgeTyped(leg, leftEdge, uniPrec);
  if (!leg.main) writeFirstColumnFromBeamEnd(leftEdge);
}

void frmConAngBBW::columnSpacingChanged(const ColumnLeg& leg) {
  if (common::spacingChanged(leg, boltLineGates()) && !leg.main) writeFirstColumnFromBeamEnd(false);
}

// The secondary leg's first column measured from the secondary beam's end: its left edge less the gap (taken from
// its field first when the user typed the left edge).
void frmConAngBBW::writeFirstColumnFromBeamEnd(bool takeGap) {
  if (takeGap) Conn->ctGap3->HoldDisplay(true);
  common::writeLength(*Conn->ctDistColEdgePrF, Conn->ctDistColEdgeL->NumericValue() - Conn->ctGap3->NumericValue(),
                      uniPrec);
  Conn->ctDistColEdgePrF->HoldDisplay(false);
}

void frmConAngBBW::columnCountChanged(const ColumnLeg& leg) {
  if (common::boltCountChanged(leg, boltLineGates()) && EdgeHandlersOn != 0) columnSpacingChanged(leg);
}

void frmConAngBBW::txtColumns_Change() { columnCountChanged(columnLeg(false)); }
void frmConAngBBW::txtColumnsM_Change() { columnCountChanged(columnLeg(true)); }
void frmConAngBBW::txtColEdgeL_Change() { columnEdgeChanged(columnLeg(false), true); }
void frmConAngBBW::txtColEdgeR_Change() { columnEdgeChanged(columnLeg(false), false); }
void frmConAngBBW::txtColEdgeLM_Change() { columnEdgeChanged(columnLeg(true), true); }
void frmConAngBBW::txtColEdgeRM_Change() { columnEdgeChanged(columnLeg(true), false); }
void frmConAngBBW::txtDistColM_Change() { columnSpacingChanged(columnLeg(false)); }
void frmConAngBBW::txtDistColMM_Change() { columnSpacingChanged(columnLeg(true)); }

void frmConAngBBW::txtDistAxes_Change() {
  if (eventsOn()) chd(3);
  if (!eventsOn()) return;
  writeUpperEdge(rowLeg(false));
  writeUpperEdge(rowLeg(true));
}

}  // namespace tarnovell
