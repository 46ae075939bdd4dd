#pragma once
// Where a web cleat sits in its beam's height, as the dialog and the dialog-less commands both work it out. The
// centre offset is what the generation places the cleat by; the upper and lower offsets and the distances measured
// from the top of the beam (its web rows' upper distance, the column web rows' level) follow from it and from the
// members as they are now. Worked out once here, so that a dialog opened on a stored connection finds what the last
// Update stored and changes nothing.
#include <cmath>

namespace tarnovell::bcw2 {

// The room a web cleat leaves in its beam's clear height, unrounded in both units: the offsets worked out of it are
// rounded once, as their boxes show them (`common::DerivedLengthAsShown`). Why: an inch drawing's free height rounded
// to one decimal first showed an upper offset of 3.75 and the web rows' upper distance 4.91 for a cleat standing 3.74
// below the beam's top, its rows 4.90.
inline double freeHeight(double clearHeight, double cleatLength) { return clearHeight - cleatLength; }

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
