// The key timer's check of the cleat sizes against a curved member's geometry half a second after the last edit.
// (The spin buttons beside the bolt counts and the hole diameter step through the shared bolt-line engine.)
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"

namespace tarnovell {

void frmConAngBBW::KeyTimer_Timer() {
  if (!eventsOn() || SizeCheckBusy != 0) return;
  forms::Screen::setMousePointer(forms::fmMousePointerHourGlass);
  SizeCheckBusy = -1;
  // Given back on every way out, so that a failing check cannot freeze the size fields and the timer.
  struct EndOfCheck {
    frmConAngBBW& f;
    ~EndOfCheck() {
      f.SizeCheckBusy = 0;
      forms::Screen::setMousePointer(forms::fmMousePointerDefault);
      f.stopKeyTimer();
    }
  } endOfCheck{*this};

  auto& l1 = *Conn->ctLenAng;
  auto& l2 = *Conn->cttxtLen2Ang;
  auto& r = *Conn->cttxtRAng;
  l2.HoldDisplay(true);
  l1.HoldDisplay(true);
  r.HoldDisplay(true);
  const double vL2 = l2.NumericValue(), vL1 = l1.NumericValue(), vR = r.NumericValue();
  auto showAgain = [](host::ZeLMParamValue& p, forms::TextBox& box) {
    const std::string text = p.Value().toString();
    box.setText("");
    p.SetNumericValue(com::Variant(text), -1);
  };
  auto isNumber = [](host::ZeLMParamValue& p) { return vb::IsNumeric(p.Value().toString()); };
  if (checked(Conn->ConObj)->CheckCleatSize(vL2, vL1, vR)) {
    for (auto [p, box] : {std::pair{&l1, txtLenAng}, std::pair{&l2, txtLen2Ang}}) {
      if (isNumber(*p)) {
        p->HoldDisplay(true);
        p->UpperBound(com::Variant(2 * p->NumericValue()), -1, -1);
      }
      showAgain(*p, *box);
      p->HoldDisplay(false);
    }
    const double shorter = l1.NumericValue() < l2.NumericValue() ? l1.NumericValue() : l2.NumericValue();
    r.UpperBound(com::Variant(shorter / 2), -1, -1);
    showAgain(r, *txtRAng);
    r.HoldDisplay(false);
  } else {
    host::ZeLMParamValue* p = nullptr;
    forms::TextBox* box = nullptr;
    if (SizeCheckField == 1) p = &l1, box = txtLenAng;
    if (SizeCheckField == 2) p = &l2, box = txtLen2Ang;
    if (SizeCheckField == 3) p = &r, box = txtRAng;
    if (p) {
      p->HoldDisplay(true);
      p->UpperBound(com::Variant(p->NumericValue() - 1), -1, -1);
      showAgain(*p, *box);
      p->HoldDisplay(false);
    }
  }
}

}  // namespace tarnovell
