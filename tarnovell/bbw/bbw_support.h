#pragma once
// Small helpers of the beam to beam web connection class: parameter truth, plane normals, the snapshot's numbers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/Types.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"

namespace tarnovell::bbw {

// A flag parameter's value as the generator tests it ("True"/"False" texts, Booleans, numbers).
inline bool isOn(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->Value().toBool(); }

inline host::Vector3 normalOf(const host::Plane4& p) { return {p[0], p[1], p[2]}; }
inline host::Vector3 negated(const host::Vector3& v) { return {-v[0], -v[1], -v[2]}; }

// The shared member-dimension snapshot as numbers (an empty entry counts as 0).
inline std::vector<double> snapshotValues(const std::array<com::Variant, 5>& dims) {
  std::vector<double> out;
  for (const com::Variant& v : dims) out.push_back(v.isEmpty() ? 0.0 : v.toDouble());
  return out;
}

// The registry's text of the "Incorrect data" error, as the command line shows it.
std::string incorrectDataText();

}  // namespace tarnovell::bbw
