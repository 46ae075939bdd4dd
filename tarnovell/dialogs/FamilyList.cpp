/*
 * Fills a family combo box from two host catalogue groups while rebuilding the name-to-code table,
 * and puts a selection back after such a refill. The fill selects nothing, so a caller that
 * refills reads the shown text and index beforehand and hands them to the second function.
 */
#include "tarnovell/dialogs/FamilyList.h"

#include <vector>

#include "host/ZeLMInteractionService.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

void FillFamilyList(forms::UserForm& owner, forms::ComboBox& list,
                    const std::shared_ptr<host::ZeLMInteractionService>& interf,
                    std::shared_ptr<FamilyTable>& colFamily) {
  com::ResumeNext rn;
  // Shares the form's ownership but points at the combo, so releasing it never deletes the combo;
  // the form must already be held by a shared_ptr.
  const std::vector<std::shared_ptr<com::Object>> combos{std::shared_ptr<com::Object>(owner.shared_from_this(), &list)};
  rn([&] { com::checked(interf)->FillFamilyCombos(combos, "Sub parts"); });
  colFamily = std::make_shared<FamilyTable>();
  // Copied before the second fill changes the list; the names are needed again for appending.
  const std::vector<std::string> subParts = list.items();
  for (const auto& name : subParts) colFamily->Add(name, kFamilyCodeSubParts);
  rn([&] { com::checked(interf)->FillFamilyCombos(combos, "Profile"); });
  // A name of both groups keeps the code of the "Sub parts" group.
  for (const auto& name : list.items()) colFamily->Add(name, kFamilyCodeProfile);
  for (const auto& name : subParts) list.AddItem(name);
}

void KeepFamilySelection(forms::ComboBox& list, const std::string& rememberedText, int32_t rememberedIndex) {
  // An empty list skips the loop, so nothing is selected.
  com::ResumeNext rn;
  for (int32_t i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == rememberedText) {
      rn([&] { list.setListIndex(rememberedIndex); });
      return;
    }
    rn([&] { list.setListIndex(0); });
  }
}

}  // namespace tarnovell
