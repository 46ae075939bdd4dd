#pragma once
// The detailing application's session object; held for a command, nothing called on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE DorvSessionObject : public virtual com::Object {};

}  // namespace host
