#pragma once
#include <memory>

#include "host/ZeLMRegenSession.h"

namespace hostsim {

class Host;

// One regeneration of a connection record. At most 16 passes per session: a generator that keeps asking for
// repeats stops with a failure instead of running for ever.
//
// A pass starts from the record as it stood at Begin: StartPass on the begun record deletes what was made for it
// since Begin (parts, bolt groups, welds, machinings, fits and extensions). A StartPass before Begin (or on another
// record) deletes everything the record generated: the regeneration starts from the members' design geometry.
class ZeLMRegenSessionImpl : public host::ZeLMRegenSession,
                             public std::enable_shared_from_this<ZeLMRegenSessionImpl> {
 public:
  static constexpr int kMaxPasses = 16;
  explicit ZeLMRegenSessionImpl(Host& host) : host_(host) {}

  bool Begin(int32_t idc, int32_t code) override;
  void StartPass(int32_t idc) override;
  void RepeatPass() override { ++repeats_; }
  void Finish() override;
  int32_t PassItemId(int32_t k) override;

  // The record whose objects the session collects while begun (0 when none).
  int32_t connectionId() const { return begun_ ? idc_ : 0; }
  bool begun() const { return begun_; }
  bool finished() const { return finished_; }
  int32_t code() const { return code_; }
  int passes() const { return passes_; }
  int repeats() const { return repeats_; }

  // Test switch: the next n Begins answer False (the session is opened all the same).
  int refuseNextBegins = 0;

 private:
  Host& host_;
  int32_t idc_ = 0;
  int32_t code_ = 0;
  bool begun_ = false;
  bool finished_ = false;
  int passes_ = 0;
  int repeats_ = 0;
  // The model's last object id and machining serial at Begin: what came later was made by this regeneration.
  int32_t beginLastId_ = 0;
  uint64_t beginSerial_ = 0;
};

}  // namespace hostsim
