#pragma once
// The dialog of the one-sided beam to beam web clip-angle connection. It owns the connection object whose parameters
// are bound to its controls, keeps the dependent values (bolt rows and columns, edges, spacing lists, offsets,
// distance of axes, cleat sizes) consistent while the user edits, and hands Apply, OK and Match properties to the
// connection object. One shared instance per library.
//
// Handlers nest: a program write of a bound value shows at once and runs the control's handler inside the write.
// The events gate and the guard fields below are the only protection against such re-entry; every handler gives its
// guards back on every way out, also when a host call fails, so the dialog never goes dead.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/StoredValueChecks.h"
#include "common/dialog/FieldRanges.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "platform/forms/Forms.h"
#include "tarnovell/dialogs/DialogServices.h"

namespace tarnovell {

class clZELM_ConAngBBW;

// The controls come from the dialog's control table (frmConAngBBWControls.cpp); the typed members below point at them.
class frmConAngBBW : public common::ConnectionDialog<frmConAngBBW> {
 public:
  frmConAngBBW();
  ~frmConAngBBW() override;
  // The dialog's controls: name, kind, container, caption and whether shown, in creation order.
  static common::ControlTable controlTable();

  // ---- public members ----
  std::shared_ptr<clZELM_ConAngBBW> Conn;
  double S_vZ = 0, S_vPZ = 0;
  double WebR = 0;
  double AL_vY = 0, AL_vPY = 0, AL_vZ = 0, AL_vPZ = 0;
  double WidAng = 0, WidAng2 = 0;
  std::string TypAng;
  com::Variant uniPVEX;
  int16_t uniPrec = 0;

  // ---- opening ----
  // Integer 0 when shown, Integer 1 when the members or the section pool were refused, Empty when the curved-member
  // check stopped the opening.
  com::Variant initForm();
  com::Variant initFormMetric();
  com::Variant initFormImperial();

  // ---- sections and families ----
  int16_t SecUpdate();
  void UpdateFam();
  void cboTypAng_change();
  // A column fewer while the column nearest the secondary's end would cut its hole across that end.
  void holesClearOfBeamEnd();
  void holesClearOfFoldedLegs(double thickness);
  // A hole typed, or a bolt chosen that brings its own: the columns proposed across the legs follow it, as they follow
  // a new section (an L 50x5's one column 25 from the heel takes a 30 hole into the root, flat from 12).
  void holeEdited();
  void chkLeng_Click();
  void cmbProfileFamilyAdd_Click();
  void txtLenAng_Change();
  void txtLen2Ang_Change();
  void txtRAng_Change();
  void txtGap_AfterUpdate();

  // ---- bolt, weld and variant options ----
  void cboBoltDiamSB_Change();
  void cboBoltDiamMB_Change();
  void cboGradeSB_Change();
  void cboGradeMB_Change();
  void chkLeft_Click();
  void chkRight_Click();
  void chkSlotMainBeam_Click();
  void chkSlotSecBeam_Click();
  // A leg's hole as OK judges its lines (common::SlottedLineHole): slotted while the leg's slot box is ticked.
  common::LineHole legHole(bool mainLeg, bool alongColumns);
  void optBolted_Click();
  void optWeldMain_Click();
  void optWeldSec_Click();
  void optWeldBoth_Click();
  void SetBoltOptions();

  // ---- bolt rows ----
  // A default group of two rows or columns over `length`, in the dialog's unit system (common::CalcDefaultBoltsSpacing).
  void CalcDefaultBoltsSpacing(com::Variant& edge1, com::Variant& spacing, com::Variant& edge2,
                               const com::Variant& length);
  void txtRows_Change();
  void txtRowsM_Change();
  void txtRowEdgeT_Change();
  void txtRowEdgeTM_Change();
  void txtDistRows_Change();
  void txtDistRowsM_Change();
  void txtRowEdgeB_Change();
  void txtRowEdgeBM_Change();
  void txtUpperEdgeSecond_Change();
  void txtUpperEdgeMain_Change();
  void txtSecUpOff_Change();
  void txtSecLowOff_Change();

  // ---- bolt columns ----
  void txtColumns_Change();
  void txtColumnsM_Change();
  void txtColEdgeL_Change();
  void txtColEdgeR_Change();
  void txtColEdgeLM_Change();
  void txtColEdgeRM_Change();
  void txtDistColM_Change();
  void txtDistColMM_Change();
  void txtDistAxes_Change();

  // ---- offsets ----
  // Recomputes the coupled offsets after a change: 1 a secondary offset, 2 the cleat length or section, 3 the
  // distance of axes; other values do nothing.
  void chd(int32_t index);

  // ---- spin buttons and key timer ----
  void KeyTimer_Timer();

  // ---- commands ----
  // Whether every field the generator reads can be built; else "Incorrect data" with the field and its range.
  // `generating`: also whether the bolts lie on the cleat (Apply and OK; Define new saves such a layout).
  bool fieldsAllowed(bool generating);
  bool fieldsAllowedOrThrow(bool generating);
  static const std::vector<common::FieldRangeRow>& fieldRanges();
  void btnApply_Click();
  void btnOK_Click();
  void btnClose_Click();
  void btnDefNew_Click();
  void btnHelp_Click();
  void btnMatchProp_Click();
  void CommandButton1_Click();
  void btnDatabase_Click();
  void btnSettingsSB_Click();
  void btnSettingsMB_Click();
  void btnDASt_IW_Click();
  void ApplyModification();
  // Define new in a synchronous command: the next Create runs once the dialog's modal show has ended, because a form
  // cannot be made again from inside a handler of its unloading instance. Taking the request clears it.
  static bool takeCreateRestart();

  // ---- life cycle helpers ----
  void ShowTab();
  void DisableControl();

  // ---- private state, open for the tests ----
  std::shared_ptr<host::ZeLMStructureService> StructServ;
  std::shared_ptr<host::ZeLMTranslator> Translator;
  std::shared_ptr<host::ZeLMDialogAux> DialogAux;
  std::shared_ptr<host::ZeLMTemplateService> TemplateServ;
  int16_t DefNewPending = 0;
  int16_t EdgeHandlersOn = -1, CountHandlersOn = -1, SectionHandlersOn = -1;
  int16_t UpperEdgeLock = 0, RowEdgeLock = 0;
  int16_t ColEdgeEdited = 0, RowEdgeEdited = 0, ColEdgeEditedM = 0, RowEdgeEditedM = 0;
  int16_t RowIdx = 0, ColIdx = 0;
  double M_Flange = 0, M_vY = 0, M_vPY = 0, M_vZ = 0, M_vPZ = 0;
  double MDZ = 0, SDZ = 0, MSUOf = 0, Dif_axis = 0;
  double DimHM = 0, DimHS = 0, DimOf = 0;
  int32_t SecOffEdited = 0, ChdBusy = 0;
  int16_t SizeCheckBusy = 0, SizeCheckField = 0;
  int32_t AxisSign = 1;
  int16_t LayoutDone = 0;

  // The form's controls by their designer names.
  forms::CommandButton *BtnApply, *btnOK, *btnClose, *btnHelp, *btnDASt_IW, *CommandButton1, *btnDefNew,
      *btnMatchProp, *SaveAsTmpl_btn, *DB_btn;
  forms::Label *Label4, *Label5, *Label6, *UseTmpl_chk;
  forms::ComboBox* Tmpl_cbo;
  forms::Frame *Frame1, *frLeng;
  forms::OptionButton *optBolted, *optWeldMain, *optWeldSec, *optWeldBoth;
  forms::CheckBox* chkLeng;
  forms::MultiPage* MultiPage1;
  // Clip angles
  forms::CheckBox *chkLeft, *chkRight;
  forms::Label *Label1, *Label14, *Label25, *Label26, *Label72;
  forms::ComboBox *cboMaterial, *cboTypAng, *cboProfileFamily;
  forms::CommandButton *btnDatabase, *cmbProfileFamilyAdd;
  forms::TextBox *txtLenAng, *txtLen2Ang, *txtRAng, *txtMainUpOff, *txtMainLowOff, *txtSecUpOff, *txtSecLowOff,
      *txtDistAxes, *txtGapProf;
  forms::Image* Image1;
  // Fit Type
  forms::TextBox *txtTGap1, *txtBGap1, *txtBGap2, *txtGap, *txtTGap2;
  forms::Image* Image5;
  // Holes/Bolts secondary beam
  forms::TextBox *txtColEdgeL, *txtDistColM, *txtColEdgeR, *txtRowEdgeT, *txtDistRows, *txtRowEdgeB,
      *txtUpperEdgeSecond, *txtColEdgeProf, *txtColumns, *txtRows, *txtHoleDiam, *txtBoltDataSB, *txtSlotSecBeam,
      *txtRotateSecBeam;
  forms::Label *Label12, *Label11, *Label13, *lblDiameter, *lblGrade, *lblSlotSecBeam, *lblRotateSecBeam;
  forms::SpinButton *spnColumns, *spnRows, *spnHoleDiam;
  forms::Frame *fraBolts, *frSlotSecBeam;
  forms::ComboBox *cboBoltDiamSB, *cboGradeSB;
  forms::CommandButton* btnSettingsSB;
  forms::CheckBox* chkSlotSecBeam;
  forms::Image *Image3, *imgSlotSecBeam;
  // Holes/Bolts main beam
  forms::TextBox *txtColEdgeLM, *txtDistColMM, *txtColEdgeRM, *txtRowEdgeTM, *txtDistRowsM, *txtRowEdgeBM,
      *txtUpperEdgeMain, *txtColumnsM, *txtRowsM, *txtHoleDiamM, *txtBoltDataMB, *txtSlotMainBeam,
      *txtRotateMainBeam;
  forms::Label *Label22, *Label23, *Label24, *Label20, *Label21, *lblSlotMainBeam, *lblRotateMainBeam;
  forms::SpinButton *SpinButton4, *SpinButton5, *SpinButton6;
  forms::Frame *Frame3, *frSlotMainBeam;
  forms::ComboBox *cboBoltDiamMB, *cboGradeMB;
  forms::CommandButton* btnSettingsMB;
  forms::CheckBox* chkSlotMainBeam;
  forms::Image *Image6, *imgSlotMainBeam;
  // Weld
  forms::ComboBox *cboWeldSec, *cboWeldMain;
  forms::TextBox *txtThWeldSec, *txtThWeldMain;
  forms::Image* Image4;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Layout() override;
  void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode) override;
  void UserForm_Terminate() override;

 private:
  void lookupControls();
  void wireEvents();
  void AxisSignFromGeometry();
  com::Variant openDialog(bool imperial);
  void bindParameters(bool imperial);
  void UpdateLegWidths();
  void UpdateDimSnapshot();
  void showAgain();
  void closeAndReopenGate(const std::function<void()>& work);
  void restartKeyTimerFor(host::ZeLMParamValue& value);
  // The bolt-row rules of one leg and the bolt-column rules of one leg, written once for both legs.
  struct RowLeg;
  struct ColumnLeg;
  RowLeg rowLeg(bool mainLeg);
  ColumnLeg columnLeg(bool mainLeg);
  void topEdgeChanged(const RowLeg& leg);
  void bottomEdgeChanged(const RowLeg& leg);
  void rowSpacingChanged(const RowLeg& leg);
  void rowCountChanged(const RowLeg& leg);
  void upperEdgeChanged(const RowLeg& leg);
  void writeUpperEdge(const RowLeg& leg);
  void columnEdgeChanged(const ColumnLeg& leg, bool leftEdge);
  void columnSpacingChanged(const ColumnLeg& leg);
  void columnCountChanged(const ColumnLeg& leg);
  void writeFirstColumnFromBeamEnd(bool takeGap);
  // The gates and precision the shared count rule works with.
  common::BoltLineGates boltLineGates();
  double rowExtent();
  double upperEdgeShift();
  void matchBoltCombos();

  // The secondary columns the secondary's end held back (holesClearOfBeamEnd), kept until the line changes otherwise.
  common::HeldBackBolts heldBackColumns_;
  // The main leg's columns held back by the angle's root (holesClearOfBeamEnd).
  common::HeldBackBolts heldBackColumnsM_;
  // The columns of each leg (secondary, main) a fold leaning over them held back (holesClearOfFoldedLegs).
  common::HeldBackBolts heldBackFolded_, heldBackFoldedM_;
  // Whether the user typed a column edge or spacing of each leg (secondary, main) since the dialog last laid them: the
  // recounts the dialog runs itself set the edge markers too, which alone would keep its own columns from following.
  common::TypedFields columnsTyped_[2];
  // Clears the edge marker of a leg whose columns the user has not typed.
  void forgetUntypedColumnEdges();
  // Where the named rolled angle's legs turn flat from the heel (common::AngleFlatOf); 0 for a bent plate.
  double angleFlat(const std::string& section);
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installBBWDialog();
// Installs the dialog side and registers the macro classes that open the dialog (Create, Modify).
void registerBBWDialog(com::ClassRegistry& registry);

}  // namespace tarnovell
