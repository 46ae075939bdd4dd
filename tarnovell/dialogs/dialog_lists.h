#pragma once
// List helpers the connection dialogs share: the profile-family list with its family table, and the refill of a
// section list from the host's section pool.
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

// Fills `combo` (a control of `owner`) with the "Profile" families followed by the "Sub parts" families, and rebuilds
// `table`: "Sub parts" names with code 4, then "Profile" names with code 0 (a name of both keeps 4). Failing host
// calls are passed over.
void FillFamilyList(host::ZeLMInteractionService& interaction, const std::shared_ptr<com::Object>& owner,
                    forms::ComboBox& combo, std::shared_ptr<FamilyTable>& table);

// Refills `combo` with the names of the host's section pool whose type code `accepts`; the text shown before stays
// when the new list holds it, else the first entry is selected. True when at least one section was listed. Failing
// host calls are passed over.
bool RefillSectionList(forms::ComboBox& combo, const std::function<bool(int16_t)>& accepts);

}  // namespace tarnovell
