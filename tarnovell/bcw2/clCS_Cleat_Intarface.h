#pragma once
// The interface of the two ways a cleat is made from its section: a rolled angle becomes a straight profile part, a
// flat becomes a plate folded into an angle. The cleat section generator (clCS_Cleat) holds one of them and calls it
// through this interface. Made on its own, the interface is a plain holder of its values that makes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "host/Types.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace host {
class ZeLMStructureService;
}

namespace tarnovell {

class clCS_Cleat_Intarface : public virtual com::Object {
 public:
  ~clCS_Cleat_Intarface() override = default;

  virtual double CleatHigeht() const { return cleatHigeht_; }
  virtual void CleatHigeht(double v) { cleatHigeht_ = v; }
  virtual double CleatLength() const { return cleatLength_; }
  virtual void CleatLength(double v) { cleatLength_ = v; }
  virtual double CleatRadius() const { return cleatRadius_; }
  virtual void CleatRadius(double v) { cleatRadius_ = v; }
  // The reference point of the last cleat made; a strategy answers its own, the plain interface what it was given.
  virtual com::Variant Point() { return point_; }
  virtual void Point(const com::Variant& v) { point_ = v; }
  virtual std::shared_ptr<host::ZeLMStructureService> structure() const { return struct_; }
  virtual void structure(std::shared_ptr<host::ZeLMStructureService> s) { struct_ = std::move(s); }
  virtual void SetSection(const std::string& /*SecType*/) {}
  // The id of the part made; 0 when none was.
  virtual int32_t GenerateCleat(const host::Plane4& /*MasterPlane*/, const host::Plane4& /*SlavePlane*/,
                                const host::Plane4& /*OrigenPlane*/, int32_t /*isSubPart*/,
                                const std::string& /*Material*/, const std::string& /*Family*/, int32_t /*idx*/) {
    return 0;
  }

 protected:
  double cleatHigeht_ = 0, cleatLength_ = 0, cleatRadius_ = 0;
  com::Variant point_;
  std::shared_ptr<host::ZeLMStructureService> struct_;
  std::string section_;
};

}  // namespace tarnovell
