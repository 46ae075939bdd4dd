#pragma once
// A user coordinate system of a drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE PvexUcs : public virtual com::Object {
 public:
  virtual std::string Name() = 0;
  virtual Point3 Origin() = 0;
  // Unit axes in world coordinates.
  virtual Point3 XAxis() = 0;
  virtual Point3 YAxis() = 0;
  virtual void Delete() = 0;
};

}  // namespace host
