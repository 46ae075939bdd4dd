#pragma once
// The number of the ComError a statement fails with, 0 when it succeeds: lets a table of failing calls read as
// one line each.
#include <cstdint>
#include <functional>

#include "platform/com/ComError.h"

namespace testsupport {

inline int32_t errorNumber(const std::function<void()>& f) {
  try {
    f();
  } catch (const com::ComError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace testsupport
