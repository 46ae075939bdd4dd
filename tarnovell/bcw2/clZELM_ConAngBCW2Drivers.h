#pragma once
// The type's dialog-less drivers in the command layer's table and their macro classes.
#include <array>
#include <cstdint>

namespace com {
class ClassRegistry;
}

namespace tarnovell {

// Fills the BCW2 row's drivers (Update, Generate, Copy, multiple copy) and its release of the role sets.
void installBCW2ConnectionClass();
// Installs the row and registers TarnovellBCW2Copy, …MCopy, …Generate and …Update.
void registerBCW2Type(com::ClassRegistry& registry);

// The beams of a multiple copy's target in role order. When the target's second beam has the section sizes of the
// source's first beam (exact width and height), the beam nearer in direction to the source's first beam, seen from
// each column's middle, becomes the first beam (members(2) on equal angles); otherwise the host's order stays. The
// source's roles are found from its record into gBCW2Roles.source.
// Create: the three picks, then the type's dialog (its row's initForm answers whether it opened). Modify: the
// pick-first connection of this type, then the dialog on it.
void createBCW2();
void modifyBCW2();

std::array<int32_t, 2> orderBCW2TargetBeams(int32_t sourceConnection, int32_t column, int32_t beam1, int32_t beam2);

}  // namespace tarnovell
