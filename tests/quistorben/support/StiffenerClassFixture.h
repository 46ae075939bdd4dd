#pragma once
// A small frame for a stiffener connection's class: an IPE 400 main beam along world X and IPE 300 secondary beams
// framing into its web from −Y (at x 3000) and from +Y (at x 1500), their axes `level` above the main beam's, bound
// into the library's module state as a command binds it, and connection objects of the type `Conn` with their
// dialog-less parameters registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ZeLMParamValue.h"
#include "hostsim/MemberGeometry.h"
#include "tests/quistorben/support/QuistorbenBoundTest.h"

namespace quistorbentest {

using namespace quistorben;

// What the shared entry-command tests need of an angle type besides its site options.
struct EntryConstants {
  const char* typeKey;             // the key its records and saved defaults stand under
  int32_t angleSectionParam;       // the record's id of the angle's section
  bool onlyApplyRedraws;           // Apply redraws the drawing once, OK does not
  const char* failingWeldsOption;  // the site option the failing welds run under ("" keeps the connection's own)
};

// A site option of a type: what a stored connection of it builds (parts its picture holds and parts it does not)
// and what its record stores.
struct StoredOption {
  const char* name;
  std::vector<const char*> present, absent;
  std::vector<std::pair<int32_t, const char*>> parameters;
};

template <class Conn>
class StiffenerClassTest : public QuistorbenBoundTest {
 protected:
  int32_t mainBeam = 0, fromMinusY = 0, fromPlusY = 0;
  double level = 0;  // the secondary beams' axes above the main beam's; a fixture sets it in its constructor

  void SetUp() override {
    QuistorbenBoundTest::SetUp();
    mainBeam = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    fromMinusY = addMember("IPE 300", {3000, -5000, level}, {3000, -4.3, level});
    fromPlusY = addMember("IPE 300", {1500, 4000, level}, {1500, 4.3, level});
    bind();
  }

  // A new connection object as a dialog-less driver makes it.
  static std::shared_ptr<Conn> fresh(int32_t master, int32_t slave, int32_t idc = 0) {
    return QuistorbenBoundTest::fresh<Conn>(master, slave, idc);
  }

  // The host refuses the first begin, so the pass is repeated; a second run rebuilds the same one record, on the main
  // beam and the slave. `afterFirst` looks at the record the first run left. Returns the record.
  int32_t generateTwiceAfterARefusedBegin(Conn& c, int32_t slave, const std::function<void(int32_t)>& afterFirst = {}) {
    host.refuseNextBegins = 1;
    c.Generate();
    const int32_t idc = c.idc;
    if (afterFirst) afterFirst(idc);
    c.Generate();
    EXPECT_EQ(c.idc, idc);
    EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
    EXPECT_EQ(host.model().connection(idc).members, (std::vector<int32_t>{mainBeam, slave}));
    return idc;
  }

  bool boltPasses(const host::Point3& p, const host::Vector3& axis, int32_t part) const {
    return !geometry(part).lineCrossings(p, axis).empty();
  }
  // How deep the material of two objects' bodies (members as fitted, plates, angles) runs into each other, for
  // bodies whose pieces stand along the world axes as this frame's do: of every two pieces, the least of their common
  // lengths along x, y and z; 0 when they only touch, less when they stand apart.
  double deepestOverlap(int32_t a, int32_t b) const {
    using Box = std::pair<host::Point3, host::Point3>;
    auto boxes = [this](int32_t id) {
      std::vector<Box> out;
      for (const hostsim::MemberGeometry& g : hostsim::memberBodies(host.model(), host.sectionTable(), id))
        for (const hostsim::MemberGeometry::Solid& s : g.solids()) {
          const host::Point3 p = g.frame.toWorld(s.lo), q = g.frame.toWorld(s.hi);
          out.push_back({{std::min(p[0], q[0]), std::min(p[1], q[1]), std::min(p[2], q[2])},
                         {std::max(p[0], q[0]), std::max(p[1], q[1]), std::max(p[2], q[2])}});
        }
      return out;
    };
    double deepest = -std::numeric_limits<double>::infinity();
    for (const Box& u : boxes(a))
      for (const Box& v : boxes(b)) {
        double common = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 3; ++k)
          common = std::min(common, std::min(u.second[k], v.second[k]) - std::max(u.first[k], v.first[k]));
        deepest = std::max(deepest, common);
      }
    return deepest;
  }
  // The weld marks of the record's welds, in creation order.
  std::vector<int32_t> weldMarks(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    return out;
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
  // How often the host redrew the drawing.
  int redraws() const {
    return static_cast<int>(std::count(host.events.begin(), host.events.end(), std::string("Regenerate 0")));
  }
};

// An angle placed on one of the frame's secondary beams: from either side of the main web, left- or right-hand, of a
// section.
struct AnglePlacement {
  bool fromMinus;
  bool left;
  const char* section;
  std::string describe() const {
    return std::string(section) + (fromMinus ? " from -Y" : " from +Y") + (left ? " left" : " right");
  }
};

// A type's fixture with its usual connection generated bolted at a placement: `Fixture` gives the type's
// `connection`, `side` and `option`.
template <class Fixture>
class PlacedAngleTest : public Fixture {
 protected:
  // The placement's secondary beam.
  int32_t secondaryOf(const AnglePlacement& k) const { return k.fromMinus ? this->fromMinusY : this->fromPlusY; }
  auto generatedBolted(const AnglePlacement& k) {
    auto c = this->connection(this->mainBeam, secondaryOf(k));
    c->ctTypAng->Text(com::Variant(std::string(k.section)));
    Fixture::side(*c, k.left);
    Fixture::option(*c, c->ctBolted);
    c->Generate();
    return c;
  }
};

}  // namespace quistorbentest
