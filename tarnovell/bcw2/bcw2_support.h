#pragma once
// Small readers the BCW2 stages share: store items as points, vectors, planes and ids, parameter values as the
// stages read them, and the angle tests against π/2.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Types.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"

namespace tarnovell::bcw2 {

// The first N numbers of a store item; an item that is no array of N numbers fails (error 9 or 13).
template <std::size_t N>
std::array<double, N> itemOf(const com::Variant& v) {
  const std::vector<double> d = v.array().toDoubles();
  if (d.size() < N) throw com::ComError(com::rt::SubscriptOutOfRange);
  std::array<double, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = d[i];
  return out;
}
inline host::Vector3 vectorItem(const com::Variant& v) { return itemOf<3>(v); }
inline host::Plane4 planeItem(const com::Variant& v) { return itemOf<4>(v); }
inline int32_t idItem(const com::Variant& v) { return v.toLong(); }

// A switch or option: on only when it reads True; one that cannot be read counts as off, so no part or bolt follows
// from a value nobody set.
inline bool isOn(const std::shared_ptr<host::ZeLMParamValue>& p) {
  try {
    return com::checked(p)->Value().toBool();
  } catch (...) {
    return false;
  }
}
inline double number(const std::shared_ptr<host::ZeLMParamValue>& p) { return com::checked(p)->NumericValue(); }
inline std::string text(const std::shared_ptr<host::ZeLMParamValue>& p) {
  return com::checked(p)->Value().toString();
}

// A parameter's value as a check reads it (the stored value, or what the dialog's field shows), as a number: a text
// by its leading number, as the host reads a parameter's numeric value; nothing as 0.
inline double readNumber(const com::Variant& v) {
  if (v.isEmpty() || v.isNull()) return 0;
  if (v.isString()) return vb::Val(v.toString());
  return v.toDouble();
}

// The cleat id a position's store item holds, 0 when it holds none (the position is off or its cleat was not made).
inline int32_t cleatIdOf(clZELM_ConAngBCW2& c, int item) {
  try {
    return idItem(c.GetData(item));
  } catch (...) {
    com::Err().Clear();
    return 0;
  }
}

// Runs every builder of a stage; the first failure is kept and raised once all have run.
class FirstFailure {
 public:
  // `fallback`: the text a failure that is no COM error is kept under.
  explicit FirstFailure(const char* fallback = "bolt group failed") : fallback_(fallback) {}
  template <class F>
  void run(F&& f) {
    try {
      f();
    } catch (const com::ComError& e) {
      if (!first_) first_ = e;
    } catch (...) {
      if (!first_) first_ = com::ComError(com::E_FAIL, fallback_);
    }
  }
  void raise() {
    if (first_) throw *first_;
  }
  const std::optional<com::ComError>& first() const { return first_; }

 private:
  const char* fallback_;
  std::optional<com::ComError> first_;
};

}  // namespace tarnovell::bcw2
