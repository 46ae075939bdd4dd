// An object's memory is kept for the next one of its size: the next object gets the block, starts as a new object,
// and objects alive at once each get memory of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/com/RecyclingAllocator.h"

namespace {

struct Held {
  int value = 7;
  std::string text = "a text too long for the string's own buffer";
  char payload[2048] = {};
};

std::shared_ptr<Held> make() { return std::allocate_shared<Held>(com::RecyclingAllocator<Held>()); }

TEST(RecyclingAllocator, TheNextObjectTakesTheBlockTheLastOneLeftAndStartsNew) {
  auto first = make();
  first->value = 99;
  first->text = "changed";
  const void* block = first.get();
  first.reset();
  auto second = make();
  // Under AddressSanitizer blocks go back to the heap, so that a use after the last owner is still caught.
  if (com::RecyclingAllocator<Held>::kRecycles) { EXPECT_EQ(static_cast<const void*>(second.get()), block); }
  EXPECT_EQ(second->value, 7);
  EXPECT_EQ(second->text, "a text too long for the string's own buffer");
}

TEST(RecyclingAllocator, ObjectsAliveAtOnceHaveBlocksOfTheirOwn) {
  auto a = make(), b = make(), c = make();
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(b.get(), c.get());
  a->value = 1;
  b->value = 2;
  c->value = 3;
  EXPECT_EQ(a->value + b->value + c->value, 6);
  a.reset();
  b.reset();
  auto d = make();
  EXPECT_EQ(d->value, 7);
  EXPECT_EQ(c->value, 3);
}

}  // namespace
