#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/com/ComError.h"
#include "platform/com/vb.h"

namespace {

int errorOf(auto&& f) {
  try {
    f();
  } catch (const com::ComError& e) {
    return e.number();
  }
  return 0;
}

struct RoundCase {
  double x;
  int n;
  double expected;
};

TEST(VbRound, HalfToEvenOnFifteenDigitForm) {
  const RoundCase cases[] = {
      {2.25, 1, 2.2},      {6.75, 1, 6.8},    {8.25 - 4.1, 1, 4.2}, {37.5, 0, 38},    {30.5, 0, 30},
      {0.5, 0, 0},         {1.5, 0, 2},       {-2.5, 0, -2},        {-3.5, 0, -4},    {2.675, 2, 2.68},
      {1.005, 2, 1.0},     {0.285, 2, 0.28},  {0.15, 1, 0.2},       {0.05, 1, 0.0},   {-0.25, 1, -0.2},
      {12345.6789, 2, 12345.68}, {2.51, 0, 3}, {0.04, 1, 0.0},      {1e20, 0, 1e20},  {123.0, 3, 123.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Round(c.x, c.n), c.expected) << c.x << " to " << c.n;
  EXPECT_EQ(errorOf([] { vb::Round(1.5, -1); }), com::rt::InvalidProcedureCall);
}

TEST(VbCInt, RoundsHalfEvenAndOverflowsAtTheBounds) {
  const std::pair<double, int> ok[] = {{2.5, 2},          {3.5, 4},           {-2.5, -2},        {32767.49, 32767},
                                       {32766.5, 32766}, {-32768.5, -32768}, {-32767.5, -32768}};
  for (auto [x, want] : ok) EXPECT_EQ(vb::CInt(x), want) << x;
  for (double x : {32767.5, 32768.0, -32768.51, -32769.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(errorOf([&] { vb::CInt(x); }), com::rt::Overflow) << x;
  EXPECT_EQ(vb::CInt(std::string_view(" 12.5 ")), 12);
  EXPECT_EQ(errorOf([] { vb::CInt(std::string_view("12a")); }), com::rt::TypeMismatch);
}

TEST(VbCLng, RoundsHalfEvenAndOverflowsAtTheBounds) {
  EXPECT_EQ(vb::CLng(2147483646.5), 2147483646);
  EXPECT_EQ(vb::CLng(-2147483648.5), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(errorOf([] { vb::CLng(2147483647.5); }), com::rt::Overflow);
  EXPECT_EQ(errorOf([] { vb::CLng(-2147483649.0); }), com::rt::Overflow);
}

TEST(VbIntFix, FloorAndTruncate) {
  EXPECT_EQ(vb::Int(-2.5), -3);
  EXPECT_EQ(vb::Fix(-2.5), -2);
  EXPECT_EQ(vb::Int(2.7), 2);
  EXPECT_EQ(vb::Fix(2.7), 2);
}

TEST(VbVal, ReadsTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"3abc", 3},     {"", 0},         {"abc", 0},        {"  12 34 ", 1234}, {"1 . 5", 1.5},  {"-2.5e3x", -2500},
      {"1e", 1},       {"1e+", 1},      {"\t\r\n7", 7},    {".5", 0.5},        {"1.2.3", 1.2},  {"+4", 4},
      {"- 4", -4},     {"1E-2", 0.01},  {"2d2", 200},      {"--3", 0},         {"1 e 2", 100},  {"1,5", 1},
  };
  for (auto [text, want] : cases) EXPECT_DOUBLE_EQ(vb::Val(text), want) << '"' << text << '"';
  EXPECT_EQ(errorOf([] { vb::Val("1e999"); }), com::rt::Overflow);
  EXPECT_EQ(vb::Val("1e-999"), 0.0);
}

TEST(VbCDbl, AcceptsOnlyWholeNumbers) {
  EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(vb::CDbl(" -2e3 "), -2000);
  EXPECT_DOUBLE_EQ(vb::CDbl(".25"), 0.25);
  for (const char* bad : {"abc", "", " ", "1.5x", "1,5", ".", "1 2", "e5", "--1"})
    EXPECT_EQ(errorOf([&] { vb::CDbl(bad); }), com::rt::TypeMismatch) << '"' << bad << '"';
}

TEST(VbCStr, FifteenSignificantDigitsAndExponentForms) {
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
  EXPECT_EQ(vb::CStrBool(int16_t(-1)), "True");
  EXPECT_EQ(vb::CStrBool(int16_t(1)), "True");
  EXPECT_EQ(vb::CStrBool(int16_t(0)), "False");
  EXPECT_EQ(vb::CStr(int16_t(-1)), "-1");
}

TEST(VbDivision, ZeroDivisorsFailWithError11) {
  EXPECT_DOUBLE_EQ(vb::div(7, 2), 3.5);
  EXPECT_EQ(errorOf([] { vb::div(1, 0); }), com::rt::DivisionByZero);
  EXPECT_EQ(errorOf([] { vb::div(0, 0); }), com::rt::DivisionByZero);
  EXPECT_EQ(errorOf([] { vb::div(1e308, 1e-308); }), com::rt::Overflow);
  EXPECT_EQ(vb::idiv(-7, 2), -3);
  EXPECT_EQ(vb::idiv(7.5, 2), 4);  // operands are rounded first
  EXPECT_EQ(vb::Mod(-7, 3), -1);
  EXPECT_EQ(errorOf([] { vb::idiv(1, 0.4); }), com::rt::DivisionByZero);
  EXPECT_EQ(errorOf([] { vb::Mod(5, 0); }), com::rt::DivisionByZero);
  EXPECT_EQ(vb::Mod(std::numeric_limits<int32_t>::min(), -1), 0);
  EXPECT_EQ(errorOf([] { vb::idiv(std::numeric_limits<int32_t>::min(), -1); }), com::rt::Overflow);
}

TEST(VbDecimalSeparator, SwitchesOnlyTheSeparatorHelpers) {
  ASSERT_EQ(vb::DecimalSeparator(), '.');
  struct Restore {
    ~Restore() { vb::SetDecimalSeparator('.'); }
  } restore;
  vb::SetDecimalSeparator(',');
  EXPECT_EQ(vb::LocalNumberText(1.5), "1,5");
  EXPECT_EQ(vb::CStr(1.5), "1.5");
  EXPECT_DOUBLE_EQ(vb::Val("1,5"), 1.0);
  EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 1.5);
  vb::SetDecimalSeparator('.');
  EXPECT_EQ(vb::LocalNumberText(1.5), "1.5");
}

}  // namespace
