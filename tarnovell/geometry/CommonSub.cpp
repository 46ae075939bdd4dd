/*
 * Point coordinates are copied between arrays, and a Variant array is rebuilt as doubles, with
 * each check or read that may fail on the source placed before the first write.
 */
#include "tarnovell/geometry/CommonSub.h"

namespace tarnovell::CommonSub {

void CopyPoint(const com::Variant& source, com::Variant& destination) {
  // Read all three first, so a short source leaves the destination as it was.
  const com::Variant x = source.at(0), y = source.at(1), z = source.at(2);
  com::SafeArray& d = destination.array();
  d.set(0, x);
  d.set(1, y);
  d.set(2, z);
}

void CopyPoint(const host::Point3& source, std::span<double> destination) {
  if (destination.size() < 3) throw com::ComError::subscriptOutOfRange();
  for (std::size_t i = 0; i < 3; ++i) destination[i] = source[i];
}

void ToDoubleArray(com::Variant& values) {
  const com::SafeArray& old = values.array();
  const int32_t upper = old.ubound(1);
  // Built aside because `old` refers into `values`, which may only be replaced after the last
  // read. An upper bound of 2 gives three elements.
  com::SafeArray result(com::VarType::Double, 0, upper + 1);
  for (int32_t i = 0; i <= upper; ++i) result.set(i, com::Variant(old.get(i).toDouble()));
  values = com::Variant(std::move(result));
}

}  // namespace tarnovell::CommonSub
