// The dialog's buttons: Apply, OK, Close, Define new, Help, Hide, Match properties and the bolt settings; and the
// angle-section list.
#include <utility>
#include <vector>

#include "common/dialog/BoundsAllowed.h"
#include "common/dialog/FieldRanges.h"
#include "common/dialog/FlagOnExit.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/bcpin/frmTarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/FieldsAllowed.h"
#include "tarnovell/dialogs/dialog_lists.h"

namespace tarnovell {

using com::checked;

namespace {

thread_local bool pinCreateRestart = false;

// Every field the generator reads can be held and built, and the hole is not smaller than its bolt; otherwise the
// refusal is on the command line.
bool pinFieldsAllowedOrThrow(frmTarnovellBCPin& dialog, bool generating) {
  if (!common::FieldsAllowed(dialog, frmTarnovellBCPin::fieldRanges())) return false;
  const auto& bolt = dialog.Conn ? dialog.Conn->ctcboBoltDiamBC : nullptr;
  if (!bolt) return true;
  if (!common::HolesAllowed(dialog, {{"txtHoleDiam", bolt->NumericValue()}}, frmTarnovellBCPin::fieldRanges()))
    return false;
  // Last, the bounds the dialog set on its fields: the host's validation would refuse a value past one without a word.
  const auto boundsAllowed = [&] {
    return common::BoundsAllowed(dialog, *dialog.Conn, pinValueRanges(), dialog.fieldBounds);
  };
  if (!generating) return boundsAllowed();
  // Bolts that would lie off the angles or the end plate.
  const clZELM_TarnovellBCPin::BoltLayout shown{dialog.cboAngleSec->Text(),        dialog.txtAngleLenght->Text(),
                                                dialog.txtRowUp->Text(),            dialog.txtRowMidle->Text(),
                                                dialog.txtColRight->Text(),         dialog.txtAngleToUpper->Text(),
                                                dialog.txtEndPlateToUpper->Text(), dialog.txtEndPlateLenght->Text(),
                                                vb::Val(dialog.txtHoleDiam->Text()),
                                                dialog.txtEndPlateWidth->Text(),    dialog.txtSpacerWidth->Text(),
                                                dialog.chkSpacer->Value().toBool(),  bolt->NumericValue()};
  if (auto refusal = dialog.Conn->RefusedBoltLayout(shown)) {
    common::PrintIncorrectData(*refusal);
    return false;
  }
  return boundsAllowed();
}

// A bolt diameter the host cannot give is reported, and nothing is built.
bool pinFieldsAllowed(frmTarnovellBCPin& dialog, bool generating) {
  return dialogs::AllowedOrReported(dialog, [&] { return pinFieldsAllowedOrThrow(dialog, generating); });
}

}  // namespace

const std::vector<common::FieldRangeRow>& frmTarnovellBCPin::fieldRanges() {
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(pinValueRanges());
  return rows;
}

bool frmTarnovellBCPin::takeCreateRestart() { return std::exchange(pinCreateRestart, false); }

int16_t frmTarnovellBCPin::SecUpdate() {
  const bool listed = RefillSectionList(*cboAngleSec, [](int16_t code) { return IsAngleSecType(code, true); });
  com::ResumeNext rn;
  if (listed) {
    rn([this] { common::frmErrors::instance()->CheckError(shared_from_this()); });
    return 0;
  }
  rn([] { common::frmErrors::instance()->CallErrorPrompt(12); });
  return 1;
}

void frmTarnovellBCPin::btnApply_Click() {
  dialogs::ApplyIfAllowed(*this, [this](bool generating) { return pinFieldsAllowed(*this, generating); });
}
void frmTarnovellBCPin::btnOK_Click() {
  dialogs::OkIfAllowed(*this, [this](bool generating) { return pinFieldsAllowed(*this, generating); });
}
void frmTarnovellBCPin::btnClose_Click() { forms::Unload(*this); }

void frmTarnovellBCPin::btnDefNew_Click() {
  auto self = enterCall();
  // The type's defaults never take a value the code cannot hold: such a definition is refused, the dialog stays.
  if (!pinFieldsAllowed(*this, false)) return;
  dialogs::DefineNewFromDialog(*this, bDefNew, {checked(Conn)->EndPlateBolt}, pinCreateRestart);
}

void frmTarnovellBCPin::btnHelp_Click() {
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->ShowHelp(HelpContextID(), "", 100); });
}

void frmTarnovellBCPin::btnHide_Click() {
  auto self = enterCall();
  // The picking flag is given back however the hidden work ends.
  common::FlagOnExit<int16_t> picking(gPicking, -1, 0);
  std::shared_ptr<host::ZeLMInteractionService> interaction = checked(checked(gMacroEnv)->NewInteractionService());
  int16_t mode = gAMacroMode;
  interaction->HideForDrawing(shared_from_this(), common::frmStrings::NewInstance()->text("hide_str"), mode);
}

void frmTarnovellBCPin::btnMatchProp_Click() {
  auto self = enterCall();
  {
    // The picking flag and the events come back, and the dialog is shown again, however the pick ends.
    common::FlagOnExit<int16_t> picking(gPicking, -1, 0);
    struct EventsBack {
      frmTarnovellBCPin& d;
      ~EventsBack() {
        try {
          if (d.EventSwitch) d.EventSwitch->EventsEnabled(true);
        } catch (...) {
        }
      }
    } eventsBack{*this};
    checked(EventSwitch)->EventsEnabled(false);
    Hide();
    auto strings = common::frmStrings::NewInstance();
    std::string prompt = strings->text("lblSelCon"), notConnection = strings->text("lblErrNotCon"),
                otherType = strings->text("lblErrTypBBW");
    try {
      checked(Conn)->MatchProperties(prompt, notConnection, otherType);
      boltLineTyped_.setTyped(true);  // the matched connection's line is the user's
      int32_t connId = gSelConnId;
      std::vector<com::Variant> codes{com::Variant(int16_t{6}), com::Variant(int16_t{7}), com::Variant(int16_t{8})};
      checked(Conn->EndPlateBolt)
          ->BindCombos(cboBoltDiamBC, cboGradeBC, Conn->cttxtBoltDataBC->Value().toString(), StructSrv, connId, 1,
                       com::Variant(com::SafeArray::ofVariants(codes)));
    } catch (...) {
      showAgain();
      throw;
    }
  }
  showAgain();
}

void frmTarnovellBCPin::btnSettingsBC_Click() {
  auto self = enterCall();
  dialogs::HostDialogAndBack(*this, [this] { checked(Conn->EndPlateBolt)->ShowSettingsDialog(); },
                             [this] { showAgain(); });
}

}  // namespace tarnovell
