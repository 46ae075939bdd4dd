#pragma once
// The frame every stiffener connection dialog shares, on top of the shared dialog base: the life cycle (loaded flag,
// stored position or 200/200, translation, events off until activation, the End procedure on termination of an
// asynchronous command unless Define new is pending, the z-order once when modal), the command buttons (Apply, OK,
// Close, Help, Define new), the buttons that hand the screen to the host and take it back (bolt Settings, section
// Database, Match properties with the events off, Hide), the refill of the angle section list with error 12, the
// member pre-check and the unit step. What differs between the types is data: the form's name, the type (its End
// procedure and its Create), the section codes its list accepts.
//
//   class frmConStifAngXyz : public StiffenerDialog<frmConStifAngXyz, clZELM_ConStifAngXyz> { ... };
//
// The frame's command buttons are the base's (T looks them up with takeFrameButtons and wires them with
// wireFrameButtons; a btnDatabase or btnSettingsF of T's own is wired too), and so are the fields every stiffener
// form has (the template list, material, bolt combos and data, hole, site options, pages). T needs the control
// cboTypAng, a static IsAngleSectionType(int16_t) and a static kNoSectionRaises (an empty pool raises error 12 for
// the command's end to report, or prompts it). C needs the connection class's members param,
// DefServ, bolt, struct_, geom, idc, ctBoltData, onApply, onOk and MatchProperties. A type whose class names its bolt
// sets otherwise gives T::boltSetOf(int) instead of `bolt` (and `BoltF`), and one without `idc` rebinds its bolt
// combos after Match properties itself. The bolt combo and hole spin handlers share takeBoltDiameter, takeBoltGrade
// and stepHoleDiameter.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/DialogOpening.h"
#include "common/dialog/BoundsAllowed.h"
#include "common/dialog/FieldBounds.h"
#include "common/dialog/FieldRanges.h"
#include "common/dialog/FlagOnExit.h"
#include "common/dialog/GenerateFromDialog.h"
#include "common/dialog/ProposedFigure.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "host/ZeLMTranslator.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ConnectionTypeTable.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stiffener_connection/StiffenerConnectionBase.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace quistorben {

template <class T, class C>
class StiffenerDialog : public common::ConnectionDialog<T> {
 public:
  using Base = common::ConnectionDialog<T>;

  StiffenerDialog(const char* formName, StiffenerType type) : Base(formName), formName_(formName), type_(type) {}

  // ---- public members ----
  std::shared_ptr<C> Conn;
  com::Variant uniPVEX;  // the drawing's "MEASUREMENT": 0 imperial
  int16_t uniPrec = 0, uniPrecTh = 0;
  std::shared_ptr<host::ZeLMTranslator> Translator;
  std::shared_ptr<host::ZeLMTemplateService> TemplateServ;
  int16_t DefNewPending = 0;
  int16_t LayoutDone = 0;
  // The bounds the dialog sets on its fields, set through here so that Apply and OK name the one a value passes.
  common::FieldBounds fieldBounds;

  bool imperial() const { return common::InchesMeasurement(uniPVEX); }

  // Define new in a synchronous command: the next Create runs once the dialog's modal show has ended. Taking the
  // request clears it.
  static bool takeCreateRestart() { return std::exchange(createRestart(), false); }

  // The class's check of the members (StiffenerMembersQualify: local z axes parallel either way, the secondary
  // beam's end meeting the main beam) on the picks; ids 0 pass unread. A refused pair prints error 1.
  bool StifPreGen(int32_t& IDM, int32_t& IDS) {
    if (IDM == 0 || IDS == 0) return true;
    return StiffenerMembersQualify(*com::checked(com::checked(Conn)->geom), *com::checked(Conn->struct_), IDM, IDS,
                                   LargestPlanTurn<C>());
  }

  // The opening's pre-check of the members (see StifPreGen): the picks, or for a Modify the stored connection's
  // members, checked as Update checks them; a refused pair closes the dialog, false then. Unchecked, a Modify + OK
  // built on a sloped secondary beam what Update refuses, and the Update after it refused that connection.
  bool picksAccepted() {
    int32_t first = gFirstPickId, second = gSecondPickId;
    if (gEditExisting != 0) {
      host::ZeLMStructureService& structure = *com::checked(com::checked(Conn)->struct_);
      first = structure.MemberOfConnection(gSelConnId, 0);
      second = structure.MemberOfConnection(gSelConnId, 1);
    }
    if (StifPreGen(first, second)) return true;
    forms::Unload(*this);
    return false;
  }

  // Reads the drawing's unit system and sets the display precision to match (2 imperial, 0 metric): true when
  // imperial.
  bool readUnits() {
    uniPVEX = common::DrawingMeasurement();
    uniPrec = common::LengthDecimals(imperial());
    return imperial();
  }

  // Turns the dialog's events off until the guard goes, for a recount that writes many fields whose handlers must
  // not run: the events come back on however the recount ends.
  struct EventsOffGuard {
    std::shared_ptr<host::ZeLMEventSwitch> gate;
    ~EventsOffGuard() {
      if (gate) gate->EventsEnabled(true);
    }
  };
  [[nodiscard]] EventsOffGuard eventsOffUntilDone() {
    com::checked(this->EventSwitch)->EventsEnabled(false);
    return EventsOffGuard{this->EventSwitch};
  }

  // The opening of a type that opens by the drawing's units alone: `openByUnits` with T::kFineImperialThickness.
  void initForm() { openByUnits(T::kFineImperialThickness); }
  // The binding of each unit system: T's openDialog.
  void initFormMetric() { derived().openDialog(false); }
  void initFormImperial() { derived().openDialog(true); }

  // The opening: a refused pair of picks closes the dialog; otherwise the binding of the drawing's unit system
  // (imperial shows plate thicknesses to five decimals when `fineImperialThickness`).
  void openByUnits(bool fineImperialThickness) {
    auto self = this->enterCall();
    if (!picksAccepted()) return;
    if (readUnits()) {
      if (fineImperialThickness) uniPrecTh = 5;
      derived().initFormImperial();
    } else {
      derived().initFormMetric();
    }
  }

  // The members and connection the dialog opens on: the two picks, or for a Modify the selected connection's members
  // and point, read through `structure`.
  void takeOpeningMembers(host::ZeLMStructureService& structure) {
    C& c = *Conn;
    c.IDmaster = gFirstPickId;
    c.IdSlave = gSecondPickId;
    if (gEditExisting != 0) {
      c.idc = gSelConnId;
      c.IDmaster = structure.MemberOfConnection(c.idc, 0);
      c.IdSlave = structure.MemberOfConnection(c.idc, 1);
      c.OriPnt = structure.ConnectionPoint(c.idc);
    }
  }

  // Binds the dialog's set and bolt sets to the template controls under `name` (the service may hand back another
  // connection object, which then takes Conn's place), runs `afterBind`, and takes the dialog's events switch from
  // the service, which keeps the form.
  void bindTemplate(const char* name, std::shared_ptr<host::ZeLMFormParamSet>& set, host::BoltDefinitionList bolts,
                    const std::function<void()>& afterBind = {}) {
    TemplateServ = com::checked(gMacroEnv)->TemplateService();
    T& d = derived();
    forms::ComboBox* templateCombo = d.Tmpl_cbo;
    forms::CommandButton* databaseButton = d.DB_btn;
    forms::CommandButton* saveButton = d.SaveAsTmpl_btn;
    com::checked(TemplateServ)->BindDialog(name, set, bolts, templateCombo, databaseButton, saveButton, Conn);
    com::checked(Conn);
    if (afterBind) afterBind();
    this->EventSwitch = TemplateServ->EventSwitch();
    TemplateServ->RegisterForm(this->shared_from_this());
  }

  // Refills the angle section list with the host's sections of the type's codes, keeping the choice when it is
  // still listed: 0 when sections were listed, 1 when the pool holds none (error 12 raised and pending).
  int16_t SecUpdate() {
    auto self = this->enterCall();
    T& d = derived();
    bool added = false;
    {
      com::ResumeNext rn;
      std::shared_ptr<host::DorvNameList> list;
      rn.get(list, [] { return com::checked(gObjDorv)->NameList(); });
      common::FlagOnExit<int16_t> ready(SecListReady, 0, -1);
      int32_t count = 0;
      rn.get(count, [&] { return com::checked(list)->Count(); });
      std::string remembered;
      if (d.cboTypAng->ListCount() > 0) remembered = d.cboTypAng->Text();
      rn([&] { d.cboTypAng->Clear(); });
      for (int32_t i = 0; i < count; ++i) {
        int16_t code = 0;
        if (!rn.get(code, [&] { return list->SectionTypeCode(i); })) continue;
        if (!T::IsAngleSectionType(code)) continue;
        rn([&] {
          d.cboTypAng->AddItem(list->Name(i));
          added = true;
        });
      }
      // The list is ready again before the choice below runs the section handler.
      SecListReady = -1;
      if (d.cboTypAng->ListCount() > 0) {
        if (!remembered.empty() && d.cboTypAng->findItem(remembered) >= 0)
          rn([&] { d.cboTypAng->setText(remembered); });
        else
          rn([&] { d.cboTypAng->setListIndex(0); });
      }
    }
    if (added) {
      common::frmErrors::instance()->CheckError(this->shared_from_this());
      return 0;
    }
    // Left pending (not thrown past the caller, which ends the command), so the command's end reports it.
    if (T::kNoSectionRaises) {
      try {
        common::frmErrors::instance()->CallError(12);
      } catch (...) {
        com::Err().set(com::ComError::fromException(std::current_exception()));
      }
    } else
      common::frmErrors::instance()->CallErrorPrompt(12);
    return 1;
  }

  // A millimetre quantity in the dialog's units, rounded for display (halves to even).
  double uni(double v, bool isM) const { return common::DefaultLengthInDrawingUnits(v, isM, imperial()); }

  // The material list: the host's materials of a kind (2 profiles, 1 plates). A new connection whose material names
  // none of them (the binding's 0 or empty text, shown before the list existed, or stored defaults saved with it)
  // takes the host's default material of the kind into its parameter, so that what the list shows is what is built
  // and saved. An edited connection keeps the material it was built with.
  void fillMaterialList(host::ZeLMStructureService& structure, host::ZeLMParamValue& material, int32_t kind) {
    structure.FillMaterialCombo(cboMaterial, static_cast<int16_t>(kind));
    if (gEditExisting != 0 || cboMaterial->findItem(material.Value().toString()) >= 0) return;
    material.Text(com::Variant(kind == 2 ? structure.DefaultProfileMaterial() : structure.DefaultPlateMaterial()));
  }

  // ---- command buttons ----
  void BtnApply_Click() { generate(host::ZelkAMacro::cmdApply, false); }
  void btnOK_Click() { generate(host::ZelkAMacro::cmdOK, true); }
  void btnClose_Click() { forms::Unload(*this); }
  void btnHelp_Click() {
    com::ResumeNext rn;
    rn([this] { com::checked(gMacroEnv)->ShowHelp(this->HelpContextID(), "", 100); });
  }
  void btnDefNew_Click() {
    auto self = this->enterCall();
    // The type's defaults never take a value the code cannot hold: such a definition is refused, the dialog stays.
    if (!common::FieldsAllowed(*this, fieldRows()) || !holesAllowed()) return;
    const int16_t wasEditing = gEditExisting;
    gEditExisting = 0;
    DefNewPending = -1;
    gPicking = -1;
    auto conn = Conn;
    try {
      // What the fields show is what the user defines: take it first (unvalidated, as it stands).
      com::checked(conn->param)->TransferValues(-1);
      com::checked(conn->DefServ)->SaveParameterSet(conn->param);
      conn->DefServ->SaveBoltDefinition(boltSet(0), 0, 0);
      // A type with a second bolt set (the flange bolt) keeps its defaults at index 1.
      if (auto second = boltSet(1)) conn->DefServ->SaveBoltDefinition(second, 1, 0);
    } catch (...) {
      // Nothing was defined: the dialog stays open as it was, the flags as before, the failure reported.
      gEditExisting = wasEditing;
      DefNewPending = 0;
      gPicking = 0;
      // Kept apart from the pending error, which the resume-next scope below would clear unheard; said on the
      // command line, as the registry's check would close the dialog.
      const com::ComError e = com::ComError::fromException(std::current_exception());
      com::ResumeNext rn;
      rn([&] { common::frmErrors::instance()->SendStr(e.description()); });
      return;
    }
    forms::Unload(*this);
    if (gAMacroMode != 0)
      com::checked(gMacroCookie)->PostCommand(host::ZelkAMacro::cmdDefNew);
    else
      createRestart() = true;
  }
  void btnSettings_Click() {
    handOver([this] { com::checked(boltSet(0))->ShowSettingsDialog(); });
  }
  // The settings of a second bolt set (the flange bolt), for the types that have one.
  void btnSettingsF_Click() {
    handOver([this] { com::checked(boltSet(1))->ShowSettingsDialog(); });
  }
  void btnDatabase_Click() {
    handOver([this] {
      com::checked(Conn->struct_)->OpenSectionDatabase();
      // An empty pool after the database leaves the dialog open with an empty list: the error is shown, not left
      // pending for the next check to close the dialog with.
      if (SecUpdate() == 1 && com::Err().pending()) {
        const std::string description = com::Err().Description;
        com::Err().Clear();
        common::frmErrors::instance()->SendStr(description);
      }
    });
  }
  void btnMatchProp_Click() {
    auto self = this->enterCall();
    T& d = derived();
    gPicking = -1;
    this->Hide();
    com::checked(this->EventSwitch)->EventsEnabled(false);
    bool failed = false;
    try {
      auto strings = common::frmStrings::instance();
      com::checked(Conn)->MatchProperties(strings->text("lblSelCon"), strings->text("lblErrNotCon"),
                                          strings->text("lblErrTypBBW"));
      // A connection class that rebinds the combos itself, through the dialog's call-back, has no `idc` here.
      if constexpr (requires { Conn->idc; }) {
        int32_t idc = Conn->idc;
        Conn->bolt->BindCombos(d.cboBoltDiam, d.cboGrade, Conn->ctBoltData->Value().toString(), Conn->struct_, idc,
                               1, boltComboCodes());
        if constexpr (requires { d.cboBoltDiamF; Conn->BoltF; })
          Conn->BoltF->BindCombos(d.cboBoltDiamF, d.cboGradeF, Conn->ctBoltDataF->Value().toString(), Conn->struct_,
                                  idc, 1, com::Variant(int16_t{2}));
      }
    } catch (...) {
      // The dialog must come back usable: report the failure, switch the events on and show the dialog again.
      failed = true;
      const com::ComError e = com::ComError::fromException(std::current_exception());
      com::ResumeNext rn;
      rn([&] { common::frmErrors::instance()->SendStr(e.description()); });
    }
    if (this->EventSwitch) this->EventSwitch->EventsEnabled(true);
    gPicking = 0;
    if (!this->isLoaded()) return;
    if (failed) {
      com::ResumeNext rn;
      rn([this] { showForCommand(); });
    } else {
      showForCommand();
    }
  }
  void CommandButton1_Click() {
    auto self = this->enterCall();
    auto interaction = com::checked(gMacroEnv)->NewInteractionService();
    gPicking = -1;
    // The prompt is handed back however the host's hide ends.
    common::FlagOnExit<int16_t> back(gPicking, 0);
    int16_t asyncMode = gAMacroMode;
    try {
      com::checked(interaction)
          ->HideUntilEscape(this->shared_from_this(), common::frmStrings::instance()->text("hide_str"), asyncMode);
    } catch (...) {
      // A failed hide leaves no hidden dialog behind.
      com::ResumeNext rn;
      if (this->isLoaded() && !this->Visible()) rn([this] { showForCommand(); });
      throw;
    }
  }

  // The frame's command buttons, every stiffener form has them (found by takeFrameButtons). The section Database
  // and the second bolt set's Settings are the types' own.
  forms::CommandButton *BtnApply = nullptr, *btnOK = nullptr, *btnClose = nullptr, *btnHelp = nullptr,
                       *CommandButton1 = nullptr, *btnDefNew = nullptr, *btnMatchProp = nullptr,
                       *SaveAsTmpl_btn = nullptr, *DB_btn = nullptr, *btnSettings = nullptr;
  // The fields every stiffener form has beside them (found by takeFrameButtons too): the template list, the
  // material, the bolt set's combos and data, the hole, the site options and the pages.
  forms::ComboBox *Tmpl_cbo = nullptr, *cboMaterial = nullptr, *cboBoltDiam = nullptr, *cboGrade = nullptr;
  forms::OptionButton *optBolted = nullptr, *optWelded = nullptr;
  forms::MultiPage* MultiPage1 = nullptr;
  forms::TextBox *txtBoltData = nullptr, *txtHoleDiam = nullptr;

  // ---- the angle gap a type proposes (T's txtAngGap, cboTypAng and optRight; C's ctAngGap and LeastAngleGap) ----
  // On a secondary beam turned in plan the angle's start stands square to the beam, and on the acute side a gap too
  // short leaves the angle's outstanding leg in the main web. A new connection's dialog proposes the least gap that
  // clears the angle chosen on its side (`stiffener_values::ProposedAngleGap`, from the gap bound), and proposes it
  // again when the user chooses another angle section or moves the angle to the other side, until the user types a
  // gap (`common::ProposedFigure`); Apply and OK judge a typed gap.
  // A new connection's opening, once the gap, the angle section and its side are bound: the gap bound (its default
  // or the stored defaults') is the usual gap, raised where it would leave the angle in the main web.
  void proposeAngleGap() {
    if (gEditExisting != 0) return;
    usualAngleGap_ = com::checked(Conn->ctAngGap)->NumericValue();
    writeAngleGapProposal();
  }
  // The end of a new connection's opening: the gap shown is the dialog's proposal and follows from now on.
  void angleGapShown() {
    if (gEditExisting == 0) angleGap_.proposing(*derived().txtAngGap);
  }
  // The angle section changed by the user's hand (its handler calls this with the events on).
  void followAngleGap() {
    angleGap_.follow(*derived().txtAngGap, [this] { writeAngleGapProposal(); });
    // What T proposes from the gap follows it.
    if constexpr (requires(T& t) { t.angleGapFollowed(); }) derived().angleGapFollowed();
  }
  // The angle moved to the other side of the secondary web (T's optLeft and optRight): the gap proposed follows.
  void wireAngleGapProposal() {
    T& d = derived();
    for (forms::OptionButton* side : {d.optLeft, d.optRight})
      side->Click = [this] {
        if (this->eventsOn()) followAngleGap();
      };
  }

  // The section list is being refilled: its handler does nothing meanwhile (-1 ready).
  int16_t SecListReady = -1;

  // ---- the bolt combos and the hole spin, alike in every stiffener dialog ----
  // A diameter combo: once its bolt set is bound, the parameter takes the combo's value and the set its diameter.
  // False, and nothing done, while the set is not bound yet (the combos are being filled).
  static bool takeBoltDiameter(host::ZeLMBoltDefinition& bolt, host::ZeLMParamValue& diameter) {
    if (!bolt.IsBound()) return false;
    diameter.FromControl(true);
    bolt.Diameter(diameter.NumericValue());
    return true;
  }
  // A grade combo: once its bolt set is bound, the set takes the grade shown; through the combo's parameter when
  // the dialog binds one to it (taken from the combo first).
  static void takeBoltGrade(host::ZeLMBoltDefinition& bolt, forms::ComboBox& combo,
                            host::ZeLMParamValue* grade = nullptr) {
    if (!bolt.IsBound()) return;
    if (grade) {
      grade->FromControl(true);
      bolt.Grade(grade->Value().toString());
    } else {
      bolt.Grade(combo.Text());
    }
  }
  // The hole spin: one step of a millimetre (or its inch equivalent) up (+1) or down (−1).
  void stepHoleDiameter(host::ZeLMParamValue& hole, int direction) {
    hole.FromControl(true);
    hole.SetNumericValue(com::Variant(hole.NumericValue() + direction * uni(1, true)), -1);
    hole.FromControl(false);
  }

 protected:
  // The fields Apply, OK and Define new check: the connection class's table of the values it generates from, so the
  // dialog and the dialog-less commands refuse alike.
  static const std::vector<common::FieldRangeRow>& fieldRows() {
    static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(C::valueRanges());
    return rows;
  }

  // Apply and OK: nothing is built from a field the code cannot hold ("Incorrect data" with its caption and range
  // printed), nor from a hole smaller than its bolt (the class's `holes()`, as its stored set is checked). Bolts that
  // would lie off the plates they hold are refused the same way: a type that lays lines of bolts gives
  // `refusedBoltLayout()`, its connection class's check fed from the text boxes. True when every field can be built;
  // a refused Apply or OK leaves the dialog open with the user's values (`common::GenerateIfAllowed`).
  bool fieldsBuildable() {
    return common::FieldsAllowed(*this, fieldRows()) && holesAllowed() && !boltLayoutRefused() && boundsAllowed();
  }
  // Last, the bounds the dialog set on its fields (`fieldBounds`): the host's validation would refuse a value past
  // one with a bare "Incorrect data" and nothing built; refused here, the words name the field and its bound.
  bool boundsAllowed() {
    return common::BoundsAllowed(*this, *com::checked(Conn), C::valueRanges(), fieldBounds);
  }
  bool holesAllowed() {
    if constexpr (requires { C::holes(); }) {
      C& c = *com::checked(Conn);
      for (const auto& h : C::holes()) {
        const auto& hole = c.*(h.hole);
        const auto& bolt = c.*(h.bolt);
        if (!hole || !bolt) continue;
        const char* control = nullptr;
        for (const auto& row : C::valueRanges())
          if (row.value == h.hole) control = row.control;
        if (!control) continue;
        double diameter = 0;
        try {
          diameter = bolt->NumericValue();
        } catch (...) {
          // A host failure, not the user's value: reported as the dialog's failures are, and nothing is built.
          common::ReportFailure(com::ComError::fromException(std::current_exception()), this->shared_from_this());
          return false;
        }
        if (!common::HolesAllowed(*this, {{control, diameter}}, fieldRows())) return false;
      }
    }
    return true;
  }
  bool boltLayoutRefused() {
    if constexpr (requires(T& d) { d.refusedBoltLayout(); }) {
      try {
        if (auto refusal = derived().refusedBoltLayout()) {
          common::PrintIncorrectData(*refusal);
          return true;
        }
      } catch (...) {
        // The layout is read through the host (spacing lists, section extents): a failure there is reported as
        // any, and nothing is built.
        common::ReportFailure(com::ComError::fromException(std::current_exception()), this->shared_from_this());
        return true;
      }
    }
    return false;
  }

  // Binds the controls (`bind`, run with the connection's set attached to the type's stored defaults). Stored
  // defaults the dialog cannot use for a new connection give way to the binding's own defaults, said once on the
  // command line (`bind` then runs again). Answers whether the stored defaults' values are in use.
  bool bindOnUsableDefaults(const std::function<void()>& bind) {
    return common::BindOnUsableDefaults(*this, fieldRows(), *com::checked(Conn->param), Conn->DefServ, gEditExisting,
                                        bind);
  }

  // ---- the pages and fields the site options switch ----
  // A page of the form's multi-page: enabled and shown, or disabled and hidden.
  void showPage(int index, bool shown) {
    forms::Page& p = derived().MultiPage1->Pages(index);
    p.setEnabled(shown);
    p.setVisible(shown);
  }
  // A field: white and enabled (1 or true), grey and disabled (0 or false), or left as it is (−1).
  static void switchField(forms::Control& c, int state) {
    if (state < 0) return;
    c.setBackColor(state ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    c.setEnabled(state != 0);
  }

  // The connection's bolt sets by their defaults index: 0 `bolt`, 1 `BoltF` (null when the type has none). A type
  // whose connection names them otherwise gives `boltSetOf(index)`.
  std::shared_ptr<host::ZeLMBoltDefinition> boltSet(int index) {
    if constexpr (requires(T& d) { d.boltSetOf(index); }) {
      return derived().boltSetOf(index);
    } else {
      if (index == 0) return com::checked(Conn)->bolt;
      if constexpr (requires { Conn->BoltF; }) return index == 1 ? Conn->BoltF : nullptr;
      return nullptr;
    }
  }

  // The bolt combos' list codes.
  static com::Variant boltComboCodes() {
    return com::Variant(com::SafeArray::ofVariants({com::Variant(int16_t{2}), com::Variant(int16_t{3})}));
  }

  // Wires the angle and bolt fields of a plate-and-angle form (StiffenerPlateAngleFields) to T's handlers of the
  // same names, and the bolt count's spin to its text box.
  void wirePlateAngleFields() {
    T& d = derived();
    this->on(d.txtUpOff->Change, &T::txtUpOff_Change);
    this->on(d.txtLowOff->Change, &T::txtLowOff_Change);
    this->on(d.txtLenAng->Change, &T::txtLenAng_Change);
    this->on(d.txtColEdgeL->Change, &T::txtColEdgeL_Change);
    this->on(d.txtColEdgeR->Change, &T::txtColEdgeR_Change);
    this->on(d.txtRowEdgeT->Change, &T::txtRowEdgeT_Change);
    this->on(d.txtRowEdgeB->Change, &T::txtRowEdgeB_Change);
    this->on(d.txtRows->Change, &T::txtRows_Change);
    wireSectionAndBoltCombos();
    common::spinsBoltCount(*d.spnRows, *d.txtRows);
  }

  // Wires the angle section list and the bolt combos (and the second bolt set's, where T has them) to T's handlers
  // of the same names.
  void wireSectionAndBoltCombos() {
    T& d = derived();
    this->on(d.cboTypAng->Change, &T::cboTypAng_Change);
    this->on(d.cboBoltDiam->Change, &T::cboBoltDiam_Change);
    this->on(d.cboGrade->Change, &T::cboGrade_Change);
    if constexpr (requires { d.cboBoltDiamF; }) {
      this->on(d.cboBoltDiamF->Change, &T::cboBoltDiamF_Change);
      this->on(d.cboGradeF->Change, &T::cboGradeF_Change);
    }
  }

  // Finds the frame's command buttons, and the fields every stiffener form has, among the controls it has built.
  void takeFrameButtons() {
    this->lookup(BtnApply, "BtnApply");
    this->lookup(btnOK, "btnOK");
    this->lookup(btnClose, "btnClose");
    this->lookup(btnHelp, "btnHelp");
    this->lookup(CommandButton1, "CommandButton1");
    this->lookup(btnDefNew, "btnDefNew");
    this->lookup(btnMatchProp, "btnMatchProp");
    this->lookup(SaveAsTmpl_btn, "SaveAsTmpl_btn");
    this->lookup(DB_btn, "DB_btn");
    this->lookup(btnSettings, "btnSettings");
    this->lookup(Tmpl_cbo, "Tmpl_cbo");
    this->lookup(cboMaterial, "cboMaterial");
    this->lookup(cboBoltDiam, "cboBoltDiam");
    this->lookup(cboGrade, "cboGrade");
    this->lookup(optBolted, "optBolted");
    this->lookup(optWelded, "optWelded");
    this->lookup(MultiPage1, "MultiPage1");
    this->lookup(txtBoltData, "txtBoltData");
    this->lookup(txtHoleDiam, "txtHoleDiam");
  }

  // Wires the frame's command buttons to their handlers, the type's own where it has them (BFCF's Apply and OK,
  // BBW's Match properties). The second bolt set's Settings and the section Database only where the form has them.
  void wireFrameButtons() {
    T& d = derived();
    BtnApply->Click = [this] { derived().BtnApply_Click(); };
    btnOK->Click = [this] { derived().btnOK_Click(); };
    btnClose->Click = [this] { derived().btnClose_Click(); };
    btnHelp->Click = [this] { derived().btnHelp_Click(); };
    btnDefNew->Click = [this] { derived().btnDefNew_Click(); };
    btnMatchProp->Click = [this] { derived().btnMatchProp_Click(); };
    btnSettings->Click = [this] { derived().btnSettings_Click(); };
    if constexpr (requires { d.btnSettingsF; }) d.btnSettingsF->Click = [this] { derived().btnSettingsF_Click(); };
    if constexpr (requires { d.btnDatabase; }) d.btnDatabase->Click = [this] { derived().btnDatabase_Click(); };
    CommandButton1->Click = [this] { derived().CommandButton1_Click(); };
  }

  // The frame's layout and termination, for the types that add nothing to them.
  void UserForm_Layout() override { layoutFrame(); }
  void UserForm_Terminate() override { terminateFrame(); }

  // Life cycle pieces the dialog's own events call.
  void initializeFrame() {
    fieldBounds.clear();
    common::OpenAtStoredPosition(*this, Translator, "Quistorben", formName_);
    com::ResumeNext rn;
    rn.get(this->EventSwitch, [] { return com::checked(gMacroEnv)->NewEventSwitch(); });
    rn([this] { Conn = std::make_shared<C>(); });
    gPicking = 0;
    rn([this] { com::checked(this->EventSwitch)->EventsEnabled(false); });
  }
  void layoutFrame() {
    com::ResumeNext rn;
    if (gAMacroMode == 0 && LayoutDone == 0) {
      rn([this] { this->ZOrder(); });
      LayoutDone = -1;
    }
  }
  void terminateFrame() {
    gDialogLoaded = 0;
    com::ResumeNext rn;
    rn([this] { com::checked(gMacroEnv)->StoreDialogPosition(this->Left(), this->Top()); });
    Conn.reset();
    Translator.reset();
    TemplateServ.reset();
    if (gAMacroMode != 0 && DefNewPending == 0) rn([this] { Start::End(type_); });
    DefNewPending = 0;
    this->EventSwitch.reset();
  }
  // Shows the dialog as the command runs: modeless through the picker in an asynchronous command, modal otherwise.
  void showForCommand() {
    if (gAMacroMode != 0)
      com::checked(gPicker)->ShowDialog(this->shared_from_this());
    else
      this->Show(forms::vbModal);
  }

 private:
  T& derived() { return static_cast<T&>(*this); }
  static bool& createRestart() {
    static thread_local bool restart = false;
    return restart;
  }

  // Apply and OK: the shared routine, so a failed generation is taken back as one step of the command (the
  // stiffener generations pass no host failure over in their normal course: one passed over fails the step too).
  void generate(int32_t command, bool ok) {
    common::GenerateIfAllowed(*this, [this](bool) { return fieldsBuildable(); }, command, ok, gAMacroMode != 0,
                              gMacroCookie, true);
  }

  // A host dialog: hide, act (failures skipped), show again.
  template <class F>
  void handOver(F action) {
    auto self = this->enterCall();
    com::ResumeNext rn;
    gPicking = -1;
    rn([this] { this->Hide(); });
    rn(action);
    gPicking = 0;
    rn([this] { showForCommand(); });
  }

  void writeAngleGapProposal() {
    T& d = derived();
    host::ZeLMParamValue& gap = *com::checked(Conn->ctAngGap);
    const double least = Conn->LeastAngleGap(d.cboTypAng->Text(), !d.optRight->isSelected());
    const double proposed = stiffener_values::ProposedAngleGap(usualAngleGap_, least, uniPrec);
    if (proposed != gap.NumericValue()) gap.SetNumericValue(com::Variant(proposed), uniPrec);
  }

  const char* formName_;
  StiffenerType type_;
  double usualAngleGap_ = 0;
  common::ProposedFigure angleGap_;
};

}  // namespace quistorben
