// The final model of every sample script, run with both connection libraries, as a detailer would check it (see
// tests/support/ModelCheck.h): every bolt passes through every part its group lists, every weld lies on both parts it
// joins and has length, the welds of two parts cover the larger part of their contact, no fitted secondary member
// passes through its main member, no two connections join the same members, every part and secondary a connection
// joins is held to its main member by its bolts and welds, and no two parts share volume. A test of the host and of
// all types together; the checks themselves are shown on small hand-built models first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/DorvSim.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/ModelFixtures.h"
#include "tests/support/SampleRun.h"

namespace {

using host::Point3;
namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TQ_SOURCE_DIR) / "data" / "samples";

// An IPE 300 along x from the origin (web faces at y ±3.55, flanges 150 wide and 10.7 thick, inner faces at
// z ±139.3) and the plates a connection made against it.
class ModelCheck : public ::testing::Test {
 protected:
  hostsim::Host host;
  const int32_t beam = testsupport::addMember(host, "IPE 300", {0, 0, 0}, {2000, 0, 0});
  const int32_t connection = host.model().createConnection("C_TEST", "Test#Cleat", {1000, 0, 0});

  // A plate of the connection centred on `centre`: its length along `direction`, its thickness along `normal`.
  int32_t plate(const Point3& centre, const Point3& direction, const Point3& normal, double length, double width,
                double thickness) {
    hostsim::Object& o = host.model().create(hostsim::ObjectType::Plate);
    o.owner = connection;
    o.plate = hostsim::PlateRecord{};
    o.plate->origin = centre;
    o.plate->direction = direction;
    o.plate->normal = normal;
    o.plate->length = length;
    o.plate->width = width;
    o.plate->thickness = thickness;
    return o.id;
  }
  // A contour plate of the connection 10 thick lying on the beam's upper flange, its outline drawn from (900, -50)
  // along the beam (its x) and across it (its y).
  int32_t plateOnTheFlange(const std::vector<Point3>& outline) {
    const int32_t id = plate({900, -50, 150}, {1, 0, 0}, {0, 0, 1}, 200, 100, 10);
    host.model().edit(id).plate->contour = outline;
    return id;
  }
  // A bolt of the connection through one part at `at`, along `axis`, its hole 18 (slotted `slot` long along
  // `direction`, turned `rotation` degrees from it).
  int32_t boltThrough(int32_t part, const Point3& at, const Point3& axis, const Point3& direction, double slot = 0,
                      double rotation = 0) {
    hostsim::Object& bolts = host.model().create(hostsim::ObjectType::BoltGroup);
    bolts.owner = connection;
    bolts.bolts = hostsim::BoltGroupRecord{};
    bolts.bolts->parts = {part};
    bolts.bolts->axis = axis;
    bolts.bolts->direction = direction;
    bolts.bolts->holeDiameter = 18;
    bolts.bolts->slotLength = slot;
    bolts.bolts->slotRotation = rotation;
    bolts.bolts->positions = {at};
    return bolts.id;
  }
  // The same through the beam alone, the slot along the beam.
  int32_t boltThroughTheBeam(const Point3& at, const Point3& axis, double slot = 0, double rotation = 0) {
    return boltThrough(beam, at, axis, {1, 0, 0}, slot, rotation);
  }
  // The model checked: the hole of one bolt breaks out of `part` as `words` say ("(diameter 18) breaks 5 out"), or
  // no hole breaks out when they are empty; every bolt passes its parts.
  void expectHoles(const std::string& words, int32_t part) {
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
    if (words.empty()) {
      EXPECT_TRUE(f.holes.empty()) << tqtest::listed(f.holes);
      return;
    }
    ASSERT_EQ(f.holes.size(), 1u) << tqtest::listed(f.holes);
    EXPECT_NE(f.holes[0].find(words + " of part " + std::to_string(part)), std::string::npos) << f.holes[0];
  }
};

// A cleat lying on the web with a bolt through both, a plate against a flange's inner face without a weld, and a
// cleat pressed a rounding's width into the web: parts touch, none runs through another.
TEST_F(ModelCheck, TouchingPartsAndTheBoltsThroughThemShareNoVolume) {
  const int32_t cleat = plate({1000, 3.55 + 5, 0}, {1, 0, 0}, {0, 1, 0}, 200, 200, 10);
  plate({1500, 40, 139.3 - 5}, {1, 0, 0}, {0, 0, 1}, 100, 60, 10);
  plate({500, -3.55 - 5 + 0.04, 0}, {1, 0, 0}, {0, 1, 0}, 100, 100, 10);
  hostsim::Object& bolts = host.model().create(hostsim::ObjectType::BoltGroup);
  bolts.owner = connection;
  bolts.bolts = hostsim::BoltGroupRecord{};
  bolts.bolts->parts = {beam, cleat};
  bolts.bolts->axis = {0, 1, 0};
  bolts.bolts->positions = {{1000, 0, 0}, {1050, 0, 50}};
  const tqtest::ModelFindings f = tqtest::checkModel(host);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  EXPECT_TRUE(f.crossings.empty()) << tqtest::listed(f.crossings);
  EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
}

// A stiffener 8 thick standing in the web's plane across the upper flange, as a fit that ends a secondary member too
// soon leaves it: it runs through the flange and into the web. The finding names both objects and each piece, how
// thick the material they share is and where.
TEST_F(ModelCheck, APlateThroughTheFlangeAndTheWebIsFound) {
  const int32_t stiffener = plate({1000, 0, 150}, {0, 1, 0}, {1, 0, 0}, 90, 100, 8);
  const std::vector<tqtest::PieceOverlap> pieces = tqtest::overlapsBetween(host, stiffener, beam);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].first, "");
  EXPECT_EQ(pieces[0].second, "upper flange");
  EXPECT_NEAR(pieces[0].depth, 8, 1e-9);  // the stiffener's thickness
  EXPECT_EQ(pieces[1].second, "web");
  EXPECT_NEAR(pieces[1].depth, 7.1, 1e-9);  // the web's
  const double lo[3] = {996, -45, 139.3}, hi[3] = {1004, 45, 150};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(pieces[0].lo[k], lo[k], 1e-9) << k;
    EXPECT_NEAR(pieces[0].hi[k], hi[k], 1e-9) << k;
  }
  const tqtest::ModelFindings f = tqtest::checkModel(host, {{beam, "MB"}});
  ASSERT_EQ(f.overlaps.size(), 1u) << tqtest::listed(f.overlaps);
  EXPECT_EQ(f.overlaps[0], "member 1 MB (IPE 300) and plate 3 (90 x 100 x 8) of connection 2 (Test#Cleat) share "
                           "volume: 8 deep (upper flange / the body) over x 996..1004, y -45..45, z 139.3..150; "
                           "7.1 deep (web / the body) over x 996..1004, y -3.55..3.55, z 100..139.3");
}

// Two members of the scene that cross with no connection between them are the scene's own: listed, not failed.
// Once a connection built on them, their material is the connection's business.
TEST_F(ModelCheck, MembersThatOnlyCrossAreTheScenesUntilAConnectionJoinsThem) {
  const int32_t other = testsupport::addMember(host, "IPE 300", {1000, -1000, 100}, {1000, 1000, 100});
  tqtest::ModelFindings f = tqtest::checkModel(host);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  EXPECT_EQ(f.crossings.size(), 1u) << tqtest::listed(f.crossings);
  host.model().editConnection(connection).members = {beam, other};
  // A stored set that built nothing yet (a scene's, before Update) leaves them the scene's.
  f = tqtest::checkModel(host);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  EXPECT_EQ(f.crossings.size(), 1u) << tqtest::listed(f.crossings);
  const int32_t cleat = plate({1500, 500, 500}, {1, 0, 0}, {0, 1, 0}, 100, 100, 10);
  host.model().editConnection(connection).generated = {cleat};
  f = tqtest::checkModel(host);
  EXPECT_EQ(f.overlaps.size(), 1u) << tqtest::listed(f.overlaps);
  EXPECT_TRUE(f.crossings.empty()) << tqtest::listed(f.crossings);
}

// A connection holds what it joins: a secondary beam and its cleat bolted together but to nothing of the main beam
// hang free, both of them; a weld of the cleat to the main beam holds them; a plate of the connection that no bolt
// or weld touches is found by itself.
TEST_F(ModelCheck, APartOrSecondaryNoBoltOrWeldJoinsToTheMainMemberIsFound) {
  const int32_t secondary = testsupport::addMember(host, "IPE 200", {1000, -1000, 0}, {1000, -10, 0});
  const int32_t cleat = plate({1000, -20, 0}, {0, 1, 0}, {1, 0, 0}, 100, 100, 8);
  hostsim::Model& model = host.model();
  hostsim::Object& bolts = model.create(hostsim::ObjectType::BoltGroup);
  bolts.owner = connection;
  bolts.bolts = hostsim::BoltGroupRecord{};
  bolts.bolts->parts = {secondary, cleat};
  const int32_t boltGroup = bolts.id;
  model.editConnection(connection).members = {beam, secondary};
  model.editConnection(connection).generated = {cleat, boltGroup};
  tqtest::ModelFindings f = tqtest::checkModel(host, {{beam, "MB"}, {secondary, "S1"}});
  ASSERT_EQ(f.held.size(), 2u) << tqtest::listed(f.held);
  EXPECT_EQ(f.held[0], "connection 2 (Test#Cleat): member 3 S1 (IPE 200) is joined to the main member by no bolt "
                       "or weld");
  EXPECT_EQ(f.held[1], "connection 2 (Test#Cleat): plate 4 (100 x 100 x 8) is joined to the main member by no bolt or "
                       "weld");

  hostsim::Object& weld = model.create(hostsim::ObjectType::Weld);
  weld.owner = connection;
  weld.weld = hostsim::WeldRecord{};
  weld.weld->master = beam;
  weld.weld->slave = cleat;
  const int32_t weldId = weld.id;
  model.editConnection(connection).generated.push_back(weldId);
  f = tqtest::checkModel(host);
  EXPECT_TRUE(f.held.empty()) << tqtest::listed(f.held);

  const int32_t loose = plate({1500, 500, 500}, {1, 0, 0}, {0, 1, 0}, 100, 100, 10);
  model.editConnection(connection).generated.push_back(loose);
  f = tqtest::checkModel(host);
  ASSERT_EQ(f.held.size(), 1u) << tqtest::listed(f.held);
  EXPECT_NE(f.held[0].find("plate " + std::to_string(loose) + " "), std::string::npos) << f.held[0];
}

// A weld of the connection between two parts, through the given points.
int32_t addWeld(hostsim::Model& model, int32_t connection, int32_t master, int32_t slave,
                const std::vector<Point3>& points) {
  hostsim::Object& o = model.create(hostsim::ObjectType::Weld);
  o.owner = connection;
  o.weld = hostsim::WeldRecord{};
  o.weld->creator = "CreateWeld";
  o.weld->master = master;
  o.weld->slave = slave;
  o.weld->thickness = 4;
  o.weld->points = points;
  return o.id;
}

// The four corners of a rectangle on the +y web face (y 3.55) of the fixture's beam, x x0..x1 and z z0..z1.
std::vector<Point3> onWeb(double x0, double x1, double z0, double z1) {
  return {{x0, 3.55, z0}, {x1, 3.55, z0}, {x1, 3.55, z1}, {x0, 3.55, z1}};
}

// The welds of two parts together cover the larger part of their largest face-to-face contact. A cleat 40 x 120
// lying on the beam's web: welded over its footprint, along its outline or over most of it, it is covered; over a
// strip along one edge, or over its middle third, it is not. An end plate on the beam's square end touches the web's
// end (7.1 x 278.6) and each flange's (150 x 10.7): welded on a flange's end alone it leaves the web's, the largest,
// bare; with the web's end welded too, the pair is covered.
TEST_F(ModelCheck, WeldsThatCoverLittleOfTheirContactAreFound) {
  hostsim::Model& model = host.model();
  const int32_t cleat = plate({500, 3.55 + 4, 0}, {0, 0, 1}, {0, 1, 0}, 120, 40, 8);  // x 480..520, z -60..60
  const int32_t endPlate = plate({-5, 0, 0}, {0, 0, 1}, {1, 0, 0}, 300, 150, 10);     // x -10..0 on the start
  struct Case {
    const char* what;
    int32_t part;
    std::vector<std::vector<Point3>> welds;
    bool covered;
  };
  const std::vector<Point3> webEnd{{0, -3.55, -139.3}, {0, 3.55, -139.3}, {0, 3.55, 139.3}, {0, -3.55, 139.3}};
  const std::vector<Point3> flangeEnd{{0, -75, 139.3}, {0, 75, 139.3}, {0, 75, 150}, {0, -75, 150}};
  const Case cases[] = {
      {"the cleat's footprint", cleat, {onWeb(480, 520, -60, 60)}, true},
      {"along the cleat's outline", cleat,
       {{{480, 3.55, -60}, {520, 3.55, -60}, {520, 3.55, 60}, {480, 3.55, 60}, {480, 3.55, -60}}},
       true},
      {"two thirds of the cleat", cleat, {onWeb(480, 520, -60, 20)}, true},
      {"a strip 2.8 high", cleat, {onWeb(480, 520, -60, -57.2)}, false},
      {"the cleat's middle third", cleat, {onWeb(480, 520, -20, 20)}, false},
      {"a flange's end alone", endPlate, {flangeEnd}, false},
      {"the web's end and a flange's", endPlate, {webEnd, flangeEnd}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int32_t> made;
    for (const std::vector<Point3>& w : c.welds) made.push_back(addWeld(model, connection, c.part, beam, w));
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
    EXPECT_EQ(f.contacts.empty(), c.covered) << tqtest::listed(f.contacts);
    for (const int32_t id : made) model.erase(id);
  }
  // What the finding says: the welds, the parts, how much they cover, of what and where.
  const int32_t strip = addWeld(model, connection, cleat, beam, onWeb(480, 520, -60, -57.2));
  const tqtest::ModelFindings f = tqtest::checkModel(host);
  ASSERT_EQ(f.contacts.size(), 1u) << tqtest::listed(f.contacts);
  const std::string said = f.contacts[0], opening = "weld " + std::to_string(strip) +
                                                     " (CreateWeld, index 0) of parts 1 and 3 cover ";
  ASSERT_EQ(said.rfind(opening, 0), 0u) << said;
  EXPECT_LT(std::stod(said.substr(opening.size())), 5) << said;  // 2.8 of 120, as the samples fall
  // The contact as the cleat's face or the web's under it measures it: 40 x 120.
  const std::regex contact(R"(.* % of their largest contact \((4[78]\d\d(\.\d+)?) on the (body of part 3|web of part 1)\): )"
                           R"(not the larger part)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(said, m, contact)) << said;
  EXPECT_NEAR(std::stod(m[1]), 4800, 100) << said;
}

// A beam whose end a fit cut across a slope is sliced there, and its web's slices together are the web: a cleat on
// the web near the end touches all of them, so a weld over one slice (2.8 high, the host's old weld there) covers a
// sliver of the contact, and the weld over the cleat's footprint all of it.
TEST_F(ModelCheck, OnASkewCutEndTheContactIsTheUnionOfTheSlices) {
  int32_t fitted = -1;
  // Cut at x 100 on a plane leaning 10 degrees back about y, as a beam sloped 10 degrees meets a column's face.
  const double a = 10 * 3.141592653589793 / 180;
  host.dorvApplication()->Project()->FitMemberEndToPlane({100, 0, 0}, {std::cos(a), 0, std::sin(a)}, beam, 0, fitted);
  ASSERT_EQ(fitted, 0);
  ASSERT_GT(hostsim::memberGeometry(host.model(), host.sectionTable(), beam).solids().size(), 50u) << "sliced";
  const int32_t cleat = plate({200, 3.55 + 4, 0}, {0, 0, 1}, {0, 1, 0}, 120, 40, 8);  // x 180..220, z -60..60
  for (const auto& [z1, covered] : {std::pair{-57.2, false}, {60.0, true}}) {
    SCOPED_TRACE(z1);
    const int32_t w = addWeld(host.model(), connection, cleat, beam, onWeb(180, 220, -60, z1));
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
    EXPECT_EQ(f.contacts.empty(), covered) << tqtest::listed(f.contacts);
    host.model().erase(w);
  }
}

// An end plate on a beam's end cut 30 degrees across (a beam sloped into a column's face): the web's end is the
// largest contact, 7.1 x 321.7, measured near its size; a flange's end, 150 x 12.4, is smaller however far along the
// beam the flange's box reaches over the plate. The web's end welded covers the contact, a flange's alone does not.
TEST_F(ModelCheck, OnAnEndCutAcrossASlopeTheWebsEndIsTheLargestContact) {
  int32_t fitted = -1;
  const double a = 30 * 3.141592653589793 / 180, c = std::cos(a), s = std::sin(a);
  host.dorvApplication()->Project()->FitMemberEndToPlane({100, 0, 0}, {-c, 0, -s}, beam, 0, fitted);
  ASSERT_EQ(fitted, 0);
  // The plate lies against the cut from the beam's far side: 14 thick along the cut's normal, 400 along its slope.
  const int32_t endPlate = plate({100 - 7 * c, 0, -7 * s}, {-s, 0, c}, {c, 0, s}, 400, 200, 14);
  // A point of the cut plane at height z, and across it at y.
  const auto onCut = [&](double y, double z) { return Point3{100 - z * s / c, y, z}; };
  const std::vector<Point3> webEnd{onCut(-3.55, -139.3), onCut(3.55, -139.3), onCut(3.55, 139.3),
                                   onCut(-3.55, 139.3)};
  const std::vector<Point3> flangeEnd{onCut(-75, 139.3), onCut(75, 139.3), onCut(75, 150), onCut(-75, 150)};
  for (const auto& [what, weld, covered] : {std::tuple{"the web's end", webEnd, true}, {"a flange's end", flangeEnd, false}}) {
    SCOPED_TRACE(what);
    const int32_t w = addWeld(host.model(), connection, beam, endPlate, weld);
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
    EXPECT_EQ(f.contacts.empty(), covered) << tqtest::listed(f.contacts);
    if (!covered && !f.contacts.empty()) {
      // The contact the finding names is the web's end, measured as the samples fall.
      const std::regex area(R"(.* % of their largest contact \(([0-9.]+) on .*)");
      std::smatch m;
      ASSERT_TRUE(std::regex_match(f.contacts[0], m, area)) << f.contacts[0];
      EXPECT_NEAR(std::stod(m[1]), 7.1 * 278.6 / c, 100) << f.contacts[0];
    }
    host.model().erase(w);
  }
}

// A fillet along an edge ends at the corner of a long, narrow contact: a plate against the upper flange's tip (the
// contact 600 long and 10.7 thick, sampled by cells 15 by 0.27), welded along the flange's inner edge from the
// plate's end. Its end stands at the contact's corner, half a cell's length from the nearest sample; taken for a
// weld apart from its contact, the fillet along two thirds covered none of it. Along a quarter it covers too little.
TEST_F(ModelCheck, AFilletEndingAtANarrowContactsCornerCoversItsStretch) {
  const int32_t plateOnTip = plate({800, 80, 160}, {1, 0, 0}, {0, 1, 0}, 600, 60, 10);  // x 500..1100, z 130..190
  for (const auto& [to, covered] : {std::pair{900.0, true}, {650.0, false}}) {
    SCOPED_TRACE(to);
    const int32_t w = addWeld(host.model(), connection, plateOnTip, beam, {{500, 75, 139.3}, {to, 75, 139.3}});
    host.model().edit(w).weld->creator = "CreatePlateWeld";
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
    EXPECT_EQ(f.contacts.empty(), covered) << tqtest::listed(f.contacts);
    host.model().erase(w);
  }
}

// A contour plate is its outline, not its box: a plate 200 x 100 lying on the beam's upper flange with its corner at
// (1100, 50) chamfered 40 by 40. A weld over its box reaches 28.28 past the chamfer and lies off the plate; one over
// the outline's part that fills a rectangle (x 900..1060) does not. A bolt through the chamfered corner misses the
// plate; one through its middle passes.
TEST_F(ModelCheck, AContourPlateIsItsOutline) {
  const int32_t contour = plateOnTheFlange({{0, 0, 0}, {200, 0, 0}, {200, 60, 0}, {160, 100, 0}, {0, 100, 0}});
  const auto onFlange = [](double x1) {
    return std::vector<Point3>{{900, -50, 150}, {x1, -50, 150}, {x1, 50, 150}, {900, 50, 150}};
  };
  for (const auto& [x1, within] : {std::pair{1100.0, false}, {1060.0, true}}) {
    SCOPED_TRACE(x1);
    const int32_t w = addWeld(host.model(), connection, contour, beam, onFlange(x1));
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_EQ(f.welds.empty(), within) << tqtest::listed(f.welds);
    if (!within) {
      ASSERT_FALSE(f.welds.empty());
      EXPECT_NE(f.welds[0].find("the point (1100, 50, 150) lies 28.28 off part " + std::to_string(contour)),
                std::string::npos)
          << f.welds[0];
    }
    host.model().erase(w);
  }
  hostsim::Object& bolts = host.model().create(hostsim::ObjectType::BoltGroup);
  bolts.owner = connection;
  bolts.bolts = hostsim::BoltGroupRecord{};
  bolts.bolts->parts = {contour, beam};
  bolts.bolts->axis = {0, 0, 1};
  bolts.bolts->positions = {{1000, 0, 160}, {1095, 45, 160}};
  const tqtest::ModelFindings f = tqtest::checkModel(host);
  ASSERT_EQ(f.bolts.size(), 1u) << tqtest::listed(f.bolts);
  EXPECT_NE(f.bolts[0].find("the bolt at (1095, 45, 160) misses part " + std::to_string(contour)), std::string::npos)
      << f.bolts[0];
}

// A contour plate's outline is one loop: a plate 200 along its outer edge whose two 45-degree chamfers, 110 each,
// run past each other on its far edge folds over itself, though a point in the fold still reads as inside it; at 90
// each they leave a 20 edge and one loop.
TEST_F(ModelCheck, AContourPlatesOutlineThatCrossesItselfIsFound) {
  struct Case {
    std::vector<Point3> outline;
    bool folded;
  };
  for (const Case& c : {Case{{{0, 0, 0}, {110, 100, 0}, {90, 100, 0}, {200, 0, 0}}, true},
                        Case{{{0, 0, 0}, {90, 100, 0}, {110, 100, 0}, {200, 0, 0}}, false}}) {
    SCOPED_TRACE(c.folded);
    const int32_t id = plateOnTheFlange(c.outline);
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    if (c.folded) {
      ASSERT_EQ(f.outlines.size(), 1u) << tqtest::listed(f.outlines);
      EXPECT_NE(f.outlines[0].find("contour plate " + std::to_string(id) + ": its outline's edges 1 and 3 cross"),
                std::string::npos)
          << f.outlines[0];
      EXPECT_FALSE(tqtest::unsound(f).empty());
    } else {
      EXPECT_TRUE(f.outlines.empty()) << tqtest::listed(f.outlines);
    }
    host.model().erase(id);
  }
}

// A hole lies wholly in the material of every part its bolt passes: an 18 hole through the web 2 from the beam's end
// (x 0) breaks 7 out of it, one 10 from the end lies in it; 20 from the end, a slot 30 long along the beam reaches
// past the end and one turned across the beam does not; near the upper flange the rim runs on into the flange, which
// is material too.
TEST_F(ModelCheck, AHoleCutAcrossAPartsEdgeIsFound) {
  struct Case {
    Point3 at;
    double slot, rotation;
    double breaks;  // how far the rim reaches out of the web; 0 in it
  };
  for (const Case& c : {Case{{2, 0, 0}, 0, 0, 7}, Case{{10, 0, 0}, 0, 0, 0}, Case{{20, 0, 0}, 30, 0, 4},
                        Case{{20, 0, 0}, 30, 90, 0}, Case{{500, 0, 135}, 0, 0, 0}}) {
    SCOPED_TRACE(c.at[0] + c.slot + c.rotation);
    const int32_t id = boltThroughTheBeam(c.at, {0, 1, 0}, c.slot, c.rotation);
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
    if (c.breaks == 0) {
      EXPECT_TRUE(f.holes.empty()) << tqtest::listed(f.holes);
    } else {
      ASSERT_EQ(f.holes.size(), 1u) << tqtest::listed(f.holes);
      EXPECT_NE(f.holes[0].find("(diameter 18) breaks " + std::to_string(int(c.breaks)) +
                                " out of part " + std::to_string(beam)),
                std::string::npos)
          << f.holes[0];
    }
    host.model().erase(id);
  }
}

// A hole is as wide as its group says, oversized or not, and at least as wide as its bolt: through the web 12 from the
// beam's end, an 18 hole lies in it and a 26 one breaks 1 out; a hole given as 0 for an M16 bolt 2 from the end
// takes out the bolt's 16 and breaks 6 out.
TEST_F(ModelCheck, AHoleIsAsWideAsItsGroupSaysAndNoNarrowerThanItsBolt) {
  struct Case {
    double at, hole, bolt;
    std::string breaks;  // the finding's words; "" none
  };
  for (const Case& c : {Case{12, 18, 16, ""}, Case{12, 26, 16, "(diameter 26) breaks 1 out"},
                        Case{2, 0, 16, "(diameter 0, its bolt's 16) breaks 6 out"}}) {
    SCOPED_TRACE(c.hole);
    const int32_t id = boltThroughTheBeam({c.at, 0, 0}, {0, 1, 0});
    host.model().edit(id).bolts->holeDiameter = c.hole;
    host.model().edit(id).bolts->diameter = c.bolt;
    expectHoles(c.breaks, beam);
    host.model().erase(id);
  }
}

// A slot's straight sides are material's too: a plate 200 x 100 lying on the upper flange, a notch 15 wide cut 40
// deep into its far edge (x 125..140 of it), and an 18 hole slotted 80 along the plate with its centre 45 from that
// edge: centred at x 110 its side runs 4 into the notch between its round ends, which lie on the plate; centred at
// x 60 it clears the notch.
TEST_F(ModelCheck, ASlotsSideAcrossANotchIsFound) {
  const int32_t plate = plateOnTheFlange({{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {140, 100, 0}, {140, 60, 0},
                                          {125, 60, 0}, {125, 100, 0}, {0, 100, 0}});
  for (const auto& [x, breaks] : {std::pair{110.0, "(diameter 18) breaks 4 out"}, {60.0, ""}}) {
    SCOPED_TRACE(x);
    const int32_t id = boltThrough(plate, {900 + x, 5, 155}, {0, 0, 1}, {1, 0, 0}, 80);
    expectHoles(breaks, plate);
    host.model().erase(id);
  }
}

// A hole is judged where its bolt passes the part, not where the bolt's line drawn on crosses it again: the beam's
// end cut 30 degrees across (its top flange reaching to 13.4 and its bottom one to 186.6), an 18 hole through the top
// flange 190 from the beam's start lies in it though the line meets the bottom flange across its cut end; one 20
// from the start is cut across the top flange's end.
TEST_F(ModelCheck, AHoleIsJudgedWhereItsBoltPassesThePart) {
  int32_t fitted = -1;
  const double a = 30 * 3.141592653589793 / 180;
  host.dorvApplication()->Project()->FitMemberEndToPlane({100, 0, 0}, {-std::cos(a), 0, -std::sin(a)}, beam, 0,
                                                         fitted);
  ASSERT_EQ(fitted, 0);
  for (const auto& [along, breaksOut] : {std::pair{190.0, false}, {20.0, true}}) {
    SCOPED_TRACE(along);
    const int32_t id = boltThroughTheBeam({along, 40, 150}, {0, 0, 1});
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
    if (breaksOut) {
      ASSERT_EQ(f.holes.size(), 1u) << tqtest::listed(f.holes);
      EXPECT_NE(f.holes[0].find("out of part " + std::to_string(beam)), std::string::npos) << f.holes[0];
    } else {
      EXPECT_TRUE(f.holes.empty()) << tqtest::listed(f.holes);
    }
    host.model().erase(id);
  }
}

// An M16 (18 holes) through a plate 10 thick alone has its head (11.2 high) on one face and its washer and nut (17.6)
// and end (24) on the other, 15.2 round its line (the end 8): other plates of the connection square to the bolt, past
// its faces, or along it beside its line past the upper face (within the rims only: listed apart), reach into that
// room by what the head on the better face leaves (plates 5 past both faces: the one over the nut its whole 10
// thickness); one the bolt lists is part of its grip. Why: a cleat folded acute leans its other leg over the first
// part of a leg, and a bolt laid there had its nut inside that leg unseen; and a face beside the line was passed.
// A bolt of a type held to its rims (a clip-angle type's) fails on the plate beside its line as on one over it.
TEST_F(ModelCheck, APartWhereABoltsHeadOrNutStandsIsFound) {
  const int32_t bolted = plate({1000, 300, 500}, {1, 0, 0}, {0, 0, 1}, 200, 100, 10);
  struct Case {
    const char* name;
    double above, below, beside;  // a plate that far past the upper face, the lower, and beside the line; 0 none
    bool listed;                  // the bolt lists the plate above too
    std::string into;             // how far the deepest reaches into the room; "" none
    bool belowReaches = false;    // the plate below is the one named
    std::string type = "Test#Cleat";  // the type of the connection that made the bolt
  };
  const std::string held = tqtest::kTypesHoldingHeadRims.front();
  for (const Case& c : {Case{"HeadAbove", 5, 0, 0, false, "6.2"}, Case{"HeadBelow", 0, 5, 0, false, "6.2"},
                        Case{"HeadClear", 12, 0, 0, false, ""}, Case{"Listed", 5, 0, 0, true, ""},
                        Case{"NutBelowShort", 12, 20, 0, false, "4", true}, Case{"BothClear", 12, 25, 0, false, ""},
                        Case{"BothShort", 5, 5, 0, false, "10"}, Case{"BesideTheHead", 0, 0, 12, false, "10.2"},
                        Case{"BesideClear", 0, 0, 16, false, ""},
                        Case{"BesideHeld", 0, 0, 12, false, "10.2", false, held},
                        Case{"BesideClearHeld", 0, 0, 16, false, "", false, held}}) {
    SCOPED_TRACE(c.name);
    host.model().editConnection(connection).typeKey = c.type;
    const bool rimsFail = c.type == held;
    std::vector<int32_t> others;
    if (c.above > 0) others.push_back(plate({1000, 300, 505 + c.above + 5}, {1, 0, 0}, {0, 0, 1}, 200, 100, 10));
    if (c.below > 0) others.push_back(plate({1000, 300, 495 - c.below - 5}, {1, 0, 0}, {0, 0, 1}, 200, 100, 10));
    if (c.beside > 0) others.push_back(plate({1000, 300 + c.beside + 5, 531}, {1, 0, 0}, {0, 1, 0}, 200, 50, 10));
    const int32_t bolt = boltThrough(bolted, {1000, 300, 500}, {0, 0, 1}, {1, 0, 0});
    host.model().edit(bolt).bolts->diameter = 16;
    if (c.listed) host.model().edit(bolt).bolts->parts.push_back(others.front());
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    // A plate beside the line stands within the rims only: listed apart, the bolt's line clear, unless its type
    // holds the rims.
    if (c.into.empty() || (c.beside > 0 && !rimsFail)) {
      EXPECT_TRUE(f.headRoom.empty()) << tqtest::listed(f.headRoom);
    }
    const std::vector<std::string>& found = c.beside > 0 && !rimsFail ? f.headRims : f.headRoom;
    if (c.into.empty()) {
      EXPECT_TRUE(f.headRims.empty()) << tqtest::listed(f.headRims);
    } else {
      ASSERT_FALSE(found.empty());
      const int32_t named = c.belowReaches ? others.back() : others.front();
      EXPECT_NE(found[0].find("has part " + std::to_string(named) + " standing " + c.into + " into the room"),
                std::string::npos)
          << tqtest::listed(found);
    }
    host.model().erase(bolt);
    for (const int32_t o : others) host.model().erase(o);
  }
}

// A body within the rims of a bolt's washer, head or nut only (a plate 12 beside an M16's line, 10.2 into the rims)
// fails the types that keep that room, by the record that made the bolt, and is listed apart for the rest. Why: an
// M30 on an angle leg 25 from its heel had the other leg 8.5 inside its washer's rim, so neither washer nor nut sat
// flat, and the check passed it.
TEST_F(ModelCheck, ARimFailsTheTypesThatKeepIt) {
  const int32_t bolted = plate({1000, 300, 500}, {1, 0, 0}, {0, 0, 1}, 200, 100, 10);
  const int32_t beside = plate({1000, 317, 531}, {1, 0, 0}, {0, 1, 0}, 200, 50, 10);
  for (const auto& [typeKey, fails] : {std::pair{"Quistorben#ConStifAngHor", true},
                                       {"Quistorben#ConStifAngBFCF", true}, {"Test#Cleat", false}}) {
    SCOPED_TRACE(typeKey);
    const int32_t bolt = boltThrough(bolted, {1000, 300, 500}, {0, 0, 1}, {1, 0, 0});
    host.model().edit(bolt).bolts->diameter = 16;
    host.model().edit(bolt).owner = host.model().createConnection("C_TEST", typeKey, {1000, 300, 500});
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    const std::vector<std::string>& found = fails ? f.headRoom : f.headRims;
    ASSERT_EQ(found.size(), 1u) << tqtest::listed(f.headRoom) << tqtest::listed(f.headRims);
    EXPECT_NE(found[0].find("has part " + std::to_string(beside) + " standing 10.2 into the room"), std::string::npos)
        << found[0];
    EXPECT_TRUE((fails ? f.headRims : f.headRoom).empty());
    host.model().erase(bolt);
  }
}

// A folded plate's other leg is material in the room of a bolt through the first, though the bolt lists the plate: a
// BFL 8x90 folded to 45 degrees at no inside radius (flat from 19.31 off the heel), an 18 hole 29 from the heel on
// the flat, has leg 1 standing 2.91 into its head's room on its line; 60 from the heel the leg stands clear of it,
// and so it does folded square.
TEST_F(ModelCheck, AFoldedPlatesOtherLegOverItsBoltIsFound) {
  hostsim::ZeLMStructureServiceImpl structure{host};
  struct Case {
    double opening, fromHeel;  // degrees; along leg 0
    std::string into;          // how far leg 1 reaches into the room; "" none
  };
  for (const Case& c : {Case{45, 29, "2.91"}, Case{45, 60, ""}, Case{90, 29, ""}}) {
    SCOPED_TRACE(std::to_string(c.opening) + " " + std::to_string(c.fromHeel));
    const int32_t cleat = structure.CreateFoldedAngle("BFL 8x90", {3122.8, 8.25, 45}, {0, 1, 0}, {-1, 0, 0}, 120,
                                                      120, 0, c.opening * std::numbers::pi / 180, 0, "S235", "", 3);
    const hostsim::FoldRecord& fold = *host.model().get(cleat).member->fold;
    const hostsim::FoldRecord::Leg& leg = fold.legs[0];
    Point3 at = fold.heel;
    for (int k = 0; k < 3; ++k) at[k] += leg.direction[k] * c.fromHeel + leg.inward[k] * fold.thickness / 2;
    const int32_t id = boltThrough(cleat, at, leg.inward, fold.across);
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.holes.empty()) << tqtest::listed(f.holes);
    if (c.into.empty()) {
      EXPECT_TRUE(f.headRoom.empty()) << tqtest::listed(f.headRoom);
    } else {
      ASSERT_EQ(f.headRoom.size(), 1u) << tqtest::listed(f.headRoom);
      EXPECT_NE(f.headRoom[0].find("has part " + std::to_string(cleat) + " (leg 2, the bolt's hole cut in its leg 1) "
                                   "standing " + c.into + " into the room"),
                std::string::npos)
          << f.headRoom[0];
    }
    host.model().erase(id);
    host.model().erase(cleat);
  }
}

// A rolled angle's hole lies on its own leg's flat, clear of the other leg's thickness and the root: in an L 50x5
// (thickness 5, root 7) an 18 hole 12.5 from the heel has its edge 3.5 from it, 8.5 short of where the flat begins
// at 12; 21 from the heel it lies on the flat, and so it does 9 from the toe. Either leg alike. A bolt through a leg
// with its centre 8 from the heel, in the root, reaches 13 short of the flat (the other leg's flat, 9.55 beside
// the rim, is no material for it); one with its centre 2.5 from the heel runs in the other leg's thickness and
// pierces neither leg's body: its hole is still cut in the leg it is counted through, 18.5 short of the flat.
TEST_F(ModelCheck, AnAnglesHoleInTheOtherLegsRootIsFound) {
  const int32_t angle = testsupport::addMember(host, "L 50x5", {0, 1000, 0}, {1000, 1000, 0});
  const std::vector<hostsim::MemberGeometry> bodies =
      hostsim::memberBodies(host.model(), host.sectionTable(), angle);
  ASSERT_EQ(bodies.size(), 1u);
  const hostsim::MemberGeometry& g = bodies.front();
  const std::vector<hostsim::MemberGeometry::Solid> legs = g.solids();
  ASSERT_EQ(legs.size(), 2u);
  // Leg 0 stands along local z through the heel, leg 1 along local y; the heel is where leg 1 meets leg 0.
  const bool heelLowZ = std::fabs(legs[1].lo[2] - legs[0].lo[2]) < 1e-9;
  const bool beyondY = legs[1].lo[1] >= legs[0].hi[1] - 1e-9;
  const double heelZ = heelLowZ ? legs[0].lo[2] : legs[0].hi[2], towardsToeZ = heelLowZ ? 1 : -1;
  const double heelY = beyondY ? legs[0].lo[1] : legs[0].hi[1], towardsToeY = beyondY ? 1 : -1;
  struct Case {
    int leg;  // the leg the bolt is counted through: its axis that leg's normal
    double fromHeel;
    std::string breaks;  // how far the rim reaches out of the leg's flat; "" on it
  };
  for (const Case& c : {Case{0, 12.5, "8.5"}, Case{0, 21, ""}, Case{0, 41, ""}, Case{1, 12.5, "8.5"},
                        Case{1, 21, ""}, Case{0, 8, "13"}, Case{1, 8, "13"}, Case{0, 2.5, "18.5"},
                        Case{1, 2.5, "18.5"}}) {
    SCOPED_TRACE(std::to_string(c.leg) + " " + std::to_string(c.fromHeel));
    const hostsim::MemberGeometry::Solid& s = legs[static_cast<std::size_t>(c.leg)];
    const Point3 local = c.leg == 0 ? Point3{500, (s.lo[1] + s.hi[1]) / 2, heelZ + towardsToeZ * c.fromHeel}
                                    : Point3{500, heelY + towardsToeY * c.fromHeel, (s.lo[2] + s.hi[2]) / 2};
    const int32_t id = boltThrough(angle, g.frame.toWorld(local),
                                   g.frame.toWorld(c.leg == 0 ? Point3{0, 1, 0} : Point3{0, 0, 1}, true),
                                   g.frame.toWorld(Point3{1, 0, 0}, true));
    expectHoles(c.breaks.empty() ? "" : "(diameter 18) breaks " + c.breaks + " out", angle);
    host.model().erase(id);
  }
}

// A hole is judged on both faces of the piece it is cut in: the beam's end cut 45 degrees across in plan, so the web's
// end stands at x 100 on the web's middle and at 103.55 on its face y -3.55. An 18 hole through the web 9 from the
// middle's end lies in it there, and on that face its rim stands 3.55 beyond the edge, 2.52 from the material it
// leans over (halfway alone it was found in); 13 from it, the hole lies in the web on both faces. The flange is
// judged too, though its end is cut into strips narrower than it is thick (none of them was taken as pierced): the
// flange's edge runs along x + y = 100, 3.54 from an 18 hole centred at (65, 40), which breaks 5.46 out; one centred
// at (75, 40) stands 10.61 from it.
TEST_F(ModelCheck, AHoleOverAnEdgeCutAtAnAngleAcrossTheThicknessIsFound) {
  int32_t fitted = -1;
  const double a = 45 * 3.141592653589793 / 180;
  host.dorvApplication()->Project()->FitMemberEndToPlane({100, 0, 0}, {-std::cos(a), -std::sin(a), 0}, beam, 0,
                                                         fitted);
  ASSERT_EQ(fitted, 0);
  struct Case {
    Point3 at, axis;
    std::string breaks;  // the finding's words; "" none
  };
  for (const Case& c : {Case{{109, 0, 0}, {0, 1, 0}, "(diameter 18) breaks 2.52 out"},
                        Case{{113, 0, 0}, {0, 1, 0}, ""}, Case{{65, 40, 145}, {0, 0, 1}, "(diameter 18) breaks 5.46 out"},
                        Case{{75, 40, 145}, {0, 0, 1}, ""}}) {
    SCOPED_TRACE(c.at[0]);
    const int32_t id = boltThroughTheBeam(c.at, c.axis);
    expectHoles(c.breaks, beam);
    host.model().erase(id);
  }
}

// A hole a connection drilled itself outside any bolt group (a mounting hole in a tube's wall, given in the tube's
// frame) is judged as a bolt's: in an SHS 150x150x6 along x from 0, an 18 hole through the top wall 5 from the
// tube's start breaks 4 out of it, one 12 from it lies in the wall, and a slot 12 longer than round along the tube
// at 12 reaches 3 past the start. A drill whose line runs beside the tube misses it.
TEST_F(ModelCheck, AHoleDrilledOutsideABoltGroupIsJudged) {
  const int32_t tube = testsupport::addMember(host, "SHS 150x150x6", {0, 1000, 0}, {1000, 1000, 0});
  double top = -1e9;
  for (const hostsim::MemberGeometry::Solid& s : hostsim::memberGeometry(host.model(), host.sectionTable(), tube).solids())
    top = std::max(top, s.hi[2]);
  struct Case {
    Point3 origin;  // in the tube's frame
    double slot;
    std::string finding;  // the end of the finding's words; "" none
  };
  for (const Case& c : {Case{{5, 0, top}, 0, "(diameter 18) breaks 4 out of part "},
                        Case{{12, 0, top}, 0, ""}, Case{{12, 0, top}, 12, "(diameter 18) breaks 3 out of part "},
                        Case{{500, 100, top}, 0, "misses part "}}) {
    SCOPED_TRACE(c.origin[0] + c.origin[1] + c.slot);
    hostsim::Machining drill;
    drill.kindKey = "ZELM_DRILL_OBJ";
    drill.owner = connection;
    const auto put = [&](const char* group, const char* key, hostsim::AttrValue v) {
      auto& groups = drill.attributes.groups[group];
      if (groups.empty()) groups.emplace_back();
      groups.front().values[key] = {std::move(v)};
    };
    put("ZELM_DRILL_A_DEFINE", "ZELM_DRILL_P_ORIGIN", c.origin);
    put("ZELM_DRILL_A_DEFINE", "ZELM_DRILL_P_NORMAL", Point3{0, 0, -1});
    put("ZELM_DRILL_A_DEFINE", "ZELM_DRILL_P_DIRECT", Point3{1, 0, 0});
    put("ZELM_DRILL_A_GEN", "ZELM_DRILL_P_DIAM", 18.0);
    put("ZELM_DRILL_A_GEN", "ZELM_DRILL_P_ISDEPTH", int32_t{1});
    put("ZELM_DRILL_A_GEN", "ZELM_DRILL_P_DEPTHVAL", 6.0);
    if (c.slot > 0) {
      put("ZELM_DRILL_A_GEN", "ZELM_DRILL_P_ISSLOT", int32_t{1});
      put("ZELM_DRILL_A_GEN", "ZELM_DRILL_P_SLOT", c.slot);
      put("ZELM_DRILL_A_GEN", "ZELM_DRILL_P_ROTATE", 0.0);
    }
    host.model().editMachinings(tube).machinings.push_back(drill);
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    if (c.finding.empty()) {
      EXPECT_TRUE(f.holes.empty()) << tqtest::listed(f.holes);
    } else {
      ASSERT_EQ(f.holes.size(), 1u) << tqtest::listed(f.holes);
      EXPECT_NE(f.holes[0].find("drilled by connection " + std::to_string(connection)), std::string::npos)
          << f.holes[0];
      EXPECT_NE(f.holes[0].find(c.finding + std::to_string(tube)), std::string::npos) << f.holes[0];
    }
    host.model().editMachinings(tube).machinings.clear();
  }
}

// A plate folded into an angle holds its holes on its legs' flats, clear of the bend: a BFL 8x90 folded square at an
// inside radius of 12 has its legs flat from 20 off the heel line, so an 18 hole whose centre stands 24 from it has
// its rim 5 in the bend and one 29 from it lies on the flat; folded to 60 degrees the bend reaches 34.64 along each
// leg (a hole 40 from the heel: 3.64 in it). A bolt through leg 0 whose centre stands 2 from the heel runs in leg 1's
// thickness: its hole, cut in leg 0, reaches 27 short of leg 0's flat.
TEST_F(ModelCheck, AFoldedPlatesHoleInTheBendIsFound) {
  hostsim::ZeLMStructureServiceImpl structure{host};
  struct Case {
    double opening;  // degrees
    int leg;         // the leg the bolt is counted through: its axis that leg's normal
    double fromHeel;
    std::string breaks;  // how far the rim reaches out of the leg's flat; "" on it
  };
  for (const Case& c : {Case{90, 0, 24, "5"}, Case{90, 1, 24, "5"}, Case{90, 0, 29, ""}, Case{60, 0, 40, "3.64"},
                        Case{60, 1, 44, ""}, Case{90, 0, 2, "27"}}) {
    SCOPED_TRACE(std::to_string(c.opening) + " " + std::to_string(c.leg) + " " + std::to_string(c.fromHeel));
    const int32_t cleat = structure.CreateFoldedAngle("BFL 8x90", {3122.8, 8.25, 45}, {0, 1, 0}, {-1, 0, 0}, 120,
                                                      120, 12, c.opening * std::numbers::pi / 180, 0, "S235", "", 3);
    const hostsim::FoldRecord& fold = *host.model().get(cleat).member->fold;
    const hostsim::FoldRecord::Leg& leg = fold.legs[c.leg];
    Point3 at = fold.heel;
    for (int k = 0; k < 3; ++k) at[k] += leg.direction[k] * c.fromHeel + leg.inward[k] * fold.thickness / 2;
    const int32_t id = boltThrough(cleat, at, leg.inward, fold.across);
    expectHoles(c.breaks.empty() ? "" : "(diameter 18) breaks " + c.breaks + " out", cleat);
    host.model().erase(id);
    host.model().erase(cleat);
  }
}

// Two holes cut in one piece of a part share its material when their rims come nearer than the touch tolerance: two
// 18 holes 17 apart in the beam's web are found, 18.1 apart they are not; slots 20 long on centres 30 apart along
// the beam are found (8 shared), turned square to it they are not; and a hole in each flange on one vertical line
// share no piece.
TEST_F(ModelCheck, TwoHolesSharingTheirPartsMaterialAreFound) {
  struct Case {
    std::string what;
    std::vector<Point3> at, axes;
    double slot, rotation;
    std::string shares;  // how deep the two holes' rims reach into each other; "" apart
  };
  const Point3 y{0, 1, 0}, z{0, 0, 1};
  for (const Case& c : {Case{"17 apart", {{1000, 0, 0}, {1017, 0, 0}}, {y, y}, 0, 0, "1"},
                        Case{"18.1 apart", {{1000, 0, 0}, {1018.1, 0, 0}}, {y, y}, 0, 0, ""},
                        Case{"slots along", {{1000, 0, 0}, {1030, 0, 0}}, {y, y}, 20, 0, "8"},
                        Case{"slots turned", {{1000, 0, 0}, {1030, 0, 0}}, {y, y}, 20, 90, ""},
                        Case{"one in each flange", {{1000, 40, 145}, {1000, 40, -145}}, {z, z}, 0, 0, ""}}) {
    SCOPED_TRACE(c.what);
    const int32_t first = boltThrough(beam, c.at[0], c.axes[0], {1, 0, 0}, c.slot, c.rotation);
    const int32_t second = boltThrough(beam, c.at[1], c.axes[1], {1, 0, 0}, c.slot, c.rotation);
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.holes.empty()) << tqtest::listed(f.holes);
    const std::string words = " share " + c.shares + " of part " + std::to_string(beam) + "'s material";
    EXPECT_EQ(f.sharedHoles.size(), c.shares.empty() ? 0u : 1u) << tqtest::listed(f.sharedHoles);
    EXPECT_TRUE(c.shares.empty() || (f.sharedHoles.size() == 1 && f.sharedHoles[0].find(words) != std::string::npos))
        << tqtest::listed(f.sharedHoles);
    host.model().erase(first);
    host.model().erase(second);
  }
}

// In an inch drawing the check measures in inches what it measures in millimetres in a metric one. An IPE 300 in
// inches (web faces at y ±0.1398, inner flange faces at z ±5.4843) with a stiffener 3.5 x 0.3125 standing between its
// flanges at 30 degrees to the web, one corner on the web's face, its ends 0.005 off the flanges: it touches the web
// along a strip about 0.05 wide (0.5 in2), each flange with its end (1.09 in2). Welded on its lower end it is covered;
// welded along the strip alone it is not. Sampled by cells a tenth of an inch wide, the strip had measured 1.44 and
// the end's weld was found short. A cleat pressed 0.03 in (0.76 mm) into the web shares volume, as it would in
// millimetres.
TEST(ModelCheckInInches, ContactsAndOverlapsAreMeasuredInTheDrawingsUnits) {
  hostsim::Host host;
  host.setMeasurement(0);
  const int32_t beam = testsupport::addMember(host, "IPE 300", {0, 0, 0}, {80, 0, 0});
  const int32_t connection = host.model().createConnection("C_TEST", "Test#Cleat", {40, 0, 0});
  const auto plate = [&](const Point3& centre, const Point3& direction, const Point3& normal, double length,
                         double width, double thickness) {
    hostsim::Object& o = host.model().create(hostsim::ObjectType::Plate);
    o.owner = connection;
    o.plate = hostsim::PlateRecord{centre, direction, normal, length, width, thickness, {}, std::nullopt};
    return o.id;
  };
  const double web = 3.55 / 25.4, inner = 139.3 / 25.4, c = std::cos(std::numbers::pi / 6), s = 0.5;
  const double width = 3.5, thickness = 0.3125, length = 2 * inner - 0.01;
  // Its width runs (-s, c) in plan, its thickness along (c, s): the corner nearest the web stands on its face.
  const Point3 centre{20, web + width / 2 * c + thickness / 2 * s, 0};
  const int32_t stiffener = plate(centre, {0, 0, 1}, {c, s, 0}, length, width, thickness);
  // A corner of the stiffener at level z: its width and thickness halves each way (a, b = ±1).
  const auto corner = [&](double a, double b, double z) {
    return Point3{centre[0] - a * width / 2 * s + b * thickness / 2 * c,
                  centre[1] + a * width / 2 * c + b * thickness / 2 * s, z};
  };
  const std::vector<Point3> lowerEnd{corner(-1, -1, -inner), corner(-1, 1, -inner), corner(1, 1, -inner),
                                     corner(1, -1, -inner)};
  const Point3 edge = corner(-1, -1, 0);
  const std::vector<Point3> alongTheWeb{{edge[0], web, -inner}, {edge[0], web, inner}};
  for (const auto& [what, weld, covered] :
       {std::tuple{"its lower end", lowerEnd, true}, {"the strip on the web", alongTheWeb, false}}) {
    SCOPED_TRACE(what);
    const int32_t w = addWeld(host.model(), connection, stiffener, beam, weld);
    const tqtest::ModelFindings f = tqtest::checkModel(host);
    EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
    EXPECT_EQ(f.contacts.empty(), covered) << tqtest::listed(f.contacts);
    host.model().erase(w);
  }
  const int32_t cleat = plate({60, -web - 0.2 + 0.03, 0}, {1, 0, 0}, {0, 1, 0}, 4, 4, 0.4);
  const std::vector<tqtest::PieceOverlap> shared = tqtest::overlapsBetween(host, cleat, beam);
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].second, "web");
  EXPECT_NEAR(shared[0].depth, 0.03, 1e-9);
}

// The types that slot their holes, each with its sample and its slot fields: a switch, the slot's length and its
// rotation, one after the other.
struct TypeSlots {
  const char* sample;
  const char* type;
  std::vector<int> switches;  // each slot's switch id; its length's is the next, its rotation's the one after
};
const std::vector<TypeSlots>& slottingTypes() {
  static const std::vector<TypeSlots> types = {
      {"bbw", "Tarnovell#TarnovellBBW", {56, 59}},
      {"bbw2", "Tarnovell#TarnovellBBW2", {99, 102, 105}},
      {"bcw", "Tarnovell#TarnovellBCW", {87, 90, 93, 96}},
      {"bcf", "Tarnovell#TarnovellBCF", {85, 88, 91, 94}},
      {"bcw2", "Tarnovell#TarnovellBCW2", {142, 145, 148, 151, 154, 157}},
  };
  return types;
}

// A type's sample scene with the given slots switched on in every connection of the type, written to `dir`.
fs::path sceneWithSlots(const TypeSlots& t, const std::vector<int>& switches, double length, double rotation,
                        const fs::path& dir) {
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(kSamples / (std::string(t.sample) + ".json")));
  for (nlohmann::json& c : scene["connections"])
    if (c["type"] == t.type)
      for (const int flag : switches) {
        c["parameters"][std::to_string(flag)] = "True";
        c["parameters"][std::to_string(flag + 1)] = length;
        c["parameters"][std::to_string(flag + 2)] = rotation;
      }
  fs::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  return dir / "scene.json";
}

// Each bolt of the groups slotted `length` long, as the findings name it, by group.
std::map<int32_t, std::vector<std::string>> slottedBolts(const hostsim::Host& host, double length) {
  std::map<int32_t, std::vector<std::string>> slotted;
  for (const int32_t id : host.model().ids(hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *host.model().get(id).bolts;
    if (g.slotLength != length) continue;
    for (const Point3& p : g.positions) {
      std::ostringstream at;
      at << std::setprecision(15) << "bolt group " << id << ": the hole of the bolt at ("
         << std::round(p[0] * 100) / 100 << ", " << std::round(p[1] * 100) / 100 << ", "
         << std::round(p[2] * 100) / 100 << ")";
      slotted[id].push_back(at.str());
    }
  }
  return slotted;
}

// Every type that slots its holes, on its sample with each of its slot switches on and each slot 2 long, then each
// slotted group's slot drawn out to 1000 (longer than any cleat) as the group was laid, its direction and rotation
// kept: every hole of every such group is found breaking out of a part it passes. The check reads each group's slot
// as the group was laid, whichever part and leg the bolts pass.
TEST(ModelCheckSlots, EveryTypesSlottedHolesAreJudgedAsSlots) {
  for (const TypeSlots& t : slottingTypes()) {
    SCOPED_TRACE(t.sample);
    const fs::path scene = sceneWithSlots(t, t.switches, 2, 0, tqtest::processDirectory(std::string("tq_slots_") +
                                                                                        t.sample + "_"));
    std::map<int32_t, std::vector<std::string>> slotted;
    const tqtest::CheckedRun run = tqtest::runAndCheck(
        scene.string(), (kSamples / (std::string(t.sample) + ".txt")).string(), {}, [&](hostsim::Host& host) {
          slotted = slottedBolts(host, 2);
          for (const auto& [id, bolts] : slotted) host.model().edit(id).bolts->slotLength = 1000;
        });
    ASSERT_TRUE(run.checked) << run.out << run.err;
    EXPECT_FALSE(slotted.empty()) << "no slotted group built\n" << run.out;
    for (const auto& [id, bolts] : slotted)
      for (const std::string& bolt : bolts)
        EXPECT_TRUE(std::any_of(run.findings.holes.begin(), run.findings.holes.end(),
                                [&](const std::string& h) { return h.rfind(bolt, 0) == 0; }))
            << bolt << " is not found\n" << tqtest::listed(run.findings.holes) << tqtest::listed(run.findings.bolts);
  }
}

// Every type's slotted holes lie wholly in their material: each type's sample, one slot at a time switched on in
// every stored set, 40 and 100 long, drawn along the group's direction and turned square to it. Whatever the
// dialog-less commands build holds every slotted hole inside every part its bolt passes; a slot that would break out
// is refused before anything is built. A slot judged as a round hole passed the checks and was cut across a cleat's
// end or a leg's toe.
TEST(SlottedHoles, EveryTypesSlotsLieInTheirMaterialOrAreRefused) {
  std::size_t built = 0, refused = 0;  // the rows that built slotted groups, and those refused naming the slot
  for (const TypeSlots& t : slottingTypes())
    for (const int flag : t.switches)
      for (const double length : {40.0, 100.0})
        for (const double rotation : {0.0, 90.0}) {
          SCOPED_TRACE(std::string(t.sample) + " slot " + std::to_string(flag) + " " + std::to_string(length) +
                       " turned " + std::to_string(rotation));
          const fs::path scene = sceneWithSlots(
              t, {flag}, length, rotation, tqtest::processDirectory(std::string("tq_slotted_") + t.sample + "_"));
          std::map<int32_t, std::vector<std::string>> slotted;
          const tqtest::CheckedRun run =
              tqtest::runAndCheck(scene.string(), (kSamples / (std::string(t.sample) + ".txt")).string(),
                                  [&](const hostsim::Host& host) { slotted = slottedBolts(host, length); });
          ASSERT_TRUE(run.checked) << run.out << run.err;
          for (const auto& [id, bolts] : slotted)
            for (const std::string& bolt : bolts)
              EXPECT_FALSE(std::any_of(run.findings.holes.begin(), run.findings.holes.end(),
                                       [&](const std::string& h) { return h.rfind(bolt, 0) == 0; }))
                  << bolt << " breaks out\n" << tqtest::listed(run.findings.holes);
          built += slotted.empty() ? 0 : 1;
          refused += run.out.find("slotted hole") != std::string::npos ? 1 : 0;
        }
  // Both ends are met: slots that fit are built, and slots that do not are refused in words naming the slot.
  EXPECT_GT(built, 0u);
  EXPECT_GT(refused, 0u);
}

// Runs in one process share the libraries, and with them a dialog still loaded. A run stopped by a script line found
// wrong as it is played (a copy-to whose source is no connection) while a Create dialog stands open ends that dialog
// while its host lives: the next run's first command ended it on a host already gone, and the process died there,
// taking every later test's verdict with it. The next run in the process plays as if alone.
TEST(InProcessRuns, ARunStoppedPartWayEndsItsOpenDialogBeforeItsHostGoes) {
  const fs::path dir = tqtest::processDirectory("tq_stopped_run_");
  fs::create_directories(dir);
  std::ofstream(dir / "stopped.txt") << "set MEASUREMENT 1\npick C2\npick B3\npick B4\n"
                                        "arun Tarnovell1.TarnovellBCW2Create\n"
                                        "connection C2 copy-to C3 B5 B6\n";
  const std::string scene = (kSamples / "bcw2.json").string();
  const tqtest::CheckedRun stopped = tqtest::runAndCheck(scene, (dir / "stopped.txt").string());
  EXPECT_EQ(stopped.status, dorvsim::kExitBadInput) << stopped.err;
  EXPECT_NE(stopped.err.find("is no connection"), std::string::npos) << stopped.err;
  EXPECT_NE(stopped.out.find("[dialog frmConAngBCW2 unloaded: the run ended]"), std::string::npos) << stopped.out;
  const tqtest::CheckedRun next = tqtest::runAndCheck(scene, (kSamples / "bcw2-dialog.txt").string());
  EXPECT_EQ(next.status, dorvsim::kExitOk) << next.err;
  EXPECT_TRUE(next.checked);
  EXPECT_EQ(next.out.find("[failed]"), std::string::npos) << next.out;
}

// A sample script names its scene in its opening comment ("... (bbw.json) ...").
std::string sceneOf(const fs::path& script) {
  std::ifstream in(script);
  const std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  if (!std::regex_search(head, m, std::regex(R"(([A-Za-z0-9_-]+\.json))"))) return "";
  return m[1];
}

std::vector<std::string> sampleScripts() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(kSamples))
    if (e.path().extension() == ".txt") out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Each sample runs once; its checks read what the run found.
const tqtest::CheckedRun& runOnce(const std::string& script) {
  static std::map<std::string, tqtest::CheckedRun> done;
  auto it = done.find(script);
  if (it == done.end())
    it = done.emplace(script, tqtest::runAndCheck((kSamples / sceneOf(kSamples / script)).string(),
                                                  (kSamples / script).string())).first;
  return it->second;
}

class ModelConsistency : public ::testing::TestWithParam<std::string> {
 protected:
  const tqtest::CheckedRun& sample() {
    const tqtest::CheckedRun& r = runOnce(GetParam());
    EXPECT_EQ(r.status, dorvsim::kExitOk) << r.err;
    EXPECT_TRUE(r.checked) << "the run ended before the script did";
    return r;
  }
};

TEST(ModelConsistencySamples, EverySampleScriptNamesASceneOfTheSamples) {
  const std::vector<std::string> scripts = sampleScripts();
  ASSERT_FALSE(scripts.empty());
  for (const std::string& s : scripts) {
    const std::string scene = sceneOf(kSamples / s);
    EXPECT_TRUE(!scene.empty() && fs::exists(kSamples / scene)) << s << " names no scene of data/samples";
  }
}

TEST_P(ModelConsistency, EveryBoltPassesThroughEveryPartItsGroupLists) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.bolts.empty()) << tqtest::listed(r.findings.bolts);
}

TEST_P(ModelConsistency, EveryWeldLiesOnBothPartsAndHasLength) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.welds.empty()) << tqtest::listed(r.findings.welds);
}

TEST_P(ModelConsistency, EveryWeldCoversTheLargerPartOfItsContact) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.contacts.empty()) << tqtest::listed(r.findings.contacts);
}

TEST_P(ModelConsistency, NoFittedSecondaryMemberRunsIntoItsMainMember) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.fits.empty()) << tqtest::listed(r.findings.fits);
}

TEST_P(ModelConsistency, NoTwoConnectionsJoinTheSameMembers) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.joints.empty()) << tqtest::listed(r.findings.joints);
}

TEST_P(ModelConsistency, EveryConnectionHoldsWhatItJoins) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.held.empty()) << tqtest::listed(r.findings.held);
}

TEST_P(ModelConsistency, EveryHoleLiesInItsMaterial) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.holes.empty()) << tqtest::listed(r.findings.holes);
}

TEST_P(ModelConsistency, NoTwoHolesShareTheirPartsMaterial) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.sharedHoles.empty()) << tqtest::listed(r.findings.sharedHoles);
}

TEST_P(ModelConsistency, NoTwoPartsShareVolume) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.overlaps.empty())
      << tqtest::listed(r.findings.overlaps)
      << (r.findings.crossings.empty() ? "" : "members of the scene crossing besides:\n" +
                                                  tqtest::listed(r.findings.crossings));
}

INSTANTIATE_TEST_SUITE_P(Samples, ModelConsistency, ::testing::ValuesIn(sampleScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.size() - 4);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
