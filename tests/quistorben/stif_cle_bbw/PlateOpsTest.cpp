// The plate and rib operations without a caller, lightly: the rib's settings handed to the host's rib service, the
// fitting plate's length, the stiffener plate lengthened through its stored attributes, no move on a rolled beam.
#include <cmath>

#include "StifCleBBWFixture.h"
#include "common/geometry/AttributeAccess.h"
#include "host/ZeLMParamSet.h"

namespace stifclebbwtest {

namespace {
// The name is tested before the counter is touched, so occurrence counts only settings of that
// name: 0 is the first match and 1 the second. When there are too few matches, the result is an
// empty Variant.
com::Variant settingOf(const hostsim::Host::RibRequest& r, const std::string& name, int occurrence = 0) {
  for (const auto& [n, v] : r.settings)
    if (n == name && occurrence-- == 0) return v;
  return com::Variant();
}
}  // namespace

TEST_F(StifCleBBWTest, RibSettingsFollowTheFlangeAndSideOptions) {
  auto c = connection(mainBeam, fromMinusY);
  set(c->ctLenStif, 250);
  flag(c->ctDoubleSideRibs, true);
  int32_t right = -1, left = -1;
  c->CreateRibs({0, 1, 0, 0}, right, left);
  flag(c->ctOneFlan, true);
  flag(c->ctDoubleSideRibs, false);
  c->CreateRibs({0, 1, 0, 0}, right, left);
  // Asserted rather than expected, because the indexing below would run past the end if either
  // CreateRibs call had sent no request.
  ASSERT_EQ(host.ribRequests.size(), 2u);
  const auto& both = host.ribRequests[0];
  EXPECT_EQ(both.master, mainBeam);
  EXPECT_EQ(both.settings.size(), 23u);
  // One request carries "BothSides" twice, first false and then true, so the occurrence has to be
  // given to tell them apart.
  EXPECT_FALSE(settingOf(both, "BothSides").toBool());
  EXPECT_TRUE(settingOf(both, "BothSides", 1).toBool());
  // ctLenStif is 250 for both requests, but with both flanges the length goes out as 0; only the
  // one-flange request below carries it.
  EXPECT_EQ(settingOf(both, "Length").toDouble(), 0.0);
  EXPECT_TRUE(settingOf(both, "BothFlanges").toBool());
  EXPECT_EQ(settingOf(both, "Offset").toDouble(), -5.0);
  const auto& one = host.ribRequests[1];
  EXPECT_EQ(one.settings.size(), 22u);
  EXPECT_EQ(settingOf(one, "Length").toDouble(), 250.0);
  EXPECT_EQ(settingOf(one, "OneFlangeCode").toLong(), 1);
  EXPECT_FALSE(settingOf(one, "BothFlanges").toBool());
}

TEST_F(StifCleBBWTest, FittingPlateSpansTheMainBeamWithBothFlanges) {
  auto c = connection(mainBeam, fromMinusY);
  const auto before = host.model().ids(hostsim::ObjectType::Plate).size();
  c->CreateFittingPlate({2000, 0, 3000}, mainBeam, fromMinusY);
  const auto plates = host.model().ids(hostsim::ObjectType::Plate);
  ASSERT_EQ(plates.size(), before + 1);
  // 400 is the full depth of the IPE 400 main beam, flanges included, not the 373 between them.
  EXPECT_NEAR(host.model().get(plates.back()).plate->length, 400, 1e-9);
}

TEST_F(StifCleBBWTest, PlateChangeLengthensThroughTheStoredShapeAndPlateMoveLeavesRolledBeams) {
  auto c = connection(mainBeam, fromMinusY);
  // The stiffener has to exist first, since shape() opens its attributes through IdStif.
  ASSERT_TRUE(c->PreGenerate());
  c->pparam->TransferValues(-1);
  int32_t a = 0, b = 0;
  c->onCopy(a, b);
  auto shape = [&] {
    auto data = AttributeAccess::open(*quistorben::gProfileDB, ObjectKindCode::Plate, c->IdStif);
    return data;
  };
  {
    auto data = shape();
    auto g = data.group(com::Variant("ZELM_PLT_A_SHAPE"));
    g.setDouble(com::Variant("ZELM_PLT_P_LENGTH"), 300);
    data.commit();
    data.close();
  }
  flag(c->ctBothFlan, false);
  c->PlateChange();  // the flange thickness once
  flag(c->ctBothFlan, true);
  c->PlateChange();  // twice
  auto data = shape();
  // The two calls add up on the stored length: 300 + 13.5 = 313.5 with one flange, then + 27 =
  // 340.5 with both. 13.5 is the IPE 400 flange, 200 - 186.5.
  EXPECT_NEAR(data.group(com::Variant("ZELM_PLT_A_SHAPE")).getDouble(com::Variant("ZELM_PLT_P_LENGTH")),
              300 + 13.5 * 3, 1e-9);
  data.close();
  EXPECT_FALSE(c->PlateMove());
}

}  // namespace stifclebbwtest
