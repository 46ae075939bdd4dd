#pragma once
// What a value must be for the code to hold and build it: the ranges a connection type declares for its fields and
// stored parameters, checked at Apply and OK and before a dialog-less command clears anything. Kept apart from the
// dialogs so the connection classes check their stored sets with the same rules.
#include <optional>
#include <string>
#include <string_view>

namespace common {

enum class ValueRule {
  Number,       // a complete, finite number within [min, max]
  Positive,     // a number within [min, max] and above 0 (a length or distance that must be positive)
  SpacingList,  // distances within [min, max]; at most 32767 of them (the host indexes a list with 16 bits); no 0
                // between two bolts of one line (a list reading as the single value 0 still means one bolt); an
                // empty list is a line of one bolt
};

struct ValueRange {
  const char* caption;  // the field's caption, as the command line names it
  ValueRule rule;
  double min;
  double max;
};

// The largest length, distance or count the code holds: further on they live in 16-bit integers.
inline constexpr double kLargestHeldValue = 32767;

// The most distances a spacing list may hold: its last index must fit the host's 16-bit index.
inline constexpr long kMaxSpacingDistances = 32767;

// Nothing when `text` is allowed; otherwise the line that names the field and its allowed range, at the active
// drawing's display decimals (`DisplayDecimals`), the figures the user reads in the field.
std::optional<std::string> RefusedValue(std::string_view text, const ValueRange& range);
// True when a number as it is passes the range, as the text of one finite number would (a spacing list of one
// distance). Inline: a regeneration judges dozens of stored numbers per connection, nearly all of them allowed.
inline bool NumberAllowed(double value, const ValueRange& range) {
  if (!(value >= range.min && value <= range.max)) return false;  // also refuses NaN
  return range.rule != ValueRule::Positive || value > 0;
}
// The same as a refusal: nothing when allowed, else the line that names the field and its allowed range.
std::optional<std::string> RefusedNumber(double value, const ValueRange& range);
// "<caption>: allowed <min> .. <max>" (a positive rule's minimum reads "above 0"), the bounds as `RangeText` prints
// them at `decimals`.
std::string AllowedRangeText(const ValueRange& range, int decimals);

// A bound as the user reads it: at `decimals` places, rounded inward (a lower bound up, an upper bound down) so that a
// value typed at the field's precision within the printed range is allowed. A hair past a step (floating noise, as in
// 279.29999999999998) counts as on it.
double ShownLowerBound(double bound, int decimals);
double ShownUpperBound(double bound, int decimals);
// Whether a value at `decimals` places lies within [from, to]: a range narrower than a step between two such values
// holds none, and a field showing that many decimals cannot be given one.
bool HoldsShownValue(double from, double to, int decimals);
// The least value at `decimals` places above `value`: the next step up from the step `value` lies on or within (a
// hair either side of a step counting as on it).
double NextStepAbove(double value, int decimals);
// `value` rounded up to a whole number of `step`s (a length chosen in steps of 10 mm), a hair past a step counting as
// on it, as a shown lower bound rounds.
double RoundedUpToStep(double value, double step);
// "<from> .. <to>" at `decimals` places (the drawing's display decimals, `DisplayDecimals`), each bound rounded
// inward. A range narrower than one step, which no value at that precision meets, is printed with its bounds rounded
// to the nearest step.
std::string RangeText(double from, double to, int decimals);

// A length the members give (how far apart two faces stand, how far a bolt misses), as a refusal reports it: to the
// hundredth, whatever the drawing's display decimals, so that a few tenths are not shown as nothing.
std::string MeasuredText(double length);

// The one refusal both checks print, the dialog's of a field and the stored set's of a value, so a user finds the
// value in the dialog by what the command line says: "<place>, <line> (value \"<value>\")", where `place` is the
// caption of the page or frame showing the field (none: the line alone) and `line` the refusal of the field
// ("<caption>: allowed <min> .. <max>", ...).
std::string PlacedRefusal(const char* place, const std::string& line, std::string_view value);
// The refusal of a field's text, placed: nothing when `text` is allowed.
std::optional<std::string> RefusedField(const char* place, std::string_view text, const ValueRange& range);

}  // namespace common
