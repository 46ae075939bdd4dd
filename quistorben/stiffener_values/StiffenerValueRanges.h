#pragma once
// What the stiffener connections' stored values may hold for the code to build them: the ranges the five types
// share, and the check of a stored set before a dialog-less command (Update, Copy, multiple copy) clears anything.
// Each connection class lists the parameters its generator reads as `common::StoredValueRange` rows with these
// ranges, by the text box its dialog shows them in, so the dialog's Apply, OK and Define new check their fields with
// the same table (`common::FieldRowsOf`). Lengths, distances and offsets are held in 16-bit integers further on; a
// length, a width and a hole must be positive; a spacing list has no 0 between two bolts and no more distances than
// the host can index.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "host/ZeLMParamValue.h"

namespace quistorben::stiffener_values {

using common::ValueRange;
using common::ValueRule;

inline constexpr double kFieldMax = common::kLargestHeldValue;
inline constexpr ValueRange kLength{"Length", ValueRule::Positive, 0, kFieldMax};
// A stiffener's length, where 0 leaves it to the host (the depth between the flanges).
inline constexpr ValueRange kOwnLength{"Length", ValueRule::Number, 0, kFieldMax};
inline constexpr ValueRange kWidth{"Width", ValueRule::Positive, 0, kFieldMax};
inline constexpr ValueRange kGap{"Gap", ValueRule::Number, -kFieldMax, kFieldMax};
// The gap that places an angle, beside the member gap on the same page: named apart from it.
inline constexpr ValueRange kAngleGap{"Gap of the angle", ValueRule::Number, -kFieldMax, kFieldMax};
inline constexpr ValueRange kEdge{"Edge distance", ValueRule::Number, -kFieldMax, kFieldMax};
inline constexpr ValueRange kOffset{"Offset", ValueRule::Number, -kFieldMax, kFieldMax};
inline constexpr ValueRange kSpacing{"Bolt spacing", ValueRule::SpacingList, 0, kFieldMax};
inline constexpr ValueRange kCount{"Number of bolts", ValueRule::Number, 0, kFieldMax};
inline constexpr ValueRange kHole{"Hole diameter", ValueRule::Positive, 0, kFieldMax};
inline constexpr ValueRange kWeld{"Weld thickness", ValueRule::Number, 0, kFieldMax};
inline constexpr ValueRange kChamfer{"Chamfer", ValueRule::Number, -kFieldMax, kFieldMax};

// A bolt hole and the bolt through it, as two parameters of the connection.
template <class Conn>
struct StoredHole {
  std::shared_ptr<host::ZeLMParamValue> Conn::*hole;
  std::shared_ptr<host::ZeLMParamValue> Conn::*bolt;
};

// The refusal line of a stored set: the first value out of its range, then a hole smaller than its bolt. Nothing
// when the set can be built.
template <class Conn>
std::optional<std::string> RefusedStoredValue(const Conn& connection,
                                              const std::vector<common::StoredValueRange<Conn>>& rows,
                                              const std::vector<StoredHole<Conn>>& holes = {}) {
  if (auto refusal = common::FirstRefusedStoredValue(connection, rows)) return refusal;
  for (const StoredHole<Conn>& h : holes) {
    const auto& hole = connection.*(h.hole);
    const auto& bolt = connection.*(h.bolt);
    if (!hole || !bolt) continue;
    if (auto refusal = common::RefusedHole(common::PlaceOfValue(connection, rows, hole), "Hole diameter",
                                           hole->NumericValue(), bolt->NumericValue()))
      return refusal;
  }
  return std::nullopt;
}

// Fails the command with "Incorrect data" and the refusal line when the stored set cannot be built: a value out of
// its range, a hole smaller than its bolt, then the type's own check (`more`: its bolts off their plates); called by
// the dialog-less commands once the stored values are read and before anything is cleared or built.
template <class Conn, class More>
void RefuseUnusableStoredValues(const Conn& connection, const std::vector<common::StoredValueRange<Conn>>& rows,
                                const std::vector<StoredHole<Conn>>& holes, More more) {
  auto refusal = RefusedStoredValue(connection, rows, holes);
  if (!refusal) refusal = more();
  common::RefuseStoredValue(refusal);
}

// ---- bolts that would lie off the plates they hold: each type lists the lines of bolts its generator builds ----

// One line of bolts as the generator lays it: the first bolt `first` from the plate's edge, the others at the
// `spacing` distances after it, on a plate (`plate`: "angle", "leg", ...) that lies `from` .. `extent` along the
// line. `caption` names the fields.
struct BoltLineExtent {
  std::string caption;
  const char* plate;
  double first;
  std::vector<double> spacing;
  double extent;
  double from = 0;
  // The holes' diameter where the line's ends are the edges of a member's material (a beam's end, a flange's tip):
  // the bolts then stand at least its half inside them, their holes wholly in that material.
  double hole = 0;
  // The refusal where that stretch is shorter than one hole, naming the field that lengthens it; none: a line
  // saying that no edge distance lays a bolt there.
  std::string tooShort = {};
  // The fields the words name for the line's first bolt and its spacings.
  common::LineFieldNames fields = {};
};

// A stored parameter as a layout reads it: its text ("" when the connection has not made it), and whether an option
// is on.
inline std::string StoredText(const std::shared_ptr<host::ZeLMParamValue>& p) {
  return p ? p->Value().toString() : std::string();
}
inline bool StoredOn(const std::shared_ptr<host::ZeLMParamValue>& p) { return p && p->Value().toBool(); }

// The distances a spacing list's text holds as the host reads it (`parser`: a spacing-list parameter of the
// connection), only the positions it counts.
std::vector<double> SpacingDistances(host::ZeLMParamValue& parser, const std::string& text);

// One line of bolts as a host bolt group takes it: the distances between neighbouring bolts and the upper index of
// those used. A list that holds no distance, or the one distance 0, is the one bolt at the line's start: a count of
// one bolt builds that bolt, never nothing.
struct GroupLine {
  std::vector<double> distances;
  int16_t lastIndex = -1;
};
GroupLine OneBoltAtLeast(std::vector<double> distances, int16_t lastIndex);

// ---- an angle that would run into a web ----

// The angle gap a dialog proposes: `usual` (the field's default, or the stored defaults' gap), or where that leaves
// the angle in a web, the least gap that clears it (`least`) rounded up to the field's `decimals`, as the refusal
// below prints it.
double ProposedAngleGap(double usual, double least, int decimals);
// The refusal of an angle gap (the field's text) short of the least gap that keeps the angle out of the main web,
// naming the field on `place` and the range of gaps that clear it in the shared range text (at the drawing's display
// decimals); nothing when it clears.
std::optional<std::string> RefusedAngleGap(const char* place, const std::string& text, double least);

// The refusal line of the first line that leaves its plate (a bolt exactly on the edge is on it, a hole on its
// material's edge too), whose stretch cannot hold one hole, or whose neighbouring holes cut into each other
// (common::RefusedBoltSpacing); nothing when all lie on their plates.
std::optional<std::string> RefusedBoltLines(const std::vector<BoltLineExtent>& lines);

}  // namespace quistorben::stiffener_values
