// The cleat section generator: a section name's kind from the host's type code, the strategy it picks, and the two
// strategies' parts (a rolled angle along the heel line, a flat folded into an angle) with their points.
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "BCW2Fixture.h"
#include "common/geometry/AttributeAccess.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/MemberGeometry.h"
#include "tarnovell/Registry.h"
#include "tarnovell/bcw2/clCS_Cleat.h"
#include "tarnovell/bcw2/clCS_Cleat_ProfAngle.h"
#include "tarnovell/bcw2/clCS_Cleat_ProfPlate.h"

namespace bcw2test {
namespace {

class CleatGenerator : public BCW2Test {
 protected:
  void SetUp() override {
    BCW2Test::SetUp();
    sections.add(hostsim::makeSection("TEST T5", 5, 100, 100, 10, 10, 0, false));
    sections.add(hostsim::makeSection("TEST F41", 41, 10, 120, 10, 10, 0, false));
    structure = gMacroEnv->NewStructureService();
  }
  std::shared_ptr<host::ZeLMStructureService> structure;
  // A column face x = 0 (normal +x), a beam web face y = 0 (normal +y), an origin plane z = 100 (normal +z).
  const host::Plane4 master{1, 0, 0, 0}, slave{0, 1, 0, 0}, origin{0, 0, 1, -100};
};

TEST_F(CleatGenerator, ASectionNameIsClassifiedByTheTypeCodeTheHostGivesIt) {
  struct Row {
    std::string name;
    uint8_t kind;
    bool angle, plate;
  };
  const Row rows[] = {
      {"L 90x9", 1, true, false},     {"BFL 8x90", 2, false, true},  {"TEST F41", 2, false, true},
      {"NO SUCH SECTION", 3, false, false}, {"TEST C42", 0, false, false}, {"TEST T5", 0, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clCS_Cleat cleat;
    cleat.Section(r.name);
    EXPECT_EQ(cleat.Section(), r.name);
    EXPECT_EQ(cleat.bTypeAngle, r.kind);
    EXPECT_EQ(std::dynamic_pointer_cast<clCS_Cleat_ProfAngle>(cleat.strategy()) != nullptr, r.angle);
    EXPECT_EQ(std::dynamic_pointer_cast<clCS_Cleat_ProfPlate>(cleat.strategy()) != nullptr, r.plate);
  }
  // The look-up leaves nothing in the model.
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::ProfilePart).size(), 0u);
}

TEST_F(CleatGenerator, AnEmptyNameOrAnUnsupportedSectionMakesNothingAndAKindOfNeitherKeepsTheStrategy) {
  clCS_Cleat empty;
  empty.Section("");
  EXPECT_EQ(empty.bTypeAngle, 0);
  EXPECT_EQ(empty.strategy(), nullptr);
  EXPECT_EQ(empty.Generate(structure, master, slave, origin, 4, "S235", "", 1), 0);
  EXPECT_TRUE(empty.cPoint.isEmpty());

  clCS_Cleat c;
  c.Section("BFL 8x90");
  c.Section("L 90x9");
  const auto angle = std::dynamic_pointer_cast<clCS_Cleat_ProfAngle>(c.strategy());
  ASSERT_NE(angle, nullptr);
  c.Section("TEST C42");
  EXPECT_EQ(c.strategy(), angle);
  EXPECT_EQ(c.bTypeAngle, 0);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::ProfilePart).size(), 0u);
}

TEST_F(CleatGenerator, ARolledAngleIsCentredOnItsOriginPlaneWithItsHeelOnTheHeelLine) {
  for (double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    clCS_Cleat c;
    c.Section("L 90x9");
    c.CleatLength = 120;
    c.CleatHigeht = 999;  // not used by a rolled angle
    c.CleatRadius = 999;
    const host::Plane4 o{sign * origin[0], sign * origin[1], sign * origin[2], sign * origin[3]};
    const int32_t id = c.Generate(structure, master, slave, o, 4, "S235", "", 3);
    ASSERT_NE(id, 0);
    const hostsim::MemberGeometry g = hostsim::memberGeometry(host.model(), host.sectionTable(), id);
    // The length runs 60 either side of z = 100 on the line x = y = 0, whichever way the origin plane faces.
    EXPECT_NEAR(g.length, 120, 1e-9);
    EXPECT_NEAR(g.start()[2], 160, 1e-9);
    EXPECT_NEAR(g.end()[2], 40, 1e-9);
    EXPECT_NEAR(g.start()[0], 0, 1e-9);
    EXPECT_NEAR(g.start()[1], 0, 1e-9);
    // The section moved by minus the extent minimum: the heel on the insertion line.
    double vY = 0, vPY = 0, vZ = 0, vPZ = 0, extra = 0;
    structure->SectionDimensionsByName("L 90x9", vY, vPY, vZ, vPZ, extra);
    const auto& m = host.model().member(id);
    EXPECT_NEAR(m.offsetY, vPY, 1e-9);
    EXPECT_NEAR(m.offsetZ, vPZ, 1e-9);
    EXPECT_EQ(m.extra.at("partIndex"), 3);
    // Its point is the moved origin.
    const host::Point3 p = common::toPoint3(c.cPoint);
    EXPECT_NEAR(p[2], 160, 1e-9);
  }
}

TEST_F(CleatGenerator, AFoldedCleatAtARightAngleHasItsPointABendRadiusOffTheHeel) {
  clCS_Cleat c;
  c.Section("BFL 8x90");
  c.CleatLength = 100;
  c.CleatHigeht = 80;
  c.CleatRadius = 12;
  const int32_t id = c.Generate(structure, master, slave, origin, 4, "S235", "", 5);
  ASSERT_NE(id, 0);
  const auto plate = std::dynamic_pointer_cast<clCS_Cleat_ProfPlate>(c.strategy());
  ASSERT_NE(plate, nullptr);
  EXPECT_NEAR(plate->openingAngle(), 3.14159265358979 / 2, 1e-12);
  // θ = π/2: P + (L − t/2)·u + (R − t/2)·n with P = heel + L·(+y) + (t/2)·n, u = −y, n = +x, t = 8.
  const host::Point3 p = common::toPoint3(c.cPoint);
  EXPECT_NEAR(p[0], 12, 1e-9);
  EXPECT_NEAR(p[1], 4, 1e-9);
  EXPECT_NEAR(p[2], 100, 1e-9);
  // The legs the host was given: CleatHigeht first.
  const auto& fold = *host.model().member(id).fold;
  EXPECT_NEAR(fold.opening, 3.14159265358979 / 2, 1e-9);
}

TEST_F(CleatGenerator, TheInterfaceOnItsOwnHoldsItsValuesAndMakesNothingAndTheClassesAreRegistered) {
  clCS_Cleat_Intarface i;
  i.CleatLength(12.5);
  i.Point(com::Variant(3.0));
  EXPECT_EQ(i.CleatLength(), 12.5);
  EXPECT_EQ(i.Point().toDouble(), 3.0);
  EXPECT_EQ(i.GenerateCleat(master, slave, origin, 4, "S235", "", 1), 0);
  std::map<std::string, com::ClassId> ids;
  for (const auto& e : tarnovell::registry().classes()) ids[e.progId] = e.clsid;
  for (const char* name : {"Tarnovell1.clCS_Cleat", "Tarnovell1.clCS_Cleat_Intarface", "Tarnovell1.clCS_Cleat_ProfAngle",
                           "Tarnovell1.clCS_Cleat_ProfPlate"}) {
    ASSERT_TRUE(ids.count(name)) << name;
    EXPECT_NE(tarnovell::registry().create(ids[name]), nullptr) << name;
  }
}

}  // namespace
}  // namespace bcw2test
