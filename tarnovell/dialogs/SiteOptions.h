#pragma once
// The site connection of the Tarnovell cleat dialogs (bolted, welded to the column, welded to the beam, welded to
// both) and what the user sees of it: the bolt and weld pages, and the weld fields by the cleats that are on.
#include <cstdint>

#include "platform/forms/Forms.h"

namespace tarnovell::dialogs {

enum class SiteOption { None, Bolted, WeldedToMain, WeldedToSecondary, WeldedBoth };

// The first of the four option buttons that is on, in this order; None when none is.
SiteOption ChosenSiteOption(const forms::OptionButton& bolted, const forms::OptionButton& weldedToColumn,
                            const forms::OptionButton& weldedToBeam, const forms::OptionButton& weldedBoth);

// The four pages from `firstPage` on: beam-web bolts, beam-flange bolts, column bolts, welds. A bolt page shows while
// its cleats are on and its leg is bolted, the weld page while a leg is welded; with no cleat on none of them shows.
// With no option chosen only the no-cleat rule applies. Each page is enabled exactly when it is shown.
void ShowSitePages(forms::MultiPage& pages, int32_t firstPage, SiteOption option, bool web, bool flange);

// The weld fields, a type list and a thickness per weld: web cleats to the beam and to the column, flange cleats to
// the beam and to the column.
struct WeldFields {
  forms::Control *webBeamType, *webBeamThickness, *flangeBeamType, *flangeBeamThickness;
  forms::Control *webColumnType, *webColumnThickness, *flangeColumnType, *flangeColumnThickness;
};

// A weld pair is on while its leg is welded and its cleats are on; with no option chosen they keep their looks. The
// material list is on while some cleat is.
void SetWeldFieldLooks(const WeldFields& welds, forms::Control& material, SiteOption option, bool web, bool flange);

}  // namespace tarnovell::dialogs
