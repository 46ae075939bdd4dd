#pragma once
// Message boxes of a library: the forms toolkit is one runtime for the whole process, so its application title is
// not ours to rely on; every box names its library explicitly.
#include <cstdint>
#include <string>

#include "platform/forms/Constants.h"

namespace common {

int32_t LibraryMsgBox(const std::string& prompt, int32_t buttons = forms::vbOKOnly);

}  // namespace common
