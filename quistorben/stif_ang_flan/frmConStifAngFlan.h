#pragma once
// The dialog of the flange angle connection. It owns the connection object whose parameters are bound to its
// controls, keeps the two bolt layouts consistent while the user edits (the web bolt columns along the angle and
// their rows across its web leg; the flange bolt's place along and across the flange leg) and hands Apply, OK and
// Match properties to the connection object. Its life cycle, buttons, section list, pre-check and unit step are the
// stiffener dialog frame's.
//
// The code is split by concern: the form, its life cycle and control state (frmConStifAngFlan.cpp), the
// controls as a table (…Controls.cpp), the opening with its binding table (…Opening.cpp), the field handlers and the
// bolt layout (…Fields.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/dialog/BoltLine.h"
#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stiffener_dialog/StiffenerDialog.h"

namespace quistorben {

class frmConStifAngFlan : public StiffenerDialog<frmConStifAngFlan, clZELM_ConStifAngFlan> {
 public:
  frmConStifAngFlan();
  ~frmConStifAngFlan() override;

  // ---- public members ----
  double M_vY = 0, Web = 0;
  double A_vY = 0, A_vPY = 0, A_vZ = 0, A_vPZ = 0;
  // 0: the angle's extent along its z (the web leg's width), 1: along its y (the flange leg's width, which the
  // flange bolt's pair splits), 2: the part of the angle length given to the web bolt columns.
  std::array<double, 3> LegDist{};

  // ---- opening (the frame's initForm, by the drawing's units) ----
  static constexpr bool kFineImperialThickness = false;
  void openDialog(bool imperial);

  // ---- control state ----
  void ShowTab();
  // A recount of the angle extents and of the four dependent layout values; the events are on again however it ends.
  void ApplyModification();
  // Apply and OK: bolts that would lie off the angle, as the fields show them (the connection class judges).
  std::optional<std::string> refusedBoltLayout();

  // ---- shared routines of the handlers ----
  static bool IsAngleSectionType(int16_t code);
  static constexpr bool kNoSectionRaises = true;
  void CalcDefaultBoltsSpacing(com::Variant& A, com::Variant& b, com::Variant& c, double Dist);

  // ---- field handlers ----
  void txtRowEdgeB_Change();
  void txtRowEdgeT_Change();
  void txtColumns_Change();
  void txtDistColumns_Change();
  void txtColEdgeSB_Change();
  void txtColEdgeAR_Change();
  void txtRowT_Change();
  void txtRowB_Change();
  void txtColEdgeAL_Change();
  void txtColEdgeMB_Change();
  void txtLenAng_Change();
  void txtAngGap_Change();
  void txtGap_Change();
  void cboTypAng_Change();
  void cboBoltDiam_Change();
  void cboGrade_Change();
  void cboBoltDiamF_Change();
  void cboGradeF_Change();
  void StepHoleDiamUp();
  void StepHoleDiamDown();

  // ---- private state, open for the tests ----
  int16_t flagRecount = -1;     // lowered while a handler writes its dependent values
  int16_t CountsOn = -1;        // lowered while the column count rule runs
  int16_t lastEdgeEdited = 0;   // 1 the first web edge (SB), 2 the last (AR), 0 neither

  static common::ControlTable controlTable();

  // The form's controls by their designer names.
  forms::CommandButton *btnDatabase, *btnSettingsF;
  forms::ComboBox *cboTypAng, *cboBoltDiamF, *cboGradeF, *cboWeldSec, *cboWeldMain;
  forms::Frame *Frame1, *Frame2, *Frame3, *fraBolts;
  forms::OptionButton *optWeldBeam, *optWeldBoth, *optLeft, *optRight;
  forms::TextBox *txtLenAng, *txtGap, *txtAngGap, *txtColumns, *txtDistColumns, *txtColEdgeSB, *txtColEdgeAR,
      *txtRowEdgeT, *txtRowEdgeB, *txtColEdgeMB, *txtColEdgeAL, *txtRowT, *txtRowB, *txtBoltDataF, *txtWeldSec,
      *txtWeldMain;
  forms::SpinButton *spnColumns, *spnHoleDiam;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;

 private:
  void wireEvents();
  void readAngleDimensions();
  // The web bolt columns along the angle: first edge (SB), spacings, last edge (AR) fill LegDist(2).
  common::BoltLine webColumns();
  common::BoltLineGates webColumnGates();
  double webBoltLength();
  // The same from the values as they stand, not taken from their boxes first (the opening's figures, unrounded).
  double webBoltLengthOfValues();
  // The web columns a new connection proposes (the default group over the web bolts' length) follow what moves the
  // secondary's end or the angle's start along the angle (the gap, the angle gap) while the spacing list still shows
  // the proposal; a list the user typed, or a count that changed it, keeps its spacings and the edges follow.
  void webColumnsFollow();
  // How much further than at the angle's heel the turned secondary's web end reaches (`WebBoltsAlongAngle`): the
  // columns proposed are laid over the web bolts' length less that at either end, so their near holes stay in the
  // web on both its faces; a count changed moves them up as far (`keepWebColumnsOnTheWeb`).
  double webEndPastHeel();
  void keepWebColumnsOnTheWeb();
  common::ProposedFigure webColumnsProposal_;
  // The flange bolt's place a new connection proposes along the angle: the usual one (the opening's), or where its
  // hole would pass the main flange's edge (a wider angle gap, a turned secondary), the middle of what the flange
  // leaves under the angle. It follows the angle gap while its box still shows the proposal.
  void writeFlangeEdgeProposal();
  common::ProposedFigure flangeEdgeProposal_;
  double usualFlangeEdge_ = 0;
  // The rows across the legs a new connection proposes (the web bolts' on the web leg, the flange bolt's on the flange
  // leg, each from the heel): the usual one (the opening's, or the middle of a section chosen), or where its hole
  // would reach into the angle's root or past the toe, or the washer and nut of its bolt (`bolt` the diameter) onto
  // the other leg, the middle of the leg's flat (common::LineAcrossLegKept, common::FlatForBoltEnds). They
  // follow the hole and the section while their boxes show the proposal; the flange bolt's place follows its row.
  void writeRowAcrossLeg(const FlanParamPtr& row, const FlanParamPtr& rest, double usual, double leg, double bolt);
  void followRowsAcrossLegs();
  double usualWebRow_ = 0, usualFlangeRow_ = 0;
  common::ProposedFigure webRowProposal_, flangeRowProposal_;
  // The one hole both bolt sets pass through: the larger bolt's.
  void writeHoleOfLargerBolt();
  // The two-part rules: `derived` := total − the inputs.
  void derivePair(const std::shared_ptr<host::ZeLMParamValue>& typed,
                  const std::shared_ptr<host::ZeLMParamValue>& derived, double total, bool guarded);
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installStifAngFlanDialog();

}  // namespace quistorben
