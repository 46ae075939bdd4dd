#include "hostsim/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/com/vb.h"

namespace hostsim {

const std::string& numberText(double x) {
  static thread_local std::unordered_map<uint64_t, std::string> texts;
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  if (auto it = texts.find(bits); it != texts.end()) return it->second;
  if (texts.size() >= 4096) texts.clear();  // bounded: a model of many different numbers only misses more often
  return texts.emplace(bits, com::Variant(x).toString()).first->second;
}

std::string variantText(const com::Variant& v) {
  if (v.vartype() == com::VarType::Double) {
    // A whole number's text is its digits, made at once; only other numbers are worth the table.
    const double x = v.toDouble();
    if (std::fabs(x) < 1e15 && std::trunc(x) == x) return vb::CStr(x);
    return numberText(x);
  }
  return v.toString();
}

void assignVariantText(std::string& out, const com::Variant& v) {
  if (v.vartype() == com::VarType::Double) {
    const double x = v.toDouble();
    if (std::fabs(x) < 1e15 && std::trunc(x) == x) {
      // A whole number's text is its integer's digits, as CStr writes them ("0" for -0 too).
      char digits[24];
      const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(x)).ptr;
      out.assign(digits, static_cast<std::size_t>(end - digits));
      return;
    }
    out = numberText(x);
    return;
  }
  out = v.toString();
}

}  // namespace hostsim
