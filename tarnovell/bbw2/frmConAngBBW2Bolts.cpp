// The three bolt sets: the chosen diameter and grade passed on to the set, the hole diameter kept in step with the
// bolt diameter, and the slotted-hole fields and pictures.
#include "host/ZeLMBoltDefinition.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/frmConAngBBW2Parts.h"

namespace tarnovell {

using com::checked;

namespace {

struct BoltGroup {
  std::shared_ptr<host::ZeLMBoltDefinition> bolt;
  ParamPtr diameter, hole, slotted;
  forms::ComboBox* grade;
  forms::TextBox *slotLength, *rotation;
  forms::Image *plain, *slottedImage;
};

}  // namespace

#define BBW2_BOLT_GROUP(beam)                                                                                      \
  (beam == 1   ? BoltGroup{c.FirstSlaveBolt, c.ctcboFirstBoltDiam, c.cttxtHoleDiamFirst, c.ctchkSlotFirstBeam,   \
                         cboFirstGrade, txtSlotFirstBeam, txtRotateFirstBeam, Image3, imgSlotFirstBeam}            \
   : beam == 2 ? BoltGroup{c.SecondSlaveBolt, c.ctcboSecondBoltDiam, c.cttxtHoleDiamSecond, c.ctchkSlotSecBeam,  \
                           cboSecondGrade, txtSlotSecBeam, txtRotateSecBeam, Image4, imgSlotSecBeam}             \
               : BoltGroup{c.MainBolt, c.ctcboMainBoltDiam, c.cttxtHoleDiamMain, c.ctchkSlotMainBeam, cboMainGrade, \
                           txtSlotMainBeam, txtRotateMainBeam, Image5, imgSlotMainBeam})

void frmConAngBBW2::boltDiameterChanged(int beam) {
  if (!Conn) return;
  auto& c = *Conn;
  const BoltGroup g = BBW2_BOLT_GROUP(beam);
  if (checked(g.bolt)->IsReady()) {
    g.diameter->FromControl(true);
    g.bolt->Diameter(g.diameter->NumericValue());
  }
  if (!eventsOn()) return;
  g.diameter->FromControl(true);
  const double d = g.diameter->NumericValue();
  g.hole->LowerBound(com::Variant(d), -1, -1);
  g.hole->Text(com::Variant(g.bolt->HoleDiameter(d, static_cast<int16_t>(uniPVEX.toDouble()))));
  g.hole->FromControl(false);
}

void frmConAngBBW2::gradeChanged(int beam) {
  if (!Conn) return;
  auto& c = *Conn;
  const BoltGroup g = BBW2_BOLT_GROUP(beam);
  if (checked(g.bolt)->IsReady()) g.bolt->Grade(g.grade->Text());
}

void frmConAngBBW2::slotClicked(int beam) {
  if (!Conn) return;
  auto& c = *Conn;
  const BoltGroup g = BBW2_BOLT_GROUP(beam);
  g.slotted->FromControl(true);
  const bool slotted = g.slotted->Value().toBool();
  g.plain->setVisible(!slotted);
  g.slottedImage->setVisible(slotted);
  for (forms::TextBox* box : {g.slotLength, g.rotation}) {
    box->setBackColor(slotted ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    box->setEnabled(slotted);
  }
}

#undef BBW2_BOLT_GROUP

}  // namespace tarnovell
