// The dialog's controls as a table. Each row: name, kind, container (the form when empty), caption, shown.
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"
#include "quistorben/stiffener_dialog/StiffenerControls.h"

namespace quistorben {

common::ControlTable frmConStifAngVert::controlTable() {
  using K = common::ControlKind;
  static const StiffenerControlRows rows = [] {
    StiffenerControlRows r;
    r.add(kStiffenerFrameButtons);
    r.siteOptions("Welded", false);
    r.pages({{"Page1", "Stiffener"}, {"Page2", "Angles Location"}, {"Page3", "Holes/Bolts"}, {"Page4", "Welds"}});
    r.stiffenerPlate("Page1", "One flange");
    r.angleSection("Page1");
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
    r.add({
        {"Label11", K::Label, "Page3", "Rows"},
        {"txtRows", K::Text, "Page3"},
        {"spnRows", K::Spin, "Page3"},
        {"txtDistRows", K::Text, "Page3"},
        {"txtColEdgeL", K::Text, "Page3"},
        {"txtColEdgeR", K::Text, "Page3"},
        {"txtRowEdgeT", K::Text, "Page3"},
        {"txtRowEdgeB", K::Text, "Page3"},
        {"Label13", K::Label, "Page3", "Hole dia."},
        {"txtHoleDiam", K::Text, "Page3"},
        {"SpnHoleDiam", K::Spin, "Page3"},
    });
    r.angleWelds("Page4");
    return r;
  }();
  return rows;
}

}  // namespace quistorben
