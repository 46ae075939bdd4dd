/*
 * A press moves the focus here first, then raises Click.
 */
#include "platform/forms/CommandButton.h"

#include "platform/com/ComError.h"

namespace forms {

void CommandButton::userClick() {
  if (!Enabled()) throw com::ComError::invalidPropertyValue();
  SetFocus();
  raise(Click);
}

}  // namespace forms
