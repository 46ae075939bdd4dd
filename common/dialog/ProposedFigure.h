#pragma once
// A figure a dialog proposes from the members and the user's other choices (the least angle gap that keeps an angle
// out of a web on a secondary beam turned in plan): proposed as the dialog opens a new connection, and proposed again
// whenever what it depends on changes, for as long as its field still shows the figure proposed last. A figure the
// user typed (or that Match properties or a template brought) is the user's: it stays, and Apply and OK judge it. A
// stored connection opened by Modify shows the figure it was built with, which is the user's as well.
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/TextBox.h"

namespace common {

class ProposedFigure {
 public:
  // The field shows the dialog's proposal (the opening of a new connection has written it): from now on it follows.
  void proposing(const forms::TextBox& field) { shown_ = field.Text(); }
  // What the figure depends on changed: `propose` writes the new proposal into the field, unless the field no longer
  // shows the one proposed last.
  void follow(const forms::TextBox& field, const std::function<void()>& propose) {
    if (!shown_ || field.Text() != *shown_) return;
    propose();
    shown_ = field.Text();
  }

 private:
  std::optional<std::string> shown_;
};

}  // namespace common
