// A stored value is judged as the text it reads as, whether it is held as a number or as text: a whole number is
// checked without formatting it, and must get the very answer its text gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/StoredValueChecks.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/com/vb.h"

using common::RefusedStoredEntry;
using common::RefusedValue;
using common::ValueRange;
using common::ValueRule;

namespace {

const ValueRange kLength{"Cleat length", ValueRule::Positive, 0, 32767};
const ValueRange kOffset{"Offset", ValueRule::Number, -32767, 32767};
const ValueRange kCount{"Number of bolts", ValueRule::Number, 1, 100};
const ValueRange kSpacing{"Bolt spacing", ValueRule::SpacingList, 0, 32767};

std::vector<com::Variant> storedValues() {
  const double inf = std::numeric_limits<double>::infinity();
  return {com::Variant(int16_t{0}),      com::Variant(int16_t{-1}),    com::Variant(int16_t{100}),
          com::Variant(int16_t{101}),    com::Variant(int32_t{32767}), com::Variant(int32_t{32768}),
          com::Variant(int32_t{-40000}), com::Variant(0.0),            com::Variant(-0.0),
          com::Variant(1.0),             com::Variant(20.0),           com::Variant(-32767.0),
          com::Variant(32767.0),         com::Variant(32768.0),        com::Variant(0.5),
          com::Variant(-0.5),            com::Variant(1.0 / 3.0),      com::Variant(32767.0000000001),
          // within 15 digits of the bound: the text rounds it onto the bound
          com::Variant(32767.000000000004), com::Variant(1e15),        com::Variant(-1e15),
          com::Variant(123456789012345678.0), com::Variant(1e300),     com::Variant(1e-300),
          com::Variant(inf),             com::Variant(-inf),           com::Variant(std::nan("")),
          com::Variant(true),            com::Variant(false),          com::Variant(),
          com::Variant("30"),            com::Variant("70 70"),        com::Variant("70 0"),
          com::Variant("abc"),           com::Variant(""),             com::Variant(" 12 "),
          // fractions, negative ones, and ones a hair inside or outside a bound (their 15-digit text lands on it)
          com::Variant(2.5),             com::Variant(-2.5),           com::Variant(99.99),
          com::Variant(0.1 + 0.2),       com::Variant(12.345678901234567), com::Variant(-32766.5),
          com::Variant(std::nextafter(100.0, 200.0)), com::Variant(std::nextafter(1.0, 0.0)),
          com::Variant(std::nextafter(32767.0, 0.0)), com::Variant(std::nextafter(-32767.0, -1e9)),
          com::Variant(std::nextafter(-32767.0, 0.0)), com::Variant(100.00000000001),
          com::Variant(0.99999999999), com::Variant(1e-5),            com::Variant(-1e-5),
          // tiny and huge fractions, where the text does not read back (or reads back as zero)
          com::Variant(1e-310),          com::Variant(-1e-310),         com::Variant(std::nextafter(0.0, 1.0)),
          com::Variant(1.5e-300),        com::Variant(1.7976931348623157e308),
          // texts that read as numbers and texts that do not
          com::Variant("2.5"),           com::Variant("-0.25"),        com::Variant("1e2"),
          com::Variant("2,5"),           com::Variant("1e"),           com::Variant("0x10")};
}

}  // namespace

TEST(StoredEntry, GetsTheAnswerOfItsText) {
  for (const ValueRange& range : {kLength, kOffset, kCount, kSpacing})
    for (const com::Variant& v : storedValues())
      EXPECT_EQ(RefusedStoredEntry(v, range), RefusedValue(v.toString(), range))
          << range.caption << " / " << v.toString() << " (type " << static_cast<int>(v.vartype()) << ")";
}

// A refused stored value is said in the very words the dialog says of the text the value reads as in its field: the
// page, the field, the allowed range and the value.
TEST(StoredEntry, IsRefusedInTheWordsOfTheDialogForItsText) {
  for (const ValueRange& range : {kLength, kOffset, kCount, kSpacing})
    for (const com::Variant& v : storedValues())
      EXPECT_EQ(common::RefusedStoredValueAt("Holes/Bolts", v, range),
                common::RefusedField("Holes/Bolts", v.toString(), range))
          << range.caption << " / " << v.toString() << " (type " << static_cast<int>(v.vartype()) << ")";
  EXPECT_EQ(common::RefusedStoredValueAt("Holes/Bolts main beam", com::Variant(32768.0), kSpacing),
            "Holes/Bolts main beam, Bolt spacing: allowed 0 .. 32767 (value \"32768\")");
  // A field on no captioned page or frame is named alone.
  EXPECT_EQ(common::RefusedField("", "70 0", kSpacing),
            "Bolt spacing: allowed 0 .. 32767, no distance 0 between two bolts (value \"70 0\")");
}

// The check in place passes only what the text passes, and passes every allowed whole number without the text.
TEST(StoredEntry, AWholeNumberPassedInPlaceIsOneItsTextPasses) {
  for (const ValueRange& range : {kLength, kOffset, kCount, kSpacing})
    for (const com::Variant& v : storedValues()) {
      double whole = 0;
      const bool textPasses = !RefusedValue(v.toString(), range);
      EXPECT_EQ(common::AllowedWholeNumber(v, range), v.wholeNumberOfText(whole) && textPasses)
          << range.caption << " / " << v.toString() << " (type " << static_cast<int>(v.vartype()) << ")";
    }
}

TEST(StoredEntry, NumbersWithinAndBeyondTheRange) {
  struct Case {
    com::Variant value;
    const ValueRange* range;
    bool refused;
  };
  const Case cases[] = {
      {com::Variant(200.0), &kLength, false},          {com::Variant(0.0), &kLength, true},
      {com::Variant(-5.0), &kLength, true},            {com::Variant(99999.0), &kOffset, true},
      {com::Variant(int16_t{2}), &kCount, false},      {com::Variant(int16_t{0}), &kCount, true},
      {com::Variant(int32_t{101}), &kCount, true},     {com::Variant(30.0), &kSpacing, false},
      {com::Variant(0.0), &kSpacing, false},           {com::Variant(std::nan("")), &kOffset, true},
      {com::Variant(true), &kOffset, true},            {com::Variant(), &kOffset, true},
      {com::Variant(32767.000000000004), &kOffset, false},
      // A line of one bolt has no distance: its list is empty, however it is stored; a number may not be empty.
      {com::Variant(""), &kSpacing, false},            {com::Variant(), &kSpacing, false},
      {com::Variant("  "), &kSpacing, false},          {com::Variant(""), &kOffset, true},
  };
  for (const Case& c : cases) {
    const auto refusal = RefusedStoredEntry(c.value, *c.range);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.range->caption << " / " << c.value.toString();
    if (refusal) {
      EXPECT_EQ(refusal->rfind(c.range->caption, 0), 0u) << *refusal;
    }
  }
}

// A value read as the number its text reads as gets exactly what Val of its text gives, without the text where it
// can do without: every stored value of the table, and whole and fractional numbers around the 15-digit limit.
TEST(StoredEntry, ValOfTextReadsWhatValOfTheTextReads) {
  std::vector<com::Variant> values = storedValues();
  for (double x : {999999999999999.0, -999999999999999.0, 1e15 - 0.5, 1e15 + 2, 12345.678, -0.0, 0.0, 3.0, -3.0})
    values.emplace_back(x);
  for (const com::Variant& v : values) {
    double want = 0;
    int wantError = 0;
    try {
      want = vb::Val(v.toString());
    } catch (const com::ComError& e) {
      wantError = e.number();
    }
    double got = 0;
    int gotError = 0;
    try {
      got = common::ValOfText(v);
    } catch (const com::ComError& e) {
      gotError = e.number();
    }
    EXPECT_EQ(gotError, wantError) << v.toString();
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << v.toString() << ": " << got << " against " << want;
  }
}

// A text's refusal follows the text (of the same length, so only its characters tell) and the range's rule and
// bounds, the same text judged against one range after another.
TEST(RefusedValue, FollowsItsTextAndRange) {
  const ValueRange kNarrowSpacing{"Bolt spacing", ValueRule::SpacingList, 0, 50};
  const ValueRange kSpacingFrom40{"Bolt spacing", ValueRule::SpacingList, 40, 32767};
  const ValueRange kPositiveSpacing{"Bolt spacing", ValueRule::Positive, 0, 32767};
  const ValueRange kFewBolts{"Number of bolts", ValueRule::Number, 1, 50};
  struct Case {
    const char* text;
    const ValueRange* range;
    std::optional<std::string> refusal;
  };
  const std::string spacing = common::AllowedRangeText(kSpacing, 0);
  const Case cases[] = {
      {"70 70", &kSpacing, std::nullopt},
      {"70 70", &kPositiveSpacing, common::AllowedRangeText(kPositiveSpacing, 0)},
      {"70 00", &kSpacing, spacing + ", no distance 0 between two bolts"},
      {"7x 70", &kSpacing, spacing},
      {"70 70", &kOffset, common::AllowedRangeText(kOffset, 0)},
      {"70 70", &kNarrowSpacing, common::AllowedRangeText(kNarrowSpacing, 0)},
      {"70 30", &kSpacingFrom40, common::AllowedRangeText(kSpacingFrom40, 0)},
      {"70 30", &kSpacing, std::nullopt},
      {"70", &kPositiveSpacing, std::nullopt},
      {"70", &kFewBolts, common::AllowedRangeText(kFewBolts, 0)},
      {"70 70", &kSpacing, std::nullopt},
      {"70 00", &kSpacing, spacing + ", no distance 0 between two bolts"},
  };
  for (const Case& c : cases) EXPECT_EQ(RefusedValue(c.text, *c.range), c.refusal) << c.text;
}

// Secondaries apart along the main member, a group bolted through the cleats of both: up to 1 apart either way the
// bolts still pass through both and nothing is refused; further, the line names the distance to the hundredth. A
// group through one side's cleats only is never refused.
TEST(BoltsAcrossApart, RefusedPastOneApartNamingTheDistance) {
  struct Case {
    double apart;
    bool throughBoth;
    const char* distance;  // null: not refused
  };
  const Case cases[] = {{0, true, nullptr},       {1, true, nullptr},      {-1, true, nullptr},
                        {1.01, true, "1.01"},     {-1.01, true, "1.01"},   {2.346, true, "2.35"},
                        {500, true, "500"},       {500, false, nullptr}};
  for (const Case& c : cases) {
    const std::optional<std::string> refusal =
        common::RefusedBoltsAcrossApart("Site connection", "beams", "column", c.apart, c.throughBoth, "\"Welded\"");
    if (!c.distance) {
      EXPECT_FALSE(refusal) << c.apart << " " << *refusal;
      continue;
    }
    EXPECT_EQ(refusal.value_or(""), std::string("Site connection: the beams meet the column ") + c.distance +
                                        " apart along it, and its bolts would pass through the cleats of both: choose "
                                        "\"Welded\"")
        << c.apart;
  }
}

// A folded cleat's leg is flat only beyond its bend, (R + t)·cot(opening / 2) from the heel: 8 plate at a radius of
// 12 square, at the 80 and 60 degrees a beam sloped 10 and 30 folds its sharper flange cleat to, and opened flat.
TEST(FoldBend, ReachesAlongTheLegByTheOpening) {
  struct Case {
    double degrees, radius, thickness, reach;
  };
  for (const Case& c : {Case{90, 12, 8, 20}, Case{80, 12, 8, 23.8351}, Case{60, 12, 8, 34.6410},
                        Case{120, 12, 8, 11.5470}, Case{180, 12, 8, 0}, Case{90, -3, 8, 8}}) {
    EXPECT_NEAR(common::FoldBendExtent(c.degrees * std::numbers::pi / 180, c.radius, c.thickness), c.reach, 1e-4)
        << c.degrees;
  }
}

TEST(FoldBend, TheSharperFoldOfAPairIsTheirAxesAngleEitherSense) {
  const double slope = 10 * std::numbers::pi / 180;
  const std::array<double, 3> column{0, 0, 1}, beam{std::cos(slope), 0, std::sin(slope)};
  const std::array<double, 3> back{-beam[0], -beam[1], -beam[2]};
  EXPECT_NEAR(common::SharperFoldBetween(column, beam) * 180 / std::numbers::pi, 80, 1e-9);
  EXPECT_NEAR(common::SharperFoldBetween(column, back) * 180 / std::numbers::pi, 80, 1e-9);
  EXPECT_NEAR(common::SharperFoldBetween(column, {0, 0, 0}), std::numbers::pi / 2, 1e-12);
}

// A row 30 from the heel of a leg folded to 80 degrees (flat from 23.84) has its 18 hole 2.84 in the bend: refused,
// naming the field and the least edge that clears it; read from the toe of a 120 leg past a spacing of 60, the most.
TEST(FoldBend, AHoleInTheBendIsRefusedNamingTheEdgeThatFits) {
  const double bend = common::FoldBendExtent(80 * std::numbers::pi / 180, 12, 8);
  EXPECT_FALSE(common::RefusedInFoldBend("Rows", 33, bend, 18));
  EXPECT_EQ(common::RefusedInFoldBend("Rows", 30, bend, 18).value_or(""),
            "Rows: Edge distance 30 puts a hole (diameter 18) into the cleat's bend: at least " +
                vb::CStr(common::LeastEdgeBeyond(bend, 18)));
  EXPECT_FALSE(common::RefusedInFoldBendFromToe("Rows", 27, 60, 120, bend, 18));
  const std::string fromToe = common::RefusedInFoldBendFromToe("Rows", 30, 60, 120, bend, 18).value_or("");
  EXPECT_EQ(fromToe.rfind("Rows: Edge distance 30 puts a hole (diameter 18) into the cleat's bend: at most 27", 0), 0u)
      << fromToe;
}

// The other leg folded over the first 90 of a 118 leg: a 30 hole fits at no edge (at least 105 clears the other leg,
// at most 103 keeps the hole on the leg). The refusal names both, the largest hole and the least leg that fit; with a
// second column 20 on, the hole that would fit is smaller than the bolt, and only the leg is named; measured from a
// heel 6 behind, the leg's room is shorter. Where an edge fits, nothing is said. (Whole figures: the same words at any
// display decimals.)
TEST(FoldedLeg, NoEdgeForTheHolesNamesTheHoleAndTheLegThatFit) {
  const common::FieldsBesideTheEdge fields{"Hole diameter", 16, "L1", 118};
  const std::string head = "Columns: no Edge distance keeps a hole (diameter 30) on the leg beyond ";
  const std::string folded = head + "the cleat's other leg, folded over it (at least 105 clears it, at most ";
  struct Case {
    double span, extent;
    const char* beyond;
    std::optional<std::string> words;
  };
  const Case cases[] = {
      {0, 118, common::kBeyondFoldedLeg,
       folded + "103 keeps it on the leg): Hole diameter at most 28 fits, or L1 at least 120"},
      {20, 118, common::kBeyondFoldedLeg, folded + "83 keeps it on the leg): L1 at least 140 fits"},
      {0, 112, common::kBeyondFoldBend,
       head + "the cleat's bend (at least 105 clears it, at most 97 keeps it on the leg): Hole diameter at most 22 "
              "fits, or L1 at least 126"},
      {0, 120, common::kBeyondFoldedLeg, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::RefusedNoEdgeBeyondHeel("Columns", 90, c.span, c.extent, 30, c.beyond, fields), c.words)
        << c.extent << " " << c.span;
}

// Neighbouring holes of one line keep apart by the room a hole takes along it: a round hole's diameter (rims just
// touching allowed), a slot drawn along the line its length more; a slot turned across the line only its diameter.
// A list of the one distance 0 is one bolt. The refusal names the first spacing under it and the least that fits.
TEST(BoltSpacing, NeighbouringHolesStayApartOrTheSpacingIsRefused) {
  struct Case {
    std::vector<double> spacing;
    common::LineHole hole;
    std::string refusal;  // "" when the holes stand apart
  };
  const common::LineHole slotAlong = common::SlottedLineHole(18, 20, 0, true);
  const common::LineHole slotAcross = common::SlottedLineHole(18, 20, 90, true);
  for (const Case& c : {Case{{22}, 22, ""}, Case{{70, 10}, 22, "Bolt spacing 10 puts two holes (diameter 22) into "
                                                               "each other: at least 22"},
                        Case{{30, 17.5, 12}, 18, "Bolt spacing 17.5 puts two holes (diameter 18)"},
                        Case{{0}, 18, ""}, Case{{}, 18, ""}, Case{{10}, 0, ""},
                        Case{{30}, slotAlong, "Bolt spacing 30 puts two slotted holes (diameter 18, 20 long) into "
                                              "each other: at least 38"},
                        Case{{38}, slotAlong, ""}, Case{{30}, slotAcross, ""}}) {
    const std::string refusal = common::RefusedBoltSpacing("Rows", c.spacing, c.hole).value_or("");
    EXPECT_EQ(refusal.empty(), c.refusal.empty()) << refusal;
    EXPECT_TRUE(c.refusal.empty() || refusal.rfind("Rows: " + c.refusal, 0) == 0) << refusal;
  }
  // A slot turned from the line is judged by how near the two slots truly come: 30 apart at 45° they clear by 3.3.
  const common::LineHole slot45 = common::SlottedLineHole(18, 20, 45, true);
  EXPECT_FALSE(common::RefusedBoltSpacing("Rows", {30}, slot45));
  EXPECT_EQ(common::RefusedBoltSpacing("Rows", {25}, slot45).value_or(""),
            "Rows: Bolt spacing 25 puts two slotted holes (diameter 18, 20 long) into each other: at least 25.46");
  // A line judged on its plate is judged for its spacings as well, once its holes lie within the plate's edges (a
  // hole across an edge is named first).
  EXPECT_EQ(common::RefusedBoltLine("Rows", "cleat", 30, {70, 10}, 0, 200, 22).value_or(""),
            "Rows: Bolt spacing 10 puts two holes (diameter 22) into each other: at least 22");
  EXPECT_EQ(common::RefusedBoltLine("Rows", "cleat", 30, {70, 10}, 0, 115, 22).value_or("").rfind(
                "Rows: Bolt spacing adding up to 80 cuts a hole (diameter 22) across the cleat's edge", 0),
            0u);
}

// A line with a bolt past its plate's edge, or a hole across it, is refused naming the field whose figure carries it
// there, its value and the figure that fits with the other fields as they are; that figure, typed, is taken. Where
// no Edge distance lays the spacings on the plate, both fields are named.
TEST(BoltLine, TheRefusalNamesTheFieldItsValueAndTheFigureThatFits) {
  struct Case {
    const char* plate;
    double first;
    std::vector<double> spacing;
    double from, to, hole;
    const char* refusal;
    double fitFirst;                 // the first edge that fits, with the spacings given ...
    std::vector<double> fitSpacing;  // ... or fitting with these
  };
  const Case cases[] = {
      {"cleat", 5, {70, 70}, 0, 200, 22, "Edge distance 5 cuts a hole (diameter 22) across the cleat's edge: at least 11",
       11, {70, 70}},
      {"cleat", -3, {70, 70}, 0, 200, 22,
       "Edge distance -3 puts a bolt with a hole (diameter 22) past the cleat's edge: at least 11", 11, {70, 70}},
      {"cleat", 30, {70, 101}, 0, 200, 22,
       "Bolt spacing adding up to 171 puts a bolt with a hole (diameter 22) past the cleat's edge: at most 159 in all",
       30, {70, 89}},
      {"leg", 91, {}, 0, 90, 22, "Edge distance 91 puts a bolt with a hole (diameter 22) past the leg's edge: at most 79",
       79, {}},
      {"cleat", 195, {30}, 0, 200, 22, "Edge distance 195 puts a bolt with a hole (diameter 22) past the cleat's edge: "
       "at most 159", 159, {30}},
      {"cleat", 5, {100, 100}, 0, 200, 22, "Edge distance 5 cuts a hole (diameter 22) across the cleat's edge: at least "
       "11, with Bolt spacing adding up to at most 178 in all (now 200)", 11, {100, 78}},
      {"cleat", 195, {100, 100}, 0, 200, 22, "Bolt spacing adding up to 200 puts a bolt with a hole (diameter 22) past "
       "the cleat's edge: at most 178 in all, with Edge distance 11", 11, {100, 78}},
      // The edge carries the bolts too far where no spacing that keeps the holes apart fits beyond it: an edge of
      // 91 on a 100 leg left the spacing "at most 0", which cuts the holes into each other.
      {"leg", 91, {20}, 0, 100, 18, "Edge distance 91 puts a bolt with a hole (diameter 18) past the leg's edge: at "
       "most 71", 71, {20}},
      // A stretch named by where it lies, or as another's, has its edge named after it.
      {"leg where it laps the stiffener", 45, {}, 40, 90, 18, "Edge distance 45 cuts a hole (diameter 18) across the "
       "edge of the leg where it laps the stiffener: at least 49", 49, {}},
      {"second slave beam's cleat", 60, {}, 0, 50, 22, "Edge distance 60 puts a bolt with a hole (diameter 22) past the "
       "edge of the second slave beam's cleat: at most 39", 39, {}},
      // No hole given: the bolt's centre is bounded.
      {"stiffener", 101, {}, 0, 100, 0, "Edge distance 101 puts a bolt past the stiffener's edge: at most 100", 100, {}},
      // Less room than one hole: no figure of these fields fits.
      {"cleat", 10, {}, 0, 20, 22, "the cleat is 20 there, too narrow for a hole (diameter 22): no Edge distance lays a "
       "bolt on it", -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EXPECT_EQ(common::RefusedBoltLine("Rows", c.plate, c.first, c.spacing, c.from, c.to, c.hole).value_or(""),
              std::string("Rows: ") + c.refusal);
    if (c.fitFirst >= 0) {
      EXPECT_FALSE(common::RefusedBoltLine("Rows", c.plate, c.fitFirst, c.fitSpacing, c.from, c.to, c.hole));
    }
  }
}

// A line whose two edges are both given, the one worked out by the dialog from the other: the words name the edge the
// user can have typed (never one below 0), or the spacings where both edges are below 0; a band of the plate is read
// from either end alike.
TEST(BoltLine, ReadFromEitherEndTheWordsNameTheTypedField) {
  struct Case {
    double first;
    std::vector<double> spacing;
    double last;
    common::LineStretch stretch;
    const char* refusal;  // "" where the line holds
  };
  const Case cases[] = {
      {-11, {20}, 91, {0, 100, 100}, "Edge distance 91 puts a bolt with a hole (diameter 18) past the leg's edge: at "
       "most 71"},
      {91, {20}, -11, {0, 100, 100}, "Edge distance 91 puts a bolt with a hole (diameter 18) past the leg's edge: at "
       "most 71"},
      {-190, {500}, -190, {0, 120, 120}, "Bolt spacing adding up to 500 puts a bolt with a hole (diameter 18) past the "
       "leg's edge: at most 102 in all, with Edge distance 9"},
      {0, {201}, -1, {0, 200, 200}, "Bolt spacing adding up to 201 puts a bolt with a hole (diameter 18) past the "
       "leg's edge: at most 182 in all, with Edge distance 9"},
      {5, {60}, 35, {0, 100, 100}, "Edge distance 5 cuts a hole (diameter 18) across the leg's edge: at least 9"},
      {30, {20}, 50, {20, 80, 100}, ""},
      // Read from the far end, the band lies 20 .. 60 from it.
      {50, {20}, 10, {40, 80, 100}, "Edge distance 10 puts a bolt with a hole (diameter 18) past the leg's edge: at "
       "least 29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    const std::string words =
        common::RefusedBoltLineFromEitherEnd("Rows", "leg", c.first, c.spacing, c.last, c.stretch, 18).value_or("");
    EXPECT_EQ(words, *c.refusal ? std::string("Rows: ") + c.refusal : std::string());
  }
}

// Cleats wholly beside the plate their bolts must pass through: the words give how far the cleats reach and how far
// short of the plate they end; nothing where the two overlap.
TEST(BoltLine, APlateOutOfReachIsNamedWithTheReachAndHowFarShort) {
  const auto words = [](double from, double to) {
    return common::RefusedPlateOutOfReach("Rows", "cleats", "first slave beam's web", 120, from, to).value_or("");
  };
  EXPECT_EQ(words(139, 400), "Rows: the cleats reach 120 along the line, 19 short of where the first slave beam's web "
                             "begins: no Edge distance lays a bolt on it");
  EXPECT_EQ(words(-300, -12), "Rows: the cleats reach 120 along the line, and the first slave beam's web ends 12 "
                              "before them: no Edge distance lays a bolt on it");
  EXPECT_EQ(words(100, 400), "");
}

namespace {
// How near two equal parallel slots' centre segments come (each `length` long, along `slot`, centred `spacing` apart
// along x): the least over points sampled on the one of their exact distance to the other.
double NearestCentreSegments(double spacing, double length, double turnDegrees) {
  const double t = turnDegrees * std::numbers::pi / 180, ux = std::cos(t), uy = std::sin(t);
  double nearest = std::numeric_limits<double>::max();
  constexpr int kSteps = 4000;
  for (int i = 0; i <= kSteps; ++i) {
    const double a = length * (double(i) / kSteps - 0.5);
    const double px = spacing + a * ux, py = a * uy;  // a point of the second segment, the first at the origin
    const double along = std::clamp(px * ux + py * uy, -length / 2, length / 2);
    nearest = std::min(nearest, std::hypot(px - along * ux, py - along * uy));
  }
  return nearest;
}
}  // namespace

// The least spacing that keeps two slots of one line apart, for slots turned from along the line to across it: at it
// the two rims just touch (their centre segments a diameter apart), a hair less and they cut into each other.
TEST(BoltSpacing, TurnedSlotsAreJudgedByTheirTrueClearance) {
  struct Case {
    double turn, length, least;
  };
  for (const Case& c : {Case{0, 0, 18}, Case{45, 0, 18}, Case{90, 0, 18}, Case{0, 20, 38}, Case{30, 20, 32.2871},
                        Case{45, 20, 25.4558}, Case{60, 20, 20.7846}, Case{90, 20, 18}}) {
    const common::LineHole hole = common::SlottedLineHole(18, c.length, c.turn, true);
    EXPECT_NEAR(hole.leastSpacing(), c.least, 1e-4) << c.turn << " " << c.length;
    EXPECT_NEAR(NearestCentreSegments(hole.leastSpacing(), c.length, c.turn), 18, 1e-3) << c.turn << " " << c.length;
    EXPECT_TRUE(hole.apartAlong({c.least + 1e-3}));
    EXPECT_FALSE(hole.apartAlong({c.least - 1e-2})) << c.turn << " " << c.length;
    // Across the group's columns the same slot stands turned the other way: 30 from its rows is 60 from its columns.
    EXPECT_NEAR(common::SlottedLineHole(18, c.length, 90 - c.turn, false).leastSpacing(), c.least, 1e-4);
    // A layout spaced by the room a hole takes along the line is never too close.
    EXPECT_GE(hole.width(), hole.leastSpacing() - 1e-9);
  }
}

// A line across a rolled leg stands the other leg's thickness and its washer's rim (0.95 of the bolt) from the heel,
// whichever face takes the nut: an M20 (22 hole) beside a leg 5 thick at least 24 from the heel, at most 26 from the
// toe of a 50 leg; a bolt of no known diameter is taken as large as its hole. The flat the proposals lay the holes
// beyond is that line less half the hole where it lies further out than the root's flat. On a leg narrower than the
// line and half the hole, no edge lays the bolt: the least leg is named. (Whole figures: the same words at any display
// decimals.)
TEST(BesideOtherLeg, TheWasherAndNutStandClearOfTheAnglesOtherLeg) {
  EXPECT_DOUBLE_EQ(common::LeastLineBesideOtherLeg(5, 22, 20), 24);
  EXPECT_DOUBLE_EQ(common::LeastLineBesideOtherLeg(5, 20, 0), 24);
  struct FlatCase {
    double rootFlat, otherLeg, expected;
  };
  for (const FlatCase& c : {FlatCase{12, 5, 13}, FlatCase{14, 5, 14}, FlatCase{12, 0, 12}})
    EXPECT_DOUBLE_EQ(common::FlatForBoltEnds(c.rootFlat, c.otherLeg, 22, 20), c.expected) << c.rootFlat;
  // The proposal across a 50 leg whose middle leaves the washer on the other leg: the middle of what is left.
  EXPECT_GE(common::LineAcrossLegKept(20, 50, common::FlatForBoltEnds(12, 5, 22, 20), 22, false), 24);
  EXPECT_FALSE(common::RefusedBesideOtherLeg("Row", 24, 5, 22, 20));
  EXPECT_EQ(common::RefusedBesideOtherLeg("Row", 23, 5, 22, 20).value_or(""),
            "Row: Edge distance 23 puts the washer and nut of a bolt (diameter 20) onto the angle's other leg: at "
            "least 24");
  EXPECT_FALSE(common::RefusedBesideOtherLeg("Row", 23, 0, 22, 20));
  EXPECT_FALSE(common::RefusedBesideOtherLegFromToe("Column", 26, 0, 50, 5, 22, 20));
  EXPECT_EQ(common::RefusedBesideOtherLegFromToe("Column", 27, 0, 50, 5, 22, 20).value_or(""),
            "Column: Edge distance 27 puts the washer and nut of a bolt (diameter 20) onto the angle's other leg: at "
            "most 26");
  EXPECT_FALSE(common::RefusedNoRoomBesideOtherLeg("Row", 35, 5, 22, 20));
  EXPECT_EQ(common::RefusedNoRoomBesideOtherLeg("Row", 34, 5, 22, 20).value_or(""),
            "Row: no Edge distance lays a bolt (diameter 20) with its washer and nut clear of the angle's other leg (at "
            "least 24 from the heel) and its hole (diameter 22) on the leg, 34 wide: a leg of at least 35 or a smaller "
            "bolt");
}
