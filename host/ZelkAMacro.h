#pragma once
// The host's asynchronous macro interface: Run starts a command that stays bound (a modeless dialog); its commands
// come back through RunCmd, and the host notifies the macro of each command's fate.
//
// The host calls the interface names; a macro class implements the prefixed names (ZelkAMacro_Run, ...), so that its
// Activate here and ZelkMacro's Activate stay two separate methods.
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
  // Command indexes posted through the cookie and handed back to RunCmd.
  static constexpr int32_t cmdApply = 1;
  static constexpr int32_t cmdOK = 2;
  static constexpr int32_t cmdDefNew = 3;

  com::HResult Activate() { return ZelkAMacro_Activate(); }
  com::HResult CmdCancelled(int32_t cmdIdx) { return ZelkAMacro_CmdCancelled(cmdIdx); }
  com::HResult CmdEnded(int32_t cmdIdx) { return ZelkAMacro_CmdEnded(cmdIdx); }
  com::HResult CmdFailed(int32_t cmdIdx) { return ZelkAMacro_CmdFailed(cmdIdx); }
  com::HResult CmdIgnored(int32_t cmdIdx) { return ZelkAMacro_CmdIgnored(cmdIdx); }
  com::HResult CmdWillStart(int32_t cmdIdx) { return ZelkAMacro_CmdWillStart(cmdIdx); }
  com::HResult Run(std::shared_ptr<ZelkCommandCookie> ObjCookie, std::shared_ptr<DorvApplication> objDorv,
                   std::shared_ptr<PvexApplication> objPvex) {
    return ZelkAMacro_Run(std::move(ObjCookie), std::move(objDorv), std::move(objPvex));
  }
  com::HResult RunCmd(int32_t cmdIdx, std::shared_ptr<DorvApplication> dorv, std::shared_ptr<PvexApplication> pvex) {
    return ZelkAMacro_RunCmd(cmdIdx, std::move(dorv), std::move(pvex));
  }

  virtual com::HResult ZelkAMacro_Activate() = 0;
  virtual com::HResult ZelkAMacro_CmdCancelled(int32_t cmdIdx) = 0;
  virtual com::HResult ZelkAMacro_CmdEnded(int32_t cmdIdx) = 0;
  virtual com::HResult ZelkAMacro_CmdFailed(int32_t cmdIdx) = 0;
  virtual com::HResult ZelkAMacro_CmdIgnored(int32_t cmdIdx) = 0;
  virtual com::HResult ZelkAMacro_CmdWillStart(int32_t cmdIdx) = 0;
  virtual com::HResult ZelkAMacro_Run(std::shared_ptr<ZelkCommandCookie> ObjCookie,
                                      std::shared_ptr<DorvApplication> objDorv,
                                      std::shared_ptr<PvexApplication> objPvex) = 0;
  // RunCmd works on the objects that Run bound; dorv and pvex are not used.
  virtual com::HResult ZelkAMacro_RunCmd(int32_t cmdIdx, std::shared_ptr<DorvApplication> dorv,
                                         std::shared_ptr<PvexApplication> pvex) = 0;
};

}  // namespace host
