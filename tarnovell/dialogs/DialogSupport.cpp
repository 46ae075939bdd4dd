// The family list and the family editor's round trip, shared by the Tarnovell connection dialogs.
#include "tarnovell/dialogs/DialogSupport.h"

#include <string>
#include <vector>

#include "common/dialog/BoltLine.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/Constants.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

using com::checked;

namespace dialogs {

void SettleBendRadius(host::ZeLMParamValue& radius, double least, int16_t precision, bool inches) {
  // The radius the field shows is the one to keep: showing the stored value again would throw away what the user
  // typed since the last take.
  radius.HoldDisplay(true);
  const double r = radius.NumericValue();
  if (r > least) {
    radius.SetNumericValue(com::Variant(int16_t{0}), precision);
    radius.HoldDisplay(false);
    common::writeLength(radius, r, precision);
  } else {
    common::writeLength(radius, ProposedBendRadius(least, inches), precision);
  }
  radius.HoldDisplay(false);
}

void FillFamilyList(const std::shared_ptr<forms::UserForm>& form, forms::ComboBox& list,
                    const std::shared_ptr<host::ZeLMInteractionService>& interf,
                    std::shared_ptr<FamilyTable>& colFamily) {
  com::ResumeNext rn;
  const std::vector<std::shared_ptr<com::Object>> combos{std::shared_ptr<com::Object>(form, &list)};
  rn([&] { checked(interf)->FillFamilyCombos(combos, "Sub parts"); });
  colFamily = std::make_shared<FamilyTable>();
  const std::vector<std::string> subParts = list.items();
  for (const auto& name : subParts) colFamily->Add(name, 4);
  rn([&] { checked(interf)->FillFamilyCombos(combos, "Profile"); });
  // A name of both groups keeps the code of the "Sub parts" group.
  for (const auto& name : list.items()) colFamily->Add(name, 0);
  for (const auto& name : subParts) rn([&] { list.AddItem(name); });
}

void SettleFamily(forms::ComboBox& list, int16_t editExisting) {
  if (editExisting == 0 && list.Text().empty() && list.ListCount() > 0) list.setListIndex(0);
}

void FamilyEditorAndBack(forms::ComboBox& list, const std::function<void()>& hide,
                         const std::function<void()>& openEditor, const std::function<void()>& refill,
                         const std::function<void()>& showAgain) {
  com::ResumeNext rn;
  const std::string shown = list.Text();
  const int32_t position = list.ListIndex();
  rn(hide);
  rn(openEditor);
  rn(refill);
  if (list.ListCount() > 0) {
    if (FindListItem(list, shown) != 0)
      rn([&] { list.setListIndex(position); });
    else
      rn([&] { list.setListIndex(0); });
  }
  rn(showAgain);
}

void SetLook(forms::Control& control, bool on) {
  control.setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
  control.setEnabled(on);
}

void HostDialogAndBack(forms::UserForm& dialog, const std::function<void()>& open,
                       const std::function<void()>& showAgain) {
  com::ResumeNext rn;
  gPicking = -1;
  rn([&] { dialog.Hide(); });
  rn(open);
  gPicking = 0;
  rn(showAgain);
}

}  // namespace dialogs

}  // namespace tarnovell
