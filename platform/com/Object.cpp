#include "platform/com/Object.h"

namespace com {

Object::~Object() = default;

}  // namespace com
