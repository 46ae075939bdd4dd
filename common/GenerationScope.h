#pragma once
// The busy pointer and the regeneration session of one generation: the pointer shows the hourglass while a
// generator runs, and a session that was begun is finished, however the generator ends (a failing host call
// included), so no session is left open and no pointer left busy.
#include <memory>

#include "host/ZeLMRegenSession.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"

namespace common {

class GenerationScope {
 public:
  GenerationScope() { forms::Screen::setMousePointer(forms::fmMousePointerHourGlass); }
  ~GenerationScope() {
    try {
      if (session && begun) session->Finish();
    } catch (...) {
    }
    forms::Screen::setMousePointer(forms::fmMousePointerDefault);
  }
  GenerationScope(const GenerationScope&) = delete;
  GenerationScope& operator=(const GenerationScope&) = delete;

  std::shared_ptr<host::ZeLMRegenSession> session;
  bool begun = false;
};

}  // namespace common
