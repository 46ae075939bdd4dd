// The connection object's members, the 159-row binding in both unit systems, the dialog-less registration and the
// unit conversion.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "BCW2Fixture.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "hostsim/ZeLMDefaultsServiceImpl.h"
#include "hostsim/ZeLMParamSetImpl.h"
#include "hostsim/ZeLMParamValueImpl.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Tables.h"

namespace bcw2test {
namespace {

using com::Variant;
using com::VarType;

// Ids in the order both tables run: 141 and 140 after 4, 23 after 26, 35 after 38.
std::vector<int> expectedOrder() {
  // The runs hold 8, 16, 4, 8, 4, 101 and 18 ids, 159 in all. Comparing whole vectors against this
  // one catches a missing, doubled or misplaced row alike, so a row moved in either table has to
  // be moved here too.
  std::vector<int> order{1, 2, 3, 4, 141, 140, 5, 6};
  for (int i = 7; i <= 22; ++i) order.push_back(i);
  for (int i : {24, 25, 26, 23}) order.push_back(i);
  for (int i = 27; i <= 34; ++i) order.push_back(i);
  for (int i : {36, 37, 38, 35}) order.push_back(i);
  for (int i = 39; i <= 139; ++i) order.push_back(i);
  for (int i = 142; i <= 159; ++i) order.push_back(i);
  return order;
}

// Reaches the simulator's own class behind a parameter so that numberIsLength() can be asked. The
// cast gives null for a parameter of another class, and the callers dereference the result
// unchecked.
std::shared_ptr<hostsim::ZeLMParamValueImpl> impl(const ParamPtr& p) {
  return std::dynamic_pointer_cast<hostsim::ZeLMParamValueImpl>(p);
}

// Whether a value of v would pass the parameter's bounds (written, then validated as the dialog validates).
bool accepts(const ParamPtr& p, double v) {
  // The value written stays in the parameter, since nothing puts the old one back. Check a default
  // before calling this on the same id.
  p->SetNumericValue(Variant(v), -1);
  return p->IsValid(-1);
}

TEST_F(BCW2Test, ANewObjectHoldsItsPlainValuesAndRegistersItsDefaultsForTheType) {
  auto c = connection();
  EXPECT_EQ(c->IdConnection, 0);
  EXPECT_EQ(c->Pi, 4 * std::atan(1.0));
  // An empty uniPVEX makes uni() convert as for an imperial drawing; the conversion cases below
  // rely on that.
  EXPECT_TRUE(c->uniPVEX.isEmpty());
  EXPECT_EQ(c->uniPrec, 0);
  EXPECT_EQ(c->uniPrecTh, 0);
  EXPECT_EQ(c->bSymmetry, 0);
  // Or-ing the flags gives 0 only when each of them is 0, so one expectation covers the group and
  // a flag of -1 cannot cancel another.
  EXPECT_EQ(c->isStartFirst | c->isStartSecond | c->isStartColumn, 0);
  EXPECT_EQ(c->flgUp1 | c->flgUp2 | c->flgSide1 | c->flgSide2, 0);
  for (double s : c->sizes) EXPECT_EQ(s, 0);
  EXPECT_EQ(c->colFamily, nullptr);
  auto defaults = std::dynamic_pointer_cast<hostsim::ZeLMDefaultsServiceImpl>(c->DefServ);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->typeKey(), "Tarnovell#TarnovellBCW2");
  // 159 distinct value objects, reachable by id and by their exact names.
  std::set<host::ZeLMParamValue*> distinct;
  // The set keeps raw addresses just to compare them; c still owns the objects. Two ids sharing
  // one object would shrink the set below 159 even though each P(id) is non-null.
  for (int id = 1; id <= 159; ++id) {
    ASSERT_TRUE(c->P(id)) << id;
    distinct.insert(c->P(id).get());
  }
  EXPECT_EQ(distinct.size(), 159u);
  // Names are matched with their case: 103 is found under a small "ct" and not under "CT", while
  // 159 does carry the capitals. Correcting the spelling of a name would therefore break its
  // lookup.
  EXPECT_EQ(c->byName("cttxtNumColU"), c->P(103));
  EXPECT_EQ(c->byName("CTtxtNumColU"), nullptr);
  EXPECT_EQ(c->byName("CTtxtRotateBeamColW"), c->P(159));
  for (auto* bolt : {&c->BoltW1, &c->BoltW2, &c->BoltF1, &c->BoltF2, &c->BoltC}) EXPECT_TRUE(*bolt);
  EXPECT_TRUE(c->struct_ && c->geom && c->param && c->pparam && c->interf && c->utils && c->ConObj);
}

TEST_F(BCW2Test, WithoutAServiceFactoryOnlyThePlainValuesAreSet) {
  // The factory has to be gone before the object is constructed, because it is the constructor's
  // behaviour without one that is checked. Pi needs no service and is still set, while parameters,
  // defaults service and structure service stay null.
  gMacroEnv.reset();
  clZELM_ConAngBCW2 c;
  EXPECT_EQ(c.Pi, 4 * std::atan(1.0));
  EXPECT_FALSE(c.P(1));
  EXPECT_FALSE(c.DefServ);
  EXPECT_FALSE(c.struct_);
}

TEST_F(BCW2Test, TheTablesNameEveryIdOnceAndRunInTheSameOrder) {
  std::set<int> ids;
  for (const auto& n : bcw2ParameterNames()) ids.insert(n.id);
  // 159 rows with 159 distinct ids mean no id is repeated. With the smallest being 1 and the
  // largest 159, the ids must then be exactly 1 to 159 with no gap.
  EXPECT_EQ(bcw2ParameterNames().size(), 159u);
  EXPECT_EQ(ids.size(), 159u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 159);
  std::vector<int> binding, registration;
  for (const auto& r : bcw2BindingTable()) binding.push_back(r.id);
  for (const auto& r : bcw2RegistrationTable()) registration.push_back(r.id);
  // Holding both tables against the same list also proves that they agree with each other, row by
  // row.
  EXPECT_EQ(binding, expectedOrder());
  EXPECT_EQ(registration, expectedOrder());
}

TEST_F(BCW2Test, UniConvertsMillimetresInAnImperialDrawingAndRoundsInAMetricOne) {
  auto c = connection();
  struct Case {
    Variant pvex;
    double v;
    bool isM;
    double expected;
  };
  // An empty or zero uniPVEX means imperial: 120 / 25.4 = 4.724 becomes 4.72, but a value not
  // flagged as millimetres passes unchanged (2.5). With 1 the drawing is metric and the value is
  // rounded to a whole number, halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A
  // text that is no number yields 0 and does not throw.
  const std::vector<Case> cases{
      {Variant(), 120, true, 4.72},          {Variant(int16_t{0}), 120, true, 4.72},
      {Variant(int16_t{1}), 120, true, 120}, {Variant(), 2.5, false, 2.5},
      {Variant(int16_t{1}), 2.5, false, 2},  {Variant(int16_t{1}), 3.5, true, 4},
      {Variant(), 12, true, 0.47},           {Variant(), 18, true, 0.71},
      {Variant(), 3, true, 0.12},            {Variant(), 2, true, 0.08},
      {Variant(), 20, true, 0.79},           {Variant(std::string("abc")), 120, true, 0},
  };
  for (const Case& k : cases) {
    // uni() takes the unit system from the object, not from an argument, so one connection can
    // serve all cases once this member is replaced.
    c->uniPVEX = k.pvex;
    EXPECT_DOUBLE_EQ(c->uni(k.v, k.isM), k.expected) << k.v << " " << k.isM;
  }
}

// ---- binding ----

struct Expect {
  int id;
  Variant value;
  const char* unit;
  int16_t precision;
  bool numberIsLength;
};

void checkBinding(clZELM_ConAngBCW2& c, const std::vector<Expect>& rows) {
  for (const Expect& e : rows) {
    SCOPED_TRACE(bcw2ParameterName(e.id));
    const ParamPtr& p = c.P(e.id);
    EXPECT_EQ(p->ParameterId(), e.id);
    EXPECT_EQ(p->Unit(), e.unit);
    EXPECT_EQ(p->DisplayPrecision(), e.precision);
    EXPECT_EQ(impl(p)->numberIsLength(), e.numberIsLength);
    const Variant v = p->Value();
    // If either side is a text, the two are compared as texts. Otherwise the variant type must
    // match as well as the number, so a row expecting the 16-bit integer 0 fails on a double 0.0.
    if (e.value.vartype() == VarType::String || v.vartype() == VarType::String) {
      EXPECT_EQ(v.toString(), e.value.toString());
    } else {
      EXPECT_EQ(v.vartype(), e.value.vartype());
      EXPECT_DOUBLE_EQ(v.toDouble(), e.value.toDouble());
    }
  }
}

TEST_F(BCW2Test, TheMetricBindingBindsEveryParameterWithItsMillimetreDefault) {
  host.setMeasurement(1);
  // The connection is handed a plain pointer to the dialog, so dlg must outlive its use by c.
  // Measurement and Dialog are both set before Init, which does the binding.
  auto dlg = newDialog();
  auto c = connection();
  c->Dialog = dlg.get();
  c->Init();
  EXPECT_EQ(c->uniPrec, 0);
  EXPECT_EQ(c->uniPrecTh, 0);
  auto set = std::dynamic_pointer_cast<hostsim::ZeLMParamSetImpl>(c->param);
  ASSERT_EQ(set->entries().size(), 159u);
  std::vector<int> order;
  for (const auto& e : set->entries()) order.push_back(e.first);
  EXPECT_EQ(order, expectedOrder());
  const Variant empty{std::string()}, blank{std::string(" ")};
  // Builds a 16-bit integer variant. Rows written with I() expect that type, while those with a
  // plain double such as 0.0 or -2.0 expect a double, and checkBinding tells them apart.
  const auto I = [](int v) { return Variant(static_cast<int16_t>(v)); };
  checkBinding(*c, {
                       {1, Variant("True"), "***", -1, true},
                       {2, Variant("False"), "***", -1, true},
                       {141, Variant("False"), "***", -1, true},
                       {140, Variant("True"), "***", -1, true},
                       {5, empty, "***", -1, true},
                       {14, Variant("True"), "***", -1, true},
                       {16, I(120), "mm", 0, true},
                       {18, I(12), "mm", 0, true},
                       // The derived offsets and distances show the one decimal they are worked out to.
                       {19, Variant(0.0), "mm", 1, true},
                       {22, I(2), "mm", 0, true},
                       {30, I(12), "mm", 0, true},
                       {41, I(2), "mm", 0, true},
                       {42, I(0), "mm", 0, true},
                       {49, I(2), "mm", 0, true},
                       {51, I(18), "mm", 0, true},
                       {59, Variant(-2.0), "mm", 0, true},
                       {60, empty, "***", -1, true},
                       {61, I(16), "mm", -1, true},
                       {62, Variant("8.8"), "***", -1, true},
                       {77, I(2), "mm", 0, true},
                       {103, I(2), "mm", 0, true},
                       {104, I(2), "mm", 0, true},
                       {114, Variant(0.0), "mm", 1, true},
                       {120, I(18), "mm", 0, true},
                       {122, I(16), "mm", -1, true},
                       {124, I(3), "mm", -1, true},
                       {125, blank, "***", -1, true},
                       {142, Variant("False"), "***", -1, true},
                       {144, I(0), "mm", -1, true},
                   });
  // Shows that the default also reached the control's text, without decimals, as parameter 16's
  // precision of 0 asks.
  EXPECT_EQ(dlg->control<forms::TextBox>("txtL1AngleSide1").Text(), "120");
}

TEST_F(BCW2Test, TheImperialBindingConvertsTheMillimetreConstantsAndMarksCountsAndRotations) {
  host.setMeasurement(0);
  auto dlg = newDialog();
  auto c = connection();
  c->Dialog = dlg.get();
  c->Init();
  EXPECT_EQ(c->uniPrec, 2);
  EXPECT_EQ(c->uniPrecTh, 5);
  // Lengths go through the millimetre conversion: 120 gives 4.72 and -2 gives -0.08. Counts such
  // as 49 keep their integer 2. The bolt diameter is a figure of its own, since converting 16
  // would give 0.63 and not 0.625.
  checkBinding(*c, {
                       {16, Variant(4.72), "in", 2, true},
                       {28, Variant(4.72), "in", 2, true},
                       {30, Variant(0.47), "in", 2, true},
                       {38, Variant(0.47), "in", 2, true},
                       {22, Variant(0.08), "in", 2, true},
                       {41, Variant(0.08), "in", 2, true},
                       {46, Variant(0.08), "in", 2, true},
                       {49, Variant(int16_t{2}), "in", 2, false},
                       {64, Variant(int16_t{2}), "in", 2, false},
                       {51, Variant(0.71), "in", 2, true},
                       {59, Variant(-0.08), "in", 2, true},
                       {61, Variant(0.625), "in", -1, true},
                       {62, Variant("A325"), "***", -1, true},
                       {77, Variant(int16_t{2}), "mm", 2, false},
                       {78, Variant(int16_t{2}), "in", 2, false},
                       {90, Variant(int16_t{2}), "mm", 2, false},
                       {103, Variant(int16_t{2}), "mm", 2, false},
                       {118, Variant(int16_t{2}), "in", 2, false},
                       {119, Variant(int16_t{2}), "in", 2, false},
                       {120, Variant(0.71), "in", 2, true},
                       {122, Variant(0.625), "in", -1, true},
                       {124, Variant(0.12), "in", -1, true},
                       {125, Variant(" "), "***", -1, true},
                       {143, Variant(int16_t{0}), "mm", -1, true},
                       {144, Variant(int16_t{0}), "mm", -1, false},
                       {159, Variant(int16_t{0}), "mm", -1, false},
                   });
  // Only the twelve counts and the six slot rotations are no lengths in inches.
  int noLength = 0;
  for (int id = 1; id <= 159; ++id) noLength += impl(c->P(id))->numberIsLength() ? 0 : 1;
  EXPECT_EQ(noLength, 18);
}

TEST_F(BCW2Test, FollowUpsMarkTextsWeldTypesSpacingListsAndBounds) {
  host.setMeasurement(1);
  auto dlg = newDialog();
  auto c = connection();
  c->Dialog = dlg.get();
  c->Init();
  int text = 0, coded = 0, spacing = 0;
  for (int id = 1; id <= 159; ++id) {
    text += c->P(id)->ValueType() == 8 ? 1 : 0;
    coded += c->P(id)->CodedListFlag() != 0 ? 1 : 0;
    spacing += c->P(id)->SpacingListFlag() != 0 ? 1 : 0;
  }
  EXPECT_EQ(text, 44);
  EXPECT_EQ(coded, 8);
  EXPECT_EQ(spacing, 12);
  // The count of 12 above and these 12 ids together pin the set: each one listed is marked, so no
  // other parameter can be.
  for (int id : {53, 56, 67, 70, 81, 84, 94, 97, 106, 109, 112, 116}) EXPECT_NE(c->P(id)->SpacingListFlag(), 0) << id;
  // Bounds: legs, radii and weld thicknesses above 0; gaps, holes, diameters and slots from 0; counts from 1; the
  // offsets and edge distances none.
  struct B {
    int id;
    double v;
    bool ok;
  };
  // The pairs on one id show whether its limit is included: 16 refuses 0 but takes 0.5, whereas 22
  // takes 0 and refuses -1. Parameters 19 and 52 take negative values because an offset or edge
  // distance may point either way.
  for (const B& b : std::vector<B>{{16, 0, false},   {16, 0.5, true},  {18, 0, false},  {124, 0, false},
                                   {22, 0, true},    {22, -1, false},  {39, 0, true},   {51, 0, true},
                                   {61, 0, true},    {49, 0, false},   {49, 1, true},   {118, 0, false},
                                   {143, 0, true},   {144, -0.5, false}, {19, -50, true}, {52, -5, true}}) {
    EXPECT_EQ(accepts(c->P(b.id), b.v), b.ok) << b.id << " " << b.v;
  }
}

TEST_F(BCW2Test, DerivedDefaultsFollowTheSizesHeldAtBinding) {
  host.setMeasurement(1);
  auto dlg = newDialog();
  auto c = connection();
  c->Dialog = dlg.get();
  // The sizes must be in place before Init, because the defaults are worked out from them during
  // binding. Sizes not set here remain 0.
  c->size(BCW2Size::H1) = 301;
  c->size(BCW2Size::L2F1) = 100;
  c->size(BCW2Size::HF1) = 80;
  c->size(BCW2Size::H1F) = 100;
  c->size(BCW2Size::H1W) = 160;
  c->Init();
  // 19 and 21 are half of H1: 301 / 2 = 150.5. A bolt group gets a quarter, a half and a quarter
  // of its length: 100 gives 25, 50, 25 for 80 to 82, and 160 gives 40, 80, 40 for 111 to 113. 86
  // is such a quarter less 2, so 25 - 2 = 23, and 114 is 150.5 + 25. 31 and 33 stay 0 because H2
  // was not set.
  const std::map<int, double> expected{{19, 150.5}, {21, 150.5}, {80, 25},  {81, 50},  {82, 25},  {83, 20},
                                       {84, 40},    {85, 20},    {86, 23},  {111, 40}, {112, 80}, {113, 40},
                                       {114, 175.5}, {31, 0},    {33, 0},   {105, 25}};
  for (const auto& [id, v] : expected) EXPECT_DOUBLE_EQ(c->P(id)->NumericValue(), v) << id;
}

TEST_F(BCW2Test, AChannelBeamStartsItsFlangeGroupWithOneColumn) {
  struct Case {
    const char* section1;
    const char* section2;
    bool imperial;
    int f1, f2, u;
  };
  // f1 and f2 drop to 1 when their own beam's section counts as a channel, in either unit system.
  // The u count of 103 drops only for a channel as first beam in an imperial drawing: UPN 200
  // first gives 2 in millimetres and 1 in inches, and TEST C42 as second beam leaves it at 2. TEST
  // C45 does not count as a channel.
  const std::vector<Case> cases{
      {"UPN 200", "IPE 300", false, 1, 2, 2}, {"UPN 200", "IPE 300", true, 1, 2, 1},
      {"TEST C37", "IPE 300", false, 1, 2, 2}, {"TEST C42", "TEST C37", true, 1, 1, 1},
      {"IPE 300", "TEST C42", false, 2, 1, 2}, {"IPE 300", "TEST C42", true, 2, 1, 2},
      {"TEST C45", "TEST C45", true, 2, 2, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.section1) + " / " + k.section2 + (k.imperial ? " in" : " mm"));
    // Both beams are replaced before connection() is called, so that each round works on its own
    // pair of sections.
    beam1 = addMember(k.section1, {0, -5000, 3000}, {0, -10, 3000});
    beam2 = addMember(k.section2, {0, 10, 3000}, {0, 5000, 3000});
    host.setMeasurement(k.imperial ? 0 : 1);
    auto dlg = newDialog();
    auto c = connection();
    c->Dialog = dlg.get();
    c->Init();
    EXPECT_EQ(c->P(77)->NumericValue(), k.f1);
    EXPECT_EQ(c->P(90)->NumericValue(), k.f2);
    EXPECT_EQ(c->P(103)->NumericValue(), k.u);
    forms::Unload(*dlg);
  }
}

TEST_F(BCW2Test, AMissingControlLeavesOnlyItsOwnParameterUnbound) {
  host.setMeasurement(1);
  // The dialog is built without the named control, which is the one parameter 17 binds to.
  auto dlg = newDialog({"txtL2AngleSide1"});
  auto c = connection();
  c->Dialog = dlg.get();
  c->Init();
  auto set = std::dynamic_pointer_cast<hostsim::ZeLMParamSetImpl>(c->param);
  EXPECT_EQ(set->entries().size(), 158u);
  EXPECT_EQ(set->find(17), nullptr);
  // The parameter object still exists but was never given its id, so it reads 0. Its neighbours 16
  // and 18 are bound as usual, which shows that the binding goes on past the gap.
  EXPECT_EQ(c->P(17)->ParameterId(), 0);
  EXPECT_EQ(c->P(18)->ParameterId(), 18);
  EXPECT_EQ(c->P(16)->NumericValue(), 120);
}

TEST_F(BCW2Test, InitReadsTheDesignCode) {
  struct Case {
    const char* code;
    int16_t cm66;
  };
  // The code text has to match exactly, blank included: "CM 66" sets the flag to -1, while "CM66"
  // leaves it 0.
  for (const Case& k : std::vector<Case>{{"CM 66", -1}, {"EC 3", 0}, {"CM66", 0}}) {
    host.model().designCode = k.code;
    auto dlg = newDialog();
    auto c = connection();
    c->Dialog = dlg.get();
    c->Init();
    EXPECT_EQ(gCM66, k.cm66) << k.code;
    forms::Unload(*dlg);
  }
}

TEST_F(BCW2Test, StoredDefaultsApplyToANewConnectionButNotInEditMode) {
  host.setMeasurement(1);
  {
    auto dlg = newDialog();
    auto c = connection();
    c->Dialog = dlg.get();
    c->Init();
    // 90 differs from the built-in 120, so the rounds below can tell a stored default from the
    // table's own.
    c->P(16)->SetNumericValue(Variant(90.0), -1);
    c->DefServ->SaveParameterSet(c->param);
    forms::Unload(*dlg);
  }
  for (int16_t edit : {int16_t{0}, int16_t{-1}}) {
    // The flag must be set before Init, which decides there whether stored defaults apply. Neither
    // round saves anything, so both meet the same stored 90: a new connection takes it, and edit
    // mode keeps 120.
    gEditExisting = edit;
    auto dlg = newDialog();
    auto c = connection();
    c->Dialog = dlg.get();
    c->Init();
    EXPECT_EQ(c->P(16)->NumericValue(), edit ? 120 : 90) << edit;
    forms::Unload(*dlg);
  }
}

// ---- registration without the dialog ----

TEST_F(BCW2Test, RegistrationInAnImperialDrawingGivesInchFigures) {
  host.setMeasurement(0);
  auto c = connection();
  c->initWithOutForm();
  // Registration without a dialog fills pparam, whereas the dialog's binding fills param.
  auto set = std::dynamic_pointer_cast<hostsim::ZeLMParamSetImpl>(c->pparam);
  ASSERT_EQ(set->entries().size(), 159u);
  std::vector<int> order;
  for (const auto& e : set->entries()) order.push_back(e.first);
  EXPECT_EQ(order, expectedOrder());
  // These figures are not all those of the dialog's binding: 30 is 0.08 here and 0.47 there, 59 is
  // -2 here and -0.08 there, and 140 starts as False here and True there. A default changed in one
  // table does not carry over to the other.
  const std::map<int, double> numbers{{16, 4.72}, {29, 0.79}, {30, 0.08}, {18, 0.47}, {22, 0.08}, {41, 0.08},
                                      {51, 0.71}, {61, 0.625}, {124, 0.12}, {59, -2},  {73, -2},   {86, -2},
                                      {99, -2},   {49, 2},    {103, 2},   {19, 0},    {143, 0}};
  for (const auto& [id, v] : numbers) EXPECT_DOUBLE_EQ(c->P(id)->NumericValue(), v) << id;
  EXPECT_EQ(c->P(140)->Value().toString(), "False");
  EXPECT_EQ(c->P(1)->Value().toString(), "True");
  EXPECT_EQ(c->P(125)->Value().toString(), " ");
  EXPECT_EQ(c->P(62)->Value().toString(), "A325");
  for (int id : {16, 49, 51, 61, 103, 118, 124}) EXPECT_EQ(c->P(id)->Unit(), "in") << id;
  for (int id : {53, 112, 1, 62, 125}) EXPECT_EQ(c->P(id)->Unit(), "***") << id;
  for (int id : {143, 144, 159}) EXPECT_EQ(c->P(id)->Unit(), "mm") << id;
  EXPECT_FALSE(accepts(c->P(49), 0));
  EXPECT_FALSE(accepts(c->P(124), 0));
  EXPECT_TRUE(accepts(c->P(22), 0));
  // The family table is built for the generator.
  ASSERT_TRUE(c->colFamily);
  EXPECT_EQ(c->colFamily->Item("Plate"), 4);
}

TEST_F(BCW2Test, RegistrationInAMetricDrawingGivesMillimetreFigures) {
  host.setMeasurement(1);
  auto c = connection();
  c->initWithOutForm();
  // Lengths keep their millimetre figures, but 61 holds 0.625 in both unit systems, and 30 is 2
  // where the dialog's binding gives 12.
  const std::map<int, double> numbers{{16, 120}, {29, 20}, {30, 2}, {18, 12}, {22, 2}, {51, 18},
                                      {61, 0.625}, {124, 3}, {59, -2}};
  for (const auto& [id, v] : numbers) EXPECT_DOUBLE_EQ(c->P(id)->NumericValue(), v) << id;
  // The unit texts stay as the table gives them.
  EXPECT_EQ(c->P(16)->Unit(), "in");
  EXPECT_EQ(c->P(143)->Unit(), "mm");
}

TEST_F(BCW2Test, RegistrationTakesTheDerivedSizes) {
  host.setMeasurement(1);
  auto c = connection();
  c->size(BCW2Size::H2) = 200;
  c->size(BCW2Size::HW2) = 120;
  c->size(BCW2Size::L2W1) = 80;
  c->initWithOutForm();
  // 31 and 33 are half of H2: 200 / 2 = 100. From HW2 = 120 come 70 = 60 and 72 = 100 + 30. From
  // L2W1 = 80 come 52 = 20 and 53 = 40, and 59 is that 20 less 2.
  const std::map<int, double> numbers{{31, 100}, {33, 100}, {72, 130}, {70, 60}, {52, 20}, {53, 40}, {59, 18}};
  for (const auto& [id, v] : numbers) EXPECT_DOUBLE_EQ(c->P(id)->NumericValue(), v) << id;
}

}  // namespace
}  // namespace bcw2test

namespace bcw2test {
namespace {

TEST_F(BCW2Test, UpdateFamListsProfileThenSubPartsAndKeepsTheFirstCodeOfAName) {
  host.familyGroups = {{"Profile", {"C", "A", "B"}}, {"Sub parts", {"B", "D"}}};
  auto dlg = newDialog();
  auto c = connection();
  c->Dialog = dlg.get();
  c->UpdateFam();
  // The list shows the groups in the host's order, unsorted, and keeps the B that appears in both.
  EXPECT_EQ(dlg->control<forms::ComboBox>("cmbFamily").items(),
            (std::vector<std::string>{"C", "A", "B", "B", "D"}));
  ASSERT_TRUE(c->colFamily);
  // The family table holds one entry per name, so the five listed names make four: C, A, B and D.
  // Asking for "d" finds D, so its keys ignore case, unlike the connection's byName.
  EXPECT_EQ(c->colFamily->Count(), 4);
  EXPECT_EQ(c->colFamily->Item("B"), 4);
  EXPECT_EQ(c->colFamily->Item("d"), 4);
  EXPECT_EQ(c->colFamily->Item("C"), 0);
  EXPECT_EQ(c->colFamily->Item("A"), 0);
}

}  // namespace
}  // namespace bcw2test
