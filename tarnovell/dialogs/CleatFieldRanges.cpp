#include "tarnovell/dialogs/CleatFieldRanges.h"

#include "common/frmErrors.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/forms/Control.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"

namespace tarnovell::dialogs {

bool CleatFieldsAllowed(const forms::UserForm& dialog, const std::vector<common::FieldRangeRow>& rows,
                        const std::vector<HoleForBolt>& holes) {
  if (!common::FieldsAllowed(dialog, rows)) return false;
  for (const HoleForBolt& hole : holes) {
    const auto* box = dynamic_cast<const forms::TextBox*>(dialog.findControl(hole.control));
    if (!box || !hole.boltDiameter) continue;
    double bolt = 0;
    try {
      bolt = hole.boltDiameter->NumericValue();
    } catch (...) {
      // A host failure, not the user's value: reported as the dialog's failures are (its error mode decides whether
      // the command is cancelled), so OK, which keeps the dialog for a value to mend, does not keep it for this.
      common::ReportFailure(com::ComError::fromException(std::current_exception()),
                            std::const_pointer_cast<forms::UserForm>(dialog.shared_from_this()));
      return false;
    }
    if (!common::HolesAllowed(dialog, {{hole.control, bolt}}, rows)) return false;
  }
  return true;
}

com::Variant ShownParamValue(const std::shared_ptr<host::ZeLMParamValue>& p) {
  if (!p) return {};
  if (forms::Control* control = p->Control()) return control->Value();
  return p->Value();
}

bool BoltLayoutAllowed(const forms::UserForm& dialog, const std::function<std::optional<std::string>()>& check) {
  std::optional<std::string> refusal;
  try {
    refusal = check();
  } catch (...) {
    common::ReportFailure(com::ComError::fromException(std::current_exception()),
                          std::const_pointer_cast<forms::UserForm>(dialog.shared_from_this()));
    return false;
  }
  if (!refusal) return true;
  common::PrintIncorrectData(*refusal);
  return false;
}

}  // namespace tarnovell::dialogs
