#pragma once
// What the bolt-row and bolt-column rules of the dialog need to know about one cleat leg, so that each rule is
// written once for both legs. A leg's rows and its columns are each a bolt line of the shared engine.
#include <cstdint>
#include <memory>

#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/bbw/frmConAngBBW.h"

namespace tarnovell {

// first: the top edge, last: the bottom edge; edited: 1 top, 2 bottom.
struct frmConAngBBW::RowLeg : common::BoltLine {
  bool main;  // the leg on the main beam's web; false: the leg on the secondary beam's web
  std::shared_ptr<host::ZeLMParamValue> upper;
};

// first: the left edge, last: the right edge; edited: 1 left, 2 right.
struct frmConAngBBW::ColumnLeg : common::BoltLine {
  bool main;
  double* sectionWidth;                              // the leg width of a rolled angle
  std::shared_ptr<host::ZeLMParamValue> plateWidth;  // the leg length of a bent plate
};

}  // namespace tarnovell
