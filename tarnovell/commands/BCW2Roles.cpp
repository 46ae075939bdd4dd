#include "tarnovell/commands/BCW2Roles.h"

#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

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
      p = g;
    });
    return p;
  };
  r.Column = load(column);
  r.FirstBeam = load(firstBeam);
  r.SecondBeam = load(secondBeam);
}

void findBCW2Members(int32_t idc) {
  gBCW2Roles.current.ConnectionId = idc;
  int32_t ids[3] = {0, 0, 0};
  com::ResumeNext rn;
  rn([&] {
    auto structure = com::checked(gMacroEnv)->NewStructureService();
    for (int32_t i = 0; i < 3; ++i) rn.get(ids[i], [&] { return structure->MemberOfConnection(idc, i); });
  });
  bindBCW2Members(ids[0], ids[1], ids[2]);
  for (auto* m : {&gBCW2Roles.current.Column, &gBCW2Roles.current.FirstBeam, &gBCW2Roles.current.SecondBeam})
    if (m->get() && (*m)->MemberId() == 0) m->reset();
}

}  // namespace tarnovell
