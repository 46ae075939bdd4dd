#pragma once
// A 128-bit class id, shown in the usual braced form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Object.h"

namespace com {

struct COM_API ClassId {
  uint64_t hi = 0;
  uint64_t lo = 0;

  // The same ProgID always gives the same id, so a library needs no table of ids of its own.
  static ClassId fromProgId(std::string_view progId);
  // Reads the braced form (braces optional, hex digits in either case); nullopt when malformed.
  static std::optional<ClassId> parse(std::string_view text);
  std::string toString() const;

  friend bool operator==(const ClassId&, const ClassId&) = default;
  friend auto operator<=>(const ClassId&, const ClassId&) = default;
};

}  // namespace com
