#pragma once
#include "common/CommonState.h"

namespace common {
// The library the tests play (null: Tarnovell).
extern const LibraryIdentity* gTestLibrary;
}  // namespace common
