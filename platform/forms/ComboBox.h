#pragma once
// A combo box: a list of rows (column 0 is the text) and a text. ListIndex -1 means no row is selected. Writing
// ListIndex sets Text; writing Text selects the row whose text matches exactly (case-sensitive). A list-only combo
// (fmStyleDropDownList) refuses a text that is no row with error 380. Change fires inside the write only when the
// text really changes; Click when a row becomes selected. AddItem raises nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API ComboBox : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "ComboBox"; }

  int16_t Style() const noexcept { return style_; }
  void setStyle(int16_t style) { style_ = style; }
  bool listOnly() const noexcept { return style_ == fmStyleDropDownList; }

  int32_t ColumnCount() const noexcept { return columnCount_; }
  void setColumnCount(int32_t n) { columnCount_ = n < 1 ? 1 : n; }

  // Inserts a row (at the end, or before row `index`); the selection keeps its row. Raises nothing.
  void AddItem(const std::string& text, int32_t index = -1);
  // Removes a row (error 381 out of range); removing the selected row leaves no selection and keeps the text.
  void RemoveItem(int32_t index);
  // Empties the list; a list-only combo also loses its text (Change when it had one).
  void Clear();
  int32_t ListCount() const noexcept { return static_cast<int32_t>(rows_.size()); }
  // Text of row `row`, column `column` (error 381 out of range; a column never set is "").
  std::string List(int32_t row, int32_t column = 0) const;
  void setList(int32_t row, int32_t column, const std::string& text);
  // The whole list, column 0.
  std::vector<std::string> items() const;
  // Row of the exact text, -1 when none.
  int32_t findItem(const std::string& text) const;

  int32_t ListIndex() const noexcept { return listIndex_; }
  // -1 clears the selection and the text; other values outside the list fail with error 380.
  void setListIndex(int32_t index);

  const std::string& Text() const noexcept { return text_; }
  void setText(const std::string& text);
  com::Variant Value() const override { return com::Variant(text_); }
  void setValue(const com::Variant& v) override { setText(v.toString()); }
  // A value shown by a binding: selects the matching row; a text that is no row leaves no selection and, in a
  // list-only combo, an empty text (no error). An editable combo shows the text as it is.
  void showValue(const std::string& text);
  // The text showValue(text) leaves in the combo.
  std::string shownText(const std::string& text) const;
  // A binding's refill: the list becomes `rows` and `shown` is shown as showValue shows it, in one write. The rows
  // change without events, so no handler ever sees the emptied list or the empty text a list-only combo would pass
  // through; Change fires once, at the end, only when the final text differs from the text before, and Click only
  // when a row became selected that was not before.
  void refill(const std::vector<std::string>& rows, const std::string& shown);

  // User actions (the UI driver): choose a row by its text (error 380 when there is none), or type a text into an
  // editable combo (a list-only combo refuses typing with error 380). A row chosen always commits with AfterUpdate,
  // the row already shown as well; a text typed commits only when it changed the text.
  void userChoose(const std::string& text);
  void userReplace(const std::string& text);

  Event<> Change;
  Event<> Click;
  Event<> AfterUpdate;
  Event<int16_t&, int16_t> KeyDown;
  Event<int16_t&, int16_t> KeyUp;

 private:
  void checkRow(int32_t row) const;
  void checkUserEditable() const;
  // Sets text and selection, then raises Change (text changed) and Click (a row became selected).
  void apply(std::string text, int32_t index);
  int16_t style_ = fmStyleDropDownCombo;
  int32_t columnCount_ = 1;
  std::vector<std::vector<std::string>> rows_;
  int32_t listIndex_ = -1;
  std::string text_;
};

#pragma GCC visibility pop
}  // namespace forms
