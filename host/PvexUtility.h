#pragma once
// The command-line utility of a drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE PvexUtility : public virtual com::Object {
 public:
  // Writes the text on the command line exactly as given; no line end is added.
  virtual void Prompt(const std::string& text) = 0;
  // from/to: 0 world, 1 the active UCS; displacement True: the point is a direction (turned, not moved).
  virtual Point3 TranslateCoordinates(const Point3& point, int16_t from, int16_t to, int16_t displacement) = 0;
  // The same with code 4 on either side: the object coordinate system of `normal` (the system a polyline of that
  // normal reads its vertices in).
  virtual Point3 TranslateCoordinates(const Point3& point, int16_t from, int16_t to, int16_t displacement,
                                      const Vector3& normal) = 0;
  void TranslateCoordinates(const Point3& point, int16_t from, int16_t to, int16_t displacement, Point3& out) {
    out = TranslateCoordinates(point, from, to, displacement);
  }
};

}  // namespace host
