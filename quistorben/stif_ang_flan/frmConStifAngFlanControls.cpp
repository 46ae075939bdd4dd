// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"
#include "quistorben/stiffener_dialog/StiffenerControls.h"

namespace quistorben {

// The names are the keys of the constructor's lookups and must match them letter for letter.
common::ControlTable frmConStifAngFlan::controlTable() {
  using K = common::ControlKind;
  // The lambda runs once, on the first call; the static rows then stay alive and serve every later
  // form.
  static const StiffenerControlRows rows = [] {
    StiffenerControlRows r;
    r.add({
        {"BtnApply", K::Button, "", "Apply"},
        {"btnOK", K::Button, "", "OK"},
        {"btnClose", K::Button, "", "Close"},
        {"btnHelp", K::Button, "", "Help"},
        {"CommandButton1", K::Button, "", "Hide"},
        {"btnDefNew", K::Button, "", "Define new"},
        {"btnMatchProp", K::Button, "", "Match properties"},
        {"Tmpl_cbo", K::Combo},
        {"SaveAsTmpl_btn", K::Button, "", "Save as template"},
        {"DB_btn", K::Button, "", "..."},
    });
    // The site options that ShowTab reads come from this shared call, not from rows of their own.
    r.siteOptions("Welded to main beam", true);
    // ShowTab switches pages by number, 1 web, 2 flange, 3 welds, so their order here must hold.
    // It never switches Page0.
    r.pages({{"Page0", "Angle"}, {"Page1", "Holes/Bolts web"}, {"Page2", "Holes/Bolts flange"}, {"Page3", "Welds"}});
    r.add({
        // Angle
        {"cboMaterial", K::Combo, "Page0"},
        {"cboTypAng", K::Combo, "Page0"},
        {"btnDatabase", K::Button, "Page0", "Database..."},
    });
    r.each(K::Text, "Page0", {"txtLenAng", "txtGap", "txtAngGap"});
    r.add({
        {"Frame3", K::Frame, "Page0", " "},
        {"optLeft", K::Option, "Frame3", "Left"},
        {"optRight", K::Option, "Frame3", "Right"},
        // Holes/Bolts web
        {"fraBolts", K::Frame, "Page1", "Bolts"},
        {"cboBoltDiam", K::Combo, "fraBolts"},
        {"cboGrade", K::Combo, "fraBolts"},
        {"btnSettings", K::Button, "fraBolts", "Settings"},
        {"txtBoltData", K::Text, "fraBolts", nullptr, false},
        {"txtColumns", K::Text, "Page1"},
        {"spnColumns", K::Spin, "Page1"},
    });
    // txtHoleDiam serves the flange bolt too: with bolts of 16 and 20 its lower bound becomes 20.
    r.each(K::Text, "Page1",
           {"txtDistColumns", "txtColEdgeSB", "txtColEdgeAR", "txtRowEdgeT", "txtRowEdgeB", "txtHoleDiam"});
    r.add({
        {"spnHoleDiam", K::Spin, "Page1"},
        // Holes/Bolts flange
        {"Frame2", K::Frame, "Page2", "Bolts"},
        {"cboBoltDiamF", K::Combo, "Frame2"},
        {"cboGradeF", K::Combo, "Frame2"},
        {"btnSettingsF", K::Button, "Frame2", "Settings"},
        {"txtBoltDataF", K::Text, "Frame2", nullptr, false},
    });
    // Two pairs. txtRowT and txtRowB add up to the flange leg's width: on a leg of 100, 45 in one
    // writes 55 in the other.
    r.each(K::Text, "Page2", {"txtColEdgeMB", "txtColEdgeAL", "txtRowT", "txtRowB"});
    // Each list and its text box are switched together by ShowTab, one pair per member.
    r.add({
        // Welds
        {"cboWeldSec", K::Combo, "Page3"},
        {"txtWeldSec", K::Text, "Page3"},
        {"cboWeldMain", K::Combo, "Page3"},
        {"txtWeldMain", K::Text, "Page3"},
    });
    return r;
  }();
  return rows;
}

}  // namespace quistorben
