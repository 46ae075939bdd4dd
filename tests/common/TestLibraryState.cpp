// The library the shared forms' tests play; the module state itself is common's own (common/CommonState.cpp).
#include "TestLibraryState.h"

namespace common {

const LibraryIdentity* gTestLibrary = nullptr;
const LibraryIdentity& thisLibrary() { return gTestLibrary ? *gTestLibrary : tarnovellIdentity(); }

}  // namespace common
