/*
 * Derives class ids from ProgIDs by hashing, and converts ids to and from text. The two halves, hi
 * and lo, hold 16 hex digits each, and parse and toString agree on that split, so a printed id
 * reads back equal.
 */
#include "platform/com/ClassId.h"

#include <cstdio>

namespace com {
namespace {

uint64_t fnv1a(std::string_view s, uint64_t seed) {
  uint64_t h = seed;
  for (unsigned char c : s) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  // Final avalanche so ProgIDs that differ in the last character differ in every part of the id.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

ClassId ClassId::fromProgId(std::string_view progId) {
  // Two seeds over the same text give two different 64-bit halves.
  ClassId id{fnv1a(progId, 0xcbf29ce484222325ull), fnv1a(progId, 0x84222325cbf29ce4ull)};
  // Mark it as a name-based id (version 5, RFC variant).
  id.hi = (id.hi & ~0xF000ull) | 0x5000ull;
  // Forces the top two bits to binary 10, so the fourth group starts with 8, 9, A or B.
  id.lo = (id.lo & ~(0xC0ull << 56)) | (0x80ull << 56);
  return id;
}

std::optional<ClassId> ClassId::parse(std::string_view t) {
  // Braces come off only as a pair; 36 characters with one brace make 37 and are refused below.
  if (t.size() == 38 && t.front() == '{' && t.back() == '}') t = t.substr(1, 36);
  if (t.size() != 36) return std::nullopt;
  ClassId id;
  int nibbles = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (t[i] != '-') return std::nullopt;
      continue;
    }
    const int v = hexValue(t[i]);
    if (v < 0) return std::nullopt;
    uint64_t& part = nibbles < 16 ? id.hi : id.lo;
    part = (part << 4) | static_cast<uint64_t>(v);
    ++nibbles;
  }
  return id;
}

std::string ClassId::toString() const {
  // The braced form takes 38 characters and the terminating null one more.
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return buf;
}

}  // namespace com
