#pragma once
// A text field. Writing Text (or Value) raises Change inside the write, only when the text really changes. The UI
// driver types into it as a user: KeyDown before the text changes, Change, KeyUp, then AfterUpdate when it commits.
#include <cstdint>
#include <string>

#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API TextBox : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "TextBox"; }

  const std::string& Text() const noexcept { return text_; }
  void setText(std::string text);
  // Value is the text; a written value is shown as Basic's text of it (Null fails with error 94).
  com::Variant Value() const override { return com::Variant(text_); }
  void setValue(const com::Variant& v) override { setText(v.toString()); }

  int32_t SelStart() const noexcept { return selStart_; }
  int32_t SelLength() const noexcept { return selLength_; }
  // Both are kept inside the text, as the field would (a negative value fails with error 380).
  void setSelStart(int32_t v);
  void setSelLength(int32_t v);
  std::string SelText() const;
  int32_t MaxLength() const noexcept { return maxLength_; }
  void setMaxLength(int32_t v) { maxLength_ = v < 0 ? 0 : v; }

  // User actions, as the UI driver performs them (a disabled or locked field refuses them with error 380).
  // Replaces the whole text as one edit: KeyDown of the first key, Change, KeyUp, AfterUpdate (when it changed).
  void userReplace(const std::string& text);
  // Types the characters one by one at the end: per key KeyDown, KeyPress (zeroed KeyAscii drops it), Change, KeyUp;
  // then AfterUpdate when the text changed.
  void userType(const std::string& chars);
  // A key that types nothing (arrows, Return, Escape, Delete...): KeyDown then KeyUp.
  void userKey(int16_t keyCode, int16_t shift = 0);

  Event<> Change;
  Event<> AfterUpdate;
  Event<int16_t&, int16_t> KeyDown;  // KeyCode, Shift
  Event<int16_t&, int16_t> KeyUp;
  Event<int16_t&> KeyPress;          // KeyAscii

 private:
  void checkUserEditable() const;
  void commit(const std::string& before);
  std::string text_;
  int32_t selStart_ = 0;
  int32_t selLength_ = 0;
  int32_t maxLength_ = 0;
};

// The key code a character is typed with (letters by their capital, digits, '.' and '-' by their keypad keys).
int16_t keyCodeOf(char c);
// Whether a key pressed in a text field edits its text (a character, Delete, Backspace), even where the text comes out
// as it was; moving, leaving and the modifier and function keys do not.
bool keyEditsText(int16_t keyCode);

#pragma GCC visibility pop
}  // namespace forms
