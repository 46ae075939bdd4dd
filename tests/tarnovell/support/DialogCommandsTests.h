/*
 * Drives a dialog from Create until it is unloaded and judges the outcome by the connections left
 * in the simulated host, the stored parameter and the printed text. The synchronous tests hand
 * createSync a script for the modal show, so most of their checks run once the dialog has gone.
 * The asynchronous test clicks the live form and calls deliver() to run what the clicks posted.
 * openingFrame() comes first in each test, because creation queues the members as picks.
 */
#pragma once
// Apply and OK of a type's dialog in both run modes, one suite over the types: a type instantiates it with a
// DialogCommandsCase of its dialog fixture (a TypeDialogTest) and the controls the suite works.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/TextBox.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovelltest {

// The suite also relies on the box accepting 150 and on its refusal text containing "Cleat length:
// allowed".
struct DialogControls {
  const char* apply;          // the Apply button
  const char* lengthBox;      // a box of a cleat length, stored as parameter `lengthId`
  int lengthId;
  const char* invalidLength;  // a text that box refuses
};

// Controls is a reference parameter read in constant expressions, so a type has to pass a
// constexpr object with static storage duration.
template <class DialogFixture, const DialogControls& Controls>
struct DialogCommandsCase {
  using Fixture = DialogFixture;
  static constexpr const char* apply = Controls.apply;
  static constexpr const char* lengthBox = Controls.lengthBox;
  static constexpr int lengthId = Controls.lengthId;
  static constexpr const char* invalidLength = Controls.invalidLength;
};

// Inheriting the fixture lets the tests reach its helpers through this-> and its Form through
// TestFixture, while TypeParam is the case itself and supplies the control names.
template <class Case>
class DialogCommands : public Case::Fixture {};

TYPED_TEST_SUITE_P(DialogCommands);

// Two Apply clicks and OK give three generation messages but one record. The 150 is typed after
// both Apply clicks, so only the generation by OK can have stored it.
TYPED_TEST_P(DialogCommands, SynchronousApplyTwiceThenOkRegeneratesOneRecordWithTheLastValues) {
  namespace act = forms::act;
  using Form = typename TestFixture::Form;
  this->openingFrame();
  ASSERT_TRUE(this->createSync({act::click(TypeParam::apply), act::click(TypeParam::apply),
                                act::setText(TypeParam::lengthBox, "150"), act::click("btnOK")})
                  .succeeded());
  EXPECT_FALSE(Form::isLoaded());
  EXPECT_EQ(this->occurrences(this->printed(), "Generation of connection"), 3);
  ASSERT_EQ(this->connectionCount(), 1);
  const int32_t idc = this->connectionIds().front();
  EXPECT_EQ(this->host.model().connection(idc).parameters.at(TypeParam::lengthId).toDouble(), 150);
  EXPECT_FALSE(this->host.model().connection(idc).generated.empty());
}

// Close adds no generation: the count stays at the two from Apply, and the record they built
// survives.
TYPED_TEST_P(DialogCommands, SynchronousApplyTwiceThenCloseKeepsOneRecord) {
  namespace act = forms::act;
  this->openingFrame();
  const com::HResult r =
      this->createSync({act::click(TypeParam::apply), act::click(TypeParam::apply), act::click("btnClose")});
  ASSERT_TRUE(r.succeeded()) << r.description();
  EXPECT_EQ(this->connectionCount(), 1);
  EXPECT_EQ(this->occurrences(this->printed(), "Generation of connection"), 2);
  EXPECT_FALSE(TestFixture::Form::loadedInstance());
  EXPECT_EQ(tarnovell::gDialogLoaded, 0);
}

// Refused before generation begins: "Incorrect data" with the field's caption and range, nothing built; the dialog
// stays open with the user's text for mending.
TYPED_TEST_P(DialogCommands, OkWithInvalidValuesReportsTheFieldAndBuildsNothing) {
  namespace act = forms::act;
  using Form = typename TestFixture::Form;
  this->openingFrame();
  bool openAfterOk = false;
  std::string shown;
  // Runs between the OK click and the end of the modal show. The text is copied out here because
  // the form is no longer loaded when createSync returns.
  auto look = act::run("look", [&](forms::UserForm&) {
    openAfterOk = Form::isLoaded();
    if (openAfterOk) shown = Form::loadedInstance()->template control<forms::TextBox>(TypeParam::lengthBox).Text();
  });
  const com::HResult r = this->createSync(
      {act::setText(TypeParam::lengthBox, TypeParam::invalidLength), act::click("btnOK"), look});
  // Refused input is not a failed command: Run still reports success.
  ASSERT_TRUE(r.succeeded()) << r.description();
  EXPECT_EQ(this->connectionCount(), 0);
  EXPECT_NE(this->printed().find("Incorrect data"), std::string::npos);
  EXPECT_NE(this->printed().find("Cleat length: allowed"), std::string::npos);
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(shown, TypeParam::invalidLength);
  EXPECT_FALSE(Form::loadedInstance());
}

TYPED_TEST_P(DialogCommands, AsynchronousApplyAndOkPostAndTheHostCallsBack) {
  this->openingFrame();
  auto dlg = this->createAsync();
  ASSERT_TRUE(dlg);
  dlg->template control<forms::CommandButton>(TypeParam::apply).userClick();
  EXPECT_EQ(this->occurrences(this->printed(), "Generation of connection"), 1);
  // The click has already printed its message, yet the work waits as one pending command until
  // deliver().
  EXPECT_EQ(this->connectionCount(), 0) << "nothing is generated before the host calls back";
  EXPECT_EQ(this->host.pendingCommands(), 1u);
  this->deliver();
  EXPECT_EQ(this->connectionCount(), 1);
  EXPECT_TRUE(TestFixture::Form::loadedInstance());
  EXPECT_TRUE(dlg->Visible());
  dlg->template control<forms::CommandButton>("btnOK").userClick();
  this->deliver();
  // dlg still holds the form object, so unloading is checked through loadedInstance().
  EXPECT_FALSE(TestFixture::Form::loadedInstance());
  EXPECT_EQ(this->connectionCount(), 1);
  EXPECT_EQ(this->host.endCommandCount, 1) << "the dialog's end ended the asynchronous command";
  EXPECT_EQ(tarnovell::gMacroEnv, nullptr);
  EXPECT_TRUE(this->host.model().typeDefaults.count(tarnovell::typeKey(TestFixture::connectionType())));
}

// GoogleTest requires every TYPED_TEST_P of the suite to be listed here, so a new test needs its
// name added.
REGISTER_TYPED_TEST_SUITE_P(DialogCommands, SynchronousApplyTwiceThenOkRegeneratesOneRecordWithTheLastValues,
                            SynchronousApplyTwiceThenCloseKeepsOneRecord,
                            OkWithInvalidValuesReportsTheFieldAndBuildsNothing,
                            AsynchronousApplyAndOkPostAndTheHostCallsBack);

}  // namespace tarnovelltest
