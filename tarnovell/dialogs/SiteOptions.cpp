/*
 * Turns the site option buttons into one value and shows the dialog state that follows from it.
 * The chosen option, together with the web and flange flags, decides which bolt and weld pages
 * appear and which weld fields are on. Both display functions work from their arguments alone, so
 * they need calling again whenever the option or a cleat flag changes.
 */
#include "tarnovell/dialogs/SiteOptions.h"

#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell::dialogs {

SiteOption ChosenSiteOption(const forms::OptionButton& bolted, const forms::OptionButton& weldedToColumn,
                            const forms::OptionButton& weldedToBeam, const forms::OptionButton& weldedBoth) {
  if (bolted.isSelected()) return SiteOption::Bolted;
  if (weldedToColumn.isSelected()) return SiteOption::WeldedToMain;
  if (weldedToBeam.isSelected()) return SiteOption::WeldedToSecondary;
  if (weldedBoth.isSelected()) return SiteOption::WeldedBoth;
  return SiteOption::None;
}

void ShowSitePages(forms::MultiPage& pages, int32_t firstPage, SiteOption option, bool web, bool flange) {
  auto show = [&](bool beamWeb, bool beamFlange, bool column, bool welds) {
    const bool shown[4] = {beamWeb, beamFlange, column, welds};
    for (int32_t i = 0; i < 4; ++i) {
      forms::Page& p = pages.Pages(firstPage + i);
      p.setEnabled(shown[i]);
      p.setVisible(shown[i]);
    }
  };
  // A welded leg loses its bolt page: welded to the main member, the beam pages still follow their
  // cleats. Bolted with web only shows the first and third pages.
  switch (option) {
    case SiteOption::Bolted: show(web, flange, true, false); break;
    case SiteOption::WeldedToMain: show(web, flange, false, true); break;
    case SiteOption::WeldedToSecondary: show(false, false, true, true); break;
    case SiteOption::WeldedBoth: show(false, false, false, true); break;
    case SiteOption::None: break;
  }
  // Must come after the switch, which turns on the column or weld page without looking at the
  // cleats.
  if (!web && !flange) show(false, false, false, false);
}

void SetWeldFieldLooks(const WeldFields& welds, forms::Control& material, SiteOption option, bool web, bool flange) {
  // With an option chosen all eight pointers are dereferenced, so none may be null. Example:
  // WeldedToSecondary with web only turns on the web-to-beam pair and turns the other three off.
  if (option != SiteOption::None) {
    const bool toBeam = option == SiteOption::WeldedToSecondary || option == SiteOption::WeldedBoth;
    const bool toColumn = option == SiteOption::WeldedToMain || option == SiteOption::WeldedBoth;
    auto pair = [](forms::Control* type, forms::Control* thickness, bool on) {
      SetLook(*type, on);
      SetLook(*thickness, on);
    };
    pair(welds.webBeamType, welds.webBeamThickness, toBeam && web);
    pair(welds.flangeBeamType, welds.flangeBeamThickness, toBeam && flange);
    pair(welds.webColumnType, welds.webColumnThickness, toColumn && web);
    pair(welds.flangeColumnType, welds.flangeColumnThickness, toColumn && flange);
  }
  // Outside the condition, so the material list follows the cleats even when no option is chosen.
  SetLook(material, web || flange);
}

}  // namespace tarnovell::dialogs
