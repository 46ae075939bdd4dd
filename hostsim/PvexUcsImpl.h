/*
 * Declares a coordinate system and the collection that creates and counts them. The collection
 * shares ownership of each system with its callers, and deleting a system only marks it, so
 * pointers already handed out go on working.
 */
#pragma once
#include <string>

#include "host/PvexUcs.h"
#include "host/PvexUserCoordinateSystems.h"

namespace hostsim {

class Host;

// A user coordinate system: origin and two unit axes (world).
class PvexUcsImpl : public host::PvexUcs {
 public:
  // Takes the axes as they come; the caller must pass unit vectors at right angles, or toLocal
  // will not undo toWorld.
  PvexUcsImpl(std::string name, const host::Point3& o, const host::Point3& x, const host::Point3& y)
      : name_(std::move(name)), origin_(o), x_(x), y_(y) {}
  std::string Name() override { return name_; }
  host::Point3 Origin() override { return origin_; }
  host::Point3 XAxis() override { return x_; }
  host::Point3 YAxis() override { return y_; }
  void Delete() override { deleted_ = true; }
  bool deleted() const { return deleted_; }
  host::Point3 toWorld(const host::Point3& p, bool direction) const;
  host::Point3 toLocal(const host::Point3& p, bool direction) const;

 private:
  std::string name_;
  host::Point3 origin_, x_, y_;
  bool deleted_ = false;
};

class PvexUserCoordinateSystemsImpl : public host::PvexUserCoordinateSystems {
 public:
  std::shared_ptr<host::PvexUcs> Add(const host::Point3& origin, const host::Point3& xAxisPoint,
                                     const host::Point3& yAxisPoint, const std::string& name) override;
  int32_t Count() override;

 private:
  // Deleted systems stay in the list, and Count skips them.
  std::vector<std::shared_ptr<PvexUcsImpl>> items_;
};

}  // namespace hostsim
