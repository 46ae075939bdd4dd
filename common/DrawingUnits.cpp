#include "common/DrawingUnits.h"

#include "common/CommonState.h"
#include "host/PvexDocument.h"
#include "platform/com/ComError.h"

namespace common {

bool DrawingInInches() { return InchesMeasurement(com::checked(gActiveDoc)->GetVariable(MeasurementVariable())); }

int DisplayDecimals() {
  if (!gActiveDoc) return 0;
  try {
    return LengthDecimals(DrawingInInches());
  } catch (...) {
    return 0;  // a refusal is still worded when the drawing cannot be asked
  }
}

double OverlapTolerance() {
  const double inch = kOverlapToleranceMillimetres / 25.4;
  if (!gActiveDoc) return inch;
  try {
    return DrawingInInches() ? inch : kOverlapToleranceMillimetres;
  } catch (...) {
    return inch;
  }
}

}  // namespace common
