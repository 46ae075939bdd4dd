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

// The members built from plates a place of a connection takes: where the connection reads the member through the
// part geometry (which derives a column's and a beam's frame and faces from their plates), the kind it reads there.
enum class PlatesTaken { None, Column, Beam };

// The record of the member built from plates of kind `taken` that `id` is or is a plate of, else 0: a pick of such
// a member or of one of its plates picks the member.
int32_t TakenBuiltUpRecord(host::ZeLMServiceFactory& env, int32_t id, PlatesTaken taken);

// What a refusal says of a member built from plates in a place that takes only a rolled section ("main beam").
std::string BuiltFromPlatesText(const std::string& role, int32_t id);

// What a refusal says of a member built from plates of the other kind than the place takes.
std::string OtherBuiltUpKindText(const std::string& role, int32_t id, PlatesTaken taken);

// A member of a connection, what it is to the connection ("secondary beam") and what built from plates it takes.
struct MemberInRole {
  const char* role;
  int32_t id;
  PlatesTaken takes = PlatesTaken::None;
};

// True when none of `members` is built from plates but as its place takes; else the first that is is refused
// (BuiltFromPlatesText or OtherBuiltUpKindText on the command line), the caller prompting its criteria text as its
// other refusals do.
bool RolledOrRefuse(host::ZeLMServiceFactory& env, std::initializer_list<MemberInRole> members);

}  // namespace common
