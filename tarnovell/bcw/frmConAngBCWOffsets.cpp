// The web cleats' place along the beam's height (upper offset U, lower offset W, axis distance D, cleat length), the
// flange cleats' length, the gaps, the four position fields that give a bolt line as a distance from a beam edge,
// and ApplyModification.
//
// Relations kept: U + L + W = H and D = (H − L)/2 − U, where H is the connection height fixed at opening and L the
// web cleats' extent (the web-cleat plate width for a bent plate, else the cleat length). L is what the web-cleat
// section left, not what a later flange-cleat section change wrote into the connection.
#include "common/DrawingUnits.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"

namespace tarnovell {

using com::checked;

namespace {
double flaggedRead(const frmConAngBCW::ParamPtr& p) {
  p->InputFlag(true);
  return p->NumericValue();
}
}  // namespace

// Every offset the dialog works out, also those a new cleat length and ApplyModification move, is the figure the
// connection settles before it builds: an Update, or the dialog opened again, then finds the figure it would write
// and changes nothing (one decimal in inches stored 2.2 and 2.3 for cleats 2.25 above and below, which they wrote as
// 2.25).
void frmConAngBCW::writeOffset(const ParamPtr& p, double v) {
  const bool imperial = common::InchesMeasurement(uniPVEX);
  common::writeLength(*p, common::DerivedLengthAsShown(v, imperial), common::LengthFieldPrecision(imperial));
  p->InputFlag(false);
}

// which: 0 the axis distance, 1 the upper offset, 2 the lower offset.
void frmConAngBCW::offsetRule(int which) {
  if (!Conn) return;
  auto self = enterCall();
  auto& c = *Conn;
  if (CanUpdate) {
    CanUpdate = false;
    common::FlagOnExit<bool> reopen(CanUpdate, true);
    if (eventsOn()) {
      const double H = ConnectionHeight();
      c.ctLenAng->InputFlag(true);
      const double L = MainIsPlate ? PlateWidthMain : c.ctLenAng->NumericValue();
      switch (which) {
        case 0: {
          const double D = flaggedRead(c.ctDistAxes);
          writeOffset(c.ctUpOff, column_cleat::upperOffsetOf(H, L, D));
          writeOffset(c.ctLowOff, column_cleat::lowerOffsetFromAxis(H, L, D));
          break;
        }
        case 1: {
          const double U = flaggedRead(c.ctUpOff);
          writeOffset(c.ctLowOff, column_cleat::lowerOffsetOf(H, L, U));
          writeOffset(c.ctDistAxes, column_cleat::axisDistanceOf(H, L, U));
          break;
        }
        default: {
          const double W = flaggedRead(c.ctLowOff);
          writeOffset(c.ctUpOff, column_cleat::upperOffsetFromLower(H, L, W));
          writeOffset(c.ctDistAxes, column_cleat::axisDistanceOf(H, L, flaggedRead(c.ctUpOff)));
          break;
        }
      }
    }
  } else if (which != 0) {
    return;
  }
  if (which != 0 || !eventsOn()) return;
  webPositionLink(c.ctDistRowEdgeTB, c.cttxtBWUE);
  webPositionLink(c.ctDistRowEdgeT, c.cttxtColumnLeftUE);
}

void frmConAngBCW::txtDistAxes_Change() { offsetRule(0); }
void frmConAngBCW::txtUpOff_Change() { offsetRule(1); }
void frmConAngBCW::txtLowOff_Change() { offsetRule(2); }

void frmConAngBCW::txtLenAng_Change() {
  if (!Conn || KeyTimerBusy) return;
  auto self = enterCall();
  KeyTimerField = 1;
  auto& c = *Conn;
  if (MainIsPlate) {
    if (eventsOn()) {
      // The columns clear of the fold still follow the new leg.
      recountForNewLeg(Line::ColumnCols);
      holesClearOfFoldedLegs();
    }
  } else if (eventsOn()) {
    if (CanUpdate) {
      CanUpdate = false;
      common::FlagOnExit<bool> reopen(CanUpdate, true);
      const double H = ConnectionHeight();
      const double L = flaggedRead(c.ctLenAng);
      const double D = flaggedRead(c.ctDistAxes);
      writeOffset(c.ctUpOff, column_cleat::upperOffsetOf(H, L, D));
      writeOffset(c.ctLowOff, column_cleat::lowerOffsetOf(H, L, flaggedRead(c.ctUpOff)));
    }
    // The rows run along the cleat: the edges the user typed are kept, those the dialog proposed follow the length.
    listChanged(Line::BeamRows);
    listChanged(Line::ColumnRows);
  }
  if (eventsOn() && (gFirstSide != 0 || gSecondSide != 0)) {
    const std::string text = (c.ctLenAng->InputFlag(true), c.ctLenAng->Value().toString());
    if (vb::IsNumeric(text) && vb::Val(text) != 0) restartKeyTimer();
  }
}

void frmConAngBCW::txtLenAngU_Change() {
  if (!Conn || KeyTimerUDBusy) return;
  auto self = enterCall();
  KeyTimerUDField = 1;
  auto& c = *Conn;
  if (eventsOn()) {
    auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
    catalogue->SelectByName(cboTypAngU->Text());
    const int16_t code = catalogue->SectionTypeCode();
    if (IsBentPlateCode(code)) {
      edgeChanged(Line::URows, false);
      // The leg on the column leans over the beam leg's columns where the fold is acute: they follow it.
      holesClearOfHeels(true);
    } else {
      // A rolled angle's length is the line of the flange rows and of the column bolts through it: each is laid
      // again by its edge memory (the edge the user typed kept, a proposal centred), and the positions beside them
      // follow the new length, as the opening lays them. Left alone, the lines no longer added up, the next opening
      // laid them again and Modify + OK without an edit moved the bolts by the difference (10 on a cleat typed 130
      // for 120); the positions stored were those of the old length.
      listChanged(Line::FRows);
      listChanged(Line::UCols);
    }
  }
  if (eventsOn() && (gFirstSide != 0 || gSecondSide != 0)) {
    const std::string text = (c.cttxtLenAngU->InputFlag(true), c.cttxtLenAngU->Value().toString());
    if (vb::IsNumeric(text) && vb::Val(text) != 0) restartKeyTimer();
  }
}

// ---- position fields: a typed position moves the edge it measures ----

void frmConAngBCW::txtBWUE_Change() {
  if (!Conn || !eventsOn() || UELock) return;
  auto self = enterCall();
  auto& c = *Conn;
  common::writeLength(*c.ctDistRowEdgeTB, flaggedRead(c.cttxtBWUE) - webPositionBase(), uniPrec);
  EdgeLock = true;
  common::FlagOnExit<bool> unlock(EdgeLock, false);
  c.ctDistRowEdgeTB->InputFlag(false);
}

void frmConAngBCW::txtColumnLeftUE_Change() {
  if (!Conn || !eventsOn() || UELock) return;
  auto self = enterCall();
  auto& c = *Conn;
  common::writeLength(*c.ctDistRowEdgeT, flaggedRead(c.cttxtColumnLeftUE) - webPositionBase(), uniPrec);
  EdgeLock = true;
  common::FlagOnExit<bool> unlock(EdgeLock, false);
  c.ctDistRowEdgeT->InputFlag(false);
}

void frmConAngBCW::txtBFUE_Change() {
  if (!Conn || !eventsOn() || UELock) return;
  auto self = enterCall();
  auto& c = *Conn;
  // The events stay off for the write: the opposite row edge of group F keeps its value.
  setEvents(false);
  struct EventsBack {
    frmConAngBCW& f;
    ~EventsBack() { f.setEvents(true); }
  } eventsBack{*this};
  common::writeLength(*c.cttxtRowEdgeTF, flaggedRead(c.cttxtBFUE) - flangePositionBase(), uniPrec);
  c.cttxtRowEdgeTF->InputFlag(false);
}

void frmConAngBCW::txtColumnUpUE_Change() {
  if (!Conn || !eventsOn() || UELock) return;
  auto self = enterCall();
  auto& c = *Conn;
  c.cttxtColEdgeRU->InputFlag(true);
  common::writeLength(*c.cttxtColEdgeRU, flaggedRead(c.cttxtColumnUpUE) - flangePositionBase(), uniPrec);
  c.cttxtColEdgeRU->InputFlag(false);
}

// ---- gaps ----

void frmConAngBCW::txtGapProf_AfterUpdate() {
  if (!Conn || !eventsOn()) return;
  auto self = enterCall();
  auto& c = *Conn;
  const double lb = flaggedRead(c.ctDistColEdgeLB);
  const double lf = flaggedRead(c.cttxtColEdgeLF);
  const double g = flaggedRead(c.ctGapProf);
  common::writeLength(*c.ctDistColEdgePrF, lb - g, uniPrec);
  c.ctDistColEdgePrF->InputFlag(false);
  common::writeLength(*c.cttxtColEdgePrF, lf - g, uniPrec);
  c.cttxtColEdgePrF->InputFlag(false);
  common::writeLength(*c.ctGap3, g, uniPrec);
  c.ctGap3->InputFlag(false);
  // The beam's end moved against the columns proposed on the cleats' legs on the beam: they follow, as they follow a
  // new section (the flange cleats' as the web cleats': an L 150x12's columns 37.5 from the heel were cut 1.5 across
  // the beam's end by the gap 30).
  if (!MainIsPlate) holesClearOfHeels();
  if (!UpIsPlate) holesClearOfHeels(true);
}

void frmConAngBCW::holeEdited(int which) {
  if (!Conn || !eventsOn()) return;
  auto self = enterCall();
  // The column set's hole is cut in both cleats' legs on the column, each other set's in one cleat's leg on the beam.
  // A cleat folded from plate keeps them off its bend as an angle keeps them off its root.
  if (which != 2) holesClearOfHeels();
  if (which != 1) holesClearOfHeels(true);
  // A bent web cleat's holes keep from under a leg folded over them as well.
  if (which != 2 && MainIsPlate) holesClearOfFoldedLegs();
}

void frmConAngBCW::txtGap3_AfterUpdate() {
  if (!Conn) return;
  auto& c = *Conn;
  const double lb = flaggedRead(c.ctDistColEdgeLB);
  const double g3 = flaggedRead(c.ctGap3);
  txtColEdgePr->setValue(com::Variant(lb - g3));
}

// ---- ApplyModification: the dependent values again from what the parameters hold ----

void frmConAngBCW::ApplyModification() {
  if (!Conn) return;
  auto self = enterCall();
  setEvents(false);
  struct EventsBack {
    frmConAngBCW& f;
    ~EventsBack() { f.setEvents(true); }
  } eventsBack{*this};
  auto& c = *Conn;
  if (c.IsPlate != 0) return;
  const double H = ConnectionHeight();
  const double D = flaggedRead(c.ctDistAxes);
  const double L = flaggedRead(c.ctLenAng);
  writeOffset(c.ctUpOff, column_cleat::upperOffsetOf(H, L, D));
  writeOffset(c.ctLowOff, column_cleat::lowerOffsetFromAxis(H, L, D));
  double extra = 0;
  checked(c.struct_)->SectionDimensionsByName(cboTypAng->Text(), AL_vY, AL_vPY, AL_vZ, AL_vPZ, extra);
  WidAng = AL_vPZ + AL_vZ;
  WidAng2 = AL_vY + AL_vPY;
  TypAng = cboTypAng->Text();
  auto sumOf = [](forms::TextBox& box, host::ZeLMParamValue& parser) {
    std::vector<double> d;
    int16_t k = -1;
    parser.ParseSpacingList(com::Variant(box.Text()), d, k);
    double s = 0;
    for (int16_t i = 0; i <= k && i < static_cast<int16_t>(d.size()); ++i) s += d[i];
    return s;
  };
  auto farEdge = [&](forms::TextBox& listBox, const ParamPtr& list, const ParamPtr& near, const ParamPtr& far,
                     double length) {
    const double S = sumOf(listBox, *list);
    common::writeLength(*far, length - S - flaggedRead(near), uniPrec);
    far->InputFlag(false);
  };
  farEdge(*txtBDistCol, c.ctDistColMB, c.ctDistColEdgeLB, c.ctDistColEdgeRB, WidAng);
  farEdge(*txtBDistRows, c.ctDistRowsB, c.ctDistRowEdgeTB, c.ctDistRowEdgeBB, flaggedRead(c.ctLenAng));
  const double g = flaggedRead(c.ctGapProf);
  common::writeLength(*c.ctDistColEdgePrF, flaggedRead(c.ctDistColEdgeLB) - g, uniPrec);
  c.ctDistColEdgePrF->InputFlag(false);
  farEdge(*txtDistColM, c.ctDistColM, c.ctDistColEdgeL, c.ctDistColEdgeR, WidAng2);
  farEdge(*txtDistRows, c.ctDistRows, c.ctDistRowEdgeT, c.ctDistRowEdgeB, flaggedRead(c.ctLenAng));
}

}  // namespace tarnovell
