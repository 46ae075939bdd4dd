/*
 * Picks one of two ascending lists, both built on first use and then shared by reference between
 * callers.
 */
#include "hostsim/PlateCatalogue.h"

namespace hostsim::plate_catalogue {

const std::vector<double>& thicknesses(bool metric) {
  static const std::vector<double> mm{5, 6, 8, 10, 12, 15, 20, 25, 30};
  static const std::vector<double> in{0.1875, 0.25, 0.3125, 0.375, 0.5, 0.625, 0.75, 1.0};
  return metric ? mm : in;
}

}  // namespace hostsim::plate_catalogue
