/*
 * Creates the timer control with its form and holds gTimerLoaded at -1 while loaded, 0 afterwards.
 */
#include "common/frmTimer.h"

#include "common/CommonState.h"

namespace common {

frmTimer::frmTimer() : SingleInstanceForm("frmTimer") {
  setCaption("Form1");
  timer_ = add<forms::Timer>("Timer");
}

void frmTimer::UserForm_Initialize() { gTimerLoaded = -1; }

void frmTimer::UserForm_Terminate() { gTimerLoaded = 0; }

}  // namespace common
