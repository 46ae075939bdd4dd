/*
 * Hands command numbers to the host's queue while the command is unfinished and its macro alive;
 * after Finish, PostCommand fails for good, since nothing resets finished_.
 */
#include "hostsim/ZelkCommandCookieImpl.h"
#include "hostsim/FaultInjection.h"

#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"

namespace hostsim {

void ZelkCommandCookieImpl::PostCommand(int32_t command) {
  HOSTSIM_CALL();
  if (finished_) throwFail("the command has finished");
  auto macro = macro_.lock();
  if (!macro) throwFail("the command's macro is gone");
  host_->postCommand(std::move(macro), static_cast<int16_t>(command));
}

void ZelkCommandCookieImpl::Finish() {
  HOSTSIM_CALL();
  finished_ = true;
  running_ = false;
}

}  // namespace hostsim
