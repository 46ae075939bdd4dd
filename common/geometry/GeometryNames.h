#pragma once
// The host's point, vector and plane by their short names, in the shared helpers and in both libraries.
#include "common/geometry/library_namespaces.h"
#include "host/Types.h"

namespace common {

using host::Plane4;
using host::Point3;
using host::Vector3;

}  // namespace common
