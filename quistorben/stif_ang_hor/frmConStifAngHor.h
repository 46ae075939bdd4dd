#pragma once
// The dialog of the stiffener connection with one horizontal angle. It owns the connection object whose parameters
// are bound to its controls, keeps the dependent values consistent while the user edits (the angle's offsets and row
// edges across it, the bolts along it, the hole under the bolt) and hands Apply, OK and Match properties to the
// connection object. Its life cycle, buttons and events discipline are the scheme of every Quistorben dialog.
//
// The code is split by concern: the form, its life cycle, buttons and control state (frmConStifAngHor.cpp), the
// controls as a table (…Controls.cpp), the opening with its binding table (…Opening.cpp), the field handlers and the
// bolt layout (…Fields.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/dialog/BoltLine.h"
#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stiffener_dialog/StiffenerDialog.h"
#include "quistorben/stiffener_dialog/StiffenerPlateAngleFields.h"

namespace quistorben {

class frmConStifAngHor : public StiffenerDialog<frmConStifAngHor, clZELM_ConStifAngHor>,
                         public StiffenerPlateAngleFields {
 public:
  frmConStifAngHor();
  ~frmConStifAngHor() override;

  // ---- public members ----
  int32_t LC = 0;  // the offset edited last: 1 upper, 2 lower, 0 none yet
  double Web = 0, M_vY = 0;
  double SizeS = 0;  // the secondary beam's depth: upper offset + angle height + lower offset
  double A_vY = 0, A_vPY = 0, A_vZ = 0, A_vPZ = 0;

  // ---- opening (the frame's initForm, by the drawing's units) ----
  static constexpr bool kFineImperialThickness = true;
  void openDialog(bool imperial);

  // ---- control state ----
  void ShowTab();
  void SetFlanges();

  // ---- shared routines of the field handlers ----
  static bool IsAngleSectionType(int16_t code);
  // An empty section pool prompts error 12.
  static constexpr bool kNoSectionRaises = false;
  void CalcDefaultBoltsSpacing(const com::Variant& Dist, com::Variant& A, com::Variant& b, com::Variant& c);
  void ApplyModification();
  // Apply and OK: bolts that would lie off the angle, as the fields show them (the connection class judges).
  std::optional<std::string> refusedBoltLayout();

  // ---- field handlers ----
  void txtUpOff_Change();
  void txtLowOff_Change();
  void txtRowEdgeT_Change();
  void txtRowEdgeB_Change();
  void txtColEdgeL_Change();
  void txtColEdgeR_Change();
  void txtDistColumns_Change();
  void txtLenAng_Change();
  void txtRows_Change();
  void cboTypAng_Change();
  void cboBoltDiam_Change();
  void cboGrade_Change();
  void StepHoleDiamUp();
  void StepHoleDiamDown();
  // The stiffener's width, the angle's length and the row across it the dialog proposes follow what they are worked
  // out from (the angle gap, the angle's section and side, the hole, the site option, the secondary beam's gap and
  // the width), for as long as the user has not typed them; run by those fields' handlers with the events on.
  void followPlateAndAngle();
  // The angle gap proposed anew (a new section, the other side): the width and the length follow it.
  void angleGapFollowed() { followPlateAndAngle(); }

  // ---- private state, open for the tests ----
  // Handler state: RecalcOn is lowered while a handler writes derived fields (-1 open); the others as named.
  int16_t RecalcOn = -1, EdgeLock = 0, LastEdge = 0, CountsOn = -1;
  double A_Height = 0;
  double StifClearLen = 0;

  static common::ControlTable controlTable();

  // The form's controls by their designer names.
  forms::Label *Label4, *Label5, *Label6, *UseTmpl_chk, *Label1, *Label11, *Label13, *Label14, *Label15, *lblDiameter,
      *lblGrade;
  forms::Frame *Frame1, *Frame2, *fraBolts;
  forms::OptionButton *optWeldBeam, *optWeldBoth;
  forms::TextBox* txtDistColumns;
  forms::SpinButton* spnHoleDiam;
  forms::Image *Image3, *Image4;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;

 private:
  // What the binding table's defaults are computed from, read from the members before the bindings.
  struct OpeningValues {
    double clearLength = 0;  // between the main beam's flanges
    double width = 0;        // the main beam's extent vY
    double chamfer = 0;      // the main beam's root radius + 5 mm or 0.2 in
    double thickness = 0;    // the plate thickness the host proposes for the secondary web
    com::Variant first, middle, last;  // the default bolt layout along the angle
  };
  OpeningValues opening_;

  void wireEvents();
  void bindParameters(bool imperial, int from, int to);
  void readAngleExtents();
  // The angle length the dialog proposes for the picked members.
  double defaultAngleLength(bool imperial) const;
  // A new connection's opening, once every field is bound: the width and the length proposed from the fields as
  // they stand (the bound values are the usual ones), and from then on following them. A length proposed longer
  // takes the default bolt layout along it where the line still has the one of the bound length.
  void proposePlateAndAngle();
  // Where the site option puts a bolt through the stiffener, the least width on which the angle laps the plate by
  // its hole at the angle gap shown (rounded up to the field's precision), and never under the usual width.
  void writeWidthProposal();
  // The usual length, longer by what a stiffener proposed wider than the usual width asks of it: that plate holds
  // the secondary beam's end back, and the angle laps the web as much further again as the end moved along it
  // (defaultAngleLength's rule). A length the user gave (stored defaults) stays where the plate keeps its width.
  void writeAngleLengthProposal();
  double usualWidth_ = 0, usualAngleLength_ = 0;
  common::ProposedFigure widthProposal_, angleLengthProposal_;
  // The row across the angle a new connection proposes, from the angle's upper edge: the usual one (the opening's,
  // or the middle of a section chosen), or where its hole would reach into the angle's root or past its edge, the
  // middle of the leg's flat (common::LineAcrossLegKept). It follows the hole and the section while its box shows
  // the proposal.
  void writeRowEdgeProposal();
  double usualRowEdge_ = 0;
  common::ProposedFigure rowEdgeProposal_;
  int16_t Following = 0;
  // The bolt line along the angle: left edge, spacings and right edge fill the angle's length.
  common::BoltLine boltLine();
  // The line a new connection proposes (the default group over the angle's length) follows a length typed or
  // proposed while its spacing shows the proposal and no edge was typed, where its spacing kept would cut a hole across
  // an end of the angle (common::groupOutgrowsExtent); a group that still fits keeps its spacing, centred.
  common::ProposedFigure boltLineProposal_;
  // The line proposed over an angle `length` long: the default group, its second bolt moved into the angle's lap on
  // the secondary web where the default leaves it short of that web.
  void proposedBoltLine(double length, com::Variant& first, com::Variant& spacing, com::Variant& last);
  bool groupMissesSecondaryWeb(double length);
  void writeBoltLineProposal(double length);
  common::BoltLineGates boltLineGates();
  // Offsets and row edges: the handler's shape, X edited, Y := formula.
  void deriveOffset(bool upperTyped);
  void deriveRowEdge(bool topTyped);
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installStifAngHorDialog();

}  // namespace quistorben
