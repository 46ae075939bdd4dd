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

// The longest text read whole by wordsOf.
inline constexpr std::size_t kLongest = 16;

// What a text of up to kLongest characters reads as: a word from the front and one from the back, overlapping when
// it is shorter than 16; half words below 8 characters; its bytes in one word below 4. With its length the two tell
// the text from every other text of up to kLongest characters.
struct Words {
  uint64_t front = 0, back = 0;
  bool operator==(const Words&) const = default;
};
inline Words wordsOf(const char* p, std::size_t n) {
  Words w;
  if (n >= 8) {
    w.front = word(p);
    w.back = word(p + n - 8);
  } else if (n >= 4) {
    w.front = halfWord(p);
    w.back = halfWord(p + n - 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) w.front = w.front << 8 | static_cast<unsigned char>(p[i]);
  }
  return w;
}

// The hash of a text of up to kLongest characters from its words and length (two multiplications).
inline std::size_t hashOf(Words w, std::size_t n) {
  const uint64_t h = (w.front * 0x9E3779B97F4A7C15ULL ^ w.back) * 0xC2B2AE3D27D4EB4FULL ^ n;
  return static_cast<std::size_t>(h ^ (h >> 29));
}
}  // namespace short_text

// A text of up to 16 characters hashed from the same words a comparison reads; a longer one as the library hashes
// text.
struct ShortTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    const std::size_t n = s.size();
    if (n > short_text::kLongest) return std::hash<std::string_view>{}(s);
    return short_text::hashOf(short_text::wordsOf(s.data(), n), n);
  }
};

}  // namespace hostsim
