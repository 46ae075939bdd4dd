/*
 * Declares the template service as a small recorder: a binding leaves its dialog name here, a
 * registered form is remembered without being owned, and one event switch serves all callers.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/ZeLMTemplateService.h"

namespace hostsim {

class Host;

// Templates are not offered: the service records the dialogs bound to it and hands every object back unchanged.
class ZeLMTemplateServiceImpl : public host::ZeLMTemplateService {
 public:
  explicit ZeLMTemplateServiceImpl(Host& host);

  void BindDialog(const std::string& name, std::shared_ptr<host::ZeLMFormParamSet>& set,
                  host::BoltDefinitionList& bolts, forms::ComboBox*& templateCombo,
                  forms::CommandButton*& databaseButton, forms::CommandButton*& saveAsTemplateButton,
                  std::shared_ptr<com::Object>& connection) override;
  // The switch is made once in the constructor, so repeated calls share the same object and its
  // state.
  std::shared_ptr<host::ZeLMEventSwitch> EventSwitch() override { return switch_; }
  void RegisterForm(const std::shared_ptr<com::Object>& form) override;
  using host::ZeLMTemplateService::BindDialog;
  using host::ZeLMTemplateService::EventSwitch;

  const std::string& dialogName() const { return dialogName_; }
  // Null when no form was registered or the form has since been destroyed.
  std::shared_ptr<com::Object> registeredForm() const { return form_.lock(); }

 private:
  Host* host_;
  std::shared_ptr<host::ZeLMEventSwitch> switch_;
  std::string dialogName_;
  std::weak_ptr<com::Object> form_;
};

}  // namespace hostsim
