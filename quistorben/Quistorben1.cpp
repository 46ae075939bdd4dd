// The shared object's four exported entry points, over the library's class registry.
#include "quistorben/Registry.h"

COM_DEFINE_ENTRY_POINTS(quistorben::registry())
