#pragma once
// The template machinery of a dialog: wires its template controls and hands back the objects it was given, and the
// events gate the dialog uses from then on.
#include <memory>
#include <string>
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "platform/com/Object.h"

namespace forms {
class ComboBox;
class CommandButton;
}  // namespace forms

namespace host {

using BoltDefinitionList = std::vector<std::shared_ptr<ZeLMBoltDefinition>>;

class COM_INTERFACE ZeLMTemplateService : public virtual com::Object {
 public:
  // Records the dialog's template binding. Every reference argument comes back holding the object it held.
  virtual void BindDialog(const std::string& name, std::shared_ptr<ZeLMFormParamSet>& set, BoltDefinitionList& bolts,
                          forms::ComboBox*& templateCombo,
                          forms::CommandButton*& databaseButton,
                          forms::CommandButton*& saveAsTemplateButton,
                          std::shared_ptr<com::Object>& connection) = 0;
  // The events gate of the bound dialog: the same object on every call, closed until the dialog opens it.
  virtual std::shared_ptr<ZeLMEventSwitch> EventSwitch() = 0;
  virtual void RegisterForm(const std::shared_ptr<com::Object>& form) = 0;

  void EventSwitch(std::shared_ptr<ZeLMEventSwitch>& out) { out = EventSwitch(); }
  // The connection object as the library holds it: handed through and taken back as the same type.
  template <class Conn>
  void BindDialog(const std::string& name, std::shared_ptr<ZeLMFormParamSet>& set, BoltDefinitionList& bolts,
                  forms::ComboBox*& templateCombo, forms::CommandButton*& databaseButton,
                  forms::CommandButton*& saveAsTemplateButton, std::shared_ptr<Conn>& connection) {
    std::shared_ptr<com::Object> c = connection;
    BindDialog(name, set, bolts, templateCombo, databaseButton, saveAsTemplateButton, c);
    connection = std::dynamic_pointer_cast<Conn>(c);
  }
};

}  // namespace host
