// The bolt layout of the one column of bolts: the rows over the stiffener height HSP with their spacing and the two
// row edges (the field edited last and the one before it keep their values, the third takes the rest), the row
// count following the spacing list by one distance at a time, the column edges summing to the stiffener zone, the
// hole under the bolt. Every handler gives its guards back on every way out, also when a host call fails.
#include <algorithm>
#include <string>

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
    if (common::InchesMeasurement(uniPVEX)) {
      T = 0.25 * H;
      S = 0.5 * H;
      B = H - T - S;
    } else {
      S = vb::Round(0.5 * H);
      T = (H - S) / 2;
      B = (H - S) / 2;
    }
    haveT = haveB = true;
    rn([&] { keepRowsBesideChamfers(H, T, S, B); });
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

void frmQuistorbenBBW::keepRowsBesideChamfers(double height, double& first, double& spacing, double& last) {
  clZELM_QuistorbenBBW& c = *checked(Conn);
  if (!optBolted->isSelected()) return;
  const auto band = c.RowsBesideChamfers(shownBoltLayout());
  if (!band) return;
  // The rows' centres: their holes between the two cuts.
  const double from = band->from + band->hole / 2, to = band->extent - band->hole / 2;
  if (first >= from - 1e-9 && first + spacing <= to + 1e-9) return;
  // Two rows at least a hole apart, spread over the band and centred in it.
  const double room = common::ShownUpperBound(to - from, uniPrec);
  if (room < band->hole - 1e-9) {
    common::frmErrors::instance()->SendStr(
        "Bolt rows: beside its chamfers the stiffener has room for the rows' centres over " +
        common::MeasuredText(std::max(0.0, to - from)) + " only on this turn, less than the hole's diameter " +
        common::MeasuredText(band->hole) + " two rows stand apart: give it one row, or weld it to the secondary beam");
    return;
  }
  first = common::ShownLowerBound(from + (to - from - room) / 2, edgePrec);
  spacing = std::min(room, common::ShownUpperBound(to - first, uniPrec));
  last = height - first - spacing;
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
