/*
 * Looks a section up in the catalogue and measures a cleat by its scaled width if it is a bent
 * plate, otherwise by the length the caller gave.
 */
#include "tarnovell/geometry/cleat_extent.h"

#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"

namespace tarnovell {

using com::checked;

std::optional<double> BentPlateWidth(const std::shared_ptr<host::ZeLMServiceFactory>& env,
                                     const std::string& section) {
  // Comes before env is touched, so an empty name needs no factory.
  if (section.empty()) return std::nullopt;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(env)->NewSectionCatalogue());
  cat->SelectByName(section);
  if (!IsBentPlateCode(cat->SectionTypeCode())) return std::nullopt;
  return cat->ScaleFactor() * cat->Width();
}

double CleatExtent(const std::shared_ptr<host::ZeLMServiceFactory>& env, const std::string& section, double length) {
  return BentPlateWidth(env, section).value_or(length);
}

}  // namespace tarnovell
