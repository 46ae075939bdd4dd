#pragma once
// The host's synchronous macro interface: the host creates a macro object per command and calls Run.
//
// The host calls the interface names (Run, Activate); a macro class implements them under the prefixed names
// (ZelkMacro_Run, ZelkMacro_Activate), so that a class implementing this interface and ZelkAMacro can give each
// interface's Activate its own behaviour.
#include <memory>

#include "platform/com/HResult.h"
#include "platform/com/Object.h"

namespace host {

class DorvApplication;
class PvexApplication;

class COM_INTERFACE ZelkMacro : public virtual com::Object {
 public:
  // Runs the command to its end (a dialog, if any, is modal).
  com::HResult Run(std::shared_ptr<DorvApplication> objDorv, std::shared_ptr<PvexApplication> objPvex) {
    return ZelkMacro_Run(std::move(objDorv), std::move(objPvex));
  }
  com::HResult Activate() { return ZelkMacro_Activate(); }

  virtual com::HResult ZelkMacro_Run(std::shared_ptr<DorvApplication> objDorv,
                                     std::shared_ptr<PvexApplication> objPvex) = 0;
  virtual com::HResult ZelkMacro_Activate() = 0;
};

}  // namespace host
