#pragma once
// The asynchronous macro interface a library's Create/Modify class implements; the host starts the command with
// Run and answers posted commands through RunCmd.
#include <cstdint>
#include <memory>

#include "platform/com/HResult.h"
#include "platform/com/Object.h"

namespace host {

class DorvApplication;
class PvexApplication;
class ZelkCommandCookie;

class COM_INTERFACE ZelkAMacro : public virtual com::Object {
 public:
  virtual com::HResult Run(std::shared_ptr<ZelkCommandCookie> cookie, std::shared_ptr<DorvApplication> dorv,
                           std::shared_ptr<PvexApplication> pvex) = 0;
  // A command posted through the cookie: 1 Apply, 2 OK, 3 Define new.
  virtual com::HResult RunCmd(int16_t cmdIdx, std::shared_ptr<DorvApplication> dorv,
                              std::shared_ptr<PvexApplication> pvex) = 0;
  virtual com::HResult Activate() = 0;
  virtual com::HResult CmdWillStart(int16_t cmdIdx) = 0;
  virtual com::HResult CmdEnded(int16_t cmdIdx) = 0;
  virtual com::HResult CmdFailed(int16_t cmdIdx) = 0;
  virtual com::HResult CmdCancelled(int16_t cmdIdx) = 0;
  virtual com::HResult CmdIgnored(int16_t cmdIdx) = 0;
};

}  // namespace host
