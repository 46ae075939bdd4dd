#pragma once
// The user coordinate systems of a drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class PvexUcs;

class COM_INTERFACE PvexUserCoordinateSystems : public virtual com::Object {
 public:
  // A UCS with its origin at `origin`, x towards xAxisPoint, y in the plane towards yAxisPoint.
  virtual std::shared_ptr<PvexUcs> Add(const Point3& origin, const Point3& xAxisPoint, const Point3& yAxisPoint,
                                       const std::string& name) = 0;
  virtual int32_t Count() = 0;
};

}  // namespace host
