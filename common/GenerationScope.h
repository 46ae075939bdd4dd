#pragma once
// The busy pointer and the regeneration session of one generation: the pointer shows the hourglass while a
// generator runs, and a session that was begun is finished, however the generator ends (a failing host call
// included), so no session is left open and no pointer left busy. A generation that ends by a failure (an exception
// leaving the scope) is taken back whole, and so is one the generator refuses part-way (`rollBack`): a failed
// regeneration never leaves a half-built record, nor an existing one cleared of its parts.
#include <exception>
#include <memory>

#include "common/CommandStep.h"
#include "common/CommandSupport.h"

#include "host/ZeLMRegenSession.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"

namespace common {

class GenerationScope {
 public:
  GenerationScope() : failures_(std::uncaught_exceptions()) {
    forms::Screen::setMousePointer(forms::fmMousePointerHourGlass);
  }
  ~GenerationScope() {
    if (std::uncaught_exceptions() > failures_) rollBack();
    if (!rolledBack_) CountKeptGeneration();
    step_.keep();
    try {
      if (session && begun) session->Finish();
    } catch (...) {
    }
    forms::Screen::setMousePointer(forms::fmMousePointerDefault);
  }
  GenerationScope(const GenerationScope&) = delete;
  GenerationScope& operator=(const GenerationScope&) = delete;

  // The generator refuses to go on: what it did so far is taken back.
  void rollBack() {
    step_.rollBack();
    rolledBack_ = true;
  }

  std::shared_ptr<host::ZeLMRegenSession> session;
  bool begun = false;

 private:
  CommandStep step_;
  int failures_;
  bool rolledBack_ = false;
};

}  // namespace common
