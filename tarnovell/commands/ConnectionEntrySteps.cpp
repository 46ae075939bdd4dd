/*
 * Gathers steps that connection commands share: moving parameters between host and sets, finding
 * the selected connection, filling bolt sets, and running Apply or OK. Parameter sets come in by
 * reference because the object the host hands back replaces the caller's. Apply or OK validates,
 * transfers, generates and stores in that order, and a generation failure leaves through com::Err
 * instead of being thrown.
 */
#include "tarnovell/commands/ConnectionEntrySteps.h"

#include <optional>

#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/PvexSelectionSet.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

void ExchangeConnectionParameters(host::ZeLMConnectionUtils& utils, int32_t id, int16_t dir, bool dialogSet,
                                  std::shared_ptr<host::ZeLMFormParamSet>& param,
                                  std::shared_ptr<host::ZeLMParamSet>& pparam) {
  com::ObjectPtr set = dialogSet ? com::ObjectPtr(param) : com::ObjectPtr(pparam);
  com::ObjectPtr back = utils.ExchangeParameters(id, set, dir);
  if (dialogSet) {
    // The cast gives null when the host returns nothing or a set of another kind; the caller then
    // keeps its present set.
    if (auto p = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) param = p;
  } else if (auto p = std::dynamic_pointer_cast<host::ZeLMParamSet>(back)) {
    pparam = p;
  }
}

std::shared_ptr<host::ZeLMMdlObject> PickFirstConnection(com::ResumeNext& rn,
                                                         std::shared_ptr<host::PvexSelectionSet>& selection) {
  std::shared_ptr<host::ZeLMMdlObject> item;
  // The chain stops at the first read that fails or answers false, so Item(1) is asked for only
  // after a non-zero count. Only the first item is looked at: a line followed by a connection
  // gives null.
  const bool usable = rn.get(selection, [] { return com::checked(gActiveDoc)->PickFirstSelection(); }) &&
                      rn.test_or(false, [&] { return com::checked(selection)->Count() != 0; }) &&
                      rn.get(item, [&] { return selection->Item(1); }) &&
                      rn.test_or(false, [&] { return com::checked(item)->ClassName() == "ZeLMMdlConnection"; });
  return usable ? item : nullptr;
}

void BoltSetFromStoredValues(const std::shared_ptr<host::ZeLMStructureService>& structure, int32_t id, host::ZeLMBoltDefinition& bolt,
                             const std::shared_ptr<host::ZeLMParamValue>& diam,
                             const std::shared_ptr<host::ZeLMParamValue>& grade) {
  std::string d, g;
  structure->StoredValueText(id, diam->ParameterId(), d, 0);
  structure->StoredValueText(id, grade->ParameterId(), g, 0);
  // Val takes the leading number, so a stored "20 mm" becomes 20 and an empty text 0; the grade
  // stays text.
  bolt.SetDiameterAndGrade(vb::Val(d), g, structure);
}

void BoltDataFromText(host::ZeLMStructureService& structure, host::ZeLMBoltDefinition& bolt,
                      const std::shared_ptr<host::ZeLMParamValue>& data) {
  const std::string text = data->Value().toString();
  if (!text.empty()) bolt.BoltDataId(structure.BoltDataId(text));
}

bool IsBentPlateSection(host::ZeLMServiceFactory& env, const std::string& name) {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  cat->SelectByName(name);
  return IsBentPlateCode(cat->SectionTypeCode());
}

void CleatKindFromSection(host::ZeLMServiceFactory& env, const std::string& name, int16_t& flag) {
  if (!name.empty()) flag = IsBentPlateSection(env, name) ? 0 : -1;
}

bool ApplyOrOkSteps(const std::shared_ptr<host::ZeLMFormParamSet>& param, const std::function<bool()>& generate,
                    const std::function<void(com::ResumeNext&)>& store) {
  if (!checked(param)->Validate(-1)) {
    common::frmErrors::instance()->SendStr(common::frmErrors::instance()->errorRecord(3)->Description);
    return false;
  }
  std::optional<com::ComError> failure;
  bool built = false;
  {
    com::ResumeNext rn;
    // Here -1 takes the dialog's values into the set, where 0 shows them. A failure is passed
    // over, and generation still runs.
    rn([&] { param->TransferValues(-1); });
    try {
      built = generate();
    } catch (...) {
      failure = com::ComError::fromException(std::current_exception());
    }
    // Past a generation that built nothing, nothing is stored, saved or finished.
    if (built && !failure) store(rn);
  }
  // Set after the resume-next scope has ended, so that the scope cannot clear it. A caller has to
  // look at com::Err as well, since false also stands for a generation that built nothing without
  // failing.
  if (failure) com::Err().set(*failure);
  return built && !failure;
}

void InstallOneSidedConnectionClass(ConnectionType type, std::function<std::shared_ptr<OneSidedConnection>()> make,
                                    bool passedOverFailureFails) {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(type);
  // Starting from a copy keeps the dialog callbacks already filled in; a blank row passed to set
  // would come without them.
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.newConnection = std::move(make);
  if (passedOverFailureFails) row.passedOverFailureFails = true;
  ConnectionTypeTable::set(type, std::move(row));
}


}  // namespace tarnovell
