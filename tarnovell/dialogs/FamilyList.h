#pragma once
// The profile-family list of the Tarnovell cleat dialogs: the family combo box filled from the catalogue groups
// "Profile" and "Sub parts", the connection's family table rebuilt with it, and the selection kept across a refill.
#include <memory>
#include <string>

#include "platform/forms/ComboBox.h"
#include "platform/forms/UserForm.h"

namespace host {
class ZeLMInteractionService;
}

namespace tarnovell {

class FamilyTable;

// The "Profile" names, then the "Sub parts" names, each in the host's order; the table maps "Sub parts" names to 4
// and "Profile" names to 0, a name of both groups keeping 4. Selects nothing. Goes on past failing host calls.
void FillFamilyList(forms::UserForm& owner, forms::ComboBox& list, const std::shared_ptr<host::ZeLMInteractionService>& interf,
                    std::shared_ptr<FamilyTable>& colFamily);

// After a refill: the remembered position when the remembered name is still listed, else the first entry.
void KeepFamilySelection(forms::ComboBox& list, const std::string& rememberedText, int32_t rememberedIndex);

}  // namespace tarnovell
