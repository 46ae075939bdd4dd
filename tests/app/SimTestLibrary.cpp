// A small class library for the dorv-sim tests, built like the real libraries: commands that print on the command
// line, read the selection and settings, ask a question, fail, run a modal or a modeless dialog, and run a multiple
// copy that prints what the host hands each copy.
#include "host/DorvApplication.h"
#include "host/MultipleCopyTarget.h"
#include "host/DorvProject.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexSelectionSet.h"
#include "host/PvexUtility.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "host/ZelkMacro.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/HResult.h"
#include "platform/forms/Forms.h"

namespace {

// The form that Modal and Modeless share. Its length box starts at "100", so a run in which
// nothing is typed reports 100. Apply has no handler of its own here and does something only where
// the caller assigns one.
class LengthDialog final : public forms::UserForm {
 public:
  LengthDialog() : forms::UserForm("frmLength") {
    txtLen = add<forms::TextBox>("txtLen");
    txtLen->setText("100");
    cmdApply = add<forms::CommandButton>("cmdApply");
    cmdOK = add<forms::CommandButton>("cmdOK");
    // OK hides the form and leaves it loaded, so Modal can still read the box once Show has
    // returned.
    cmdOK->Click = [this] { Hide(); };
  }
  forms::TextBox* txtLen;
  forms::CommandButton* cmdApply;
  forms::CommandButton* cmdOK;
};

class Echo final : public host::ZelkMacro {
 public:
  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication> dorv,
                             std::shared_ptr<host::PvexApplication> pvex) override {
    return com::guardHResult([&] {
      auto project = dorv->Project();
      auto doc = pvex->ActiveDocument();
      doc->Utility()->Prompt("Select members: ");
      project->PrintLine("design code " + project->DesignCodeName() + ", MEASUREMENT " +
                         doc->GetVariable("MEASUREMENT").toString() + ", " +
                         std::to_string(doc->PickFirstSelection()->Count()) + " selected\n");
      // Only vbYes counts as going on; every other answer prints "stopped".
      const int32_t answer = forms::MsgBox("Go on?", forms::vbYesNo + forms::vbQuestion, "SimTest1");
      project->PrintLine(answer == forms::vbYes ? "going on\n" : "stopped\n");
    });
  }
  com::HResult ZelkMacro_Activate() override { return com::HResult::ok(); }
};

class Fail final : public host::ZelkMacro {
 public:
  // Fails before using either argument, handing the error code and its text back as a result
  // instead of throwing.
  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication>, std::shared_ptr<host::PvexApplication>) override {
    return com::HResult::fail(com::E_FAIL, "nothing to connect");
  }
  com::HResult ZelkMacro_Activate() override { return com::HResult::ok(); }
};

class Modal final : public host::ZelkMacro {
 public:
  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication> dorv, std::shared_ptr<host::PvexApplication>) override {
    return com::guardHResult([&] {
      auto dlg = forms::New<LengthDialog>();
      // Shown without vbModeless, the call holds here until OK hides the form, so the next line
      // prints the text as it stood at OK.
      dlg->Show();
      dorv->Project()->PrintLine("length " + dlg->txtLen->Text() + "\n");
      // Unloading comes after the text is read, since OK only hid the form.
      forms::Unload(dlg);
    });
  }
  com::HResult ZelkMacro_Activate() override { return com::HResult::ok(); }
};

// A modeless dialog whose buttons post Apply and OK; the work runs when the host hands the commands back.
class Modeless final : public host::ZelkAMacro {
 public:
  // Run returns while the dialog is still open. The cookie and the application are therefore kept
  // in members: the clicks and ZelkAMacro_RunCmd need them later.
  com::HResult ZelkAMacro_Run(std::shared_ptr<host::ZelkCommandCookie> cookie, std::shared_ptr<host::DorvApplication> dorv,
                              std::shared_ptr<host::PvexApplication>) override {
    return com::guardHResult([&] {
      cookie_ = cookie;
      dorv_ = dorv;
      cookie_->SetRunning(-1);
      dlg_ = forms::New<LengthDialog>();
      dlg_->cmdApply->Click = [this] { post(host::ZelkAMacro::cmdApply); };
      // Replaces the handler the form's constructor set, so OK no longer hides the form; it stays
      // up until the posted command comes back and unloads it.
      dlg_->cmdOK->Click = [this] { post(host::ZelkAMacro::cmdOK); };
      dlg_->Show(forms::vbModeless);
    });
  }
  // Does the work of a posted command. Apply prints the current text and leaves the dialog open,
  // so it can be repeated; OK prints it, unloads the form and finishes the cookie.
  com::HResult ZelkAMacro_RunCmd(int32_t cmd, std::shared_ptr<host::DorvApplication>,
                                 std::shared_ptr<host::PvexApplication>) override {
    return com::guardHResult([&] {
      // inClick_ is true only while PostCommand is running, so a host that calls back from within
      // it, instead of after the click, gets a failure.
      if (inClick_) throw com::ComError(com::E_FAIL, "command delivered inside the click");
      dorv_->Project()->PrintLine((cmd == cmdApply ? "apply " : "ok ") + dlg_->txtLen->Text() + "\n");
      if (cmd == cmdOK) {
        forms::Unload(dlg_);
        cookie_->Finish();
      }
    });
  }
  com::HResult ZelkAMacro_Activate() override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdCancelled(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdEnded(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdFailed(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdIgnored(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdWillStart(int32_t) override { return com::HResult::ok(); }

 private:
  // Brackets PostCommand with the flag that ZelkAMacro_RunCmd tests, which is how a command
  // delivered too early is told from one delivered later.
  void post(int32_t cmd) {
    inClick_ = true;
    cookie_->PostCommand(cmd);
    inClick_ = false;
  }
  std::shared_ptr<host::ZelkCommandCookie> cookie_;
  std::shared_ptr<host::DorvApplication> dorv_;
  std::shared_ptr<LengthDialog> dlg_;
  bool inClick_ = false;
};

// Prints, for each copy the host calls back, the ids it set and what the command connection's CopySource answers.
class CopyPrinter final : public host::MultipleCopyTarget {
 public:
  CopyPrinter(std::shared_ptr<host::ZeLMServiceFactory> env, std::shared_ptr<host::DorvProject> project)
      : env_(std::move(env)), project_(std::move(project)) {}
  // The three setters only store their values, so they must be called before onMCopy; an id that
  // was not set prints as 0.
  void set_idc(int32_t v) override { idc_ = v; }
  void set_IDmaster(int32_t v) override { master_ = v; }
  void set_IdSlave(int32_t v) override { slave_ = v; }
  void initWithOutForm() override {}
  // With id 5, master 1, slave 2 and a CopySource answer of 4 with members 1 and 2, this prints
  // "copy 5 onto 1 2; source 4 members 1 2".
  void onMCopy() override {
    int32_t source = 0;
    std::vector<int32_t> members;
    env_->CommandConnection()->CopySource(source, members);
    std::string line = "copy " + std::to_string(idc_) + " onto " + std::to_string(master_) + " " +
                       std::to_string(slave_) + "; source " + std::to_string(source) + " members";
    for (int32_t m : members) line += " " + std::to_string(m);
    project_->PrintLine(line + "\n");
  }

 private:
  std::shared_ptr<host::ZeLMServiceFactory> env_;
  std::shared_ptr<host::DorvProject> project_;
  int32_t idc_ = 0, master_ = 0, slave_ = 0;
};

class CopyEcho final : public host::ZelkMacro {
 public:
  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication> dorv, std::shared_ptr<host::PvexApplication>) override {
    return com::guardHResult([&] {
      auto env = dorv->NewServiceFactory();
      // The printer gets the same service factory that runs the copy, so its CommandConnection
      // call asks about this very command.
      std::shared_ptr<com::Object> target = std::make_shared<CopyPrinter>(env, dorv->Project());
      env->RunMultipleCopy(target);
      env->EndCommand();
    });
  }
  com::HResult ZelkMacro_Activate() override { return com::HResult::ok(); }
};

com::ClassRegistry& registry() {
  // Built on the first call and kept for the life of the library, so later calls get the same
  // registry.
  static com::ClassRegistry r = [] {
    com::ClassRegistry reg("SimTest1");
    reg.add<Echo>("Echo");
    reg.add<Fail>("Fail");
    reg.add<Modal>("Modal");
    reg.add<Modeless>("Modeless");
    reg.add<CopyEcho>("CopyEcho");
    return reg;
  }();
  return r;
}

}  // namespace

// Stands outside the unnamed namespace, whose contents are local to this source file, yet can
// still call registry() from here.
COM_DEFINE_ENTRY_POINTS(registry())
