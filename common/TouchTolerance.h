#pragma once
// How near two bodies count as touching: a weld's contact, how closely the body of an end fitted askew follows its
// plane, and how far a member may stand off where another's rule wants it. Half a millimetre, in an inch drawing
// 0.02 in. Header-only, so that the host stand-in (which judges contacts and lays skewed ends by it) and the libraries
// (which judge members by it) read one figure, whatever the drawing's units: a library's own tolerance of one model
// unit judged a beam 1.76 mm off a column's centre off in millimetres and on it in inches.
namespace common {

inline constexpr double kTouchToleranceMillimetres = 0.5;
inline constexpr double kTouchToleranceInches = 0.02;

// The touch tolerance in a drawing's units.
inline constexpr double TouchToleranceIn(bool inches) {
  return inches ? kTouchToleranceInches : kTouchToleranceMillimetres;
}

}  // namespace common
