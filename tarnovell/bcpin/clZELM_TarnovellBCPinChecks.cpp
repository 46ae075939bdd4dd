// What can be built: the range of each stored value the generator reads, with the dialog's text box showing it,
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set).
#include <algorithm>

#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcpin/bcpin_support.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/AccessorTypeRanges.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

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
      {"txtAngleToUpper", &CP::cttxtAngleToUpper, kPinDistance, "Geometry"},
      {"txtEndPlateGap", &CP::cttxtEndPlateGap, kGap, "Geometry"},
      {"txtEndPlateToUpper", &CP::cttxtEndPlateToUpper, kPinDistance, "Geometry"},
      {"txtEndPlateWidth", &CP::cttxtEndPlateWidth, kPinPlateWidth, "Geometry"},
      {"txtSpacerToUpper", &CP::cttxtSpacerToUpper, kPinDistance, "Geometry"},
      {"txtEndPlateLenght", &CP::cttxtEndPlateLenght, kPinPlateLength, "Geometry"},
      {"txtAngleLenght", &CP::cttxtAngleLenght, kPinPlateLength, "Geometry"},
      {"txtSpacerWidth", &CP::cttxtSpacerWidth, kPinPlateWidth, "Geometry"},
      {"txtSupportToLower", &CP::cttxtSupportToLower, kPinDistance, "Geometry"},
      {"txtSupportHeight", &CP::cttxtSupportHeight, kPinPlateHeight, "Geometry"},
      {"txtSupportWidth", &CP::cttxtSupportWidth, kPinPlateWidth, "Geometry"},
      {"txtColLeft", &CP::cttxtColLeft, kEdge, "Holes/Bolts"},
      {"txtColMidle", &CP::cttxtColMidle, kSpacing, "Holes/Bolts"},
      {"txtColRight", &CP::cttxtColRight, kEdge, "Holes/Bolts"},
      {"txtRowUp", &CP::cttxtRowUp, kEdge, "Holes/Bolts"},
      {"txtRowMidle", &CP::cttxtRowMidle, kSpacing, "Holes/Bolts"},
      {"txtRowDown", &CP::cttxtRowDown, kEdge, "Holes/Bolts"},
      {"txtColumns", &CP::cttxtColumns, kCount, "Holes/Bolts"},
      {"txtRows", &CP::cttxtRows, kCount, "Holes/Bolts"},
      {"txtHoleDiam", &CP::cttxtHoleDiam, kHole, "Holes/Bolts"},
      {"txtAngleWeldTick", &CP::cttxtAngleWeldTick, kWeld, "Welds"},
      {"txtEndPlateWeldTick", &CP::cttxtEndPlateWeldTick, kWeld, "Welds"},
      {"txtSupportWeldTick", &CP::cttxtSupportWeldTick, kWeld, "Welds"},
      {"txtAngleToColWeldTick", &CP::cttxtAngleToColWeldTick, kWeld, "Welds"},
  };
  return rows;
}

std::optional<std::string> clZELM_TarnovellBCPin::RefusedStoredValue() const {
  // The two angles are cut from the angle section: without its name nothing can be built.
  if (auto refusal =
          RefusedStoredSet(*this, pinValueRanges(), {{cttxtHoleDiam, ctcboBoltDiamBC}}, {{"Angle section", ctcboAngleSec}}))
    return refusal;
  return RefusedBoltLayout(StoredBoltLayout());
}

clZELM_TarnovellBCPin::BoltLayout clZELM_TarnovellBCPin::StoredBoltLayout() const {
  const auto text = [](const ParamPtr& p) { return p ? p->Value().toString() : std::string(); };
  return BoltLayout{text(ctcboAngleSec),       text(cttxtAngleLenght),      text(cttxtRowUp),
                    text(cttxtRowMidle),       text(cttxtColRight),         text(cttxtAngleToUpper),
                    text(cttxtEndPlateToUpper), text(cttxtEndPlateLenght),
                    cttxtHoleDiam ? cttxtHoleDiam->NumericValue() : 0.0,
                    text(cttxtEndPlateWidth),   text(cttxtSpacerWidth),
                    ctchkSpacer && bcpin::isChecked(ctchkSpacer)};
}

std::optional<std::string> clZELM_TarnovellBCPin::RefusedBoltLayout(const BoltLayout& layout) const {
  // The bolts join the end plate (and the spacer) to the two angles on the column: a bolt off the angles holds the
  // beam to nothing. Both angles lie over the same stretch below the beam's top, so one line of rows and one bolt
  // across the leg stand for both groups.
  const std::optional<CatalogueSection> angle = catalogueSection(*checked(gMacroEnv), layout.angleSection);
  if (!angle) return std::nullopt;  // no angle of this section is made
  const std::vector<double> d = common::CountedSpacings(*checked(cttxtRowMidle), com::Variant(layout.rows));
  constexpr const char* kPage = "Holes/Bolts";
  if (auto r = common::RefusedBoltLine(std::string(kPage) + ", rows", "angle", vb::Val(layout.rowEdge), d, 0.0,
                                       vb::Val(layout.angleLength), layout.hole))
    return r;
  // The rows bolt the end plate as well: they start the first edge below the angles' top, which stands the
  // difference of the two distances from the beam's top below the end plate's top. A dialog-less command gives the
  // plate the length of the beam as it is now, so a beam rolled since the connection was stored (its depth now the
  // flange's width) can leave the stored rows past the plate's end.
  if (auto r = common::RefusedBoltLine(
          std::string(kPage) + ", rows", "end plate",
          vb::Val(layout.angleToUpper) - vb::Val(layout.endPlateToUpper) + vb::Val(layout.rowEdge), d, 0.0,
          vb::Val(layout.endPlateLength), layout.hole))
    return r;
  const std::string columns = std::string(kPage) + ", columns";
  if (auto r = common::RefusedBoltLine(columns, "leg", vb::Val(layout.columnEdge), {}, 0.0, angle->width, layout.hole))
    return r;
  // The bolt across the leg stands from the heel: its hole lies on the leg's flat, clear of the root beside the
  // other leg.
  if (auto r = common::RefusedInAngleRoot(columns, vb::Val(layout.columnEdge), angle->flat, layout.hole)) return r;
  // The same bolt passes the end plate (and the spacer), centred on the angles' middle, where each angle's heel stands
  // half the column's width out: measured from that heel the plate reaches (width - column) / 2 out. The line cannot
  // move in past the root, so the plate's width is named as the other mend. Why: an L 150x15 on the default plate
  // 400 wide, beside a column 300 wide, with M20 bolts (hole 22) kept off its root 42 from the heel cut each hole 3
  // across the plate's edge.
  if (!access) return std::nullopt;  // no column to stand beside: nothing is built
  const double column = access->ColumnWidth, edge = vb::Val(layout.columnEdge);
  const auto acrossPlate = [&](const char* plate, const std::string& width) -> std::optional<std::string> {
    auto r = common::RefusedBoltLine(columns, plate, edge, {}, 0.0, (vb::Val(width) - column) / 2, layout.hole);
    if (!r) return r;
    return *r + "; or widen the " + plate + " (Geometry, Width): at least " +
           vb::CStr(common::ShownLowerBound(column + 2 * edge + layout.hole, common::DisplayDecimals()));
  };
  if (auto r = acrossPlate("end plate", layout.endPlateWidth)) return r;
  return layout.spacer ? acrossPlate("spacer", layout.spacerWidth) : std::nullopt;
}

void clZELM_TarnovellBCPin::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
