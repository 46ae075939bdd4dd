/*
 * Looks a section up by name in a new host catalogue and returns its kind and its sizes in model
 * units; an empty name or one the host refuses gives nothing instead of an error.
 */
#include "tarnovell/commands/AccessorTypeRanges.h"

#include "common/StoredValueChecks.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"

namespace tarnovell::accessor_ranges {

std::optional<CatalogueSection> catalogueSection(host::ZeLMServiceFactory& env, const std::string& name) {
  if (name.empty()) return std::nullopt;
  try {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = com::checked(env.NewSectionCatalogue());
    cat->SelectByName(name);
    CatalogueSection s;
    s.code = cat->SectionTypeCode();
    s.width = cat->ScaleFactor() * cat->Width();
    s.height = cat->ScaleFactor() * cat->Height();
    s.flat = common::SelectedAngleFlat(*cat);
    // foldedPlate() reads s.code and a bent plate takes s.height, so both must be set first.
    s.otherLeg = s.foldedPlate() ? s.height : common::AngleLegThicknessOf(*cat, name);
    return s;
  } catch (const com::ComError&) {
    // The host refuses a name its catalogue does not know.
    com::Err().Clear();
    return std::nullopt;
  }
}

}  // namespace tarnovell::accessor_ranges
