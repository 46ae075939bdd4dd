#pragma once
// The dialog of the beam to beam web connection through a stiffener with ribs. It owns the connection object whose
// 30 parameters are bound to its controls, keeps the dependent values consistent while the user edits (the stiffener
// zone the bolts share, the column edges across it, the bolt rows down it, the hole under the bolt) and hands Apply,
// OK and Match properties to the connection object. Life cycle, buttons and events discipline are the Quistorben
// dialog scheme.
//
// The code is split by concern: the form, its life cycle and commands (frmQuistorbenBBW.cpp), the controls as a
// table (…Controls.cpp), the opening with its binding table (…Opening.cpp), the stiffener recount with the gap,
// length, width and option handlers (…Stiffener.cpp), the bolt layout (…Bolts.cpp).
#include <cstdint>
#include <memory>
#include <string>

#include "common/dialog/ConnectionDialog.h"
#include "platform/com/Variant.h"

namespace com {
class ClassRegistry;
}

namespace host {
class ZeLMStructureService;
class ZeLMTemplateService;
class ZeLMTranslator;
}  // namespace host

namespace quistorben {

class clZELM_QuistorbenBBW;

class frmQuistorbenBBW : public common::ConnectionDialog<frmQuistorbenBBW> {
 public:
  frmQuistorbenBBW();
  ~frmQuistorbenBBW() override;

  // ---- public members ----
  std::shared_ptr<clZELM_QuistorbenBBW> Conn;
  com::Variant uniPVEX;
  int16_t uniPrec = 0, uniPrecTh = 0;
  // -1 while the field handlers may react; lowered around writes whose handlers must stay passive.
  int16_t flagNoChange = -1;
  double DefWidStif = 0;

  // ---- opening ----
  void initForm();
  void initFormMetric();
  void initFormImperial();

  // ---- control state and units ----
  void ShowTab();
  double uni(double v, bool isM);

  // ---- stiffener recount ----
  void CalcStiffenerGeometry();
  void SetColumnEdges();
  void ApplyModification();
  // The one of the four stiffener pictures that fits the double-sided and flange options.
  void ShowStiffenerPicture();

  // ---- bolt layout ----
  void DistributeBoltRows(int16_t useDefaults);
  void CalcDefaultBoltsSpacing(double& first, double& middle, double& last, double Dist);
  void StepCountUp();
  void StepCountDown();
  void StepHoleDiamUp();
  void StepHoleDiamDown();

  // ---- field handlers ----
  void txtGap_Change();
  void txtGap1_Change();
  void txtGap2_Change();
  void txtGap3_Change();
  void txtGap4_Change();
  void txtGap5_Change();
  void txtLength_Change();
  void txtWidth_Change();
  void chkDoubleSideRibs_Click();
  void optBothFlan_Click();
  void optOneFlan_Click();
  void txtRows_Change();
  void txtDistRows_Change();
  void txtRowEdgeT_Change();
  void txtRowEdgeB_Change();
  void txtColEdgeL_Change();
  void txtColEdgeR_Change();
  void cboBoltDiam_Change();
  void cboGrade_Change();

  // ---- commands ----
  void BtnApply_Click();
  void btnOK_Click();
  void btnClose_Click();
  void btnHelp_Click();
  void btnDefNew_Click();
  void btnSettings_Click();
  void btnMatchProp_Click();
  void CommandButton1_Click();
  // Define new in a synchronous command: the next Create runs once the dialog's modal show has ended. Taking the
  // request clears it.
  static bool takeCreateRestart();

  // ---- private state, open for the tests ----
  int16_t flagDefNew = 0;
  int16_t flagCanRecount = -1;
  int16_t edgePrec = 0;
  uint8_t lastEdited = 0, prevEdited = 0;  // bolt-row fields: 1 top edge, 2 spacing, 3 bottom edge, 0 none
  double sumRowDist = 0;
  double rowZoneLength = 0, colZoneWidth = 0;
  int16_t LayoutDone = 0;
  std::shared_ptr<host::ZeLMTranslator> Translator;
  std::shared_ptr<host::ZeLMStructureService> StructServ;
  std::shared_ptr<host::ZeLMTemplateService> TmplServ;

  static common::ControlTable controlTable();

  // The form's controls by their designer names.
  forms::CommandButton *BtnApply, *btnOK, *btnClose, *btnHelp, *CommandButton1, *btnDefNew, *btnMatchProp,
      *SaveAsTmpl_btn, *DB_btn, *btnSettings;
  forms::ComboBox *Tmpl_cbo, *cboMaterial, *cboThick, *cboBoltDiam, *cboGrade, *cboWeldMain, *cboWeldSec;
  forms::Frame *Frame1, *fraBolts;
  forms::OptionButton *optBolted, *optWelded, *optBothFlan, *optOneFlan;
  forms::CheckBox* chkDoubleSideRibs;
  forms::MultiPage* MultiPage1;
  forms::TextBox *txtWidth, *txtGap, *txtLength, *txtCham, *txtGap1, *txtGap2, *txtGap3, *txtGap4, *txtGap5,
      *txtRowEdgeT, *txtRowEdgeB, *txtColEdgeL, *txtColEdgeR, *txtRows, *txtHoleDiam, *txtDistRows, *txtBoltData,
      *txtWeldMain, *txtWeldSec;
  forms::SpinButton *spnRows, *spnHoleDiam;
  forms::Image *imgOneFlangeDoubleSide, *imgBothFlangeDoubleSide, *Image1, *Image5;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Layout() override;
  void UserForm_Terminate() override;

 private:
  void wireEvents();
  void openDialog(bool imperial);
  void bindRows(bool imperial, int from, int to);
  void showAgain();
  void hookBoltCombos();
  // The row edges' shared handler: `code` 1 top, 3 bottom.
  void rowEdgeEdited(forms::TextBox& box, uint8_t code);
  // Writes the text back with the system's decimal separator; true when it changed (the handler has then run
  // again for the corrected text).
  bool fixSeparator(forms::TextBox& box);
  void noteEdited(uint8_t code);

  // What the binding table's defaults are computed from.
  double chamferDefault_ = 0;
  double rowFirst_ = 0, rowMiddle_ = 0, rowLast_ = 0;
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installStifCleBBWDialog();
// Installs the dialog side and registers the two commands that open the dialog (Create, Modify).
void registerStifCleBBWDialogCommands(com::ClassRegistry& registry);

}  // namespace quistorben
