#include "common/ValueRanges.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/com/vb.h"

namespace common {

namespace {

using vb::IsBlank;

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
  if (end != text + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::string AllowedRangeText(const ValueRange& r) {
  const std::string low = r.rule == ValueRule::Positive && r.min <= 0 ? "above 0" : vb::CStr(r.min);
  return std::string(r.caption) + ": allowed " + low + " .. " + vb::CStr(r.max);
}

std::optional<std::string> RefusedNumber(double value, const ValueRange& r) {
  if (std::isfinite(value) && NumberAllowed(value, r)) return std::nullopt;
  return AllowedRangeText(r);
}

std::optional<std::string> RefusedValue(std::string_view text, const ValueRange& r) {
  if (r.rule != ValueRule::SpacingList) {
    const std::optional<double> v = completeNumber(text);
    if (v && NumberAllowed(*v, r)) return std::nullopt;
    return AllowedRangeText(r);
  }
  // Only how many distances there are and whether one is 0 matter once each is within the range.
  long count = 0;
  bool anyZero = false;
  const std::string_view all = text;
  std::size_t i = 0;
  while (i < all.size()) {
    while (i < all.size() && IsBlank(all[i])) ++i;
    if (i == all.size()) break;
    std::size_t j = i;
    while (j < all.size() && !IsBlank(all[j])) ++j;
    const std::optional<double> v = completeNumber(all.substr(i, j - i));
    if (!v || !NumberAllowed(*v, r)) return AllowedRangeText(r);
    ++count;
    anyZero = anyZero || *v == 0;
    if (count > kMaxSpacingDistances)
      return AllowedRangeText(r) + ", at most " + std::to_string(kMaxSpacingDistances) + " distances";
    i = j;
  }
  if (count == 0) return AllowedRangeText(r);
  if (count > 1 && anyZero) return AllowedRangeText(r) + ", no distance 0 between two bolts";
  return std::nullopt;
}

}  // namespace common
