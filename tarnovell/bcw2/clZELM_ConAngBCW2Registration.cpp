// The registration of the 159 parameters without a dialog (Update, Generate, Copy, multiple copy): one registration
// step reading the registration table, then the family table.
#include <string>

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
  rn.get(uniPVEX, [&] { return checked(gActiveDoc)->GetVariable("MEASUREMENT"); });
  for (const BCW2RegisterRow& row : bcw2RegistrationTable()) {
    const ParamPtr& p = P(row.id);
    if (row.flags & kSpacing) rn([&] { checked(p)->SpacingListFlag(-1); });
    rn([&] {
      const double s1 = row.size1 == BCW2Size::None ? 0.0 : size(row.size1);
      const double s2 = row.size2 == BCW2Size::None ? 0.0 : size(row.size2);
      Variant def;
      switch (row.def) {
        case RegisterDefault::True:
          def = Variant(true);
          break;
        case RegisterDefault::False:
          def = Variant(false);
          break;
        case RegisterDefault::Empty:
          def = Variant(std::string());
          break;
        case RegisterDefault::Blank:
          def = Variant(std::string(" "));
          break;
        case RegisterDefault::Whole:
          def = Variant(static_cast<int16_t>(row.value));
          break;
        case RegisterDefault::Uni:
          def = Variant(uni(row.value, true));
          break;
        case RegisterDefault::Frac:
          def = Variant(row.value * s1);
          break;
        case RegisterDefault::HalfPlusQuarter:
          def = Variant(s1 / 2 + 0.25 * s2);
          break;
        case RegisterDefault::QuarterLessTwo:
          def = Variant(0.25 * s1 - 2);
          break;
        case RegisterDefault::BoltDiam:
          def = Variant(0.625);
          break;
        case RegisterDefault::Grade:
          def = Variant(checked(struct_)->DefaultBoltGrade());
          break;
      }
      const char* unit = row.unit == BCW2Unit::None ? "***" : row.unit == BCW2Unit::Mm ? "mm" : "in";
      checked(pparam)->Register(p, def, unit, row.id);
    });
    if (row.flags & kText) rn([&] { checked(p)->ValueType(8); });
    if (row.flags & kCoded) rn([&] { checked(p)->CodedListFlag(-1); });
    switch (row.bound) {
      case BCW2Bound::None:
        break;
      case BCW2Bound::Above0:
        rn([&] { checked(p)->LowerBound(Variant(int16_t{0}), 0, -1); });
        break;
      case BCW2Bound::From0:
        rn([&] { checked(p)->LowerBound(Variant(int16_t{0}), -1, -1); });
        break;
      case BCW2Bound::From1:
        rn([&] { checked(p)->LowerBound(Variant(int16_t{1}), -1, -1); });
        break;
    }
  }
  rn([&] { FillFamilies(*checked(gObjDorv), colFamily, colFamilyNames); });
}

}  // namespace tarnovell
