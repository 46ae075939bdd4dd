// The generation over the host stand-in: the stiffener plate(s) against the secondary's web between the main beam's
// flanges, chamfered at the web, welded to the main beam; the bolt group or the welded variant; the one-flange cut;
// the fit's rounded gaps; repeated and refused regenerations; and the faults mended in the entry commands.
#include <algorithm>
#include <cmath>

#include "StifCleBBWFixture.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexModelSpace.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "quistorben/commands/ModuleState.h"

namespace stifclebbwtest {

using hostsim::ObjectType;

namespace {
// A generated object's part index: the plate's or the weld's.
int indexOf(const hostsim::Object* o) {
  if (o->plate) return o->plate->partIndex.value_or(-1);
  if (o->weld) return o->weld->index;
  if (o->bolts) return o->bolts->listId;
  return -1;
}
std::vector<int> indexes(const std::vector<const hostsim::Object*>& objects) {
  std::vector<int> out;
  for (const hostsim::Object* o : objects) out.push_back(indexOf(o));
  return out;
}
}  // namespace

class StifCleBBWGenerateTest : public StifCleBBWTest {
 protected:
  // Generates a new connection on the pair and stores its parameters, as a Copy does.
  std::shared_ptr<clZELM_QuistorbenBBW> built(int32_t slave, bool bolted = true,
                                               const std::function<void(clZELM_QuistorbenBBW&)>& adjust = {}) {
    auto c = connection(mainBeam, slave, bolted);
    if (adjust) adjust(*c);
    EXPECT_TRUE(c->PreGenerate());
    int32_t newCon = 0, source = 0;
    c->pparam->TransferValues(-1);
    c->onCopy(newCon, source);
    return c;
  }
};

TEST_F(StifCleBBWGenerateTest, BoltedStiffenerFromEitherSideAndEitherEnd) {
  const int32_t fromPlusY = addMember("IPE 300", {4000, 3000, 3000}, {4000, 4.3, 3000});
  const int32_t startAtWeb = addMember("IPE 300", {3000, -4.3, 3000}, {3000, -3000, 3000});
  const int32_t plusStart = addMember("IPE 300", {5000, 4.3, 3000}, {5000, 3000, 3000});
  for (int32_t s : {fromMinusY, fromPlusY, startAtWeb, plusStart}) {
    SCOPED_TRACE(s);
    auto c = built(s);
    ASSERT_NE(c->idc, 0);
    const auto plates = generated(c->idc, ObjectType::Plate);
    ASSERT_EQ(plates.size(), 1u);
    const hostsim::PlateRecord& p = *plates[0]->plate;
    EXPECT_EQ(p.partIndex, 0);
    EXPECT_NEAR(p.length, 373, 1e-9);  // between the inner flange faces
    EXPECT_NEAR(p.width, 100, 1e-9);
    ASSERT_EQ(p.contour.size(), 6u);
    // Two 21 × 21 chamfers at the web: vertices 1-2 and 3-4.
    for (int k : {1, 3}) {
      EXPECT_NEAR(std::fabs(p.contour[k + 1][0] - p.contour[k][0]), 21, 1e-9);
      EXPECT_NEAR(std::fabs(p.contour[k + 1][1] - p.contour[k][1]), 21, 1e-9);
    }
    const auto welds = generated(c->idc, ObjectType::Weld);
    EXPECT_EQ(indexes(welds), std::vector<int>{3});
    // The weld to the main beam runs on the main web face between the chamfers (373 less two 21), not along the
    // plate's box.
    ASSERT_EQ(welds.size(), 1u);
    double zLo = 1e9, zHi = -1e9;
    for (const host::Point3& w : welds[0]->weld->points) {
      EXPECT_NEAR(std::fabs(w[1]), 4.3, 1e-9);
      zLo = std::min(zLo, w[2]);
      zHi = std::max(zHi, w[2]);
    }
    EXPECT_NEAR(zLo, 3000 - 373.0 / 2 + 21, 1e-6);
    EXPECT_NEAR(zHi, 3000 + 373.0 / 2 - 21, 1e-6);
    const auto groups = generated(c->idc, ObjectType::BoltGroup);
    ASSERT_EQ(groups.size(), 1u);
    const hostsim::BoltGroupRecord& g = *groups[0]->bolts;
    EXPECT_EQ(g.listId, 1);
    EXPECT_EQ(g.parts, (std::vector<int32_t>{c->IdStif, s}));
    ASSERT_EQ(g.positions.size(), 2u);
    // Rows run down from the top row, 140 apart, inside the stiffener and the secondary's web.
    EXPECT_NEAR(g.positions[0][2] - g.positions[1][2], 140, 1e-9);
    const host::Point3 sa = host.model().get(s).member->start, se = host.model().get(s).member->end;
    const double webX = sa[0];
    for (const host::Point3& b : g.positions) {
      EXPECT_LT(std::fabs(b[2] - 3000), 150 - 10.7);
      EXPECT_LT(std::fabs(b[0] - webX), 10 + 7.1);
      EXPECT_GT(std::fabs(b[1]), 4.3);
      EXPECT_LT(std::fabs(b[1]), 104.3);
      EXPECT_GT(b[1] * (sa[1] + se[1]), 0);  // on the secondary's side of the main web
    }
    EXPECT_EQ(c->ctBoltData->Value().toString(), g.definition);
    const hostsim::ConnectionRecord& rec = host.model().get(c->idc).connection.value();
    EXPECT_TRUE(rec.finished);
    EXPECT_EQ(rec.typeKey, kStifCleBBWTypeKey);
    EXPECT_EQ(rec.name, "C_TEST");
  }
}

// The cope: the secondary's web ends Gap 3 short of the main web's face (9: at 4.3 + 9), not Gap 1 (20, the upper
// flange's clearance), and its flanges end Gap 1 and Gap 5 beyond the main flanges' edges (90 + 20), taken off down
// to the cope's bound, so the stiffener (100 wide from the main web's face, in the plane of the secondary's web face)
// meets no flange. Its bolts pass through the web the cope left; the welded variant's weld runs on it.
TEST_F(StifCleBBWGenerateTest, TheWebEndsGap3ShortAndTheCopeClearsTheStiffener) {
  for (bool bolted : {true, false}) {
    SCOPED_TRACE(bolted ? "bolted" : "welded");
    const double x = bolted ? 1000 : 3000;
    const int32_t s = addMember("IPE 300", {x, -3000, 3000}, {x, -4.3, 3000});
    auto c = built(s, bolted, [](clZELM_QuistorbenBBW& k) {
      set(k.ctGap1, 20);
      set(k.ctGap3, 9);
      set(k.ctGapProf, 9);
      set(k.ctGap5, 20);
    });
    ASSERT_NE(c->idc, 0);
    const hostsim::MemberGeometry g = geometry(s);
    EXPECT_NEAR(g.fittedEnd()[1], -(4.3 + 9), 1e-9);
    // World boxes of the secondary's material (its frame runs along world axes here) and of the stiffener.
    struct Box {
      host::Point3 lo, hi;
    };
    const auto worldBox = [](const hostsim::MemberGeometry& m, const hostsim::MemberGeometry::Solid& p) {
      Box b{m.frame.toWorld(p.lo), m.frame.toWorld(p.lo)};
      for (int corner = 0; corner < 8; ++corner) {
        const host::Point3 q = m.frame.toWorld({corner & 1 ? p.hi[0] : p.lo[0], corner & 2 ? p.hi[1] : p.lo[1],
                                                corner & 4 ? p.hi[2] : p.lo[2]});
        for (int k = 0; k < 3; ++k) b.lo[k] = std::min(b.lo[k], q[k]), b.hi[k] = std::max(b.hi[k], q[k]);
      }
      return b;
    };
    std::vector<Box> material;
    for (const auto& p : g.solids()) material.push_back(worldBox(g, p));
    const hostsim::MemberGeometry plate = geometry(c->IdStif);
    for (const auto& piece : plate.solids()) {
      const Box q = worldBox(plate, piece);
      for (const Box& m : material) {
        double shared = 1e9;
        for (int k = 0; k < 3; ++k) shared = std::min(shared, std::min(q.hi[k], m.hi[k]) - std::max(q.lo[k], m.lo[k]));
        EXPECT_LE(shared, 1e-6) << "the stiffener runs " << shared << " into the secondary at y " << m.lo[1] << ".."
                                << m.hi[1] << ", z " << m.lo[2] << ".." << m.hi[2];
      }
    }
    // The flanges stop at the cope's edge, the web runs on to its end.
    for (const Box& m : material) {
      if (m.hi[2] - m.lo[2] < 20) {
        EXPECT_LE(m.hi[1], -(90 + 20) + 1e-9);
      }
    }
    // Where a bolt or a corner of the weld stands the secondary has material (or its face): within a piece, the
    // bolt's axis aside.
    const auto onMaterial = [&](const host::Point3& p, int along) {
      for (const Box& m : material) {
        bool in = true;
        for (int k = 0; k < 3; ++k)
          if (k != along) in = in && p[k] >= m.lo[k] - 1e-6 && p[k] <= m.hi[k] + 1e-6;
        if (in) return true;
      }
      return false;
    };
    std::size_t points = 0;
    for (const hostsim::Object* o : generated(c->idc, ObjectType::BoltGroup))
      for (const host::Point3& p : o->bolts->positions) {
        ++points;
        EXPECT_TRUE(onMaterial(p, 0)) << "bolt at y " << p[1] << ", z " << p[2];
      }
    for (const hostsim::Object* o : generated(c->idc, ObjectType::Weld))
      if (o->weld->index == 2)
        for (const host::Point3& p : o->weld->points) {
          ++points;
          EXPECT_TRUE(onMaterial(p, -1)) << "weld at y " << p[1] << ", z " << p[2];
        }
    EXPECT_GE(points, bolted ? 2u : 5u);
  }
}

TEST_F(StifCleBBWGenerateTest, WeldedDoubleSidedMakesTwoPlatesAndWeldsWithoutBoltData) {
  auto c = built(fromMinusY, false, [](clZELM_QuistorbenBBW& k) { flag(k.ctDoubleSideRibs, true); });
  EXPECT_EQ(indexes(generated(c->idc, ObjectType::Plate)), (std::vector<int>{0, 9}));
  const auto welds = generated(c->idc, ObjectType::Weld);
  EXPECT_EQ(indexes(welds), (std::vector<int>{3, 12, 2}));
  EXPECT_TRUE(generated(c->idc, ObjectType::BoltGroup).empty());
  EXPECT_EQ(c->ctBoltData->Value().toString(), "");
  // The contact weld runs round the common area of the stiffener and the secondary's web (between its flanges),
  // closed, keeps the secondary weld's type, and no temporary entity is left in the drawing.
  const hostsim::WeldRecord& contact = *welds[2]->weld;
  EXPECT_EQ(contact.type, 11);
  EXPECT_EQ(contact.thickness, 5);
  ASSERT_EQ(contact.points.size(), 5u);
  EXPECT_EQ(contact.points.front(), contact.points.back());
  for (const host::Point3& p : contact.points) {
    EXPECT_LE(std::fabs(p[2] - 3000), 150 - 10.7 + 1e-6);
    EXPECT_NEAR(p[0], 2000 - 7.1 / 2, 1e-6);
  }
  EXPECT_EQ(host.pvexApplication()->ActiveDocument()->ModelSpace()->Count(), 0);
  EXPECT_EQ(lines("they are not welded"), 0);
  EXPECT_TRUE(host.model().get(c->idc).connection->finished);
}

// Double-sided on a secondary turned in plan, either way, bolted and welded: the second plate lies in the first
// one's plane on the main web's far side, its web edge against the far face (its thickness, on its own side, touching
// it at one corner and standing off at the other by the thickness times the sine of the turn), as the first lies
// against the near face; carried across square to the web it ran 5 into the web at -30 degrees and stood 5 off it at
// +30, where the host welded it to the flanges alone.
TEST_F(StifCleBBWGenerateTest, DoubleSidedOnATurnedPairLaysEachPlateAgainstItsWebFace) {
  const double pi = 4 * std::atan(1.0);
  for (const double degrees : {-60.0, -30.0, -10.0, 10.0, 30.0, 45.0})
    for (const bool bolted : {true, false}) {
      SCOPED_TRACE(std::to_string(degrees) + (bolted ? " bolted" : " welded"));
      const double a = degrees * pi / 180;
      const int32_t turned = addMember("IPE 300", {2000 + 3000 * std::sin(a), -4.3 - 3000 * std::cos(a), 3000},
                                       {2000, -4.3, 3000});
      auto c = built(turned, bolted, [](clZELM_QuistorbenBBW& k) { flag(k.ctDoubleSideRibs, true); });
      const auto plates = generated(c->idc, ObjectType::Plate);
      ASSERT_EQ(indexes(plates), (std::vector<int>{0, 9}));
      // How near each plate's material comes to the main web's middle plane (y 0), from its own side.
      for (const hostsim::Object* o : plates) {
        const hostsim::PlateRecord& p = *o->plate;
        const double side = p.partIndex == 0 ? -1 : 1;
        const host::Point3 y{p.normal[1] * p.direction[2] - p.normal[2] * p.direction[1],
                             p.normal[2] * p.direction[0] - p.normal[0] * p.direction[2],
                             p.normal[0] * p.direction[1] - p.normal[1] * p.direction[0]};
        double nearest = 1e9;
        for (const host::Point3& v : p.contour)
          for (const double t : {0.0, p.thickness})
            nearest = std::min(nearest, side * (p.origin[1] + v[0] * p.direction[1] + v[1] * y[1] + t * p.normal[1]));
        EXPECT_NEAR(nearest, 4.3, 1e-6) << "plate " << p.partIndex.value_or(-1);
      }
    }
}

TEST_F(StifCleBBWGenerateTest, ChannelMainBeamGetsOnePlateOnly) {
  const int32_t channel = addMember("UPE 300", {0, 8000, 3000}, {6000, 8000, 3000});
  const int32_t s = addMember("IPE 200", {2000, 11000, 3000}, {2000, 8000 + 100, 3000});
  auto c = connection(channel, s, false);
  flag(c->ctDoubleSideRibs, true);
  ASSERT_TRUE(c->PreGenerate());
  int32_t a = 0, b = 0;
  c->pparam->TransferValues(-1);
  c->onCopy(a, b);
  EXPECT_EQ(indexes(generated(c->idc, ObjectType::Plate)), std::vector<int>{0});
}

TEST_F(StifCleBBWGenerateTest, OneFlangeStiffenerIsCutToItsLength) {
  auto c = built(fromMinusY, true, [](clZELM_QuistorbenBBW& k) {
    flag(k.ctOneFlan, true);
    flag(k.ctBothFlan, false);
    set(k.ctLenStif, 250);
  });
  const auto plates = generated(c->idc, ObjectType::Plate);
  ASSERT_EQ(plates.size(), 1u);
  // It hangs 250 below the inner face of the top flange.
  EXPECT_NEAR(plates[0]->plate->length, 250, 1e-9);
  const auto& m = plates[0]->machinings;
  EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const hostsim::Machining& x) {
    return x.operation == "CutPartByPlane";
  }));
}

TEST_F(StifCleBBWGenerateTest, OnlyGap2AndGap4AreRoundedHalfToEvenInTheFit) {
  // Halves past the least that copes the secondary's flanges (47.2, shown 48).
  for (double g : {48.5, 49.5}) {
    SCOPED_TRACE(g);
    const double x = 1000 + 1000 * (g - 48);
    const int32_t s = addMember("IPE 300", {x, -3000, 3000}, {x, -4.3, 3000});
    auto c = built(s, true, [g](clZELM_QuistorbenBBW& k) {
      set(k.ctGap1, g);
      set(k.ctGap2, g);
      set(k.ctGap4, g);
    });
    const auto& ms = host.model().get(s).machinings;
    const auto fit = std::find_if(ms.begin(), ms.end(), [](const hostsim::Machining& x) {
      return x.operation == "FitSecondaryToMain";
    });
    ASSERT_NE(fit, ms.end());
    const double rounded = g == 48.5 ? 48 : 50;
    // The fit's record starts with the main member, then the arguments as passed.
    ASSERT_GE(fit->arguments.size(), 7u);
    EXPECT_EQ(std::get<double>(fit->arguments[3]), g);        // Gap1 unrounded
    EXPECT_EQ(std::get<double>(fit->arguments[4]), rounded);  // Gap2
    EXPECT_EQ(std::get<double>(fit->arguments[6]), rounded);  // Gap4
  }
}

TEST_F(StifCleBBWGenerateTest, UpdateTwiceGivesTheSameModelAndARefusedBeginIsRepeated) {
  auto first = built(fromMinusY);
  const int32_t idc = first->idc;
  auto snapshot = [&] {
    std::vector<std::string> out;
    for (auto type : {ObjectType::Plate, ObjectType::BoltGroup, ObjectType::Weld})
      for (const hostsim::Object* o : generated(idc, type)) {
        std::string s = std::to_string(indexOf(o));
        if (o->plate)
          for (const auto& v : o->plate->contour) s += " " + std::to_string(v[0]) + "," + std::to_string(v[1]);
        if (o->bolts)
          for (const auto& v : o->bolts->positions) s += " " + std::to_string(v[1]) + "," + std::to_string(v[2]);
        out.push_back(s);
      }
    return out;
  };
  const auto before = snapshot();
  auto update = [&] {
    auto c = std::make_shared<clZELM_QuistorbenBBW>();
    c->IDmaster = mainBeam;
    c->IdSlave = fromMinusY;
    c->idc = idc;
    c->initWithOutForm();
    ASSERT_TRUE(c->PreGenerate());
    c->onGen();
    EXPECT_EQ(c->idc, idc);
  };
  update();
  EXPECT_EQ(snapshot(), before);
  update();
  EXPECT_EQ(snapshot(), before);
  const int passes = host.model().get(idc).connection->passes;
  host.refuseNextBegins = 1;
  update();
  EXPECT_EQ(snapshot(), before);
  EXPECT_GT(host.model().get(idc).connection->passes, passes + 1);
}

// A generation that makes no stiffener plate stores nothing: no parameters, no finished record, and the failure
// reaches the command.
TEST_F(StifCleBBWGenerateTest, NoPlateMeansNothingStored) {
  auto c = connection(mainBeam, fromMinusY);
  set(c->ctThickStif, 0);
  ASSERT_TRUE(c->PreGenerate());
  c->pparam->TransferValues(-1);
  int32_t a = 0, b = 0;
  EXPECT_THROW(c->onCopy(a, b), com::ComError);
  ASSERT_NE(c->idc, 0);
  const hostsim::ConnectionRecord& rec = host.model().get(c->idc).connection.value();
  EXPECT_FALSE(rec.finished);
  EXPECT_TRUE(rec.parameters.empty());
  EXPECT_FALSE(c->Generate());
  EXPECT_TRUE(com::Err().pending());
}

// Update of a welded connection reads no bolt data from its empty text and builds; a copy bolts with the copied
// connection's bolts.
TEST_F(StifCleBBWGenerateTest, StoredBoltDataTakenOnlyWhenThereIsAny) {
  auto welded = built(fromMinusY, false);
  auto update = std::make_shared<clZELM_QuistorbenBBW>();
  update->IDmaster = mainBeam;
  update->IdSlave = fromMinusY;
  update->idc = welded->idc;
  update->initWithOutForm();
  ASSERT_TRUE(update->PreGenerate());
  EXPECT_NO_THROW(update->onGen());
  EXPECT_EQ(generated(welded->idc, ObjectType::Plate).size(), 1u);

  const int32_t other = addMember("IPE 300", {4000, -3000, 3000}, {4000, -4.3, 3000});
  auto source = connection(mainBeam, other);
  source->bolt->SetDiameterAndGrade(20, "8.8", source->struct_);
  ASSERT_TRUE(source->PreGenerate());
  source->pparam->TransferValues(-1);
  int32_t a = 0, b = 0;
  source->onCopy(a, b);
  const std::string sourceData = source->ctBoltData->Value().toString();
  ASSERT_FALSE(sourceData.empty());

  const int32_t target = addMember("IPE 300", {5000, -3000, 3000}, {5000, -4.3, 3000});
  auto copy = std::make_shared<clZELM_QuistorbenBBW>();
  copy->IDmaster = mainBeam;
  copy->IdSlave = target;
  ASSERT_TRUE(copy->PreGenerate());
  copy->initWithOutForm();
  int32_t from = source->idc;
  copy->onCopy(a, from);
  const auto groups = generated(copy->idc, ObjectType::BoltGroup);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->bolts->definition, sourceData);
}

namespace {
// A structure service whose bolt groups the host refuses.
class RefusingBolts : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  using hostsim::ZeLMStructureServiceImpl::CreateBoltGroup;
  int32_t CreateBoltGroup(std::shared_ptr<host::ZeLMBoltDefinition>, const std::vector<int32_t>&,
                          const std::vector<double>&, const std::vector<double>&, int32_t, int32_t, const host::Point3&,
                          const host::Vector3&, const host::Vector3&, int32_t, int32_t, double, double, double,
                          int32_t) override {
    throw com::ComError(com::E_FAIL, "no bolt group");
  }
};
}  // namespace

TEST_F(StifCleBBWGenerateTest, MissingBoltGroupLeavesNoBoltDataAndSaysSo) {
  auto c = built(fromMinusY, true, [this](clZELM_QuistorbenBBW& k) {
    k.struct_ = std::make_shared<RefusingBolts>(host);
  });
  EXPECT_TRUE(generated(c->idc, ObjectType::BoltGroup).empty());
  EXPECT_EQ(c->ctBoltData->Value().toString(), "");
  EXPECT_EQ(lines("Bolt group was not created."), 1);
}

TEST_F(StifCleBBWGenerateTest, UnweldedStiffenerWelds) {
  auto c = built(fromMinusY);
  const size_t before = generated(c->idc, ObjectType::Weld).size();
  c->WeldUnweldedStiff(c->IdStif, 10, 4, c->idc, 5, false);
  auto welds = generated(c->idc, ObjectType::Weld);
  ASSERT_EQ(welds.size(), before + 3);
  std::vector<const hostsim::Object*> added(welds.begin() + before, welds.end());
  EXPECT_EQ(indexes(added), (std::vector<int>{5, 6, 7}));

  auto one = built(addMember("IPE 300", {4000, -3000, 3000}, {4000, -4.3, 3000}), true,
                   [](clZELM_QuistorbenBBW& k) {
                     flag(k.ctOneFlan, true);
                     flag(k.ctBothFlan, false);
                     set(k.ctLenStif, 250);
                   });
  const size_t start = generated(one->idc, ObjectType::Weld).size();
  one->WeldUnweldedStiff(one->IdStif, 10, 4, one->idc, 5, false);
  welds = generated(one->idc, ObjectType::Weld);
  std::vector<const hostsim::Object*> cut(welds.begin() + start, welds.end());
  // The flange the plate no longer reaches gets no weld; the web weld ends at the plate.
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[1]->weld->index, 6);
  const double zs[2] = {cut[1]->weld->points[0][2], cut[1]->weld->points[1][2]};
  for (double z : zs) EXPECT_GE(z, 3000 + 186.5 - 250 - 1e-9);

  // Extents that cannot be read clip nothing: no weld is made past the plate.
  const size_t before2 = generated(one->idc, ObjectType::Weld).size();
  auto db = quistorben::gProfileDB;
  quistorben::gProfileDB = nullptr;
  one->WeldUnweldedStiff(one->IdStif, 10, 4, one->idc, 5, false);
  quistorben::gProfileDB = db;
  EXPECT_EQ(generated(one->idc, ObjectType::Weld).size(), before2);
}

TEST_F(StifCleBBWGenerateTest, UserWeldNeededByTheNumberOfWayGroups) {
  // The host weld of a stiffener between both flanges runs along three faces of the main beam (web, two flanges);
  // one cut short reaches the web and one flange only.
  auto both = built(fromMinusY);
  const int32_t weld3 = generated(both->idc, ObjectType::Weld)[0]->id;
  auto one = built(addMember("IPE 300", {4000, -3000, 3000}, {4000, -4.3, 3000}), true, [](clZELM_QuistorbenBBW& k) {
    flag(k.ctOneFlan, true);
    flag(k.ctBothFlan, false);
    set(k.ctLenStif, 250);
  });
  const int32_t weld2 = generated(one->idc, ObjectType::Weld)[0]->id;
  struct Case {
    int32_t weld;
    bool bothFlanges, oneFlange, needed;
  };
  for (const Case& k : {Case{weld3, true, false, false}, Case{weld3, false, true, false},
                        Case{weld2, true, false, true}, Case{weld2, false, true, true},
                        Case{weld2, false, false, false}}) {
    flag(both->ctBothFlan, k.bothFlanges);
    flag(both->ctOneFlan, k.oneFlange);
    EXPECT_EQ(both->UserDefWeldingNeed(k.weld), k.needed);
  }
}

}  // namespace stifclebbwtest

namespace stifclebbwtest {

TEST_F(StifCleBBWGenerateTest, SecondPlateUnweldedGetsItsOwnThreeWelds) {
  auto c = built(fromMinusY, false, [](clZELM_QuistorbenBBW& k) { flag(k.ctDoubleSideRibs, true); });
  const size_t before = generated(c->idc, ObjectType::Weld).size();
  c->WeldUnweldedStiff(c->IdDoubleStif, 10, 4, c->idc, 14, true);
  const auto welds = generated(c->idc, ObjectType::Weld);
  ASSERT_EQ(welds.size(), before + 3);
  std::vector<const hostsim::Object*> added(welds.begin() + static_cast<std::ptrdiff_t>(before), welds.end());
  EXPECT_EQ(indexes(added), (std::vector<int>{14, 15, 16}));
  for (const hostsim::Object* w : added) EXPECT_EQ(w->weld->master, c->IdDoubleStif);
}

}  // namespace stifclebbwtest
