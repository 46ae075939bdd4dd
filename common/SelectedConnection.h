#pragma once
// The check a Modify makes on the connection it was given: a dialog opened on a connection of another type would
// rebuild that record with this type's parts and parameters on Apply, so such a connection is refused.
#include <cstdint>
#include <string>

namespace common {

// True when the connection `idc` is of the type `typeKey` ("Tarnovell#TarnovellBBW"). Otherwise shows the library's
// text for a connection of another type ("Type of selected connection is diferent.") as a command-line prompt and
// answers false. A failing host call goes to the caller.
bool ConnectionIsOfType(int32_t idc, const std::string& typeKey);

}  // namespace common
