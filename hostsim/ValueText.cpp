#include "hostsim/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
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

namespace {

// The text of a whole number (below 10^15) as CStr writes it, its integer's digits ("0" for -0 too), put into
// `digits`; its length, or 0 for any other number, whose text is worth the table above.
inline std::size_t wholeNumberDigits(double x, char (&digits)[24]) {
  if (!(std::fabs(x) < 1e15 && std::trunc(x) == x)) return 0;
  const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(x)).ptr;
  return static_cast<std::size_t>(end - digits);
}

// `text` written over `out`: a short one, as a stored number's text is, a character at a time inline, where an
// assignment is a call and a copy in the library.
inline void overwrite(std::string& out, std::string_view text) {
  constexpr std::size_t kShort = 8;
  if (text.size() > kShort) {
    out.assign(text);
    return;
  }
  out.clear();
  for (const char c : text) out.push_back(c);
}

}  // namespace

std::string variantText(const com::Variant& v) {
  if (v.vartype() != com::VarType::Double) return v.toString();
  const double x = v.toDouble();
  char digits[24];
  if (const std::size_t n = wholeNumberDigits(x, digits)) return std::string(digits, n);
  return numberText(x);
}

namespace {
// A value other than a Double, as its text: out of line, as a stored number is nearly always held as a Double.
[[gnu::noinline]] void assignOtherText(std::string& out, const com::Variant& v) { out = v.toString(); }

// The short texts of the numbers written last on this thread, by the numbers' bits, a few places chosen by the bits:
// a regeneration reads the same stored numbers (a bolt's diameter and grade) as text again and again, and a text kept
// is written with no formatting and no look-up in the table above. The text is the number's alone, so a number
// written again reads the same; another number in the place replaces it.
struct KeptNumberText {
  uint64_t bits = 0;
  uint8_t size = 0;  // 0: none kept
  char text[15] = {};
};
// Constant-initialised: a place is then read with no test for the thread's first use (an uninitialised member made
// the array dynamically initialised, each read testing and maybe running its initialisation).
constinit thread_local KeptNumberText keptNumberTexts[4];

// The place of a number: the top two bits of its bits mixed, so that numbers differing anywhere spread.
inline KeptNumberText& keptPlaceOf(uint64_t bits) { return keptNumberTexts[(bits * 0x9E3779B97F4A7C15ULL) >> 62]; }

// The text of a Double not kept: written, and kept when it is short.
[[gnu::noinline]] void assignNumberText(std::string& out, double x, KeptNumberText& kept, uint64_t bits) {
  char digits[24];
  const std::size_t n = wholeNumberDigits(x, digits);
  const std::string_view text = n ? std::string_view(digits, n) : std::string_view(numberText(x));
  overwrite(out, text);
  if (text.size() <= sizeof kept.text) {
    kept.bits = bits;
    kept.size = static_cast<uint8_t>(text.size());
    std::memcpy(kept.text, text.data(), text.size());
  }
}
}  // namespace

void assignVariantText(std::string& out, const com::Variant& v) {
  if (v.vartype() != com::VarType::Double) [[unlikely]] {
    assignOtherText(out, v);
    return;
  }
  const double x = v.toDouble();
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  KeptNumberText& kept = keptPlaceOf(bits);
  if (kept.size != 0 && kept.bits == bits) [[likely]]
    overwrite(out, std::string_view(kept.text, kept.size));
  else
    assignNumberText(out, x, kept, bits);
}

}  // namespace hostsim
