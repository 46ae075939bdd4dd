/*
 * Carries what the user sets in the bolt controls over to the bolt set and the dependent fields.
 * Values pass through parameter objects: FromControl(true) reads the control into the parameter,
 * FromControl(false) shows the parameter in its control. Nothing is kept between calls, so the
 * caller supplies the objects and flags.
 */
#include "tarnovell/dialogs/BoltSetFields.h"

#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/Constants.h"
#include "tarnovell/dialogs/DialogSupport.h"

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
  // The bound moves before the value, so the new hole is set against the new bolt: metric with d =
  // 20 gives a lower bound of 20, then the value HoleDiameter(20, 1).
  hole.LowerBound(com::Variant(d), -1, -1);
  hole.SetNumericValue(com::Variant(bolt.HoleDiameter(d, imperial ? 0 : 1)), -1);
  hole.FromControl(false);
}

com::Variant BoltComboCodes(std::initializer_list<int16_t> codes) {
  std::vector<com::Variant> out;
  for (int16_t n : codes) out.emplace_back(n);
  return com::Variant(com::SafeArray::ofVariants(out));
}

void BoltGradeChanged(host::ZeLMBoltDefinition& bolt, const std::string& grade) {
  if (bolt.IsBound()) bolt.Grade(grade);
}

void SlottedHolesClicked(host::ZeLMParamValue& flag, forms::Image& plain, forms::Image& slotted,
                         forms::TextBox& length, forms::TextBox& rotation, host::ZeLMParamValue* sharedWith) {
  com::ResumeNext rn;
  auto isOn = [&rn](host::ZeLMParamValue& p) {
    bool on = false;
    rn([&] {
      p.FromControl(true);
      const com::Variant v = p.Value();
      // A text value counts as on unless it is exactly "False"; a read that fails leaves the box
      // counted as off.
      on = v.isString() ? v.toString() != "False" : v.toBool();
    });
    return on;
  };
  const bool on = isOn(flag);
  if (on || !sharedWith || !isOn(*sharedWith)) {
    rn([&] { plain.setVisible(!on); });
    rn([&] { slotted.setVisible(on); });
  }
  for (forms::TextBox* box : {&length, &rotation}) rn([&] { dialogs::SetLook(*box, on); });
}

void RewriteThroughField(host::ZeLMParamValue& value, forms::TextBox& field) {
  // The text is taken before the field is emptied, so the emptying cannot change what is set back.
  const std::string text = vb::CStr(value.NumericValue());
  field.setText("");
  value.SetNumericValue(com::Variant(text), -1);
  value.FromControl(false);
}

}  // namespace tarnovell
