#pragma once
// A connection's stored parameter set as two dumps compare it.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/com/vb.h"
#include "tests/support/BuiltConnection.h"

namespace tqtest {

// A stored value as it compares: a text that reads as a number is that number (a list "0" and the number 0 are one
// stored value), numbers to a thousandth.
inline nlohmann::json comparableValue(const nlohmann::json& v) {
  if (v.is_string()) {
    const std::string text = v.get<std::string>();
    if (!text.empty() && vb::IsNumeric(text)) return rounded(nlohmann::json(vb::CDbl(text)));
  }
  return rounded(v);
}

// The set stored with the connection of this id, each value as it compares; null when the model has no such
// connection.
inline nlohmann::json storedSet(const nlohmann::json& model, int64_t connection) {
  for (const nlohmann::json& c : model["connections"])
    if (c["id"] == connection) {
      nlohmann::json set = nlohmann::json::object();
      for (const auto& [key, value] : c["parameters"].items()) set[key] = comparableValue(value);
      return set;
    }
  return nlohmann::json();
}

}  // namespace tqtest
