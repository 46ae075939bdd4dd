// Match properties: wrong picks are asked again with their messages, a connection of this type hands its stored
// parameters and bolts to the open dialog, Escape changes nothing.
#include <string>

#include "BCW2Fixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/forms/TextBox.h"

namespace bcw2test {
namespace {

// Fixture for taking over another connection's properties in an open dialog. Picks are queued on
// the host beforehand and MatchProperties consumes them in order; the tests then compare the
// parameter with the text its box shows.
class MatchProperties : public BCW2DialogTest {
 protected:
  std::string prompt = "Select Connection:", notConnection = "Selected item is not Connection.",
              otherType = "Type of selected connection is diferent.";
  // A stored BCW2 connection whose web cleats are 170 long.
  int32_t storedSource() {
    // The record is created and given parameters without any generation, so the model holds no
    // profile parts and the test can later demand that matching made none.
    auto src = connection();
    src->initWithOutForm();
    src->P(16)->SetNumericValue(com::Variant(170.0), -1);
    auto s = gMacroEnv->NewStructureService();
    int32_t idc = s->CreateConnection("TarnovellBCW2", kBCW2TypeKey, {0, 0, 3000});
    com::ObjectPtr set = src->pparam;
    src->utils->ExchangeParameters(idc, set, 0);
    return idc;
  }
  // Reads the text box itself, because a changed parameter alone would not show that the form was
  // refreshed.
  double shown(const std::string& control) {
    return std::stod(dynamic_cast<forms::TextBox*>(dlg->controlByName(control))->Text());
  }
};

TEST_F(MatchProperties, WrongPicksAreAskedAgainAndAConnectionOfTheTypeIsTakenOver) {
  const int32_t source = storedSource();
  // This type key is the beginning of the BCW2 key, so only a comparison of the whole key tells
  // the two apart.
  const int32_t other = gMacroEnv->NewStructureService()->CreateConnection("TarnovellBCW", "Tarnovell#TarnovellBCW",
                                                                          {0, 0, 0});
  auto c = dialogConnection();
  // beam1 draws the "not Connection" message, other the type message, and source is accepted,
  // which ends the asking with no picks left.
  host.queuePick(beam1);
  host.queuePick(other);
  host.queuePick(source);
  c->MatchProperties(prompt, notConnection, otherType);
  const std::string said = host.transcriptText(hostsim::Channel::Prompt);
  EXPECT_NE(said.find(notConnection), std::string::npos);
  EXPECT_NE(said.find(otherType), std::string::npos);
  EXPECT_EQ(host.pendingPicks(), 0u);
  EXPECT_EQ(c->P(16)->NumericValue(), 170);
  EXPECT_EQ(shown("txtL1AngleSide1"), 170);
  for (const auto& bolt : {c->BoltW1, c->BoltW2, c->BoltF1, c->BoltF2, c->BoltC}) EXPECT_TRUE(bolt->IsBound());
  // Nothing was generated.
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::ProfilePart).empty());
}

TEST_F(MatchProperties, EscapeChangesNothing) {
  // A matching source with 170 exists in the model, yet nothing may be taken from it.
  storedSource();
  auto c = dialogConnection();
  const double before = c->P(16)->NumericValue();
  // A pick of -1 is how the simulated host reports Escape.
  host.queuePick(-1);
  c->MatchProperties(prompt, notConnection, otherType);
  EXPECT_EQ(c->P(16)->NumericValue(), before);
  EXPECT_EQ(shown("txtL1AngleSide1"), before);
  // Run after the cancelled pick to show that this step leaves the cleat length alone too.
  c->SetHoleDiamRange();
  EXPECT_EQ(c->P(16)->NumericValue(), before);
}

}  // namespace
}  // namespace bcw2test
