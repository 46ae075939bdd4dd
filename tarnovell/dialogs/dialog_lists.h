#pragma once
// The refill of a section list from the host's section pool, shared by the connection dialogs (the profile-family
// list is in DialogSupport.h).
#include <cstdint>
#include <functional>
#include <memory>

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

}  // namespace tarnovell
