#pragma once
// The drawing's units, as its "MEASUREMENT" system variable gives them, the decimals its lengths are shown with, and
// the figure a length worked out from others is written with in them. Asked here only, so the dialogs, the connection
// classes and the refusal lines all read a drawing's units alike.
#include <cstdint>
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

// The decimals a drawing shows its lengths with, as the dialogs bind them: 2 in inches (`inches`), 0 in millimetres.
inline int16_t LengthDecimals(bool inches) { return inches ? 2 : 0; }

// The precision a length field is written or bound with: the drawing's decimals in inches; in millimetres -1, the
// binding's own, so that the figure keeps the decimal it was worked out to.
inline int16_t LengthFieldPrecision(bool inches) { return inches ? LengthDecimals(true) : int16_t{-1}; }

// The active drawing's `LengthDecimals`. Also 0 with no drawing bound or one that cannot be asked, so that a refusal
// is still worded.
int DisplayDecimals();

// The figure a length is stored with when its box shows it at `precision` decimals (-1: every decimal): the figure
// the box shows, a half going to the even neighbour. A dialog's OK takes a box's text back, so a rebuild that wrote
// more decimals than its box shows would store a figure the next OK changes, and a figure the dialog stored would be
// changed by the next Update (an inch drawing's 4.91 against 4.9055...).
inline double FigureAsShown(double v, int16_t precision) { return precision >= 0 ? vb::Round(v, precision) : v; }

// The figure a length worked out from others (an offset, a position, a clear distance) is written with: millimetres
// to one decimal, inches at the drawing's decimals (as its box shows it), a half going to the even neighbour.
inline double DerivedLengthFigure(double v, bool inches) {
  return inches ? FigureAsShown(v, LengthDecimals(true)) : vb::Round(v, 1);
}

// The figure a recount with no unit branch writes a length with (the recalculation after a member changed, the refit
// of the main-beam offsets, the offsets a typed cleat length moves): one decimal in millimetres and inches alike, a
// half going to the even neighbour.
inline double OneDecimalLengthFigure(double v) { return vb::Round(v, 1); }

// How far two bodies may reach into each other and still only touch, in millimetres (in an inch drawing the same
// length). A refusal of an overlap and the model check judge it alike: less is no fault to refuse.
inline constexpr double kOverlapToleranceMillimetres = 0.05;

// `kOverlapToleranceMillimetres` in the active drawing's units; the inch figure, the smaller, when the drawing cannot
// be asked, so that no overlap it would count passes.
double OverlapTolerance();

}  // namespace common
