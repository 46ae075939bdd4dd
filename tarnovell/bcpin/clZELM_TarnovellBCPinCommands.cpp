// The entry commands: Apply and OK from the dialog, Update (onGen), Copy and one copy of a multiple copy. Each
// brings the stored layout up to date, derives the end plate's length from the beam (the dialog-less ones also take
// the stored bolt, readyStoredSet), generates, and only then stores the parameters with the connection. The
// dialog-less commands refuse a stored set the generator cannot use (as the end plate's length and a converted layout
// leave it) before anything is cleared.
#include <optional>

#include "common/CommandSupport.h"
#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/AccessorDrivers.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

// The stored layout of `idc` is earlier than the current one: its bolt positions are converted before use.
bool earlierLayout(host::ZeLMStructureService& s, int32_t idc) {
  int32_t id = idc;
  return checked(gMacroEnv)->IsValidId(id) && s.ConnectionLayoutVersion(idc) != kBCPinLayoutVersion;
}

}  // namespace

void clZELM_TarnovellBCPin::convertStoredLayout() {
  cttxtRowUp->SetNumericValue(
      com::Variant(cttxtRowUp->NumericValue() + (cttxtEndPlateToUpper->NumericValue() - cttxtAngleToUpper->NumericValue())),
      -1);
  std::shared_ptr<host::ZeLMPartGeometry> column = checked(checked(gMacroEnv)->NewPartGeometry());
  column->BindId(MasterID, 0);
  const double columnWidth = column->ScaleFactor() * column->SectionWidth();
  cttxtColRight->SetNumericValue(
      com::Variant(cttxtEndPlateWidth->NumericValue() / 2 - columnWidth / 2 - cttxtColLeft->NumericValue()), -1);
}

void clZELM_TarnovellBCPin::endPlateLengthFromBeam() {
  // The beam height the dialog shows: the plate an Update builds is the one Modify and OK build again.
  clTarnovellBCPin_Accessor& a = *checked(access);
  a.RoundBeamHeightAsShown();
  cttxtEndPlateLenght->SetNumericValue(
      com::Variant(cttxtSupportToLower->NumericValue() + a.RealBeamHeight - cttxtEndPlateToUpper->NumericValue()), -1);
}

void clZELM_TarnovellBCPin::boltDataFromText() {
  // A connection whose groups were never made carries the empty text; it names no bolt data and the set keeps its own.
  const std::string text = cttxtBoltDataBC->Value().toString();
  if (!text.empty()) checked(EndPlateBolt)->BoltDataId(struct_->BoltDataId(text));
}

void clZELM_TarnovellBCPin::readyStoredSet() {
  endPlateLengthFromBeam();
  RefuseUnusableStoredValues();
  // A copy takes the stored bolt as an Update does: left to the bolt definition's own, a copy in an inch drawing
  // built 0.5 in bolts where the set stores 0.625 in.
  boltDataFromText();
}

void clZELM_TarnovellBCPin::applyFromDialog() {
  std::optional<com::ComError> failure;
  {
    com::ResumeNext rn;
    bool valid = false;
    rn.get(valid, [&] { return checked(param)->Validate(-1); });
    if (!valid) {
      rn([&] { common::frmErrors::instance()->SendStr(bbw::incorrectDataText()); });
      return;
    }
    rn([&] { param->TransferValues(-1); });
    try {
      Generate();
    } catch (...) {
      failure = com::ComError::fromException(std::current_exception());
    }
    // A failed generation stores nothing: storing its parameters would report the failure as a connection.
    if (!failure) {
      rn([&] { exchange(ConnectId, 0, true); });
      rn([&] { struct_->SetConnectionLayoutVersion(ConnectId, kBCPinLayoutVersion); });
      rn([&] { DefServ->SaveParameterSet(param); });
      rn([&] { DefServ->SaveBoltDefinition(EndPlateBolt, int16_t{0}, int16_t{0}); });
      rn([&] { struct_->FinishConnection(ConnectId); });
      rn([&] { checked(gActiveDoc)->Regenerate(0); });
    }
  }
  if (failure) com::Err().set(*failure);
}

void clZELM_TarnovellBCPin::onApply() { applyFromDialog(); }
void clZELM_TarnovellBCPin::onOk() { applyFromDialog(); }

void clZELM_TarnovellBCPin::onCopy(int32_t& NewCon, int32_t& updateIdCon) {
  ConnectId = NewCon;
  if (updateIdCon != 0) exchange(updateIdCon, -1, false);
  checked(pparam)->PrepareCopy(0);
  // The parameters come from updateIdCon, so it is their layout that is converted; a copy without a source has
  // nothing stored to convert.
  if (updateIdCon != 0 && earlierLayout(*struct_, updateIdCon)) convertStoredLayout();
  readyStoredSet();
  Generate();
  exchange(ConnectId, 0, false);
  struct_->SetConnectionLayoutVersion(ConnectId, kBCPinLayoutVersion);
  struct_->FinishConnection(ConnectId);
}

void clZELM_TarnovellBCPin::onGen() {
  exchange(ConnectId, -1, false);
  if (earlierLayout(*struct_, ConnectId)) convertStoredLayout();
  readyStoredSet();
  Generate();
  exchange(ConnectId, 0, false);
  struct_->SetConnectionLayoutVersion(ConnectId, kBCPinLayoutVersion);
}

void clZELM_TarnovellBCPin::onMCopy() {
  auto a = std::make_shared<clTarnovellBCPin_Accessor>();
  access = a;
  int32_t source = 0, master = 0, slave = 0;
  {
    std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
    std::vector<int32_t> members;
    cc->CopySource(source, members);
    if (members.size() < 2)
      throw com::ComError(com::E_INVALIDARG, "A copy of this connection needs a column and a beam");
    master = members[0];
    slave = members[1];
  }
  ConnectId = source;
  a->MasterID = master;
  a->SlaveID = slave;
  if (!Start::accessor_drivers::qualified(*a)) return;
  MasterID = a->MasterID;
  SlaveID = a->SlaveID;
  ConnectionPoint = a->ConnectionPoint;
  initWithOutForm();
  gEditExisting = 0;
  exchange(ConnectId, -1, false);
  if (earlierLayout(*struct_, ConnectId)) convertStoredLayout();
  readyStoredSet();
  ConnectId = 0;
  Generate();
  exchange(ConnectId, 0, false);
  struct_->SetConnectionLayoutVersion(ConnectId, kBCPinLayoutVersion);
  struct_->FinishConnection(ConnectId);
}

}  // namespace tarnovell
