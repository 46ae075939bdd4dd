#pragma once
// The command module state of the Quistorben library: the host objects a command works with, the mode of the
// running command, the picks and the loaded state of the library's forms (one flag for its five dialogs). All of it
// is the state both libraries hold alike (common/CommonState.h), this library's own copy.
#include "common/CommonState.h"

namespace quistorben {

using namespace common::module_state;

// Zeroes the whole state, as when the library is loaded. Releases every bound object.
void resetModuleState();

}  // namespace quistorben
