// List helpers the connection dialogs share.
#include "tarnovell/dialogs/dialog_lists.h"

#include <string>
#include <vector>

#include "common/frmErrors.h"
#include "common/geometry/section_codes.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMInteractionService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

using com::checked;

// Returns whether this refill added an entry. Host calls run as separate steps, so one failing
// does not stop the rest.
bool RefillSectionList(forms::ComboBox& combo, const std::function<bool(int16_t)>& accepts) {
  com::ResumeNext rn;
  std::shared_ptr<host::DorvNameList> pool;
  rn.get(pool, [] { return checked(gObjDorv)->NameList(); });
  // Stays 0 when there is no name list, which keeps the loop from touching a null pool.
  int32_t n = 0;
  rn.get(n, [&] { return checked(pool)->Count(); });
  // Read before clearing, which would lose the text to select again.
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

bool IsCleatSectionType(int16_t code, bool anglesAllowed) {
  // Code 43 is accepted whatever the flag says; rolled angles only when allowed.
  return code == 43 || (anglesAllowed && common::IsRolledAngleCode(code));
}

// Names are appended, as nothing here clears the lists.
bool RefillCleatSectionLists(const std::vector<CleatSectionList>& lists, bool& listsReady, bool passFailures) {
  {
    listsReady = false;
    // The destructor raises the flag again even when the fill throws, and before the lists are
    // checked and selected below.
    struct Ready {
      bool& flag;
      ~Ready() { flag = true; }
    } ready{listsReady};
    auto fill = [&] {
      auto pool = checked(checked(gObjDorv)->NameList());
      const int32_t n = pool->Count();
      for (int32_t i = 0; i < n; ++i) {
        const int16_t code = pool->SectionTypeCode(i);
        const std::string name = pool->Name(i);
        for (const CleatSectionList& l : lists)
          if (IsCleatSectionType(code, l.anglesAllowed)) l.list->AddItem(name);
      }
    };
    // The whole fill is a single step here, so a failure ends it but keeps the names already
    // added; otherwise the failure reaches the caller.
    if (passFailures) {
      com::ResumeNext rn;
      rn(fill);
    } else {
      fill();
    }
  }
  // The first empty list is reported with its own error and ends the call before any list gets a
  // selection.
  for (const CleatSectionList& l : lists) {
    if (l.list->ListCount() > 0) continue;
    common::frmErrors::instance()->CallErrorPrompt(l.emptyError);
    return false;
  }
  com::ResumeNext rn;
  for (const CleatSectionList& l : lists)
    rn([&] {
      if (FindListItem(*l.list, l.previous) != 0)
        l.list->setText(l.previous);
      else
        l.list->setListIndex(0);
    });
  return true;
}

}  // namespace tarnovell
