#include "platform/com/HResult.h"

namespace com {

HResult HResult::fail(const ComError& e) {
  HResult r;
  r.ok_ = false;
  // A failure must never read as success at the boundary, whatever number it carried.
  r.number_ = e.number() != 0 ? e.number() : E_FAIL;
  r.description_ = e.description();
  r.source_ = e.source();
  return r;
}

HResult HResult::fail(int32_t number, std::string description) {
  return fail(ComError(number, std::move(description)));
}

ComError HResult::error() const { return ComError(number_, description_, source_); }

}  // namespace com
