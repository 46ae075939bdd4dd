#pragma once
// The frame the type tests of both libraries start from: a fresh host with a scripted UI driver, the library's
// module state reset, and the host's objects bound into it as a macro's Run binds them for one command; and the
// reads of the model and the transcript every type's tests share.
//
// `Module` names the library's own module state:
//   static void reset();              its resetModuleState
//   static auto& pvex();              its gObjPvex
//   static auto& profileDB();         its gProfileDB
// The service factory, the host application and the active drawing are the state the libraries share.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/CommonState.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "platform/forms/ScriptedUiDriver.h"

namespace testsupport {

template <class Module>
class BoundCommandTest : public ::testing::Test {
 public:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;

  void SetUp() override {
    Module::reset();
    com::Err().Clear();
    scope = std::make_unique<forms::DriverScope>(ui);
  }
  void TearDown() override {
    forms::Unload<common::frmErrors>();
    Module::reset();
    com::Err().Clear();
    scope.reset();
  }

  // What a macro's Run binds for one command.
  void bind() {
    common::gMacroEnv = host.newServiceFactory();
    common::gObjDorv = host.dorvApplication();
    Module::pvex() = host.pvexApplication();
    common::gActiveDoc = Module::pvex()->ActiveDocument();
    Module::profileDB() = common::gObjDorv->ModelDatabase();
  }

  // A straight member of the named section from a to b, turned about its axis by `rotation` radians.
  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b, double rotation = 0) {
    return newMember(section, a, b, rotation, 0);
  }
  // A member bowed by `bulge`.
  int32_t addCurvedMember(const std::string& section, host::Point3 a, host::Point3 b, double bulge) {
    return newMember(section, a, b, 0, bulge);
  }
  // A section for this test only: the host reads a copy of the catalogue with it added.
  void addSection(const std::string& name, int code, double h, double b, double tw, double tf, double r) {
    if (!sections_) {
      sections_ = std::make_unique<hostsim::SectionTable>(host.sectionTable());
      host.sections = sections_.get();
    }
    sections_->add(hostsim::makeSection(name, code, h, b, tw, tf, r, false));
  }

  // A new connection object of class `Conn` on the pair, as a dialog-less driver makes it: its parameters
  // registered, the values of record `idc` (0: none) read.
  template <class Conn>
  static std::shared_ptr<Conn> fresh(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = std::make_shared<Conn>();
    c->IDmaster = master;
    c->IdSlave = slave;
    c->idc = idc;
    c->initWithOutForm();
    return c;
  }
  // A new accessor of class `Accessor` on the pair (`MasterID`, `SlaveID`), as a command hands it its picks.
  template <class Accessor>
  static std::shared_ptr<Accessor> accessorOn(int32_t master, int32_t slave) {
    auto a = std::make_shared<Accessor>();
    a->MasterID = master;
    a->SlaveID = slave;
    return a;
  }
  // Writes to a connection object's parameter: a number, a text, a switch as the dialog stores it.
  template <class Param>
  static void set(const Param& p, double v) {
    p->SetNumericValue(com::Variant(v), -1);
  }
  template <class Param>
  static void text(const Param& p, const std::string& v) {
    p->Text(com::Variant(v));
  }
  template <class Param>
  static void flag(const Param& p, bool on) {
    p->Text(com::Variant(on ? "True" : "False"));
  }

  const hostsim::Object& object(int32_t id) const { return host.model().get(id); }
  // The live objects a connection generated, of one type, in creation order.
  std::vector<int32_t> generated(int32_t idc, hostsim::ObjectType type) const {
    std::vector<int32_t> out;
    for (int32_t id : host.model().connection(idc).generated)
      if (host.model().isLive(id) && object(id).type == type) out.push_back(id);
    std::sort(out.begin(), out.end());
    return out;
  }
  hostsim::MemberGeometry geometry(int32_t id) const {
    return hostsim::memberGeometry(host.model(), host.sectionTable(), id);
  }

  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
  std::string prompts() const { return host.transcriptText(hostsim::Channel::Prompt); }
  // How often `needle` stands in `hay`.
  static int occurrences(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (auto p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + needle.size())) ++n;
    return n;
  }

 private:
  int32_t newMember(const std::string& section, host::Point3 a, host::Point3 b, double rotation, double bulge) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = a;
    m.end = b;
    m.rotation = rotation;
    m.bulge = bulge;
    return host.model().createMember(m);
  }

  std::unique_ptr<hostsim::SectionTable> sections_;
};

}  // namespace testsupport
