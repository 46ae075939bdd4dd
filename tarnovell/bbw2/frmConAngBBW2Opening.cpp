// The initialisation between creation and the first showing: template binding, the members from the accessor, the
// section and family lists, the 107 bindings, the bolt sets, stored values, the design-code rule, the selections,
// the events switch and the show.
#include <vector>

#include "common/StoredValueChecks.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell {

using com::checked;

// Metric and imperial openings share openDialog. The flag only selects how the parameters are
// bound and where the bolt diameters are read from.
void frmConAngBBW2::initFormMetric(const std::shared_ptr<clConAngBBW2_Accessor>& accessor) {
  openDialog(accessor, false);
}

void frmConAngBBW2::initFormImperial(const std::shared_ptr<clConAngBBW2_Accessor>& accessor) {
  openDialog(accessor, true);
}

// Gives each bolt set its diameter and grade combos together with the stored bolt data text. That
// text is read from bound parameters, so this runs after bindParameters. connId is a local copy
// reloaded from gSelConnId before each call, so the three sets start from the same id even if a
// call writes to it.
void frmConAngBBW2::bindBoltCombos() {
  auto& c = *Conn;
  int32_t connId = gSelConnId;
  checked(c.FirstSlaveBolt)
      ->BindCombos(cboFirstBoltDiam, cboFirstGrade, c.cttxtFirstBoltData->Value().toString(), StructSrv, connId, 1,
                   com::Variant(int16_t{5}));
  connId = gSelConnId;
  checked(c.SecondSlaveBolt)
      ->BindCombos(cboSecondBoltDiam, cboSecondGrade, c.cttxtSecondBoltData->Value().toString(), StructSrv, connId, 2,
                   com::Variant(int16_t{7}));
  connId = gSelConnId;
  std::vector<com::Variant> mainExtra{com::Variant(int16_t{4}), com::Variant(int16_t{6})};
  checked(c.MainBolt)
      ->BindCombos(cboMainBoltDiam, cboMainGrade, c.cttxtMainBoltData->Value().toString(), StructSrv, connId, 3,
                   com::Variant(com::SafeArray::ofVariants(mainExtra)));
}

// Makes sure each cleat combo holds a usable section. A text that passes ComboHasText stays and
// clears the beam's reset flag. Otherwise the first entry is selected, the parameter is read back
// from the control and the flag becomes -1. With an empty list nothing is selected, but the flag
// is still set.
void frmConAngBBW2::settleCleatSections() {
  auto& c = *Conn;
  auto settle = [](forms::ComboBox& combo, host::ZeLMParamValue& param, int16_t& reset) {
    if (ComboHasText(combo.Text(), combo)) {
      reset = 0;
      return;
    }
    if (combo.ListCount() > 0) combo.setListIndex(0);
    param.FromControl(true);
    reset = -1;
  };
  settle(*cboFirstProfileType, *c.ctcboFirstProfileType, bFirstCleatReset);
  settle(*cboSecondProfileType, *c.ctcboSecondProfileType, bSecondCleatReset);
}

void frmConAngBBW2::openDialog(const std::shared_ptr<clConAngBBW2_Accessor>& accessor, bool imperial) {
  auto self = enterCall();
  StructSrv = checked(Conn)->struct_;
  ParamSet = Conn->param;
  Accessor = checked(accessor);
  TmplSrv = checked(gMacroEnv)->TemplateService();
  host::BoltDefinitionList bolts{Conn->MainBolt, Conn->FirstSlaveBolt, Conn->SecondSlaveBolt};
  {
    std::shared_ptr<host::ZeLMFormParamSet> set = Conn->param;
    forms::ComboBox* templateCombo = Tmpl_cbo;
    forms::CommandButton* databaseButton = DB_btn;
    forms::CommandButton* saveButton = SaveAsTmpl_btn;
    checked(TmplSrv)->BindDialog("ConAngBBW2", set, bolts, templateCombo, databaseButton, saveButton, Conn);
    // Conn was handed to the call above, so it is checked again before c is bound to it for the
    // rest of the opening.
    checked(Conn);
  }
  EventSwitch = TmplSrv->EventSwitch();
  TmplSrv->RegisterForm(shared_from_this());
  auto& c = *Conn;
  c.MasterID = Accessor->MasterID;
  c.FirstSlaveID = Accessor->FirstSlaveID;
  c.SecondSlaveID = Accessor->SecondSlaveID;
  {
    int32_t id = Accessor->ConnectId;
    // An invalid id is not copied, so c keeps the ConnectId it already had.
    if (checked(gMacroEnv)->IsValidId(id)) c.ConnectId = Accessor->ConnectId;
  }
  c.ConnectionPoint = Accessor->ConnectionPoint;
  c.SecondariesApart = Accessor->SecondariesApart;
  c.FirstSlaveIsPerpendicular = Accessor->FirstSlaveIsPerpendicular;
  c.SecondSlaveIsPerpendicular = Accessor->SecondSlaveIsPerpendicular;

  // A result of 1 ends the opening here: the template service is released and the command ended
  // before any parameter is bound or the dialog shown.
  if (SecUpdate() == 1) {
    TmplSrv.reset();
    Start::EndConAngBBW2();
    return;
  }
  UpdateFam();
  // Stored defaults the dialog cannot use give way to the binding's own defaults, said once on the command line.
  common::BindOnUsableDefaults(*this, fieldRanges(), *checked(ParamSet), c.DefServ, gEditExisting,
                               [&] { bindParameters(imperial); });
  bindBoltCombos();
  // When editing, the bound set is exchanged for the one belonging to the stored connection. It
  // replaces ParamSet only if it really is a form parameter set; otherwise the bound set stays.
  // This has to come before TransferValues, which works on whichever set ParamSet then holds.
  if (gEditExisting != 0) {
    com::ObjectPtr set = ParamSet;
    com::ObjectPtr back = checked(c.utils)->ExchangeParameters(c.ConnectId, set, -1);
    if (auto p = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) ParamSet = p;
  }
  dimMasterH = Accessor->MasterHeight;
  dimFirstSlaveH = Accessor->FirstSlaveHeight;
  dimSecondSlaveH = Accessor->SecondSlaveHeight;
  dimFirstSlaveOf = Accessor->FirstSlaveOffset;
  dimSecondSlaveOf = Accessor->SecondSlaveOffset;
  RecheckDimensions();
  checked(ParamSet)->TransferValues(0);

  auto option = [](const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, bool on) {
    bolt->OptionFlag(on);
    bolt->Apply();
  };
  // With gCM66 set, all three bolt sets get the flag off and the weld options are not consulted.
  // With gCM66 at 0, the two secondary sets start with it on, and ctoptWeldMain turns both off
  // again below. The main set ends with it off in every case.
  if (gCM66 != 0) {
    option(c.MainBolt, false);
    option(c.SecondSlaveBolt, false);
    option(c.FirstSlaveBolt, false);
  } else {
    option(c.MainBolt, false);
    option(c.SecondSlaveBolt, true);
    option(c.FirstSlaveBolt, true);
  }
  if (c.ctoptWeldSlave->Value().toBool() && gCM66 == 0) option(c.MainBolt, false);
  if (c.ctoptWeldMain->Value().toBool() && gCM66 == 0) {
    option(c.SecondSlaveBolt, false);
    option(c.FirstSlaveBolt, false);
  }

  // The stored definitions are loaded first, by index 0, 1 and 2 for first, second and main.
  // Diameter and grade are then set from the dialog's fields, so reversing the two steps would let
  // the load come last.
  if (common::OpensOnStoredDefaults(*com::checked(c.DefServ))) {
    c.DefServ->LoadBoltDefinition(c.FirstSlaveBolt, 0);
    c.DefServ->LoadBoltDefinition(c.SecondSlaveBolt, 1);
    c.DefServ->LoadBoltDefinition(c.MainBolt, 2);
    struct Side {
      std::shared_ptr<host::ZeLMBoltDefinition> bolt;
      forms::ComboBox *diameter, *grade;
      std::shared_ptr<host::ZeLMParamValue> diameterParam;
    };
    const Side sides[] = {{c.FirstSlaveBolt, cboFirstBoltDiam, cboFirstGrade, c.ctcboFirstBoltDiam},
                          {c.SecondSlaveBolt, cboSecondBoltDiam, cboSecondGrade, c.ctcboSecondBoltDiam},
                          {c.MainBolt, cboMainBoltDiam, cboMainGrade, c.ctcboMainBoltDiam}};
    for (const Side& s : sides) {
      // Val reads only the leading number of a text, so an inch size written as 3/4 would become
      // 3. The imperial opening therefore takes the parameter's numeric value.
      const double d = imperial ? s.diameterParam->NumericValue() : vb::Val(s.diameter->Text());
      s.bolt->SetDiameterAndGrade(d, s.grade->Text(), StructSrv);
    }
  }
  // An empty grade falls back to the first entry; a combo without entries is left alone.
  for (forms::ComboBox* grade : {cboFirstGrade, cboSecondGrade, cboMainGrade})
    if (grade->Text().empty() && grade->ListCount() > 0) grade->setListIndex(0);

  settleCleatSections();
  dialogs::SettleFamily(*cboProfileFamily, gEditExisting);
  // A stored connection's lines are the user's; a new one's are the dialog's proposal.
  mainLinesFollow_ = gEditExisting == 0;
  // Values written while opening must not count as typed by the user, so the marks are cleared
  // after the last of them and before events are enabled.
  for (common::TypedFields& typed : mainLinesTyped_) typed.setTyped(false);
  for (common::TypedFields& typed : columnsTyped_) typed.setTyped(false);

  // The change handlers test this switch. It is enabled once bindings, stored values and
  // selections are in place, and before the show, because a modal Show returns only when the
  // dialog closes.
  checked(EventSwitch)->EventsEnabled(true);
  if (gAMacroMode != 0)
    checked(c.interf)->ShowDialog(shared_from_this());
  else
    Show(forms::vbModal);
}

}  // namespace tarnovell
