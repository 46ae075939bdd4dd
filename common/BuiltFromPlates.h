#pragma once
// Members built from plates (a welded column or beam the host keeps as a record of its plates) where a connection
// takes only a rolled section. Such a member answers the frame and face queries as a rolled one does, but the host's
// fits, copes and attribute reads of a rolled section fail on it, part-way through a build: every road that builds
// (Create's picks, Update, Generate, Copy, a multiple copy, Modify's OK) refuses it up front, naming the member, so
// the user hears what is wrong with it and not a host failure.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace host {
class ZeLMServiceFactory;
}

namespace common {

// Whether `id` is a member built from plates or one of its plates, as the host's part geometry classifies it. An id
// the host cannot classify is none: the checks that follow refuse it for what it is.
bool BuiltFromPlates(host::ZeLMServiceFactory& env, int32_t id);

// What a refusal says of a member built from plates in a place that takes only a rolled section ("main beam").
std::string BuiltFromPlatesText(const std::string& role, int32_t id);

// A member of a connection and what it is to the connection ("secondary beam").
struct MemberInRole {
  const char* role;
  int32_t id;
};

// True when none of `members` is built from plates; else the first that is is refused: BuiltFromPlatesText on the
// command line, the caller prompting its criteria text as its other refusals do.
bool RolledOrRefuse(host::ZeLMServiceFactory& env, std::initializer_list<MemberInRole> members);

}  // namespace common
