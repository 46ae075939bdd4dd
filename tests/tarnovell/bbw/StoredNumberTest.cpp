// A stored text read as a number: the quick reading of plain decimals gives what Val gives; a value read as its text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/com/vb.h"
#include "tarnovell/bbw/bbw_support.h"

namespace {

TEST(StoredNumber, GivesWhatValGivesBitForBit) {
  const char* const texts[] = {"12", "0", "7", "007", "20", "999999999999999", "123456789012345",
                               "1234567890123456", "12.5", "12.", " 12", "12 ", "-3", "+3", "", "1e3", "12a",
                               "a12", "1 2", "0.0", "00000000000000000001"};
  for (const char* t : texts) {
    const double fast = tarnovell::bbw::storedNumber(t), val = vb::Val(t);
    EXPECT_EQ(0, std::memcmp(&fast, &val, sizeof fast)) << '"' << t << "\" " << fast << " vs " << val;
  }
}

// The angles a square crossing gives take no cosine: the answer must be the cosine's, bit for bit, there and beside.
TEST(AbsCos, GivesWhatTheCosineGivesBitForBit) {
  const double pi = std::numbers::pi;
  const double angles[] = {0.0, -0.0, pi, -pi, std::nextafter(pi, 0.0), std::nextafter(pi, 4.0), pi / 2, 1e-300,
                           -1e-300, 0.1, 2 * pi, 3.0};
  for (double a : angles) {
    const double fast = tarnovell::bbw::absCos(a), full = std::fabs(std::cos(a));
    EXPECT_EQ(0, std::memcmp(&fast, &full, sizeof fast)) << a;
  }
}

}  // namespace

// A value read as text: a text is its own (read in place, nothing made), any other value the text it converts to.
TEST(TextIn, ReadsATextInPlaceAndMakesAnyOtherValuesText) {
  const com::Variant text{std::string("L80x8")}, empty{std::string()};
  std::string made = "before";
  EXPECT_EQ(&text.heldText(), &tarnovell::bbw::textIn(text, made));
  EXPECT_EQ(&empty.heldText(), &tarnovell::bbw::textIn(empty, made));
  EXPECT_EQ("before", made);
  const com::Variant others[] = {com::Variant(int16_t{0}), com::Variant(int32_t{120}), com::Variant(12.5),
                                 com::Variant(true), com::Variant()};
  for (const com::Variant& v : others) {
    const std::string& t = tarnovell::bbw::textIn(v, made);
    EXPECT_EQ(&made, &t);
    EXPECT_EQ(v.toString(), t);
  }
}
