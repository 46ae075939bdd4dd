#pragma once
// Basic's numeric functions, with the exact rounding and text rules the libraries rely on.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// Half to even at n decimals, decided on the 15-significant-digit decimal form of x*10^n so binary noise never
// flips a tie (Round(2.25, 1) = 2.2, Round(8.25 - 4.1, 1) = 4.2). n < 0 is error 5.
double Round(double x, int n = 0);
// Half to even into 16 / 32 bits; error 6 "Overflow" outside the range.
int16_t CInt(double x);
int32_t CLng(double x);
int16_t CInt(std::string_view text);  // text as CDbl reads it
int32_t CLng(std::string_view text);
// Floor and truncation.
double Int(double x);
double Fix(double x);

// The blanks of the number readers, spacing lists and Trim-like comparisons: space, tab, CR, LF. Any character
// above the space is none: one comparison for nearly every character of a text.
inline bool IsBlank(char c) { return c <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\n'); }

// The leading number of a text: blanks (space, tab, CR, LF) skipped anywhere while scanning; sign, digits, one ".",
// exponent; stops at the first other character; no number gives 0. Error 6 when the number is out of range.
double Val(std::string_view text);
// The whole text as a number (blanks around it allowed): error 13 "Type mismatch" when it is not one.
double CDbl(std::string_view text);
// True when CDbl would accept the text.
bool IsNumeric(std::string_view text);
// The plain decimal "[sign]digits[.digits]" of at most 15 digits read from `p`, at a character that is no blank, to
// the first blank or `end`, where `p` is left: true with `value` when the token is such a decimal, false (`value`
// untouched) for any other token, which then needs the full reading. Such a number is its digits, exact in a double,
// over a power of ten up to 10^15, also exact: one division, rounded once, gives the nearest double, as a correctly
// rounded reader does. A spacing list's characters are looked at once, not once to find a token and again to read it.
inline bool ShortDecimalToken(const char*& p, const char* end, double& value) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  uint64_t digits = 0;
  int count = 0;
  const char* dot = nullptr;
  bool plain = true;
  for (; p != end && !IsBlank(*p); ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (d <= 9) {
      digits = digits * 10 + d;
      ++count;
    } else if (*p == '.' && !dot) {
      dot = p;
    } else {
      plain = false;
    }
  }
  if (!plain || count == 0 || count > 15) return false;
  const auto decimals = dot ? static_cast<std::size_t>(p - dot - 1) : 0;
  const double v = static_cast<double>(digits) / kPowersOfTen[decimals];
  value = negative ? -v : v;
  return true;
}

// The plain decimal that the whole text is, read as ShortDecimalToken reads a token, exactly as every full reader
// reads it; false (and `value` untouched) for any other text, which then needs the full reading. Nearly every length
// and count is typed this way, and inline, so a reading costs no call.
inline bool ShortDecimal(std::string_view text, double& value) {
  // The whole text is one token read as a spacing list's token is: a blank or any other character stops it short of
  // the end, so it is no such decimal.
  if (text.empty()) return false;
  const char* p = text.data();
  const char* const end = p + text.size();
  double v;
  if (!ShortDecimalToken(p, end, v) || p != end) return false;
  value = v;
  return true;
}

// Each blank-separated token of a spacing list in turn, read as ShortDecimalToken reads it: `each(token, plain)` gets
// the token's text and, when it is a plain short decimal, its number (nullptr for any other token, which the caller
// reads in full). Stops, answering false, as soon as `each` answers false. Both the host's splitting of a list and a
// library's check of one walk it this way, so they take the same tokens.
template <class Each>
inline bool ForEachSpacingToken(std::string_view list, Each&& each) {
  const char* p = list.data();
  const char* const end = p + list.size();
  while (p != end) {
    if (IsBlank(*p)) {
      ++p;
      continue;
    }
    const char* const token = p;
    double plain = 0.0;
    const bool isPlain = ShortDecimalToken(p, end, plain);
    if (!each(std::string_view(token, static_cast<std::size_t>(p - token)), isPlain ? &plain : nullptr)) return false;
  }
  return true;
}

// Number as text: up to 15 significant digits, no trailing zeros, "." separator; plain for 1e-5 <= |x| < 1e15,
// else "1E-06" / "1E+15" form; -0 gives "0".
std::string CStr(double x);
std::string CStr(int32_t x);
std::string CStr(int16_t x);
std::string CStr(bool b);  // "True" / "False"
// A stored flag (-1/0, any non-zero is true) as Boolean text.
std::string CStrBool(int16_t flag);

// Text comparison without regard to letter case (A-Z against a-z, as the "C" locale folds them): StrComp's text
// compare, answering only equal or not. No locale call per character, and inline: flags and family names are
// compared this way many times in every regeneration.
inline bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

// a / b with Basic's failure on b = 0 (error 11 "Division by zero").
double div(double a, double b);
// Integer division (a \ b) and remainder (a Mod b) of rounded operands; error 11 on a zero divisor.
int32_t idiv(double a, double b);
int32_t Mod(double a, double b);

// The system decimal separator used by the separator helpers (default "."). Tests may switch it to ",".
char DecimalSeparator();
void SetDecimalSeparator(char sep);
// CStr with "." replaced by the system decimal separator.
std::string LocalNumberText(double x);

}  // namespace vb
