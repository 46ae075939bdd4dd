#pragma once
// A spacing list's text and what splitting it must give: the distances and the last index.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/ZeLMParamValueImpl.h"

namespace hostsimtest {

struct SpacingSplitCase {
  const char* text;
  std::vector<double> d;
  int16_t k;
};

// Splits the case's text with `value` into results that held other values (`stale` distances of 99, the index 42),
// which the split must replace whole.
inline void expectSplitsAsCase(hostsim::ZeLMParamValueImpl& value, const SpacingSplitCase& c, std::size_t stale) {
  SCOPED_TRACE('"' + std::string(c.text) + '"');
  std::vector<double> d(stale, 99);
  int16_t k = 42;
  value.ParseSpacingList(com::Variant(c.text), d, k);
  EXPECT_EQ(d, c.d);
  EXPECT_EQ(k, c.k);
}

}  // namespace hostsimtest
