#pragma once
// The key-repeat timer of the dialogs: a hidden form holding one timer control, "Timer".
#include "platform/forms/SingleInstanceForm.h"
#include "platform/forms/Timer.h"

namespace common {

class frmTimer : public forms::SingleInstanceForm<frmTimer> {
 public:
  frmTimer();
  forms::Timer& Timer() const { return *timer_; }

 protected:
  void UserForm_Initialize() override;
  void UserForm_Terminate() override;

 private:
  forms::Timer* timer_;
};

}  // namespace common
