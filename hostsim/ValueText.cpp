/*
 * Turns Variant values into text and compares them exactly. Both text functions send a Double
 * through numberText, which keeps finished texts in a table for each thread, and leave other types
 * to Variant::toString. The comparison uses no table.
 */
#include "hostsim/ValueText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace hostsim {

// The reference points into the calling thread's table. A later call that misses with 4096 texts
// held clears the table, so copy the text before asking for another number.
const std::string& numberText(double x) {
  static thread_local std::unordered_map<uint64_t, std::string> texts;
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  if (auto it = texts.find(bits); it != texts.end()) return it->second;
  if (texts.size() >= 4096) texts.clear();  // bounded: a model of many different numbers only misses more often
  return texts.emplace(bits, com::Variant(x).toString()).first->second;
}

std::string variantText(const com::Variant& v) {
  if (v.vartype() != com::VarType::Double) return v.toString();
  return numberText(v.toDouble());
}

void assignVariantText(std::string& out, const com::Variant& v) {
  if (v.vartype() != com::VarType::Double)
    out = v.toString();
  else
    out = numberText(v.toDouble());
}

bool sameValue(const com::Variant& a, const com::Variant& b) {
  if (a.vartype() != b.vartype()) return false;
  switch (a.vartype()) {
    case com::VarType::Empty:
    case com::VarType::Null: return true;
    case com::VarType::Integer:
    case com::VarType::Long:
    case com::VarType::Boolean: return a.toLong() == b.toLong();
    case com::VarType::Double: {
      const double x = a.toDouble(), y = b.toDouble();
      // 0.0 and -0.0 are equal to == but differ here by sign; a NaN is not even the same as
      // itself.
      return x == y && std::signbit(x) == std::signbit(y);
    }
    // Two texts compare as texts, byte by byte, without copying either.
    case com::VarType::String: return com::Variant::compare(a, b) == 0;
    default: return false;
  }
}

}  // namespace hostsim
