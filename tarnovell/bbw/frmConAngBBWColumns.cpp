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
  // The default group comes from the section's leg width, for a bent plate as well.
  leg.defaultSpan = [width = leg.sectionWidth] { return *width; };
  return leg;
}

void frmConAngBBW::columnEdgeChanged(const ColumnLeg& leg, bool leftEdge) {
  const bool plate = Conn->IsPlate != 0;
  if (EdgeHandlersOn == 0) return;
  EdgeHandlersOn = 0;
  common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  if (!eventsOn()) return;
  const auto& typed = leftEdge ? leg.first : leg.last;
  const auto& other = leftEdge ? leg.last : leg.first;
  typed->HoldDisplay(true);
  if (!leg.main) {
    if (leftEdge) Conn->ctGap3->HoldDisplay(true);
    if (plate) leg.plateWidth->HoldDisplay(true);
  }
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = common::sumSpacingList(*leg.list, k);
  if (leg.main && plate) leg.plateWidth->HoldDisplay(true);
  const double w = plate ? leg.plateWidth->NumericValue() : *leg.sectionWidth;
  common::writeLength(*other, (w - typed->NumericValue()) - s, uniPrec);
  other->HoldDisplay(false);
  if (!leg.main) {
    common::writeLength(*Conn->ctDistColEdgePrF, Conn->ctDistColEdgeL->NumericValue() - Conn->ctGap3->NumericValue(), uniPrec);
    Conn->ctDistColEdgePrF->HoldDisplay(false);
  }
  *leg.edited = leftEdge ? 1 : 2;
}

void frmConAngBBW::columnSpacingChanged(const ColumnLeg& leg) {
  const bool plate = Conn->IsPlate != 0;
  EdgeHandlersOn = 0;
  common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, -1);
  if (!eventsOn()) return;
  if (!leg.main) leg.first->HoldDisplay(true);
  leg.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = common::sumSpacingList(*leg.list, k);
  if (leg.main && plate) leg.plateWidth->HoldDisplay(true);
  auto width = [&] { return plate ? leg.plateWidth->NumericValue() : *leg.sectionWidth; };
  const bool holdsWidth = !leg.main && plate;
  if (*leg.edited == 1) {
    leg.first->HoldDisplay(true);
    if (holdsWidth) leg.plateWidth->HoldDisplay(true);
    common::writeLength(*leg.last, (width() - leg.first->NumericValue()) - s, uniPrec);
    leg.last->HoldDisplay(false);
  } else if (*leg.edited == 2) {
    leg.last->HoldDisplay(true);
    if (holdsWidth) leg.plateWidth->HoldDisplay(true);
    common::writeLength(*leg.first, (width() - leg.last->NumericValue()) - s, uniPrec);
    leg.first->HoldDisplay(false);
  } else {
    // The edge written first carries the display precision, the other takes the exact remainder of what was read
    // back; the secondary leg writes its right edge first, the main leg its left edge.
    if (holdsWidth) {
      leg.last->HoldDisplay(true);
      leg.plateWidth->HoldDisplay(true);
    }
    const auto& first = leg.main ? leg.first : leg.last;
    const auto& second = leg.main ? leg.last : leg.first;
    const double w = width();
    common::writeLength(*first, (w - s) / 2, uniPrec);
    first->HoldDisplay(false);
    first->HoldDisplay(true);
    const double f = first->NumericValue();
    common::writeLength(*second, (w - s) - f, uniPrec);
    second->HoldDisplay(false);
  }
  leg.count->setText(std::to_string(k + 2));
  if (!leg.main) {
    common::writeLength(*Conn->ctDistColEdgePrF, Conn->ctDistColEdgeL->NumericValue() - Conn->ctGap3->NumericValue(), uniPrec);
    Conn->ctDistColEdgePrF->HoldDisplay(false);
  }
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
