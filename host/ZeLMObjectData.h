#pragma once
// An accessor bound to one model object or to a temporary object it creates.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMAttributeSet;

class COM_INTERFACE ZeLMObjectData : public virtual com::Object {
 public:
  virtual void Open(int32_t id) = 0;
  // Creates a temporary object of the accessor kind and binds to it; it never becomes part of the model.
  virtual void Begin() = 0;
  virtual std::shared_ptr<ZeLMAttributeSet> Attributes() = 0;
  virtual std::shared_ptr<ZeLMAttributeSet> RepAttributes(int32_t representation) = 0;
  // Writes the changes back; a temporary object is evaluated by the host.
  virtual void Commit() = 0;
  // Drops the temporary object.
  virtual void Discard() = 0;
  virtual void Close() = 0;

  void Commit(int32_t& status) {
    Commit();
    status = 0;
  }
  void Discard(int32_t& status) {
    Discard();
    status = 0;
  }
};

}  // namespace host
