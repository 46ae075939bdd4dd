#pragma once
// The drawing's units, as its "MEASUREMENT" system variable gives them, the decimals its lengths are shown with, and
// the figure a length worked out from others is written with in them. Asked here only, so the dialogs, the connection
// classes and the refusal lines all read a drawing's units alike.
#include <cstdint>

#include "platform/com/Variant.h"
#include "platform/com/vb.h"

namespace common {

// The name of the drawing's variable that tells inches from millimetres.
inline constexpr char kMeasurementVariable[] = "MEASUREMENT";

// The active drawing's (`gActiveDoc`) "MEASUREMENT" value, as a dialog keeps it from its opening. Fails with no drawing
// bound, as asking a drawing does.
com::Variant DrawingMeasurement();

// Whether a "MEASUREMENT" value read from a drawing means inches: 0, or no value at all (Empty reads as 0, as the host
// itself reads a drawing without the variable); any other value means millimetres. A value that is no number fails
// as reading it does.
inline bool InchesMeasurement(const com::Variant& measurement) { return measurement.toDouble() == 0; }

// Whether a drawing whose "MEASUREMENT" is `measurement` (null: the drawing has no such variable) is in inches where
// an answer is owed even when the value cannot be read (a value that is no number): then inches, as a drawing
// without the variable reads. The host stand-in answers its geometry by this rule too, so that the library and the
// model it builds in never read one drawing in two units.
inline bool InchesMeasurementOrUnknown(const com::Variant* measurement) noexcept {
  if (!measurement) return true;
  try {
    return InchesMeasurement(*measurement);
  } catch (...) {
    return true;
  }
}

// Whether the active drawing (`gActiveDoc`) is in inches. Fails with no drawing bound, as asking a drawing does.
bool DrawingInInches();

// The active drawing's units where an answer is owed even when they are unknown (no drawing bound, a value that is no
// number): `InchesMeasurementOrUnknown`, as a dialog that could not read it binds its fields. The decimals a refusal prints and the overlap it tolerates both take this answer.
bool DrawingInInchesOrUnknown();

// The decimals a drawing shows its lengths with, as the dialogs bind them: 2 in inches (`inches`), 0 in millimetres.
inline int16_t LengthDecimals(bool inches) { return inches ? 2 : 0; }

// The precision a length field is written or bound with: the drawing's decimals in inches; in millimetres -1, the
// binding's own, so that the figure keeps the decimal it was worked out to.
inline int16_t LengthFieldPrecision(bool inches) { return inches ? LengthDecimals(true) : int16_t{-1}; }

// The active drawing's `LengthDecimals`, read by `DrawingInInchesOrUnknown`: a refusal is still worded where the
// drawing cannot be asked.
int DisplayDecimals();

// The figure a length is stored with when its box shows it at `precision` decimals (-1: every decimal): the figure
// the box shows, a half going to the even neighbour. A dialog's OK takes a box's text back, so a rebuild that wrote
// more decimals than its box shows would store a figure the next OK changes, and a figure the dialog stored would be
// changed by the next Update (an inch drawing's 4.91 against 4.9055...).
inline double FigureAsShown(double v, int16_t precision) { return precision >= 0 ? vb::Round(v, precision) : v; }

// Two roundings for a length worked out from others (an offset, a position, a clear distance); which one a caller
// takes depends on where the figure goes:
//
// `DerivedLengthAsShown`: a figure a dialog writes into a box, or a connection class settles before it builds so that
// the box shows what was built. Millimetres to one decimal, inches at the drawing's decimals (as the box shows it), a
// half going to the even neighbour: the next OK takes the box's text back unchanged.
inline double DerivedLengthAsShown(double v, bool inches) {
  return inches ? FigureAsShown(v, LengthDecimals(true)) : vb::Round(v, 1);
}

// `DerivedLengthInRecount`: a figure the recounts that have no unit branch write (the recalculation after a member
// changed, the refit of the main-beam offsets, the offset a typed web-cleat length moves). One decimal in millimetres
// and inches alike, a half going to the even neighbour.
inline double DerivedLengthInRecount(double v) { return vb::Round(v, 1); }

// A length for a dialog's default, given in millimetres (`millimetres`) or already in the drawing's units, in the
// drawing's units: in inches converted (× 0.03937) and rounded to 2 decimals, in millimetres rounded whole; a half
// goes to the even neighbour.
inline double DefaultLengthInDrawingUnits(double v, bool millimetres, bool inches) {
  if (inches) return vb::Round(millimetres ? v * 0.03937 : v, 2);
  return vb::Round(v);
}

// How far two bodies may reach into each other and still only touch, in millimetres (in an inch drawing the same
// length). A refusal of an overlap and the model check judge it alike: less is no fault to refuse.
inline constexpr double kOverlapToleranceMillimetres = 0.05;

// The touch tolerance (`TouchToleranceIn`) in the active drawing's units, read by `DrawingInInchesOrUnknown`.
double TouchTolerance();

// `kOverlapToleranceMillimetres` in the active drawing's units, read by `DrawingInInchesOrUnknown`: the inch figure,
// the smaller, when the drawing cannot be asked, so that no overlap it would count passes.
double OverlapTolerance();

}  // namespace common
