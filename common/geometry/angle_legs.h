#pragma once
// An angle section's legs as both libraries place it: read from the host's section table here alone, so that the cleat
// types, the stiffener types and their dialogs measure the same leg of the same angle.
#include <string>
#include <tuple>

namespace host {
class ZeLMStructureService;
}  // namespace host

namespace common {

// A section's extents from its reference line in the drawing's units (+y vY, −y vPY, +z vZ, −z vPZ; a metric angle in
// an inch drawing answers in inches), its leg along y (vY + vPY) and along z (vZ + vPZ), and its type code. A cleat
// sets its leg along z on the secondary beam and its leg along y on the main member; exchanged legs (the long leg
// turned to the main member) swap them.
struct AngleLegs {
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  double y = 0, z = 0;
  int code = 0;

  double onSecondary(bool exchanged) const { return exchanged ? y : z; }
  double onMain(bool exchanged) const { return exchanged ? z : y; }
  // The four extents, then the legs on the secondary beam and on the main member, as the cleat dialogs keep them.
  std::tuple<double, double, double, double, double, double> values(bool exchanged) const {
    return {vY, vPY, vZ, vPZ, onSecondary(exchanged), onMain(exchanged)};
  }
};

// The named section's legs. An empty name is no angle (nothing is built of it): every figure 0, the table not asked.
// A name the table does not know fails.
AngleLegs AngleLegsOf(host::ZeLMStructureService& structure, const std::string& section);

}  // namespace common
