// The three bolt sets: the chosen diameter and grade passed on to the set, the hole diameter kept in step with the
// bolt diameter, and the slotted-hole fields and pictures.
#include "common/DrawingUnits.h"
#include "host/ZeLMBoltDefinition.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/frmConAngBBW2Parts.h"
#include "tarnovell/dialogs/BoltSetFields.h"

namespace tarnovell {

using com::checked;

namespace {

// One beam's bolt set with the parameters and controls that belong to it. The control pointers are
// borrowed from the form, and each method below builds its group afresh and drops it on return.
struct BoltGroup {
  std::shared_ptr<host::ZeLMBoltDefinition> bolt;
  ParamPtr diameter, hole, slotted;
  forms::ComboBox* grade;
  forms::TextBox *slotLength, *rotation;
  forms::Image *plain, *slottedImage;
};

}  // namespace

// Usable only in a member of the dialog that has a reference named c to the connection, since it
// reads both. Beam 1 is the first secondary, 2 the second, and any other number gives the main
// beam.
#define BBW2_BOLT_GROUP(beam)                                                                                      \
  (beam == 1   ? BoltGroup{c.FirstSlaveBolt, c.ctcboFirstBoltDiam, c.cttxtHoleDiamFirst, c.ctchkSlotFirstBeam,   \
                         cboFirstGrade, txtSlotFirstBeam, txtRotateFirstBeam, Image3, imgSlotFirstBeam}            \
   : beam == 2 ? BoltGroup{c.SecondSlaveBolt, c.ctcboSecondBoltDiam, c.cttxtHoleDiamSecond, c.ctchkSlotSecBeam,  \
                           cboSecondGrade, txtSlotSecBeam, txtRotateSecBeam, Image4, imgSlotSecBeam}             \
               : BoltGroup{c.MainBolt, c.ctcboMainBoltDiam, c.cttxtHoleDiamMain, c.ctchkSlotMainBeam, cboMainGrade, \
                           txtSlotMainBeam, txtRotateMainBeam, Image5, imgSlotMainBeam})

// Does nothing while no connection is set, since the group is read out of it.
void frmConAngBBW2::boltDiameterChanged(int beam) {
  if (!Conn) return;
  auto& c = *Conn;
  const BoltGroup g = BBW2_BOLT_GROUP(beam);
  BoltDiameterChanged(*checked(g.bolt), *g.diameter, *g.hole, eventsOn(), common::InchesMeasurement(uniPVEX));
}

void frmConAngBBW2::gradeChanged(int beam) {
  if (!Conn) return;
  auto& c = *Conn;
  const BoltGroup g = BBW2_BOLT_GROUP(beam);
  BoltGradeChanged(*checked(g.bolt), g.grade->Text());
}

void frmConAngBBW2::slotClicked(int beam) {
  if (!Conn) return;
  auto& c = *Conn;
  const BoltGroup g = BBW2_BOLT_GROUP(beam);
  SlottedHolesClicked(*g.slotted, *g.plain, *g.slottedImage, *g.slotLength, *g.rotation);
}

// Conn must be set before the call. The hole comes from its parameter, while the slot is read from
// the controls: with the box cleared, a length of 30 left in the field counts as 0.0.
common::LineHole frmConAngBBW2::columnHole(int beam) {
  auto& c = *Conn;
  const BoltGroup g = BBW2_BOLT_GROUP(beam);
  const bool slotted = (beam == 1 ? chkSlotFirstBeam : beam == 2 ? chkSlotSecBeam : chkSlotMainBeam)->isChecked();
  return common::SlottedLineHole(g.hole->NumericValue(), slotted ? vb::Val(g.slotLength->Text()) : 0.0,
                                 vb::Val(g.rotation->Text()), true);
}

#undef BBW2_BOLT_GROUP

}  // namespace tarnovell
