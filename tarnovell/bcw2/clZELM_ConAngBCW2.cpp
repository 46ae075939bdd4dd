// Members and lifetime of the connection class: what the constructor makes, in which order, and the parameter access
// by id and name.
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"

#include <cmath>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

clZELM_ConAngBCW2::clZELM_ConAngBCW2() {
  // Every step stands alone: without a command's service factory the host objects stay null, the plain values are
  // still set.
  com::ResumeNext rn;
  for (const BCW2ParameterName& n : bcw2ParameterNames())
    rn([&] { params_[static_cast<std::size_t>(n.id)] = checked(gMacroEnv)->NewParamValue(); });
  Pi = 4 * std::atan(1.0);
  for (auto* bolt : {&BoltW1, &BoltW2, &BoltF1, &BoltF2, &BoltC})
    rn([&] { *bolt = checked(gMacroEnv)->NewBoltDefinition(); });
  rn([&] { struct_ = checked(gMacroEnv)->NewStructureService(); });
  rn([&] { geom = checked(gMacroEnv)->NewGeometryService(); });
  rn([&] { param = checked(gMacroEnv)->NewFormParamSet(); });
  rn([&] { pparam = checked(gMacroEnv)->NewParamSet(); });
  rn([&] { interf = checked(gMacroEnv)->NewInteractionService(); });
  rn([&] { utils = checked(gMacroEnv)->NewConnectionUtils(); });
  rn([&] { DefServ = checked(gMacroEnv)->NewDefaultsService(); });
  rn([&] { checked(DefServ)->InitForType(kBCW2TypeKey, kBCW2BoltSetCount, struct_); });
  flangeCleatPoints1_.clear();
  flangeCleatPoints2_.clear();
  rn([&] { ConObj = checked(gMacroEnv)->NewConnectionSolver(); });
}

clZELM_ConAngBCW2::~clZELM_ConAngBCW2() = default;

ParamPtr& clZELM_ConAngBCW2::P(int id) {
  if (id < 1 || id > kBCW2ParameterCount) throw com::ComError(com::rt::SubscriptOutOfRange);
  return params_[static_cast<std::size_t>(id)];
}

ParamPtr clZELM_ConAngBCW2::byName(const std::string& name) {
  for (const BCW2ParameterName& n : bcw2ParameterNames())
    if (name == n.name) return params_[static_cast<std::size_t>(n.id)];
  return nullptr;
}

}  // namespace tarnovell
