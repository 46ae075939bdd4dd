// The beams of a multiple copy's target in role order: by direction when the target's second beam has the source's
// first beam's section, on equal angles the second beam first, otherwise as the host lists them.
#include <array>

#include "BCW2Fixture.h"
#include "host/ZeLMStructureService.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"

namespace bcw2test {
namespace {

class MultipleCopyOrder : public BCW2Test {
 protected:
  int32_t source = 0;
  void SetUp() override {
    BCW2Test::SetUp();
    auto s = gMacroEnv->NewStructureService();
    source = s->CreateConnection("TarnovellBCW2", "Tarnovell#TarnovellBCW2", {0, 0, 3000});
    for (int32_t m : {column, beam1, beam2}) s->AttachMember(source, m);
  }
};

TEST_F(MultipleCopyOrder, TheBeamNearerInDirectionToTheSourcesFirstBeamBecomesTheFirst) {
  const int32_t col = addMember("HEB 300", {8000, 0, 0}, {8000, 0, 4000});
  const int32_t plusY = addMember("IPE 300", {8000, 10, 3000}, {8000, 5000, 3000});
  const int32_t minusY = addMember("IPE 300", {8000, -5000, 3000}, {8000, -10, 3000});
  // The source's first beam lies on −Y: the −Y beam comes first whichever order the host gives.
  EXPECT_EQ(orderBCW2TargetBeams(source, col, plusY, minusY), (std::array<int32_t, 2>{minusY, plusY}));
  EXPECT_EQ(orderBCW2TargetBeams(source, col, minusY, plusY), (std::array<int32_t, 2>{minusY, plusY}));
  EXPECT_EQ(gBCW2Roles.source.FirstBeamId, beam1);
  EXPECT_EQ(gBCW2Roles.source.ColumnId, column);
}

TEST_F(MultipleCopyOrder, EqualAnglesPutTheSecondBeamFirstAndAnotherSectionKeepsTheHostsOrder) {
  const int32_t col = addMember("HEB 300", {8000, 0, 0}, {8000, 0, 4000});
  const int32_t plusX = addMember("IPE 300", {8010, 0, 3000}, {13000, 0, 3000});
  const int32_t minusX = addMember("IPE 300", {3000, 0, 3000}, {7990, 0, 3000});
  EXPECT_EQ(orderBCW2TargetBeams(source, col, plusX, minusX), (std::array<int32_t, 2>{minusX, plusX}));
  const int32_t plusY = addMember("IPE 300", {8000, 10, 3000}, {8000, 5000, 3000});
  const int32_t minusYWide = addMember("HEB 300", {8000, -5000, 3000}, {8000, -10, 3000});
  EXPECT_EQ(orderBCW2TargetBeams(source, col, minusYWide, plusY), (std::array<int32_t, 2>{minusYWide, plusY}));
  EXPECT_EQ(orderBCW2TargetBeams(source, col, plusY, minusYWide), (std::array<int32_t, 2>{plusY, minusYWide}));
}

}  // namespace
}  // namespace bcw2test
