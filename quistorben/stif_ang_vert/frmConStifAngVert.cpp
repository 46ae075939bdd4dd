// The dialog object: its typed controls and their handlers, its life cycle (load, activation, first layout,
// unload) on the stiffener dialogs' frame, the site option's effect on the bolt page and the angle's weld fields, the
// flange and location options, the reversed angle's picture; and the dialog side of the type's row.
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"

#include <utility>

#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stiffener_dialog/StiffenerDialogRow.h"

namespace quistorben {

using com::checked;

frmConStifAngVert::frmConStifAngVert() : StiffenerDialog("frmConStifAngVert", StiffenerType::StifAngVert) {
  setCaption("Connection - Angle - Beam/Beam rib");
  buildControls(controlTable());
  takeFrameButtons();
  takePlateAngleFields(*this);
  lookup(optCenter, "optCenter");
  lookup(optOffset, "optOffset");
  lookup(chkReverse, "chkReverse");
  lookup(txtOffVal, "txtOffVal");
  lookup(txtDistRows, "txtDistRows");
  lookup(SpnHoleDiam, "SpnHoleDiam");
  lookup(Image6, "Image6");
  lookup(Image7, "Image7");
  wireEvents();
}

frmConStifAngVert::~frmConStifAngVert() = default;

void frmConStifAngVert::wireEvents() {
  // The frame's buttons.
  wireFrameButtons();
  on(optBolted->Click, &frmConStifAngVert::ShowTab);
  on(optWelded->Click, &frmConStifAngVert::ShowTab);
  // The flange options, the location options and the reversed angle act whatever the events switch says.
  on(optBothFlan->Click, &frmConStifAngVert::optBothFlan_Click);
  on(optOneFlan->Click, &frmConStifAngVert::optOneFlan_Click);
  for (forms::OptionButton* o : {optLeft, optCenter, optRight, optOffset})
    on(o->Click, &frmConStifAngVert::optLocation_Click);
  on(chkReverse->Click, &frmConStifAngVert::chkReverse_Click);

  on(txtWidth->Change, &frmConStifAngVert::txtWidth_Change);
  on(txtAngGap->Change, &frmConStifAngVert::txtAngGap_Change);
  on(txtGap->Change, &frmConStifAngVert::txtGap_Change);
  on(txtDistRows->Change, &frmConStifAngVert::txtDistRows_Change);
  wirePlateAngleFields();
  common::rememberTypedEdge(*txtRowEdgeT, LastRowEdgeEdit, 1);
  common::rememberTypedEdge(*txtRowEdgeB, LastRowEdgeEdit, 2);
  SpnHoleDiam->SpinUp = [this] { StepHoleDiamUp(); };
  SpnHoleDiam->SpinDown = [this] { StepHoleDiamDown(); };
  // Another hole (a bolt chosen, the hole typed or stepped) asks another lap: the column and the side proposed follow.
  txtHoleDiam->Change.subscribe([this] {
    followColumnEdge();
    followReversedAngle();
    followGap();
  });
}

// ---- life cycle ----

void frmConStifAngVert::UserForm_Initialize() {
  initializeFrame();
  RecountEnabled = -1;
}

void frmConStifAngVert::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  ShowTab();
  {
    common::FlagOnExit<bool> own(proposingReverse_, true, proposingReverse_);
    chkReverse_Click();
  }
  optLocation_Click();
}

// ---- control state ----

void frmConStifAngVert::ShowTab() {
  auto row = [&](bool page, bool welds) {
    showPage(2, page);
    switchField(*cboWeldAngStif, welds);
    switchField(*txtWeldAngStif, welds);
    switchField(*cboWeldAngSec, welds);
    switchField(*txtWeldAngSec, welds);
  };
  if (optBolted->isSelected()) row(true, false);
  if (optWelded->isSelected()) row(false, true);
}

void frmConStifAngVert::showFlangeState() {
  const bool one = optOneFlan->isSelected();
  Image5->setVisible(one);
  Image1->setVisible(!one);
  switchField(*txtLenStif, one);
  txtLenStif->setLocked(!one);
}

void frmConStifAngVert::optBothFlan_Click() {
  if (!optBothFlan->isSelected() || !Conn) return;
  Conn->ctLenStif->SetNumericValue(com::Variant(StifLenSec), uniPrec);
  Conn->ctLenStif->UserEdited(false);
  showFlangeState();
}

void frmConStifAngVert::optOneFlan_Click() {
  if (!optOneFlan->isSelected() || !Conn) return;
  Conn->ctLenStif->SetNumericValue(com::Variant(StifLenSec), uniPrec);
  Conn->ctLenStif->UserEdited(false);
  showFlangeState();
}

void frmConStifAngVert::chkReverse_Click() {
  if (!proposingReverse_) reverseFollows_ = false;
  const bool reversed = chkReverse->Value().toBool();
  Image7->setVisible(!reversed);
  Image6->setVisible(reversed);
  // The other leg lies on the plate: the column proposed follows it.
  followColumnEdge();
}

void frmConStifAngVert::optLocation_Click() { switchField(*txtOffVal, optOffset->isSelected()); }

bool frmConStifAngVert::IsAngleSectionType(int16_t code) { return common::IsRolledAngleCode(code); }

// ---- the type's row ----

void frmConStifAngVert::proposeReversedAngle() {
  if (gEditExisting != 0) return;
  reverseFollows_ = true;
  if (chkReverse->isChecked()) return;
  common::FlagOnExit<bool> own(proposingReverse_, true, proposingReverse_);
  com::ResumeNext rn;
  bool refused = false;
  rn.get(refused, [this] { return refusedBoltLayout().has_value(); });
  if (!refused) return;
  chkReverse->setChecked(true);
  rn.get(refused, [this] { return refusedBoltLayout().has_value(); });
  if (refused) chkReverse->setChecked(false);
}

void frmConStifAngVert::followReversedAngle() {
  if (!reverseFollows_ || !eventsOn()) return;
  const bool before = chkReverse->isChecked();
  common::FlagOnExit<bool> own(proposingReverse_, true, proposingReverse_);
  chkReverse->setChecked(false);
  proposeReversedAngle();
  // Where neither side lays every bolt, the side shown stays: the refusal then names the lap nearest the holes.
  com::ResumeNext rn;
  bool refused = false;
  rn.get(refused, [this] { return refusedBoltLayout().has_value(); });
  if (refused && chkReverse->isChecked() != before) chkReverse->setChecked(before);
}

std::optional<std::string> frmConStifAngVert::refusedBoltLayout() {
  return com::checked(Conn)->RefusedBoltLayout(shownBoltLayout());
}

clZELM_ConStifAngVert::BoltLayout frmConStifAngVert::shownBoltLayout() {
  clZELM_ConStifAngVert::BoltLayout l;
  l.bolted = optBolted->isSelected();
  l.reversed = chkReverse->isChecked();
  l.section = cboTypAng->Text();
  l.length = txtLenAng->Text();
  l.rowEdge = txtRowEdgeT->Text();
  l.rows = txtDistRows->Text();
  l.columnEdge = txtColEdgeL->Text();
  l.gap = txtGap->Text();
  l.width = txtWidth->Text();
  l.offset = txtOffVal->Text();
  l.hole = txtHoleDiam->Text();
  l.upperOffset = txtUpOff->Text();
  l.plateLength = txtLenStif->Text();
  l.bothFlanges = optBothFlan->isSelected();
  const std::pair<forms::OptionButton*, int16_t> locations[] = {
      {optLeft, 1}, {optCenter, 2}, {optRight, 3}, {optOffset, 4}};
  for (const auto& [option, code] : locations)
    if (option->isSelected()) l.location = code;
  return l;
}

void installStifAngVertDialog() { InstallStiffenerDialogRow<frmConStifAngVert>(StiffenerType::StifAngVert); }

}  // namespace quistorben
