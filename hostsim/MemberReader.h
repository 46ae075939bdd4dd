#pragma once
#include <cstdint>

#include "hostsim/MemberGeometry.h"

namespace hostsim {

class Host;

// What the part and profile readers share: the member a reader is loaded with, its geometry as far as its fits do
// not matter (see designGeometryOf), read without a copy, and its fitted length. A reader that is not loaded fails
// with its own text.
class MemberReader {
 public:
  MemberReader(Host& host, const char* notLoaded) : host_(host), notLoaded_(notLoaded) {}

  // Loads `member`; fails, keeping what was loaded, for ids that are no member, part or plate.
  void load(int32_t member);
  int32_t member() const { return member_; }
  const MemberGeometry& design() const;
  double fittedLength() const;
  // Axis k of the loaded member's frame: 0-2 the unit local axes, 3 the local origin.
  host::Vector3 axis(int16_t k) const;

 private:
  void requireLoaded() const;
  Host& host_;
  const char* notLoaded_;
  int32_t member_ = 0;
  mutable GeometryScratch scratch_;
};

}  // namespace hostsim
