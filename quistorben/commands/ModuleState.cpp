/*
 * Ties the shared command state to this library's identity and resets it.
 */
#include "quistorben/commands/ModuleState.h"

namespace common {

const LibraryIdentity& thisLibrary() { return quistorbenIdentity(); }

}  // namespace common

namespace quistorben {

void resetModuleState() { common::resetCommonState(); }

}  // namespace quistorben
