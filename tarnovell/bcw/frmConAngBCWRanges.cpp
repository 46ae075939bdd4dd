// What the web-cleat dialog's fields may hold for the code to build them: the rows of the type's table of ranges
// (class-side, next to the parameters), and the holes against their bolts.
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"

namespace tarnovell {

const std::vector<common::FieldRangeRow>& frmConAngBCW::fieldRanges() {
  static const std::vector<common::FieldRangeRow> rows = common::FieldRowsOf(bcwValueRanges());
  return rows;
}

bool frmConAngBCW::fieldsAllowed(bool generating) {
  auto conn = Conn;
  if (!conn) return true;
  return dialogs::CleatDialogAllowed(*this, fieldRanges(), *conn, bcwHoles(), generating);
}

}  // namespace tarnovell
