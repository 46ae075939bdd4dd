#include "common/dialog/FieldRanges.h"
#include "common/StoredValueChecks.h"

#include "common/frmErrors.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"

namespace common {

std::optional<std::string> FirstRefusedField(const forms::UserForm& dialog, const std::vector<FieldRangeRow>& rows) {
  for (const FieldRangeRow& row : rows) {
    const auto* c = dynamic_cast<const forms::TextBox*>(dialog.findControl(row.control));
    if (!c) continue;
    if (auto refusal = RefusedField(row.place, c->Text(), row.range)) return refusal;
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
  // Only what the binding has shown is asked: a field the dialog fills later in its opening is still empty here.
  std::optional<std::string> refusal;
  for (const FieldRangeRow& row : rows) {
    const auto* c = dynamic_cast<const forms::TextBox*>(dialog.findControl(row.control));
    if (!c || c->Text().empty()) continue;
    if ((refusal = RefusedField(row.place, c->Text(), row.range))) break;
  }
  if (!refusal) return true;
  PrintIncorrectData(*refusal);
  return false;
}

const char* PlaceOfField(const std::vector<FieldRangeRow>& rows, std::string_view control) {
  for (const FieldRangeRow& row : rows)
    if (control == row.control) return row.place;
  return "";
}

bool HolesAllowed(const forms::UserForm& dialog, const std::vector<HoleRow>& rows,
                  const std::vector<FieldRangeRow>& fields) {
  for (const HoleRow& row : rows) {
    const auto* c = dynamic_cast<const forms::TextBox*>(dialog.findControl(row.control));
    if (!c) continue;
    const ValueRange range{"Hole diameter", ValueRule::Number, row.boltDiameter, 32767};
    if (auto refusal = RefusedField(PlaceOfField(fields, row.control), c->Text(), range)) {
      PrintIncorrectData(*refusal);
      return false;
    }
  }
  return true;
}

bool BindOnUsableDefaults(const forms::UserForm& dialog, const std::vector<FieldRangeRow>& rows,
                          host::ZeLMFormParamSet& set, const std::shared_ptr<host::ZeLMDefaultsService>& defaults,
                          int16_t editExisting, const std::function<void()>& bind) {
  StoredDefaultsGaveWay(nullptr);
  set.AttachDefaults(defaults, editExisting);
  // An edited connection shows its own stored values, which its own validation answers for.
  const bool onStored = editExisting == 0 && defaults && defaults->HasStoredDefaults();
  bool bindFailed = false;
  try {
    bind();
  } catch (...) {
    // A stored value the binding itself cannot hold (a number beyond a 16-bit field) fails the binding part way.
    if (!onStored) throw;
    bindFailed = true;
  }
  if (!onStored) return false;
  // Only what the binding has shown is asked: a field the dialog fills later in its opening is still empty here.
  std::optional<std::string> refusal;
  for (const FieldRangeRow& row : rows) {
    const auto* c = dynamic_cast<const forms::TextBox*>(dialog.findControl(row.control));
    if (!c || c->Text().empty()) continue;
    if ((refusal = RefusedField(row.place, c->Text(), row.range))) break;
  }
  if (!refusal && bindFailed) refusal = "A stored value cannot be held";
  if (!refusal) return true;
  frmErrors::instance()->SendStr("The stored defaults cannot be used; the dialog opens on its own defaults\n\r" +
                                 *refusal + "\n\r");
  set.AttachDefaults(nullptr, editExisting);
  StoredDefaultsGaveWay(defaults.get());
  bind();
  return false;
}

}  // namespace common
