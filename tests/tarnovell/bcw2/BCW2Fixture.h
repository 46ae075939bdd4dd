#pragma once
// A small frame for the beam to column web connection: an HEB 300 column upright (its web normal along world Y) and
// two IPE 300 beams framing into both faces of its web, beam 1 drawn towards the column, beam 2 away from it, bound into the library's module state as a command binds it; a headless test dialog holding
// a control for every parameter of the type (or all but one), by the tables' names.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace bcw2test {

using namespace tarnovell;

// Controls named as the parameters less their CT/ct prefix; the kind follows the name's first letters.
class TestDialog : public forms::UserForm, public BCW2Dialog {
 public:
  explicit TestDialog(std::set<std::string> missing = {}) : forms::UserForm("frmTestBCW2") {
    for (const BCW2ParameterName& n : bcw2ParameterNames()) {
      const std::string name = std::string(n.name).substr(2);
      if (missing.count(name)) continue;
      if (name.rfind("txt", 0) == 0)
        add<forms::TextBox>(name);
      else if (name.rfind("chk", 0) == 0)
        add<forms::CheckBox>(name);
      else if (name.rfind("opt", 0) == 0)
        add<forms::OptionButton>(name);
      else
        add<forms::ComboBox>(name);
    }
  }
  forms::Control* controlByName(const std::string& name) override { return findControl(name); }
};

// Bolt layouts that land on L 90x9 cleats 120 long, every group on its cleat's leg (the dialog-less registration
// leaves them 0), with the `more` values of a test.
inline std::map<int, com::Variant> withCleatLayout(std::map<int, com::Variant> more) {
  using com::Variant;
  more.insert({
      {53, Variant("0")},  {54, Variant(50.0)}, {55, Variant(30.0)}, {56, Variant("60")}, {57, Variant(30.0)},
      {67, Variant("0")},  {66, Variant(50.0)}, {69, Variant(30.0)}, {70, Variant("60")}, {71, Variant(30.0)},
      {81, Variant("0")},  {82, Variant(50.0)}, {83, Variant(30.0)}, {84, Variant("60")}, {85, Variant(30.0)},
      {94, Variant("0")},  {93, Variant(50.0)}, {96, Variant(30.0)}, {97, Variant("60")}, {98, Variant(30.0)},
      {112, Variant("60")}, {116, Variant("0")}, {114, Variant(120.0)}, {115, Variant(50.0)},
      {106, Variant("60")}, {109, Variant("0")}, {105, Variant(30.0)}, {110, Variant(50.0)},
      {15, Variant("L 90x9")}, {23, Variant("L 90x9")}, {27, Variant("L 90x9")}, {35, Variant("L 90x9")},
  });
  return more;
}

// A parameter set as its value reads: a Boolean as "True" or "False", a text as it stands, a number.
inline void setParameter(clZELM_ConAngBCW2& c, int id, const com::Variant& v) {
  using com::Variant;
  if (!v.isString() && !v.isNumber())
    c.P(id)->Text(Variant(v.toBool() ? "True" : "False"));
  else if (v.isString())
    c.P(id)->Text(v);
  else
    c.P(id)->SetNumericValue(v, -1);
}

class BCW2Test : public tarnovelltest::BoundCommandTest {
 protected:
  hostsim::SectionTable sections = hostsim::SectionTable::standard();
  int32_t column = 0, beam1 = 0, beam2 = 0;

  void SetUp() override {
    BoundCommandTest::SetUp();
    // Channels of the three codes that take a single flange bolt column, and one that does not.
    sections.add(hostsim::makeSection("TEST C37", 37, 200, 75, 8.5, 11.5, 11.5, false));
    sections.add(hostsim::makeSection("TEST C42", 42, 200, 75, 8.5, 11.5, 11.5, false));
    sections.add(hostsim::makeSection("TEST C45", 45, 200, 75, 8.5, 11.5, 11.5, false));
    host.sections = &sections;
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam1 = addMember("IPE 300", {0, -5000, 3000}, {0, -10, 3000});
    beam2 = addMember("IPE 300", {0, 10, 3000}, {0, 5000, 3000});
    bind();
  }

  // How often the analysis's refusal reached the command line.
  int refusals() const {
    int n = 0;
    for (const auto& e : host.transcript())
      if (e.text.find("Selected profiles does not meet criteria of this type of connection.") != std::string::npos) ++n;
    return n;
  }

  static std::shared_ptr<TestDialog> newDialog(std::set<std::string> missing = {}) {
    auto d = std::make_shared<TestDialog>(std::move(missing));
    d->load();
    return d;
  }

  std::shared_ptr<clZELM_ConAngBCW2> connection() {
    bindBCW2Members(column, beam1, beam2);
    return std::make_shared<clZELM_ConAngBCW2>();
  }
};

// With a headless dialog for the connection to read its values from.
class BCW2DialogTest : public BCW2Test {
 protected:
  std::shared_ptr<TestDialog> dlg = newDialog();

  // A connection on the fixture's members opened with the dialog, as the dialog's Create opens it; the side 1
  // angle switch set first unless -2.
  std::shared_ptr<clZELM_ConAngBCW2> dialogConnection(int16_t anglesAllowedSide1 = -2) {
    auto c = connection();
    c->Dialog = dlg.get();
    EXPECT_TRUE(c->PreGenerate());
    if (anglesAllowedSide1 != -2) gBCW2AngleAllowed[0] = anglesAllowedSide1;
    c->Init();
    return c;
  }
};

}  // namespace bcw2test
