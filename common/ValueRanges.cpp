#include "common/ValueRanges.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "common/DrawingUnits.h"
#include "platform/com/vb.h"

namespace common {

namespace {

using vb::IsBlank;

// A trimmed token that is not a plain short decimal, read as a finite number in full; nothing for a non-number, a
// partial number ("3abc") or one beyond the double range.
std::optional<double> fullNumber(std::string_view t) {
  // strtod also reads "inf", "nan" and hexadecimal forms, which are no numbers a user types into a length.
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  // strtod reads up to a terminating zero: a token as short as nearly all of them is copied to the stack for it.
  char small[64];
  std::string large;
  const char* text = small;
  if (t.size() < sizeof small) {
    t.copy(small, t.size());
    small[t.size()] = '\0';
  } else {
    large.assign(t);
    text = large.c_str();
  }
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text, &end);
  if (end != text + t.size() || !std::isfinite(v)) return std::nullopt;
  // A number too large for a double is none; one too small to hold in full (1e-320) is the tiny number it reads as,
  // within any range that holds 0's neighbours, as it reads in the generators (Val reads it as next to nothing).
  if (errno == ERANGE && std::fabs(v) >= std::numeric_limits<double>::min()) return std::nullopt;
  return v;
}

// A whole token read as a finite number; nothing for a non-number, a partial number ("3abc") or one beyond the
// double range.
std::optional<double> completeNumber(std::string_view token) {
  std::size_t b = 0, e = token.size();
  while (b < e && IsBlank(token[b])) ++b;
  while (e > b && IsBlank(token[e - 1])) --e;
  if (b == e) return std::nullopt;
  const std::string_view t = token.substr(b, e - b);
  // A plain short number, nearly every token, is read at once; other forms are checked and read in full.
  double plain = 0.0;
  if (vb::ShortDecimal(t, plain)) return plain;
  return fullNumber(t);
}

// How a text fares against its range, found without making any text: the refusal's line is made only for a text
// that is refused, and nearly every stored value is allowed.
enum class Verdict { Allowed, Refused, TooManyDistances, ZeroBetweenBolts };

Verdict judge(std::string_view text, const ValueRange& r) {
  if (r.rule != ValueRule::SpacingList) {
    const std::optional<double> v = completeNumber(text);
    return v && NumberAllowed(*v, r) ? Verdict::Allowed : Verdict::Refused;
  }
  // Only how many distances there are and whether one is 0 matter once each is within the range.
  // A plain short decimal, as nearly every distance is, is read while its token is found; any other token in full.
  long count = 0;
  bool anyZero = false;
  Verdict refusal = Verdict::Allowed;
  vb::ForEachSpacingToken(text, [&](std::string_view token, const double* plain) {
    double v = 0.0;
    if (plain) {
      v = *plain;
    } else if (const std::optional<double> full = fullNumber(token)) {
      v = *full;
    } else {
      refusal = Verdict::Refused;
      return false;
    }
    if (!NumberAllowed(v, r)) {
      refusal = Verdict::Refused;
      return false;
    }
    ++count;
    anyZero = anyZero || v == 0;
    if (count > kMaxSpacingDistances) {
      refusal = Verdict::TooManyDistances;
      return false;
    }
    return true;
  });
  if (refusal != Verdict::Allowed) return refusal;
  // No distance at all (an empty or blank list) is a line of one bolt: the dialogs write it so for a count of 1.
  if (count > 1 && anyZero) return Verdict::ZeroBetweenBolts;
  return Verdict::Allowed;
}

}  // namespace

namespace {

// Within this fraction of a step a value counts as on the step: the one tolerance of every rounding to a step here
// (the noise of a sum of face planes' terms or a quotient of cosines lies far below it).
constexpr double kStepNoise = 1e-6;

double stepOf(int decimals) { return std::pow(10.0, std::max(0, decimals)); }

// A length counted in steps (`steps`, fractional), taken to the whole step above or below; a hair past a step is on
// it.
double stepsUp(double steps) { return std::ceil(steps - kStepNoise); }
double stepsDown(double steps) { return std::floor(steps + kStepNoise); }

// The number as printed: no "-0".
double tidy(double v) { return v == 0 ? 0.0 : v; }

std::string boundText(double v) { return vb::CStr(tidy(v)); }

}  // namespace

double ShownLowerBound(double bound, int decimals) {
  if (!std::isfinite(bound)) return bound;
  const double f = stepOf(decimals);
  return tidy(stepsUp(bound * f) / f);
}

double ShownUpperBound(double bound, int decimals) {
  if (!std::isfinite(bound)) return bound;
  const double f = stepOf(decimals);
  return tidy(stepsDown(bound * f) / f);
}

bool HoldsShownValue(double from, double to, int decimals) {
  return ShownLowerBound(from, decimals) <= ShownUpperBound(to, decimals);
}

double NextStepAbove(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double f = stepOf(decimals);
  return tidy((stepsDown(value * f) + 1) / f);
}

double RoundedUpToStep(double value, double step) {
  if (!std::isfinite(value)) return value;
  return tidy(stepsUp(value / step) * step);
}

std::string RangeText(double from, double to, int decimals) {
  double low = ShownLowerBound(from, decimals), high = ShownUpperBound(to, decimals);
  if (!HoldsShownValue(from, to, decimals)) {
    const double f = stepOf(decimals);
    low = std::round(from * f) / f;
    high = std::round(to * f) / f;
  }
  return boundText(low) + " .. " + boundText(high);
}

std::string MeasuredText(double length) { return boundText(std::round(length * 100) / 100); }

std::string AllowedRangeText(const ValueRange& r, int decimals) {
  if (r.rule == ValueRule::Positive && r.min <= 0)
    return std::string(r.caption) + ": allowed above 0 .. " + boundText(ShownUpperBound(r.max, decimals));
  return std::string(r.caption) + ": allowed " + RangeText(r.min, r.max, decimals);
}

std::optional<std::string> RefusedNumber(double value, const ValueRange& r) {
  if (std::isfinite(value) && NumberAllowed(value, r)) return std::nullopt;
  return AllowedRangeText(r, DisplayDecimals());
}

std::optional<std::string> RefusedValue(std::string_view text, const ValueRange& r) {
  switch (judge(text, r)) {
    case Verdict::Allowed:
      return std::nullopt;
    case Verdict::TooManyDistances:
      return AllowedRangeText(r, DisplayDecimals()) + ", at most " + std::to_string(kMaxSpacingDistances) +
             " distances";
    case Verdict::ZeroBetweenBolts:
      return AllowedRangeText(r, DisplayDecimals()) + ", no distance 0 between two bolts";
    case Verdict::Refused:
      break;
  }
  return AllowedRangeText(r, DisplayDecimals());
}

std::string PlacedRefusal(const char* place, const std::string& line, std::string_view value) {
  std::string text;
  if (place && *place) text.append(place).append(", ");
  text.append(line).append(" (value \"").append(value).append("\")");
  return text;
}

std::optional<std::string> RefusedField(const char* place, std::string_view text, const ValueRange& range) {
  if (auto line = RefusedValue(text, range)) return PlacedRefusal(place, *line, text);
  return std::nullopt;
}

}  // namespace common
