// The stored parameter set of a record answers as the map it stands in for; the parameter sets take only this host's
// values, and a value made by the factory starts afresh even when its block held another.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/Host.h"
#include "hostsim/StoredParameters.h"
#include "hostsim/ValueText.h"
#include "hostsim/ZeLMFormParamSetImpl.h"
#include "hostsim/ZeLMServiceFactoryImpl.h"
#include "tests/hostsim/params/ParamTestForm.h"

using namespace hostsim;

namespace {

std::vector<std::pair<int32_t, std::string>> contents(const StoredParameters& p) {
  std::vector<std::pair<int32_t, std::string>> out;
  for (const auto& [id, v] : p) out.emplace_back(id, v.toString());
  return out;
}
std::vector<std::pair<int32_t, std::string>> contents(const std::map<int32_t, com::Variant>& m) {
  std::vector<std::pair<int32_t, std::string>> out;
  for (const auto& [id, v] : m) out.emplace_back(id, v.toString());
  return out;
}

TEST(StoredParameters, LooksUpInsertsAndErasesAsAMapAndWalksInIdOrder) {
  StoredParameters p;
  p[30] = com::Variant(3.5);
  p[5] = com::Variant(std::string("40 40"));
  p[-2] = com::Variant(int32_t{7});
  EXPECT_FALSE(p.emplace(5, com::Variant(1.0)).second);  // an id there already keeps its value
  EXPECT_EQ(contents(p), (std::vector<std::pair<int32_t, std::string>>{{-2, "7"}, {5, "40 40"}, {30, "3.5"}}));

  EXPECT_EQ(p.find(17), p.end());
  ASSERT_NE(p.find(30), p.end());
  EXPECT_EQ(p.find(30)->second.toDouble(), 3.5);
  EXPECT_EQ(p.count(5), 1u);
  EXPECT_EQ(p.count(6), 0u);
  EXPECT_THROW((void)p.at(6), std::out_of_range);
  EXPECT_TRUE(p[6].isEmpty());  // [] adds an Empty value, as a map does
  EXPECT_EQ(p.size(), 4u);

  EXPECT_EQ(p.erase(6), 1u);
  EXPECT_EQ(p.erase(6), 0u);
  p.erase(p.find(-2));
  EXPECT_EQ(contents(p), (std::vector<std::pair<int32_t, std::string>>{{5, "40 40"}, {30, "3.5"}}));
}

// The same writes and erasures, in a scrambled order, leave the store and a std::map holding the same.
TEST(StoredParameters, AgreesWithAMapOverAScrambledRunOfWritesAndErasures) {
  StoredParameters p;
  std::map<int32_t, com::Variant> m;
  uint32_t state = 12345;
  auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7fff; };
  for (int step = 0; step < 2000; ++step) {
    const auto id = static_cast<int32_t>(next() % 60) - 10;
    if (next() % 4 == 0) {
      ASSERT_EQ(p.erase(id), m.erase(id)) << step;
    } else {
      const com::Variant v(static_cast<double>(step));
      p[id] = v;
      m[id] = v;
    }
    ASSERT_EQ(p.size(), m.size()) << step;
  }
  EXPECT_EQ(contents(p), contents(m));
  EXPECT_EQ(StoredParameters(m), p);
}

TEST(StoredParameters, IsMadeFromAMapAPairListOrASetsEntriesInIdOrder) {
  const std::map<int32_t, com::Variant> m = {{9, com::Variant(1.0)}, {2, com::Variant(2.0)}};
  EXPECT_EQ(contents(StoredParameters(m)), contents(m));

  // As a map built from the same list: the first of two pairs with one id is kept.
  const StoredParameters listed = {{9, com::Variant(1.0)}, {2, com::Variant(2.0)}, {9, com::Variant(5.0)}};
  EXPECT_EQ(contents(listed), contents(m));

  struct Entry {
    int32_t id;
    com::Variant value;
  };
  const std::vector<Entry> entries = {{24, com::Variant(22.4)}, {3, com::Variant(std::string("L 80x8"))},
                                      {14, com::Variant(true)}};
  const auto made = StoredParameters::fromDistinct(
      entries, [](const Entry& e) { return e.id; }, [](const Entry& e) -> const com::Variant& { return e.value; });
  EXPECT_EQ(contents(made),
            (std::vector<std::pair<int32_t, std::string>>{{3, "L 80x8"}, {14, "True"}, {24, "22.4"}}));
  EXPECT_EQ(entries[1].value.toString(), "L 80x8");  // copied, not taken
}

// A parameter value of another host (or none) is refused by every set, which then holds what it held.
class ForeignValue : public host::ZeLMParamValue {
 public:
  com::Variant Value() override { return {}; }
  double NumericValue() override { return 0; }
  com::Variant Text() override { return {}; }
  void Text(const com::Variant&) override {}
  void SetNumericValue(const com::Variant&, int16_t) override {}
  void FromControl(bool) override {}
  void Refresh() override {}
  int16_t ValueType() override { return 0; }
  void ValueType(int16_t) override {}
  void SpacingListFlag(int16_t) override {}
  int16_t SpacingListFlag() override { return 0; }
  void CodedListFlag(int16_t) override {}
  int16_t CodedListFlag() override { return 0; }
  void AuxFlag(int16_t) override {}
  int32_t ParameterId() override { return 0; }
  std::string Unit() override { return {}; }
  int16_t DisplayPrecision() override { return 0; }
  forms::Control* Control() override { return nullptr; }
  int32_t SelectedItemCode() override { return 0; }
  void LowerBound(const com::Variant&, int16_t, int16_t) override {}
  void UpperBound(const com::Variant&, int16_t, int16_t) override {}
  void ClearUpperBound() override {}
  void SpacingBound(double, int16_t, int16_t) override {}
  bool IsValid(int16_t) override { return true; }
  void ParseSpacingList(const com::Variant&, std::vector<double>&, int16_t&) override {}
};

TEST(ParamSet, RefusesAValueOfAnotherHostOrNoneAndKeepsWhatItHeld) {
  auto set = std::make_shared<ZeLMFormParamSetImpl>();
  auto ours = std::make_shared<ZeLMParamValueImpl>();
  set->Register(ours, 30, "mm", 24);
  auto form = forms::New<ParamTestForm>();
  const std::vector<std::shared_ptr<host::ZeLMParamValue>> refused = {std::make_shared<ForeignValue>(), nullptr};
  for (const auto& v : refused) {
    EXPECT_THROW(set->Register(v, 31, "mm", 25), com::ComError);
    EXPECT_THROW(set->BindControl(v, form->txtTop, 31, "mm", 25, -1, 0, -1, -1), com::ComError);
  }
  ASSERT_EQ(set->entries().size(), 1u);
  EXPECT_EQ(set->find(24), ours);
  EXPECT_EQ(set->find(25), nullptr);
}

// The factory's values come from recycled blocks: a new one never shows anything of the one dropped before it.
TEST(ParamSet, AFactoryValueStartsAfreshWhereADroppedOneWas) {
  Host host;
  auto factory = std::make_shared<ZeLMServiceFactoryImpl>(&host);
  auto form = forms::New<ParamTestForm>();
  for (int round = 0; round < 3; ++round) {
    auto v = std::dynamic_pointer_cast<ZeLMParamValueImpl>(factory->NewParamValue());
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->Value().isEmpty()) << round;
    EXPECT_EQ(v->ParameterId(), 0) << round;
    EXPECT_EQ(v->ValueType(), 0) << round;
    EXPECT_EQ(v->SpacingListFlag(), 0) << round;
    EXPECT_EQ(v->Control(), nullptr) << round;
    auto set = std::make_shared<ZeLMFormParamSetImpl>();
    set->BindControl(v, form->txtTop, std::string("60 60"), "mm", 24 + round, -1, 0, 1, -1);
    v->ValueType(8);
    v->SpacingListFlag(-1);
    v->LowerBound(com::Variant(0.0), -1, -1);
  }
}

}  // namespace

// A value's text written over a string is the text variantText makes, whatever the string held before.
TEST(ValueText, WrittenInPlaceIsTheTextMade) {
  const com::Variant values[] = {com::Variant(16.0),
                                 com::Variant(-0.0),
                                 com::Variant(0.0),
                                 com::Variant(-250.0),
                                 com::Variant(999999999999999.0),
                                 com::Variant(1e15),
                                 com::Variant(1e20),
                                 com::Variant(8.8),
                                 com::Variant(0.1 + 0.2),
                                 com::Variant(-1e-7),
                                 com::Variant(std::nan("")),
                                 com::Variant(int16_t{-7}),
                                 com::Variant(int32_t{123456}),
                                 com::Variant(true),
                                 com::Variant(),
                                 com::Variant(" 8.8 "),
                                 com::Variant(std::string(40, 'x'))};
  for (const com::Variant& v : values) {
    for (const char* before : {"", "old", "a text longer than any short buffer holds"}) {
      std::string out = before;
      assignVariantText(out, v);
      EXPECT_EQ(out, variantText(v)) << v.toString() << " over \"" << before << '"';
      EXPECT_EQ(out, v.toString()) << v.toString();
    }
  }
}

// The texts of numbers written before are kept by the numbers alone: numbers written again, in turn with others that
// take their places and with numbers whose bits differ in one place only (a sign, the last bit, the exponent), read
// as their own texts every time.
TEST(ValueText, NumbersWrittenAgainAmongOthersReadAsTheirOwnTexts) {
  std::vector<double> numbers = {16.0, 8.8, -16.0, -8.8, 0.0, -0.0, 32.0, 4.4, 1e15, 1e-300};
  numbers.push_back(std::nextafter(8.8, 9.0));
  numbers.push_back(std::nextafter(16.0, 0.0));
  for (int i = 0; i < 40; ++i) numbers.push_back(i * 0.5 + 0.25);
  std::string out;
  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      // Each number in turn, and again after the next has been written, and the first after every other.
      for (const double x : {numbers[k], numbers[(k + 1) % numbers.size()], numbers[k], numbers[0]}) {
        assignVariantText(out, com::Variant(x));
        EXPECT_EQ(out, com::Variant(x).toString()) << pass << ' ' << k;
      }
    }
}
