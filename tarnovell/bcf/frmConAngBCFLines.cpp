// The bolt lines of the four bolt groups (beam web W, beam flange F, column legs of the flange cleats CF and of the
// web cleats CW), rows and columns each: one engine (common/dialog/BoltLine) over eight line descriptions. What
// differs between the lines is a property of the description: the extent by the cleat kind (angle or bent plate),
// the span a default group is laid over, the edge marker LA…LH, and the derived field the first edge refreshes.
// Also here: offsets and cleat lengths, the cleat boxes, tabs, bolt options and the hole that follows a bolt.
#include <functional>

#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;
using com::Variant;

namespace {
double bcfValue(const std::shared_ptr<host::ZeLMParamValue>& p) {
  p->ControlEdited(true);
  return p->NumericValue();
}
// The disabled and enabled looks of a field.
void bcfLook(forms::Control& c, bool on) {
  c.setBackColor(on ? 0x80000005 : 0x80000013);
  c.setEnabled(on);
}
}  // namespace

common::BoltLineGates frmConAngBCF::gates() {
  return common::BoltLineGates{CountHandlersOn, EdgeHandlersOn, [this] { return eventsOn(); }, uniPrec,
                               uniPrec == 2};
}

common::BoltLine frmConAngBCF::boltLine(Line line) {
  auto& c = *Conn;
  common::BoltLine l;
  // angle extent, plate extent, whether the web cleats' plate flag decides
  std::function<double()> angle, plate;
  bool web = true;
  switch (line) {
    case Line::WRows:
      l.count = &text("txtNumRowsW");
      l.first = c.ctDistRowEdgeTW, l.list = c.ctDistRowsW, l.last = c.ctDistRowEdgeBW, l.edited = &LB;
      angle = [&c] { return bcfValue(c.ctLenFlAng); };
      plate = [this] { return WebPlateWidth; };
      break;
    case Line::WCols:
      l.count = &text("txtNumColW");
      l.first = c.ctDistColEdgeLW, l.list = c.ctDistColMW, l.last = c.ctDistColEdgeRW, l.edited = &LA;
      angle = [this] { return WidAng2; };
      plate = [&c] { return bcfValue(c.cttxtLen2FlAng); };
      break;
    case Line::FRows:
      web = false;
      l.count = &text("txtNumRowsF");
      l.first = c.ctDistRowEdgeTF, l.list = c.ctDistRowsF, l.last = c.ctDistRowEdgeBF, l.edited = &LD;
      angle = [&c] { return bcfValue(c.ctLenLowAng); };
      plate = [this] { return FlangePlateWidth; };
      break;
    case Line::FCols:
      web = false;
      l.count = &text("txtNumColF");
      l.first = c.ctDistColEdgeLF, l.list = c.ctDistColMF, l.last = c.ctDistColEdgeRF, l.edited = &LC;
      angle = [this] { return WidUpAng2; };
      plate = [&c] { return bcfValue(c.cttxtLen2BotAng); };
      break;
    case Line::CFRows:
      web = false;
      l.count = &text("txtNumRowsCF");
      l.first = c.ctDistRowTFAng, l.list = c.ctDistRowsFAng, l.last = c.ctDistRowBFAng, l.edited = &LF;
      angle = [this] { return WidLowAng; };
      plate = [&c] { return bcfValue(c.ctLenLowAng); };
      break;
    case Line::CFCols:
      web = false;
      l.count = &text("txtNumColCF");
      l.first = c.ctDistColLFAng, l.list = c.ctDistColFAng, l.last = c.ctDistColRFAng, l.edited = &LE;
      angle = [&c] { return bcfValue(c.ctLenLowAng); };
      plate = [this] { return FlangePlateWidth; };
      break;
    case Line::CWRows:
      l.count = &text("txtNumRowsCW");
      l.first = c.ctDistRowTWAng, l.list = c.ctDistRowsWAng, l.last = c.ctDistRowBWAng, l.edited = &LG;
      angle = [&c] { return bcfValue(c.ctLenFlAng); };
      plate = [this] { return WebPlateWidth; };
      break;
    case Line::CWCols:
      l.count = &text("txtNumColCW");
      l.first = c.ctDistColLWAng, l.list = c.ctDistColWAng, l.last = c.ctDistColRWAng, l.edited = &LH;
      angle = [this] { return WidAng; };
      plate = [&c] { return bcfValue(c.ctLenFlAng); };
      break;
  }
  const bool isPlate = web ? c.LeftPlate != 0 : c.UpPlate != 0;
  l.extent = isPlate ? plate : angle;
  // A default group is laid over the angle's span for both kinds; the web cleats' column rows over the plate width.
  l.defaultSpan = line == Line::CWRows && isPlate ? plate : angle;
  return l;
}

double frmConAngBCF::lineExtent(Line line) { return boltLine(line).extent(); }

void frmConAngBCF::countChanged(Line line) {
  if (!Conn || CountHandlersOn == 0) return;
  auto self = enterCall();
  const common::BoltLine l = boltLine(line);
  if (common::boltCountChanged(l, gates())) listChanged(line);
}

void frmConAngBCF::listChanged(Line line) {
  if (!Conn) return;
  auto self = enterCall();
  if (!RecountEnabled) return;
  common::FlagOnExit<bool> back(RecountEnabled, false, true);
  const common::BoltLine l = boltLine(line);
  if (common::spacingChanged(l, gates())) refreshDerived(line);
}

void frmConAngBCF::edgeChanged(Line line, bool first) {
  if (!Conn || !eventsOn() || EdgeHandlersOn == 0) return;
  auto self = enterCall();
  common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, 0, -1);
  const common::BoltLine l = boltLine(line);
  common::edgeTyped(l, first, uniPrec);
  refreshDerived(line);
}

// The fields derived from a line's edges: the beam-web rows' distance from the beam's upper edge, the flange rows'
// from the flange edge, and the beam-side column edges measured from the gap.
void frmConAngBCF::refreshDerived(Line line) {
  auto& c = *Conn;
  auto write = [this](const ParamPtr& p, double v) {
    common::writeLength(*p, v, uniPrec);
    p->ControlEdited(false);
  };
  switch (line) {
    case Line::WRows:
      if (!EdgeEditBusy) write(c.cttxtBWUE, bcfValue(c.ctUpOff) + bcfValue(c.ctDistRowEdgeTW));
      break;
    case Line::CWRows:
      if (!EdgeEditBusy) write(c.cttxtColumnLeftUE, bcfValue(c.ctUpOff) + bcfValue(c.ctDistRowTWAng));
      break;
    case Line::FRows:
      write(c.cttxtBFUE, (c.AbsSlaveW - lineExtent(Line::FRows)) / 2 + bcfValue(c.ctDistRowEdgeTF));
      break;
    default: break;
  }
}

void frmConAngBCF::wireLines() {
  struct Wiring {
    Line line;
    const char *count, *first, *list, *last, *spin;
  };
  static const Wiring wiring[] = {
      {Line::WRows, "txtNumRowsW", "txtRowEdgeTW", "txtDistRowsW", "txtRowEdgeBW", "spnNumRowsW"},
      {Line::WCols, "txtNumColW", "txtColEdgeLW", "txtDistColMW", "txtColEdgeRW", "spnNumColW"},
      {Line::FRows, "txtNumRowsF", "txtRowEdgeTF", "txtDistRowsF", "txtRowEdgeBF", "spnNumRowsF"},
      {Line::FCols, "txtNumColF", "txtColEdgeLF", "txtDistColMF", "txtColEdgeRF", "spnNumColF"},
      {Line::CFRows, "txtNumRowsCF", "txtRowEdgeTFA", "txtDistRowsFAng", "txtRowEdgeBFA", "spnNumRowsCF"},
      {Line::CFCols, "txtNumColCF", "txtColLFA", "txtDistColFAng", "txtColRFA", "spnNumColCF"},
      {Line::CWRows, "txtNumRowsCW", "txtRowEdgeTWA", "txtDistRowsWAng", "txtRowEdgeBWA", "spnNumRowsCW"},
      {Line::CWCols, "txtNumColCW", "txtColLWA", "txtDistColWAng", "txtColRWA", "spnNumColCW"},
  };
  for (const Wiring& w : wiring) {
    const Line line = w.line;
    text(w.count).Change = [this, line] { countChanged(line); };
    text(w.list).Change = [this, line] { listChanged(line); };
    text(w.first).Change = [this, line] { edgeChanged(line, true); };
    text(w.last).Change = [this, line] { edgeChanged(line, false); };
    common::spinsBoltCount(control<forms::SpinButton>(w.spin), text(w.count));
  }
  cboBoltDiamW->Change = [this] { boltDiameterChanged(cboBoltDiamW); };
  cboBoltDiamF->Change = [this] { boltDiameterChanged(cboBoltDiamF); };
  cboBoltDiamC->Change = [this] { boltDiameterChanged(cboBoltDiamC); };
}

// ---- offsets and cleat lengths ----

// H = upper offset + the web cleats' length (a bent plate: its width) + lower offset; the axis distance is the
// distance between the middle of the beam height and the middle of the cleat. Which of the three was typed decides
// which two follow (1 upper, 2 lower, 3 axis).
void frmConAngBCF::offsetRule(int which) {
  if (!Conn || !eventsOn() || !RecountEnabled) return;
  auto self = enterCall();
  common::FlagOnExit<bool> back(RecountEnabled, false, true);
  auto& c = *Conn;
  const double H = BeamHeight();
  const double L = c.LeftPlate != 0 ? WebPlateWidth : bcfValue(c.ctLenFlAng);
  auto write = [this](const ParamPtr& p, double v) {
    common::writeLength(*p, uniPrec == 2 ? v : vb::Round(v, 1), -1);
    p->ControlEdited(false);
  };
  double up = 0;
  switch (which) {
    case 1: up = bcfValue(c.ctUpOff); break;
    case 2: up = H - bcfValue(c.ctLowOff) - L; break;
    default: up = (H - L) / 2 - bcfValue(c.ctDistAxes); break;
  }
  if (which != 1) write(c.ctUpOff, up);
  if (which != 2) write(c.ctLowOff, H - up - L);
  if (which != 3) write(c.ctDistAxes, (H - L) / 2 - up);
  RecountEnabled = true;
  refreshDerived(Line::WRows);
}

void frmConAngBCF::txtUpOff_Change() { offsetRule(1); }
void frmConAngBCF::txtLowOff_Change() { offsetRule(2); }
void frmConAngBCF::txtDistAxes_Change() { offsetRule(3); }

void frmConAngBCF::txtLenFlAng_Change() {
  if (!Conn || !eventsOn()) return;
  // A bent plate is placed by its width: its length moves no offset.
  if (Conn->LeftPlate == 0) offsetRule(3);
  listChanged(Line::WRows);
  listChanged(Line::CWRows);
  if (KeyTimer && (gFirstSide != 0 || gSecondSide != 0)) restartKeyTimer();
}

void frmConAngBCF::txtLenBotAng_Change() {
  if (!Conn || !eventsOn()) return;
  listChanged(Line::FRows);
  listChanged(Line::CFCols);
  if (KeyTimer && (gFirstSide != 0 || gSecondSide != 0)) restartKeyTimer();
}

// One tick per burst of edits on a curved member, 500 ms after the last: the timer stops and its busy flag is given
// back on every way out. The flange-cleat size check against the host's solver is not made here yet.
void frmConAngBCF::KeyTimer_Timer() {
  if (KeyRepeatBusy) return;
  common::FlagOnExit<bool> busy(KeyRepeatBusy, true, false);
  stopKeyTimer();
}

// ---- cleats, tabs, options, bolts ----

void frmConAngBCF::EnableByCleats() {
  const bool web = chkLeft->Value().toBool() || chkRight->Value().toBool();
  const bool flange = chkUp->Value().toBool() || chkDown->Value().toBool();
  for (const char* name : {"txtLenFlAng", "txtUpOff", "txtLowOff", "txtDistAxes"}) bcfLook(control(name), web);
  cboFlAng->setEnabled(web);
  for (const char* name : {"txtLenBotAng"}) bcfLook(control(name), flange);
  cboLowAng->setEnabled(flange);
}

void frmConAngBCF::ShowTab() {
  const bool web = chkLeft->Value().toBool() || chkRight->Value().toBool();
  const bool flange = chkUp->Value().toBool() || chkDown->Value().toBool();
  const bool toColumn = !control<forms::OptionButton>("optWeldCol").Value().toBool() &&
                        !control<forms::OptionButton>("optWelded").Value().toBool();
  const bool toBeam = !control<forms::OptionButton>("optWeldBeam").Value().toBool() &&
                      !control<forms::OptionButton>("optWelded").Value().toBool();
  auto page = [this](int index, bool on) {
    forms::Page& p = MultiPage1->Pages(index);
    p.setVisible(on);
    p.setEnabled(on);
  };
  page(1, web && toBeam);
  page(2, flange && toBeam);
  page(3, (web || flange) && toColumn);
  page(4, !(toColumn && toBeam));
}

void frmConAngBCF::SetBoltOptionFlags() {
  if (!Conn) return;
  com::ResumeNext rn;
  const bool weldedToColumn = control<forms::OptionButton>("optWeldCol").Value().toBool();
  rn([&] {
    Conn->BoltW->OptionFlag(gCM66 == 0 && !weldedToColumn);
    Conn->BoltW->Apply();
  });
  rn([&] {
    Conn->BoltF->OptionFlag(gCM66 == 0 && !weldedToColumn);
    Conn->BoltF->Apply();
  });
}

void frmConAngBCF::boltDiameterChanged(forms::ComboBox* diameter) {
  if (!Conn) return;
  auto& c = *Conn;
  std::shared_ptr<host::ZeLMBoltDefinition> bolt = diameter == cboBoltDiamW   ? c.BoltW
                                                   : diameter == cboBoltDiamF ? c.BoltF
                                                                              : c.BoltC;
  const ParamPtr hole = diameter == cboBoltDiamW ? c.ctHoleDiamW : diameter == cboBoltDiamF ? c.ctHoleDiamF
                                                                                            : c.ctHoleDiamFAng;
  const ParamPtr bd = diameter == cboBoltDiamW ? c.ctBoltDiamW : diameter == cboBoltDiamF ? c.ctBoltDiamF
                                                                                          : c.ctBoltDiamFAng;
  if (!checked(bolt)->IsReady()) return;
  const double d = bcfValue(bd);
  if (!eventsOn() || d <= 0) return;
  int16_t unitFlag = vb::CInt(uniPVEX.toDouble());
  // The hole unrounded, as the bolt definition gives it.
  hole->SetNumericValue(Variant(bolt->HoleDiameter(d, unitFlag)), -1);
  hole->ControlEdited(false);
}

// Reached by name from the host's template service after it wrote a template's values: bring the derived values in
// line with events off, then give the switch back.
void frmConAngBCF::ApplyModification() {
  if (!Conn) return;
  auto self = enterCall();
  if (EventSwitch) EventSwitch->EventsEnabled(false);
  struct Back {
    frmConAngBCF& f;
    ~Back() {
      if (f.EventSwitch) f.EventSwitch->EventsEnabled(true);
    }
  } back{*this};
  sectionChanged(false);
  sectionChanged(true);
}

}  // namespace tarnovell
