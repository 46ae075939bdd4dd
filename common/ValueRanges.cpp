#include "common/ValueRanges.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/com/vb.h"

namespace common {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A whole token read as a finite number; nothing for a non-number, a partial number ("3abc") or one beyond the
// double range.
std::optional<double> completeNumber(const std::string& token) {
  std::size_t b = 0, e = token.size();
  while (b < e && isBlank(token[b])) ++b;
  while (e > b && isBlank(token[e - 1])) --e;
  if (b == e) return std::nullopt;
  const std::string t = token.substr(b, e - b);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  // strtod also reads "inf", "nan" and hexadecimal forms, which are no numbers a user types into a length.
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  return v;
}

bool within(double v, const ValueRange& r) {
  if (v < r.min || v > r.max) return false;
  return r.rule != ValueRule::Positive || v > 0;
}

}  // namespace

std::string AllowedRangeText(const ValueRange& r) {
  const std::string low = r.rule == ValueRule::Positive && r.min <= 0 ? "above 0" : vb::CStr(r.min);
  return std::string(r.caption) + ": allowed " + low + " .. " + vb::CStr(r.max);
}

std::optional<std::string> RefusedNumber(double value, const ValueRange& r) {
  if (std::isfinite(value) && within(value, r)) return std::nullopt;
  return AllowedRangeText(r);
}

std::optional<std::string> RefusedValue(const std::string& text, const ValueRange& r) {
  if (r.rule != ValueRule::SpacingList) {
    const std::optional<double> v = completeNumber(text);
    if (v && within(*v, r)) return std::nullopt;
    return AllowedRangeText(r);
  }
  std::vector<double> distances;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i == text.size()) break;
    std::size_t j = i;
    while (j < text.size() && !isBlank(text[j])) ++j;
    const std::optional<double> v = completeNumber(text.substr(i, j - i));
    if (!v || !within(*v, r)) return AllowedRangeText(r);
    distances.push_back(*v);
    if (static_cast<long>(distances.size()) > kMaxSpacingDistances)
      return AllowedRangeText(r) + ", at most " + std::to_string(kMaxSpacingDistances) + " distances";
    i = j;
  }
  if (distances.empty()) return AllowedRangeText(r);
  if (distances.size() > 1)
    for (double d : distances)
      if (d == 0) return AllowedRangeText(r) + ", no distance 0 between two bolts";
  return std::nullopt;
}

}  // namespace common
