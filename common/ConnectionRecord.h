#pragma once
// The name a connection record is created with, by every type of both libraries but BCW2 (which names its records
// after itself): a record is told apart by its type key, never by its name.

namespace common {

inline constexpr const char* kConnectionRecordName = "C_TEST";

}  // namespace common
