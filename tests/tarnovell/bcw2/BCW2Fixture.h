#pragma once
// A small frame for the beam to column web connection: an HEB 300 column upright (its web normal along world Y) and
// two IPE 300 beams framing into both faces of its web, beam 1 drawn towards the column, beam 2 away from it, bound into the library's module state as a command binds it; a headless test dialog holding
// a control for every parameter of the type (or all but one), by the tables' names.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/ZeLMServiceFactory.h"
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

}  // namespace bcw2test
