#pragma once
// What both command layers keep per connection type: one injectable row per type, filled by the code that builds
// the type, at the type's number (every command looks its type's row up, and a look-up is an index); and the names
// of the macro commands.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/com/ComError.h"

namespace common {

// `Type` numbers its `Count` types from 0; `name` gives a type's name for the refusal of a missing row.
template <class Type, class Row, std::size_t Count, const char* (*name)(Type)>
class TypeRowTable {
 public:
  static void set(Type type, Row row) { place(type) = std::move(row); }
  static void remove(Type type) { place(type).reset(); }
  static const Row* find(Type type) {
    std::optional<Row>& r = place(type);
    return r ? &*r : nullptr;
  }
  // The first answer of `f` over the rows that exist, in type order, that is not null (null when none is).
  template <class F>
  static auto firstOf(F&& f) -> decltype(f(std::declval<const Row&>())) {
    for (std::size_t i = 0; i < Count; ++i)
      if (const Row* r = find(static_cast<Type>(i)))
        if (auto answer = f(*r)) return answer;
    return nullptr;
  }
  // The row; E_FAIL when the type is not available in this library.
  static const Row& row(Type type) {
    if (const Row* r = find(type)) return *r;
    throw com::ComError(com::E_FAIL,
                        std::string("The connection type ") + name(type) + " is not available in this library");
  }

 private:
  static std::optional<Row>& place(Type type) {
    static std::array<std::optional<Row>, Count> rows;
    return rows[static_cast<std::size_t>(type)];
  }
};

// The command's word in the macro class names and the messages ("Create", "MCopy"); a library's command enum names
// the commands it has from Create, Modify, Copy, MCopy, Generate and Update.
template <class Command>
const char* MacroCommandName(Command command) {
  if (command == Command::Create) return "Create";
  if (command == Command::Modify) return "Modify";
  if (command == Command::Copy) return "Copy";
  if (command == Command::MCopy) return "MCopy";
  if constexpr (requires { Command::Generate; })
    if (command == Command::Generate) return "Generate";
  if (command == Command::Update) return "Update";
  return "";
}

}  // namespace common
