#pragma once
// Apply and OK ask the bounds a dialog set on its fields' parameters (common::FieldBounds) before anything is built:
// the host's validation would refuse a value past one with a bare "Incorrect data", after the dialog closed, and
// nothing built.
#include <exception>
#include <string>

#include "common/ValueRanges.h"
#include "common/dialog/FieldBounds.h"
#include "common/dialog/FieldRanges.h"
#include "common/frmErrors.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/forms/TextBox.h"

namespace common {

// True when every value of `rows` passes the bounds its parameter holds; else the refusal, naming the field and the
// bound it passes (kept in `bounds`), is on the command line and the dialog stays open.
// `rows`: the connection's table of the values it generates from (common::StoredValueRange<Conn>, or rows alike).
template <class Dialog, class Conn, class Rows>
bool BoundsAllowed(Dialog& dialog, Conn& conn, const Rows& rows, const FieldBounds& bounds) {
  try {
    for (const auto& row : rows) {
      const auto& p = conn.*(row.value);
      if (!p || p->IsValid(-1)) continue;
      const auto* box = dynamic_cast<const forms::TextBox*>(dialog.findControl(row.control));
      const std::string text = box ? box->Text() : p->Text().toString();
      // The value as the field shows it, as OK would take it.
      p->FromControl(true);
      const std::string line = bounds.refused(*p, row.range.caption, p->NumericValue())
                                   .value_or(std::string(row.range.caption) + ": outside its field's bounds");
      PrintIncorrectData(PlacedRefusal(row.place, line, text));
      return false;
    }
  } catch (...) {
    ReportFailure(com::ComError::fromException(std::current_exception()), dialog.shared_from_this());
    return false;
  }
  return true;
}

}  // namespace common
