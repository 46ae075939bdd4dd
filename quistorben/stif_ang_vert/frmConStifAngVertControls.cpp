// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "common/dialog/ControlTable.h"
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"

namespace quistorben {

common::ControlTable frmConStifAngVert::controlTable() {
  using K = common::ControlKind;
  static const common::ControlRow rows[] = {
      {"BtnApply", K::Button, "", "Apply"},
      {"btnOK", K::Button, "", "OK"},
      {"btnClose", K::Button, "", "Close"},
      {"btnHelp", K::Button, "", "Help"},
      {"CommandButton1", K::Button, "", ""},
      {"Label4", K::Label, "", "Hide"},
      {"btnDefNew", K::Button, "", ""},
      {"Label5", K::Label, "", "Define new"},
      {"btnMatchProp", K::Button, "", ""},
      {"Label6", K::Label, "", "Match properties"},
      {"Tmpl_cbo", K::Combo},
      {"SaveAsTmpl_btn", K::Button, "", "Save as template"},
      {"DB_btn", K::Button, "", "..."},
      {"UseTmpl_chk", K::Label, "", "Use template"},
      {"Frame1", K::Frame, "", "Site connection"},
      {"optBolted", K::Option, "Frame1", "Bolted"},
      {"optWelded", K::Option, "Frame1", "Welded"},
      {"MultiPage1", K::MultiPage},
      {"Page1", K::Page, "MultiPage1", "Stiffener"},
      {"Page2", K::Page, "MultiPage1", "Angles Location"},
      {"Page3", K::Page, "MultiPage1", "Holes/Bolts"},
      {"Page4", K::Page, "MultiPage1", "Welds"},
      // Stiffener
      {"optBothFlan", K::Option, "Page1", "Both flanges"},
      {"optOneFlan", K::Option, "Page1", "One flange"},
      {"Image1", K::Image, "Page1"},
      {"Image5", K::Image, "Page1", nullptr, false},
      {"Label1", K::Label, "Page1", "Material"},
      {"cboMaterial", K::Combo, "Page1"},
      {"txtLenStif", K::Text, "Page1"},
      {"txtWidth", K::Text, "Page1"},
      {"Label14", K::Label, "Page1", "t="},
      {"cboThick", K::Combo, "Page1"},
      {"txtCham", K::Text, "Page1"},
      {"txtGap", K::Text, "Page1"},
      {"txtAngGap", K::Text, "Page1"},
      {"cboTypAng", K::Combo, "Page1"},
      {"btnDatabase", K::Button, "Page1", "Database..."},
      {"Label15", K::Label, "Page1", "L="},
      {"txtLenAng", K::Text, "Page1"},
      {"txtUpOff", K::Text, "Page1"},
      {"txtLowOff", K::Text, "Page1"},
      // Angles Location
      {"Frame2", K::Frame, "Page2", "Location"},
      {"optLeft", K::Option, "Frame2", "Left"},
      {"optCenter", K::Option, "Frame2", "Center"},
      {"optRight", K::Option, "Frame2", "Right"},
      {"optOffset", K::Option, "Frame2", "Offset"},
      {"txtOffVal", K::Text, "Page2"},
      {"chkReverse", K::Check, "Page2", "Reverse"},
      {"Image6", K::Image, "Page2", nullptr, false},
      {"Image7", K::Image, "Page2"},
      // Holes/Bolts
      {"fraBolts", K::Frame, "Page3", "Bolts"},
      {"lblDiameter", K::Label, "fraBolts", "Bolt diam."},
      {"cboBoltDiam", K::Combo, "fraBolts"},
      {"lblGrade", K::Label, "fraBolts", "Grade"},
      {"cboGrade", K::Combo, "fraBolts"},
      {"btnSettings", K::Button, "fraBolts", "Settings"},
      {"txtBoltData", K::Text, "fraBolts", nullptr, false},
      {"Label11", K::Label, "Page3", "Rows"},
      {"txtRows", K::Text, "Page3"},
      {"spnRows", K::Spin, "Page3"},
      {"txtDistRows", K::Text, "Page3"},
      {"txtColEdgeL", K::Text, "Page3"},
      {"txtColEdgeR", K::Text, "Page3"},
      {"txtRowEdgeT", K::Text, "Page3"},
      {"txtRowEdgeB", K::Text, "Page3"},
      {"Label13", K::Label, "Page3", "Hole dia."},
      {"txtHoleDiam", K::Text, "Page3"},
      {"SpnHoleDiam", K::Spin, "Page3"},
      // Welds
      {"cboWeldAngStif", K::Combo, "Page4"},
      {"txtWeldAngStif", K::Text, "Page4"},
      {"cboWeldAngSec", K::Combo, "Page4"},
      {"txtWeldAngSec", K::Text, "Page4"},
      {"cboWeldStif", K::Combo, "Page4"},
      {"txtWeldStif", K::Text, "Page4"},
  };
  return rows;
}

}  // namespace quistorben
