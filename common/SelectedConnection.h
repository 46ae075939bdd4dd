#pragma once
// The checks a command makes on a connection it was given or asks for: a dialog opened on a connection of another
// type would rebuild that record with this type's parts and parameters on Apply, and Match properties copies only a
// connection of the dialog's own type.
#include <cstdint>
#include <string>

namespace common {

// True when the connection `idc` is of the type `typeKey` ("Tarnovell#TarnovellBBW"); the command then works on it, as
// a failure's report names it (common/FailureWords.h). Otherwise shows the library's text for a connection of another
// type ("Type of selected connection is diferent.") as a command-line prompt and answers false. A failing host call
// goes to the caller.
bool ConnectionIsOfType(int32_t idc, const std::string& typeKey);

// Match properties' pick: prompts `prompt` until the user picks a connection of the type `typeKey` (its id is the
// answer) or picks nothing or presses Escape (0). A pick that is no connection prints `notConnection`, a connection
// of another type `otherType`, and the prompt comes again. A failing host call goes to the caller.
int32_t PickConnectionOfType(const std::string& typeKey, const std::string& prompt, const std::string& notConnection,
                             const std::string& otherType);

}  // namespace common
