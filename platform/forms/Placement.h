#pragma once
// What a form and each of its controls carry alike: the name, the caption (at first the name), the tag, and the
// position and size in points (a control's within its container, a form's on the screen). A new size means more
// to a form (it lays out its controls again), so each sets its own size.
#include <string>
#include <utility>

namespace forms {
#pragma GCC visibility push(default)

class Placement {
 public:
  const std::string& Name() const noexcept { return name_; }
  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string c) { caption_ = std::move(c); }
  const std::string& Tag() const noexcept { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  double Left() const noexcept { return left_; }
  double Top() const noexcept { return top_; }
  double Width() const noexcept { return width_; }
  double Height() const noexcept { return height_; }
  void setLeft(double v) { left_ = v; }
  void setTop(double v) { top_ = v; }

 protected:
  Placement(std::string name, double width, double height)
      : name_(std::move(name)), caption_(name_), width_(width), height_(height) {}
  ~Placement() = default;
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  std::string name_;
  std::string caption_;
  std::string tag_;
  double left_ = 0, top_ = 0, width_, height_;
};

#pragma GCC visibility pop
}  // namespace forms
