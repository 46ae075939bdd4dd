#include "tarnovell/commands/ColumnCleatValues.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <vector>

#include "common/geometry/vector_helpers.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

namespace {
// What a spacing list's distances add up to, as the generators lay them: those its last index counts.
double spacingSpan(host::ZeLMParamValue& parser, const std::string& list) {
  const std::vector<double> d = common::CountedSpacings(parser, com::Variant(list));
  return std::accumulate(d.begin(), d.end(), 0.0);
}
}  // namespace

bool CleatFlagOn(const std::shared_ptr<host::ZeLMParamValue>& flag) {
  return flag && CleatFlagValueOn(flag->Value());
}

com::Variant StoredParamValue(const std::shared_ptr<host::ZeLMParamValue>& p) { return p ? p->Value() : com::Variant(); }

bool CleatFlagValueOn(const com::Variant& v) { return !v.isEmpty() && !v.isNull() && v.toBool(); }

CleatShape CleatShapeOf(const std::string& section) {
  CleatShape shape;
  if (section.empty()) return shape;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = com::checked(com::checked(gMacroEnv)->NewSectionCatalogue());
  try {
    cat->SelectByName(section);
  } catch (const com::ComError&) {
    return shape;  // a name the catalogue does not know: the generator reports it
  }
  const int16_t code = cat->SectionTypeCode();
  shape.folded = IsBentPlateCode(code);
  shape.built = shape.folded || common::IsRolledAngleCode(code);
  shape.width = cat->ScaleFactor() * cat->Width();
  shape.height = cat->ScaleFactor() * cat->Height();
  if (!shape.folded && shape.built) shape.flat = common::SelectedAngleFlat(*cat);
  return shape;
}

CleatShape FoldedAt(CleatShape shape, double opening, double radius) {
  if (shape.folded) {
    shape.flat = common::FoldBendExtent(opening, radius, shape.height);
    shape.opening = opening;
  }
  return shape;
}

double LegClearFromHeel(const CleatShape& shape, double otherLeg) {
  if (!shape.folded) return shape.flat;
  return std::max(shape.flat, common::FoldedLegOverhang(shape.opening, otherLeg, shape.height));
}

std::pair<CleatShape, CleatShape> WebCleatLegShapes(const CleatShape& shape, const common::AcuteFold& fold,
                                                    double radius, double legOnColumn, double legOnBeam) {
  CleatShape onColumn = shape, onBeam = shape;
  if (!shape.folded) return {onColumn, onBeam};
  const common::FoldBends bends = common::FoldBendsOf(fold, radius, shape.height);
  if (bends.own > common::FoldedLegOverhang(fold.opening, legOnBeam, shape.height)) onColumn.flat = bends.own;
  if (bends.through > common::FoldedLegOverhang(fold.opening, legOnColumn, shape.height) + fold.ahead)
    onBeam.flat = bends.through;
  return {onColumn, onBeam};
}

bool CleatRolled(const std::string& section) {
  if (section.empty()) return false;
  try {
    return !IsBentPlateSection(*com::checked(gMacroEnv), section);
  } catch (const com::ComError&) {
    return false;  // a name the catalogue does not know: the generator reports it
  }
}

CleatLegs CleatLegsOf(const CleatShape& shape, const CleatSizes& sizes) {
  if (shape.folded) return {sizes.legOnColumn, sizes.legOnBeam};
  return sizes.legsExchanged ? CleatLegs{shape.height, shape.width} : CleatLegs{shape.width, shape.height};
}

namespace {
// A line across a leg whose hole nearest the heel reaches the root (a rolled angle) or the bend or the other leg (a
// folded cleat), read from either edge; nothing when it stays clear.
std::optional<std::string> RefusedNearTheHeel(const CleatLegLines& leg, const CleatShape& shape,
                                              const CleatLegs& legs, host::ZeLMParamValue& parser,
                                              const common::LineHole& acrossHole) {
  // A leg left to the section has no line across it to judge.
  if (!(shape.flat > 0)) return std::nullopt;
  const double across = leg.onBeam ? legs.onBeam : legs.onColumn;
  // The hole nearest the heel, read from the heel's edge or from the toe's and the spacings (a set whose edges do not
  // add up to the leg is laid from either): each reading names its own edge.
  const std::string& heel = leg.acrossFirstAtHeel ? leg.acrossFirst : leg.acrossSecond;
  const std::string& toe = leg.acrossFirstAtHeel ? leg.acrossSecond : leg.acrossFirst;
  const double span = spacingSpan(parser, leg.acrossSpacing);
  if (shape.folded) {
    if (auto refusal = common::RefusedInFoldBend(leg.acrossCaption, vb::Val(heel), shape.flat, acrossHole))
      return refusal;
    if (auto refusal =
            common::RefusedInFoldBendFromToe(leg.acrossCaption, vb::Val(toe), span, across, shape.flat, acrossHole))
      return refusal;
    // Folded acute (a flange cleat on a sloped beam), the other leg stands over this one near the heel.
    const double overhang =
        common::FoldedLegOverhang(shape.opening, leg.onBeam ? legs.onColumn : legs.onBeam, shape.height);
    if (auto refusal = common::RefusedUnderFoldedLeg(leg.acrossCaption, vb::Val(heel), overhang, acrossHole))
      return refusal;
    return common::RefusedUnderFoldedLegFromToe(leg.acrossCaption, vb::Val(toe), span, across, overhang, acrossHole);
  }
  if (auto refusal = common::RefusedInAngleRoot(leg.acrossCaption, vb::Val(heel), shape.flat, acrossHole))
    return refusal;
  return common::RefusedInAngleRootFromToe(leg.acrossCaption, vb::Val(toe), span, across, shape.flat, acrossHole);
}
}  // namespace

std::optional<std::string> RefusedCleatLeg(const CleatLegLines& leg, const CleatShape& shape, const CleatSizes& sizes) {
  if (!shape.built) return std::nullopt;
  // Along the cleat: a rolled angle's length, a bent plate's width. Across the leg: the leg's own reach.
  const double along = shape.folded ? shape.width : sizes.length;
  const CleatLegs legs = CleatLegsOf(shape, sizes);
  const double across = leg.onBeam ? legs.onBeam : legs.onColumn;
  std::shared_ptr<host::ZeLMParamValue> parser = com::checked(com::checked(gMacroEnv)->NewParamValue());
  struct Line {
    const std::string& caption;
    const char* plate;
    const std::string &first, &spacing, &second;
    double extent;
    common::LineHole hole;
  };
  // A slotted hole judged whole, along each line as far as its slot runs along it: judged as its round hole, a slot
  // 40 long drawn across a leg passed and was cut across the leg's toe.
  const auto slotted = [&](bool acrossLeg) {
    return common::SlottedLineHole(leg.hole, leg.slotLength, leg.slotRotation, acrossLeg);
  };
  const Line lines[] = {
      {leg.alongCaption, "cleat", leg.alongFirst, leg.alongSpacing, leg.alongSecond, along, slotted(false)},
      {leg.acrossCaption, "leg", leg.acrossFirst, leg.acrossSpacing, leg.acrossSecond, across, slotted(true)}};
  // A bent plate's leg of 0 is left to the section (the generator refuses a leg it cannot fold).
  const std::size_t count = shape.folded && !(across > 0) ? 1 : 2;
  const auto refusedLine = [&](const Line& line) -> std::optional<std::string> {
    return common::RefusedBoltLineFromEitherEnd(line.caption, line.plate, vb::Val(line.first), line.spacing, *parser,
                                                vb::Val(line.second), {0.0, line.extent, line.extent}, line.hole);
  };
  if (auto refusal = refusedLine(lines[0])) return refusal;
  if (count < 2) return std::nullopt;
  // Across the leg the root (or the bend) beside the heel bounds the line before the heel does: judged first, a line
  // read from the toe past the heel is refused with the edge that keeps it off the root. Why: a column 81 from the toe
  // of an 80 leg was refused "at most 71", and 71 put its hole into the root (at most 53 fits).
  if (auto refusal = RefusedNearTheHeel(leg, shape, legs, *parser, lines[1].hole)) return refusal;
  return refusedLine(lines[1]);
}

CleatLegLines WithSlots(CleatLegLines leg, bool slotted, double length, double rotation) {
  if (slotted) {
    leg.slotLength = length;
    leg.slotRotation = rotation;
  }
  return leg;
}

std::optional<std::string> RefusedNoRoomOnFoldedWebLegs(const common::AcuteFold& fold, const FoldedWebLegs& legs,
                                                        double radius, const FoldedWebLine* column,
                                                        const FoldedWebLine* beam) {
  if (!(legs.thickness > 0)) return std::nullopt;
  std::shared_ptr<host::ZeLMParamValue> parser = com::checked(com::checked(gMacroEnv)->NewParamValue());
  const common::FoldBends bends = common::FoldBendsOf(fold, radius, legs.thickness);
  const auto beyond = [](double over, double bend) {
    return bend > over ? common::kBeyondFoldBend : common::kBeyondFoldedLeg;
  };
  if (column) {
    const double over = common::FoldedLegOverhang(fold.opening, legs.onBeam, legs.thickness);
    if (auto r = common::RefusedNoEdgeBeyondHeel(column->caption, std::max(over, bends.own),
                                                 spacingSpan(*parser, column->spacing), legs.onColumn, column->hole,
                                                 beyond(over, bends.own),
                                                 {"Hole diameter", column->bolt, "L1", legs.onColumn}))
      return r;
  }
  if (!beam) return std::nullopt;
  const double over = common::FoldedLegOverhang(fold.opening, legs.onColumn, legs.thickness) + fold.ahead;
  return common::RefusedNoEdgeBeyondHeel(beam->caption, std::max(over, bends.through),
                                         spacingSpan(*parser, beam->spacing), legs.onBeam - fold.behind, beam->hole,
                                         beyond(over, bends.through), {"Hole diameter", beam->bolt, "L2", legs.onBeam});
}

std::optional<std::string> RefusedUnderFoldedWebLegs(const common::AcuteFold& fold, const FoldedWebLegs& legs,
                                                     const FoldedWebLine* column, const FoldedWebLine* beam) {
  if (!(fold.opening < std::numbers::pi / 2 - common::kFoldSquareTolerance)) return std::nullopt;
  std::shared_ptr<host::ZeLMParamValue> parser = com::checked(com::checked(gMacroEnv)->NewParamValue());
  const auto spacings = [&](const std::string& list) { return spacingSpan(*parser, list); };
  if (column)
    if (auto r = common::RefusedUnderFoldedLeg(column->caption, legs.onColumn - column->edge - spacings(column->spacing),
                                               common::FoldedLegOverhang(fold.opening, legs.onBeam, legs.thickness),
                                               column->hole))
      return r;
  if (!beam) return std::nullopt;
  if (auto r = common::RefusedUnderFoldedLeg(
          beam->caption, beam->edge,
          common::FoldedLegOverhang(fold.opening, legs.onColumn, legs.thickness) + fold.ahead, beam->hole))
    return r;
  return common::RefusedBoltLine(beam->caption, "leg", beam->edge, beam->spacing, *parser, legs.onBeam - fold.behind,
                                 beam->hole);
}

}  // namespace tarnovell
