#pragma once
// The connection's geometry store: 38 numbered items describing the joint (axes, centre, part ids, angles, face
// planes, cleat ids). The member analysis makes a new store and appends items 1 to 30 in order; the cleat creation
// appends or replaces items 31 to 38. Items are addressed by position only.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/com/Variant.h"

namespace tarnovell {

// The item numbers, as clients of the library address them.
enum class eData : int32_t {
  VectXColumn = 1,
  VectYColumn,
  VectZColumn,
  VectXFirstBeam,
  VectYFirstBeam,
  VectZFirstBeam,
  VectXSecondBeam,
  VectYSecondBeam,
  VectZSecondBeam,
  VectXGlobal,
  VectYGlobal,
  VectZGlobal,
  PointCenter,
  IDColumnPlate,
  IDFirstUp,
  IDFirstCenter,
  IDFirstBot,
  IDSecondUp,
  IDSecondCenter,
  IDSecondBot,
  AngXYplnYColumnXBeam1,
  AngZYplnYColumnXBeam1,
  AngXYplnYColumnXBeam2,
  AngZYplnYColumnXBeam2,
  PlaneUpBeam1,
  PlaneLowBeam1,
  PlaneUpBeam2,
  PlaneLowBeam2,
  PlaneBeam1Column,
  PlaneBeam2Column,
  IDLeftBeam1Cleat,
  IDRightBeam1Cleat,
  IDTopBeam1Cleat,
  IDBotBeam1Cleat,
  IDLeftBeam2Cleat,
  IDRightBeam2Cleat,
  IDTopBeam2Cleat,
  IDBotBeam2Cleat,
};

class BCW2GeometryStore {
 public:
  // A copy of item num; Empty when the store does not exist or holds fewer items. Never fails.
  com::Variant get(int32_t num) const {
    if (!items_ || num < 1 || static_cast<std::size_t>(num) > items_->size()) return {};
    return (*items_)[static_cast<std::size_t>(num) - 1];
  }
  // Appends when the store holds fewer than n items, else replaces item n in place. Makes the store when needed.
  void set(const com::Variant& value, int32_t n) {
    if (!items_) items_.emplace();
    if (n < 1) return;
    if (items_->size() < static_cast<std::size_t>(n))
      items_->push_back(value);
    else
      (*items_)[static_cast<std::size_t>(n) - 1] = value;
  }
  // A new, empty store (each member analysis starts with one).
  void reset() { items_.emplace(); }
  // Appends the next item of the member analysis.
  void append(const com::Variant& value) {
    if (!items_) items_.emplace();
    items_->push_back(value);
  }
  bool exists() const { return items_.has_value(); }
  std::size_t size() const { return items_ ? items_->size() : 0; }

 private:
  std::optional<std::vector<com::Variant>> items_;
};

}  // namespace tarnovell
