/*
 * Sorts the listed members of a stored connection into a column and two beams and loads a member
 * object for each. The ids are worked out first, then bound into the current set, which the
 * running thread shares; failing host calls are passed over, leaving zeros or null pointers.
 */
#include "tarnovell/commands/BCW2Roles.h"

#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

// One set per thread: roles bound on one thread are not seen on another.
thread_local BCW2Roles gBCW2Roles;

void bindBCW2Members(int32_t column, int32_t firstBeam, int32_t secondBeam) {
  BCW2RoleSet& r = gBCW2Roles.current;
  r.ColumnId = column;
  r.FirstBeamId = firstBeam;
  r.SecondBeamId = secondBeam;
  auto load = [](int32_t id) -> std::shared_ptr<host::ZeLMPartGeometry> {
    std::shared_ptr<host::ZeLMPartGeometry> p;
    com::ResumeNext rn;
    rn([&] {
      auto g = com::checked(gMacroEnv)->NewPartGeometry();
      int32_t owner = 0;
      g->LoadMember(id, owner);
      // Reached only once LoadMember has succeeded, so a failing load returns null, not a
      // half-loaded object.
      p = g;
    });
    return p;
  };
  r.Column = load(column);
  r.FirstBeam = load(firstBeam);
  r.SecondBeam = load(secondBeam);
}

std::array<int32_t, 3> bcw2MemberRoles(int32_t idc) {
  std::array<int32_t, 3> roles{0, 0, 0};
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMStructureService> structure;
  std::shared_ptr<host::ZeLMPartGeometry> part;
  if (!rn.get(structure, [] { return com::checked(gMacroEnv)->NewStructureService(); })) return roles;
  if (!rn.get(part, [] { return com::checked(gMacroEnv)->NewPartGeometry(); })) return roles;
  // The member a listed member stands for: a plate of a built-up member is that member.
  auto owner = [&](int32_t member) {
    int32_t o = 0;
    rn([&] { com::checked(part)->LoadMember(member, o); });
    return o;
  };
  int32_t n = 0;
  rn.get(n, [&] { return structure->MemberCount(idc); });
  int32_t first = 0;
  if (n > 0 && rn.get(first, [&] { return structure->MemberOfConnection(idc, 0); })) roles[0] = owner(first);
  for (int32_t i = 1; i < n; ++i) {
    int32_t member = 0;
    if (!rn.get(member, [&] { return structure->MemberOfConnection(idc, i); })) continue;
    const int32_t o = owner(member);
    // Members 10, 20, 20, 30, each standing for itself, give 10, 20, 30: the second 20 matches
    // beam 1 and is passed over.
    if (o != roles[0] && roles[1] == 0) roles[1] = o;
    int32_t beam1 = roles[1];
    if (rn.test_or(false, [&] { return com::checked(gMacroEnv)->IsValidId(beam1); }) && roles[1] != o)
      roles[2] = member;
  }
  return roles;
}

void findBCW2Members(int32_t idc) {
  gBCW2Roles.current.ConnectionId = idc;
  const std::array<int32_t, 3> ids = bcw2MemberRoles(idc);
  bindBCW2Members(ids[0], ids[1], ids[2]);
  // A role of 0 is still passed to the loader, so an object that comes back without a member id is
  // dropped here.
  for (auto* m : {&gBCW2Roles.current.Column, &gBCW2Roles.current.FirstBeam, &gBCW2Roles.current.SecondBeam})
    if (m->get() && (*m)->MemberId() == 0) m->reset();
}

}  // namespace tarnovell
