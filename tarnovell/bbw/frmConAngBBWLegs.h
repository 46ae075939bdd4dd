#pragma once
// What the bolt-row and bolt-column rules of the dialog need to know about one cleat leg, so that each rule is
// written once for both legs; and the guard that gives a handler's flag back on every way out.
#include <cstdint>
#include <memory>

#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell {

struct frmConAngBBW::RowLeg {
  bool main;  // the leg on the main beam's web; false: the leg on the secondary beam's web
  forms::TextBox* count;
  std::shared_ptr<host::ZeLMParamValue> top, list, bottom, upper;
  int16_t* edited;  // which edge the user set last: 1 top, 2 bottom
};

struct frmConAngBBW::ColumnLeg {
  bool main;
  forms::TextBox* count;
  std::shared_ptr<host::ZeLMParamValue> left, list, right;
  int16_t* edited;  // 1 left, 2 right
  double* sectionWidth;                              // the leg width of a rolled angle
  std::shared_ptr<host::ZeLMParamValue> plateWidth;  // the leg length of a bent plate
};

}  // namespace tarnovell
