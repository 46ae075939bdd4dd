// The dialog's life: creation, the entry from the Create and Modify drivers, activation, layout, termination, and the
// full refresh that brings switches, visibility and fields into agreement with the connection's values.
#include "tarnovell/bcw2/frmConAngBCW2.h"

#include <vector>

#include "common/DrawingUnits.h"
#include "common/dialog/EventsOffScope.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTemplateService.h"
#include "host/ZeLMTranslator.h"
#include "host/PvexDocument.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"
#include "tarnovell/dialogs/DialogReturn.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

frmConAngBCW2::frmConAngBCW2() : ConnectionDialog("frmConAngBCW2") {
  setCaption("Connection - Clip angles - Beam/Column web - double sided");
  buildControls(bcw2ControlTable());
  wireEvents();
}

frmConAngBCW2::~frmConAngBCW2() = default;

void frmConAngBCW2::UserForm_Initialize() {
  com::ResumeNext rn;
  rn.get(lang, [] { return checked(gMacroEnv)->Translator(); });
  rn([this] { setTag(checked(lang)->TranslateForm("Tarnovell", shared_from_this(), "frmConAngBCW2", Tag(), "ZELM")); });
  rn([this] {
    Conn = std::make_shared<clZELM_ConAngBCW2>();
    Conn->Dialog = this;
  });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  rn.get(TS, [] { return checked(gMacroEnv)->TemplateService(); });
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  gDialogLoaded = -1;
  rn.get(uniMeasurement, [] { return common::DrawingMeasurement(); });
  // A unit setting that cannot be compared counts as inches.
  uniPrecForm = common::LengthDecimals(true);
  rn([this] { uniPrecForm = common::LengthDecimals(common::InchesMeasurement(uniMeasurement)); });
  rn([this] {
    host::BoltDefinitionList bolts{Conn->BoltW1, Conn->BoltW2, Conn->BoltF1, Conn->BoltF2, Conn->BoltC};
    std::shared_ptr<host::ZeLMFormParamSet> set = checked(Conn)->param;
    forms::ComboBox* templates = &ctl<forms::ComboBox>("Tmpl_cbo");
    forms::CommandButton* database = &ctl<forms::CommandButton>("DB_btn");
    forms::CommandButton* saveAs = &ctl<forms::CommandButton>("SaveAsTmpl_btn");
    // The connection object is no COM object of the host's: the service keeps the binding without it.
    std::shared_ptr<com::Object> handed;
    checked(TS)->BindDialog("TarnovellBCW2", set, bolts, templates, database, saveAs, handed);
  });
  // One events switch for the dialog and its template service from here on.
  rn([this] {
    checked(TS)->EventSwitch(EventSwitch);
    checked(EventSwitch)->EventsEnabled(false);
  });
  rn([this] { checked(TS)->RegisterForm(shared_from_this()); });
  bRecountOn = -1;
}

bool frmConAngBCW2::StartConAngBCW2() {
  auto self = enterCall();
  com::ResumeNext rn;
  auto& conn = *checked(Conn);
  if (gEditExisting != 0) {
    conn.IdConnection = gBCW2Roles.current.ConnectionId;
    rn([&] { findBCW2Members(conn.IdConnection); });
  }
  bool accepted = false;
  rn.get(accepted, [&] { return conn.PreGenerate(); });
  if (!accepted) return false;
  // Stored defaults the dialog cannot use give way to the binding's own defaults, said once on the command line.
  rn([&] { conn.InitUnits(); });
  bool bound = false;
  rn([&] {
    common::BindOnUsableDefaults(*this, fieldRanges(), *checked(conn.param), conn.DefServ, gEditExisting, [&] {
      bound = true;
      conn.BindInUnits();
    });
  });
  // Defaults the host could not attach leave the controls to be bound all the same, on the binding's own values.
  if (!bound) rn([&] { conn.BindInUnits(); });
  RepairSelections(false);
  clearWorkingFlags(true);
  rn([this] { RefreshDialog(); });
  rn([this] { checked(EventSwitch)->EventsEnabled(true); });
  if (gAMacroMode != 0)
    rn([this] { checked(gPicker)->ShowDialog(shared_from_this()); });
  else
    rn([this] { Show(forms::vbModal); });
  return true;
}

void frmConAngBCW2::RepairSelections(bool applyOrder) {
  static const char* const kStartOrder[16] = {
      "cmbAngleSide1", "cmbAngleSide2", "cmbAngleTop1", "cmbAngleTop2", "cboBoltDiamB1", "cboBoltDiamB2",
      "cboBoltDiamF1", "cboBoltDiamF2", "cboBoltDiam",  "cboGradeB1",   "cboGradeB2",    "cboGradeF1",
      "cboGradeF2",    "cboGrade",      "cmbFamily",    "cmbMaterial"};
  static const char* const kApplyOrder[16] = {
      "cmbMaterial",   "cmbFamily",     "cmbAngleSide1", "cmbAngleSide2", "cmbAngleTop1", "cmbAngleTop2",
      "cboBoltDiamB1", "cboBoltDiamB2", "cboBoltDiamF1", "cboBoltDiamF2", "cboBoltDiam",  "cboGradeB1",
      "cboGradeB2",    "cboGradeF1",    "cboGradeF2",    "cboGrade"};
  com::ResumeNext rn;
  for (const char* name : applyOrder ? kApplyOrder : kStartOrder)
    rn([&] {
      auto& list = ctl<forms::ComboBox>(name);
      if (list.ListIndex() == -1 && KeepsStoredSelection(name)) return;
      if (list.ListIndex() == -1 && list.ListCount() != 0) list.setListIndex(0);
      // The parameter holds what the list shows (also a selection the list's fill made): a later show of the
      // parameter (a field enabled again is shown again) would otherwise take the selection back.
      if (list.ListIndex() == -1) return;
      if (auto p = checked(Conn)->byName(std::string("CT") + name)) p->FromControl(true);
    });
}

void frmConAngBCW2::clearWorkingFlags(bool all) {
  bInCleatChange = 0;
  bInGapCheck = 0;
  bInMirror = 0;
  bLineAcross = 0;
  bEdgeEdited = 0;
  lineEdited = {};
  for (common::TypedFields& typed : linesTyped_) typed.setTyped(false);
  if (all) {
    bInCheckChange = 0;
    bFromTwinCheck = 0;
    // A stored set's sections are the user's.
    flangeSectionsUsers.fill(gEditExisting != 0);
  }
}

void frmConAngBCW2::UserForm_Activate() {
  com::ResumeNext rn;
  rn([this] { checked(EventSwitch)->EventsEnabled(true); });
  for (const char* name : {"cboBoltDiamB1", "cboBoltDiamB2", "cboBoltDiamF1", "cboBoltDiamF2", "cboBoltDiam"})
    rn([&] { ctl<forms::ComboBox>(name).setStyle(forms::fmStyleDropDownList); });
  if (gEditExisting != 0) rn([this] { CountsFromLists(); });
  rn([this] { RefreshDialog(); });
}

void frmConAngBCW2::CountsFromLists() {
  com::ResumeNext rn;
  const common::EventsOffScope quiet(EventSwitch);
  for (int i = 0; i < kLineCount; ++i)
    rn([&] {
      auto list = checked(Conn->byName(line(i).list));
      list->FromControl(true);
      std::vector<double> distances;
      int16_t last = -1;
      list->ParseSpacingList(list->Value(), distances, last);
      ctl<forms::TextBox>(line(i).count).setText(std::to_string(static_cast<int16_t>(last + 2)));
    });
}

void frmConAngBCW2::UserForm_Layout() {
  if (gAMacroMode != 0 || bRaised != 0) return;
  com::ResumeNext rn;
  rn([this] { ZOrder(); });
  bRaised = -1;
}

void frmConAngBCW2::UserForm_Terminate() {
  if (Conn) Conn->Dialog = nullptr;
  Conn.reset();
  gDialogLoaded = 0;
  TS.reset();
  EventSwitch.reset();
  com::ResumeNext rn;
  if (gAMacroMode != 0 && bNew == 0) rn([] { Start::EndConAngBCW2(); });
  bNew = 0;
}

void frmConAngBCW2::RefreshDialog() {
  com::ResumeNext rn;
  const int16_t E = gEditExisting;
  auto& conn = *checked(Conn);
  if (E == 0) rn([this] { ComputeDerivedValues(); });
  // The cleats stay where their centre offsets put them, as the generation builds them; the offsets measured from a
  // beam's top follow a beam given another section since.
  rn([this] { settleCleatPosition(1); });
  rn([this] { settleCleatPosition(2); });
  // The symmetry switch is offered only where the analysis found the beams symmetric. Elsewhere it keeps the
  // detailer's tick, greyed and without effect (`symmetricTicked`), as the generation keeps it: cleared, a beam made
  // deeper and brought back lost the symmetry it was built with.
  rn([&] { ctl<forms::CheckBox>("chkSymmetry").setEnabled(conn.bSymmetry != 0); });
  // A new connection's first refresh replays the cleat switches, flange kind first.
  if (bInCheckChange == 0 && E == 0) {
    rn([this] { UpdateCleatCheckBoxes(); });
    rn([this] { chkUp1_Click(); });
    rn([this] { chkLeft1_Click(); });
  }
  if (E == 0) {
    rn([this] { RecountCleatPosition(1, 2); });
    rn([this] { RecountCleatPosition(2, 2); });
    for (int cleat = 1; cleat <= 4; ++cleat) rn([&] { sectionChanged(cleat); });
    rn([this] { widenFlangeCleatsForColumnRows(); });
    rn([this] { holesClearOfHeels(); });
    rn([this] { keepFlangeColumnRowsOnBand(); });
    rn([this] { keepColumnLinesOnBothCleats(); });
    gEditExisting = -1;
  }
  rn([this] { ShowSectionFieldsSide1(ctl<forms::ComboBox>("cmbAngleSide1")); });
  rn([this] { ShowSectionFieldsSide2(ctl<forms::ComboBox>("cmbAngleSide2")); });
  rn([this] { ShowSectionFieldsTop1(ctl<forms::ComboBox>("cmbAngleTop1")); });
  rn([this] { ShowSectionFieldsTop2(ctl<forms::ComboBox>("cmbAngleTop2")); });
  rn([this] { UpdateSiteConnectionState(); });
  rn([this] { chkSymmetry_Click(); });
  for (int s = 0; s < 6; ++s) rn([&] { slotClicked(s); });
}

void frmConAngBCW2::ShowSectionFields(forms::ComboBox& list, const char* suffix) {
  if (!eventsOn()) return;
  com::ResumeNext rn;
  int32_t code = 0;
  rn([&] {
    auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
    catalogue->SelectByName(list.Text());
    code = catalogue->SectionTypeCode();
  });
  if (list.Text().empty()) return;
  bool show = false;
  if (common::IsRolledAngleCode(code))
    show = false;
  else if (IsBentPlateCode(code))
    show = true;
  else
    return;
  const std::string s = suffix;
  for (const std::string& name : {"txtRAngle" + s, "lblRAngle" + s, "txtL2Angle" + s, "lblL2Angle" + s})
    rn([&] { checked(findControl(name))->setVisible(show); });
}

void frmConAngBCW2::showAgain() {
  dialogs::ShowAgain(*this, [] { return gPicker; });
}

void frmConAngBCW2::ApplyModification() {
  com::ResumeNext rn;
  RepairSelections(true);
  clearWorkingFlags(false);
  rn([this] { RefreshDialog(); });
}

}  // namespace tarnovell
