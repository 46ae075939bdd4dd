#pragma once
// The drawing's model space: temporary lines, polylines and regions, kept apart from the model (no undo, no ids).
#include <memory>
#include <vector>

#include "host/PvexModelSpace.h"

namespace hostsim {

class Host;

class PvexModelSpaceImpl : public host::PvexModelSpace, public std::enable_shared_from_this<PvexModelSpaceImpl> {
 public:
  explicit PvexModelSpaceImpl(Host* host) : host_(host) {}
  std::shared_ptr<host::PvexLine> AddLine(const host::Point3& start, const host::Point3& end) override;
  std::vector<std::shared_ptr<host::PvexRegion>> AddRegion(
      const std::vector<std::shared_ptr<host::PvexLine>>& lines) override;
  std::shared_ptr<host::PvexPolyline> AddPolyline(const std::vector<double>& vertices) override;
  std::vector<std::shared_ptr<host::PvexRegion>> AddRegion(
      const std::vector<std::shared_ptr<host::PvexPolyline>>& polylines) override;
  int32_t Count() override;

  // Entities report their coming and going.
  void added();
  void removed();

 private:
  Host* host_;
};

}  // namespace hostsim
