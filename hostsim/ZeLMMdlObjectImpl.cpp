#include "hostsim/ZeLMMdlObjectImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

std::string ZeLMMdlObjectImpl::ClassName() { HOSTSIM_CALL(); return host_->model().get(id_).className; }

// Highlighting is display state, not model data: recorded, never journaled.
void ZeLMMdlObjectImpl::Highlight(int16_t on) {
  HOSTSIM_CALL();
  host_->model().get(id_);
  host_->events.push_back((on ? "Highlight " : "Unhighlight ") + std::to_string(id_));
  host_->notify("[highlight " + std::to_string(id_) + (on ? " on]" : " off]"));
}

void ZeLMMdlObjectImpl::Erase() { HOSTSIM_CALL(); host_->model().erase(id_); }

}  // namespace hostsim
