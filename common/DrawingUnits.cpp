/*
 * Asks the active drawing for its units afresh on each call and derives decimals and tolerances
 * from the answer, which falls back to inches when the drawing cannot be read.
 */
#include "common/DrawingUnits.h"

#include "common/CommonState.h"
#include "common/TouchTolerance.h"
#include "host/PvexDocument.h"
#include "platform/com/ComError.h"

namespace common {

com::Variant DrawingMeasurement() { return com::checked(gActiveDoc)->GetVariable(kMeasurementVariable); }

bool DrawingInInches() { return InchesMeasurement(DrawingMeasurement()); }

bool DrawingInInchesOrUnknown() {
  if (!gActiveDoc) return true;
  com::Variant measurement;
  try {
    measurement = DrawingMeasurement();
  } catch (...) {
    return true;
  }
  return InchesMeasurementOrUnknown(&measurement);
}

int DisplayDecimals() { return LengthDecimals(DrawingInInchesOrUnknown()); }

double TouchTolerance() { return TouchToleranceIn(DrawingInInchesOrUnknown()); }

double OverlapTolerance() {
  // In inches this gives 0.05 / 25.4, about 0.00197.
  return DrawingInInchesOrUnknown() ? kOverlapToleranceMillimetres / 25.4 : kOverlapToleranceMillimetres;
}

}  // namespace common
