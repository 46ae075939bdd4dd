#pragma once
// Where a secondary beam's cleats stand in its height, as the dialog shows it and the dialog-less commands store it.
// The axis offset A is what places the cleats; the upper and lower offsets on the secondary beam, the clear distances
// to the main beam's flanges and the upper edges of the rows hanging on the cleats follow from it and from the
// members as they are now. One rule for both sides, so that a beam given another section is stored by its Update as
// the dialog then shows it.

namespace tarnovell::bbw2 {

// On a secondary beam of height SH whose axis lies SO off the main beam's middle, cleats of height H.
inline double upperOffsetOnBeam(double SH, double SO, double H, double A) { return SO + (SH - H) / 2 - A; }
inline double lowerOffsetOnBeam(double SH, double SO, double H, double A) { return (SH - H) / 2 + A - SO; }
// Clear distances to the main beam's upper and lower flange, on a main beam of height MH and flange MF.
inline double clearAbove(double MH, double MF, double H, double A) { return (MH - 2 * MF - H) / 2 - A; }
inline double clearBelow(double MH, double MF, double H, double A) { return (MH - 2 * MF - H) / 2 + A; }
// How far a row's upper edge stands below its first row distance: the cleat's level on the beam of depth W where it
// meets the main beam, with its reference offset O and the direction factor s.
inline double rowLevel(double s, double A, double W, double C, double O) { return s * A + (W / 2 - C / 2) - O; }

}  // namespace tarnovell::bbw2
