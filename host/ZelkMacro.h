#pragma once
// The synchronous macro interface every macro class of a library implements.
#include <memory>

#include "platform/com/HResult.h"
#include "platform/com/Object.h"

namespace host {

class DorvApplication;
class PvexApplication;

class COM_INTERFACE ZelkMacro : public virtual com::Object {
 public:
  // Binds the host objects, runs the command to its end and releases them.
  virtual com::HResult Run(std::shared_ptr<DorvApplication> dorv, std::shared_ptr<PvexApplication> pvex) = 0;
  virtual com::HResult Activate() = 0;
};

}  // namespace host
