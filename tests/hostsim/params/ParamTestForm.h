#pragma once
// A small dialog for the parameter engine: text boxes, a coded combo, check boxes and two option buttons.
#include <memory>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"

class ParamTestForm : public forms::UserForm {
 public:
  ParamTestForm() : forms::UserForm("frmParamTest") {
    txtTop = add<forms::TextBox>("txtTop");
    txtRows = add<forms::TextBox>("txtRows");
    txtBottom = add<forms::TextBox>("txtBottom");
    txtCount = add<forms::TextBox>("txtCount");
    cboWeld = add<forms::ComboBox>("cboWeld");
    chkLeft = add<forms::CheckBox>("chkLeft");
    optBolted = add<forms::OptionButton>("optBolted");
    optWelded = add<forms::OptionButton>("optWelded");
    // Weld types with their host codes in column 1.
    const char* names[] = {"Fillet", "Butt", "Plug"};
    const char* codes[] = {"4", "7", "10"};
    for (int i = 0; i < 3; ++i) {
      cboWeld->AddItem(names[i]);
      cboWeld->setList(i, 1, codes[i]);
    }
  }
  forms::TextBox* txtTop;
  forms::TextBox* txtRows;
  forms::TextBox* txtBottom;
  forms::TextBox* txtCount;
  forms::ComboBox* cboWeld;
  forms::CheckBox* chkLeft;
  forms::OptionButton* optBolted;
  forms::OptionButton* optWelded;
};
