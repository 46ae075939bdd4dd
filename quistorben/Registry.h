#pragma once
// The classes Quistorben1 offers the host, made on first use. The entry points of the shared object serve this registry.
#include "platform/com/ClassRegistry.h"

namespace quistorben {

com::ClassRegistry& registry();

}  // namespace quistorben
