#include "platform/forms/ComboBox.h"

#include "platform/com/ComError.h"

namespace forms {

namespace {
com::ComError badIndex() { return com::ComError(381, "Could not get the List property. Invalid property array index."); }
}  // namespace

void ComboBox::checkRow(int32_t row) const {
  if (row < 0 || row >= ListCount()) throw badIndex();
}

void ComboBox::AddItem(const std::string& text, int32_t index) {
  if (index == -1) {
    rows_.push_back({text});
    return;
  }
  if (index < 0 || index > ListCount()) throw badIndex();
  rows_.insert(rows_.begin() + index, std::vector<std::string>{text});
  if (listIndex_ >= index) ++listIndex_;
}

void ComboBox::RemoveItem(int32_t index) {
  checkRow(index);
  rows_.erase(rows_.begin() + index);
  if (index == listIndex_)
    listIndex_ = -1;
  else if (index < listIndex_)
    --listIndex_;
}

void ComboBox::Clear() {
  rows_.clear();
  listIndex_ = -1;
  if (listOnly() && !text_.empty()) {
    text_.clear();
    raise(Change);
  }
}

std::string ComboBox::List(int32_t row, int32_t column) const {
  checkRow(row);
  if (column < 0) throw badIndex();
  const auto& r = rows_[row];
  return column < static_cast<int32_t>(r.size()) ? r[column] : std::string();
}

void ComboBox::setList(int32_t row, int32_t column, const std::string& text) {
  checkRow(row);
  if (column < 0) throw badIndex();
  auto& r = rows_[row];
  if (column >= static_cast<int32_t>(r.size())) r.resize(column + 1);
  r[column] = text;
}

std::vector<std::string> ComboBox::items() const {
  std::vector<std::string> out;
  out.reserve(rows_.size());
  for (const auto& r : rows_) out.push_back(r[0]);
  return out;
}

int32_t ComboBox::findItem(const std::string& text) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i][0] == text) return static_cast<int32_t>(i);
  return -1;
}

void ComboBox::apply(std::string text, int32_t index) {
  const bool textChanged = text != text_;
  const bool selected = index >= 0 && index != listIndex_;
  text_ = std::move(text);
  listIndex_ = index;
  if (textChanged) raise(Change);
  if (selected) raise(Click);
}

void ComboBox::setListIndex(int32_t index) {
  if (index < -1 || index >= ListCount()) throw com::ComError::invalidPropertyValue();
  if (index == -1)
    apply(std::string(), -1);
  else
    apply(rows_[index][0], index);
}

void ComboBox::setText(const std::string& text) {
  const int32_t index = findItem(text);
  if (index < 0 && listOnly() && !text.empty()) throw com::ComError::invalidPropertyValue();
  apply(text, index);
}

void ComboBox::showValue(const std::string& text) { apply(shownText(text), findItem(text)); }

std::string ComboBox::shownText(const std::string& text) const {
  return findItem(text) >= 0 || !listOnly() ? text : std::string();
}

void ComboBox::refill(const std::vector<std::string>& rows, const std::string& shown) {
  rows_.clear();
  rows_.reserve(rows.size());
  for (const auto& r : rows) rows_.push_back({r});
  // The text stays as it was until the value is shown; the selection it has in the new list is the one the show
  // compares against, so a row that stays selected raises no Click.
  listIndex_ = findItem(text_);
  showValue(shown);
}

void ComboBox::checkUserEditable() const {
  if (!Enabled() || Locked()) throw com::ComError::invalidPropertyValue();
}

void ComboBox::userChoose(const std::string& text) {
  checkUserEditable();
  const int32_t index = findItem(text);
  if (index < 0) throw com::ComError::invalidPropertyValue();
  SetFocus();
  apply(text, index);
  // A row picked commits, even the row shown: the pick is the user's act (a figure the dialog proposed for the list
  // becomes the user's), though Change and Click stay silent for a text and row that did not change.
  raise(AfterUpdate);
}

void ComboBox::userReplace(const std::string& text) {
  checkUserEditable();
  if (listOnly()) throw com::ComError::invalidPropertyValue();
  SetFocus();
  const std::string before = text_;
  int16_t code = text.empty() ? vbKeyDelete : static_cast<int16_t>(static_cast<unsigned char>(text.front()));
  const int16_t shift = 0;
  raise(KeyDown, code, shift);
  apply(text, findItem(text));
  raise(KeyUp, code, shift);
  if (text_ != before) raise(AfterUpdate);
}

}  // namespace forms
