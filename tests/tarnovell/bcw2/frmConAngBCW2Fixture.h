#pragma once
// The BCW2 dialog over the real connection class and the host stand-in: an HEB 300 column and two IPE 300 beams
// framing into both faces of its web; Create and Modify run through their macro classes, with a scripted UI driver
// that plays the modal shows.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tests/tarnovell/support/TypeDialogTest.h"

namespace bcw2dlg {

using namespace tarnovell;

class DialogTest : public tarnovelltest::TypeDialogTest<frmConAngBCW2, ConnectionType::BCW2,
                                                        &installBCW2ConnectionClass, &installBCW2Dialog> {
 public:
  int32_t column = 0, beam1 = 0, beam2 = 0;

  void SetUp() override {
    TypeDialogTest::SetUp();
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam1 = addMember("IPE 300", {0, -5000, 3000}, {0, -10, 3000});
    beam2 = addMember("IPE 300", {0, 10, 3000}, {0, 5000, 3000});
  }
  void picks() override {
    host.queuePick(column);
    host.queuePick(beam1);
    host.queuePick(beam2);
  }
  // Builds a connection through the dialog (asynchronous Create, OK) and answers its id.
  int32_t createdConnection() { return TypeDialogTest::createdConnection("cmdOK"); }
  static std::string text(frmConAngBCW2& d, const std::string& box) { return d.ctl<forms::TextBox>(box).Text(); }
};

// The dialog a Create has opened, with the writes that go past its handlers (events off, so that none runs) and the
// reads the tests of its fields share.
class OpenDialogTest : public tarnovelltest::OpenedDialogTest<DialogTest> {
 public:
  void quiet(const std::function<void()>& f) {
    dlg->EventSwitch->EventsEnabled(false);
    f();
    dlg->EventSwitch->EventsEnabled(true);
  }
  void set(std::initializer_list<std::pair<const char*, double>> values) {
    quiet([&] {
      for (const auto& [name, v] : values) dlg->Conn->byName(name)->SetNumericValue(com::Variant(v), -1);
    });
  }
  void setText(const char* name, const std::string& t) {
    quiet([&] { dlg->Conn->byName(name)->Text(com::Variant(t)); });
  }
  // Boxes ticked and taken into their parameters.
  void setBoxes(std::initializer_list<std::pair<const char*, bool>> values) {
    quiet([&] {
      for (const auto& [name, v] : values) {
        dlg->ctl<forms::CheckBox>(name).setValue(com::Variant(v));
        dlg->Conn->byName(std::string("CT") + name)->FromControl(true);
      }
    });
  }
  // A section chosen and taken, with no recount.
  void section(const char* list, const char* name) {
    quiet([&] {
      dlg->ctl<forms::ComboBox>(list).setText(name);
      dlg->Conn->byName(std::string("CT") + list)->FromControl(true);
    });
  }
  double value(const char* name) { return dlg->Conn->byName(name)->NumericValue(); }
  std::string list(const char* name) { return dlg->Conn->byName(name)->Value().toString(); }
  forms::Control& control(const char* name) { return *dlg->controlByName(name); }
};

// The same with the symmetry switch off, so that side 2 keeps its own values.
class SidedDialogTest : public OpenDialogTest {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenDialogTest::SetUp());
    dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  }
};

}  // namespace bcw2dlg
