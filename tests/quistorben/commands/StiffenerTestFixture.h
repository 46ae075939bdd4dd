#pragma once
// Test stiffener types for the command layer: a fake dialog, connection class, StifAngBFCF class and accessor per
// type that record what the command layer asks of them, installed as the rows of all five types, over a small host
// scene with members of chosen section type codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/GenerationScope.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZelkCommandCookie.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZelkCommandCookieImpl.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/SingleInstanceForm.h"
#include "tests/support/FakeDialog.h"
#include "quistorben/commands/ConnectionMacro.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"

namespace stiftest {

using namespace quistorben;
using T = StiffenerType;

constexpr T kAllTypes[] = {T::StifCleBBW, T::StifAngVert, T::StifAngHor, T::StifAngFlan, T::StifAngBFCF};
constexpr T kPickingTypes[] = {T::StifCleBBW, T::StifAngVert, T::StifAngHor, T::StifAngFlan};

// Everything the fakes were asked, in order.
inline std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}
inline int callCount(const std::string& prefix) {
  return static_cast<int>(
      std::count_if(calls().begin(), calls().end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// The host the fakes build into.
inline hostsim::Host*& theHost() {
  static hostsim::Host* h = nullptr;
  return h;
}

// Behaviour switches of the fakes.
struct FakeBehaviour {
  bool rejectMembers = false;      // the dialog's own check refuses: it stays loaded and hidden
  std::function<void()> onApply;   // runs inside onApply (e.g. to throw or leave an error pending)
  bool preGenerate = true;         // the StifCleBBW class's and the accessor's member check
  std::function<void()> onGen;     // runs inside onGen before it generates (e.g. to throw)
  double storedChamfer = 0;        // the chamfer stored with the connection that onGen reads
  // The accessor: picks the accessor's Start makes (ids; -1 Escape), and whether its Modify opens the dialog.
  bool accessorOpensDialog = true;
};
inline FakeBehaviour& behaviour() {
  static FakeBehaviour b;
  return b;
}

inline const char* dialogName(T t) {
  switch (t) {
    case T::StifCleBBW: return "frmQuistorbenBBW";
    case T::StifAngVert: return "frmConStifAngVert";
    case T::StifAngHor: return "frmConStifAngHor";
    case T::StifAngFlan: return "frmConStifAngFlan";
    case T::StifAngBFCF: return "frmConStifAngBFCF";
  }
  return "";
}

// The fake dialog of a type: its Terminate ends an asynchronous command as a real dialog's does, unless it is
// closing for Define new.
template <T Type>
class FakeDialog : public testsupport::FakeDialogForm<FakeDialog<Type>> {
 public:
  FakeDialog() : testsupport::FakeDialogForm<FakeDialog<Type>>(dialogName(Type)) {
    this->setHelpContextID(4200 + static_cast<int>(Type));
  }

  bool definingNew = false;

  void initForm() { this->open(calls(), behaviour().rejectMembers); }
  // The Define new button: unloads the dialog without ending the command, then asks for a new Create.
  void defineNew() {
    definingNew = true;
    gEditExisting = 0;
    gPicking = -1;
    forms::Unload(*this);
    if (gAMacroMode != 0)
      gMacroCookie->PostCommand(host::ZelkAMacro::cmdDefNew);
    else
      Start::DefineNew(Type);
  }
  void terminated() {
    calls().push_back("Terminate");
    if (gAMacroMode != 0 && !definingNew) Start::End(Type);
  }
};

// The fake connection class of the four picking types. Generation makes a connection record in the model, so undo
// and the command's result can be checked.
template <T Type>
class FakeConnection : public StiffenerConnection {
 public:
  int32_t master = 0, slave = 0, idc = 0;
  double chamfer = 0;

  void set_IDmaster(int32_t v) override { master = v; }
  void set_IdSlave(int32_t v) override { slave = v; }
  void set_idc(int32_t v) override { idc = v; }
  int32_t get_IDmaster() override { return master; }
  int32_t get_idc() override { return idc; }
  void initWithOutForm() override { calls().push_back("initWithOutForm"); }
  bool PreGenerate() override {
    calls().push_back("PreGenerate " + std::to_string(master) + "," + std::to_string(slave));
    if (!behaviour().preGenerate)
      common::frmErrors::instance()->CallErrorPrompt(1);
    return behaviour().preGenerate;
  }
  void onCopy(int32_t& NewCon, int32_t& updateIdCon) override {
    calls().push_back("onCopy " + std::to_string(NewCon) + "," + std::to_string(updateIdCon) + " master=" +
                      std::to_string(master) + " slave=" + std::to_string(slave));
    // A real generation runs in the shared generation scope, which tells the command layer it built something.
    common::GenerationScope scope;
    idc = theHost()->model().createConnection("C_COPY", typeKey(Type), {0, 0, 0});
  }
  void onGen() override {
    chamfer = behaviour().storedChamfer;  // the stored parameters are read first
    if (beforeGenerate) beforeGenerate();
    calls().push_back("onGen idc=" + std::to_string(idc) + " chamfer=" + std::to_string(chamfer));
    common::GenerationScope scope;
    if (behaviour().onGen) behaviour().onGen();
    theHost()->model().createConnection("C_PART", typeKey(Type), {0, 0, 0});
  }
  void onMCopy() override {
    calls().push_back("onMCopy " + std::to_string(idc) + "," + std::to_string(master) + "," + std::to_string(slave) +
                      " edit=" + std::to_string(gEditExisting));
    common::GenerationScope scope;
    idc = theHost()->model().createConnection("C_MCOPY", typeKey(Type), {0, 0, 0});
  }
};

class FakeBFCFConnection : public StifAngBFCFConnection {
 public:
  int32_t master = 0, slave = 0, connect = 0;
  host::Point3 point{};
  void set_MasterID(int32_t v) override { master = v; }
  void set_SlaveID(int32_t v) override { slave = v; }
  void set_ConnectID(int32_t v) override { connect = v; }
  int32_t get_ConnectID() override { return connect; }
  void set_ConnectionPoint(const host::Point3& p) override { point = p; }
  void initWithOutForm() override { calls().push_back("BFCF initWithOutForm"); }
  void onCopy(int32_t& NewCon, int32_t& updateIdCon) override {
    calls().push_back("BFCF onCopy " + std::to_string(NewCon) + "," + std::to_string(updateIdCon) + " master=" +
                      std::to_string(master) + " slave=" + std::to_string(slave));
    common::GenerationScope scope;
    connect = theHost()->model().createConnection("C_COPY", typeKey(T::StifAngBFCF), {0, 0, 0});
  }
  void onGen() override {
    calls().push_back("BFCF onGen " + std::to_string(connect) + " master=" + std::to_string(master) + " slave=" +
                      std::to_string(slave) + " point=" + std::to_string(point[0]));
    common::GenerationScope scope;
    if (behaviour().onGen) behaviour().onGen();
  }
  void onMCopy() override {
    calls().push_back("BFCF onMCopy");
    common::GenerationScope scope;
    theHost()->model().createConnection("C_MCOPY", typeKey(T::StifAngBFCF), {0, 0, 0});
  }
};

// The accessor: Start picks two members with the host's pick queue (Escape ends the command as the real one does)
// and opens the dialog; Modify opens the dialog on the pick-first connection. It opens no undo group of its own.
class FakeAccessor : public StifAngBFCFAccessor {
 public:
  int32_t master = 0, slave = 0;
  host::Point3 point{};
  void set_MasterID(int32_t v) override { master = v; }
  void set_SlaveID(int32_t v) override { slave = v; }
  void set_ConnectionPoint(const host::Point3& p) override { point = p; }
  void Start() override {
    calls().push_back("accessor Start picking=" + std::to_string(gPicking) + " edit=" + std::to_string(gEditExisting));
    const int32_t a = theHost()->takePick();
    const int32_t b = a == -1 ? -1 : theHost()->takePick();
    if (a == -1 || b == -1 || !behaviour().preGenerate) {
      if (!behaviour().preGenerate) common::frmErrors::instance()->SendStr("refused");
      Start::EndConStifAngBFCF();
      return;
    }
    gPicking = 0;
    FakeDialog<T::StifAngBFCF>::instance()->initForm();
    if (gAMacroMode == 0) Start::EndConStifAngBFCF();
  }
  void Modify() override {
    calls().push_back("accessor Modify edit=" + std::to_string(gEditExisting));
    if (behaviour().accessorOpensDialog) FakeDialog<T::StifAngBFCF>::instance()->initForm();
  }
  bool PreGenerate() override {
    calls().push_back("accessor PreGenerate " + std::to_string(master) + "," + std::to_string(slave) + " point=" +
                      std::to_string(point[0]));
    return behaviour().preGenerate;
  }
};

template <T Type>
StiffenerTypeRow fakeRow() {
  StiffenerTypeRow row;
  row.loadedDialog = [] { return std::static_pointer_cast<forms::UserForm>(FakeDialog<Type>::loadedInstance()); };
  row.dialog = [] { return std::static_pointer_cast<forms::UserForm>(FakeDialog<Type>::instance()); };
  row.initForm = [] { FakeDialog<Type>::instance()->initForm(); };
  row.helpContext = [] { return FakeDialog<Type>::instance()->HelpContextID(); };
  row.connOnApply = [] {
    calls().push_back("onApply");
    if (behaviour().onApply) behaviour().onApply();
  };
  if constexpr (Type == T::StifAngBFCF) {
    row.newBFCFConnection = [] { return std::make_shared<FakeBFCFConnection>(); };
    row.newAccessor = [] { return std::make_shared<FakeAccessor>(); };
  } else {
    row.newConnection = [] { return std::make_shared<FakeConnection<Type>>(); };
  }
  if constexpr (Type == T::StifCleBBW) {
    // As the type's own row does: the chamfer parameter of the class, raised by the shared rule.
    row.raiseChamferToMinimum = [](StiffenerConnection& c) {
      auto& conn = dynamic_cast<FakeConnection<T::StifCleBBW>&>(c);
      auto value = gMacroEnv->NewParamValue();
      value->SetNumericValue(com::Variant(conn.chamfer), 0);
      Start::RaiseChamferToMinimum(*value, *gMacroEnv->NewStructureService(), conn.master, 0);
      conn.chamfer = value->NumericValue();
    };
  }
  return row;
}

inline void unloadAllDialogs() {
  forms::Unload<FakeDialog<T::StifCleBBW>>();
  forms::Unload<FakeDialog<T::StifAngVert>>();
  forms::Unload<FakeDialog<T::StifAngHor>>();
  forms::Unload<FakeDialog<T::StifAngFlan>>();
  forms::Unload<FakeDialog<T::StifAngBFCF>>();
}

class StiffenerTest : public ::testing::Test {
 public:
  hostsim::Host host;
  hostsim::SectionTable sections;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t main = 0, secondary = 0, connection = 0;

  void SetUp() override {
    resetModuleState();
    calls().clear();
    behaviour() = {};
    theHost() = &host;
    scope = std::make_unique<forms::DriverScope>(ui);
    StiffenerTypeTable::set(T::StifCleBBW, fakeRow<T::StifCleBBW>());
    StiffenerTypeTable::set(T::StifAngVert, fakeRow<T::StifAngVert>());
    StiffenerTypeTable::set(T::StifAngHor, fakeRow<T::StifAngHor>());
    StiffenerTypeTable::set(T::StifAngFlan, fakeRow<T::StifAngFlan>());
    StiffenerTypeTable::set(T::StifAngBFCF, fakeRow<T::StifAngBFCF>());
    sections = hostsim::SectionTable::standard();
    host.sections = &sections;
    main = addMember("HEA 300", {0, 0, 0}, {6000, 0, 0});
    secondary = addMember("IPE 200", {3000, 0, 0}, {3000, 4000, 0});
    connection = host.model().createConnection("C_TEST", typeKey(T::StifAngHor), {3000, 0, 0});
  }
  void TearDown() override {
    gAMacroMode = 0;  // unloading a leftover dialog must not end a command
    unloadAllDialogs();
    forms::Unload<common::frmErrors>();
    forms::Unload<common::frmStrings>();
    for (T t : kAllTypes) StiffenerTypeTable::remove(t);
    resetModuleState();
    com::Err().Clear();
    scope.reset();
    theHost() = nullptr;
  }

  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b, double bulge = 0) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = a;
    m.end = b;
    m.bulge = bulge;
    return host.model().createMember(m);
  }
  // A member whose section has the type code `code` (an I-like outline of 200 x 100).
  int32_t memberWithCode(int code) {
    const std::string name = "CODE " + std::to_string(code);
    if (!sections.find(name)) sections.add(hostsim::makeSection(name, code, 200, 100, 6, 10, 12, false));
    return addMember(name, {0, 1000.0 * code, 0}, {5000, 1000.0 * code, 0});
  }

  // The changes made so far outside any group (the scene) become an undo step of their own now, not when the next
  // command opens its group, so a test can count the command's own steps.
  void settleScene() {
    host.model().beginUndoGroup();
    host.model().endUndoGroup();
  }

  std::shared_ptr<ConnectionMacro> macro(T t, MacroCommand c) { return NewConnectionMacro(t, c); }
  std::shared_ptr<host::ZelkAMacro> amacro(T t, MacroCommand c) {
    return std::dynamic_pointer_cast<host::ZelkAMacro>(macro(t, c));
  }
  std::shared_ptr<hostsim::ZelkCommandCookieImpl> runAsync(const std::shared_ptr<host::ZelkAMacro>& m) {
    auto cookie = host.newCookie(m);
    EXPECT_TRUE(m->Run(cookie, host.dorvApplication(), host.pvexApplication()).succeeded());
    return std::dynamic_pointer_cast<hostsim::ZelkCommandCookieImpl>(cookie);
  }
  com::HResult runSync(T t, MacroCommand c) { return macro(t, c)->Run(host.dorvApplication(), host.pvexApplication()); }

  std::shared_ptr<forms::UserForm> loadedDialog(T t) { return StiffenerTypeTable::row(t).loadedDialog(); }
  std::string prompts() const { return host.transcriptText(hostsim::Channel::Prompt); }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
  static int count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (std::size_t p = haystack.find(needle); p != std::string::npos; p = haystack.find(needle, p + needle.size()))
      ++n;
    return n;
  }
  bool hasEvent(const std::string& e) const {
    return std::find(host.events.begin(), host.events.end(), e) != host.events.end();
  }
  bool bound() const { return gMacroEnv || gActiveDoc || gObjDorv || gObjPvex || gProfileDB || gMacroCookie; }
};

// The host's command connection: the test connection with the main and the secondary beam attached, as a
// dialog-less command finds it.
class CommandConnectionTest : public StiffenerTest {
 protected:
  void SetUp() override {
    StiffenerTest::SetUp();
    auto s = host.newServiceFactory()->NewStructureService();
    s->AttachMember(connection, main);
    s->AttachMember(connection, secondary);
    host.command.connectionId = connection;
  }
};

inline const std::string kMain = "Select Main beam:";
inline const std::string kSecondary = "Select Secondary beam:";
inline const std::string kCriteria = "Selected profiles does not meet criteria of this type of connection.";

}  // namespace stiftest
