// The dialog's controls as a table (name, kind, container, caption), the eight pages of its multi-page, and the
// wiring of the handlers the dialog has.
#include <string>
#include <tuple>
#include <vector>

#include "tarnovell/bcw2/frmConAngBCW2.h"

namespace tarnovell {

namespace {

using K = common::ControlKind;

std::vector<common::ControlRow> buildRows() {
  // The names are kept alive for the table's life: rows hold pointers to them.
  static std::vector<std::string> names;
  std::vector<common::ControlRow> t;
  names.reserve(1024);
  auto row = [&](const std::string& name, K kind, const char* in, const char* caption = nullptr) {
    names.push_back(name);
    t.push_back({names.back().c_str(), kind, in, caption});
  };
  auto all = [&](K kind, const char* in, std::initializer_list<const char*> list) {
    for (const char* n : list) row(n, kind, in);
  };
  // Templates and commands sit on the form itself.
  row("Tmpl_cbo", K::Combo, "");
  row("SaveAsTmpl_btn", K::Button, "");
  row("DB_btn", K::Button, "");
  row("UseTmpl_chk", K::Check, "");
  row("cmdOK", K::Button, "", "OK");
  row("cmdApply", K::Button, "", "Apply");
  row("cmdClose", K::Button, "", "Close");
  row("cmdHelp", K::Button, "", "Help");
  row("cmdMatchProp", K::Button, "", "");
  row("lblMatchProp", K::Label, "", "Match properties");
  row("cmdDefNew", K::Button, "", "");
  row("lblDefNew", K::Label, "", "Define new");
  row("cmdHide", K::Button, "", "");
  row("lblHide", K::Label, "", "Hide");
  row("cmdDataBase", K::Button, "", "...");
  row("cmdFamily", K::Button, "", "...");
  row("MP", K::MultiPage, "");
  for (const char* page :
       {"Cleats", "FitType", "HolesWeb1", "HolesWeb2", "HolesFlange1", "HolesFlange2", "HolesColumn", "Welds"})
    row(page, K::Page, "MP", page);

  // Cleats: site option, material, family, switches, sections and legs, positions and gaps.
  row("frSiteConnection", K::Frame, "Cleats");
  all(K::Option, "frSiteConnection", {"optBolted", "optWeldCol", "optWeldBeam", "optWelded"});
  row("lblMaterial", K::Label, "Cleats", "Material:");
  row("cmbMaterial", K::Combo, "Cleats");
  row("lblFamily", K::Label, "Cleats", "Family:");
  row("cmbFamily", K::Combo, "Cleats");
  all(K::Check, "Cleats",
      {"chkLeft1", "chkRight1", "chkUp1", "chkDown1", "chkLeft2", "chkRight2", "chkUp2", "chkDown2", "chkSymmetry"});
  row("frLeng", K::Frame, "Cleats");
  row("chkLeng", K::Check, "frLeng");
  row("imgCleats", K::Image, "Cleats");
  for (const char* pos : {"Side1", "Side2", "Top1", "Top2"}) {
    row(std::string("cmbAngle") + pos, K::Combo, "Cleats");
    for (const char* field : {"L1", "L2", "R"}) {
      row(std::string("txt") + field + "Angle" + pos, K::Text, "Cleats");
      row(std::string("lbl") + field + "Angle" + pos, K::Label, "Cleats", field);
    }
  }
  row("Image3", K::Image, "FitType");
  for (const char* side : {"1", "2"}) {
    for (const char* f : {"txtGapCleat", "txtUpOff", "txtCenterOff", "txtLowOff"}) row(std::string(f) + side, K::Text, "FitType");
    for (const char* g : {"1", "2", "3", "4", "5"}) row(std::string("txtGapFit") + g + side, K::Text, "FitType");
  }

  // The four beam bolt groups.
  struct Group {
    const char* page;
    const char* frame;
    const char* suffix;  // B1, F1, ...
    const char* kind;    // Web, Flange
    const char* side;    // 1, 2
  };
  for (const Group& g : {Group{"HolesWeb1", "frWebBeam1", "B1", "Web", "1"}, Group{"HolesWeb2", "frWebBeam2", "B2", "Web", "2"},
                         Group{"HolesFlange1", "frFlangeBeam1", "F1", "Flange", "1"},
                         Group{"HolesFlange2", "frFlangeBeam2", "F2", "Flange", "2"}}) {
    row(g.frame, K::Frame, g.page);
    const std::string s = g.suffix;
    row("cboBoltDiam" + s, K::Combo, g.frame);
    row("cboGrade" + s, K::Combo, g.frame);
    row("btnSettings" + s, K::Button, g.frame, "Settings");
    row("txtBoltData" + s, K::Text, g.frame);
    row("txtHoleDiam" + s, K::Text, g.frame);
    for (const char* c : {"NumCol", "NumRows"}) {
      row(std::string("txt") + c + s, K::Text, g.frame);
      row(std::string("spn") + c + s, K::Spin, g.frame);
    }
    for (const char* e : {"LeftTop", "CenterTop", "RightTop", "UpSide", "CenterSide", "BotSide", "EndBotSide"})
      row(std::string("txt") + e + g.kind + g.side, K::Text, g.frame);
    if (std::string(g.kind) == "Web") row(std::string("txtFlangeUpSideWeb") + g.side, K::Text, g.frame);
  }
  // The column group: web cleats and flange cleats (U).
  row("frColumn", K::Frame, "HolesColumn");
  row("cboBoltDiam", K::Combo, "frColumn");
  row("cboGrade", K::Combo, "frColumn");
  row("btnSettings", K::Button, "frColumn", "Settings");
  all(K::Text, "frColumn", {"txtBoltDataC", "txtHoleDiam"});
  for (const char* c : {"NumCol", "NumRows", "NumColU", "NumRowsU"}) {
    row(std::string("txt") + c, K::Text, "frColumn");
    row(std::string("spn") + c, K::Spin, "frColumn");
  }
  all(K::Text, "frColumn",
      {"txtColEdgeL", "txtDistColM", "txtColEdgeR", "txtRowEdgeT", "txtDistRows", "txtRowEdgeB", "txtColEdgeLU",
       "txtColEdgeMU", "txtColEdgeRU", "txtRowEdgeTU", "txtDistRowsU", "txtRowEdgeBU", "txtColumnLeftUE"});

  // Welds.
  row("Image6", K::Image, "Welds");
  for (const char* side : {"1", "2"})
    for (const char* w : {"ColSide", "BeamSide", "ColUp", "BeamUp"}) {
      row(std::string("cmbWeld") + w + side, K::Combo, "Welds");
      row(std::string("txtThWeld") + w + side, K::Text, "Welds");
    }

  // Slotted holes, each frame on its group's page.
  struct Slot {
    const char* suffix;
    const char* page;
  };
  for (const Slot& s : {Slot{"BeamWeb1", "HolesWeb1"}, Slot{"BeamWeb2", "HolesWeb2"}, Slot{"BeamFlange1", "HolesFlange1"},
                        Slot{"BeamFlange2", "HolesFlange2"}, Slot{"BeamColF", "HolesColumn"}, Slot{"BeamColW", "HolesColumn"}}) {
    const std::string frame = std::string("frSlot") + s.suffix;
    row(frame, K::Frame, s.page);
    names.push_back(frame);
    const char* in = names.back().c_str();
    row(std::string("chkSlot") + s.suffix, K::Check, in);
    row(std::string("txtSlot") + s.suffix, K::Text, in);
    row(std::string("txtRotate") + s.suffix, K::Text, in);
    row(std::string("lblSlot") + s.suffix, K::Label, in, "Slot");
    row(std::string("lblRotate") + s.suffix, K::Label, in, "Rotation");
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

common::ControlTable bcw2ControlTable() {
  static const std::vector<common::ControlRow> rows = buildRows();
  return rows;
}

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
  const char* settings[5] = {"btnSettingsB1", "btnSettingsB2", "btnSettingsF1", "btnSettingsF2", "btnSettings"};
  for (int g = 0; g < 5; ++g) ctl<forms::CommandButton>(settings[g]).Click = [this, g] { settingsClicked(g); };
  for (int g = 0; g < 5; ++g) {
    ctl<forms::ComboBox>(boltGroup(g).diameter).Change = [this, g] { boltDiameterChanged(g); };
    ctl<forms::ComboBox>(boltGroup(g).grade).Change = [this, g] { boltGradeChanged(g); };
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
  ctl<forms::CheckBox>("chkLeft1").Click = [this] { cleatShared(0); };
  ctl<forms::CheckBox>("chkUp1").Click = [this] { cleatShared(1); };
  ctl<forms::CheckBox>("chkRight1").Click = [this] { cleatForwardBeam1(0); };
  ctl<forms::CheckBox>("chkDown1").Click = [this] { cleatForwardBeam1(1); };
  ctl<forms::CheckBox>("chkLeft2").Click = [this] { cleatForwardBeam2(0, 0); };
  ctl<forms::CheckBox>("chkRight2").Click = [this] { cleatForwardBeam2(0, 1); };
  ctl<forms::CheckBox>("chkUp2").Click = [this] { cleatForwardBeam2(1, 0); };
  ctl<forms::CheckBox>("chkDown2").Click = [this] { cleatForwardBeam2(1, 1); };
  ctl<forms::CheckBox>("chkSymmetry").Click = [this] { chkSymmetry_Click(); };
  for (int i = 0; i < kLineCount; ++i) {
    const LineRow& r = line(i);
    ctl<forms::TextBox>(std::string(r.first).substr(2)).Change = [this, i] { edgeChanged(i, true); };
    ctl<forms::TextBox>(std::string(r.last).substr(2)).Change = [this, i] { edgeChanged(i, false); };
    ctl<forms::TextBox>(std::string(r.list).substr(2)).Change = [this, i] { spacingChanged(i); };
    ctl<forms::TextBox>(r.count).Change = [this, i] { countChanged(i); };
  }
  ctl<forms::TextBox>("txtFlangeUpSideWeb1").Change = [this] { upperDistanceChanged(0); };
  ctl<forms::TextBox>("txtFlangeUpSideWeb2").Change = [this] { upperDistanceChanged(1); };
  ctl<forms::TextBox>("txtColumnLeftUE").Change = [this] { txtColumnLeftUE_Change(); };
  const char* cleats[4] = {"Side1", "Side2", "Top1", "Top2"};
  for (int k = 0; k < 4; ++k) {
    const std::string s = cleats[k];
    ctl<forms::ComboBox>("cmbAngle" + s).Change = [this, k] { sectionChanged(k + 1); };
    ctl<forms::TextBox>("txtL1Angle" + s).Change = [this, k] { legChanged(k + 1, 1); };
    ctl<forms::TextBox>("txtL2Angle" + s).Change = [this, k] { legChanged(k + 1, 2); };
    ctl<forms::TextBox>("txtRAngle" + s).Change = [this, k] { radiusChanged(k + 1); };
  }
  for (const char* list : {"cmbWeldColSide1", "cmbWeldBeamSide1", "cmbWeldColUp1", "cmbWeldBeamUp1"})
    ctl<forms::ComboBox>(list).Change = [this, name = std::string(list)] { weldTypeChanged(name); };
  ctl<forms::CheckBox>("chkLeng").Click = [this] { chkLeng_Click(); };
  const char* offsets[6] = {"txtUpOff1", "txtCenterOff1", "txtLowOff1", "txtUpOff2", "txtCenterOff2", "txtLowOff2"};
  for (int r = 0; r < 6; ++r) ctl<forms::TextBox>(offsets[r]).Change = [this, r] { offsetChanged(r); };
  ctl<forms::TextBox>("txtGapCleat1").Change = [this] { twinGapChanged(0, false); };
  ctl<forms::TextBox>("txtGapFit31").Change = [this] { twinGapChanged(0, true); };
  ctl<forms::TextBox>("txtGapCleat2").Change = [this] { twinGapChanged(1, false); };
  ctl<forms::TextBox>("txtGapFit32").Change = [this] { twinGapChanged(1, true); };
  for (const char* box : {"txtGapFit11", "txtGapFit21", "txtGapFit41", "txtGapFit51", "txtThWeldBeamSide1",
                          "txtThWeldBeamUp1", "txtThWeldColSide1", "txtThWeldColUp1"})
    ctl<forms::TextBox>(box).Change = [this, name = std::string(box)] { mirroredValueChanged(name); };
  for (int s = 0; s < 6; ++s) ctl<forms::CheckBox>(slotSwitch(s)).Click = [this, s] { slotClicked(s); };
}

}  // namespace tarnovell
