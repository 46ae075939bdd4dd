// The dialog commands that both one-sided column-cleat dialogs run alike: Apply and OK in both modes, Close, a failed
// generation, Define new, Modify of a stored connection, the bolt combos of a Create after a Modify, and Database...
// over a section pool that loses the chosen angle.
#include <type_traits>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "tests/tarnovell/bcf/frmConAngBCFTestFixture.h"
#include "tests/tarnovell/bcw/frmConAngBCWTestFixture.h"
#include "tests/tarnovell/support/DialogCommandsTests.h"

namespace columncleattest {

namespace act = forms::act;
using Param = std::shared_ptr<host::ZeLMParamValue>;
using Bolt = std::shared_ptr<host::ZeLMBoltDefinition>;

// The controls and parameters of a type's dialog the shared tests work: the cleat length box and the angle list of
// the web cleats, the cleat's length and its two legs (filled when stored as 0, where the type does so), the three
// bolt sets.
template <class Conn>
struct ColumnCleatControls {
  using Connection = Conn;
  const char* name;
  const char* lengthBox;
  const char* angleList;
  Param Conn::* length;
  Param Conn::* legs[2];
  bool fillsZeroLegs;
  Bolt Conn::* bolts[3];
};
using tarnovell::clZELM_ConAngBCF;
using tarnovell::clZELM_ConAngBCW;
constexpr ColumnCleatControls<clZELM_ConAngBCW> kBCW{
    "BCW", "txtLenAng", "cboTypAng", &clZELM_ConAngBCW::ctLenAng,
    {&clZELM_ConAngBCW::cttxtLen2Ang, &clZELM_ConAngBCW::cttxtRAng}, true,
    {&clZELM_ConAngBCW::BoltC, &clZELM_ConAngBCW::BoltB, &clZELM_ConAngBCW::BoltF}};
constexpr ColumnCleatControls<clZELM_ConAngBCF> kBCF{
    "BCF", "txtLenFlAng", "cboFlAng", &clZELM_ConAngBCF::ctLenFlAng,
    {&clZELM_ConAngBCF::cttxtLen2FlAng, &clZELM_ConAngBCF::cttxtRFlAng}, false,
    {&clZELM_ConAngBCF::BoltW, &clZELM_ConAngBCF::BoltF, &clZELM_ConAngBCF::BoltC}};

// A type of the suite: its dialog fixture and its row of controls.
template <class DialogFixture, const auto& Row>
struct DialogType {
  using Fixture = DialogFixture;
  using Form = typename DialogFixture::Form;
  using Conn = typename std::remove_cvref_t<decltype(Row)>::Connection;
  static constexpr const auto& row = Row;
};
using DialogTypes = ::testing::Types<DialogType<bcwdlg::DialogTest, kBCW>, DialogType<bcfdlg::DialogTest, kBCF>>;

struct DialogTypeName {
  template <class T>
  static std::string GetName(int) {
    return T::row.name;
  }
};

template <class T>
class ColumnCleatDialog : public T::Fixture {
 public:
  using Form = typename T::Form;
  std::string lengthText(Form& dlg) { return dlg.template control<forms::TextBox>(T::row.lengthBox).Text(); }
  void typeLength(Form& dlg, const std::string& t) {
    dlg.template control<forms::TextBox>(T::row.lengthBox).userReplace(t);
  }
  forms::ComboBox& angles(Form& dlg) { return dlg.template control<forms::ComboBox>(T::row.angleList); }
  static int32_t bound(const Bolt& bolt) {
    return dynamic_cast<hostsim::ZeLMBoltDefinitionImpl&>(*bolt).boundConnectionId();
  }
  // Builds a connection through the dialog with the cleat length typed and answers its id.
  int32_t storedConnection(const std::string& length) {
    auto dlg = this->createAsync();
    EXPECT_TRUE(dlg);
    if (!dlg) return 0;
    typeLength(*dlg, length);
    dlg->btnOK->userClick();
    dlg.reset();
    this->deliver();
    return this->host.model().ids(hostsim::ObjectType::Connection).back();
  }
};
TYPED_TEST_SUITE(ColumnCleatDialog, DialogTypes, DialogTypeName);

TYPED_TEST(ColumnCleatDialog, CloseEndsWithoutBuilding) {
  this->metricFrame();
  ASSERT_TRUE(this->createSync({act::click("btnClose")}).succeeded());
  EXPECT_FALSE(TypeParam::Form::isLoaded());
  EXPECT_EQ(this->connectionCount(), 0);
}

// A generation that fails (here a host call on a beam that is no member) stores nothing, finishes no record and is
// reported by its mode, in both command modes.
TYPED_TEST(ColumnCleatDialog, FailedGenerationFromApplyStoresNothingInBothModes) {
  using Form = typename TypeParam::Form;
  this->metricFrame();
  auto breakBeam = act::run("break", [](forms::UserForm&) { Form::loadedInstance()->Conn->IdSlave = 99999; });
  ASSERT_TRUE(this->createSync({breakBeam, act::click("BtnApply")}).succeeded());
  EXPECT_EQ(this->connectionCount(), 0);
  EXPECT_FALSE(Form::isLoaded()) << "the error check closed the dialog";
  const std::string key = tarnovell::typeKey(this->connectionType());
  EXPECT_FALSE(this->host.model().typeDefaults.count(key) && this->host.model().typeDefaults.at(key).saved);

  tarnovell::resetModuleState();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  dlg->Conn->IdSlave = 99999;
  dlg->BtnApply->userClick();
  dlg.reset();
  this->deliver();
  EXPECT_EQ(this->connectionCount(), 0);
  EXPECT_FALSE(Form::isLoaded());
  EXPECT_EQ(this->host.endCommandCount, 1) << "the asynchronous command ended once";
}

TYPED_TEST(ColumnCleatDialog, AsynchronousDefineNewKeepsTheCommandAndTheNextCreateStartsFromTheHost) {
  using Form = typename TypeParam::Form;
  this->metricFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  this->typeLength(*dlg, "160");
  dlg->btnDefNew->userClick();
  dlg.reset();
  EXPECT_FALSE(Form::isLoaded());
  EXPECT_EQ(this->host.endCommandCount, 0) << "Define new does not end the running command";
  this->picks();
  this->deliver();
  auto next = Form::loadedInstance();
  ASSERT_TRUE(next);
  EXPECT_EQ(this->lengthText(*next), "160");
}

// Modify opens the stored members and values; where the type fills them, a leg stored as 0 opens as the cleat
// length (the length) and Int(length / 10) (the radius).
TYPED_TEST(ColumnCleatDialog, ModifyOpensTheStoredValuesAndFillsTheZeroLegs) {
  using Form = typename TypeParam::Form;
  this->metricFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  this->typeLength(*dlg, "125");
  if constexpr (TypeParam::row.fillsZeroLegs)
    for (auto leg : TypeParam::row.legs) ((*dlg->Conn).*leg)->SetNumericValue(com::Variant(int16_t{0}), -1);
  dlg->btnOK->userClick();
  dlg.reset();
  this->deliver();
  ASSERT_FALSE(Form::isLoaded());
  ASSERT_EQ(this->connectionCount(), 1);
  const int32_t idc = this->host.model().ids(hostsim::ObjectType::Connection).back();

  tarnovell::resetModuleState();
  auto edit = this->modifyAsync(idc);
  ASSERT_TRUE(edit);
  const auto& c = *edit->Conn;
  EXPECT_EQ(c.idc, idc);
  EXPECT_EQ(c.IDmaster, this->column);
  EXPECT_EQ(c.IdSlave, this->beam);
  EXPECT_EQ((c.*TypeParam::row.length)->NumericValue(), 125);
  if constexpr (TypeParam::row.fillsZeroLegs) {
    EXPECT_EQ((c.*TypeParam::row.legs[0])->NumericValue(), 125) << "a stored 0 becomes the cleat length";
    EXPECT_EQ((c.*TypeParam::row.legs[1])->NumericValue(), 12) << "Int(125 / 10)";
  }
}

// A Create after a Modify binds the bolt combos for a new connection (0), not for the one the Modify edited, also
// when Match properties binds them again.
TYPED_TEST(ColumnCleatDialog, CreateAfterModifyBindsTheBoltsForANewConnection) {
  using Form = typename TypeParam::Form;
  this->metricFrame();
  const int32_t idc = this->storedConnection("150");
  tarnovell::resetModuleState();
  auto edit = this->modifyAsync(idc);
  ASSERT_TRUE(edit);
  for (auto bolt : TypeParam::row.bolts) EXPECT_EQ(this->bound((*edit->Conn).*bolt), idc);
  edit->btnClose->userClick();
  edit.reset();
  ASSERT_EQ(tarnovell::gSelConnId, idc);
  const int32_t stale = tarnovell::gSelConnId;
  tarnovell::resetModuleState();
  tarnovell::gSelConnId = stale;
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  for (auto bolt : TypeParam::row.bolts) EXPECT_EQ(this->bound((*dlg->Conn).*bolt), 0);
  this->host.queuePick(idc);
  dlg->btnMatchProp->userClick();
  for (auto bolt : TypeParam::row.bolts) EXPECT_EQ(this->bound((*dlg->Conn).*bolt), 0);
  EXPECT_TRUE(Form::isLoaded());
}

TYPED_TEST(ColumnCleatDialog, DatabaseReplacesAVanishedSectionAndClosesWhenNoneIsLeft) {
  using Form = typename TypeParam::Form;
  this->metricFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  this->angles(*dlg).userChoose("L 80x8");
  hostsim::SectionTable pool;
  pool.add(*hostsim::SectionTable::standard().find("L 90x9"));
  pool.add(*hostsim::SectionTable::standard().find("IPE 300"));
  this->host.sections = &pool;
  dlg->btnDatabase->userClick();
  EXPECT_EQ(this->angles(*dlg).Text(), "L 90x9") << "the first section in place of the one that is gone";
  EXPECT_EQ(this->angles(*dlg).ListCount(), 1);
  EXPECT_TRUE(Form::isLoaded());
  hostsim::SectionTable none;
  none.add(*hostsim::SectionTable::standard().find("IPE 300"));
  this->host.sections = &none;
  dlg->btnDatabase->userClick();
  EXPECT_FALSE(Form::isLoaded());
  EXPECT_EQ(this->occurrences(this->prompts(), "Incorrect data - no Angle profile in pool."), 1);
  EXPECT_EQ(this->host.endCommandCount, 1);
  dlg.reset();
  this->host.sections = nullptr;
}

}  // namespace columncleattest

namespace tarnovelltest {
constexpr DialogControls kBCWControls{"BtnApply", "txtLenAng", 7, "12x"};
constexpr DialogControls kBCFControls{"BtnApply", "txtLenFlAng", 9, "12x"};
using BCWCommands = DialogCommandsCase<bcwdlg::DialogTest, kBCWControls>;
using BCFCommands = DialogCommandsCase<bcfdlg::DialogTest, kBCFControls>;
INSTANTIATE_TYPED_TEST_SUITE_P(BCW, DialogCommands, BCWCommands);
INSTANTIATE_TYPED_TEST_SUITE_P(BCF, DialogCommands, BCFCommands);
}  // namespace tarnovelltest
