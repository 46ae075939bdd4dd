#pragma once
// What the dialogs of the one-sided column-cleat types (beam to column web, beam to column flange) share.
#include <memory>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/dialog/FieldRanges.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"

namespace tarnovell::column_cleat {

// The dialog's rows of the type's table of ranges (class-side, next to the parameters), made once.
template <class Conn>
const std::vector<common::FieldRangeRow>& FieldRows(const std::vector<common::StoredValueRange<Conn>>& ranges) {
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(ranges);
  return rows;
}

// The dialog's fields and holes against what the generator can build (no connection object yet: nothing to hold
// them against).
template <class Form, class Conn>
bool FieldsAllowed(const Form& form, const std::shared_ptr<Conn>& conn, const std::vector<CleatHole<Conn>>& holes,
                   bool generating) {
  if (!conn) return true;
  return dialogs::CleatDialogAllowed(form, Form::fieldRanges(), *conn, holes, generating);
}

}  // namespace tarnovell::column_cleat
