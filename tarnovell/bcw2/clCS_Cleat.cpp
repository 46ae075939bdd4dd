// The cleat section generator: the section's kind from the host's type code, the strategy that kind asks for, and the
// hand-over of the sizes when the cleat is made.
#include "tarnovell/bcw2/clCS_Cleat.h"

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMModelDatabase.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/clCS_Cleat_ProfAngle.h"
#include "tarnovell/bcw2/clCS_Cleat_ProfPlate.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

int32_t clCS_Cleat::SectionTypeCodeOf(const std::string& name) {
  // The host evaluates a temporary profile of that section and answers the type code of what it found; every
  // failure of the look-up leaves the code 0.
  com::ResumeNext rn;
  int32_t code = 0;
  rn([&] {
    AttributeAccess temp = AttributeAccess::temporary(*checked(gProfileDB), ObjectKindCode::Profile);
    com::ResumeNext inner;
    inner([&] { temp.group(keys::ZELM_PRF_A_SEC).setText(keys::ZELM_PRF_P_SEC_TYPE, name); });
    inner([&] { temp.commit(); });
    inner.get(code, [&] { return temp.group(keys::ZELM_PRF_A_DEFINE).getLong(keys::ZELM_PRF_P_SEC_ID); });
    inner([&] { temp.discard(); });
    inner([&] { temp.close(); });
  });
  return code;
}

uint8_t clCS_Cleat::KindOfCode(int32_t code) {
  if (common::IsRolledAngleCode(code)) return 1;
  if (IsBentPlateCode(code)) return 2;
  if (code == 0) return 3;
  return 0;
}

void clCS_Cleat::Section(const std::string& name) {
  section_ = name;
  if (name.empty()) return;
  bTypeAngle = KindOfCode(SectionTypeCodeOf(name));
  if (bTypeAngle == 1)
    strategy_ = std::make_shared<clCS_Cleat_ProfAngle>();
  else if (bTypeAngle == 2)
    strategy_ = std::make_shared<clCS_Cleat_ProfPlate>();
  if (strategy_) strategy_->SetSection(section_);
}

int32_t clCS_Cleat::Generate(const std::shared_ptr<host::ZeLMStructureService>& CleatStruct,
                             const host::Plane4& MasterPlane, const host::Plane4& SlavePlane,
                             const host::Plane4& OrigenPlane, int32_t isSubPart, const std::string& Material,
                             const std::string& Family, int32_t idx) {
  if (!strategy_) return 0;
  strategy_->structure(CleatStruct);
  strategy_->CleatLength(CleatLength);
  strategy_->CleatHigeht(CleatHigeht);
  strategy_->CleatRadius(CleatRadius);
  com::ResumeNext rn;
  int32_t id = 0;
  rn.get(id, [&] {
    return strategy_->GenerateCleat(MasterPlane, SlavePlane, OrigenPlane, isSubPart, Material, Family, idx);
  });
  rn.get(cPoint, [&] { return strategy_->Point(); });
  return id;
}

}  // namespace tarnovell
