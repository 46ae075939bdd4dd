// What both command layers share: the main member of a copy, the hidden-dialog rule, the End procedure's guard.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/CommandSupport.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/SingleInstanceForm.h"

using namespace common;

namespace {

class HiddenDialog : public forms::SingleInstanceForm<HiddenDialog> {
 public:
  HiddenDialog() : SingleInstanceForm("frmHidden") {}
};

}  // namespace

// The member that runs closer to the reference member's line is the main member; on a tie the second one is.
TEST(CopyMainMember, ByTheFoldedAngle) {
  const double pi = 4.0 * std::atan(1.0);
  struct Case {
    double a0, a1;
    int main;
  };
  const Case cases[] = {{2.0, 0.5, 1},  {0.5, 0.5, 1},          {1.2, 1.9, 0},         {0.0, pi, 1},
                        {pi / 2, 1.0, 1}, {pi / 2 + 0.1, pi / 2, 0}, {pi - 0.2, 0.3, 0}};
  for (const Case& c : cases) EXPECT_EQ(MainMemberOfCopy(c.a0, c.a1), c.main) << c.a0 << " / " << c.a1;
  EXPECT_DOUBLE_EQ(FoldedMemberAngle(pi / 2), pi / 2);
  EXPECT_DOUBLE_EQ(FoldedMemberAngle(2.0), pi - 2.0);
}

TEST(HiddenDialogRule, UnloadsOnlyALoadedHiddenDialogOfAnAsynchronousCommand) {
  forms::ScriptedUiDriver ui;
  forms::DriverScope scope(ui);
  struct Case {
    bool visible, dialogLoaded, cookie, unloaded;
  };
  const Case cases[] = {{false, true, true, true},
                        {true, true, true, false},
                        {false, false, true, false},
                        {false, true, false, false}};
  for (const Case& c : cases) {
    auto dlg = HiddenDialog::instance();
    if (c.visible) dlg->Show(forms::vbModeless);
    UnloadHiddenDialog(dlg, c.dialogLoaded, c.cookie);
    EXPECT_EQ(!HiddenDialog::isLoaded(), c.unloaded) << c.visible << c.dialogLoaded << c.cookie;
    forms::Unload<HiddenDialog>();
  }
  EXPECT_NO_THROW(UnloadHiddenDialog(nullptr, true, true));
}

TEST(EndOnce, NestedAndRepeatedRunsAreRefusedUntilTheNextCommand) {
  CommandEnd::Reset();
  int runs = 0;
  std::function<void()> end = [&] {
    CommandEnd::Scope once;
    if (!once.entered()) return;
    ++runs;
    end();  // the nested request from a dialog's Terminate
  };
  end();
  end();
  EXPECT_EQ(runs, 1);
  CommandEnd::Begin();
  end();
  EXPECT_EQ(runs, 2);
  CommandEnd::Reset();
}
