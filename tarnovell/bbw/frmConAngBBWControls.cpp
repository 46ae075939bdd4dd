// The dialog's controls as a table, and its typed members pointed at them. Each row: name, kind, container (the
// form when empty), caption, shown.
#include "common/dialog/ControlTable.h"
#include "tarnovell/bbw/frmConAngBBW.h"

namespace tarnovell {

// Describes the form as data, so that creating the controls needs no code per control. A new
// control that handlers must reach needs three matching entries: a row here, a typed member in the
// class and a lookup call in lookupControls.
common::ControlTable frmConAngBBW::controlTable() {
  using K = common::ControlKind;
  // Row order matters because controls are created in it: a container stands before everything
  // placed in it, as MultiPage1 before its pages, Page3 before fraBolts and fraBolts before
  // cboBoltDiamSB. Trailing fields may be left out, so a row with only name and kind sits on the
  // form itself, without a caption and shown. A hidden control has to spell out all five fields,
  // with nullptr for the missing caption, as txtGapProf does. The array is static, so it outlives
  // the call.
  static const common::ControlRow rows[] = {
      {"BtnApply", K::Button, "", "Apply"},
      {"btnOK", K::Button, "", "OK"},
      {"btnClose", K::Button, "", "Close"},
      {"btnHelp", K::Button, "", "Help"},
      {"btnDASt_IW", K::Button, "", "DASt IW"},
      {"CommandButton1", K::Button, "", ""},
      {"btnDefNew", K::Button, "", ""},
      {"btnMatchProp", K::Button, "", ""},
      {"Label4", K::Label, "", "Hide"},
      {"Label5", K::Label, "", "Define new"},
      {"Label6", K::Label, "", "Match properties"},
      {"SaveAsTmpl_btn", K::Button, "", "Save as template"},
      {"Tmpl_cbo", K::Combo},
      {"DB_btn", K::Button, "", "..."},
      {"UseTmpl_chk", K::Label, "", "Use template"},
      {"Frame1", K::Frame, "", "Site connection"},
      {"optBolted", K::Option, "Frame1", "Bolted"},
      {"optWeldMain", K::Option, "Frame1", "Welded to main beam"},
      {"optWeldSec", K::Option, "Frame1", "Welded to beam"},
      {"optWeldBoth", K::Option, "Frame1", "Welded to both"},
      {"frLeng", K::Frame, "", ""},
      {"chkLeng", K::Check, "frLeng", "Longer leg to main beam"},
      {"MultiPage1", K::MultiPage},
      {"Page1", K::Page, "MultiPage1", "Clip angles"},
      {"Page2", K::Page, "MultiPage1", "Fit Type"},
      {"Page3", K::Page, "MultiPage1", "Holes/Bolts secondary beam"},
      {"Page4", K::Page, "MultiPage1", "Holes/Bolts main beam"},
      {"Page5", K::Page, "MultiPage1", "Weld"},
      {"chkLeft", K::Check, "Page1", "Left"},
      {"chkRight", K::Check, "Page1", "Right"},
      {"Label1", K::Label, "Page1", "Material"},
      {"cboMaterial", K::Combo, "Page1"},
      {"cboTypAng", K::Combo, "Page1"},
      {"btnDatabase", K::Button, "Page1", "Database..."},
      {"Label14", K::Label, "Page1", "L1 ="},
      {"txtLenAng", K::Text, "Page1"},
      {"Label25", K::Label, "Page1", "L2 ="},
      {"txtLen2Ang", K::Text, "Page1"},
      {"Label26", K::Label, "Page1", "R ="},
      {"txtRAng", K::Text, "Page1"},
      {"txtMainUpOff", K::Text, "Page1"},
      {"txtMainLowOff", K::Text, "Page1"},
      {"txtSecUpOff", K::Text, "Page1"},
      {"txtSecLowOff", K::Text, "Page1"},
      {"txtDistAxes", K::Text, "Page1"},
      {"txtGapProf", K::Text, "Page1", nullptr, false},
      {"Label72", K::Label, "Page1", "Family"},
      {"cboProfileFamily", K::Combo, "Page1"},
      {"cmbProfileFamilyAdd", K::Button, "Page1", "..."},
      {"Image1", K::Image, "Page1"},
      {"txtTGap1", K::Text, "Page2"},
      {"txtBGap1", K::Text, "Page2"},
      {"txtBGap2", K::Text, "Page2"},
      {"txtGap", K::Text, "Page2"},
      {"txtTGap2", K::Text, "Page2"},
      {"Image5", K::Image, "Page2"},
      {"txtColEdgeL", K::Text, "Page3"},
      {"txtDistColM", K::Text, "Page3"},
      {"txtColEdgeR", K::Text, "Page3"},
      {"txtRowEdgeT", K::Text, "Page3"},
      {"txtDistRows", K::Text, "Page3"},
      {"txtRowEdgeB", K::Text, "Page3"},
      {"txtUpperEdgeSecond", K::Text, "Page3"},
      {"txtColEdgeProf", K::Text, "Page3"},
      {"Label12", K::Label, "Page3", "Columns"},
      {"txtColumns", K::Text, "Page3"},
      {"spnColumns", K::Spin, "Page3"},
      {"Label11", K::Label, "Page3", "Rows"},
      {"txtRows", K::Text, "Page3"},
      {"spnRows", K::Spin, "Page3"},
      {"Label13", K::Label, "Page3", "Hole dia."},
      {"txtHoleDiam", K::Text, "Page3"},
      {"spnHoleDiam", K::Spin, "Page3", nullptr, false},
      {"fraBolts", K::Frame, "Page3", "Bolts"},
      {"lblDiameter", K::Label, "fraBolts", "Bolt diam."},
      {"cboBoltDiamSB", K::Combo, "fraBolts"},
      {"lblGrade", K::Label, "fraBolts", "Grade"},
      {"cboGradeSB", K::Combo, "fraBolts"},
      {"btnSettingsSB", K::Button, "fraBolts", "Settings"},
      {"txtBoltDataSB", K::Text, "fraBolts", nullptr, false},
      {"frSlotSecBeam", K::Frame, "Page3", ""},
      {"chkSlotSecBeam", K::Check, "frSlotSecBeam", ""},
      {"lblSlotSecBeam", K::Label, "frSlotSecBeam", "Slotted"},
      {"txtSlotSecBeam", K::Text, "frSlotSecBeam"},
      {"lblRotateSecBeam", K::Label, "frSlotSecBeam", "Rotation"},
      {"txtRotateSecBeam", K::Text, "frSlotSecBeam"},
      {"Image3", K::Image, "Page3"},
      {"imgSlotSecBeam", K::Image, "Page3"},
      {"txtColEdgeLM", K::Text, "Page4"},
      {"txtDistColMM", K::Text, "Page4"},
      {"txtColEdgeRM", K::Text, "Page4"},
      {"txtRowEdgeTM", K::Text, "Page4"},
      {"txtDistRowsM", K::Text, "Page4"},
      {"txtRowEdgeBM", K::Text, "Page4"},
      {"txtUpperEdgeMain", K::Text, "Page4"},
      {"Label22", K::Label, "Page4", "Columns"},
      {"txtColumnsM", K::Text, "Page4"},
      {"SpinButton4", K::Spin, "Page4"},
      {"Label23", K::Label, "Page4", "Rows"},
      {"txtRowsM", K::Text, "Page4"},
      {"SpinButton5", K::Spin, "Page4"},
      {"Label24", K::Label, "Page4", "Hole dia."},
      {"txtHoleDiamM", K::Text, "Page4"},
      {"SpinButton6", K::Spin, "Page4", nullptr, false},
      {"Frame3", K::Frame, "Page4", "Bolts"},
      {"Label20", K::Label, "Frame3", "Bolt diam."},
      {"cboBoltDiamMB", K::Combo, "Frame3"},
      {"Label21", K::Label, "Frame3", "Grade"},
      {"cboGradeMB", K::Combo, "Frame3"},
      {"btnSettingsMB", K::Button, "Frame3", "Settings"},
      {"txtBoltDataMB", K::Text, "Frame3", nullptr, false},
      {"frSlotMainBeam", K::Frame, "Page4", ""},
      {"chkSlotMainBeam", K::Check, "frSlotMainBeam", ""},
      {"lblSlotMainBeam", K::Label, "frSlotMainBeam", "Slotted"},
      {"txtSlotMainBeam", K::Text, "frSlotMainBeam"},
      {"lblRotateMainBeam", K::Label, "frSlotMainBeam", "Rotation"},
      {"txtRotateMainBeam", K::Text, "frSlotMainBeam"},
      {"Image6", K::Image, "Page4"},
      {"imgSlotMainBeam", K::Image, "Page4"},
      {"cboWeldSec", K::Combo, "Page5"},
      {"txtThWeldSec", K::Text, "Page5"},
      {"cboWeldMain", K::Combo, "Page5"},
      {"txtThWeldMain", K::Text, "Page5"},
      {"Image4", K::Image, "Page5"},
  };
  // The same rows serve every call, since nothing in them depends on a dialog instance.
  return rows;
}

// Points each typed member at its control. The class declares these pointers without initial
// values, so this has to run before any handler uses one. The name is a plain string that the
// compiler cannot compare with the table, so renaming a control means changing both places. The
// member's type must also fit the kind in the row, for example K::Spin with forms::SpinButton.
void frmConAngBBW::lookupControls() {
  lookup(BtnApply, "BtnApply");
  lookup(btnOK, "btnOK");
  lookup(btnClose, "btnClose");
  lookup(btnHelp, "btnHelp");
  lookup(btnDASt_IW, "btnDASt_IW");
  // This button and the next two have empty captions. Their wording stands in Label4, Label5 and
  // Label6: Hide, Define new and Match properties.
  lookup(CommandButton1, "CommandButton1");
  lookup(btnDefNew, "btnDefNew");
  lookup(btnMatchProp, "btnMatchProp");
  lookup(Label4, "Label4");
  lookup(Label5, "Label5");
  lookup(Label6, "Label6");
  lookup(SaveAsTmpl_btn, "SaveAsTmpl_btn");
  lookup(Tmpl_cbo, "Tmpl_cbo");
  lookup(DB_btn, "DB_btn");
  // A label in spite of its name: it has no checked state to read.
  lookup(UseTmpl_chk, "UseTmpl_chk");
  lookup(Frame1, "Frame1");
  // These four options decide which legs carry bolts. fieldsAllowedOrThrow reads the first three,
  // and the fourth follows when none of them is selected.
  lookup(optBolted, "optBolted");
  lookup(optWeldMain, "optWeldMain");
  lookup(optWeldSec, "optWeldSec");
  lookup(optWeldBoth, "optWeldBoth");
  lookup(frLeng, "frLeng");
  // Reaches the layout check as legsExchanged, so ticking it changes how the same bolt fields are
  // judged.
  lookup(chkLeng, "chkLeng");
  // The five pages have rows in the table but no members here. They serve as containers, and code
  // reaches them through this control.
  lookup(MultiPage1, "MultiPage1");
  // With neither this box nor chkRight ticked there is no cleat, and the layout check is told so
  // through anyCleat.
  lookup(chkLeft, "chkLeft");
  lookup(chkRight, "chkRight");
  lookup(Label1, "Label1");
  lookup(cboMaterial, "cboMaterial");
  // Its text is the section name: ApplyModification looks up the leg widths by it, so the entries
  // must be names the section service knows.
  lookup(cboTypAng, "cboTypAng");
  lookup(btnDatabase, "btnDatabase");
  lookup(Label14, "Label14");
  // Goes to the layout check as the first length, and txtLen2Ang as the second.
  lookup(txtLenAng, "txtLenAng");
  lookup(Label25, "Label25");
  lookup(txtLen2Ang, "txtLen2Ang");
  lookup(Label26, "Label26");
  // Read as the radius in the layout check.
  lookup(txtRAng, "txtRAng");
  lookup(txtMainUpOff, "txtMainUpOff");
  lookup(txtMainLowOff, "txtMainLowOff");
  lookup(txtSecUpOff, "txtSecUpOff");
  lookup(txtSecLowOff, "txtSecLowOff");
  // A change here runs chd(3) and then rewrites the upper edge of both legs, so this field on the
  // first page alters values on the two bolt pages.
  lookup(txtDistAxes, "txtDistAxes");
  // Created hidden, so the user cannot type into it unless code shows it.
  lookup(txtGapProf, "txtGapProf");
  lookup(Label72, "Label72");
  lookup(cboProfileFamily, "cboProfileFamily");
  lookup(cmbProfileFamilyAdd, "cmbProfileFamilyAdd");
  lookup(Image1, "Image1");
  lookup(txtTGap1, "txtTGap1");
  lookup(txtBGap1, "txtBGap1");
  // Handed to the DASt IW button's call together with txtTGap2; the fields ending in 1 are not.
  lookup(txtBGap2, "txtBGap2");
  // Sits on the Fit Type page, yet the bolt layout check reads it as the gap.
  lookup(txtGap, "txtGap");
  lookup(txtTGap2, "txtTGap2");
  lookup(Image5, "Image5");
  // From here to imgSlotSecBeam come the secondary leg's controls. The main leg repeats the set
  // below, mostly with an M at the end of the name.
  lookup(txtColEdgeL, "txtColEdgeL");
  lookup(txtDistColM, "txtDistColM");
  lookup(txtColEdgeR, "txtColEdgeR");
  lookup(txtRowEdgeT, "txtRowEdgeT");
  lookup(txtDistRows, "txtDistRows");
  lookup(txtRowEdgeB, "txtRowEdgeB");
  lookup(txtUpperEdgeSecond, "txtUpperEdgeSecond");
  lookup(txtColEdgeProf, "txtColEdgeProf");
  lookup(Label12, "Label12");
  lookup(txtColumns, "txtColumns");
  lookup(spnColumns, "spnColumns");
  lookup(Label11, "Label11");
  lookup(txtRows, "txtRows");
  lookup(spnRows, "spnRows");
  lookup(Label13, "Label13");
  // fieldsAllowedOrThrow refuses a diameter here that is smaller than the secondary leg's bolt.
  lookup(txtHoleDiam, "txtHoleDiam");
  // Hidden from the start, unlike the spin buttons for columns and rows; SpinButton6 is its
  // counterpart on the main leg.
  lookup(spnHoleDiam, "spnHoleDiam");
  lookup(fraBolts, "fraBolts");
  lookup(lblDiameter, "lblDiameter");
  lookup(cboBoltDiamSB, "cboBoltDiamSB");
  lookup(lblGrade, "lblGrade");
  lookup(cboGradeSB, "cboGradeSB");
  lookup(btnSettingsSB, "btnSettingsSB");
  // Hidden as well: the user works with the two combos and the Settings button instead.
  lookup(txtBoltDataSB, "txtBoltDataSB");
  lookup(frSlotSecBeam, "frSlotSecBeam");
  // Decides whether txtSlotSecBeam counts at all; unticked, its number stays out of the layout
  // check.
  lookup(chkSlotSecBeam, "chkSlotSecBeam");
  lookup(lblSlotSecBeam, "lblSlotSecBeam");
  lookup(txtSlotSecBeam, "txtSlotSecBeam");
  lookup(lblRotateSecBeam, "lblRotateSecBeam");
  lookup(txtRotateSecBeam, "txtRotateSecBeam");
  lookup(Image3, "Image3");
  lookup(imgSlotSecBeam, "imgSlotSecBeam");
  // The main leg's set starts here. Its edges and spacings fill the main leg's width, which
  // columnLeg takes from WidAng2 for a rolled angle.
  lookup(txtColEdgeLM, "txtColEdgeLM");
  lookup(txtDistColMM, "txtDistColMM");
  lookup(txtColEdgeRM, "txtColEdgeRM");
  lookup(txtRowEdgeTM, "txtRowEdgeTM");
  lookup(txtDistRowsM, "txtDistRowsM");
  lookup(txtRowEdgeBM, "txtRowEdgeBM");
  lookup(txtUpperEdgeMain, "txtUpperEdgeMain");
  lookup(Label22, "Label22");
  lookup(txtColumnsM, "txtColumnsM");
  // The main leg's spin buttons keep numbered names: 4 stands beside the columns, 5 beside the
  // rows and 6 beside the hole diameter.
  lookup(SpinButton4, "SpinButton4");
  lookup(Label23, "Label23");
  lookup(txtRowsM, "txtRowsM");
  lookup(SpinButton5, "SpinButton5");
  lookup(Label24, "Label24");
  lookup(txtHoleDiamM, "txtHoleDiamM");
  lookup(SpinButton6, "SpinButton6");
  // The counterpart of fraBolts, with Label20 and Label21 in the places of lblDiameter and
  // lblGrade.
  lookup(Frame3, "Frame3");
  lookup(Label20, "Label20");
  lookup(cboBoltDiamMB, "cboBoltDiamMB");
  lookup(Label21, "Label21");
  lookup(cboGradeMB, "cboGradeMB");
  lookup(btnSettingsMB, "btnSettingsMB");
  lookup(txtBoltDataMB, "txtBoltDataMB");
  lookup(frSlotMainBeam, "frSlotMainBeam");
  lookup(chkSlotMainBeam, "chkSlotMainBeam");
  lookup(lblSlotMainBeam, "lblSlotMainBeam");
  lookup(txtSlotMainBeam, "txtSlotMainBeam");
  lookup(lblRotateMainBeam, "lblRotateMainBeam");
  lookup(txtRotateMainBeam, "txtRotateMainBeam");
  lookup(Image6, "Image6");
  lookup(imgSlotMainBeam, "imgSlotMainBeam");
  // The weld page holds one combo and one text field for each side. None of the four is read by
  // the bolt layout check.
  lookup(cboWeldSec, "cboWeldSec");
  lookup(txtThWeldSec, "txtThWeldSec");
  lookup(cboWeldMain, "cboWeldMain");
  lookup(txtThWeldMain, "txtThWeldMain");
  lookup(Image4, "Image4");
}

}  // namespace tarnovell
