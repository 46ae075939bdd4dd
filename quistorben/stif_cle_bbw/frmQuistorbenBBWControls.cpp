// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"
#include "quistorben/stiffener_dialog/StiffenerControls.h"

namespace quistorben {

common::ControlTable frmQuistorbenBBW::controlTable() {
  using K = common::ControlKind;
  static const StiffenerControlRows rows = [] {
    StiffenerControlRows r;
    r.siteOptions("Welded", false);
    r.add(kStiffenerFrameButtons);
    r.pages({{"Page1", "Stiffener"}, {"Page2", "Fit type"}, {"Page3", "Holes/Bolts"}, {"Page4", "Welds"}});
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
        {"txtWidth", K::Text, "Page1"},
        {"txtGap", K::Text, "Page1"},
        {"txtLength", K::Text, "Page1"},
        {"txtCham", K::Text, "Page1"},
        {"Label14", K::Label, "Page1", "t="},
        {"cboThick", K::Combo, "Page1"},
        {"chkDoubleSideRibs", K::Check, "Page1", "Double-sided"},
        // Fit type
        {"Image2", K::Image, "Page2"},
        {"txtGap1", K::Text, "Page2"},
        {"txtGap5", K::Text, "Page2"},
        {"txtGap4", K::Text, "Page2"},
        {"txtGap2", K::Text, "Page2"},
        {"txtGap3", K::Text, "Page2"},
        // Holes/Bolts
        {"Image3", K::Image, "Page3"},
        {"txtRowEdgeT", K::Text, "Page3"},
        {"txtRowEdgeB", K::Text, "Page3"},
        {"txtColEdgeL", K::Text, "Page3"},
        {"txtColEdgeR", K::Text, "Page3"},
        {"Label11", K::Label, "Page3", "Rows"},
        {"txtRows", K::Text, "Page3"},
        {"spnRows", K::Spin, "Page3"},
        {"Label13", K::Label, "Page3", "Hole dia."},
        {"txtHoleDiam", K::Text, "Page3"},
        {"spnHoleDiam", K::Spin, "Page3"},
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
