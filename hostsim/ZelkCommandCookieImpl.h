#pragma once
#include "host/ZelkCommandCookie.h"

namespace host {
class ZelkAMacro;
}

namespace hostsim {

class Host;

// The cookie of one asynchronous command; posted commands are queued on the host and delivered through the
// macro's RunCmd after the current call into the library has returned.
class ZelkCommandCookieImpl : public host::ZelkCommandCookie {
 public:
  ZelkCommandCookieImpl(Host* host, std::weak_ptr<host::ZelkAMacro> macro) : host_(host), macro_(std::move(macro)) {}
  void SetRunning(int16_t running) override { running_ = running != 0; }
  void RegisterChannel(const std::string& channel, int32_t /*flags*/) override { channel_ = channel; }
  void PostCommand(int32_t command) override;
  void Finish() override;

  bool running() const { return running_; }
  bool finished() const { return finished_; }
  const std::string& channel() const { return channel_; }

 private:
  Host* host_;
  // Weak: the macro holds its cookie for the length of the command; the host must not keep it alive.
  std::weak_ptr<host::ZelkAMacro> macro_;
  bool running_ = false;
  bool finished_ = false;
  std::string channel_;
};

}  // namespace hostsim
