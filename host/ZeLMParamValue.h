#pragma once
// One connection parameter: an exact value with its kind, bounds, unit label and display precision, optionally bound
// to a dialog control. Program writes show at once in the bound control (its Change or Click runs nested inside the
// write); a take reads the control's current content back into the value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace forms {
class Control;
}

namespace host {

class COM_INTERFACE ZeLMParamValue : public virtual com::Object {
 public:
  // ---- the value ----
  // The stored value: Boolean for check and option controls, text for texts and spacing lists, else a number.
  virtual com::Variant Value() = 0;
  // The value as a number: a Boolean −1/0, a text its leading number, Empty 0.
  virtual double NumericValue() = 0;
  // The value as text ("" when empty).
  virtual com::Variant Text() = 0;
  // Stores the text as given and shows it.
  virtual void Text(const com::Variant& text) = 0;
  // Stores v exactly (a text is read as its leading number) and shows it; precision ≥ 0 becomes the display
  // precision, −1 keeps the binding's.
  virtual void SetNumericValue(const com::Variant& value, int16_t precision) = 0;

  // ---- take and show ----
  // True: take the bound control's current content into the value. False: show the value in the control again.
  virtual void FromControl(bool take) = 0;
  // Shows the value in the bound control again.
  virtual void Refresh() = 0;

  // ---- kind and flags ----
  virtual int16_t ValueType() = 0;
  // 8 holds the value as text from now on (Booleans become "True"/"False"); 5 as a number.
  virtual void ValueType(int16_t type) = 0;
  virtual void SpacingListFlag(int16_t flag) = 0;
  virtual int16_t SpacingListFlag() = 0;
  // A combo whose value is the code of its selected item.
  virtual void CodedListFlag(int16_t flag) = 0;
  virtual int16_t CodedListFlag() = 0;
  virtual void AuxFlag(int16_t flag) = 0;
  virtual int32_t ParameterId() = 0;
  virtual std::string Unit() = 0;
  virtual int16_t DisplayPrecision() = 0;
  // The bound control; null when none is bound (or its form is gone). The form owns it.
  virtual forms::Control* Control() = 0;
  // The code of the selected item of a coded combo, 0 when none is selected.
  virtual int32_t SelectedItemCode() = 0;

  // ---- bounds: checked only by IsValid and the set's Validate; writes are never clamped or refused ----
  virtual void LowerBound(const com::Variant& min, int16_t inclusive, int16_t flag) = 0;
  virtual void UpperBound(const com::Variant& max, int16_t inclusive, int16_t flag) = 0;
  virtual void ClearUpperBound() = 0;
  // The distances of a spacing list must add up to no more than w.
  virtual void SpacingBound(double w, int16_t flag1, int16_t flag2) = 0;
  // True when what a take would take parses and passes the bounds. Changes nothing.
  virtual bool IsValid(int16_t flag) = 0;

  // Splits a blank-separated list: d from index 0 (always at least element 0, 0.0 for an empty text), k the last
  // index (−1 for none). A list of more than 32768 distances, whose last index no 16-bit Integer holds, fails
  // (error 6, Overflow) and leaves both alone.
  virtual void ParseSpacingList(const com::Variant& text, std::vector<double>& distances, int16_t& lastIndex) = 0;

  // ---- other names of the same operations ----
  void HoldDisplay(bool take) { FromControl(take); }
  void UserEdited(bool take) { FromControl(take); }
  void Edited(bool take) { FromControl(take); }
  void InputFlag(bool take) { FromControl(take); }
  void ControlEdited(bool take) { FromControl(take); }
  void ReadFromControl(bool take) { FromControl(take); }
  void Modified(bool take) { FromControl(take); }
  void EditedFlag(bool take) { FromControl(take); }
  void Changed(bool take) { FromControl(take); }
  void UpdateData(int16_t flag) { FromControl(flag != 0); }
  void ListCodeFlag(int16_t flag) { CodedListFlag(flag); }
  void ListItemFlag(int16_t flag) { CodedListFlag(flag); }
  void UseItemCode(int16_t flag) { CodedListFlag(flag); }
  void UseItemCodes(int16_t flag) { CodedListFlag(flag); }
  void CodeListFlag(int16_t flag) { CodedListFlag(flag); }
  void WeldTypeFlag(int16_t flag) { CodedListFlag(flag); }
  void ItemCodeList(int16_t flag) { CodedListFlag(flag); }
  int32_t ParamId() { return ParameterId(); }
  int32_t Id() { return ParameterId(); }
  forms::Control* BoundControl() { return Control(); }
  void RefreshList() { Refresh(); }
};

}  // namespace host
