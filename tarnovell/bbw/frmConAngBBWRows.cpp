// Bolt rows of both cleat legs: top edge + spacings + bottom edge fill the cleat along the rows; the upper-edge field
// shows the top edge shifted by the cleat's place on the secondary beam; the count follows the spacing list.
#include <functional>
#include <string>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"
#include "tarnovell/geometry/row_positions.h"

namespace tarnovell {

frmConAngBBW::RowLeg frmConAngBBW::rowLeg(bool mainLeg) {
  RowLeg leg;
  leg.main = mainLeg;
  leg.count = mainLeg ? txtRowsM : txtRows;
  leg.first = mainLeg ? Conn->ctDistRowEdgeTM : Conn->ctDistRowEdgeT;
  leg.list = mainLeg ? Conn->ctDistRowsM : Conn->ctDistRows;
  leg.last = mainLeg ? Conn->ctDistRowEdgeBM : Conn->ctDistRowEdgeB;
  leg.upper = mainLeg ? Conn->cttxtUpperEdgeMain : Conn->cttxtUpperEdgeSecond;
  leg.edited = mainLeg ? &RowEdgeEditedM : &RowEdgeEdited;
  leg.extent = [this] { return rowExtent(); };
  // A default group spans the cleat's length (for a bent plate as well), held still while it is written.
  leg.heldSpan = Conn->ctLenAng.get();
  leg.defaultSpan = [length = Conn->ctLenAng] { return length->NumericValue(); };
  leg.holdExtent = [length = Conn->ctLenAng] { length->HoldDisplay(true); };
  leg.hole = [this, mainLeg] { return legHole(mainLeg, false).width(); };
  return leg;
}

common::BoltLineGates frmConAngBBW::boltLineGates() {
  return {CountHandlersOn, EdgeHandlersOn, [this] { return eventsOn(); }, uniPrec, common::InchesMeasurement(uniPVEX)};
}

double frmConAngBBW::rowExtent() {
  return Conn->IsPlate != 0 ? Conn->MainPlateWidth : Conn->ctLenAng->NumericValue();
}

double frmConAngBBW::upperEdgeShift() {
  return cleatBelowBeamEdge(Conn->AbsSlaveW, rowExtent(), Conn->ctDistAxes->NumericValue(), AxisSign);
}

void frmConAngBBW::CalcDefaultBoltsSpacing(com::Variant& edge1, com::Variant& spacing, com::Variant& edge2,
                                           const com::Variant& length) {
  common::CalcDefaultBoltsSpacing(edge1, spacing, edge2, length.toDouble(), common::InchesMeasurement(uniPVEX));
}

void frmConAngBBW::writeUpperEdge(const RowLeg& leg) {
  UpperEdgeLock = -1;
  common::FlagOnExit<int16_t> unlock(UpperEdgeLock, 0);
  Conn->ctDistAxes->HoldDisplay(true);
  leg.first->HoldDisplay(true);
  Conn->ctLenAng->HoldDisplay(true);
  common::writeLength(*leg.upper, leg.first->NumericValue() + upperEdgeShift(), uniPrec);
  leg.upper->HoldDisplay(false);
}

void frmConAngBBW::topEdgeChanged(const RowLeg& leg) {
  if (!eventsOn()) return;
  if (EdgeHandlersOn != 0) {
    EdgeHandlersOn = 0;
    common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
    if (eventsOn()) {
      if (!leg.main && Conn->IsPlate == 0) Conn->ctLenAng->HoldDisplay(true);
      leg.first->HoldDisplay(true);
      leg.list->HoldDisplay(true);
      int16_t k = -1;
      const double s = common::sumSpacingList(*leg.list, k);
      common::writeLength(*leg.last, (rowExtent() - leg.first->NumericValue()) - s, uniPrec);
      leg.last->HoldDisplay(false);
    }
  }
  if (RowEdgeLock != 0) return;
  writeUpperEdge(leg);
}

void frmConAngBBW::bottomEdgeChanged(const RowLeg& leg) {
  if (!eventsOn()) return;
  if (EdgeHandlersOn == 0) return;
  EdgeHandlersOn = 0;
  common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  // A count handler at work holds the secondary leg's bottom edge still; the main leg's is not held.
  if (!eventsOn() || (!leg.main && CountHandlersOn == 0)) return;
  if (!leg.main && Conn->IsPlate == 0) Conn->ctLenAng->HoldDisplay(true);
  leg.last->HoldDisplay(true);
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = common::sumSpacingList(*leg.list, k);
  common::writeLength(*leg.first, (rowExtent() - leg.last->NumericValue()) - s, uniPrec);
  leg.first->HoldDisplay(false);
}

void frmConAngBBW::rowSpacingChanged(const RowLeg& leg) {
  const bool plate = Conn->IsPlate != 0;
  EdgeHandlersOn = 0;
  // Also when raised inside another handler that had lowered it: that handler's later writes meet an open gate.
  common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  if (!eventsOn()) return;
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = common::sumSpacingList(*leg.list, k);
  if (*leg.edited == 1) {
    Conn->ctLenAng->HoldDisplay(true);
    leg.first->HoldDisplay(true);
    common::writeLength(*leg.last, (rowExtent() - leg.first->NumericValue()) - s, uniPrec);
    leg.last->HoldDisplay(false);
  } else if (*leg.edited == 2) {
    Conn->ctLenAng->HoldDisplay(true);
    leg.last->HoldDisplay(true);
    common::writeLength(*leg.first, (rowExtent() - leg.last->NumericValue()) - s, uniPrec);
    leg.first->HoldDisplay(false);
  } else {
    if (leg.main || !plate) Conn->ctLenAng->HoldDisplay(true);
    const double c = rowExtent();
    common::writeLength(*leg.first, (c - s) / 2, uniPrec);
    leg.first->HoldDisplay(false);
    // The top edge carries the display precision; the bottom edge takes the exact remainder of what was read back.
    if (leg.main)
      leg.last->HoldDisplay(true);
    else
      leg.first->HoldDisplay(true);
    const double t = leg.first->NumericValue();
    common::writeLength(*leg.last, (c - s) - t, uniPrec);
    leg.last->HoldDisplay(false);
  }
  leg.count->setText(std::to_string(k + 2));
}

void frmConAngBBW::rowCountChanged(const RowLeg& leg) {
  if (common::boltCountChanged(leg, boltLineGates()) && EdgeHandlersOn != 0) rowSpacingChanged(leg);
}

void frmConAngBBW::upperEdgeChanged(const RowLeg& leg) {
  if (!eventsOn() || UpperEdgeLock != 0) return;
  // A text that is no number moves nothing (it would move the top edge as if 0 were typed); it stays as typed, for
  // Apply and OK to refuse.
  forms::TextBox* box = leg.upper == Conn->cttxtUpperEdgeMain ? txtUpperEdgeMain : txtUpperEdgeSecond;
  if (box && common::RefusedValue(box->Text(), {"", common::ValueRule::Number, -1e308, 1e308})) return;
  Conn->ctDistAxes->HoldDisplay(true);
  leg.upper->HoldDisplay(true);
  Conn->ctLenAng->HoldDisplay(true);
  common::writeLength(*leg.first, leg.upper->NumericValue() - upperEdgeShift(), uniPrec);
  RowEdgeLock = -1;
  common::FlagOnExit<int16_t> unlock(RowEdgeLock, 0);
  leg.first->HoldDisplay(false);
}

void frmConAngBBW::txtRows_Change() { rowCountChanged(rowLeg(false)); }
void frmConAngBBW::txtRowsM_Change() { rowCountChanged(rowLeg(true)); }
void frmConAngBBW::txtRowEdgeT_Change() { topEdgeChanged(rowLeg(false)); }
void frmConAngBBW::txtRowEdgeTM_Change() { topEdgeChanged(rowLeg(true)); }
void frmConAngBBW::txtDistRows_Change() { rowSpacingChanged(rowLeg(false)); }
void frmConAngBBW::txtDistRowsM_Change() { rowSpacingChanged(rowLeg(true)); }
void frmConAngBBW::txtRowEdgeB_Change() { bottomEdgeChanged(rowLeg(false)); }
void frmConAngBBW::txtRowEdgeBM_Change() { bottomEdgeChanged(rowLeg(true)); }
void frmConAngBBW::txtUpperEdgeSecond_Change() { upperEdgeChanged(rowLeg(false)); }
void frmConAngBBW::txtUpperEdgeMain_Change() { upperEdgeChanged(rowLeg(true)); }

void frmConAngBBW::txtSecUpOff_Change() {
  if (eventsOn() && ChdBusy != 1) {
    SecOffEdited = 1;
    chd(1);
  }
}

void frmConAngBBW::txtSecLowOff_Change() {
  if (eventsOn() && ChdBusy != 1) {
    SecOffEdited = 2;
    chd(1);
  }
}

}  // namespace tarnovell
