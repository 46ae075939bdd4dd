// What the dialog's fields may hold for the code to build them: the rows of the type's table of ranges, and the
// holes against their bolts.
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"

namespace tarnovell {

const std::vector<common::FieldRangeRow>& frmConAngBCF::fieldRanges() {
  return column_cleat::FieldRows(bcfValueRanges());
}

bool frmConAngBCF::fieldsAllowed(bool generating) {
  return column_cleat::FieldsAllowed(*this, Conn, bcfHoles(), generating);
}

}  // namespace tarnovell
