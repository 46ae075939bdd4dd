#pragma once
// A dialog's controls as data: one row per control (name, kind, container, caption, shown), in creation order. The
// dialog builds its form from the table and finds its controls by name; only its behaviour is code.
//
//   const common::ControlRow kRows[] = {
//       {"BtnApply", common::ControlKind::Button, "", "Apply"},
//       {"MultiPage1", common::ControlKind::MultiPage},
//       {"Page1", common::ControlKind::Page, "MultiPage1", "Clip angles"},
//       {"txtLen", common::ControlKind::Text, "Page1"},
//       {"txtHidden", common::ControlKind::Text, "Page1", nullptr, false},
//   };
//
// A container (frame, multi-page, page) must come before the rows that sit in it.
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace forms {
class Container;
class Control;
class UserForm;
}  // namespace forms

namespace common {

enum class ControlKind { Button, Label, Text, Combo, Check, Option, Frame, MultiPage, Page, Spin, Image };

struct ControlRow {
  const char* name;
  ControlKind kind;
  const char* parent = "";   // the container's name; empty: the form itself
  // Null leaves the toolkit's default (buttons, check boxes and frames start captioned with their name); "" blanks it.
  const char* caption = nullptr;
  bool visible = true;
};

using ControlTable = std::span<const ControlRow>;

// The toolkit's name of a kind ("CommandButton", "TextBox", ...), as forms::Control::kind() answers it.
const char* controlKindName(ControlKind kind) noexcept;

// Makes one control of `kind` named `name` in `parent` (the form when null) and returns it. The form's own creation
// call is protected, so the dialog base hands it in.
using ControlFactory = std::function<forms::Control*(ControlKind kind, std::string name, forms::Container* parent)>;

// Creates the table's controls in row order and sets their captions and visibility. A row whose container is not
// (yet) in the form, or is no container, is a fault of the table: std::logic_error naming the row.
void buildControlTable(forms::UserForm& form, ControlTable rows, const ControlFactory& make);

}  // namespace common
