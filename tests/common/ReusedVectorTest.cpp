#include "common/ReusedVector.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>


namespace {

using common::ReusedVector;

TEST(ReusedVector, TheNextUseStartsEmptyInTheBlockTheLastOneLeft) {
  const double* block = nullptr;
  {
    ReusedVector<double> v;
    v->assign({1.0, 2.0, 3.0});
    block = v->data();
  }
  ReusedVector<double> again;
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), 3u);
  again->push_back(4.0);
  EXPECT_EQ(again->data(), block);
  EXPECT_EQ(*again, (std::vector<double>{4.0}));
}

TEST(ReusedVector, UsesOpenAtOnceNeverShareABlock) {
  {
    ReusedVector<int> a, b;
    a->assign(10, 1);
    b->assign(10, 2);
  }
  ReusedVector<int> outer;
  outer->assign({7, 8});
  {
    ReusedVector<int> nested;
    EXPECT_TRUE(nested->empty());
    nested->assign(20, 9);
    EXPECT_NE(nested->data(), outer->data());
  }
  // What the nested use wrote does not reach the open outer one.
  EXPECT_EQ(*outer, (std::vector<int>{7, 8}));
}

// Uses nested deeper than the kept vectors reach, some ended by an exception: none shares a block with another open
// one, each keeps what it was given, and afterwards the first kept block serves again, empty.
TEST(ReusedVector, DeepNestingAndUnwindingKeepUsesApart) {
  const int* first = nullptr;
  {
    ReusedVector<int> v;
    v->assign(4, 0);
    first = v->data();
  }
  std::vector<const int*> blocks;
  std::function<void(int)> open = [&](int depth) {
    ReusedVector<int> v;
    v->assign(static_cast<std::size_t>(depth + 1), depth);
    blocks.push_back(v->data());
    if (depth == 11) throw std::runtime_error("deepest");
    try {
      open(depth + 1);
    } catch (...) {
      EXPECT_EQ(*v, std::vector<int>(static_cast<std::size_t>(depth + 1), depth)) << depth;
      throw;
    }
  };
  EXPECT_THROW(open(0), std::runtime_error);
  ASSERT_EQ(blocks.size(), 12u);
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j) EXPECT_NE(blocks[i], blocks[j]) << i << ' ' << j;
  ReusedVector<int> again;
  EXPECT_TRUE(again->empty());
  again->push_back(1);
  EXPECT_EQ(again->data(), first);
}

}  // namespace
