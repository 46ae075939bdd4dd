#pragma once
// Which face of each member a one-sided cleat lies against, from the connection's position and location types: the
// main member's face by the side the secondary lies on, the secondary's by its own two types. The cleat types
// build their heel line on these faces and their checks measure against them, so the choice is made here alone.
#include <cstdint>

namespace tarnovell {

// A face of a member's section: a vertical plane's index (`v`) or a horizontal plane's (`h`), -1 for the other.
struct CleatFace {
  int v = -1, h = -1;
  bool any() const { return v >= 0 || h >= 0; }
};

// The secondary beam's face by its location (1 inner, 2 outer) and position (1, 2: a web face; 3, 4: a flange
// face); none for a pairing the types do not list.
inline CleatFace SecondaryCleatFace(int16_t positionType, int16_t locationType) {
  CleatFace f;
  if (locationType != 1 && locationType != 2) return f;
  const bool inner = locationType == 1;
  switch (positionType) {
    case 1: f.v = inner ? 1 : 0; break;
    case 2: f.v = inner ? 2 : 3; break;
    case 3: f.h = inner ? 2 : 3; break;
    case 4: f.h = inner ? 1 : 0; break;
    default: break;
  }
  return f;
}

// The main member's face by its position (1: a vertical face; else a horizontal one) and location (1 inner, else
// outer), on the side the secondary lies on (`low`: below the main member's axis).
inline CleatFace MainCleatFace(int16_t positionType, int16_t locationType, bool low) {
  const int index = locationType == 1 ? (low ? 1 : 2) : (low ? 0 : 3);
  CleatFace f;
  (positionType == 1 ? f.v : f.h) = index;
  return f;
}

}  // namespace tarnovell
