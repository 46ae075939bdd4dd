#include "hostsim/ZeLMMdlObjectImpl.h"

#include "hostsim/Host.h"

namespace hostsim {

std::string ZeLMMdlObjectImpl::ClassName() { return host_->model().get(id_).className; }

// Highlighting is display state, not model data: recorded, never journaled.
void ZeLMMdlObjectImpl::Highlight(int16_t on) {
  host_->model().get(id_);
  host_->events.push_back((on ? "Highlight " : "Unhighlight ") + std::to_string(id_));
}

void ZeLMMdlObjectImpl::Erase() { host_->model().erase(id_); }

}  // namespace hostsim
