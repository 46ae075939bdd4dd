// The shared stiffener plate and member-end fit on this class's members; the orientation search for a profile part,
// which nothing in the library calls.
#include <cmath>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"

namespace quistorben {

using com::checked;

void clZELM_ConStifAngHor::takeMemberGeometry(const StiffenerMemberGeometry& g) {
  StiffenerPlateConnection::takeMemberGeometry(g);
  SlaveRefA = g.slaveFirst;
  SlaveRefB = g.slaveSecond;
}

void clZELM_ConStifAngHor::OrientAnglePart(int32_t partId, int32_t referenceId, int16_t flag1, int16_t flag2,
                                           double& offset1, double& offset2) {
  const Vector3 ones = geom->SetVector(1, 1, 1);
  Vector3 wanted{};
  if (flag2 != 0) wanted = flag1 == -1 ? Vector3{-1, -1, -1} : Vector3{1, 1, -1};
  else wanted = flag1 == -1 ? Vector3{1, -1, -1} : Vector3{-1, 1, -1};
  for (int angle : {0, 90, 180, 270}) {
    struct_->SetPartRotation(partId, angle);
    const Vector3 turned = geom->MemberToMember(partId, referenceId, ones, -1);
    // The signs are compared, the host's transform carrying rounding noise in the last digits.
    bool match = true;
    for (int i = 0; i < 3; ++i) match = match && std::abs(turned[i] - wanted[i]) < 1e-9;
    if (!match) continue;
    if (angle == 90) offset2 = -offset2;
    else if (angle == 180) offset1 = -offset1, offset2 = -offset2;
    else if (angle == 270) offset1 = -offset1;
    struct_->SetInsertionOffsets(partId, offset2, offset1);
    return;
  }
}

}  // namespace quistorben
