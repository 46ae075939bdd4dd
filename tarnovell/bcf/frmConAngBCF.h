#pragma once
// The dialog of the one-sided beam to column flange clip-angle connection: up to four cleats (web cleats left and
// right on the beam web, flange cleats up and down on the beam flanges), each a rolled angle or a bent plate, three
// bolt sets (beam web W, beam flange F, column C with separate layouts for the web and the flange cleats), gaps and
// welds. It owns the connection object whose 96 parameters are bound to its controls; Apply, OK and Match
// properties go to the connection object, Define new back to the command layer. It builds nothing itself.
//
// The controls are data (frmConAngBCFControls.cpp), the bindings are data for both unit systems
// (frmConAngBCFTable.cpp), the eight bolt lines of the four groups are descriptions read by the shared bolt-line
// engine (frmConAngBCFLines.cpp), with the offsets and the fields measured from the beam's edges; the cleat boxes,
// site options, slotted holes and bolt sets are frmConAngBCFState.cpp.
//
// Handlers nest: a program write of a bound value shows at once and runs the control's handler inside the write.
// The events switch and the guards below are the only protection; every handler gives back what it took on every
// way out, also when a host call fails.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/ProposedFigure.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"
#include "tarnovell/dialogs/SiteOptions.h"

namespace tarnovell {

class frmConAngBCF : public column_cleat::ColumnCleatForm<frmConAngBCF, clZELM_ConAngBCF> {
 public:
  frmConAngBCF();
  ~frmConAngBCF() override;
  static common::ControlTable controlTable();

  // ---- public members ----
  // Last-edited-edge markers of the eight bolt lines: W rows, W columns, F rows, F columns, CF rows, CF columns,
  // CW rows, CW columns.
  int16_t LA = 0, LB = 0, LC = 0, LD = 0, LE = 0, LF = 0, LG = 0, LH = 0;
  std::string UpAng, FlAng, LowAng;
  double AL_vY = 0, AL_vPY = 0, AL_vZ = 0, AL_vPZ = 0;
  double WidAng = 0, WidAng2 = 0, WidLowAng = 0, WidLowAng2 = 0, WidUpAng = 0, WidUpAng2 = 0;
  // Plate widths of bent-plate cleat sections (web cleats, flange cleats).
  double WebPlateWidth = 0, FlangePlateWidth = 0;
  // The beam's section extents along z and its clear height at the column; H of the offset rules.
  double S_vZ = 0, S_vPZ = 0, ClearHeight = 0;
  // The clear height as Apply stores it for the dimension snapshot: unrounded, so the first Update finds the beam
  // as the dialog saw it and leaves the user's offsets alone.
  double ClearHeightInt = 0;
  bool BeamPerpendicular = false;

  // ---- opening ----
  // The beam height of the offset rules.
  double BeamHeight() const;

  // ---- commands ----
  void btnMatchProp_Click();
  void btnSettingsW_Click();
  void btnSettingsF_Click();
  void btnSettingsC_Click();
  void ApplyModification();
  static const std::vector<BCFValueRange>& valueRanges() { return bcfValueRanges(); }
  static const std::vector<CleatHole<clZELM_ConAngBCF>>& holes() { return bcfHoles(); }

  // ---- sections ----
  // 0 when both lists were filled, 1 when a list stayed empty (the cause is reported).
  int16_t SecUpdate(const std::string& strPrevVal1, const std::string& strPrevVal2);
  void cboFlAng_Change();
  void cboLowAng_Change();
  void cboUpAng_change();

  // ---- control state ----
  void EnableByCleats();
  void ShowTab();
  void DisableControl();
  void SetBoltOptionFlags();
  // The dimension snapshot Apply stores and Update compares with.
  void ApplyDimensionSnapshot();
  // The two fields measured from the beam's upper edge, from the axis distance and the top rows.
  void RecountNewControls();
  void chkLeft_Click();
  void chkRight_Click();
  void chkUp_Click();
  void chkDown_Click();
  void chkLeng_Click();
  void optBolted_Click();
  void optWeldCol_Click();
  void optWeldBeam_Click();
  void optWelded_Click();
  void chkSlotBeamWeb_Click();
  void chkSlotBeamFlange_Click();
  void chkSlotBeamColF_Click();
  void chkSlotBeamColW_Click();
  void cboBoltDiamW_Change();
  void cboBoltDiamF_Change();
  void cboBoltDiamC_Change();
  void cboGradeW_Change();
  void cboGradeF_Change();
  void cboGradeC_Change();

  // ---- offsets and lengths ----
  void txtLenFlAng_Change();
  void txtLenFlAng_AfterUpdate();
  void txtLen2FlAng_Change();
  void txtLenBotAng_Change();
  void txtLen2BotAng_Change();
  void txtRBotAng_Change();
  void txtUpOff_Change();
  void txtLowOff_Change();
  void txtDistAxes_Change();
  void txtGapProf_AfterUpdate();
  // A hole typed, or a bolt chosen that brings its own (0 the web cleats' on the beam, 1 the flange cleats' on the
  // beam, 2 the column set's): the columns proposed across the legs it is cut in follow it (holesClearOfHeels).
  void holeEdited(int which);
  // The four fields measured from the beam's edges, typed: the edge they stand for follows.
  void txtBWUE_Change();
  void txtColumnLeftUE_Change();
  void txtBFUE_Change();
  void txtColumnUpUE_Change();
  // What the four share: the edge takes the typed value less the distance from the beam's edge to the cleat's (web
  // side: across the depth, the edge's recount kept off; flange side: across the flange width).
  void beamEdgeFieldTyped(bool web, ParamPtr clZELM_ConAngBCF::*field, ParamPtr clZELM_ConAngBCF::*edge);

  // ---- bolt lines (one engine, eight descriptions) ----
  enum class Line : int { WRows, WCols, FRows, FCols, CFRows, CFCols, CWRows, CWCols };
  common::BoltLine boltLine(Line line);
  // The edge memory of a line (BoltLine::edited): the edge the user typed last.
  int16_t& edgeMemory(Line line);
  // A line's holes as the check of a stored set judges them (common::SlottedLineHole): slotted while its group's slot
  // box is ticked.
  common::LineHole lineHole(Line line);
  double lineExtent(Line line);
  void countChanged(Line line);
  void listChanged(Line line);
  void edgeChanged(Line line, bool first);
  void refreshDerived(Line line);
  void KeyTimer_Timer();

  // ---- state, open for the tests ----
  bool RecountEnabled = true, EdgeSyncBusy = false, EdgeEditBusy = false, SecUpdateNow = false,
       KeyRepeatBusy = false;
  // Which flange-cleat size field was edited last: 1 length, 2 second leg, 3 bend radius.
  int16_t KeyRepeatField = 0;
  int16_t CountHandlersOn = -1, EdgeHandlersOn = -1;

  forms::CommandButton *btnSettingsW, *btnSettingsF, *btnSettingsC;
  forms::ComboBox *cboUpAng, *cboFlAng, *cboLowAng, *cboBoltDiamW, *cboGradeW, *cboBoltDiamF, *cboGradeF,
      *cboBoltDiamC, *cboGradeC;
  // A text box by its designer name.
  forms::TextBox& text(const char* name) { return control<forms::TextBox>(name); }

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;

 private:
  friend class column_cleat::ColumnCleatForm<frmConAngBCF, clZELM_ConAngBCF>;
  std::pair<forms::ComboBox*, forms::ComboBox*> sectionLists() const { return {cboFlAng, cboLowAng}; }
  void sectionsRelisted() { EnableByCleats(); }
  void keyTimerHooked() {}
  void keyTimerReleased() {}
  // The opening may have left the events off: a dialog still loaded gets them back.
  void afterOpening() {
    if (EventSwitch && isLoaded()) EventSwitch->EventsEnabled(true);
  }
  std::pair<std::shared_ptr<host::ZeLMConnectionSolver>, std::shared_ptr<host::ZeLMConnectionSolver>>
  curvedSolvers() const {
    return {Conn->UpDownConObj, Conn->LeftRightConObj};
  }
  static void endCommand();
  void buildControls();
  void wireEvents();
  com::Variant openDialog(bool imperial);
  void bindParameters(bool imperial);
  void bindBoltCombos();
  void rebindBoltCombos();
  void wireLines();
  void sectionChanged(bool flange);
  // A column fewer while the column nearest a leg's heel would cut its hole across the beam's end or into a rolled
  // angle's root (both legs of the web cleats or, with `flange`, of the flange cleats).
  void holesClearOfHeels(bool flange);
  void holesClearOfFoldedLegs(double thickness);
  // The bolt set of a diameter or grade combo: W 0, F 1, C 2.
  void boltDiameterChanged(int set);
  void boltGradeChanged(int set);
  void siteOptionClicked();
  dialogs::SiteOption siteOption();
  void cleatBoxClicked();
  // A flange-cleat size field edited (1 length, 2 second leg, 3 radius): the check runs 500 ms after the last.
  void flangeCleatSizeEdited(int16_t field, const ParamPtr& value, const std::function<void()>& dependent);
  // Writes one of the four fields measured from the beam's edges, its own handler silent.
  void writeEdgeDistance(const ParamPtr& field, double value);
  // An offset written by its rule: metric rounded to one decimal, imperial unrounded.
  void writeOffset(const ParamPtr& p, double v);
  void sectionWidths(const std::string& name, double& y, double& z);
  double plateWidth(const std::string& name, bool& plate);
  // A bent-plate section's width, into the form's field and the connection's alike.
  void keepPlateWidth(bool flange, double width);
  void offsetRule(int which);
  // A new connection on a sloped beam: the offsets that lay its web cleats clear, where those bound do not. The
  // proposal follows the rolled web cleats' section, length and long-leg choice (each moves the cleats' corners)
  // while the offset shows the one proposed last: from the offset bound at the opening (`usualAxisDistance_`), the
  // nearest that lays the cleats clear, or that one where it does. A bent plate's is not proposed again: laid on a
  // sloped beam its leg on the column stands in the column's flange whatever the offset, and the refusal stays.
  void proposeOffsetClearOfSlope();
  void followOffsetClearOfSlope();
  void writeOffsetClearOfSlope(bool always);
  common::ProposedFigure offsetProposal_;
  double usualAxisDistance_ = 0;
  common::BoltLineGates gates();

  // The beam columns (web, flange) the beam's end held back (holesClearOfHeels), kept until the line changes
  // otherwise.
  common::HeldBackBolts heldBackColumns_[2];
  // The columns across the legs on the column (web cleats' columns, flange cleats' rows) a rolled angle's root held
  // back (holesClearOfHeels).
  common::HeldBackBolts heldBackColumnLeg_[2];
  // The web cleats' columns (on the column, on the beam) a fold leaning over them held back
  // (holesClearOfFoldedLegs).
  common::HeldBackBolts heldBackFolded_[2];
  // Whether the user typed into a line's edges or spacings, even the figure shown: the line is then theirs, and a
  // later proposal (a slot, a hole, a leg) leaves it; a new section lays it afresh (lineProposed).
  common::TypedFields linesTyped_[8];
  // Whether a line is the user's: an edge set (its marker) or one of its fields typed.
  bool usersLine(Line line);
  // The dialog lays the line afresh: neither marker nor typing holds it.
  void lineProposed(Line line);
};

void installBCFDialog();
void registerBCFDialog(com::ClassRegistry& registry);

}  // namespace tarnovell
