// The dialog object: its controls (made from the control table, frmConAngBCWControls.cpp), its handlers' wiring and
// its life cycle (creation, activation, layout, closing, end).
#include "tarnovell/bcw/frmConAngBCW.h"

#include "common/dialog/BoltLine.h"
#include "common/frmTimer.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

using com::checked;

// The controls have to exist before the events are wired: the control pointers in the header have
// no initial value, and wireEvents dereferences them at once. No connection is needed yet. The
// bolt-line handlers test Conn and return while it is null.
frmConAngBCW::frmConAngBCW() : ColumnCleatForm("frmConAngBCW") {
  setCaption("Connection - Clip angles - Beam/Column web");
  buildControls();
  wireEvents();
}

frmConAngBCW::~frmConAngBCW() = default;

// Creates every control from the table first, then looks each one up by name and keeps a typed
// pointer to it. The controls wired below but not fetched here, such as btnMatchProp, chkLeng and
// the four cleat boxes, are not members of this class, so the base has to hold them before
// wireEvents runs.
void frmConAngBCW::buildControls() {
  ConnectionDialog::buildControls(controlTable());
  takeSharedControls();

// The member's own name is turned into the lookup string, so member and control table must spell
// it alike; renaming one means renaming the other.
#define TQ_BCW_CONTROL(type, name) name = &control<forms::type>(#name)
  TQ_BCW_CONTROL(CommandButton, btnSettingsB);
  TQ_BCW_CONTROL(CommandButton, btnSettings);
  TQ_BCW_CONTROL(CommandButton, btnSettingsF);
  TQ_BCW_CONTROL(ComboBox, cboTypAng);
  TQ_BCW_CONTROL(ComboBox, cboTypAngU);
  TQ_BCW_CONTROL(ComboBox, cboBoltDiamB);
  TQ_BCW_CONTROL(ComboBox, cboGradeB);
  TQ_BCW_CONTROL(ComboBox, cboBoltDiamF);
  TQ_BCW_CONTROL(ComboBox, cboGradeF);
  TQ_BCW_CONTROL(ComboBox, cboBoltDiam);
  TQ_BCW_CONTROL(ComboBox, cboGrade);
  TQ_BCW_CONTROL(ComboBox, cboWeldBeam);
  TQ_BCW_CONTROL(ComboBox, cboWeldCol);
  TQ_BCW_CONTROL(ComboBox, cboWeldBeamU);
  TQ_BCW_CONTROL(ComboBox, cboWeldColU);
  TQ_BCW_CONTROL(Frame, Frame1);
  TQ_BCW_CONTROL(Frame, frLeng);
  TQ_BCW_CONTROL(OptionButton, optBolted);
  TQ_BCW_CONTROL(OptionButton, optWeldCol);
  TQ_BCW_CONTROL(OptionButton, optWeldBeam);
  TQ_BCW_CONTROL(OptionButton, optWelded);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamWeb);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamFlange);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamColF);
  TQ_BCW_CONTROL(CheckBox, chkSlotBeamColW);
  TQ_BCW_CONTROL(Label, Label14);
  TQ_BCW_CONTROL(Label, Label25);
  TQ_BCW_CONTROL(Label, Label26);
  TQ_BCW_CONTROL(Label, Label27);
  TQ_BCW_CONTROL(Label, Label31);
  TQ_BCW_CONTROL(Label, Label32);
  // Here each name is written out beside its pointer, so the two halves of a pair must be kept
  // equal by hand: a wrong string still compiles and ties the member to another field.
  for (auto [ptr, name] : std::initializer_list<std::pair<forms::TextBox**, const char*>>{
           {&txtLenAng, "txtLenAng"},           {&txtLen2Ang, "txtLen2Ang"},
           {&txtRAng, "txtRAng"},               {&txtUpOff, "txtUpOff"},
           {&txtLowOff, "txtLowOff"},           {&txtDistAxes, "txtDistAxes"},
           {&txtGapProf, "txtGapProf"},         {&txtLenAngU, "txtLenAngU"},
           {&txtLen2AngU, "txtLen2AngU"},       {&txtRAngU, "txtRAngU"},
           {&txtGap1, "txtGap1"},               {&txtGap2, "txtGap2"},
           {&txtGap3, "txtGap3"},               {&txtGap4, "txtGap4"},
           {&txtGap5, "txtGap5"},               {&txtBColEdgeL, "txtBColEdgeL"},
           {&txtBDistCol, "txtBDistCol"},       {&txtBColEdgeR, "txtBColEdgeR"},
           {&txtColEdgePr, "txtColEdgePr"},     {&txtBRowT, "txtBRowT"},
           {&txtBDistRows, "txtBDistRows"},     {&txtBRowB, "txtBRowB"},
           {&txtNumRowsB, "txtNumRowsB"},       {&txtNumColB, "txtNumColB"},
           {&txtHoleDiamB, "txtHoleDiamB"},     {&txtBoltDataB, "txtBoltDataB"},
           {&txtBWUE, "txtBWUE"},               {&txtSlotBeamWeb, "txtSlotBeamWeb"},
           {&txtRotateBeamWeb, "txtRotateBeamWeb"}, {&txtColEdgeLF, "txtColEdgeLF"},
           {&txtDistColMF, "txtDistColMF"},     {&txtColEdgeRF, "txtColEdgeRF"},
           {&txtNumColF, "txtNumColF"},         {&txtNumRowsF, "txtNumRowsF"},
           {&txtHoleDiamF, "txtHoleDiamF"},     {&txtRowEdgeTF, "txtRowEdgeTF"},
           {&txtDistRowsF, "txtDistRowsF"},     {&txtRowEdgeBF, "txtRowEdgeBF"},
           {&txtColEdgePrF, "txtColEdgePrF"},   {&txtBoltDataF, "txtBoltDataF"},
           {&txtBFUE, "txtBFUE"},               {&txtSlotBeamFlange, "txtSlotBeamFlange"},
           {&txtRotateBeamFlange, "txtRotateBeamFlange"}, {&txtColEdgeL, "txtColEdgeL"},
           {&txtDistColM, "txtDistColM"},       {&txtColEdgeR, "txtColEdgeR"},
           {&txtRowEdgeT, "txtRowEdgeT"},       {&txtDistRows, "txtDistRows"},
           {&txtRowEdgeB, "txtRowEdgeB"},       {&txtNumRows, "txtNumRows"},
           {&txtNumCol, "txtNumCol"},           {&txtHoleDiam, "txtHoleDiam"},
           {&txtBoltDataC, "txtBoltDataC"},     {&txtColEdgeLU, "txtColEdgeLU"},
           {&txtColEdgeMU, "txtColEdgeMU"},     {&txtColEdgeRU, "txtColEdgeRU"},
           {&txtRowEdgeTU, "txtRowEdgeTU"},     {&txtDistRowsU, "txtDistRowsU"},
           {&txtRowEdgeBU, "txtRowEdgeBU"},     {&txtNumColU, "txtNumColU"},
           {&txtNumRowsU, "txtNumRowsU"},       {&txtHoleDiamU, "txtHoleDiamU"},
           {&txtColumnUpUE, "txtColumnUpUE"},   {&txtColumnLeftUE, "txtColumnLeftUE"},
           {&txtSlotBeamColF, "txtSlotBeamColF"}, {&txtRotateBeamColF, "txtRotateBeamColF"},
           {&txtSlotBeamColW, "txtSlotBeamColW"}, {&txtRotateBeamColW, "txtRotateBeamColW"},
           {&txtThWeldBeam, "txtThWeldBeam"},   {&txtThWeldCol, "txtThWeldCol"},
           {&txtThWeldBeamU, "txtThWeldBeamU"}, {&txtThWeldColU, "txtThWeldColU"}})
    *ptr = &control<forms::TextBox>(name);
  for (auto [ptr, name] : std::initializer_list<std::pair<forms::SpinButton**, const char*>>{
           {&spnNumRowsB, "spnNumRowsB"}, {&spnNumColB, "spnNumColB"}, {&spnHoleDiamB, "spnHoleDiamB"},
           {&spnNumColF, "spnNumColF"},   {&spnNumRowsF, "spnNumRowsF"}, {&spnHoleDiamF, "spnHoleDiamF"},
           {&spnNumRows, "spnNumRows"},   {&spnNumCol, "spnNumCol"},     {&spnHoleDiam, "spnHoleDiam"},
           {&spnNumColU, "spnNumColU"},   {&spnNumRowsU, "spnNumRowsU"}, {&spnHoleDiamU, "spnHoleDiamU"}})
    *ptr = &control<forms::SpinButton>(name);
  for (auto [ptr, name] : std::initializer_list<std::pair<forms::Image**, const char*>>{
           {&Image4, "Image4"}, {&imgSlotBeamWeb, "imgSlotBeamWeb"}, {&Image7, "Image7"},
           {&imgSlotBeamFlange, "imgSlotBeamFlange"}, {&Image5, "Image5"}, {&imgSlotBeamCol, "imgSlotBeamCol"}})
    *ptr = &control<forms::Image>(name);
#undef TQ_BCW_CONTROL
  txtBoltDataB->setVisible(false);
  txtBoltDataF->setVisible(false);
  txtBoltDataC->setVisible(false);
}

// Connects the controls to their handlers once, for the life of the dialog. Handlers added with
// subscribe run after the one connected first, so the order of the blocks matters for the slot
// boxes. The lambdas hold `this` and copies of small values, as the local tables they are built
// from are gone when an event arrives.
void frmConAngBCW::wireEvents() {
  on(btnMatchProp->Click, &frmConAngBCW::btnMatchProp_Click);
  on(btnSettingsB->Click, &frmConAngBCW::btnSettingsB_Click);
  on(btnSettings->Click, &frmConAngBCW::btnSettings_Click);
  on(btnSettingsF->Click, &frmConAngBCW::btnSettingsF_Click);

  on(cboTypAng->Change, &frmConAngBCW::cboTypAng_change);
  on(cboTypAngU->Change, &frmConAngBCW::cboTypAngU_Change);
  on(chkLeng->Click, &frmConAngBCW::chkLeng_Click);
  on(txtLen2Ang->Change, &frmConAngBCW::txtLen2Ang_Change);
  on(txtRAng->Change, &frmConAngBCW::txtRAng_Change);
  on(txtLen2AngU->Change, &frmConAngBCW::txtLen2AngU_Change);
  on(txtRAngU->Change, &frmConAngBCW::txtRAngU_Change);

  on(cboBoltDiam->Change, &frmConAngBCW::cboBoltDiam_Change);
  on(cboBoltDiamB->Change, &frmConAngBCW::cboBoltDiamB_Change);
  on(cboBoltDiamF->Change, &frmConAngBCW::cboBoltDiamF_Change);
  on(cboGrade->Change, &frmConAngBCW::cboGrade_Change);
  on(cboGradeB->Change, &frmConAngBCW::cboGradeB_Change);
  on(cboGradeF->Change, &frmConAngBCW::cboGradeF_Change);

  on(chkLeft->Click, &frmConAngBCW::chkLeft_Click);
  on(chkRight->Click, &frmConAngBCW::chkRight_Click);
  on(chkUp->Click, &frmConAngBCW::chkUp_Click);
  on(chkDown->Click, &frmConAngBCW::chkDown_Click);
  on(optBolted->Click, &frmConAngBCW::optBolted_Click);
  on(optWeldCol->Click, &frmConAngBCW::optWeldCol_Click);
  on(optWeldBeam->Click, &frmConAngBCW::optWeldBeam_Click);
  on(optWelded->Click, &frmConAngBCW::optWelded_Click);
  on(chkSlotBeamWeb->Click, &frmConAngBCW::chkSlotBeamWeb_Click);
  on(chkSlotBeamFlange->Click, &frmConAngBCW::chkSlotBeamFlange_Click);
  on(chkSlotBeamColF->Click, &frmConAngBCW::chkSlotBeamColF_Click);
  on(chkSlotBeamColW->Click, &frmConAngBCW::chkSlotBeamColW_Click);

  on(txtDistAxes->Change, &frmConAngBCW::txtDistAxes_Change);
  on(txtUpOff->Change, &frmConAngBCW::txtUpOff_Change);
  on(txtLowOff->Change, &frmConAngBCW::txtLowOff_Change);
  on(txtLenAng->Change, &frmConAngBCW::txtLenAng_Change);
  on(txtLenAngU->Change, &frmConAngBCW::txtLenAngU_Change);
  // These four fields are linked both ways with a bolt edge: editing the edge writes the position
  // through webPositionLink or flangePositionLink, and that write raises Change here again. The
  // links hold UELock during the write to mark it as the program's own.
  on(txtBWUE->Change, &frmConAngBCW::txtBWUE_Change);
  on(txtColumnLeftUE->Change, &frmConAngBCW::txtColumnLeftUE_Change);
  on(txtBFUE->Change, &frmConAngBCW::txtBFUE_Change);
  on(txtColumnUpUE->Change, &frmConAngBCW::txtColumnUpUE_Change);
  // Both gaps are taken off a first column edge to give the distance from the beam's end: with an
  // edge of 50 and a gap of 12, beamEndDistance writes 38. They also set how near the heel a hole
  // may stand in holesClearOfHeels.
  on(txtGapProf->AfterUpdate, &frmConAngBCW::txtGapProf_AfterUpdate);
  on(txtGap3->AfterUpdate, &frmConAngBCW::txtGap3_AfterUpdate);
  // A hole typed is taken as typed before the columns follow it; a bolt chosen has written its own.
  const std::pair<forms::TextBox*, forms::ComboBox*> holeControls[] = {
      {txtHoleDiam, cboBoltDiam}, {txtHoleDiamB, cboBoltDiamB}, {txtHoleDiamF, cboBoltDiamF}};
  // 0 is the column's hole set, 1 the beam web's, 2 the beam flange's, in the order of
  // holeControls and as holeEdited expects. Only the text box marks its value as input; the combo
  // box goes straight to holeEdited. Without a connection the mark is skipped.
  for (int which = 0; which < 3; ++which) {
    holeControls[which].first->AfterUpdate = [this, which] {
      if (Conn)
        (which == 0 ? Conn->ctHoleDiam : which == 1 ? Conn->ctHoleDiamB : Conn->cttxtHoleDiamF)->InputFlag(true);
      holeEdited(which);
    };
    holeControls[which].second->AfterUpdate = [this, which] { holeEdited(which); };
  }
  // A slot switched or its length or turn typed reaches further from its bolt: the columns follow it as they follow a
  // hole typed (after the pictures and fields the box switches).
  struct SlotControls {
    forms::CheckBox* box;
    forms::TextBox *length, *rotation;
    int which;  // the hole set, as holeEdited takes it
  };
  // Both slot boxes on the column pass 0, because the web and the flange cleats' legs there are
  // cut with the same hole, ctHoleDiam (see acrossLegHole). The legs on the beam have a hole
  // diameter each, hence 1 and 2.
  const SlotControls slotControls[] = {{chkSlotBeamColW, txtSlotBeamColW, txtRotateBeamColW, 0},
                                       {chkSlotBeamColF, txtSlotBeamColF, txtRotateBeamColF, 0},
                                       {chkSlotBeamWeb, txtSlotBeamWeb, txtRotateBeamWeb, 1},
                                       {chkSlotBeamFlange, txtSlotBeamFlange, txtRotateBeamFlange, 2}};
  for (const SlotControls& s : slotControls) {
    // Added to the click handler wired above, not put in its place: ticking chkSlotBeamFlange runs
    // chkSlotBeamFlange_Click and then holeEdited(2).
    s.box->Click.subscribe([this, which = s.which] { holeEdited(which); });
    for (forms::TextBox* field : {s.length, s.rotation})
      field->AfterUpdate.subscribe([this, which = s.which] { holeEdited(which); });
  }

  // The eight bolt lines: count, list, two edges and the count's spin button each.
  struct LineControls {
    Line line;
    forms::TextBox *count, *first, *list, *second;
    forms::SpinButton* spin;
  };
  // Each row must name the same controls and the same line as lineSpec does, since the handlers
  // receive only the Line and find the bound values again through it.
  const LineControls lines[] = {
      {Line::ColumnRows, txtNumRows, txtRowEdgeT, txtDistRows, txtRowEdgeB, spnNumRows},
      {Line::ColumnCols, txtNumCol, txtColEdgeL, txtDistColM, txtColEdgeR, spnNumCol},
      {Line::BeamRows, txtNumRowsB, txtBRowT, txtBDistRows, txtBRowB, spnNumRowsB},
      {Line::BeamCols, txtNumColB, txtBColEdgeL, txtBDistCol, txtBColEdgeR, spnNumColB},
      {Line::FRows, txtNumRowsF, txtRowEdgeTF, txtDistRowsF, txtRowEdgeBF, spnNumRowsF},
      {Line::FCols, txtNumColF, txtColEdgeLF, txtDistColMF, txtColEdgeRF, spnNumColF},
      {Line::URows, txtNumRowsU, txtRowEdgeTU, txtDistRowsU, txtRowEdgeBU, spnNumRowsU},
      {Line::UCols, txtNumColU, txtColEdgeLU, txtColEdgeMU, txtColEdgeRU, spnNumColU},
  };
  for (const LineControls& l : lines) {
    // Copied out of the table, because the handlers below outlive both `l` and `lines`.
    const Line line = l.line;
    // The four fields of a line depend on each other: the count reshapes the list, the list sets
    // the count and the edges, and an edge sets the opposite one. On a length of 150 with spacings
    // adding up to 90, an unmarked line gets edges of 30 and 30; typing 40 into the first makes
    // the second 150 - 40 - 90 = 20.
    l.count->Change = [this, line] { countChanged(line); };
    l.list->Change = [this, line] { listChanged(line); };
    l.first->Change = [this, line] { edgeChanged(line, true); };
    l.second->Change = [this, line] { edgeChanged(line, false); };
    // A spin button only changes the text of the count box; the line then follows through
    // countChanged as if the count had been typed.
    l.spin->SpinUp = [this, line] { spinCount(line, +1); };
    l.spin->SpinDown = [this, line] { spinCount(line, -1); };
    // Index 0 is the web cleats' columns on the column, 1 those on the beam, as usersLine reads
    // them. The edges and the list are watched but not the count, so a changed count alone does
    // not make the line the user's through this record.
    if (l.line == Line::ColumnCols || l.line == Line::BeamCols)
      for (forms::TextBox* typed : {l.first, l.list, l.second})
        webColumnsTyped_[l.line == Line::ColumnCols ? 0 : 1].watch(*typed);
    // This must be the same variable that lineSpec gives as the line's marker. It holds 1 when the
    // first edge was typed last, 2 for the second and 0 for neither, and listChanged keeps the
    // marked edge: on a length of 150 with the first edge typed as 40, a list that grows from 90
    // to 100 takes the second edge from 20 to 10.
    int16_t& memory = line == Line::ColumnRows ? LC
                      : line == Line::ColumnCols ? LD
                      : line == Line::BeamRows   ? LB
                      : line == Line::BeamCols   ? LA
                      : line == Line::FRows      ? KeyedEdgeF[0]
                      : line == Line::FCols      ? KeyedEdgeF[1]
                      : line == Line::URows      ? KeyedEdgeU[0]
                                                 : KeyedEdgeU[1];
    common::rememberTypedEdge(*l.first, memory, 1);
    common::rememberTypedEdge(*l.second, memory, 2);
  }
  // The distances from the beam's edges stand for the edges they set.
  common::rememberTypedEdge(*txtColumnLeftUE, LC, 1);
  common::rememberTypedEdge(*txtBWUE, LB, 1);
  common::rememberTypedEdge(*txtBFUE, KeyedEdgeF[0], 1);
  // Marked 2, unlike the three above, because this position is measured from the second column
  // edge of group U.
  common::rememberTypedEdge(*txtColumnUpUE, KeyedEdgeU[1], 2);
  // One step adds or takes 1 in the text as shown, so 18 becomes 19, with no limit in either
  // direction.
  spnHoleDiam->SpinUp = [this] { spinHole(*txtHoleDiam, +1); };
  spnHoleDiam->SpinDown = [this] { spinHole(*txtHoleDiam, -1); };
  spnHoleDiamB->SpinUp = [this] { spinHole(*txtHoleDiamB, +1); };
  spnHoleDiamB->SpinDown = [this] { spinHole(*txtHoleDiamB, -1); };
  // spnHoleDiamF and spnHoleDiamU stay inert: nothing in the connection reads group U's hole field, and group F's
  // hole diameter follows its bolt diameter.
}

// The state is passed as a plain on or off, so the line rules check eventsOn() before they switch
// events off; only then is switching them on again at the end the state they found. Without a
// switch object the call does nothing.
void frmConAngBCW::setEvents(bool on) {
  if (EventSwitch) EventSwitch->EventsEnabled(on);
}

// CanUpdate is opened after the base has finished, because while it is false an edge of a column
// or beam-web line no longer moves the opposite edge.
void frmConAngBCW::UserForm_Initialize() {
  ColumnCleatForm::UserForm_Initialize();
  CanUpdate = true;
}

// Brings the dialog into a consistent state on opening: grades and holes first, then default lines
// for a connection without any, then the plate data, and last the figures derived from all of
// these. Conn must be set before this runs, as it is used without a test.
void frmConAngBCW::UserForm_Activate() {
  auto self = enterCall();
  // Needed before anything else: edgeChanged returns at once while events are off, so the recounts
  // below would do nothing.
  setEvents(true);
  // A grade already shown is kept, and an empty list is left without a selection.
  for (forms::ComboBox* grades : {cboGradeB, cboGradeF, cboGrade})
    if (grades->Text().empty() && grades->ListCount() > 0) grades->setListIndex(0);
  auto& c = *Conn;
  // Fills a missing hole diameter from the bolt. An empty field is first stored as 0 and marked as
  // not typed; any 0, stored before or just now, then runs the diameter's change handler. A stored
  // 18 passes through untouched.
  auto holeFromBolt = [this](forms::TextBox& hole, host::ZeLMParamValue& value, void (frmConAngBCW::*diamChange)()) {
    if (hole.Text().empty()) {
      value.SetNumericValue(com::Variant(int16_t{0}), -1);
      value.InputFlag(false);
    }
    if (value.NumericValue() == 0) (this->*diamChange)();
  };
  // Three sets are enough for four bolt groups, as the flange cleats' legs on the column use the
  // column's hole.
  holeFromBolt(*txtHoleDiamB, *c.ctHoleDiamB, &frmConAngBCW::cboBoltDiamB_Change);
  holeFromBolt(*txtHoleDiamF, *c.cttxtHoleDiamF, &frmConAngBCW::cboBoltDiamF_Change);
  holeFromBolt(*txtHoleDiam, *c.ctHoleDiam, &frmConAngBCW::cboBoltDiam_Change);
  // Both edges and the spacing of the beam-web columns at zero are taken as a connection not laid
  // out yet, and the section and length handlers then propose its lines. One figure other than
  // zero is enough to skip this, so stored lines are not overwritten by defaults.
  if (c.ctDistColEdgeLB->NumericValue() == 0 && c.ctDistColMB->NumericValue() == 0 &&
      c.ctDistColEdgeRB->NumericValue() == 0) {
    cboTypAng_change();
    txtLenAng_Change();
    cboTypAngU_Change();
    txtLenAngU_Change();
    EnablePositionFields();
  }
  // Settled again from the web cleats' section, because a flange-cleat section change, as run just
  // above, also writes the cleat kind into the connection. Plate is stored as -1 and a rolled
  // angle as 0; for an angle PlateWidth keeps its earlier value, and without a section neither is
  // touched.
  const std::string section = c.ctTypAng->Value().toString();
  if (!section.empty()) {
    const std::optional<double> width = BentPlateWidth(gMacroEnv, section);
    c.IsPlate = width ? -1 : 0;
    if (width) PlateWidth = *width;
  }
  // Has to come before the recounts, since webPositionBase works with AxisSign.
  SetAxisSign();
  // Recounts the four lines that carry a position field. Each keeps its first edge, gives the
  // second what is left of the length, and then rewrites the position from the edge it is measured
  // from.
  edgeChanged(Line::BeamRows, true);
  edgeChanged(Line::FRows, true);
  edgeChanged(Line::ColumnRows, true);
  // Called for the first edge although the position hangs on the second: with a length of 100, a
  // first edge of 25 and a spacing of 50, the second becomes 25, and the position is taken from
  // that new figure.
  edgeChanged(Line::UCols, true);
  showSlotBoxes();
  // The generator places the web cleats by the axis distance: the offsets shown are worked out of it.
  txtDistAxes_Change();
  // The display steps come last so that they work on the values the rules above have settled.
  ShowTab();
  UpdateBoltSetFlags();
  ZOrder();
}

// Passes the end of the command to the command layer; being static, it can touch no state of the
// dialog.
void frmConAngBCW::endCommand() { Start::EndConAngBCW(); }

}  // namespace tarnovell
