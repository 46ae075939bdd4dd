#include "common/StoredValueChecks.h"

#include <algorithm>
#include <cmath>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/frmErrors.h"
#include "common/geometry/section_codes.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"

namespace common {

// Lengths the code holds in 16-bit integers further on.
constexpr double kLargestHole = kLargestHeldValue;

namespace {

// True when v and every number within 10^-13 of it (relatively) lie on the same side of each bound of the range.
bool clearOfBounds(double v, const ValueRange& range) {
  const double margin = 1e-13 * std::fabs(v);
  return std::fabs(v - range.min) > margin && std::fabs(v - range.max) > margin;
}

}  // namespace

std::optional<std::string> RefusedStoredEntry(const com::Variant& value, const ValueRange& range) {
  switch (value.vartype()) {
    case com::VarType::Integer:
    case com::VarType::Long:
      if (NumberAllowed(value.toDouble(), range)) return std::nullopt;
      return RefusedNumber(value.toDouble(), range);
    case com::VarType::Double: {
      // Below 10^15 a whole number's text holds every digit, so the text reads back as the same number.
      const double v = value.toDouble();
      if (std::fabs(v) < 1e15 && std::trunc(v) == v) {
        if (NumberAllowed(v, range)) return std::nullopt;
        return RefusedNumber(v, range);
      }
      // Any other number's text keeps 15 digits and reads back within a few parts in 10^15 of it: judged as the
      // number, it gets its text's answer unless it lies that close to a bound (or is too tiny or huge for its text
      // to read back at all), where the text decides.
      if (std::isfinite(v) && std::fabs(v) > 1e-290 && std::fabs(v) < 1e290 && clearOfBounds(v, range))
        return RefusedNumber(v, range);
      return RefusedValue(value.toString(), range);
    }
    case com::VarType::String:
      return RefusedValue(value.heldText(), range);
    default:
      return RefusedValue(value.toString(), range);
  }
}

std::optional<std::string> RefusedStoredValueAt(const char* place, const com::Variant& value, const ValueRange& range) {
  auto line = RefusedStoredEntry(value, range);
  if (!line) return std::nullopt;
  // The text the value reads as is what the dialog would show in the field.
  return PlacedRefusal(place, *line, value.isString() ? value.heldText() : value.toString());
}

double ValOfText(const com::Variant& value) {
  if (value.isString()) return vb::Val(value.heldText());
  double whole = 0.0;
  if (value.wholeNumberOfText(whole)) return whole;
  return vb::Val(value.toString());
}

std::optional<std::string> RefusedHole(const char* place, const char* caption, double hole, double bolt) {
  if (hole >= bolt) return std::nullopt;
  return PlacedRefusal(place, AllowedRangeText({caption, ValueRule::Number, bolt, kLargestHole}, DisplayDecimals()),
                       vb::CStr(hole));
}

bool BoltLineOnPlate(double first, const std::vector<double>& spacing, double extent) {
  return BoltLineOnPlate(first, spacing, 0.0, extent);
}

bool BoltLineOnPlate(double first, const std::vector<double>& spacing, double from, double to) {
  // Lengths come in as typed and computed in the display's precision; a hair past the edge is still on it.
  constexpr double rounding = 1e-6;
  double last = first;
  for (double d : spacing) last += d;
  return first >= from - rounding && last <= to + rounding;
}

double LineHole::leastSpacing() const { return LeastSpacingApart(diameter, slotLength, slotCosToLine); }
bool LineHole::apartAlong(const std::vector<double>& spacing) const {
  return HolesApartAlongLine(spacing, diameter, slotLength, slotCosToLine);
}

LineHole SlottedLineHole(double hole, double slotLength, double rotationDegrees, bool alongColumns) {
  const double length = std::max(0.0, slotLength);
  const double radius = hole / 2;
  const double reach = SlotReachInGroup(radius, length, rotationDegrees, alongColumns);
  // The reach is the radius and the slot's half length times the cosine to the line: that cosine, for the spacing.
  const double cosToLine = SlotReachInGroup(0.0, 1.0, rotationDegrees, alongColumns) * 2;
  return LineHole(hole, length, reach, cosToLine);
}

namespace {
// A hole as a refusal names it.
std::string HoleWords(const LineHole& hole) {
  if (hole.slotLength > 0)
    return "a slotted hole (diameter " + vb::CStr(hole.diameter) + ", " + vb::CStr(hole.slotLength) + " long)";
  return "a hole (diameter " + vb::CStr(hole.diameter) + ")";
}
}  // namespace

std::optional<std::string> RefusedBoltSpacing(std::string_view caption, const std::vector<double>& spacing,
                                              const LineHole& hole) {
  if (!(hole.diameter > 0) || hole.apartAlong(spacing)) return std::nullopt;
  const auto under = std::find_if_not(spacing.begin(), spacing.end(), [&](double d) {
    return HolesApartAt(d, hole.diameter, hole.slotLength, hole.slotCosToLine);
  });
  const std::string holes = hole.slotLength > 0 ? "two slotted holes (diameter " + vb::CStr(hole.diameter) + ", " +
                                                      vb::CStr(hole.slotLength) + " long)"
                                                : "two holes (diameter " + vb::CStr(hole.diameter) + ")";
  return std::string(caption) + ": Bolt spacing " + vb::CStr(*under) + " puts " + holes + " into each other: at least " +
         vb::CStr(ShownLowerBound(hole.leastSpacing(), DisplayDecimals()));
}

std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::vector<double>& spacing, double extent) {
  return RefusedBoltLine(caption, plate, first, spacing, 0.0, extent);
}


namespace {
double Span(const std::vector<double>& spacing) {
  double span = 0;
  for (double d : spacing) span += d;
  return span;
}

// A stretch's edge as a refusal names it: "the cleat's edge"; for one named as another's ("beam's web") or by where it
// lies ("leg where it laps the stiffener"), "the edge of the leg where it laps the stiffener".
std::string EdgeOf(std::string_view plate) {
  for (const char* qualifier : {"'", " where ", " beside ", " beyond ", ", "})
    if (plate.find(qualifier) != std::string_view::npos) return "the edge of the " + std::string(plate);
  return "the " + std::string(plate) + "'s edge";
}
}  // namespace

std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::vector<double>& spacing, double from, double to,
                                           const LineHole& hole, const LineFieldNames& fields) {
  // More bolts than the line holds at any spacing: no edge or spacing typed lays them, and the count is the bound.
  // Why: six rows of 18 holes on a 100 cleat were refused with "Edge distance 0 ... at least 9", which no edge met.
  if (hole.diameter > 0) {
    const bool one = spacing.empty() || (spacing.size() == 1 && spacing[0] == 0);
    const double count = one ? 1.0 : static_cast<double>(spacing.size() + 1);
    const double least = std::max(hole.leastSpacing(), 0.0), width = 2 * hole.reach, room = to - from;
    // Where not even one hole fits, the count is no bound: the words below name the edge or the room.
    if (count > 1 && room + 1e-9 >= width && (count - 1) * least + width > room + 1e-9) {
      const int most = 1 + static_cast<int>(std::floor((room - width) / least + 1e-9));
      return caption + ": " + vb::CStr(count) + " bolts, their holes (diameter " + vb::CStr(hole.diameter) +
             ") apart, take at least " +
             vb::CStr(ShownLowerBound((count - 1) * least + width, DisplayDecimals())) + " along the " + plate +
             ", which has " + vb::CStr(ShownUpperBound(room, DisplayDecimals())) + ": at most " +
             std::to_string(most) + " fit";
    }
  }
  const bool holed = hole.diameter > 0;
  if (!holed) {
    if (BoltLineOnPlate(first, spacing, from, to)) return std::nullopt;
  } else if (HolesClearOfEnds(first - from, to - (first + Span(spacing)), 0.0, 2 * hole.reach)) {
    return RefusedBoltSpacing(caption, spacing, hole);
  }
  const int decimals = DisplayDecimals();
  const double span = Span(spacing), last = first + span;
  const double slack = holed ? 1e-9 : 1e-6;  // as HolesClearOfEnds and BoltLineOnPlate judge the line
  // Where the bolts' centres may stand, each hole wholly on the plate: a stretch narrower than the hole has none.
  const double least = from + (holed ? hole.reach : 0.0), most = to - (holed ? hole.reach : 0.0);
  // The field that moves the plate's beginning, and the most of it that leaves the line room on the plate, placed as
  // a field's refusal names it; nothing where no figure it shows does.
  const auto beginning = [&]() -> std::string {
    const LineBeginningField& b = fields.beginning;
    if (b.caption.empty() || !(b.perUnit > 0)) return {};
    const double bound = b.value - (least + span - most) / b.perUnit;
    if (!(ShownUpperBound(bound, decimals) >= 0)) return {};
    const std::string name(b.caption);
    return "; " + PlacedRefusal(b.place, AllowedRangeText({name.c_str(), ValueRule::Number, 0, bound}, decimals),
                                b.shown);
  };
  if (most < least - 1e-9)
    return caption + ": the " + plate + " is " + MeasuredText(std::max(0.0, to - from)) + " there" +
           (holed ? ", too narrow for " + HoleWords(hole) : "") + ": no Edge distance lays a bolt on it" +
           beginning();
  // The words name the field whose figure carries a bolt too far, its value and the figure that fits with the other
  // fields as they are; a bolt past the edge takes its hole with it, one on the plate cuts its hole across the edge.
  const auto words = [&](const std::string& field, double at) {
    constexpr double rounding = 1e-6;  // as BoltLineOnPlate reads a bolt on the edge
    const bool past = at < from - rounding || at > to + rounding;
    const std::string does = !past ? " cuts " + HoleWords(hole) + " across "
                             : holed ? " puts a bolt with " + HoleWords(hole) + " past "
                                     : " puts a bolt past ";
    return caption + ": " + field + does + EdgeOf(plate) + ": ";
  };
  const std::string edge = std::string(fields.first) + " " + vb::CStr(first);
  const std::string spacings = std::string(fields.spacing) + " adding up to " + vb::CStr(span);
  const double shownLeast = ShownLowerBound(least, decimals);
  if (first < least - slack) {
    if (shownLeast + span <= most + slack) return words(edge, first) + "at least " + vb::CStr(shownLeast);
    // No Edge distance lays these spacings on the plate: both fields are named, and the one moving its beginning. An
    // edge below 0 is no figure the user typed but the rest of the line worked out round spacings typed too long: the
    // spacings lead.
    if (first < 0)
      return words(spacings, first) + "at most " + vb::CStr(ShownUpperBound(most - shownLeast, decimals)) +
             " in all, with " + std::string(fields.first) + " " + vb::CStr(shownLeast) + beginning();
    return words(edge, first) + "at least " + vb::CStr(shownLeast) + ", with " + std::string(fields.spacing) +
           " adding up to at most " +
           vb::CStr(ShownUpperBound(most - shownLeast, decimals)) + " in all (now " + vb::CStr(span) + ")" +
           beginning();
  }
  // The last bolt stands too near the far edge: with one bolt the edge distance carries it there; with the first bolt
  // in place, the spacings; with the first bolt past where the last may stand, the edge distance while the spacings
  // fit.
  if (!(span > 0)) return words(edge, last) + "at most " + vb::CStr(ShownUpperBound(most, decimals));
  // Spacings that keep their holes apart are named only where such spacings fit with the first bolt where it is: an
  // edge typed 91 on a 100 leg left "at most 0 in all" for two columns, a figure that cuts their holes into each
  // other, where the edge was the field to mend.
  const double roomForSpacings = most - first;
  const bool spacingsFit = !holed || !hole.apartAlong(spacing) ||
                           spacing.size() * std::max(hole.leastSpacing(), 0.0) <= roomForSpacings + slack;
  if (first <= most + slack && (spacingsFit || !(least + span <= most + slack)))
    return words(spacings, last) + "at most " + vb::CStr(ShownUpperBound(roomForSpacings, decimals)) + " in all";
  if (least + span <= most + slack)
    return words(edge, last) + "at most " + vb::CStr(ShownUpperBound(most - span, decimals));
  return words(spacings, last) + "at most " + vb::CStr(ShownUpperBound(most - shownLeast, decimals)) +
         " in all, with " + std::string(fields.first) + " " + vb::CStr(shownLeast);
}

std::optional<std::string> RefusedPlateOutOfReach(const std::string& caption, const char* reacher, const char* plate,
                                                  double extent, double from, double to) {
  if (from <= extent && to >= 0) return std::nullopt;
  const std::string words = caption + ": the " + reacher + " reach " + MeasuredText(extent) + " along the line, ";
  const std::string beyond =
      from > extent ? MeasuredText(from - extent) + " short of where the " + plate + " begins"
                    : std::string("and the ") + plate + " ends " + MeasuredText(-to) + " before them";
  return words + beyond + ": no Edge distance lays a bolt on it";
}

std::optional<std::string> RefusedBoltLineFromEitherEnd(const std::string& caption, const char* plate, double first,
                                                         const std::vector<double>& spacing, double last,
                                                         const LineStretch& stretch, const LineHole& hole,
                                                         const LineFieldNames& fields) {
  const auto fromFirst = [&] {
    return RefusedBoltLine(caption, plate, first, spacing, stretch.from, stretch.to, hole, fields);
  };
  const auto fromLast = [&] {
    return RefusedBoltLine(caption, plate, last, spacing, stretch.extent - stretch.to, stretch.extent - stretch.from,
                           hole, fields);
  };
  // An edge below 0 is the rest of the line the dialog worked out from what the user typed. Where the spacings alone
  // run past the stretch (a list typed 500 on a 120 cleat), no edge mends it: the line is read from that edge, whose
  // words lead with the spacings. Otherwise the user typed the other edge: the line is read from it first, so the
  // words name it, its value and the bound that fits.
  const bool firstOff = first < 0, lastOff = last < 0;
  const bool spacingsRunPast = Span(spacing) > (stretch.to - hole.reach) - (stretch.from + hole.reach) + 1e-9;
  const bool fromLastFirst = firstOff != lastOff && (spacingsRunPast ? lastOff : firstOff);
  if (fromLastFirst) {
    if (auto refusal = fromLast()) return refusal;
    return fromFirst();
  }
  if (auto refusal = fromFirst()) return refusal;
  return fromLast();
}

std::optional<std::string> RefusedBoltLineFromEitherEnd(const std::string& caption, const char* plate, double first,
                                                         const std::string& spacing, host::ZeLMParamValue& parser,
                                                         double last, const LineStretch& stretch,
                                                         const LineHole& hole) {
  return RefusedBoltLineFromEitherEnd(caption, plate, first, CountedSpacings(parser, com::Variant(spacing)), last,
                                      stretch, hole);
}

std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::string& spacing, host::ZeLMParamValue& parser, double extent,
                                           const LineHole& hole) {
  return RefusedBoltLine(caption, plate, first, spacing, parser, 0.0, extent, hole);
}

std::vector<double> CountedSpacings(host::ZeLMParamValue& parser, const com::Variant& list) {
  std::vector<double> d;
  int16_t last = -1;
  parser.ParseSpacingList(list, d, last);
  d.resize(std::min(d.size(), static_cast<std::size_t>(std::max<int>(0, last + 1))));
  return d;
}

std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::string& spacing, host::ZeLMParamValue& parser, double from,
                                           double to, const LineHole& hole, const LineFieldNames& fields) {
  return RefusedBoltLine(caption, plate, first, CountedSpacings(parser, com::Variant(spacing)), from, to, hole,
                         fields);
}

std::optional<std::string> RefusedBoltSpacing(std::string_view caption, const std::string& spacing,
                                              host::ZeLMParamValue& parser, const LineHole& hole) {
  if (!(hole.diameter > 0)) return std::nullopt;
  return RefusedBoltSpacing(caption, CountedSpacings(parser, com::Variant(spacing)), hole);
}

double AngleFlatOf(host::ZeLMSectionCatalogue& catalogue, const std::string& section) {
  if (section.empty()) return 0.0;
  catalogue.SelectByName(section);
  return SelectedAngleFlat(catalogue);
}

double SelectedAngleFlat(host::ZeLMSectionCatalogue& catalogue) {
  if (!IsRolledAngleCode(catalogue.SectionTypeCode())) return 0.0;
  return catalogue.ScaleFactor() *
         AngleFlatFromHeel(std::max(catalogue.WebThickness(), catalogue.FlangeThickness()), catalogue.RootRadius());
}

namespace {
// A line's first hole nearer a leg's heel than `clear` lets it stand (HolesClearOfEnds, its gap): the refusal naming
// the line, the hole, where it reaches (`into`) and the least Edge distance that keeps it out.
std::optional<std::string> RefusedNearHeel(std::string_view caption, double first, double clear,
                                           const LineHole& hole, const char* into) {
  const double width = 2 * hole.reach;
  if (!(clear > 0) || !(hole.diameter > 0) || HolesClearOfEnds(first, first, clear, width)) return std::nullopt;
  return std::string(caption) + ": Edge distance " + vb::CStr(first) + " puts " + HoleWords(hole) + " " + into +
         ": at least " + vb::CStr(LeastEdgeBeyond(clear, width));
}
}  // namespace

double LeastEdgeBeyond(double clear, double hole) { return ShownLowerBound(clear + hole / 2, DisplayDecimals()); }
constexpr const char* kIntoAngleRoot = "into the angle's root, beside its other leg";

namespace {
// A figure of an angle read from a catalogue of its own: 0 where there is no section, or a name the catalogue does not
// know (no root or leg to keep clear of).
double FromOwnCatalogue(host::ZeLMServiceFactory& env, const std::string& section,
                        double (*read)(host::ZeLMSectionCatalogue&, const std::string&)) {
  if (section.empty()) return 0.0;
  try {
    return read(*com::checked(env.NewSectionCatalogue()), section);
  } catch (const com::ComError&) {
    com::Err().Clear();
    return 0.0;
  }
}
}  // namespace

double AngleFlatOf(host::ZeLMServiceFactory& env, const std::string& section) {
  return FromOwnCatalogue(env, section, AngleFlatOf);
}

std::optional<std::string> RefusedInAngleRoot(std::string_view caption, double first, double flat,
                                              const LineHole& hole) {
  return RefusedNearHeel(caption, first, flat, hole, kIntoAngleRoot);
}

namespace {
// A line laid from a leg's toe whose hole nearest the heel stands nearer it than `clear` lets it (HolesClearOfEnds):
// the refusal naming the toe's Edge distance, where the hole reaches (`into`) and the most that edge may be.
std::optional<std::string> RefusedNearHeelFromToe(std::string_view caption, double toeEdge, double span, double leg,
                                                  double clear, const LineHole& hole, const char* into) {
  const double fromHeel = leg - toeEdge - span;
  if (!(clear > 0) || !(hole.diameter > 0) || HolesClearOfEnds(fromHeel, fromHeel, clear, 2 * hole.reach))
    return std::nullopt;
  return std::string(caption) + ": Edge distance " + vb::CStr(toeEdge) + " puts " + HoleWords(hole) + " " + into +
         ": at most " + vb::CStr(ShownUpperBound(leg - span - clear - hole.reach, DisplayDecimals()));
}
constexpr const char* kIntoFoldBend = "into the cleat's bend";
}  // namespace

std::optional<std::string> RefusedInAngleRootFromToe(std::string_view caption, double toeEdge, double span,
                                                     double leg, double flat, const LineHole& hole) {
  return RefusedNearHeelFromToe(caption, toeEdge, span, leg, flat, hole, kIntoAngleRoot);
}

double AngleLegThicknessOf(host::ZeLMSectionCatalogue& catalogue, const std::string& section) {
  if (section.empty()) return 0.0;
  catalogue.SelectByName(section);
  if (!IsRolledAngleCode(catalogue.SectionTypeCode())) return 0.0;
  return catalogue.ScaleFactor() * std::max(catalogue.WebThickness(), catalogue.FlangeThickness());
}

double AngleLegThicknessOf(host::ZeLMServiceFactory& env, const std::string& section) {
  return FromOwnCatalogue(env, section, AngleLegThicknessOf);
}

std::string BoltEndsRefusal(std::string_view caption, double edge, double hole, double bolt, std::string_view onto,
                            bool least, double bound) {
  return BoltEndsRefusal(caption, "Edge distance", vb::CStr(edge), hole, bolt, onto, least, bound);
}

std::string BoltEndsRefusal(std::string_view caption, std::string_view field, std::string_view value, double hole,
                            double bolt, std::string_view onto, bool least, double bound) {
  const int decimals = DisplayDecimals();
  return std::string(caption) + ": " + std::string(field) + " " + std::string(value) +
         " puts the washer and nut of a bolt (diameter " + vb::CStr(bolt > 0 ? bolt : hole) + ") onto " +
         std::string(onto) + ": " +
         (least ? "at least " + vb::CStr(ShownLowerBound(bound, decimals))
                : "at most " + vb::CStr(ShownUpperBound(bound, decimals)));
}

namespace {
constexpr const char* kOtherLeg = "the angle's other leg";
}  // namespace

std::optional<std::string> RefusedNoRoomBesideOtherLeg(std::string_view caption, double leg, double otherLeg,
                                                       double hole, double bolt) {
  if (!(otherLeg > 0) || !(leg > 0) || !(hole > 0 || bolt > 0)) return std::nullopt;
  const int decimals = DisplayDecimals();
  const double least = ShownLowerBound(LeastLineBesideOtherLeg(otherLeg, hole, bolt), decimals);
  if (least + hole / 2 <= leg + 1e-9) return std::nullopt;
  return std::string(caption) + ": no Edge distance lays a bolt (diameter " + vb::CStr(bolt > 0 ? bolt : hole) +
         ") with its washer and nut clear of the angle's other leg (at least " + vb::CStr(least) +
         " from the heel) and its hole (diameter " + vb::CStr(hole) + ") on the leg, " + vb::CStr(leg) +
         " wide: a leg of at least " + vb::CStr(ShownLowerBound(least + hole / 2, decimals)) + " or a smaller bolt";
}

std::optional<std::string> RefusedBesideOtherLeg(std::string_view caption, double first, double otherLeg, double hole,
                                                 double bolt) {
  if (!(otherLeg > 0) || !(hole > 0 || bolt > 0)) return std::nullopt;
  const double least = LeastLineBesideOtherLeg(otherLeg, hole, bolt);
  if (first >= least - 1e-9) return std::nullopt;
  return BoltEndsRefusal(caption, first, hole, bolt, kOtherLeg, true, least);
}

std::optional<std::string> RefusedBesideOtherLegFromToe(std::string_view caption, double toeEdge, double span,
                                                        double leg, double otherLeg, double hole, double bolt) {
  if (!(otherLeg > 0) || !(hole > 0 || bolt > 0)) return std::nullopt;
  const double least = LeastLineBesideOtherLeg(otherLeg, hole, bolt);
  if (leg - toeEdge - span >= least - 1e-9) return std::nullopt;
  return BoltEndsRefusal(caption, toeEdge, hole, bolt, kOtherLeg, false, leg - span - least);
}

std::optional<std::string> RefusedInFoldBend(std::string_view caption, double first, double bend, const LineHole& hole) {
  return RefusedNearHeel(caption, first, bend, hole, kIntoFoldBend);
}

std::optional<std::string> RefusedInFoldBendFromToe(std::string_view caption, double toeEdge, double span, double leg,
                                                    double bend, const LineHole& hole) {
  return RefusedNearHeelFromToe(caption, toeEdge, span, leg, bend, hole, kIntoFoldBend);
}

namespace {
constexpr const char* kUnderFoldedLeg = "under the cleat's other leg, folded over it";
}  // namespace

std::optional<std::string> RefusedUnderFoldedLeg(std::string_view caption, double first, double overhang,
                                                 const LineHole& hole) {
  return RefusedNearHeel(caption, first, overhang, hole, kUnderFoldedLeg);
}

std::optional<std::string> RefusedUnderFoldedLegFromToe(std::string_view caption, double toeEdge, double span,
                                                        double leg, double overhang, const LineHole& hole) {
  return RefusedNearHeelFromToe(caption, toeEdge, span, leg, overhang, hole, kUnderFoldedLeg);
}

namespace {
// Whether a line's holes, `width` wide along it, fit between `clear` and `extent` from the heel at an Edge distance the
// field can show: the least edge that clears, shown, is not past the most that keeps the last hole on the leg.
bool EdgeFitsBeyond(double clear, double span, double extent, double width, int decimals) {
  constexpr double kSlack = 1e-9;
  return ShownLowerBound(clear + width / 2, decimals) <= ShownUpperBound(extent - width / 2 - span, decimals) + kSlack;
}
}  // namespace

std::optional<std::string> RefusedNoEdgeBeyondHeel(std::string_view caption, double clear, double span, double extent,
                                                   const LineHole& hole, const char* beyond,
                                                   const FieldsBesideTheEdge& fields) {
  const double width = hole.width();
  const int decimals = DisplayDecimals();
  // A leg of 0 is left to the section: the generator judges it.
  if (!(hole.diameter > 0) || !(clear > 0) || !(fields.leg > 0) || EdgeFitsBeyond(clear, span, extent, width, decimals))
    return std::nullopt;
  const double step = std::pow(10.0, -decimals);
  const double excess = clear + width + span - extent;
  // The figures stepped from the bare excess until an edge the field shows fits (a hole's room changes with its
  // diameter, a slot's as well; the leg's room with the leg).
  std::string words = std::string(caption) + ": no Edge distance keeps " + HoleWords(hole) + " on the leg beyond " +
                      beyond + " (at least " + vb::CStr(LeastEdgeBeyond(clear, width)) + " clears it, at most " +
                      vb::CStr(ShownUpperBound(extent - width / 2 - span, decimals)) + " keeps it on the leg): ";
  double most = ShownUpperBound(hole.diameter - std::max(excess, 0.0), decimals);
  while (most > 0 && !EdgeFitsBeyond(clear, span, extent, width - (hole.diameter - most), decimals)) most -= step;
  const bool holeFits = most > 0 && most >= fields.leastHole;
  if (holeFits) words += std::string(fields.holeField) + " at most " + vb::CStr(most) + " fits, or ";
  double least = ShownLowerBound(fields.leg + std::max(excess, 0.0), decimals);
  while (!EdgeFitsBeyond(clear, span, extent + (least - fields.leg), width, decimals)) least += step;
  words += std::string(fields.legField) + " at least " + vb::CStr(least) + (holeFits ? "" : " fits");
  return words;
}

std::optional<std::string> RefusedNoCleat(const char* page, const char* member, const char* positions, bool anyCleat) {
  if (anyCleat) return std::nullopt;
  return std::string(page) + ": no cleat holds the " + member + ": tick " + positions;
}

std::optional<std::string> RefusedBoltsAcrossApart(const char* place, const char* secondaries, const char* main,
                                                   double apart, bool throughBoth, const char* mend) {
  if (!throughBoth || !(std::fabs(apart) > kMeetingApartTolerance)) return std::nullopt;
  return std::string(place) + ": the " + secondaries + " meet the " + main + " " + MeasuredText(std::fabs(apart)) +
         " apart along it, and its bolts would pass through the cleats of both: choose " + mend;
}

namespace {
thread_local const host::ZeLMDefaultsService* gaveWay = nullptr;
}  // namespace

bool OpensOnStoredDefaults(host::ZeLMDefaultsService& defaults) {
  return &defaults != gaveWay && defaults.HasStoredDefaults();
}

void StoredDefaultsGaveWay(const host::ZeLMDefaultsService* defaults) { gaveWay = defaults; }

void RefuseStoredValue(const std::optional<std::string>& refusal) {
  if (!refusal) return;
  auto errors = frmErrors::instance();
  errors->SendStr("\n\r" + *refusal + "\n\r");
  errors->CallError(3);  // "Incorrect data": the command builds nothing
  throw com::ComError(com::E_FAIL, "Incorrect data");
}

std::optional<std::string> RefusedRolledCleat(std::initializer_list<CleatOnPair> cleats, const char* remedy) {
  for (const CleatOnPair& c : cleats)
    if (c.built && c.rolled && !c.anglesAllowed)
      return std::string(c.cleat) + ": the stored cleat cannot be laid on a pair that is not square: " + remedy;
  return std::nullopt;
}

}  // namespace common
