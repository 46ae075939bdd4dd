#pragma once
// One step of a command that either does all it set out to do or leaves the drawing as it was before it: an Apply
// or OK of a dialog, a dialog-less rebuild, a copy, a generation. The step takes a savepoint in the command's undo
// group when it starts; unless it is kept, it rolls the drawing back to it when it ends (the model through the
// host's journal, and the type defaults a failed step may have saved), so a failure half-way leaves no half-built
// record, no cleared parts and no poisoned defaults, and the command's earlier steps stay as they were.
#include <exception>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/com/ComError.h"

namespace common {

// The count of generations completed and kept (common/CommandSupport.h): a step remembers it as it starts.
uint64_t GenerationsKept() noexcept;

class CommandStep {
 public:
  // Takes the savepoint on the active drawing (`gActiveDoc`). Without a drawing or an open undo group there is
  // nothing to roll back to, and the step only runs.
  CommandStep();
  // Rolls back unless kept. Never throws.
  ~CommandStep();
  CommandStep(const CommandStep&) = delete;
  CommandStep& operator=(const CommandStep&) = delete;

  // The step did all it set out to do: what it changed stays.
  void keep() noexcept { kept_ = true; }
  // A failure passed over by a resume-next routine on the way (a host call that failed while the step went on)
  // means the step's result cannot be trusted.
  bool passedOverFailure() const noexcept { return com::PassedOverFailures() != passedAtStart_; }
  // Keeps the step, unless a failure was passed over on the way: that failure is thrown, and the step rolls back.
  void keepUnlessFailed() {
    if (passedOverFailure()) throw com::LastPassedOverFailure();
    keep();
  }
  // Rolls back now (and not again); true when the drawing was taken back.
  bool rollBack() noexcept;

 private:
  int savepoint_ = 0;
  bool kept_ = false;
  uint64_t passedAtStart_ = com::PassedOverFailures();
  uint64_t generationsAtStart_ = GenerationsKept();
};

// Runs `f` as one step: a failure it throws, leaves pending (`com::Err()`, which was clear when it started) or, with
// `passedOverFails`, passed over on the way takes the drawing back to the step's start, and then goes on to the
// caller as before (thrown again, or left pending; a failure passed over is made pending). A step that fails without an error (a refused value it reported itself) rolls back its own changes
// where it refuses.
// An error pending before the step is set aside while it runs and pending again after it, unless the step failed.
// `passedOverFails`: the step's code passes no failure over in its normal course, so one passed over is a failure.
template <class F>
void RunAsStep(F&& f, bool passedOverFails = false) {
  CommandStep step;
  std::optional<com::ComError> earlier = com::Err().take();
  std::forward<F>(f)();
  if (passedOverFails && !com::Err().pending() && step.passedOverFailure())
    com::Err().set(com::LastPassedOverFailure());
  if (com::Err().pending()) return;
  step.keep();
  if (earlier) com::Err().set(*earlier);
}

}  // namespace common
