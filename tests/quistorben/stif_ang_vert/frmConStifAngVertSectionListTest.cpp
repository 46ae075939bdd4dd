// The angle section list over a section pool of the test's own: only angles (codes 1 to 4), in the pool's order,
// the choice kept while listed; an empty pool ends the command with error 12; odd secondary depths split to whole
// offsets with halves to the even neighbour.
#include <memory>

#include "hostsim/SectionTable.h"
#include "tests/quistorben/stif_ang_vert/frmConStifAngVertTestFixture.h"

namespace stifangvertdlg {
namespace {

class SectionList : public DialogTest {
 protected:
  hostsim::SectionTable pool;
  void use(std::initializer_list<hostsim::SectionRecord> records) {
    for (const hostsim::SectionRecord& r : records) pool.add(r);
    host.sections = &pool;
  }
  static hostsim::SectionRecord beam(const char* name, double h) {
    return hostsim::makeSection(name, 10, h, 150, 7.1, 10.7, 15, false);
  }
  static hostsim::SectionRecord angle(const char* name, int code) {
    return hostsim::makeSection(name, code, 50, 50, 5, 5, 7, false);
  }
};

TEST_F(SectionList, ListsTheAnglesInThePoolsOrderAndKeepsTheChoice) {
  use({beam("IPE 400", 400), beam("IPE 300", 300), angle("L 50x5", 1), beam("BX 10", 200), angle("L4 50x5", 4)});
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  ASSERT_EQ(dlg->cboTypAng->ListCount(), 2);
  EXPECT_EQ(dlg->cboTypAng->List(0), "L 50x5");
  EXPECT_EQ(dlg->cboTypAng->List(1), "L4 50x5");
  dlg->cboTypAng->setListIndex(1);
  EXPECT_EQ(dlg->SecUpdate(), 0);
  EXPECT_EQ(dlg->cboTypAng->Text(), "L4 50x5");
}

TEST_F(SectionList, NoAngleInThePoolEndsTheCommandWithError12) {
  use({beam("IPE 400", 400), beam("IPE 300", 300)});
  metricFrame();
  auto dlg = createAsync();
  EXPECT_FALSE(dlg && dlg->Visible());
  EXPECT_FALSE(frmConStifAngVert::isLoaded());
  EXPECT_NE(host.transcriptText().find("Incorrect data - no Angle profile in pool."), std::string::npos)
      << host.transcriptText();
  EXPECT_TRUE(connections().empty());
}

TEST_F(SectionList, OddDepthsSplitToTheEvenNeighbour) {
  const struct {
    double depth;
    const char* up;
    const char* low;
  } cases[] = {{301, "100", "101"}, {303, "102", "101"}};
  use({beam("IPE 400", 400), beam("B 301", 301), beam("B 303", 303), angle("L 50x5", 1)});
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  for (const auto& k : cases) {
    SCOPED_TRACE(k.depth);
    secondary = addMember(k.depth == 301 ? "B 301" : "B 303", {3000, -5000, 0}, {3000, -4.3, 0});
    auto dlg = createAsync();
    ASSERT_TRUE(dlg);
    EXPECT_DOUBLE_EQ(dlg->SecDepth, k.depth);
    EXPECT_EQ(text(dlg->txtUpOff), k.up);
    EXPECT_EQ(text(dlg->txtLowOff), k.low);
    dlg->btnClose->userClick();
    resetModuleState();
  }
}

}  // namespace
}  // namespace stifangvertdlg
