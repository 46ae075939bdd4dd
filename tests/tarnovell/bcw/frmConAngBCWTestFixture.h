#pragma once
// The BCW dialog over the real connection class and the host stand-in: an HEB 300 column standing on the origin and
// an IPE 300 beam running along +Y into its web at the height of 2000, the Create and Modify commands run through
// their macro classes, and a scripted UI driver that plays the modal shows and answers the boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/com/ClassRegistry.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tests/tarnovell/support/TypeDialogTest.h"

namespace bcwdlg {

using namespace tarnovell;

class DialogTest : public tarnovelltest::ColumnBeamDialogTest<frmConAngBCW, ConnectionType::BCW,
                                                              &installBCWConnectionClass, &installBCWDialog> {
 public:
  DialogTest() : ColumnBeamDialogTest({0, -3000, 2000}, {0, -5.5, 2000}) {}
};

// The metric dialog open modeless in an asynchronous Create, with its default angle web cleat of length 120.
class OpenDialogTest : public tarnovelltest::OpenedDialogTest<DialogTest> {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenedDialogTest::SetUp());
    ASSERT_EQ(text(dlg->txtLenAng), "120");
  }
  double num(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->NumericValue(); }
};

}  // namespace bcwdlg
