#pragma once
// Refusing what cannot be built, at Apply and OK: a dialog declares the range of each field it hands to the
// generator (`FieldRangeRow`s, in the order the fields are to be checked) and asks before it generates. A field that
// holds a non-number, a value beyond what the code can hold, a length that must be positive and is not, or a spacing
// list the host cannot index is refused with "Incorrect data" and, on the command line, the field's page, caption,
// allowed range and text, in the words the stored-set check uses for the same value (`PlacedRefusal`); nothing is
// built. Typing is never refused: only Apply and OK ask.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ValueRanges.h"

namespace forms {
class UserForm;
}
namespace host {
class ZeLMDefaultsService;
class ZeLMFormParamSet;
}  // namespace host

namespace common {

struct FieldRangeRow {
  const char* control;  // the text box holding the field
  ValueRange range;
  const char* place;    // the caption of the page or frame showing it (see PlacedRefusal)
};

// A type's table of stored values (`StoredValueRange` rows, common/StoredValueChecks.h) as the rows its dialog checks.
template <class Rows>
std::vector<FieldRangeRow> FieldRowsOf(const Rows& rows) {
  std::vector<FieldRangeRow> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back({row.control, row.range, row.place});
  return out;
}

// The refusal line of the first field whose text is refused, nothing when every field is allowed. A row naming no
// control of the dialog is passed over.
std::optional<std::string> FirstRefusedField(const forms::UserForm& dialog, const std::vector<FieldRangeRow>& rows);

// Prints "Incorrect data" and the refusal line on the command line.
void PrintIncorrectData(const std::string& refusal);

// True when every field is allowed; otherwise prints the refusal (`PrintIncorrectData`) and answers false.
bool FieldsAllowed(const forms::UserForm& dialog, const std::vector<FieldRangeRow>& rows);

// A hole field and the diameter of the bolt that goes through it: a hole smaller than its bolt is refused.
struct HoleRow {
  const char* control;  // the text box holding the hole diameter
  double boltDiameter;
};

// The place (page or frame caption) of a field among a dialog's rows; "" for a field the rows do not list.
const char* PlaceOfField(const std::vector<FieldRangeRow>& rows, std::string_view control);

// True when no hole is smaller than its bolt; otherwise prints the refusal (`PrintIncorrectData`), placed as `fields`
// place the hole's box, and answers false.
bool HolesAllowed(const forms::UserForm& dialog, const std::vector<HoleRow>& rows,
                  const std::vector<FieldRangeRow>& fields);

// Opening a dialog on the type's stored defaults: attaches `defaults` to `set` and runs `bind` (the dialog's binding of
// its controls). For a new connection whose stored defaults fill a field with a value that is refused (a non-number,
// a count beyond what the code can hold, ...; a field still empty after binding is left to the dialog's opening),
// says so once on the command line, detaches the defaults and runs `bind` again, so the dialog opens on its own
// binding defaults; the stored defaults themselves stay as they are.
// Answers whether the stored defaults' values are in use.
bool BindOnUsableDefaults(const forms::UserForm& dialog, const std::vector<FieldRangeRow>& rows,
                          host::ZeLMFormParamSet& set, const std::shared_ptr<host::ZeLMDefaultsService>& defaults,
                          int16_t editExisting, const std::function<void()>& bind);

}  // namespace common
