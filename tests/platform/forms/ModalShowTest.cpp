// Showing forms through the scripted UI driver: modal shows, nesting, Hide, the close box, modeless forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace {

using namespace forms;

// Runs two forms through the scripted driver and checks the order of events around modal and
// modeless shows. A test queues scripts per form name, and a modal Show plays the next one before
// it returns, so a button handler that opens another form nests a second script inside the first.
// The log lives outside the forms because they may already be unloaded when it is compared. It is
// shared by the tests on a thread, so SetUp has to clear it.
thread_local std::vector<std::string> events;

class Inner : public SingleInstanceForm<Inner> {
 public:
  Inner() : SingleInstanceForm("Inner") {
    txt = add<TextBox>("txtValue");
    txt->Change = [this] { events.push_back("Inner Change " + txt->Text()); };
    // Hide ends the modal show but keeps the form loaded, so no QueryClose or Terminate is logged
    // on this path.
    add<CommandButton>("btnOK")->Click = [this] { Hide(); };
  }
  TextBox* txt;

 protected:
  void UserForm_QueryClose(int16_t&, int16_t CloseMode) override {
    events.push_back("Inner QueryClose " + std::to_string(CloseMode));
  }
  void UserForm_Terminate() override { events.push_back("Inner Terminate"); }
};

class Outer : public SingleInstanceForm<Outer> {
 public:
  Outer() : SingleInstanceForm("Outer") {
    txt = add<TextBox>("txtLenAng");
    txt->Change = [this] { events.push_back("Outer Change " + txt->Text()); };
    auto* btnInner = add<CommandButton>("btnInner");
    // Show blocks until the inner form is hidden or unloaded, so "inner returned" marks the end of
    // the nested show.
    btnInner->Click = [] {
      events.push_back("open inner");
      Inner::instance()->Show();
      events.push_back("inner returned");
    };
    auto* btnHide = add<CommandButton>("CommandButton1");
    // Hide until Escape, then show again.
    btnHide->Click = [this] {
      // The handler is still running while the form is hidden, and the second Show is nested
      // inside it. Escape ends the loop without being logged.
      Hide();
      for (int16_t key = UiDriver::current().readKey(); key != vbKeyEscape; key = UiDriver::current().readKey())
        events.push_back("key " + std::to_string(key));
      Show();
    };
    auto* btnOK = add<CommandButton>("btnOK");
    // As the default button it is also pressed by Return in the text box, which the nested test
    // relies on.
    btnOK->setDefault(true);
    btnOK->Click = [this] {
      events.push_back("OK");
      Unload(*this);
    };
  }
  bool refuseCloseBox = false;
  TextBox* txt;

 protected:
  void UserForm_Activate() override { events.push_back("Outer Activate"); }
  void UserForm_Layout() override { events.push_back("Outer Layout"); }
  void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode) override {
    events.push_back("Outer QueryClose " + std::to_string(CloseMode));
    // Only the close box is refused. Unload from code arrives with another CloseMode and still
    // goes through.
    if (refuseCloseBox && CloseMode == vbFormControlMenu) Cancel = -1;
  }
};

class ModalShow : public ::testing::Test {
 protected:
  ScriptedUiDriver driver;
  DriverScope scope{driver};
  void SetUp() override { events.clear(); }
  void TearDown() override {
    Unload<Inner>();
    // The form is looked up only if it is loaded, so that cleaning up does not create a new one.
    if (auto o = Outer::loadedInstance()) o->refuseCloseBox = false;
    Unload<Outer>();
  }
};

TEST_F(ModalShow, ScriptRunsInsideTheShowAndAnEmptiedScriptPressesTheCloseBox) {
  // Once the single action is done the driver presses the close box, hence QueryClose with 0, and
  // the form unloads before Show returns.
  driver.onShow("Outer", {act::setText("txtLenAng", "90")});
  Outer::instance()->Show();
  events.push_back("Show returned");
  EXPECT_EQ(events, (std::vector<std::string>{"Outer Layout", "Outer Activate", "Outer Change 90",
                                               "Outer QueryClose 0", "Show returned"}));
  EXPECT_FALSE(Outer::isLoaded());
}

TEST_F(ModalShow, NestedModalShowTakesItsOwnScriptAndHideEndsOnlyItsShow) {
  driver.onShow("Outer", {act::click("btnInner"), act::setText("txtLenAng", "5"), act::pressKey("txtLenAng", vbKeyReturn)});
  // The click on btnOK hides Inner, so the third action has no show left to run in and is logged
  // as unused instead of being passed on to Outer.
  driver.onShow("Inner", {act::setText("txtValue", "7"), act::click("btnOK"), act::setText("txtValue", "never")});
  Outer::instance()->Show(vbModal);
  EXPECT_EQ(events, (std::vector<std::string>{"Outer Layout", "Outer Activate", "open inner", "Inner Change 7",
                                               "inner returned", "Outer Change 5", "OK", "Outer QueryClose 1"}));
  EXPECT_TRUE(Inner::isLoaded());  // hidden, not unloaded
  EXPECT_FALSE(Inner::instance()->Visible());
  EXPECT_EQ(driver.logOf("UnusedActions").size(), 1u);
  EXPECT_EQ(driver.pendingScripts(), 0u);
}

TEST_F(ModalShow, HiddenDialogReadsKeysUntilEscapeAndActivatesAgainOnTheNextShow) {
  // Two scripts for one form serve two shows in queue order: the first hides it, the second
  // belongs to the Show made inside the handler.
  driver.onShow("Outer", {act::click("CommandButton1")});
  driver.onShow("Outer", {act::click("btnOK")});
  // Only one key is queued, so the loop logs "key 65" and then gets Escape from the driver once
  // the queue is empty.
  driver.queueKeys({vbKeyA});
  Outer::instance()->Show();
  EXPECT_EQ(events, (std::vector<std::string>{"Outer Layout", "Outer Activate", "key 65", "Outer Activate", "OK",
                                               "Outer QueryClose 1"}));
}

TEST_F(ModalShow, CloseBoxRefusedWithNothingLeftToDoIsAScriptError) {
  auto f = Outer::instance();
  f->refuseCloseBox = true;
  // With no script the driver goes straight to the close box, and the refusal would leave the
  // modal show with no way to end. The error must also reset the modal state.
  EXPECT_THROW(f->Show(), ScriptError);
  EXPECT_FALSE(f->isModal());
}

TEST_F(ModalShow, ScriptFaultsNameTheControl) {
  auto f = Outer::instance();
  f->control("btnInner").setEnabled(false);
  const std::vector<std::vector<Action>> bad = {
      {act::setText("txtMissing", "1")},
      {act::click("btnInner")},     // disabled
      {act::click("txtLenAng")},    // not clickable
      {act::choose("btnOK", "x")},  // not a combo
  };
  for (const auto& script : bad) {
    driver.onShow("Outer", script);
    EXPECT_THROW(f->Show(), ScriptError) << script.front().description;
    // The same form serves all the scripts, so a fault must not unload it; going on without it
    // would make the later cases meaningless.
    ASSERT_TRUE(Outer::isLoaded());
  }
}

TEST_F(ModalShow, ModelessShowReturnsAtOnceAndTheDriverActsOnTheShownForm) {
  auto f = Outer::instance();
  f->Show(vbModeless);
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(f->isModal());
  // Typing enters one character at a time, so "12" raises Change for "1" and then for "12", where
  // setText raises it once.
  driver.act("Outer", {act::type("txtLenAng", "12")});
  EXPECT_EQ(f->txt->Text(), "12");
  f->Show(vbModeless);  // already shown: no second Activate
  EXPECT_EQ(events, (std::vector<std::string>{"Outer Layout", "Outer Activate", "Outer Change 1", "Outer Change 12"}));
  driver.act("Outer", {act::click("btnOK")});
  // The first click unloaded the form, so there is no shown form left to act on.
  EXPECT_THROW(driver.act("Outer", {act::click("btnOK")}), ScriptError);
}

TEST_F(ModalShow, ShowingAModallyShownFormModallyAgainFails) {
  // The error is caught inside the action so that the outer show carries on and ends normally.
  // Layout and Activate take the first two log entries, which puts the error at index 2.
  driver.onShow("Outer", {act::run("show again", [](UserForm& f) {
                  try {
                    f.Show();
                  } catch (const com::ComError& e) {
                    events.push_back("error " + std::to_string(e.number()));
                  }
                })});
  Outer::instance()->Show();
  EXPECT_EQ(events.at(2), "error 400");
}

}  // namespace
