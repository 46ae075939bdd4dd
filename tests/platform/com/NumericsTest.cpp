/*
 * Pins the arithmetic, rounding and number-to-text rules that the vb helpers take over from Basic.
 * Two ideas run through the tests: ties go to the even neighbour, and decimal rounding works on
 * the 15-digit form of a double instead of its exact binary value. Fixed tables state the rules,
 * while large pseudo-random runs compare quick paths with a slower reference, strtod for reading
 * and printf for writing. The generators have constant seeds, so a failing sample comes up again
 * on the next run. The decimal separator is shared state, and the test that changes it puts it
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tests/support/ErrorNumber.h"

namespace {

using testsupport::errorNumber;

// A value, the number of decimals to round to and the expected result.
struct RoundCase {
  double x;
  int n;
  double expected;
};

TEST(VbRound, HalfToEvenOnFifteenDigitForm) {
  // 2.675 is stored slightly below the tie, but its 15-digit form is 2.67500000000000, a true tie
  // that goes to the even 2.68. Likewise 1.005 becomes a tie and goes to 1.00. Rounding the binary
  // value directly would give 2.67 for the first.
  const RoundCase cases[] = {
      {2.25, 1, 2.2},      {6.75, 1, 6.8},    {8.25 - 4.1, 1, 4.2}, {37.5, 0, 38},    {30.5, 0, 30},
      {0.5, 0, 0},         {1.5, 0, 2},       {-2.5, 0, -2},        {-3.5, 0, -4},    {2.675, 2, 2.68},
      {1.005, 2, 1.0},     {0.285, 2, 0.28},  {0.15, 1, 0.2},       {0.05, 1, 0.0},   {-0.25, 1, -0.2},
      {12345.6789, 2, 12345.68}, {2.51, 0, 3}, {0.04, 1, 0.0},      {1e20, 0, 1e20},  {123.0, 3, 123.0},
  };
  // Compares within a few units in the last place, since results such as 4.2 have no exact double.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Round(c.x, c.n), c.expected) << c.x << " to " << c.n;
  EXPECT_EQ(errorNumber([] { vb::Round(1.5, -1); }), com::rt::InvalidProcedureCall);
}

TEST(VbCInt, RoundsHalfEvenAndOverflowsAtTheBounds) {
  // The range is checked after rounding: 32766.5 goes to the even 32766, and -32768.5 goes to
  // -32768, which still fits.
  const std::pair<double, int> ok[] = {{2.5, 2},          {3.5, 4},           {-2.5, -2},        {32767.49, 32767},
                                       {32766.5, 32766}, {-32768.5, -32768}, {-32767.5, -32768}};
  for (auto [x, want] : ok) EXPECT_EQ(vb::CInt(x), want) << x;
  // 32767.5 is a tie whose even neighbour is 32768, one too many. NaN has no integer value and is
  // reported as overflow too.
  for (double x : {32767.5, 32768.0, -32768.51, -32769.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(errorNumber([&] { vb::CInt(x); }), com::rt::Overflow) << x;
  // Text is read as a number first and then rounded, so 12.5 goes to the even 12. Blanks around it
  // are accepted, trailing letters are not.
  EXPECT_EQ(vb::CInt(std::string_view(" 12.5 ")), 12);
  EXPECT_EQ(errorNumber([] { vb::CInt(std::string_view("12a")); }), com::rt::TypeMismatch);
}

TEST(VbCLng, RoundsHalfEvenAndOverflowsAtTheBounds) {
  // The same tie rule at 32 bits: 2147483646.5 goes down to the even 2147483646, while
  // 2147483647.5 would go up to 2147483648 and overflows.
  EXPECT_EQ(vb::CLng(2147483646.5), 2147483646);
  EXPECT_EQ(vb::CLng(-2147483648.5), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(errorNumber([] { vb::CLng(2147483647.5); }), com::rt::Overflow);
  EXPECT_EQ(errorNumber([] { vb::CLng(-2147483649.0); }), com::rt::Overflow);
}

// The two differ only below zero: Int goes down to -3, Fix cuts towards zero to -2.
TEST(VbIntFix, FloorAndTruncate) {
  EXPECT_EQ(vb::Int(-2.5), -3);
  EXPECT_EQ(vb::Fix(-2.5), -2);
  EXPECT_EQ(vb::Int(2.7), 2);
  EXPECT_EQ(vb::Fix(2.7), 2);
}

TEST(VbVal, ReadsTheLeadingNumber) {
  // Blanks are skipped even inside a number, so "1 e 2" is 100. D works as an exponent letter like
  // E, and an exponent without digits is dropped, so "1e+" is 1. Reading stops at the first
  // character that does not fit, and with nothing read the answer is 0, not an error.
  const std::pair<const char*, double> cases[] = {
      {"3abc", 3},     {"", 0},         {"abc", 0},        {"  12 34 ", 1234}, {"1 . 5", 1.5},  {"-2.5e3x", -2500},
      {"1e", 1},       {"1e+", 1},      {"\t\r\n7", 7},    {".5", 0.5},        {"1.2.3", 1.2},  {"+4", 4},
      {"- 4", -4},     {"1E-2", 0.01},  {"2d2", 200},      {"--3", 0},         {"1 e 2", 100},  {"1,5", 1},
      {"1.5E+3", 1500}, {"3D-1x", 0.3}, {"7 ", 7},         {"1e 5", 1e5},      {"-0.25", -0.25}, {"12.", 12},
  };
  for (auto [text, want] : cases) EXPECT_DOUBLE_EQ(vb::Val(text), want) << '"' << text << '"';
  // Too large a number is an error, but too small a one quietly becomes 0.
  EXPECT_EQ(errorNumber([] { vb::Val("1e999"); }), com::rt::Overflow);
  EXPECT_EQ(vb::Val("1e-999"), 0.0);
}

TEST(VbCDbl, AcceptsOnlyWholeNumbers) {
  EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(vb::CDbl(" -2e3 "), -2000);
  EXPECT_DOUBLE_EQ(vb::CDbl(".25"), 0.25);
  // Unlike Val, the whole text must be one number: blanks are allowed around it but not within,
  // and text without digits is a type mismatch.
  for (const char* bad : {"abc", "", " ", "1.5x", "1,5", ".", "1 2", "e5", "--1"})
    EXPECT_EQ(errorNumber([&] { vb::CDbl(bad); }), com::rt::TypeMismatch) << '"' << bad << '"';
}

// Short decimal texts are read without the general reader; they must give the very double it gives.
TEST(VbVal, ShortDecimalsReadToTheSameDoubleAsStrtod) {
  // Compares bytes, not values, so that a difference in the last bit or in the sign of zero
  // counts. Both readers, Val and CDbl, must agree with strtod.
  const auto sameBits = [](const std::string& text) {
    const double want = std::strtod(text.c_str(), nullptr);
    for (double got : {vb::Val(text), vb::CDbl(text)})
      if (std::memcmp(&got, &want, sizeof got) != 0) return false;
    return true;
  };
  // The fixed texts lie on both sides of 15 digits, with leading zeros and a point at either end.
  for (const char* text : {"0", "0.0", "12", "4.6", ".5", "5.", "000000000000012", "999999999999999",
                           "99999999999999.9", "0.00000000000001", "9999999999999999", "0.1234567890123456",
                           "123456789012345.6", "8.8", "0.3", "2.675", "1.0000000000000002"})
    EXPECT_TRUE(sameBits(text)) << '"' << text << '"';
  std::mt19937_64 rng(7);
  int mismatches = 0;
  for (int i = 0; i < 200000; ++i) {
    // 1 to 17 digits, so that texts fall on both sides of the 15-digit limit.
    const int digits = 1 + static_cast<int>(rng() % 17);
    std::string text;
    for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + rng() % 10));
    // One value more than there are places for the point: with 3 digits it runs from 0 to 4, where
    // 0 puts the point first, 3 puts it last and 4 leaves a whole number.
    const auto dot = rng() % static_cast<uint64_t>(digits + 2);
    if (dot <= static_cast<uint64_t>(digits)) text.insert(text.begin() + static_cast<std::ptrdiff_t>(dot), '.');
    // Counts all mismatches but prints only the first 20, so a broken reader does not flood the
    // log.
    if (!sameBits(text) && ++mismatches <= 20) ADD_FAILURE() << '"' << text << '"';
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(VbCStr, FifteenSignificantDigitsAndExponentForms) {
  // Plain notation covers exponents from -5 to 14, and beyond that the E form is used. The choice
  // is made after rounding to 15 digits: 999999999999999.9 rounds up to 10^15 and is written
  // 1E+15.
  const std::pair<double, const char*> cases[] = {
      {0.1 + 0.2, "0.3"},
      {-0.0, "0"},
      {0.0, "0"},
      {1e15, "1E+15"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {1e-5, "0.00001"},
      {1e-6, "1E-06"},
      {0.000012345, "0.000012345"},
      {123.456, "123.456"},
      {-1.5, "-1.5"},
      {100.0, "100"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {1.5e300, "1.5E+300"},
      {-2.5e-7, "-2.5E-07"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1234567890.12345678, "1234567890.12346"},
  };
  for (auto [x, want] : cases) EXPECT_EQ(vb::CStr(x), want) << x;
  EXPECT_EQ(vb::CStr(true), "True");
  EXPECT_EQ(vb::CStr(false), "False");
  // CStrBool reads the integer as a flag, any value but 0 being True, whereas CStr of the same
  // type writes the number.
  EXPECT_EQ(vb::CStrBool(int16_t(-1)), "True");
  EXPECT_EQ(vb::CStrBool(int16_t(1)), "True");
  EXPECT_EQ(vb::CStrBool(int16_t(0)), "False");
  EXPECT_EQ(vb::CStr(int16_t(-1)), "-1");
}

// The number text as printf's "%.14e" rounds it: the form the text rules were first written against, kept here to pin
// that any faster formatting writes the same characters.
std::string printfText(double x) {
  // Also catches -0.0, which compares equal to 0.0, so no minus sign is written for it.
  if (x == 0.0) return "0";
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  // One digit before the point and 14 after it make 15 significant digits: 123.456 gives
  // "1.23456000000000e+02".
  std::snprintf(buf, sizeof buf, "%.14e", x);
  const char* p = buf;
  std::string out;
  if (*p == '-') {
    out = "-";
    ++p;
  }
  std::string digits;
  // Collects the digits without the point and stops on the 'e', so the exponent starts one
  // character further on.
  for (; *p != 'e'; ++p)
    if (*p != '.') digits.push_back(*p);
  const int e = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The exponent is read from the rounded text, so a carry to the next power of ten is already in
  // it.
  if (e >= -5 && e <= 14) {
    if (e >= 0) {
      // For 123.456 the digits are "123456" and e is 2, so three digits go before the point. For
      // 100 only "1" is left once the zeros are stripped, and two zeros are added back.
      const std::size_t intLen = static_cast<std::size_t>(e) + 1;
      if (digits.size() <= intLen) return out + digits + std::string(intLen - digits.size(), '0');
      return out + digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
    // For 0.000012345 e is -5, so four zeros stand between the point and "12345".
    return out + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
  }
  out += digits[0];
  if (digits.size() > 1) out += "." + digits.substr(1);
  char exp[16];
  // The exponent has a sign and at least two digits: E-06, but E+300.
  std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
  return out + exp;
}

// Collects doubles where formatting is likely to go wrong: special values, ties, notation borders,
// drifting sums and random bit patterns.
std::vector<double> formattingSamples() {
  std::vector<double> xs = {-0.0, 0.0, 5e-324, -5e-324, 2.2250738585072014e-308, std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  // Whole numbers, small and around the 15-digit limit, and exact ties of a 16th digit (half to even).
  for (int i = -2000; i <= 2000; ++i) xs.push_back(i);
  for (double base : {1e14, 1e15, 1e16, 1e17, 9007199254740992.0})
    for (int i = -60; i <= 60; ++i) xs.push_back(base + i);
  // With 15 digits kept, 1000000000000005 goes down to 1E+15, while 1000000000000015 goes up to
  // 1.00000000000002E+15.
  for (double tie : {1000000000000005.0, 1000000000000015.0, 1000000000000025.0, 9999999999999995.0,
                     1234567890123455.0, 1234567890123465.0})
    xs.insert(xs.end(), {tie, -tie});
  // Steps of 0.1, multiplied and summed (the sum drifts into 16- and 17-digit doubles).
  double sum = 0;
  for (int k = -3000; k <= 3000; ++k) {
    xs.push_back(k * 0.1);
    xs.push_back(k / 10.0);
    sum += 0.1;
    xs.push_back(sum);
  }
  // Powers of ten from the tiniest to the largest and their neighbours (the plain and exponent forms' borders).
  for (int e = -323; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    // At e = 308 the product 2 * p is infinity, which still sends nextafter upwards, and the last
    // product is infinity itself, a value the reference text also covers.
    xs.insert(xs.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), -p, 0.99999999999999995 * p,
                         0.999999999999995 * p, 9.999999999999995 * p});
  }
  std::mt19937_64 rng(20261214);
  // Any bit pattern: every magnitude, subnormals and 17-digit values.
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = rng();
    double x;
    // Copies the bits instead of converting the number, which would never give subnormals,
    // infinities or NaN.
    std::memcpy(&x, &bits, sizeof x);
    xs.push_back(x);
  }
  // Lengths as typed and computed: a few decimals, and quotients of them.
  std::uniform_real_distribution<double> len(-50000.0, 50000.0);
  for (int i = 0; i < 50000; ++i) {
    const double a = std::round(len(rng) * 100) / 100, b = std::round(len(rng) * 10) / 10;
    // b can round to 0, so the quotient then uses 3 as its divisor.
    xs.insert(xs.end(), {a, b, a / (b == 0 ? 3 : b), a * 25.4, a / 25.4});
  }
  return xs;
}

TEST(VbCStr, WritesWhatPrintfsFifteenDigitRoundingWrites) {
  int mismatches = 0;
  for (double x : formattingSamples()) {
    const std::string want = printfText(x);
    // The sample is named by its reference text, which has 15 digits; doubles that differ only
    // beyond that look the same in the message.
    if (vb::CStr(x) != want && ++mismatches <= 20) ADD_FAILURE() << "CStr of " << want << " gave " << vb::CStr(x);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(VbRound, ExactTiesAndTheCarryToTenToTheFifteenth) {
  // A 16th-digit tie of an exact double is decided on the 15-digit form, already rounded half to even.
  EXPECT_EQ(vb::Round(0.125, 2), 0.12);
  EXPECT_EQ(vb::Round(0.375, 2), 0.38);
  EXPECT_EQ(vb::Round(-0.375, 2), -0.38);
  // Just below 10^15 the fraction carries into a 16th integer digit.
  EXPECT_EQ(vb::Round(999999999999999.9, 0), 1e15);
  EXPECT_EQ(vb::Round(-999999999999999.9, 0), -1e15);
  EXPECT_EQ(vb::Round(99999999999999.99, 1), 1e14);
}

TEST(VbText, SameTextIgnoringCaseFoldsOnlyAsciiLetters) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Byte 0xC9 differs from 0xE9 by 0x20, just as '[' does from '{' and '@' from '`'. Folding by
  // that bit alone would wrongly call them equal. A trailing blank also counts as a difference.
  const Case cases[] = {{"True", "tRUE", true},   {"False", "FALSE", true}, {"True", "True ", false},
                        {"", "", true},           {"Ab1-", "aB1-", true},   {"\xC9", "\xE9", false},
                        {"[", "{", false},        {"@", "`", false}};
  for (const Case& c : cases) EXPECT_EQ(vb::SameTextIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// A plain short decimal is read exactly as strtod reads it, to the last bit and sign; every other form is left to
// the full reader.
TEST(VbShortDecimal, ReadsPlainShortDecimalsAsStrtodDoesAndLeavesTheRest) {
  const auto strtodOf = [](const std::string& t) { return std::strtod(t.c_str(), nullptr); };
  const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const char* plain : {"0", "-0", "+0", "7", "007", "70", "-5", "+5", "40.5", ".5", "5.", "-.25", "0.1", "0.3",
                            "123456789012345", "12345678901234.5", "0.00000000000001", "999999999999999",
                            "32767", "-32768", "1.000000000000"}) {
    double v = 99;
    ASSERT_TRUE(vb::ShortDecimal(plain, v)) << plain;
    EXPECT_TRUE(sameBits(v, strtodOf(plain))) << plain;
  }
  // The limit is on digits written, not on the value: "0000000000000001" is only 1 but has 16
  // digits and is refused.
  for (const char* other : {"", "-", "+", ".", "-.", "1234567890123456", "0000000000000001", "1e3", "1E+2", "12d",
                            "1,5", " 7", "7 ", "1.2.3", "--1", "+-1", "0x10", "inf", "nan", "5a", "a5"}) {
    double v = 99;
    EXPECT_FALSE(vb::ShortDecimal(other, v)) << '"' << other << '"';
    // On refusal the output must keep its old value, so a caller can go on to the full reader with
    // nothing disturbed.
    EXPECT_EQ(v, 99) << '"' << other << '"';
  }
  // Every plain decimal of up to 15 digits with the point anywhere, against strtod.
  std::mt19937_64 rng(7);
  int mismatches = 0;
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(rng() % 15);
    // Draws a number below 10^15 and cuts its text to at most the chosen length; the point then
    // goes anywhere from before the first digit to after the last.
    std::string t = std::to_string(rng() % 1000000000000000ull);
    t = t.substr(0, std::min<std::size_t>(t.size(), static_cast<std::size_t>(digits)));
    t.insert(rng() % (t.size() + 1), ".");
    if (rng() % 2) t.insert(0, "-");
    double v = 0;
    if (!vb::ShortDecimal(t, v) || !sameBits(v, strtodOf(t))) {
      if (++mismatches <= 10) ADD_FAILURE() << t;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// A token read while it is found is read as ShortDecimal reads the token alone, to the last bit and sign, and the
// reader stops at the blank after it (or the end) whether the token is plain or not.
TEST(VbShortDecimal, ATokenReadWhileFoundMatchesTheTokenReadAlone) {
  const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const char* tokens[] = {"0",   "-0",   "+0",  "7",    "007", "70",  "-5",   ".5",   "5.",  "-.25", "40.5",
                          "123456789012345",  "12345678901234.5", "1234567890123456", "0000000000000001",
                          "-",    "+",   ".",    "-.",  "1e3", "12d",  "1,5",  "1.2.3", "--1", "+-1",
                          "0x10", "inf", "5a",  "a5",   "5-",  "1..2"};
  for (const char* token : tokens)
    for (const char* after : {"", " ", "\t8", "\r\n9"}) {
      const std::string text = std::string(token) + after;
      // Two different start values, so that a reader which claims success without storing anything
      // cannot pass as a match.
      double alone = 99, found = 98;
      const bool plainAlone = vb::ShortDecimal(token, alone);
      const char* p = text.data();
      const bool plainFound = vb::ShortDecimalToken(p, text.data() + text.size(), found);
      EXPECT_EQ(plainFound, plainAlone) << '"' << text << '"';
      // The position must move past refused tokens too, since a caller relies on it to find the
      // next one.
      EXPECT_EQ(p - text.data(), static_cast<std::ptrdiff_t>(std::string_view(token).size())) << '"' << text << '"';
      if (plainAlone) EXPECT_TRUE(sameBits(found, alone)) << '"' << text << '"';
      else EXPECT_EQ(found, 98) << '"' << text << '"';
    }
}

TEST(VbDivision, ZeroDivisorsFailWithError11) {
  EXPECT_DOUBLE_EQ(vb::div(7, 2), 3.5);
  EXPECT_EQ(errorNumber([] { vb::div(1, 0); }), com::rt::DivisionByZero);
  // 0 / 0 is reported as division by zero as well, not as NaN or as an overflow.
  EXPECT_EQ(errorNumber([] { vb::div(0, 0); }), com::rt::DivisionByZero);
  // The quotient would be 10^616, beyond any double; it must fail instead of returning infinity.
  EXPECT_EQ(errorNumber([] { vb::div(1e308, 1e-308); }), com::rt::Overflow);
  // Integer division cuts towards zero, so -3.5 becomes -3, and the remainder takes the sign of
  // the dividend.
  EXPECT_EQ(vb::idiv(-7, 2), -3);
  EXPECT_EQ(vb::idiv(7.5, 2), 4);  // operands are rounded first
  EXPECT_EQ(vb::Mod(-7, 3), -1);
  // The divisor 0.4 rounds to 0 before the zero check, so that check has to come after rounding.
  EXPECT_EQ(errorNumber([] { vb::idiv(1, 0.4); }), com::rt::DivisionByZero);
  EXPECT_EQ(errorNumber([] { vb::Mod(5, 0); }), com::rt::DivisionByZero);
  // The quotient of this pair is 2147483648, which does not fit 32 bits. A plain C++ % is
  // undefined here, so Mod has to answer 0 without it, while idiv reports the overflow.
  EXPECT_EQ(vb::Mod(std::numeric_limits<int32_t>::min(), -1), 0);
  EXPECT_EQ(errorNumber([] { vb::idiv(std::numeric_limits<int32_t>::min(), -1); }), com::rt::Overflow);
}

TEST(VbDecimalSeparator, SwitchesOnlyTheSeparatorHelpers) {
  ASSERT_EQ(vb::DecimalSeparator(), '.');
  // Puts the point back however the test is left, so later tests do not run with a comma.
  struct Restore {
    ~Restore() { vb::SetDecimalSeparator('.'); }
  } restore;
  vb::SetDecimalSeparator(',');
  EXPECT_EQ(vb::LocalNumberText(1.5), "1,5");
  EXPECT_EQ(vb::CStr(1.5), "1.5");
  // Val keeps to the point whatever the setting, so it stops at the comma and gives 1.
  EXPECT_DOUBLE_EQ(vb::Val("1,5"), 1.0);
  EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 1.5);
  vb::SetDecimalSeparator('.');
  EXPECT_EQ(vb::LocalNumberText(1.5), "1.5");
}

}  // namespace
