#include "hostsim/ZelkCommandCookieImpl.h"

#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"

namespace hostsim {

void ZelkCommandCookieImpl::PostCommand(int32_t command) {
  if (finished_) throwFail("the command has finished");
  auto macro = macro_.lock();
  if (!macro) throwFail("the command's macro is gone");
  host_->postCommand(std::move(macro), static_cast<int16_t>(command));
}

void ZelkCommandCookieImpl::Finish() {
  finished_ = true;
  running_ = false;
}

}  // namespace hostsim
