#pragma once
// Where a web cleat sits in its beam's height, as the dialog and the dialog-less commands both work it out. The
// centre offset is what the generation places the cleat by; the upper and lower offsets and the distances measured
// from the top of the beam (its web rows' upper distance, the column web rows' level) follow from it and from the
// members as they are now. Worked out once here, so that a dialog opened on a stored connection finds what the last
// Update stored and changes nothing.
#include <cmath>

#include "platform/com/vb.h"

namespace tarnovell::bcw2 {

// The room a web cleat leaves in its beam's clear height; inches to one decimal, as the dialog has always shown it.
inline double freeHeight(double clearHeight, double cleatLength, bool imperial) {
  const double F = clearHeight - cleatLength;
  return imperial ? vb::Round(F, 1) : F;
}

// How far a web cleat stands below its upper offset: an inch drawing shows the free height to one decimal, while the
// cleat stands by its centre offset in the true one. The column web rows, laid from the beam's top by the upper offset
// and their first edge, take it with them so that they stand centred on the cleat: a W12X26 beam's L3X3X1/4 cleat
// 4.72 long has an upper offset of 3.75 shown and stands 3.74 below the beam's top, and its rows stood 0.01 low.
inline double upperOffsetSlack(double clearHeight, double cleatLength, bool imperial) {
  return (clearHeight - cleatLength - freeHeight(clearHeight, cleatLength, imperial)) / 2;
}

// Upper and lower offsets of a web cleat standing `centre` above the middle of the free height F.
inline double upperOffset(double F, double centre) { return F / 2 - centre; }
inline double lowerOffset(double F, double centre) { return F / 2 + centre; }

// A stored figure that already is the derived length, to the rounding it is written with (`DerivedLengthAsShown`),
// stays as it is: re-deriving it would change a typed 40.33 to 40.3 and move the bolts placed by it at an OK without
// an edit.
inline bool agreesWithDerived(double stored, double v, bool imperial) {
  const double slack = imperial ? 1e-9 : 0.05 + 1e-9;
  return std::fabs(stored - v) <= slack;
}

}  // namespace tarnovell::bcw2
