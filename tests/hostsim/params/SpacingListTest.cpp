// A spacing list's last index is a 16-bit Integer: the longest list the host can address has 32768 distances, and
// a longer one is refused (Overflow), not wrapped to a negative index that the bolt rules would read past.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hostsim/ZeLMParamValueImpl.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tests/hostsim/params/SpacingSplitCase.h"

namespace {

// `n` distances of the given text, one blank apart.
std::string distances(int n, const char* each) {
  std::string s;
  for (int i = 0; i < n; ++i) (s += i ? " " : "") += each;
  return s;
}

// The longest addressable list parses; a longer one is refused and leaves the caller's results as they were. The
// tightest lists, one character a distance, sit right at the limit.
TEST(SpacingList, TheLongestAddressableListParsesAndALongerOneIsRefused) {
  struct Row {
    const char* each;
    int refused;
  };
  for (const Row& row : {Row{"70", 40000}, Row{"1", 32769}}) {
    SCOPED_TRACE(std::string(row.each) + " x " + std::to_string(row.refused));
    hostsim::ZeLMParamValueImpl value;
    std::vector<double> d;
    int16_t k = 0;
    value.ParseSpacingList(com::Variant(distances(32768, row.each)), d, k);
    EXPECT_EQ(k, 32767);
    EXPECT_EQ(d.size(), 32768u);

    std::vector<double> kept{2.0};
    int16_t keptIndex = 0;
    try {
      value.ParseSpacingList(com::Variant(distances(row.refused, row.each)), kept, keptIndex);
      ADD_FAILURE() << "a list of " << row.refused << " distances must be refused";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(keptIndex, 0);
    EXPECT_EQ(kept, std::vector<double>{2.0});
  }
}

// Each distance reads as Basic's leading number, whole numbers of any length and every other form alike.
TEST(SpacingList, EachDistanceReadsAsItsLeadingNumber) {
  const char* tokens[] = {"0",    "7",   "007",  "70",   "123456789012345", "1234567890123456", "99999999999999999",
                          "40.5", ".5",  "1e3",  "-5",   "+5",              "5a",               "a5",
                          "0.1",  "1E+2", "12d", "1,5",  "-0",   "5.",              "-.25",             "1..2",
                          "5-",   "--1", "-",    "."};
  hostsim::ZeLMParamValueImpl value;
  for (const char* t : tokens)
    for (const auto& [before, after] : {std::pair{"10 ", ""}, std::pair{"10\t", "\r\n 20"}}) {
      std::vector<double> d;
      int16_t k = 0;
      value.ParseSpacingList(com::Variant(before + std::string(t) + after), d, k);
      ASSERT_EQ(d.size(), *after ? 3u : 2u) << t;
      EXPECT_EQ(d[1], vb::Val(t)) << t;
    }
}

// Short lists split again and again read back as they were first split, and each text as its own list, however
// little it differs from one split before: in its last characters, its first, its length alone, or past the longest
// text whose distances are kept. More lists than are kept at once, walked three times over, each list after another that
// is nearly the same.
TEST(SpacingList, AListSplitAgainReadsAsItsOwnText) {
  const hostsimtest::SpacingSplitCase cases[] = {
      {"70 70", {70, 70}, 1},
      {"70 71", {70, 71}, 1},  // the same length and first four characters
      {"10 71", {10, 71}, 1},  // the same last four
      {"0", {0}, 0},
      {"1", {1}, 0},
      {"12", {12}, 0},
      {"21", {21}, 0},
      {"", {0}, -1},
      {"7777", {7777}, 0},
      {"77777", {77777}, 0},  // the same half words, one character longer
      {"70 70 7", {70, 70, 7}, 2},
      {"70 70 70", {70, 70, 70}, 2},
      {"70 70 71", {70, 70, 71}, 2},
      {"11111111", {11111111}, 0},
      {"111111111", {111111111}, 0},  // the same words, one character longer
      {"1 2 3 4 5 6 7 8", {1, 2, 3, 4, 5, 6, 7, 8}, 7},
      {"1 2 3 4 5 6 7 89", {1, 2, 3, 4, 5, 6, 7, 89}, 7},
      {"1 2 3 4 5 9 7 89", {1, 2, 3, 4, 5, 9, 7, 89}, 7},
      {"1 2 3 4 5 6 7 890", {1, 2, 3, 4, 5, 6, 7, 890}, 7},
      {"1 2 3 4 5 6 7 891", {1, 2, 3, 4, 5, 6, 7, 891}, 7},
      {"abc 50", {0, 50}, 1},
      {"1e999 5", {0, 5}, 1},
      {"70\t70", {70, 70}, 1},
      {"70", {70}, 0},
  };
  for (int pass = 0; pass < 3; ++pass)
    for (const hostsimtest::SpacingSplitCase& c : cases) {
      SCOPED_TRACE("pass " + std::to_string(pass));
      hostsim::ZeLMParamValueImpl value;
      hostsimtest::expectSplitsAsCase(value, c, 10);
    }
}

}  // namespace
