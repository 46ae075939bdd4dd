#pragma once
// The drawing's model space and the temporary entities a connection draws in it: lines, and regions made of closed
// loops of lines, with their Boolean, Explode and Delete.
#include <cstdint>
#include <memory>
#include <vector>

#include "host/Types.h"
#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE PvexLine : public virtual com::Object {
 public:
  virtual Point3 StartPoint() = 0;
  virtual Point3 EndPoint() = 0;
  // Removes the line from the drawing; a line already removed fails.
  virtual void Erase() = 0;
  void Delete() { Erase(); }
};

class COM_INTERFACE PvexRegion : public virtual com::Object {
 public:
  // op 1: this region becomes the common area of the two (coplanar) regions; `other` is consumed.
  virtual void Boolean(int16_t op, std::shared_ptr<PvexRegion> other) = 0;
  // New lines along the region's boundary; the region stays.
  virtual std::vector<std::shared_ptr<PvexLine>> Explode() = 0;
  // Removes the region from the drawing; a region already removed fails.
  virtual void Delete() = 0;
};

class COM_INTERFACE PvexModelSpace : public virtual com::Object {
 public:
  virtual std::shared_ptr<PvexLine> AddLine(const Point3& start, const Point3& end) = 0;
  // One region per closed loop the lines form (end points exactly equal); fails when they close no loop.
  virtual std::vector<std::shared_ptr<PvexRegion>> AddRegion(const std::vector<std::shared_ptr<PvexLine>>& lines) = 0;
  // The entities still in the drawing.
  virtual int32_t Count() = 0;
};

}  // namespace host
