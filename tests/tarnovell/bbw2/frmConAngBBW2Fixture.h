#pragma once
// The BBW2 dialog over the real connection class and the host stand-in: an IPE 400 main beam along world X and two
// IPE 300 secondary beams framing into its web from −Y and +Y at one level; Create and Modify run through their
// macro classes, with a scripted UI driver that plays the modal shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"
#include "tests/tarnovell/support/TypeDialogTest.h"

namespace bbw2dlg {

using namespace tarnovell;

class DialogTest : public tarnovelltest::TypeDialogTest<frmConAngBBW2, ConnectionType::BBW2,
                                                        &installBBW2ConnectionClass, &installBBW2Dialog> {
 public:
  int32_t main = 0, first = 0, second = 0;

  void SetUp() override {
    TypeDialogTest::SetUp();
    main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    first = addMember("IPE 300", {3000, -5000, 0}, {3000, -4.3, 0});
    second = addMember("IPE 300", {3000, 4.3, 0}, {3000, 5000, 0});
  }
  void picks() override {
    host.queuePick(main);
    host.queuePick(first);
    host.queuePick(second);
  }
};

// The metric dialog open modeless in an asynchronous Create.
class OpenDialogTest : public tarnovelltest::OpenedDialogTest<DialogTest> {
 public:
  // An angle section for both beams, the one whose leg lies on the secondary beams.
  void angles(const std::string& section) {
    dlg->cboFirstProfileType->userChoose(section);
    dlg->cboSecondProfileType->userChoose(section);
  }
};

}  // namespace bbw2dlg
