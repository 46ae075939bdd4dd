#pragma once
// The drawing's model space and the temporary entities a connection draws in it: lines, and regions made of closed
// loops of lines, with their Boolean, Explode and Delete.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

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
  // The size of the region's area (0 for a region the Boolean left empty).
  virtual double Area() = 0;
  void Erase() { Delete(); }
};

// A lightweight polyline: vertices x, y (the third number of each vertex is not read) in the object coordinate
// system of its "Normal", lying at its "Elevation" along that normal; "Closed" joins the last vertex to the first.
class COM_INTERFACE PvexPolyline : public virtual com::Object {
 public:
  // Properties set by name: "Normal" (an array of three numbers, not zero), "Elevation" (a number), "Closed" (a
  // Boolean). Another name or a value of the wrong kind fails and leaves the polyline as it was.
  virtual void Put(const std::string& name, const com::Variant& value) = 0;
  // Removes the polyline from the drawing; a polyline already removed fails.
  virtual void Erase() = 0;
};

class COM_INTERFACE PvexModelSpace : public virtual com::Object {
 public:
  virtual std::shared_ptr<PvexLine> AddLine(const Point3& start, const Point3& end) = 0;
  // One region per closed loop the lines form (end points exactly equal); fails when they close no loop.
  virtual std::vector<std::shared_ptr<PvexRegion>> AddRegion(const std::vector<std::shared_ptr<PvexLine>>& lines) = 0;
  // A polyline of the vertices, three numbers each (normal (0, 0, 1), elevation 0, open until "Closed" is set);
  // fails for fewer than two vertices or a count not a multiple of three.
  virtual std::shared_ptr<PvexPolyline> AddPolyline(const std::vector<double>& vertices) = 0;
  // One region per closed polyline; fails when a polyline is open, erased, or encloses no area.
  virtual std::vector<std::shared_ptr<PvexRegion>> AddRegion(
      const std::vector<std::shared_ptr<PvexPolyline>>& polylines) = 0;
  // The entities still in the drawing.
  virtual int32_t Count() = 0;
};

}  // namespace host
