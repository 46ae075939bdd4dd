#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/ZeLMParamValue.h"
#include "hostsim/ControlAccess.h"

namespace hostsim {

// One parameter value. What it holds is exact; precision only shapes what its control shows.
class ZeLMParamValueImpl final : public host::ZeLMParamValue {
 public:
  com::Variant Value() override { return value_; }
  double NumericValue() override;
  com::Variant Text() override;
  void Text(const com::Variant& text) override;
  void SetNumericValue(const com::Variant& value, int16_t precision) override;
  void FromControl(bool take) override;
  void Refresh() override { show(); }
  int16_t ValueType() override { return valueType_; }
  void ValueType(int16_t type) override;
  void SpacingListFlag(int16_t flag) override { spacingList_ = flag != 0; }
  int16_t SpacingListFlag() override { return spacingList_ ? -1 : 0; }
  void CodedListFlag(int16_t flag) override { codedList_ = flag != 0; }
  int16_t CodedListFlag() override { return codedList_ ? -1 : 0; }
  void AuxFlag(int16_t flag) override { auxFlag_ = flag != 0; }
  int32_t ParameterId() override { return id_; }
  std::string Unit() override { return unit_; }
  int16_t DisplayPrecision() override { return displayPrecision_; }
  // The precision its binding gave (−1: general format; also for a value never bound).
  int16_t bindingPrecision() const { return bindingPrecision_; }
  forms::Control* Control() override { return control_.get(); }
  int32_t SelectedItemCode() override;
  void LowerBound(const com::Variant& min, int16_t inclusive, int16_t flag) override;
  void UpperBound(const com::Variant& max, int16_t inclusive, int16_t flag) override;
  void ClearUpperBound() override { upper_.reset(); }
  void SpacingBound(double w, int16_t flag1, int16_t flag2) override;
  bool IsValid(int16_t flag) override;
  void ParseSpacingList(const com::Variant& text, std::vector<double>& distances, int16_t& lastIndex) override;

  // ---- used by the parameter sets and the connection store ----
  // Dialog-less registration: id, unit and the default; shown when a control happens to be bound.
  void registerAs(const com::Variant& defaultValue, const std::string& unit, int32_t id);
  // Binding: id, unit, precision, the control, then the value, shown at once.
  void bind(forms::Control* control, const com::Variant& value, const std::string& unit,
            int32_t id, int16_t precision, bool numberIsLength);
  // A stored connection's value (Modify's own set, the set Match properties copies): stored as it is and shown. It
  // keeps its exact figure through a take while its control still shows it and no other write has changed it.
  void write(const com::Variant& value);
  // The control's content into the value (nothing without a control): a changed content always; an unchanged one
  // too unless the value is a stored connection's, so a value shown rounded is taken as the box shows it.
  void take();
  // The value into the control (nothing without a control).
  void show();
  // What Value() answers, without a copy.
  const com::Variant& value() const { return value_; }
  bool numberIsLength() const { return numberIsLength_; }
  bool auxFlag() const { return auxFlag_; }

  // The text a value is shown as at a display precision (−1 general format).
  static std::string displayText(const com::Variant& value, int16_t precision);

 private:
  struct Bound {
    double limit;
    bool inclusive;
  };
  // What the value would hold after taking `content`, as the kind of this value reads it.
  com::Variant fromContent(const com::Variant& content) const;
  // Whether the control's content differs from what this value's last show left in it (typed by the user, written
  // by code, or never shown by this value).
  bool controlChanged(const forms::Control& control) const;
  // What a take would leave in the value.
  com::Variant taken() const;
  // Whether a take reads an unchanged control back: a text or editable combo box showing the value's text, unless the
  // value is a stored connection's. Flags and coded lists show the value exactly; a list that cannot show the value
  // shows "" and keeps it.
  bool readsBackUnchanged(const forms::Control& control) const;
  // Whether a value read back from an unchanged control is the value as held.
  bool sameAsShown(const com::Variant& read) const;
  // A program write of `v`: a write that changes the value ends its standing as a stored connection's value.
  void programWrite(const com::Variant& v);
  // A value as this value's type holds it (type 8: text; type 5: number).
  com::Variant normalized(const com::Variant& v) const;
  // value_ := normalized(v).
  void assign(const com::Variant& v);
  bool isValidValue(const com::Variant& candidate) const;
  bool inBounds(double x) const;

  com::Variant value_;
  int32_t id_ = 0;
  std::string unit_;
  int16_t displayPrecision_ = -1;
  int16_t bindingPrecision_ = -1;
  int16_t valueType_ = 0;
  bool spacingList_ = false;
  bool codedList_ = false;
  bool auxFlag_ = false;
  bool numberIsLength_ = true;
  // Set by a numeric default or a numeric write: a take must then give a complete number to be valid.
  bool numeric_ = false;
  std::optional<Bound> lower_;
  std::optional<Bound> upper_;
  std::optional<double> spacingBound_;
  control_access::ControlRef control_;
  // The content key of the control as this value's last show left it; none before the first show.
  control_access::ContentKey shown_;
  // The value is the one a stored connection holds, and no write or edit has changed it since.
  bool fromStoredConnection_ = false;
};

}  // namespace hostsim
