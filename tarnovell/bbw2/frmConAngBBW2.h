#pragma once
// The dialog of the two-sided beam to beam web clip-angle connection. It owns the connection object whose 107
// parameters are bound to its controls, keeps the dependent values consistent while the user edits (cleat sections
// and legs, cleat positions, the eight bolt lines, holes, site option) and hands Apply, OK, Define new and Match
// properties to the connection object and the command layer. One shared instance per library.
//
// Split by concern: controls (…Controls.cpp), life cycle (frmConAngBBW2.cpp), initialisation (…Opening.cpp), the
// binding table (…Table.cpp), commands (…Commands.cpp), sections and families (…Sections.cpp), control state
// (…State.cpp), bolt lines (…Lines.cpp), bolt sets and slots (…Bolts.cpp), cleat legs (…Sections.cpp), cleat positions
// (…Positions.cpp), the command layer's row (…Registration.cpp).
//
// Handlers nest: a program write of a bound value shows at once and runs the control's handler inside the write. The
// events switch and the guard flags below are the only protection against such re-entry; every handler gives the
// switch and its flags back on every way out, also when a host call fails, so the dialog never goes dead.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/ProposedFigure.h"
#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/FieldRanges.h"
#include "common/dialog/ControlTable.h"
#include "platform/com/Variant.h"
#include "platform/forms/Forms.h"
#include "tarnovell/dialogs/DialogServices.h"

namespace host {
class ZeLMFormParamSet;
}  // namespace host

namespace tarnovell {

class clZELM_ConAngBBW2;
class clConAngBBW2_Accessor;

// The text boxes, combo boxes, check boxes, option buttons, spin buttons, buttons, labels, frames and pictures the
// handlers reach by name; the control table builds them.
#define BBW2_TEXTBOXES(X)                                                                                              \
  X(txtFirstUpperDistU) X(txtFirstUpperOffset) X(txtFirstAxisOffset) X(txtFirstLowerOffset) X(txtFirstUpperDistL)      \
  X(txtSecondUpperDistU) X(txtSecondUpperOffset) X(txtSecondAxisOffset) X(txtSecondLowerOffset)                        \
  X(txtSecondUpperDistL) X(txtFirstL1) X(txtFirstL2) X(txtFirstR) X(txtSecondL1) X(txtSecondL2) X(txtSecondR)          \
  X(txtFirstProfileType) X(txtFitFirstUp) X(txtFitFirstUpWeb) X(txtFitFirstUpWebToMain) X(txtFitFirstLowWeb)           \
  X(txtFitFirstLow) X(txtFitSecondUp) X(txtFitSecondUpWeb) X(txtFitSecondUpWebToMain) X(txtFitSecondLowWeb)            \
  X(txtFitSecondLow) X(txtColFirst) X(txtRowFirst) X(txtHoleDiamFirst) X(txtFirstColLeft) X(txtFirstColMidle)          \
  X(txtFirstColRight) X(txtFirstRowUp) X(txtFirstRowMiddle) X(txtFirstRowDown) X(txtUpperEdgeSecond1)                  \
  X(txtFirstDistToLastCol) X(txtFirstBoltData) X(txtSlotFirstBeam) X(txtRotateFirstBeam) X(txtColSecond)               \
  X(txtRowSecond) X(txtHoleDiamSecond) X(txtSecondColLeft) X(txtSecondColMiddle) X(txtSecondColRight)                  \
  X(txtSecondRowUp) X(txtSecondRowMiddle) X(txtSecondRowLow) X(txtUpperEdgeSecond2) X(txtSecondDistToLastCol)          \
  X(txtSecondBoltData) X(txtSlotSecBeam) X(txtRotateSecBeam) X(txtColMain) X(txtRowMain) X(txtColMainR)                \
  X(txtRowMainR) X(txtHoleDiamMain) X(txtMainColLeftLC) X(txtMainColMidleLC) X(txtMainColRightLC)                      \
  X(txtMainColLeftRC) X(txtMainColMidleRC) X(txtMainColRightRC) X(txtMainRowUpLC) X(txtMainRowMiddleLC)                \
  X(txtMainRowLowLC) X(txtMainRowUpRC) X(txtMainRowMiddleRC) X(txtMainRowLowRC) X(txtUpperEdgeMainL)                   \
  X(txtUpperEdgeMainR) X(txtMainBoltData) X(txtSlotMainBeam) X(txtRotateMainBeam) X(txtFirstThWeldSlave)               \
  X(txtSecondThWeldSlave) X(txtFirstThWeldMaster) X(txtSecondThWeldMaster)
#define BBW2_COMBOS(X)                                                                                                 \
  X(cboMaterial) X(cboProfileFamily) X(cboFirstProfileType) X(cboSecondProfileType) X(cboFirstBoltDiam)                \
  X(cboFirstGrade) X(cboSecondBoltDiam) X(cboSecondGrade) X(cboMainBoltDiam) X(cboMainGrade) X(cboFirstWeldSlave)      \
  X(cboSecondWeldSlave) X(cboFirstWeldMaster) X(cboSecondWeldMaster) X(Tmpl_cbo)
#define BBW2_CHECKS(X)                                                                                                 \
  X(chkFirstSlaveLeft) X(chkFirstSlaveRight) X(chkSecondSlaveLeft) X(chkSecondSlaveRight) X(chkSlotFirstBeam)          \
  X(chkSlotSecBeam) X(chkSlotMainBeam) X(chkLeng)
#define BBW2_OPTIONS(X) X(optBolted) X(optWeldMain) X(optWeldSlave) X(optWeld)
#define BBW2_SPINS(X)                                                                                                  \
  X(spnFirstSlaveCol) X(spnFirstSlaveRow) X(spnSecondSlaveCol) X(spnSecondSlaveRow) X(spnMainCol) X(spnMainRow)        \
  X(spnMainColR) X(spnMainRowR)
#define BBW2_BUTTONS(X)                                                                                                \
  X(cmbProfileFamilyAdd) X(btnDatabase) X(btnSettingsFirst) X(btnSettingsSecond) X(btnSettingsMain) X(btnHide)         \
  X(btnDefNew) X(btnMatchProp) X(btnApply) X(btnOK) X(btnClose) X(btnHelp) X(SaveAsTmpl_btn) X(DB_btn)
#define BBW2_LABELS(X)                                                                                                 \
  X(Label7) X(Label72) X(Label8) X(Label9) X(Label10) X(Label11) X(Label12) X(Label13) X(Label14) X(Label15)           \
  X(Label22) X(Label23) X(Label24) X(lblDiameter) X(lblGrade) X(lblSlotFirstBeam) X(lblRotateFirstBeam) X(Label26)     \
  X(Label27) X(Label25) X(Label20) X(Label21) X(lblSlotSecBeam) X(lblRotateSecBeam) X(Label31) X(Label32) X(Label34)   \
  X(Label33) X(Label30) X(Label28) X(Label29) X(lblSlotMainBeam) X(lblRotateMainBeam) X(Label4) X(Label5) X(Label6)    \
  X(UseTmpl_chk)
#define BBW2_FRAMES(X)                                                                                                 \
  X(fraBolts) X(frSlotFirstBeam) X(Frame3) X(frSlotSecBeam) X(Frame4) X(frSlotmainBeam) X(Frame1) X(frLeng)
#define BBW2_IMAGES(X)                                                                                                 \
  X(Image1) X(Image2) X(Image3) X(Image4) X(Image5) X(Image6) X(imgSlotFirstBeam) X(imgSlotSecBeam) X(imgSlotMainBeam)

// The control table (name, kind, container, stored caption, shown), in creation order, and the controls whose stored
// state the table's rows do not carry: the drop-down lists, the locked fields and the option selected.
common::ControlTable bbw2ControlTable();
const std::vector<const char*>& bbw2DropDownLists();
const std::vector<const char*>& bbw2LockedFields();

class frmConAngBBW2 : public common::ConnectionDialog<frmConAngBBW2> {
 public:
  frmConAngBBW2();
  ~frmConAngBBW2() override;

  // ---- public members ----
  std::shared_ptr<clZELM_ConAngBBW2> Conn;
  com::Variant uniPVEX;
  int16_t uniPrec = 0;

  // ---- opening ----
  void initForm(const std::shared_ptr<clConAngBBW2_Accessor>& accessor);
  void initFormMetric(const std::shared_ptr<clConAngBBW2_Accessor>& accessor);
  void initFormImperial(const std::shared_ptr<clConAngBBW2_Accessor>& accessor);
  void ApplyModification();
  // Define new in a synchronous command: the next Create runs once the dialog's modal show has ended, because a form
  // cannot be made again from inside a handler of its unloading instance. Taking the request clears it.
  static bool takeCreateRestart();
  // The fields the generator reads, with what each may hold: the connection class's table of its stored values.
  static const std::vector<common::FieldRangeRow>& fieldRanges();

  // ---- commands ----
  void btnApply_Click();
  void btnOK_Click();
  void btnClose_Click();
  void btnDefNew_Click();
  void btnMatchProp_Click();
  void btnHide_Click();
  void btnHelp_Click();
  void btnDatabase_Click();
  void btnSettingsFirst_Click();
  void btnSettingsSecond_Click();
  void btnSettingsMain_Click();

  // ---- sections and families ----
  int16_t SecUpdate();
  static bool IsCleatSectionAllowed(int16_t code, bool perpendicular);
  static bool ComboHasText(const std::string& text, const forms::ComboBox& combo);
  void UpdateFam();
  void cmbProfileFamilyAdd_Click();
  void RefreshSlaveProfileTypes();

  // ---- control state ----
  void chkFirstSlaveLeft_Click();
  void chkFirstSlaveRight_Click();
  void chkSecondSlaveLeft_Click();
  void chkSecondSlaveRight_Click();
  void optBolted_Click();
  void optWeldMain_Click();
  void optWeldSlave_Click();
  void optWeld_Click();
  void ShowTab();
  void DisableControl();
  void UpdateSiteBoltOptions();
  void FillNewControl();

  // ---- bolt lines ----
  enum class Line { FirstCol, SecondCol, FirstRow, SecondRow, MainColL, MainColR, MainRowL, MainRowR };
  void CalcDefaultBoltsSpacing(double& left, double& middle, double& right, double L);
  void countChanged(Line line);
  void spin(Line line, int step);
  void middleChanged(Line line);
  void firstEdgeChanged(Line line);
  void secondEdgeChanged(Line line);
  void upperEdgeChanged(Line line);
  void edgeKeyed(Line line, uint8_t which);
  void CheckBoltMap();
  // The length over which the line lies, worked out afresh (the line's own rule).
  double lineLength(Line line);
  // The secondary beam (1, 2) whose cleat a side's main-beam lines lie on (bbw2::mainLinesLieOn).
  int mainLinesBeam(bool left);
  // A beam's cleat leg on the main beam: a bent plate's L2, else the angle's leg the long-leg option puts there.
  double mainLegOf(int beam);
  // Where both beams' cleats stand on a main-beam column line's side and the second's leg, from the first's heel,
  // ends short of the first's: how far from that heel both legs reach (nothing otherwise).
  std::optional<double> mainColumnBand(Line which);
  // Named entries other Parts call.
  void txtFirstColMidle_Change() { middleChanged(Line::FirstCol); }
  void txtSecondColMiddle_Change() { middleChanged(Line::SecondCol); }
  void txtFirstRowMiddle_Change() { middleChanged(Line::FirstRow); }
  void txtSecondRowMiddle_Change() { middleChanged(Line::SecondRow); }
  void txtMainColMidleLC_Change() { middleChanged(Line::MainColL); }
  void txtMainColMidleRC_Change() { middleChanged(Line::MainColR); }
  void txtMainRowMiddleLC_Change() { middleChanged(Line::MainRowL); }
  void txtMainRowMiddleRC_Change() { middleChanged(Line::MainRowR); }
  void txtFirstColRight_Change() { secondEdgeChanged(Line::FirstCol); }
  void txtSecondColLeft_Change() { firstEdgeChanged(Line::SecondCol); }
  void txtMainColRightLC_Change() { secondEdgeChanged(Line::MainColL); }
  void txtMainColLeftRC_Change() { firstEdgeChanged(Line::MainColR); }
  void txtFirstRowUp_Change() { firstEdgeChanged(Line::FirstRow); }
  void txtSecondRowUp_Change() { firstEdgeChanged(Line::SecondRow); }
  void txtMainRowUpLC_Change() { firstEdgeChanged(Line::MainRowL); }
  void txtMainRowUpRC_Change() { firstEdgeChanged(Line::MainRowR); }

  // ---- bolt sets and slots ----
  void boltDiameterChanged(int beam);  // 1 first, 2 second, 3 main
  void gradeChanged(int beam);
  void slotClicked(int beam);
  // A group's holes across its cleats' legs, as OK judges its columns (common::SlottedLineHole): slotted while the
  // group's slot box is ticked (beam 1 and 2 the secondaries', 3 the main beam's).
  common::LineHole columnHole(int beam);
  void chkSlotFirstBeam_Click() { slotClicked(1); }
  void chkSlotSecBeam_Click() { slotClicked(2); }
  void chkSlotMainBeam_Click() { slotClicked(3); }

  // ---- cleat sections and legs ----
  void ChangeSlaveCleat(int beam);
  void profileTypeChanged(int beam);
  // A column fewer while the column nearest the secondary's end would cut its hole across that end, or into the
  // rolled angle's root.
  void holesClearOfSlaveEnd(int beam);
  // A column fewer on each main-beam column line while its column nearest the heel would cut its hole into a rolled
  // angle's root.
  void mainColumnsOffRoot();
  // A hole typed, or a bolt chosen that brings its own (1 the first beam's set, 2 the second's, 3 the main beam's):
  // the columns proposed across the legs it is cut in follow it, as they follow a new section.
  void holeEdited(int beam);
  // What a bent plate's bend depends on typed (1 the first beam's cleat, 2 the second's: its radius, either leg):
  // the columns on its legs follow its bend. The one handler of every such edit.
  void bendEdited(int beam);
  // Whether the user set a column line (a secondary's, or a side's main-beam one): an edge keyed, or its count, an
  // edge, its spacings or its spin button typed. Such a line is the user's: proposals leave it for OK to judge.
  bool columnsTyped(Line which);
  // A side's main-beam lines laid again as a section change lays them, over the cleats now on that side: the
  // columns over the leg (or the band both beams' legs cover), the rows over the cleat's length too (`rows`).
  void layMainLines(bool left, bool rows);
  // Where a beam's rolled angle (1 first, 2 second) turns flat from its heel (common::AngleFlatOf); 0 for a bent plate.
  double angleFlat(int beam);
  // Where the holes of a group's columns (`group`: 1, 2 the secondaries', 3 the main beam's) across a beam's cleat
  // leg (1 first, 2 second) must begin from its heel: on the flat, and far enough off the other leg for the bolts'
  // washers, heads and nuts to sit beside it (common::FlatForBoltEnds).
  double flatForBolts(int beam, int group);
  void cboFirstProfileType_Change() { profileTypeChanged(1); }
  void cboSecondProfileType_Change() { profileTypeChanged(2); }
  void chkLeng_Click();
  void txtFirstL1_Change();
  void txtSecondL1_Change();
  void txtFirstL2_Change();
  void txtSecondL2_Change();
  void RecountCleatParam(const std::string& firstSection, const std::string& secondSection);
  void ProfileRecount(int beam);

  // ---- cleat positions ----
  void RecountSlaveCleatPosition(int beam, int16_t index);
  void RecountFirstSlaveCleatPosition(int16_t index) { RecountSlaveCleatPosition(1, index); }
  void RecountSecondSlaveCleatPosition(int16_t index) { RecountSlaveCleatPosition(2, index); }
  void RecountDistToLastCol(int beam);
  void upperOffsetChanged(int beam);
  void axisOffsetChanged(int beam);
  void lowerOffsetChanged(int beam);
  // The level offset D of a secondary beam's cleat (1 first, 2 second).
  double levelOffset(int beam);

  // ---- private state, open for the tests ----
  std::shared_ptr<clConAngBBW2_Accessor> Accessor;
  std::shared_ptr<host::ZeLMFormParamSet> ParamSet;
  std::shared_ptr<host::ZeLMStructureService> StructSrv;
  std::shared_ptr<host::ZeLMTemplateService> TmplSrv;
  std::shared_ptr<host::ZeLMTranslator> Translator;
  std::shared_ptr<host::ZeLMDialogAux> DialogAux;
  int16_t bDefineNew = 0, bFrontDone = 0;
  int32_t FirstSlaveDir = 0, SecondSlaveDir = 0;
  int16_t bFirstCleatReset = 0, bSecondCleatReset = 0;
  double dimMasterH = 0, dimFirstSlaveH = 0, dimSecondSlaveH = 0, dimFirstSlaveOf = 0, dimSecondSlaveOf = 0;
  int16_t bMiddleIdle = 0;
  std::array<uint8_t, 2> LastEdgeFirst{}, LastEdgeSecond{};
  std::array<uint8_t, 4> LastEdgeMain{};
  int16_t bSectionChange = 0;
  int16_t FirstCleatIsPlate = 0, SecondCleatIsPlate = 0;
  double FirstCleatHeight = 0, SecondCleatHeight = 0;
  int16_t bFirstPositionRecount = 0, bSecondPositionRecount = 0, bUpperEdgeRecount = 0, bUpperEdgeBusy = 0;
  int16_t bSecListsReady = 0;

  // ---- controls ----
#define BBW2_DECLARE_TEXTBOX(n) forms::TextBox* n = nullptr;
#define BBW2_DECLARE_COMBO(n) forms::ComboBox* n = nullptr;
#define BBW2_DECLARE_CHECK(n) forms::CheckBox* n = nullptr;
#define BBW2_DECLARE_OPTION(n) forms::OptionButton* n = nullptr;
#define BBW2_DECLARE_SPIN(n) forms::SpinButton* n = nullptr;
#define BBW2_DECLARE_BUTTON(n) forms::CommandButton* n = nullptr;
#define BBW2_DECLARE_LABEL(n) forms::Label* n = nullptr;
#define BBW2_DECLARE_FRAME(n) forms::Frame* n = nullptr;
#define BBW2_DECLARE_IMAGE(n) forms::Image* n = nullptr;
  BBW2_TEXTBOXES(BBW2_DECLARE_TEXTBOX)
  BBW2_COMBOS(BBW2_DECLARE_COMBO)
  BBW2_CHECKS(BBW2_DECLARE_CHECK)
  BBW2_OPTIONS(BBW2_DECLARE_OPTION)
  BBW2_SPINS(BBW2_DECLARE_SPIN)
  BBW2_BUTTONS(BBW2_DECLARE_BUTTON)
  BBW2_LABELS(BBW2_DECLARE_LABEL)
  BBW2_FRAMES(BBW2_DECLARE_FRAME)
  BBW2_IMAGES(BBW2_DECLARE_IMAGE)
  forms::MultiPage* MultiPage1 = nullptr;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Layout() override;
  void UserForm_Terminate() override;

 private:
  struct BoltLine;
  struct CleatSection;
  BoltLine line(Line which);
  // The typed fields of a column line; null for a row line.
  common::TypedFields* columnFields(Line which);
  // The line as the shared bolt-line engine takes it.
  common::BoltLine engineLine(const BoltLine& l);
  int levelBeam(Line which);
  // The row line's upper edge, measured from the beam it hangs from, written from its first edge as it is now.
  void showUpperEdge(Line which);
  CleatSection cleatSection(int beam);
  void buildControls();
  void wireEvents();
  void openDialog(const std::shared_ptr<clConAngBBW2_Accessor>& accessor, bool imperial);
  void bindParameters(bool imperial);
  void RecheckDimensions();
  void SetSlaveDirections();
  void showAgain();
  void cleatBoxClicked(forms::CheckBox& box);
  void optionClicked();
  void bindBoltCombos();
  // Each cleat section that names no entry of its list gives way to the first entry, and its reset flag is set so
  // that the next activation lays that beam's lines afresh; a listed one clears the flag.
  void settleCleatSections();
  void writeLength(host::ZeLMParamValue& p, double v, bool ruleW);

  // In a new connection each side's main-beam lines (left, right) are the dialog's proposal until one of their
  // fields is typed (or Match properties brings a set): a cleat ticked or cleared on that side lays them again.
  bool mainLinesFollow_ = false;
  common::TypedFields mainLinesTyped_[2];
  // The column lines' own fields typed (FirstCol, SecondCol, MainColL, MainColR): a spacing or a count typed is the
  // user's as an edge keyed is, and no proposal drops a column of it.
  common::TypedFields columnsTyped_[4];
  // The columns each secondary's end held back (holesClearOfSlaveEnd), kept until the line changes otherwise.
  common::HeldBackBolts heldBackColumns_[2];
  // The columns each main-beam column line (left, right) held back for the angles' root (mainColumnsOffRoot).
  common::HeldBackBolts heldBackMainColumns_[2];
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installBBW2Dialog();
// Installs the dialog side and registers the macro classes that open the dialog (Create, Modify).
void registerBBW2Dialog(com::ClassRegistry& registry);

}  // namespace tarnovell
