#pragma once
// Root of every object that crosses a library boundary: host objects, forms, macro classes.
//
// The libraries are built with hidden symbol visibility. Classes whose type identity must be shared between the host
// and a library (for dynamic_cast, std::dynamic_pointer_cast and catch clauses) are marked COM_API so their type
// information keeps default visibility inside our own code.
#include <memory>

#define COM_API __attribute__((visibility("default")))
#define COM_INTERFACE COM_API
#define COM_EXPORT extern "C" __attribute__((visibility("default")))

namespace com {

class COM_API Object {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object();
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace com
