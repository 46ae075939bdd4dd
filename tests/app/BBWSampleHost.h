#pragma once
// The beam to beam web sample loaded into a host with the Tarnovell library, and the ways the host drives a
// command: a macro run, an asynchronous run, a dialog click, the data of a dialog-less command. Shared by the
// rollback tests and the fault sweep.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ModelJson.h"
#include "app/Scene.h"
#include "app/SimUiDriver.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkMacro.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "platform/com/LibraryLoader.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "tests/support/HostCommand.h"

namespace tqtest {

// How many times `what` appears in `text` (a message said once, not twice).
inline std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// A spacing list of `n` distances of 70: 40000 of them are more than a list can index.
inline std::string distancesOf70(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? " 70" : "70";
  return s;
}

// A sample scene of data/samples/, loaded once per test program.
inline const dorvsim::Scene& sampleScene(const std::string& file) {
  static std::map<std::string, std::unique_ptr<dorvsim::Scene>> scenes;
  auto& scene = scenes[file];
  if (!scene)
    scene = std::make_unique<dorvsim::Scene>(dorvsim::Scene::load(std::string(TQ_SOURCE_DIR) + "/data/samples/" + file,
                                                                  hostsim::SectionTable::standard()));
  return *scene;
}

// The sample: MB, S1 with the stored connection 4 (parameters only), S2 free.
inline const dorvsim::Scene& bbwSampleScene() { return sampleScene("bbw.json"); }

// The sample's stored connection gives each leg's one column by its edges alone (45 and 35 on the 80 leg), without a
// spacing list or a count; a dialog opened on it takes its own new-connection defaults for those (two columns 26
// apart), and the second hole (22) would stand 9 from the leg's tip. Stored as the host keeps a set it built: an empty
// list and one column on each leg.
inline void storeOneColumnEachLeg(hostsim::Host& host, int32_t connection) {
  auto& parameters = host.model().editConnection(connection).parameters;
  for (const auto& [list, count] : {std::pair{22, 28}, std::pair{34, 40}}) {
    parameters[list] = com::Variant(std::string());
    parameters[count] = com::Variant(int16_t{1});
  }
}

// Both libraries, loaded once for the test program and kept to its end: a library's module state outlives every
// host.
inline com::HostRegistry& tarnovellRegistry() {
  static com::HostRegistry* registry = [] {
    auto* r = new com::HostRegistry;
    r->load(TQ_TARNOVELL_LIBRARY);
    r->load(TQ_QUISTORBEN_LIBRARY);
    return r;
  }();
  return *registry;
}

// A sample scene in a host with both libraries; the commands run are those of one type, named by the prefix of
// their ProgIDs ("Tarnovell1.TarnovellBBW" runs "Tarnovell1.TarnovellBBWCreate" for "Create").
class TypeSampleHost {
 public:
  std::string type = "Tarnovell1.TarnovellBBW";
  hostsim::Host host;
  std::ostringstream out;
  dorvsim::SimUiDriver driver{out};
  forms::DriverScope scope{driver};
  dorvsim::AliasMap aliases;
  int32_t mb = 0, s1 = 0, s2 = 0;
  int32_t stored = 4;     // the sample's stored connection a command works on
  int32_t copyRecord = 0;  // a record the host made for a copy to build (a copy onto a new connection)

  TypeSampleHost() : TypeSampleHost(bbwSampleScene()) {}
  TypeSampleHost(const dorvsim::Scene& scene, std::string progIdPrefix) : TypeSampleHost(scene) {
    type = std::move(progIdPrefix);
  }
  explicit TypeSampleHost(const dorvsim::Scene& scene) {
    host.sections = &hostsim::SectionTable::standard();
    scene.build(host);
    host.model().clearUndoHistory();
    aliases = scene.aliases;
    mb = aliases.count("MB") ? aliases.at("MB") : 0;
    s1 = aliases.count("S1") ? aliases.at("S1") : 0;
    s2 = aliases.count("S2") ? aliases.at("S2") : 0;
  }
  // The session ends as dorv-sim's does: a dialog still loaded is unloaded, its command ended while the host lives.
  ~TypeSampleHost() {
    host.stopFaultInjection();
    try {
      driver.unloadDialogsLeftOpen();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the dialog left open did not unload: " << e.what();
    }
  }

  // The model as a dump shows it, the type's stored defaults included.
  std::string dump() const { return dorvsim::modelToJson(host, aliases).dump(1); }

  // The model id of a scene alias.
  int32_t id(const std::string& alias) const { return aliases.at(alias); }
  // The model ids of scene aliases, in their order.
  template <class Names>
  std::vector<int32_t> ids(const Names& names) const {
    std::vector<int32_t> out;
    for (const auto& a : names) out.push_back(id(a));
    return out;
  }
  std::vector<int32_t> ids(std::initializer_list<const char*> names) const {
    return ids<std::initializer_list<const char*>>(names);
  }

  // Returns whether the host was told of success.
  bool run(const std::string& command) {
    auto macro = std::dynamic_pointer_cast<host::ZelkMacro>(
        tarnovellRegistry().CreateObject(type + command));
    EXPECT_TRUE(macro);
    if (!macro) return false;
    const com::HResult hr = macro->Run(host.dorvApplication(), host.pvexApplication());
    if (hr.failed()) answered.push_back(hr.description());
    host.deliverPostedCommands();
    return hr.succeeded();
  }
  bool arun(const std::string& command) {
    auto object = tarnovellRegistry().CreateObject(type + command);
    auto macro = std::dynamic_pointer_cast<host::ZelkAMacro>(object);
    EXPECT_TRUE(macro);
    if (!macro) return false;
    running_.push_back(object);
    const com::HResult hr = macro->Run(host.newCookie(macro), host.dorvApplication(), host.pvexApplication());
    if (hr.failed()) answered.push_back(hr.description());
    host.deliverPostedCommands();
    return hr.succeeded();
  }
  // A click on the dialog shown modeless, or, with none, on the next modal one.
  // A failure that escapes a dialog's event handler reaches the host's event loop, which reports it.
  void click(const std::string& control) {
    uiAction(forms::act::click(control));
    host.deliverPostedCommands();
  }
  void setText(const std::string& control, const std::string& text) { uiAction(forms::act::setText(control, text)); }
  void uiAction(forms::Action action) {
    try {
      driver.dialogAction(std::move(action));
    } catch (const com::ComError& e) {
      answered.push_back(e.description());
    }
  }
  bool dialogOpen() const { return !driver.modelessDialog().empty(); }
  // A text box's text in the dialog shown, as the driver prints it (`CONTROL KIND "TEXT" ...`).
  std::string shownText(const std::string& control) {
    const std::size_t from = out.str().size();
    uiAction(driver.show(control));
    const std::string line = out.str().substr(from);
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? line : line.substr(open + 1, close - open - 1);
  }
  // Closes a dialog a command left open, so that nothing of it reaches the next host.
  void closeDialog() {
    host.stopFaultInjection();
    // The dialogs name their Close button either way.
    for (const char* close : {"btnClose", "cmdClose"}) {
      if (!dialogOpen()) return;
      try {
        click(close);
      } catch (...) {
      }
    }
  }
  void dialogless(int32_t idc, std::vector<int32_t> members) {
    tqtest::setDialoglessCommand(host, idc, std::move(members));
  }
  std::size_t partsOf(int32_t idc) const { return tqtest::partsOwnedBy(host, idc); }
  std::string transcript() const { return host.transcriptText(); }
  // Fills a dialog's fields in order, as a user does; the text "click" clicks the control instead.
  void fill(const std::vector<std::pair<const char*, std::string>>& fields) {
    for (const auto& [control, text] : fields) {
      if (text == "click")
        click(control);
      else
        setText(control, text);
    }
  }
  // Create on the members picked (aliases, in order) opens the dialog of a new connection; `field` then holds `value`.
  void openCreateWith(const std::vector<const char*>& picks, const char* field, const std::string& value) {
    openCreate(ids(picks));
    if (dialogOpen()) setText(field, value);
  }
  // Create on the members picked (ids, in order) opens the dialog of a new connection.
  void openCreate(const std::vector<int32_t>& picks) {
    for (int32_t m : picks) host.queuePick(m);
    arun("Create");
    ASSERT_TRUE(dialogOpen()) << transcript();
  }
  // Create on the members picked (aliases, in order) that do not qualify as a pair: the type's criteria text, no
  // dialog, nothing built.
  void expectCreateRefusedByTheCriteria(const std::vector<const char*>& picks) {
    const std::string before = dump();
    for (const char* m : picks) host.queuePick(id(m));
    arun("Create");
    EXPECT_NE(transcript().find("does not meet criteria"), std::string::npos) << transcript();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(dump(), before);
  }
  // Create on members that do qualify: the dialog opens and no criteria text is said.
  void expectCreateOpensTheDialog(const std::vector<const char*>& picks) {
    for (const char* m : picks) host.queuePick(id(m));
    arun("Create");
    EXPECT_TRUE(dialogOpen()) << transcript();
    EXPECT_EQ(transcript().find("does not meet criteria"), std::string::npos) << transcript();
  }
  // Apply (the dialog's button `apply`) on a new connection's dialog with the fields typed in order: the dialog
  // stays, and the model is as `expectOutcome` says for `refusal`.
  void expectApplyOutcome(const std::vector<int32_t>& picks,
                          const std::vector<std::pair<const char*, std::string>>& fields, const char* refusal,
                          const char* apply = "BtnApply") {
    const std::optional<std::string> before = openAndFill(picks, fields);
    if (!before) return;
    click(apply);
    EXPECT_TRUE(dialogOpen());
    expectOutcome(*before, refusal);
    closeDialog();
  }
  // OK on a new connection's dialog with the fields typed in order: the model is as `expectOutcome` says for
  // `refusal`. A refused OK leaves the dialog open with the user's values (the last field typed still shows its text)
  // for the user to mend, and no undo step once Close has ended the command; OK that builds closes the dialog.
  void expectOkOutcome(const std::vector<int32_t>& picks,
                       const std::vector<std::pair<const char*, std::string>>& fields, const char* refusal,
                       const char* ok = "btnOK") {
    const std::optional<std::string> before = openAndFill(picks, fields);
    if (!before) return;
    click(ok);
    EXPECT_EQ(dialogOpen(), refusal != nullptr);
    if (refusal && dialogOpen() && !fields.empty() && fields.back().second != "click") {
      EXPECT_EQ(shownText(fields.back().first), fields.back().second);
    }
    closeDialog();
    expectOutcome(*before, refusal);
    if (refusal) {
      EXPECT_EQ(host.model().undoDepth(), 0);
    }
  }
  // Create on the picks opens a new connection's dialog and the fields are typed in: the model as it stood before,
  // or nothing when no dialog opened.
  std::optional<std::string> openAndFill(const std::vector<int32_t>& picks,
                                         const std::vector<std::pair<const char*, std::string>>& fields) {
    const std::string before = dump();
    openCreate(picks);
    if (!dialogOpen()) return std::nullopt;
    fill(fields);
    return before;
  }
  // A value the dialog refuses, at Apply (`apply`) and then at OK: neither builds anything, and both leave the dialog
  // open for the user to mend the field; Close then ends the command. `expectRefused` checks what the command line
  // said.
  void expectApplyAndOkRefuse(const std::string& before, const std::function<void()>& expectRefused,
                              const std::string& apply = "BtnApply") {
    click(apply);
    expectRefused();
    EXPECT_TRUE(dialogOpen()) << "Apply leaves the dialog for the user to mend the field";
    EXPECT_EQ(dump(), before);
    click("btnOK");
    EXPECT_TRUE(dialogOpen()) << "OK with a refused field leaves the dialog for the user to mend it";
    closeDialog();
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(dump(), before);
  }
  // The same value at Define new defines nothing: the dialog stays open and the type's defaults (part of the dump)
  // stay as they were.
  void expectDefineNewRefuses(const std::string& before, const std::function<void()>& expectRefused) {
    click("btnDefNew");
    expectRefused();
    EXPECT_TRUE(dialogOpen());
    closeDialog();
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(dump(), before) << "the type's defaults are part of the dump";
  }
  // The command line said "Incorrect data" with the field's caption and its allowed range.
  void expectIncorrectDataFor(const std::string& caption) const {
    EXPECT_NE(transcript().find("Incorrect data"), std::string::npos) << transcript();
    EXPECT_NE(transcript().find(caption + ": allowed"), std::string::npos) << transcript();
  }
  // What a command left: with a `refusal`, "Incorrect data" and that line said and the model as `before`; without
  // one, nothing refused and the model changed.
  void expectOutcome(const std::string& before, const char* refusal) const {
    if (refusal) {
      EXPECT_TRUE(saysIncorrectData()) << transcript();
      EXPECT_NE(transcript().find(refusal), std::string::npos) << transcript();
      EXPECT_TRUE(dump() == before) << "the model changed";
    } else {
      EXPECT_FALSE(saysIncorrectData()) << transcript();
      EXPECT_TRUE(dump() != before) << "the model did not change";
    }
  }
  // Whether the command line said "Incorrect data".
  bool saysIncorrectData() const { return transcript().find("Incorrect data") != std::string::npos; }
  // Whether a failure with this description reached the user or the host: on the command line, in a message box,
  // or as the failed answer of a macro run or a delivered command.
  bool reported(const std::string& description) const {
    if (transcript().find(description) != std::string::npos) return true;
    for (const std::string& a : answered)
      if (a.find(description) != std::string::npos) return true;
    for (const auto& d : host.deliveries)
      if (d.description.find(description) != std::string::npos) return true;
    return out.str().find(description) != std::string::npos;
  }

  // Whether any failure reached the user or the host (a failure in binding the command may be reported as what it
  // leads to: a service that could not be made is then missing).
  bool anyFailureReported() const {
    const std::string text = transcript();
    if (text.find("***Error***") != std::string::npos || text.find("Incorrect data") != std::string::npos ||
        !answered.empty())
      return true;
    for (const auto& d : host.deliveries)
      if (d.result != 0) return true;
    return out.str().find("msgbox") != std::string::npos;
  }

  std::vector<std::string> answered;     // descriptions of failed macro runs
  std::vector<std::string> checkpoints;  // dumps a command's script took between its steps (`checkpoint`)
  // A command of several steps (Apply, then OK) may stop after one that completed: the model as it stood then.
  void checkpoint() { checkpoints.push_back(dump()); }

 private:
  std::vector<com::ObjectPtr> running_;  // the host holds an asynchronous command's macro
};

// The beam to beam web sample host the rollback tests use.
using BBWSampleHost = TypeSampleHost;

}  // namespace tqtest
