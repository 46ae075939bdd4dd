/*
 * Registers one row of a parameter table in a host set, then puts the row's single extra setting,
 * if it has one, on the value object.
 */
#include "tarnovell/column_cleat/ColumnCleatConnection.h"

#include "host/ZeLMParamValue.h"

namespace tarnovell::column_cleat {

void RegisterRow(host::ZeLMParamSet& set, const ParamPtr& value, const com::Variant& defaultValue, const char* unit,
                 int32_t id, RowSetting setting) {
  set.Register(value, defaultValue, unit, id);
  // The value object is dereferenced here, so makeParamValues has to run before
  // registerParameters.
  switch (setting) {
    case RowSetting::Text: value->ValueType(8); break;
    case RowSetting::Spacing: value->SpacingListFlag(-1); break;
    case RowSetting::LowerBoundZero: value->LowerBound(com::Variant(static_cast<int16_t>(0)), -1, -1); break;
    case RowSetting::None: break;
  }
}

}  // namespace tarnovell::column_cleat
