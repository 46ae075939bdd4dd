#pragma once
// The detailing project: design code, command-line output, id mapping, end fits.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE DorvProject : public virtual com::Object {
 public:
  virtual std::string DesignCodeName() = 0;
  // One command-line output, exactly as given; no line end added.
  virtual void PrintLine(const std::string& text) = 0;
  // A live id unchanged, −1 otherwise.
  virtual int32_t MapObjectId(int32_t id) = 0;
  virtual int32_t MapConnectionId(int32_t id) = 0;
  void MapConnectionId(int32_t id, int32_t& out) { out = MapConnectionId(id); }
  // Fits the member's end at the plane: the end moves to where the member's axis meets it (a fit owned by the
  // record being regenerated); endSelector 0 start, 1 end, −1/True the end nearer the plane.
  virtual void FitMemberEndToPlane(const Point3& point, const Point3& normal, int32_t memberId, int16_t endSelector,
                                   int32_t& result) = 0;
};

}  // namespace host
