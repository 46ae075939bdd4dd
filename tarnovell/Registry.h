#pragma once
// The classes Tarnovell1 offers the host, made on first use. The entry points of the shared object serve this registry.
#include "platform/com/ClassRegistry.h"

namespace tarnovell {

com::ClassRegistry& registry();

}  // namespace tarnovell
