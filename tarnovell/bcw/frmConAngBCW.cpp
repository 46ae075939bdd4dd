// The dialog object: its controls described as data (name, kind, page, frame, caption), its handlers' wiring and its
// life cycle (creation, activation, layout, closing, end).
#include "tarnovell/bcw/frmConAngBCW.h"

#include "common/frmTimer.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

using com::checked;

namespace {

enum class Kind { Button, Label, Text, Combo, Check, Option, Frame, Spin, Image };

// One control of the form. Page is the index of its page of MultiPage1 (−1: on the form); frame names the frame it
// sits in ("" none). Captions are the stored English texts; the host translates them when the dialog is made.
struct ControlRow {
  const char* name;
  Kind kind;
  int page;
  const char* frame;
  const char* caption;
};

constexpr const char* kPageNames[6] = {"Cleats", "FitType", "HolesFlange", "HolesFlange1", "HolesColumn", "Welds"};
constexpr const char* kPageCaptions[6] = {"Clip angles",          "Fit type",           "Holes/Bolts-beam web",
                                          "Holes/Bolts-beam flange", "Holes/Bolts-column", "Welds"};

// Frames come before the controls they hold.
constexpr ControlRow kControls[] = {
    // the form
    {"BtnApply", Kind::Button, -1, "", "Apply"},
    {"btnOK", Kind::Button, -1, "", "OK"},
    {"btnClose", Kind::Button, -1, "", "Close"},
    {"btnHelp", Kind::Button, -1, "", "Help"},
    {"btnDefNew", Kind::Button, -1, "", ""},
    {"btnMatchProp", Kind::Button, -1, "", ""},
    {"CommandButton1", Kind::Button, -1, "", ""},
    {"lblDefNew", Kind::Label, -1, "", "Define new"},
    {"lblMatchProp", Kind::Label, -1, "", "Match properties"},
    {"lblHide", Kind::Label, -1, "", "Hide"},
    {"Tmpl_cbo", Kind::Combo, -1, "", ""},
    {"SaveAsTmpl_btn", Kind::Button, -1, "", "Save as template"},
    {"DB_btn", Kind::Button, -1, "", "..."},
    {"lblUseTmpl", Kind::Label, -1, "", "Use template"},
    {"Frame1", Kind::Frame, -1, "", "Site connection"},
    {"optBolted", Kind::Option, -1, "Frame1", "Bolted"},
    {"optWeldCol", Kind::Option, -1, "Frame1", "Welded to column"},
    {"optWeldBeam", Kind::Option, -1, "Frame1", "Welded to beam"},
    {"optWelded", Kind::Option, -1, "Frame1", "Welded to both"},
    {"frLeng", Kind::Frame, -1, "", ""},
    {"chkLeng", Kind::Check, -1, "frLeng", "Long leg to column"},
    // page 0 Cleats
    {"chkLeft", Kind::Check, 0, "", "Left"},
    {"chkRight", Kind::Check, 0, "", "Right"},
    {"chkUp", Kind::Check, 0, "", "Up"},
    {"chkDown", Kind::Check, 0, "", "Down"},
    {"Label1", Kind::Label, 0, "", "Material"},
    {"cboMaterial", Kind::Combo, 0, "", ""},
    {"cboTypAng", Kind::Combo, 0, "", ""},
    {"btnDatabase", Kind::Button, 0, "", "Database..."},
    {"Label14", Kind::Label, 0, "", "L1 ="},
    {"txtLenAng", Kind::Text, 0, "", ""},
    {"Label25", Kind::Label, 0, "", "L2 ="},
    {"txtLen2Ang", Kind::Text, 0, "", ""},
    {"Label26", Kind::Label, 0, "", "R ="},
    {"txtRAng", Kind::Text, 0, "", ""},
    {"txtUpOff", Kind::Text, 0, "", ""},
    {"txtLowOff", Kind::Text, 0, "", ""},
    {"txtDistAxes", Kind::Text, 0, "", ""},
    {"txtGapProf", Kind::Text, 0, "", ""},
    {"cboTypAngU", Kind::Combo, 0, "", ""},
    {"Label27", Kind::Label, 0, "", "L1 ="},
    {"txtLenAngU", Kind::Text, 0, "", ""},
    {"Label31", Kind::Label, 0, "", "L2 ="},
    {"txtLen2AngU", Kind::Text, 0, "", ""},
    {"Label32", Kind::Label, 0, "", "R ="},
    {"txtRAngU", Kind::Text, 0, "", ""},
    {"Label72", Kind::Label, 0, "", "Family"},
    {"cboProfileFamily", Kind::Combo, 0, "", ""},
    {"cmbProfileFamilyAdd", Kind::Button, 0, "", "..."},
    // page 1 Fit type
    {"txtGap1", Kind::Text, 1, "", ""},
    {"txtGap2", Kind::Text, 1, "", ""},
    {"txtGap3", Kind::Text, 1, "", ""},
    {"txtGap4", Kind::Text, 1, "", ""},
    {"txtGap5", Kind::Text, 1, "", ""},
    // page 2 Holes/Bolts-beam web
    {"txtBColEdgeL", Kind::Text, 2, "", ""},
    {"txtBDistCol", Kind::Text, 2, "", ""},
    {"txtBColEdgeR", Kind::Text, 2, "", ""},
    {"txtColEdgePr", Kind::Text, 2, "", ""},
    {"txtBRowT", Kind::Text, 2, "", ""},
    {"txtBDistRows", Kind::Text, 2, "", ""},
    {"txtBRowB", Kind::Text, 2, "", ""},
    {"txtBWUE", Kind::Text, 2, "", ""},
    {"lblRowsB", Kind::Label, 2, "", "Rows"},
    {"txtNumRowsB", Kind::Text, 2, "", ""},
    {"spnNumRowsB", Kind::Spin, 2, "", ""},
    {"lblColsB", Kind::Label, 2, "", "Columns"},
    {"txtNumColB", Kind::Text, 2, "", ""},
    {"spnNumColB", Kind::Spin, 2, "", ""},
    {"lblHoleB", Kind::Label, 2, "", "Hole dia."},
    {"txtHoleDiamB", Kind::Text, 2, "", ""},
    {"spnHoleDiamB", Kind::Spin, 2, "", ""},
    {"Frame2", Kind::Frame, 2, "", "Bolts"},
    {"lblDiamB", Kind::Label, 2, "Frame2", "Bolt diam."},
    {"cboBoltDiamB", Kind::Combo, 2, "Frame2", ""},
    {"lblGradeB", Kind::Label, 2, "Frame2", "Grade"},
    {"cboGradeB", Kind::Combo, 2, "Frame2", ""},
    {"btnSettingsB", Kind::Button, 2, "Frame2", "Settings"},
    {"txtBoltDataB", Kind::Text, 2, "Frame2", ""},
    {"frSlotBeamWeb", Kind::Frame, 2, "", ""},
    {"chkSlotBeamWeb", Kind::Check, 2, "frSlotBeamWeb", ""},
    {"lblSlotBeamWeb", Kind::Label, 2, "frSlotBeamWeb", "Slotted"},
    {"txtSlotBeamWeb", Kind::Text, 2, "frSlotBeamWeb", ""},
    {"lblRotateBeamWeb", Kind::Label, 2, "frSlotBeamWeb", "Rotation"},
    {"txtRotateBeamWeb", Kind::Text, 2, "frSlotBeamWeb", ""},
    {"Image4", Kind::Image, 2, "", ""},
    {"imgSlotBeamWeb", Kind::Image, 2, "", ""},
    // page 3 Holes/Bolts-beam flange
    {"txtColEdgeLF", Kind::Text, 3, "", ""},
    {"txtDistColMF", Kind::Text, 3, "", ""},
    {"txtColEdgeRF", Kind::Text, 3, "", ""},
    {"txtRowEdgeTF", Kind::Text, 3, "", ""},
    {"txtDistRowsF", Kind::Text, 3, "", ""},
    {"txtRowEdgeBF", Kind::Text, 3, "", ""},
    {"txtColEdgePrF", Kind::Text, 3, "", ""},
    {"txtBFUE", Kind::Text, 3, "", ""},
    {"lblRowsF", Kind::Label, 3, "", "Rows"},
    {"txtNumRowsF", Kind::Text, 3, "", ""},
    {"spnNumRowsF", Kind::Spin, 3, "", ""},
    {"lblColsF", Kind::Label, 3, "", "Columns"},
    {"txtNumColF", Kind::Text, 3, "", ""},
    {"spnNumColF", Kind::Spin, 3, "", ""},
    {"lblHoleF", Kind::Label, 3, "", "Hole dia."},
    {"txtHoleDiamF", Kind::Text, 3, "", ""},
    {"spnHoleDiamF", Kind::Spin, 3, "", ""},
    {"Frame4", Kind::Frame, 3, "", "Bolts"},
    {"lblDiamF", Kind::Label, 3, "Frame4", "Bolt diam."},
    {"cboBoltDiamF", Kind::Combo, 3, "Frame4", ""},
    {"lblGradeF", Kind::Label, 3, "Frame4", "Grade"},
    {"cboGradeF", Kind::Combo, 3, "Frame4", ""},
    {"btnSettingsF", Kind::Button, 3, "Frame4", "Settings"},
    {"txtBoltDataF", Kind::Text, 3, "Frame4", ""},
    {"frSlotBeamFlange", Kind::Frame, 3, "", ""},
    {"chkSlotBeamFlange", Kind::Check, 3, "frSlotBeamFlange", ""},
    {"lblSlotBeamFlange", Kind::Label, 3, "frSlotBeamFlange", "Slotted"},
    {"txtSlotBeamFlange", Kind::Text, 3, "frSlotBeamFlange", ""},
    {"lblRotateBeamFlange", Kind::Label, 3, "frSlotBeamFlange", "Rotation"},
    {"txtRotateBeamFlange", Kind::Text, 3, "frSlotBeamFlange", ""},
    {"Image7", Kind::Image, 3, "", ""},
    {"imgSlotBeamFlange", Kind::Image, 3, "", ""},
    // page 4 Holes/Bolts-column
    {"txtColEdgeL", Kind::Text, 4, "", ""},
    {"txtDistColM", Kind::Text, 4, "", ""},
    {"txtColEdgeR", Kind::Text, 4, "", ""},
    {"txtRowEdgeT", Kind::Text, 4, "", ""},
    {"txtDistRows", Kind::Text, 4, "", ""},
    {"txtRowEdgeB", Kind::Text, 4, "", ""},
    {"txtColumnLeftUE", Kind::Text, 4, "", ""},
    {"lblRows", Kind::Label, 4, "", "Rows"},
    {"txtNumRows", Kind::Text, 4, "", ""},
    {"spnNumRows", Kind::Spin, 4, "", ""},
    {"lblCols", Kind::Label, 4, "", "Columns"},
    {"txtNumCol", Kind::Text, 4, "", ""},
    {"spnNumCol", Kind::Spin, 4, "", ""},
    {"lblHole", Kind::Label, 4, "", "Hole dia."},
    {"txtHoleDiam", Kind::Text, 4, "", ""},
    {"spnHoleDiam", Kind::Spin, 4, "", ""},
    {"txtColEdgeLU", Kind::Text, 4, "", ""},
    {"txtColEdgeMU", Kind::Text, 4, "", ""},
    {"txtColEdgeRU", Kind::Text, 4, "", ""},
    {"txtRowEdgeTU", Kind::Text, 4, "", ""},
    {"txtDistRowsU", Kind::Text, 4, "", ""},
    {"txtRowEdgeBU", Kind::Text, 4, "", ""},
    {"txtColumnUpUE", Kind::Text, 4, "", ""},
    {"txtNumColU", Kind::Text, 4, "", ""},
    {"spnNumColU", Kind::Spin, 4, "", ""},
    {"txtNumRowsU", Kind::Text, 4, "", ""},
    {"spnNumRowsU", Kind::Spin, 4, "", ""},
    {"txtHoleDiamU", Kind::Text, 4, "", ""},
    {"spnHoleDiamU", Kind::Spin, 4, "", ""},
    {"Frame3", Kind::Frame, 4, "", "Bolts"},
    {"lblDiam", Kind::Label, 4, "Frame3", "Bolt diam."},
    {"cboBoltDiam", Kind::Combo, 4, "Frame3", ""},
    {"lblGrade", Kind::Label, 4, "Frame3", "Grade"},
    {"cboGrade", Kind::Combo, 4, "Frame3", ""},
    {"btnSettings", Kind::Button, 4, "Frame3", "Settings"},
    {"txtBoltDataC", Kind::Text, 4, "Frame3", ""},
    {"frSlotBeamColF", Kind::Frame, 4, "", "Flange"},
    {"chkSlotBeamColF", Kind::Check, 4, "frSlotBeamColF", ""},
    {"lblSlotBeamColF", Kind::Label, 4, "frSlotBeamColF", "Slotted"},
    {"txtSlotBeamColF", Kind::Text, 4, "frSlotBeamColF", ""},
    {"lblRotateBeamColF", Kind::Label, 4, "frSlotBeamColF", "Rotation"},
    {"txtRotateBeamColF", Kind::Text, 4, "frSlotBeamColF", ""},
    {"frSlotBeamColW", Kind::Frame, 4, "", "Web"},
    {"chkSlotBeamColW", Kind::Check, 4, "frSlotBeamColW", ""},
    {"lblSlotBeamColW", Kind::Label, 4, "frSlotBeamColW", "Slotted"},
    {"txtSlotBeamColW", Kind::Text, 4, "frSlotBeamColW", ""},
    {"lblRotateBeamColW", Kind::Label, 4, "frSlotBeamColW", "Rotation"},
    {"txtRotateBeamColW", Kind::Text, 4, "frSlotBeamColW", ""},
    {"Image5", Kind::Image, 4, "", ""},
    {"imgSlotBeamCol", Kind::Image, 4, "", ""},
    // page 5 Welds
    {"cboWeldBeam", Kind::Combo, 5, "", ""},
    {"txtThWeldBeam", Kind::Text, 5, "", ""},
    {"cboWeldCol", Kind::Combo, 5, "", ""},
    {"txtThWeldCol", Kind::Text, 5, "", ""},
    {"cboWeldBeamU", Kind::Combo, 5, "", ""},
    {"txtThWeldBeamU", Kind::Text, 5, "", ""},
    {"cboWeldColU", Kind::Combo, 5, "", ""},
    {"txtThWeldColU", Kind::Text, 5, "", ""},
};

}  // namespace

frmConAngBCW::frmConAngBCW() : SingleInstanceForm("frmConAngBCW") {
  setCaption("Connection - Clip angles - Beam/Column web");
  buildControls();
  wireEvents();
}

frmConAngBCW::~frmConAngBCW() = default;

void frmConAngBCW::buildControls() {
  MultiPage1 = add<forms::MultiPage>("MultiPage1");
  forms::Page* pages[6];
  for (int i = 0; i < 6; ++i) {
    pages[i] = add<forms::Page>(kPageNames[i], MultiPage1);
    pages[i]->setCaption(kPageCaptions[i]);
  }
  for (const ControlRow& row : kControls) {
    forms::Container* parent = row.page >= 0 ? static_cast<forms::Container*>(pages[row.page]) : nullptr;
    if (row.frame[0] != '\0') parent = &control<forms::Frame>(row.frame);
    forms::Control* made = nullptr;
    switch (row.kind) {
      case Kind::Button: made = add<forms::CommandButton>(row.name, parent); break;
      case Kind::Label: made = add<forms::Label>(row.name, parent); break;
      case Kind::Text: made = add<forms::TextBox>(row.name, parent); break;
      case Kind::Combo: made = add<forms::ComboBox>(row.name, parent); break;
      case Kind::Check: made = add<forms::CheckBox>(row.name, parent); break;
      case Kind::Option: made = add<forms::OptionButton>(row.name, parent); break;
      case Kind::Frame: made = add<forms::Frame>(row.name, parent); break;
      case Kind::Spin: made = add<forms::SpinButton>(row.name, parent); break;
      case Kind::Image: made = add<forms::Image>(row.name, parent); break;
    }
    if (row.caption[0] != '\0') made->setCaption(row.caption);
  }

#define TQ_BCW_CONTROL(type, name) name = &control<forms::type>(#name)
  TQ_BCW_CONTROL(CommandButton, BtnApply);
  TQ_BCW_CONTROL(CommandButton, btnOK);
  TQ_BCW_CONTROL(CommandButton, btnClose);
  TQ_BCW_CONTROL(CommandButton, btnHelp);
  TQ_BCW_CONTROL(CommandButton, btnDefNew);
  TQ_BCW_CONTROL(CommandButton, btnMatchProp);
  TQ_BCW_CONTROL(CommandButton, CommandButton1);
  TQ_BCW_CONTROL(CommandButton, SaveAsTmpl_btn);
  TQ_BCW_CONTROL(CommandButton, DB_btn);
  TQ_BCW_CONTROL(CommandButton, btnDatabase);
  TQ_BCW_CONTROL(CommandButton, cmbProfileFamilyAdd);
  TQ_BCW_CONTROL(CommandButton, btnSettingsB);
  TQ_BCW_CONTROL(CommandButton, btnSettings);
  TQ_BCW_CONTROL(CommandButton, btnSettingsF);
  TQ_BCW_CONTROL(ComboBox, Tmpl_cbo);
  TQ_BCW_CONTROL(ComboBox, cboMaterial);
  TQ_BCW_CONTROL(ComboBox, cboTypAng);
  TQ_BCW_CONTROL(ComboBox, cboTypAngU);
  TQ_BCW_CONTROL(ComboBox, cboProfileFamily);
  TQ_BCW_CONTROL(ComboBox, cboBoltDiamB);
  TQ_BCW_CONTROL(ComboBox, cboGradeB);
  TQ_BCW_CONTROL(ComboBox, cboBoltDiamF);
  TQ_BCW_CONTROL(ComboBox, cboGradeF);
  TQ_BCW_CONTROL(ComboBox, cboBoltDiam);
  TQ_BCW_CONTROL(ComboBox, cboGrade);
  TQ_BCW_CONTROL(ComboBox, cboWeldBeam);
  TQ_BCW_CONTROL(ComboBox, cboWeldCol);
  TQ_BCW_CONTROL(ComboBox, cboWeldBeamU);
  TQ_BCW_CONTROL(ComboBox, cboWeldColU);
  TQ_BCW_CONTROL(Frame, Frame1);
  TQ_BCW_CONTROL(Frame, frLeng);
  TQ_BCW_CONTROL(OptionButton, optBolted);
  TQ_BCW_CONTROL(OptionButton, optWeldCol);
  TQ_BCW_CONTROL(OptionButton, optWeldBeam);
  TQ_BCW_CONTROL(OptionButton, optWelded);
  TQ_BCW_CONTROL(CheckBox, chkLeng);
  TQ_BCW_CONTROL(CheckBox, chkLeft);
  TQ_BCW_CONTROL(CheckBox, chkRight);
  TQ_BCW_CONTROL(CheckBox, chkUp);
  TQ_BCW_CONTROL(CheckBox, chkDown);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamWeb);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamFlange);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamColF);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamColW);
  TQ_BCW_CONTROL(Label, Label14);
  TQ_BCW_CONTROL(Label, Label25);
  TQ_BCW_CONTROL(Label, Label26);
  TQ_BCW_CONTROL(Label, Label27);
  TQ_BCW_CONTROL(Label, Label31);
  TQ_BCW_CONTROL(Label, Label32);
  for (auto [ptr, name] : std::initializer_list<std::pair<forms::TextBox**, const char*>>{
           {&txtLenAng, "txtLenAng"},           {&txtLen2Ang, "txtLen2Ang"},
           {&txtRAng, "txtRAng"},               {&txtUpOff, "txtUpOff"},
           {&txtLowOff, "txtLowOff"},           {&txtDistAxes, "txtDistAxes"},
           {&txtGapProf, "txtGapProf"},         {&txtLenAngU, "txtLenAngU"},
           {&txtLen2AngU, "txtLen2AngU"},       {&txtRAngU, "txtRAngU"},
           {&txtGap1, "txtGap1"},               {&txtGap2, "txtGap2"},
           {&txtGap3, "txtGap3"},               {&txtGap4, "txtGap4"},
           {&txtGap5, "txtGap5"},               {&txtBColEdgeL, "txtBColEdgeL"},
           {&txtBDistCol, "txtBDistCol"},       {&txtBColEdgeR, "txtBColEdgeR"},
           {&txtColEdgePr, "txtColEdgePr"},     {&txtBRowT, "txtBRowT"},
           {&txtBDistRows, "txtBDistRows"},     {&txtBRowB, "txtBRowB"},
           {&txtNumRowsB, "txtNumRowsB"},       {&txtNumColB, "txtNumColB"},
           {&txtHoleDiamB, "txtHoleDiamB"},     {&txtBoltDataB, "txtBoltDataB"},
           {&txtBWUE, "txtBWUE"},               {&txtSlotBeamWeb, "txtSlotBeamWeb"},
           {&txtRotateBeamWeb, "txtRotateBeamWeb"}, {&txtColEdgeLF, "txtColEdgeLF"},
           {&txtDistColMF, "txtDistColMF"},     {&txtColEdgeRF, "txtColEdgeRF"},
           {&txtNumColF, "txtNumColF"},         {&txtNumRowsF, "txtNumRowsF"},
           {&txtHoleDiamF, "txtHoleDiamF"},     {&txtRowEdgeTF, "txtRowEdgeTF"},
           {&txtDistRowsF, "txtDistRowsF"},     {&txtRowEdgeBF, "txtRowEdgeBF"},
           {&txtColEdgePrF, "txtColEdgePrF"},   {&txtBoltDataF, "txtBoltDataF"},
           {&txtBFUE, "txtBFUE"},               {&txtSlotBeamFlange, "txtSlotBeamFlange"},
           {&txtRotateBeamFlange, "txtRotateBeamFlange"}, {&txtColEdgeL, "txtColEdgeL"},
           {&txtDistColM, "txtDistColM"},       {&txtColEdgeR, "txtColEdgeR"},
           {&txtRowEdgeT, "txtRowEdgeT"},       {&txtDistRows, "txtDistRows"},
           {&txtRowEdgeB, "txtRowEdgeB"},       {&txtNumRows, "txtNumRows"},
           {&txtNumCol, "txtNumCol"},           {&txtHoleDiam, "txtHoleDiam"},
           {&txtBoltDataC, "txtBoltDataC"},     {&txtColEdgeLU, "txtColEdgeLU"},
           {&txtColEdgeMU, "txtColEdgeMU"},     {&txtColEdgeRU, "txtColEdgeRU"},
           {&txtRowEdgeTU, "txtRowEdgeTU"},     {&txtDistRowsU, "txtDistRowsU"},
           {&txtRowEdgeBU, "txtRowEdgeBU"},     {&txtNumColU, "txtNumColU"},
           {&txtNumRowsU, "txtNumRowsU"},       {&txtHoleDiamU, "txtHoleDiamU"},
           {&txtColumnUpUE, "txtColumnUpUE"},   {&txtColumnLeftUE, "txtColumnLeftUE"},
           {&txtSlotBeamColF, "txtSlotBeamColF"}, {&txtRotateBeamColF, "txtRotateBeamColF"},
           {&txtSlotBeamColW, "txtSlotBeamColW"}, {&txtRotateBeamColW, "txtRotateBeamColW"},
           {&txtThWeldBeam, "txtThWeldBeam"},   {&txtThWeldCol, "txtThWeldCol"},
           {&txtThWeldBeamU, "txtThWeldBeamU"}, {&txtThWeldColU, "txtThWeldColU"}})
    *ptr = &control<forms::TextBox>(name);
  for (auto [ptr, name] : std::initializer_list<std::pair<forms::SpinButton**, const char*>>{
           {&spnNumRowsB, "spnNumRowsB"}, {&spnNumColB, "spnNumColB"}, {&spnHoleDiamB, "spnHoleDiamB"},
           {&spnNumColF, "spnNumColF"},   {&spnNumRowsF, "spnNumRowsF"}, {&spnHoleDiamF, "spnHoleDiamF"},
           {&spnNumRows, "spnNumRows"},   {&spnNumCol, "spnNumCol"},     {&spnHoleDiam, "spnHoleDiam"},
           {&spnNumColU, "spnNumColU"},   {&spnNumRowsU, "spnNumRowsU"}, {&spnHoleDiamU, "spnHoleDiamU"}})
    *ptr = &control<forms::SpinButton>(name);
  for (auto [ptr, name] : std::initializer_list<std::pair<forms::Image**, const char*>>{
           {&Image4, "Image4"}, {&imgSlotBeamWeb, "imgSlotBeamWeb"}, {&Image7, "Image7"},
           {&imgSlotBeamFlange, "imgSlotBeamFlange"}, {&Image5, "Image5"}, {&imgSlotBeamCol, "imgSlotBeamCol"}})
    *ptr = &control<forms::Image>(name);
#undef TQ_BCW_CONTROL
  txtBoltDataB->setVisible(false);
  txtBoltDataF->setVisible(false);
  txtBoltDataC->setVisible(false);
}

void frmConAngBCW::wireEvents() {
  auto on = [this](forms::Event<>& ev, void (frmConAngBCW::*handler)()) {
    ev = [this, handler] { (this->*handler)(); };
  };
  on(BtnApply->Click, &frmConAngBCW::btnApply_Click);
  on(btnOK->Click, &frmConAngBCW::btnOK_Click);
  on(btnClose->Click, &frmConAngBCW::btnClose_Click);
  on(btnHelp->Click, &frmConAngBCW::btnHelp_Click);
  on(btnDefNew->Click, &frmConAngBCW::btnDefNew_Click);
  on(btnMatchProp->Click, &frmConAngBCW::btnMatchProp_Click);
  on(CommandButton1->Click, &frmConAngBCW::CommandButton1_Click);
  on(btnDatabase->Click, &frmConAngBCW::btnDatabase_Click);
  on(btnSettingsB->Click, &frmConAngBCW::btnSettingsB_Click);
  on(btnSettings->Click, &frmConAngBCW::btnSettings_Click);
  on(btnSettingsF->Click, &frmConAngBCW::btnSettingsF_Click);
  on(cmbProfileFamilyAdd->Click, &frmConAngBCW::cmbProfileFamilyAdd_Click);

  on(cboTypAng->Change, &frmConAngBCW::cboTypAng_change);
  on(cboTypAngU->Change, &frmConAngBCW::cboTypAngU_Change);
  on(chkLeng->Click, &frmConAngBCW::chkLeng_Click);
  on(txtLen2Ang->Change, &frmConAngBCW::txtLen2Ang_Change);
  on(txtRAng->Change, &frmConAngBCW::txtRAng_Change);
  on(txtLen2AngU->Change, &frmConAngBCW::txtLen2AngU_Change);
  on(txtRAngU->Change, &frmConAngBCW::txtRAngU_Change);

  on(cboBoltDiam->Change, &frmConAngBCW::cboBoltDiam_Change);
  on(cboBoltDiamB->Change, &frmConAngBCW::cboBoltDiamB_Change);
  on(cboBoltDiamF->Change, &frmConAngBCW::cboBoltDiamF_Change);
  on(cboGrade->Change, &frmConAngBCW::cboGrade_Change);
  on(cboGradeB->Change, &frmConAngBCW::cboGradeB_Change);
  on(cboGradeF->Change, &frmConAngBCW::cboGradeF_Change);

  on(chkLeft->Click, &frmConAngBCW::chkLeft_Click);
  on(chkRight->Click, &frmConAngBCW::chkRight_Click);
  on(chkUp->Click, &frmConAngBCW::chkUp_Click);
  on(chkDown->Click, &frmConAngBCW::chkDown_Click);
  on(optBolted->Click, &frmConAngBCW::optBolted_Click);
  on(optWeldCol->Click, &frmConAngBCW::optWeldCol_Click);
  on(optWeldBeam->Click, &frmConAngBCW::optWeldBeam_Click);
  on(optWelded->Click, &frmConAngBCW::optWelded_Click);
  on(chkSlotBeamWeb->Click, &frmConAngBCW::chkSlotBeamWeb_Click);
  on(chkSlotBeamFlange->Click, &frmConAngBCW::chkSlotBeamFlange_Click);
  on(chkSlotBeamColF->Click, &frmConAngBCW::chkSlotBeamColF_Click);
  on(chkSlotBeamColW->Click, &frmConAngBCW::chkSlotBeamColW_Click);

  on(txtDistAxes->Change, &frmConAngBCW::txtDistAxes_Change);
  on(txtUpOff->Change, &frmConAngBCW::txtUpOff_Change);
  on(txtLowOff->Change, &frmConAngBCW::txtLowOff_Change);
  on(txtLenAng->Change, &frmConAngBCW::txtLenAng_Change);
  on(txtLenAngU->Change, &frmConAngBCW::txtLenAngU_Change);
  on(txtBWUE->Change, &frmConAngBCW::txtBWUE_Change);
  on(txtColumnLeftUE->Change, &frmConAngBCW::txtColumnLeftUE_Change);
  on(txtBFUE->Change, &frmConAngBCW::txtBFUE_Change);
  on(txtColumnUpUE->Change, &frmConAngBCW::txtColumnUpUE_Change);
  on(txtGapProf->AfterUpdate, &frmConAngBCW::txtGapProf_AfterUpdate);
  on(txtGap3->AfterUpdate, &frmConAngBCW::txtGap3_AfterUpdate);

  // The eight bolt lines: count, list, two edges and the count's spin button each.
  struct LineControls {
    Line line;
    forms::TextBox *count, *first, *list, *second;
    forms::SpinButton* spin;
    bool keyed;  // groups F and U mark the edge a key was pressed in
  };
  const LineControls lines[] = {
      {Line::ColumnRows, txtNumRows, txtRowEdgeT, txtDistRows, txtRowEdgeB, spnNumRows, false},
      {Line::ColumnCols, txtNumCol, txtColEdgeL, txtDistColM, txtColEdgeR, spnNumCol, false},
      {Line::BeamRows, txtNumRowsB, txtBRowT, txtBDistRows, txtBRowB, spnNumRowsB, false},
      {Line::BeamCols, txtNumColB, txtBColEdgeL, txtBDistCol, txtBColEdgeR, spnNumColB, false},
      {Line::FRows, txtNumRowsF, txtRowEdgeTF, txtDistRowsF, txtRowEdgeBF, spnNumRowsF, true},
      {Line::FCols, txtNumColF, txtColEdgeLF, txtDistColMF, txtColEdgeRF, spnNumColF, true},
      {Line::URows, txtNumRowsU, txtRowEdgeTU, txtDistRowsU, txtRowEdgeBU, spnNumRowsU, true},
      {Line::UCols, txtNumColU, txtColEdgeLU, txtColEdgeMU, txtColEdgeRU, spnNumColU, true},
  };
  for (const LineControls& l : lines) {
    const Line line = l.line;
    l.count->Change = [this, line] { countChanged(line); };
    l.list->Change = [this, line] { listChanged(line); };
    l.first->Change = [this, line] { edgeChanged(line, true); };
    l.second->Change = [this, line] { edgeChanged(line, false); };
    l.spin->SpinUp = [this, line] { spinCount(line, +1); };
    l.spin->SpinDown = [this, line] { spinCount(line, -1); };
    if (l.keyed) {
      l.first->KeyDown = [this, line](int16_t&, int16_t) { keyedEdge(line, true); };
      l.second->KeyDown = [this, line](int16_t&, int16_t) { keyedEdge(line, false); };
    }
  }
  spnHoleDiam->SpinUp = [this] { spinHole(*txtHoleDiam, +1); };
  spnHoleDiam->SpinDown = [this] { spinHole(*txtHoleDiam, -1); };
  spnHoleDiamB->SpinUp = [this] { spinHole(*txtHoleDiamB, +1); };
  spnHoleDiamB->SpinDown = [this] { spinHole(*txtHoleDiamB, -1); };
  // spnHoleDiamF and spnHoleDiamU stay inert: nothing in the connection reads group U's hole field, and group F's
  // hole diameter follows its bolt diameter.
}

bool frmConAngBCW::eventsOn() { return EventSwitch && EventSwitch->EventsEnabled(); }

void frmConAngBCW::setEvents(bool on) {
  if (EventSwitch) EventSwitch->EventsEnabled(on);
}

void frmConAngBCW::UserForm_Initialize() {
  gDialogLoaded = -1;
  com::ResumeNext rn;
  double left = 0, top = 0;
  bool stored = false;
  rn.get(stored, [&] { return checked(gMacroEnv)->ReadDialogPosition(left, top); });
  setLeft(stored ? static_cast<float>(left) : 200.0f);
  setTop(stored ? static_cast<float>(top) : 200.0f);
  rn.get(DialogTranslator, [] { return checked(gMacroEnv)->Translator(); });
  rn([this] {
    setTag(checked(DialogTranslator)->TranslateForm("Tarnovell", shared_from_this(), "frmConAngBCW", Tag(), "ZELM"));
  });
  rn.get(DialogAux, [] { return checked(gMacroEnv)->DialogAux(); });
  rn([this] { Conn = std::make_shared<clZELM_ConAngBCW>(); });
  rn.get(DialogStructure, [] { return checked(gMacroEnv)->NewStructureService(); });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  gPicking = 0;
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  CanUpdate = true;
  SectionListsReady = true;
}

void frmConAngBCW::UserForm_Activate() {
  auto self = enterCall();
  setEvents(true);
  for (forms::ComboBox* grades : {cboGradeB, cboGradeF, cboGrade})
    if (grades->Text().empty() && grades->ListCount() > 0) grades->setListIndex(0);
  auto& c = *Conn;
  auto holeFromBolt = [this](forms::TextBox& hole, host::ZeLMParamValue& value, void (frmConAngBCW::*diamChange)()) {
    if (hole.Text().empty()) {
      value.SetNumericValue(com::Variant(int16_t{0}), -1);
      value.InputFlag(false);
    }
    if (value.NumericValue() == 0) (this->*diamChange)();
  };
  holeFromBolt(*txtHoleDiamB, *c.ctHoleDiamB, &frmConAngBCW::cboBoltDiamB_Change);
  holeFromBolt(*txtHoleDiamF, *c.cttxtHoleDiamF, &frmConAngBCW::cboBoltDiamF_Change);
  holeFromBolt(*txtHoleDiam, *c.ctHoleDiam, &frmConAngBCW::cboBoltDiam_Change);
  if (c.ctDistColEdgeLB->NumericValue() == 0 && c.ctDistColMB->NumericValue() == 0 &&
      c.ctDistColEdgeRB->NumericValue() == 0) {
    cboTypAng_change();
    txtLenAng_Change();
    cboTypAngU_Change();
    txtLenAngU_Change();
    EnablePositionFields();
  }
  const std::string section = c.ctTypAng->Value().toString();
  if (!section.empty()) {
    auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
    catalogue->SelectByName(section);
    const int16_t code = catalogue->SectionTypeCode();
    if (code == 43 || code == 41) {
      c.IsPlate = -1;
      PlateWidth = catalogue->ScaleFactor() * catalogue->Width();
    } else {
      c.IsPlate = 0;
    }
  }
  InitAxisSign();
  edgeChanged(Line::BeamRows, true);
  edgeChanged(Line::FRows, true);
  edgeChanged(Line::ColumnRows, true);
  edgeChanged(Line::UCols, true);
  chkSlotBeamWeb_Click();
  chkSlotBeamFlange_Click();
  chkSlotBeamColF_Click();
  chkSlotBeamColW_Click();
  txtUpOff_Change();
  ShowTab();
  UpdateBoltSetFlags();
  ZOrder();
}

void frmConAngBCW::InitAxisSign() { AxisSign = -1; }

void frmConAngBCW::UserForm_Layout() {
  com::ResumeNext rn;
  if (gAMacroMode == 0 && !LayoutDone) {
    rn([this] { ZOrder(); });
    LayoutDone = true;
  }
}

void frmConAngBCW::UserForm_QueryClose(int16_t&, int16_t) {
  if (!Conn || (gFirstSide == 0 && gSecondSide == 0)) return;
  for (const auto& solver : {Conn->ConObjUD, Conn->ConObj}) {
    if (!solver) continue;
    int32_t mainId = solver->MainMemberId();
    int32_t secId = solver->SecondaryMemberId();
    if (secId == Conn->IdSlave || mainId == Conn->IDmaster) continue;
    if (checked(gMacroEnv)->IsValidId(mainId) && gMacroEnv->IsValidId(secId)) solver->Clear();
  }
}

void frmConAngBCW::UserForm_Terminate() {
  gDialogLoaded = 0;
  com::ResumeNext rn;
  // The timer form may outlive the dialog: its ticks must not reach a dialog that is gone.
  if (auto timerForm = common::frmTimer::loadedInstance()) {
    timerForm->Timer().Tick.clear();
    timerForm->Timer().setEnabled(false);
  }
  KeyTimer = KeyTimerUD = nullptr;
  rn([this] { checked(gMacroEnv)->StoreDialogPosition(Left(), Top()); });
  Conn.reset();
  DialogTranslator.reset();
  DialogStructure.reset();
  DialogAux.reset();
  DialogTemplates.reset();
  if (gAMacroMode != 0 && !DefiningNew) rn([] { Start::EndConAngBCW(); });
  DefiningNew = false;
  EventSwitch.reset();
}

void frmConAngBCW::showAgain() {
  if (gAMacroMode != 0)
    checked(checked(Conn)->interf)->ShowDialog(shared_from_this());
  else
    Show(forms::vbModal);
}

}  // namespace tarnovell
