// What the Tarnovell connection dialogs share: spacing lists, the default two-bolt split, the family list and the
// family editor's round trip.
#include "tarnovell/dialogs/DialogSupport.h"

#include <string>
#include <vector>

#include "host/ZeLMInteractionService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

using com::checked;

double sumSpacingList(host::ZeLMParamValue& list, int16_t& lastIndex) {
  std::vector<double> d;
  lastIndex = -1;
  list.ParseSpacingList(com::Variant(list.Value().toString()), d, lastIndex);
  double s = 0;
  for (int16_t i = 0; i <= lastIndex && i < static_cast<int16_t>(d.size()); ++i) s += d[i];
  return s;
}

// Rebuilt from what the list parses to, so trailing zeros or double blanks in the user's text cannot make the cut
// land inside another distance.
std::string spacingListWithoutLast(host::ZeLMParamValue& list) {
  std::vector<double> d;
  int16_t k = -1;
  list.ParseSpacingList(com::Variant(list.Value().toString()), d, k);
  std::string out;
  for (int16_t i = 0; i < k && i < static_cast<int16_t>(d.size()); ++i) {
    if (!out.empty()) out += ' ';
    out += vb::CStr(d[i]);
  }
  return out;
}

// One more in the count appends a copy of the last distance, one fewer removes the last distance; any other count
// leaves the list alone (the spacing handler then writes back the count the list stands for).
void listFollowsCount(forms::TextBox& count, host::ZeLMParamValue& list, int16_t k) {
  auto countValue = [&] { return vb::Val(count.Text()); };
  std::vector<double> d;
  int16_t k0 = -1;
  list.ParseSpacingList(com::Variant(list.Value().toString()), d, k0);
  const std::string last = vb::CStr(d[k]);
  if (countValue() - 2 > k) {
    while (countValue() - 3 == k) {
      const int16_t before = k;
      list.HoldDisplay(true);
      list.Text(com::Variant(list.Value().toString() + " " + last));
      (void)sumSpacingList(list, k);
      list.HoldDisplay(false);
      if (k == before) break;  // a list that does not grow would loop for ever
    }
  }
  if (k != -1 && countValue() - 1 == k) {
    list.HoldDisplay(true);
    list.Text(com::Variant(spacingListWithoutLast(list)));
    list.HoldDisplay(false);
  }
}

void DefaultBoltsSpacing(com::Variant& edge1, com::Variant& spacing, com::Variant& edge2, double len,
                         bool imperial) {
  const double a = vb::Round(len);
  if (imperial) {
    const double e1 = len * 0.25;
    const double s = len * 0.5;
    edge1 = com::Variant(e1);
    spacing = com::Variant(s);
    edge2 = com::Variant((len - e1) - s);
    return;
  }
  const int32_t e1 = static_cast<int32_t>(vb::Round(a * 0.25));
  int32_t s = static_cast<int32_t>(vb::Round(a * 0.5));
  const int32_t e2 = static_cast<int32_t>(vb::Round(a * 0.25));
  if (e1 + s + e2 > a)
    --s;
  else if (e1 + s + e2 < a)
    ++s;
  edge1 = com::Variant(e1);
  spacing = com::Variant(s);
  edge2 = com::Variant(e2);
}

namespace dialogs {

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

}  // namespace dialogs

}  // namespace tarnovell
