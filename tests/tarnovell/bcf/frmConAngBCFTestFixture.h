#pragma once
// The BCF dialog over the real connection class and the host stand-in: an HEB 300 column standing on the origin and
// an IPE 300 beam running along -X into its +X flange at the height of 2000, the Create and Modify commands run
// through their macro classes, and a scripted UI driver that plays the modal shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ZeLMParamValue.h"
#include "platform/com/ClassRegistry.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tests/tarnovell/support/TypeDialogTest.h"

namespace bcfdlg {

using namespace tarnovell;

class DialogTest : public tarnovelltest::ColumnBeamDialogTest<frmConAngBCF, ConnectionType::BCF,
                                                              &installBCFConnectionClass, &installBCFDialog> {
 public:
  DialogTest() : ColumnBeamDialogTest({5000, 0, 2000}, {150, 0, 2000}) {}

  // The host in inches: a W12X26 column 160 high and the beam (a W12X26 unless named) framing into its flange.
  void imperialFrame(const std::string& beamSection = "W12X26") {
    host.setMeasurement(0);
    column = addMember("W12X26", {0, 0, 0}, {0, 0, 160});
    beam = addMember(beamSection, {120, 0, 80}, {6.11, 0, 80});
  }
};

// The metric dialog open modeless in an asynchronous Create; its boxes read and typed by name.
class OpenDialogTest : public tarnovelltest::OpenedDialogTest<DialogTest> {
 public:
  std::string text(const char* name) { return dlg->text(name).Text(); }
  void type(const char* name, const std::string& t) { dlg->text(name).userReplace(t); }
  double num(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->NumericValue(); }
};

}  // namespace bcfdlg
