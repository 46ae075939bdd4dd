/*
 * Records main window activations in the host: both methods raise one shared counter, and
 * activating by handle also logs an event, such as "ActivateWindow 42" for handle 42.
 */
#pragma once
#include "host/DorvMainWindow.h"
#include "hostsim/Host.h"

namespace hostsim {

// The main window: activations are counted.
class DorvMainWindowImpl : public host::DorvMainWindow {
 public:
  explicit DorvMainWindowImpl(Host* host) : host_(host) {}
  void Activate() override { ++host_->mainWindowActivations; }
  void ActivateWindow(int32_t hwnd) override {
    ++host_->mainWindowActivations;
    host_->events.push_back("ActivateWindow " + std::to_string(hwnd));
  }

 private:
  Host* host_;
};

}  // namespace hostsim
