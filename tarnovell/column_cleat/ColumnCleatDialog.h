#pragma once
// What the dialogs of the one-sided column-cleat types (beam to column web, beam to column flange) share.
#include <initializer_list>
#include <memory>
#include <vector>

#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ModuleState.h"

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

// The dialog's set takes the parameters stored with the connection being edited (the host may hand back a set of its
// own, which the dialog then uses) and those of a connection a command named as the source of its values.
template <class Conn>
void TakeStoredParameters(Conn& conn, std::shared_ptr<host::ZeLMFormParamSet>& set) {
  if (gEditExisting != 0) {
    int32_t idc = conn.idc;
    com::ObjectPtr p = set;
    com::ObjectPtr back = com::checked(conn.utils)->ExchangeParameters(idc, p, -1);
    if (auto handedSet = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) set = handedSet;
  }
  int32_t source = gParamSourceId;
  if (com::checked(gMacroEnv)->IsValidId(source)) {
    com::ObjectPtr p = conn.param;
    com::checked(conn.utils)->ExchangeParameters(source, p, -1);
    gParamSourceId = 0;
  }
}

// Closing the dialog on a curved pair: a solver left holding another pair of live members is cleared.
template <class Conn>
void ClearSolversOfOtherPairs(const Conn& conn,
                              std::initializer_list<std::shared_ptr<host::ZeLMConnectionSolver>> solvers) {
  for (const auto& solver : solvers) {
    if (!solver) continue;
    int32_t mainId = solver->MainMemberId();
    int32_t secId = solver->SecondaryMemberId();
    if (secId == conn.IdSlave || mainId == conn.IDmaster) continue;
    if (com::checked(gMacroEnv)->IsValidId(mainId) && gMacroEnv->IsValidId(secId)) solver->Clear();
  }
}

// The first layout of a dialog shown by a synchronous command brings it to the front.
template <class Form>
void LayoutOnce(Form& form, bool& done) {
  com::ResumeNext rn;
  if (gAMacroMode == 0 && !done) {
    rn([&] { form.ZOrder(); });
    done = true;
  }
}

}  // namespace tarnovell::column_cleat
