// Stored parameters of a connection, stored type defaults, bolt definitions and the template service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostsim/BoltCatalogue.h"
#include "hostsim/ConnectionParameters.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "hostsim/ZeLMDefaultsServiceImpl.h"
#include "hostsim/ZeLMFormParamSetImpl.h"
#include "hostsim/ZeLMTemplateServiceImpl.h"
#include "platform/com/vb.h"
#include "platform/forms/Constants.h"
#include "tests/hostsim/params/ParamTestForm.h"

using namespace hostsim;

namespace {

// Exercises parameter sets, the per-type defaults service, bolt definitions and the template
// service against a Host that GoogleTest builds anew for each fixture test, so a test expecting
// nothing stored starts from nothing stored. Values are registered, or bound to a form, under a
// numeric id; they are then written to a connection record or to the type's defaults and found
// again by that id. exchangeParameters reads the record into the values with -1 and stores the
// values into it with 0. The two BoltCatalogue tests need no host and check the catalogue's text
// and id lookups against each other.
const char* kType = "Tarnovell#TarnovellBBW";

class ParamStoreTest : public ::testing::Test {
 protected:
  Host host;
  std::shared_ptr<ParamTestForm> form = forms::New<ParamTestForm>();
  std::shared_ptr<ZeLMParamValueImpl> top = std::make_shared<ZeLMParamValueImpl>();
  std::shared_ptr<ZeLMParamValueImpl> rows = std::make_shared<ZeLMParamValueImpl>();
  std::shared_ptr<ZeLMParamValueImpl> left = std::make_shared<ZeLMParamValueImpl>();

  // Every call makes a new service for the same type on the same host. What one service saves is
  // found through another, so tests may save through a temporary and read through their own.
  std::shared_ptr<ZeLMDefaultsServiceImpl> defaults() {
    auto d = std::make_shared<ZeLMDefaultsServiceImpl>(host);
    d->InitForType(kType, 2, nullptr);
    return d;
  }
  // Registers the fixture's own top and rows, so a call overwrites whatever a test had put in
  // those two values. The saved set holds ids 24 and 25 and no others.
  void saveDefaults(double topValue) {
    auto s = std::make_shared<ZeLMParamSetImpl>();
    s->Register(top, topValue, "mm", 24);
    s->Register(rows, std::string("55 55"), "mm", 25);
    defaults()->SaveParameterSet(s);
  }
};

TEST_F(ParamStoreTest, StoredDefaultsOverrideBoundDefaultsOnlyForNewConnectionsAndNonDerivedValues) {
  saveDefaults(40);
  // The first row meets all three conditions and gets the saved 40: defaults attached, edit 0,
  // derived -1. Each later row breaks exactly one of them and must stay at the bound 30.
  struct Case {
    bool attach;
    int16_t edit;
    int16_t derived;
    double expected;
  };
  for (const Case& c : {Case{true, 0, -1, 40}, Case{true, -1, -1, 30}, Case{true, 0, 0, 30}, Case{false, 0, -1, 30}}) {
    auto set = std::make_shared<ZeLMFormParamSetImpl>();
    // Attaching comes before binding because the stored default must already be in the value and
    // its box when BindControl returns.
    if (c.attach) set->AttachDefaults(defaults(), c.edit);
    auto v = std::make_shared<ZeLMParamValueImpl>();
    set->BindControl(v, form->txtTop, 30, "mm", 24, c.derived, 0, -1, -1);
    EXPECT_DOUBLE_EQ(v->NumericValue(), c.expected) << "edit " << c.edit << " derived " << c.derived;
    EXPECT_EQ(form->txtTop->Text(), vb::CStr(c.expected));
  }
  // An id the saved set lacks keeps the bound default; registration never applies stored defaults.
  auto set = std::make_shared<ZeLMFormParamSetImpl>();
  set->AttachDefaults(defaults(), 0);
  auto other = std::make_shared<ZeLMParamValueImpl>();
  set->BindControl(other, form->txtBottom, 20, "mm", 26, -1, 0, -1, -1);
  EXPECT_DOUBLE_EQ(other->NumericValue(), 20);
  auto plain = std::make_shared<ZeLMParamSetImpl>();
  auto reg = std::make_shared<ZeLMParamValueImpl>();
  plain->Register(reg, 30, "mm", 24);
  EXPECT_DOUBLE_EQ(reg->NumericValue(), 30);
}

TEST_F(ParamStoreTest, NothingSavedMeansNoStoredDefaults) {
  // This service is made before anything is saved and asked again afterwards, so the answer must
  // come from the host at each call and not be fixed by InitForType.
  auto d = defaults();
  EXPECT_FALSE(d->HasStoredDefaults());
  saveDefaults(40);
  EXPECT_TRUE(d->HasStoredDefaults());
  // Without InitForType the service has no type to file the set under, so saving must throw.
  auto unbound = std::make_shared<ZeLMDefaultsServiceImpl>(host);
  EXPECT_THROW(unbound->SaveParameterSet(std::make_shared<ZeLMParamSetImpl>()), com::ComError);
}

TEST_F(ParamStoreTest, ExchangeParametersReadsIntoTheValuesAndStoresThemBackExactly) {
  const int32_t idc = host.model().createConnection("C_TEST", kType, {0, 0, 0});
  auto set = std::make_shared<ZeLMFormParamSetImpl>();
  set->BindControl(top, form->txtTop, 30, "mm", 24, -1, 0, -1, -1);
  set->BindControl(rows, form->txtRows, std::string("60"), "mm", 25, -1, 0, -1, -1);
  set->BindControl(left, form->chkLeft, false, "***", 14, -1, 0, -1, -1);
  rows->SpacingListFlag(-1);

  exchangeParameters(host.model(), idc, set, -1);  // nothing stored: no error, nothing changes
  EXPECT_DOUBLE_EQ(top->NumericValue(), 30);

  top->SetNumericValue(22.4, 0);
  rows->Text(std::string("40 40"));
  left->Text(std::string("True"));
  // No take from the boxes runs before this store: it is the values that are stored, so a box
  // rounded to "22" does not cost the record its 22.4.
  exchangeParameters(host.model(), idc, set, 0);
  const auto& stored = host.model().connection(idc).parameters;
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_DOUBLE_EQ(stored.at(24).toDouble(), 22.4);  // not the shown "22"
  EXPECT_EQ(stored.at(25).toString(), "40 40");
  EXPECT_EQ(storedValueText(host.model(), idc, 24), "22.4");
  // An id that is not stored and a connection id of 0 both answer an empty text here, whereas
  // exchangeParameters throws for connection 0.
  EXPECT_EQ(storedValueText(host.model(), idc, 99), "");
  EXPECT_EQ(storedValueText(host.model(), 0, 24), "");

  // Another dialog reads them: each value is written and shown, its Change runs.
  auto form2 = forms::New<ParamTestForm>();
  // This set shares only the ids with the first one, so what its values end up holding must have
  // come through the record. The record also holds id 14, which this set lacks; reading has to
  // pass over it.
  auto set2 = std::make_shared<ZeLMFormParamSetImpl>();
  auto top2 = std::make_shared<ZeLMParamValueImpl>();
  auto rows2 = std::make_shared<ZeLMParamValueImpl>();
  // The 0 before the last argument binds the box at no decimals, which is why the stored 22.4
  // shows as "22" below while the value keeps 22.4.
  set2->BindControl(top2, form2->txtTop, 30, "mm", 24, -1, 0, 0, -1);
  set2->BindControl(rows2, form2->txtRows, std::string("60"), "mm", 25, -1, 0, -1, -1);
  int changes = 0;
  // Hooked up after the binding, so the show of the bound 30 is not counted and the single change
  // is the one raised by the read.
  form2->txtTop->Change = [&] { ++changes; };
  exchangeParameters(host.model(), idc, set2, -1);
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(top2->NumericValue(), 22.4);
  EXPECT_EQ(form2->txtTop->Text(), "22");
  EXPECT_EQ(form2->txtRows->Text(), "40 40");
}

// Storing the set the record holds changes nothing (nothing to journal); a value of another type, though Basic
// takes it for equal, or an id the set no longer holds, is a change and is stored.
TEST_F(ParamStoreTest, StoringTheSameSetAgainLeavesTheRecordAloneAndAnyDifferenceIsStored) {
  const int32_t idc = host.model().createConnection("C_TEST", kType, {0, 0, 0});
  auto set = std::make_shared<ZeLMParamSetImpl>();
  set->Register(top, 22.4, "mm", 24);
  set->Register(rows, std::string("40 40"), "mm", 25);
  exchangeParameters(host.model(), idc, set, 0);
  // Drops what creating the connection and the first store left in the journal, so the byte count
  // below measures the second store alone.
  host.model().clearUndoHistory();

  host.model().beginUndoGroup();
  exchangeParameters(host.model(), idc, set, 0);
  host.model().endUndoGroup();
  EXPECT_EQ(host.model().journalBytes(), 0u);

  // Each map is planted in the record directly, and the same set is then stored over it. Whatever
  // the record held before, it must end with exactly the set's two values.
  struct Case {
    const char* what;
    std::map<int32_t, com::Variant> stored;
  };
  const std::vector<Case> cases = {
      {"the number held as text", {{24, com::Variant(std::string("22.4"))}, {25, com::Variant(std::string("40 40"))}}},
      {"another number", {{24, com::Variant(22.5)}, {25, com::Variant(std::string("40 40"))}}},
      {"an id the set no longer holds",
       {{24, com::Variant(22.4)}, {25, com::Variant(std::string("40 40"))}, {26, com::Variant(1.0)}}},
      {"an id missing", {{24, com::Variant(22.4)}}},
  };
  for (const Case& c : cases) {
    host.model().editConnection(idc).parameters = c.stored;
    exchangeParameters(host.model(), idc, set, 0);
    const auto& p = host.model().connection(idc).parameters;
    ASSERT_EQ(p.size(), 2u) << c.what;
    EXPECT_EQ(p.at(24).vartype(), com::VarType::Double) << c.what;
    EXPECT_DOUBLE_EQ(p.at(24).toDouble(), 22.4) << c.what;
    EXPECT_EQ(p.at(25).toString(), "40 40") << c.what;
  }
}

TEST_F(ParamStoreTest, ExchangeParametersWithNoConnectionFailsAndChangesNothing) {
  auto set = std::make_shared<ZeLMParamSetImpl>();
  set->Register(top, 30, "mm", 24);
  // The member's id does exist in the model but names no connection, so it must be refused just
  // like the ids 0, -1 and 999.
  const int32_t member = host.model().createMember(MemberRecord{});
  for (int32_t id : {0, -1, 999, member}) {
    EXPECT_THROW(exchangeParameters(host.model(), id, set, 0), com::ComError) << id;
    EXPECT_THROW(exchangeParameters(host.model(), id, set, -1), com::ComError) << id;
  }
  EXPECT_DOUBLE_EQ(top->NumericValue(), 30);
}

// A group laid again over a cleat whose length changed: centred with its spacings while both edges stay as wide as
// the narrower it had (or a quarter of the length), else the default group of two, whose count is written.
TEST_F(ParamStoreTest, RefitBoltColumnsLaysTheGroupAsTheDialogsDo) {
  // The fields first, list and last describe the group before the call, and length is the cleat's
  // new length. The After fields hold the expected group, bolt count and display precision.
  struct Case {
    const char* name;
    bool metric;
    double first;
    const char* list;
    double last, length;
    double firstAfter;
    const char* listAfter;
    double lastAfter, countAfter;
    int16_t precisionAfter;
  };
  // Row one: 150 less spacings of 60 leaves 90, so 45 at each edge. Row three: 125 less 60 leaves
  // 65, whose half 32.5 rounds to 32, and the last edge takes the remaining 33. Row four: 100 less
  // 60 would leave edges of 20, below both the old 30 and the quarter 25, so the default applies:
  // a quarter at each edge and the half between, 25 / 50 / 25.
  const Case cases[] = {
      {"longer: centred", true, 30, "30 30", 30, 150, 45, "30 30", 45, 3, 0},
      {"shorter, still wide enough: centred", true, 40, "30 30", 40, 120, 30, "30 30", 30, 3, 0},
      {"half edges rounded to even, the rest the last", true, 30, "30 30", 30, 125, 32, "30 30", 33, 3, 0},
      {"edges narrower than a quarter and the old: the default two", true, 30, "30 30", 30, 100, 25, "50", 25, 2, 0},
      {"spacings longer than the cleat: the default two", true, 30, "70 70", 30, 120, 30, "60", 30, 2, 0},
      {"one bolt stays centred", true, 60, "", 60, 100, 50, "", 50, 1, 0},
      {"inches: two decimals", false, 1, "2", 1, 5, 1.5, "2", 1.5, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the service is made. The inch row registers its values as "mm" too, so the unit
    // text is not what sets it apart; the host's measurement is.
    host.setMeasurement(c.metric ? 1 : 0);
    auto set = std::make_shared<ZeLMParamSetImpl>();
    auto e1 = std::make_shared<ZeLMParamValueImpl>();
    auto mid = std::make_shared<ZeLMParamValueImpl>();
    auto e2 = std::make_shared<ZeLMParamValueImpl>();
    auto count = std::make_shared<ZeLMParamValueImpl>();
    set->Register(e1, c.first, "mm", 21);
    set->Register(mid, std::string(c.list), "mm", 22);
    set->Register(e2, c.last, "mm", 23);
    // A list of n spacings holds n + 1 bolts: an empty list gives 1, one without a blank 2, and
    // otherwise 3. This suits the table's lists, which have at most two spacings.
    const int16_t bolts = c.list[0] == 0 ? 1 : std::string(c.list).find(' ') == std::string::npos ? 2 : 3;
    set->Register(count, bolts, "***", 28);
    double oldLength = 7;  // not read: the layout follows from the group and the new length alone
    int16_t precision = 0;
    defaults()->RefitBoltColumns(mid, e1, e2, c.length, oldLength, precision, count, 0);
    EXPECT_DOUBLE_EQ(e1->NumericValue(), c.firstAfter);
    EXPECT_EQ(mid->Value().toString(), c.listAfter);
    EXPECT_DOUBLE_EQ(e2->NumericValue(), c.lastAfter);
    EXPECT_DOUBLE_EQ(count->NumericValue(), c.countAfter);
    // The variable starts at 0, so it is the inch row, expecting 2, that shows the call writes it.
    EXPECT_EQ(precision, c.precisionAfter);
    EXPECT_DOUBLE_EQ(oldLength, 7);
  }
}

TEST_F(ParamStoreTest, BoltDefinitionHoleDiameters) {
  ZeLMBoltDefinitionImpl bolt(host);
  // Unit 1 is metric and 0 is inches. The expected clearance is 2 mm for the 16 and 24 bolts and 3
  // mm for the 27; in inches it is a sixteenth, as in 0.5 + 0.0625 = 0.5625.
  struct Case {
    double d;
    int16_t unit;
    double hole;
  };
  for (const Case& c : {Case{16, 1, 18}, Case{24, 1, 26}, Case{27, 1, 30}, Case{0.5, 0, 0.5625}, Case{0.625, 0, 0.6875}})
    EXPECT_DOUBLE_EQ(bolt.HoleDiameter(c.d, c.unit), c.hole) << c.d;
}

TEST_F(ParamStoreTest, BoltDefinitionBindsCombosToTheBoltOfItsText) {
  auto bolt = std::make_shared<ZeLMBoltDefinitionImpl>(host);
  EXPECT_FALSE(bolt->IsBound());
  int32_t idc = 0;
  auto* diam = form->cboWeld;  // any two combos will do
  forms::ComboBox grade("cboGrade");
  bolt->BindCombos(diam, &grade, "M20 10.9", nullptr, idc, 2, com::Variant(int16_t{6}));
  EXPECT_TRUE(bolt->IsReady());
  // The combo came with the form's three weld rows, so an equal count shows that binding replaces
  // the rows instead of adding to them.
  EXPECT_EQ(diam->ListCount(), static_cast<int32_t>(bolt_catalogue::diameters(true).size()));
  EXPECT_EQ(diam->Text(), "20");
  EXPECT_EQ(grade.Text(), "10.9");
  EXPECT_EQ(bolt->BoltDataText(), "M20 10.9");
  EXPECT_EQ(bolt_catalogue::idOfText("M20 10.9"), bolt->CurrentBoltDataId());

  bolt->BindCombos(diam, &grade, "0", nullptr, idc, 2, com::Variant(int16_t{6}));  // names no bolt: keeps M20
  EXPECT_EQ(diam->Text(), "20");
  // Id 0 is what idOfText answers for a text naming no entry. Setting it throws and leaves the
  // current bolt as it was.
  EXPECT_THROW(bolt->BoltDataId(0), com::ComError);
  EXPECT_EQ(bolt->BoltDataText(), "M20 10.9");
  // Choosing by id is not held to the unit system of the lists: the combos were filled with metric
  // diameters, yet the inch entry is taken.
  bolt->BoltDataId(bolt_catalogue::idOfText("0.75in A490"));
  EXPECT_EQ(bolt->BoltDataText(), "0.75in A490");
}

// Two list-only bolt combos whose Change handlers do what a dialog's do: record the text they see and pass it on to
// the bound bolt set.
class BoltComboForm : public forms::UserForm {
 public:
  BoltComboForm() : forms::UserForm("frmBoltCombos") {
    diam = add<forms::ComboBox>("cboBoltDiam");
    grade = add<forms::ComboBox>("cboGrade");
    // A list-only combo can show no text that is not one of its rows, so refilling its list could
    // blank it for a moment. That is the empty text the rebinding test looks for.
    for (auto* c : {diam, grade}) c->setStyle(forms::fmStyleDropDownList);
  }
  // The handlers hold a share of the bolt set, so it lives at least as long as they do. They
  // record the text before testing IsBound, so a text arriving while the set is unbound is seen as
  // well.
  void passTo(const std::shared_ptr<ZeLMBoltDefinitionImpl>& bolt) {
    diam->Change = [this, bolt] {
      seen.push_back("diameter '" + diam->Text() + "'");
      // Val reads an empty text as 0, so a blank show that got this far would pass a diameter of 0
      // to the bolt set.
      if (bolt->IsBound()) bolt->Diameter(vb::Val(diam->Text()));
    };
    grade->Change = [this, bolt] {
      seen.push_back("grade '" + grade->Text() + "'");
      if (bolt->IsBound()) bolt->Grade(grade->Text());
    };
  }
  forms::ComboBox* diam;
  forms::ComboBox* grade;
  // Texts in the order the handlers ran, so a comparison checks the order and number of changes as
  // well as their content.
  std::vector<std::string> seen;
};

// Binding again, as Match properties does, shows the bolt of the text; the handlers see only a shown bolt, so the
// set keeps it, and a combo already showing it raises nothing.
TEST_F(ParamStoreTest, BoltDefinitionRebindsWithoutAnEmptyTextReachingTheHandlers) {
  auto f = forms::New<BoltComboForm>();
  auto bolt = std::make_shared<ZeLMBoltDefinitionImpl>(host);
  // Connected before the first binding, so that the changes it raises are recorded too, the
  // diameter's first.
  f->passTo(bolt);
  int32_t idc = 0;
  bolt->BindCombos(f->diam, f->grade, "M20 10.9", nullptr, idc, 1, com::Variant(int16_t{5}));
  EXPECT_EQ(f->seen, (std::vector<std::string>{"diameter '20'", "grade '10.9'"}));

  f->seen.clear();
  bolt->BindCombos(f->diam, f->grade, "M20 10.9", nullptr, idc, 1, com::Variant(int16_t{5}));
  EXPECT_EQ(f->seen, std::vector<std::string>{});
  EXPECT_EQ(bolt->BoltDataText(), "M20 10.9");

  // The diameter's handler writes 24 back to the set while the binding is still under way; the
  // grade 5.6 must nevertheless arrive, with one change per combo.
  bolt->BindCombos(f->diam, f->grade, "M24 5.6", nullptr, idc, 1, com::Variant(int16_t{5}));
  EXPECT_EQ(f->seen, (std::vector<std::string>{"diameter '24'", "grade '5.6'"}));
  EXPECT_EQ(f->diam->Text(), "24");
  EXPECT_EQ(f->grade->Text(), "5.6");
  EXPECT_EQ(bolt->BoltDataText(), "M24 5.6");
  forms::Unload(*f);
}

// Every entry's text names the entry, and only the exact text does: a case, a blank or a digit off names none.
TEST(BoltCatalogue, EachEntryIsNamedByItsOwnTextOnly) {
  for (bool metric : {true, false})
    for (double d : bolt_catalogue::diameters(metric))
      for (const auto& g : bolt_catalogue::grades(metric)) {
        const std::string text = bolt_catalogue::text(d, g, metric);
        const int32_t id = bolt_catalogue::idOfText(text);
        EXPECT_EQ(id, bolt_catalogue::idOf(d, g, metric)) << text;
        // The comparison above would also hold if both lookups found nothing and answered 0, so a
        // real id is required separately.
        ASSERT_NE(id, 0) << text;
        const auto data = bolt_catalogue::byId(id);
        ASSERT_TRUE(data) << text;
        EXPECT_EQ(bolt_catalogue::text(data->diameter, data->grade, data->metric), text);
        // For "M10 4.6" the near misses include "10 4.6", "M10 4." and "m10 4.6". Flipping bit
        // 0x20 changes the case of a leading letter, and turns a leading digit into a control
        // character.
        for (const std::string& near : {text + " ", " " + text, text.substr(1), text.substr(0, text.size() - 1),
                                        std::string(1, static_cast<char>(text[0] ^ 0x20)) + text.substr(1),
                                        text + std::string(17, ' '), text + text})
          EXPECT_EQ(bolt_catalogue::idOfText(near), 0) << '"' << near << '"';
      }
  EXPECT_EQ(bolt_catalogue::idOfText(""), 0);
}

// The ids of each unit system run from its base without a gap, one per entry, and no other id names any.
TEST(BoltCatalogue, EveryIdAndOnlyAnEntrysIdNamesOne) {
  std::size_t named = 0;
  // The range starts below the first id, crosses the stretch between the metric ids and the inch
  // base, and runs on past 1001, so stray ids there would be counted.
  for (int32_t id = -2; id <= 1100; ++id) {
    const auto data = bolt_catalogue::byId(id);
    if (!data) continue;
    ++named;
    EXPECT_EQ(data->metric, id < 1000) << id;
    EXPECT_EQ(bolt_catalogue::idOf(data->diameter, data->grade, data->metric), id) << id;
  }
  std::size_t entries = 0;
  for (bool metric : {true, false})
    entries += bolt_catalogue::diameters(metric).size() * bolt_catalogue::grades(metric).size();
  // Each id found leads back from its entry to itself, so no entry was counted under two ids.
  // Equal totals then mean every entry has its id within the range scanned.
  EXPECT_EQ(named, entries);
  EXPECT_FALSE(bolt_catalogue::byId(1000));
  const auto first = bolt_catalogue::byId(1), firstInch = bolt_catalogue::byId(1001);
  ASSERT_TRUE(first && firstInch);
  EXPECT_EQ(bolt_catalogue::text(first->diameter, first->grade, true), "M10 4.6");
  EXPECT_EQ(bolt_catalogue::text(firstInch->diameter, firstInch->grade, false), "0.5in A307");
}

TEST_F(ParamStoreTest, BoltOptionTakesEffectOnApplyAndTravelsThroughTypeDefaults) {
  auto bolt = std::make_shared<ZeLMBoltDefinitionImpl>(host);
  bolt->BoltOption(true);
  EXPECT_FALSE(bolt->DesignCodeOption());
  bolt->Apply();
  EXPECT_TRUE(bolt->DesignCodeOption());
  bolt->SetDiameterAndGrade(22, "8.8", nullptr);
  auto d = defaults();
  d->SaveBoltDefinition(bolt, 1);

  // A new definition shares nothing with the saved one, so the M22 8.8 and the option can reach it
  // only through the stored defaults. Until then it has its starting bolt, M16 8.8.
  auto fresh = std::make_shared<ZeLMBoltDefinitionImpl>(host);
  d->LoadBoltDefinition(fresh, 0);  // nothing stored under 0: unchanged
  EXPECT_EQ(fresh->BoltDataText(), "M16 8.8");
  d->LoadBoltDefinition(fresh, 1);
  EXPECT_EQ(fresh->BoltDataText(), "M22 8.8");
  EXPECT_TRUE(fresh->DesignCodeOption());
}

TEST_F(ParamStoreTest, DimensionSnapshotOfTheType) {
  auto d = defaults();
  // Filled with 7s so that a load that finds nothing can be told from one that writes zeros or
  // empties the vector.
  std::vector<double> dims{7, 7, 7};
  d->LoadDimensionSnapshot(dims, 3);  // nothing stored: untouched
  EXPECT_EQ(dims, (std::vector<double>{7, 7, 7}));
  d->SaveDimensionSnapshot({300, 200, 15});
  // The count asked for decides the size: three values were saved and the vector held three, yet
  // it comes back with two.
  d->LoadDimensionSnapshot(dims, 2);
  EXPECT_EQ(dims, (std::vector<double>{300, 200}));
}

TEST_F(ParamStoreTest, TemplateServiceHandsBackTheSameObjectsAndOneClosedGate) {
  ZeLMTemplateServiceImpl tmpl(host);
  std::shared_ptr<host::ZeLMFormParamSet> set = std::make_shared<ZeLMFormParamSetImpl>();
  // A copy of the pointer, not of the set: the check after BindDialog is on identity, so an equal
  // but newly made set would fail it.
  auto setBefore = set;
  host::BoltDefinitionList bolts{std::make_shared<ZeLMBoltDefinitionImpl>(host)};
  auto boltsBefore = bolts;
  forms::ComboBox* cbo = form->cboWeld;
  // Both buttons are passed as null, so binding has to accept a dialog that does not supply them.
  forms::CommandButton* db = nullptr;
  forms::CommandButton* save = nullptr;
  auto conn = std::make_shared<ZeLMParamSetImpl>();  // any library object
  std::shared_ptr<ZeLMParamSetImpl> connRef = conn;
  tmpl.BindDialog("ConAngBBW", set, bolts, cbo, db, save, connRef);
  EXPECT_EQ(set, setBefore);
  EXPECT_EQ(bolts, boltsBefore);
  EXPECT_EQ(cbo, form->cboWeld);
  EXPECT_EQ(connRef, conn);
  auto gate = tmpl.EventSwitch();
  EXPECT_EQ(gate, tmpl.EventSwitch());
  EXPECT_FALSE(gate->EventsEnabled());
  // Opened through one handle and read through a newly fetched one, which shows that callers share
  // the gate's state.
  gate->SetEventsEnabled(true);
  EXPECT_TRUE(tmpl.EventSwitch()->EventsEnabled());
}

}  // namespace
