#pragma once
// The eleven connection types as each sample makes one through its dialog: the members it picks, its commands, the
// sample's dialog actions and its bolted lines. The table tests that play every type (a round trip through the
// dialog and the dialog-less commands, members set at other angles) share these rows.
#include <string>
#include <string_view>
#include <vector>

namespace tqtest {

// A bolted line of a type and the dialog actions that leave it one bolt row, or one bolt column (none: the line has
// no such count).
struct BoltLine {
  const char* name;
  std::vector<const char*> oneRow;
  std::vector<const char*> oneColumn;
};

// One connection type as its sample makes it through the dialog.
struct SampleType {
  const char* name;
  const char* scene;                    // the sample scene the members come from
  std::vector<const char*> members;     // picked in this order; also the attach order of Update and Generate
  std::vector<const char*> copyOrder;   // the members in the order Copy takes them (empty: as picked)
  bool copyNew;                         // Copy builds into a record the host makes for it
  const char* progId;                   // "Tarnovell1.TarnovellBBW": the commands are progId + Create, Update, ...
  bool asynchronous;                    // Create runs as an asynchronous command (else its dialog is modal)
  bool hasGenerate;
  std::vector<const char*> dialog;      // the sample's dialog actions before OK
  const char* ok;                       // the OK button
  std::vector<BoltLine> lines;
};

namespace connection_types {

// Counts are brought to 1 as a user would: by the spin button from what the sample's actions leave (a spin past 1
// and a count typed over several steps give other layouts), typed where the line has no spin button, or the
// spacing list emptied where the count does not reach the list (BCPin's columns).
const SampleType kBBW{"BBW", "bbw.json", {"MB", "S2"}, {}, false, "Tarnovell1.TarnovellBBW", true, true,
                      {"dialog set txtLenAng 160"}, "btnOK",
                      {{"Secondary", {"dialog spin spnRows down"}, {"dialog spin spnColumns down"}},
                       {"Main", {"dialog spin SpinButton5 down"}, {"dialog spin SpinButton4 down"}}}};
const SampleType kBCW{"BCW", "bcw.json", {"COL5", "B5"}, {}, false, "Tarnovell1.TarnovellBCW", true, true,
                      {"dialog choose cboTypAng L 80x8", "dialog set txtLenAng 180", "dialog check chkDown 1",
                       "dialog spin spnNumRowsB up"},
                      "btnOK",
                      {{"BeamWeb", {"dialog spin spnNumRowsB down", "dialog spin spnNumRowsB down"},
                        {"dialog spin spnNumColB down"}},
                       {"BeamFlange", {"dialog spin spnNumRowsF down"}, {"dialog spin spnNumColF down"}},
                       {"Column", {"dialog spin spnNumRows down"}, {"dialog spin spnNumCol down"}}}};
const SampleType kBCF{"BCF", "bcf.json", {"COL5", "B5"}, {}, false, "Tarnovell1.TarnovellBCF", true, true,
                      {"dialog choose cboFlAng L 80x8", "dialog check chkUp 1", "dialog check chkDown 1",
                       "dialog choose cboLowAng L 80x8", "dialog spin spnNumRowsW up"},
                      "btnOK",
                      {{"BeamWeb", {"dialog spin spnNumRowsW down", "dialog spin spnNumRowsW down"},
                        {"dialog spin spnNumColW down"}},
                       {"BeamFlange", {"dialog spin spnNumRowsF down"}, {"dialog spin spnNumColF down"}},
                       {"ColumnWeb", {"dialog spin spnNumRowsCW down"}, {"dialog spin spnNumColCW down"}},
                       {"ColumnFlange", {"dialog spin spnNumRowsCF down"}, {"dialog spin spnNumColCF down"}}}};
const SampleType kBBW2{"BBW2", "bbw2.json", {"MB3", "U1", "U2"}, {"U1", "U2", "MB3"}, false,
                       "Tarnovell1.TarnovellBBW2", true, true,
                       {"dialog choose cboFirstProfileType L 90x9", "dialog choose cboSecondProfileType L 90x9",
                        "dialog set txtFirstL1 200", "dialog set txtSecondL1 200", "dialog set txtRowFirst 3"},
                       "btnOK",
                       {{"First", {"dialog set txtRowFirst 2", "dialog set txtRowFirst 1"},
                         {"dialog set txtColFirst 1"}},
                        {"Second", {"dialog set txtRowSecond 1"}, {"dialog set txtColSecond 1"}},
                        {"MainLeft", {"dialog set txtRowMain 1"}, {"dialog set txtColMain 1"}},
                        {"MainRight", {"dialog set txtRowMainR 1"}, {"dialog set txtColMainR 1"}}}};
const SampleType kBCW2{"BCW2", "bcw2.json", {"C2", "B3", "B4"}, {}, true, "Tarnovell1.TarnovellBCW2", true, true,
                       {"dialog choose cmbAngleSide1 L 100x10", "dialog set txtL1AngleSide1 200",
                        "dialog spin spnNumRowsB1 up", "dialog set txtLeftTopWeb1 19", "dialog set txtUpOff1 80",
                        "dialog check chkLeft1 0"},
                       "cmdOK",
                       {{"Beam1Web", {"dialog spin spnNumRowsB1 down", "dialog spin spnNumRowsB1 down"},
                         {"dialog spin spnNumColB1 down"}},
                        {"Beam2Web", {"dialog spin spnNumRowsB2 down", "dialog spin spnNumRowsB2 down"},
                         {"dialog spin spnNumColB2 down"}},
                        {"Beam1Flange", {"dialog spin spnNumRowsF1 down"}, {"dialog spin spnNumColF1 down"}},
                        {"Beam2Flange", {"dialog spin spnNumRowsF2 down"}, {"dialog spin spnNumColF2 down"}},
                        {"Column", {"dialog spin spnNumRows down"}, {"dialog spin spnNumCol down"}},
                        {"ColumnUpper", {"dialog spin spnNumRowsU down"}, {"dialog spin spnNumColU down"}}}};
const SampleType kBCPin{"BCPin", "bcpin.json", {"C1", "B4"}, {}, true, "Tarnovell1.TarnovellBCPin", true, true,
                        {}, "btnOK", {{"EndPlate", {"dialog set txtRows 1"}, {"dialog set txtColMidle"}}}};
const SampleType kHor{"StifAngHor", "stif_ang_hor.json", {"MB", "S4"}, {}, false, "Quistorben1.ConStifAngHor", true,
                      false,
                      {"dialog choose cboTypAng L 80x8", "dialog set txtLenAng 300", "dialog set txtDistColumns 70",
                       "dialog set txtRows 3", "dialog set txtRows 4"},
                      "btnOK",
                      {{"Angle", {},
                        {"dialog spin spnRows down", "dialog spin spnRows down", "dialog spin spnRows down"}}}};
const SampleType kVert{"StifAngVert", "stif_ang_vert.json", {"MB", "S3"}, {}, false, "Quistorben1.ConStifAngVert",
                       true, false,
                       {"dialog choose cboTypAng L 60x6", "dialog set txtLenAng 150", "dialog set txtRows 3"},
                       "btnOK", {{"Angle", {"dialog spin spnRows down", "dialog spin spnRows down"}, {}}}};
const SampleType kFlan{"StifAngFlan", "stif_ang_flan.json", {"MB", "S4"}, {}, false, "Quistorben1.ConStifAngFlan",
                       true, false,
                       {"dialog choose cboTypAng L 60x6", "dialog set txtLenAng 220", "dialog set txtColumns 3"},
                       "btnOK", {{"Web", {}, {"dialog spin spnColumns down", "dialog spin spnColumns down"}}}};
const SampleType kCleBBW{"StifCleBBW", "stifclebbw.json", {"M4", "B5"}, {}, false, "Quistorben1.QuistorbenBBW",
                         true, false,
                         {"dialog set txtRows 3", "dialog set txtDistRows 90 90", "dialog set txtGap 10"}, "btnOK",
                         {{"Cleat", {"dialog spin spnRows down", "dialog spin spnRows down"}, {}}}};
const SampleType kBFCF{"StifAngBFCF", "stif_ang_bfcf.json", {"C2", "T1"}, {}, false, "Quistorben1.ConStifAngBFCF",
                       false, false, {"dialog check chkLowerAng 0"}, "btnOK",
                       {{"Beam", {}, {"dialog set txtFirtsSecondBoltDist"}}}};

}  // namespace connection_types

// A Create of the type through its dialog: the members picked in this order, the command run and `actions` (lines
// ending in a line break) played on its dialog; a modal dialog takes them queued before the command that shows it.
inline std::string createThroughDialog(const SampleType& t, const std::vector<std::string>& members,
                                       const std::string& actions) {
  std::string s;
  for (const std::string& m : members) s += "pick " + m + "\n";
  const std::string create = std::string(t.asynchronous ? "arun " : "run ") + t.progId + "Create\n";
  return t.asynchronous ? s + create + actions : s + actions + create;
}
inline std::string createThroughDialog(const SampleType& t, const std::string& actions) {
  return createThroughDialog(t, {t.members.begin(), t.members.end()}, actions);
}

// Every type, in the order the tables list them.
inline const std::vector<const SampleType*>& allSampleTypes() {
  using namespace connection_types;
  static const std::vector<const SampleType*> all = {&kBBW, &kBCW,  &kBCF,  &kBBW2,   &kBCW2, &kBCPin,
                                                     &kHor, &kVert, &kFlan, &kCleBBW, &kBFCF};
  return all;
}

}  // namespace tqtest
