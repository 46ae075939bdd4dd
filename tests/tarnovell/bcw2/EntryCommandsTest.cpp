// The entry commands: Apply twice on one record, invalid values, Generate/Update on a stored connection, the
// multiple copy and the copy, the section flags, and nothing stored after a failed generation.
#include <string>

#include "BCW2Fixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"

namespace bcw2test {
namespace {

using com::Variant;

class FailingCleats : public clZELM_ConAngBCW2 {
 public:
  void CreateCleats() override { throw com::ComError(com::E_FAIL, "cleats failed"); }
};

class EntryCommands : public BCW2DialogTest {
 protected:
  // The dialog here runs no opening rule, so its bolt lines stay at the binding's fractions of sizes it never worked
  // out (every edge 0: the holes cut across the cleats' ends). Laid to hold on every cleat length these tests give
  // (70 and more) and on legs of 50: rows 15 / 40 / 15; across a leg, on the beam and on the column, one bolt 30
  // from the heel (past the root of an L 50x5, flat from 12, and of an L 80x8, from 18), 20 from the toe; on the
  // column, lines along a cleat's length 15 / 40 / 15.
  static void layLines(clZELM_ConAngBCW2& c) {
    // The edge at the heel: beam 1's right edge, beam 2's left one; the column rows' last edge, the columns' first.
    for (const auto& [first, list, last, fromHeel] :
         {std::tuple{52, 53, 54, 54}, {66, 67, 68, 66}, {80, 81, 82, 82}, {93, 94, 95, 93}, {108, 109, 110, 110},
          {115, 116, 117, 115}}) {
      c.P(first)->SetNumericValue(Variant(first == fromHeel ? 30.0 : 20.0), -1);
      c.P(list)->Text(Variant(std::string()));
      c.P(last)->SetNumericValue(Variant(last == fromHeel ? 30.0 : 20.0), -1);
    }
    for (const auto& [first, list, last] :
         {std::tuple{55, 56, 57}, {69, 70, 71}, {105, 106, 107}, {111, 112, 113}}) {
      c.P(first)->SetNumericValue(Variant(15.0), -1);
      c.P(list)->Text(Variant(std::string("40")));
      c.P(last)->SetNumericValue(Variant(15.0), -1);
    }
    // The rows along the 120 flange cleats stand either side of the beam's web, their washers and nuts clear of it.
    for (const auto& [first, list, last] : {std::tuple{83, 84, 85}, {96, 97, 98}}) {
      c.P(first)->SetNumericValue(Variant(30.0), -1);
      c.P(list)->Text(Variant(std::string("60")));
      c.P(last)->SetNumericValue(Variant(30.0), -1);
    }
  }
  // A stored connection made through the dialog's Apply.
  int32_t stored() {
    auto c = dialogConnection();
    layLines(*c);
    c->onApply();
    return c->IdConnection;
  }
  std::shared_ptr<clZELM_ConAngBCW2> dialogless(int32_t idc) {
    auto c = connection();
    gBCW2Roles.current.ConnectionId = idc;
    c->IdConnection = idc;
    c->initWithOutForm();
    if (idc == 0) layLines(*c);
    EXPECT_TRUE(c->PreGenerate());
    return c;
  }
};

TEST_F(EntryCommands, ApplyTwiceRegeneratesTheRecordTheFirstMade) {
  auto c = dialogConnection();
  c->onApply();
  const int32_t id = c->IdConnection;
  ASSERT_NE(id, 0);
  const auto& rec = host.model().connection(id);
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(rec.parameters.size(), 159u);
  EXPECT_EQ(rec.parameters.at(16).toDouble(), 120);
  EXPECT_TRUE(c->DefServ->HasStoredDefaults());
  dlg->control<forms::TextBox>("txtL1AngleSide1").setText("100");
  c->onApply();
  EXPECT_EQ(c->IdConnection, id);
  EXPECT_EQ(host.model().connection(id).parameters.at(16).toDouble(), 100);
}

TEST_F(EntryCommands, InvalidValuesPrintIncorrectDataAndStoreNothing) {
  auto c = dialogConnection();
  dlg->control<forms::TextBox>("txtL1AngleSide1").setText("0");
  const std::size_t objects = host.model().ids().size();
  c->onApply();
  EXPECT_EQ(c->IdConnection, 0);
  EXPECT_EQ(host.model().ids().size(), objects);
  EXPECT_NE(host.transcriptText().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(c->DefServ->HasStoredDefaults());
}

TEST_F(EntryCommands, GenerateRegeneratesAStoredConnectionWithItsOwnParameters) {
  const int32_t id = stored();
  host.model().editConnection(id).parameters[16] = Variant(90.0);
  host.model().editConnection(id).finished = false;
  auto c = dialogless(id);
  c->onGen();
  EXPECT_FALSE(com::Err().pending());
  EXPECT_EQ(c->IdConnection, id);
  EXPECT_TRUE(host.model().connection(id).finished);
  EXPECT_EQ(c->P(16)->NumericValue(), 90);
  EXPECT_EQ(host.model().connection(id).parameters.at(16).toDouble(), 90);
}

TEST_F(EntryCommands, AFailedGenerationStoresAndFinishesNothing) {
  const int32_t id = stored();
  host.model().editConnection(id).finished = false;
  host.model().editConnection(id).parameters[16] = Variant(90.0);
  bindBCW2Members(column, beam1, beam2);
  gBCW2Roles.current.ConnectionId = id;
  auto c = std::make_shared<FailingCleats>();
  c->IdConnection = id;
  c->initWithOutForm();
  ASSERT_TRUE(c->PreGenerate());
  c->P(16)->SetNumericValue(Variant(70.0), -1);
  c->onGen();
  EXPECT_TRUE(com::Err().pending());
  com::Err().Clear();
  EXPECT_FALSE(host.model().connection(id).finished);
}

TEST_F(EntryCommands, MultipleCopyMakesANewRecordWithTheCopiedParameters) {
  const int32_t id = stored();
  host.model().editConnection(id).parameters[16] = Variant(95.0);
  auto c = dialogless(id);
  c->onMCopy();
  ASSERT_NE(c->IdConnection, id);
  const auto& rec = host.model().connection(c->IdConnection);
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(rec.name, "TarnovellBCW2");
  EXPECT_EQ(rec.parameters.at(16).toDouble(), 95);
  EXPECT_EQ(host.model().connection(id).parameters.at(16).toDouble(), 95);
}

TEST_F(EntryCommands, CopyGivesTheCopysBoltSetsTheCopiedBoltData) {
  const int32_t id = stored();
  host.model().editConnection(id).parameters[60] = Variant("M20 10.9");
  auto c = dialogless(0);
  int32_t newCon = 0, from = id;
  c->onCopy(newCon, from);
  ASSERT_NE(newCon, 0);
  EXPECT_EQ(newCon, c->IdConnection);
  EXPECT_TRUE(host.model().connection(newCon).finished);
  EXPECT_EQ(c->BoltW1->CurrentBoltDataId(), c->struct_->BoltDataId("M20 10.9"));
}

TEST_F(EntryCommands, SectionFlagsFollowTheCleatSections) {
  auto c = dialogless(0);
  c->flgUp2 = -1;
  c->P(15)->Text(Variant("L 80x8"));
  c->P(23)->Text(Variant("FL 8x100"));
  c->P(27)->Text(Variant("NO SUCH SECTION"));
  c->P(35)->Text(Variant(""));
  c->onGen();
  EXPECT_EQ(c->flgSide1, -1);
  EXPECT_EQ(c->flgUp1, 0);
  EXPECT_EQ(c->flgSide2, 0);
  EXPECT_EQ(c->flgUp2, -1);
}

}  // namespace
}  // namespace bcw2test
