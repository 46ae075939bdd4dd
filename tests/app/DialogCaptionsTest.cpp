// Every dialog shows each control in the words its form gives it, never by the control's own name: a user reads
// "Welded to column", not "optWeldCol". Each type's dialog is opened by a Create on its sample's members and every
// control that draws a caption (a button, label, check box, option button, frame or page) is read as `dialog show`
// prints it, that is as the user reads it once the dialog stands open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "tests/support/SampleRun.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace dialog_captions {

using tqtest::SampleType;

// Controls whose form gives them their own name as their caption: the weld pages of the column-web and
// column-flange dialogs, and the angle page of the top and seat angle dialog.
const std::set<std::pair<std::string, std::string>> kCaptionIsName = {{"frmConAngBCW", "Welds"},
                                                                       {"frmConAngBCF", "Welds"},
                                                                       {"frmConAngBCW2", "Welds"},
                                                                       {"frmConStifAngBFCF", "Angle"}};

class DialogCaptions : public ::testing::TestWithParam<const SampleType*> {};

TEST_P(DialogCaptions, NoControlShowsItsOwnName) {
  const SampleType& t = *GetParam();
  const std::filesystem::path dir = tqtest::testDirectory(std::string("tq_captions_") + t.name + "_");
  std::filesystem::create_directories(dir);
  {
    std::ofstream script(dir / "script.txt");
    script << tqtest::createThroughDialog(t, "dialog show\ndialog close\n");
  }
  ASSERT_EQ(tqtest::runDorvSim(dir, tqtest::sampleFile(t.scene), "script.txt"), 0)
      << tqtest::readText(dir / "stderr");
  const std::string transcript = tqtest::readText(dir / "stdout");

  static const std::regex shown(
      R"re(^\[show (\w+)\] (\w+) (CommandButton|Label|CheckBox|OptionButton|Frame|Page) "((?:[^"\\]|\\.)*)" )re");
  int read = 0;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, shown)) continue;
    ++read;
    const std::string form = m[1], name = m[2], caption = m[4];
    if (kCaptionIsName.count({form, name})) continue;
    EXPECT_NE(caption, name) << form << " shows " << m[3] << " " << name << " by its name";
  }
  // Every dialog has its command buttons, its pages and their labels.
  EXPECT_GT(read, 10) << transcript;
  // Each exception is a control the dialog has.
  for (const auto& [form, name] : kCaptionIsName) {
    if (transcript.find("[show " + form + "]") == std::string::npos) continue;
    EXPECT_NE(transcript.find("[show " + form + "] " + name + " Page \"" + name + "\""), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, DialogCaptions, ::testing::ValuesIn(tqtest::allSampleTypes()),
                         [](const ::testing::TestParamInfo<const SampleType*>& i) { return i.param->name; });

}  // namespace dialog_captions
