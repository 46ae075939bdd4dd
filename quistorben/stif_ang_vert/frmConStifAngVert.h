#pragma once
// The dialog of the stiffener connection with one vertical angle. It owns the connection object whose parameters
// are bound to its controls and keeps the dependent values consistent while the user edits: the angle's offsets
// across the secondary beam, the gaps of the secondary beam and of the angle, the bolt column across the angle's leg
// on the plate, the bolt rows along the angle, the hole under the bolt. Its life cycle and buttons are the stiffener
// dialogs' frame.
//
// The code is split by concern: the form, its life cycle, options and control state (frmConStifAngVert.cpp), the
// controls as a table (…Controls.cpp), the opening with its binding table (…Opening.cpp), the field handlers
// (…Fields.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/dialog/BoltLine.h"
#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"
#include "quistorben/stiffener_dialog/StiffenerDialog.h"
#include "quistorben/stiffener_dialog/StiffenerPlateAngleFields.h"

namespace quistorben {

class frmConStifAngVert : public StiffenerDialog<frmConStifAngVert, clZELM_ConStifAngVert>,
                          public StiffenerPlateAngleFields {
 public:
  frmConStifAngVert();
  ~frmConStifAngVert() override;

  // ---- opening (the frame's initForm, by the drawing's units) ----
  static constexpr bool kFineImperialThickness = true;
  void openDialog(bool imperial);

  // ---- control state ----
  void ShowTab();
  void optBothFlan_Click();
  void optOneFlan_Click();
  void chkReverse_Click();
  void optLocation_Click();  // the four location options: the offset field only with the offset option
  static bool IsAngleSectionType(int16_t code);
  static constexpr bool kNoSectionRaises = true;
  void CalcDefaultBoltsSpacing(com::Variant& first, com::Variant& middle, com::Variant& last, double Dist);
  // The width the two column edges share: the leg on the plate as far as it lies on it.
  double boltLegWidth(double angleGap, double plateWidth) const;
  // A recount of the angle's extents and six dependent values, for the host's template service.
  void ApplyModification();
  // Apply and OK: bolts that would lie off the angle, as the fields show them (the connection class judges).
  std::optional<std::string> refusedBoltLayout();
  clZELM_ConStifAngVert::BoltLayout shownBoltLayout();
  // A new connection's bolt column across the leg on the plate: the usual edge distance from the toe (the opening's)
  // where its hole lies on the leg where it laps the stiffener and on the leg's flat, else the middle of the band that
  // does (clZELM_ConStifAngVert::ColumnEdgeBand). It follows what moves that band (the hole, the gap, the plate's
  // width, the section, the side of the angle) while its box shows the proposal.
  void writeColumnEdgeProposal();
  void followColumnEdge();
  double usualColumnEdge_ = 0;
  common::ProposedFigure columnEdgeProposal_;
  // A new connection's gap: the usual one (the opening's) where the leg on the plate laps the stiffener by the bolt's
  // hole (and a display step, for a column edge shown), else the nearest gap that does
  // (clZELM_ConStifAngVert::GapsLappingHole). It follows the hole and the section
  // while its box shows the proposal; the angle gap, the side and the column follow it in turn.
  void writeGapProposal();
  void followGap();
  double usualGap_ = 0;
  common::ProposedFigure gapProposal_;
  // A new connection whose angle, as the defaults lay it, laps the stiffener by less than its holes need (a secondary
  // turned +40: 11.16 against an 18 hole) opens on the angle reversed where that lays every bolt on both.
  void proposeReversedAngle();
  // The side proposed follows what moves the angle's lap on the stiffener (the gap, the plate's width) until the user
  // clicks the reversed angle: the proposal made again from the angle as the defaults lay it.
  void followReversedAngle();
  bool reverseFollows_ = false;  // the reversed angle shows the dialog's proposal
  bool proposingReverse_ = false;  // the dialog itself is setting the reversed angle

  // ---- field handlers ----
  void txtUpOff_Change();
  void txtLowOff_Change();
  void txtLenAng_Change();
  void txtWidth_Change();
  void txtAngGap_Change();
  void txtGap_Change();
  void txtColEdgeL_Change();
  void txtColEdgeR_Change();
  void txtRowEdgeT_Change();
  void txtRowEdgeB_Change();
  void txtDistRows_Change();
  void txtRows_Change();
  void cboTypAng_Change();
  void cboBoltDiam_Change();
  void cboGrade_Change();
  void StepHoleDiamUp();
  void StepHoleDiamDown();

  // ---- dialog state, open for the tests ----
  int16_t RecountEnabled = -1;  // lowered while a handler writes its dependent values
  int16_t LastOffsetEdit = 0;   // 1 upper, 2 lower, 0 none yet
  int16_t LastRowEdgeEdit = 0;  // 1 top, 2 bottom, 0 none yet
  int16_t EdgeWriteBusy = 0;
  int16_t CountsOn = -1;
  double MainVY = 0, StifLenMain = 0, StifWidthMain = 0, StifLenSec = 0, SecDepth = 0;
  double AngVY = 0, AngVPY = 0, AngVZ = 0, AngVPZ = 0, AngLegZ = 0, AngLen = 0, BoltLegWidth = 0;

  static common::ControlTable controlTable();

  // The form's controls by their designer names.
  forms::OptionButton *optCenter, *optOffset;
  forms::CheckBox* chkReverse;
  forms::TextBox *txtOffVal, *txtDistRows;
  forms::SpinButton* SpnHoleDiam;
  forms::Image *Image6, *Image7;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;

 private:
  void wireEvents();
  void readAngleExtents();
  void showFlangeState();
  common::BoltLine rowLine();
  common::BoltLineGates rowGates();
  void deriveOffset(bool upperTyped);
  void deriveGap(bool angleGapTyped);
  void deriveRowEdge(bool topTyped);
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installStifAngVertDialog();

}  // namespace quistorben
