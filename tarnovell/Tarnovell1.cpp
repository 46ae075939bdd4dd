// The shared object's four exported entry points, over the library's class registry.
#include "tarnovell/Registry.h"

COM_DEFINE_ENTRY_POINTS(tarnovell::registry())
