// The bolt lines of the four bolt groups (beam web W, beam flange F, column legs of the flange cleats CF and of the
// web cleats CW), rows and columns each: one engine (common/dialog/BoltLine) over eight line descriptions. What
// differs between the lines is a property of the description: the extent by the cleat kind (angle or bent plate),
// the span a default group is laid over, the edge marker LA…LH, and the derived field an edge refreshes.
// Also here: offsets and cleat lengths, the four fields measured from the beam's edges and the flange cleats' size
// check on curved members.
#include <functional>
#include <optional>

#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/geometry/row_positions.h"

namespace tarnovell {

using com::checked;
using com::Variant;

namespace {
double bcfValue(const std::shared_ptr<host::ZeLMParamValue>& p) {
  p->ControlEdited(true);
  return p->NumericValue();
}
}  // namespace

common::BoltLineGates frmConAngBCF::gates() {
  return common::BoltLineGates{CountHandlersOn, EdgeHandlersOn, [this] { return eventsOn(); }, uniPrec,
                               common::InchesMeasurement(uniPVEX)};
}

int16_t& frmConAngBCF::edgeMemory(Line line) {
  switch (line) {
    case Line::WRows: return LB;
    case Line::WCols: return LA;
    case Line::FRows: return LD;
    case Line::FCols: return LC;
    case Line::CFRows: return LF;
    case Line::CFCols: return LE;
    case Line::CWRows: return LG;
    case Line::CWCols: break;
  }
  return LH;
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
      l.first = c.ctDistRowEdgeTW, l.list = c.ctDistRowsW, l.last = c.ctDistRowEdgeBW, l.edited = &edgeMemory(line);
      angle = [&c] { return bcfValue(c.ctLenFlAng); };
      plate = [this] { return WebPlateWidth; };
      break;
    case Line::WCols:
      l.count = &text("txtNumColW");
      l.first = c.ctDistColEdgeLW, l.list = c.ctDistColMW, l.last = c.ctDistColEdgeRW, l.edited = &edgeMemory(line);
      angle = [this] { return WidAng2; };
      plate = [&c] { return bcfValue(c.cttxtLen2FlAng); };
      break;
    case Line::FRows:
      web = false;
      l.count = &text("txtNumRowsF");
      l.first = c.ctDistRowEdgeTF, l.list = c.ctDistRowsF, l.last = c.ctDistRowEdgeBF, l.edited = &edgeMemory(line);
      angle = [&c] { return bcfValue(c.ctLenLowAng); };
      plate = [this] { return FlangePlateWidth; };
      break;
    case Line::FCols:
      web = false;
      l.count = &text("txtNumColF");
      l.first = c.ctDistColEdgeLF, l.list = c.ctDistColMF, l.last = c.ctDistColEdgeRF, l.edited = &edgeMemory(line);
      angle = [this] { return WidUpAng2; };
      plate = [&c] { return bcfValue(c.cttxtLen2BotAng); };
      break;
    case Line::CFRows:
      web = false;
      l.count = &text("txtNumRowsCF");
      l.first = c.ctDistRowTFAng, l.list = c.ctDistRowsFAng, l.last = c.ctDistRowBFAng, l.edited = &edgeMemory(line);
      angle = [this] { return WidLowAng; };
      plate = [&c] { return bcfValue(c.ctLenLowAng); };
      break;
    case Line::CFCols:
      web = false;
      l.count = &text("txtNumColCF");
      l.first = c.ctDistColLFAng, l.list = c.ctDistColFAng, l.last = c.ctDistColRFAng, l.edited = &edgeMemory(line);
      angle = [&c] { return bcfValue(c.ctLenLowAng); };
      plate = [this] { return FlangePlateWidth; };
      break;
    case Line::CWRows:
      l.count = &text("txtNumRowsCW");
      l.first = c.ctDistRowTWAng, l.list = c.ctDistRowsWAng, l.last = c.ctDistRowBWAng, l.edited = &edgeMemory(line);
      angle = [&c] { return bcfValue(c.ctLenFlAng); };
      plate = [this] { return WebPlateWidth; };
      break;
    case Line::CWCols:
      l.count = &text("txtNumColCW");
      l.first = c.ctDistColLWAng, l.list = c.ctDistColWAng, l.last = c.ctDistColRWAng, l.edited = &edgeMemory(line);
      angle = [this] { return WidAng; };
      plate = [&c] { return bcfValue(c.ctLenFlAng); };
      break;
  }
  l.zeroListIsOneBolt = true;
  l.hole = [this, line] { return lineHole(line).width(); };
  const bool isPlate = web ? c.LeftPlate != 0 : c.UpPlate != 0;
  l.extent = isPlate ? plate : angle;
  // A default group is laid over the angle's span for both kinds; the web cleats' column rows over the plate width.
  l.defaultSpan = line == Line::CWRows && isPlate ? plate : angle;
  return l;
}

common::LineHole frmConAngBCF::lineHole(Line line) {
  auto& c = *Conn;
  // Each line's holes as the generator cuts them: the web cleats' column bolts the larger of their own hole and the
  // column set's (WebColumnHole).
  const double hole = line == Line::CWRows || line == Line::CWCols
                          ? clZELM_ConAngBCF::WebColumnHole(c.ctHoleDiamWAng->NumericValue(),
                                                            c.ctHoleDiamFAng->NumericValue())
                      : line == Line::WRows || line == Line::WCols ? c.ctHoleDiamW->NumericValue()
                      : line == Line::FRows || line == Line::FCols ? c.ctHoleDiamF->NumericValue()
                                                                   : c.ctHoleDiamFAng->NumericValue();
  // Slotted as the group's box says, and judged along or across the cleat's leg as the check of a stored set judges
  // the line: the flange cleats' rows on the column cross their leg, every other group's columns do.
  const char* slot = line == Line::WRows || line == Line::WCols   ? "BeamWeb"
                     : line == Line::FRows || line == Line::FCols ? "BeamFlange"
                     : line == Line::CFRows || line == Line::CFCols ? "BeamColF"
                                                                    : "BeamColW";
  const bool acrossLeg = line == Line::WCols || line == Line::FCols || line == Line::CWCols || line == Line::CFRows;
  const auto named = [slot](const char* kind) { return std::string(kind) + slot; };
  const bool slotted = control<forms::CheckBox>(named("chkSlot").c_str()).isChecked();
  return common::SlottedLineHole(hole, slotted ? vb::Val(text(named("txtSlot").c_str()).Text()) : 0.0,
                                 vb::Val(text(named("txtRotate").c_str()).Text()), acrossLeg);
}

bool frmConAngBCF::usersLine(Line line) {
  const int16_t* edited = boltLine(line).edited;
  return linesTyped_[static_cast<int>(line)].typed() || (edited && *edited != 0);
}

void frmConAngBCF::lineProposed(Line line) {
  *boltLine(line).edited = 0;
  linesTyped_[static_cast<int>(line)].setTyped(false);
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
  (void)common::spacingChanged(l, gates());
}

// The edge rule runs while no other recount holds the gates; the derived field of the edge follows whenever events
// are on, also when another handler wrote the edge.
void frmConAngBCF::edgeChanged(Line line, bool first) {
  if (!Conn || !eventsOn()) return;
  auto self = enterCall();
  if (EdgeHandlersOn != 0 && RecountEnabled) {
    common::FlagOnExit<int16_t> reopen(EdgeHandlersOn, 0, -1);
    common::FlagOnExit<bool> back(RecountEnabled, false, true);
    common::BoltLine l = boltLine(line);
    auto& c = *Conn;
    // The bottom edges of the flange cleats' rows (beam and column legs) write the top edge unrounded; a bent-plate
    // flange cleat's beam rows straight into the field.
    if (!first && line == Line::FRows && c.UpPlate != 0)
      l.writeEdge = [this](host::ZeLMParamValue&, double v) { text("txtRowEdgeTF").setText(vb::CStr(v)); };
    else if (!first && (line == Line::FRows || line == Line::CFRows))
      l.writeEdge = [](host::ZeLMParamValue& edge, double v) { common::writeLength(edge, v, -1); };
    common::edgeTyped(l, first, uniPrec);
  }
  // The flange cleats' column legs: the right edge carries the derived field.
  if (first != (line == Line::CFCols)) refreshDerived(line);
}

// The fields derived from a line's edge: the top rows' distances from the beam's upper edge (web) and from the
// flange edge (flange), the column edges measured from the beam end, and the flange cleats' right column from the
// flange edge. Written with their own handlers silent.
void frmConAngBCF::refreshDerived(Line line) {
  auto& c = *Conn;
  auto webWidth = [&c] { return c.LeftPlate != 0 ? c.LeftPlateWidth : bcfValue(c.ctLenFlAng); };
  auto flangeWidth = [&c] { return c.UpPlate != 0 ? c.UpPlateWidth : bcfValue(c.ctLenLowAng); };
  auto fromBeamEnd = [this, &c](const ParamPtr& edge, const ParamPtr& derived) {
    const double v = bcfValue(edge) - bcfValue(c.ctGapProf);
    common::writeLength(*derived, v, uniPrec);
    derived->ControlEdited(false);
  };
  switch (line) {
    case Line::WRows:
      if (!EdgeEditBusy)
        writeEdgeDistance(c.cttxtBWUE, bcfValue(c.ctDistRowEdgeTW) +
                                           cleatBelowBeamEdge(c.AbsSlaveH, webWidth(), bcfValue(c.ctDistAxes), AxisSign));
      break;
    case Line::CWRows:
      if (!EdgeEditBusy)
        writeEdgeDistance(c.cttxtColumnLeftUE, bcfValue(c.ctDistRowTWAng) + cleatBelowBeamEdge(c.AbsSlaveH, webWidth(),
                                                                                       bcfValue(c.ctDistAxes), AxisSign));
      break;
    case Line::FRows:
      writeEdgeDistance(c.cttxtBFUE, bcfValue(c.ctDistRowEdgeTF) + cleatBesideBeamEdge(c.AbsSlaveW, flangeWidth()));
      break;
    case Line::CFCols:
      writeEdgeDistance(c.cttxtColumnUpUE, bcfValue(c.ctDistColRFAng) + cleatBesideBeamEdge(c.AbsSlaveW, flangeWidth()));
      break;
    case Line::WCols: fromBeamEnd(c.ctDistColEdgeLW, c.ctDistColEdgePrW); break;
    case Line::FCols: fromBeamEnd(c.ctDistColEdgeLF, c.ctDistColEdgePrF); break;
    default: break;
  }
}

void frmConAngBCF::writeEdgeDistance(const ParamPtr& field, double value) {
  common::FlagOnExit<bool> busy(EdgeSyncBusy, true, false);
  common::writeLength(*field, value, uniPrec);
  field->ControlEdited(false);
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
    // The flange cleats' bolts through the beam's flanges take room inside the beam that the web cleats must leave
    // them: the offset proposed clear of it follows their lines.
    const bool flangeBolts = line == Line::FRows || line == Line::FCols;
    const auto follow = [this, flangeBolts] {
      if (flangeBolts) followOffsetClearOfSlope();
    };
    text(w.count).Change = [this, line, follow] {
      countChanged(line);
      follow();
    };
    text(w.list).Change = [this, line, follow] {
      listChanged(line);
      follow();
    };
    text(w.first).Change = [this, line, follow] {
      edgeChanged(line, true);
      follow();
    };
    text(w.last).Change = [this, line, follow] {
      edgeChanged(line, false);
      follow();
    };
    for (const char* typed : {w.first, w.list, w.last}) linesTyped_[static_cast<int>(line)].watch(text(typed));
    int16_t& memory = edgeMemory(line);
    common::rememberTypedEdge(text(w.first), memory, 1);
    common::rememberTypedEdge(text(w.last), memory, 2);
    common::spinsBoltCount(control<forms::SpinButton>(w.spin), text(w.count));
  }
  // The hole diameters step by one without bound (the parameter holds the bound); the column flange cleats' hole
  // spin button stays inert.
  common::spinsNumber(control<forms::SpinButton>("spnHoleDiamW"), text("txtHoleDiamW"));
  common::spinsNumber(control<forms::SpinButton>("spnHoleDiamF"), text("txtHoleDiamF"));
  common::spinsNumber(control<forms::SpinButton>("spnHoleDiamCW"), text("txtHoleDiamCW"));
  // The distances from the beam's edges stand for the edges they set.
  common::rememberTypedEdge(text("txtBWUE"), edgeMemory(Line::WRows), 1);
  common::rememberTypedEdge(text("txtColumnLeftUE"), edgeMemory(Line::CWRows), 1);
  common::rememberTypedEdge(text("txtBFUE"), edgeMemory(Line::FRows), 1);
  common::rememberTypedEdge(text("txtColumnUpUE"), edgeMemory(Line::CFCols), 2);
  on(text("txtBWUE").Change, &frmConAngBCF::txtBWUE_Change);
  on(text("txtColumnLeftUE").Change, &frmConAngBCF::txtColumnLeftUE_Change);
  on(text("txtBFUE").Change, &frmConAngBCF::txtBFUE_Change);
  on(text("txtColumnUpUE").Change, &frmConAngBCF::txtColumnUpUE_Change);
}

// ---- offsets and cleat lengths ----

// H = upper offset + the web cleats' length (a bent plate: its width) + lower offset; the axis distance is the
// distance between the middle of the available height and the middle of the cleat. Metric offsets are rounded to one
// decimal (halves to even) and written at the binding's precision, which shows that decimal; imperial ones unrounded
// at the dialog's precision.
void frmConAngBCF::writeOffset(const ParamPtr& p, double v) {
  const bool imperial = common::InchesMeasurement(uniPVEX);
  common::writeLength(*p, common::DerivedLengthAsShown(v, imperial), common::LengthFieldPrecision(imperial));
  p->ControlEdited(false);
}

// Which of the three was typed decides which two follow (1 upper, 2 lower); the axis distance has its own handler.
void frmConAngBCF::offsetRule(int which) {
  if (!Conn || !RecountEnabled) return;
  auto self = enterCall();
  common::FlagOnExit<bool> back(RecountEnabled, false, true);
  if (!eventsOn()) return;
  auto& c = *Conn;
  const double H = BeamHeight();
  const double L = c.LeftPlate != 0 ? WebPlateWidth : bcfValue(c.ctLenFlAng);
  if (which == 1) {
    writeOffset(c.ctLowOff, column_cleat::lowerOffsetOf(H, L, bcfValue(c.ctUpOff)));
  } else {
    writeOffset(c.ctUpOff, column_cleat::upperOffsetFromLower(H, L, bcfValue(c.ctLowOff)));
  }
  // Writing the axis distance runs its handler, which with the recount held only refreshes the derived fields.
  writeOffset(c.ctDistAxes, column_cleat::axisDistanceOf(H, L, bcfValue(c.ctUpOff)));
}

void frmConAngBCF::txtUpOff_Change() { offsetRule(1); }
void frmConAngBCF::txtLowOff_Change() { offsetRule(2); }

void frmConAngBCF::txtDistAxes_Change() {
  if (!Conn) return;
  auto self = enterCall();
  auto& c = *Conn;
  if (RecountEnabled) {
    common::FlagOnExit<bool> back(RecountEnabled, false, true);
    if (eventsOn()) {
      const double H = BeamHeight();
      const double L = c.LeftPlate != 0 ? WebPlateWidth : bcfValue(c.ctLenFlAng);
      const double D = bcfValue(c.ctDistAxes);
      writeOffset(c.ctUpOff, column_cleat::upperOffsetOf(H, L, D));
      writeOffset(c.ctLowOff, column_cleat::lowerOffsetFromAxis(H, L, D));
    }
  }
  if (!eventsOn()) return;
  const double w = c.LeftPlate != 0 ? c.LeftPlateWidth : bcfValue(c.ctLenFlAng);
  const double fromAxis = cleatBelowBeamEdge(c.AbsSlaveH, w, bcfValue(c.ctDistAxes), AxisSign);
  writeEdgeDistance(c.cttxtBWUE, fromAxis + bcfValue(c.ctDistRowEdgeTW));
  writeEdgeDistance(c.cttxtColumnLeftUE, fromAxis + bcfValue(c.ctDistRowTWAng));
}

// The web cleats' length moves the two offsets about the axis distance it keeps: the upper one rounded to one
// decimal in both unit systems, the lower one the rest of the height by the offset rule (rounded to five decimals it
// showed and stored figures such as 92.32798 on a sloped beam, where every other rule gives one decimal). A bent plate
// is placed by its width: its length moves no offset.
void frmConAngBCF::txtLenFlAng_Change() {
  if (!Conn || Conn->LeftPlate != 0 || !RecountEnabled) return;
  auto self = enterCall();
  common::FlagOnExit<bool> back(RecountEnabled, false, true);
  if (!eventsOn()) return;
  auto& c = *Conn;
  const double H = BeamHeight();
  const double L = bcfValue(c.ctLenFlAng);
  const double U = common::DerivedLengthInRecount(column_cleat::upperOffsetOf(H, L, bcfValue(c.ctDistAxes)));
  common::writeLength(*c.ctUpOff, U, -1);
  c.ctUpOff->ControlEdited(false);
  writeOffset(c.ctLowOff, column_cleat::lowerOffsetOf(H, L, bcfValue(c.ctUpOff)));
  followOffsetClearOfSlope();
}

// The bolt lines that run along the web cleats follow a committed length.
void frmConAngBCF::txtLenFlAng_AfterUpdate() {
  if (!Conn || !eventsOn()) return;
  auto self = enterCall();
  if (Conn->LeftPlate != 0) {
    {
      // The recount for the new leg is no edge the user set: the columns clear of the fold still follow it.
      int16_t& marker = *boltLine(Line::CWCols).edited;
      common::FlagOnExit<int16_t> asItWas(marker, marker);
      edgeChanged(Line::CWCols, true);
    }
    holesClearOfFoldedLegs(CleatShapeOf(cboFlAng->Text()).height);
  } else {
    // The rows run along the cleat: the edges the user typed are kept, those the dialog proposed follow the length.
    common::extentChanged(boltLine(Line::WRows), gates());
    common::extentChanged(boltLine(Line::CWRows), gates());
  }
}

void frmConAngBCF::txtLen2FlAng_Change() {
  if (!Conn || !eventsOn() || Conn->LeftPlate == 0) return;
  {
    // The recount for the new leg is no edge the user set: the columns clear of the fold still follow it.
    int16_t& marker = *boltLine(Line::WCols).edited;
    common::FlagOnExit<int16_t> asItWas(marker, marker);
    edgeChanged(Line::WCols, true);
  }
  holesClearOfFoldedLegs(CleatShapeOf(cboFlAng->Text()).height);
  // The plate's leg on the beam reaches towards the sloped flanges: the offset clear of them follows it.
  followOffsetClearOfSlope();
}

// The gap moves the column edge measured from the beam end, whatever the events switch says.
void frmConAngBCF::txtGapProf_AfterUpdate() {
  if (!Conn) return;
  auto& c = *Conn;
  common::writeLength(*c.ctDistColEdgePrW, bcfValue(c.ctDistColEdgeLW) - bcfValue(c.ctGapProf), uniPrec);
  c.ctDistColEdgePrW->ControlEdited(false);
  // The beam's end moved against the columns proposed on its legs: they follow, as they follow a new section.
  if (eventsOn()) {
    holesClearOfHeels(false);
    holesClearOfHeels(true);
  }
}

void frmConAngBCF::holeEdited(int which) {
  if (!Conn || !eventsOn()) return;
  auto self = enterCall();
  // The column set's hole is cut in both cleats' legs on the column, each other set's in one cleat's leg on the beam.
  if (which != 1) holesClearOfHeels(false);
  if (which != 0) holesClearOfHeels(true);
  if (which == 1) followOffsetClearOfSlope();
  // A bent web cleat's holes keep off its bends and from under a leg folded over them.
  if (which != 1 && Conn->LeftPlate != 0) holesClearOfFoldedLegs(CleatShapeOf(cboFlAng->Text()).height);
}

// ---- the fields measured from the beam's edges ----

// Typed: the edge it stands for is written back, and that edge's recount must not overwrite what is being typed
// (web side), or writes the rounded value back (flange side).
void frmConAngBCF::beamEdgeFieldTyped(bool web, ParamPtr clZELM_ConAngBCF::*field, ParamPtr clZELM_ConAngBCF::*edge) {
  if (!Conn || !eventsOn() || EdgeSyncBusy) return;
  auto self = enterCall();
  auto& c = *Conn;
  // From the beam's edge to the cleat's: across the beam depth (off the axis distance) or the flange width.
  const double w = web ? (c.LeftPlate != 0 ? c.LeftPlateWidth : bcfValue(c.ctLenFlAng))
                       : (c.UpPlate != 0 ? c.UpPlateWidth : bcfValue(c.ctLenLowAng));
  const double S = web ? cleatBelowBeamEdge(c.AbsSlaveH, w, bcfValue(c.ctDistAxes), AxisSign)
                       : cleatBesideBeamEdge(c.AbsSlaveW, w);
  std::optional<common::FlagOnExit<bool>> editing;
  if (web) editing.emplace(EdgeEditBusy, true, false);
  common::writeLength(*(c.*edge), bcfValue(c.*field) - S, uniPrec);
  (c.*edge)->ControlEdited(false);
}

void frmConAngBCF::txtBWUE_Change() {
  beamEdgeFieldTyped(true, &clZELM_ConAngBCF::cttxtBWUE, &clZELM_ConAngBCF::ctDistRowEdgeTW);
}

void frmConAngBCF::txtColumnLeftUE_Change() {
  beamEdgeFieldTyped(true, &clZELM_ConAngBCF::cttxtColumnLeftUE, &clZELM_ConAngBCF::ctDistRowTWAng);
}

void frmConAngBCF::txtBFUE_Change() {
  beamEdgeFieldTyped(false, &clZELM_ConAngBCF::cttxtBFUE, &clZELM_ConAngBCF::ctDistRowEdgeTF);
}

void frmConAngBCF::txtColumnUpUE_Change() {
  beamEdgeFieldTyped(false, &clZELM_ConAngBCF::cttxtColumnUpUE, &clZELM_ConAngBCF::ctDistColRFAng);
}

// ---- the flange cleats' size and its check on curved members ----

void frmConAngBCF::flangeCleatSizeEdited(int16_t field, const ParamPtr& value,
                                         const std::function<void()>& dependent) {
  if (!Conn || KeyRepeatBusy) return;
  auto self = enterCall();
  KeyRepeatField = field;
  if (!eventsOn()) return;
  if (dependent) dependent();
  if (gFirstSide == 0 && gSecondSide == 0) return;
  value->ControlEdited(true);
  const std::string t = value->Value().toString();
  if (vb::IsNumeric(t) && vb::Val(t) != 0) restartKeyTimer();
}

void frmConAngBCF::txtLenBotAng_Change() {
  flangeCleatSizeEdited(1, Conn ? Conn->ctLenLowAng : nullptr, [this] {
    if (Conn->UpPlate != 0) {
      edgeChanged(Line::CFRows, false);
      // The leg on the column leans over the beam leg's columns where the fold is acute: they follow it.
      holesClearOfHeels(true);
    } else {
      common::extentChanged(boltLine(Line::FRows), gates());
      common::extentChanged(boltLine(Line::CFCols), gates());
    }
  });
}

void frmConAngBCF::txtLen2BotAng_Change() {
  flangeCleatSizeEdited(2, Conn ? Conn->cttxtLen2BotAng : nullptr, [this] {
    if (Conn->UpPlate == 0) return;
    edgeChanged(Line::FCols, true);
    // The leg on the beam leans over the column leg's rows where the fold is acute: they follow it.
    holesClearOfHeels(true);
  });
}

void frmConAngBCF::txtRBotAng_Change() {
  // The bend the holes keep off follows the radius.
  flangeCleatSizeEdited(3, Conn ? Conn->cttxtRBotAng : nullptr, [this] {
    if (Conn->UpPlate != 0) holesClearOfHeels(true);
  });
}

// One check per burst of edits on a curved member, 500 ms after the last: flange cleats that fit widen the bounds
// of the three size values (2 L1, 2 L2, half the smaller length); a failed check bounds the value edited last just
// below what it holds. The busy flag and the timer are given back on every way out, so a failing check can neither
// freeze the three fields nor tick for ever.
void frmConAngBCF::KeyTimer_Timer() {
  if (KeyRepeatBusy) return;
  auto self = enterCall();
  struct EndOfTick {
    frmConAngBCF& f;
    ~EndOfTick() {
      f.stopKeyTimer();
      forms::Screen::setMousePointer(forms::fmMousePointerDefault);
    }
  } endOfTick{*this};
  if (!Conn || !(chkUp->Value().toBool() || chkDown->Value().toBool())) return;
  common::FlagOnExit<bool> busy(KeyRepeatBusy, true, false);
  auto& c = *Conn;
  const double L2 = bcfValue(c.cttxtLen2BotAng);
  const double L1 = bcfValue(c.ctLenLowAng);
  const double R = bcfValue(c.cttxtRBotAng);
  // Set again under its new bound and shown anew, the value itself unchanged.
  auto writeBack = [this](const ParamPtr& p, const char* box) { RewriteThroughField(*p, text(box)); };
  const bool fits = checked(c.UpDownConObj)->CheckCleat(L2, L1, R);
  if (fits) {
    c.ctLenLowAng->UpperBound(Variant(2 * c.ctLenLowAng->NumericValue()), -1, -1);
    writeBack(c.ctLenLowAng, "txtLenBotAng");
    c.cttxtLen2BotAng->UpperBound(Variant(2 * c.cttxtLen2BotAng->NumericValue()), -1, -1);
    writeBack(c.cttxtLen2BotAng, "txtLen2BotAng");
    const double a = c.ctLenLowAng->NumericValue(), b = c.cttxtLen2BotAng->NumericValue();
    c.cttxtRBotAng->UpperBound(Variant((a < b ? a : b) / 2), -1, -1);
    writeBack(c.cttxtRBotAng, "txtRBotAng");
    return;
  }
  struct Edited {
    ParamPtr value;
    const char* box;
  };
  const Edited edited[] = {{c.ctLenLowAng, "txtLenBotAng"}, {c.cttxtLen2BotAng, "txtLen2BotAng"},
                           {c.cttxtRBotAng, "txtRBotAng"}};
  if (KeyRepeatField < 1 || KeyRepeatField > 3) return;
  const Edited& e = edited[KeyRepeatField - 1];
  e.value->UpperBound(Variant(e.value->NumericValue() - 1), -1, -1);
  writeBack(e.value, e.box);
}

}  // namespace tarnovell
