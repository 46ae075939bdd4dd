#pragma once
// The fields the dialogs of the plate-and-angle types share (a stiffener plate in the main web, one angle lapping it
// and the secondary web): the plate's, the angle section's, the bolt page's and the angle's welds, found once among
// the controls the form has built. The form's own controls stay its own.
#include "platform/forms/Forms.h"
#include "platform/forms/UserForm.h"

namespace quistorben {

struct StiffenerPlateAngleFields {
  forms::CommandButton* btnDatabase = nullptr;
  forms::ComboBox *cboThick = nullptr, *cboTypAng = nullptr, *cboWeldAngStif = nullptr, *cboWeldAngSec = nullptr,
                  *cboWeldStif = nullptr;
  forms::OptionButton *optBothFlan = nullptr, *optOneFlan = nullptr, *optLeft = nullptr, *optRight = nullptr;
  forms::TextBox *txtLenStif = nullptr, *txtWidth = nullptr, *txtCham = nullptr, *txtGap = nullptr,
                 *txtAngGap = nullptr, *txtLenAng = nullptr, *txtUpOff = nullptr, *txtLowOff = nullptr,
                 *txtRows = nullptr, *txtColEdgeL = nullptr, *txtColEdgeR = nullptr, *txtRowEdgeT = nullptr,
                 *txtRowEdgeB = nullptr, *txtWeldAngStif = nullptr, *txtWeldAngSec = nullptr, *txtWeldStif = nullptr;
  forms::SpinButton* spnRows = nullptr;
  forms::Image *Image1 = nullptr, *Image5 = nullptr;

  // Points each field at the form's control of its name (the form's look-up errors when one is missing).
  void takePlateAngleFields(const forms::UserForm& form) {
    take(form, btnDatabase, "btnDatabase");
    take(form, cboThick, "cboThick");
    take(form, cboTypAng, "cboTypAng");
    take(form, cboWeldAngStif, "cboWeldAngStif");
    take(form, cboWeldAngSec, "cboWeldAngSec");
    take(form, cboWeldStif, "cboWeldStif");
    take(form, optBothFlan, "optBothFlan");
    take(form, optOneFlan, "optOneFlan");
    take(form, optLeft, "optLeft");
    take(form, optRight, "optRight");
    take(form, txtLenStif, "txtLenStif");
    take(form, txtWidth, "txtWidth");
    take(form, txtCham, "txtCham");
    take(form, txtGap, "txtGap");
    take(form, txtAngGap, "txtAngGap");
    take(form, txtLenAng, "txtLenAng");
    take(form, txtUpOff, "txtUpOff");
    take(form, txtLowOff, "txtLowOff");
    take(form, txtRows, "txtRows");
    take(form, txtColEdgeL, "txtColEdgeL");
    take(form, txtColEdgeR, "txtColEdgeR");
    take(form, txtRowEdgeT, "txtRowEdgeT");
    take(form, txtRowEdgeB, "txtRowEdgeB");
    take(form, txtWeldAngStif, "txtWeldAngStif");
    take(form, txtWeldAngSec, "txtWeldAngSec");
    take(form, txtWeldStif, "txtWeldStif");
    take(form, spnRows, "spnRows");
    take(form, Image1, "Image1");
    take(form, Image5, "Image5");
  }

 private:
  template <class X>
  static void take(const forms::UserForm& form, X*& field, const char* name) {
    field = &form.control<X>(name);
  }
};

}  // namespace quistorben
