#pragma once
// The fit of a beam's end to the column web it frames into, as the beam to column web types make it: the host's
// cope fit of the beam to the column, which follows the beam's slope (a plane cut along it, the flanges coped
// clear of the column's flanges along their edges), where an outline cut in plan would end a sloped beam square.
#include <cstdint>
#include <vector>

#include "platform/com/Variant.h"

namespace tarnovell::column_cleat {

// The sixteen arguments of `ZeLMStructureService.FitSecondaryToMain`: the fit type (1 a cope: the web face less
// `gap3`, the flanges coped by `gap1` and `gap5` at the flange edges, `gap2` and `gap4` below and above them; 0 a
// plain fit to the outer face less `first`, for a channel met from its back), mode 2, the five gaps, the rest fixed.
inline std::vector<com::Variant> ColumnFaceFitArguments(int32_t fitType, double first, double gap2, double gap3,
                                                        double gap4, double gap5) {
  return {com::Variant(fitType), com::Variant(int32_t{2}), com::Variant(first), com::Variant(gap2),
          com::Variant(gap3),    com::Variant(gap4),       com::Variant(gap5),  com::Variant(-1.0),
          com::Variant(0.0),     com::Variant(0.0),        com::Variant(0.0),   com::Variant(0.0),
          com::Variant(0.0),     com::Variant(int32_t{0}), com::Variant(int32_t{0}), com::Variant(0.09)};
}

}  // namespace tarnovell::column_cleat
