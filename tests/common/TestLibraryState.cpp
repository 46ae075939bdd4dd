// The module state the shared forms need, as a library defines it; the tests switch which library they play.
#include "TestLibraryState.h"

#include "host/DorvApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMServiceFactory.h"

namespace common {

thread_local std::shared_ptr<host::ZeLMServiceFactory> gMacroEnv;
thread_local std::shared_ptr<host::PvexDocument> gActiveDoc;
thread_local std::shared_ptr<host::DorvApplication> gObjDorv;
thread_local int16_t gErrorsLoaded = 0;
thread_local int16_t gStringsLoaded = 0;
thread_local int16_t gTimerLoaded = 0;

const LibraryIdentity* gTestLibrary = nullptr;
const LibraryIdentity& thisLibrary() { return gTestLibrary ? *gTestLibrary : tarnovellIdentity(); }

}  // namespace common
