// The secondary cleats' vertical positions: the upper offset, axis offset and lower offset the user types, the two
// free distances to the main beam's flanges recounted from them, the upper edges of the rows that hang on a moved
// cleat, and each beam's distance to its last bolt column.
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/bbw2_cleat_level.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/frmConAngBBW2Parts.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"

namespace tarnovell {

using com::checked;

// Index names the offset that was edited: 1 upper, 2 axis, 3 lower. The other two are derived from
// it, then both flange distances from the axis offset. Any other index leaves the three offsets
// alone and recounts only the distances.
void frmConAngBBW2::RecountSlaveCleatPosition(int beam, int16_t index) {
  if (!eventsOn()) return;
  const bool first = beam == 1;
  // While this flag is set, the offset handlers do not start another recount, so the writes below
  // cannot set each other off.
  int16_t& busy = first ? bFirstPositionRecount : bSecondPositionRecount;
  // Given back however the recount ends, so that a failing host call cannot stop every later recount.
  common::FlagOnExit<int16_t> running(busy, -1, 0);
  auto& c = *checked(Conn);
  auto& a = *checked(Accessor);
  const CleatSection s = cleatSection(beam);
  const ParamPtr& l1 = first ? c.cttxtFirstL1 : c.cttxtSecondL1;
  // A bent plate's height is its scaled section width: scale 1 and width 200 give 200. An angle,
  // including a name the catalogue refuses, uses the length field instead.
  const double H = bbw2::cleatHeight(s.plate ? std::optional<double>(s.scale * s.width) : std::nullopt, [&] {
    l1->FromControl(true);
    return l1->NumericValue();
  });
  const double SH = first ? a.FirstSlaveHeight : a.SecondSlaveHeight;
  const double SO = first ? a.FirstSlaveOffset : a.SecondSlaveOffset;
  const ParamPtr& upper = first ? c.cttxtFirstUpperOffset : c.cttxtSecondUpperOffset;
  const ParamPtr& axis = first ? c.cttxtFirstAxisOffset : c.cttxtSecondAxisOffset;
  const ParamPtr& lower = first ? c.cttxtFirstLowerOffset : c.cttxtSecondLowerOffset;
  auto write = [&](const ParamPtr& p, double v) {
    writeLength(*p, v, true);
    p->FromControl(false);
  };
  switch (index) {
    case 1:
      upper->FromControl(true);
      write(axis, bbw2::axisOffsetFromUpper(SH, SO, H, upper->NumericValue()));
      // The axis offset is read back after being written, so the lower offset follows the value
      // the field really holds, rounding included.
      write(lower, bbw2::lowerOffsetOnBeam(SH, SO, H, axis->NumericValue()));
      break;
    case 2:
      axis->FromControl(true);
      write(upper, bbw2::upperOffsetOnBeam(SH, SO, H, axis->NumericValue()));
      write(lower, bbw2::lowerOffsetOnBeam(SH, SO, H, axis->NumericValue()));
      break;
    case 3:
      lower->FromControl(true);
      write(axis, bbw2::axisOffsetFromLower(SH, SO, H, lower->NumericValue()));
      write(upper, bbw2::upperOffsetOnBeam(SH, SO, H, axis->NumericValue()));
      break;
    default: break;
  }
  // Both distances use the axis offset, which by now is current whichever field was edited.
  write(first ? c.cttxtFirstUpperDistU : c.cttxtSecondUpperDistU,
        bbw2::clearAbove(a.MasterHeight, a.MasterFlange, H, axis->NumericValue()));
  write(first ? c.cttxtFirstUpperDistL : c.cttxtSecondUpperDistL,
        bbw2::clearBelow(a.MasterHeight, a.MasterFlange, H, axis->NumericValue()));
  (first ? FirstCleatHeight : SecondCleatHeight) = H;
}

void frmConAngBBW2::upperOffsetChanged(int beam) {
  // A recount writes this field itself, and such a change must not start another one.
  if ((beam == 1 ? bFirstPositionRecount : bSecondPositionRecount) != 0) return;
  RecountSlaveCleatPosition(beam, 1);
  if (beam == 2) txtSecondRowUp_Change();
}

void frmConAngBBW2::lowerOffsetChanged(int beam) {
  if ((beam == 1 ? bFirstPositionRecount : bSecondPositionRecount) != 0) return;
  RecountSlaveCleatPosition(beam, 3);
}

// Unlike the upper and lower handlers, this one does not return while a recount runs. It skips
// only the recount, and the upper edges still follow the new axis offset.
void frmConAngBBW2::axisOffsetChanged(int beam) {
  const bool first = beam == 1;
  if ((first ? bFirstPositionRecount : bSecondPositionRecount) == 0) RecountSlaveCleatPosition(beam, 2);
  if (!eventsOn()) return;
  auto& c = *checked(Conn);
  const bool fl = chkFirstSlaveLeft->isChecked(), fr = chkFirstSlaveRight->isChecked();
  const bool sl = chkSecondSlaveLeft->isChecked(), sr = chkSecondSlaveRight->isChecked();
  auto follow = [&](const ParamPtr& upperEdge, const ParamPtr& firstRow) {
    // The flag makes upperEdgeChanged return at once. Without it, the upper edge written here
    // would be turned back into a first-row distance.
    common::FlagOnExit<int16_t> recount(bUpperEdgeRecount, -1, 0);
    (first ? c.cttxtFirstAxisOffset : c.cttxtSecondAxisOffset)->FromControl(true);
    firstRow->FromControl(true);
    // The first-row distance stays and the upper edge moves with the cleat: a distance of 60 and a
    // level offset of 20 show 80.
    upperEdge->SetNumericValue(com::Variant(firstRow->NumericValue() + levelOffset(beam)), uniPrec);
    upperEdge->FromControl(false);
  };
  if (first) {
    if (fl || fr) follow(c.cttxtUpperEdgeSecond1, c.cttxtFirstRowUp);
  } else {
    if (sl || sr) follow(c.cttxtUpperEdgeSecond2, c.cttxtSecondRowUp);
  }
  // Each side's main-beam rows follow only the beam they lie on, so moving the other beam's cleat
  // leaves their upper edge alone.
  if (bbw2::mainLinesLieOn(fl, sl) == beam) follow(c.cttxtUpperEdgeMainL, c.cttxtMainRowUpLC);
  if (bbw2::mainLinesLieOn(fr, sr) == beam) follow(c.cttxtUpperEdgeMainR, c.cttxtMainRowUpRC);
}

// Does nothing while events are off, which is why the edge handlers call it after their quiet
// scope has closed. The result is the edge less the gap: 45 and 10 give 35.
void frmConAngBBW2::RecountDistToLastCol(int beam) {
  if (!eventsOn()) return;
  auto& c = *checked(Conn);
  // The first beam is measured from its right column edge, the second from its left.
  const ParamPtr& edge = beam == 1 ? c.cttxtFirstColRight : c.cttxtSecondColLeft;
  const ParamPtr& gap = beam == 1 ? c.cttxtFitFirstUpWebToMain : c.cttxtFitSecondUpWebToMain;
  const ParamPtr& dist = beam == 1 ? c.cttxtFirstDistToLastCol : c.cttxtSecondDistToLastCol;
  edge->FromControl(true);
  gap->FromControl(true);
  dist->SetNumericValue(com::Variant(edge->NumericValue() - gap->NumericValue()), uniPrec);
  dist->FromControl(false);
}

}  // namespace tarnovell
