// The dialog object: its controls, its handlers' wiring and its life cycle (initialisation, activation, layout,
// closing, termination), with the page and field switching that the site option and the cleat sides decide.
#include "tarnovell/bbw/frmConAngBBW.h"

#include "common/frmTimer.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

using com::checked;

frmConAngBBW::frmConAngBBW() : SingleInstanceForm("frmConAngBBW") {
  setCaption("Connection - Clip angles - Beam/Beam web");
  buildControls();
  wireEvents();
}

frmConAngBBW::~frmConAngBBW() = default;

void frmConAngBBW::buildControls() {
  auto button = [this](const char* name, const char* caption, forms::Container* parent = nullptr) {
    auto* b = add<forms::CommandButton>(name, parent);
    b->setCaption(caption);
    return b;
  };
  auto label = [this](const char* name, const char* caption, forms::Container* parent = nullptr) {
    auto* l = add<forms::Label>(name, parent);
    l->setCaption(caption);
    return l;
  };
  auto text = [this](const char* name, forms::Container* parent) { return add<forms::TextBox>(name, parent); };
  auto combo = [this](const char* name, forms::Container* parent = nullptr) {
    return add<forms::ComboBox>(name, parent);
  };
  auto check = [this](const char* name, const char* caption, forms::Container* parent) {
    auto* c = add<forms::CheckBox>(name, parent);
    c->setCaption(caption);
    return c;
  };
  auto option = [this](const char* name, const char* caption, forms::Container* parent) {
    auto* o = add<forms::OptionButton>(name, parent);
    o->setCaption(caption);
    return o;
  };
  auto frame = [this](const char* name, const char* caption, forms::Container* parent = nullptr) {
    auto* f = add<forms::Frame>(name, parent);
    f->setCaption(caption);
    return f;
  };

  BtnApply = button("BtnApply", "Apply");
  btnOK = button("btnOK", "OK");
  btnClose = button("btnClose", "Close");
  btnHelp = button("btnHelp", "Help");
  btnDASt_IW = button("btnDASt_IW", "DASt IW");
  CommandButton1 = button("CommandButton1", "");
  btnDefNew = button("btnDefNew", "");
  btnMatchProp = button("btnMatchProp", "");
  Label4 = label("Label4", "Hide");
  Label5 = label("Label5", "Define new");
  Label6 = label("Label6", "Match properties");
  SaveAsTmpl_btn = button("SaveAsTmpl_btn", "Save as template");
  Tmpl_cbo = combo("Tmpl_cbo");
  DB_btn = button("DB_btn", "...");
  UseTmpl_chk = label("UseTmpl_chk", "Use template");

  Frame1 = frame("Frame1", "Site connection");
  optBolted = option("optBolted", "Bolted", Frame1);
  optWeldMain = option("optWeldMain", "Welded to main beam", Frame1);
  optWeldSec = option("optWeldSec", "Welded to beam", Frame1);
  optWeldBoth = option("optWeldBoth", "Welded to both", Frame1);
  frLeng = frame("frLeng", "");
  chkLeng = check("chkLeng", "Longer leg to main beam", frLeng);

  MultiPage1 = add<forms::MultiPage>("MultiPage1");
  forms::Page* pages[5];
  const char* pageCaptions[5] = {"Clip angles", "Fit Type", "Holes/Bolts secondary beam", "Holes/Bolts main beam",
                                 "Weld"};
  for (int i = 0; i < 5; ++i) {
    pages[i] = add<forms::Page>("Page" + std::to_string(i + 1), MultiPage1);
    pages[i]->setCaption(pageCaptions[i]);
  }

  forms::Page* p = pages[0];
  chkLeft = check("chkLeft", "Left", p);
  chkRight = check("chkRight", "Right", p);
  Label1 = label("Label1", "Material", p);
  cboMaterial = combo("cboMaterial", p);
  cboTypAng = combo("cboTypAng", p);
  btnDatabase = button("btnDatabase", "Database...", p);
  Label14 = label("Label14", "L1 =", p);
  txtLenAng = text("txtLenAng", p);
  Label25 = label("Label25", "L2 =", p);
  txtLen2Ang = text("txtLen2Ang", p);
  Label26 = label("Label26", "R =", p);
  txtRAng = text("txtRAng", p);
  txtMainUpOff = text("txtMainUpOff", p);
  txtMainLowOff = text("txtMainLowOff", p);
  txtSecUpOff = text("txtSecUpOff", p);
  txtSecLowOff = text("txtSecLowOff", p);
  txtDistAxes = text("txtDistAxes", p);
  txtGapProf = text("txtGapProf", p);
  txtGapProf->setVisible(false);
  Label72 = label("Label72", "Family", p);
  cboProfileFamily = combo("cboProfileFamily", p);
  cmbProfileFamilyAdd = button("cmbProfileFamilyAdd", "...", p);
  Image1 = add<forms::Image>("Image1", p);

  p = pages[1];
  txtTGap1 = text("txtTGap1", p);
  txtBGap1 = text("txtBGap1", p);
  txtBGap2 = text("txtBGap2", p);
  txtGap = text("txtGap", p);
  txtTGap2 = text("txtTGap2", p);
  Image5 = add<forms::Image>("Image5", p);

  p = pages[2];
  txtColEdgeL = text("txtColEdgeL", p);
  txtDistColM = text("txtDistColM", p);
  txtColEdgeR = text("txtColEdgeR", p);
  txtRowEdgeT = text("txtRowEdgeT", p);
  txtDistRows = text("txtDistRows", p);
  txtRowEdgeB = text("txtRowEdgeB", p);
  txtUpperEdgeSecond = text("txtUpperEdgeSecond", p);
  txtColEdgeProf = text("txtColEdgeProf", p);
  Label12 = label("Label12", "Columns", p);
  txtColumns = text("txtColumns", p);
  spnColumns = add<forms::SpinButton>("spnColumns", p);
  Label11 = label("Label11", "Rows", p);
  txtRows = text("txtRows", p);
  spnRows = add<forms::SpinButton>("spnRows", p);
  Label13 = label("Label13", "Hole dia.", p);
  txtHoleDiam = text("txtHoleDiam", p);
  spnHoleDiam = add<forms::SpinButton>("spnHoleDiam", p);
  spnHoleDiam->setVisible(false);
  fraBolts = frame("fraBolts", "Bolts", p);
  lblDiameter = label("lblDiameter", "Bolt diam.", fraBolts);
  cboBoltDiamSB = combo("cboBoltDiamSB", fraBolts);
  lblGrade = label("lblGrade", "Grade", fraBolts);
  cboGradeSB = combo("cboGradeSB", fraBolts);
  btnSettingsSB = button("btnSettingsSB", "Settings", fraBolts);
  txtBoltDataSB = text("txtBoltDataSB", fraBolts);
  txtBoltDataSB->setVisible(false);
  frSlotSecBeam = frame("frSlotSecBeam", "", p);
  chkSlotSecBeam = check("chkSlotSecBeam", "", frSlotSecBeam);
  lblSlotSecBeam = label("lblSlotSecBeam", "Slotted", frSlotSecBeam);
  txtSlotSecBeam = text("txtSlotSecBeam", frSlotSecBeam);
  lblRotateSecBeam = label("lblRotateSecBeam", "Rotation", frSlotSecBeam);
  txtRotateSecBeam = text("txtRotateSecBeam", frSlotSecBeam);
  Image3 = add<forms::Image>("Image3", p);
  imgSlotSecBeam = add<forms::Image>("imgSlotSecBeam", p);

  p = pages[3];
  txtColEdgeLM = text("txtColEdgeLM", p);
  txtDistColMM = text("txtDistColMM", p);
  txtColEdgeRM = text("txtColEdgeRM", p);
  txtRowEdgeTM = text("txtRowEdgeTM", p);
  txtDistRowsM = text("txtDistRowsM", p);
  txtRowEdgeBM = text("txtRowEdgeBM", p);
  txtUpperEdgeMain = text("txtUpperEdgeMain", p);
  Label22 = label("Label22", "Columns", p);
  txtColumnsM = text("txtColumnsM", p);
  SpinButton4 = add<forms::SpinButton>("SpinButton4", p);
  Label23 = label("Label23", "Rows", p);
  txtRowsM = text("txtRowsM", p);
  SpinButton5 = add<forms::SpinButton>("SpinButton5", p);
  Label24 = label("Label24", "Hole dia.", p);
  txtHoleDiamM = text("txtHoleDiamM", p);
  SpinButton6 = add<forms::SpinButton>("SpinButton6", p);
  SpinButton6->setVisible(false);
  Frame3 = frame("Frame3", "Bolts", p);
  Label20 = label("Label20", "Bolt diam.", Frame3);
  cboBoltDiamMB = combo("cboBoltDiamMB", Frame3);
  Label21 = label("Label21", "Grade", Frame3);
  cboGradeMB = combo("cboGradeMB", Frame3);
  btnSettingsMB = button("btnSettingsMB", "Settings", Frame3);
  txtBoltDataMB = text("txtBoltDataMB", Frame3);
  txtBoltDataMB->setVisible(false);
  frSlotMainBeam = frame("frSlotMainBeam", "", p);
  chkSlotMainBeam = check("chkSlotMainBeam", "", frSlotMainBeam);
  lblSlotMainBeam = label("lblSlotMainBeam", "Slotted", frSlotMainBeam);
  txtSlotMainBeam = text("txtSlotMainBeam", frSlotMainBeam);
  lblRotateMainBeam = label("lblRotateMainBeam", "Rotation", frSlotMainBeam);
  txtRotateMainBeam = text("txtRotateMainBeam", frSlotMainBeam);
  Image6 = add<forms::Image>("Image6", p);
  imgSlotMainBeam = add<forms::Image>("imgSlotMainBeam", p);

  p = pages[4];
  cboWeldSec = combo("cboWeldSec", p);
  txtThWeldSec = text("txtThWeldSec", p);
  cboWeldMain = combo("cboWeldMain", p);
  txtThWeldMain = text("txtThWeldMain", p);
  Image4 = add<forms::Image>("Image4", p);
}

void frmConAngBBW::wireEvents() {
  auto on = [this](forms::Event<>& ev, void (frmConAngBBW::*handler)()) { ev = [this, handler] { (this->*handler)(); }; };
  on(BtnApply->Click, &frmConAngBBW::btnApply_Click);
  on(btnOK->Click, &frmConAngBBW::btnOK_Click);
  on(btnClose->Click, &frmConAngBBW::btnClose_Click);
  on(btnDefNew->Click, &frmConAngBBW::btnDefNew_Click);
  on(btnHelp->Click, &frmConAngBBW::btnHelp_Click);
  on(btnMatchProp->Click, &frmConAngBBW::btnMatchProp_Click);
  on(CommandButton1->Click, &frmConAngBBW::CommandButton1_Click);
  on(btnDatabase->Click, &frmConAngBBW::btnDatabase_Click);
  on(btnSettingsSB->Click, &frmConAngBBW::btnSettingsSB_Click);
  on(btnSettingsMB->Click, &frmConAngBBW::btnSettingsMB_Click);
  on(btnDASt_IW->Click, &frmConAngBBW::btnDASt_IW_Click);

  on(cboTypAng->Change, &frmConAngBBW::cboTypAng_change);
  on(chkLeng->Click, &frmConAngBBW::chkLeng_Click);
  on(cmbProfileFamilyAdd->Click, &frmConAngBBW::cmbProfileFamilyAdd_Click);
  on(txtLenAng->Change, &frmConAngBBW::txtLenAng_Change);
  on(txtLen2Ang->Change, &frmConAngBBW::txtLen2Ang_Change);
  on(txtRAng->Change, &frmConAngBBW::txtRAng_Change);
  on(txtGap->AfterUpdate, &frmConAngBBW::txtGap_AfterUpdate);

  on(cboBoltDiamSB->Change, &frmConAngBBW::cboBoltDiamSB_Change);
  on(cboBoltDiamMB->Change, &frmConAngBBW::cboBoltDiamMB_Change);
  on(cboGradeSB->Change, &frmConAngBBW::cboGradeSB_Change);
  on(cboGradeMB->Change, &frmConAngBBW::cboGradeMB_Change);
  on(chkLeft->Click, &frmConAngBBW::chkLeft_Click);
  on(chkRight->Click, &frmConAngBBW::chkRight_Click);
  on(chkSlotMainBeam->Click, &frmConAngBBW::chkSlotMainBeam_Click);
  on(chkSlotSecBeam->Click, &frmConAngBBW::chkSlotSecBeam_Click);
  on(optBolted->Click, &frmConAngBBW::optBolted_Click);
  on(optWeldMain->Click, &frmConAngBBW::optWeldMain_Click);
  on(optWeldSec->Click, &frmConAngBBW::optWeldSec_Click);
  on(optWeldBoth->Click, &frmConAngBBW::optWeldBoth_Click);

  on(txtRows->Change, &frmConAngBBW::txtRows_Change);
  on(txtRowsM->Change, &frmConAngBBW::txtRowsM_Change);
  on(txtRowEdgeT->Change, &frmConAngBBW::txtRowEdgeT_Change);
  on(txtRowEdgeTM->Change, &frmConAngBBW::txtRowEdgeTM_Change);
  on(txtDistRows->Change, &frmConAngBBW::txtDistRows_Change);
  on(txtDistRowsM->Change, &frmConAngBBW::txtDistRowsM_Change);
  on(txtRowEdgeB->Change, &frmConAngBBW::txtRowEdgeB_Change);
  on(txtRowEdgeBM->Change, &frmConAngBBW::txtRowEdgeBM_Change);
  on(txtUpperEdgeSecond->Change, &frmConAngBBW::txtUpperEdgeSecond_Change);
  on(txtUpperEdgeMain->Change, &frmConAngBBW::txtUpperEdgeMain_Change);
  on(txtSecUpOff->Change, &frmConAngBBW::txtSecUpOff_Change);
  on(txtSecLowOff->Change, &frmConAngBBW::txtSecLowOff_Change);

  on(txtColumns->Change, &frmConAngBBW::txtColumns_Change);
  on(txtColumnsM->Change, &frmConAngBBW::txtColumnsM_Change);
  on(txtColEdgeL->Change, &frmConAngBBW::txtColEdgeL_Change);
  on(txtColEdgeR->Change, &frmConAngBBW::txtColEdgeR_Change);
  on(txtColEdgeLM->Change, &frmConAngBBW::txtColEdgeLM_Change);
  on(txtColEdgeRM->Change, &frmConAngBBW::txtColEdgeRM_Change);
  on(txtDistColM->Change, &frmConAngBBW::txtDistColM_Change);
  on(txtDistColMM->Change, &frmConAngBBW::txtDistColMM_Change);
  on(txtDistAxes->Change, &frmConAngBBW::txtDistAxes_Change);

  SpinButton5->SpinUp = [this] { stepCount(*txtRowsM, +1); };
  SpinButton5->SpinDown = [this] { stepCount(*txtRowsM, -1); };
  spnRows->SpinUp = [this] { stepCount(*txtRows, +1); };
  spnRows->SpinDown = [this] { stepCount(*txtRows, -1); };
  SpinButton4->SpinUp = [this] { stepCount(*txtColumnsM, +1); };
  SpinButton4->SpinDown = [this] { stepCount(*txtColumnsM, -1); };
  spnColumns->SpinUp = [this] { stepCount(*txtColumns, +1); };
  spnColumns->SpinDown = [this] { stepCount(*txtColumns, -1); };
  spnHoleDiam->SpinUp = [this] { stepValue(*txtHoleDiam, +1); };
  spnHoleDiam->SpinDown = [this] { stepValue(*txtHoleDiam, -1); };
  // SpinButton6 beside the main leg's hole diameter has no handler.
}

bool frmConAngBBW::eventsOn() { return EventSwitch && EventSwitch->EventsEnabled(); }

void frmConAngBBW::UserForm_Initialize() {
  gDialogLoaded = -1;
  com::ResumeNext rn;
  double left = 0, top = 0;
  bool stored = false;
  rn.get(stored, [&] { return checked(gMacroEnv)->ReadDialogPosition(left, top); });
  if (stored) {
    setLeft(static_cast<float>(left));
    setTop(static_cast<float>(top));
  } else {
    setLeft(200);
    setTop(200);
  }
  rn.get(Translator, [] { return checked(gMacroEnv)->Translator(); });
  rn([this] {
    setTag(checked(Translator)->TranslateForm("Tarnovell", shared_from_this(), "frmConAngBBW", Tag(), "ZELM"));
  });
  rn([this] { Conn = std::make_shared<clZELM_ConAngBBW>(); });
  rn.get(StructServ, [] { return checked(gMacroEnv)->NewStructureService(); });
  rn.get(DialogAux, [] { return checked(gMacroEnv)->DialogAux(); });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  gPicking = 0;
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  EdgeHandlersOn = -1;
  CountHandlersOn = -1;
  SectionHandlersOn = -1;
}

void frmConAngBBW::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  if (cboGradeSB->Text().empty()) cboGradeSB->setListIndex(0);
  if (cboGradeMB->Text().empty()) cboGradeMB->setListIndex(0);
  auto holeFromBolt = [this](forms::TextBox& hole, host::ZeLMParamValue& value, void (frmConAngBBW::*diamChange)()) {
    if (hole.Text().empty()) {
      value.SetNumericValue(com::Variant(0), -1);
      value.HoldDisplay(false);
    }
    if (value.NumericValue() == 0) (this->*diamChange)();
  };
  holeFromBolt(*txtHoleDiam, *Conn->ctHoleDiam, &frmConAngBBW::cboBoltDiamSB_Change);
  holeFromBolt(*txtHoleDiamM, *Conn->ctHoleDiamM, &frmConAngBBW::cboBoltDiamMB_Change);
  if (Conn->ctDistColEdgeL->NumericValue() == 0 && Conn->ctDistColM->NumericValue() == 0 &&
      Conn->ctDistColEdgeR->NumericValue() == 0) {
    cboTypAng_change();
    txtLenAng_Change();
  }
  {
    auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
    const std::string section = Conn->ctTypAng->Value().toString();
    if (!section.empty()) {
      catalogue->SelectByName(section);
      const int16_t code = catalogue->SectionTypeCode();
      if (code == 43 || code == 41) {
        Conn->IsPlate = -1;
        Conn->MainPlateWidth = catalogue->ScaleFactor() * catalogue->Width();
      } else {
        Conn->IsPlate = 0;
      }
    }
  }
  AxisSignFromGeometry();
  txtRowEdgeT_Change();
  txtRowEdgeTM_Change();
  txtColEdgeL_Change();
  txtColEdgeLM_Change();
  chkSlotMainBeam_Click();
  chkSlotSecBeam_Click();
  ShowTab();
  SetBoltOptions();
}

void frmConAngBBW::AxisSignFromGeometry() {
  auto secondary = checked(gMacroEnv)->NewPartGeometry();
  auto main = checked(gMacroEnv)->NewPartGeometry();
  auto geometry = checked(gMacroEnv)->NewGeometryService();
  int32_t slaveId = Conn->IdSlave;
  int32_t masterId = Conn->IDmaster;
  checked(secondary)->BindId(slaveId, true);
  checked(main)->BindId(masterId, true);
  const host::Point3 zSecondary = secondary->LocalAxis(2);
  const host::Point3 zMain = main->LocalAxis(2);
  const double a = checked(geometry)->AngleBetween(zMain, zSecondary);
  AxisSign = a < Conn->Pi / 2 ? -1 : 1;
}

void frmConAngBBW::UserForm_Layout() {
  com::ResumeNext rn;
  if (gAMacroMode == 0 && LayoutDone == 0) {
    rn([this] { ZOrder(); });
    LayoutDone = -1;
  }
}

void frmConAngBBW::UserForm_QueryClose(int16_t&, int16_t) {
  if (!Conn) return;
  auto solver = Conn->ConObj;
  if (!solver) return;
  const int32_t mainId = solver->MainMemberId();
  const int32_t secId = solver->SecondaryMemberId();
  if (mainId == 0 || secId == 0) return;
  if (gFirstSide == 0 && gSecondSide == 0) return;
  if (secId != Conn->IdSlave && mainId != Conn->IDmaster) solver->Clear();
}

void frmConAngBBW::UserForm_Terminate() {
  gDialogLoaded = 0;
  com::ResumeNext rn;
  // The timer form may outlive the dialog: its ticks must not reach a dialog that is gone.
  if (auto timerForm = common::frmTimer::loadedInstance()) {
    timerForm->Timer().Tick.clear();
    timerForm->Timer().setEnabled(false);
  }
  KeyTimer = nullptr;
  rn([this] { checked(gMacroEnv)->StoreDialogPosition(Left(), Top()); });
  Conn.reset();
  Translator.reset();
  StructServ.reset();
  DialogAux.reset();
  if (gAMacroMode != 0 && DefNewPending == 0) rn([] { Start::EndConAngBBW(); });
  DefNewPending = 0;
  EventSwitch.reset();
}

void frmConAngBBW::ShowTab() {
  auto page = [this](int i, bool shown) {
    forms::Page& pg = MultiPage1->Pages(i);
    pg.setEnabled(shown);
    pg.setVisible(shown);
  };
  auto row = [&](bool p2, bool p3, bool p4) {
    page(2, p2);
    page(3, p3);
    page(4, p4);
  };
  if (optBolted->isSelected()) row(true, true, false);
  if (optWeldMain->isSelected()) row(true, false, true);
  if (optWeldSec->isSelected()) row(false, true, true);
  if (optWeldBoth->isSelected()) row(false, false, true);
  if (!chkLeft->isChecked() && !chkRight->isChecked()) row(false, false, false);
}

void frmConAngBBW::DisableControl() {
  auto sw = [](forms::Control& c, bool on) {
    c.setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    c.setEnabled(on);
  };
  auto weld = [&](bool mainOn, bool secOn) {
    sw(*cboWeldMain, mainOn);
    sw(*txtThWeldMain, mainOn);
    sw(*cboWeldSec, secOn);
    sw(*txtThWeldSec, secOn);
  };
  if (optBolted->isSelected()) weld(false, false);
  if (optWeldMain->isSelected()) weld(true, false);
  if (optWeldSec->isSelected()) weld(false, true);
  if (optWeldBoth->isSelected()) weld(true, true);
  const bool cleats = chkLeft->isChecked() || chkRight->isChecked();
  for (forms::Control* c : std::initializer_list<forms::Control*>{txtDistAxes, txtSecUpOff, cboTypAng, txtLenAng,
                                                                  txtLen2Ang, txtRAng, txtSecLowOff, cboMaterial})
    sw(*c, cleats);
  txtMainUpOff->setEnabled(cleats);
  txtMainLowOff->setEnabled(cleats);
}

}  // namespace tarnovell
