#pragma once
// The dialog of the top-and-seat angle connection. The accessor opens it with itself; it owns the connection object
// whose 30 parameters are bound to its controls, in metric or imperial units, keeps the dependent values consistent
// while the user edits (the pages and weld fields of the site option, the mounting-hole fields, the leg limits of
// the angle section, the gap pair against the column flange's outstand, the chain of beam-leg distances along the
// angle) and runs Apply and OK on the connection object as one step of the command. Its life cycle, the buttons
// that hand the screen to the host, the section list and the unit step are the stiffener dialog frame's.
//
// The code is split by concern: the form, its life cycle and commands (frmConStifAngBFCF.cpp), the controls as a
// table (…Controls.cpp), the opening with its binding table (…Opening.cpp), the control state (…State.cpp) and the
// bolt-distance rules (…Distances.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "quistorben/stif_ang_bfcf/clConStifAngBFCF_Accessor.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"
#include "quistorben/stiffener_dialog/StiffenerDialog.h"

namespace quistorben {

class frmConStifAngBFCF : public StiffenerDialog<frmConStifAngBFCF, clZELM_ConStifAngBFCF> {
 public:
  frmConStifAngBFCF();
  ~frmConStifAngBFCF() override;

  // The accessor that opened the dialog, held for the dialog's life.
  std::shared_ptr<clConStifAngBFCF_Accessor> Accessor;

  // ---- opening ----
  void initForm(const std::shared_ptr<clConStifAngBFCF_Accessor>& accessor);
  void initFormMetric(const std::shared_ptr<clConStifAngBFCF_Accessor>& accessor);
  void initFormImperial(const std::shared_ptr<clConStifAngBFCF_Accessor>& accessor);

  // ---- commands: Apply and OK act on the connection object in both command modes ----
  void BtnApply_Click();
  void btnOK_Click();

  // ---- section list and helpers ----
  // The angle sections are the codes 1 to 4; a false flag admits none.
  static bool IsAngleSectionType(int16_t code, bool flag = true);
  static constexpr bool kNoSectionRaises = false;
  // Exact, case-sensitive comparison with the combo's entries.
  static bool ListContainsText(const std::string& text, const forms::ComboBox& combo);
  // Apply and OK: bolts that would lie off the angle, as the fields show them (the connection class judges).
  std::optional<std::string> refusedBoltLayout();
  // The column bolts (0) and the beam bolts (1).
  std::shared_ptr<host::ZeLMBoltDefinition> boltSetOf(int index);

  // ---- control state ----
  void ShowTab();
  void ShowMountingHoleControls();
  void optBolted_Click();
  void optWelded_Click();
  void optWeldBeam_Click();
  void optWeldBoth_Click();
  void chkUpperAng_Click();
  void chkLowerAng_Click();
  void chkMountingHole_Click();
  void cboBoltDiam_Change();
  void cboGrade_Change();
  void cboBoltDiamF_Change();
  void cboGradeF_Change();
  void cboTypAng_Change();

  // ---- bolt-distance rules ----
  // The leg limits of the angle section for a site option code (1 bolted, 2 welded to column, 3 welded to beam,
  // 4 welded to both; 0 derives it from the option parameters and writes it back).
  void SetBoltDistanceLimits(uint8_t& code);
  void txtAngGap_Change();
  void txtBoltDistAngEnd_Change();
  void txtFirtsSecondBoltDist_Change();
  void txtBoltDistAngArmV_Change();
  void txtBoltDistAngEndV_Change();
  void txtBeamGap_Change();
  void txtLenAng_Change();
  void txtBoltDistAngArmV_KeyDown(int16_t& keyCode, int16_t shift);
  void txtBoltDistAngEndV_KeyDown(int16_t& keyCode, int16_t shift);

  // Half of what the column flange leaves beside the web: (width − web thickness) / 2 of the column's section.
  double ColumnOutstand();
  // The part of the angle length the beam-leg chain shares out: length − (outstand rounded for display − angle gap
  // + beam gap).
  double AngleRemainder();

  // The column bolts' end distance a new connection proposes: the usual one (the field's default, or the stored
  // defaults'), or where its hole would pass the column flange's edge beyond the angle gap, the middle of what the
  // flange leaves beside the angle, never nearer the angle's end than half a hole.
  void writeColumnEndProposal();
  // A new connection's angle gap: the usual figure from the beam's flange, or the nearest one the check of the gap
  // allows on this column (its root fillet, the column bolts' room on its flange); then the figures counted from the
  // gap (the column bolts' end distance, the beam bolts' chain) follow it.
  void writeAngleGapProposal();
  // The beam legs' chain (arm distance, spacing, end distance) shares what the angle length leaves past the beam's
  // end, by the distance edited last (neither: the two ends alike).
  void recountBeamChain();
  // A new connection's chain: the usual one, or where a hole would stand across the beam's end or the angle's, the
  // two ends alike.
  void proposeBeamChain();
  // Where a bolt's holes (`hole`) must stand beyond across a leg of the angle the list shows, for the hole to lie on
  // the leg's flat and the bolt's (`bolt` its diameter) washer and nut to clear the other leg
  // (common::FlatForBoltEnds).
  double flatForBolt(double hole, double bolt);
  // Where a bolt stands across a leg `leg` wide, from the heel of the angle the list shows, its hole `hole`: the
  // middle of the leg while its hole lies on the leg's flat (past the root, beside the other leg), its washer clear
  // of the other leg, and short of the toe, else the middle of that flat (common::LoneBoltClearOfEnd); the middle
  // where nothing fits (OK names it).
  double proposedAcrossLeg(double leg, double hole, double bolt);
  // The beam bolts' distance across the leg under the beam, `leg` wide: proposedAcrossLeg, moved where its hole
  // would miss the beam's flange under the leg (clZELM_ConStifAngBFCF::proposedBeamRow).
  double proposedBeamRow(double leg, double hole);
  // The legs of the angle the list shows, in the drawing: the one on the column (its width) and the one under the
  // beam (its height).
  struct AngleLegs {
    double onColumn = 0, underBeam = 0;
  };
  AngleLegs shownAngleLegs();
  // The bolt distances across the legs a new connection proposes follow a new angle section or bolt while their boxes
  // show the proposal: a distance whose hole no longer lies on the leg's flat is proposed again (proposedAcrossLeg).
  void followLegProposals();
  // A new connection's angle section: the one the list showed as the dialog opened, or where its leg under the beam
  // falls short of the beam's flange, or a leg leaves its bolts' holes no room on its flat, the first in the list
  // whose legs hold them (clZELM_ConStifAngBFCF::legsHold).
  void writeSectionProposal();
  // A new connection's mounting hole from the beam bolt: five diameters across, on a tube whose walls are narrower
  // as wide as their flat (OK refuses a wider one); and its length, the first-to-second distance longer than the
  // hole shown.
  void writeMountingHoleProposal();
  void writeMountingHoleLengthProposal();
  // A new connection's first-to-second distance of the beam bolts: the usual one (the field's default, or the stored
  // defaults'), or where it would cut their holes into each other the least that keeps them apart
  // (their rims may touch). True when it wrote a new distance.
  bool writeBeamSpacingProposal();
  // The opening's proposal of that distance, from then on following the beam bolt.
  void openBeamSpacingProposal();
  // What a new connection proposes follows every edit it is worked out from, while its field shows the proposal: the
  // column bolt (the angle section whose leg holds its hole, the angle gap that leaves it room on the column's
  // flange, its end distance, its distance across the leg), the beam bolt (the angle section whose leg holds its
  // hole, its distance across the leg, the first-to-second distance that keeps its holes apart, the chain's ends
  // clear of the beam's end and the angle's, the mounting hole), the site option (which legs are bolted: the gap and
  // the section), the first-to-second distance and the hole (the mounting hole's length).
  void followColumnBolt();
  void followBeamBolt();
  void followSiteOption();
  void followMountingHole();

  // ---- private state, open for the tests ----
  double usualColumnEnd_ = 0;
  double usualAngleGap_ = 0;
  common::ProposedFigure angleGapProposal_;
  common::ProposedFigure columnEndProposal_;
  common::ProposedFigure columnArmProposal_, beamRowProposal_;
  std::string usualSection_;
  common::ProposedFigure sectionProposal_;
  common::ProposedFigure holeProposal_, holeLengthProposal_;
  double usualBeamSpacing_ = 0;
  common::ProposedFigure beamSpacingProposal_;
  uint8_t LastEditedVertDist = 0;  // 1 the arm distance, 2 the end distance was typed into last, 0 neither
  int16_t flagLimitUpdate = 0;     // raised while a gap-pair handler rewrites the other field

  static common::ControlTable controlTable();

  // The form's controls by their designer names.
  forms::CommandButton *btnDatabase, *btnSettingsF;
  forms::ComboBox *cboTypAng, *cboBoltDiamF, *cboGradeF, *cboWeldCol, *cboWeldBeam;
  forms::Frame *Frame1, *Frame2, *fraBolts;
  forms::OptionButton *optWeldBeam, *optWeldBoth;
  forms::CheckBox *chkUpperAng, *chkLowerAng, *chkMountingHole;
  forms::TextBox *txtLenAng, *txtAngGap, *txtBeamGap, *txtBoltDistAngEnd, *txtBoltDistAngArm, *txtBoltDistAngArmV,
      *txtFirtsSecondBoltDist, *txtBoltDistAngEndV, *txtBoltDistBeam, *txtHoleDiam, *txtHoleLength, *txtWeldColTh,
      *txtWeldBeamTh, *txtBoltDataF;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Terminate() override;

 private:
  void wireEvents();
  void openDialog(bool imperial);
  void bindBoltCombos(int32_t connectionId);
  void generate(bool ok);
  // One option's click: the bolt sets' flags, the pages, the changed marks, the hole rule and the leg limits.
  void siteOption(uint8_t code);
  // One angle box's click: the other box ticked when this one was cleared, then its mark and the hole controls.
  void angleBox(forms::CheckBox& box, forms::CheckBox& other, const BFCFParamPtr& parameter);
  // Writes "0" into the box and its text back, so its binding checks the text again under a new bound.
  static void rewrite(forms::TextBox& box);
};

// Fills the dialog side of the type's row in the command layer's table and the accessor's dialog opener.
void installStifAngBFCFDialog();

}  // namespace quistorben
