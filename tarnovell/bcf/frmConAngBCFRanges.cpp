// What the flange-cleat dialog's fields may hold for the code to build them: the rows of the type's table of ranges
// (class-side, next to the parameters), and the holes against their bolts.
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"

namespace tarnovell {

const std::vector<common::FieldRangeRow>& frmConAngBCF::fieldRanges() {
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(bcfValueRanges());
  return rows;
}

bool frmConAngBCF::fieldsAllowed(bool generating) {
  auto conn = Conn;
  if (!conn) return true;
  return dialogs::CleatDialogAllowed(*this, fieldRanges(), *conn, bcfHoles(), generating);
}

}  // namespace tarnovell
