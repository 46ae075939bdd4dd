// The bolt layout of the one column of bolts: the rows over the stiffener height HSP with their spacing and the two
// row edges (the field edited last and the one before it keep their values, the third takes the rest), the row
// count following the spacing list by one distance at a time, the column edges summing to the stiffener zone, the
// hole under the bolt. Every handler gives its guards back on every way out, also when a host call fails.
#include <algorithm>
#include <string>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/ValueRanges.h"
#include "common/dialog/FlagOnExit.h"
#include "common/frmErrors.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace quistorben {

using com::checked;
using com::Variant;
using common::FlagOnExit;

// The default split of a length: a half for the spacing between two edges. Imperial a quarter, a half and the rest;
// metric the length and the spacing in whole millimetres (halves to even), the edges sharing the rest equally, so a
// length of 101 gives 25.5 / 50 / 25.5.
void frmQuistorbenBBW::CalcDefaultBoltsSpacing(double& first, double& middle, double& last, double Dist) {
  if (common::InchesMeasurement(uniPVEX)) {
    first = 0.25 * Dist;
    middle = 0.5 * Dist;
    last = Dist - first - middle;
    return;
  }
  const double a = vb::Round(Dist);
  middle = vb::Round(0.5 * a);
  first = (a - middle) / 2;
  last = (a - middle) / 2;
}

void frmQuistorbenBBW::rowPairOver(double height, double& first, double& spacing, double& last) {
  if (common::InchesMeasurement(uniPVEX)) {
    first = 0.25 * height;
    spacing = 0.5 * height;
    last = height - first - spacing;
    return;
  }
  spacing = vb::Round(0.5 * height);
  first = last = (height - spacing) / 2;
}

void frmQuistorbenBBW::DistributeBoltRows(int16_t useDefaults) {
  com::ResumeNext rn;
  clZELM_QuistorbenBBW& c = *checked(Conn);
  double H = 0;
  rn([&] {
    c.CalcHSP();
    H = c.HSP;
  });
  bool haveT = false, haveB = false;
  double T = 0, B = 0;
  if (useDefaults == -1) {
    double S = 0;
    rowPairOver(H, T, S, B);
    haveT = haveB = true;
    std::vector<double> spacing{S};
    rn([&] { keepRowsBesideChamfers(H, T, spacing, B); });
    S = spacing.front();
    rn([&] { c.ctDistRows->SetNumericValue(Variant(S), uniPrec); });
    FlagOnExit<int16_t> quiet(flagNoChange, 0, -1);
    rn([&] { c.ctDistRows->UserEdited(false); });
  } else {
    rn([&] { c.ctDistRows->UserEdited(true); });
    int16_t k = -1;
    rn([&] { sumRowDist = common::sumSpacingList(*c.ctDistRows, k); });
    const double sum = sumRowDist;
    auto readT = [&] {
      rn([&] {
        c.ctDistRowEdgeT->UserEdited(true);
        T = c.ctDistRowEdgeT->NumericValue();
      });
    };
    auto readB = [&] {
      rn([&] {
        c.ctDistRowEdgeB->UserEdited(true);
        B = c.ctDistRowEdgeB->NumericValue();
      });
    };
    if (lastEdited == 1) {
      readT();
      B = H - T - sum;
      haveB = true;
    } else if (lastEdited == 3) {
      readB();
      T = H - B - sum;
      haveT = true;
    } else if (prevEdited == 1) {
      readT();
      B = H - T - sum;
      haveB = true;
    } else if (prevEdited == 3) {
      readB();
      T = H - B - sum;
      haveT = true;
    } else {
      T = B = (H - sum) / 2;
      haveT = haveB = true;
    }
  }
  FlagOnExit<int16_t> quiet(flagNoChange, 0, -1);
  // A computed edge of exactly 0 keeps the field's value; a negative one is shown for the user to mend.
  if (haveT && T != 0) {
    rn([&] { c.ctDistRowEdgeT->SetNumericValue(Variant(T), edgePrec); });
    rn([&] { c.ctDistRowEdgeT->UserEdited(false); });
  }
  if (haveB && B != 0) {
    rn([&] { c.ctDistRowEdgeB->SetNumericValue(Variant(B), edgePrec); });
    rn([&] { c.ctDistRowEdgeB->UserEdited(false); });
  }
}

void frmQuistorbenBBW::keepRowsBesideChamfers(double height, double& first, std::vector<double>& spacing,
                                              double& last) {
  clZELM_QuistorbenBBW& c = *checked(Conn);
  if (!optBolted->isSelected()) return;
  const clZELM_QuistorbenBBW::BoltLayout shown = shownBoltLayout();
  keepRowsIn(c.RowsOnTheWeb(shown), "the secondary beam's web has room for the rows' centres over ", height, first,
             spacing, last);
  if (const auto band = c.RowsBesideChamfers(shown))
    keepRowsIn(*band, "beside its chamfers the stiffener has room for the rows' centres on this turn over ", height,
               first, spacing, last);
}

void frmQuistorbenBBW::keepRowsIn(const stiffener_values::BoltLineExtent& band, const std::string& room,
                                  double height, double& first, std::vector<double>& spacing, double& last) {
  // The rows' centres: their holes within the band.
  const double from = band.from + band.hole / 2, to = band.extent - band.hole / 2;
  double sum = 0;
  for (double d : spacing) sum += d;
  if (first >= from - 1e-9 && first + sum <= to + 1e-9) return;
  const std::size_t gaps = spacing.size();
  // One row: in the middle of the band.
  if (gaps == 0) {
    if (to < from - 1e-9) return;
    first = common::ShownLowerBound((from + to) / 2, edgePrec);
    last = height - first;
    return;
  }
  // The rows at least a hole apart, spread evenly over the band and centred in it.
  const double span = common::ShownUpperBound(to - from, uniPrec);
  const double step = common::ShownUpperBound(span / static_cast<double>(gaps), uniPrec);
  if (step < band.hole - 1e-9) {
    common::frmErrors::instance()->SendStr(
        "Bolt rows: " + room + common::MeasuredText(std::max(0.0, to - from)) + " only, less than the " +
        std::to_string(gaps + 1) + " rows need at the hole's diameter " + common::MeasuredText(band.hole) +
        " apart: give it fewer rows, or weld it to the secondary beam");
    return;
  }
  first = common::ShownLowerBound(from + (to - from - step * static_cast<double>(gaps)) / 2, edgePrec);
  double spread = step;
  if (first + spread * static_cast<double>(gaps) > to + 1e-9)
    spread = common::ShownUpperBound((to - first) / static_cast<double>(gaps), uniPrec);
  spacing.assign(gaps, spread);
  last = height - first - spread * static_cast<double>(gaps);
}

void frmQuistorbenBBW::proposeRows() {
  if (!rowsFollow_ || rowsTyped_.typed() || !eventsOn() || flagCanRecount == 0 || flagNoChange == 0) return;
  com::ResumeNext rn;
  clZELM_QuistorbenBBW& c = *checked(Conn);
  FlagOnExit<int16_t> hold(flagCanRecount, 0, -1);
  FlagOnExit<int16_t> quiet(flagNoChange, 0, -1);
  double H = 0;
  rn([&] {
    c.CalcHSP();
    H = c.HSP;
  });
  std::vector<double> spacing;
  rn([&] { spacing = stiffener_values::SpacingDistances(*c.ctDistRows, txtDistRows->Text()); });
  // Two rows: the dialog's own pair over the height; more: the list as it stands, centred.
  double first = 0, last = 0;
  if (spacing.size() == 1) {
    rowPairOver(H, first, spacing.front(), last);
  } else {
    double sum = 0;
    for (double d : spacing) sum += d;
    first = last = (H - sum) / 2;
  }
  rn([&] { keepRowsBesideChamfers(H, first, spacing, last); });
  if (spacing.size() == 1) {
    rn([&] { c.ctDistRows->SetNumericValue(Variant(spacing.front()), uniPrec); });
  } else if (!spacing.empty()) {
    std::string list;
    for (double d : spacing) list += (list.empty() ? "" : " ") + vb::CStr(vb::Round(d, uniPrec));
    if (list != txtDistRows->Text()) rn([&] { c.ctDistRows->Text(Variant(list)); });
  }
  rn([&] { c.ctDistRows->UserEdited(false); });
  rn([&] { c.ctDistRowEdgeT->SetNumericValue(Variant(first), edgePrec); });
  rn([&] { c.ctDistRowEdgeT->UserEdited(false); });
  rn([&] { c.ctDistRowEdgeB->SetNumericValue(Variant(last), edgePrec); });
  rn([&] { c.ctDistRowEdgeB->UserEdited(false); });
  lastEdited = prevEdited = 0;
}

void frmQuistorbenBBW::noteEdited(uint8_t code) {
  if (lastEdited != code) prevEdited = lastEdited;
  lastEdited = code;
}

// ---- rows ----

void frmQuistorbenBBW::txtRows_Change() {
  clZELM_QuistorbenBBW& c = *checked(Conn);
  const double n = vb::Val(txtRows->Text());
  bool adjust = true;
  if (n < 1) {
    txtRows->setText("1");
    adjust = false;
  } else if (n > 100) {
    txtRows->setText("100");
    adjust = false;
  }
  if (adjust && eventsOn()) {
    c.ctDistRows->UserEdited(true);
    int16_t u = -1;
    (void)common::sumSpacingList(*c.ctDistRows, u);
    if (u == -1) {
      if (flagCanRecount == 0) return;
      // An empty list with rows asked for: the default split of the stiffener zone, two rows.
      double first = 0, middle = 0, last = 0;
      {
        FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
        CalcDefaultBoltsSpacing(first, middle, last, rowZoneLength);
        c.ctDistRowEdgeB->SetNumericValue(Variant(first), uniPrec);
        c.ctDistRows->SetNumericValue(Variant(middle), uniPrec);
        c.ctDistRowEdgeT->SetNumericValue(Variant(last), uniPrec);
        c.ctDistRowEdgeB->UserEdited(false);
        c.ctDistRows->UserEdited(false);
        c.ctDistRowEdgeT->UserEdited(false);
      }
      return;
    }
    // One row more or fewer than the list stands for: the list gains a copy of its last distance or loses it, rebuilt
    // from its parsed distances so the text cannot come out cut inside a number.
    common::listFollowsCount(*txtRows, *c.ctDistRows, u);
  }
  if (flagCanRecount == -1) {
    c.ctDistRows->UserEdited(false);
    txtDistRows_Change();
  }
}

void frmQuistorbenBBW::StepCountUp() {
  txtRows->setText(vb::CStr(vb::Val(txtRows->Text()) + 1));
  if (vb::Val(txtRows->Text()) > 100) txtRows->setText("100");
}

void frmQuistorbenBBW::StepCountDown() {
  txtRows->setText(vb::CStr(vb::Val(txtRows->Text()) - 1));
  if (vb::Val(txtRows->Text()) < 1) txtRows->setText("1");
}

void frmQuistorbenBBW::txtDistRows_Change() {
  if (!eventsOn() || flagNoChange == 0) return;
  FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
  clZELM_QuistorbenBBW& c = *Conn;
  c.ctDistRows->UserEdited(true);
  int16_t u = -1;
  sumRowDist = common::sumSpacingList(*c.ctDistRows, u);
  txtRows->setText(vb::CStr(u + 2));
  noteEdited(2);
  DistributeBoltRows(0);
}

// ---- row and column edges ----

bool frmQuistorbenBBW::fixSeparator(forms::TextBox& box) {
  const std::string text = box.Text();
  const std::string fixed = checked(Conn)->ReplaceSeparator(text);
  if (fixed == text) return false;
  box.setText(fixed);
  return true;
}

void frmQuistorbenBBW::rowEdgeEdited(forms::TextBox& box, uint8_t code) {
  if (fixSeparator(box)) return;
  if (!eventsOn() || flagNoChange == 0 || flagCanRecount == 0) return;
  FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
  clZELM_QuistorbenBBW& c = *Conn;
  c.ctDistRows->UserEdited(true);
  int16_t u = -1;
  sumRowDist = common::sumSpacingList(*c.ctDistRows, u);
  (code == 1 ? c.ctDistRowEdgeT : c.ctDistRowEdgeB)->UserEdited(true);
  noteEdited(code);
  DistributeBoltRows(0);
}

void frmQuistorbenBBW::txtRowEdgeT_Change() { rowEdgeEdited(*txtRowEdgeT, 1); }
void frmQuistorbenBBW::txtRowEdgeB_Change() { rowEdgeEdited(*txtRowEdgeB, 3); }

void frmQuistorbenBBW::txtColEdgeR_Change() {
  if (fixSeparator(*txtColEdgeR)) return;
  if (!eventsOn() || flagNoChange == 0) return;
  FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
  clZELM_QuistorbenBBW& c = *Conn;
  c.ctDistColEdgeR->UserEdited(true);
  c.ctDistColEdgeL->SetNumericValue(Variant(colZoneWidth - c.ctDistColEdgeR->NumericValue()), edgePrec);
  c.ctDistColEdgeL->UserEdited(false);
}

void frmQuistorbenBBW::txtColEdgeL_Change() {
  if (fixSeparator(*txtColEdgeL)) return;
  if (!eventsOn() || flagCanRecount == 0) return;
  FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
  clZELM_QuistorbenBBW& c = *Conn;
  c.ctDistColEdgeL->UserEdited(true);
  c.ctDistColEdgeR->SetNumericValue(Variant(colZoneWidth - c.ctDistColEdgeL->NumericValue()), edgePrec);
  FlagOnExit<int16_t> quiet(flagNoChange, 0, -1);
  c.ctDistColEdgeR->UserEdited(false);
}

// ---- hole and bolt ----

void frmQuistorbenBBW::StepHoleDiamUp() { stepHoleDiameter(*Conn->ctHoleDiam, 1); }

void frmQuistorbenBBW::StepHoleDiamDown() { stepHoleDiameter(*Conn->ctHoleDiam, -1); }

void frmQuistorbenBBW::cboBoltDiam_Change() {
  clZELM_QuistorbenBBW& c = *checked(Conn);
  host::ZeLMBoltDefinition& bolt = *checked(c.bolt);
  takeBoltDiameter(bolt, *c.ctBoltDiam);
  if (!eventsOn()) return;
  c.ctBoltDiam->UserEdited(true);
  const double d = c.ctBoltDiam->NumericValue();
  // The hole is never smaller than its bolt, and a new bolt takes the host's hole for it.
  c.ctHoleDiam->LowerBound(Variant(d), -1, -1);
  c.ctHoleDiam->SetNumericValue(Variant(bolt.HoleDiameter(d, uniPVEX.toInteger())), -1);
  c.ctHoleDiam->UserEdited(false);
}

void frmQuistorbenBBW::cboGrade_Change() { takeBoltGrade(*checked(checked(Conn)->bolt), *cboGrade); }

}  // namespace quistorben
