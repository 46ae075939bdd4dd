#pragma once
// What the stored values of the types whose members an accessor qualifies (BBW2, BCPin) may hold for the code to
// build them: the kinds of value both types have, and the check of a whole stored set before a dialog-less command
// clears anything. Each type declares its own table of `common::StoredValueRange` rows next to its connection class;
// its dialog checks its fields at Apply, OK and Define new with the same rows (`common::FieldRowsOf`).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace host {
class ZeLMServiceFactory;
}

namespace tarnovell::accessor_ranges {

// Lengths and distances are held in 16-bit integers further on.
inline constexpr double kFieldMax = common::kLargestHeldValue;
inline constexpr common::ValueRange kGap{"Gap", common::ValueRule::Number, -kFieldMax, kFieldMax};
inline constexpr common::ValueRange kEdge{"Edge distance", common::ValueRule::Number, -kFieldMax, kFieldMax};
// No 0 between two bolts, no more distances than the host can index.
inline constexpr common::ValueRange kSpacing{"Bolt spacing", common::ValueRule::SpacingList, 0, kFieldMax};
inline constexpr common::ValueRange kCount{"Number of bolts", common::ValueRule::Number, 0, kFieldMax};
inline constexpr common::ValueRange kHole{"Hole diameter", common::ValueRule::Positive, 0, kFieldMax};
inline constexpr common::ValueRange kWeld{"Weld thickness", common::ValueRule::Number, 0, kFieldMax};

// A hole and the diameter of the bolt that goes through it.
struct StoredHole {
  std::shared_ptr<host::ZeLMParamValue> hole, boltDiameter;
};
// A section the generator selects by name, with the caption the refusal names it by.
struct StoredSection {
  const char* caption;
  std::shared_ptr<host::ZeLMParamValue> name;
};

// A cleat or angle section as the generator reads it from the catalogue: its kind, its width and height in model
// units and, of a rolled angle, where its legs turn flat from the heel (common::SelectedAngleFlat; 0 for any other).
// Nothing for an empty name or one the catalogue does not know (the generator makes no part of it).
struct CatalogueSection {
  int16_t code = 0;
  double width = 0, height = 0, flat = 0;
  // How far from the heel the other leg's face stands beside a bolt across one leg: a rolled angle's leg thickness,
  // a bent plate's own (its height); 0 for any other section.
  double otherLeg = 0;
  bool foldedPlate() const { return IsBentPlateCode(code); }
  bool rolledAngle() const { return common::IsRolledAngleCode(code); }
};
std::optional<CatalogueSection> catalogueSection(host::ZeLMServiceFactory& env, const std::string& name);

// The refusal line of a stored set the generator cannot use, nothing when it can: the first value out of its row's
// range, then a hole smaller than its bolt, then a section left without a name.
template <class Conn>
std::optional<std::string> RefusedStoredSet(const Conn& connection,
                                            const std::vector<common::StoredValueRange<Conn>>& rows,
                                            const std::vector<StoredHole>& holes,
                                            const std::vector<StoredSection>& sections) {
  if (auto refusal = common::FirstRefusedStoredValue(connection, rows)) return refusal;
  for (const StoredHole& h : holes)
    if (h.hole && h.boltDiameter)
      if (auto refusal = common::RefusedHole(common::PlaceOfValue(connection, rows, h.hole), "Hole diameter",
                                             h.hole->NumericValue(), h.boltDiameter->NumericValue()))
        return refusal;
  for (const StoredSection& s : sections)
    if (s.name && s.name->Value().toString().empty()) return std::string(s.caption) + ": a section name";
  return std::nullopt;
}

}  // namespace tarnovell::accessor_ranges
