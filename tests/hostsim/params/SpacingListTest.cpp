// A spacing list's last index is a 16-bit Integer: the longest list the host can address has 32768 distances, and
// a longer one is refused (Overflow), not wrapped to a negative index that the bolt rules would read past.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostsim/ZeLMParamValueImpl.h"
#include "platform/com/ComError.h"

namespace {

std::string distances(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? " 70" : "70";
  return s;
}

TEST(SpacingList, TheLongestAddressableListParsesAndALongerOneIsRefused) {
  hostsim::ZeLMParamValueImpl value;
  std::vector<double> d;
  int16_t k = 0;
  value.ParseSpacingList(com::Variant(distances(32768)), d, k);
  EXPECT_EQ(k, 32767);
  EXPECT_EQ(d.size(), 32768u);

  std::vector<double> kept{1.0};
  int16_t keptIndex = 0;
  try {
    value.ParseSpacingList(com::Variant(distances(40000)), kept, keptIndex);
    FAIL() << "a list of 40000 distances must be refused";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 6);
  }
  EXPECT_EQ(keptIndex, 0);
  EXPECT_EQ(kept, std::vector<double>{1.0});
}

}  // namespace
