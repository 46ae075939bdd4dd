#pragma once
// What a section's type code in the catalogue says of its shape, where both libraries' connection code decides by it:
// a cleat or stiffener angle is either rolled or a plate bent into an angle, and each places, bolts and measures the
// two kinds differently. Decided here alone, so that the two libraries and their dialogs read a code alike.

namespace common {

// Whether a section of type code `code` is a plate bent into an angle (codes 41 and 43).
inline bool IsBentPlateCode(int code) { return code == 41 || code == 43; }

// Whether a section of type code `code` is a rolled angle (codes 1 to 4: equal or unequal legs, either hand).
inline bool IsRolledAngleCode(int code) { return code >= 1 && code <= 4; }

}  // namespace common
