// Opening the dialog: unit system and design code, the template service, the members and their section data, the
// check of the pair, the section lists, the 98 bindings (as the binding table gives them), stored values, the bolt
// sets, dependent lengths, the solvers of curved members, and the show.
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/DrawingUnits.h"
#include "common/dialog/FieldRanges.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/PvexUtility.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/Screen.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCWTable.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;
using com::Variant;

double frmConAngBCW::ConnectionHeight() const {
  return column_cleat::connectionHeight(ConSquare, ConDataH, BM_vZ + BM_vPZ);
}

void frmConAngBCW::bindParameters(bool imperial) {
  using namespace bcw_binding;
  auto& c = *Conn;
  auto& set = *checked(c.param);
  std::string grade;
  {
    com::ResumeNext rn;
    rn.get(grade, [&] { return checked(c.struct_)->DefaultBoltGrade(); });
  }
  // The plate width of a bent-plate web cleat (step 14) and H (step 15) feed the computed defaults.
  bool plate = false;
  double P = 0;
  const int32_t unitFlag = vb::CInt(uniPVEX.toDouble());
  auto round1 = [&](double v) { return common::DerivedLengthAsShown(v, imperial); };
  auto num = [&](const ParamPtr& p) { return p->NumericValue(); };

  auto defaultOf = [&](const BindingRow& r) -> Variant {
    const double v = imperial ? r.imperial : r.metric;
    switch (r.def) {
      case Default::Bool: return Variant(r.metric != 0);
      case Default::Integer:
        if (v == static_cast<int16_t>(v)) return Variant(static_cast<int16_t>(v));
        return Variant(v);
      case Default::Number: return Variant(v);
      case Default::Text: return Variant(std::string());
      case Default::Material: return Variant(std::string("STEEL"));
      case Default::Grade: return Variant(grade);
      case Default::Section: return Variant(cboTypAng->Text());
      case Default::Hole: {
        if (!imperial) return Variant(static_cast<int16_t>(r.metric));
        auto bolt = r.id == 28 ? c.BoltB : r.id == 40 ? c.BoltC : c.BoltF;
        return Variant(checked(bolt)->HoleDiameter(0.5, static_cast<int16_t>(unitFlag)));
      }
      case Default::Computed: break;
    }
    const double H = ConnectionHeight();
    const double L = num(c.ctLenAng);
    switch (r.id) {
      // The upper offset of a cleat centred on the beam's axis (the default length 120 in millimetres).
      case 8: return Variant(round1(column_cleat::upperOffsetOf(H, imperial ? L : 120, 0)));
      case 9: return Variant(round1(column_cleat::lowerOffsetOf(H, plate ? P : L, num(c.ctUpOff))));
      case 10: return Variant(round1(column_cleat::axisDistanceOf(H, plate ? P : L, num(c.ctUpOff))));
      case 22: {
        const double d = num(c.ctDistColEdgeLB) - num(c.ctGapProf);
        return imperial ? Variant(d) : Variant(vb::CInt(d));
      }
      case 65: return Variant(vb::CInt(num(c.cttxtColEdgeLF) - num(c.ctGapProf)));
      default: break;
    }
    return Variant();
  };
  auto bind = [&](int32_t id) {
    const BindingRow& r = row(id);
    const auto& p = c.*(r.parameter);
    if (r.setting == Setting::SpacingList) p->SpacingListFlag(-1);
    set.BindControl(p, &control(r.control), defaultOf(r), unitText(r, imperial), r.id, firstFlag(r.id), 0,
                    precision(r.id, imperial), lastFlag(r.id, imperial));
    if (r.setting == Setting::Text) p->ValueType(8);
    if (r.setting == Setting::Lower)
      p->LowerBound(Variant(imperial ? r.lowerImperial : r.lowerMetric), r.lowerFirstFlag ? -1 : 0, -1);
  };
  auto bindRange = [&](int32_t from, int32_t to) {
    for (int32_t id = from; id <= to; ++id)
      if (id != 86) bind(id);
  };

  // Step 14: the web-cleat section and its kind.
  bind(6);
  {
    com::ResumeNext rn;
    rn([&] {
      if (const std::optional<double> width = BentPlateWidth(gMacroEnv, c.ctTypAng->Value().toString())) {
        plate = true;
        P = *width;
      }
    });
  }
  // Step 15: the cleat length, then H.
  bind(7);
  DimH2 = ConnectionHeight();
  // Step 16: offsets, axis distance, gaps.
  bindRange(8, 18);
  // Step 17.
  {
    com::ResumeNext rn;
    rn([this] { AngleLegWidths(); });
  }
  // Step 18.
  bindRange(19, 43);
  // Step 19: the web cleats' weld types, then the rest.
  for (const auto& p : {c.ctWeldColTy, c.ctWeldBeamTy}) {
    p->ValueType(8);
    p->CodedListFlag(-1);
  }
  checked(c.struct_)->FillWeldTypeCombo(cboWeldBeam);
  c.struct_->FillWeldTypeCombo(cboWeldCol);
  bindRange(44, 98);
  // Step 20: the flange cleats' weld types.
  for (const auto& p : {c.ctcboWeldBeamU, c.ctcboWeldColU}) {
    p->ValueType(8);
    p->CodedListFlag(-1);
  }
  c.struct_->FillWeldTypeCombo(cboWeldBeamU);
  c.struct_->FillWeldTypeCombo(cboWeldColU);
}

void frmConAngBCW::rebindBoltCombos(const std::shared_ptr<host::ZeLMStructureService>& structure) {
  auto& c = *Conn;
  // The connection being edited, 0 for a new one: the module's selection may still name an earlier Modify's.
  int32_t connId = c.idc;
  checked(c.BoltC)->BindCombos(cboBoltDiam, cboGrade, c.ctBoltData->Value().toString(), structure, connId, 1,
                               BoltComboCodes({11, 13, 2, 3}));
  connId = c.idc;
  checked(c.BoltB)->BindCombos(cboBoltDiamB, cboGradeB, c.ctBoltDataB->Value().toString(), structure, connId, 2,
                               Variant(int16_t{4}));
  connId = c.idc;
  checked(c.BoltF)->BindCombos(cboBoltDiamF, cboGradeF, c.cttxtBoltDataF->Value().toString(), structure, connId, 3,
                               BoltComboCodes({12, 14}));
}

void frmConAngBCW::SyncDimensionSnapshot() {
  com::ResumeNext rn;
  bool stored = false;
  rn.get(stored, [this] { return common::OpensOnStoredDefaults(*com::checked(Conn->DefServ)); });
  if (stored) {
    if (gEditExisting != 0) {
      rn([this] {
        std::vector<double> dims;
        checked(Conn->struct_)->ReadDimensionSnapshot(dims, Conn->idc, 2);
        for (std::size_t i = 0; i < 2; ++i) gMemberDims[i] = Variant(i < dims.size() ? dims[i] : 0.0);
        if (gMemberDims[0].toDouble() == 0 || gMemberDims[1].toDouble() == 0) {
          gMemberDims[0] = Variant(DimH1);
          gMemberDims[1] = Variant(DimH2);
        }
        DimH1 = gMemberDims[0].toDouble();
        DimH2 = gMemberDims[1].toDouble();
      });
    } else {
      Conn->dH1 = DimH1;
      Conn->dH2 = DimH2;
      rn([this] {
        std::vector<double> dims;
        checked(Conn->DefServ)->LoadDimensionSnapshot(dims, 2);
        for (std::size_t i = 0; i < 2; ++i) gMemberDims[i] = Variant(i < dims.size() ? dims[i] : 0.0);
      });
      rn([this] { Conn->NDSCalc(gMemberDims); });
    }
  }
  gMemberDims[0] = Variant(DimH1);
  gMemberDims[1] = Variant(DimH2);
}

com::Variant frmConAngBCW::openDialog(bool imperial) {
  auto self = enterCall();
  auto structure = Conn->struct_;
  auto set = Conn->param;
  bindTemplatesAndMembers("ConAngBCW", {Conn->BoltB, Conn->BoltC, Conn->BoltF}, structure);
  double columnZ = 0, columnPZ = 0;
  {
    host::Point3 p1, p2, p3, p4;
    double y = 0, py = 0;
    checked(structure)->MemberSectionGeometry(Conn->IDmaster, p1, p2, p3, p4, y, py, columnZ, columnPZ);
    structure->MemberSectionGeometry(Conn->IdSlave, p1, p2, p3, p4, y, py, BM_vZ, BM_vPZ);
  }
  const double sColumn = structure->MemberScaleFactor(Conn->IDmaster);
  const double sBeam = structure->MemberScaleFactor(Conn->IdSlave);
  columnZ *= sColumn;
  columnPZ *= sColumn;
  BM_vZ *= sBeam;
  BM_vPZ *= sBeam;

  // A pair that does not qualify: the check has said so on the command line.
  if (Conn->PreGenerate().toLong() == 1) {
    com::ResumeNext rn;
    TemplateServ.reset();
    if (imperial) {
      // The imperial binding ends the command itself, in both modes.
      rn([] { Start::EndConAngBCW(); });
    } else if (gAMacroMode != 0) {
      rn([this] { forms::Unload(*this); });
    }
    return Variant(int16_t{1});
  }
  ConSquare = Conn->GetConData(ConDataH) != 0;
  checked(set)->AttachDefaults(Conn->DefServ, gEditExisting);
  for (int32_t id : {1, 2, 3, 4, 86, 5}) {
    const auto& r = bcw_binding::row(id);
    const auto& p = (*Conn).*(r.parameter);
    set->BindControl(p, &control(r.control),
                     id == 5 ? Variant(std::string("STEEL")) : Variant(r.metric != 0), "***", id, -1, 0, -1, -1);
    p->ValueType(8);
  }
  if (SecUpdate("", "") == 1) return Variant(int16_t{1});
  // Stored defaults the dialog cannot use give way to the binding's own defaults, said once on the command line (the
  // site options and the material bound above are always usable and stay).
  common::BindOnUsableDefaults(*this, fieldRanges(), *set, Conn->DefServ, gEditExisting,
                               [&] { bindParameters(imperial); });
  DimH1 = columnZ + columnPZ;
  column_cleat::TakeStoredParameters(*Conn, set);
  rebindBoltCombos(Conn->struct_);
  boltSetOptions({{Conn->BoltB, true}, {Conn->BoltC, false}, {Conn->BoltF, true}});
  const bool storedDefaults = showStoredValues(structure, *set, [this] { SyncDimensionSnapshot(); },
                                               {{Conn->BoltB, txtBoltDataB}, {Conn->BoltF, txtBoltDataF}});
  if (storedDefaults && gEditExisting == 0) {
    struct Set {
      std::shared_ptr<host::ZeLMBoltDefinition> bolt;
      int16_t index;
      forms::ComboBox *diam, *grade;
    };
    const Set sets[] = {{Conn->BoltC, 0, cboBoltDiam, cboGrade},
                        {Conn->BoltB, 1, cboBoltDiamB, cboGradeB},
                        {Conn->BoltF, 2, cboBoltDiamF, cboGradeF}};
    for (const Set& s : sets) Conn->DefServ->LoadBoltDefinition(s.bolt, s.index);
    for (const Set& s : sets) {
      const double d = imperial ? checked(structure)->BoltDiameterFromText(s.diam->Text()) : vb::Val(s.diam->Text());
      s.bolt->SetDiameterAndGrade(d, s.grade->Text(), structure);
    }
  }
  // Dependent lengths left at 0.
  auto dependent = [&](host::ZeLMParamValue& target, double value) {
    if (target.NumericValue() != 0) return;
    target.SetNumericValue(Variant(value), -1);
    target.InputFlag(false);
  };
  auto tenth = [](host::ZeLMParamValue& length) {
    return vb::Int(vb::Val(vb::CStr(length.NumericValue())) / 10);
  };
  dependent(*Conn->cttxtLen2Ang, Conn->ctLenAng->NumericValue());
  dependent(*Conn->cttxtRAng, tenth(*Conn->ctLenAng));
  dependent(*Conn->cttxtLenAngU, Conn->cttxtLen2AngU->NumericValue());
  dependent(*Conn->cttxtRAngU, tenth(*Conn->cttxtLen2AngU));
  if (cboTypAng->Text().empty() && cboTypAng->ListCount() > 0) cboTypAng->setListIndex(0);
  if (cboTypAngU->Text().empty() && cboTypAngU->ListCount() > 0) cboTypAngU->setListIndex(0);
  cboTypAng_change();
  txtLenAng_Change();
  if (gFirstSide != 0 || gSecondSide != 0) {
    struct Solve {
      std::shared_ptr<host::ZeLMConnectionSolver> solver;
      double first, second;
      int16_t mode;
    };
    const Solve solves[] = {
        {Conn->ConObj,
         imperial ? Conn->ctLenAng->NumericValue() : vb::Val(txtLenAng->Text()),
         imperial ? Conn->cttxtLen2Ang->NumericValue() : vb::Val(txtLen2Ang->Text()), 2},
        {Conn->ConObjUD,
         imperial ? Conn->cttxtLen2AngU->NumericValue() : vb::Val(txtLen2AngU->Text()),
         imperial ? Conn->cttxtLenAngU->NumericValue() : vb::Val(txtLenAngU->Text()), 1}};
    for (const Solve& s : solves) {
      auto solver = checked(s.solver);
      solver->SetLegLength2(s.second);
      solver->SetCleatLength(s.first);
      (void)solver->Solve(Conn->IDmaster, Conn->IdSlave, s.mode, -1);
      if (solver->SolutionData().isEmpty() && solver->ConnectionPoint().isEmpty() &&
          solver->MainMemberId() != Conn->IDmaster && solver->SecondaryMemberId() != Conn->IdSlave) {
        solver->Clear();
        forms::Screen::setMousePointer(forms::fmMousePointerDefault);
        // Without a placement the dialog is never shown: say so and close it, so that the command ends (an
        // asynchronous command would otherwise wait for a dialog nobody can see).
        com::ResumeNext rn;
        rn([] { common::frmErrors::instance()->CallErrorPrompt(1); });
        rn([this] { forms::Unload(*this); });
        return Variant();
      }
    }
    restartKeyTimer();
  }
  EnablePositionFields();
  // The binding fills the option and position controls without raising their clicks when the value stays: settle
  // the weld fields and the material list once.
  DisableControl();
  if (cboProfileFamily->Text().empty() && cboProfileFamily->ListCount() > 0) cboProfileFamily->setListIndex(0);
  showAgain();
  return Variant(int16_t{0});
}

}  // namespace tarnovell
