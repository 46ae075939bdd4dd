// The registration of the 159 parameters without a dialog (Update, Generate, Copy, multiple copy): one registration
// step reading the registration table, then the family table.
#include <string>

#include "common/DrawingUnits.h"
#include "host/DorvApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Tables.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;
using com::Variant;

void clZELM_ConAngBCW2::initWithOutForm() {
  com::ResumeNext rn;
  // The drawing's unit system first: the millimetre defaults go through uni, and with the unit system unread a
  // metric drawing would register inch figures (a 120 mm leg as 4.72) wherever a stored set lacks an id.
  rn.get(uniPVEX, [&] { return common::DrawingMeasurement(); });
  for (const BCW2RegisterRow& row : bcw2RegistrationTable()) {
    const ParamPtr& p = P(row.id);
    if (row.flags & kSpacing) rn([&] { checked(p)->SpacingListFlag(-1); });
    rn([&] {
      // A registration row names its unit in its kind (Uni, BoltDiamInch): the metric figures never apply.
      const Variant def = tableDefault(row.def, row.value, row.size1, row.size2, false);
      const char* unit = row.unit == BCW2Unit::None ? "***" : row.unit == BCW2Unit::Mm ? "mm" : "in";
      checked(pparam)->Register(p, def, unit, row.id);
    });
    applyFollowUps(rn, p, row.bound, row.flags);
  }
  rn([&] { FillFamilies(*checked(gObjDorv), colFamily, colFamilyNames); });
}

}  // namespace tarnovell
