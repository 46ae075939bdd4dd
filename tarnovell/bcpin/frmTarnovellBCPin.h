#pragma once
// The dialog of the pinned beam to column connection. It owns the connection object whose 41 parameters are bound to
// its controls, keeps the dependent values (bolt rows, the bolt line across the angle's leg, the end plate's height,
// the gap against spacer and support, the hole diameter) consistent while the user edits, and hands Apply, OK and
// Match properties to the connection object. One shared instance per library.
//
// Split by concern: life cycle and the binding table (this header's .cpp), the control table (…Controls.cpp), the
// buttons and the section list (…Commands.cpp), the field rules (…Rules.cpp).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog/ConnectionDialog.h"
#include "common/dialog/FieldRanges.h"
#include "common/dialog/FieldBounds.h"
#include "common/dialog/ProposedFigure.h"
#include "platform/com/Variant.h"
#include "platform/forms/Forms.h"
#include "tarnovell/dialogs/DialogServices.h"

namespace tarnovell {

class clZELM_TarnovellBCPin;
class clTarnovellBCPin_Accessor;

class frmTarnovellBCPin : public common::ConnectionDialog<frmTarnovellBCPin> {
 public:
  frmTarnovellBCPin();
  ~frmTarnovellBCPin() override;
  static common::ControlTable controlTable();

  // ---- state ----
  com::Variant uniPVEX;
  int16_t uniPrec = 0;
  std::shared_ptr<clZELM_TarnovellBCPin> Conn;
  int16_t bDefNew = 0;
  std::shared_ptr<host::ZeLMStructureService> StructSrv;
  std::shared_ptr<host::ZeLMTemplateService> TS;
  std::shared_ptr<host::ZeLMDialogAux> DlgAux;
  std::shared_ptr<host::ZeLMTranslator> lang;
  std::shared_ptr<clTarnovellBCPin_Accessor> oAccessor;
  int16_t bInRecount = 0;
  std::array<uint8_t, 2> EditedEdge{0, 0};
  int16_t bRowMidleFree = 0;
  int16_t bRowsDone = 0;
  int16_t bActivated = 0;
  double DefAngleWidth = 0;
  // The bolt line across the leg is the dialog's proposal until its edges are typed (common::TypedFields), or come
  // from a stored connection or Match properties: only a proposal moves off the angle's root by itself.
  common::TypedFields boltLineTyped_;
  // The bounds the dialog sets on its fields (the end plate's gap below the support plate's thickness): Apply and OK
  // ask them first, naming the field and its bound (common::BoundsAllowed).
  common::FieldBounds fieldBounds;
  // A new connection's row spacing, proposed from the angle's length (a quarter of it): it follows the length until
  // the user types the rows (common::ProposedFigure).
  common::ProposedFigure rowsProposal_;

  // ---- opening ----
  void initForm(const std::shared_ptr<clTarnovellBCPin_Accessor>& accessor);
  void initFormMetric(const std::shared_ptr<clTarnovellBCPin_Accessor>& accessor);
  void initFormImperial(const std::shared_ptr<clTarnovellBCPin_Accessor>& accessor);
  static bool IsAngleSecType(int16_t code, bool enabled);
  // The binding's default of every parameter worked out from the members (id → default; the rows taking a host
  // default or the imperial hole are left out): W the default angle width, C the column width, H the beam height,
  // F the beam's flange thickness, K the unit factor.
  static std::map<int32_t, com::Variant> BindingDefaults(bool imperial, double W, double C, double H, double F,
                                                         double K);
  static bool ComboHasText(const std::string& text, forms::ComboBox& combo);
  // Define new in a synchronous command: the next Create runs once the modal show has ended. Taking it clears it.
  static bool takeCreateRestart();
  // The fields the generator reads, with what each may hold: the connection class's table of its stored values.
  static const std::vector<common::FieldRangeRow>& fieldRanges();

  // ---- commands ----
  int16_t SecUpdate();
  void btnApply_Click();
  void btnOK_Click();
  void btnClose_Click();
  void btnDefNew_Click();
  void btnHelp_Click();
  void btnHide_Click();
  void btnMatchProp_Click();
  void btnSettingsBC_Click();

  // ---- field rules ----
  void txtRows_Change();
  void txtRowMidle_Change();
  void settleRowsAtOpening();
  void centreRowsAsShown();
  void txtRowUp_Change();
  void txtRowDown_Change();
  void txtAngleLenght_Change();
  void txtColLeft_Change();
  void txtColRight_Change();
  void txtHoleDiam_Change();
  void txtEndPlateLenght_Change();
  void txtEndPlateToUpper_Change();
  void txtSupportToLower_Change();
  void txtEndPlateWidth_Change();
  void cboAngleSec_Change();
  void cboBoltDiamBC_Change();
  void cboGradeBC_Change();
  void cboSpacerTick_Change();
  void cboSupportTick_Change();
  void chkSpacer_Click();
  void chkSupport_Click();
  void cmbAngleDataBase_Click();
  void cmbProfileFamilyAdd_Click();
  void txtRowUp_KeyDown(int16_t& key, int16_t shift);
  void txtRowDown_KeyDown(int16_t& key, int16_t shift);
  void SpinButton9_SpinUp();
  void RecountEdgePair(forms::ComboBox& combo, const std::shared_ptr<host::ZeLMParamValue>& first,
                       const std::shared_ptr<host::ZeLMParamValue>& second, int mode, bool useWidth);
  void CalcDefaultBoltsSpacing(com::Variant& first, com::Variant& middle, com::Variant& last, const com::Variant& dist);
  void RecountEndPlateWidth();
  void SelectNearestValue(forms::ComboBox& combo, double value, const std::shared_ptr<host::ZeLMParamValue>& valueObject);
  void UpdateFam();
  void CountDefAngleWidth();
  void ApplyModification();

  // ---- controls ----
  forms::MultiPage* MultiPage1 = nullptr;
  forms::CommandButton *btnHide = nullptr, *btnDefNew = nullptr, *btnMatchProp = nullptr, *BtnApply = nullptr,
                       *btnOK = nullptr, *btnClose = nullptr, *btnHelp = nullptr, *SaveAsTmpl_btn = nullptr,
                       *DB_btn = nullptr, *cmbAngleDataBase = nullptr, *cmbProfileFamilyAdd = nullptr,
                       *btnSettingsBC = nullptr;
  forms::ComboBox *Tmpl_cbo = nullptr, *cboPlatesMaterial = nullptr, *cboSpacerMaterial = nullptr,
                  *cboEndPlateTick = nullptr, *cboSpacerTick = nullptr, *cboSupportTick = nullptr,
                  *cboAngleSec = nullptr, *cboAngleMatirial = nullptr, *cboProfileFamily = nullptr,
                  *cboBoltDiamBC = nullptr, *cboGradeBC = nullptr, *cboAngleWeldType = nullptr,
                  *cboEndPlateWeldType = nullptr, *cboSupportWeldType = nullptr, *cboAngleToColWeldType = nullptr;
  forms::TextBox *txtAngleToUpper = nullptr, *txtEndPlateGap = nullptr, *txtEndPlateToUpper = nullptr,
                 *txtEndPlateWidth = nullptr, *txtAngleLenght = nullptr, *txtEndPlateLenght = nullptr,
                 *txtSpacerToUpper = nullptr, *txtSpacerWidth = nullptr, *txtSupportToLower = nullptr,
                 *txtSupportHeight = nullptr, *txtSupportWidth = nullptr, *txtRows = nullptr, *txtHoleDiam = nullptr,
                 *txtColumns = nullptr, *txtRowUp = nullptr, *txtRowMidle = nullptr, *txtRowDown = nullptr,
                 *txtColLeft = nullptr, *txtColMidle = nullptr, *txtColRight = nullptr, *txtBoltDataBC = nullptr,
                 *txtAngleWeldTick = nullptr, *txtEndPlateWeldTick = nullptr, *txtSupportWeldTick = nullptr,
                 *txtAngleToColWeldTick = nullptr;
  forms::CheckBox *chkSpacer = nullptr, *chkSupport = nullptr;
  forms::SpinButton *SpinButton8 = nullptr, *SpinButton9 = nullptr;

 protected:
  void UserForm_Initialize() override;
  void UserForm_Activate() override;
  void UserForm_Terminate() override;

 private:
  void openDialog(bool imperial, const std::shared_ptr<clTarnovellBCPin_Accessor>& accessor);
  void bindParameters(bool imperial);
  void showAgain();
  void hideForWork();
  void lookupControls();
  void wireEvents();
  // The events switch off around a rule's own writes, and on again on every way out.
  void eventsOff();
  void eventsOnAgain();
  void rowEdgeChanged(const std::shared_ptr<host::ZeLMParamValue>& typed,
                      const std::shared_ptr<host::ZeLMParamValue>& other, bool markLength);
};

// The dialog side of the type's row in the command layer's table.
void installBCPinDialog();

}  // namespace tarnovell
