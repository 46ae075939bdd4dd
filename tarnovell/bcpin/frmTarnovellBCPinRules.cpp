// The dialog's field rules: bolt rows along the angle, the bolt line across its leg, the end plate's height and
// width, the gap against spacer and support, the bolt and hole diameters, the lists and presets. Every guard and the
// events switch are given back on every way out, a failing host call included, so the dialog never goes dead.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/bcpin/frmTarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogReturn.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/dialog_lists.h"

namespace tarnovell {

using com::checked;
using com::Variant;

namespace {

// Writes a derived value and marks it as the program's.
void pinWrite(const ParamPtr& p, double v, int16_t precision) {
  p->SetNumericValue(Variant(v), precision);
  p->Edited(false);
}
double pinRead(const ParamPtr& p) {
  p->Edited(true);
  return p->NumericValue();
}

// The events switch off for a rule's own writes and on again however the rule ends.
class EventsOffForRule {
 public:
  explicit EventsOffForRule(frmTarnovellBCPin& d) : d_(d) { checked(d_.EventSwitch)->EventsEnabled(false); }
  ~EventsOffForRule() {
    try {
      if (d_.EventSwitch) d_.EventSwitch->EventsEnabled(true);
    } catch (...) {
    }
  }

 private:
  frmTarnovellBCPin& d_;
};

}  // namespace

void frmTarnovellBCPin::eventsOff() { checked(EventSwitch)->EventsEnabled(false); }
void frmTarnovellBCPin::eventsOnAgain() { checked(EventSwitch)->EventsEnabled(true); }

// ---- bolt rows ----

void frmTarnovellBCPin::CalcDefaultBoltsSpacing(Variant& first, Variant& middle, Variant& last, const Variant& dist) {
  common::CalcDefaultBoltsSpacing(first, middle, last, dist.toDouble(), common::InchesMeasurement(uniPVEX));
}

void frmTarnovellBCPin::txtRowMidle_Change() {
  if (!eventsOn()) return;
  common::FlagOnExit<int16_t> free(bRowMidleFree, 0, -1);
  int16_t n = -1;
  Conn->cttxtRowMidle->Edited(true);
  double S = common::sumSpacingList(*Conn->cttxtRowMidle, n);
  if (EditedEdge[0] == 1) S += pinRead(Conn->cttxtRowUp);
  if (EditedEdge[0] == 2) S += pinRead(Conn->cttxtRowDown);
  double rest = pinRead(Conn->cttxtAngleLenght) - S;
  if (EditedEdge[0] != 1 && EditedEdge[0] != 2) rest /= 2;
  if (EditedEdge[0] != 1) pinWrite(Conn->cttxtRowUp, rest, uniPrec);
  if (EditedEdge[0] != 2) pinWrite(Conn->cttxtRowDown, rest, uniPrec);
  txtRows->setText(vb::Val(Conn->cttxtRowMidle->Value().toString()) != 0 ? std::to_string(n + 2) : "1");
}

// The rows as the dialog opens. A new connection's are laid centred on the angle (its binding's L/4, L/4, L/2 are
// provisional). A stored connection's edges that fill the angle with the spacings stay where the connection was
// built (the upper one kept as if typed, the lower one the remainder it already is); a line that does not fill it is
// laid again, the remainder shared equally. Opening a connection and OK moves no bolt. Every later showing (after
// Hide, Match properties, the bolt settings) keeps rows that fill the angle: they are the user's or a stored set's.
void frmTarnovellBCPin::settleRowsAtOpening() {
  if (bActivated == 0 && Conn->ConnectId == 0) {
    centreRowsAsShown();
    return;
  }
  int16_t n = -1;
  const double S = common::sumSpacingList(*Conn->cttxtRowMidle, n);
  const double filled = Conn->cttxtRowUp->NumericValue() + S + Conn->cttxtRowDown->NumericValue();
  const bool fills = std::abs(filled - Conn->cttxtAngleLenght->NumericValue()) < 1e-6;
  common::FlagOnExit<uint8_t> keyed(EditedEdge[0], fills ? uint8_t{1} : EditedEdge[0], EditedEdge[0]);
  txtRowMidle_Change();
}

// The two edges share what the angle leaves after the spacings, each figure as its box shows it, so that the three
// boxes add up to the angle shown: the upper edge takes the lower half at the display precision, the lower edge the
// rest (330 and "83": 123 and 124). Both rounded to the half would add up to one step more than the angle. The angle
// and the spacings are taken as their boxes show them (330.35 shown "330" is built 330), so the rows fill the angle
// built and a later Modify finds them filling it. The events stay off: the edge rules would answer with the
// unrounded figures behind the boxes.
void frmTarnovellBCPin::centreRowsAsShown() {
  common::FlagOnExit<int16_t> free(bRowMidleFree, 0, -1);
  EventsOffForRule off(*this);
  Conn->cttxtAngleLenght->HoldDisplay(true);
  Conn->cttxtRowMidle->HoldDisplay(true);
  std::vector<double> d;
  int16_t n = -1;
  Conn->cttxtRowMidle->ParseSpacingList(Conn->cttxtRowMidle->Value(), d, n);
  double S = 0;
  for (int16_t i = 0; i <= n && i < static_cast<int16_t>(d.size()); ++i) S += d[i];
  const double angle = Conn->cttxtAngleLenght->NumericValue();
  const double rest = angle - S;
  const double step = std::pow(10.0, -uniPrec);
  const double steps = vb::Round(rest / step, 0);
  double up = rest / 2, down = rest / 2;
  if (std::fabs(steps * step - rest) < 1e-9) {
    // The rest is a whole number of display steps: split it in steps, the odd one below.
    up = vb::Round(std::floor(steps / 2) * step, uniPrec);
    down = vb::Round((steps - std::floor(steps / 2)) * step, uniPrec);
  }
  // Centred rows that would stand their washers and nuts on a part of the beam crossing the end plate's other face
  // (the web of a beam rolled a quarter turn runs across their middle) move to the nearest edge that clears it.
  std::vector<double> spacings;
  for (int16_t i = 0; i <= n && i < static_cast<int16_t>(d.size()); ++i) spacings.push_back(d[i]);
  const auto into = Conn->RowEdgesIntoBeam(Conn->cttxtAngleToUpper->NumericValue(), spacings,
                                           Conn->cttxtColRight->NumericValue(), Conn->cttxtHoleDiam->NumericValue(),
                                           Conn->ctcboBoltDiamBC->NumericValue());
  for (const clZELM_TarnovellBCPin::RowStretch& s : into)
    if (up > s.from + 1e-9 && up < s.to - 1e-9) {
      if (const auto clear = clZELM_TarnovellBCPin::RowEdgeClearOfBeam(up, into, spacings, angle,
                                                                        Conn->cttxtHoleDiam->NumericValue())) {
        up = *clear;
        down = vb::Round(rest - up, uniPrec);
      }
      break;
    }
  Conn->cttxtRowMidle->Edited(false);
  pinWrite(Conn->cttxtRowUp, up, uniPrec);
  pinWrite(Conn->cttxtRowDown, down, uniPrec);
  txtRows->setText(vb::Val(Conn->cttxtRowMidle->Value().toString()) != 0 ? std::to_string(n + 2) : "1");
}

// A row edge typed in: the other edge takes what the angle's length leaves after it and the spacings. Only the
// lower edge's rule marks the length as the user's.
void frmTarnovellBCPin::rowEdgeChanged(const ParamPtr& typed, const ParamPtr& other, bool markLength) {
  if (!eventsOn()) return;
  EventsOffForRule off(*this);
  int16_t n = -1;
  Conn->cttxtRowMidle->Edited(true);
  const double S = common::sumSpacingList(*Conn->cttxtRowMidle, n);
  const double L = markLength ? pinRead(Conn->cttxtAngleLenght) : Conn->cttxtAngleLenght->NumericValue();
  pinWrite(other, L - (pinRead(typed) + S), uniPrec);
}

void frmTarnovellBCPin::txtRowUp_Change() { rowEdgeChanged(Conn->cttxtRowUp, Conn->cttxtRowDown, false); }

void frmTarnovellBCPin::txtRowDown_Change() { rowEdgeChanged(Conn->cttxtRowDown, Conn->cttxtRowUp, true); }

void frmTarnovellBCPin::txtAngleLenght_Change() {
  if (!eventsOn()) return;
  Conn->cttxtAngleLenght->Edited(true);
  // The spacing proposed for the old length would lay the rows across the angle's ends on a shorter one (a 100 angle
  // kept a 330 one's 83, its 18 holes 0.5 across the ends): it follows the length, as the rows' edges do.
  rowsProposal_.follow(*txtRowMidle, [this] {
    EventsOffForRule off(*this);
    pinWrite(Conn->cttxtRowMidle, vb::Round(Conn->cttxtAngleLenght->NumericValue() / 4, uniPrec), uniPrec);
  });
  txtRowMidle_Change();
}

void frmTarnovellBCPin::txtRowUp_KeyDown(int16_t&, int16_t) { EditedEdge[0] = 1; }
void frmTarnovellBCPin::txtRowDown_KeyDown(int16_t&, int16_t) { EditedEdge[0] = 2; }

void frmTarnovellBCPin::txtRows_Change() {
  const double r = vb::Val(txtRows->Text());
  if (!(r >= 1) || r > 100) {
    // The clamped count runs this rule again (the write is a change of its own); the rows are then laid again by
    // the middle-row rule, so that the count shown is the count the list holds.
    txtRows->setText(r > 100 ? "100" : "1");
    if (bRowMidleFree != 0) txtRowMidle_Change();
    return;
  }
  if (eventsOn()) {
    const double L = Conn->cttxtAngleLenght->NumericValue();
    int16_t n = -1;
    Conn->cttxtRowMidle->Edited(true);
    common::sumSpacingList(*Conn->cttxtRowMidle, n);
    if (n == -1 && bRowMidleFree == 0) return;
    // An empty list already is one row: the default split would lay two beside a count of one.
    if (n == -1 && static_cast<int>(r) != 1) {
      common::FlagOnExit<int16_t> free(bRowMidleFree, 0, -1);
      EventsOffForRule off(*this);
      Variant first, middle, last;
      CalcDefaultBoltsSpacing(first, middle, last, Variant(L));
      pinWrite(Conn->cttxtRowUp, first.toDouble(), uniPrec);
      pinWrite(Conn->cttxtRowMidle, middle.toDouble(), uniPrec);
      pinWrite(Conn->cttxtRowDown, L - first.toDouble() - middle.toDouble(), uniPrec);
      return;
    }
    if (n == static_cast<int>(r) - 3) {
      // One spacing short: the last spacing once more.
      std::vector<double> d;
      int16_t k = -1;
      Conn->cttxtRowMidle->ParseSpacingList(Conn->cttxtRowMidle->Value(), d, k);
      Conn->cttxtRowMidle->Edited(true);
      Conn->cttxtRowMidle->Text(Variant(Conn->cttxtRowMidle->Value().toString() + " " + vb::CStr(d.at(k))));
      Conn->cttxtRowMidle->Edited(false);
    } else if (n != -1 && n == static_cast<int>(r) - 1) {
      // One spacing too many: the list rebuilt from its parsed spacings without the last one.
      Conn->cttxtRowMidle->Edited(true);
      Conn->cttxtRowMidle->Text(Variant(common::spacingListWithoutLast(*Conn->cttxtRowMidle)));
      Conn->cttxtRowMidle->Edited(false);
    }
  }
  bRowsDone = -1;
  if (bRowMidleFree != 0) txtRowMidle_Change();
}

void frmTarnovellBCPin::SpinButton9_SpinUp() {
  const double v = vb::Val(txtColumns->Text()) + 1;
  txtColumns->setText(vb::CStr(v > 100 ? 100 : v));
}

// ---- the bolt line across the leg ----

void frmTarnovellBCPin::RecountEdgePair(forms::ComboBox& combo, const ParamPtr& first, const ParamPtr& second,
                                        int mode, bool) {
  com::ResumeNext rn;
  if (combo.Text().empty()) return;
  double W = 0, flat = 0;
  rn([&] {
    auto cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
    cat->SelectByName(combo.Text());
    W = cat->ScaleFactor() * cat->Width();
    flat = common::SelectedAngleFlat(*cat);
  });
  rn([&] { first->UpperBound(Variant(W), -1, -1); });
  rn([&] { second->UpperBound(Variant(W), -1, -1); });
  auto put = [&](const ParamPtr& p, double v) {
    rn([&] { pinWrite(p, v, uniPrec); });
    rn([&] { p->Refresh(); });
  };
  if (mode == 1) put(second, W - first->NumericValue());
  if (mode == 2) put(first, W - second->NumericValue());
  if (mode == 3) {
    double a = 0, b = 0;
    rn.get(a, [&] { return first->NumericValue(); });
    rn.get(b, [&] { return second->NumericValue(); });
    // A leg too narrow for both edges centres the line. Otherwise the line stays where it is, at its edge from the
    // heel (`second`, the one the bolts are laid by), and the edge from the toe takes the rest: keeping the toe's
    // edge moved the bolts out with a longer leg (L 50x5 to L 90x9 laid them 65 from the heel, off a 400 end plate).
    // The other edge is the rest of the kept one as its box shows it (half an inch leg, 0.98425, shows "0.98"; the
    // rest is 0.99): the two add up to the leg in the figures shown and stored, and reopening the connection lays
    // them the same again.
    const bool centred = a + b > W;
    if (centred) put(first, W * 0.5);
    const ParamPtr& kept = centred ? first : second;
    const ParamPtr& rest = centred ? second : first;
    double shown = 0;
    rn.get(shown, [&] { return pinRead(kept); });
    put(rest, W - shown);
    // The bolts are laid from the heel, and a rolled angle's leg is flat only past the other leg and the root: a
    // proposed line kept (or centred) where its hole is not wholly on the flat (into the root, or across the toe)
    // moves to the least edge that clears the root, the edge from the toe taking the rest (L 50x5 to L 100x10 kept
    // the line 25 from the heel, its 18 hole 6 into the root, where the flat begins at 22). A typed or stored line
    // stays, and so does one whose hole fits between the root and the toe nowhere: OK names the edge that fits.
    // The washers and nuts on the angle's face sit beside its other leg as well (common::FlatForBoltEnds).
    double hole = 0, bolt = 0, edge = 0, otherLeg = 0;
    rn.get(hole, [&] { return Conn->cttxtHoleDiam->NumericValue(); });
    rn.get(bolt, [&] { return Conn->ctcboBoltDiamBC->NumericValue(); });
    rn.get(otherLeg, [&] { return common::AngleLegThicknessOf(*checked(gMacroEnv), combo.Text()); });
    rn.get(edge, [&] { return pinRead(second); });
    const double clearFrom = common::FlatForBoltEnds(flat, otherLeg, hole, bolt);
    if (boltLineTyped_.typed()) return;
    const auto lay = [&](double e) {
      put(second, e);
      put(first, W - e);
      edge = e;
    };
    if (!common::HolesClearOfEnds(edge, W - edge, clearFrom, hole)) {
      const double least = common::LeastEdgeBeyond(clearFrom, hole);
      if (common::HolesClearOfEnds(least, W - least, clearFrom, hole)) lay(least);
    }
    // On a beam rolled a quarter turn a flange stands beside the line on the end plate's other face: a proposed line
    // whose washers and nuts would stand on it moves in to the most edge that clears it, else out beyond it where the
    // leg and the end plate hold the hole (W12X26 rolled onto a W12X40: 1.13 in place of 1.5).
    std::optional<std::pair<double, double>> into;
    rn.get(into, [&] { return Conn->EdgesIntoBeamFlange(hole, bolt); });
    if (!into || !(edge > into->first && edge < into->second)) return;
    const int decimals = common::DisplayDecimals();
    double plate = 0, column = 0;
    rn.get(plate, [&] { return Conn->cttxtEndPlateWidth->NumericValue(); });
    rn.get(column, [&] { return Conn->access ? Conn->access->ColumnWidth : 0.0; });
    const double in = common::ShownUpperBound(into->first, decimals);
    const double out = common::ShownLowerBound(into->second, decimals);
    if (common::HolesClearOfEnds(in, W - in, clearFrom, hole)) lay(in);
    else if (common::HolesClearOfEnds(out, W - out, clearFrom, hole) && column + 2 * out + hole <= plate) lay(out);
  }
}

void frmTarnovellBCPin::cboAngleSec_Change() {
  if (!eventsOn()) return;
  RecountEdgePair(*cboAngleSec, Conn->cttxtColLeft, Conn->cttxtColRight, 3, true);
}

void frmTarnovellBCPin::txtColLeft_Change() {
  if (!eventsOn()) return;
  EventsOffForRule off(*this);
  Conn->cttxtColLeft->Edited(true);
  RecountEdgePair(*cboAngleSec, Conn->cttxtColLeft, Conn->cttxtColRight, 1, true);
}

// A new hole moves the bolt line across the leg off the angle's root, as a new section does.
void frmTarnovellBCPin::txtHoleDiam_Change() {
  if (!eventsOn()) return;
  EventsOffForRule off(*this);
  Conn->cttxtHoleDiam->Edited(true);
  RecountEdgePair(*cboAngleSec, Conn->cttxtColLeft, Conn->cttxtColRight, 3, true);
}

void frmTarnovellBCPin::txtColRight_Change() {
  if (!eventsOn()) return;
  EventsOffForRule off(*this);
  Conn->cttxtColRight->Edited(true);
  RecountEdgePair(*cboAngleSec, Conn->cttxtColLeft, Conn->cttxtColRight, 2, true);
}

// ---- the end plate ----

void frmTarnovellBCPin::txtEndPlateLenght_Change() {
  if (!eventsOn() || bInRecount != 0) return;
  common::FlagOnExit<int16_t> busy(bInRecount, -1, 0);
  const double L = pinRead(Conn->cttxtEndPlateLenght), up = pinRead(Conn->cttxtEndPlateToUpper);
  pinWrite(Conn->cttxtSupportToLower, L - checked(oAccessor)->RealBeamHeight + up, uniPrec);
}

void frmTarnovellBCPin::txtEndPlateToUpper_Change() {
  if (!eventsOn() || bInRecount != 0) return;
  common::FlagOnExit<int16_t> busy(bInRecount, -1, 0);
  const double low = pinRead(Conn->cttxtSupportToLower), up = pinRead(Conn->cttxtEndPlateToUpper);
  pinWrite(Conn->cttxtEndPlateLenght, checked(oAccessor)->RealBeamHeight - up + low, uniPrec);
}

void frmTarnovellBCPin::txtSupportToLower_Change() {
  if (!eventsOn() || bInRecount != 0) return;
  common::FlagOnExit<int16_t> busy(bInRecount, -1, 0);
  const double up = pinRead(Conn->cttxtEndPlateToUpper), low = pinRead(Conn->cttxtSupportToLower);
  pinWrite(Conn->cttxtEndPlateLenght, checked(oAccessor)->RealBeamHeight - up + low, uniPrec);
}

void frmTarnovellBCPin::txtEndPlateWidth_Change() {
  if (!eventsOn()) return;
  RecountEndPlateWidth();
}

void frmTarnovellBCPin::RecountEndPlateWidth() {
  const bool valid = Conn->cttxtColLeft->IsValid(-1) && Conn->cttxtColRight->IsValid(-1);
  const double w = pinRead(Conn->cttxtEndPlateWidth);
  fieldBounds.lower(*Conn->cttxtEndPlateWidth, w, valid);
  Conn->cttxtEndPlateWidth->Refresh();
}

// ---- spacer and support ----

void frmTarnovellBCPin::cboSpacerTick_Change() {
  if (!eventsOn()) return;
  const ParamPtr& gap = Conn->cttxtEndPlateGap;
  if (chkSpacer->Value().toBool()) {
    const double t = pinRead(Conn->ctcboSpacerTick);
    fieldBounds.lower(*gap, t, true);
    if (bActivated != 0) {
      gap->SetNumericValue(Variant(vb::Round(t + 0.0049, 2)), -1);
      gap->Edited(false);
    } else {
      gap->Edited(true);
    }
  } else {
    Conn->ctcboSpacerTick->Edited(true);
    fieldBounds.lower(*gap, 0, true);
    gap->Edited(true);
  }
  gap->Refresh();
}

void frmTarnovellBCPin::cboSupportTick_Change() {
  if (!eventsOn()) return;
  const double t = pinRead(Conn->ctcboSupportTick);
  fieldBounds.upper(*Conn->cttxtEndPlateGap, t, false);
  Conn->cttxtEndPlateGap->Edited(true);
  Conn->cttxtEndPlateGap->Refresh();
}

void frmTarnovellBCPin::chkSpacer_Click() {
  cboSpacerTick_Change();
  const bool on = chkSpacer->Value().toBool();
  for (forms::Control* c : std::vector<forms::Control*>{cboSpacerTick, txtSpacerWidth, txtSpacerToUpper,
                                                        cboSpacerMaterial}) {
    c->setEnabled(on);
    c->setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
  }
  if (on) {
    Conn->cttxtSpacerWidth->Refresh();
    Conn->cttxtSpacerToUpper->Refresh();
  }
}

void frmTarnovellBCPin::chkSupport_Click() {
  const bool on = chkSupport->Value().toBool();
  for (forms::Control* c : std::vector<forms::Control*>{cboSupportTick, txtSupportWidth, txtSupportHeight}) {
    c->setEnabled(on);
    c->setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
  }
  if (on) {
    Conn->cttxtSupportWidth->Refresh();
    Conn->cttxtSupportHeight->Refresh();
    cboSupportTick_Change();
  } else {
    fieldBounds.clearUpper(*Conn->cttxtEndPlateGap);
    fieldBounds.lower(*Conn->cttxtEndPlateGap, 0, true);
    Conn->cttxtEndPlateGap->Refresh();
  }
}

// ---- bolts ----

void frmTarnovellBCPin::cboBoltDiamBC_Change() {
  if (checked(Conn->EndPlateBolt)->IsBound()) Conn->EndPlateBolt->Diameter(pinRead(Conn->ctcboBoltDiamBC));
  if (!eventsOn()) return;
  const double d = pinRead(Conn->ctcboBoltDiamBC);
  Conn->cttxtHoleDiam->LowerBound(Variant(d), -1, -1);
  Conn->cttxtHoleDiam->SetNumericValue(Variant(Conn->EndPlateBolt->HoleDiameter(d, uniPVEX.toInteger())), -1);
  Conn->cttxtHoleDiam->Edited(false);
}

void frmTarnovellBCPin::cboGradeBC_Change() {
  if (checked(Conn->EndPlateBolt)->IsBound()) Conn->EndPlateBolt->Grade(cboGradeBC->Text());
}

void frmTarnovellBCPin::ApplyModification() {
  com::ResumeNext rn;
  rn([this] { eventsOff(); });
  rn([this] { Conn->SetHoleDiamRange(); });
  rn([this] { Conn->cttxtHoleDiam->Refresh(); });
  rn([this] { eventsOnAgain(); });
}

// ---- lists and presets ----

void frmTarnovellBCPin::SelectNearestValue(forms::ComboBox& combo, double value, const ParamPtr& valueObject) {
  com::ResumeNext rn;
  std::string best;
  double bestDistance = 0;
  bool any = false;
  for (int32_t i = 0; i < combo.ListCount(); ++i) {
    double item = 0;
    if (!rn([&] { combo.setListIndex(i); })) continue;
    if (!rn.get(item, [&] { return pinRead(valueObject); })) continue;
    const double distance = std::fabs(value - item);
    if (!any || distance < bestDistance) {
      best = combo.List(i);
      bestDistance = distance;
      any = true;
    }
  }
  rn([&] {
    valueObject->SetNumericValue(any ? Variant(vb::Val(best)) : Variant(value), -1);
    valueObject->Edited(false);
  });
}

void frmTarnovellBCPin::UpdateFam() {
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMInteractionService> interaction = gPicker;
  if (!interaction) rn.get(interaction, [] { return checked(gMacroEnv)->NewInteractionService(); });
  if (interaction) dialogs::FillFamilyList(shared_from_this(), *cboProfileFamily, interaction, Conn->colFamily);
}

void frmTarnovellBCPin::CountDefAngleWidth() {
  cboAngleSec->setListIndex(0);
  auto cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  cat->SelectByName(cboAngleSec->Text());
  DefAngleWidth = cat->ScaleFactor() * cat->Width();
}

void frmTarnovellBCPin::cmbAngleDataBase_Click() {
  dialogs::SectionDatabaseAndBack(
      *this, [this] { checked(Conn->struct_)->OpenSectionDatabase(); }, [this] { return SecUpdate(); }, {},
      [this] { showAgain(); });
}

void frmTarnovellBCPin::cmbProfileFamilyAdd_Click() {
  com::ResumeNext rn;
  const std::string s = cboProfileFamily->Text();
  const int32_t j = cboProfileFamily->ListIndex();
  rn([this] { Hide(); });
  rn([this] { checked(Conn->struct_)->EditProfileFamilies(); });
  UpdateFam();
  if (cboProfileFamily->ListCount() > 0)
    rn([&] { cboProfileFamily->setListIndex(cboProfileFamily->findItem(s) >= 0 ? j : 0); });
  rn([this] { showAgain(); });
}

}  // namespace tarnovell
