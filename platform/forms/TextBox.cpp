/*
 * Gives code and a simulated user one way to change the text, setText, which raises Change. The
 * user methods wrap it in key events and compare the text before and after to decide on
 * AfterUpdate, so a handler that restores the old text leaves nothing to commit.
 */
#include "platform/forms/TextBox.h"

#include <cctype>

#include "platform/com/ComError.h"

namespace forms {

int16_t keyCodeOf(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return static_cast<int16_t>(std::toupper(u));
  if (c == '.') return vbKeyDecimal;
  if (c == '-') return vbKeySubtract;
  return static_cast<int16_t>(u);
}

bool keyEditsText(int16_t keyCode) {
  if (keyCode == vbKeyTab || keyCode == vbKeyReturn || keyCode == vbKeyEscape) return false;
  if (keyCode >= vbKeyShift && keyCode <= 20) return false;            // Shift, Control, Alt, Pause, Caps Lock
  if (keyCode >= vbKeyPageUp && keyCode <= vbKeyDown) return false;   // paging, End, Home, the arrows
  if (keyCode >= 112 && keyCode <= 135) return false;                 // the function keys
  return true;
}

void TextBox::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The caret goes to the end and the selection is cleared before Change, so handlers never see a
  // selection reaching past the new text.
  selStart_ = static_cast<int32_t>(text_.size());
  selLength_ = 0;
  raise(Change);
}

void TextBox::setSelStart(int32_t v) {
  if (v < 0) throw com::ComError::invalidPropertyValue();
  const auto len = static_cast<int32_t>(text_.size());
  selStart_ = v > len ? len : v;
  // In "hello" with 3 characters selected, moving the start to 4 cuts the length to 1.
  if (selStart_ + selLength_ > len) selLength_ = len - selStart_;
}

void TextBox::setSelLength(int32_t v) {
  if (v < 0) throw com::ComError::invalidPropertyValue();
  const auto len = static_cast<int32_t>(text_.size());
  selLength_ = selStart_ + v > len ? len - selStart_ : v;
}

std::string TextBox::SelText() const { return text_.substr(selStart_, selLength_); }

void TextBox::checkUserEditable() const {
  if (!Enabled() || Locked()) throw com::ComError::invalidPropertyValue();
}

void TextBox::commit(const std::string& before) {
  if (text_ != before) raise(AfterUpdate);
}

void TextBox::userReplace(const std::string& text) {
  checkUserEditable();
  SetFocus();
  const std::string before = text_;
  // Handlers get this variable by reference, so a code changed in KeyDown is what KeyUp receives.
  int16_t code = text.empty() ? vbKeyDelete : keyCodeOf(text.front());
  const int16_t shift = 0;
  raise(KeyDown, code, shift);
  setText(text);
  raise(KeyUp, code, shift);
  commit(before);
}

void TextBox::userType(const std::string& chars) {
  checkUserEditable();
  SetFocus();
  const std::string before = text_;
  for (char c : chars) {
    int16_t code = keyCodeOf(c);
    const int16_t shift = std::isupper(static_cast<unsigned char>(c)) ? fmShiftMask : 0;
    raise(KeyDown, code, shift);
    int16_t ascii = static_cast<unsigned char>(c);
    raise(KeyPress, ascii);
    // Read after KeyDown and KeyPress, whose handlers may have changed the text. 0 means no limit;
    // in a full field the key events still fire but the character is dropped.
    const bool room = maxLength_ == 0 || static_cast<int32_t>(text_.size()) < maxLength_;
    // Uses the value KeyPress left: a handler turning 97 into 65 makes a typed "a" appear as "A".
    if (ascii != 0 && room) setText(text_ + static_cast<char>(ascii));
    raise(KeyUp, code, shift);
  }
  commit(before);
}

void TextBox::userKey(int16_t keyCode, int16_t shift) {
  if (!Enabled()) throw com::ComError::invalidPropertyValue();
  SetFocus();
  const std::string before = text_;
  raise(KeyDown, keyCode, shift);
  // Tested after KeyDown, so a handler that zeroes the code stops the deletion. A locked field
  // still gets the key events but keeps its text.
  if (keyCode == vbKeyBack && !Locked() && !text_.empty()) setText(text_.substr(0, text_.size() - 1));
  raise(KeyUp, keyCode, shift);
  commit(before);
}

}  // namespace forms
