// The bolt combos of every dialog that binds them: opening the dialog on a stored connection, Match properties and a
// Match properties cancelled with Escape bind the combos again, and the bolt data the connection stores afterwards
// is the bolt the dialog was given (its own, or the picked connection's), never a value the binding showed on its way.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace {

// The stored parameters of one bolt set.
struct BoltSetIds {
  int32_t text;      // the bolt data text ("M12 10.9")
  int32_t diameter;  // the diameter combo's value
  int32_t grade;     // the grade combo's value
};

struct BindingCase {
  const char* name;
  const char* scene;
  const char* type;
  const char* matchButton;
  const char* okButton;
  std::vector<BoltSetIds> boltSets;
  std::size_t stored = 0;  // which of the scene's stored connections is edited (a bolted one)
};

void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }

struct Bolt {
  const char* text;
  double diameter;
  const char* grade;
};

// The edited connection's bolts, and the bolts of the connection Match properties picks: neither is the unit
// system's default bolt (M16 8.8), nor do they share diameter or grade. Both are smaller than every hole the samples
// store, so no hole is refused for its bolt.
constexpr Bolt kOwn{"M12", 12, "10.9"};
constexpr Bolt kPicked{"M14", 14, "5.6"};

std::string textOf(const Bolt& b) { return std::string(b.text) + " " + b.grade; }

class BoltComboBinding : public ::testing::TestWithParam<BindingCase> {
 protected:
  // The sample scene with its stored connection holding kOwn in every bolt set, and a second connection of the same
  // type on the same members, stored last, holding kPicked: the one Match properties picks.
  void SetUp() override {
    const BindingCase& c = GetParam();
    scene_ = tqtest::sampleScene(c.scene);
    ASSERT_LT(c.stored, scene_.connections.size());
    dorvsim::SceneConnection& own = scene_.connections[c.stored];
    dorvsim::SceneConnection picked = own;
    picked.id = static_cast<int32_t>(scene_.members.size() + scene_.connections.size() + 1);
    holdBolt(own, kOwn);
    holdBolt(picked, kPicked);
    own_ = own.id;
    picked_ = picked.id;
    scene_.connections.push_back(std::move(picked));
  }

  void holdBolt(dorvsim::SceneConnection& conn, const Bolt& bolt) const {
    for (const BoltSetIds& set : GetParam().boltSets) {
      conn.parameters[set.text] = com::Variant(textOf(bolt));
      conn.parameters[set.diameter] = com::Variant(bolt.diameter);
      conn.parameters[set.grade] = com::Variant(std::string(bolt.grade));
    }
  }

  // Modify on the edited connection, as taken from the pick-first selection.
  void openModify(tqtest::TypeSampleHost& t) const {
    if (std::string(GetParam().name) == "BBW") tqtest::storeOneColumnEachLeg(t.host, own_);
    t.host.selection = {own_};
    t.arun("Modify");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  }

  // OK, then what the edited connection stores and builds: every bolt set's data and grade, and every bolt group.
  void expectStoredBolt(tqtest::TypeSampleHost& t, const Bolt& bolt) const {
    const BindingCase& c = GetParam();
    t.click(c.okButton);
    EXPECT_FALSE(t.dialogOpen());
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    const auto& stored = t.host.model().connection(own_).parameters;
    auto value = [&stored](int32_t id) { return stored.contains(id) ? stored.at(id) : com::Variant(); };
    for (const BoltSetIds& set : c.boltSets) {
      EXPECT_EQ(value(set.text).toString(), textOf(bolt)) << "bolt data " << set.text;
      EXPECT_EQ(value(set.diameter).toDouble(), bolt.diameter) << "diameter " << set.diameter;
      EXPECT_EQ(value(set.grade).toString(), bolt.grade) << "grade " << set.grade;
    }
    int groups = 0;
    for (int32_t id : t.host.model().ids(hostsim::ObjectType::BoltGroup)) {
      const hostsim::Object& o = t.host.model().get(id);
      if (o.owner != own_ || !o.bolts) continue;
      ++groups;
      EXPECT_EQ(o.bolts->definition, textOf(bolt)) << "bolt group " << id;
    }
    EXPECT_GT(groups, 0) << "the connection built no bolts";
  }

  dorvsim::Scene scene_;
  int32_t own_ = 0, picked_ = 0;
};

TEST_P(BoltComboBinding, OpeningKeepsTheStoredBolts) {
  tqtest::TypeSampleHost t(scene_, GetParam().type);
  openModify(t);
  expectStoredBolt(t, kOwn);
}

TEST_P(BoltComboBinding, MatchPropertiesTakesThePickedBolts) {
  tqtest::TypeSampleHost t(scene_, GetParam().type);
  openModify(t);
  t.host.queuePick(picked_);
  t.click(GetParam().matchButton);
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  expectStoredBolt(t, kPicked);
}

TEST_P(BoltComboBinding, MatchPropertiesCancelledKeepsTheBolts) {
  tqtest::TypeSampleHost t(scene_, GetParam().type);
  openModify(t);
  t.host.queuePick(-1);  // Escape at the pick
  t.click(GetParam().matchButton);
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  expectStoredBolt(t, kOwn);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, BoltComboBinding,
    ::testing::Values(
        BindingCase{"BBW", "bbw.json", "Tarnovell1.TarnovellBBW", "btnMatchProp", "btnOK", {{32, 30, 31}, {44, 42, 43}}},
        BindingCase{"BBW2", "bbw2.json", "Tarnovell1.TarnovellBBW2", "btnMatchProp", "btnOK",
                    {{44, 45, 46}, {57, 58, 59}, {75, 76, 77}}},
        BindingCase{"BCF", "bcf.json", "Tarnovell1.TarnovellBCF", "btnMatchProp", "btnOK",
                    {{32, 30, 31}, {45, 43, 44}, {66, 64, 65}}},
        BindingCase{"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", "btnMatchProp", "btnOK",
                    {{31, 29, 30}, {43, 41, 42}, {68, 66, 67}}},
        BindingCase{"BCW2", "bcw2.json", "Tarnovell1.TarnovellBCW2", "cmdMatchProp", "cmdOK",
                    {{60, 61, 62}, {74, 75, 76}, {87, 88, 89}, {100, 101, 102}, {121, 122, 123}}, 1},
        BindingCase{"BCPin", "bcpin.json", "Tarnovell1.TarnovellBCPin", "btnMatchProp", "btnOK", {{30, 31, 32}}},
        BindingCase{"StifCleBBW", "stifclebbw.json", "Quistorben1.QuistorbenBBW", "btnMatchProp", "btnOK",
                    {{25, 23, 24}}},
        BindingCase{"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", "btnMatchProp", "btnOK",
                    {{43, 31, 32}}},
        BindingCase{"StifAngHor", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", "btnMatchProp", "btnOK",
                    {{33, 31, 32}}},
        BindingCase{"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", "btnMatchProp", "btnOK",
                    {{17, 15, 16}, {24, 22, 23}}},
        BindingCase{"StifAngBFCF", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", "btnMatchProp", "btnOK",
                    {{10, 11, 12}, {17, 18, 19}}}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.name); });

}  // namespace
