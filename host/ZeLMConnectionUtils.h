#pragma once
// Connection helpers: rounding to the drawing's precision, the current user system, parameter exchange.
#include <cstdint>
#include <memory>
#include <string>

#include "host/Types.h"
#include "platform/com/Object.h"

namespace host {

class ZeLMCoordSystem;
class ZeLMStructureService;

class COM_INTERFACE ZeLMConnectionUtils : public virtual com::Object {
 public:
  // Rounds half to even to n decimals.
  virtual double Round(double value, int16_t decimals, int16_t flag) = 0;
  // A length rounded half to even to the drawing's length precision.
  virtual double ToModelLength(double value, int32_t reserved, int16_t flag) = 0;
  // Decimals of model lengths: 0 millimetres, 2 inches.
  virtual int16_t LengthPrecision() = 0;
  // The user coordinate system active in the drawing.
  virtual void CurrentUcs(std::shared_ptr<ZeLMCoordSystem>& ucs) = 0;
  // dir −1: the set takes the values stored with the connection; 0: the set is stored with it. Returns the set
  // the caller keeps from then on.
  virtual com::ObjectPtr ExchangeParameters(int32_t& idc, com::ObjectPtr& set, int16_t dir) = 0;
  // Hands the helpers a structure service to work with; the stand-in's helpers need none (no effect).
  virtual void SetStructureService(std::shared_ptr<ZeLMStructureService> service) = 0;

  // ---- stiffener plates in a main beam's web ----
  // The point where the secondary member's axis (extended) meets the middle plane of the main member's web; the two
  // selectors are accepted as 2. Parallel members fail.
  virtual void ConnectionOrigin(int32_t mainId, int32_t secondaryId, int16_t selector, Point3& point,
                                int16_t selector2) = 0;
  // A rectangular plate of the record in the main member's web, the origin and normal given in the main member's
  // frame: one face on the plane through `origin` normal to `normal`, the thickness behind it; from the inner face
  // of the upper flange down by `length` (0: to the inner face of the lower flange); the width from the web face
  // towards the record's secondary member. Side code 10 writes the id into slotA, 11 into slotB; a live plate of
  // the record already in that slot is replaced. Shape, chamfer and offset are kept with the plate.
  virtual void CreateStiffenerPlate(int32_t mainId, int32_t idc, int16_t sideCode, const Point3& origin,
                                    const Vector3& normal, const std::string& shape, double length, double width,
                                    double thickness, const std::string& material, int32_t& slotA, int32_t& slotB,
                                    double chamfer, double offset, int32_t reserved) = 0;

  // Other names.
  void ToModelLength(double value, int32_t reserved, int16_t flag, double& out) {
    out = ToModelLength(value, reserved, flag);
  }
  std::shared_ptr<ZeLMCoordSystem> ActiveUcs() {
    std::shared_ptr<ZeLMCoordSystem> u;
    CurrentUcs(u);
    return u;
  }
};

}  // namespace host
