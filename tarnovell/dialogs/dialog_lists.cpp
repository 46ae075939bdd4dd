// List helpers the connection dialogs share.
#include "tarnovell/dialogs/dialog_lists.h"

#include <string>
#include <vector>

#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMInteractionService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

using com::checked;

bool RefillSectionList(forms::ComboBox& combo, const std::function<bool(int16_t)>& accepts) {
  com::ResumeNext rn;
  std::shared_ptr<host::DorvNameList> pool;
  rn.get(pool, [] { return checked(gObjDorv)->NameList(); });
  int32_t n = 0;
  rn.get(n, [&] { return checked(pool)->Count(); });
  const std::string previous = combo.ListCount() > 0 ? combo.Text() : std::string();
  rn([&] { combo.Clear(); });
  bool listed = false;
  for (int32_t i = 0; i < n; ++i)
    rn([&] {
      if (accepts(static_cast<int16_t>(pool->SectionTypeCode(i)))) {
        combo.AddItem(pool->Name(i));
        listed = true;
      }
    });
  if (combo.ListCount() > 0) {
    if (!previous.empty() && combo.findItem(previous) >= 0)
      rn([&] { combo.setText(previous); });
    else
      rn([&] { combo.setListIndex(0); });
  }
  return listed;
}

}  // namespace tarnovell
