#pragma once
// What the dialogs of the one-sided column-cleat types (beam to column web, beam to column flange) share: the dialog
// base (`ColumnCleatForm`) with the connection object, the controls both have, their buttons and the dialog's life
// cycle, and the steps both take their own way around.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/DialogOpening.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDialogAux.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/forms/Forms.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"

#include "common/StoredValueChecks.h"
#include "common/dialog/FieldRanges.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogServices.h"
#include "tarnovell/dialogs/FoldedLegLines.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell::column_cleat {

// The dialog's rows of the type's table of ranges (class-side, next to the parameters), made once.
template <class Conn>
const std::vector<common::FieldRangeRow>& FieldRows(const std::vector<common::StoredValueRange<Conn>>& ranges) {
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(ranges);
  return rows;
}

// The dialog's fields and holes against what the generator can build (no connection object yet: nothing to hold
// them against).
template <class Form, class Conn>
bool FieldsAllowed(const Form& form, const std::shared_ptr<Conn>& conn, const std::vector<CleatHole<Conn>>& holes,
                   bool generating) {
  if (!conn) return true;
  return dialogs::CleatDialogAllowed(form, Form::fieldRanges(), *conn, holes, generating);
}

// The dialog's set takes the parameters stored with the connection being edited (the host may hand back a set of its
// own, which the dialog then uses) and those of a connection a command named as the source of its values.
// A value the edited connection does not store first takes the type's registered default, as a regeneration of the
// connection reads it: else the dialog's own default stood in its place and Modify + OK without an edit rebuilt
// another connection (a set without the beam-web columns' first edge built them 40 from the heel, the dialog showed 0
// and OK put them on the heel).
template <class Conn>
void TakeStoredParameters(Conn& conn, std::shared_ptr<host::ZeLMFormParamSet>& set) {
  if (gEditExisting != 0) {
    conn.showRegisteredDefaultsOfUnstored(conn.idc);
    com::ObjectPtr back = common::ReadStoredParameters(conn.utils, conn.idc, set);
    if (auto handedSet = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) set = handedSet;
  }
  common::ReadParamSource(conn.utils, conn.param);
}

// Closing the dialog on a curved pair: a solver left holding another pair of live members is cleared.
template <class Conn>
void ClearSolversOfOtherPairs(const Conn& conn,
                              std::initializer_list<std::shared_ptr<host::ZeLMConnectionSolver>> solvers) {
  for (const auto& solver : solvers) {
    if (!solver) continue;
    int32_t mainId = solver->MainMemberId();
    int32_t secId = solver->SecondaryMemberId();
    if (secId == conn.IdSlave || mainId == conn.IDmaster) continue;
    if (com::checked(gMacroEnv)->IsValidId(mainId) && gMacroEnv->IsValidId(secId)) solver->Clear();
  }
}

// The fold rule of the web cleats' lines (tarnovell/dialogs/FoldedLegLines.h).
using dialogs::FoldedLegLine;
using dialogs::HolesClearOfFoldedLegs;

// The first layout of a dialog shown by a synchronous command brings it to the front.
template <class Form>
void LayoutOnce(Form& form, bool& done) {
  com::ResumeNext rn;
  if (gAMacroMode == 0 && !done) {
    rn([&] { form.ZOrder(); });
    done = true;
  }
}

// The dialog base of the one-sided column-cleat types. `Form` is the type's dialog and `Connection` its connection
// class. The form names its value ranges and holes (`valueRanges`, `holes`), its two cleat-section lists
// (`sectionLists`) and their refill (`SecUpdate`), what follows a refill from the section database
// (`sectionsRelisted`), its opening in a unit system (`openDialog`), its own steps when the key timer is taken and
// given back (`keyTimerHooked`, `keyTimerReleased`) and once the opening is done (`afterOpening`), and the End
// procedure of its command (`endCommand`).
template <class Form, class Connection>
class ColumnCleatForm : public common::ConnectionDialog<Form> {
 public:
  using ParamPtr = std::shared_ptr<host::ZeLMParamValue>;

  std::shared_ptr<Connection> Conn;
  com::Variant uniPVEX;
  int16_t uniPrec = 0;

  // ---- opening ----
  // Integer 0 when shown, Integer 1 when the members or the section pool were refused (the web cleats' dialog: Empty
  // when the curved-member check stopped the opening).
  com::Variant initForm() {
    auto self = this->enterCall();
    // The checks hang on the one timer of the shared timer form; a tick that comes after the dialog is gone reaches
    // nothing.
    this->hookKeyTimer();
    form().keyTimerHooked();
    uniPVEX = common::DrawingMeasurement();
    gCM66 = com::checked(com::checked(gObjDorv)->Project())->DesignCodeName() == "CM 66" ? -1 : 0;
    com::Variant result;
    const bool inches = common::InchesMeasurement(uniPVEX);
    uniPrec = common::LengthDecimals(inches);
    if (inches) {
      result = initFormImperial();
    } else {
      result = initFormMetric();
    }
    form().afterOpening();
    return result;
  }
  com::Variant initFormMetric() { return form().openDialog(false); }
  com::Variant initFormImperial() { return form().openDialog(true); }

  // ---- commands ----
  void btnApply_Click() { dialogs::ApplyClicked(form()); }
  void btnOK_Click() { dialogs::OkClicked(form()); }
  void btnClose_Click() { forms::Unload(*this); }
  void btnHelp_Click() { dialogs::HelpClicked(*this); }
  void CommandButton1_Click() { dialogs::HideUntilEscape(*this); }

  void btnDefNew_Click() {
    auto self = this->enterCall();
    // The type's defaults never take a value the code cannot hold: such a definition is refused, the dialog stays.
    if (!fieldsAllowed(false)) return;
    dialogs::DefineNewFromDialog(form(), DefNewPending, Conn->defaultBoltSets(), createRestart());
  }

  // The section database: the two cleat-section lists are filled again from it, keeping what they showed; a list
  // left empty closes the dialog.
  void btnDatabase_Click() {
    auto self = this->enterCall();
    com::ResumeNext rn;
    gPicking = -1;
    rn([this] { this->Hide(); });
    const auto [first, second] = form().sectionLists();
    const std::string previous1 = first->ListCount() > 0 ? first->Text() : std::string();
    const std::string previous2 = second->ListCount() > 0 ? second->Text() : std::string();
    rn([first = first] { first->Clear(); });
    rn([second = second] { second->Clear(); });
    rn([this] { com::checked(Conn->struct_)->OpenSectionDatabase(); });
    int16_t result = 1;
    rn.get(result, [&] { return form().SecUpdate(previous1, previous2); });
    gPicking = 0;
    if (result == 1) {
      rn([this] { forms::Unload(*this); });
      return;
    }
    rn([this] { form().sectionsRelisted(); });
    rn([this] { showAgain(); });
  }

  void cmbProfileFamilyAdd_Click() {
    auto self = this->enterCall();
    dialogs::FamilyEditorAndBack(
        *cboProfileFamily, [this] { this->Hide(); }, [this] { com::checked(Conn->struct_)->EditProfileFamilies(); },
        [this] { UpdateFam(); }, [this] { showAgain(); });
  }

  void UpdateFam() {
    dialogs::FillFamilyList(this->shared_from_this(), *cboProfileFamily, Conn->interf, Conn->colFamily);
  }

  // Define new in a synchronous command: the next Create runs once the dialog's modal show has ended, because a form
  // cannot be made again from inside a handler of its unloading instance. Taking the request clears it.
  static bool takeCreateRestart() { return std::exchange(createRestart(), false); }

  // The fields the generator reads and what each may hold, as data, checked at Apply, OK and Define new.
  static const std::vector<common::FieldRangeRow>& fieldRanges() { return FieldRows(Form::valueRanges()); }
  // Whether every field the generator reads can be built (and no hole is smaller than its bolt; generating, no bolt
  // lies off its cleat); else "Incorrect data" with the field and its range on the command line.
  bool fieldsAllowed(bool generating) { return FieldsAllowed(form(), Conn, Form::holes(), generating); }

  // ---- control state ----
  void SetAxisSign() { AxisSign = kWebCleatAxisSign; }
  // The fields of the four slotted-hole boxes, as their clicks leave them.
  void showSlotBoxes() {
    form().chkSlotBeamWeb_Click();
    form().chkSlotBeamFlange_Click();
    form().chkSlotBeamColF_Click();
    form().chkSlotBeamColW_Click();
  }

  // ---- state, open for the tests ----
  std::shared_ptr<host::ZeLMTranslator> Translator;
  std::shared_ptr<host::ZeLMStructureService> StructServ;
  std::shared_ptr<host::ZeLMDialogAux> DialogAux;
  std::shared_ptr<host::ZeLMTemplateService> TemplateServ;
  bool SectionListsReady = true, DefNewPending = false, LayoutDone = false;
  int32_t AxisSign = 0;

  // The controls both dialogs have, by their designer names (made from the type's control table).
  forms::CommandButton *BtnApply = nullptr, *btnOK = nullptr, *btnClose = nullptr, *btnHelp = nullptr,
                       *btnDefNew = nullptr, *btnMatchProp = nullptr, *CommandButton1 = nullptr,
                       *SaveAsTmpl_btn = nullptr, *DB_btn = nullptr, *btnDatabase = nullptr,
                       *cmbProfileFamilyAdd = nullptr;
  forms::ComboBox *Tmpl_cbo = nullptr, *cboMaterial = nullptr, *cboProfileFamily = nullptr;
  forms::CheckBox *chkLeng = nullptr, *chkLeft = nullptr, *chkRight = nullptr, *chkUp = nullptr, *chkDown = nullptr;
  forms::MultiPage* MultiPage1 = nullptr;

 protected:
  explicit ColumnCleatForm(const char* name) : common::ConnectionDialog<Form>(name) {}

  // Finds the shared controls and wires the shared buttons.
  void takeSharedControls() {
    using F = ColumnCleatForm;
    for (auto [member, name] : {std::pair{&F::BtnApply, "BtnApply"}, {&F::btnOK, "btnOK"}, {&F::btnClose, "btnClose"},
                                {&F::btnHelp, "btnHelp"}, {&F::btnDefNew, "btnDefNew"},
                                {&F::btnMatchProp, "btnMatchProp"}, {&F::CommandButton1, "CommandButton1"},
                                {&F::SaveAsTmpl_btn, "SaveAsTmpl_btn"}, {&F::DB_btn, "DB_btn"},
                                {&F::btnDatabase, "btnDatabase"}, {&F::cmbProfileFamilyAdd, "cmbProfileFamilyAdd"}})
      this->lookup(this->*member, name);
    for (auto [member, name] : {std::pair{&F::Tmpl_cbo, "Tmpl_cbo"}, {&F::cboMaterial, "cboMaterial"},
                                {&F::cboProfileFamily, "cboProfileFamily"}})
      this->lookup(this->*member, name);
    for (auto [member, name] : {std::pair{&F::chkLeng, "chkLeng"}, {&F::chkLeft, "chkLeft"},
                                {&F::chkRight, "chkRight"}, {&F::chkUp, "chkUp"}, {&F::chkDown, "chkDown"}})
      this->lookup(this->*member, name);
    this->lookup(MultiPage1, "MultiPage1");
    for (auto [button, handler] :
         {std::pair{BtnApply, &F::btnApply_Click}, {btnOK, &F::btnOK_Click}, {btnClose, &F::btnClose_Click},
          {btnHelp, &F::btnHelp_Click}, {btnDefNew, &F::btnDefNew_Click}, {CommandButton1, &F::CommandButton1_Click},
          {btnDatabase, &F::btnDatabase_Click}, {cmbProfileFamilyAdd, &F::cmbProfileFamilyAdd_Click}})
      button->Click = [this, handler = handler] { (this->*handler)(); };
  }

  // The dialog loaded: its stored position, its translation, its services and a new connection object; its events
  // off until it is shown. Every step is attempted.
  void UserForm_Initialize() override {
    common::OpenAtStoredPosition(*this, Translator, "Tarnovell", this->Name());
    com::ResumeNext rn;
    rn.get(DialogAux, [] { return com::checked(gMacroEnv)->DialogAux(); });
    rn([this] { Conn = std::make_shared<Connection>(); });
    rn.get(StructServ, [] { return com::checked(gMacroEnv)->NewStructureService(); });
    rn.get(this->EventSwitch, [] { return com::checked(gMacroEnv)->NewEventSwitch(); });
    gPicking = 0;
    rn([this] { com::checked(this->EventSwitch)->EventsEnabled(false); });
    SectionListsReady = true;
  }

  void UserForm_Layout() override { LayoutOnce(*this, LayoutDone); }

  void UserForm_QueryClose(int16_t&, int16_t) override {
    if (!Conn || (gFirstSide == 0 && gSecondSide == 0)) return;
    const auto [first, second] = form().curvedSolvers();
    ClearSolversOfOtherPairs(*Conn, {first, second});
  }

  void UserForm_Terminate() override {
    this->releaseKeyTimer();
    form().keyTimerReleased();
    dialogs::EndOfDialog(
        *this, DefNewPending,
        [this] {
          Translator.reset();
          StructServ.reset();
          DialogAux.reset();
          TemplateServ.reset();
        },
        &Form::endCommand);
  }

  void showAgain() {
    if (gAMacroMode != 0)
      com::checked(com::checked(Conn)->interf)->ShowDialog(this->shared_from_this());
    else
      this->Show(forms::vbModal);
  }

  void boltSettings(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt) {
    auto self = this->enterCall();
    dialogs::HostDialogAndBack(*this, [&] { com::checked(bolt)->ShowSettingsDialog(); }, [this] { showAgain(); });
  }

  // The dialog bound to the type's templates (the service may hand back a connection object of its own, which the
  // dialog then uses, and it gives the dialog its event switch), and the connection's members: the picked pair, or
  // the members of the connection being edited, read through `structure`.
  void bindTemplatesAndMembers(const char* templateKey, host::BoltDefinitionList bolts,
                               const std::shared_ptr<host::ZeLMStructureService>& structure) {
    TemplateServ = com::checked(gMacroEnv)->TemplateService();
    forms::ComboBox* templateCombo = Tmpl_cbo;
    forms::CommandButton* databaseButton = DB_btn;
    forms::CommandButton* saveButton = SaveAsTmpl_btn;
    std::shared_ptr<Connection> handed = Conn;
    com::checked(TemplateServ)
        ->BindDialog(templateKey, Conn->param, bolts, templateCombo, databaseButton, saveButton, handed);
    if (handed) Conn = handed;
    this->EventSwitch = TemplateServ->EventSwitch();
    TemplateServ->RegisterForm(this->shared_from_this());
    Conn->IDmaster = gFirstPickId;
    Conn->IdSlave = gSecondPickId;
    UpdateFam();
    if (gEditExisting != 0) {
      Conn->idc = gSelConnId;
      Conn->IDmaster = com::checked(structure)->MemberOfConnection(Conn->idc, 0);
      Conn->IdSlave = structure->MemberOfConnection(Conn->idc, 1);
    }
  }

  // The bolt sets' design-code options as the opening sets them: the column's never, the beam's unless the code is
  // CM 66.
  void boltSetOptions(std::initializer_list<std::pair<std::shared_ptr<host::ZeLMBoltDefinition>, bool>> sets) {
    for (const auto& [bolt, beam] : sets) {
      bolt->DesignCodeOption(beam && gCM66 == 0);
      bolt->Apply();
    }
  }

  // What the opening shows once the fields are bound: the hole ranges and the material list where the type has
  // stored defaults or a connection is edited, the dimension snapshot (`snapshot`), the set's values in the fields;
  // welded to the column, a beam bolt set (of `beamSets`) whose bolt data field is empty takes no design-code option.
  // True when the type has stored defaults.
  bool showStoredValues(const std::shared_ptr<host::ZeLMStructureService>& structure, host::ZeLMFormParamSet& set,
                        const std::function<void()>& snapshot,
                        std::initializer_list<std::pair<std::shared_ptr<host::ZeLMBoltDefinition>, forms::TextBox*>>
                            beamSets) {
    const bool storedDefaults = common::OpensOnStoredDefaults(*com::checked(Conn->DefServ));
    if (storedDefaults || gEditExisting != 0) {
      Conn->SetHoleDiamRange();
      structure->FillMaterialCombo(cboMaterial, 2);
    }
    snapshot();
    set.TransferValues(0);
    if (gCM66 == 0 && Conn->ctWeldCol->Value().toBool()) {
      for (const auto& [bolt, data] : beamSets) {
        if (!data->Text().empty()) continue;
        bolt->DesignCodeOption(false);
        bolt->Apply();
      }
    }
    if (!storedDefaults && gEditExisting == 0) structure->FillMaterialCombo(cboMaterial, 2);
    return storedDefaults;
  }

 private:
  Form& form() { return static_cast<Form&>(*this); }
  static bool& createRestart() {
    static thread_local bool pending = false;
    return pending;
  }
};

}  // namespace tarnovell::column_cleat
