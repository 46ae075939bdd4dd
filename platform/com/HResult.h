#pragma once
// The result handed to the host at the macro interface: success, or a failure with its number and description.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/com/ComError.h"

namespace com {

class COM_API HResult {
 public:
  HResult() = default;  // success
  static HResult ok() { return HResult(); }
  static HResult fail(const ComError& e);
  static HResult fail(int32_t number, std::string description);

  bool succeeded() const noexcept { return ok_; }
  bool failed() const noexcept { return !ok_; }
  // 0 on success; the failure's number (an HRESULT or a classic run-time number) otherwise.
  int32_t number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }
  const std::string& source() const noexcept { return source_; }
  ComError error() const;

 private:
  bool ok_ = true;
  int32_t number_ = 0;
  std::string description_;
  std::string source_;
};

// Runs f at the interface boundary: a thrown failure becomes a failed HResult with its description. f may return
// void (success) or an HResult.
template <class F>
HResult guardHResult(F&& f) {
  try {
    if constexpr (std::is_same_v<decltype(std::forward<F>(f)()), void>) {
      std::forward<F>(f)();
      return HResult::ok();
    } else {
      return std::forward<F>(f)();
    }
  } catch (...) {
    return HResult::fail(ComError::fromException(std::current_exception()));
  }
}

}  // namespace com
