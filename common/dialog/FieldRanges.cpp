#include "common/dialog/FieldRanges.h"

#include "common/frmErrors.h"
#include "host/ZeLMErrorRecord.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"

namespace common {

std::optional<std::string> FirstRefusedField(const forms::UserForm& dialog, const std::vector<FieldRangeRow>& rows) {
  for (const FieldRangeRow& row : rows) {
    const auto* c = dynamic_cast<const forms::TextBox*>(dialog.findControl(row.control));
    if (!c) continue;
    if (auto refusal = RefusedValue(c->Text(), row.range)) return refusal;
  }
  return std::nullopt;
}

void PrintIncorrectData(const std::string& refusal) {
  auto errors = frmErrors::instance();
  auto record = errors->errorRecord(3);
  errors->SendStr(record ? record->Description : std::string("Incorrect data"));
  errors->SendStr("\n\r" + refusal + "\n\r");
}

bool FieldsAllowed(const forms::UserForm& dialog, const std::vector<FieldRangeRow>& rows) {
  const std::optional<std::string> refusal = FirstRefusedField(dialog, rows);
  if (!refusal) return true;
  PrintIncorrectData(*refusal);
  return false;
}

bool HolesAllowed(const forms::UserForm& dialog, const std::vector<HoleRow>& rows) {
  for (const HoleRow& row : rows) {
    const auto* c = dynamic_cast<const forms::TextBox*>(dialog.findControl(row.control));
    if (!c) continue;
    const ValueRange range{"Hole diameter", ValueRule::Number, row.boltDiameter, 32767};
    if (auto refusal = RefusedValue(c->Text(), range)) {
      PrintIncorrectData(*refusal);
      return false;
    }
  }
  return true;
}

}  // namespace common
