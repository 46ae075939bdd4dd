#include "platform/com/vb.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/com/ComError.h"

namespace vb {
namespace {

// The 15-significant-digit decimal form of a finite, non-zero x: 15 digits d0 d1 ... d14 and the exponent e,
// meaning d0.d1...d14 * 10^e. Rounding to 15 digits is done once here, so every rule that works on the decimal form
// sees the same digits.
struct Decimal15 {
  bool negative = false;
  char digits[15];  // exactly 15 digits, '0'..'9'
  int exponent = 0;
  // The digits without the trailing zeros (at least one).
  std::size_t significant() const {
    std::size_t n = 15;
    while (n > 1 && digits[n - 1] == '0') --n;
    return n;
  }
};

// Reads "d[.ddd]e[+-]xx" as to_chars writes it into d; false when it holds more than 15 digits.
bool readScientific(const char* p, const char* end, Decimal15& d) {
  std::size_t n = 0;
  for (; p != end && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (n == 15) return false;
    d.digits[n++] = *p;
  }
  for (; n < 15; ++n) d.digits[n] = '0';
  ++p;  // 'e'
  const bool negativeExponent = *p == '-';
  ++p;
  int e = 0;
  for (; p != end; ++p) e = e * 10 + (*p - '0');
  d.exponent = negativeExponent ? -e : e;
  return true;
}

Decimal15 decimal15(double x) {
  Decimal15 d;
  d.negative = std::signbit(x);
  const double a = std::fabs(x);
  char buf[64];
  // A double's shortest text that reads back as it has at most 15 digits for most values a user types or the code
  // computes; such a text is also its correctly rounded 15-digit form, because 15-digit decimals lie further apart
  // than a normal double's neighbours (not so for subnormals, which hold fewer digits). Other values are rounded to
  // 15 digits exactly (half to even on the exact binary value, as printf does).
  const bool normal = a >= std::numeric_limits<double>::min();
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  if (!normal || !readScientific(buf, r.ptr, d)) {
    r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    readScientific(buf, r.ptr, d);
  }
  return d;
}

double pow10(int n) {
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= 10.0;  // exact up to 1e22
  return p;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

double toDouble(std::string_view canonical) {
  double v = 0.0;
  if (ShortDecimal(canonical, v)) return v;
  auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is Basic's error 6.
    std::size_t e = canonical.find_first_of("eE");
    if (e != std::string_view::npos && canonical[e + 1] == '-') return 0.0;
    throw com::ComError::overflow();
  }
  if (ec != std::errc()) return 0.0;
  return v;
}

// Reads "[sign]digits[.digits][e[sign]digits]" from the start of text. With `blanksAnywhere` blanks between the
// characters are skipped (as Val does). Gives the number of characters read, whether they held at least one mantissa
// digit, and where the number's characters after the sign lie.
struct Scan {
  bool negative = false;
  std::size_t begin = 0;  // the first character after the sign
  std::size_t used = 0;
  bool hasDigits = false;
};

Scan scanNumber(std::string_view t, bool blanksAnywhere) {
  Scan s;
  std::size_t i = 0;
  auto skip = [&] {
    if (blanksAnywhere)
      while (i < t.size() && IsBlank(t[i])) ++i;
  };
  skip();
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    s.negative = t[i] == '-';
    ++i;
  }
  s.begin = i;
  bool dot = false;
  for (;;) {
    skip();
    if (i >= t.size()) break;
    char c = t[i];
    if (isDigit(c)) {
      s.hasDigits = true;
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      break;
    }
    ++i;
  }
  s.used = i;
  if (!s.hasDigits) return s;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    std::size_t j = i + 1;
    auto skipE = [&] {
      if (blanksAnywhere)
        while (j < t.size() && IsBlank(t[j])) ++j;
    };
    skipE();
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    bool expDigits = false;
    for (;;) {
      skipE();
      if (j >= t.size() || !isDigit(t[j])) break;
      ++j;
      expDigits = true;
    }
    if (expDigits) s.used = j;
  }
  return s;
}

// The number a scan found, without its sign: its characters as they stand when they are a plain number already (the
// usual case), else with the blanks between them left out and a "d" exponent read as "e".
double scannedValue(std::string_view t, const Scan& s) {
  std::size_t end = s.used;
  while (end > s.begin && IsBlank(t[end - 1])) --end;
  const std::string_view span = t.substr(s.begin, end - s.begin);
  bool plain = true;
  for (char c : span) plain = plain && !IsBlank(c) && c != 'd' && c != 'D';
  if (plain) return toDouble(span);
  std::string canonical;
  canonical.reserve(span.size());
  for (char c : span) {
    if (IsBlank(c)) continue;
    canonical.push_back(c == 'd' || c == 'D' || c == 'E' ? 'e' : c);
  }
  return toDouble(canonical);
}

std::atomic<char> gSeparator{'.'};

}  // namespace

double Round(double x, int n) {
  if (n < 0) throw com::ComError::invalidProcedureCall();
  if (!std::isfinite(x) || x == 0.0 || n > 22) return x;
  const double p = pow10(n);
  const double y = x * p;
  if (!std::isfinite(y) || std::fabs(y) >= 1e15) return x;  // already whole at 15 digits
  const Decimal15 d = decimal15(y);
  if (d.exponent < -1) return 0.0;  // |y| < 0.1 rounds to 0

  // Just below 10^15 the 15-digit form may already carry to 10^15: whole, nothing left to decide.
  if (d.exponent >= 15) return (d.negative ? -1e15 : 1e15) / p;
  // Integer part: the first exponent+1 digits; the rest is the fraction that decides.
  const int intLen = d.exponent + 1;
  long long whole = 0;
  for (int k = 0; k < intLen; ++k) whole = whole * 10 + (d.digits[k] - '0');
  const std::string_view frac(d.digits + intLen, static_cast<std::size_t>(15 - intLen));
  bool up = false;
  if (!frac.empty()) {
    if (frac[0] > '5') {
      up = true;
    } else if (frac[0] == '5') {
      bool beyondHalf = frac.find_first_not_of('0', 1) != std::string_view::npos;
      up = beyondHalf || (whole % 2 == 1);
    }
  }
  if (up) ++whole;
  const double r = static_cast<double>(whole) / p;
  return d.negative ? -r : r;
}

int16_t CInt(double x) {
  if (std::isnan(x)) throw com::ComError::overflow();
  const double r = Round(x, 0);
  if (r < -32768.0 || r > 32767.0) throw com::ComError::overflow();
  return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
  if (std::isnan(x)) throw com::ComError::overflow();
  const double r = Round(x, 0);
  if (r < -2147483648.0 || r > 2147483647.0) throw com::ComError::overflow();
  return static_cast<int32_t>(r);
}

int16_t CInt(std::string_view text) { return CInt(CDbl(text)); }
int32_t CLng(std::string_view text) { return CLng(CDbl(text)); }

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

double Val(std::string_view text) {
  const Scan s = scanNumber(text, true);
  if (!s.hasDigits) return 0.0;
  const double v = scannedValue(text, s);
  return s.negative ? -v : v;
}

bool IsNumeric(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const Scan s = scanNumber(text.substr(b, e - b), false);
  return s.hasDigits && s.used == e - b;
}

double CDbl(std::string_view text) {
  if (!IsNumeric(text)) throw com::ComError::typeMismatch();
  std::size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  const std::string_view rest = text.substr(b);
  const Scan s = scanNumber(rest, false);
  const double v = scannedValue(rest, s);
  return s.negative ? -v : v;
}

std::string CStr(double x) {
  if (x == 0.0) return "0";  // also -0
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  char out[48];
  char* o = out;
  // Whole numbers below 10^15 keep every digit: their text is the integer's.
  if (std::fabs(x) < 1e15 && std::trunc(x) == x) {
    o = std::to_chars(o, out + sizeof out, static_cast<long long>(x)).ptr;
    return std::string(out, o);
  }
  const Decimal15 d = decimal15(x);
  const std::size_t n = d.significant();
  const char* digits = d.digits;
  if (d.negative) *o++ = '-';
  const int e = d.exponent;
  if (e >= -5 && e <= 14) {
    if (e >= 0) {
      const std::size_t intLen = static_cast<std::size_t>(e) + 1;
      if (n <= intLen) {
        o = std::copy(digits, digits + n, o);
        o = std::fill_n(o, intLen - n, '0');
      } else {
        o = std::copy(digits, digits + intLen, o);
        *o++ = '.';
        o = std::copy(digits + intLen, digits + n, o);
      }
    } else {
      *o++ = '0';
      *o++ = '.';
      o = std::fill_n(o, -e - 1, '0');
      o = std::copy(digits, digits + n, o);
    }
    return std::string(out, o);
  }
  *o++ = digits[0];
  if (n > 1) {
    *o++ = '.';
    o = std::copy(digits + 1, digits + n, o);
  }
  *o++ = 'E';
  *o++ = e < 0 ? '-' : '+';
  const int ae = e < 0 ? -e : e;
  if (ae < 10) *o++ = '0';
  o = std::to_chars(o, out + sizeof out, ae).ptr;
  return std::string(out, o);
}

std::string CStr(int32_t x) { return std::to_string(x); }
std::string CStr(int16_t x) { return std::to_string(x); }
std::string CStr(bool b) { return b ? "True" : "False"; }
std::string CStrBool(int16_t flag) { return CStr(flag != 0); }

double div(double a, double b) {
  if (b == 0.0) throw com::ComError::divisionByZero();
  const double r = a / b;
  if (std::isinf(r) && std::isfinite(a)) throw com::ComError::overflow();
  return r;
}

int32_t idiv(double a, double b) {
  const int32_t x = CLng(a), y = CLng(b);
  if (y == 0) throw com::ComError::divisionByZero();
  if (x == std::numeric_limits<int32_t>::min() && y == -1) throw com::ComError::overflow();
  return x / y;
}

int32_t Mod(double a, double b) {
  const int32_t x = CLng(a), y = CLng(b);
  if (y == 0) throw com::ComError::divisionByZero();
  if (y == -1) return 0;
  return x % y;
}

char DecimalSeparator() { return gSeparator.load(); }
void SetDecimalSeparator(char sep) { gSeparator.store(sep); }

std::string LocalNumberText(double x) {
  std::string s = CStr(x);
  const char sep = DecimalSeparator();
  for (char& c : s)
    if (c == '.') c = sep;
  return s;
}

}  // namespace vb
