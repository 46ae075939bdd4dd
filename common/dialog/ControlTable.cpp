// Building a form from its control table.
#include "common/dialog/ControlTable.h"

#include <stdexcept>

#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/UserForm.h"

namespace common {

const char* controlKindName(ControlKind kind) noexcept {
  switch (kind) {
    case ControlKind::Button: return "CommandButton";
    case ControlKind::Label: return "Label";
    case ControlKind::Text: return "TextBox";
    case ControlKind::Combo: return "ComboBox";
    case ControlKind::Check: return "CheckBox";
    case ControlKind::Option: return "OptionButton";
    case ControlKind::Frame: return "Frame";
    case ControlKind::MultiPage: return "MultiPage";
    case ControlKind::Page: return "Page";
    case ControlKind::Spin: return "SpinButton";
    case ControlKind::Image: return "Image";
  }
  // Reached only by a value outside the enumerators; the result is then an empty string, not null.
  return "";
}

// Works in one pass, looking up each container among the controls already made. A throw part way
// leaves the earlier rows' controls in the form.
void buildControlTable(forms::UserForm& form, ControlTable rows, const ControlFactory& make) {
  for (const ControlRow& row : rows) {
    forms::Container* parent = nullptr;
    // A null parent is read as empty, because a string_view must not be built from a null pointer.
    const std::string_view parentName = row.parent ? row.parent : "";
    if (!parentName.empty()) {
      forms::Control* holder = form.findControl(parentName);
      if (!holder)
        throw std::logic_error("control " + std::string(row.name) + " of " + form.Name() + " sits in " +
                               std::string(parentName) + ", which is not made before it");
      // A holder that is no container gives null here and must be refused: passed on, null would
      // put the control in the form itself.
      parent = dynamic_cast<forms::Container*>(holder);
      if (!parent)
        throw std::logic_error("control " + std::string(row.name) + " of " + form.Name() + " sits in " +
                               std::string(parentName) + ", which holds no controls");
    }
    // The result is used unchecked for a caption or a hidden row, so the factory must not return
    // null.
    forms::Control* c = make(row.kind, row.name, parent);
    if (row.caption) c->setCaption(row.caption);
    if (!row.visible) c->setVisible(false);
  }
}

}  // namespace common
