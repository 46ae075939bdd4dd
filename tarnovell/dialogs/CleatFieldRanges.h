#pragma once
// The check the column-cleat dialogs (web and flange) make at Apply, OK and Define new: their fields against the
// type's table of ranges (declared class-side, tarnovell/commands/ColumnCleatValues.h, and derived with
// `common::FieldRowsOf`), and each hole against the bolt that goes through it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/dialog/FieldRanges.h"
#include "tarnovell/commands/ColumnCleatValues.h"

namespace forms {
class UserForm;
}

namespace tarnovell::dialogs {

// A hole field and the parameter holding the diameter of the bolt that goes through it.
struct HoleForBolt {
  const char* control;
  std::shared_ptr<host::ZeLMParamValue> boltDiameter;
};

// The hole fields of a type's table of holes, each with the connection's bolt diameter.
template <class Conn>
std::vector<HoleForBolt> HolesOf(const Conn& connection, const std::vector<CleatHole<Conn>>& holes) {
  std::vector<HoleForBolt> out;
  for (const CleatHole<Conn>& h : holes) out.push_back({h.control, connection.*(h.boltDiameter)});
  return out;
}

// True when every row is allowed and no hole is smaller than its bolt; otherwise "Incorrect data" with the field and its range on the command line (a bolt
// diameter the host cannot give is reported the same way), and false.
bool CleatFieldsAllowed(const forms::UserForm& dialog, const std::vector<common::FieldRangeRow>& rows,
                        const std::vector<HoleForBolt>& holes);

// What the dialog's control bound to `p` shows now (a text box's text, a check or option button's state, a combo's
// text), before anything is taken into the parameter; the parameter's value where no control is bound.
com::Variant ShownParamValue(const std::shared_ptr<host::ZeLMParamValue>& p);

// True when `check` finds no bolt off its cleat; otherwise "Incorrect data" with its refusal line on the command
// line, and false. A host failure while checking is reported as the dialog's failures are (its error mode decides
// whether the command is cancelled), and nothing is built.
bool BoltLayoutAllowed(const forms::UserForm& dialog, const std::function<std::optional<std::string>()>& check);

// The whole check of a column-cleat dialog: its fields and holes (`CleatFieldsAllowed`) and, when something is to be
// built (Apply, OK; not Define new, which may save such a layout), no bolt off its cleat as the fields stand.
template <class Conn>
bool CleatDialogAllowed(const forms::UserForm& dialog, const std::vector<common::FieldRangeRow>& rows, const Conn& conn,
                        const std::vector<CleatHole<Conn>>& holes, bool generating) {
  if (!CleatFieldsAllowed(dialog, rows, HolesOf(conn, holes))) return false;
  if (!generating) return true;
  // A rolled cleat the pair cannot take, as Update refuses it: the section lists offer the bent plates that mend it.
  if (!BoltLayoutAllowed(dialog, [&] { return conn.RefusedCleatOnPair(ShownParamValue, common::kChooseBentPlate); }))
    return false;
  return BoltLayoutAllowed(dialog, [&] { return conn.RefusedBoltLayout(ShownParamValue); });
}

}  // namespace tarnovell::dialogs
