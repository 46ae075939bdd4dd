// The dialog's life: opening (unit system, design code), creation, the activation refresh that re-derives positions,
// counts, edges and page states every time the dialog is shown, layout, termination, and the dimension recheck run
// during the initialisation.
#include "tarnovell/bbw2/frmConAngBBW2.h"

#include <vector>

#include "common/StoredValueChecks.h"
#include "common/DrawingUnits.h"
#include "common/dialog/DialogOpening.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogReturn.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

void frmConAngBBW2::writeLength(host::ZeLMParamValue& p, double v, bool ruleW) {
  // By the rule, the figure a derived length is written with; a metric one at the parameter's own precision, which
  // shows its one decimal.
  if (ruleW) {
    const bool inches = common::InchesMeasurement(uniPVEX);
    p.SetNumericValue(com::Variant(common::DerivedLengthFigure(v, inches)), common::LengthFieldPrecision(inches));
  } else {
    p.SetNumericValue(com::Variant(v), uniPrec);
  }
}

void frmConAngBBW2::initForm(const std::shared_ptr<clConAngBBW2_Accessor>& accessor) {
  auto self = enterCall();
  uniPVEX = checked(gActiveDoc)->GetVariable(common::MeasurementVariable());
  gCM66 = checked(checked(gObjDorv)->Project())->DesignCodeName() == "CM 66" ? -1 : 0;
  checked(Conn)->SodirectSlaveY = checked(accessor)->SodirectSlaveY;
  const bool inches = common::InchesMeasurement(uniPVEX);
  uniPrec = common::LengthDecimals(inches);
  if (inches) {
    initFormImperial(accessor);
  } else {
    initFormMetric(accessor);
  }
}

void frmConAngBBW2::UserForm_Initialize() {
  common::OpenAtStoredPosition(*this, Translator, "Tarnovell", "frmConAngBBW2", false);
  com::ResumeNext rn;
  gPicking = 0;
  rn([this] { Conn = std::make_shared<clZELM_ConAngBBW2>(); });
  rn.get(DialogAux, [] { return checked(gMacroEnv)->DialogAux(); });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  bMiddleIdle = -1;
}

void frmConAngBBW2::UserForm_Activate() {
  // Every step is attempted: a failing one must not leave the later fields (or the pages) stale.
  com::ResumeNext rn;
  rn([this] { checked(EventSwitch)->EventsEnabled(true); });
  auto& c = *checked(Conn);
  struct BoltSide {
    std::shared_ptr<host::ZeLMParamValue> diameter;
    forms::ComboBox *diameterCombo, *grade;
  };
  const BoltSide sides[] = {{c.ctcboFirstBoltDiam, cboFirstBoltDiam, cboFirstGrade},
                            {c.ctcboSecondBoltDiam, cboSecondBoltDiam, cboSecondGrade},
                            {c.ctcboMainBoltDiam, cboMainBoltDiam, cboMainGrade}};
  for (const BoltSide& s : sides)
    rn([&] {
      if (s.diameter->NumericValue() == 0 && s.diameterCombo->ListCount() > 0) s.diameterCombo->setListIndex(0);
    });
  for (const BoltSide& s : sides)
    rn([&] {
      if (s.grade->Text().empty() && s.grade->ListCount() > 0) s.grade->setListIndex(0);
    });
  rn([this] { RecountFirstSlaveCleatPosition(2); });
  rn([this] { RecountSecondSlaveCleatPosition(2); });
  for (int beam = 1; beam <= 2; ++beam)
    rn([&] {
      auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
      forms::ComboBox* combo = beam == 1 ? cboFirstProfileType : cboSecondProfileType;
      const auto& radius = beam == 1 ? c.cttxtFirstR : c.cttxtSecondR;
      forms::TextBox* box = beam == 1 ? txtFirstR : txtSecondR;
      if (combo->Text().empty()) return;
      catalogue->SelectByName(combo->Text());
      const int16_t code = catalogue->SectionTypeCode();
      // The cleat kind as the section now gives it: a section that came with events off (Match properties) has run
      // no section handler, and the upper edges take a bent plate's height from the flat, not from L1.
      (beam == 1 ? FirstCleatIsPlate : SecondCleatIsPlate) = IsBentPlateCode(code) ? -1 : 0;
      if (!IsBentPlateCode(code)) return;
      radius->LowerBound(com::Variant(catalogue->Height() * catalogue->ScaleFactor()), 0, -1);
      // Shown again, so that the field checks the radius against the new bound.
      radius->FromControl(true);
      const std::string taken = vb::CStr(radius->NumericValue());
      box->setText("0");
      radius->SetNumericValue(com::Variant(taken), -1);
      radius->FromControl(false);
    });
  rn([this] { RefreshSlaveProfileTypes(); });
  rn([this] { ShowTab(); });
  rn([this] { CheckBoltMap(); });
  struct CountOfList {
    forms::TextBox* count;
    std::shared_ptr<host::ZeLMParamValue> list;
  };
  const CountOfList counts[] = {{txtColFirst, c.cttxtFirstColMidle},   {txtRowFirst, c.cttxtFirstRowMiddle},
                                {txtColSecond, c.cttxtSecondColMiddle}, {txtRowSecond, c.cttxtSecondRowMiddle},
                                {txtColMain, c.cttxtMainColMidleLC},    {txtRowMain, c.cttxtMainRowMiddleLC},
                                {txtColMainR, c.cttxtMainColMidleRC},   {txtRowMainR, c.cttxtMainRowMiddleRC}};
  for (const CountOfList& k : counts)
    rn([&] {
      int16_t u = -1;
      if (vb::Val(k.count->Text()) != 0) {
        k.list->FromControl(true);
        std::vector<double> d;
        k.list->ParseSpacingList(com::Variant(k.list->Value().toString()), d, u);
      }
      if (vb::Val(k.count->Text()) != u + 2) k.count->setText(std::to_string(u + 2));
    });
  // A reset section's lines are laid afresh once: an activation after Hide, Settings or Match properties would
  // otherwise lay them again over the user's edits and the values just matched.
  if (bFirstCleatReset != 0) {
    rn([this] { ProfileRecount(1); });
    rn([this] { cboFirstProfileType_Change(); });
    bFirstCleatReset = 0;
  }
  if (bSecondCleatReset != 0) {
    rn([this] { ProfileRecount(2); });
    rn([this] { cboSecondProfileType_Change(); });
    bSecondCleatReset = 0;
  }
  SetSlaveDirections();
  rn([this] { txtFirstRowUp_Change(); });
  rn([this] { txtSecondRowUp_Change(); });
  rn([this] { txtMainRowUpRC_Change(); });
  rn([this] { txtMainRowUpLC_Change(); });
  // The locked distances to the last column follow their column edges and fit gaps from the opening on: nothing
  // else writes them until an edge or a gap changes.
  rn([this] { RecountDistToLastCol(1); });
  rn([this] { RecountDistToLastCol(2); });
  rn([this] { UpdateSiteBoltOptions(); });
  rn([this] { chkSlotFirstBeam_Click(); });
  rn([this] { chkSlotSecBeam_Click(); });
  rn([this] { chkSlotMainBeam_Click(); });
}

void frmConAngBBW2::SetSlaveDirections() {
  FirstSlaveDir = -1;
  SecondSlaveDir = -1;
}

void frmConAngBBW2::RecheckDimensions() {
  com::ResumeNext rn;
  auto& c = *Conn;
  const std::array<double, 5> record{dimMasterH, dimFirstSlaveH, dimSecondSlaveH, dimFirstSlaveOf, dimSecondSlaveOf};
  auto complete = [](const std::vector<double>& v) { return v.size() >= 3 && v[0] != 0 && v[1] != 0 && v[2] != 0; };
  bool stored = false;
  rn.get(stored, [&] { return common::OpensOnStoredDefaults(*com::checked(c.DefServ)); });
  if (stored) {
    if (gEditExisting != 0) {
      std::vector<double> snapshot;
      for (const com::Variant& v : gMemberDims) snapshot.push_back(v.toDouble());
      rn([&] { checked(c.struct_)->ReadDimensionSnapshot(snapshot, c.ConnectId, 5); });
      if (!complete(snapshot)) snapshot.assign(record.begin(), record.end());
      snapshot.resize(5, 0.0);
      dimMasterH = snapshot[0];
      dimFirstSlaveH = snapshot[1];
      dimSecondSlaveH = snapshot[2];
      dimFirstSlaveOf = snapshot[3];
      dimSecondSlaveOf = snapshot[4];
    } else {
      c.dHM = record[0];
      c.dHS1 = record[1];
      c.dHS2 = record[2];
      c.dOf1 = record[3];
      c.dOf2 = record[4];
      // Recalculate only from a snapshot the defaults really carry: without one the module array holds whatever
      // an earlier command left (zeros after a fresh load), and members that never were would move the values.
      std::vector<double> loaded;
      bool read = false;
      rn([&] {
        checked(c.DefServ)->LoadDimensionSnapshot(loaded, 5);
        read = true;
      });
      if (read && complete(loaded)) {
        loaded.resize(5, 0.0);
        std::array<com::Variant, 5> dims;
        for (int i = 0; i < 5; ++i) dims[i] = com::Variant(loaded[i]);
        gMemberDims = dims;
        rn([&] { c.NDSCalc(dims); });
      }
    }
  }
  gMemberDims[0] = com::Variant(dimMasterH);
  gMemberDims[1] = com::Variant(dimFirstSlaveH);
  gMemberDims[2] = com::Variant(dimSecondSlaveH);
  gMemberDims[3] = com::Variant(vb::Fix(dimFirstSlaveOf));
  gMemberDims[4] = com::Variant(vb::Fix(dimSecondSlaveOf));
}

void frmConAngBBW2::UserForm_Layout() {
  com::ResumeNext rn;
  if (gAMacroMode == 0 && bFrontDone == 0) {
    rn([this] { ZOrder(); });
    bFrontDone = -1;
  }
}

void frmConAngBBW2::UserForm_Terminate() {
  dialogs::EndOfDialog(
      *this, bDefineNew,
      [this] {
        Translator.reset();
        StructSrv.reset();
        DialogAux.reset();
      },
      Start::EndConAngBBW2);
}

void frmConAngBBW2::showAgain() {
  dialogs::ShowAgain(*this, [this] { return checked(Conn)->interf; });
}

void frmConAngBBW2::ApplyModification() {
  checked(EventSwitch)->EventsEnabled(false);
  EventSwitch->EventsEnabled(true);
}

}  // namespace tarnovell
