#pragma once
// The dialog of the two-sided beam to column web connection: one column, two beams and up to eight cleats. It owns the
// connection object whose 159 parameters the connection class binds to its controls (the dialog keeps no parameter
// values of its own, only its working state), opens from the Create and Modify drivers, refreshes switches and
// visibility, fills a new connection's values from the members and hands Apply, OK, Define new and Match properties to
// the connection object and the command layer. One shared instance per library.
//
// Split by concern: controls (…Controls.cpp), life cycle and refresh (frmConAngBCW2.cpp), derived values of a new
// connection (…Derived.cpp), commands (…Commands.cpp), the command layer's row (…Registration.cpp), the symmetry
// switch (…Symmetry.cpp), the cleat controls' state and the site option (…State.cpp), the cleat switches
// (…Cleats.cpp), the bolt lines (…Lines.cpp).
//
// Handlers nest: a program write of a bound value shows at once and runs the control's handler inside the write. The
// events switch and the guard flags below are the only protection; every handler gives them back on every way out.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/ControlTable.h"
#include "common/dialog/FieldRanges.h"
#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "platform/forms/Forms.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"

namespace com {
class ClassRegistry;
}

namespace host {
class ZeLMTemplateService;
class ZeLMTranslator;
}  // namespace host

namespace tarnovell {

// The control table (name, kind, container, caption), in creation order.
common::ControlTable bcw2ControlTable();

class frmConAngBCW2 : public common::ConnectionDialog<frmConAngBCW2>, public BCW2Dialog {
 public:
  frmConAngBCW2();
  ~frmConAngBCW2() override;

  forms::Control* controlByName(const std::string& name) override { return findControl(name); }

  // ---- public members ----
  std::shared_ptr<clZELM_ConAngBCW2> Conn;
  std::shared_ptr<host::ZeLMTemplateService> TS;
  std::shared_ptr<host::ZeLMTranslator> lang;
  int16_t bNew = 0;
  com::Variant uniMeasurement;
  int16_t uniPrecForm = 0;

  // ---- form flags ----
  int16_t bRecountOn = 0, bAutoLength = 0, bInCleatChange = 0, bInCheckChange = 0, bFromTwinCheck = 0,
          bInGapCheck = 0, bInMirror = 0, bLineAcross = 0, bEdgeEdited = 0;
  // Which edge of each of the twelve bolt lines (the line table's order) the user set last: 1 its first edge, 2 its
  // last edge, 0 neither. Cleared when the dialog opens and by ApplyModification; not stored.
  std::array<int16_t, 12> lineEdited{};
  // Whether the user typed into each line's edges or spacings, even the figure shown: the line is then theirs, and a
  // later proposal (a slot, a hole, a cleat box) leaves it. Cleared with lineEdited.
  std::array<common::TypedFields, 12> linesTyped_;
  // Whether beam 1's and beam 2's flange cleat sections are the user's: chosen in their list, or brought by Modify
  // (the stored set's) or by Match properties. The dialog's proposal of a section that makes room for the column rows
  // leaves them alone. Set as the dialog opens; not stored.
  std::array<bool, 2> flangeSectionsUsers{};
  int16_t bInGapFit31 = 0, bInGapFit32 = 0, bInGapCleat1 = 0, bInGapCleat2 = 0;
  int16_t bRaised = 0;

  // ---- entry, life cycle, refresh ----
  // True when the dialog was set up and shown (in a synchronous command: shown and closed again); False when the
  // member analysis refused the members (nothing set up, nothing shown).
  bool StartConAngBCW2();
  // The opening the command layer's row asks for: StartConAngBCW2's answer.
  com::Variant initForm() { return com::Variant(StartConAngBCW2()); }
  void RefreshDialog();
  void ShowSectionFields(forms::ComboBox& list, const char* suffix);
  void ShowSectionFieldsSide1(forms::ComboBox& list) { ShowSectionFields(list, "Side1"); }
  void ShowSectionFieldsSide2(forms::ComboBox& list) { ShowSectionFields(list, "Side2"); }
  void ShowSectionFieldsTop1(forms::ComboBox& list) { ShowSectionFields(list, "Top1"); }
  void ShowSectionFieldsTop2(forms::ComboBox& list) { ShowSectionFields(list, "Top2"); }
  void ApplyModification();
  // A list with items but none selected shows its first item (the given order).
  void RepairSelections(bool applyOrder);
  // The bolt counts taken from their spacing lists (one more than the distances), with the events off.
  void CountsFromLists();

  // ---- derived values of a new connection ----
  void ComputeDerivedValues();
  // A cleat section's first leg (the catalogue height) or second leg (its width), scaled; 0 for an empty name.
  double GetAngleLegLength(const std::string& section, bool firstLeg);

  // ---- commands ----
  void cmdApply_Click();
  void cmdOK_Click();
  void cmdClose_Click();
  void cmdDefNew_Click();
  void cmdMatchProp_Click();
  void cmdHide_Click();
  void cmdDataBase_Click();
  void cmdFamily_Click();
  void cmdHelp_Click();
  // The five settings buttons: 0 B1, 1 B2, 2 F1, 3 F2, 4 the column group.
  void settingsClicked(int group);
  // Define new in a synchronous command: the next Create runs once the dialog's modal show has ended, because a form
  // cannot be made again from inside a handler of its unloading instance. Taking the request clears it.
  static bool takeCreateRestart();
  // The fields the generator reads, as the type declares them (the dialog's order).
  static const std::vector<common::FieldRangeRow>& fieldRanges();
  // True when every such field can be held and built, no hole is smaller than its bolt and (generating) no bolt
  // lies off its cleat; otherwise "Incorrect data" with the field's caption and allowed range on the command line,
  // and false.
  bool fieldsAllowed(bool generating);

  // ---- bolt-group fields ----
  // The five bolt sets' fields: 0 B1, 1 B2, 2 F1, 3 F2, 4 the column groups (shared by the web and flange cleats).
  struct BoltGroupFields {
    const char* diameter;       // combo, and its parameter with "CT" before it
    const char* grade;          // combo, likewise
    const char* hole;           // the hole diameter's parameter
    int twin;                   // the side-2 group a side-1 choice is copied onto while symmetric, −1 none
  };
  static const BoltGroupFields& boltGroup(int g);
  void boltDiameterChanged(int g);
  void boltGradeChanged(int g);
  void holeDiameterChanged(int g);
  // One step of a bolt count: limited only in its direction (1 at the bottom, 100 at the top); a text that is no
  // number goes to the limit.
  void SpinDownText(forms::TextBox& box);
  void SpinUpText(forms::TextBox& box);
  // The six slotted-hole switches: 0 Web1, 1 Web2, 2 Flange1, 3 Flange2, 4 ColF, 5 ColW.
  static const char* slotSwitch(int s);
  void slotClicked(int s);
  // The holes of a line whose group's slot box is `s` (slotClicked's numbering), `hole` wide, as OK judges the line
  // (common::SlottedLineHole): slotted while the box is ticked, along the group's columns or its rows.
  common::LineHole slottedHole(int s, double hole, bool alongColumns);
  // The user changed what a group's holes reach (a slot box, a slot's length or turn): the lines proposed follow it
  // as they follow a cleat box (`legLinesFollow`), never over an edge the user typed.
  void slotReachEdited();

  // ---- site connection option and cleat choice ----
  // The bolt sets' option flags and the bolt and weld pages by the option that is on, then the cleat choice.
  void UpdateSiteConnectionState();
  // The site frame usable only while a cleat is chosen; the column bolt page shown while the column legs are bolted.
  void UpdateCleatChoiceState();
  // Page `index` of the multi-page shown (enabled, then visible) or hidden.
  void showPage(int index, bool show);
  bool optionOn(const char* name);

  // ---- cleat positions and derived distances ----
  // Restores the offsets of a web cleat after one input changed (kind 1 cleat length, 2 centre offset, 3 lower
  // offset, 4 section, 5 upper offset) and keeps a bent plate's radius above its thickness (kind 4; cleats 1-4).
  void RecountCleatPosition(int cleat, int kind);
  // c := a + b (add) or a − b, written by the derived-value unit rule.
  void CheckGapFit(const std::string& a, const std::string& b, const std::string& c, bool add);
  // The six offset fields: 0 txtUpOff1, 1 txtCenterOff1, 2 txtLowOff1, 3-5 the same of beam 2.
  void offsetChanged(int row);
  void txtUpOff1_Change() { offsetChanged(0); }
  void txtUpOff2_Change() { offsetChanged(3); }
  // A derived value: metric to one decimal, inches unrounded at the drawing's precision; shown and refreshed.
  // A value that already is that figure is not written again.
  void writeDerived(const std::string& name, double v);
  // What follows an upper offset: its beam's web rows' upper distance and, for the beam that places them, the column
  // web rows' level.
  void upperOffsetFollowers(int cleat);
  // A web cleat's upper and lower offsets and what follows them, worked out again from its centre offset (what the
  // cleat is built by) and the beam as it is now; run by every refresh.
  void settleCleatPosition(int cleat);

  // ---- gaps and weld thicknesses ----
  // The end distances of a beam (0 beam 1, 1 beam 2) from its gap 3.
  void endDistances(int beam);
  // A box of a beam's twin gap pair: false its cleat gap, true its fit gap 3.
  void twinGapChanged(int beam, bool fit);
  // A side-1 box whose only work is its own value and the copy onto its side-2 twin (the name ending in 2).
  void mirroredValueChanged(const std::string& box);

  // ---- symmetry ----
  // Ticked: side 2 takes side 1's cleats, legs, offsets, gaps, beam bolt layouts (left and right edges swapped),
  // bolt sizes and welds, its controls locked, its bolt pages hidden; unticked: side 2 editable again and the pages
  // by the site option. Nothing while the events are off; a tick that cannot be read counts as not ticked.
  void chkSymmetry_Click();
  // A side-1 edit: while "symmetric" is ticked the target takes the source's value (as text, or as a number) and
  // shows it; in any case the switch runs again, unless a mirror is already running it. A tick that cannot be read
  // counts as not ticked: side 2 is never overwritten on a value never read.
  void MirrorIfSymmetric(const std::string& source, const std::string& target);
  void MirrorNumberIfSymmetric(const std::string& source, const std::string& target);
  bool symmetricTicked();

  // ---- cleat control state ----
  // The fields, column bolt fields, weld pairs and bolt pages of the web (side) or flange (top) cleats enabled or
  // disabled by the cleats chosen and the site option; side 2 left alone while symmetric. Nothing while the events
  // are off.
  void UpdateWebCleatControls() { updateCleatControls(0); }
  void UpdateFlangeCleatControls() { updateCleatControls(1); }
  void updateCleatControls(int kind);

  // ---- cleat switches ----
  // The shared handler of a kind (0 web: chkLeft1, 1 flange: chkUp1): the column-side leg's height and length from
  // beam 1's cleats (beam 2's when only beam 2 has cleats of the kind), the last edges of the two column lines on
  // them, beam 1's box onto beam 2 while symmetric, then the control state.
  void cleatShared(int kind);
  // Beam 1's second box of a kind (chkRight1, chkDown1): the shared handler, then its own mirror.
  void cleatForwardBeam1(int kind);
  // A beam-2 box of a kind (box 0 or 1): the shared handler, then the control state once more.
  void cleatForwardBeam2(int kind, int box);
  // After a user's edit of what the lines across the legs stand clear of (a cleat box clicked, which lays the kind's
  // lines again over the leg; a hole diameter; a beam's gap; a slotted hole switched, or its length or turn): the lines
  // kept off the heels, the beams' ends and the bends, and on both beams' cleats, as the opening keeps them (the
  // column rows through the flange cleats on their band). A line whose edge the user typed stays. On a beam sloped 20
  // degrees the bottom flange cleats cleared laid the rows through the top ones 95 from the heel, where the band both
  // top cleats cover ends at 30; at 30 degrees a web cleat cleared left them 27 up a folded leg whose bend reaches
  // past 35; level, the column hole typed 30 left the rows 25 up the L 50x5s, their holes in its root.
  void legLinesFollow();
  void chkLeft1_Click() { cleatShared(0); }
  void chkUp1_Click() { cleatShared(1); }
  // The common hook of the cleat switches: raises and clears the check-box guard.
  void UpdateCleatCheckBoxes();

  // ---- cleat-leg recount and the cleat fields ----
  // The legs of a cleat (1 web cleats of beam 1, 2 of beam 2, 3 flange cleats of beam 1, 4 of beam 2) after its
  // section (change kind 3) or its L1 / L2 field (1 / 2) changed: its derived sizes written, the lines the change
  // governs fitted to them (with a default split first when asked), its radius and L2 fields shown for a bent
  // plate. Beam 2's column lines only while beam 1 has no cleat of the kind. Nothing while the events are off.
  void RecountCleatLegs(int cleat, int changeKind, bool defaultSplit, int16_t angleFlag);
  // The four section lists, the eight L1 / L2 fields, the four radii and side 1's four weld-type lists.
  void sectionChanged(int cleat);
  void legChanged(int cleat, int changeKind);
  void radiusChanged(int cleat);
  void weldTypeChanged(const std::string& list);
  // "Long leg to column": every angle cleat's legs recounted.
  void chkLeng_Click();

  // ---- bolt-line fields ----
  // Which cleat a line lies on: 0 its own (beam 1's for a column line), 1 beam 2's (`columnLineOnBeam2`).
  int lineSide(int i);
  // Line i as a row of the shared solver over the cleat it lies on, its extent by the cleat's section kind and the
  // line's direction (an angle's leg across it, its L1 along it; a plate's L value across it, its size sum along it).
  common::BoltLine solverLine(int i, int side);
  // The solver of line i after an edit of one of its fields.
  void RecountBoltLine(int i, int side);
  // The handlers of a line's fields, one per role: an edge (first or last), the spacing list, the count, and the
  // upper distance of a beam's web rows (0 beam 1, 1 beam 2) and the level of the column's top row.
  void edgeChanged(int i, bool first);
  // Each line's edge memory (lineEdited) set by the user's keys in its edges' fields.
  void rememberTypedEdges();
  void spacingChanged(int i);
  void countChanged(int i);
  void upperDistanceChanged(int beam);
  void txtColumnLeftUE_Change();

  // ---- column level ----
  // The top row edge of the web cleats' column group: the level of the top row (upper offset of the cleats the
  // group is laid on + the edge) follows, unless a derived sum is being written.
  void txtRowEdgeT_Change() { edgeChanged(10, true); }
  void columnLevel();

  // ---- bolt lines ----
  // The twelve bolt lines, in the order the activation re-derives their counts: beam groups B1, B2, F1, F2 (columns,
  // rows), the flange cleats' column lines (columns, rows), the web cleats' column lines (rows, columns). A column
  // line names beam 2's cleat too: it lies on it when neither of beam 1's boxes of that kind is ticked.
  static constexpr int kLineCount = 12;
  struct LineRow {
    const char* first;  // first edge, spacing list, last edge (parameter names)
    const char* list;
    const char* last;
    const char* count;    // the count's text box
    const char* leg;      // the leg value that bounds the line, and the section list of its cleat
    const char* section;
    bool across;          // across a cleat leg (else along the cleat)
    const char* leg2;     // beam 2's, for a column line
    const char* section2;
    const char* tick1;    // beam 1's two boxes of the kind, for a column line
    const char* tick2;
    // The cleat-leg recount's columns: the derived size the line lies on, what gives it (0 the beam-side leg: an
    // angle's leg, a plate's L2; 1 the cleat's height: an angle's L1, a plate's size sum; 2 the column-side leg: an
    // angle's other leg, a plate's L1) and the change kind that refits the line for an angle and for a plate
    // (1 L1 edited, 2 L2 edited, 3 the section).
    BCW2Size size;
    int role;
    int governAngle, governPlate;
    const char* tick3 = nullptr;  // beam 2's two boxes of the kind, for a column line
    const char* tick4 = nullptr;
  };
  static const LineRow& line(int i);
  // A column line's extent on beam 1's (`beam2` false) or beam 2's cleat of its kind as the fields show it: the
  // cleat's length along the heel (role 1: an angle's L1, a plate's two sizes together) or its leg on the column
  // (role 2: an angle's leg by "Long leg to column", a plate's L1); 0 for a section of neither kind.
  double columnLineLeg(int i, bool beam2);
  // The extent column line i is laid on, `own` being that of the cleat it is recounted from: the group is laid once
  // through both beams' cleats of its kind, so where the other beam has such a cleat too (its boxes as the fields
  // show them), the shorter of the two, whichever beam's cleat lays it.
  double columnLineExtent(int i, double own, bool ownBeam2);
  // Whether column line i is laid on beam 2's cleats of its kind: where beam 1 has none of them (its boxes as the
  // controls show them; a box that cannot be read counts as clear).
  bool columnLineOnBeam2(int i);
  // Lays column line i's extent afresh from the sections, legs and boxes the fields show now (beam 1's cleats of the
  // kind, beam 2's where beam 1 has none, the shorter where both have) and returns it; a section proposed while the
  // events are off reaches no handler that would lay it. 0, the size left as it was, where the cleat it lies on is of
  // no kind that has one.
  double layColumnLineExtent(int i);
  // The column rows through the flange cleats (line 9, laid from its last edge, the one from the cleat's heel) kept
  // on the band every flange cleat they pass through covers along the column (`FlangeColumnRowBand`): where they
  // leave it, laid afresh over that band, the first edge taking the rest of the cleat's leg. Beams whose heels stand
  // apart (a sloped beam's top flange cleat 12.8 off the level beam's at 30 degrees) had the rows laid over the
  // shorter leg from their own heel, and the bolts missed the other cleat. Rows whose fields the user typed
  // (`linesTyped_`) stay theirs, for Apply and OK to judge.
  void keepFlangeColumnRowsOnBand();
  // Where that band holds no row (beam 1 sloped 20 degrees: its bottom flange cleat, folded to 70, flat from 28.56
  // up its leg, wants the rows' edge at 38 or more, the level beam's top L 50x5 allows 30 at most), the other beam's
  // rolled flange cleats take the first section of their list whose longer leg on the column makes room
  // (`FlangeCleatMakingRowRoom`): as a new connection opens, after a flange cleat's section and after a bent flange
  // cleat's radius. A section the user chose (`flangeSectionsUsers`; `kept`, 3 or 4, the one just chosen, whose
  // handler runs before the choice commits) stays theirs: beam 1 sloped 20 degrees, the level beam's L 50x5 chosen
  // back and beam 1's radius typed, the L 50x5 gave way to a longer leg.
  void widenFlangeCleatsForColumnRows(int kept = 0);
  // The column lines through the flange cleats across the column (line 8) and through the web cleats along and across
  // it (lines 10, 11), laid over the shorter of both beams' cleats from one beam's faces: where their holes leave the
  // other beam's cleat (a sloped beam's web cleat 200 long stands 15.67 off the level one's along the column), their
  // first edge moves by the least that lays every hole on both (`ColumnEdgeShiftOntoBothCleats`), the last edge
  // taking it back, so the line keeps its extent; rows along the column that no shift lays there drop from the far end
  // until one does. A line whose fields the user typed stays theirs: its heel edge typed
  // 25, a slot 20 long then ticked across the column, moved to 31 unasked.
  void keepColumnLinesOnBothCleats();
  // The lines across a cleat's leg stand from its heel: the beam-side columns, the column rows through the flange
  // cleats and the column columns through the web cleats. A rolled angle's leg turns flat only past its other leg and
  // the root (`CleatShape::flat`: the default columns 12 from the heel of an L 50x5 cut their 18 holes 9 into it), and
  // a beam built from plates keeps the end it was drawn with (4.5 from the heel where a rolled one is fitted 2 from
  // it). The near column moves to the edge that keeps its hole on the flat and in the beam, the group whole while the
  // far edge still holds its hole; else one column fewer. The lines of cleat `cleat`'s legs (1-4; 0 every line);
  // with `laid`, only those the dialog has just laid again; without, every one but a line whose edge the user typed.
  void holesClearOfHeels(int cleat = 0, const std::array<bool, kLineCount>* laid = nullptr);
  // The engine's row of line i over the connection's parameters.
  common::BoltLine boltLine(int i);
  // Line i fitted to a leg of `length` just recounted (a default split first when asked); the last edge takes the
  // rest. On a new length (a section, leg or length edited: `newLength`) the edges follow the line's edge memory,
  // proposed ones centred; else the first edge is kept. Written at the connection's precision.
  void FitBoltLine(int i, double length, bool defaultSplit, bool newLength = false);
  // Line `i`, the rows along flange cleat of beam `beam` (1 or 2) `length` long, fitted as FitBoltLine fits it to the
  // stretch of the cleat that lies on the beam's flange (`FlangeCleatOnFlange`): a cleat longer than the flange is
  // wide has its end edges take the overhang as well, so that every hole passes the flange.
  void FitBoltLineOnFlange(int i, int beam, double length, bool defaultSplit);
  // A bent plate cleat's height along its bend: the sum of its section's first two dimensions; 0 for an empty name.
  double GetAngleSizeSum(const std::string& section);
  bool imperialUnits();
  // The type code of a section by name; 0 when the catalogue cannot tell.
  int32_t sectionTypeCode(const std::string& section);

  // The default split of a line of `count` bolts over `length` (its solver calls it when the line's list is empty):
  // one bolt centred (spacing the empty text), more on quarter edges with one half-length spacing; metric results
  // are whole numbers adding up to the rounded length, imperial ones unrounded.
  static void CalcDefaultBoltLine(com::Variant& first, com::Variant& spacing, com::Variant& last, double length,
                                  int32_t count, bool imperial);

  // ---- controls by name ----
  template <class C>
  C& ctl(const std::string& name) {
    return control<C>(name);
  }

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Layout() override;
  void UserForm_Terminate() override;

 private:
  void wireEvents();
  void showAgain();
  // Hides the dialog for work outside it and shows it again, also when that work fails.
  void hiddenWhile(const std::function<void()>& work);
  void mirrorIfSymmetric(const std::string& source, const std::string& target, bool number);
  void clearWorkingFlags(bool all);
  bool eventsOff() const { return !eventsOn(); }
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installBCW2Dialog();
// Installs the dialog side and registers the macro classes that open the dialog (Create, Modify).
void registerBCW2Dialog(com::ClassRegistry& registry);

}  // namespace tarnovell
