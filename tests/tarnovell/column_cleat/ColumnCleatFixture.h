#pragma once
// What the tests of the two one-sided column-cleat types share: an HEB 300 column standing on the world origin and
// an IPE 300 beam framing into it at the height of 2000 (the type's fixture says where), bound into the library's
// module state as a command would bind it; parameter setters, the site option and the four cleat switches of a
// connection object, and readers of what a generation left in the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "tarnovell/commands/ColumnCleatValues.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace columncleattest {

using tarnovell::ParamPtr;

// `Conn` is the type's connection class; `Switches` names its site options and its four cleat switches:
//   static constexpr auto site = {&Conn::bolted, &Conn::weldedToColumn, &Conn::weldedToBeam, &Conn::weldedBoth};
//   static constexpr ParamPtr Conn::* cleats[4] = {left, right, upper, lower};
template <class Conn, class Switches>
class ColumnCleatTest : public tarnovelltest::BoundCommandTest {
 protected:
  int32_t column = 0, beam = 0;

  // The beam's two end points: the second lies at the column face it frames into.
  ColumnCleatTest(const host::Point3& beamStart, const host::Point3& beamEnd)
      : beamStart_(beamStart), beamEnd_(beamEnd) {}

  void SetUp() override {
    BoundCommandTest::SetUp();
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = addMember("IPE 300", beamStart_, beamEnd_);
    bind();
  }

  // A layout as a table: numbers set, texts written.
  struct Value {
    ParamPtr Conn::* param;
    double number = 0;
    const char* words = nullptr;
  };
  static void apply(Conn& c, const std::vector<Value>& values) {
    for (const Value& v : values) {
      if (v.words)
        text(c.*(v.param), v.words);
      else
        set(c.*(v.param), v.number);
    }
  }

  // The site options in the order of `Switches::site`.
  enum class Site { Bolted, WeldedToColumn, WeldedToBeam, WeldedBoth };

  // A registered connection object of the type on the pair, with the type's fixture's layout.
  virtual std::shared_ptr<Conn> connection(int32_t master, int32_t slave, int32_t idc = 0) = 0;

  // A connection on the fixture's pair with the site option, the cleats switched on (left, right, upper, lower) and
  // `tune`'s values, qualified and generated; the test stops when either is refused.
  std::shared_ptr<Conn> built(Site site, const std::array<bool, 4>& on,
                              const std::function<void(const std::shared_ptr<Conn>&)>& tune = {}) {
    return built(connection(column, beam), site, on, tune);
  }
  // The same for a connection object the test made.
  std::shared_ptr<Conn> built(std::shared_ptr<Conn> c, Site site, const std::array<bool, 4>& on,
                              const std::function<void(const std::shared_ptr<Conn>&)>& tune = {}) {
    option(*c, (*c).*(Switches::site[static_cast<int>(site)]));
    cleats(*c, on[0], on[1], on[2], on[3]);
    if (tune) tune(c);
    [&] {
      ASSERT_EQ(c->PreGenerateCheck(), 0) << printed();
      ASSERT_TRUE(c->Generate()) << printed();
    }();
    if (HasFatalFailure()) throw std::runtime_error("the connection was not built");
    return c;
  }

  static void option(Conn& c, const ParamPtr& chosen) {
    for (ParamPtr Conn::* p : Switches::site) flag(c.*p, c.*p == chosen);
  }
  static void cleats(Conn& c, bool left, bool right, bool up, bool down) {
    const bool on[4] = {left, right, up, down};
    for (int i = 0; i < 4; ++i) flag(c.*(Switches::cleats[i]), on[i]);
  }

  // The list ids of the connection's bolt groups in creation order.
  std::vector<int32_t> boltLists(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::BoltGroup)) out.push_back(object(id).bolts->listId);
    return out;
  }
  std::vector<int32_t> weldIndexes(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    return out;
  }
  const hostsim::BoltGroupRecord* group(int32_t idc, int32_t listId) const {
    for (int32_t id : generated(idc, hostsim::ObjectType::BoltGroup))
      if (object(id).bolts->listId == listId) return &*object(id).bolts;
    return nullptr;
  }
  // True when the bolt's axis line passes through the part's body (a plate folded into an angle: through one of its
  // legs).
  bool boltPasses(const host::Point3& p, const host::Vector3& axis, int32_t part) const {
    const hostsim::MemberRecord* m = object(part).member ? &*object(part).member : nullptr;
    if (m && m->fold) {
      for (int leg : {0, 1})
        if (!hostsim::foldLegGeometry(*m->fold, leg).lineCrossings(p, axis).empty()) return true;
      return false;
    }
    return !hostsim::memberGeometry(host.model(), host.sectionTable(), part).lineCrossings(p, axis).empty();
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }

 private:
  host::Point3 beamStart_, beamEnd_;
};

}  // namespace columncleattest
