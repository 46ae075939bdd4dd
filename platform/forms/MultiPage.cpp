/*
 * Keeps the selected index within the existing pages, for writes by code and for the user's tab
 * clicks alike.
 */
#include "platform/forms/MultiPage.h"

#include "platform/com/ComError.h"

namespace forms {

Page& MultiPage::Pages(int32_t i) const {
  if (i < 0 || i >= Count()) throw com::ComError::invalidPropertyValue();
  return static_cast<Page&>(*children()[i]);
}

void MultiPage::setValue(int32_t i) {
  if (i < 0 || i >= Count()) throw com::ComError::invalidPropertyValue();
  if (i == value_) return;
  // Stored before the event, so a Change handler already reads the new index.
  value_ = i;
  raise(Change);
}

void MultiPage::userSelect(int32_t i) {
  const Page& page = Pages(i);
  if (!Enabled() || !page.Enabled() || !page.Visible()) throw com::ComError::invalidPropertyValue();
  setValue(i);
}

}  // namespace forms
