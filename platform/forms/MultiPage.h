#pragma once
// A multi-page: pages in order, Value the index of the selected page (Change when it changes). A Page is a captioned
// container whose Enabled and Visible the dialogs switch.
#include <cstdint>

#include "platform/forms/Container.h"
#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API Page : public Control, public Container {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "Page"; }
};

class COM_API MultiPage : public Control, public Container {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "MultiPage"; }

  int32_t Count() const noexcept { return static_cast<int32_t>(children().size()); }
  // Page i, from 0 (error 380 outside).
  Page& Pages(int32_t i) const;

  int32_t value() const noexcept { return value_; }
  // Selects page i (error 380 outside 0..Count-1); Change when the selection changes.
  void setValue(int32_t i);
  com::Variant Value() const override { return com::Variant(value_); }
  void setValue(const com::Variant& v) override { setValue(v.toLong()); }

  // The user clicks a page's tab (error 380 when the page or the multi-page is disabled or hidden).
  void userSelect(int32_t i);

  Event<> Change;

 private:
  int32_t value_ = 0;
};

#pragma GCC visibility pop
}  // namespace forms
