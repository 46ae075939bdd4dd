// The entry commands: the dialog's Apply and OK, and the dialog-less Generate/Update, multiple copy and copy.
// Nothing is stored, saved or finished for a generation that failed; its failure stays pending for the error check.
#include <string>

#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

void clZELM_ConAngBCW2::exchange(int32_t id, int16_t dir, bool dialogSet) {
  ExchangeConnectionParameters(*checked(utils), id, dir, dialogSet, param, pparam);
}

void clZELM_ConAngBCW2::sectionFlags() {
  // Web cleats of beam 1, flange cleats of beam 1, flange cleats of beam 2, web cleats of beam 2.
  const std::pair<int, int16_t*> rows[] = {{15, &flgSide1}, {23, &flgUp1}, {35, &flgUp2}, {27, &flgSide2}};
  for (const auto& [id, flag] : rows) {
    com::ResumeNext rn;
    std::string name;
    if (!rn.get(name, [&] { return checked(P(id))->Value().toString(); }) || name.empty()) continue;
    int16_t code = 0;
    const bool read = rn.get(code, [&] {
      auto cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
      cat->SelectByName(name);
      return cat->SectionTypeCode();
    });
    *flag = (!read || IsBentPlateCode(code)) ? 0 : -1;
  }
}

void clZELM_ConAngBCW2::boltSetsOfStoredSet(int32_t storedId) {
  boltDataFromTexts();
  boltValuesNotStored(storedId);
}

void clZELM_ConAngBCW2::readyStoredSet(int32_t storedId) {
  boltSetsOfStoredSet(storedId);
  // A stored value the generator cannot use is refused before anything of the connection is cleared.
  common::RefuseStoredValue(RefusedStoredValue());
  sectionFlags();
  // A rolled cleat is laid square to the column: on a beam turned or sloped its leg runs through the beam.
  common::RefuseStoredValue(RefusedCleatOnPair(StoredParamValue, common::kOpenInDialog));
  SettleWebCleatPositions();
  // The bolts and cleats are judged where the generation will lay them: the web cleats and the column web rows
  // settled on the members as they are now.
  common::RefuseStoredValue(RefusedBoltLayout(StoredParamValue));
}

void clZELM_ConAngBCW2::storeAfterGeneration(bool dialogSet, bool saveDefaults) {
  com::ResumeNext rn;
  rn([&] { exchange(IdConnection, 0, dialogSet); });
  if (saveDefaults) {
    rn([&] { checked(DefServ)->SaveParameterSet(param); });
    int16_t index = 0;
    for (const auto* bolt : {&BoltW1, &BoltW2, &BoltF1, &BoltF2, &BoltC}) {
      rn([&] { checked(DefServ)->SaveBoltDefinition(*bolt, index, 0); });
      ++index;
    }
  }
  rn([&] { checked(struct_)->FinishConnection(IdConnection); });
}

void clZELM_ConAngBCW2::onApply() {
  if (!takeValuesAndGenerate()) return;
  com::ResumeNext rn;
  rn([&] { checked(gActiveDoc)->Regenerate(0); });
}

void clZELM_ConAngBCW2::onOk() { takeValuesAndGenerate(); }

bool clZELM_ConAngBCW2::takeValuesAndGenerate() {
  bool valid = false;
  {
    com::ResumeNext rn;
    rn([&] { checked(param)->TransferValues(-1); });
    rn.get(valid, [&] { return checked(param)->Validate(-1); });
    if (!valid) {
      rn([] {
        auto& errors = *common::frmErrors::instance();
        errors.SendStr(errors.errorRecord(3)->Description);
      });
      return false;
    }
    rn([&] { param->TransferValues(-1); });
  }
  if (!Generate()) return false;
  storeAfterGeneration(true, true);
  return true;
}

void clZELM_ConAngBCW2::onGen() {
  const int32_t c = gBCW2Roles.current.ConnectionId;
  {
    com::ResumeNext rn;
    rn([&] { exchange(c, -1, false); });
  }
  readyStoredSet(c);
  if (!Generate()) return;
  // Stored with the record Generate built, also when it mapped or replaced the handed-over id.
  storeAfterGeneration(false, false);
  gBCW2Roles.current.ConnectionId = IdConnection;
}

void clZELM_ConAngBCW2::onMCopy() {
  {
    com::ResumeNext rn;
    rn([&] { exchange(IdConnection, -1, false); });
  }
  readyStoredSet(IdConnection);
  IdConnection = 0;
  if (!Generate()) return;
  storeAfterGeneration(false, false);
}

void clZELM_ConAngBCW2::onCopy(int32_t& NewCon, int32_t& updateIdCon) {
  gBCW2Roles.current.ConnectionId = NewCon;
  {
    com::ResumeNext rn;
    if (updateIdCon != 0) rn([&] { exchange(updateIdCon, -1, false); });
  }
  // The copy's bolt sets take the copied set's bolt data, as Generate and the multiple copy do.
  readyStoredSet(updateIdCon);
  {
    com::ResumeNext rn;
    rn([&] { checked(pparam)->PrepareCopy(0); });
  }
  if (!Generate()) return;
  storeAfterGeneration(false, false);
  NewCon = IdConnection;
}

}  // namespace tarnovell
