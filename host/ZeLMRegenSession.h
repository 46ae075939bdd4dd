#pragma once
// One regeneration of a connection: Begin, passes, Finish.
#include <cstdint>

#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE ZeLMRegenSession : public virtual com::Object {
 public:
  // Opens the session on the record; False when the host refuses (the pass runs all the same).
  virtual bool Begin(int32_t idc, int32_t code) = 0;
  // Deletes what the record generated, empties its member list and counts a pass; a 17th pass fails.
  virtual void StartPass(int32_t idc) = 0;
  virtual void RepeatPass() = 0;
  virtual void Finish() = 0;
  virtual int32_t PassItemId(int32_t k) = 0;
};

}  // namespace host
