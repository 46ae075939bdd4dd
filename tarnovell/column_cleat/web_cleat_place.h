#pragma once
// Where a beam to column web connection's web cleats sit along the beam's height: the upper offset U (from the
// beam's top), the lower offset W and the axis distance D, with U + L + W = H and D = (H − L)/2 − U over the
// connection height H and the cleats' extent L. The generator places the cleats by the axis distance, so the dialog
// and the dialog-less commands keep it and work the two offsets out of it with this one rule: a beam given another
// section is rebuilt with its cleats where they were about its axis, and the dialog then shows what was built.

namespace tarnovell::column_cleat {

inline double lowerOffsetOf(double H, double L, double U) { return H - U - L; }
inline double axisDistanceOf(double H, double L, double U) { return (H - L) / 2 - U; }
inline double upperOffsetOf(double H, double L, double D) { return (H - L) / 2 - D; }
inline double lowerOffsetFromAxis(double H, double L, double D) { return (H - L) / 2 + D; }
inline double upperOffsetFromLower(double H, double L, double W) { return H - W - L; }

// The connection height H: the beam's section depth `depth` where it meets the column square, else the height the
// pair's analysis measured along the column (`measured`; the depth when it measured none).
inline double connectionHeight(bool square, double measured, double depth) {
  return square || measured == 0 ? depth : measured;
}

// The way the axis distance moves the web cleats, as the positions measured from the beam's top count it
// (`cleatBelowBeamEdge`): a positive distance raises them.
inline constexpr int kWebCleatAxisSign = -1;

}  // namespace tarnovell::column_cleat
