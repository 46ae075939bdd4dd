/*
 * Decides whether a member may stand in a connection's place by the kind code the host's part
 * geometry gives for its id. The queries and the refusal all classify afresh through one helper,
 * so they agree on what counts as built from plates, and the refusal adds the message for the
 * user.
 */
#include "common/BuiltFromPlates.h"

#include "common/frmErrors.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"

namespace common {

namespace {

struct Classified {
  int32_t kind = -1;  // 2/3 a column built from plates or its plate, 4/5 a beam, other codes none
  int32_t record = 0;
};

Classified classify(host::ZeLMServiceFactory& env, int32_t id) {
  Classified c;
  try {
    std::shared_ptr<host::ZeLMPartGeometry> part = com::checked(env.NewPartGeometry());
    c.kind = part->LoadMember(id, c.record);
  } catch (const com::ComError&) {
    // The record may already be filled when a call throws, so the kind alone marks failure and is
    // tested before the record is used.
    c.kind = -1;
  }
  return c;
}

bool isBuiltUp(int32_t kind) { return kind >= 2 && kind <= 5; }

// Meaningful only after isBuiltUp: a failed classification, -1, would come out as Column here.
PlatesTaken builtUpKind(int32_t kind) { return kind <= 3 ? PlatesTaken::Column : PlatesTaken::Beam; }

}  // namespace

bool BuiltFromPlates(host::ZeLMServiceFactory& env, int32_t id) { return isBuiltUp(classify(env, id).kind); }

int32_t TakenBuiltUpRecord(host::ZeLMServiceFactory& env, int32_t id, PlatesTaken taken) {
  const Classified c = classify(env, id);
  if (taken == PlatesTaken::None || !isBuiltUp(c.kind) || builtUpKind(c.kind) != taken) return 0;
  return c.record;
}

std::string OtherBuiltUpKindText(const std::string& role, int32_t id, PlatesTaken taken) {
  const bool column = taken == PlatesTaken::Column;
  return "The " + role + " (member " + std::to_string(id) + ") is a " + (column ? "beam" : "column") +
         " built from plates: this connection takes a rolled section or a " + (column ? "column" : "beam") +
         " built from plates there.";
}

std::string BuiltFromPlatesText(const std::string& role, int32_t id) {
  return "The " + role + " (member " + std::to_string(id) +
         ") is built from plates: this connection is made only on a rolled section there.";
}

bool RolledOrRefuse(host::ZeLMServiceFactory& env, std::initializer_list<MemberInRole> members) {
  for (const MemberInRole& m : members) {
    const int32_t kind = classify(env, m.id).kind;
    // None equals neither result of builtUpKind, so such a place refuses kinds 2 to 5 alike; a
    // kind 4 member passes only where Beam is taken.
    if (!isBuiltUp(kind) || builtUpKind(kind) == m.takes) continue;
    frmErrors::instance()->SendStr(m.takes == PlatesTaken::None ? BuiltFromPlatesText(m.role, m.id)
                                                                : OtherBuiltUpKindText(m.role, m.id, m.takes));
    return false;
  }
  return true;
}

}  // namespace common
