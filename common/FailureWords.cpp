#include "common/FailureWords.h"

#include <memory>
#include <utility>

#include "common/CommonState.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"

namespace common {

namespace {

struct CommandSubject {
  int32_t connection = 0;
  std::vector<int32_t> members;
  bool fromHostCommand = false;
};
thread_local CommandSubject tSubject;

// "3", "3 and 5", "3, 5 and 7".
std::string listed(const std::vector<int32_t>& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) out += i + 1 == ids.size() ? " and " : ", ";
    out += std::to_string(ids[i]);
  }
  return out;
}

std::string membersWord(const std::vector<int32_t>& ids) {
  return (ids.size() == 1 ? "member " : "members ") + listed(ids);
}

// The members of the host's command connection as the failure is worded: the members an Update rebuilds on, or a
// copy was to be built on (the connection it names is the copy's source, not what was not built). A host that cannot
// answer leaves the list as far as it answered: the words must never cost the report itself.
CommandSubject hostCommandSubject() {
  CommandSubject s;
  try {
    std::shared_ptr<host::ZeLMCommandConnection> cc = com::checked(com::checked(gMacroEnv)->CommandConnection());
    // A command names at most a main member and a few secondary members; the list ends where the host has none.
    for (int32_t i = 0; i < 8; ++i) s.members.push_back(cc->MemberId(i));
  } catch (...) {
  }
  return s;
}

}  // namespace

void NoteCommandMembers(std::vector<int32_t> members) {
  tSubject = {};
  tSubject.members = std::move(members);
}

void NoteCommandConnection(int32_t connection) {
  tSubject = {};
  tSubject.connection = connection;
}

void NoteHostCommandConnection() {
  tSubject = {};
  tSubject.fromHostCommand = true;
}

void ForgetCommandSubject() { tSubject = {}; }

std::string FailureWords(const std::string& failureText) {
  const CommandSubject s = tSubject.fromHostCommand ? hostCommandSubject() : tSubject;
  std::string subject;
  if (s.connection > 0) {
    subject = "Connection " + std::to_string(s.connection);
    if (!s.members.empty()) subject += " (" + membersWord(s.members) + ")";
  } else if (!s.members.empty()) {
    subject = "The connection of " + membersWord(s.members);
  } else {
    subject = "The connection";
  }
  return subject + " was not built: " + failureText;
}

std::string MatchPropertiesFailureWords(const std::string& failureText) {
  return "No values were taken from the picked connection: " + failureText;
}

}  // namespace common
