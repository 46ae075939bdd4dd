// The BCW2 dialog's words: each control carries the caption its form gives it (the site options, switches, pages,
// frames and labels a user reads), and each refusal of a field names the caption of the page, and where one page
// holds two alike the frame, that shows the field.
#include <string>
#include <utility>

#include "platform/forms/Container.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

// The caption of the control holding `c` and of every container above it, nearest first.
std::vector<std::pair<std::string, std::string>> holders(const forms::Control& c) {
  std::vector<std::pair<std::string, std::string>> out;  // kind, caption
  for (forms::Container* in = c.Parent(); in;) {
    auto* holder = dynamic_cast<forms::Control*>(in);
    if (!holder) break;
    out.emplace_back(holder->kind(), holder->Caption());
    in = holder->Parent();
  }
  return out;
}

TEST_F(DialogTest, ControlsShowTheCaptionsTheirFormGivesThem) {
  auto dlg = frmConAngBCW2::instance();
  const std::pair<const char*, const char*> captions[] = {
      {"frSiteConnection", "Site connection"}, {"optBolted", "Bolted"}, {"optWeldCol", "Welded to column"},
      {"optWeldBeam", "Welded to beams"}, {"optWelded", "Welded to both"}, {"chkLeng", "Long leg to column"},
      {"frLeng", ""},
      // Pages, in order.
      {"Cleats", "Clip angles"}, {"FitType", "Fit type"}, {"HolesWeb1", "Holes/Bolts-web of beam 1"},
      {"HolesWeb2", "Holes/Bolts-web of beam 2"}, {"HolesFlange1", "Holes/Bolts-flange of beam 1"},
      {"HolesFlange2", "Holes/Bolts-flange of beam 2"}, {"HolesColumn", "Holes/Bolts-column"}, {"Welds", "Welds"},
      // Clip angles.
      {"chkSymmetry", "Symmetry"}, {"lblMaterial", "Material:"}, {"lblFamily", "Family"}, {"chkLeft1", "Left"},
      {"chkRight1", "Right"}, {"chkUp1", "Up"}, {"chkDown1", "Down"}, {"chkLeft2", "Left"}, {"chkRight2", "Right"},
      {"chkUp2", "Up"}, {"chkDown2", "Down"}, {"lblL1AngleSide1", "L1 ="}, {"lblL2AngleTop1", "L2 ="},
      {"lblRAngleSide2", "R ="}, {"lblL1AngleTop2", "L1 ="},
      // A beam's web bolts, and the column's.
      {"lblNumColB1", "Columns"}, {"lblNumRowsB1", "Rows"}, {"lblHoleDiamB1", "Hole dia."}, {"frWebBeam1", "Bolts"},
      {"lblBoltDiamB1", "Bolt diam."}, {"lblGradeB1", "Grade"}, {"btnSettingsB1", "Settings"},
      {"lblNumColU", "Columns"}, {"lblNumRows", "Rows"}, {"frColumn", "Bolts"}, {"btnSettings", "Settings"},
      // Slotted holes: each triple in a frame of its own, the column's two told apart.
      {"lblSlotBeamWeb1", "Slotted"}, {"lblRotateBeamFlange2", "Rotation"}, {"chkSlotBeamWeb2", ""},
      {"frSlotBeamFlange1", ""}, {"frSlotBeamColF", "Flange"}, {"frSlotBeamColW", "Web"},
      // The form's commands.
      {"SaveAsTmpl_btn", "Save as template"}, {"UseTmpl_chk", "Use template"}, {"DB_btn", "..."}};
  for (const auto& [name, caption] : captions) {
    const forms::Control* c = dlg->controlByName(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->Caption(), caption) << name;
  }
  // The site connection and the long-leg switch sit beside the pages, reachable whichever page is shown; the cleats'
  // offsets and gaps on the page of their cleats, the fit gaps alone on theirs.
  for (const char* frame : {"frSiteConnection", "frLeng"}) EXPECT_TRUE(holders(*dlg->controlByName(frame)).empty());
  for (const char* box : {"txtUpOff1", "txtCenterOff2", "txtLowOff1", "txtGapCleat2"})
    EXPECT_EQ(holders(*dlg->controlByName(box)).front().second, "Clip angles") << box;
  EXPECT_EQ(holders(*dlg->controlByName("txtGapFit52")).front().second, "Fit type");
}

TEST_F(DialogTest, EveryRefusalNamesThePageAndFrameThatShowItsField) {
  auto dlg = frmConAngBCW2::instance();
  for (const BCW2ValueRange& row : bcw2ValueRanges()) {
    const forms::Control* c = dlg->controlByName(row.control);
    ASSERT_NE(c, nullptr) << row.control;
    // The page's caption, followed by a captioned frame's between it and the field where the place names one.
    std::string page;
    std::vector<std::string> frames;
    for (const auto& [kind, caption] : holders(*c)) {
      if (kind == "Page") page = caption;
      else if (kind == "Frame" && !caption.empty() && page.empty()) frames.push_back(caption);
    }
    ASSERT_FALSE(page.empty()) << row.control;
    bool found = row.place == page;
    for (const std::string& frame : frames) found = found || row.place == page + ", " + frame;
    EXPECT_TRUE(found) << row.control << " is refused as on \"" << row.place << "\", shown on \"" << page << "\"";
  }
  // The column page holds two slotted-hole triples alike: their refusals tell them apart.
  for (const BCW2ValueRange& row : bcw2ValueRanges()) {
    const std::string control = row.control;
    if (control.ends_with("BeamColF")) {
      EXPECT_EQ(std::string(row.place), "Holes/Bolts-column, Flange") << control;
    }
    if (control.ends_with("BeamColW")) {
      EXPECT_EQ(std::string(row.place), "Holes/Bolts-column, Web") << control;
    }
  }
}

}  // namespace
}  // namespace bcw2dlg
