// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "quistorben/stif_ang_bfcf/frmConStifAngBFCF.h"
#include "quistorben/stiffener_dialog/StiffenerControls.h"

namespace quistorben {

// Builds the dialog's control rows once and hands the same table to every call. The constructor
// passes it to buildControls and only then looks the controls up by name, so a name changed here
// must change in that lookup too, odd spellings such as txtFirtsSecondBoltDist included. A row's
// container is the name of a page or frame, and each page or frame named here stands ahead of the
// rows placed on it.
common::ControlTable frmConStifAngBFCF::controlTable() {
  using K = common::ControlKind;
  // The lambda runs on the first call only, so nothing that varies between openings belongs in
  // these rows.
  static const StiffenerControlRows rows = [] {
    StiffenerControlRows r;
    r.add({
        {"BtnApply", K::Button, "", "Apply"},
        {"btnOK", K::Button, "", "OK"},
        {"btnClose", K::Button, "", "Close"},
        {"btnHelp", K::Button, "", "Help"},
        {"btnMatchProp", K::Button, "", "M"},
        {"Label6", K::Label, "", "Match properties"},
        {"btnDefNew", K::Button, "", "D"},
        {"Label5", K::Label, "", "Define new"},
        {"CommandButton1", K::Button, "", "C"},
        {"Label4", K::Label, "", "Hide"},
        {"UseTmpl_chk", K::Label, "", "Use template"},
        {"Tmpl_cbo", K::Combo},
        {"SaveAsTmpl_btn", K::Button, "", "Save as template"},
        {"DB_btn", K::Button, "", "..."},
    });
    r.siteOptions("Welded to column", true);
    // The first text of each pair is the name later rows give as container, the second the
    // caption: rows on BoltsFlan appear under "Holes/Bolts beam".
    r.pages(
        {{"Angle", "Angle"}, {"HolesWeb", "Holes/Bolts column"}, {"BoltsFlan", "Holes/Bolts beam"}, {"Weld", "Welds"}});
    r.add({
        // Angle
        {"chkUpperAng", K::Check, "Angle", "Upper angle"},
        {"chkLowerAng", K::Check, "Angle", "Lower angle"},
        {"Label1", K::Label, "Angle", "Material"},
        {"cboMaterial", K::Combo, "Angle"},
        {"cboTypAng", K::Combo, "Angle"},
        {"btnDatabase", K::Button, "Angle", "Database..."},
        {"Label15", K::Label, "Angle", "L="},
    });
    r.each(K::Text, "Angle", {"txtLenAng", "txtAngGap", "txtBeamGap"});
    r.add({
        {"Image1", K::Image, "Angle"},
        // Holes/Bolts column
    });
    r.boltFrame("HolesWeb");
    // Frame2 holds the beam bolts' own diameter and grade, apart from the column bolts'.
    // txtBoltDataF has a null caption only to reach the last field, where false keeps it hidden.
    r.add({
        {"txtBoltDistAngEnd", K::Text, "HolesWeb"},
        {"txtBoltDistAngArm", K::Text, "HolesWeb"},
        {"Image3", K::Image, "HolesWeb"},
        // Holes/Bolts beam
        {"Frame2", K::Frame, "BoltsFlan", "Bolts"},
        {"Label17", K::Label, "Frame2", "Bolt diam."},
        {"cboBoltDiamF", K::Combo, "Frame2"},
        {"Label18", K::Label, "Frame2", "Grade"},
        {"cboGradeF", K::Combo, "Frame2"},
        {"btnSettingsF", K::Button, "Frame2", "Settings"},
        {"txtBoltDataF", K::Text, "Frame2", nullptr, false},
    });
    r.each(K::Text, "BoltsFlan",
           {"txtBoltDistAngArmV", "txtFirtsSecondBoltDist", "txtBoltDistAngEndV", "txtBoltDistBeam", "txtHoleDiam",
            "txtHoleLength"});
    r.add({
        {"chkMountingHole", K::Check, "BoltsFlan", "Mounting hole"},
        {"Image5", K::Image, "BoltsFlan"},
        {"Image6", K::Image, "BoltsFlan"},
        // Welds
        {"cboWeldCol", K::Combo, "Weld"},
        {"txtWeldColTh", K::Text, "Weld"},
        {"cboWeldBeam", K::Combo, "Weld"},
        {"txtWeldBeamTh", K::Text, "Weld"},
        {"Image4", K::Image, "Weld"},
    });
    return r;
  }();
  return rows;
}

}  // namespace quistorben
