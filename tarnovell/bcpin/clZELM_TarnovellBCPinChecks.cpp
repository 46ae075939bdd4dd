// What can be built: the range of each stored value the generator reads, with the dialog's text box showing it,
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set).
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/BoltGroupRules.h"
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
                    ctchkSpacer && bcpin::isChecked(ctchkSpacer),
                    ctcboBoltDiamBC ? ctcboBoltDiamBC->NumericValue() : 0.0};
}

std::optional<std::pair<double, double>> clZELM_TarnovellBCPin::EdgesIntoBeamFlange(double hole, double bolt) const {
  if (!access || access->MasterParalelToY != 0 || access->SlaveIsPRS != 0) return std::nullopt;
  // Rolled, the beam's depth lies across the end plate: each flange stands half of it out from the middle, where the
  // angles' heels stand half the column's width out, the flange's thickness inwards from there.
  const double rim = common::BoltEndsOf(hole, bolt).radius;
  if (!(rim > 0) || !(access->RealBeamWidth > 0)) return std::nullopt;
  const double outer = access->RealBeamWidth / 2 - access->ColumnWidth / 2;
  return std::pair{outer - access->SlaveFlangeThickness - rim, outer + rim};
}

std::vector<clZELM_TarnovellBCPin::RowStretch> clZELM_TarnovellBCPin::RowEdgesIntoBeam(
    double angleToUpper, const std::vector<double>& spacings, double columnEdge, double hole, double bolt) const {
  std::vector<RowStretch> out;
  if (!access || access->SlaveIsPRS != 0 || !(access->BeamAcrossColumn > 0)) return out;
  const common::BoltEnds ends = common::BoltEndsOf(hole, bolt);
  if (!(ends.radius > 0)) return out;
  // A sloped beam's parts cross the end plate at the slope: thicker along it by the slope's secant, and leaning
  // nearer a row by its tangent over the depth the nut (or, within its own radius, the bolt's end) takes.
  const double across = access->BeamAcrossColumn;
  const double lean = std::sqrt(std::max(0.0, 1 - across * across)) / across;
  const double reach = std::max(ends.radius + ends.nut * lean, ends.endRadius + ends.end * lean);
  const double line = access->ColumnWidth / 2 + columnEdge, height = access->RealBeamHeight;
  std::vector<RowStretch> parts;
  if (access->MasterParalelToY != 0) {
    if (line - ends.radius < access->RealBeamWidth / 2) {
      const double flange = access->SlaveFlangeThickness / across;
      parts.push_back({-std::numeric_limits<double>::infinity(), flange + reach, "a flange of the beam"});
      parts.push_back({height - flange - reach, std::numeric_limits<double>::infinity(), "a flange of the beam"});
    }
  } else if (line - ends.radius < access->RealBeamWidth / 2 - access->SlaveFlangeThickness) {
    const double web = access->SlaveWebThickness / across / 2;
    parts.push_back({height / 2 - web - reach, height / 2 + web + reach, "the beam's web"});
  }
  std::vector<double> rows{0.0};
  for (double d : spacings) rows.push_back(rows.back() + d);
  for (const RowStretch& p : parts)
    for (double r : rows) out.push_back({p.from - angleToUpper - r, p.to - angleToUpper - r, p.onto});
  return out;
}

std::optional<double> clZELM_TarnovellBCPin::RowEdgeClearOfBeam(double edge, const std::vector<RowStretch>& into,
                                                                const std::vector<double>& spacings,
                                                                double angleLength, double hole) {
  double span = 0;
  for (double d : spacings) span += d;
  const int decimals = common::DisplayDecimals();
  const auto clear = [&](double e) {
    if (e < hole / 2 - 1e-9 || e + span + hole / 2 > angleLength + 1e-9) return false;
    for (const RowStretch& s : into)
      if (e > s.from + 1e-9 && e < s.to - 1e-9) return false;
    return true;
  };
  std::optional<double> best;
  for (const RowStretch& s : into)
    for (double end : {s.from, s.to}) {
      if (!std::isfinite(end)) continue;
      const double shown =
          end > edge ? common::ShownLowerBound(end, decimals) : common::ShownUpperBound(end, decimals);
      if (clear(shown) && (!best || std::fabs(shown - edge) < std::fabs(*best - edge))) best = shown;
    }
  return best;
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
  // The bolts' washers and nuts on the angle's face sit beside its other leg, welded to the column.
  const double otherLeg = common::AngleLegThicknessOf(*checked(gMacroEnv), layout.angleSection);
  if (auto r = common::RefusedBesideOtherLeg(columns, vb::Val(layout.columnEdge), otherLeg, layout.hole, layout.bolt))
    return r;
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
  if (layout.spacer)
    if (auto r = acrossPlate("spacer", layout.spacerWidth)) return r;
  // On the end plate's other face the beam's parts crossing it take no row's washers and nuts.
  const double rowEdge = vb::Val(layout.rowEdge);
  const std::vector<RowStretch> rowsInto =
      RowEdgesIntoBeam(vb::Val(layout.angleToUpper), d, edge, layout.hole, layout.bolt);
  for (const RowStretch& s : rowsInto)
    if (rowEdge > s.from + 1e-9 && rowEdge < s.to - 1e-9) {
      const std::optional<double> clear =
          RowEdgeClearOfBeam(rowEdge, rowsInto, d, vb::Val(layout.angleLength), layout.hole);
      const double bound = clear ? *clear : std::isfinite(s.to) ? s.to : s.from;
      return common::BoltEndsRefusal(std::string(kPage) + ", rows", rowEdge, layout.hole, layout.bolt, s.onto,
                                     bound > rowEdge, bound);
    }
  // On the end plate's other face the beam, rolled, stands a flange beside the line: the washers and nuts sit clear of
  // it nearer the column, or beyond it where the angle's leg and the plate reach that far. Why: W12X26 rolled onto a
  // W12X40 in an inch drawing stood its flange 0.44 into the washers of bolts 1.5 from the heel; 1.13 clears it.
  if (const auto into = EdgesIntoBeamFlange(layout.hole, layout.bolt);
      into && edge > into->first + 1e-9 && edge < into->second - 1e-9) {
    // Nearer the column where the hole stays off the root and the washers beside the other leg, else beyond the
    // flange (where the end plate may need widening, which its own check names).
    const int decimals = common::DisplayDecimals();
    const double within = common::ShownUpperBound(into->first, decimals);
    const double beyond = common::ShownLowerBound(into->second, decimals);
    const double least =
        common::LeastEdgeBeyond(common::FlatForBoltEnds(angle->flat, otherLeg, layout.hole, layout.bolt), layout.hole);
    const bool outwards = beyond + layout.hole / 2 <= angle->width &&
                          (within < least - 1e-9 || edge > (into->first + into->second) / 2);
    return common::BoltEndsRefusal(columns, edge, layout.hole, layout.bolt, "a flange of the beam", outwards,
                                   outwards ? into->second : into->first);
  }
  return std::nullopt;
}

void clZELM_TarnovellBCPin::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
