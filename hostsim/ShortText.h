#pragma once
// Short texts, section names and bolt data texts above all, compared and hashed a machine word at a time: up to 16
// characters two words from the front and the back cover the whole text (overlapping when it is shorter), so a
// comparison or a hash is a handful of instructions, not a loop over the characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace hostsim {

namespace short_text {
inline uint64_t word(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
inline uint32_t halfWord(const char* p) {
  uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
}  // namespace short_text

// A text of up to 16 characters hashed from the same words a comparison reads (two multiplications); a longer one
// as the library hashes text.
struct ShortTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    using namespace short_text;
    const std::size_t n = s.size();
    const char* p = s.data();
    uint64_t front = 0, back = 0;
    if (n >= 8 && n <= 16) {
      front = word(p);
      back = word(p + n - 8);
    } else if (n >= 4 && n < 8) {
      front = halfWord(p);
      back = halfWord(p + n - 4);
    } else if (n < 4) {
      for (std::size_t i = 0; i < n; ++i) front = front << 8 | static_cast<unsigned char>(p[i]);
    } else {
      return std::hash<std::string_view>{}(s);
    }
    const uint64_t h = (front * 0x9E3779B97F4A7C15ULL ^ back) * 0xC2B2AE3D27D4EB4FULL ^ n;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

}  // namespace hostsim
