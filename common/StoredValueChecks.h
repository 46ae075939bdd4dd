#pragma once
// Checking a connection's stored parameter set before a dialog-less command (Update, Generate, Copy, MCopy) clears
// anything: a type declares the range of each parameter its generator reads, next to the text box its dialog shows it
// in, so the dialog's Apply and OK check their fields with the same table (see common/dialog/FieldRanges.h).
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ValueRanges.h"
#include "host/ZeLMParamValue.h"

namespace host {
class ZeLMDefaultsService;
class ZeLMSectionCatalogue;
class ZeLMServiceFactory;
}

namespace common {

template <class Conn>
struct StoredValueRange {
  const char* control;  // the dialog's text box for the value
  std::shared_ptr<host::ZeLMParamValue> Conn::*value;
  ValueRange range;
  // The caption of the dialog's page or frame that shows the text box, as the dialog shows it: a refusal names it so
  // the value can be found among the type's pages.
  const char* place;
};

// The refusal line of one stored value, judged as the text it reads as. A number is judged as the number without the
// round trip through text (a regeneration checks dozens of them per connection) wherever that gives its text's
// answer: a whole number below 10^15 reads back as itself, a fraction within a few parts in 10^15 of itself, so only
// a fraction that close to a bound of the range goes through its text; so do a text, a flag and an empty value.
std::optional<std::string> RefusedStoredEntry(const com::Variant& value, const ValueRange& range);

// True when a stored value is a whole number its range allows, judged in place: nearly every stored value is one,
// and RefusedStoredEntry gives it no refusal either.
inline bool AllowedWholeNumber(const com::Variant& value, const ValueRange& range) {
  double number = 0.0;
  return value.wholeNumberOfText(number) && NumberAllowed(number, range);
}

// The refusal of a stored value, placed as the dialog's refusal of the same text in the field is
// (`PlacedRefusal`): nothing when the value is allowed.
std::optional<std::string> RefusedStoredValueAt(const char* place, const com::Variant& value, const ValueRange& range);

// The refusal line of the first stored value that is refused; a parameter the connection has not made is passed over.
template <class Conn>
std::optional<std::string> FirstRefusedStoredValue(const Conn& connection,
                                                   const std::vector<StoredValueRange<Conn>>& rows) {
  for (const StoredValueRange<Conn>& row : rows) {
    const std::shared_ptr<host::ZeLMParamValue>& parameter = connection.*(row.value);
    if (!parameter) continue;
    const com::Variant value = parameter->Value();
    if (AllowedWholeNumber(value, row.range)) continue;
    if (auto refusal = RefusedStoredValueAt(row.place, value, row.range)) return refusal;
  }
  return std::nullopt;
}

// The number a value's text reads as (Val of its text), without making the text where the number is its own
// reading: a text is read as it is, and a whole number below 10^15 is the number its every-digit text reads back as;
// any other value (a fraction of 15 digits and more, a flag, an empty value) goes through its text.
double ValOfText(const com::Variant& value);

// A hole smaller than the bolt through it: the refusal naming the hole's page (`place`) and caption, the least it may
// be and the hole, as the dialog refuses the same hole.
std::optional<std::string> RefusedHole(const char* place, const char* caption, double hole, double bolt);

// The place of a stored parameter among a type's rows; "" for one the rows do not list.
template <class Conn>
const char* PlaceOfValue(const Conn& connection, const std::vector<StoredValueRange<Conn>>& rows,
                         const std::shared_ptr<host::ZeLMParamValue>& parameter) {
  if (parameter)
    for (const StoredValueRange<Conn>& row : rows)
      if (connection.*(row.value) == parameter) return row.place;
  return "";
}

// A line's hole as a check keeps it in its material: its diameter, a slotted hole's length (0: round), how far its rim
// reaches from its bolt along the line judged (SlotReach: the radius for a round hole), and the cosine between its
// slot and that line (1: drawn along it, the strictest reading where the turn is not known). The bounds count the
// reach; the words name the hole as the user typed it.
struct LineHole {
  LineHole(double roundDiameter = 0) : diameter(roundDiameter), reach(roundDiameter / 2) {}  // NOLINT: a round hole
  LineHole(double diameter, double slotLength, double reach, double slotCosToLine = 1)
      : diameter(diameter), slotLength(slotLength), reach(reach), slotCosToLine(slotCosToLine) {}
  double diameter = 0, slotLength = 0, reach = 0, slotCosToLine = 1;
  // The room the hole takes along the line, as a round hole takes its diameter: what a layout keeps clear of an edge
  // on either side of the bolt (a slot 20 long drawn along the line takes 38 where its 18 hole takes 18). As a
  // spacing it is never less than the least that keeps two such holes apart (leastSpacing), and more for a turned
  // slot: a layout spaced by it is sound, if wider than it must be.
  double width() const { return 2 * reach; }
  // The least spacing that keeps two neighbouring holes of the line apart (common::LeastSpacingApart).
  double leastSpacing() const;
  // Whether every spacing of the line keeps its neighbouring holes apart (common::HolesApartAlongLine).
  bool apartAlong(const std::vector<double>& spacing) const;
};
// The hole of a bolt group's line as the group cuts it: round (`slotLength` 0 or less), or slotted `slotLength` long,
// the slot drawn along the group's columns and turned by `rotationDegrees` (common::SlotReachInGroup); judged along the
// group's columns (`alongColumns`) or along its rows. One reading for a check of a bolt line and for the layout a
// dialog proposes for it.
LineHole SlottedLineHole(double hole, double slotLength, double rotationDegrees, bool alongColumns);

// The distances of a spacing list (its text, or the parameter's value) as the generators lay them: only the positions
// its last index counts, split by `parser` as the host splits it.
std::vector<double> CountedSpacings(host::ZeLMParamValue& parser, const com::Variant& list);

// Two neighbouring holes of one line cut into each other (common::HolesApartAlongLine): the refusal line naming the
// line (`caption`), the first spacing under the room a hole takes along the line, the hole, and the least spacing that
// keeps them apart, as the drawing shows lengths; nothing when every spacing does.
std::optional<std::string> RefusedBoltSpacing(std::string_view caption, const std::vector<double>& spacing,
                                              const LineHole& hole);
// The same with the spacings as the list's text, split by `parser` as the generators split it.
std::optional<std::string> RefusedBoltSpacing(std::string_view caption, const std::string& spacing,
                                              host::ZeLMParamValue& parser, const LineHole& hole);

// Whether a line of bolts lies on its plate, as RefusedBoltLine judges it (no text made: a check that passes, as
// nearly every one does, costs no caption).
bool BoltLineOnPlate(double first, const std::vector<double>& spacing, double extent);
// The same for a plate that begins `from` along the line and ends `to` along it.
bool BoltLineOnPlate(double first, const std::vector<double>& spacing, double from, double to);
// A line of bolts lies on its plate when its first bolt, `first` from the plate's edge, and its last, the distances of
// `spacing` after the first, lie within 0 .. `extent` (a bolt exactly on the edge does). Nothing when they do;
// otherwise the refusal line naming the line (`caption`), the field whose figure carries a bolt past the plate's
// ("cleat", "leg", ...) edge (the Edge distance, or the Bolt spacing that carries the last bolt too far), its value
// and the figure that fits with the other fields as they are (both fields where no Edge distance lays the spacings
// on the plate). Given the diameter of the line's holes (`hole`), each hole must also lie wholly on the plate, its
// bolt at least its radius from either edge (HolesClearOfEnds): the words then name the hole, cut across the edge or
// carried past it, and the figure that keeps it on the plate; and no two neighbouring holes may cut into each other
// (RefusedBoltSpacing). Where no Edge distance lays the spacings on the plate, an edge below 0 (the rest of a line
// worked out round spacings typed too long) has the spacings lead the words.
std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::vector<double>& spacing, double extent);
// The fields a refusal of a line names: its first bolt's distance and its spacings. A line whose first bolt stands
// an edge and a spacing in (a type that lays another bolt at the edge itself) names both.
// A field that sets where the plate begins along the line (a gap that carries a member's end along a leg): its page
// (`place`), caption, value as its box shows it and as a number, and how far the plate's beginning moves per unit of
// it. Where the plate is too short for the line from there, the refusal names the field and the most of it that
// leaves the line room; none where `caption` is empty or the plate does not move with it.
struct LineBeginningField {
  const char* place = nullptr;
  std::string_view caption;
  std::string_view shown;
  double value = 0, perUnit = 0;
};
struct LineFieldNames {
  std::string_view first = "Edge distance";
  std::string_view spacing = "Bolt spacing";
  LineBeginningField beginning = {};
};
// The same for a plate that lies `from` .. `to` along the line (the distances still counted from where `first` is):
// given `hole`, each hole kept wholly within it.
std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::vector<double>& spacing, double from, double to,
                                           const LineHole& hole = {}, const LineFieldNames& fields = {});
// The same line with its spacings as the list's text, split by `parser` as the generators split it: only the
// positions the list's last index counts.
std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::string& spacing, host::ZeLMParamValue& parser, double extent,
                                           const LineHole& hole = {});
// The same for a plate that lies `from` .. `to` along the line.
std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::string& spacing, host::ZeLMParamValue& parser, double from,
                                           double to, const LineHole& hole, const LineFieldNames& fields = {});

// Where a line read from either end lies: the plate (or the band of it the bolts must keep to) `from` .. `to` along the
// line, the line's edges measured from 0 and from `extent`.
struct LineStretch {
  double from = 0, to = 0, extent = 0;
};
// A line whose two Edge distances are both given (`first` from the line's start, `last` from its end, the spacings
// between), which a generator may lay from either end: judged from each (RefusedBoltLine). The words name the field
// the user can have typed: an edge below 0 is the rest of the line the dialog worked out, so the line is read from the
// other edge first, unless the spacings alone run past the plate: then from the edge below 0, whose words lead with
// the spacings (RefusedBoltLine).
std::optional<std::string> RefusedBoltLineFromEitherEnd(const std::string& caption, const char* plate, double first,
                                                         const std::vector<double>& spacing, double last,
                                                         const LineStretch& stretch, const LineHole& hole = {},
                                                         const LineFieldNames& fields = {});
// The same with the spacings as the list's text, split by `parser` as the generators split it.
std::optional<std::string> RefusedBoltLineFromEitherEnd(const std::string& caption, const char* plate, double first,
                                                         const std::string& spacing, host::ZeLMParamValue& parser,
                                                         double last, const LineStretch& stretch,
                                                         const LineHole& hole);

// A line whose bolts can stand only on a stretch `extent` long (its cleat), while the plate they must pass through
// lies wholly beside it, `from` .. `to` along the line measured alike (a secondary's web beside cleats set too high or
// too low): the refusal naming the stretch the line reaches and how far short of the plate it ends, in the form
// RefusedBoltLine names a plate too narrow. Nothing where the two overlap.
std::optional<std::string> RefusedPlateOutOfReach(const std::string& caption, const char* reacher, const char* plate,
                                                  double extent, double from, double to);

// Where the named section's legs turn flat from its heel (AngleFlatFromHeel), read from the section catalogue and
// scaled into the drawing; 0 for any section but a rolled angle (a bent plate's bend is judged by its own rules) and
// for no name. Its legs are one thickness: the thicker figure the catalogue holds is taken.
double AngleFlatOf(host::ZeLMSectionCatalogue& catalogue, const std::string& section);
// The same for the section the catalogue has selected: a caller that reads the section's other figures selects it
// once.
double SelectedAngleFlat(host::ZeLMSectionCatalogue& catalogue);
// The same for a name a dialog's section list shows, which the catalogue may not know (an empty list, a section no
// longer listed): 0 then, as for no name.
double AngleFlatOf(host::ZeLMServiceFactory& env, const std::string& section);

// The least Edge distance from the heel that keeps a hole beyond `clear` (a leg's flat, a leg folded over it), as the
// drawing shows lengths: the figure a refusal names and a proposal writes.
double LeastEdgeBeyond(double clear, double hole);

// A line of bolts on a rolled angle's leg, its first bolt `first` from the heel, the leg flat from `flat` on
// (AngleFlatOf): nothing when every hole lies on the flat (HolesClearOfEnds); otherwise the refusal line naming the
// line (`caption`), the hole and the least Edge distance that keeps it out of the root.
std::optional<std::string> RefusedInAngleRoot(std::string_view caption, double first, double flat, const LineHole& hole);
// The same for a line laid from the leg's toe, `toeEdge` from it, its spacings adding up to `span`, on a leg `leg`
// wide: the refusal names the toe's Edge distance and the most it may be.
std::optional<std::string> RefusedInAngleRootFromToe(std::string_view caption, double toeEdge, double span,
                                                     double leg, double flat, const LineHole& hole);
// The thickness of the named rolled angle's legs (the thicker figure the catalogue holds), scaled into the drawing:
// what stands beside a bolt across the other leg; 0 for any other section and for a name the catalogue does not know.
double AngleLegThicknessOf(host::ZeLMSectionCatalogue& catalogue, const std::string& section);
double AngleLegThicknessOf(host::ZeLMServiceFactory& env, const std::string& section);
// The one wording of a line of bolts (`bolt` their diameter, `hole` their holes') whose washers, heads or nuts would
// stand on another body (`onto`: "the beam's web"): the line (`caption`), its Edge distance `edge` and the bound that
// clears it at the display's decimals (`least`: at least `bound`, else at most).
std::string BoltEndsRefusal(std::string_view caption, double edge, double hole, double bolt, std::string_view onto,
                            bool least, double bound);
// The same naming another of the line's fields (`field`, "Bolt spacing", showing `value`): a spacing too narrow to
// stand the bolts on either side of what stands between them.
std::string BoltEndsRefusal(std::string_view caption, std::string_view field, std::string_view value, double hole,
                            double bolt, std::string_view onto, bool least, double bound);
// A line of bolts (`bolt` their diameter, `hole` their holes') across a rolled angle's leg, `first` from the heel,
// whose washers, heads or nuts would stand on the other leg, `otherLeg` thick (LeastLineBesideOtherLeg): the refusal
// line naming the line (`caption`), the bolt and the least Edge distance that clears it; nothing when they clear.
std::optional<std::string> RefusedBesideOtherLeg(std::string_view caption, double first, double otherLeg, double hole,
                                                 double bolt);
// The same for a line laid from the leg's toe, `toeEdge` from it, its spacings adding up to `span`, on a leg `leg`
// wide: the refusal names the toe's Edge distance and the most it may be.
std::optional<std::string> RefusedBesideOtherLegFromToe(std::string_view caption, double toeEdge, double span,
                                                        double leg, double otherLeg, double hole, double bolt);
// Judged before the line's own edge, where no Edge distance the display shows lays such a bolt beside the other leg
// with its hole on a leg `leg` wide (an M30 on an L 50x5: at least 34 from the heel, where its 33 hole passes the
// toe): the refusal naming the least leg that holds it.
std::optional<std::string> RefusedNoRoomBesideOtherLeg(std::string_view caption, double leg, double otherLeg,
                                                       double hole, double bolt);
// The same two for a folded cleat's leg, flat from `bend` on (FoldBendExtent): the refusal says the hole reaches
// into the cleat's bend.
std::optional<std::string> RefusedInFoldBend(std::string_view caption, double first, double bend, const LineHole& hole);
std::optional<std::string> RefusedInFoldBendFromToe(std::string_view caption, double toeEdge, double span, double leg,
                                                    double bend, const LineHole& hole);

// A line of bolts on a leg of a cleat folded acute, its first bolt `first` from the heel, where the cleat's other leg
// stands over the leg out to `overhang` from that heel (FoldedLegOverhang, plus the line's shift when it is measured
// from the other cleat's heel): nothing when every hole lies beyond it (HolesClearOfEnds); otherwise the refusal line
// naming the line (`caption`), the hole and the least Edge distance that clears the other leg. The caption is taken as
// a view and made into text only for a refusal: nearly every check passes.
std::optional<std::string> RefusedUnderFoldedLeg(std::string_view caption, double first, double overhang,
                                                 const LineHole& hole);
// The same for a line laid from the leg's toe, `toeEdge` from it, its spacings adding up to `span`, on a leg `leg`
// wide: the refusal names the toe's Edge distance and the most it may be.
std::optional<std::string> RefusedUnderFoldedLegFromToe(std::string_view caption, double toeEdge, double span,
                                                        double leg, double overhang, const LineHole& hole);

// A line of bolts across a leg whose holes must stand beyond `clear` from the heel (`beyond` names what stands there:
// the cleat's other leg folded over it, its bend) and end within the leg, `extent` from the heel, its spacings adding
// up to `span`. Where no Edge distance the field can show lays them so (the least that clears crosses the most that
// keeps them on the leg), a refusal naming either bound alone would name a figure that does not hold: the refusal
// names both, and the figures of the other fields that fit, the largest hole (`holeField`, not under `leastHole`, the
// bolt's) and the least leg (`legField`, now `leg` long, the line's room growing with it). Nothing where an edge fits,
// nor for a leg of 0, which is left to the section.
struct FieldsBesideTheEdge {
  const char* holeField;
  double leastHole;
  const char* legField;
  double leg;
};
inline constexpr const char* kBeyondFoldedLeg = "the cleat's other leg, folded over it";
inline constexpr const char* kBeyondFoldBend = "the cleat's bend";
std::optional<std::string> RefusedNoEdgeBeyondHeel(std::string_view caption, double clear, double span, double extent,
                                                   const LineHole& hole, const char* beyond,
                                                   const FieldsBesideTheEdge& fields);

// A member the connection holds by its cleats alone, none of whose positions is ticked (`anyCleat` false): built, it
// would stand in the model held by nothing. The refusal names the page, the member and the boxes that mend it
// (`positions`: "Left or Right").
std::optional<std::string> RefusedNoCleat(const char* page, const char* member, const char* positions, bool anyCleat);

// A stored cleat rolled from an angle section where the dialog offers only cleats bent from plate: the generator lays
// a rolled cleat square to the main member, so on a pair that is not square its leg runs through the secondary
// member and its bolts miss it. A cleat (`cleat`, its page's caption) is refused when it is built, rolled, and the
// pair does not take rolled angles (`anglesAllowed`); the refusal line of the first such cleat, nothing when none.
// One check for the stored set and the dialog: the line gives the one reason and ends with what mends it where it is
// said (`remedy`): a dialog-less command sends the user to the dialog, the dialog to its bent-plate sections.
struct CleatOnPair {
  const char* cleat;
  bool built, rolled, anglesAllowed;
};
inline constexpr const char* kOpenInDialog = "open the connection in the dialog";
inline constexpr const char* kChooseBentPlate = "choose a cleat bent from plate in the section list";
std::optional<std::string> RefusedRolledCleat(std::initializer_list<CleatOnPair> cleats,
                                              const char* remedy = kOpenInDialog);

// Secondary members that meet their main member apart along it, where a bolt group through the main member's legs
// is laid from one side's cleats through the other side's too: its bolts would miss the far side's cleats by the
// distance apart. Members within `kMeetingApartTolerance` meet opposite each other. Nothing when they do or when
// `throughBoth` is false (no such group: those legs welded, or one side without the cleats); otherwise the refusal
// line naming the site-connection frame (`place`), the members (`secondaries`, `main`), the distance and the options
// that weld those legs (`mend`, as the dialog shows them).
inline constexpr double kMeetingApartTolerance = 1.0;
std::optional<std::string> RefusedBoltsAcrossApart(const char* place, const char* secondaries, const char* main,
                                                   double apart, bool throughBoth, const char* mend);

// Whether the dialog being opened stands on the type's stored defaults: the host has them (`defaults`) and the opening
// did not give them way (common::BindOnUsableDefaults). Why: a dialog that asked the host alone took its own defaults
// for stored ones after they gave way, laid no bolt line, and OK built a web cleat's rows 0 from the cleat's end.
bool OpensOnStoredDefaults(host::ZeLMDefaultsService& defaults);
// Marks the stored defaults an opening gave way (nullptr at the start of every opening); one dialog opens at a time.
void StoredDefaultsGaveWay(const host::ZeLMDefaultsService* defaults);

// Reports a refused stored value as "Incorrect data" with its line on the command line and fails the command
// (throws the host error the command layer reports), before anything is cleared or built. Nothing when `refusal` is
// empty.
void RefuseStoredValue(const std::optional<std::string>& refusal);

}  // namespace common
