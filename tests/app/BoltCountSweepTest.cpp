// A bolt line along a length the user typed, given every count from one up to the most that fits and one more, as a
// user gives it: the length typed in the Create dialog, the count spun from the dialog's own, OK on what the dialog
// proposes for the rest. Every count whose holes fit on the line builds soundly (the model check); one more is refused
// with the length that count needs named. Why: StifAngFlan's 150 angle with three web bolts was refused ("within
// 9 .. 141") though their holes fit on the 65 the angle gives them: the copy of the last spacing cut the end holes
// across its end where no even spacing between the old edges kept them apart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace bolt_count_sweep {

using nlohmann::json;
using tqtest::Change;
using tqtest::SampleType;
using tqtest::Variant;
namespace types = tqtest::connection_types;

// One line of a type on one pair with one length typed: the most bolts whose holes fit, and what the refusal of one
// more says (the field and the bound it names).
struct SweepLine {
  const char* name;
  const SampleType* type;
  Variant variant;
  bool inches;
  const char* lengthField;
  const char* length;
  const char* spin;  // the count's spin button
  const char* countBox;  // the count's text box
  int proposed;      // the count the dialog proposes
  int most;
  std::string refusal;
};

struct CountCase {
  std::string name;
  const SweepLine* line;
  int count;
  // The count typed 0 first (the box takes its bound, 1, and says so), then spun up from there: a count taken below
  // its bound leaves no edge held as if typed. Why: an inch 8 angle's seven web bolts, spun up from one after a 0,
  // stood from a last edge held by the default pair (the first at -0.2) and were refused though they fit.
  bool fromZero = false;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

const Variant kSquare{"Square", Change::None, 0};
const Variant kPlan30{"Plan30", Change::Plan, 30};
const Variant kPlanMinus30{"PlanMinus30", Change::Plan, -30};
const Variant kShort20{"Short20", Change::Short, 20};

std::string flanRefusal(const char* least) {
  return std::string("Angle, Length: allowed ") + least +
         " .. 32767 to lay the web bolts' holes on the secondary beam's web beyond its end";
}

// StifAngFlan's web bolts along the angle, 18 holes (0.56 in an inch drawing) on the stretch of the angle beyond the
// secondary's end: a 150 angle gives the square pair 65, the pair turned 30 degrees 52 beyond a web end 13 along.
// Each row: the pair, inches or not, the length typed, the most bolts that fit, the least length one more needs.
struct FlanRow {
  const char* name;
  const Variant* variant;
  bool inches;
  const char *length, *least;
  int most;
};
const FlanRow kFlanRows[] = {
    {"FlanSquare150", &kSquare, false, "150", "157", 3},  {"FlanSquare200", &kSquare, false, "200", "211", 6},
    {"FlanPlan30_150", &kPlan30, false, "150", "165", 2}, {"FlanPlan30_200", &kPlan30, false, "200", "201", 4},
    {"FlanPlanMinus30_150", &kPlanMinus30, false, "150", "153", 3},
    {"FlanPlanMinus30_200", &kPlanMinus30, false, "200", "207", 6},
    {"FlanShort20_150", &kShort20, false, "150", "157", 3},
    // An inch drawing: the same pairs, lengths in inches.
    {"FlanSquareInches6", &kSquare, true, "6", "6.12", 4}, {"FlanSquareInches8", &kSquare, true, "8", "8.36", 8},
    {"FlanPlan30Inches6", &kPlan30, true, "6", "6.01", 2}, {"FlanPlan30Inches8", &kPlan30, true, "8", "8.25", 6},
    {"FlanPlanMinus30Inches6", &kPlanMinus30, true, "6", "6.48", 6}};

const std::vector<SweepLine>& lines() {
  static const std::vector<SweepLine> all = [] {
    std::vector<SweepLine> out;
    for (const FlanRow& r : kFlanRows)
      out.push_back({r.name, &types::kFlan, *r.variant, r.inches, "txtLenAng", r.length, "spnColumns", "txtColumns",
                     2, r.most, flanRefusal(r.least)});
    // The first beam's web cleat rows of the two-sided types, 18 holes on the cleat's length: where the count's
    // holes fit at no spacing, the refusal names the count that fits.
    const auto rows = [](const char* caption, const char* length, int most) {
      const int more = most + 1;
      return std::string(caption) + ", rows: " + std::to_string(more) + " bolts, their holes (diameter 18) apart, " +
             "take at least " + std::to_string(18 * more) + " along the cleat, which has " + length + ": at most " +
             std::to_string(most) + " fit";
    };
    for (const auto& [length, most] : {std::pair{"100", 5}, std::pair{"150", 8}}) {
      out.push_back({"BBW2First", &types::kBBW2, kSquare, false, "txtFirstL1", length, "spnFirstSlaveRow",
                     "txtRowFirst", 2, most, rows("Holes/Bolts first slave beam", length, most)});
      out.push_back({"BCW2Beam1", &types::kBCW2, kSquare, false, "txtL1AngleSide1", length, "spnNumRowsB1",
                     "txtNumRowsB1", 2, most, rows("Web cleat bolts on beam 1", length, most)});
    }
    return out;
  }();
  return all;
}

json sceneFor(const SweepLine& l) {
  const SampleType& t = *l.type;
  const json sample = tqtest::sampleOf(t);
  json scene = {{"units", sample["units"]}, {"settings", sample["settings"]}, {"members", json::array()}};
  const json main = tqtest::memberOf(sample, t.members[0]);
  scene["members"].push_back(main);
  scene["members"].push_back(tqtest::changed(tqtest::memberOf(sample, t.members[1]), main, l.variant));
  for (std::size_t i = 2; i < t.members.size(); ++i) scene["members"].push_back(tqtest::memberOf(sample, t.members[i]));
  return l.inches ? tqtest::inInches(scene) : scene;
}

// The length typed, then the count spun one step at a time from the dialog's own (a count typed two or more away
// leaves the line as it was), then OK.
std::string actionsFor(const CountCase& c) {
  const SweepLine& l = *c.line;
  std::string a = std::string("dialog set ") + l.lengthField + " " + l.length + "\n";
  const int from = c.fromZero ? 1 : l.proposed;
  if (c.fromZero) a += std::string("dialog set ") + l.countBox + " 0\n";
  for (int n = from; n < c.count; ++n) a += std::string("dialog spin ") + l.spin + " up\n";
  for (int n = from; n > c.count; --n) a += std::string("dialog spin ") + l.spin + " down\n";
  return a + "dialog click " + l.type->ok + "\n";
}

class BoltCountSweep : public ::testing::TestWithParam<CountCase> {};

TEST_P(BoltCountSweep, BuildsEveryCountThatFitsAndNamesTheBoundPastIt) {
  const CountCase& c = GetParam();
  const SweepLine& l = *c.line;
  const tqtest::PlayedCreate p = tqtest::playCreateChecked("tq_count_sweep_" + c.name, *l.type, sceneFor(l), actionsFor(c));
  ASSERT_TRUE(p.run.checked) << "the run ended before the script did\n" << p.run.out << p.run.err;
  EXPECT_TRUE(p.verdict.faults.empty()) << tqtest::listed(p.verdict.faults) << "\ntranscript:\n" << p.run.out;
  if (c.fromZero) {
    EXPECT_NE(p.run.out.find("Number of bolts: allowed 1 .. 100 (value \"0\")"), std::string::npos)
        << "the count typed 0 was taken up to its bound without a word\n" << p.run.out;
  }
  if (c.count <= l.most) {
    EXPECT_FALSE(p.verdict.refused) << "refused a count whose holes fit\n" << p.run.out;
    return;
  }
  EXPECT_TRUE(p.verdict.refused) << p.run.out;
  EXPECT_NE(p.run.out.find(l.refusal), std::string::npos) << p.run.out;
}

std::vector<CountCase> cases() {
  std::vector<CountCase> out;
  for (const SweepLine& l : lines())
    for (int n = 1; n <= l.most + 1; ++n)
      for (const bool fromZero : {false, true})
        out.push_back({std::string(l.name) + (l.type == &types::kFlan ? "" : l.length) + (fromZero ? "_FromZero_" : "_") +
                           std::to_string(n),
                       &l, n, fromZero});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Counts, BoltCountSweep, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

}  // namespace bolt_count_sweep
