#pragma once
// The words a failure without words of this library's own is reported with. A host operation that failed (or a
// failure raised with a number the error registry holds no record of) says what could not be done in the host's
// own terms ("The host could not carry out CreateBoltGroup"); shown alone it leaves the user guessing what was lost
// and where. Its report leads with what was not built and on which connection or members, its own text after that.
#include <cstdint>
#include <string>
#include <vector>

namespace common {

// What the running command works on, noted as the command learns it and forgotten as every command starts.
// A Create, once its members are picked (main member first).
void NoteCommandMembers(std::vector<int32_t> members);
// A Modify, once its connection is chosen.
void NoteCommandConnection(int32_t connection);
// A dialog-less command: the members of the host's command connection, read only when a failure is worded.
void NoteHostCommandConnection();
// Forgets what was noted (a new command starts).
void ForgetCommandSubject();

// `failureText` led by what was not built: "The connection of members 3 and 5 was not built: …", "Connection 12 was
// not built: …", or, with nothing noted, "The connection was not built: …".
std::string FailureWords(const std::string& failureText);

// `failureText` of a failure while a dialog took a picked connection's values over (Match properties), led by what
// was lost: "No values were taken from the picked connection: …". The dialog keeps the values it had.
std::string MatchPropertiesFailureWords(const std::string& failureText);

}  // namespace common
