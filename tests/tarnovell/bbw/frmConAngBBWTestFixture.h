#pragma once
// The BBW dialog over the real connection class and the host stand-in: a main beam IPE 400 along world X and a
// secondary beam IPE 300 framing into its web, the Create and Modify commands run through their macro classes, and
// a scripted UI driver that plays the modal shows and answers the boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/com/ClassRegistry.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tests/tarnovell/support/TypeDialogTest.h"

namespace bbwdlg {

using namespace tarnovell;

class DialogTest : public tarnovelltest::TypeDialogTest<frmConAngBBW, ConnectionType::BBW,
                                                        &installBBWConnectionClass, &installBBWDialog> {
 public:
  int32_t main = 0, secondary = 0;

  // The metric frame: the secondary beam's end stands at the main beam's web, both top flanges level.
  void metricFrame() {
    main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    secondary = addMember("IPE 300", {3000, 10, -50}, {3000, 4000, -50});
  }
  void imperialFrame() {
    host.setMeasurement(0);
    main = addMember("W16X40", {0, 0, 0}, {240, 0, 0});
    secondary = addMember("W12X26", {120, 0.2, -1.9}, {120, 160, -1.9});
  }
  void picks() override {
    host.queuePick(main);
    host.queuePick(secondary);
  }
  void openingFrame() override { metricFrame(); }
};

// The metric dialog open modeless in an asynchronous Create, with its default rolled-angle cleat of length 120.
class OpenDialogTest : public tarnovelltest::OpenedDialogTest<DialogTest> {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenedDialogTest::SetUp());
    ASSERT_EQ(text(dlg->txtLenAng), "120");
  }
};

}  // namespace bbwdlg
