#pragma once
// A figure a dialog proposes from the members and the user's other choices (the least angle gap that keeps an angle
// out of a web on a secondary beam turned in plan): proposed as the dialog opens a new connection, and proposed again
// whenever what it depends on changes, for as long as the user has not typed into its field and the field still shows
// the figure proposed last. Typing is the user's act: a figure typed, even to the one shown, is the user's; so is one
// that Match properties or a template brought (the field then shows another figure). It stays, and Apply and OK judge
// it. A stored connection opened by Modify shows the figure it was built with, which is the user's as well.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/ComboBox.h"
#include "platform/forms/SpinButton.h"
#include "platform/forms/TextBox.h"

namespace common {

// Whether the user typed into any of a few fields: a key that edits a field's text (`forms::keyEditsText`) counts,
// whatever text it leaves, and so does a press of a spin button that steps one of them (the user's arrows, whether
// or not the value moves), or a row of a list chosen by the user; the dialog's own writes never do.
class TypedFields {
 public:
  TypedFields() = default;
  TypedFields(const TypedFields&) = delete;
  TypedFields& operator=(const TypedFields&) = delete;
  ~TypedFields() {
    for (auto& [field, id] : watched_) field->KeyDown.unsubscribe(id);
    for (auto& [list, ids] : lists_) {
      list->KeyDown.unsubscribe(ids.first);
      list->AfterUpdate.unsubscribe(ids.second);
    }
    for (auto& [spin, ids] : spins_) {
      spin->SpinUp.unsubscribe(ids.first);
      spin->SpinDown.unsubscribe(ids.second);
    }
  }

  // Watches `field` (once, however often it is asked) from now on.
  void watch(forms::TextBox& field) {
    for (const auto& w : watched_)
      if (w.first == &field) return;
    const int32_t id = field.KeyDown.subscribe([this](int16_t& keyCode, int16_t) {
      if (forms::keyEditsText(keyCode)) typed_ = true;
    });
    watched_.emplace_back(&field, id);
  }
  // Watches a list (once, however often it is asked): a row the user chooses, the row shown as well (its AfterUpdate,
  // which the dialog's own writes never raise), or a key that edits its text.
  void watch(forms::ComboBox& list) {
    for (const auto& w : lists_)
      if (w.first == &list) return;
    const int32_t key = list.KeyDown.subscribe([this](int16_t& keyCode, int16_t) {
      if (forms::keyEditsText(keyCode)) typed_ = true;
    });
    const int32_t chosen = list.AfterUpdate.subscribe([this] { typed_ = true; });
    lists_.emplace_back(&list, std::make_pair(key, chosen));
  }
  // Watches the spin button that steps a watched field (once, however often it is asked).
  void watch(forms::SpinButton& spin) {
    for (const auto& w : spins_)
      if (w.first == &spin) return;
    const int32_t up = spin.SpinUp.subscribe([this] { typed_ = true; });
    const int32_t down = spin.SpinDown.subscribe([this] { typed_ = true; });
    spins_.emplace_back(&spin, std::make_pair(up, down));
  }
  bool typed() const { return typed_; }
  // The fields hold the user's figures (brought by Match properties), or the dialog's again (a new proposal laid).
  void setTyped(bool typed) { typed_ = typed; }

 private:
  bool typed_ = false;
  std::vector<std::pair<forms::TextBox*, int32_t>> watched_;
  std::vector<std::pair<forms::SpinButton*, std::pair<int32_t, int32_t>>> spins_;
  std::vector<std::pair<forms::ComboBox*, std::pair<int32_t, int32_t>>> lists_;
};

class ProposedFigure {
 public:
  // The field (a text box, or a list whose row the dialog chooses) shows the dialog's proposal (the opening of a new
  // connection has written it): from now on it follows.
  template <class Field>
  void proposing(Field& field) {
    typed_.watch(field);
    typed_.setTyped(false);
    shown_ = field.Text();
  }
  // What the figure depends on changed: `propose` writes the new proposal into the field, unless the user typed into
  // it or it no longer shows the one proposed last.
  template <class Field>
  void follow(const Field& field, const std::function<void()>& propose) {
    if (!follows(field)) return;
    propose();
    shown_ = field.Text();
  }
  // Whether the field still shows the dialog's proposal.
  template <class Field>
  bool follows(const Field& field) const {
    return shown_ && !typed_.typed() && field.Text() == *shown_;
  }

 private:
  std::optional<std::string> shown_;
  TypedFields typed_;
};

}  // namespace common
