#pragma once
// The refill of a section list from the host's section pool, shared by the connection dialogs (the profile-family
// list is in DialogSupport.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/Object.h"
#include "platform/forms/Forms.h"

namespace host {
class ZeLMInteractionService;
}

namespace tarnovell {

class FamilyTable;

// Refills `combo` with the names of the host's section pool whose type code `accepts`; the text shown before stays
// when the new list holds it, else the first entry is selected. True when at least one section was listed. Failing
// host calls are passed over.
bool RefillSectionList(forms::ComboBox& combo, const std::function<bool(int16_t)>& accepts);

// A cleat section: a flat bent from plate (43) always, rolled angles (codes 1 to 4) when the geometry allows them;
// never the plain flat (41).
bool IsCleatSectionType(int16_t code, bool anglesAllowed);

// One list of a cleat dialog's section refill: its filter, the section to show again when still listed, and the
// error prompted when it stays empty.
struct CleatSectionList {
  forms::ComboBox* list;
  bool anglesAllowed;
  std::string previous;
  int16_t emptyError;
};

// Fills empty section lists from the host's pool in one pass, `listsReady` down meanwhile (the section handlers stay
// silent) and up again however the refill ends. A list left empty, tested in the given order, prompts its error and
// ends the refill with false; otherwise every list shows its previous section when listed, else its first, and the
// answer is true. `passFailures`: a failing read of the pool is passed over (the lists as far as they got).
bool RefillCleatSectionLists(const std::vector<CleatSectionList>& lists, bool& listsReady, bool passFailures);

}  // namespace tarnovell
