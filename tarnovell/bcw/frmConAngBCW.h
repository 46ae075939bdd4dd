#pragma once
// The dialog of the one-sided beam to column web clip-angle connection: up to four cleats (web cleats left and right,
// flange cleats up and down), each a rolled angle or a bent plate, four bolt groups (column, beam web, beam flange F,
// flange cleats on the column U), gaps and welds. It owns the connection object whose 98 parameters are bound to its
// controls and keeps every dependent value consistent while the user types; Apply, OK and Match properties go to the
// connection object, Define new back to the command layer. It builds nothing in the model itself.
//
// The controls are described as data (frmConAngBCW.cpp), the bindings as data (frmConAngBCWTable.cpp), and the eight
// bolt lines of the four groups as descriptions that one set of rules reads (frmConAngBCWLines.cpp).
//
// Handlers nest: a program write of a bound value shows at once and runs the control's handler inside the write. The
// events switch and the guards below (CanUpdate, UELock, EdgeLock, the timer busy flags) are the only protection;
// every handler gives back what it took on every way out, also when a host call fails.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/FieldRanges.h"
#include "platform/com/Variant.h"
#include "platform/forms/Forms.h"

namespace com {
class ClassRegistry;
}

namespace host {
class ZeLMBoltDefinition;
class ZeLMDialogAux;
class ZeLMEventSwitch;
class ZeLMParamValue;
class ZeLMStructureService;
class ZeLMTemplateService;
class ZeLMTranslator;
}  // namespace host

namespace tarnovell {

class clZELM_ConAngBCW;

class frmConAngBCW : public common::ConnectionDialog<frmConAngBCW> {
 public:
  using ParamPtr = std::shared_ptr<host::ZeLMParamValue>;

  frmConAngBCW();
  ~frmConAngBCW() override;
  // The form's controls, in creation order.
  static common::ControlTable controlTable();

  // ---- public members ----
  std::shared_ptr<clZELM_ConAngBCW> Conn;
  com::Variant uniPVEX;
  int16_t uniPrec = 0;
  // Last-edited-edge markers of the web cleats' lines: beam-web columns, beam-web rows, column rows, column columns.
  int16_t LA = 0, LB = 0, LC = 0, LD = 0;
  double WidAng = 0, WidAng2 = 0, WidAngU = 0, WidAng2U = 0;
  double AL_vY = 0, AL_vPY = 0, AL_vZ = 0, AL_vPZ = 0;
  double AL_vYU = 0, AL_vPYU = 0, AL_vZU = 0, AL_vPZU = 0;
  std::string TypAng;
  // The second reference to the one timer of the shared timer form (KeyTimer, the base's, is the first): the web
  // cleats' and the flange cleats' check both hang on it.
  forms::Timer* KeyTimerUD = nullptr;

  // ---- opening ----
  // Integer 0 when shown, Integer 1 when the members or the section pool were refused, Empty when the curved-member
  // check stopped the opening.
  com::Variant initForm();
  com::Variant initFormMetric();
  com::Variant initFormImperial();

  // ---- commands ----
  void btnApply_Click();
  void btnOK_Click();
  void btnClose_Click();
  void btnHelp_Click();
  void btnDefNew_Click();
  void btnMatchProp_Click();
  void CommandButton1_Click();
  void btnDatabase_Click();
  void btnSettingsB_Click();
  void btnSettings_Click();
  void btnSettingsF_Click();
  void cmbProfileFamilyAdd_Click();
  // Define new in a synchronous command: the next Create runs once the dialog's modal show has ended, because a form
  // cannot be made again from inside a handler of its unloading instance. Taking the request clears it.
  static bool takeCreateRestart();
  // The fields the generator reads and what each may hold, as data, checked at Apply, OK and Define new.
  static const std::vector<common::FieldRangeRow>& fieldRanges();
  // Whether every field the generator reads can be built (and no hole is smaller than its bolt; generating, no bolt
  // lies off its cleat); else "Incorrect data" with the field and its range on the command line.
  bool fieldsAllowed(bool generating);

  // ---- section and family lists ----
  // 0 when sections were listed, 1 when none.
  int16_t SecUpdate(const std::string& strPrevVal1, const std::string& strPrevVal2);
  void UpdateFam();
  void UpperAngleLegWidths();
  void AngleLegWidths();

  // ---- cleat sections and bent-plate legs ----
  void cboTypAng_change();
  void cboTypAngU_Change();
  void chkLeng_Click();
  void txtLen2Ang_Change();
  void txtRAng_Change();
  void txtLen2AngU_Change();
  void txtRAngU_Change();
  // A tick of the shared timer: the web cleats' check, then the flange cleats' (KeyTimerUD_Timer).
  void KeyTimer_Timer();
  void KeyTimerUD_Timer();

  // ---- bolt diameters and grades ----
  void cboBoltDiam_Change();
  void cboBoltDiamB_Change();
  void cboBoltDiamF_Change();
  void cboGrade_Change();
  void cboGradeB_Change();
  void cboGradeF_Change();

  // ---- control state ----
  void ShowTab();
  void DisableControl();
  void EnablePositionFields();
  void UpdateBoltSetFlags();
  void chkLeft_Click();
  void chkRight_Click();
  void chkUp_Click();
  void chkDown_Click();
  void optBolted_Click();
  void optWeldCol_Click();
  void optWeldBeam_Click();
  void optWelded_Click();
  void chkSlotBeamWeb_Click();
  void chkSlotBeamFlange_Click();
  void chkSlotBeamColF_Click();
  void chkSlotBeamColW_Click();

  // ---- bolt lines (one set of rules, eight lines) ----
  enum class Line : int { ColumnRows, ColumnCols, BeamRows, BeamCols, FRows, FCols, URows, UCols };
  void countChanged(Line line);
  void listChanged(Line line);
  // An edit of one of the line's two edges (first: the top or left edge).
  void edgeChanged(Line line, bool first);
  // The count spin buttons: one step, the count held within 1..100.
  void spinCount(Line line, int step);
  // The hole spin buttons of the column and beam-web groups: one display unit, no bound.
  void spinHole(forms::TextBox& box, int step);
  // A key in an edge field of groups F and U marks that edge as the one to keep.
  void keyedEdge(Line line, bool first);
  // The current bounding length of a line, as its rules read it.
  double lineLength(Line line);
  void CalcDefaultBoltsSpacing(com::Variant& first, com::Variant& spacing, com::Variant& second,
                               const com::Variant& length);

  // ---- offsets, lengths, gaps and position fields ----
  void txtDistAxes_Change();
  void txtUpOff_Change();
  void txtLowOff_Change();
  void txtLenAng_Change();
  void txtLenAngU_Change();
  void txtBWUE_Change();
  void txtColumnLeftUE_Change();
  void txtBFUE_Change();
  void txtColumnUpUE_Change();
  void txtGapProf_AfterUpdate();
  void txtGap3_AfterUpdate();
  void ApplyModification();
  // The height over which the web cleats are placed, fixed at opening.
  double ConnectionHeight() const;

  // ---- private state, open for the tests ----
  std::shared_ptr<host::ZeLMTranslator> DialogTranslator;
  std::shared_ptr<host::ZeLMStructureService> DialogStructure;
  std::shared_ptr<host::ZeLMDialogAux> DialogAux;
  std::shared_ptr<host::ZeLMTemplateService> DialogTemplates;
  bool CanUpdate = true, UELock = false, EdgeLock = false, SectionListsReady = true, DefiningNew = false;
  int32_t AxisSign = 0;
  double PlateWidth = 0, PlateWidthMain = 0, PlateWidthUp = 0;
  bool MainIsPlate = false, UpIsPlate = false;
  double DimH1 = 0, DimH2 = 0;
  bool ConSquare = false;
  double ConDataH = 0, BM_vZ = 0, BM_vPZ = 0;
  bool KeyTimerBusy = false, KeyTimerUDBusy = false;
  int16_t KeyTimerField = 0, KeyTimerUDField = 0;
  std::array<int16_t, 2> KeyedEdgeF{}, KeyedEdgeU{};
  bool LayoutDone = false;

  // The form's controls by their designer names (made from the control table).
  forms::CommandButton *BtnApply, *btnOK, *btnClose, *btnHelp, *btnDefNew, *btnMatchProp, *CommandButton1,
      *SaveAsTmpl_btn, *DB_btn, *btnDatabase, *cmbProfileFamilyAdd, *btnSettingsB, *btnSettings, *btnSettingsF;
  forms::ComboBox *Tmpl_cbo, *cboMaterial, *cboTypAng, *cboTypAngU, *cboProfileFamily, *cboBoltDiamB, *cboGradeB,
      *cboBoltDiamF, *cboGradeF, *cboBoltDiam, *cboGrade, *cboWeldBeam, *cboWeldCol, *cboWeldBeamU, *cboWeldColU;
  forms::Frame *Frame1, *frLeng;
  forms::OptionButton *optBolted, *optWeldCol, *optWeldBeam, *optWelded;
  forms::CheckBox *chkLeng, *chkLeft, *chkRight, *chkUp, *chkDown, *chkSlotBeamWeb, *chkSlotBeamFlange,
      *chkSlotBeamColF, *chkSlotBeamColW;
  forms::MultiPage* MultiPage1;
  forms::Label *Label14, *Label25, *Label26, *Label27, *Label31, *Label32;
  forms::TextBox *txtLenAng, *txtLen2Ang, *txtRAng, *txtUpOff, *txtLowOff, *txtDistAxes, *txtGapProf, *txtLenAngU,
      *txtLen2AngU, *txtRAngU;
  forms::TextBox *txtGap1, *txtGap2, *txtGap3, *txtGap4, *txtGap5;
  forms::TextBox *txtBColEdgeL, *txtBDistCol, *txtBColEdgeR, *txtColEdgePr, *txtBRowT, *txtBDistRows, *txtBRowB,
      *txtNumRowsB, *txtNumColB, *txtHoleDiamB, *txtBoltDataB, *txtBWUE, *txtSlotBeamWeb, *txtRotateBeamWeb;
  forms::TextBox *txtColEdgeLF, *txtDistColMF, *txtColEdgeRF, *txtNumColF, *txtNumRowsF, *txtHoleDiamF,
      *txtRowEdgeTF, *txtDistRowsF, *txtRowEdgeBF, *txtColEdgePrF, *txtBoltDataF, *txtBFUE, *txtSlotBeamFlange,
      *txtRotateBeamFlange;
  forms::TextBox *txtColEdgeL, *txtDistColM, *txtColEdgeR, *txtRowEdgeT, *txtDistRows, *txtRowEdgeB, *txtNumRows,
      *txtNumCol, *txtHoleDiam, *txtBoltDataC, *txtColEdgeLU, *txtColEdgeMU, *txtColEdgeRU, *txtRowEdgeTU,
      *txtDistRowsU, *txtRowEdgeBU, *txtNumColU, *txtNumRowsU, *txtHoleDiamU, *txtColumnUpUE, *txtColumnLeftUE,
      *txtSlotBeamColF, *txtRotateBeamColF, *txtSlotBeamColW, *txtRotateBeamColW;
  forms::TextBox *txtThWeldBeam, *txtThWeldCol, *txtThWeldBeamU, *txtThWeldColU;
  forms::SpinButton *spnNumRowsB, *spnNumColB, *spnHoleDiamB, *spnNumColF, *spnNumRowsF, *spnHoleDiamF, *spnNumRows,
      *spnNumCol, *spnHoleDiam, *spnNumColU, *spnNumRowsU, *spnHoleDiamU;
  forms::Image *Image4, *imgSlotBeamWeb, *Image7, *imgSlotBeamFlange, *Image5, *imgSlotBeamCol;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Layout() override;
  void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode) override;
  void UserForm_Terminate() override;

 private:
  struct LineSpec;
  LineSpec lineSpec(Line line);
  void buildControls();
  void wireEvents();
  com::Variant openDialog(bool imperial);
  void bindParameters(bool imperial);
  void SyncDimensionSnapshot();
  void InitAxisSign();
  void showAgain();
  void boltSettings(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt);
  void setEvents(bool on);
  void rebindBoltCombos(const std::shared_ptr<host::ZeLMStructureService>& structure);
  void boltDiameterChanged(int which);
  void slotBox(int which);
  // The bent-plate check of one cleat kind (false: the web cleats, true: the flange cleats).
  void legCheck(bool flange);
  void legEdited(bool flange, int16_t field, host::ZeLMParamValue* flagged, const std::function<void()>& extra);
  // The relation a web position field keeps: first edge + this base.
  double webPositionBase();
  double flangePositionBase();
  void webPositionLink(const ParamPtr& edge, const ParamPtr& position);
  void flangePositionLink(const ParamPtr& edge, const ParamPtr& position);
  void beamEndDistance();
  void offsetRule(int which);
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installBCWDialog();
// Installs the dialog side and registers the macro classes that open the dialog (Create, Modify).
void registerBCWDialog(com::ClassRegistry& registry);

}  // namespace tarnovell
