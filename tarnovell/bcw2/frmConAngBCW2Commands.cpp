// The dialog's buttons: Apply, OK, Close, Define new, Match properties, Hide, the section database, the family
// editor, help and the five bolt settings, and the re-show of a dialog hidden for work outside it.
#include <string>
#include <utility>
#include <vector>

#include "common/FailureWords.h"
#include "common/StoredValueChecks.h"
#include "common/dialog/FieldRanges.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell {

using com::checked;

namespace {

thread_local bool bcw2CreateRestart = false;

}  // namespace

bool frmConAngBCW2::takeCreateRestart() { return std::exchange(bcw2CreateRestart, false); }

void frmConAngBCW2::hiddenWhile(const std::function<void()>& work) {
  auto self = enterCall();
  com::ResumeNext rn;
  rn([this] { Hide(); });
  rn(work);
  rn([this] { showAgain(); });
}

// Whether a failure the generation passed over fails the step of Apply and OK is the type's, as in the host's run of
// the command.
namespace {
bool passedOverFails() {
  const ConnectionTypeRow* row = ConnectionTypeTable::find(ConnectionType::BCW2);
  return row && row->passedOverFailureFails;
}
}  // namespace

const std::vector<common::FieldRangeRow>& frmConAngBCW2::fieldRanges() {
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(bcw2ValueRanges());
  return rows;
}

bool frmConAngBCW2::fieldsAllowed(bool generating) {
  auto conn = Conn;
  std::vector<dialogs::HoleForBolt> holes;
  if (conn)
    for (const BCW2HoleForBolt& row : bcw2HolesForBolts()) holes.push_back({row.control, conn->P(row.bolt)});
  // A bolt diameter the host cannot give is reported as the dialog's failures are, and nothing is built.
  if (!dialogs::CleatFieldsAllowed(*this, fieldRanges(), holes)) return false;
  // Bolts off their cleat are refused where something is built; Define new still saves such a layout. A rolled cleat
  // the pair cannot take, as Update refuses it: the section lists offer the bent plates that mend it.
  if (!conn || !generating) return true;
  if (!dialogs::BoltLayoutAllowed(
          *this, [&] { return conn->RefusedCleatOnPair(dialogs::ShownParamValue, common::kChooseBentPlate); }))
    return false;
  return dialogs::BoltLayoutAllowed(*this, [&] { return conn->RefusedBoltLayout(dialogs::ShownParamValue); });
}

void frmConAngBCW2::cmdApply_Click() { dialogs::ApplyClicked(*this, passedOverFails()); }

void frmConAngBCW2::cmdOK_Click() { dialogs::OkClicked(*this, passedOverFails()); }

void frmConAngBCW2::cmdClose_Click() { forms::Unload(*this); }

void frmConAngBCW2::cmdDefNew_Click() {
  auto self = enterCall();
  // The type's defaults never take a value the code cannot hold: such a definition is refused, the dialog stays.
  if (!fieldsAllowed(false)) return;
  com::ResumeNext rn;
  gEditExisting = 0;
  auto conn = Conn;
  rn([&] { checked(conn)->IdConnection = 0; });
  // What the fields show is what the user defines: fields whose handlers take nothing (slot lengths, side-2 gaps,
  // material) are taken first; values the parameters cannot hold stay out of the saved set.
  rn([&] { checked(conn->param)->TransferValues(-1); });
  rn([&] { checked(conn->DefServ)->SaveParameterSet(conn->param); });
  const std::shared_ptr<host::ZeLMBoltDefinition>* bolts[5] = {&conn->BoltW1, &conn->BoltW2, &conn->BoltF1,
                                                                &conn->BoltF2, &conn->BoltC};
  for (int32_t index = 0; index < 5; ++index)
    rn([&] { checked(conn->DefServ)->SaveBoltDefinition(*bolts[index], index, 0); });
  bNew = -1;
  gPicking = -1;
  rn([this] { forms::Unload(*this); });
  if (gAMacroMode != 0)
    rn([] { checked(gMacroCookie)->PostCommand(host::ZelkAMacro::cmdDefNew); });
  else
    bcw2CreateRestart = true;
}

void frmConAngBCW2::cmdMatchProp_Click() {
  auto self = enterCall();
  com::ResumeNext rn;
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  rn([this] { Hide(); });
  gPicking = -1;
  try {
    auto strings = common::frmStrings::instance();
    std::string prompt = strings->text("lblSelCon");
    std::string notConnection = strings->text("lblErrNotCon");
    std::string otherType = strings->text("lblErrTypBBW");
    checked(Conn)->MatchProperties(prompt, notConnection, otherType);
  } catch (...) {
    // The dialog must come back usable: the failure is reported, the events switched on, the dialog shown again.
    const com::ComError e = com::ComError::fromException(std::current_exception());
    rn([&] { common::frmErrors::instance()->SendStr(common::MatchPropertiesFailureWords(e.description())); });
  }
  gPicking = 0;
  // The sections another connection brought are the user's.
  flangeSectionsUsers.fill(true);
  rn([this] { checked(EventSwitch)->EventsEnabled(true); });
  if (!isLoaded()) return;
  rn([this] { RefreshDialog(); });
  rn([this] { showAgain(); });
}

void frmConAngBCW2::cmdHide_Click() { dialogs::HideUntilEscape(*this); }

void frmConAngBCW2::cmdDataBase_Click() {
  hiddenWhile([this] {
    com::ResumeNext rn;
    rn([this] { checked(Conn->struct_)->OpenSectionDatabase(); });
    ReadCleatSectionCodes();
    const char* lists[4] = {"cmbAngleSide1", "cmbAngleTop1", "cmbAngleSide2", "cmbAngleTop2"};
    for (int k = 0; k < 4; ++k)
      rn([&] { FillCleatSectionCombo(ctl<forms::ComboBox>(lists[k]), gBCW2AngleAllowed[static_cast<std::size_t>(k)]); });
    // While symmetric, side 2's lists show side 1's sections again.
    rn([this] { chkSymmetry_Click(); });
  });
}

void frmConAngBCW2::cmdFamily_Click() {
  auto self = enterCall();
  com::ResumeNext rn;
  auto& family = ctl<forms::ComboBox>("cmbFamily");
  const std::string savedText = family.Text();
  const int32_t savedIndex = family.ListIndex();
  rn([this] { Hide(); });
  rn([this] { checked(Conn->struct_)->EditFamilies(); });
  rn([this] { checked(Conn)->UpdateFam(); });
  rn([&] {
    // The saved position again when the saved family is still listed (anywhere), else the first family.
    if (family.ListCount() == 0) return;
    family.setListIndex(family.findItem(savedText) >= 0 ? savedIndex : 0);
  });
  rn([this] { showAgain(); });
}

void frmConAngBCW2::cmdHelp_Click() {
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->ShowHelp(hWnd(), "", 100); });
}

void frmConAngBCW2::settingsClicked(int group) {
  hiddenWhile([this, group] {
    auto& c = *checked(Conn);
    const std::shared_ptr<host::ZeLMBoltDefinition> bolts[5] = {c.BoltW1, c.BoltW2, c.BoltF1, c.BoltF2, c.BoltC};
    checked(bolts[group])->ShowSettingsDialog();
  });
}

}  // namespace tarnovell
