#pragma once
// What every stiffener dialog that posts its generation shares: the command buttons (Apply, OK, Close, Define new)
// and the table of the values checked at Apply; and the angle dialogs' Match properties and parameter source, as
// type-parameterised suites a type's folder instantiates with its dialog type (STIFFENER_DIALOG_TYPE_TESTS;
// ANGLE_DIALOG_TYPE_TESTS adds the angle suite, PLATE_ANGLE_DIALOG_TYPE_TESTS the imperial opening of an angle on
// a stiffener plate). Include this header in one source of a test executable. Besides what the
// dialog fixture needs, `Type` gives:
//   static const std::vector<FieldText> kApplyFields, kOkFields;  // typed before the two Applies (and before any
//                                                                  // other first Apply or OK), before OK
//   static const std::vector<StoredValue> kApplied;                // what the record holds afterwards
//   static const std::vector<FieldText> kDefNewFields;             // typed before Define new, read in the next dialog
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace quistorbentest {

template <class Type>
class DialogTypeTest : public StiffenerDialogTest<typename Type::Dialog, Type> {
 public:
  using Dialog = typename Type::Dialog;

  static forms::TextBox* box(Dialog& dlg, const char* field) {
    auto* b = dynamic_cast<forms::TextBox*>(dlg.findControl(field));
    EXPECT_NE(b, nullptr) << field;
    return b;
  }
  bool defaultsSaved() const {
    const auto& defaults = this->host.model().typeDefaults;
    return defaults.count(Type::defaultsKey()) && defaults.at(Type::defaultsKey()).saved;
  }
  // The values a type's first Apply is made with, where its own defaults build nothing on the frame.
  void typeApplyFields(Dialog& dlg) {
    for (const FieldText& f : Type::kApplyFields) this->type(box(dlg, f.field), f.text);
  }
  std::shared_ptr<Dialog> createAsyncAndApply() {
    this->metricFrame();
    auto dlg = this->createAsync();
    if (!dlg) return dlg;
    typeApplyFields(*dlg);
    dlg->BtnApply->userClick();
    EXPECT_TRUE(this->connections().empty()) << "nothing is generated before the host calls back";
    EXPECT_EQ(this->host.pendingCommands(), 1u);
    this->deliver();
    EXPECT_EQ(this->connections().size(), 1u);
    EXPECT_TRUE(dlg->Visible());
    return dlg;
  }
};

TYPED_TEST_SUITE_P(DialogTypeTest);

TYPED_TEST_P(DialogTypeTest, SynchronousApplyTwiceKeepsOneConnectionAndOkCloses) {
  namespace act = forms::act;
  this->metricFrame();
  std::vector<forms::Action> script;
  for (const FieldText& f : TypeParam::kApplyFields) script.push_back(act::setText(f.field, f.text));
  script.push_back(act::click("BtnApply"));
  script.push_back(act::click("BtnApply"));
  for (const FieldText& f : TypeParam::kOkFields) script.push_back(act::setText(f.field, f.text));
  script.push_back(act::click("btnOK"));
  ASSERT_TRUE(this->createSync(script).succeeded());
  EXPECT_FALSE(TypeParam::Dialog::isLoaded());
  EXPECT_EQ(this->occurrences(this->printed(), "Generation of connection"), 3);
  ASSERT_EQ(this->connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = this->host.model().connection(this->connections().front());
  EXPECT_TRUE(rec.finished);
  for (const StoredValue& v : TypeParam::kApplied) {
    if (v.text) {
      EXPECT_EQ(rec.parameters.at(v.id).toString(), v.text) << v.id;
    } else {
      EXPECT_EQ(rec.parameters.at(v.id).toDouble(), v.number) << v.id;
    }
  }
  EXPECT_EQ(this->host.endCommandCount, 1);
  EXPECT_TRUE(this->defaultsSaved());
}

TYPED_TEST_P(DialogTypeTest, AsynchronousApplyPostsAndCloseEndsTheCommand) {
  auto dlg = this->createAsyncAndApply();
  ASSERT_TRUE(dlg);
  dlg->btnClose->userClick();
  EXPECT_FALSE(TypeParam::Dialog::isLoaded());
  EXPECT_EQ(this->host.endCommandCount, 1);
  EXPECT_EQ(this->connections().size(), 1u);
}

TYPED_TEST_P(DialogTypeTest, AsynchronousApplyPostsAndOkClosesAfterTheHostCallsBack) {
  auto dlg = this->createAsyncAndApply();
  ASSERT_TRUE(dlg);
  dlg->btnOK->userClick();
  EXPECT_TRUE(TypeParam::Dialog::isLoaded()) << "OK posts and leaves the dialog to the host's call";
  this->deliver();
  EXPECT_FALSE(TypeParam::Dialog::isLoaded());
  EXPECT_EQ(this->connections().size(), 1u);
  EXPECT_EQ(this->host.endCommandCount, 1);
}

TYPED_TEST_P(DialogTypeTest, DefineNewSavesTheValuesWithoutGeneratingAndTheNextDialogStartsFromThem) {
  this->metricFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  for (const FieldText& f : TypeParam::kDefNewFields) this->type(this->box(*dlg, f.field), f.text);
  dlg->btnDefNew->userClick();
  EXPECT_FALSE(TypeParam::Dialog::isLoaded());
  EXPECT_EQ(this->host.endCommandCount, 0) << "Define new does not end the command";
  EXPECT_EQ(this->host.pendingCommands(), 1u);
  EXPECT_TRUE(this->connections().empty());
  EXPECT_TRUE(this->defaultsSaved());
  this->host.queuePick(this->main);
  this->host.queuePick(this->secondary);
  this->deliver();
  auto next = TypeParam::Dialog::loadedInstance();
  ASSERT_TRUE(next);
  for (const FieldText& f : TypeParam::kDefNewFields) EXPECT_EQ(this->text(this->box(*next, f.field)), f.text);
  EXPECT_EQ(next->DefNewPending, 0);
}

// A new connection without saved defaults: the material shown is one of the host's list, and it is the material the
// plates and angles are built of and the one saved as the type's default.
TYPED_TEST_P(DialogTypeTest, ANewConnectionIsBuiltAndSavedOfTheMaterialItsListShows) {
  this->metricFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  const std::string shown = dlg->cboMaterial->Text();
  EXPECT_GE(dlg->cboMaterial->findItem(shown), 0) << "\"" << shown << "\" is no material of the list";
  this->typeApplyFields(*dlg);
  dlg->btnOK->userClick();
  this->deliver();
  ASSERT_EQ(this->connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = this->host.model().connection(this->connections().front());
  EXPECT_EQ(rec.parameters.at(1).toString(), shown);
  int built = 0;
  for (int32_t id : rec.generated) {
    if (!this->host.model().isLive(id)) continue;
    const hostsim::Object& o = this->host.model().get(id);
    if (!o.plate && !o.member) continue;
    ++built;
    EXPECT_EQ(o.material, shown) << id;
  }
  EXPECT_GT(built, 0);
  ASSERT_TRUE(this->defaultsSaved());
  EXPECT_EQ(this->host.model().typeDefaults.at(TypeParam::defaultsKey()).parameters.at(1).toString(), shown);
}

// The class's table of stored values is the one the dialog checks at Apply: each row names its bound text box.
TYPED_TEST_P(DialogTypeTest, ValueTableRowsNameTheTextBoxesTheirParametersAreBoundTo) {
  this->metricFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  ExpectValueTableNamesTheBoundTextBoxes(*dlg);
}

REGISTER_TYPED_TEST_SUITE_P(DialogTypeTest, SynchronousApplyTwiceKeepsOneConnectionAndOkCloses,
                            AsynchronousApplyPostsAndCloseEndsTheCommand,
                            AsynchronousApplyPostsAndOkClosesAfterTheHostCallsBack,
                            DefineNewSavesTheValuesWithoutGeneratingAndTheNextDialogStartsFromThem,
                            ANewConnectionIsBuiltAndSavedOfTheMaterialItsListShows,
                            ValueTableRowsNameTheTextBoxesTheirParametersAreBoundTo);

// The angle dialogs: their angle's length field carries the values.
template <class Type>
using AngleDialogTypeTest = DialogTypeTest<Type>;

TYPED_TEST_SUITE_P(AngleDialogTypeTest);

TYPED_TEST_P(AngleDialogTypeTest, OkWithInvalidValuesReportsAndStillCloses) {
  namespace act = forms::act;
  this->metricFrame();
  ASSERT_TRUE(this->createSync({act::setText("txtLenAng", "12x"), act::click("btnOK")}).succeeded());
  EXPECT_NE(this->printed().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(TypeParam::Dialog::isLoaded());
  EXPECT_TRUE(this->connections().empty());
}

TYPED_TEST_P(AngleDialogTypeTest, MatchPropertiesReadsAConnectionAndComesBackFromEscapeOrFailure) {
  namespace act = forms::act;
  this->metricFrame();
  ASSERT_TRUE(this->createSync({act::setText("txtLenAng", "180"), act::click("btnOK")}).succeeded());
  quistorben::resetModuleState();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(this->text(dlg->txtLenAng), "180") << "the saved defaults";
  this->type(dlg->txtLenAng, "150");
  // Escape at the first prompt, then a pick the host cannot make: nothing changes, and the dialog comes back usable.
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "escape" : "failing pick");
    if (escape) this->host.queuePick(-1);
    else this->host.failNextPicks = 1;
    dlg->btnMatchProp->userClick();
    EXPECT_TRUE(dlg->eventsOn());
    EXPECT_TRUE(dlg->Visible());
    EXPECT_EQ(quistorben::gPicking, 0);
    EXPECT_EQ(this->text(dlg->txtLenAng), "150");
  }
  // A member, then the stored connection: its values come in.
  this->host.queuePick(this->main);
  this->host.queuePick(this->connections().front());
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(this->text(dlg->txtLenAng), "180");
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_NE(this->host.transcriptText().find("Selected item is not Connection."), std::string::npos);
}

TYPED_TEST_P(AngleDialogTypeTest, AParameterSourceIsReadOnceIntoTheNextOpening) {
  namespace act = forms::act;
  this->metricFrame();
  ASSERT_TRUE(this->createSync({act::setText("txtLenAng", "240"), act::click("btnOK")}).succeeded());
  const int32_t source = this->connections().front();
  // Other defaults saved since: the source's values win for one opening.
  ASSERT_TRUE(this->createSync({act::setText("txtLenAng", "120"), act::click("btnDefNew")}).succeeded());
  quistorben::resetModuleState();
  quistorben::gParamSourceId = source;
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(this->text(dlg->txtLenAng), "240");
  EXPECT_EQ(quistorben::gParamSourceId, 0);
}

REGISTER_TYPED_TEST_SUITE_P(AngleDialogTypeTest, OkWithInvalidValuesReportsAndStillCloses,
                            MatchPropertiesReadsAConnectionAndComesBackFromEscapeOrFailure,
                            AParameterSourceIsReadOnceIntoTheNextOpening);
// Only the angle dialogs' folders instantiate it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AngleDialogTypeTest);

// The dialogs of an angle on a stiffener plate (horizontal, vertical): the imperial frame's precisions and defaults.
template <class Type>
using PlateAngleDialogTypeTest = DialogTypeTest<Type>;

TYPED_TEST_SUITE_P(PlateAngleDialogTypeTest);

TYPED_TEST_P(PlateAngleDialogTypeTest, ImperialOpeningTakesTheInchPrecisionsAndDefaults) {
  this->imperialFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->uniPrec, 2);
  EXPECT_EQ(dlg->uniPrecTh, 5);
  auto& c = *dlg->Conn;
  EXPECT_DOUBLE_EQ(c.ctLenAng->NumericValue(), TypeParam::kImperialAngleLength);
  EXPECT_DOUBLE_EQ(c.ctBoltDiam->NumericValue(), 0.5);
  for (const auto& weld : {c.ctThickWeldAngStif, c.ctThickWeldSec, c.ctThickWeldMain})
    EXPECT_DOUBLE_EQ(weld->NumericValue(), 0.2);
  EXPECT_EQ(c.ctLenAng->Unit(), "in");
}

REGISTER_TYPED_TEST_SUITE_P(PlateAngleDialogTypeTest, ImperialOpeningTakesTheInchPrecisionsAndDefaults);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PlateAngleDialogTypeTest);

}  // namespace quistorbentest

// The suites for the dialog type `Type`, their tests named after `Prefix`.
#define STIFFENER_DIALOG_TYPE_TESTS(Prefix, Type)               \
  namespace quistorbentest {                                    \
  INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, DialogTypeTest, Type); \
  }
#define ANGLE_DIALOG_TYPE_TESTS(Prefix, Type)                        \
  STIFFENER_DIALOG_TYPE_TESTS(Prefix, Type)                          \
  namespace quistorbentest {                                         \
  INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, AngleDialogTypeTest, Type); \
  }
#define PLATE_ANGLE_DIALOG_TYPE_TESTS(Prefix, Type)                       \
  ANGLE_DIALOG_TYPE_TESTS(Prefix, Type)                                   \
  namespace quistorbentest {                                              \
  INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, PlateAngleDialogTypeTest, Type); \
  }
