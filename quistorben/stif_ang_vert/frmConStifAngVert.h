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
  // A new connection whose angle, as the defaults lay it, laps the stiffener by less than its holes need (a secondary
  // turned +40: 11.16 against an 18 hole) opens on the angle reversed where that lays every bolt on both.
  void proposeReversedAngle();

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
