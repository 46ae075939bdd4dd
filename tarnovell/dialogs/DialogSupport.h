#pragma once
// What the Tarnovell connection dialogs share: spacing lists read and followed by a count, the default split of a
// two-bolt line, the guard that gives a flag back on every way out, the write of a number into a bound value, the
// family list and the family editor's round trip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"
#include "platform/forms/Forms.h"

namespace host {
class ZeLMInteractionService;
}

namespace tarnovell {

class FamilyTable;

// Sets a flag to `value` when the scope ends, however it ends.
template <class T>
class FlagOnExit {
 public:
  FlagOnExit(T& flag, T value) noexcept : flag_(flag), value_(value) {}
  ~FlagOnExit() { flag_ = value_; }
  FlagOnExit(const FlagOnExit&) = delete;
  FlagOnExit& operator=(const FlagOnExit&) = delete;

 private:
  T& flag_;
  T value_;
};

// Writes a number into a parameter, shown at `precision`; its control's handler runs inside the write.
inline void write(host::ZeLMParamValue& p, double v, int16_t precision) {
  p.SetNumericValue(com::Variant(v), precision);
}

// Reads a spacing list through its parameter: the sum of its distances and its last index (−1 when empty).
double sumSpacingList(host::ZeLMParamValue& list, int16_t& lastIndex);
// A spacing list without its last distance: the parsed distances but the last, joined by single blanks.
std::string spacingListWithoutLast(host::ZeLMParamValue& list);
// Makes a non-empty spacing list (last index k) follow a count changed by one: one more appends a copy of the last
// distance, one fewer removes it; any other count leaves the list alone.
void listFollowsCount(forms::TextBox& count, host::ZeLMParamValue& list, int16_t k);

// The default two-bolt line over `length`: in inches a quarter, a half and the rest, unrounded; in millimetres the
// length rounded (halves to even) and split a quarter, a half, a quarter in whole numbers that add up to it.
void DefaultBoltsSpacing(com::Variant& first, com::Variant& spacing, com::Variant& second, double length,
                         bool imperial);

namespace dialogs {

// The family list: the "Profile" families, then the "Sub parts" families; the table maps each to its code (0, or 4
// for a "Sub parts" family, also when a "Profile" family has the same name). Selects nothing; continues past
// failing host calls.
void FillFamilyList(const std::shared_ptr<forms::UserForm>& form, forms::ComboBox& list,
                    const std::shared_ptr<host::ZeLMInteractionService>& interf,
                    std::shared_ptr<FamilyTable>& colFamily);

// The family button: hides the dialog, opens the host's family editor, refills the list and selects again the
// position shown before when the family shown before is still listed (anywhere), else the first family; then shows
// the dialog again. Continues past failing steps.
void FamilyEditorAndBack(forms::ComboBox& list, const std::function<void()>& hide,
                         const std::function<void()>& openEditor, const std::function<void()>& refill,
                         const std::function<void()>& showAgain);

}  // namespace dialogs

}  // namespace tarnovell
