// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"
#include "quistorben/stiffener_dialog/StiffenerControls.h"

namespace quistorben {

// Builds the dialog's controls as one list of rows and returns it. The shared stiffener rows (site
// options, frame buttons, bolt count, hole diameter) are mixed with rows written out here, page by
// page. Control names are the link to the rest of the dialog: the binding table looks controls up
// by these strings, so a rename has to be made in both places.
common::ControlTable frmQuistorbenBBW::controlTable() {
  using K = common::ControlKind;
  // The lambda runs on the first call only; later calls reuse the same rows.
  static const StiffenerControlRows rows = [] {
    StiffenerControlRows r;
    r.siteOptions("Welded", false);
    r.add(kStiffenerFrameButtons);
    r.pages({{"Page1", "Stiffener"}, {"Page2", "Fit type"}, {"Page3", "Holes/Bolts"}, {"Page4", "Welds"}});
    // Image1 starts shown because it is the single-sided, both-flanges picture;
    // ShowStiffenerPicture later switches between the four. A nullptr caption only fills the place
    // before the shown flag.
    r.add({
        // Stiffener: four pictures at one place, one shown at a time.
        {"imgOneFlangeDoubleSide", K::Image, "Page1", nullptr, false},
        {"imgBothFlangeDoubleSide", K::Image, "Page1", nullptr, false},
        {"Image1", K::Image, "Page1"},
        {"Image5", K::Image, "Page1", nullptr, false},
        {"Label1", K::Label, "Page1", "Material"},
        {"cboMaterial", K::Combo, "Page1"},
        {"optBothFlan", K::Option, "Page1", "Both flanges"},
        {"optOneFlan", K::Option, "Page1", "One flanges"},
    });
    // txtGap and Page2's txtGap3 carry the same gap: the change handler of each writes the other.
    r.each(K::Text, "Page1", {"txtWidth", "txtGap", "txtLength", "txtCham"});
    r.add({
        {"Label14", K::Label, "Page1", "t="},
        {"cboThick", K::Combo, "Page1"},
        {"chkDoubleSideRibs", K::Check, "Page1", "Double-sided"},
        // Fit type
        {"Image2", K::Image, "Page2"},
    });
    r.each(K::Text, "Page2", {"txtGap1", "txtGap5", "txtGap4", "txtGap2", "txtGap3"});
    r.add({
        // Holes/Bolts
        {"Image3", K::Image, "Page3"},
    });
    r.each(K::Text, "Page3", {"txtRowEdgeT", "txtRowEdgeB", "txtColEdgeL", "txtColEdgeR"});
    r.boltCount("Page3", "Rows");
    r.holeDiameter("Page3", "spnHoleDiam");
    // txtBoltData stays hidden but is still bound; its value is passed to BindCombos when the
    // dialog opens.
    r.add({
        {"txtDistRows", K::Text, "Page3"},
        {"fraBolts", K::Frame, "Page3", "Bolts"},
        {"lblDiameter", K::Label, "fraBolts", "Bolt diam."},
        {"cboBoltDiam", K::Combo, "fraBolts"},
        {"lblGrade", K::Label, "fraBolts", "Grade"},
        {"cboGrade", K::Combo, "fraBolts"},
        {"txtBoltData", K::Text, "fraBolts", nullptr, false},
        {"btnSettings", K::Button, "fraBolts", "Settings"},
        // Welds
        {"Image4", K::Image, "Page4"},
        {"cboWeldMain", K::Combo, "Page4"},
        {"txtWeldMain", K::Text, "Page4"},
        {"cboWeldSec", K::Combo, "Page4"},
        {"txtWeldSec", K::Text, "Page4"},
    });
    return r;
  }();
  return rows;
}

}  // namespace quistorben
