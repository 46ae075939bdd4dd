// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"
#include "quistorben/stiffener_dialog/StiffenerControls.h"

namespace quistorben {

// Supplies the table from which the form's constructor builds its controls, mixing row sets shared
// by the stiffener dialogs with this dialog's own rows. Pages and frames are added before the
// controls that name them as container. The names must match those the constructor looks up.
common::ControlTable frmConStifAngHor::controlTable() {
  using K = common::ControlKind;
  // The lambda runs once, on the first call; later calls reuse the same rows.
  static const StiffenerControlRows rows = [] {
    StiffenerControlRows r;
    r.add(kStiffenerFrameButtons);
    r.siteOptions("Welded to stiffener", true);
    r.pages({{"Page1", "Stiffener"}, {"Page2", "Holes/Bolts"}, {"Page3", "Welds"}});
    r.stiffenerPlate("Page1", "One flanges");
    r.add({
        {"Frame2", K::Frame, "Page1", " "},
        {"optLeft", K::Option, "Frame2", "Left"},
        {"optRight", K::Option, "Frame2", "Right"},
    });
    r.angleSection("Page1");
    r.boltFrame("Page2");
    r.boltCount("Page2", "Columns");
    r.each(K::Text, "Page2", {"txtDistColumns", "txtColEdgeL", "txtColEdgeR", "txtRowEdgeT", "txtRowEdgeB"});
    r.holeDiameter("Page2", "spnHoleDiam");
    r.add({
        {"Image3", K::Image, "Page2"},
    });
    r.angleWelds("Page3");
    r.add({{"Image4", K::Image, "Page3"}});
    return r;
  }();
  return rows;
}

}  // namespace quistorben
