#pragma once
// Small helpers of the beam to beam web connection class: parameter truth, the snapshot's numbers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/Types.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell::bbw {

// A flag parameter's value as the generator tests it ("True"/"False" texts, Booleans, numbers).
inline bool isOn(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->Value().toBool(); }


// The shared member-dimension snapshot as numbers (an empty entry counts as 0).
inline std::vector<double> snapshotValues(const std::array<com::Variant, 5>& dims) {
  std::vector<double> out;
  for (const com::Variant& v : dims) out.push_back(v.isEmpty() ? 0.0 : v.toDouble());
  return out;
}

// The registry's text of the "Incorrect data" error, as the command line shows it.
std::string incorrectDataText();

}  // namespace tarnovell::bbw
