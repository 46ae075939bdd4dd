#pragma once
// The host's standard plate thicknesses per unit system, which the interaction service offers a dialog.
#include <vector>

namespace hostsim::plate_catalogue {

// Millimetres (5 ... 30) for a metric drawing, inches (3/16 ... 1) for an inch one.
const std::vector<double>& thicknesses(bool metric);

}  // namespace hostsim::plate_catalogue
