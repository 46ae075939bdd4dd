#pragma once
// The per-command host service object: hands out every other host service.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Forward.h"
#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMServiceFactory : public virtual com::Object {
 public:
  virtual void Initialize(std::shared_ptr<DorvApplication> dorv, std::shared_ptr<PvexApplication> pvex,
                          int16_t& flag) = 0;
  // True only for a live model object (0, −1 and deleted ids: False); the id is not changed.
  virtual bool IsValidId(int32_t& id) = 0;
  virtual std::shared_ptr<ZeLMCommandConnection> CommandConnection() = 0;
  // Runs the multiple copy: for each scripted target sets idc, IDmaster, IdSlave on the object, lets it register
  // its parameters (initWithOutForm) and calls its onMCopy.
  virtual void RunMultipleCopy(std::shared_ptr<com::Object>& connObject) = 0;
  // Ends the host command; a second call does nothing.
  virtual void EndCommand() = 0;
  virtual std::shared_ptr<ZeLMTranslator> Translator() = 0;
  virtual std::shared_ptr<ZeLMTemplateService> TemplateService() = 0;
  virtual std::shared_ptr<ZeLMDialogAux> DialogAux() = 0;
  // The one stored dialog position: True and the position when one is stored, else False (out unchanged).
  virtual bool ReadDialogPosition(double& left, double& top) = 0;
  virtual void StoreDialogPosition(double left, double top) = 0;
  void StoreDialogPosition(double left, double top, int32_t& status) {
    StoreDialogPosition(left, top);
    status = 0;
  }
  virtual void ShowHelp(int32_t context, const std::string& file, int32_t topic) = 0;
  virtual void TakeInteractionStatus(const com::Variant& status) = 0;
  virtual std::shared_ptr<ZeLMErrorRecord> NewErrorRecord() = 0;

  virtual std::shared_ptr<ZeLMStructureService> NewStructureService() = 0;
  virtual std::shared_ptr<ZeLMGeometryService> NewGeometryService() = 0;
  virtual std::shared_ptr<ZeLMCoordSystem> NewCoordSystem() = 0;
  virtual std::shared_ptr<ZeLMPartGeometry> NewPartGeometry() = 0;
  virtual std::shared_ptr<ZeLMProfileGeometry> NewProfileGeometry() = 0;
  virtual std::shared_ptr<ZeLMProfileShape> NewProfileShape() = 0;
  virtual std::shared_ptr<ZeLMSectionCatalogue> NewSectionCatalogue() = 0;
  virtual std::shared_ptr<ZeLMRegenSession> NewRegenSession() = 0;
  virtual std::shared_ptr<ZeLMParamValue> NewParamValue() = 0;
  virtual std::shared_ptr<ZeLMParamSet> NewParamSet() = 0;
  virtual std::shared_ptr<ZeLMFormParamSet> NewFormParamSet() = 0;
  virtual std::shared_ptr<ZeLMBoltDefinition> NewBoltDefinition() = 0;
  virtual std::shared_ptr<ZeLMDefaultsService> NewDefaultsService() = 0;
  virtual std::shared_ptr<ZeLMConnectionUtils> NewConnectionUtils() = 0;
  virtual std::shared_ptr<ZeLMConnectionSolver> NewConnectionSolver() = 0;
  virtual std::shared_ptr<ZeLMAngleCalculator> NewAngleCalculator() = 0;
  virtual std::shared_ptr<ZeLMInteractionService> NewInteractionService() = 0;
  virtual std::shared_ptr<ZeLMEventSwitch> NewEventSwitch() = 0;
  // A new typified-connection helper (a connection class keeps one for its dialog's typified-connection button).
  virtual std::shared_ptr<ZeLMTypifiedConnection> NewTypifiedConnection() = 0;
};

}  // namespace host
