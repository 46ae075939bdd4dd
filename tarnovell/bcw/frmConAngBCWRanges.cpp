// What the dialog's fields may hold for the code to build them: the rows of the type's table of ranges, and the
// holes against their bolts.
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"

namespace tarnovell {

const std::vector<common::FieldRangeRow>& frmConAngBCW::fieldRanges() {
  return column_cleat::FieldRows(bcwValueRanges());
}

bool frmConAngBCW::fieldsAllowed(bool generating) {
  return column_cleat::FieldsAllowed(*this, Conn, bcwHoles(), generating);
}

}  // namespace tarnovell
