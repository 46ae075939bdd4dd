#pragma once
#include "host/ZeLMRegenSession.h"

namespace hostsim {

class Host;

// One regeneration of a connection record. At most 16 passes per session: a generator that keeps asking for
// repeats stops with a failure instead of running for ever.
class ZeLMRegenSessionImpl : public host::ZeLMRegenSession {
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
};

}  // namespace hostsim
