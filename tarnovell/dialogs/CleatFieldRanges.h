#pragma once
// The check the column-cleat dialogs (web and flange) make at Apply, OK and Define new: their fields against the
// type's table of ranges (declared class-side, tarnovell/commands/ColumnCleatValues.h, and derived with
// `common::FieldRowsOf`), and each hole against the bolt that goes through it.
#include <memory>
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

// True when every row is allowed (an empty spacing list let through, as a stored connection may hold one) and no
// hole is smaller than its bolt; otherwise "Incorrect data" with the field and its range on the command line (a bolt
// diameter the host cannot give is reported the same way), and false.
bool CleatFieldsAllowed(const forms::UserForm& dialog, const std::vector<common::FieldRangeRow>& rows,
                        const std::vector<HoleForBolt>& holes);

}  // namespace tarnovell::dialogs
