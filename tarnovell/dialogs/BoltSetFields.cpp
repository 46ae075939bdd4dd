#include "tarnovell/dialogs/BoltSetFields.h"

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "platform/forms/Constants.h"

namespace tarnovell {

void BoltDiameterChanged(host::ZeLMBoltDefinition& bolt, host::ZeLMParamValue& diameter, host::ZeLMParamValue& hole,
                         bool eventsOn, bool imperial) {
  if (bolt.IsBound()) {
    diameter.FromControl(true);
    bolt.Diameter(diameter.NumericValue());
  }
  if (!eventsOn) return;
  diameter.FromControl(true);
  const double d = diameter.NumericValue();
  hole.LowerBound(com::Variant(d), -1, -1);
  hole.SetNumericValue(com::Variant(bolt.HoleDiameter(d, imperial ? 0 : 1)), -1);
  hole.FromControl(false);
}

void BoltGradeChanged(host::ZeLMBoltDefinition& bolt, const std::string& grade) {
  if (bolt.IsBound()) bolt.Grade(grade);
}

void SlottedHolesClicked(host::ZeLMParamValue& flag, forms::Image& plain, forms::Image& slotted,
                         forms::TextBox& length, forms::TextBox& rotation) {
  flag.FromControl(true);
  const com::Variant v = flag.Value();
  const bool on = v.isString() ? v.toString() != "False" : v.toBool();
  plain.setVisible(!on);
  slotted.setVisible(on);
  for (forms::TextBox* box : {&length, &rotation}) {
    box->setEnabled(on);
    box->setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
  }
}

}  // namespace tarnovell
