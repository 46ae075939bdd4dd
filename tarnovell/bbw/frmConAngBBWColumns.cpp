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
  if (mainLeg)
    return {true, txtColumnsM, Conn->ctDistColEdgeLM, Conn->ctDistColMM, Conn->ctDistColEdgeRM, &ColEdgeEditedM,
            &WidAng2, Conn->ctLenAng};
  return {false, txtColumns, Conn->ctDistColEdgeL, Conn->ctDistColM, Conn->ctDistColEdgeR, &ColEdgeEdited, &WidAng,
          Conn->cttxtLen2Ang};
}

void frmConAngBBW::columnEdgeChanged(const ColumnLeg& leg, bool leftEdge) {
  const bool plate = Conn->IsPlate != 0;
  if (EdgeHandlersOn == 0) return;
  EdgeHandlersOn = 0;
  FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  if (!eventsOn()) return;
  const auto& typed = leftEdge ? leg.left : leg.right;
  const auto& other = leftEdge ? leg.right : leg.left;
  typed->HoldDisplay(true);
  if (!leg.main) {
    if (leftEdge) Conn->ctGap3->HoldDisplay(true);
    if (plate) leg.plateWidth->HoldDisplay(true);
  }
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = sumSpacingList(*leg.list, k);
  if (leg.main && plate) leg.plateWidth->HoldDisplay(true);
  const double w = plate ? leg.plateWidth->NumericValue() : *leg.sectionWidth;
  write(*other, (w - typed->NumericValue()) - s, uniPrec);
  other->HoldDisplay(false);
  if (!leg.main) {
    write(*Conn->ctDistColEdgePrF, Conn->ctDistColEdgeL->NumericValue() - Conn->ctGap3->NumericValue(), uniPrec);
    Conn->ctDistColEdgePrF->HoldDisplay(false);
  }
  *leg.edited = leftEdge ? 1 : 2;
}

void frmConAngBBW::columnSpacingChanged(const ColumnLeg& leg) {
  const bool plate = Conn->IsPlate != 0;
  EdgeHandlersOn = 0;
  FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  if (!eventsOn()) return;
  if (!leg.main) leg.left->HoldDisplay(true);
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = sumSpacingList(*leg.list, k);
  if (leg.main && plate) leg.plateWidth->HoldDisplay(true);
  auto width = [&] { return plate ? leg.plateWidth->NumericValue() : *leg.sectionWidth; };
  const bool holdsWidth = !leg.main && plate;
  if (*leg.edited == 1) {
    leg.left->HoldDisplay(true);
    if (holdsWidth) leg.plateWidth->HoldDisplay(true);
    write(*leg.right, (width() - leg.left->NumericValue()) - s, uniPrec);
    leg.right->HoldDisplay(false);
  } else if (*leg.edited == 2) {
    leg.right->HoldDisplay(true);
    if (holdsWidth) leg.plateWidth->HoldDisplay(true);
    write(*leg.left, (width() - leg.right->NumericValue()) - s, uniPrec);
    leg.left->HoldDisplay(false);
  } else {
    // The edge written first carries the display precision, the other takes the exact remainder of what was read
    // back; the secondary leg writes its right edge first, the main leg its left edge.
    if (holdsWidth) {
      leg.right->HoldDisplay(true);
      leg.plateWidth->HoldDisplay(true);
    }
    const auto& first = leg.main ? leg.left : leg.right;
    const auto& second = leg.main ? leg.right : leg.left;
    const double w = width();
    write(*first, (w - s) / 2, uniPrec);
    first->HoldDisplay(false);
    first->HoldDisplay(true);
    const double f = first->NumericValue();
    write(*second, (w - s) - f, uniPrec);
    second->HoldDisplay(false);
  }
  leg.count->setText(std::to_string(k + 2));
  if (!leg.main) {
    write(*Conn->ctDistColEdgePrF, Conn->ctDistColEdgeL->NumericValue() - Conn->ctGap3->NumericValue(), uniPrec);
    Conn->ctDistColEdgePrF->HoldDisplay(false);
  }
}

void frmConAngBBW::columnCountChanged(const ColumnLeg& leg) {
  // The default group comes from the section's leg width, for a bent plate as well.
  const double* width = leg.sectionWidth;
  if (boltCountChanged(*leg.count, *leg.left, *leg.list, *leg.right, nullptr, [width] { return *width; }) &&
      EdgeHandlersOn != 0)
    columnSpacingChanged(leg);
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
