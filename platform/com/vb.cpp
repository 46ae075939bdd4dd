#include "platform/com/vb.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/com/ComError.h"

namespace vb {
namespace {

// The 15-significant-digit decimal form of a finite, non-zero x: 15 digits d0 d1 ... d14 and the exponent e,
// meaning d0.d1...d14 * 10^e. Rounding to 15 digits is done once here, so every rule that works on the decimal form
// sees the same digits.
struct Decimal15 {
  bool negative = false;
  std::string digits;  // exactly 15 characters
  int exponent = 0;
};

Decimal15 decimal15(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", x);
  Decimal15 d;
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  d.digits.reserve(15);
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  return d;
}

double pow10(int n) {
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= 10.0;  // exact up to 1e22
  return p;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

double toDouble(const std::string& canonical) {
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is Basic's error 6.
    std::size_t e = canonical.find_first_of("eE");
    if (e != std::string::npos && canonical[e + 1] == '-') return 0.0;
    throw com::ComError::overflow();
  }
  if (ec != std::errc()) return 0.0;
  return v;
}

// Reads "[sign]digits[.digits][e[sign]digits]" from the start of text. With `blanksAnywhere` blanks between the
// characters are skipped (as Val does). Returns the canonical form (no sign of its own, digits and one "."), the
// number of characters read, and whether it held at least one mantissa digit.
struct Scan {
  bool negative = false;
  std::string canonical;
  std::size_t used = 0;
  bool hasDigits = false;
};

Scan scanNumber(std::string_view t, bool blanksAnywhere) {
  Scan s;
  std::size_t i = 0;
  auto skip = [&] {
    if (blanksAnywhere)
      while (i < t.size() && isBlank(t[i])) ++i;
  };
  skip();
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    s.negative = t[i] == '-';
    ++i;
  }
  bool dot = false;
  for (;;) {
    skip();
    if (i >= t.size()) break;
    char c = t[i];
    if (isDigit(c)) {
      s.canonical.push_back(c);
      s.hasDigits = true;
    } else if (c == '.' && !dot) {
      dot = true;
      s.canonical.push_back('.');
    } else {
      break;
    }
    ++i;
  }
  s.used = i;
  if (!s.hasDigits) return s;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    auto skipE = [&] {
      if (blanksAnywhere)
        while (j < t.size() && isBlank(t[j])) ++j;
    };
    skipE();
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp.push_back(t[j++]);
    bool expDigits = false;
    for (;;) {
      skipE();
      if (j >= t.size() || !isDigit(t[j])) break;
      exp.push_back(t[j++]);
      expDigits = true;
    }
    if (expDigits) {
      s.canonical += exp;
      s.used = j;
    }
  }
  return s;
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

  // Integer part: the first exponent+1 digits; the rest is the fraction that decides.
  const int intLen = d.exponent + 1;
  long long whole = 0;
  for (int k = 0; k < intLen; ++k) whole = whole * 10 + (d.digits[k] - '0');
  const std::string frac = d.digits.substr(static_cast<std::size_t>(intLen));
  bool up = false;
  if (!frac.empty()) {
    if (frac[0] > '5') {
      up = true;
    } else if (frac[0] == '5') {
      bool beyondHalf = frac.find_first_not_of('0', 1) != std::string::npos;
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
  const double v = toDouble(s.canonical);
  return s.negative ? -v : v;
}

bool IsNumeric(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  const Scan s = scanNumber(text.substr(b, e - b), false);
  return s.hasDigits && s.used == e - b;
}

double CDbl(std::string_view text) {
  if (!IsNumeric(text)) throw com::ComError::typeMismatch();
  std::size_t b = 0;
  while (b < text.size() && isBlank(text[b])) ++b;
  const Scan s = scanNumber(text.substr(b), false);
  const double v = toDouble(s.canonical);
  return s.negative ? -v : v;
}

std::string CStr(double x) {
  if (x == 0.0) return "0";  // also -0
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  const Decimal15 d = decimal15(x);
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = d.negative ? "-" : "";
  const int e = d.exponent;
  if (e >= -5 && e <= 14) {
    if (e >= 0) {
      const std::size_t intLen = static_cast<std::size_t>(e) + 1;
      if (digits.size() <= intLen) {
        out += digits;
        out.append(intLen - digits.size(), '0');
      } else {
        out += digits.substr(0, intLen);
        out += '.';
        out += digits.substr(intLen);
      }
    } else {
      out += "0.";
      out.append(static_cast<std::size_t>(-e - 1), '0');
      out += digits;
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
  return out + exp;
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
