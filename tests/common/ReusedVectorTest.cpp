#include "common/ReusedVector.h"

#include <gtest/gtest.h>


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

}  // namespace
