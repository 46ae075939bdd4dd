// Bolt rows of both cleat legs: top edge + spacings + bottom edge fill the cleat along the rows; the upper-edge field
// shows the top edge shifted by the cleat's place on the secondary beam; the count follows the spacing list.
#include <functional>
#include <string>
#include <vector>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"

namespace tarnovell {

frmConAngBBW::RowLeg frmConAngBBW::rowLeg(bool mainLeg) {
  if (mainLeg)
    return {true, txtRowsM, Conn->ctDistRowEdgeTM, Conn->ctDistRowsM, Conn->ctDistRowEdgeBM, Conn->cttxtUpperEdgeMain,
            &RowEdgeEditedM};
  return {false, txtRows, Conn->ctDistRowEdgeT, Conn->ctDistRows, Conn->ctDistRowEdgeB, Conn->cttxtUpperEdgeSecond,
          &RowEdgeEdited};
}

double frmConAngBBW::rowExtent() {
  return Conn->IsPlate != 0 ? Conn->MainPlateWidth : Conn->ctLenAng->NumericValue();
}

double frmConAngBBW::upperEdgeShift() {
  const double base = Conn->AbsSlaveW / 2 - rowExtent() / 2;
  return Conn->ctDistAxes->NumericValue() * AxisSign + base;
}

void frmConAngBBW::CalcDefaultBoltsSpacing(com::Variant& edge1, com::Variant& spacing, com::Variant& edge2,
                                           const com::Variant& length) {
  DefaultBoltsSpacing(edge1, spacing, edge2, length.toDouble(), uniPVEX.toDouble() == 0);
}

void frmConAngBBW::writeUpperEdge(const RowLeg& leg) {
  UpperEdgeLock = -1;
  FlagOnExit<int16_t> unlock(UpperEdgeLock, 0);
  Conn->ctDistAxes->HoldDisplay(true);
  leg.top->HoldDisplay(true);
  Conn->ctLenAng->HoldDisplay(true);
  write(*leg.upper, leg.top->NumericValue() + upperEdgeShift(), uniPrec);
  leg.upper->HoldDisplay(false);
}

void frmConAngBBW::topEdgeChanged(const RowLeg& leg) {
  if (!eventsOn()) return;
  if (EdgeHandlersOn != 0) {
    EdgeHandlersOn = 0;
    FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
    if (eventsOn()) {
      if (!leg.main && Conn->IsPlate == 0) Conn->ctLenAng->HoldDisplay(true);
      leg.top->HoldDisplay(true);
      leg.list->HoldDisplay(true);
      int16_t k = -1;
      const double s = sumSpacingList(*leg.list, k);
      write(*leg.bottom, (rowExtent() - leg.top->NumericValue()) - s, uniPrec);
      leg.bottom->HoldDisplay(false);
      *leg.edited = 1;
    }
  }
  if (RowEdgeLock != 0) return;
  writeUpperEdge(leg);
}

void frmConAngBBW::bottomEdgeChanged(const RowLeg& leg) {
  if (!eventsOn()) return;
  if (EdgeHandlersOn == 0) return;
  EdgeHandlersOn = 0;
  FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  // A count handler at work holds the secondary leg's bottom edge still; the main leg's is not held.
  if (!eventsOn() || (!leg.main && CountHandlersOn == 0)) return;
  if (!leg.main && Conn->IsPlate == 0) Conn->ctLenAng->HoldDisplay(true);
  leg.bottom->HoldDisplay(true);
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = sumSpacingList(*leg.list, k);
  write(*leg.top, (rowExtent() - leg.bottom->NumericValue()) - s, uniPrec);
  leg.top->HoldDisplay(false);
  *leg.edited = 2;
}

void frmConAngBBW::rowSpacingChanged(const RowLeg& leg) {
  const bool plate = Conn->IsPlate != 0;
  EdgeHandlersOn = 0;
  // Also when raised inside another handler that had lowered it: that handler's later writes meet an open gate.
  FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  if (!eventsOn()) return;
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = sumSpacingList(*leg.list, k);
  if (*leg.edited == 1) {
    Conn->ctLenAng->HoldDisplay(true);
    leg.top->HoldDisplay(true);
    write(*leg.bottom, (rowExtent() - leg.top->NumericValue()) - s, uniPrec);
    leg.bottom->HoldDisplay(false);
  } else if (*leg.edited == 2) {
    Conn->ctLenAng->HoldDisplay(true);
    leg.bottom->HoldDisplay(true);
    write(*leg.top, (rowExtent() - leg.bottom->NumericValue()) - s, uniPrec);
    leg.top->HoldDisplay(false);
  } else {
    if (leg.main || !plate) Conn->ctLenAng->HoldDisplay(true);
    const double c = rowExtent();
    write(*leg.top, (c - s) / 2, uniPrec);
    leg.top->HoldDisplay(false);
    // The top edge carries the display precision; the bottom edge takes the exact remainder of what was read back.
    if (leg.main)
      leg.bottom->HoldDisplay(true);
    else
      leg.top->HoldDisplay(true);
    const double t = leg.top->NumericValue();
    write(*leg.bottom, (c - s) - t, uniPrec);
    leg.bottom->HoldDisplay(false);
  }
  leg.count->setText(std::to_string(k + 2));
}

// A count clamped to 1..100; with an empty spacing list the default group is laid over the span (held while it is
// written), else the list follows the count by one distance.
bool frmConAngBBW::boltCountChanged(forms::TextBox& count, host::ZeLMParamValue& first, host::ZeLMParamValue& list,
                                    host::ZeLMParamValue& last, host::ZeLMParamValue* heldSpan,
                                    const std::function<double()>& span) {
  const double v = vb::Val(count.Text());
  if (v < 1 || v > 100) {
    count.setText(v < 1 ? "1" : "100");
    return true;
  }
  CountHandlersOn = 0;
  FlagOnExit<int16_t> reopenCounts(CountHandlersOn, -1);
  if (!eventsOn()) return true;
  list.HoldDisplay(true);
  int16_t k = -1;
  (void)sumSpacingList(list, k);
  if (k != -1) {
    listFollowsCount(count, list, k);
    return true;
  }
  if (EdgeHandlersOn == 0) return false;
  EdgeHandlersOn = 0;
  FlagOnExit<int16_t> reopenEdges(EdgeHandlersOn, -1);
  if (heldSpan) heldSpan->HoldDisplay(true);
  com::Variant e1, d, e2;
  CalcDefaultBoltsSpacing(e1, d, e2, com::Variant(span()));
  write(first, e1.toDouble(), uniPrec);
  write(list, d.toDouble(), uniPrec);
  write(last, (span() - e1.toDouble()) - d.toDouble(), uniPrec);
  first.HoldDisplay(false);
  list.HoldDisplay(false);
  last.HoldDisplay(false);
  return false;
}

void frmConAngBBW::rowCountChanged(const RowLeg& leg) {
  host::ZeLMParamValue& length = *Conn->ctLenAng;
  if (boltCountChanged(*leg.count, *leg.top, *leg.list, *leg.bottom, &length, [&] { return length.NumericValue(); }) &&
      EdgeHandlersOn != 0)
    rowSpacingChanged(leg);
}

void frmConAngBBW::upperEdgeChanged(const RowLeg& leg) {
  if (!eventsOn() || UpperEdgeLock != 0) return;
  Conn->ctDistAxes->HoldDisplay(true);
  leg.upper->HoldDisplay(true);
  Conn->ctLenAng->HoldDisplay(true);
  write(*leg.top, leg.upper->NumericValue() - upperEdgeShift(), uniPrec);
  RowEdgeLock = -1;
  FlagOnExit<int16_t> unlock(RowEdgeLock, 0);
  leg.top->HoldDisplay(false);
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
