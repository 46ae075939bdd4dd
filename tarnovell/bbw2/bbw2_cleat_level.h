#pragma once
// Where a secondary beam's cleats stand in its height, as the dialog shows it and the dialog-less commands store it.
// The axis offset A is what places the cleats; the upper and lower offsets on the secondary beam, the clear distances
// to the main beam's flanges and the upper edges of the rows hanging on the cleats follow from it and from the
// members as they are now. One rule for both sides, so that a beam given another section is stored by its Update as
// the dialog then shows it.
#include <optional>

namespace tarnovell::bbw2 {

// The cleats' height on a secondary beam, which their place in its height is worked out over: a bent plate's width
// across the beam (`plateWidth`; none for a rolled angle), else the angle's length L1 as `readL1` gives it (asked only
// for an angle: the dialog takes it from its box first).
template <class ReadL1>
double cleatHeight(const std::optional<double>& plateWidth, ReadL1&& readL1) {
  return plateWidth ? *plateWidth : readL1();
}

// The secondary beam (1 or 2) whose cleat a side's main-beam group is laid over, given which beams have a cleat on
// that side: the first beam's cleat whenever there is one, or when the second beam has none there either. Its row
// line hangs from that beam, and its rows and columns lie over that cleat's length and leg (through the second's too
// where both stand there); a side with the second beam's cleat alone lays them over the second's, whatever the first
// has on the other side.
inline int mainLinesLieOn(bool firstHasCleat, bool secondHasCleat) {
  return firstHasCleat || !secondHasCleat ? 1 : 2;
}

// On a secondary beam of height SH whose axis lies SO off the main beam's middle, cleats of height H.
inline double upperOffsetOnBeam(double SH, double SO, double H, double A) { return SO + (SH - H) / 2 - A; }
inline double lowerOffsetOnBeam(double SH, double SO, double H, double A) { return (SH - H) / 2 + A - SO; }
// The axis offset the upper offset U (or the lower offset W) gives.
inline double axisOffsetFromUpper(double SH, double SO, double H, double U) { return SO + (SH - H) / 2 - U; }
inline double axisOffsetFromLower(double SH, double SO, double H, double W) { return SO + W - (SH - H) / 2; }
// Clear distances to the main beam's upper and lower flange, on a main beam of height MH and flange MF.
inline double clearAbove(double MH, double MF, double H, double A) { return (MH - 2 * MF - H) / 2 - A; }
inline double clearBelow(double MH, double MF, double H, double A) { return (MH - 2 * MF - H) / 2 + A; }
// How far a row's upper edge stands below its first row distance: the cleat's level on the beam of depth W where it
// meets the main beam, with its reference offset O and the direction factor s.
inline double rowLevel(double s, double A, double W, double C, double O) { return s * A + (W / 2 - C / 2) - O; }

}  // namespace tarnovell::bbw2
