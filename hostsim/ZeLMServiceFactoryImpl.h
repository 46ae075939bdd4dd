/*
 * Declares the concrete service factory behind the host::ZeLMServiceFactory interface. One object
 * gives callers the command connection, the translator, the dialog and template helpers, and new
 * instances of the other service types. The getters and makers return shared pointers to types of
 * the host namespace, so calling code needs none of the hostsim classes. Its own state is small:
 * the Host it was built with, a held template service and an ended flag.
 */
#pragma once
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTemplateService.h"

namespace hostsim {

class Host;

class ZeLMServiceFactoryImpl : public host::ZeLMServiceFactory {
 public:
  // Explicit, so that a Host pointer cannot turn into a factory by implicit conversion. The
  // pointer is stored as given, without a null check.
  explicit ZeLMServiceFactoryImpl(Host* host) : host_(host) {}
  void Initialize(std::shared_ptr<host::DorvApplication> dorv, std::shared_ptr<host::PvexApplication> pvex,
                  int16_t& flag) override;
  bool IsValidId(int32_t& id) override;
  std::shared_ptr<host::ZeLMCommandConnection> CommandConnection() override;
  void RunMultipleCopy(std::shared_ptr<com::Object>& connObject) override;
  void EndCommand() override;
  std::shared_ptr<host::ZeLMTranslator> Translator() override;
  std::shared_ptr<host::ZeLMTemplateService> TemplateService() override;
  std::shared_ptr<host::ZeLMDialogAux> DialogAux() override;
  bool ReadDialogPosition(double& left, double& top) override;
  // Declaring this override hides the base's other overloads of the same name; the
  // using-declaration after it makes them callable on this type again.
  void StoreDialogPosition(double left, double top) override;
  using host::ZeLMServiceFactory::StoreDialogPosition;
  void ShowHelp(int32_t context, const std::string& file, int32_t topic) override;
  void TakeInteractionStatus(const com::Variant& status) override;
  std::shared_ptr<host::ZeLMErrorRecord> NewErrorRecord() override;

  std::shared_ptr<host::ZeLMStructureService> NewStructureService() override;
  std::shared_ptr<host::ZeLMGeometryService> NewGeometryService() override;
  std::shared_ptr<host::ZeLMCoordSystem> NewCoordSystem() override;
  std::shared_ptr<host::ZeLMPartGeometry> NewPartGeometry() override;
  std::shared_ptr<host::ZeLMProfileGeometry> NewProfileGeometry() override;
  std::shared_ptr<host::ZeLMProfileShape> NewProfileShape() override;
  std::shared_ptr<host::ZeLMSectionCatalogue> NewSectionCatalogue() override;
  std::shared_ptr<host::ZeLMRegenSession> NewRegenSession() override;
  std::shared_ptr<host::ZeLMParamValue> NewParamValue() override;
  std::shared_ptr<host::ZeLMParamSet> NewParamSet() override;
  std::shared_ptr<host::ZeLMFormParamSet> NewFormParamSet() override;
  std::shared_ptr<host::ZeLMBoltDefinition> NewBoltDefinition() override;
  std::shared_ptr<host::ZeLMDefaultsService> NewDefaultsService() override;
  std::shared_ptr<host::ZeLMConnectionUtils> NewConnectionUtils() override;
  std::shared_ptr<host::ZeLMConnectionSolver> NewConnectionSolver() override;
  std::shared_ptr<host::ZeLMAngleCalculator> NewAngleCalculator() override;
  std::shared_ptr<host::ZeLMInteractionService> NewInteractionService() override;
  std::shared_ptr<host::ZeLMEventSwitch> NewEventSwitch() override;
  std::shared_ptr<host::ZeLMTypifiedConnection> NewTypifiedConnection() override;

 private:
  // A plain pointer that is not owned: the Host has to outlive the factory.
  Host* host_;
  std::shared_ptr<host::ZeLMTemplateService> templateService_;
  bool ended_ = false;
};

}  // namespace hostsim
