// The eight bolt lines: a count with its spin button, a first edge, a spacing list and a second edge that fill the
// length the line lies over. One set of handlers serves all eight; where the lines differ, the difference is a
// property of the line (see BoltLine), not a handler of its own.
#include <optional>
#include <string>
#include <vector>

#include "common/DrawingUnits.h"
#include "host/ZeLMSectionCatalogue.h"
#include "tarnovell/bbw2/bbw2_cleat_level.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/frmConAngBBW2Parts.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"

namespace tarnovell {

using com::checked;

namespace {

struct ParsedList {
  std::vector<double> d;
  int16_t k = -1;
  double sum = 0;
};

ParsedList parseList(host::ZeLMParamValue& list) {
  ParsedList p;
  list.FromControl(true);
  list.ParseSpacingList(com::Variant(list.Value().toString()), p.d, p.k);
  for (int i = 0; i <= p.k && i < static_cast<int>(p.d.size()); ++i) p.sum += p.d[i];
  return p;
}

// A list value that is empty or the number 0 stands for one bolt.
bool listIsOneBolt(host::ZeLMParamValue& list) {
  std::string v = list.Value().toString();
  v.erase(0, v.find_first_not_of(' '));
  v.erase(v.find_last_not_of(' ') + 1);
  return v.empty() || (vb::IsNumeric(v) && vb::Val(v) == 0);
}

}  // namespace

frmConAngBBW2::CleatSection frmConAngBBW2::cleatSection(int beam) {
  CleatSection s;
  forms::ComboBox* combo = beam == 1 ? cboFirstProfileType : cboSecondProfileType;
  auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  try {
    catalogue->SelectByName(combo->Text());
  } catch (const com::ComError&) {
    // The host refuses a name its catalogue does not know: such a cleat counts as an angle of no size.
    com::Err().Clear();
    return s;
  }
  const int16_t code = catalogue->SectionTypeCode();
  s.plate = IsBentPlateCode(code);
  s.scale = catalogue->ScaleFactor();
  s.height = catalogue->Height();
  s.width = catalogue->Width();
  return s;
}

frmConAngBBW2::BoltLine frmConAngBBW2::line(Line which) {
  auto& c = *checked(Conn);
  BoltLine l;
  l.which = which;
  switch (which) {
    case Line::FirstCol:
      l.count = txtColFirst, l.countParam = c.cttxtColFirst, l.first = c.cttxtFirstColLeft;
      l.list = c.cttxtFirstColMidle, l.second = c.cttxtFirstColRight, l.listBox = txtFirstColMidle;
      l.memory = &LastEdgeFirst[1], l.column = true, l.distanceBeam = 1;
      break;
    case Line::SecondCol:
      l.count = txtColSecond, l.countParam = c.cttxtColSecond, l.first = c.cttxtSecondColLeft;
      l.list = c.cttxtSecondColMiddle, l.second = c.cttxtSecondColRight, l.listBox = txtSecondColMiddle;
      l.memory = &LastEdgeSecond[1], l.column = true, l.oneBoltByText = true, l.distanceBeam = 2;
      break;
    case Line::FirstRow:
      l.count = txtRowFirst, l.countParam = c.cttxtRowFirst, l.first = c.cttxtFirstRowUp;
      l.list = c.cttxtFirstRowMiddle, l.second = c.cttxtFirstRowDown, l.listBox = txtFirstRowMiddle;
      l.memory = &LastEdgeFirst[0], l.upper = c.cttxtUpperEdgeSecond1;
      break;
    case Line::SecondRow:
      l.count = txtRowSecond, l.countParam = c.cttxtRowSecond, l.first = c.cttxtSecondRowUp;
      l.list = c.cttxtSecondRowMiddle, l.second = c.cttxtSecondRowLow, l.listBox = txtSecondRowMiddle;
      l.memory = &LastEdgeSecond[0], l.upper = c.cttxtUpperEdgeSecond2;
      l.upperRounded = true, l.upperKeepsEvents = true;
      break;
    case Line::MainColL:
      l.count = txtColMain, l.countParam = c.cttxtColMain, l.first = c.cttxtMainColLeftLC;
      l.list = c.cttxtMainColMidleLC, l.second = c.cttxtMainColRightLC, l.listBox = txtMainColMidleLC;
      l.memory = &LastEdgeMain[1], l.column = true;
      break;
    case Line::MainColR:
      l.count = txtColMainR, l.countParam = c.cttxtColMainR, l.first = c.cttxtMainColLeftRC;
      l.list = c.cttxtMainColMidleRC, l.second = c.cttxtMainColRightRC, l.listBox = txtMainColMidleRC;
      l.memory = &LastEdgeMain[3], l.column = true;
      break;
    case Line::MainRowL:
      l.count = txtRowMain, l.first = c.cttxtMainRowUpLC, l.list = c.cttxtMainRowMiddleLC;
      l.second = c.cttxtMainRowLowLC, l.listBox = txtMainRowMiddleLC, l.memory = &LastEdgeMain[0];
      l.upper = c.cttxtUpperEdgeMainL;
      break;
    case Line::MainRowR:
      l.count = txtRowMainR, l.first = c.cttxtMainRowUpRC, l.list = c.cttxtMainRowMiddleRC;
      l.second = c.cttxtMainRowLowRC, l.listBox = txtMainRowMiddleRC, l.memory = &LastEdgeMain[2];
      l.upper = c.cttxtUpperEdgeMainR;
      break;
  }
  return l;
}

common::TypedFields* frmConAngBBW2::columnFields(Line which) {
  switch (which) {
    case Line::FirstCol:
      return &columnsTyped_[0];
    case Line::SecondCol:
      return &columnsTyped_[1];
    case Line::MainColL:
      return &columnsTyped_[2];
    case Line::MainColR:
      return &columnsTyped_[3];
    default:
      return nullptr;
  }
}

bool frmConAngBBW2::columnsTyped(Line which) {
  const common::TypedFields* typed = columnFields(which);
  return *line(which).memory != 0 || (typed && typed->typed());
}

double frmConAngBBW2::lineLength(Line which) {
  auto& c = *checked(Conn);
  // A side's main-beam lines lie on the cleat its group is laid over: the first beam's where it has one on that side.
  const int lengthBeam = mainLinesBeam(which == Line::MainColL || which == Line::MainRowL);
  auto take = [](const ParamPtr& p) {
    p->FromControl(true);
    return p->NumericValue();
  };
  switch (which) {
    case Line::FirstCol:
    case Line::SecondCol: {
      const int beam = which == Line::FirstCol ? 1 : 2;
      const CleatSection s = cleatSection(beam);
      if (s.plate) return take(beam == 1 ? c.cttxtFirstL1 : c.cttxtSecondL1);
      const int16_t angle = beam == 1 ? c.flgAngPlL : c.flgAngPlR;
      return chkLeng->isChecked() && angle != 0 ? s.scale * s.width : s.scale * s.height;
    }
    case Line::FirstRow:
    case Line::SecondRow: {
      const int beam = which == Line::FirstRow ? 1 : 2;
      const CleatSection s = cleatSection(beam);
      if (s.plate) return s.scale * s.width;
      return take(beam == 1 ? c.cttxtFirstL1 : c.cttxtSecondL1);
    }
    case Line::MainColL:
    case Line::MainColR:
      return mainLegOf(lengthBeam);
    case Line::MainRowL:
    case Line::MainRowR: {
      const CleatSection s = cleatSection(lengthBeam);
      if (s.plate) return s.scale * s.width;
      return (lengthBeam == 1 ? c.cttxtFirstL1 : c.cttxtSecondL1)->NumericValue();
    }
  }
  return 0;
}

int frmConAngBBW2::mainLinesBeam(bool left) {
  const bool firstHere = (left ? chkFirstSlaveLeft : chkFirstSlaveRight)->isChecked();
  const bool secondHere = (left ? chkSecondSlaveLeft : chkSecondSlaveRight)->isChecked();
  // A side without a cleat bolts nothing: its lines keep to the beam the other side's lines lie on.
  if (!firstHere && !secondHere)
    return chkFirstSlaveLeft->isChecked() || chkFirstSlaveRight->isChecked() ? 1 : 2;
  return bbw2::mainLinesLieOn(firstHere, secondHere);
}

double frmConAngBBW2::mainLegOf(int beam) {
  auto& c = *checked(Conn);
  const CleatSection s = cleatSection(beam);
  if (s.plate) {
    const ParamPtr& l2 = beam == 1 ? c.cttxtFirstL2 : c.cttxtSecondL2;
    l2->FromControl(true);
    return l2->NumericValue();
  }
  return chkLeng->isChecked() && (beam == 1 ? c.flgAngPlL : c.flgAngPlR) != 0 ? s.scale * s.height
                                                                              : s.scale * s.width;
}

std::optional<double> frmConAngBBW2::mainColumnBand(Line which) {
  if (which != Line::MainColL && which != Line::MainColR) return std::nullopt;
  const bool left = which == Line::MainColL;
  if (!(left ? chkFirstSlaveLeft : chkFirstSlaveRight)->isChecked() ||
      !(left ? chkSecondSlaveLeft : chkSecondSlaveRight)->isChecked())
    return std::nullopt;
  const double own = mainLegOf(1);
  const double band = checked(Conn)->SecondHeelBeyondFirst() + mainLegOf(2);
  if (!(band > 0 && band < own)) return std::nullopt;
  return band;
}

void frmConAngBBW2::CalcDefaultBoltsSpacing(double& left, double& middle, double& right, double L) {
  com::Variant l, m, r;
  common::CalcDefaultBoltsSpacing(l, m, r, L, common::InchesMeasurement(uniPVEX));
  left = l.toDouble();
  middle = m.toDouble();
  right = r.toDouble();
}

common::BoltLine frmConAngBBW2::engineLine(const BoltLine& l) {
  common::BoltLine e;
  e.count = l.count;
  e.first = l.first;
  e.list = l.list;
  e.last = l.second;
  const Line which = l.which;
  e.extent = [this, which] { return lineLength(which); };
  // The memory is the keys' alone: a computed or typed edge does not set it.
  e.edited = nullptr;
  if (l.column) e.writeEdge = [this](host::ZeLMParamValue& edge, double v) { writeLength(edge, v, true); };
  // One bolt more spreads the line where a copy of its last distance would cut its end holes across the cleat.
  auto& c = *checked(Conn);
  const ParamPtr hole = which == Line::FirstCol || which == Line::FirstRow     ? c.cttxtHoleDiamFirst
                        : which == Line::SecondCol || which == Line::SecondRow ? c.cttxtHoleDiamSecond
                                                                               : c.cttxtHoleDiamMain;
  e.hole = [hole] {
    hole->FromControl(true);
    return hole->NumericValue();
  };
  return e;
}

void frmConAngBBW2::countChanged(Line which) {
  const BoltLine l = line(which);
  // The count rule of the shared engine; the middle-list flag is its edge gate: while a list handler runs (or the
  // default layout is written) a count change writes no default layout and does not call the list handler back.
  int16_t countGate = -1;
  const common::BoltLineGates gates{countGate, bMiddleIdle, [this] { return eventsOn(); }, uniPrec,
                                    common::InchesMeasurement(uniPVEX)};
  if (common::boltCountChanged(engineLine(l), gates) && bMiddleIdle != 0) middleChanged(which);
}

void frmConAngBBW2::spin(Line which, int step) { common::stepBoltCount(*line(which).count, step); }

void frmConAngBBW2::middleChanged(Line which) {
  if (!eventsOn()) return;
  common::FlagOnExit<int16_t> idle(bMiddleIdle, 0, -1);
  const BoltLine l = line(which);
  ParsedList p = parseList(*l.list);
  double S = p.sum;
  const uint8_t m = *l.memory;
  auto kept = [&]() -> double {
    if (m == 1) {
      l.first->FromControl(true);
      return l.first->NumericValue();
    }
    if (m == 2) {
      l.second->FromControl(true);
      return l.second->NumericValue();
    }
    return 0;
  };
  S += kept();
  const double len = lineLength(which);
  // Where a main-beam column line must keep to the band both beams' legs cover (below): 0 where it need not.
  const double band = m != 1 && m != 2 ? mainColumnBand(which).value_or(0.0) : 0.0;
  if (l.column && bSectionChange != 0) {
    const double mid = vb::Round(0.5 * (band > 0 ? band : len), uniPrec);
    l.list->Text(com::Variant(mid));
    l.list->FromControl(false);
    p.k = 0;
    S = mid + kept();
  }
  double R = len - S;
  if (m != 1 && m != 2) R /= 2;
  // With both beams' cleats on its side a main-beam column line, laid over the first beam's leg from its heel (the
  // left line by its last edge, the right one by its first, as the generator hands them to the bolting), passes
  // through the second beam's leg too: its bolts are centred on the band both legs cover, and the far edge takes the
  // rest of the first leg. Centred on the first leg alone, an L 90x9 beside an L 50x5 put them 2.5 past the smaller
  // leg's toe.
  double heelEdge = R, farEdge = R;
  if (band > 0 && S <= band) {
    heelEdge = (band - S) / 2;
    farEdge = len - S - heelEdge;
  }
  const bool heelFirst = which == Line::MainColR;
  if (m != 1) {
    writeLength(*l.first, heelFirst ? heelEdge : farEdge, l.column);
    l.first->FromControl(false);
  }
  if (m != 2) {
    writeLength(*l.second, heelFirst ? farEdge : heelEdge, l.column);
    l.second->FromControl(false);
  }
  const bool oneBolt = l.oneBoltByText ? vb::Val(l.listBox->Text()) == 0 : listIsOneBolt(*l.list);
  if (oneBolt) {
    l.count->setText("1");
  } else {
    EventsOffScope quiet(EventSwitch, bSectionChange != 0);
    l.count->setText(std::to_string(p.k + 2));
    if (l.countParam) l.countParam->FromControl(true);
  }
}

void frmConAngBBW2::firstEdgeChanged(Line which) {
  if (!eventsOn()) return;
  const BoltLine l = line(which);
  {
    EventsOffScope quiet(EventSwitch);
    common::edgeTyped(engineLine(l), true, uniPrec);
    showUpperEdge(which);
  }
  if (l.distanceBeam != 0) RecountDistToLastCol(l.distanceBeam);
}

void frmConAngBBW2::secondEdgeChanged(Line which) {
  if (!eventsOn()) return;
  const BoltLine l = line(which);
  {
    EventsOffScope quiet(EventSwitch);
    common::edgeTyped(engineLine(l), false, uniPrec);
    // A last edge typed moves the first edge with the events off: the upper edge shown beside it follows here, or
    // the set stored the position before the edit and the next Update stored another (80, then 60).
    showUpperEdge(which);
  }
  if (l.distanceBeam != 0) RecountDistToLastCol(l.distanceBeam);
}

void frmConAngBBW2::showUpperEdge(Line which) {
  const BoltLine l = line(which);
  if (!l.upper || bUpperEdgeBusy != 0) return;
  common::FlagOnExit<int16_t> recount(bUpperEdgeRecount, -1, 0);
  l.first->FromControl(true);
  const double U = l.first->NumericValue() + levelOffset(levelBeam(which));
  writeLength(*l.upper, U, l.upperRounded);
  l.upper->FromControl(false);
}

int frmConAngBBW2::levelBeam(Line which) {
  if (which == Line::FirstRow) return 1;
  if (which == Line::SecondRow) return 2;
  if (which == Line::MainRowL)
    return bbw2::mainLinesLieOn(chkFirstSlaveLeft->isChecked(), chkSecondSlaveLeft->isChecked());
  return bbw2::mainLinesLieOn(chkFirstSlaveRight->isChecked(), chkSecondSlaveRight->isChecked());
}

void frmConAngBBW2::upperEdgeChanged(Line which) {
  if (!eventsOn() || bUpperEdgeRecount != 0) return;
  const BoltLine l = line(which);
  if (!l.upper) return;
  EventsOffScope quiet(EventSwitch, !l.upperKeepsEvents);
  l.upper->FromControl(true);
  const double first = l.upper->NumericValue() - levelOffset(levelBeam(which));
  l.first->SetNumericValue(com::Variant(first), uniPrec);
  {
    common::FlagOnExit<int16_t> busy(bUpperEdgeBusy, -1, 0);
    l.first->FromControl(false);
  }
  if (!l.upperKeepsEvents) {
    // The last-row distance follows as well: the generator lays mirrored groups from it, so a line that does not
    // add up to its length would put bolts where the dialog does not show them.
    const ParsedList p = parseList(*l.list);
    l.second->SetNumericValue(com::Variant(lineLength(which) - (first + p.sum)), uniPrec);
    l.second->FromControl(false);
  }
}

void frmConAngBBW2::edgeKeyed(Line which, uint8_t edge) { *line(which).memory = edge; }

void frmConAngBBW2::CheckBoltMap() {
  auto& c = *checked(Conn);
  c.cttxtMainRowUpRC->FromControl(true);
  c.cttxtMainRowMiddleRC->FromControl(true);
  c.cttxtMainRowLowRC->FromControl(true);
  // The list as its box shows it, read with the list parameter's parser.
  std::vector<double> d;
  int16_t k = -1;
  c.cttxtMainRowMiddleRC->ParseSpacingList(com::Variant(txtMainRowMiddleRC->Text()), d, k);
  double S = 0;
  for (int i = 0; i <= k && i < static_cast<int>(d.size()); ++i) S += d[i];
  const double T = c.cttxtMainRowUpRC->NumericValue() + S + c.cttxtMainRowLowRC->NumericValue();
  if (lineLength(Line::MainRowR) != T) txtMainRowMiddleRC_Change();
}

double frmConAngBBW2::levelOffset(int beam) {
  auto& c = *checked(Conn);
  auto& a = *checked(Accessor);
  const bool first = beam == 1;
  const ParamPtr& l1 = first ? c.cttxtFirstL1 : c.cttxtSecondL1;
  const ParamPtr& axis = first ? c.cttxtFirstAxisOffset : c.cttxtSecondAxisOffset;
  // A bent plate's height as the last recount of its place took it from the section.
  std::optional<double> plateHeight;
  if ((first ? FirstCleatIsPlate : SecondCleatIsPlate) != 0) plateHeight = first ? FirstCleatHeight : SecondCleatHeight;
  const double C = bbw2::cleatHeight(plateHeight, [&] {
    l1->FromControl(true);
    return l1->NumericValue();
  });
  axis->FromControl(true);
  const double A = axis->NumericValue();
  const double s = first ? FirstSlaveDir : SecondSlaveDir;
  // The upper edges are measured from the secondary beam's top, so the base is its depth where it meets the main
  // beam (its section height stretched by its slope), as BBW measures them; its width would put every row too high
  // by half the difference.
  const double W = first ? a.AbsFirstSlaveH : a.AbsSecondSlaveH;
  const double O = first ? a.Slave1Offset : a.Slave2Offset;
  return bbw2::rowLevel(s, A, W, C, O);
}

}  // namespace tarnovell
