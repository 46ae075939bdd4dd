/*
 * Each method is a write to or a read from one attribute group fetched at construction, so the
 * selection left by one call decides what the next one reads.
 */
#include "tarnovell/geometry/MachiningList.h"

#include "common/geometry/attribute_keys.h"

namespace tarnovell {

MachiningList::MachiningList(AttributeAccess& part) : group_(part.group(keys::ZELM_PART_A_MACH)) {}

int32_t MachiningList::Count() { return group_.getLong(keys::ZELM_MACH_P_COUNT); }

void MachiningList::Select(int32_t index) { group_.setLong(keys::ZELM_MACH_P_ACTIVE, index); }

std::string MachiningList::SelectedKind() { return group_.getText(keys::ZELM_MACH_P_TYPE); }

void MachiningList::Remove(int32_t index) { group_.setId(keys::ZELM_MACH_P_REMOVE, 0, index); }

// The index is read back from the active key, so the caller's earlier selection is gone
// afterwards.
int32_t MachiningList::Append(const std::string& kindKey) {
  group_.setText(keys::ZELM_MACH_P_APPEND, kindKey);
  return group_.getLong(keys::ZELM_MACH_P_ACTIVE);
}

}  // namespace tarnovell
