// The dialog object: its controls (made from the control table), its handlers' wiring, its life cycle (creation,
// activation and the replay that brings the derived controls in line, layout, closing, end) and the opening: unit
// system, template service, members, the check of the pair, section lists, the bindings, stored values, bolt sets,
// the solvers of curved members and the show.
#include "tarnovell/bcf/frmConAngBCF.h"

#include <string_view>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/dialog/FieldRanges.h"
#include "common/frmErrors.h"
#include "common/frmTimer.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/PvexUtility.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/commands/Start.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"

namespace tarnovell {

using com::checked;
using com::Variant;

frmConAngBCF::frmConAngBCF() : ColumnCleatForm("frmConAngBCF") {
  setCaption("Connection - Clip angles - Beam/Column flange");
  buildControls();
  wireEvents();
}

frmConAngBCF::~frmConAngBCF() = default;

void frmConAngBCF::buildControls() {
  ConnectionDialog::buildControls(controlTable());
  takeSharedControls();
#define TQ_BCF_CONTROL(type, name) lookup(name, #name)
  TQ_BCF_CONTROL(CommandButton, btnSettingsW);
  TQ_BCF_CONTROL(CommandButton, btnSettingsF);
  TQ_BCF_CONTROL(CommandButton, btnSettingsC);
  TQ_BCF_CONTROL(ComboBox, cboUpAng);
  TQ_BCF_CONTROL(ComboBox, cboFlAng);
  TQ_BCF_CONTROL(ComboBox, cboLowAng);
  TQ_BCF_CONTROL(ComboBox, cboBoltDiamW);
  TQ_BCF_CONTROL(ComboBox, cboGradeW);
  TQ_BCF_CONTROL(ComboBox, cboBoltDiamF);
  TQ_BCF_CONTROL(ComboBox, cboGradeF);
  TQ_BCF_CONTROL(ComboBox, cboBoltDiamC);
  TQ_BCF_CONTROL(ComboBox, cboGradeC);
#undef TQ_BCF_CONTROL
  // The spin buttons as designed: 1 to 100 in steps of 1, at 2 (the web cleats' column count at 8).
  for (const char* name : {"spnNumColW", "spnNumRowsW", "spnHoleDiamW", "spnHoleDiamF", "spnNumColF", "spnNumRowsF",
                           "spnNumColCF", "spnNumRowsCF", "spnNumColCW", "spnNumRowsCW", "spnHoleDiamCW",
                           "spnHoleDiamC"}) {
    auto& spin = control<forms::SpinButton>(name);
    spin.setMax(100);
    spin.setMin(1);
    spin.setSmallChange(1);
    spin.setValue(std::string_view(name) == "spnNumColCW" ? 8 : 2);
  }
}

void frmConAngBCF::wireEvents() {
  on(btnMatchProp->Click, &frmConAngBCF::btnMatchProp_Click);
  on(btnSettingsW->Click, &frmConAngBCF::btnSettingsW_Click);
  on(btnSettingsF->Click, &frmConAngBCF::btnSettingsF_Click);
  on(btnSettingsC->Click, &frmConAngBCF::btnSettingsC_Click);
  on(cboFlAng->Change, &frmConAngBCF::cboFlAng_Change);
  on(cboLowAng->Change, &frmConAngBCF::cboLowAng_Change);
  on(cboUpAng->Change, &frmConAngBCF::cboUpAng_change);
  on(text("txtLenFlAng").Change, &frmConAngBCF::txtLenFlAng_Change);
  on(text("txtLenBotAng").Change, &frmConAngBCF::txtLenBotAng_Change);
  on(text("txtUpOff").Change, &frmConAngBCF::txtUpOff_Change);
  on(text("txtLowOff").Change, &frmConAngBCF::txtLowOff_Change);
  on(text("txtDistAxes").Change, &frmConAngBCF::txtDistAxes_Change);
  on(text("txtLenFlAng").AfterUpdate, &frmConAngBCF::txtLenFlAng_AfterUpdate);
  on(text("txtLen2FlAng").Change, &frmConAngBCF::txtLen2FlAng_Change);
  on(text("txtLen2BotAng").Change, &frmConAngBCF::txtLen2BotAng_Change);
  on(text("txtRBotAng").Change, &frmConAngBCF::txtRBotAng_Change);
  on(text("txtGapProf").AfterUpdate, &frmConAngBCF::txtGapProf_AfterUpdate);
  // A hole typed is taken as typed before the columns follow it; a bolt chosen has written its own.
  const std::pair<const char*, forms::ComboBox*> holeControls[] = {
      {"txtHoleDiamW", cboBoltDiamW}, {"txtHoleDiamF", cboBoltDiamF}, {"txtHoleDiamC", cboBoltDiamC}};
  for (int which = 0; which < 3; ++which) {
    text(holeControls[which].first).AfterUpdate = [this, which] {
      if (Conn)
        (which == 0 ? Conn->ctHoleDiamW : which == 1 ? Conn->ctHoleDiamF : Conn->ctHoleDiamFAng)->ControlEdited(true);
      holeEdited(which);
    };
    holeControls[which].second->AfterUpdate = [this, which] { holeEdited(which); };
  }
  // A slot switched or its length or turn typed reaches further from its bolt: the columns follow it as they follow a
  // hole typed (after the pictures and fields the box switches).
  const std::pair<const char*, int> slots[] = {{"BeamWeb", 0}, {"BeamFlange", 1}, {"BeamColF", 2}, {"BeamColW", 2}};
  for (const auto& [slot, which] : slots) {
    control<forms::CheckBox>((std::string("chkSlot") + slot).c_str()).Click.subscribe([this, which = which] {
      holeEdited(which);
    });
    for (const char* field : {"txtSlot", "txtRotate"})
      text((std::string(field) + slot).c_str()).AfterUpdate.subscribe([this, which = which] { holeEdited(which); });
  }
  on(chkLeft->Click, &frmConAngBCF::chkLeft_Click);
  on(chkRight->Click, &frmConAngBCF::chkRight_Click);
  on(chkUp->Click, &frmConAngBCF::chkUp_Click);
  on(chkDown->Click, &frmConAngBCF::chkDown_Click);
  on(chkLeng->Click, &frmConAngBCF::chkLeng_Click);
  on(control<forms::OptionButton>("optBolted").Click, &frmConAngBCF::optBolted_Click);
  on(control<forms::OptionButton>("optWeldCol").Click, &frmConAngBCF::optWeldCol_Click);
  on(control<forms::OptionButton>("optWeldBeam").Click, &frmConAngBCF::optWeldBeam_Click);
  on(control<forms::OptionButton>("optWelded").Click, &frmConAngBCF::optWelded_Click);
  on(control<forms::CheckBox>("chkSlotBeamWeb").Click, &frmConAngBCF::chkSlotBeamWeb_Click);
  on(control<forms::CheckBox>("chkSlotBeamFlange").Click, &frmConAngBCF::chkSlotBeamFlange_Click);
  on(control<forms::CheckBox>("chkSlotBeamColF").Click, &frmConAngBCF::chkSlotBeamColF_Click);
  on(control<forms::CheckBox>("chkSlotBeamColW").Click, &frmConAngBCF::chkSlotBeamColW_Click);
  on(cboBoltDiamW->Change, &frmConAngBCF::cboBoltDiamW_Change);
  on(cboBoltDiamF->Change, &frmConAngBCF::cboBoltDiamF_Change);
  on(cboBoltDiamC->Change, &frmConAngBCF::cboBoltDiamC_Change);
  on(cboGradeW->Change, &frmConAngBCF::cboGradeW_Change);
  on(cboGradeF->Change, &frmConAngBCF::cboGradeF_Change);
  on(cboGradeC->Change, &frmConAngBCF::cboGradeC_Change);
  wireLines();
}

void frmConAngBCF::UserForm_Initialize() {
  ColumnCleatForm::UserForm_Initialize();
  RecountEnabled = true;
}

void frmConAngBCF::UserForm_Activate() {
  auto self = enterCall();
  if (EventSwitch) EventSwitch->EventsEnabled(true);
  if (!Conn) return;
  auto& c = *Conn;
  for (forms::ComboBox* grades : {cboGradeW, cboGradeF, cboGradeC})
    if (grades->Text().empty() && grades->ListCount() > 0) grades->setListIndex(0);
  struct Hole {
    const char* box;
    ParamPtr value;
    int set;
  };
  for (const Hole& h : {Hole{"txtHoleDiamW", c.ctHoleDiamW, 0}, Hole{"txtHoleDiamF", c.ctHoleDiamF, 1},
                        Hole{"txtHoleDiamC", c.ctHoleDiamFAng, 2}}) {
    if (text(h.box).Text().empty()) {
      h.value->SetNumericValue(Variant(int16_t{0}), -1);
      h.value->ControlEdited(false);
    }
    if (h.value->NumericValue() == 0) boltDiameterChanged(h.set);
  }
  if (c.ctDistColEdgeLW->NumericValue() == 0 && c.ctDistColMW->NumericValue() == 0 &&
      c.ctDistColEdgeRW->NumericValue() == 0) {
    cboFlAng_Change();
    cboLowAng_Change();
    txtLenFlAng_Change();
    txtLenBotAng_Change();
  }
  EnableByCleats();
  ShowTab();
  sectionWidths(cboFlAng->Text(), WidAng, WidAng2);
  sectionWidths(cboLowAng->Text(), WidLowAng, WidLowAng2);
  WidUpAng = WidLowAng;
  WidUpAng2 = WidLowAng2;
  bool plate = false;
  const double web = plateWidth(cboFlAng->Text(), plate);
  if (plate) keepPlateWidth(false, web);
  const double flange = plateWidth(cboLowAng->Text(), plate);
  if (plate) keepPlateWidth(true, flange);
  SetAxisSign();
  edgeChanged(Line::WRows, true);
  edgeChanged(Line::FRows, true);
  edgeChanged(Line::CWRows, true);
  edgeChanged(Line::CFCols, true);
  // The flange cleats' right column from the flange edge is derived from the right edge, which the line above leaves
  // as it was: shown as the dialog-less commands store it, or a new connection stored it empty and the Update right
  // after OK stored 45.
  refreshDerived(Line::CFCols);
  showSlotBoxes();
  RecountNewControls();
  SetBoltOptionFlags();
}

void frmConAngBCF::endCommand() { Start::EndConAngBCF(); }

void frmConAngBCF::sectionWidths(const std::string& name, double& first, double& second) {
  if (name.empty() || !Conn) return;
  host::Point3 lower{}, upper{};
  checked(Conn->struct_)->SectionBoundsByName(name, lower, upper);
  AL_vY = upper[1];
  AL_vPY = std::abs(lower[1]);
  AL_vZ = upper[2];
  AL_vPZ = std::abs(lower[2]);
  const double y = AL_vY + AL_vPY, z = AL_vZ + AL_vPZ;
  const bool longLeg = chkLeng->Value().toBool();
  first = longLeg ? z : y;
  second = longLeg ? y : z;
}

// The connection places a bent-plate cleat's bolt lines from the beam's edges by the same width the dialog lays them
// over: a connection reopened (its sections not chosen again) measured the fields from the beam's edges without it.
void frmConAngBCF::keepPlateWidth(bool flange, double width) {
  (flange ? FlangePlateWidth : WebPlateWidth) = width;
  (flange ? Conn->UpPlateWidth : Conn->LeftPlateWidth) = width;
}

double frmConAngBCF::plateWidth(const std::string& name, bool& plate) {
  const std::optional<double> width = BentPlateWidth(gMacroEnv, name);
  plate = width.has_value();
  return width.value_or(0);
}

// ---- opening ----

void frmConAngBCF::bindBoltCombos() {
  auto& c = *Conn;
  // The connection being edited, 0 for a new one: the module's selection may still name an earlier Modify's.
  int32_t connId = Conn->idc;
  checked(c.BoltC)->BindCombos(cboBoltDiamC, cboGradeC, c.ctBoltDataFAng->Value().toString(), c.struct_, connId, 1,
                               BoltComboCodes({4, 5, 7, 9}));
  connId = Conn->idc;
  checked(c.BoltW)->BindCombos(cboBoltDiamW, cboGradeW, c.ctBoltDataW->Value().toString(), c.struct_, connId, 2,
                               Variant(int16_t{6}));
  connId = Conn->idc;
  checked(c.BoltF)->BindCombos(cboBoltDiamF, cboGradeF, c.ctBoltDataF->Value().toString(), c.struct_, connId, 3,
                               BoltComboCodes({8, 10}));
}

com::Variant frmConAngBCF::openDialog(bool imperial) {
  auto self = enterCall();
  auto structure = Conn->struct_;
  auto set = Conn->param;
  bindTemplatesAndMembers("ConAngBCF", {Conn->BoltC, Conn->BoltW, Conn->BoltF}, structure);
  if (gEditExisting == 0) Conn->idc = 0;
  {
    host::Point3 p1, p2, p3, p4;
    double y = 0, py = 0;
    checked(structure)->MemberSectionGeometry(Conn->IdSlave, p1, p2, p3, p4, y, py, S_vZ, S_vPZ);
    const double scale = structure->MemberScaleFactor(Conn->IdSlave);
    S_vZ *= scale;
    S_vPZ *= scale;
  }
  // A pair that does not qualify: the check has said so on the command line.
  if (Conn->PreGenerate().toLong() == 1) {
    com::ResumeNext rn;
    // The End procedure unloads this dialog; the references it held go with it.
    rn([] { Start::EndConAngBCF(); });
    TemplateServ.reset();
    Translator.reset();
    DialogAux.reset();
    return Variant(int16_t{1});
  }
  checked(set)->AttachDefaults(Conn->DefServ, gEditExisting);
  BeamPerpendicular = Conn->GetConData(ClearHeight) != 0;
  if (SecUpdate("", "") == 1) {
    com::ResumeNext rn;
    rn([] { Start::EndConAngBCF(); });
    return Variant(int16_t{1});
  }
  // Kept unrounded: the snapshot Apply stores must be what the first Update measures again.
  ClearHeightInt = ClearHeight;
  // Stored defaults the dialog cannot use give way to the binding's own defaults, said once on the command line.
  common::BindOnUsableDefaults(*this, fieldRanges(), *set, Conn->DefServ, gEditExisting,
                               [&] { bindParameters(imperial); });
  column_cleat::TakeStoredParameters(*Conn, set);
  bindBoltCombos();
  boltSetOptions({{Conn->BoltC, false}, {Conn->BoltW, true}, {Conn->BoltF, true}});
  const bool storedDefaults =
      showStoredValues(structure, *set, [this] { ApplyDimensionSnapshot(); },
                       {{Conn->BoltW, &text("txtBoltDataW")}, {Conn->BoltF, &text("txtBoltDataF")}});
  if (storedDefaults && gEditExisting == 0) {
    Conn->DefServ->LoadBoltDefinition(Conn->BoltC, 0);
    Conn->DefServ->LoadBoltDefinition(Conn->BoltW, 1);
    Conn->DefServ->LoadBoltDefinition(Conn->BoltF, 2);
  }
  // Bent-plate legs left at 0: the second leg as long as the first, the radius a tenth of it.
  auto legs = [this, imperial](const char* length, const char* leg, const char* radius, const ParamPtr& legValue,
                               const ParamPtr& radiusValue, const ParamPtr& lengthValue) {
    if (imperial) {
      if (legValue->NumericValue() == 0) legValue->SetNumericValue(Variant(lengthValue->NumericValue()), -1);
      if (radiusValue->NumericValue() == 0)
        radiusValue->SetNumericValue(Variant(vb::Int(lengthValue->NumericValue() / 10)), -1);
      return;
    }
    if (text(leg).Text() == "0") text(leg).setText(text(length).Text());
    if (text(radius).Text() == "0") text(radius).setText(vb::CStr(vb::Int(vb::Val(text(length).Text()) / 10)));
  };
  legs("txtLenFlAng", "txtLen2FlAng", "txtRFlAng", Conn->cttxtLen2FlAng, Conn->cttxtRFlAng, Conn->ctLenFlAng);
  legs("txtLenBotAng", "txtLen2BotAng", "txtRBotAng", Conn->cttxtLen2BotAng, Conn->cttxtRBotAng, Conn->ctLenLowAng);
  if (cboLowAng->Text().empty() && cboLowAng->ListCount() > 0) cboLowAng->setListIndex(0);
  if (cboFlAng->Text().empty() && cboFlAng->ListCount() > 0) cboFlAng->setListIndex(0);
  cboFlAng_Change();
  cboLowAng_Change();
  txtLenFlAng_Change();
  txtLenBotAng_Change();
  EnableByCleats();
  proposeOffsetClearOfSlope();
  if (gFirstSide != 0 || gSecondSide != 0) {
    struct Solve {
      std::shared_ptr<host::ZeLMConnectionSolver> solver;
      ParamPtr first, second;
      int16_t mode;
    };
    for (const Solve& s : {Solve{Conn->LeftRightConObj, Conn->ctLenFlAng, Conn->cttxtLen2FlAng, 3},
                           Solve{Conn->UpDownConObj, Conn->ctLenLowAng, Conn->cttxtLen2BotAng, 1}}) {
      s.first->ControlEdited(true);
      s.second->ControlEdited(true);
      auto solver = checked(s.solver);
      solver->SetCleatLength(s.first->NumericValue());
      solver->SetLegLength2(s.second->NumericValue());
      (void)solver->Solve(Conn->IDmaster, Conn->IdSlave, s.mode, -1);
    }
    restartKeyTimer();
  }
  if (cboProfileFamily->Text().empty() && cboProfileFamily->ListCount() > 0) cboProfileFamily->setListIndex(0);
  showAgain();
  return Variant(int16_t{0});
}

// A new connection on a beam sloped onto the column opens on the offset from the beam axis nearest to the one bound
// (centred, or the stored defaults') that lays its web cleats clear of the beam's flanges, as Apply would name it, and
// the two offsets that go with it; a connection being edited keeps its own, and what the user types is checked at
// Apply and OK.
void frmConAngBCF::proposeOffsetClearOfSlope() {
  if (gEditExisting != 0) return;
  Conn->ctDistAxes->ControlEdited(true);
  usualAxisDistance_ = Conn->ctDistAxes->NumericValue();
  writeOffsetClearOfSlope(false);
  offsetProposal_.proposing(text("txtDistAxes"));
}

// A web cleat's section, length or long leg changed: the offset is proposed again from the usual one, unless the
// user typed it (a proposal kept for the length it was made for ran the longer cleats into the sloped flange).
void frmConAngBCF::followOffsetClearOfSlope() {
  if (!Conn || gEditExisting != 0) return;
  offsetProposal_.follow(text("txtDistAxes"), [this] { writeOffsetClearOfSlope(true); });
}

// The offset nearest the usual one that lays the web cleats clear of a sloped beam's flanges, and the two offsets
// that go with it; `always`: the usual one itself where it lays them clear (or no offset does).
void frmConAngBCF::writeOffsetClearOfSlope(bool always) {
  const double usual = usualAxisDistance_;
  const CleatParamReader fromUsual = [this, usual](const ParamPtr& p) {
    return p == Conn->ctDistAxes ? Variant(usual) : dialogs::ShownParamValue(p);
  };
  std::optional<double> axes = Conn->OffsetClearOfSlope(fromUsual);
  if (!axes && always) axes = usual;
  if (!axes) return;
  Conn->ctDistAxes->ControlEdited(true);
  if (always && Conn->ctDistAxes->NumericValue() == *axes) return;
  const double L = CleatExtent(gMacroEnv, cboFlAng->Text(), Conn->ctLenFlAng->NumericValue());
  const double H = BeamHeight();
  writeOffset(Conn->ctDistAxes, *axes);
  writeOffset(Conn->ctUpOff, column_cleat::upperOffsetOf(H, L, *axes));
  writeOffset(Conn->ctLowOff, column_cleat::lowerOffsetOf(H, L, Conn->ctUpOff->NumericValue()));
}

// An edited connection keeps the clear height stored with it (the current one when none was stored); a new one
// lets the connection recount what depends on the member dimensions when the beam is lower than the defaults were
// saved at. Every step is attempted.
void frmConAngBCF::ApplyDimensionSnapshot() {
  com::ResumeNext rn;
  bool stored = false;
  rn.get(stored, [this] { return common::OpensOnStoredDefaults(*com::checked(Conn->DefServ)); });
  if (stored && gEditExisting != 0) {
    rn([this] {
      std::vector<double> dims;
      checked(Conn->struct_)->ReadDimensionSnapshot(dims, Conn->idc, 1);
      const double h = dims.empty() ? 0.0 : dims[0];
      gMemberDims[0] = Variant(h != 0 ? h : ClearHeightInt);
    });
    rn([this] { ClearHeightInt = gMemberDims[0].toDouble(); });
  } else if (stored) {
    rn([this] { Conn->dH2 = ClearHeightInt; });
    rn([this] {
      std::vector<double> dims;
      checked(Conn->DefServ)->LoadDimensionSnapshot(dims, 1);
      gMemberDims[0] = Variant(dims.empty() ? 0.0 : dims[0]);
    });
    rn([this] { Conn->NDSCalc(gMemberDims); });
  }
  gMemberDims[0] = Variant(ClearHeightInt);
}

}  // namespace tarnovell
