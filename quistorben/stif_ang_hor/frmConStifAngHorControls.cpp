// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "common/dialog/ControlTable.h"
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"

namespace quistorben {

common::ControlTable frmConStifAngHor::controlTable() {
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
      {"optWelded", K::Option, "Frame1", "Welded to stiffener"},
      {"optWeldBeam", K::Option, "Frame1", "Welded to beam"},
      {"optWeldBoth", K::Option, "Frame1", "Welded to both"},
      {"MultiPage1", K::MultiPage},
      {"Page1", K::Page, "MultiPage1", "Stiffener"},
      {"Page2", K::Page, "MultiPage1", "Holes/Bolts"},
      {"Page3", K::Page, "MultiPage1", "Welds"},
      // Stiffener
      {"optBothFlan", K::Option, "Page1", "Both flanges"},
      {"optOneFlan", K::Option, "Page1", "One flanges"},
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
      {"Frame2", K::Frame, "Page1", " "},
      {"optLeft", K::Option, "Frame2", "Left"},
      {"optRight", K::Option, "Frame2", "Right"},
      {"cboTypAng", K::Combo, "Page1"},
      {"btnDatabase", K::Button, "Page1", "Database..."},
      {"Label15", K::Label, "Page1", "L="},
      {"txtLenAng", K::Text, "Page1"},
      {"txtUpOff", K::Text, "Page1"},
      {"txtLowOff", K::Text, "Page1"},
      // Holes/Bolts
      {"fraBolts", K::Frame, "Page2", "Bolts"},
      {"lblDiameter", K::Label, "fraBolts", "Bolt diam."},
      {"cboBoltDiam", K::Combo, "fraBolts"},
      {"lblGrade", K::Label, "fraBolts", "Grade"},
      {"cboGrade", K::Combo, "fraBolts"},
      {"btnSettings", K::Button, "fraBolts", "Settings"},
      {"txtBoltData", K::Text, "fraBolts", nullptr, false},
      {"Label11", K::Label, "Page2", "Columns"},
      {"txtRows", K::Text, "Page2"},
      {"spnRows", K::Spin, "Page2"},
      {"txtDistColumns", K::Text, "Page2"},
      {"txtColEdgeL", K::Text, "Page2"},
      {"txtColEdgeR", K::Text, "Page2"},
      {"txtRowEdgeT", K::Text, "Page2"},
      {"txtRowEdgeB", K::Text, "Page2"},
      {"Label13", K::Label, "Page2", "Hole dia."},
      {"txtHoleDiam", K::Text, "Page2"},
      {"spnHoleDiam", K::Spin, "Page2"},
      {"Image3", K::Image, "Page2"},
      // Welds
      {"cboWeldAngStif", K::Combo, "Page3"},
      {"txtWeldAngStif", K::Text, "Page3"},
      {"cboWeldAngSec", K::Combo, "Page3"},
      {"txtWeldAngSec", K::Text, "Page3"},
      {"cboWeldStif", K::Combo, "Page3"},
      {"txtWeldStif", K::Text, "Page3"},
      {"Image4", K::Image, "Page3"},
  };
  return rows;
}

}  // namespace quistorben
