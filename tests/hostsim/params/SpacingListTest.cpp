// A spacing list's last index is a 16-bit Integer: the longest list the host can address has 32768 distances, and
// a longer one is refused (Overflow), not wrapped to a negative index that the bolt rules would read past.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hostsim/ZeLMParamValueImpl.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"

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

}  // namespace
