// Single instances, loading and unloading, and forms unloaded while their own code still runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace {

using namespace forms;

// What happened to forms, kept outside them because they die on unload.
thread_local std::vector<std::string> events;

class Dialog : public SingleInstanceForm<Dialog> {
 public:
  Dialog() : SingleInstanceForm("Dialog") {
    txt = add<TextBox>("txtLenAng");
    btnClose = add<CommandButton>("btnClose");
    btnCheck = add<CommandButton>("btnCheck");
    btnClose->Click = [this] { btnClose_Click(); };
    btnCheck->Click = [this] { btnCheck_Click(); };
    txt->Change = [this] { events.push_back("Change " + txt->Text()); };
  }
  // Unloads its own form, then goes on touching it.
  void btnClose_Click() {
    Unload(*this);
    txt->setText("after unload");
    auto again = Dialog::instance();
    events.push_back(again.get() == this ? "same dying instance" : "new instance");
    again->Show();
    events.push_back("handler finished");
  }
  void btnCheck_Click();
  bool cancelClose = false;
  TextBox* txt;
  CommandButton* btnClose;
  CommandButton* btnCheck;

 protected:
  void UserForm_Initialize() override { events.push_back("Dialog Initialize"); }
  void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode) override {
    events.push_back("Dialog QueryClose " + std::to_string(CloseMode));
    if (cancelClose) Cancel = -1;
  }
  void UserForm_Terminate() override;
};

// A hidden registry form that closes the dialog it is given; the dialog's termination unloads the registry itself.
class Registry : public SingleInstanceForm<Registry> {
 public:
  Registry() : SingleInstanceForm("Registry") { lbl = add<Label>("err1"); }
  void CheckError(Dialog& dlg) {
    auto running = enterCall();
    Unload(dlg);
    // Still usable, and access through the class meets this same instance instead of loading a new one.
    lbl->setCaption("handled");
    events.push_back(Registry::instance().get() == this ? "registry kept" : "registry reloaded");
  }
  Label* lbl;

 protected:
  void UserForm_Initialize() override { events.push_back("Registry Initialize"); }
  void UserForm_Terminate() override { events.push_back("Registry Terminate"); }
};

void Dialog::btnCheck_Click() {
  // Only the registry's own slot holds it: the call itself must keep it alive.
  Registry* registry = Registry::instance().get();
  registry->CheckError(*this);
}

void Dialog::UserForm_Terminate() {
  events.push_back("Dialog Terminate");
  Unload<Registry>();
  Unload(*this);  // unloading again from the termination does nothing
}

class FormLifecycle : public ::testing::Test {
 protected:
  ScriptedUiDriver driver;
  DriverScope scope{driver};
  void SetUp() override { events.clear(); }
  void TearDown() override {
    Unload<Dialog>();
    Unload<Registry>();
  }
};

TEST_F(FormLifecycle, FirstAccessLoadsTheOneInstanceAndUnloadDropsIt) {
  EXPECT_FALSE(Dialog::isLoaded());  // asking never creates
  EXPECT_FALSE(Unload<Dialog>());    // nothing to unload: no events
  EXPECT_TRUE(events.empty());

  auto first = Dialog::instance();
  EXPECT_EQ(Dialog::instance(), first);
  EXPECT_TRUE(Dialog::isLoaded());
  const int32_t handle = first->hWnd();
  EXPECT_EQ(first->hWnd(), handle);

  EXPECT_TRUE(Unload(*first));
  EXPECT_FALSE(Dialog::isLoaded());
  EXPECT_TRUE(first->isUnloaded());
  EXPECT_FALSE(Unload(*first));

  auto second = Dialog::instance();
  EXPECT_NE(second, first);
  EXPECT_NE(second->hWnd(), handle);
  EXPECT_EQ(events, (std::vector<std::string>{"Dialog Initialize", "Dialog QueryClose 1", "Dialog Terminate",
                                               "Dialog Initialize"}));
}

TEST_F(FormLifecycle, QueryCloseCanKeepTheFormLoaded) {
  auto f = Dialog::instance();
  f->cancelClose = true;
  EXPECT_FALSE(Unload(*f));
  EXPECT_TRUE(Dialog::isLoaded());
  f->cancelClose = false;
}

TEST_F(FormLifecycle, HandlerThatUnloadsItsOwnFormFinishesWithoutReloadingIt) {
  std::weak_ptr<Dialog> watch = Dialog::instance();
  Dialog* raw = watch.lock().get();  // only the class slot owns the form while the handler runs
  raw->btnClose->userClick();
  EXPECT_EQ(events, (std::vector<std::string>{"Dialog Initialize", "Dialog QueryClose 1", "Dialog Terminate",
                                               "same dying instance", "handler finished"}));
  EXPECT_FALSE(Dialog::isLoaded());
  EXPECT_TRUE(watch.expired());  // gone once the handler returned
  EXPECT_EQ(driver.logOf("UnloadedAccess").size(), 2u);  // the class access and the Show
  EXPECT_TRUE(driver.logOf("Show").empty());
}

TEST_F(FormLifecycle, MethodOfAnotherFormWhoseFormIsUnloadedByWhatItCallsKeepsRunning) {
  Dialog* raw = Dialog::instance().get();
  raw->btnCheck->userClick();
  EXPECT_EQ(events, (std::vector<std::string>{"Dialog Initialize", "Registry Initialize", "Dialog QueryClose 1",
                                               "Dialog Terminate", "Registry Terminate", "registry kept"}));
  EXPECT_FALSE(Registry::isLoaded());
  EXPECT_FALSE(Dialog::isLoaded());
  Registry::instance();  // nothing runs any more: a new instance loads
  EXPECT_EQ(events.back(), "Registry Initialize");
}

class Strings : public SingleInstanceForm<Strings> {
 public:
  Strings() : SingleInstanceForm("Strings") { add<Label>("lblSelCon")->setCaption("Select Connection:"); }
};

TEST_F(FormLifecycle, ExtraInstancesLiveByTheirReferenceAndShareTheLoadedHook) {
  int16_t loadedFlag = 0;
  Strings::onLoadChange([&](bool loaded) { loadedFlag = loaded ? -1 : 0; });
  {
    auto own = New<Strings>();
    EXPECT_EQ(loadedFlag, -1);
    EXPECT_FALSE(Strings::isLoaded());  // the shared instance is another one
    EXPECT_EQ(own->control("lblSelCon").Caption(), "Select Connection:");
    auto shared = Strings::instance();
    EXPECT_NE(shared, own);
    Unload(*own);
    EXPECT_EQ(loadedFlag, 0);  // one flag for all instances
    EXPECT_TRUE(Strings::isLoaded());
  }
  Unload<Strings>();
  Strings::onLoadChange(nullptr);
}

TEST_F(FormLifecycle, ControlsAreFoundByNameAndKind) {
  auto f = Dialog::instance();
  EXPECT_EQ(&f->control("txtLenAng"), f->txt);
  EXPECT_EQ(&f->control<TextBox>("txtLenAng"), f->txt);
  EXPECT_EQ(f->findControl("nope"), nullptr);
  EXPECT_THROW(f->control("nope"), com::ComError);
  try {
    f->control<ComboBox>("txtLenAng");
    FAIL();
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 13);
  }
  EXPECT_THROW(f->control("btnClose").Value(), com::ComError);
}

}  // namespace
