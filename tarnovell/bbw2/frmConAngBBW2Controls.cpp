// The dialog's controls as a table (name, kind, container, stored caption, initial state), the form built from it,
// and the wiring of every handler the dialog has.
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ComError.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"

namespace tarnovell {

namespace {

using K = common::ControlKind;

// The kinds by the toolkit's names the table below is written in; a combo box the user can only choose from is a
// "ListCombo" here (a combo box of the drop-down list style).
K kindOf(std::string_view kind) {
  // The kinds are compared by exact spelling. "Image" has no test of its own but is what remains
  // at the end, so a kind misspelt in the table would come out as an image and not as an error.
  if (kind == "TextBox") return K::Text;
  if (kind == "ComboBox" || kind == "ListCombo") return K::Combo;
  if (kind == "CheckBox") return K::Check;
  if (kind == "OptionButton") return K::Option;
  if (kind == "SpinButton") return K::Spin;
  if (kind == "CommandButton") return K::Button;
  if (kind == "Label") return K::Label;
  if (kind == "Frame") return K::Frame;
  if (kind == "MultiPage") return K::MultiPage;
  if (kind == "Page") return K::Page;
  return K::Image;
}

// The rows in the order they are added, and the names of those rows that need a further setting
// once the control exists. Each name in the two lists also has its row in rows, because both lists
// are filled while the rows are being added.
struct Tables {
  std::vector<common::ControlRow> rows;
  std::vector<const char*> dropDownLists, locked;
};

// Built once, on the first call, and kept until the program ends, so references to its parts stay
// valid. The accessors below read the same build and therefore agree with each other. A
// container's row stands before the rows that name it as their container; keep that order when
// adding controls.
const Tables& tables() {
  static const Tables built = [] {
    Tables tb;
    std::vector<common::ControlRow>& t = tb.rows;
    // Appends one row and returns a pointer to it so that the caller can adjust it. The pointer
    // holds only until the next row is added, because the vector may then move its elements; the
    // calls below use it within the same statement.
    auto row = [&](const char* name, const char* kind, const char* in, const char* caption = "") {
      t.push_back({name, kindOf(kind), in, caption});
      // kindOf turns "ListCombo" and "ComboBox" into the same kind, so the difference would be
      // lost after this point. The name is kept here for buildControls to set the drop-down list
      // style.
      if (std::string_view(kind) == "ListCombo") tb.dropDownLists.push_back(name);
      return &t.back();
    };
    // Adds plain text boxes without a caption, in the order of the names given.
    auto text = [&](const char* in, std::initializer_list<const char*> names) {
      for (const char* n : names) row(n, "TextBox", in);
    };
    // Pages of the multi-page, in order.
    row("MultiPage1", "MultiPage", "");
    row("Page1", "Page", "MultiPage1", "Clip angles");
    row("Page2", "Page", "MultiPage1", "Fit type");
    row("Page3", "Page", "MultiPage1", "Holes/Bolts first slave beam");
    row("Page4", "Page", "MultiPage1", "Holes/Bolts second slave beam");
    row("Page5", "Page", "MultiPage1", "Holes/Bolts main beam");
    row("Page6", "Page", "MultiPage1", "Welds");

    // Clip angles.
    row("Label7", "Label", "Page1", "Material: ");
    row("cboMaterial", "ListCombo", "Page1");
    row("Label72", "Label", "Page1", "Family");
    row("cboProfileFamily", "ListCombo", "Page1");
    row("cmbProfileFamilyAdd", "CommandButton", "Page1", "...");
    row("Label8", "Label", "Page1", "First");
    row("chkFirstSlaveLeft", "CheckBox", "Page1", "Left");
    row("chkFirstSlaveRight", "CheckBox", "Page1", "Right");
    row("Label9", "Label", "Page1", "Second");
    row("chkSecondSlaveLeft", "CheckBox", "Page1", "Left");
    row("chkSecondSlaveRight", "CheckBox", "Page1", "Right");
    // Adding the row and noting its name in one statement keeps the lock list in step with the
    // table. The lock itself is set in buildControls; the row carries no sign of it.
    tb.locked.push_back(row("txtFirstUpperDistU", "TextBox", "Page1")->name);
    text("Page1", {"txtFirstUpperOffset", "txtFirstAxisOffset", "txtFirstLowerOffset"});
    tb.locked.push_back(row("txtFirstUpperDistL", "TextBox", "Page1")->name);
    tb.locked.push_back(row("txtSecondUpperDistU", "TextBox", "Page1")->name);
    text("Page1", {"txtSecondUpperOffset", "txtSecondAxisOffset", "txtSecondLowerOffset"});
    tb.locked.push_back(row("txtSecondUpperDistL", "TextBox", "Page1")->name);
    row("cboFirstProfileType", "ListCombo", "Page1");
    row("cboSecondProfileType", "ListCombo", "Page1");
    row("Label10", "Label", "Page1", "L1 =");
    row("txtFirstL1", "TextBox", "Page1");
    row("Label11", "Label", "Page1", "L2 =");
    row("txtFirstL2", "TextBox", "Page1");
    row("Label12", "Label", "Page1", "R =");
    row("txtFirstR", "TextBox", "Page1");
    row("Label13", "Label", "Page1", "L1 =");
    row("txtSecondL1", "TextBox", "Page1");
    row("Label14", "Label", "Page1", "L2 =");
    row("txtSecondL2", "TextBox", "Page1");
    row("Label15", "Label", "Page1", "R =");
    row("txtSecondR", "TextBox", "Page1");
    row("btnDatabase", "CommandButton", "Page1", "Database...");
    // Hidden through the returned pointer, so the control exists and can be found by name but does
    // not show at the start.
    row("txtFirstProfileType", "TextBox", "Page1")->visible = false;
    row("Image1", "Image", "Page1");

    // Fit type.
    text("Page2", {"txtFitFirstUp", "txtFitFirstUpWeb", "txtFitFirstUpWebToMain", "txtFitFirstLowWeb",
                   "txtFitFirstLow", "txtFitSecondUp", "txtFitSecondUpWeb", "txtFitSecondUpWebToMain",
                   "txtFitSecondLowWeb", "txtFitSecondLow"});
    row("Image2", "Image", "Page2");

    // The two secondary beams' bolt pages mirror each other.
    struct Side {
      // The names of one bolt page's controls, filled by position. As each member is a string, two
      // names swapped in an initialiser still compile and only put a control in the wrong place or
      // give it the wrong kind, so the order here must match both entries below.
      const char *page, *colLabel, *col, *spnCol, *rowLabel, *rowBox, *spnRow, *holeLabel, *hole;
      const char *colL, *colM, *colR, *rowU, *rowM, *rowD, *upper, *dist;
      const char *frame, *diamLabel, *diam, *gradeLabel, *grade, *settings, *data;
      const char *slotFrame, *slot, *slotLabel, *slotLen, *rotLabel, *rot, *image, *slotImage;
    };
    // The names are written out because they follow no common pattern that a prefix could produce:
    // txtFirstColMidle stands against txtSecondColMiddle, and txtFirstRowDown against
    // txtSecondRowLow. The spelling matters, since controls are later looked up by it.
    const Side sides[] = {
        {"Page3", "Label22", "txtColFirst", "spnFirstSlaveCol", "Label23", "txtRowFirst", "spnFirstSlaveRow",
         "Label24", "txtHoleDiamFirst", "txtFirstColLeft", "txtFirstColMidle", "txtFirstColRight", "txtFirstRowUp",
         "txtFirstRowMiddle", "txtFirstRowDown", "txtUpperEdgeSecond1", "txtFirstDistToLastCol", "fraBolts",
         "lblDiameter", "cboFirstBoltDiam", "lblGrade", "cboFirstGrade", "btnSettingsFirst", "txtFirstBoltData",
         "frSlotFirstBeam", "chkSlotFirstBeam", "lblSlotFirstBeam", "txtSlotFirstBeam", "lblRotateFirstBeam",
         "txtRotateFirstBeam", "Image3", "imgSlotFirstBeam"},
        {"Page4", "Label26", "txtColSecond", "spnSecondSlaveCol", "Label27", "txtRowSecond", "spnSecondSlaveRow",
         "Label25", "txtHoleDiamSecond", "txtSecondColLeft", "txtSecondColMiddle", "txtSecondColRight",
         "txtSecondRowUp", "txtSecondRowMiddle", "txtSecondRowLow", "txtUpperEdgeSecond2", "txtSecondDistToLastCol",
         "Frame3", "Label20", "cboSecondBoltDiam", "Label21", "cboSecondGrade", "btnSettingsSecond",
         "txtSecondBoltData", "frSlotSecBeam", "chkSlotSecBeam", "lblSlotSecBeam", "txtSlotSecBeam",
         "lblRotateSecBeam", "txtRotateSecBeam", "Image4", "imgSlotSecBeam"},
    };
    // Each side gives 31 rows: of its 32 strings only page makes none, being the container of the
    // others or of their frames. A control added here appears on both pages and needs a name in
    // both entries.
    for (const Side& s : sides) {
      row(s.colLabel, "Label", s.page, "Columns");
      row(s.col, "TextBox", s.page);
      row(s.spnCol, "SpinButton", s.page);
      row(s.rowLabel, "Label", s.page, "Rows");
      row(s.rowBox, "TextBox", s.page);
      row(s.spnRow, "SpinButton", s.page);
      row(s.holeLabel, "Label", s.page, "Hole dia.");
      row(s.hole, "TextBox", s.page);
      text(s.page, {s.colL, s.colM, s.colR, s.rowU, s.rowM, s.rowD, s.upper});
      tb.locked.push_back(row(s.dist, "TextBox", s.page)->name);
      row(s.frame, "Frame", s.page, "Bolts");
      row(s.diamLabel, "Label", s.frame, "Bolt diam.");
      // A plain combo box, unlike the grade below: its name does not go into dropDownLists, so
      // buildControls leaves its style alone.
      row(s.diam, "ComboBox", s.frame);
      row(s.gradeLabel, "Label", s.frame, "Grade");
      row(s.grade, "ListCombo", s.frame);
      row(s.settings, "CommandButton", s.frame, "Settings");
      row(s.data, "TextBox", s.frame)->visible = false;
      // Neither this frame nor the box in it has a caption; the word "Slotted" comes from the
      // label beside them.
      row(s.slotFrame, "Frame", s.page);
      row(s.slot, "CheckBox", s.slotFrame);
      row(s.slotLabel, "Label", s.slotFrame, "Slotted");
      row(s.slotLen, "TextBox", s.slotFrame);
      row(s.rotLabel, "Label", s.slotFrame, "Rotation");
      row(s.rot, "TextBox", s.slotFrame);
      // Both pictures lie on the page itself and not in the slot frame. slotClicked passes the
      // pair on together with the slot box.
      row(s.image, "Image", s.page);
      row(s.slotImage, "Image", s.page);
    }

    // Main beam bolts.
    row("Label31", "Label", "Page5", "Columns");
    // The main beam has two sets of lines on one page: this count and txtRowMain go with the
    // fields ending in LC, while txtColMainR and txtRowMainR go with those ending in RC.
    // wireEvents pairs them in that way.
    row("txtColMain", "TextBox", "Page5");
    row("spnMainCol", "SpinButton", "Page5");
    row("Label32", "Label", "Page5", "Rows");
    row("txtRowMain", "TextBox", "Page5");
    row("spnMainRow", "SpinButton", "Page5");
    row("Label34", "Label", "Page5", "Columns");
    row("txtColMainR", "TextBox", "Page5");
    row("spnMainColR", "SpinButton", "Page5");
    row("Label33", "Label", "Page5", "Rows");
    row("txtRowMainR", "TextBox", "Page5");
    row("spnMainRowR", "SpinButton", "Page5");
    row("Label30", "Label", "Page5", "Hole dia.");
    // One hole diameter, and below it one bolt group, serves both sets of lines.
    row("txtHoleDiamMain", "TextBox", "Page5");
    text("Page5", {"txtMainColLeftLC", "txtMainColMidleLC", "txtMainColRightLC", "txtMainColLeftRC",
                   "txtMainColMidleRC", "txtMainColRightRC", "txtMainRowUpLC", "txtMainRowMiddleLC",
                   "txtMainRowLowLC", "txtMainRowUpRC", "txtMainRowMiddleRC", "txtMainRowLowRC",
                   "txtUpperEdgeMainL", "txtUpperEdgeMainR"});
    row("Frame4", "Frame", "Page5", "Bolts");
    row("Label28", "Label", "Frame4", "Bolt diam.");
    row("cboMainBoltDiam", "ComboBox", "Frame4");
    row("Label29", "Label", "Frame4", "Grade");
    row("cboMainGrade", "ListCombo", "Frame4");
    row("btnSettingsMain", "CommandButton", "Frame4", "Settings");
    row("txtMainBoltData", "TextBox", "Frame4")->visible = false;
    // The small m belongs to the name. The rows below give their container in the same spelling,
    // and a change here has to be made there too.
    row("frSlotmainBeam", "Frame", "Page5");
    row("chkSlotMainBeam", "CheckBox", "frSlotmainBeam");
    row("lblSlotMainBeam", "Label", "frSlotmainBeam", "Slotted");
    row("txtSlotMainBeam", "TextBox", "frSlotmainBeam");
    row("txtRotateMainBeam", "TextBox", "frSlotmainBeam");
    row("lblRotateMainBeam", "Label", "frSlotmainBeam", "Rotation");
    row("Image5", "Image", "Page5");
    row("imgSlotMainBeam", "Image", "Page5");

    // Welds.
    row("cboFirstWeldSlave", "ComboBox", "Page6");
    row("txtFirstThWeldSlave", "TextBox", "Page6");
    row("cboSecondWeldSlave", "ComboBox", "Page6");
    row("txtSecondThWeldSlave", "TextBox", "Page6");
    row("Image6", "Image", "Page6");
    row("cboFirstWeldMaster", "ComboBox", "Page6");
    row("txtFirstThWeldMaster", "TextBox", "Page6");
    row("cboSecondWeldMaster", "ComboBox", "Page6");
    row("txtSecondThWeldMaster", "TextBox", "Page6");

    // Right of the pages, top to bottom.
    row("Frame1", "Frame", "", "Site connection");
    // The four options share one frame and so form one group, in which a choice replaces the one
    // before. buildControls selects this one at the start.
    row("optBolted", "OptionButton", "Frame1", "Bolted");
    row("optWeldMain", "OptionButton", "Frame1", "Welded to main beam");
    row("optWeldSlave", "OptionButton", "Frame1", "Welded to slave beam");
    row("optWeld", "OptionButton", "Frame1", "Welded");
    row("frLeng", "Frame", "");
    row("chkLeng", "CheckBox", "frLeng", "Longer leg to main beam");
    // The button shows a single letter, and the label after it carries the wording. The next two
    // buttons are made in the same way.
    row("btnHide", "CommandButton", "", "C");
    row("Label4", "Label", "", "Hide");
    row("btnDefNew", "CommandButton", "", "D");
    row("Label5", "Label", "", "Define new");
    row("btnMatchProp", "CommandButton", "", "M");
    row("Label6", "Label", "", "Match properties");
    row("btnApply", "CommandButton", "", "Apply");
    row("btnOK", "CommandButton", "", "OK");
    row("btnClose", "CommandButton", "", "Close");
    row("btnHelp", "CommandButton", "", "Help");

    // The template row, driven by the host's template service.
    row("SaveAsTmpl_btn", "CommandButton", "", "Save as template");
    // Built as a label, whatever its name ends in, so a lookup must ask for forms::Label.
    // wireEvents attaches no handler to the controls of this template row.
    row("UseTmpl_chk", "Label", "", "Use template");
    row("Tmpl_cbo", "ComboBox", "");
    row("DB_btn", "CommandButton", "", "...");
    return tb;
  }();
  return built;
}

}  // namespace

// The first call to this or either of the next two functions builds the tables.
common::ControlTable bbw2ControlTable() { return tables().rows; }
const std::vector<const char*>& bbw2DropDownLists() { return tables().dropDownLists; }
const std::vector<const char*>& bbw2LockedFields() { return tables().locked; }

// The order matters: wireEvents goes through the control pointers that buildControls fills in.
frmConAngBBW2::frmConAngBBW2() : ConnectionDialog("frmConAngBBW2") {
  setCaption("Connection - Clip angles - Beam/Beam web - double sided");
  buildControls();
  wireEvents();
}

frmConAngBBW2::~frmConAngBBW2() = default;

// Creates the controls from the table through the base class, then applies the settings the rows
// cannot carry, and last fills the member pointers. The lookups by name need the controls to
// exist, so the base call must stay first. Selecting optBolted here, before wireEvents has run,
// means that no handler of this dialog answers it.
void frmConAngBBW2::buildControls() {
  ConnectionDialog::buildControls(bbw2ControlTable());
  for (const char* name : bbw2DropDownLists()) control<forms::ComboBox>(name).setStyle(forms::fmStyleDropDownList);
  for (const char* name : bbw2LockedFields()) control<forms::TextBox>(name).setLocked(true);
  MultiPage1 = &control<forms::MultiPage>("MultiPage1");
// The # turns the member's name into the control's name: BBW2_FIND_TEXTBOX(txtFirstL1) becomes
// txtFirstL1 = &control<forms::TextBox>("txtFirstL1"). Member and table row must therefore be
// spelt alike, and the row's kind must fit the type asked for. The pointers only refer to the
// controls and do not own them.
#define BBW2_FIND_TEXTBOX(n) n = &control<forms::TextBox>(#n);
#define BBW2_FIND_COMBO(n) n = &control<forms::ComboBox>(#n);
#define BBW2_FIND_CHECK(n) n = &control<forms::CheckBox>(#n);
#define BBW2_FIND_OPTION(n) n = &control<forms::OptionButton>(#n);
#define BBW2_FIND_SPIN(n) n = &control<forms::SpinButton>(#n);
#define BBW2_FIND_BUTTON(n) n = &control<forms::CommandButton>(#n);
#define BBW2_FIND_LABEL(n) n = &control<forms::Label>(#n);
#define BBW2_FIND_FRAME(n) n = &control<forms::Frame>(#n);
#define BBW2_FIND_IMAGE(n) n = &control<forms::Image>(#n);
  // Each list applies the macro it is given to its names, so a control added to a list needs a row
  // in the table as well.
  BBW2_TEXTBOXES(BBW2_FIND_TEXTBOX)
  BBW2_COMBOS(BBW2_FIND_COMBO)
  BBW2_CHECKS(BBW2_FIND_CHECK)
  BBW2_OPTIONS(BBW2_FIND_OPTION)
  BBW2_SPINS(BBW2_FIND_SPIN)
  BBW2_BUTTONS(BBW2_FIND_BUTTON)
  BBW2_LABELS(BBW2_FIND_LABEL)
  BBW2_FRAMES(BBW2_FIND_FRAME)
  BBW2_IMAGES(BBW2_FIND_IMAGE)
  // "Bolted" is the option selected in the stored form.
  optBolted->setSelected(true);
}

// Runs once the member pointers are filled. The handlers keep a bare pointer to the dialog, so
// they must not be called after it is gone.
void frmConAngBBW2::wireEvents() {
  using F = frmConAngBBW2;
  // Sets an event's handler by assignment. Where a second reaction has to run beside the first,
  // subscribe is used further down, so do not turn those calls into on().
  auto on = [this](forms::Event<>& ev, std::function<void()> f) { ev = std::move(f); };
  // Binds a member function without arguments to this dialog. Handlers that need a beam or line
  // number are written as lambdas instead.
  auto m = [this](void (F::*h)()) { return [this, h] { (this->*h)(); }; };
  on(btnApply->Click, m(&F::btnApply_Click));
  on(btnOK->Click, m(&F::btnOK_Click));
  on(btnClose->Click, m(&F::btnClose_Click));
  on(btnDefNew->Click, m(&F::btnDefNew_Click));
  on(btnMatchProp->Click, m(&F::btnMatchProp_Click));
  on(btnHide->Click, m(&F::btnHide_Click));
  on(btnHelp->Click, m(&F::btnHelp_Click));
  on(btnDatabase->Click, m(&F::btnDatabase_Click));
  on(btnSettingsFirst->Click, m(&F::btnSettingsFirst_Click));
  on(btnSettingsSecond->Click, m(&F::btnSettingsSecond_Click));
  on(btnSettingsMain->Click, m(&F::btnSettingsMain_Click));
  on(cmbProfileFamilyAdd->Click, m(&F::cmbProfileFamilyAdd_Click));

  on(chkFirstSlaveLeft->Click, m(&F::chkFirstSlaveLeft_Click));
  on(chkFirstSlaveRight->Click, m(&F::chkFirstSlaveRight_Click));
  on(chkSecondSlaveLeft->Click, m(&F::chkSecondSlaveLeft_Click));
  on(chkSecondSlaveRight->Click, m(&F::chkSecondSlaveRight_Click));
  on(optBolted->Click, m(&F::optBolted_Click));
  on(optWeldMain->Click, m(&F::optWeldMain_Click));
  on(optWeldSlave->Click, m(&F::optWeldSlave_Click));
  on(optWeld->Click, m(&F::optWeld_Click));
  // These three stay ahead of the loop below, which subscribes holeEdited to the same Click events
  // and counts on running after them.
  on(chkSlotFirstBeam->Click, m(&F::chkSlotFirstBeam_Click));
  on(chkSlotSecBeam->Click, m(&F::chkSlotSecBeam_Click));
  on(chkSlotMainBeam->Click, m(&F::chkSlotMainBeam_Click));
  on(chkLeng->Click, m(&F::chkLeng_Click));

  on(cboFirstProfileType->Change, m(&F::cboFirstProfileType_Change));
  on(cboSecondProfileType->Change, m(&F::cboSecondProfileType_Change));
  on(txtFirstL1->Change, m(&F::txtFirstL1_Change));
  on(txtSecondL1->Change, m(&F::txtSecondL1_Change));
  on(txtFirstL2->Change, m(&F::txtFirstL2_Change));
  on(txtSecondL2->Change, m(&F::txtSecondL2_Change));
  on(txtFirstR->Change, [this] { bendEdited(1); });
  on(txtSecondR->Change, [this] { bendEdited(2); });

  // The numbers are those of BBW2_BOLT_GROUP, with 3 for the main beam. The lambdas copy beam, as
  // the loop variable is gone when they run.
  for (int beam = 1; beam <= 3; ++beam) {
    forms::ComboBox* diam = beam == 1 ? cboFirstBoltDiam : beam == 2 ? cboSecondBoltDiam : cboMainBoltDiam;
    forms::ComboBox* grade = beam == 1 ? cboFirstGrade : beam == 2 ? cboSecondGrade : cboMainGrade;
    // Change follows the text as it alters and puts the hole in step with the bolt. The
    // AfterUpdate below comes when the entry is finished, so the columns are moved once: typing 20
    // gives a Change for 2 and another for 20, but one AfterUpdate.
    on(diam->Change, [this, beam] { boltDiameterChanged(beam); });
    on(grade->Change, [this, beam] { gradeChanged(beam); });
    on(diam->AfterUpdate, [this, beam] { holeEdited(beam); });
    // A hole typed is taken as typed before the columns follow it; a bolt chosen has written its own.
    on((beam == 1 ? txtHoleDiamFirst : beam == 2 ? txtHoleDiamSecond : txtHoleDiamMain)->AfterUpdate, [this, beam] {
      // columnHole takes the hole from this parameter and not from the text box, so the typed
      // value has to be in it before the columns are worked out. Without a connection there is no
      // parameter to write, and only holeEdited is called.
      if (Conn)
        (beam == 1 ? Conn->cttxtHoleDiamFirst : beam == 2 ? Conn->cttxtHoleDiamSecond : Conn->cttxtHoleDiamMain)
            ->FromControl(true);
      holeEdited(beam);
    });
    // A slot reaches further from its bolt than its hole: the columns follow a slot box, a slot's length or its turn
    // as they follow a hole typed (after the pictures and fields the box switches).
    (beam == 1 ? chkSlotFirstBeam : beam == 2 ? chkSlotSecBeam : chkSlotMainBeam)->Click.subscribe([this, beam] {
      holeEdited(beam);
    });
    // Slot length and rotation need no parameter written first, since columnHole reads both from
    // the text of these boxes.
    for (forms::TextBox* field : {beam == 1 ? txtSlotFirstBeam : beam == 2 ? txtSlotSecBeam : txtSlotMainBeam,
                                  beam == 1 ? txtRotateFirstBeam : beam == 2 ? txtRotateSecBeam : txtRotateMainBeam})
      field->AfterUpdate.subscribe([this, beam] { holeEdited(beam); });
  }

  // Only the two secondary beams have offsets and an end gap, so the count stops at 2 here.
  for (int beam = 1; beam <= 2; ++beam) {
    on((beam == 1 ? txtFirstUpperOffset : txtSecondUpperOffset)->Change, [this, beam] { upperOffsetChanged(beam); });
    on((beam == 1 ? txtFirstAxisOffset : txtSecondAxisOffset)->Change, [this, beam] { axisOffsetChanged(beam); });
    on((beam == 1 ? txtFirstLowerOffset : txtSecondLowerOffset)->Change, [this, beam] { lowerOffsetChanged(beam); });
    // This box gets two handlers. The distance to the last column is recounted at each change,
    // even half-way through a number, while the holes are moved only by the AfterUpdate below.
    on((beam == 1 ? txtFitFirstUpWebToMain : txtFitSecondUpWebToMain)->Change,
       [this, beam] { RecountDistToLastCol(beam); });
    // The secondary's end moved against the columns proposed on its leg: once the gap is typed, they follow it, as
    // they follow a new section.
    on((beam == 1 ? txtFitFirstUpWebToMain : txtFitSecondUpWebToMain)->AfterUpdate,
       [this, beam] { holesClearOfSlaveEnd(beam); });
  }

  // The eight bolt lines: count, spin, both edges, list, upper edge of the row lines, the edge memory.
  struct Wiring {
    // The controls of one bolt line, needed only while the handlers are attached. The five text
    // boxes have one type and are filled by position, so a swap would compile and attach the wrong
    // handler.
    Line line;
    forms::TextBox *count, *first, *list, *second, *upper;
    forms::SpinButton* spin;
  };
  // In a column line first and second are the left and right edges, in a row line the upper and
  // lower ones. Column lines have no upper edge field and hold nullptr there. Note that
  // txtUpperEdgeSecond1 belongs to FirstRow and txtUpperEdgeSecond2 to SecondRow.
  const Wiring lines[] = {
      {Line::FirstCol, txtColFirst, txtFirstColLeft, txtFirstColMidle, txtFirstColRight, nullptr, spnFirstSlaveCol},
      {Line::SecondCol, txtColSecond, txtSecondColLeft, txtSecondColMiddle, txtSecondColRight, nullptr,
       spnSecondSlaveCol},
      {Line::FirstRow, txtRowFirst, txtFirstRowUp, txtFirstRowMiddle, txtFirstRowDown, txtUpperEdgeSecond1,
       spnFirstSlaveRow},
      {Line::SecondRow, txtRowSecond, txtSecondRowUp, txtSecondRowMiddle, txtSecondRowLow, txtUpperEdgeSecond2,
       spnSecondSlaveRow},
      {Line::MainColL, txtColMain, txtMainColLeftLC, txtMainColMidleLC, txtMainColRightLC, nullptr, spnMainCol},
      {Line::MainColR, txtColMainR, txtMainColLeftRC, txtMainColMidleRC, txtMainColRightRC, nullptr, spnMainColR},
      {Line::MainRowL, txtRowMain, txtMainRowUpLC, txtMainRowMiddleLC, txtMainRowLowLC, txtUpperEdgeMainL,
       spnMainRow},
      {Line::MainRowR, txtRowMainR, txtMainRowUpRC, txtMainRowMiddleRC, txtMainRowLowRC, txtUpperEdgeMainR,
       spnMainRowR},
  };
  for (const Wiring& w : lines) {
    // Copied so that the lambdas hold the value; the lines array ends with this function, and a
    // reference into it would dangle.
    const Line l = w.line;
    on(w.count->Change, [this, l] { countChanged(l); });
    // The sign is the direction: +1 for the upper arrow, -1 for the lower.
    on(w.spin->SpinUp, [this, l] { spin(l, +1); });
    on(w.spin->SpinDown, [this, l] { spin(l, -1); });
    on(w.first->Change, [this, l] { firstEdgeChanged(l); });
    on(w.list->Change, [this, l] { middleChanged(l); });
    on(w.second->Change, [this, l] { secondEdgeChanged(l); });
    // Null for the four column lines.
    if (w.upper) on(w.upper->Change, [this, l] { upperEdgeChanged(l); });
    // A key reports which edge the user is working on, 1 for the first and 2 for the second,
    // before the text changes. Change alone cannot tell this, as it also comes when code writes
    // the field. The arguments are not looked at, so an arrow key or Tab counts as well. KeyDown
    // passes arguments, so it is assigned directly and not through on().
    w.first->KeyDown = [this, l](int16_t&, int16_t) { edgeKeyed(l, 1); };
    w.second->KeyDown = [this, l](int16_t&, int16_t) { edgeKeyed(l, 2); };
    // A line without such a memory gives null and is passed over here. The spin button is watched
    // along with the boxes, so that a count changed by its arrows is noticed too.
    if (common::TypedFields* typed = columnFields(l)) {
      for (forms::TextBox* box : {w.count, w.first, w.list, w.second}) typed->watch(*box);
      typed->watch(*w.spin);
    }
    if (l == Line::MainColL || l == Line::MainRowL || l == Line::MainColR || l == Line::MainRowR) {
      // One object serves a whole side of the main beam: MainColL and MainRowL share index 0,
      // MainColR and MainRowR index 1. Typing in txtMainRowUpLC therefore also marks the left
      // columns as typed. btnMatchProp_Click sets both sides as typed after a match.
      common::TypedFields& typed = mainLinesTyped_[l == Line::MainColL || l == Line::MainRowL ? 0 : 1];
      // The upper edge is watched as well, which the column memory above leaves out; it is null
      // for MainColL and MainColR, hence the test.
      for (forms::TextBox* box : {w.count, w.first, w.list, w.second, w.upper})
        if (box) typed.watch(*box);
      typed.watch(*w.spin);
    }
  }
}

}  // namespace tarnovell
