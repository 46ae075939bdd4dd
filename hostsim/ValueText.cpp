#include "hostsim/ValueText.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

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
  if (v.vartype() != com::VarType::Double) return v.toString();
  return numberText(v.toDouble());
}

void assignVariantText(std::string& out, const com::Variant& v) {
  if (v.vartype() != com::VarType::Double)
    out = v.toString();
  else
    out = numberText(v.toDouble());
}

}  // namespace hostsim
