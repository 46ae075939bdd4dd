#pragma once
// A dialog helper the dialogs hold and never call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMDialogAux : public virtual com::Object {};

}  // namespace host
