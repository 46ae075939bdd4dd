// The dialog's controls as a table (name, kind, container, caption), the eight pages of its multi-page, and the
// wiring of the handlers the dialog has. Captions are the stored English texts the host translates; a frame, button
// or check box without a text of its own is blanked, never left showing its name. The site connection and the long
// leg switch sit on the form itself, beside the pages.
#include <string>
#include <tuple>
#include <vector>

#include "tarnovell/bcw2/frmConAngBCW2.h"

namespace tarnovell {

namespace {

using K = common::ControlKind;

// Appends rows in the order a form is built: a container declared here comes before the controls
// placed in it, so a new control belongs below its frame or page. The container is matched by its
// name as text, which makes a renamed page or frame a change to each row naming it.
std::vector<common::ControlRow> buildRows() {
  // The names are kept alive for the table's life: rows hold pointers to them.
  static std::vector<std::string> names;
  std::vector<common::ControlRow> t;
  // Reserving up front keeps the strings from moving. A short string stores its characters inside
  // the string object itself, so if the vector grew past its capacity, the pointers already handed
  // out by `keep` would dangle. The table must stay below 1024 kept names.
  names.reserve(1024);
  auto keep = [&](const std::string& text) {
    names.push_back(text);
    return names.back().c_str();
  };
  // Leaving out the caption passes null, meaning the row has no text to give; an empty string is a
  // caption in its own right and means the control is shown blank.
  auto row = [&](const std::string& name, K kind, const char* in, const char* caption = nullptr) {
    // Only the name is copied. The container and caption pointers go in as given, so they must be
    // literals or strings that live as long as the table; a name composed on the spot has to go
    // through `keep` first.
    t.push_back({keep(name), kind, in, caption});
  };
  auto all = [&](K kind, const char* in, std::initializer_list<const char*> list) {
    for (const char* n : list) row(n, kind, in);
  };
  // Templates and commands sit on the form itself.
  row("Tmpl_cbo", K::Combo, "");
  row("SaveAsTmpl_btn", K::Button, "", "Save as template");
  row("DB_btn", K::Button, "", "...");
  row("UseTmpl_chk", K::Label, "", "Use template");
  row("cmdOK", K::Button, "", "OK");
  row("cmdApply", K::Button, "", "Apply");
  row("cmdClose", K::Button, "", "Close");
  row("cmdHelp", K::Button, "", "Help");
  // The picture buttons here stay blank because the label that follows each one carries its text.
  row("cmdMatchProp", K::Button, "", "");
  row("lblMatchProp", K::Label, "", "Match properties");
  row("cmdDefNew", K::Button, "", "");
  row("lblDefNew", K::Label, "", "Define new");
  row("cmdHide", K::Button, "", "");
  row("lblHide", K::Label, "", "Hide");
  row("cmdDataBase", K::Button, "", "...");
  row("cmdFamily", K::Button, "", "...");
  row("frSiteConnection", K::Frame, "", kBCW2SiteConnection);
  // The option names come from the shared caption list, while `wireEvents` looks them up as
  // literals ("optBolted", "optWeldCol" and so on), so the two must agree.
  for (const BCW2Caption& option : kBCW2SiteOptions) row(option.name, K::Option, "frSiteConnection", option.caption);
  row("frLeng", K::Frame, "", "");
  row("chkLeng", K::Check, "frLeng", "Long leg to column");
  row("MP", K::MultiPage, "");
  // These page names are the containers used by the rows below, such as "Cleats", "FitType" and
  // "HolesWeb1".
  for (const BCW2Caption& page : kBCW2Pages) row(page.name, K::Page, "MP", page.caption);

  // Clip angles: material, family, switches, sections and legs, positions and gaps.
  row("lblMaterial", K::Label, "Cleats", "Material:");
  row("cmbMaterial", K::Combo, "Cleats");
  row("lblFamily", K::Label, "Cleats", "Family");
  row("cmbFamily", K::Combo, "Cleats");
  // The trailing digit is the beam: this yields "chkLeft1" to "chkDown1" for beam 1, then the same
  // four for beam 2.
  for (const char* side : {"1", "2"})
    for (const auto& [name, caption] : {std::pair{"chkLeft", "Left"}, std::pair{"chkRight", "Right"},
                                        std::pair{"chkUp", "Up"}, std::pair{"chkDown", "Down"}})
      row(std::string(name) + side, K::Check, "Cleats", caption);
  row("chkSymmetry", K::Check, "Cleats", "Symmetry");
  row("imgCleats", K::Image, "Cleats");
  // Side1 and Side2 are the web cleats of beams 1 and 2, Top1 and Top2 their flange cleats. Each
  // gets a section list and three labelled fields, for example "cmbAngleSide1", "txtL1AngleSide1"
  // and "lblL1AngleSide1".
  for (const char* pos : {"Side1", "Side2", "Top1", "Top2"}) {
    row(std::string("cmbAngle") + pos, K::Combo, "Cleats");
    for (const auto& [field, caption] : {std::pair{"L1", "L1 ="}, std::pair{"L2", "L2 ="}, std::pair{"R", "R ="}}) {
      row(std::string("txt") + field + "Angle" + pos, K::Text, "Cleats");
      row(std::string("lbl") + field + "Angle" + pos, K::Label, "Cleats", caption);
    }
  }
  for (const char* side : {"1", "2"})
    for (const char* f : {"txtGapCleat", "txtUpOff", "txtCenterOff", "txtLowOff"})
      row(std::string(f) + side, K::Text, "Cleats");
  // Fit type: the ten gaps beside their picture, without labels.
  row("Image3", K::Image, "FitType");
  // The gap number comes before the beam number, so "txtGapFit31" is gap 3 of beam 1 and
  // "txtGapFit12" is gap 1 of beam 2.
  for (const char* side : {"1", "2"})
    for (const char* g : {"1", "2", "3", "4", "5"}) row(std::string("txtGapFit") + g + side, K::Text, "FitType");

  // A bolt page: the counts and the hole beside the picture, each with its label, the distances on the picture, and
  // the frame "Bolts" with the bolt data, diameter, grade and settings.
  auto counts = [&](const char* page, const std::string& suffix) {
    // Label, text box and spin button share the same tail, which is how `wireEvents` pairs
    // "spnNumColB1" with "txtNumColB1".
    for (const auto& [count, caption] : {std::pair{"NumCol", "Columns"}, std::pair{"NumRows", "Rows"}}) {
      row(std::string("lbl") + count + suffix, K::Label, page, caption);
      row(std::string("txt") + count + suffix, K::Text, page);
      row(std::string("spn") + count + suffix, K::Spin, page);
    }
  };
  // The bolt data field has a suffix of its own because the column group's other controls have
  // none: there the list is plain "cboBoltDiam" but the data field is "txtBoltDataC". The hole
  // fields sit on the page, outside the frame.
  auto bolts = [&](const char* page, const char* frame, const std::string& suffix, const std::string& data) {
    row("lblHoleDiam" + suffix, K::Label, page, "Hole dia.");
    row("txtHoleDiam" + suffix, K::Text, page);
    row(frame, K::Frame, page, "Bolts");
    row("lblBoltDiam" + suffix, K::Label, frame, "Bolt diam.");
    row("cboBoltDiam" + suffix, K::Combo, frame);
    row("lblGrade" + suffix, K::Label, frame, "Grade");
    row("cboGrade" + suffix, K::Combo, frame);
    row("btnSettings" + suffix, K::Button, frame, "Settings");
    row("txtBoltData" + data, K::Text, frame);
  };
  // The four beam bolt groups.
  struct Group {
    const char* page;
    const char* frame;
    const char* suffix;  // B1, F1, ...
    // Kind and side together end the distance fields' names, where the suffix ends the others: the
    // first group has "txtNumColB1" but "txtLeftTopWeb1".
    const char* kind;    // Web, Flange
    const char* side;    // 1, 2
  };
  for (const Group& g : {Group{"HolesWeb1", "frWebBeam1", "B1", "Web", "1"}, Group{"HolesWeb2", "frWebBeam2", "B2", "Web", "2"},
                         Group{"HolesFlange1", "frFlangeBeam1", "F1", "Flange", "1"},
                         Group{"HolesFlange2", "frFlangeBeam2", "F2", "Flange", "2"}}) {
    counts(g.page, g.suffix);
    bolts(g.page, g.frame, g.suffix, g.suffix);
    for (const char* e : {"LeftTop", "CenterTop", "RightTop", "UpSide", "CenterSide", "BotSide", "EndBotSide"})
      row(std::string("txt") + e + g.kind + g.side, K::Text, g.page);
    // Only web groups have this upper distance, which stands for the first edge of the web rows.
    // The comparison goes through a string because comparing two character pointers would compare
    // addresses.
    if (std::string(g.kind) == "Web") row(std::string("txtFlangeUpSideWeb") + g.side, K::Text, g.page);
  }
  // The column group: web cleats and flange cleats (U), one hole and one bolt for both.
  counts("HolesColumn", "");
  counts("HolesColumn", "U");
  // Called once although the counts are added twice: both column sets share the hole, diameter,
  // grade and settings controls.
  bolts("HolesColumn", "frColumn", "", "C");
  all(K::Text, "HolesColumn",
      {"txtColEdgeL", "txtDistColM", "txtColEdgeR", "txtRowEdgeT", "txtDistRows", "txtRowEdgeB", "txtColEdgeLU",
       "txtColEdgeMU", "txtColEdgeRU", "txtRowEdgeTU", "txtDistRowsU", "txtRowEdgeBU", "txtColumnLeftUE"});

  // Welds.
  row("Image6", K::Image, "Welds");
  for (const char* side : {"1", "2"})
    for (const char* w : {"ColSide", "BeamSide", "ColUp", "BeamUp"}) {
      row(std::string("cmbWeld") + w + side, K::Combo, "Welds");
      row(std::string("txtThWeld") + w + side, K::Text, "Welds");
    }

  // Slotted holes, each frame on its group's page; the column page's two are told apart by the cleats they serve.
  struct Slot {
    const char* suffix;
    const char* page;
    const char* caption;
  };
  // The beam pages hold one slot frame each, so theirs need no caption.
  for (const Slot& s : {Slot{"BeamWeb1", "HolesWeb1", ""}, Slot{"BeamWeb2", "HolesWeb2", ""},
                        Slot{"BeamFlange1", "HolesFlange1", ""}, Slot{"BeamFlange2", "HolesFlange2", ""},
                        Slot{"BeamColF", "HolesColumn", "Flange"}, Slot{"BeamColW", "HolesColumn", "Web"}}) {
    const std::string frame = std::string("frSlot") + s.suffix;
    row(frame, K::Frame, s.page, s.caption);
    // The local string dies at the end of each pass, while the five rows below go on pointing to
    // their container, hence a kept copy.
    const char* in = keep(frame);
    row(std::string("chkSlot") + s.suffix, K::Check, in, "");
    row(std::string("lblSlot") + s.suffix, K::Label, in, "Slotted");
    row(std::string("txtSlot") + s.suffix, K::Text, in);
    row(std::string("lblRotate") + s.suffix, K::Label, in, "Rotation");
    row(std::string("txtRotate") + s.suffix, K::Text, in);
  }
  // Each bolt page's plain and slotted pictures (the column page's pair serves both of its switches).
  for (const auto& [plain, slotted, page] :
       {std::tuple{"Image4", "imgSlotBeamWeb1", "HolesWeb1"}, std::tuple{"Image5", "imgSlotBeamWeb2", "HolesWeb2"},
        std::tuple{"Image7", "imgSlotBeamFlange1", "HolesFlange1"}, std::tuple{"Image8", "imgSlotBeamFlange2", "HolesFlange2"},
        std::tuple{"Image9", "imgSlotBeamCol", "HolesColumn"}}) {
    row(plain, K::Image, page);
    row(slotted, K::Image, page);
  }
  return t;
}

}  // namespace

// The rows are built on the first call and then reused. `buildRows` must not run twice, since its
// name store is static and would go on filling towards its reserved limit.
common::ControlTable bcw2ControlTable() {
  static const std::vector<common::ControlRow> rows = buildRows();
  return rows;
}

// Controls are found by the names in the table above. Where several controls share a handler, a
// small lambda passes an index or name to tell them apart; indexes are captured by value because
// the loop variable is gone when the event fires. The lambdas hold `this`, so the dialog must
// outlive the events.
void frmConAngBCW2::wireEvents() {
  on(ctl<forms::CommandButton>("cmdApply").Click, &frmConAngBCW2::cmdApply_Click);
  on(ctl<forms::CommandButton>("cmdOK").Click, &frmConAngBCW2::cmdOK_Click);
  on(ctl<forms::CommandButton>("cmdClose").Click, &frmConAngBCW2::cmdClose_Click);
  on(ctl<forms::CommandButton>("cmdDefNew").Click, &frmConAngBCW2::cmdDefNew_Click);
  on(ctl<forms::CommandButton>("cmdMatchProp").Click, &frmConAngBCW2::cmdMatchProp_Click);
  on(ctl<forms::CommandButton>("cmdHide").Click, &frmConAngBCW2::cmdHide_Click);
  on(ctl<forms::CommandButton>("cmdDataBase").Click, &frmConAngBCW2::cmdDataBase_Click);
  on(ctl<forms::CommandButton>("cmdFamily").Click, &frmConAngBCW2::cmdFamily_Click);
  on(ctl<forms::CommandButton>("cmdHelp").Click, &frmConAngBCW2::cmdHelp_Click);
  // The position in this list is the group index given to `settingsClicked`: the web groups of
  // beams 1 and 2, their flange groups, then the column.
  const char* settings[5] = {"btnSettingsB1", "btnSettingsB2", "btnSettingsF1", "btnSettingsF2", "btnSettings"};
  for (int g = 0; g < 5; ++g) ctl<forms::CommandButton>(settings[g]).Click = [this, g] { settingsClicked(g); };
  for (int g = 0; g < 5; ++g) {
    ctl<forms::ComboBox>(boltGroup(g).diameter).Change = [this, g] { boltDiameterChanged(g); };
    ctl<forms::ComboBox>(boltGroup(g).grade).Change = [this, g] { boltGradeChanged(g); };
    // The group stores the parameter's name, and the text box has the same name without its
    // two-letter prefix: "CTtxtHoleDiamB1" becomes "txtHoleDiamB1". Cutting by length works for
    // both "CT" and "ct".
    ctl<forms::TextBox>(std::string(boltGroup(g).hole).substr(2)).Change = [this, g] { holeDiameterChanged(g); };
  }
  for (const char* count : {"NumColB1", "NumRowsB1", "NumColB2", "NumRowsB2", "NumColF1", "NumRowsF1", "NumColF2",
                            "NumRowsF2", "NumCol", "NumRows", "NumColU", "NumRowsU"}) {
    auto& spin = ctl<forms::SpinButton>(std::string("spn") + count);
    auto* box = &ctl<forms::TextBox>(std::string("txt") + count);
    spin.SpinDown = [this, box] { SpinDownText(*box); };
    spin.SpinUp = [this, box] { SpinUpText(*box); };
  }
  for (const char* option : {"optBolted", "optWeldCol", "optWeldBeam", "optWelded"})
    ctl<forms::OptionButton>(option).Click = [this] { UpdateSiteConnectionState(); };
  // In the eight cleat switches 0 stands for the left/right pair and 1 for up/down; for beam 2 a
  // second index picks the box within the pair. `legLinesFollow` runs last, once the switch's own
  // handler is done.
  ctl<forms::CheckBox>("chkLeft1").Click = [this] { cleatShared(0); legLinesFollow(); };
  ctl<forms::CheckBox>("chkUp1").Click = [this] { cleatShared(1); legLinesFollow(); };
  ctl<forms::CheckBox>("chkRight1").Click = [this] { cleatForwardBeam1(0); legLinesFollow(); };
  ctl<forms::CheckBox>("chkDown1").Click = [this] { cleatForwardBeam1(1); legLinesFollow(); };
  ctl<forms::CheckBox>("chkLeft2").Click = [this] { cleatForwardBeam2(0, 0); legLinesFollow(); };
  ctl<forms::CheckBox>("chkRight2").Click = [this] { cleatForwardBeam2(0, 1); legLinesFollow(); };
  ctl<forms::CheckBox>("chkUp2").Click = [this] { cleatForwardBeam2(1, 0); legLinesFollow(); };
  ctl<forms::CheckBox>("chkDown2").Click = [this] { cleatForwardBeam2(1, 1); legLinesFollow(); };
  ctl<forms::CheckBox>("chkSymmetry").Click = [this] { chkSymmetry_Click(); };
  for (int i = 0; i < kLineCount; ++i) {
    const LineRow& r = line(i);
    // The flag tells `edgeChanged` which end was edited: true for the first edge, false for the
    // last.
    ctl<forms::TextBox>(std::string(r.first).substr(2)).Change = [this, i] { edgeChanged(i, true); };
    ctl<forms::TextBox>(std::string(r.last).substr(2)).Change = [this, i] { edgeChanged(i, false); };
    ctl<forms::TextBox>(std::string(r.list).substr(2)).Change = [this, i] { spacingChanged(i); };
    // Unlike the edges and the list, the count is stored as the box's own name, so nothing is cut
    // off; `countParameter` adds the prefix when the parameter is needed.
    ctl<forms::TextBox>(r.count).Change = [this, i] { countChanged(i); };
    for (const char* typed : {r.first, r.list, r.last})
      linesTyped_[static_cast<std::size_t>(i)].watch(ctl<forms::TextBox>(std::string(typed).substr(2)));
  }
  // Records typed edges in `lineEdited`, 1 for the first and 2 for the last, which `solverLine`
  // hands to the solver.
  rememberTypedEdges();
  // The beam index starts at 0 here; the handler adds 1 when it looks up the beam's web cleat
  // fields.
  ctl<forms::TextBox>("txtFlangeUpSideWeb1").Change = [this] { upperDistanceChanged(0); };
  ctl<forms::TextBox>("txtFlangeUpSideWeb2").Change = [this] { upperDistanceChanged(1); };
  ctl<forms::TextBox>("txtColumnLeftUE").Change = [this] { txtColumnLeftUE_Change(); };
  const char* cleats[4] = {"Side1", "Side2", "Top1", "Top2"};
  for (int k = 0; k < 4; ++k) {
    const std::string s = cleats[k];
    // Cleats are numbered from 1 in these handlers, so "Top1", at index 2, is reported as cleat 3.
    ctl<forms::ComboBox>("cmbAngle" + s).Change = [this, k] { sectionChanged(k + 1); };
    // Only the user's own choice commits: the section is theirs from then on.
    if (k >= 2)
      ctl<forms::ComboBox>("cmbAngle" + s).AfterUpdate = [this, k] {
        // The flags cover the two flange cleats only: index 2 (Top1) maps to 0 and index 3 (Top2)
        // to 1.
        flangeSectionsUsers[static_cast<std::size_t>(k - 2)] = true;
      };
    ctl<forms::TextBox>("txtL1Angle" + s).Change = [this, k] { legChanged(k + 1, 1); };
    ctl<forms::TextBox>("txtL2Angle" + s).Change = [this, k] { legChanged(k + 1, 2); };
    ctl<forms::TextBox>("txtRAngle" + s).Change = [this, k] { radiusChanged(k + 1); };
  }
  // Only side 1's weld lists are wired here. The name is captured as a string of its own for the
  // handler to receive.
  for (const char* list : {"cmbWeldColSide1", "cmbWeldBeamSide1", "cmbWeldColUp1", "cmbWeldBeamUp1"})
    ctl<forms::ComboBox>(list).Change = [this, name = std::string(list)] { weldTypeChanged(name); };
  ctl<forms::CheckBox>("chkLeng").Click = [this] { chkLeng_Click(); };
  // The order is part of the handler's contract: rows 0 to 2 are beam 1's upper, centre and lower
  // offsets, rows 3 to 5 beam 2's.
  const char* offsets[6] = {"txtUpOff1", "txtCenterOff1", "txtLowOff1", "txtUpOff2", "txtCenterOff2", "txtLowOff2"};
  for (int r = 0; r < 6; ++r) ctl<forms::TextBox>(offsets[r]).Change = [this, r] { offsetChanged(r); };
  // A beam's cleat gap and its fit gap 3 are handled as a pair: the first argument is the beam
  // from 0, the second is true when the edit came from the fit page.
  ctl<forms::TextBox>("txtGapCleat1").Change = [this] { twinGapChanged(0, false); };
  ctl<forms::TextBox>("txtGapFit31").Change = [this] { twinGapChanged(0, true); };
  ctl<forms::TextBox>("txtGapCleat2").Change = [this] { twinGapChanged(1, false); };
  ctl<forms::TextBox>("txtGapFit32").Change = [this] { twinGapChanged(1, true); };
  // Gap 3 is absent from this list because the paired handler above already takes its edits.
  for (const char* box : {"txtGapFit11", "txtGapFit21", "txtGapFit41", "txtGapFit51", "txtThWeldBeamSide1",
                          "txtThWeldBeamUp1", "txtThWeldColSide1", "txtThWeldColUp1"})
    ctl<forms::TextBox>(box).Change = [this, name = std::string(box)] { mirroredValueChanged(name); };
  for (int s = 0; s < 6; ++s) ctl<forms::CheckBox>(slotSwitch(s)).Click = [this, s] { slotClicked(s); };
  // After the pictures and fields a slot box switches, and beside what the fields' bindings do with an edit.
  for (int s = 0; s < 6; ++s) ctl<forms::CheckBox>(slotSwitch(s)).Click.subscribe([this] { slotReachEdited(); });
  // Slot and rotation fields all call the same handler, which is not told which one changed. The
  // suffixes must match those of the slot frames in the table.
  for (const char* suffix : {"BeamWeb1", "BeamWeb2", "BeamFlange1", "BeamFlange2", "BeamColF", "BeamColW"})
    for (const char* field : {"txtSlot", "txtRotate"})
      ctl<forms::TextBox>(std::string(field) + suffix).Change.subscribe([this] { slotReachEdited(); });
}

}  // namespace tarnovell
