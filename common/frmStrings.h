#pragma once
// The prompt texts of a library's commands, as labels of a hidden form translated by the host when it loads.
// Besides the shared instance, a driver may hold instances of its own (NewInstance).
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/SingleInstanceForm.h"

namespace host {
class ZeLMTranslator;
}

namespace common {

struct PromptTableRow {
  const char* label;
  const char* text;
};
// The untranslated prompt table of this library, in the form's order.
const std::vector<PromptTableRow>& PromptTable();

class frmStrings : public forms::SingleInstanceForm<frmStrings> {
 public:
  frmStrings();

  // An instance of the driver's own, loaded; releasing the last reference unloads it.
  static std::shared_ptr<frmStrings> NewInstance();

  // The current caption of a label ("lblComLineMainBeam", ...).
  std::string text(const std::string& label) const;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Terminate() override;

 private:
  std::shared_ptr<host::ZeLMTranslator> translator_;
};

}  // namespace common
