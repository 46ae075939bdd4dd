#pragma once
// The drawing's units, as its "MEASUREMENT" system variable gives them, and the figure a length worked out from
// others is written with in them. Asked here only, so the dialogs, the connection classes and the refusal lines all
// read a drawing's units alike.
#include <string>

#include "platform/com/Variant.h"
#include "platform/com/vb.h"

namespace common {

// The name of the drawing's variable that tells inches from millimetres, made once: every rebuild reads it.
inline const std::string& MeasurementVariable() {
  static const std::string name("MEASUREMENT");
  return name;
}

// Whether a "MEASUREMENT" value read from a drawing means inches: 0, or no value at all (Empty reads as 0, as the host
// itself reads a drawing without the variable); any other value means millimetres. A value that is no number fails
// as reading it does.
inline bool InchesMeasurement(const com::Variant& measurement) { return measurement.toDouble() == 0; }

// Whether the active drawing (`gActiveDoc`) is in inches. Fails with no drawing bound, as asking a drawing does.
bool DrawingInInches();

// The decimals the drawing shows its lengths with, as the dialogs bind them: 2 in inches, else 0. Also 0 with no
// drawing bound or one that cannot be asked, so that a refusal is still worded.
int DisplayDecimals();

// The figure a length worked out from others (an offset, a position, a clear distance) is written with: millimetres
// to one decimal, a half going to the even neighbour; inches as computed, shown at the drawing's precision.
inline double DerivedLengthFigure(double v, bool inches) { return inches ? v : vb::Round(v, 1); }

// The figure a recount with no unit branch writes a length with (the recalculation after a member changed, the refit
// of the main-beam offsets, the offsets a typed cleat length moves): one decimal in millimetres and inches alike, a
// half going to the even neighbour.
inline double OneDecimalLengthFigure(double v) { return vb::Round(v, 1); }

}  // namespace common
