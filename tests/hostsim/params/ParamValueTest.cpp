// The write / show / take protocol of parameter values bound to controls of a small dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hostsim/ZeLMFormParamSetImpl.h"
#include "hostsim/ZeLMParamValueImpl.h"
#include "platform/com/vb.h"
#include "tests/hostsim/params/ParamTestForm.h"
#include "tests/hostsim/params/SpacingSplitCase.h"

using hostsim::ZeLMFormParamSetImpl;
using hostsim::ZeLMParamValueImpl;

namespace {

class ParamValueTest : public ::testing::Test {
 protected:
  std::shared_ptr<ParamTestForm> form = forms::New<ParamTestForm>();
  std::shared_ptr<ZeLMFormParamSetImpl> set = std::make_shared<ZeLMFormParamSetImpl>();
  std::shared_ptr<ZeLMParamValueImpl> top = std::make_shared<ZeLMParamValueImpl>();
  std::shared_ptr<ZeLMParamValueImpl> rows = std::make_shared<ZeLMParamValueImpl>();
  std::shared_ptr<ZeLMParamValueImpl> bottom = std::make_shared<ZeLMParamValueImpl>();

  void bindRowFields(double t, const char* list, double b) {
    set->BindControl(top, form->txtTop, t, "mm", 24, -1, 0, -1, -1);
    set->BindControl(rows, form->txtRows, list, "mm", 25, -1, 0, -1, -1);
    rows->SpacingListFlag(-1);
    set->BindControl(bottom, form->txtBottom, b, "mm", 26, -1, 0, -1, -1);
  }
};

TEST_F(ParamValueTest, ProgramWriteShowsAtOnceAndChangeRunsInsideTheWrite) {
  bindRowFields(30, "60", 30);
  bool writing = false;
  std::vector<std::string> seen;
  form->txtTop->Change = [&] {
    EXPECT_TRUE(writing) << "Change must run nested inside the write";
    seen.push_back(form->txtTop->Text());
  };
  writing = true;
  top->SetNumericValue(22.2, 0);
  writing = false;
  EXPECT_EQ(seen, std::vector<std::string>{"22"});
  EXPECT_EQ(form->txtTop->Text(), "22");
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22.2);  // precision shapes the text only

  top->SetNumericValue(22.4, 0);  // shows "22" again: no Change
  top->FromControl(false);        // a re-show of the same text: no Change either
  top->Refresh();
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22.4);

  top->FromControl(true);  // a value the dialog worked out is taken as its box shows it
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22);
}

TEST_F(ParamValueTest, TextAndBindingWritesAlsoShowAtOnce) {
  int changes = 0;
  form->txtRows->Change = [&] { ++changes; };
  bindRowFields(30, "60", 30);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form->txtRows->Text(), "60");
  rows->Text(std::string("60 60"));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(form->txtRows->Text(), "60 60");
  EXPECT_EQ(rows->Value().toString(), "60 60");
}

// The cascade A := 102.5 (shown "102") → B := 205 − A(taken: 102) = 103 → A := 205 − B(taken: 103) = 102: each take
// reads the figure its box shows, so the last write leaves the text as it is, raises nothing, and the two boxes add up
// to what they show.
TEST_F(ParamValueTest, TwoFieldCascadeEndsOnUnchangedText) {
  set->BindControl(top, form->txtTop, 0, "mm", 1, -1, 0, -1, -1);
  set->BindControl(bottom, form->txtBottom, 0, "mm", 2, -1, 0, -1, -1);
  int runsA = 0, runsB = 0;
  form->txtTop->Change = [&] {
    if (++runsA > 10) return;
    top->FromControl(true);
    bottom->SetNumericValue(205 - top->NumericValue(), 0);
  };
  form->txtBottom->Change = [&] {
    if (++runsB > 10) return;
    bottom->FromControl(true);
    top->SetNumericValue(205 - bottom->NumericValue(), 0);
  };
  top->SetNumericValue(102.5, 0);
  EXPECT_EQ(runsA, 1);
  EXPECT_EQ(runsB, 1);
  EXPECT_EQ(form->txtTop->Text(), "102");
  EXPECT_EQ(form->txtBottom->Text(), "103");
  EXPECT_DOUBLE_EQ(top->NumericValue(), 102);
  EXPECT_DOUBLE_EQ(bottom->NumericValue(), 103);
}

// One row on a 90.4 mm angle, count raised to 2: the count rule writes the default group while the spacing rule,
// raised inside the spacing write, centres the rows; its take of the top edge reads the 22 its box shows (it wrote
// 22.2), and both rules work the bottom edge out from that 22: 22 / 46 / 22.4.
TEST_F(ParamValueTest, NinetyPointFourAngleWorksTheBottomEdgeFromTheTopEdgeShown) {
  const double C = 90.4;
  bindRowFields(45.2, "", 45.2);
  form->txtRows->Change = [&] {
    std::vector<double> d;
    int16_t k = 0;
    rows->FromControl(true);
    rows->ParseSpacingList(rows->Value(), d, k);
    double S = 0;
    for (int i = 0; i <= k; ++i) S += d[static_cast<std::size_t>(i)];
    top->SetNumericValue((C - S) / 2, 0);
    top->FromControl(false);
    top->FromControl(true);
    bottom->SetNumericValue((C - S) - top->NumericValue(), 0);
    bottom->FromControl(false);
  };
  form->txtCount->Change = [&] {
    top->SetNumericValue(22, 0);
    rows->Text(std::string("46"));
    bottom->SetNumericValue((C - 22) - 46, 0);
    top->FromControl(false);
    rows->FromControl(false);
    bottom->FromControl(false);
  };
  form->txtCount->setText("2");
  EXPECT_NEAR(top->NumericValue(), 22, 1e-9);
  EXPECT_EQ(rows->Value().toString(), "46");
  EXPECT_NEAR(bottom->NumericValue(), 22.4, 1e-9);
  EXPECT_EQ(form->txtBottom->Text(), "22");
  EXPECT_EQ(form->txtTop->Text(), "22");
}

// A take reads a box as it shows: a bound value shown rounded goes back as the box reads, at a take or at
// TransferValues(−1), as does a text typed, one written by code, or one a handler the show raised left.
TEST_F(ParamValueTest, ATakeReadsTheBoxAsItShows) {
  set->BindControl(top, form->txtTop, 22.5, "mm", 24, -1, 0, 0, -1);
  ASSERT_EQ(form->txtTop->Text(), "22");
  top->UpperBound(21.9, -1, -1);
  EXPECT_FALSE(top->IsValid(-1)) << "validation checks what a take would take";
  top->UpperBound(22.4, -1, -1);
  EXPECT_TRUE(top->IsValid(-1)) << "the 22 shown, not the 22.5 bound";
  top->ClearUpperBound();
  set->TransferValues(-1);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22);

  form->txtTop->userReplace("23");
  set->TransferValues(-1);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 23);
  form->txtTop->userReplace("22");  // the text first shown, typed after the 23 was taken
  top->FromControl(true);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22);

  top->SetNumericValue(17.5, 0);
  form->txtTop->setText("19");  // written by code as text
  top->FromControl(true);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 19);

  // A count box whose handler clamps the value the show wrote: the box shows the clamped text, which a take reads.
  form->txtCount->Change = [&] {
    if (vb::Val(form->txtCount->Text()) < 1) form->txtCount->setText("1");
  };
  auto count = std::make_shared<ZeLMParamValueImpl>();
  set->BindControl(count, form->txtCount, 0, "***", 35, -1, 0, 0, -1);
  EXPECT_EQ(form->txtCount->Text(), "1");
  count->FromControl(true);
  EXPECT_DOUBLE_EQ(count->NumericValue(), 1);
}

// A stored connection's value keeps its figure while its box is unedited and no write has changed it: Modify + OK
// without an edit leaves the connection as it was. A write of the same figure (a dialog laying out what it read) keeps
// it stored; a write of another figure, or an edit, makes it a value the box shows.
TEST_F(ParamValueTest, AStoredConnectionsValueKeepsItsFigureUntilChanged) {
  set->BindControl(top, form->txtTop, 0, "mm", 24, -1, 0, 0, -1);
  top->write(com::Variant(22.5));
  ASSERT_EQ(form->txtTop->Text(), "22");
  set->TransferValues(-1);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22.5);
  top->SetNumericValue(22.5, 0);
  top->FromControl(true);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22.5) << "the same figure written again";

  form->txtTop->userReplace("23");
  form->txtTop->userReplace("22");  // back to the text first shown before anything took the 23
  top->FromControl(true);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 22.5) << "the box shows what the stored value put there";
  form->txtTop->userReplace("23");
  top->FromControl(true);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 23);

  top->write(com::Variant(22.5));
  top->SetNumericValue(17.5, 0);  // the dialog works out another figure
  top->FromControl(true);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 18);
}

// A spacing list is stored as the text its box shows, however it was written: a list written as the number 60 goes
// back as "60", like every list typed or stored.
TEST_F(ParamValueTest, AListWrittenAsANumberIsTakenAsItsText) {
  bindRowFields(30, "", 30);
  rows->SetNumericValue(60, 0);
  ASSERT_EQ(form->txtRows->Text(), "60");
  rows->FromControl(true);
  EXPECT_TRUE(rows->Value().isString());
  EXPECT_EQ(rows->Value().toString(), "60");
  // A list from a stored connection stays as stored.
  rows->write(com::Variant(std::string("60 60")));
  rows->FromControl(true);
  EXPECT_EQ(rows->Value().toString(), "60 60");
}

// The same for the other kinds of control: a combo that cannot show its value, a coded combo without the code, a
// check box; each is read once the user changes it.
TEST_F(ParamValueTest, ACheckOrComboKeepsItsValueUntilTheUserChangesIt) {
  auto section = std::make_shared<ZeLMParamValueImpl>();
  form->cboWeld->setStyle(forms::fmStyleDropDownList);
  set->BindControl(section, form->cboWeld, std::string("Seam"), "***", 7, -1, 0, -1, -1);
  EXPECT_EQ(form->cboWeld->Text(), "") << "a list-only combo shows no text that is no row";
  section->FromControl(true);
  EXPECT_EQ(section->Value().toString(), "Seam");
  form->cboWeld->userChoose("Butt");
  section->FromControl(true);
  EXPECT_EQ(section->Value().toString(), "Butt");

  auto weld = std::make_shared<ZeLMParamValueImpl>();
  weld->CodedListFlag(-1);
  set->BindControl(weld, form->cboWeld, std::string("99"), "***", 45, -1, 0, -1, -1);
  weld->ValueType(8);
  EXPECT_EQ(form->cboWeld->ListIndex(), -1);
  weld->FromControl(true);
  EXPECT_EQ(weld->Value().toString(), "99");
  form->cboWeld->userChoose("Plug");
  weld->FromControl(true);
  EXPECT_EQ(weld->Value().toString(), "10");

  auto left = std::make_shared<ZeLMParamValueImpl>();
  set->BindControl(left, form->chkLeft, std::string("yes"), "***", 14, -1, 0, -1, -1);
  EXPECT_FALSE(form->chkLeft->isChecked()) << "a text that reads as no flag shows unticked";
  left->FromControl(true);
  EXPECT_EQ(left->Value().toString(), "yes");
  form->chkLeft->userClick();
  left->FromControl(true);
  EXPECT_EQ(left->Value().vartype(), com::VarType::Boolean);
  EXPECT_TRUE(left->Value().toBool());
}

TEST(ParamValueDisplay, MetricAndImperialPrecision) {
  struct Case {
    double value;
    int16_t precision;
    const char* shown;
  };
  const Case cases[] = {
      {22.5, 0, "22"},   {23.5, 0, "24"},   {22.4, 0, "22"},  {120, 0, "120"},    {22.4, -1, "22.4"},
      {0.5625, 2, "0.56"}, {1.125, 2, "1.12"}, {4, 2, "4"},    {2.5, 2, "2.5"},    {0.1 + 0.2, -1, "0.3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZeLMParamValueImpl::displayText(com::Variant(c.value), c.precision), c.shown)
        << c.value << " at " << c.precision;
  EXPECT_EQ(ZeLMParamValueImpl::displayText(com::Variant(true), 0), "True");
  EXPECT_EQ(ZeLMParamValueImpl::displayText(com::Variant("12.345"), 0), "12.345");  // a text shows as written
}

TEST_F(ParamValueTest, ImperialBindingShowsTwoDecimalsAndKeepsTheValue) {
  set->BindControl(top, form->txtTop, 0.5625, "in", 29, -1, 0, 2, -1);
  EXPECT_EQ(form->txtTop->Text(), "0.56");
  EXPECT_DOUBLE_EQ(top->NumericValue(), 0.5625);
  EXPECT_EQ(top->Unit(), "in");
  top->SetNumericValue(1.3125, -1);  // −1 shows the value unrounded, whatever the binding's precision
  EXPECT_EQ(form->txtTop->Text(), "1.3125");
  top->SetNumericValue(1.375, 0);
  EXPECT_EQ(form->txtTop->Text(), "1");
  EXPECT_DOUBLE_EQ(top->NumericValue(), 1.375);
}

// Each write sets the precision of every later show: −1 the general format, p ≥ 0 that many decimals.
TEST_F(ParamValueTest, LastWritesPrecisionRulesEveryLaterShow) {
  struct Step {
    double value;
    int16_t precision;
    const char* shown;  // at once and after a re-show
  };
  const Step steps[] = {
      {17.5, -1, "17.5"}, {17.5, 0, "18"}, {22.25, -1, "22.25"}, {2.0 / 3, -1, "0.666666666666667"},
      {2.0 / 3, 2, "0.67"}, {100, -1, "100"}, {12.5, 1, "12.5"}, {12.25, 1, "12.2"},
  };
  set->BindControl(top, form->txtTop, 0, "mm", 24, -1, 0, 0, -1);  // a metric field bound at 0 decimals
  for (const Step& st : steps) {
    SCOPED_TRACE(std::to_string(st.value) + " at " + std::to_string(st.precision));
    top->SetNumericValue(st.value, st.precision);
    EXPECT_EQ(form->txtTop->Text(), st.shown);
    EXPECT_EQ(top->DisplayPrecision(), st.precision);
    EXPECT_DOUBLE_EQ(top->NumericValue(), st.value) << "the stored value is exact";
    top->Refresh();
    top->FromControl(false);
    EXPECT_EQ(form->txtTop->Text(), st.shown);
    top->FromControl(true);
    EXPECT_DOUBLE_EQ(top->NumericValue(), vb::CDbl(st.shown)) << "a take reads the figure the box shows";
  }
}

// A column line of a 75 mm leg bound at 0 decimals: the list handler shares the rest between the two edges, each
// rounded to one decimal and written unrounded (precision −1): one spacing of 40 gives 17.5 / 40 / 17.5.
TEST_F(ParamValueTest, ColumnEdgesWrittenUnroundedShowTheirHalves) {
  const double L = 75;
  set->BindControl(top, form->txtTop, 19, "mm", 1, -1, 0, 0, -1);
  set->BindControl(rows, form->txtRows, std::string("37"), "mm", 2, -1, 0, 0, -1);
  rows->SpacingListFlag(-1);
  set->BindControl(bottom, form->txtBottom, 19, "mm", 3, -1, 0, 0, -1);
  form->txtRows->Change = [&] {
    rows->FromControl(true);
    std::vector<double> d;
    int16_t k = 0;
    rows->ParseSpacingList(rows->Value(), d, k);
    double S = 0;
    for (int i = 0; i <= k; ++i) S += d[static_cast<std::size_t>(i)];
    const double rest = vb::Round((L - S) / 2, 1);
    for (auto& edge : {top, bottom}) {
      edge->SetNumericValue(rest, -1);
      edge->FromControl(false);
    }
  };
  form->txtRows->userReplace("40");
  EXPECT_EQ(form->txtTop->Text(), "17.5");
  EXPECT_EQ(form->txtRows->Text(), "40");
  EXPECT_EQ(form->txtBottom->Text(), "17.5");
  for (auto& v : {top, rows, bottom}) v->FromControl(true);  // a take reads what the shows left
  EXPECT_DOUBLE_EQ(top->NumericValue() + rows->NumericValue() + bottom->NumericValue(), L);
}

TEST(ParseSpacingList, SplitsAtRunsOfBlanksAndNeverFails) {
  const hostsimtest::SpacingSplitCase cases[] = {
      {"", {0.0}, -1},
      {"   ", {0.0}, -1},
      {"40", {40}, 0},
      {"0", {0}, 0},
      {"70 80", {70, 80}, 1},
      {"  70 \t 80\r\n 90 ", {70, 80, 90}, 2},
      {"abc 50", {0, 50}, 1},
      {"3abc", {3}, 0},
      {"1e999 5", {0, 5}, 1},
  };
  ZeLMParamValueImpl v;
  for (const auto& c : cases) hostsimtest::expectSplitsAsCase(v, c, 4);
}

// A value that is not a text splits as its text; the caller's vector is refilled whatever it held.
TEST(ParseSpacingList, AValueThatIsNoTextSplitsAsItsText) {
  struct Case {
    com::Variant value;
    std::vector<double> d;
    int16_t k;
  };
  const Case cases[] = {
      {com::Variant(70.0), {70}, 0},
      {com::Variant(0.1 + 0.2), {0.3}, 0},
      {com::Variant(int16_t{-5}), {-5}, 0},
      {com::Variant(), {0.0}, -1},
      {com::Variant(true), {0.0}, 0},
      {com::Variant(1e20), {1e20}, 0},
      {com::Variant(-0.0), {0.0}, 0},
      {com::Variant(int32_t{250}), {250}, 0},
      {com::Variant(999999999999999.0), {999999999999999.0}, 0},
      {com::Variant(1e15), {1e15}, 0},
      {com::Variant(-37.5), {-37.5}, 0},
  };
  ZeLMParamValueImpl v;
  for (const auto& c : cases) {
    std::vector<double> d(40, 99.0);
    int16_t k = 42;
    v.ParseSpacingList(c.value, d, k);
    EXPECT_EQ(d, c.d) << c.value.toString();
    EXPECT_EQ(k, c.k) << c.value.toString();
    EXPECT_FALSE(d[0] == 0 && std::signbit(d[0])) << "a distance reads as its text, and -0 is shown as \"0\"";
  }
}

// A value reads back as it was written, of every kind: a number or flag copied in place, a text, object or array
// as a full copy; its number is the one its kind reads as.
TEST(ParamValueRead, AnswersWhatWasWrittenOfEveryKind) {
  struct Case {
    com::Variant value;
    double number;
  };
  const auto object = std::make_shared<ZeLMParamValueImpl>();
  const Case cases[] = {
      {com::Variant(), 0.0},
      {com::Variant::null(), 0.0},
      {com::Variant(int16_t{-7}), -7},
      {com::Variant(int32_t{123456}), 123456},
      {com::Variant(-37.5), -37.5},
      {com::Variant(true), -1},
      {com::Variant(false), 0},
      {com::Variant("70 80"), 7080},  // Val steps over the blanks
      {com::Variant("12.5"), 12.5},
      {com::Variant("True"), 0},
      {com::Variant("15 " + std::string(40, 'x')), 15},
      {com::Variant(com::SafeArray::ofDoubles({1, 2})), 0.0},
      {com::Variant(std::shared_ptr<com::Object>(object)), 0.0},
  };
  for (const auto& c : cases) {
    ZeLMParamValueImpl v;
    v.write(c.value);
    const com::Variant read = v.Value();
    ASSERT_EQ(read.vartype(), c.value.vartype()) << int(c.value.vartype());
    EXPECT_EQ(read.heldText(), c.value.heldText());
    if (read.isObject()) {
      EXPECT_EQ(read.toObject(), c.value.toObject());
    } else if (read.isArray()) {
      EXPECT_EQ(read.array().toDoubles(), c.value.array().toDoubles());
    } else {
      if (!read.isNull() && !read.isString()) { EXPECT_EQ(read.toDouble(), c.value.toDouble()); }
      EXPECT_EQ(v.NumericValue(), c.number) << int(c.value.vartype()) << ' ' << c.value.heldText();
    }
  }
}

TEST_F(ParamValueTest, BoundsNeverClampAndOnlyValidateReportsThem) {
  bindRowFields(30, "60", 30);
  top->LowerBound(0, 0, -1);  // must exceed 0
  top->UpperBound(50, 0, -1);  // must stay below 50
  struct Case {
    double v;
    bool valid;
  };
  for (const Case& c : {Case{-5, false}, Case{0, false}, Case{0.5, true}, Case{49.9, true}, Case{50, false}}) {
    top->SetNumericValue(c.v, -1);
    EXPECT_DOUBLE_EQ(top->NumericValue(), c.v);  // never clamped
    EXPECT_EQ(top->IsValid(-1), c.valid) << c.v;
    EXPECT_EQ(set->Validate(-1), c.valid) << c.v;
  }
  top->LowerBound(0, -1, -1);  // 0 itself allowed now
  top->ClearUpperBound();
  top->SetNumericValue(0, -1);
  EXPECT_TRUE(set->Validate(-1));
  top->SetNumericValue(500, -1);
  EXPECT_TRUE(set->Validate(-1));
}

TEST_F(ParamValueTest, ValidateChecksWhatATakeWouldTakeAndChangesNothing) {
  bindRowFields(30, "60", 30);
  form->txtTop->setText("12x");
  EXPECT_FALSE(set->Validate(-1));
  EXPECT_DOUBLE_EQ(top->NumericValue(), 30.0);  // nothing taken
  form->txtTop->setText("12");
  EXPECT_TRUE(set->Validate(-1));

  form->txtRows->setText("60 -5");
  EXPECT_FALSE(set->Validate(-1));
  form->txtRows->setText("60 abc");
  EXPECT_FALSE(set->Validate(-1));
  form->txtRows->setText("  60   50 ");
  EXPECT_TRUE(set->Validate(-1));
  rows->SpacingBound(100, -1, -1);
  EXPECT_FALSE(set->Validate(-1));
  form->txtRows->setText("");
  EXPECT_TRUE(set->Validate(-1));
  EXPECT_EQ(rows->Value().toString(), "60");
}

TEST_F(ParamValueTest, TakeKeepsAnUnreadableTextAsTyped) {
  bindRowFields(30, "60", 30);
  form->txtTop->setText("abc");
  set->TransferValues(-1);
  EXPECT_EQ(top->Value().toString(), "abc");
  EXPECT_DOUBLE_EQ(top->NumericValue(), 0.0);
  EXPECT_EQ(rows->Value().vartype(), com::VarType::String);
  form->txtBottom->setText("31.5");
  bottom->FromControl(true);
  EXPECT_EQ(bottom->Value().vartype(), com::VarType::Double);
  EXPECT_DOUBLE_EQ(bottom->NumericValue(), 31.5);
}

TEST_F(ParamValueTest, CheckAndOptionControlsHoldBooleansOrTheirText) {
  auto left = std::make_shared<ZeLMParamValueImpl>();
  auto bolted = std::make_shared<ZeLMParamValueImpl>();
  auto welded = std::make_shared<ZeLMParamValueImpl>();
  int clicks = 0;
  form->chkLeft->Click = [&] { ++clicks; };
  set->BindControl(left, form->chkLeft, true, "***", 14, -1, 0, -1, -1);
  set->BindControl(bolted, form->optBolted, true, "***", 1, -1, 0, -1, -1);
  set->BindControl(welded, form->optWelded, false, "***", 4, -1, 0, -1, -1);
  bolted->ValueType(8);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(form->chkLeft->isChecked());
  EXPECT_EQ(left->NumericValue(), -1.0);
  EXPECT_EQ(bolted->Value().toString(), "True");

  form->optWelded->userClick();  // the other option turns False silently
  set->TransferValues(-1);
  EXPECT_EQ(bolted->Value().toString(), "False");
  EXPECT_EQ(welded->Value().vartype(), com::VarType::Boolean);
  EXPECT_TRUE(welded->Value().toBool());

  left->Text(std::string("False"));
  EXPECT_FALSE(form->chkLeft->isChecked());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ParamValueTest, CodedComboSelectsAndTakesItemCodes) {
  auto weld = std::make_shared<ZeLMParamValueImpl>();
  weld->CodedListFlag(-1);
  set->BindControl(weld, form->cboWeld, std::string(""), "***", 45, -1, 0, -1, -1);
  weld->ValueType(8);
  EXPECT_EQ(form->cboWeld->ListIndex(), -1);
  EXPECT_EQ(weld->SelectedItemCode(), 0);
  weld->Text(std::string("7"));
  EXPECT_EQ(form->cboWeld->Text(), "Butt");
  EXPECT_EQ(weld->SelectedItemCode(), 7);
  form->cboWeld->userChoose("Plug");
  weld->FromControl(true);
  EXPECT_EQ(weld->Value().toString(), "10");
  weld->Text(std::string("99"));  // no such code: nothing selected
  EXPECT_EQ(form->cboWeld->ListIndex(), -1);
}

// Without a list to select from (the dialog-less commands) a coded value answers the code it stores.
TEST_F(ParamValueTest, CodedValueWithoutAListAnswersItsStoredCode) {
  struct Case {
    com::Variant stored;
    int32_t code;
  };
  const Case cases[] = {{com::Variant("7"), 7}, {com::Variant(int16_t{10}), 10}, {com::Variant(4.0), 4},
                        {com::Variant(""), 0}, {com::Variant("Fillet"), 0}, {com::Variant(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.isEmpty() ? std::string("<empty>") : c.stored.toString());
    auto weld = std::make_shared<ZeLMParamValueImpl>();
    set->Register(weld, std::string(""), "***", 45);
    weld->ValueType(8);
    weld->write(c.stored);
    EXPECT_EQ(weld->SelectedItemCode(), c.code);
  }
  // Bound to its list, the code is the selected item's; once the form is gone, the stored one again.
  auto weld = std::make_shared<ZeLMParamValueImpl>();
  weld->CodedListFlag(-1);
  set->BindControl(weld, form->cboWeld, std::string("7"), "***", 45, -1, 0, -1, -1);
  form->cboWeld->userChoose("Plug");
  EXPECT_EQ(weld->SelectedItemCode(), 10);
  weld->FromControl(true);
  forms::Unload(form);
  form.reset();
  EXPECT_EQ(weld->SelectedItemCode(), 10);
}

TEST_F(ParamValueTest, ValueOutlivesItsForm) {
  bindRowFields(30, "60", 30);
  EXPECT_EQ(top->Control(), form->txtTop);
  forms::Unload(form);
  form.reset();
  top->SetNumericValue(12, 0);  // the form is gone: stored, shown nowhere
  top->FromControl(true);
  EXPECT_EQ(top->Control(), nullptr);
  EXPECT_DOUBLE_EQ(top->NumericValue(), 12.0);
  EXPECT_TRUE(set->Validate(-1));
}

}  // namespace
