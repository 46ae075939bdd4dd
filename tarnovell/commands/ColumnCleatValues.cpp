#include "tarnovell/commands/ColumnCleatValues.h"

#include "platform/com/Variant.h"

namespace tarnovell {

bool EmptySpacingList(const std::string& text, const common::ValueRange& range) {
  return range.rule == common::ValueRule::SpacingList && text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool CleatFlagOn(const std::shared_ptr<host::ZeLMParamValue>& flag) {
  if (!flag) return false;
  const com::Variant v = flag->Value();
  return !v.isEmpty() && !v.isNull() && v.toBool();
}

}  // namespace tarnovell
