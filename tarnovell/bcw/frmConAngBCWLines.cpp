// The bolt lines of the four bolt groups: one set of rules (count, spacing list, edge pair, default split, spin
// buttons, position links) over eight line descriptions. What differs between the groups is a property of the line:
//   - column group (rows, columns): counts unbounded, the default split written with the events off, edge memory
//     LC/LD, edge rules guarded by CanUpdate; the rows' first edge drives txtColumnLeftUE;
//   - beam-web group: counts held to 1..100, the default split written with the events on (so the count ends at 2),
//     edge memory LB/LA; the rows' first edge drives txtBWUE, the columns' first edge the beam-end distance;
//   - groups F and U (flange cleats): counts held to 1..100, the default split with the events off and the second
//     edge the rest of the line, edge memory never reset, edge rules guarded by switching the events off, bounding
//     lengths asked of the catalogue on every run; F's first row edge drives
//     txtBFUE and its first column edge the profile distance, U's second column edge txtColumnUpUE.
// The web cleats' lines take the cleat kind and width the web-cleat section left (MainIsPlate, PlateWidthMain), not
// what a later flange-cleat section change wrote into the connection.
#include <algorithm>
#include <functional>
#include <vector>

#include "common/DrawingUnits.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "tarnovell/geometry/row_positions.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

enum class LineFamily { Column, BeamWeb, Flange };

struct frmConAngBCW::LineSpec {
  LineFamily family;
  forms::TextBox* count;
  ParamPtr first, list, second;
  int16_t* marker;
  std::function<double()> bound;          // what first edge + spacings + second edge fill
  std::function<double()> defaultLength;  // what the default split divides
  std::function<void()> afterFirst;       // the first edge's extra step (position link, end distance)
  std::function<void()> afterSecond;      // the second edge's extra step
};

void frmConAngBCW::CalcDefaultBoltsSpacing(com::Variant& first, com::Variant& spacing, com::Variant& second,
                                           const com::Variant& length) {
  common::CalcDefaultBoltsSpacing(first, spacing, second, length.toDouble(), common::InchesMeasurement(uniPVEX));
}

namespace {

struct FlangeSection {
  bool plate = false;
  double width = 0, height = 0;
};

FlangeSection flangeSection(const std::string& name) {
  auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
  catalogue->SelectByName(name);
  const int16_t code = catalogue->SectionTypeCode();
  return {IsBentPlateCode(code), catalogue->ScaleFactor() * catalogue->Width(),
          catalogue->ScaleFactor() * catalogue->Height()};
}

double flaggedValue(const frmConAngBCW::ParamPtr& p) {
  p->InputFlag(true);
  return p->NumericValue();
}

}  // namespace

frmConAngBCW::LineSpec frmConAngBCW::lineSpec(Line line) {
  auto& c = *Conn;
  auto webRows = [this] { return MainIsPlate ? PlateWidthMain : flaggedValue(Conn->ctLenAng); };
  auto lenAng = [this] { return flaggedValue(Conn->ctLenAng); };
  switch (line) {
    case Line::ColumnRows:
      return {LineFamily::Column, txtNumRows, c.ctDistRowEdgeT, c.ctDistRows, c.ctDistRowEdgeB, &LC, webRows, lenAng,
              [this] { webPositionLink(Conn->ctDistRowEdgeT, Conn->cttxtColumnLeftUE); }, nullptr};
    case Line::ColumnCols:
      return {LineFamily::Column, txtNumCol, c.ctDistColEdgeL, c.ctDistColM, c.ctDistColEdgeR, &LD,
              [this] { return MainIsPlate ? flaggedValue(Conn->ctLenAng) : WidAng2; }, [this] { return WidAng2; }, nullptr,
              nullptr};
    case Line::BeamRows:
      return {LineFamily::BeamWeb, txtNumRowsB, c.ctDistRowEdgeTB, c.ctDistRowsB, c.ctDistRowEdgeBB, &LB, webRows,
              lenAng, [this] { webPositionLink(Conn->ctDistRowEdgeTB, Conn->cttxtBWUE); }, nullptr};
    case Line::BeamCols:
      return {LineFamily::BeamWeb, txtNumColB, c.ctDistColEdgeLB, c.ctDistColMB, c.ctDistColEdgeRB, &LA,
              [this] { return MainIsPlate ? flaggedValue(Conn->cttxtLen2Ang) : WidAng; }, [this] { return WidAng; },
              [this] { beamEndDistance(); }, nullptr};
    case Line::FRows:
    case Line::FCols:
    case Line::URows:
    case Line::UCols: break;
  }
  // Groups F and U: the length comes from the flange cleats' section every time.
  const bool rows = line == Line::FRows || line == Line::URows;
  auto bound = [this, line] {
    const FlangeSection s = flangeSection(cboTypAngU->Text());
    const bool longLeg = chkLeng->isChecked();
    switch (line) {
      case Line::FCols: return s.plate ? flaggedValue(Conn->cttxtLen2AngU) : (longLeg ? s.width : s.height);
      case Line::FRows: return s.plate ? s.width : flaggedValue(Conn->cttxtLenAngU);
      case Line::UCols: return s.plate ? s.width : flaggedValue(Conn->cttxtLenAngU);
      default: return s.plate ? flaggedValue(Conn->cttxtLenAngU) : (longLeg ? s.height : s.width);
    }
  };
  if (line == Line::FRows)
    return {LineFamily::Flange, txtNumRowsF, c.cttxtRowEdgeTF, c.cttxtDistRowsF, c.cttxtRowEdgeBF, &KeyedEdgeF[0],
            bound, bound, [this] { flangePositionLink(Conn->cttxtRowEdgeTF, Conn->cttxtBFUE); }, nullptr};
  if (line == Line::FCols)
    return {LineFamily::Flange, txtNumColF, c.cttxtColEdgeLF, c.cttxtDistColMF, c.cttxtColEdgeRF, &KeyedEdgeF[1],
            bound, bound,
            [this] {
              auto& k = *Conn;
              k.cttxtColEdgeLF->InputFlag(true);
              k.ctGapProf->InputFlag(true);
              common::writeLength(*k.cttxtColEdgePrF, k.cttxtColEdgeLF->NumericValue() - k.ctGapProf->NumericValue(), uniPrec);
              k.cttxtColEdgePrF->InputFlag(false);
            },
            nullptr};
  if (rows)
    return {LineFamily::Flange, txtNumRowsU, c.cttxtRowEdgeTU, c.cttxtDistRowsU, c.cttxtRowEdgeBU, &KeyedEdgeU[0],
            bound, bound, nullptr, nullptr};
  // Its position is measured from the second edge, which a first edge typed (or the opening's recount) moves too:
  // left to the second edge's own handler, a new connection stored it empty and the next Update worked it out.
  const auto columnPosition = [this] { flangePositionLink(Conn->cttxtColEdgeRU, Conn->cttxtColumnUpUE); };
  return {LineFamily::Flange, txtNumColU, c.cttxtColEdgeLU, c.cttxtColEdgeMU, c.cttxtColEdgeRU, &KeyedEdgeU[1],
          bound, bound, columnPosition, columnPosition};
}

double frmConAngBCW::lineLength(Line line) { return lineSpec(line).bound(); }

common::BoltLine frmConAngBCW::countedLine(const LineSpec& l, Line line) {
  auto& c = *Conn;
  common::BoltLine counted;
  counted.count = l.count, counted.extent = l.bound, counted.edited = l.marker;
  counted.first = l.first, counted.list = l.list, counted.last = l.second;
  // Each line's holes as the generator cuts them: the web cleats' beam legs and the flange cleats' beam legs have
  // their own, the legs on the column the column set's.
  const ParamPtr& hole = l.family == LineFamily::BeamWeb                          ? c.ctHoleDiamB
                         : line == Line::FRows || line == Line::FCols ? c.cttxtHoleDiamF
                                                                      : c.ctHoleDiam;
  counted.hole = [hole] { return hole->NumericValue(); };
  return counted;
}

void frmConAngBCW::countChanged(Line line) {
  if (!Conn) return;
  auto self = enterCall();
  const LineSpec l = lineSpec(line);
  if (l.family != LineFamily::Column) {
    // Held to 1..100 whatever the events say; the clamped write runs this handler again on the held count.
    const double typed = vb::Val(l.count->Text());
    if (typed < 1 || typed > 100) {
      l.count->setValue(com::Variant(int16_t{typed < 1 ? int16_t{1} : int16_t{100}}));
      if (CanUpdate) listChanged(line);
      return;
    }
  }
  if (eventsOn()) {
    int16_t n = -1;
    l.list->InputFlag(true);
    (void)common::sumSpacingList(*l.list, n);
    if (n == -1) {
      if (!CanUpdate) return;
      CanUpdate = false;
      common::FlagOnExit<bool> reopen(CanUpdate, true);
      const bool eventsOffWhileWriting = l.family != LineFamily::BeamWeb;
      if (eventsOffWhileWriting) setEvents(false);
      struct EventsBack {
        frmConAngBCW& f;
        bool on;
        ~EventsBack() {
          if (on) f.setEvents(true);
        }
      } eventsBack{*this, eventsOffWhileWriting};
      const double length = l.defaultLength();
      com::Variant e1, s, e2;
      CalcDefaultBoltsSpacing(e1, s, e2, com::Variant(length));
      if (l.family == LineFamily::Flange) e2 = com::Variant(length - e1.toDouble() - s.toDouble());
      common::writeLength(*l.first, e1.toDouble(), uniPrec);
      common::writeLength(*l.list, s.toDouble(), uniPrec);
      common::writeLength(*l.second, e2.toDouble(), uniPrec);
      for (const auto& p : {l.first, l.list, l.second}) p->InputFlag(false);
      return;
    }
    const double first = l.first->NumericValue(), second = l.second->NumericValue();
    common::listFollowsCount(*l.count, *l.list, n);
    common::spreadWhereHolesBreakOut(countedLine(l, line), n, first, second, uniPrec);
  }
  if (CanUpdate) listChanged(line);
}

void frmConAngBCW::listChanged(Line line) {
  if (!Conn) return;
  auto self = enterCall();
  const LineSpec l = lineSpec(line);
  if (l.family == LineFamily::Flange) {
    if (!eventsOn()) return;
    CanUpdate = false;
    common::FlagOnExit<bool> reopen(CanUpdate, true);
    int16_t n = -1;
    l.list->InputFlag(true);
    double S = common::sumSpacingList(*l.list, n);
    const int16_t marker = *l.marker;
    if (marker == 1) S += flaggedValue(l.first);
    if (marker == 2) S += flaggedValue(l.second);
    double R = l.bound() - S;
    if (marker != 1 && marker != 2) R /= 2;
    if (marker != 1) {
      common::writeLength(*l.first, R, uniPrec);
      l.first->InputFlag(false);
    }
    if (marker != 2) {
      common::writeLength(*l.second, R, uniPrec);
      l.second->InputFlag(false);
    }
    l.count->setValue(com::Variant(static_cast<int16_t>(n + 2)));
    return;
  }
  CanUpdate = false;
  common::FlagOnExit<bool> reopen(CanUpdate, true);
  if (!eventsOn()) return;
  int16_t n = -1;
  l.list->InputFlag(true);
  const double S = common::sumSpacingList(*l.list, n);
  l.count->setValue(com::Variant(static_cast<int16_t>(n + 2)));
  const double R = l.bound() - S;
  switch (*l.marker) {
    case 1:
      common::writeLength(*l.second, R - flaggedValue(l.first), uniPrec);
      l.second->InputFlag(false);
      break;
    case 2:
      common::writeLength(*l.first, R - flaggedValue(l.second), uniPrec);
      l.first->InputFlag(false);
      break;
    default:
      common::writeLength(*l.second, R * 0.5, uniPrec);
      l.second->InputFlag(false);
      // Read back: whatever rounding the second edge took, the first edge takes up.
      common::writeLength(*l.first, R - flaggedValue(l.second), uniPrec);
      l.first->InputFlag(false);
      break;
  }
}

void frmConAngBCW::edgeChanged(Line line, bool first) {
  if (!Conn) return;
  auto self = enterCall();
  const LineSpec l = lineSpec(line);
  if (!eventsOn()) return;
  const ParamPtr& edge = first ? l.first : l.second;
  const ParamPtr& opposite = first ? l.second : l.first;
  if (l.family == LineFamily::Flange) {
    setEvents(false);
    struct EventsBack {
      frmConAngBCW& f;
      ~EventsBack() { f.setEvents(true); }
    } eventsBack{*this};
    int16_t n = -1;
    l.list->InputFlag(true);
    const double S = common::sumSpacingList(*l.list, n);
    common::writeLength(*opposite, l.bound() - (flaggedValue(edge) + S), uniPrec);
    opposite->InputFlag(false);
    if (first && l.afterFirst) l.afterFirst();
    if (!first && l.afterSecond) l.afterSecond();
    return;
  }
  if (CanUpdate) {
    CanUpdate = false;
    common::FlagOnExit<bool> reopen(CanUpdate, true);
    int16_t n = -1;
    l.list->InputFlag(true);
    const double S = common::sumSpacingList(*l.list, n);
    common::writeLength(*opposite, l.bound() - flaggedValue(edge) - S, uniPrec);
    opposite->InputFlag(false);
  }
  // The first edge's extra step runs also when another rule is writing.
  if (first && l.afterFirst) l.afterFirst();
  if (!first && l.afterSecond) l.afterSecond();
}

bool frmConAngBCW::usersLine(Line line) {
  const bool typed = (line == Line::ColumnCols && webColumnsTyped_[0].typed()) ||
                     (line == Line::BeamCols && webColumnsTyped_[1].typed());
  return typed || *lineSpec(line).marker != 0;
}

void frmConAngBCW::recountForNewLeg(Line line) {
  int16_t& marker = *lineSpec(line).marker;
  common::FlagOnExit<int16_t> asItWas(marker, marker);
  edgeChanged(line, true);
}

void frmConAngBCW::spinCount(Line line, int step) {
  if (!Conn) return;
  auto self = enterCall();
  forms::TextBox& box = *lineSpec(line).count;
  box.setText(vb::CStr(common::SteppedBoltCount(vb::Val(box.Text()), step, true)));
}

void frmConAngBCW::spinHole(forms::TextBox& box, int step) {
  box.setText(vb::CStr(vb::Val(box.Text()) + step));
}

// ---- position links and the beam-end distance ----

double frmConAngBCW::webPositionBase() {
  auto& c = *Conn;
  const double lw = MainIsPlate ? PlateWidthMain : flaggedValue(c.ctLenAng);
  return cleatBelowBeamEdge(c.AbsSlaveH, lw, flaggedValue(c.ctDistAxes), AxisSign);
}

double frmConAngBCW::flangePositionBase() {
  auto& c = *Conn;
  const double lf = UpIsPlate ? PlateWidthUp : flaggedValue(c.cttxtLenAngU);
  return cleatBesideBeamEdge(c.AbsSlaveW, lf);
}

void frmConAngBCW::webPositionLink(const ParamPtr& edge, const ParamPtr& position) {
  if (EdgeLock) return;
  UELock = true;
  common::FlagOnExit<bool> unlock(UELock, false);
  common::writeLength(*position, webPositionBase() + flaggedValue(edge), uniPrec);
  position->InputFlag(false);
}

void frmConAngBCW::flangePositionLink(const ParamPtr& edge, const ParamPtr& position) {
  UELock = true;
  common::FlagOnExit<bool> unlock(UELock, false);
  common::writeLength(*position, flaggedValue(edge) + flangePositionBase(), uniPrec);
  position->InputFlag(false);
}

// The columns a new angle proposes on the beam stand across its leg from the heel, and the beam's end stands the gap
// from the heel: on a narrow leg (the inch gap 0.5 with a metric 50 leg's columns 0.49 from the heel; an L3X3's flange
// columns 0.75 from the heel, 0.25 past the beam's end with a 0.56 hole) the near hole is cut across the beam's end.
// One column fewer, centred on the leg, holds; where a wide gap leaves even that one across the end (20 on a 50 leg),
// it stands in the middle of the beam's part of the leg. A rolled angle's columns on either leg also stay off its
// root, beside the other leg (an L 50x5 is flat from 12 from the heel: an 18 hole's centre needs 21, where the
// default columns stand 13 and 37 from it). The flange cleats' rows on the column are measured from the toe first:
// their second edge stands at the heel.
void frmConAngBCW::holesClearOfHeels(bool flange) {
  auto& c = *Conn;
  // A flange cleat folded from plate keeps its holes off the bend of the sharper of its two folds, and from under its
  // other leg where that fold is acute; a web cleat folded from plate off its bend.
  const CleatShape shape = flange ? FoldedAt(CleatShapeOf(cboTypAngU->Text()), c.FlangeFoldOpening(),
                                             flaggedValue(c.cttxtRAngU))
                                  : FoldedAt(CleatShapeOf(cboTypAng->Text()),
                                             c.AcuteFoldOfPair(chkLeft->isChecked()).opening, flaggedValue(c.cttxtRAng));
  const auto clearOf = [&](bool onBeam) {
    return LegClearFromHeel(shape, flange ? flaggedValue(onBeam ? c.cttxtLenAngU : c.cttxtLen2AngU) : 0.0);
  };
  struct Leg {
    Line line;
    const ParamPtr* gap;  // the beam's end; none on the column
    HoleSet holes;
    bool firstAtHeel;
    common::HeldBackBolts& held;
  };
  const Leg legs[] = {
      {flange ? Line::FCols : Line::BeamCols, flange ? &c.ctGapProf : &c.ctGap3,
       flange ? HoleSet::BeamFlange : HoleSet::BeamWeb, true, heldBackColumns_[flange ? 1 : 0]},
      {flange ? Line::URows : Line::ColumnCols, nullptr, flange ? HoleSet::ColumnFlange : HoleSet::ColumnWeb, !flange,
       heldBackColumnLeg_[flange ? 1 : 0]}};
  for (const Leg& leg : legs) {
    const LineSpec l = lineSpec(leg.line);
    const ParamPtr& heel = leg.firstAtHeel ? l.first : l.second;
    const ParamPtr& toe = leg.firstAtHeel ? l.second : l.first;
    common::holesClearOfMemberEnd(
        *l.count,
        [&] {
          return common::LineAtMemberEnd{flaggedValue(heel), flaggedValue(toe),
                                         std::max(leg.gap ? flaggedValue(*leg.gap) : 0.0, clearOf(leg.gap != nullptr)),
                                         acrossLegHole(leg.holes).width(), l.bound()};
        },
        [&](double nearEdge) {
          common::writeLength(*heel, nearEdge, uniPrec);
          heel->InputFlag(false);
          *l.marker = 0;
        },
        common::InchesMeasurement(uniPVEX), usersLine(leg.line), leg.held);
  }
}

common::LineHole frmConAngBCW::acrossLegHole(HoleSet set) {
  auto& c = *Conn;
  struct Set {
    const ParamPtr& hole;
    forms::CheckBox* slotted;
    forms::TextBox *length, *rotation;
  };
  const Set sets[] = {{c.ctHoleDiamB, chkSlotBeamWeb, txtSlotBeamWeb, txtRotateBeamWeb},
                      {c.cttxtHoleDiamF, chkSlotBeamFlange, txtSlotBeamFlange, txtRotateBeamFlange},
                      {c.ctHoleDiam, chkSlotBeamColW, txtSlotBeamColW, txtRotateBeamColW},
                      {c.ctHoleDiam, chkSlotBeamColF, txtSlotBeamColF, txtRotateBeamColF}};
  const Set& s = sets[static_cast<int>(set)];
  return common::SlottedLineHole(s.hole->NumericValue(), s.slotted->isChecked() ? vb::Val(s.length->Text()) : 0.0,
                                 vb::Val(s.rotation->Text()), true);
}

void frmConAngBCW::holesClearOfFoldedLegs() {
  auto& c = *Conn;
  const CleatShape shape = CleatShapeOf(cboTypAng->Text());
  if (!shape.folded) return;
  const double thickness = shape.height;
  const common::AcuteFold fold = c.AcuteFoldOfPair(chkLeft->isChecked());
  // The column bolts of each cleat from its own heel; the beam's through both from the heel of the cleat laid on.
  // Either stands past the bends as well (common::FoldBendsOf).
  const common::FoldBends bends = common::FoldBendsOf(fold, flaggedValue(c.cttxtRAng), thickness);
  const LineSpec column = lineSpec(Line::ColumnCols), beam = lineSpec(Line::BeamCols);
  column_cleat::HolesClearOfFoldedLegs(
      fold, thickness,
      {{*column.count, column.first, column.second, c.ctHoleDiam, c.ctLenAng, c.cttxtLen2Ang, 0, 0, *column.marker,
        heldBackFolded_[0], bends.own, usersLine(Line::ColumnCols)},
       {*beam.count, beam.first, beam.second, c.ctHoleDiamB, c.cttxtLen2Ang, c.ctLenAng, fold.ahead, fold.behind,
        *beam.marker, heldBackFolded_[1], bends.through, usersLine(Line::BeamCols)}},
      uniPrec, common::InchesMeasurement(uniPVEX));
}

void frmConAngBCW::beamEndDistance() {
  auto& c = *Conn;
  c.ctGapProf->InputFlag(true);
  common::writeLength(*c.ctDistColEdgePrF, flaggedValue(c.ctDistColEdgeLB) - flaggedValue(c.ctGap3), uniPrec);
  c.ctDistColEdgePrF->InputFlag(false);
}

}  // namespace tarnovell
