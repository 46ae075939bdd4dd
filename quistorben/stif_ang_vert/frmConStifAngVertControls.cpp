// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"
#include "quistorben/stiffener_dialog/StiffenerControls.h"

namespace quistorben {

// Describes the dialog's controls as data: shared stiffener-dialog helpers supply the common
// groups, and literal rows add the angle's location and reversal. The constructor passes the table
// to buildControls, then looks controls up by these names, so a renamed row needs its lookup
// renamed too.
common::ControlTable frmConStifAngVert::controlTable() {
  using K = common::ControlKind;
  // Built once, on the first call, and reused by later dialogs, so nothing that depends on one
  // dialog's state belongs in it.
  static const StiffenerControlRows rows = [] {
    StiffenerControlRows r;
    r.add(kStiffenerFrameButtons);
    r.siteOptions("Welded", false);
    // ShowTab shows or hides the bolt page by index 2, counted from zero, so Page3 has to stay
    // third.
    r.pages({{"Page1", "Stiffener"}, {"Page2", "Angles Location"}, {"Page3", "Holes/Bolts"}, {"Page4", "Welds"}});
    r.stiffenerPlate("Page1", "One flange");
    r.angleSection("Page1");
    // Image7 starts shown and Image6 hidden to match a cleared chkReverse; chkReverse_Click swaps
    // them.
    r.add({
        // Angles Location
        {"Frame2", K::Frame, "Page2", "Location"},
        {"optLeft", K::Option, "Frame2", "Left"},
        {"optCenter", K::Option, "Frame2", "Center"},
        {"optRight", K::Option, "Frame2", "Right"},
        {"optOffset", K::Option, "Frame2", "Offset"},
        {"txtOffVal", K::Text, "Page2"},
        {"chkReverse", K::Check, "Page2", "Reverse"},
        {"Image6", K::Image, "Page2", nullptr, false},
        {"Image7", K::Image, "Page2"},
    });
    r.boltFrame("Page3");
    r.boltCount("Page3", "Rows");
    r.each(K::Text, "Page3", {"txtDistRows", "txtColEdgeL", "txtColEdgeR", "txtRowEdgeT", "txtRowEdgeB"});
    // The spin button's name is passed in because the constructor looks it up to wire the hole
    // diameter steps.
    r.holeDiameter("Page3", "SpnHoleDiam");
    r.angleWelds("Page4");
    return r;
  }();
  return rows;
}

}  // namespace quistorben
