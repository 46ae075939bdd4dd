#pragma once
// The host's angle calculator for a column and a beam framing into it: the beam's angle against the column and three
// tests the host makes of the pair (a True test means the pair cannot be served).
#include <memory>

#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMPartGeometry;

class COM_INTERFACE ZeLMAngleCalculator : public virtual com::Object {
 public:
  // Binds the calculator to the column and the beam (member objects bound to member ids); `status` is not read.
  virtual void Setup(const std::shared_ptr<ZeLMPartGeometry>& column, const std::shared_ptr<ZeLMPartGeometry>& beam,
                     com::Variant& status) = 0;
  // The acute angle, in the plane normal to the column's axis, between the beam's axis and the column web's normal
  // (radians, 0 for a beam square to the web). Fails when not set up.
  virtual double Angle() = 0;
  virtual void TestA(bool& result) = 0;
  virtual void TestB(bool& result) = 0;
  virtual void TestC(bool& result) = 0;
};

}  // namespace host
