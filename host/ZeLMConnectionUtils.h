#pragma once
// Connection helpers: rounding to the drawing's precision, the current user system, parameter exchange.
#include <cstdint>
#include <memory>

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
