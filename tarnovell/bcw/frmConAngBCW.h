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

#include "common/StoredValueChecks.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/ProposedFigure.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"

namespace tarnovell {

class frmConAngBCW : public column_cleat::ColumnCleatForm<frmConAngBCW, clZELM_ConAngBCW> {
 public:
  frmConAngBCW();
  ~frmConAngBCW() override;
  // The form's controls, in creation order.
  static common::ControlTable controlTable();

  // ---- public members ----
  // Last-edited-edge markers of the web cleats' lines: beam-web columns, beam-web rows, column rows, column columns.
  int16_t LA = 0, LB = 0, LC = 0, LD = 0;
  double WidAng = 0, WidAng2 = 0, WidAngU = 0, WidAng2U = 0;
  double AL_vY = 0, AL_vPY = 0, AL_vZ = 0, AL_vPZ = 0;
  double AL_vYU = 0, AL_vPYU = 0, AL_vZU = 0, AL_vPZU = 0;
  std::string TypAng;
  // The second reference to the one timer of the shared timer form (KeyTimer, the base's, is the first): the web
  // cleats' and the flange cleats' check both hang on it.
  forms::Timer* KeyTimerUD = nullptr;

  // ---- commands ----
  void btnMatchProp_Click();
  void btnSettingsB_Click();
  void btnSettings_Click();
  void btnSettingsF_Click();
  static const std::vector<BCWValueRange>& valueRanges() { return bcwValueRanges(); }
  static const std::vector<CleatHole<clZELM_ConAngBCW>>& holes() { return bcwHoles(); }

  // ---- section lists ----
  // 0 when sections were listed, 1 when none.
  int16_t SecUpdate(const std::string& strPrevVal1, const std::string& strPrevVal2);
  void UpperAngleLegWidths();
  void AngleLegWidths();

  // ---- cleat sections and bent-plate legs ----
  void cboTypAng_change();
  // A column fewer while the column nearest a leg's heel would cut its hole across the beam's end or into a rolled
  // angle's root (both legs of the web cleats or, with `flange`, of the flange cleats).
  void holesClearOfHeels(bool flange = false);
  // On a beam turned in plan the web cleat on the acute side is folded acute and each leg leans over the other: the
  // columns of each leg a column fewer while the nearest hole stands under the other leg, the one left where its hole
  // stays clear (a new plate, a leg's length typed).
  void holesClearOfFoldedLegs();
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
  // A hole typed, or a bolt chosen that brings its own (0 the column set's, 1 the web cleats' on the beam, 2 the
  // flange cleats' on the beam): the columns proposed across the legs it is cut in follow it (holesClearOfHeels).
  void holeEdited(int which);
  // The holes of a group whose columns cross a cleat's leg, as the check of a stored set judges that line: slotted
  // while the group's slot box is ticked (common::SlottedLineHole).
  enum class HoleSet { BeamWeb, BeamFlange, ColumnWeb, ColumnFlange };
  common::LineHole acrossLegHole(HoleSet set);
  void txtGap3_AfterUpdate();
  void ApplyModification();
  // The height over which the web cleats are placed, fixed at opening.
  double ConnectionHeight() const;

  // ---- private state, open for the tests ----
  bool CanUpdate = true, UELock = false, EdgeLock = false;
  double PlateWidth = 0, PlateWidthMain = 0, PlateWidthUp = 0;
  bool MainIsPlate = false, UpIsPlate = false;
  double DimH1 = 0, DimH2 = 0;
  bool ConSquare = false;
  double ConDataH = 0, BM_vZ = 0, BM_vPZ = 0;
  bool KeyTimerBusy = false, KeyTimerUDBusy = false;
  int16_t KeyTimerField = 0, KeyTimerUDField = 0;
  std::array<int16_t, 2> KeyedEdgeF{}, KeyedEdgeU{};

  // The form's own controls by their designer names (made from the control table).
  forms::CommandButton *btnSettingsB, *btnSettings, *btnSettingsF;
  forms::ComboBox *cboTypAng, *cboTypAngU, *cboBoltDiamB, *cboGradeB, *cboBoltDiamF, *cboGradeF, *cboBoltDiam,
      *cboGrade, *cboWeldBeam, *cboWeldCol, *cboWeldBeamU, *cboWeldColU;
  forms::Frame *Frame1, *frLeng;
  forms::OptionButton *optBolted, *optWeldCol, *optWeldBeam, *optWelded;
  forms::CheckBox *chkSlotBeamWeb, *chkSlotBeamFlange, *chkSlotBeamColF, *chkSlotBeamColW;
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

 private:
  friend class column_cleat::ColumnCleatForm<frmConAngBCW, clZELM_ConAngBCW>;
  std::pair<forms::ComboBox*, forms::ComboBox*> sectionLists() const { return {cboTypAng, cboTypAngU}; }
  void sectionsRelisted() { EnablePositionFields(); }
  // Both checks hang on the one timer: the flange cleats' is its second reference.
  void keyTimerHooked() { KeyTimerUD = KeyTimer; }
  void keyTimerReleased() { KeyTimerUD = nullptr; }
  void afterOpening() {}
  std::pair<std::shared_ptr<host::ZeLMConnectionSolver>, std::shared_ptr<host::ZeLMConnectionSolver>>
  curvedSolvers() const {
    return {Conn->ConObjUD, Conn->ConObj};
  }
  static void endCommand();
  struct LineSpec;
  LineSpec lineSpec(Line line);
  // A line counted again for a new leg: no edge the user set, so the edge typed last stays as it was marked.
  void recountForNewLeg(Line line);
  // The line as the shared count rule reads it (its edges, extent, the edge typed last and its holes).
  common::BoltLine countedLine(const LineSpec& l, Line line);
  void buildControls();
  void wireEvents();
  com::Variant openDialog(bool imperial);
  void bindParameters(bool imperial);
  void SyncDimensionSnapshot();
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
  // Writes an offset or the axis distance of the web cleats as the connection settles it
  // (`common::DerivedLengthAsShown`) and clears its input flag.
  void writeOffset(const ParamPtr& p, double v);

  // The beam columns (web, flange) the beam's end held back (holesClearOfHeels), kept until the line changes
  // otherwise.
  common::HeldBackBolts heldBackColumns_[2];
  // The columns across the legs on the column (web cleats' columns, flange cleats' rows) a rolled angle's root held
  // back (holesClearOfHeels).
  common::HeldBackBolts heldBackColumnLeg_[2];
  // The web cleats' columns (on the column, on the beam) a fold leaning over them held back
  // (holesClearOfFoldedLegs).
  common::HeldBackBolts heldBackFolded_[2];
  // Whether the user typed into the web cleats' columns (on the column, on the beam), even the figure shown: the line
  // is then theirs, and a later proposal (a slot, a hole, a leg) leaves it; a new section lays it afresh.
  common::TypedFields webColumnsTyped_[2];
  // Whether a line is the user's: an edge set (its marker) or, for the web cleats' columns, a field typed.
  bool usersLine(Line line);
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installBCWDialog();
// Installs the dialog side and registers the macro classes that open the dialog (Create, Modify).
void registerBCWDialog(com::ClassRegistry& registry);

}  // namespace tarnovell
