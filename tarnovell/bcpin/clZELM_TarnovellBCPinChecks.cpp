// What can be built: the range of each stored value the generator reads, with the dialog's text box showing it,
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set).
#include "common/StoredValueChecks.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/AccessorTypeRanges.h"

namespace tarnovell {

namespace {

using common::ValueRange;
using common::ValueRule;
using namespace accessor_ranges;
using CP = clZELM_TarnovellBCPin;

// The plates' lengths, widths and heights must be positive; a distance from the beam's edges may be anything.
constexpr ValueRange kPinDistance{"Distance", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kPinPlateLength{"Length", ValueRule::Positive, 0, kFieldMax};
constexpr ValueRange kPinPlateWidth{"Width", ValueRule::Positive, 0, kFieldMax};
constexpr ValueRange kPinPlateHeight{"Height", ValueRule::Positive, 0, kFieldMax};

}  // namespace

const std::vector<BCPinValueRange>& pinValueRanges() {
  static const std::vector<BCPinValueRange> rows = {
      {"txtAngleToUpper", &CP::cttxtAngleToUpper, kPinDistance},
      {"txtEndPlateGap", &CP::cttxtEndPlateGap, kGap},
      {"txtEndPlateToUpper", &CP::cttxtEndPlateToUpper, kPinDistance},
      {"txtEndPlateWidth", &CP::cttxtEndPlateWidth, kPinPlateWidth},
      {"txtSpacerToUpper", &CP::cttxtSpacerToUpper, kPinDistance},
      {"txtEndPlateLenght", &CP::cttxtEndPlateLenght, kPinPlateLength},
      {"txtAngleLenght", &CP::cttxtAngleLenght, kPinPlateLength},
      {"txtSpacerWidth", &CP::cttxtSpacerWidth, kPinPlateWidth},
      {"txtSupportToLower", &CP::cttxtSupportToLower, kPinDistance},
      {"txtSupportHeight", &CP::cttxtSupportHeight, kPinPlateHeight},
      {"txtSupportWidth", &CP::cttxtSupportWidth, kPinPlateWidth},
      {"txtColLeft", &CP::cttxtColLeft, kEdge},
      {"txtColMidle", &CP::cttxtColMidle, kSpacing},
      {"txtColRight", &CP::cttxtColRight, kEdge},
      {"txtRowUp", &CP::cttxtRowUp, kEdge},
      {"txtRowMidle", &CP::cttxtRowMidle, kSpacing},
      {"txtRowDown", &CP::cttxtRowDown, kEdge},
      {"txtColumns", &CP::cttxtColumns, kCount},
      {"txtRows", &CP::cttxtRows, kCount},
      {"txtHoleDiam", &CP::cttxtHoleDiam, kHole},
      {"txtAngleWeldTick", &CP::cttxtAngleWeldTick, kWeld},
      {"txtEndPlateWeldTick", &CP::cttxtEndPlateWeldTick, kWeld},
      {"txtSupportWeldTick", &CP::cttxtSupportWeldTick, kWeld},
      {"txtAngleToColWeldTick", &CP::cttxtAngleToColWeldTick, kWeld},
  };
  return rows;
}

std::optional<std::string> clZELM_TarnovellBCPin::RefusedStoredValue() const {
  // The two angles are cut from the angle section: without its name nothing can be built.
  return RefusedStoredSet(*this, pinValueRanges(), {{cttxtHoleDiam, ctcboBoltDiamBC}},
                          {{"Angle section", ctcboAngleSec}});
}

void clZELM_TarnovellBCPin::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
