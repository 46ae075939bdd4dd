#pragma once
// The bolt-set fields of the Tarnovell cleat dialogs: the chosen bolt diameter and grade passed on to the bolt set,
// the hole diameter kept in step with the bolt diameter, and the slotted-hole fields and pictures.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/com/Variant.h"

#include "platform/forms/Image.h"
#include "platform/forms/TextBox.h"

namespace host {
class ZeLMBoltDefinition;
class ZeLMParamValue;
}  // namespace host

namespace tarnovell {

// The bound bolt set takes the diameter at once (also while the dialog fills its controls); with the events on, the
// hole diameter becomes the host's hole for that bolt in the dialog's units, bounded below by the bolt diameter.
void BoltDiameterChanged(host::ZeLMBoltDefinition& bolt, host::ZeLMParamValue& diameter, host::ZeLMParamValue& hole,
                         bool eventsOn, bool imperial);
// The bound bolt set takes the grade.
void BoltGradeChanged(host::ZeLMBoltDefinition& bolt, const std::string& grade);
// Slotted holes: the slotted picture in place of the plain one and both slot fields editable; else the plain picture
// and both fields greyed. The values stay. Two boxes may share one pair of pictures (`sharedWith`, the other box's
// flag): switched off, the plain picture comes back only when the other box is off too. A failing step is passed
// over, so every remaining control is still set.
void SlottedHolesClicked(host::ZeLMParamValue& flag, forms::Image& plain, forms::Image& slotted,
                         forms::TextBox& length, forms::TextBox& rotation,
                         host::ZeLMParamValue* sharedWith = nullptr);

// The field codes a bolt set's combos are bound with, as the host takes a list of them.
com::Variant BoltComboCodes(std::initializer_list<int16_t> codes);

// A value set again through its field after its bounds changed: the field emptied, the value set from its own text,
// unrounded, and shown anew. The value itself stays; the handlers of the field must be held by the caller.
void RewriteThroughField(host::ZeLMParamValue& value, forms::TextBox& field);

}  // namespace tarnovell
