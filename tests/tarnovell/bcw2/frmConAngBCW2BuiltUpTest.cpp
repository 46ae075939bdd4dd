// The BCW2 dialog on a column built from plates, picked by its record or by one of its plates: the dialog opens with
// what it shows for a rolled column of the same sizes, and OK builds the connection on the built-up member.
#include <map>
#include <string>

#include "hostsim/BuiltUpMembers.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

class BuiltUpDialog : public DialogTest {
 public:
  int32_t welded = 0, web = 0, weldedBeam1 = 0, weldedBeam2 = 0;

  void SetUp() override {
    DialogTest::SetUp();
    // The HEB 300's sizes welded from plates, 8 m along X with its own two beams.
    hostsim::BuiltUpRecord r;
    r.start = {8000, 0, 0};
    r.end = {8000, 0, 4000};
    r.h = r.b = 300;
    r.tw = 11;
    r.tf = 19;
    welded = hostsim::createBuiltUpMember(host.model(), r);
    web = host.model().connection(welded).generated[1];
    // The beams reach the web plate's faces: a column of plates is met only where a plate is.
    weldedBeam1 = addMember("IPE 300", {8000, -5000, 3000}, {8000, -5.5, 3000});
    weldedBeam2 = addMember("IPE 300", {8000, 5.5, 3000}, {8000, 5000, 3000});
    // The rolled column of the same sizes, 16 m along X, with its beams drawn the same way.
    column = addMember("HEB 300", {16000, 0, 0}, {16000, 0, 4000});
    beam1 = addMember("IPE 300", {16000, -5000, 3000}, {16000, -5.5, 3000});
    beam2 = addMember("IPE 300", {16000, 5.5, 3000}, {16000, 5000, 3000});
  }

  // The fields, lists and ticks by name, as the user sees them.
  std::map<std::string, std::string> shownTexts(frmConAngBCW2& d) {
    std::map<std::string, std::string> out;
    for (forms::Control* c : d.controls())
      if (auto* box = dynamic_cast<forms::TextBox*>(c))
        out[box->Name()] = box->Text();
      else if (auto* list = dynamic_cast<forms::ComboBox*>(c))
        out[list->Name()] = list->Text() + " of " + std::to_string(list->ListCount());
      else if (auto* tick = dynamic_cast<forms::CheckBox*>(c))
        out[tick->Name()] = tick->Value().toString() + (tick->Enabled() ? "" : " greyed");
    return out;
  }
};

TEST_F(BuiltUpDialog, ShowsWhatARolledColumnOfTheSameSizesShowsAndBuildsOnTheRecord) {
  auto rolled = createAsync();
  ASSERT_TRUE(rolled);
  const auto expected = shownTexts(*rolled);
  rolled->ctl<forms::CommandButton>("cmdClose").userClick();
  rolled.reset();
  deliver();
  ASSERT_TRUE(connectionIds().empty());

  struct Case {
    const char* what;
    bool byPlate;
  };
  for (const Case& k : {Case{"the record picked", false}, Case{"its web plate picked", true}}) {
    SCOPED_TRACE(k.what);
    resetModuleState();
    column = k.byPlate ? web : welded;
    beam1 = weldedBeam1;
    beam2 = weldedBeam2;
    const std::size_t before = connectionIds().size();
    auto dlg = createAsync();
    ASSERT_TRUE(dlg) << printed();
    // The first OK stores its values as the type's defaults: the comparison holds for the first dialog.
    if (before == 0) {
      const auto shown = shownTexts(*dlg);
      for (const auto& [name, text] : expected) EXPECT_EQ(shown.at(name), text) << name;
    }
    dlg->ctl<forms::CommandButton>("cmdOK").userClick();
    dlg.reset();
    deliver();
    const auto ids = connectionIds();
    ASSERT_EQ(ids.size(), before + 1);
    const auto& record = host.model().connection(ids.back());
    EXPECT_EQ(record.members, (std::vector<int32_t>{welded, weldedBeam1, weldedBeam2}));
    EXPECT_FALSE(record.generated.empty());
    // The column's bolts go through the web plate the beams meet, never through the record or a flange plate.
    int throughWeb = 0;
    for (int32_t g : record.generated) {
      const auto& o = host.model().get(g);
      if (!o.bolts) continue;
      for (int32_t part : o.bolts->parts) {
        EXPECT_NE(part, welded) << "bolt group " << g;
        for (int flange : {0, 2}) EXPECT_NE(part, host.model().connection(welded).generated[flange]) << g;
        throughWeb += part == web;
      }
    }
    EXPECT_EQ(throughWeb, 4) << "the two web cleats' and the two flange cleats' column groups";
    EXPECT_EQ(printed().find("Selected profiles does not meet criteria"), std::string::npos) << printed();
  }
  // Modify opens the stored connection on the built-up member with the offsets of its beams' free height.
  resetModuleState();
  auto edit = modifyAsync(connectionIds().back());
  ASSERT_TRUE(edit);
  EXPECT_EQ(text(*edit, "txtUpOff1"), expected.at("txtUpOff1"));
  EXPECT_EQ(text(*edit, "txtLowOff2"), expected.at("txtLowOff2"));
}

}  // namespace
}  // namespace bcw2dlg
