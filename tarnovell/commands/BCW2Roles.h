#pragma once
// The members of a two-sided beam to column web connection as a command hands them to the connection class: the
// connection id, the model ids of the column and the two beams, and their member objects. `current` is the set the
// running command works on; `source` the set of the connection a copy is made from.
#include <cstdint>
#include <memory>

namespace host {
class ZeLMPartGeometry;
}

namespace tarnovell {

struct BCW2RoleSet {
  int32_t ConnectionId = 0;
  int32_t ColumnId = 0, FirstBeamId = 0, SecondBeamId = 0;
  std::shared_ptr<host::ZeLMPartGeometry> Column, FirstBeam, SecondBeam;

  // Releases the member objects and zeroes the ids.
  void clear() { *this = BCW2RoleSet{}; }
};

struct BCW2Roles {
  BCW2RoleSet current;
  BCW2RoleSet source;
};

extern thread_local BCW2Roles gBCW2Roles;

// Binds the current set to a stored connection: its id and its members 0 (column), 1 (beam 1), 2 (beam 2) as the
// structure service lists them; a member the record lacks stays 0 with no member object.
void findBCW2Members(int32_t idc);

// Binds the current set's members: a member object per id, loaded from gMacroEnv (a failing load leaves it null).
void bindBCW2Members(int32_t column, int32_t firstBeam, int32_t secondBeam);

}  // namespace tarnovell
