#pragma once
// The dialog of the beam to beam web connection through a stiffener with ribs. It owns the connection object whose
// 30 parameters are bound to its controls, keeps the dependent values consistent while the user edits (the stiffener
// zone the bolts share, the column edges across it, the bolt rows down it, the hole under the bolt) and hands Apply,
// OK and Match properties to the connection object. Life cycle, buttons and events discipline are the Quistorben
// dialog scheme.
//
// The code is split by concern: the form, its life cycle and commands (frmQuistorbenBBW.cpp), the controls as a
// table (…Controls.cpp), the opening with its binding table (…Opening.cpp), the stiffener recount with the gap,
// length, width and option handlers (…Stiffener.cpp), the bolt layout (…Bolts.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stiffener_dialog/StiffenerDialog.h"

namespace com {
class ClassRegistry;
}

namespace host {
class ZeLMStructureService;
}  // namespace host

namespace quistorben {

// On the stiffener dialogs' frame: Conn, the units, the life-cycle pieces and the buttons but Match properties,
// which reaches the bolt combos through the connection class.
class frmQuistorbenBBW : public StiffenerDialog<frmQuistorbenBBW, clZELM_QuistorbenBBW> {
 public:
  frmQuistorbenBBW();
  ~frmQuistorbenBBW() override;

  // ---- public members ----
  // -1 while the field handlers may react; lowered around writes whose handlers must stay passive.
  int16_t flagNoChange = -1;
  double DefWidStif = 0;

  // ---- opening ----
  void initForm();
  void openDialog(bool imperial);

  // ---- control state ----
  void ShowTab();

  // ---- stiffener recount ----
  void CalcStiffenerGeometry();
  // The column's edge distance from the stiffener's outer edge, brought nearer it where the secondary web's end (on
  // a pair turned in plan) would cut the column's holes (`SecondaryWebReach`), to the field's decimals; as it is
  // where no column keeps them in (OK then refuses, naming the column).
  double ColumnInWeb(double column);
  // A new connection's column kept in the web so (the zone's other edge taking up the difference).
  void KeepColumnInWeb();
  void SetColumnEdges();
  // Apply and OK: bolts that would lie off the stiffener, or a cope that would leave a flange of the secondary beam
  // in the stiffener's way, as the fields show them (the connection class judges).
  std::optional<std::string> refusedBoltLayout();
  // The bolts as the fields show them, for the connection class's checks.
  clZELM_QuistorbenBBW::BoltLayout shownBoltLayout();
  // The cope's fields as the dialog shows them, for the connection class's checks.
  clZELM_QuistorbenBBW::CopeFields shownCopeFields();
  // The rows proposed for a new connection (first edge, the spacings, last edge on a height `height`) spread over
  // the rows' height with their holes in the secondary beam's web (`RowsOnTheWeb`), and over the band the chamfers
  // leave where they reach the bolt column, where they stand outside either; where a band holds them no hole apart,
  // the command line says so.
  void keepRowsBesideChamfers(double height, double& first, std::vector<double>& spacing, double& last);
  // The rows spread evenly over `band`, centred in it, where they stand outside it; `room` says where it is when
  // it holds them no hole apart.
  void keepRowsIn(const stiffener_values::BoltLineExtent& band, const std::string& room, double height, double& first,
                  std::vector<double>& spacing, double& last);
  // A new connection's rows are the dialog's proposal until the user types a row edge or the spacings: every edit they
  // depend on (the stiffener's width, length, chamfer and thickness, the gaps, the column, the hole, the bolt, the row
  // count, bolted or welded) proposes them again, the pair over the height (more rows: the list centred) kept beside
  // the chamfers. Run after each such field's own handler.
  void proposeRows();
  // The stiffener's width a new connection is proposed: the default, or bolted, where no bolt column on it keeps its
  // holes in the secondary beam's web and room for the heads and nuts facing the main web (a pair turned far in
  // plan), the least width that holds one (`LeastWidthForBolts`, the figure OK's refusal names) where the copes of the
  // secondary's flanges hold it (`WidestWithinCopes`); else the default, and OK refuses with the width named.
  double proposedWidth();
  // Writes the proposal into the width field, and what follows the width (the column edges, the rows) with it.
  void writeProposedWidth();
  // The width follows its proposal until the user types it (or Match properties or a template brings another figure):
  // every edit it depends on (bolt, hole, gaps, thickness, bolted or welded, the stiffener's flanges and length)
  // proposes it again. Run after each such field's own handler.
  void proposeWidth();
  void ApplyModification();
  // The one of the four stiffener pictures that fits the double-sided and flange options.
  void ShowStiffenerPicture();

  // ---- bolt layout ----
  void DistributeBoltRows(int16_t useDefaults);
  void CalcDefaultBoltsSpacing(double& first, double& middle, double& last, double Dist);
  void StepCountUp();
  void StepCountDown();
  void StepHoleDiamUp();
  void StepHoleDiamDown();

  // ---- field handlers ----
  void txtGap_Change();
  void txtGap1_Change();
  void txtGap2_Change();
  void txtGap3_Change();
  void txtGap4_Change();
  void txtGap5_Change();
  void txtLength_Change();
  void txtWidth_Change();
  void chkDoubleSideRibs_Click();
  void optBothFlan_Click();
  void optOneFlan_Click();
  void txtRows_Change();
  void txtDistRows_Change();
  void txtRowEdgeT_Change();
  void txtRowEdgeB_Change();
  void txtColEdgeL_Change();
  void txtColEdgeR_Change();
  void cboBoltDiam_Change();
  void cboGrade_Change();

  // ---- commands (the others are the frame's) ----
  void btnMatchProp_Click();

  // ---- private state, open for the tests ----
  int16_t flagCanRecount = -1;
  int16_t edgePrec = 0;
  uint8_t lastEdited = 0, prevEdited = 0;  // bolt-row fields: 1 top edge, 2 spacing, 3 bottom edge, 0 none
  double sumRowDist = 0;
  double rowZoneLength = 0, colZoneWidth = 0;
  std::shared_ptr<host::ZeLMStructureService> StructServ;

  static common::ControlTable controlTable();

  // The form's controls by their designer names.
  forms::ComboBox *cboThick, *cboWeldMain, *cboWeldSec;
  forms::Frame *Frame1, *fraBolts;
  forms::OptionButton *optBothFlan, *optOneFlan;
  forms::CheckBox* chkDoubleSideRibs;
  forms::TextBox *txtWidth, *txtGap, *txtLength, *txtCham, *txtGap1, *txtGap2, *txtGap3, *txtGap4, *txtGap5,
      *txtRowEdgeT, *txtRowEdgeB, *txtColEdgeL, *txtColEdgeR, *txtRows, *txtDistRows, *txtWeldMain, *txtWeldSec;
  forms::SpinButton *spnRows, *spnHoleDiam;
  forms::Image *imgOneFlangeDoubleSide, *imgBothFlangeDoubleSide, *Image1, *Image5;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Layout() override;
  void UserForm_Terminate() override;

 private:
  void wireEvents();
  void bindRows(bool imperial, int from, int to);
  void hookBoltCombos();
  // The row edges' shared handler: `code` 1 top, 3 bottom.
  void rowEdgeEdited(forms::TextBox& box, uint8_t code);
  // Writes the text back with the system's decimal separator; true when it changed (the handler has then run
  // again for the corrected text).
  bool fixSeparator(forms::TextBox& box);
  void noteEdited(uint8_t code);
  // The default pair of rows over a height: imperial a quarter, a half and the rest; metric the spacing the half in
  // whole millimetres, the edges sharing the rest.
  void rowPairOver(double height, double& first, double& spacing, double& last);
  // The rows follow their proposal (a new connection, opened on it) until the user types a row field (`rowsTyped_`)
  // or Match properties brings rows.
  bool rowsFollow_ = false;
  common::TypedFields rowsTyped_;
  common::ProposedFigure widthProposed_;

  // What the binding table's defaults are computed from.
  double chamferDefault_ = 0, chamferBound_ = 0;
  double rowFirst_ = 0, rowMiddle_ = 0, rowLast_ = 0;
};

// Fills the dialog side of the type's row in the command layer's table (the class side is left as it is).
void installStifCleBBWDialog();
// Installs the dialog side and registers the two commands that open the dialog (Create, Modify).
void registerStifCleBBWDialogCommands(com::ClassRegistry& registry);

}  // namespace quistorben
