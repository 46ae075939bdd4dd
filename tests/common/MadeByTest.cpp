#include "common/MadeBy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Counts the moves and copies made of it.
struct Counted {
  std::string text;
  int* moves;
  Counted(std::string t, int* m) : text(std::move(t)), moves(m) {}
  Counted(Counted&& o) noexcept : text(std::move(o.text)), moves(o.moves) { ++*moves; }
  Counted(const Counted& o) : text(o.text), moves(o.moves) { ++*moves; }
};

TEST(MadeBy, AnEmplaceMakesTheObjectInPlaceWithNoMoveAndMakesItOnlyThere) {
  int moves = 0, made = 0;
  const auto make = [&] {
    ++made;
    return Counted("a spacing list longer than a short text", &moves);
  };
  std::optional<Counted> kept;
  common::MadeBy<decltype(make)> lazy{make};
  EXPECT_EQ(0, made);  // nothing is made until the emplace converts it
  kept.emplace(lazy);
  EXPECT_EQ(1, made);
  EXPECT_EQ(0, moves);
  EXPECT_EQ("a spacing list longer than a short text", kept->text);
}

}  // namespace
