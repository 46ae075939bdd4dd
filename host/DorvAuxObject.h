#pragma once
// An auxiliary object of the detailing application; held by a connection class, nothing called on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE DorvAuxObject : public virtual com::Object {};

}  // namespace host
