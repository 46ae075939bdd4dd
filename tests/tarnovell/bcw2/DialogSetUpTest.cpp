// The dialog's set-up after the binding: the lists, the stored values of an edited connection, the bolt lists, the
// design code's bolt option and an entry in every cleat-section list.
#include <functional>
#include <memory>
#include <string>

#include "BCW2Fixture.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/forms/ComboBox.h"

namespace bcw2test {
namespace {

// Checks what the dialog's combo boxes and bolt definitions hold once a connection has been opened
// on the fixture's three members. A test prepares its input first, as type defaults, a stored
// connection or a design code in the simulated host, then opens the connection and reads the
// controls by name. New connections come from dialogConnection, edited ones from
// storedConnectionOpened. Both routes depend on globals such as gEditExisting and
// gBCW2AngleAllowed, so the order of set-up and opening matters.
class DialogSetUp : public BCW2DialogTest {
 protected:
  void TearDown() override {
    // storedConnectionOpened leaves this global at -1; without the reset the next test would open
    // its new connection as an edit.
    gEditExisting = 0;
    BCW2DialogTest::TearDown();
  }
  forms::ComboBox& combo(const std::string& name) { return *dynamic_cast<forms::ComboBox*>(dlg->controlByName(name)); }
  // The look-up result is dereferenced unchecked, so the name must be in the host's section table.
  int32_t codeOf(const std::string& section) { return host.sectionTable().find(section)->typeCode; }
  // A stored connection of the values `store` gives a set registered without the dialog, opened in the dialog.
  std::shared_ptr<clZELM_ConAngBCW2> storedConnectionOpened(const std::function<void(clZELM_ConAngBCW2&)>& store,
                                                            int16_t anglesAllowedSide1 = -2) {
    // A first object, with no dialog, serves to register the parameters and write them to the
    // record. The test then gets a second object, so a value it reads there has travelled through
    // the model.
    auto src = connection();
    src->initWithOutForm();
    store(*src);
    int32_t idc = gMacroEnv->NewStructureService()->CreateConnection("TarnovellBCW2", kBCW2TypeKey, {0, 0, 3000});
    com::ObjectPtr set = src->pparam;
    src->utils->ExchangeParameters(idc, set, 0);
    gEditExisting = -1;
    bindBCW2Members(column, beam1, beam2);
    gBCW2Roles.current.ConnectionId = idc;
    auto c = std::make_shared<clZELM_ConAngBCW2>();
    c->Dialog = dlg.get();
    EXPECT_TRUE(c->PreGenerate());
    // -2 means keep what is already in the flag. An override has to stand between PreGenerate and
    // Init: Init fills the section lists, so a later change would not reach them.
    if (anglesAllowedSide1 != -2) gBCW2AngleAllowed[0] = anglesAllowedSide1;
    c->Init();
    return c;
  }
};

TEST_F(DialogSetUp, ANewConnectionGetsItsListsAndEachCleatListShowsItsFirstEntry) {
  auto c = dialogConnection();
  EXPECT_FALSE(gBCW2SectionCodes.empty());
  EXPECT_GT(combo("cmbMaterial").ListCount(), 0);
  for (const char* w : {"cmbWeldColUp1", "cmbWeldBeamSide2", "cmbWeldColSide2"}) EXPECT_GT(combo(w).ListCount(), 0) << w;
  for (const char* name : {"cmbAngleSide1", "cmbAngleTop1", "cmbAngleSide2", "cmbAngleTop2"}) {
    SCOPED_TRACE(name);
    ASSERT_GT(combo(name).ListCount(), 0);
    EXPECT_EQ(combo(name).ListIndex(), 0);
    EXPECT_EQ(combo(name).Text(), combo(name).items()[0]);
  }
  for (const auto& bolt : {c->BoltW1, c->BoltW2, c->BoltF1, c->BoltF2, c->BoltC}) EXPECT_TRUE(bolt->IsBound());
}

TEST_F(DialogSetUp, ACleatListOffersRolledAnglesOnlyWhereTheAnalysisAllowsThem) {
  dialogConnection(0);
  for (const std::string& name : combo("cmbAngleSide1").items()) {
    const int32_t code = codeOf(name);
    EXPECT_TRUE(common::IsBentPlateCode(code)) << name;
  }
  // The top list is held against the flag as it stands: at -1 at least one rolled angle must be
  // offered, at any other value none.
  bool angle = false;
  for (const std::string& name : combo("cmbAngleTop1").items()) angle = angle || common::IsRolledAngleCode(codeOf(name));
  EXPECT_EQ(angle, gBCW2AngleAllowed[1] == -1);
}

TEST_F(DialogSetUp, StoredDefaultsAreShownAndAnEmptyStoredSectionShowsTheFirstEntry) {
  // Defaults are keyed by connection type and must be in the model before the dialog opens.
  // Parameter 15 feeds cmbAngleSide1 and 23 feeds cmbAngleTop1.
  auto& d = host.model().typeDefaults[kBCW2TypeKey];
  d.saved = true;
  d.parameters[15] = com::Variant("BFL 8x90");
  d.parameters[23] = com::Variant("");
  dialogConnection();
  EXPECT_EQ(combo("cmbAngleSide1").Text(), "BFL 8x90");
  EXPECT_EQ(combo("cmbAngleTop1").ListIndex(), 0);
}

TEST_F(DialogSetUp, EditingAStoredConnectionReadsItsValues) {
  // A stored connection with web cleats 170 long.
  auto c = storedConnectionOpened([](clZELM_ConAngBCW2& s) { s.P(16)->SetNumericValue(com::Variant(170.0), -1); });
  EXPECT_EQ(c->P(16)->NumericValue(), 170);
}

TEST_F(DialogSetUp, AStoredConnectionShowsItsEmptyFamilyAndSectionsAndOneTheListDoesNotOffer) {
  // What the connection was built with stays shown: the list's first entry in its place would build other cleats at
  // OK without an edit.
  storedConnectionOpened(
      [](clZELM_ConAngBCW2& s) {
        s.P(6)->Text(com::Variant(std::string()));
        s.P(15)->Text(com::Variant(std::string("L 90x9")));
        s.P(23)->Text(com::Variant(std::string()));
      },
      0);
  ASSERT_GT(combo("cmbAngleSide1").ListCount(), 0);
  ASSERT_EQ(combo("cmbAngleSide1").findItem("L 90x9"), -1) << "the side list offers flats only";
  EXPECT_EQ(combo("cmbAngleSide1").Text(), "L 90x9");
  // A filled list shows that the blank text below comes from the stored empty section, not from a
  // lack of entries.
  ASSERT_GT(combo("cmbAngleTop1").ListCount(), 0);
  EXPECT_EQ(combo("cmbAngleTop1").Text(), "");
  EXPECT_EQ(combo("cmbFamily").Text(), "");
  EXPECT_FALSE(KeepsStoredSelection("cmbMaterial"));
  EXPECT_TRUE(KeepsStoredSelection("cmbFamily"));
  // The same question gets the opposite answer for a section list once the edit flag is cleared.
  gEditExisting = 0;
  EXPECT_FALSE(KeepsStoredSelection("cmbAngleTop1")) << "a new connection's lists show their first entries";
}

TEST_F(DialogSetUp, TheDesignCodeCM66TurnsTheBoltOptionOffForEverySet) {
  host.model().designCode = "CM 66";
  auto cm = dialogConnection();
  for (const auto& bolt : {cm->BoltW1, cm->BoltW2, cm->BoltF1, cm->BoltF2, cm->BoltC}) EXPECT_FALSE(bolt->DesignCodeOption());
  host.model().designCode = "EC3";
  auto ec = dialogConnection();
  for (const auto& bolt : {ec->BoltW1, ec->BoltW2, ec->BoltF1, ec->BoltF2}) EXPECT_TRUE(bolt->DesignCodeOption());
  // BoltC has the option off under EC3 as well, unlike the other four sets.
  EXPECT_FALSE(ec->BoltC->DesignCodeOption());
}

}  // namespace
}  // namespace bcw2test
