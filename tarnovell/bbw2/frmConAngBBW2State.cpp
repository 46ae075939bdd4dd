// Which cleats exist and which site option is chosen decide the rest of the dialog: the bolt and weld pages, the
// weld fields, the material, the bolt sets' design-code option and the four upper edges after a cleat change.
#include "host/ZeLMBoltDefinition.h"
#include "common/dialog/FlagOnExit.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/bbw2_cleat_level.h"
#include "tarnovell/bbw2/frmConAngBBW2Parts.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

void frmConAngBBW2::cleatBoxClicked(forms::CheckBox& box) {
  int checkedOthers = 0;
  for (forms::CheckBox* b : {chkFirstSlaveLeft, chkFirstSlaveRight, chkSecondSlaveLeft, chkSecondSlaveRight})
    if (b != &box && b->isChecked()) ++checkedOthers;
  // The dialog always keeps at least one cleat.
  if (checkedOthers == 0) box.setChecked(true);
  DisableControl();
  RefreshSlaveProfileTypes();
  ShowTab();
  // The side's main-beam lines lie over the cleats now on it: the first beam's leg, the second's, or the band both
  // cover. Laid for the cleats before, they stood off the smaller leg (an L 90x9's columns through the L 50x5 ticked
  // beside it) or past the leg left alone.
  const bool left = &box == chkFirstSlaveLeft || &box == chkSecondSlaveLeft;
  if (mainLinesFollow_ && !mainLinesTyped_[left ? 0 : 1].typed()) {
    layMainLines(left, true);
    mainColumnsOffRoot();
  }
  FillNewControl();
}

void frmConAngBBW2::chkFirstSlaveLeft_Click() { cleatBoxClicked(*chkFirstSlaveLeft); }
void frmConAngBBW2::chkFirstSlaveRight_Click() { cleatBoxClicked(*chkFirstSlaveRight); }
void frmConAngBBW2::chkSecondSlaveLeft_Click() { cleatBoxClicked(*chkSecondSlaveLeft); }
void frmConAngBBW2::chkSecondSlaveRight_Click() { cleatBoxClicked(*chkSecondSlaveRight); }

void frmConAngBBW2::optionClicked() {
  DisableControl();
  ShowTab();
  UpdateSiteBoltOptions();
}

void frmConAngBBW2::optBolted_Click() { optionClicked(); }
void frmConAngBBW2::optWeldMain_Click() { optionClicked(); }
void frmConAngBBW2::optWeldSlave_Click() { optionClicked(); }
void frmConAngBBW2::optWeld_Click() { optionClicked(); }

void frmConAngBBW2::ShowTab() {
  const bool f = chkFirstSlaveLeft->isChecked() || chkFirstSlaveRight->isChecked();
  const bool s = chkSecondSlaveLeft->isChecked() || chkSecondSlaveRight->isChecked();
  auto page = [this](int i, bool shown) {
    forms::Page& pg = MultiPage1->Pages(i);
    pg.setEnabled(shown);
    pg.setVisible(shown);
  };
  auto apply = [&](bool p3, bool p4, bool p5, bool p6) {
    page(2, p3);
    page(3, p4);
    page(4, p5);
    page(5, p6);
  };
  if (optBolted->isSelected()) apply(f, s, true, false);
  if (optWeldMain->isSelected()) apply(f, s, false, true);
  if (optWeldSlave->isSelected()) apply(false, false, true, true);
  if (optWeld->isSelected()) apply(false, false, false, true);
  if (!f && !s) apply(false, false, false, false);
}

void frmConAngBBW2::DisableControl() {
  const bool f = chkFirstSlaveLeft->isChecked() || chkFirstSlaveRight->isChecked();
  const bool s = chkSecondSlaveLeft->isChecked() || chkSecondSlaveRight->isChecked();
  auto sw = [](forms::Control* c, bool on) {
    c->setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    c->setEnabled(on);
  };
  auto welds = [&](bool firstSlave, bool firstMaster, bool secondSlave, bool secondMaster) {
    sw(cboFirstWeldSlave, firstSlave);
    sw(txtFirstThWeldSlave, firstSlave);
    sw(cboFirstWeldMaster, firstMaster);
    sw(txtFirstThWeldMaster, firstMaster);
    sw(cboSecondWeldSlave, secondSlave);
    sw(txtSecondThWeldSlave, secondSlave);
    sw(cboSecondWeldMaster, secondMaster);
    sw(txtSecondThWeldMaster, secondMaster);
  };
  if (optBolted->isSelected()) welds(false, false, false, false);
  if (optWeldMain->isSelected()) welds(false, f, false, s);
  if (optWeldSlave->isSelected()) welds(f, false, s, false);
  if (optWeld->isSelected()) welds(f, f, s, s);
  sw(cboMaterial, f || s);
}

void frmConAngBBW2::UpdateSiteBoltOptions() {
  auto& c = *checked(Conn);
  for (const ParamPtr& p : {c.ctoptWeldMain, c.ctoptWeldSlave, c.ctoptWeld, c.CToptBolted}) p->FromControl(true);
  auto option = [](const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, bool on) {
    checked(bolt)->OptionFlag(on);
    bolt->Apply();
  };
  const bool cm66 = gCM66 != 0;
  option(c.MainBolt, false);
  option(c.SecondSlaveBolt, !cm66);
  option(c.FirstSlaveBolt, !cm66);
  if (c.ctoptWeldSlave->Value().toBool() && !cm66) option(c.MainBolt, false);
  if (c.ctoptWeldMain->Value().toBool() && !cm66) {
    option(c.SecondSlaveBolt, false);
    option(c.FirstSlaveBolt, false);
  }
}

void frmConAngBBW2::FillNewControl() {
  if (!eventsOn()) return;
  auto& c = *checked(Conn);
  common::FlagOnExit<int16_t> recount(bUpperEdgeRecount, -1, 0);
  // The direction factor of these upper edges is −1 whatever the activation has set so far.
  const int32_t firstDir = FirstSlaveDir, secondDir = SecondSlaveDir;
  FirstSlaveDir = -1;
  SecondSlaveDir = -1;
  struct RestoreDirections {
    frmConAngBBW2& f;
    int32_t a, b;
    ~RestoreDirections() {
      f.FirstSlaveDir = a;
      f.SecondSlaveDir = b;
    }
  } restore{*this, firstDir, secondDir};
  auto write = [&](const ParamPtr& upper, const ParamPtr& firstRow, int beam) {
    (beam == 1 ? c.cttxtFirstAxisOffset : c.cttxtSecondAxisOffset)->FromControl(true);
    firstRow->FromControl(true);
    upper->SetNumericValue(com::Variant(firstRow->NumericValue() + levelOffset(beam)), uniPrec);
    upper->FromControl(false);
  };
  write(c.cttxtUpperEdgeSecond1, c.cttxtFirstRowUp, 1);
  write(c.cttxtUpperEdgeSecond2, c.cttxtSecondRowUp, 2);
  const int left = bbw2::mainLinesLieOn(chkFirstSlaveLeft->isChecked(), chkSecondSlaveLeft->isChecked());
  const int right = bbw2::mainLinesLieOn(chkFirstSlaveRight->isChecked(), chkSecondSlaveRight->isChecked());
  write(c.cttxtUpperEdgeMainL, c.cttxtMainRowUpLC, left);
  write(c.cttxtUpperEdgeMainR, c.cttxtMainRowUpRC, right);
}

}  // namespace tarnovell
