// The dialog commands that both one-sided column-cleat dialogs run alike: Apply and OK posted to the host, and Close.
#include "platform/forms/ScriptedUiDriver.h"
#include "tests/tarnovell/bcf/frmConAngBCFTestFixture.h"
#include "tests/tarnovell/bcw/frmConAngBCWTestFixture.h"

namespace columncleattest {

namespace act = forms::act;

// The type's dialog fixture and its form class.
template <class FixtureT, class FormT>
struct DialogType {
  using Fixture = FixtureT;
  using Form = FormT;
};
using DialogTypes = ::testing::Types<DialogType<bcwdlg::DialogTest, tarnovell::frmConAngBCW>,
                                     DialogType<bcfdlg::DialogTest, tarnovell::frmConAngBCF>>;

struct DialogTypeName {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<typename T::Form, tarnovell::frmConAngBCW> ? "BCW" : "BCF";
  }
};

template <class T>
class DialogCommands : public T::Fixture {};
TYPED_TEST_SUITE(DialogCommands, DialogTypes, DialogTypeName);

TYPED_TEST(DialogCommands, AsynchronousApplyAndOkPostAndTheCommandEndsOnce) {
  this->metricFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  dlg->BtnApply->userClick();
  EXPECT_EQ(this->connectionCount(), 0) << "nothing is generated before the host calls back";
  this->deliver();
  EXPECT_EQ(this->connectionCount(), 1);
  dlg->btnOK->userClick();
  dlg.reset();
  this->deliver();
  EXPECT_FALSE(TypeParam::Form::isLoaded());
  EXPECT_EQ(this->connectionCount(), 1);
  EXPECT_EQ(this->host.endCommandCount, 1);
}

TYPED_TEST(DialogCommands, CloseEndsWithoutBuilding) {
  this->metricFrame();
  ASSERT_TRUE(this->createSync({act::click("btnClose")}).succeeded());
  EXPECT_FALSE(TypeParam::Form::isLoaded());
  EXPECT_EQ(this->connectionCount(), 0);
}

}  // namespace columncleattest
