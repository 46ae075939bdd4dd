#pragma once
// An argument that makes the object it stands for only where it is converted: handed to an emplace, the object is
// made by `make` straight in the container's place (the conversion gives the object itself, which initialises the
// place), where handing over the made object would move it there from a temporary and destroy the emptied one.
#include <utility>

namespace common {

template <class Make>
struct MadeBy {
  const Make& make;
  operator decltype(std::declval<const Make&>()())() const { return make(); }
};

}  // namespace common
