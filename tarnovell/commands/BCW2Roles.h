#pragma once
// The members of a two-sided beam to column web connection as a command hands them to the connection class: the
// connection id, the model ids of the column and the two beams, and their member objects. `current` is the set the
// running command works on; `source` the set of the connection a copy is made from.
#include <array>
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

// The roles of a stored connection's members, as member ids (column, beam 1, beam 2): the column is the member that
// listed member 0 stands for (a built-up member for its plate), beam 1 the first later one other than the column,
// beam 2 the last listed member that does not stand for beam 1. A role the record lacks stays 0.
std::array<int32_t, 3> bcw2MemberRoles(int32_t idc);

// Binds the current set to a stored connection: its id and the members of bcw2MemberRoles; a member the record
// lacks stays 0 with no member object.
void findBCW2Members(int32_t idc);

// Binds the current set's members: a member object per id, loaded from gMacroEnv (a failing load leaves it null).
void bindBCW2Members(int32_t column, int32_t firstBeam, int32_t secondBeam);

}  // namespace tarnovell
