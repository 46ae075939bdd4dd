// What a new connection's dialog shows at OK is what the connection stores and builds: for every type, in a metric and
// an inch drawing, a connection made through its dialog on the dialog's own defaults (its sample's members, nothing
// typed), with every bound box read just before OK. Each box that shows a number or a list of numbers holds, in the
// stored set, that number (as the box reads it, not a figure the box rounded away) or that very text. A detailer
// reads the dialog, the drawing and the fabrication list, and they must agree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/com/vb.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace shown_is_stored {

using nlohmann::json;
using tqtest::SampleType;

struct Case {
  std::string name;
  const SampleType* type;
  bool inches;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The sample's members alone (no stored connection), in millimetres or turned into an inch drawing
// (tests/support/MemberVariants.h).
json sceneFor(const Case& c) {
  const json sample = tqtest::sampleOf(*c.type);
  json scene = {{"units", "mm"}, {"members", sample["members"]}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  scene["settings"]["MEASUREMENT"] = 1;
  return c.inches ? tqtest::inInches(scene) : scene;
}

std::string scriptFor(const SampleType& t) {
  return tqtest::createThroughDialog(t, std::string("dialog show\ndialog click ") + t.ok + "\n") + "dump after.json\n";
}

// A bound box as `dialog show` printed it last before OK.
struct ShownBox {
  std::string control;
  std::string text;
  int32_t param;
};

std::vector<ShownBox> shownBoxes(const std::string& transcript) {
  static const std::regex line(R"re(^\[show \w+\] (\w+) (TextBox|ComboBox) "((?:[^"\\]|\\.)*)" .* param (-?\d+)$)re");
  std::vector<ShownBox> out;
  std::istringstream in(transcript);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (!std::regex_match(l, m, line)) continue;
    // A box holding a number or a list has no quote or backslash to unescape.
    out.push_back({m[1], m[3], std::stoi(m[4])});
  }
  return out;
}

// A number, or a list of numbers separated by blanks: what a box shows that a connection builds from.
bool numbersOnly(const std::string& text) {
  std::istringstream tokens(text);
  int count = 0;
  for (std::string token; tokens >> token; ++count)
    if (!vb::IsNumeric(token)) return false;
  return count > 0;
}

json newConnection(const json& model) {
  if (!model.contains("connections") || model["connections"].size() != 1) return nullptr;
  return model["connections"][0];
}

class ShownIsStored : public ::testing::TestWithParam<Case> {};

TEST_P(ShownIsStored, EveryBoxHoldsWhatItShows) {
  const Case& c = GetParam();
  const std::filesystem::path dir = tqtest::testDirectory("tq_shown_is_stored_");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << sceneFor(c).dump(2);
  std::ofstream(dir / "script.txt") << scriptFor(*c.type);
  ASSERT_EQ(tqtest::runDorvSim(dir, "scene.json", "script.txt"), 0) << tqtest::readText(dir / "stderr");
  const std::string transcript = tqtest::readText(dir / "stdout");
  SCOPED_TRACE(transcript);
  for (const char* said : {"[failed]", "Incorrect data", "***"}) ASSERT_EQ(transcript.find(said), std::string::npos);

  const json connection = newConnection(tqtest::readModel(dir / "after.json"));
  ASSERT_FALSE(connection.is_null()) << "OK built no connection";
  const json& stored = connection["parameters"];
  const std::vector<ShownBox> boxes = shownBoxes(transcript);
  ASSERT_FALSE(boxes.empty()) << "no bound box shown";
  int compared = 0;
  for (const ShownBox& box : boxes) {
    if (!numbersOnly(box.text)) continue;
    const std::string key = std::to_string(box.param);
    ASSERT_TRUE(stored.contains(key)) << box.control << " (parameter " << key << ") shows \"" << box.text
                                      << "\" and is not stored";
    const json& value = stored[key];
    ++compared;
    if (value.is_string()) {
      EXPECT_EQ(value.get<std::string>(), box.text) << box.control << " (parameter " << key << ")";
    } else {
      ASSERT_TRUE(value.is_number()) << box.control << " (parameter " << key << ") stored as " << value;
      EXPECT_EQ(value.get<double>(), vb::CDbl(box.text))
          << box.control << " (parameter " << key << ") shows \"" << box.text << "\", stored " << value.dump();
    }
  }
  EXPECT_GT(compared, 0);
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (bool inches : {false, true}) out.push_back({std::string(t->name) + (inches ? "_Inch" : "_Metric"), t, inches});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Types, ShownIsStored, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace shown_is_stored
