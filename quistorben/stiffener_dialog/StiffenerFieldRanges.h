#pragma once
// What the stiffener dialogs' fields may hold for the code to build them, checked at Apply, OK and Define new: one
// table for the four types, by control name (a row naming a control the dialog has not is passed over). Lengths,
// distances and offsets are held in 16-bit integers further on; a length, a width and a hole must be positive; a
// spacing list has no 0 between two bolts and no more distances than the host can index.
#include <vector>

#include "common/dialog/FieldRanges.h"

namespace quistorben {

const std::vector<common::FieldRangeRow>& stiffenerFieldRanges();

}  // namespace quistorben
