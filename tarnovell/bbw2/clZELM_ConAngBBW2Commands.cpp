// The entry commands: Apply and OK from the dialog, Generate/Update, Copy and one copy of a multiple copy without
// one. Each derives what generation needs besides the parameters, generates, and only then stores the parameters
// and the dimension snapshot with the connection. The dialog-less commands refuse a stored set the generator cannot
// use before anything is cleared.
#include <optional>

#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

void clZELM_ConAngBBW2::cleatKindsFromSections() {
  auto kind = [&](const ParamPtr& section, int16_t& flag) {
    CleatKindFromSection(*checked(gMacroEnv), section->Value().toString(), flag);
  };
  kind(ctcboFirstProfileType, flgAngPlL);
  kind(ctcboSecondProfileType, flgAngPlR);
}

void clZELM_ConAngBBW2::boltSetsFromStoredTexts() {
  // A group that bolts nothing carries the empty text; it names no bolt data and its set keeps what it has.
  auto rebuild = [&](host::ZeLMBoltDefinition& bolt, const ParamPtr& data) {
    const std::string text = data->Value().toString();
    if (!text.empty()) bolt.BoltDataId(struct_->BoltDataId(text));
  };
  rebuild(*checked(FirstSlaveBolt), cttxtFirstBoltData);
  rebuild(*checked(SecondSlaveBolt), cttxtSecondBoltData);
  rebuild(*checked(MainBolt), cttxtMainBoltData);
}

void clZELM_ConAngBBW2::storeSnapshot() {
  struct_->StoreDimensionSnapshot(bbw::snapshotValues(gMemberDims), ConnectId);
}

namespace {

// Apply and OK: validate, take the dialog's values, generate, and store, save and finish only after a generation
// that succeeded. A failed generation stays pending for the caller's error check.
void applyFromDialog(clZELM_ConAngBBW2& c) {
  std::optional<com::ComError> failure;
  {
    com::ResumeNext rn;
    bool valid = false;
    rn.get(valid, [&] { return checked(c.param)->Validate(-1); });
    if (!valid) {
      rn([&] { common::frmErrors::instance()->SendStr(bbw::incorrectDataText()); });
      return;
    }
    rn([&] { c.param->TransferValues(-1); });
    try {
      c.Generate();
    } catch (...) {
      failure = com::ComError::fromException(std::current_exception());
    }
    if (!failure) {
      rn([&] {
        com::ObjectPtr set = c.param;
        com::ObjectPtr back = checked(c.utils)->ExchangeParameters(c.ConnectId, set, 0);
        if (auto p = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) c.param = p;
      });
      rn([&] { c.struct_->StoreDimensionSnapshot(bbw::snapshotValues(gMemberDims), c.ConnectId); });
      rn([&] { c.DefServ->SaveParameterSet(c.param); });
      rn([&] { c.DefServ->SaveBoltDefinition(c.FirstSlaveBolt, 0, 0); });
      rn([&] { c.DefServ->SaveBoltDefinition(c.SecondSlaveBolt, 1, 0); });
      rn([&] { c.DefServ->SaveBoltDefinition(c.MainBolt, 2, 0); });
      rn([&] { c.DefServ->SaveDimensionSnapshot(bbw::snapshotValues(gMemberDims)); });
      rn([&] { c.struct_->FinishConnection(c.ConnectId); });
      rn([&] { checked(gActiveDoc)->Regenerate(0); });
    }
  }
  if (failure) com::Err().set(*failure);
}

}  // namespace

void clZELM_ConAngBBW2::onApply() { applyFromDialog(*this); }
void clZELM_ConAngBBW2::onOk() { applyFromDialog(*this); }

void clZELM_ConAngBBW2::onGen() {
  exchange(ConnectId, -1, false);
  RefuseUnusableStoredValues();
  cleatKindsFromSections();
  boltSetsFromStoredTexts();
  RecheckDimensionSnapshot(true);
  SettleCleatLevels();
  Generate();
  exchange(ConnectId, 0, false);
  storeSnapshot();
}

void clZELM_ConAngBBW2::onCopy(int32_t& NewCon, int32_t& updateIdCon) {
  ConnectId = NewCon;
  if (updateIdCon != 0) {
    exchange(updateIdCon, -1, false);
    // The copy bolts with its source's bolts: a copy whose bolts differ from its source's is a wrong model.
    boltSetsFromStoredTexts();
  }
  RefuseUnusableStoredValues();
  cleatKindsFromSections();
  checked(pparam)->ApplyValues(0);
  RecheckDimensionSnapshot(false);
  SettleCleatLevels();
  Generate();
  exchange(ConnectId, 0, false);
  storeSnapshot();
  struct_->FinishConnection(ConnectId);
}

void clZELM_ConAngBBW2::onMCopy() {
  initWithOutForm();
  exchange(ConnectId, -1, false);
  RefuseUnusableStoredValues();
  cleatKindsFromSections();
  boltSetsFromStoredTexts();
  RecheckDimensionSnapshot(false);
  SettleCleatLevels();
  ConnectId = 0;
  Generate();
  exchange(ConnectId, 0, false);
  storeSnapshot();
  struct_->FinishConnection(ConnectId);
}

}  // namespace tarnovell
