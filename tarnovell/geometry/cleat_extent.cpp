#include "tarnovell/geometry/cleat_extent.h"

#include <cmath>

#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"

namespace tarnovell {

using com::checked;

std::optional<double> BentPlateWidth(const std::shared_ptr<host::ZeLMServiceFactory>& env,
                                     const std::string& section) {
  if (section.empty()) return std::nullopt;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(env)->NewSectionCatalogue());
  cat->SelectByName(section);
  if (!IsBentPlateCode(cat->SectionTypeCode())) return std::nullopt;
  return cat->ScaleFactor() * cat->Width();
}

double CleatExtent(const std::shared_ptr<host::ZeLMServiceFactory>& env, const std::string& section, double length) {
  return BentPlateWidth(env, section).value_or(length);
}

AngleLegs AngleLegsOf(host::ZeLMStructureService& structure, const std::string& section, bool exchanged) {
  host::Point3 lower{}, upper{};
  structure.SectionExtents(section, lower, upper);
  AngleLegs legs;
  legs.vY = upper[1];
  legs.vPY = std::abs(lower[1]);
  legs.vZ = upper[2];
  legs.vPZ = std::abs(lower[2]);
  const double y = legs.vY + legs.vPY, z = legs.vZ + legs.vPZ;
  legs.secondary = exchanged ? y : z;
  legs.main = exchanged ? z : y;
  return legs;
}

}  // namespace tarnovell
