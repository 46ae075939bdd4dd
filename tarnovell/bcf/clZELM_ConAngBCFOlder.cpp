// The older cleat path the generator no longer takes: a profile laid out in a temporary user system, and a bolt
// group from two plain spacing lists.
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/older_builders.h"

namespace tarnovell {

using com::checked;

int32_t clZELM_ConAngBCF::CreateLProfile(const std::string& SecType, const Point3& Origin, Vector3& Normal,
                                         Vector3& Direct, double Length, const std::string& Mater) {
  // Without a drawing there is no system to lay the profile out in.
  if (!gActiveDoc) return 0;
  return CreateLProfileInUcs(*gActiveDoc, *geom, *struct_, idc, {MainX, MainY, MainZ}, SecType, Origin, Normal, Direct, Length,
                             Mater, true);
}

int32_t clZELM_ConAngBCF::addBolts(const std::vector<int32_t>& Parts, const std::string& CLine,
                                   const std::string& RLine, const Point3& orB, const Vector3& noB,
                                   const Vector3& dirB, int16_t IsInvert,
                                   const std::shared_ptr<host::ZeLMBoltDefinition>& bolt_, double HoleD,
                                   int32_t ListID, double dSlotLen, double dSlotRotate) {
  return AddBoltsFromSpacingLists(*checked(gMacroEnv), *struct_, idc, Parts, CLine, RLine, orB, noB, dirB,
                                  IsInvert != 0, bolt_, HoleD, ListID, 0, dSlotLen, dSlotRotate, true);
}

}  // namespace tarnovell
