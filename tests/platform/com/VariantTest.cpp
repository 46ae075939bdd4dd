/*
 * Tests the Variant value type and the SafeArray it can hold: which type a value gets, how it
 * converts to numbers, text and flags, and how it compares, copies and moves. Conversions follow
 * Basic, so text is read as a number where one is needed, and a wrong kind of value fails with a
 * numbered error that errorNumber catches. Arrays are copied as values while objects are shared, a
 * difference the copy tests depend on. The later tests run through tables of values, so a new
 * payload type needs an entry there as well as its own checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "tests/support/ErrorNumber.h"

namespace {

using com::SafeArray;
using com::Variant;
using com::VarType;

using testsupport::errorNumber;

// Two unrelated object types, so that a cast can be seen both to succeed and to miss.
struct Part : com::Object {};
struct Other : com::Object {};

TEST(Variant, ConstructorsGiveTheirTypes) {
  EXPECT_EQ(Variant().vartype(), VarType::Empty);
  EXPECT_EQ(Variant::null().vartype(), VarType::Null);
  EXPECT_EQ(Variant(int16_t(3)).vartype(), VarType::Integer);
  EXPECT_EQ(Variant(3).vartype(), VarType::Long);
  EXPECT_EQ(Variant(3.0).vartype(), VarType::Double);
  EXPECT_EQ(Variant(true).vartype(), VarType::Boolean);
  EXPECT_EQ(Variant("x").vartype(), VarType::String);
  EXPECT_EQ(Variant(std::make_shared<Part>()).vartype(), VarType::Object);
  // A null pointer makes an object value that refers to nothing, which is not the same as Empty.
  EXPECT_TRUE(Variant(nullptr).isNothing());
  EXPECT_EQ(Variant(SafeArray::ofDoubles({1, 2})).vartype(), VarType::Array);
  // Any integer other than 0 is stored as -1, Basic's True, so the 5 does not survive.
  EXPECT_EQ(Variant::boolean(int16_t(5)).toInteger(), -1);
  EXPECT_EQ(Variant(std::size_t(7)).vartype(), VarType::Long);
  // 2^40 does not fit the 32-bit Long, so the value becomes a Double, which holds it exactly. The
  // size 7 above fits and stays a Long.
  EXPECT_EQ(Variant(int64_t(1) << 40).vartype(), VarType::Double);
  EXPECT_EQ(Variant(int64_t(1) << 40).toDouble(), 1099511627776.0);
}

TEST(Variant, ToNumberFollowsBasic) {
  EXPECT_EQ(Variant().toDouble(), 0.0);
  EXPECT_EQ(Variant(true).toDouble(), -1.0);
  EXPECT_EQ(Variant(false).toDouble(), 0.0);
  EXPECT_EQ(Variant(" 2.5 ").toDouble(), 2.5);
  EXPECT_EQ(Variant(2.5).toInteger(), 2);
  EXPECT_EQ(Variant(3.5).toLong(), 4);
  EXPECT_EQ(errorNumber([] { Variant("abc").toDouble(); }), com::rt::TypeMismatch);
  // The text is a proper number, so the failure is one of range and not a type mismatch.
  EXPECT_EQ(errorNumber([] { Variant("32768").toInteger(); }), com::rt::Overflow);
  // Null has its own error, whereas an Empty value simply counts as 0.
  EXPECT_EQ(errorNumber([] { Variant::null().toDouble(); }), com::rt::InvalidUseOfNull);
  EXPECT_EQ(errorNumber([] { Variant(std::make_shared<Part>()).toDouble(); }), com::rt::TypeMismatch);
}

TEST(Variant, ToTextAndBoolean) {
  EXPECT_EQ(Variant(0.1 + 0.2).toString(), "0.3");
  EXPECT_EQ(Variant(true).toString(), "True");
  EXPECT_EQ(Variant().toString(), "");
  EXPECT_EQ(Variant(42).toString(), "42");
  EXPECT_EQ(Variant(1e-6).toString(), "1E-06");
  EXPECT_TRUE(Variant("true").toBool());
  EXPECT_FALSE(Variant(" False ").toBool());
  EXPECT_FALSE(Variant("0").toBool());
  EXPECT_TRUE(Variant("-1").toBool());
  EXPECT_FALSE(Variant().toBool());
  // The test is against 0 without rounding first; rounding 0.5 to the even 0 would have given
  // false.
  EXPECT_EQ(Variant(0.5).toFlag(), -1);
  EXPECT_EQ(errorNumber([] { Variant("x").toBool(); }), com::rt::TypeMismatch);
}

TEST(Variant, ComparesTheBasicWay) {
  struct Case {
    Variant a, b;
    int sign;
  };
  // "10" against 9 is compared as numbers, "10" against "9" as text, where '1' sorts before '9'.
  // Text that is no number ranks above any number, as "abc" against 5 shows. Empty equals both 0
  // and "", and true equals -1. Letter case counts.
  const Case cases[] = {
      {1, 2.0, -1},           {"10", 9, 1},       {"10", "9", -1},  {"abc", 5, 1},     {5, "abc", -1},
      {Variant(), 0, 0},      {Variant(), "", 0}, {true, -1, 0},    {" 2.0", 2, 0},    {"b", "B", 1},
      {int16_t(3), 3.0, 0},   {Variant(), -1, 1},
  };
  for (const auto& c : cases) {
    const int r = Variant::compare(c.a, c.b);
    // Reduces the result to -1, 0 or 1, so compare() may return any number of the right sign.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a.toString() << " vs " << c.b.toString();
  }
  EXPECT_TRUE(Variant("2") == Variant(2));
  // Null is not equal even to itself, and != answers true, but asking for an order is an error.
  // Code that sorts values must therefore deal with Null beforehand.
  EXPECT_FALSE(Variant::null() == Variant::null());
  EXPECT_TRUE(Variant::null() != Variant(1));
  EXPECT_EQ(errorNumber([] { (void)(Variant::null() < Variant(1)); }), com::rt::InvalidUseOfNull);
  auto p = std::make_shared<Part>();
  // Objects have no value to compare, so even the same object on both sides is a mismatch. Compare
  // the pointers from toObject() instead.
  EXPECT_EQ(errorNumber([&] { (void)(Variant(p) == Variant(p)); }), com::rt::TypeMismatch);
}

TEST(Variant, ObjectsCastToInterfaces) {
  auto p = std::make_shared<Part>();
  const Variant v(p);
  EXPECT_EQ(v.objectAs<Part>(), p);
  // An object without the wanted type gives a null pointer, while a value that is no object at all
  // throws.
  EXPECT_EQ(v.objectAs<Other>(), nullptr);
  EXPECT_EQ(Variant(nullptr).toObject(), nullptr);
  EXPECT_EQ(errorNumber([] { Variant(3).toObject(); }), com::rt::TypeMismatch);
}

TEST(SafeArrayTest, OneDimensionWithLowerBoundIsChecked) {
  SafeArray a(VarType::Variant, 1, 3);
  a.set(1, "x");
  a.set(3, 2.5);
  EXPECT_EQ(a.lbound(), 1);
  EXPECT_EQ(a.ubound(), 3);
  EXPECT_EQ(a.get(1).toString(), "x");
  EXPECT_TRUE(a.get(2).isEmpty());
  // The extreme indexes matter because subtracting the lower bound from the smallest int32
  // overflows; the range check must hold there too.
  for (int32_t i : {0, 4, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(errorNumber([&] { a.get(i); }), com::rt::SubscriptOutOfRange) << i;
  // Too many indexes, or a question about a dimension that does not exist, is reported like an
  // index out of range.
  EXPECT_EQ(errorNumber([&] { a.get(1, 1); }), com::rt::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([&] { a.lbound(2); }), com::rt::SubscriptOutOfRange);
}

TEST(SafeArrayTest, PlaneArrayHasPlaneThenCoefficient) {
  // Each dimension is given as lower bound and element count, so 0, 4 allows the indexes 0 to 3
  // and index 4 is already outside.
  SafeArray planes(VarType::Double, 0, 4, 0, 4);
  for (int p = 0; p < 4; ++p)
    for (int k = 0; k < 4; ++k) planes.set(p, k, 10.0 * p + k);
  EXPECT_EQ(planes.dims(), 2);
  EXPECT_EQ(planes.getDouble(2, 3), 23.0);
  EXPECT_EQ(planes.get(3, 0).vartype(), VarType::Double);
  EXPECT_EQ(errorNumber([&] { planes.get(4, 0); }), com::rt::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([&] { planes.get(0, -1); }), com::rt::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([&] { planes.get(0); }), com::rt::SubscriptOutOfRange);
  // A Double array stores numbers only.
  planes.set(0, 0, "2.5");
  EXPECT_EQ(planes.getDouble(0, 0), 2.5);
  // A refused value must leave the element untouched, which is why 2.5 is read again afterwards.
  EXPECT_EQ(errorNumber([&] { planes.set(0, 0, "abc"); }), com::rt::TypeMismatch);
  EXPECT_EQ(planes.getDouble(0, 0), 2.5);
}

TEST(SafeArrayTest, VariantArraysCopyAsValues) {
  Variant a(SafeArray::ofDoubles({1, 2, 3}, 1));
  Variant b = a;
  // Writes to b only. If the two shared storage, a would read 9 as well.
  b.array().set(1, 9.0);
  EXPECT_EQ(a.at(1).toDouble(), 1.0);
  EXPECT_EQ(b.at(1).toDouble(), 9.0);
  // This array starts at 1, so index 0 is out of range; indexing a value that is no array is a
  // type mismatch instead.
  EXPECT_EQ(errorNumber([&] { a.at(0); }), com::rt::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([] { Variant(1).at(0); }), com::rt::TypeMismatch);
  EXPECT_EQ(Variant(SafeArray::ofVariants({Variant("1"), Variant(2)})).array().toDoubles(), (std::vector<double>{1, 2}));
}

// Every way a value is copied or moved, from and onto every type, gives the same value: its type, its number or
// text, the same object, an array that is still its own.
TEST(Variant, CopiesAndMovesKeepTypeAndPayloadBetweenAnyTypes) {
  const auto part = std::make_shared<Part>();
  // Covers payloads held in place and payloads that own memory or a reference, since these need
  // different handling when replaced.
  const std::vector<Variant> values = {Variant(),
                                       Variant::null(),
                                       Variant(int16_t(-7)),
                                       Variant(123456),
                                       Variant(-0.0),
                                       Variant(2.5),
                                       Variant(true),
                                       Variant("70 70"),
                                       Variant(std::string(40, 'x')),  // beyond any in-place text
                                       Variant(part),
                                       Variant(nullptr),
                                       Variant(SafeArray::ofVariants({Variant("a"), Variant(1)}))};
  // The types must match first, because a numeric comparison alone would take an Integer for an
  // equal Long. For Doubles the sign is checked apart, as -0.0 == 0.0. Objects must be the same
  // object, and arrays are compared by size and first element.
  const auto same = [&](const Variant& a, const Variant& b) {
    if (a.vartype() != b.vartype()) return false;
    switch (a.vartype()) {
      case VarType::Empty:
      case VarType::Null: return true;
      case VarType::Double: return std::signbit(a.toDouble()) == std::signbit(b.toDouble()) && a.toDouble() == b.toDouble();
      case VarType::Object: return a.toObject() == b.toObject();
      case VarType::Array: return a.array().size() == b.array().size() && a.at(0).toString() == b.at(0).toString();
      case VarType::String: return a.heldText() == b.heldText();
      default: return a.toDouble() == b.toDouble();
    }
  };
  for (const Variant& from : values) {
    for (const Variant& onto : values) {
      // Starts as a copy of onto, so the assignment has to dispose of one payload and take on
      // another. The two loops cover every ordered pair, including a type onto itself.
      Variant copied = onto;
      copied = from;
      EXPECT_TRUE(same(copied, from)) << int(from.vartype()) << " onto " << int(onto.vartype());
      // heldText() answers with nothing for values that are not text, so no old string may show
      // through after a change of type.
      EXPECT_EQ(copied.heldText(), from.isString() ? from.toString() : "");
      Variant moved = onto;
      // Moves from a copy, so that the shared table stays intact for the following pairs.
      Variant source = from;
      moved = std::move(source);
      EXPECT_TRUE(same(moved, from)) << int(from.vartype()) << " moved onto " << int(onto.vartype());
    }
    const Variant constructed(from);
    EXPECT_TRUE(same(constructed, from));
    Variant source = from;
    const Variant moveConstructed(std::move(source));
    EXPECT_TRUE(same(moveConstructed, from));
  }
  // An array copied then written keeps the original's elements.
  Variant array = values.back();
  Variant copy;
  // Assigns onto an Empty value, then writes through the copy; the array in the first value must
  // not change.
  copy = array;
  copy.array().set(0, Variant("b"));
  EXPECT_EQ(array.at(0).toString(), "a");
}

// A value may be assigned something that lives inside what it holds: the object it holds goes only after the
// value is taken.
struct Box : com::Object {
  Variant inner;
};

TEST(Variant, AssigningFromInsideItsOwnObjectKeepsTheValue) {
  // Runs with long text, a plain number and an object, so the inner value is one that owns memory,
  // one that does not and one that holds a reference.
  for (const Variant& inner : {Variant(std::string(40, 'y')), Variant(2.5), Variant(std::make_shared<Part>())}) {
    auto box = std::make_shared<Box>();
    box->inner = inner;
    Variant v(box);
    const Variant& alias = box->inner;
    box.reset();  // v holds the only reference: assigning lets the box and its inner value go
    // alias lies inside the box that v keeps alive. Releasing the box before reading alias would
    // read freed memory, so the assignment must take the new value first.
    v = alias;
    EXPECT_EQ(v.vartype(), inner.vartype());
    if (inner.isObject())
      EXPECT_EQ(v.toObject(), inner.toObject());
    else
      EXPECT_EQ(v.toString(), inner.toString());
  }
  Variant self("text");
  const Variant& alias = self;
  // Self-assignment, through a reference so that it is not obvious: releasing the old text first
  // would lose the value.
  self = alias;
  EXPECT_EQ(self.toString(), "text");
}

TEST(Variant, ReadsFlagsAsBasicDoesInAnyCase) {
  struct Case {
    const char* text;
    bool value;
  };
  // Blanks, tabs and line ends around the word are ignored, and number text counts as true unless
  // it is zero, so "0.0" is false.
  for (const Case& c : {Case{"True", true}, Case{"False", false}, Case{"TRUE", true}, Case{"fALSE", false},
                        Case{" \tTrue\r\n", true}, Case{"false ", false}, Case{"1", true}, Case{" 0 ", false},
                        Case{"-1", true}, Case{"0.0", false}}) {
    EXPECT_EQ(Variant(c.text).toBool(), c.value) << '"' << c.text << '"';
  }
  // Text without a word or number is a mismatch, though an Empty value reads as false. Blanks
  // inside the word are not skipped.
  for (const char* text : {"Tru", "Truee", "", "  ", "yes", "T rue"})
    EXPECT_EQ(errorNumber([&] { Variant(text).toBool(); }), com::rt::TypeMismatch) << '"' << text << '"';
}

// A flag held as a number is true when the number is not 0; Null and objects are no flags.
TEST(Variant, ReadsFlagsHeldAsNumbers) {
  struct Case {
    Variant value;
    bool on;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 1e-300 is true because nothing is rounded, and NaN is true because it does not equal 0.
  for (const Case& c : {Case{Variant(true), true}, Case{Variant(false), false}, Case{Variant(int16_t(0)), false},
                        Case{Variant(int16_t(-1)), true}, Case{Variant(0), false}, Case{Variant(7), true},
                        Case{Variant(0.0), false}, Case{Variant(-0.0), false}, Case{Variant(1e-300), true},
                        Case{Variant(nan), true}, Case{Variant(), false}}) {
    EXPECT_EQ(c.value.toBool(), c.on) << c.value.toString();
  }
  EXPECT_EQ(errorNumber([] { Variant::null().toBool(); }), com::rt::InvalidUseOfNull);
  EXPECT_EQ(errorNumber([] { Variant(std::make_shared<Part>()).toBool(); }), com::rt::TypeMismatch);
}

// The number read off a value without its text is the number its text reads back as, and is given only where that
// holds for every such value: whole numbers below 10^15. Every other value is left to its text.
TEST(Variant, AWholeNumberIsReadWithoutItsText) {
  const double big = 999999999999999.0;  // 15 digits, the largest whole number read in place
  struct Case {
    Variant value;
    bool inPlace;
  };
  // big - 0.5 is exactly representable but not whole, and so is refused. true is refused because
  // its text is a word, and "70" because it is held as text already.
  const Case cases[] = {
      {Variant(int16_t(-32768)), true}, {Variant(2147483647), true}, {Variant(0.0), true},  {Variant(-0.0), true},
      {Variant(70.0), true},            {Variant(-250.0), true},     {Variant(big), true},  {Variant(-big), true},
      {Variant(1e15), false},           {Variant(-1e15), false},     {Variant(0.5), false}, {Variant(big - 0.5), false},
      {Variant(1e300), false},          {Variant(std::numeric_limits<double>::quiet_NaN()), false},
      {Variant(std::numeric_limits<double>::infinity()), false},    {Variant(true), false}, {Variant("70"), false},
      {Variant(), false},               {Variant::null(), false},
  };
  for (const Case& c : cases) {
    // A marker value: when the read is refused, number must still hold 123.
    double number = 123.0;
    ASSERT_EQ(c.value.wholeNumberOfText(number), c.inPlace) << static_cast<int>(c.value.vartype());
    if (!c.inPlace) {
      EXPECT_EQ(number, 123.0);
      continue;
    }
    // The reference goes the long way, writing the text and parsing it again.
    EXPECT_EQ(number, std::stod(c.value.toString())) << c.value.toString();
    // CStr writes -0.0 as "0", which reads back as positive zero, so the shortcut has to drop the
    // sign too.
    EXPECT_FALSE(std::signbit(number) && number == 0) << "-0 reads as its text \"0\" does";
  }
}

}  // namespace
