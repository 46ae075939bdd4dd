// Opening the dialog: the unit system, the template binding, the accessor's members, the angle section list, the
// 30 bindings as one table with metric and imperial columns, the bolt combos, the stored values of an edited
// connection, the values derived from the others, and the show.
#include <functional>
#include <memory>
#include <string>

#include "common/DrawingUnits.h"
#include "common/dialog/FieldRanges.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_ang_bfcf/frmConStifAngBFCF.h"
#include "quistorben/stiffener_dialog/BindingDefaults.h"

namespace quistorben {

using com::checked;
using com::Variant;

namespace {

// One binding: the parameter's id and control, the default in each unit system, whether it is a length ("mm" or
// "in"; else "***"), and what comes right before and after it on the parameter.
struct StifAngBFCFBinding : binding_defaults::Binding {
  bool length;
  std::function<void(host::ZeLMParamValue&)> after;
  bool spacingList = false;
};

// The ids whose imperial binding shows the drawing's precision; every other binding keeps the host's.
bool imperialPrecisionId(int32_t id) { return id == 4 || id == 8 || id == 9 || id == 28 || id == 29; }

}  // namespace

void frmConStifAngBFCF::initForm(const std::shared_ptr<clConStifAngBFCF_Accessor>& accessor) {
  auto self = enterCall();
  if (readUnits())
    initFormImperial(accessor);
  else
    initFormMetric(accessor);
}

void frmConStifAngBFCF::initFormMetric(const std::shared_ptr<clConStifAngBFCF_Accessor>& accessor) {
  Accessor = accessor;
  openDialog(false);
}

void frmConStifAngBFCF::initFormImperial(const std::shared_ptr<clConStifAngBFCF_Accessor>& accessor) {
  Accessor = accessor;
  openDialog(true);
}

void frmConStifAngBFCF::bindBoltCombos(int32_t connectionId) {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const auto codes = [](int16_t a, int16_t b) { return Variant(com::SafeArray::ofVariants({Variant(a), Variant(b)})); };
  int32_t id = connectionId;
  checked(c.BoltCol)->BindCombos(cboBoltDiam, cboGrade, c.cttxtBoltData->Value().toString(), c.struct_, id, 1,
                                 codes(4, 5));
  id = connectionId;
  checked(c.BoltBeam)->BindCombos(cboBoltDiamF, cboGradeF, c.cttxtBoltDataF->Value().toString(), c.struct_, id, 2,
                                  codes(2, 3));
}

void frmConStifAngBFCF::openDialog(bool imperial) {
  auto self = enterCall();
  clConStifAngBFCF_Accessor& acc = *checked(Accessor);
  std::shared_ptr<host::ZeLMStructureService> structure = checked(checked(Conn)->struct_);

  // The template binding; it may hand back another connection object, which the dialog edits from now on, and it
  // hands out the dialog's events switch.
  std::shared_ptr<host::ZeLMFormParamSet> boundSet = checked(Conn->param);
  bindTemplate("ConStifAngBFCF", boundSet, {Conn->BoltCol, Conn->BoltBeam});
  clZELM_ConStifAngBFCF& c = *Conn;
  std::shared_ptr<host::ZeLMFormParamSet> set = checked(c.param);

  // The accessor's members and what it derived from them.
  c.MasterID = acc.MasterID;
  c.SlaveID = acc.SlaveID;
  c.SquerProfileIsRotate = acc.SquerProfileIsRotate;
  {
    int32_t id = acc.ConnectID;
    if (checked(gMacroEnv)->IsValidId(id)) c.ConnectID = acc.ConnectID;
  }
  if (acc.hasConnectionPoint) c.set_ConnectionPoint(acc.ConnectionPoint);
  // Match properties rebinds the bolt combos to the picked connection's bolt data.
  c.matchPropertiesRebind = [weak = std::weak_ptr<frmConStifAngBFCF>(
                                 std::static_pointer_cast<frmConStifAngBFCF>(shared_from_this()))](int32_t id) {
    if (auto dlg = weak.lock()) dlg->bindBoltCombos(id);
  };

  if (SecUpdate() == 1) {
    // The pool holds no angle: the error is on the command line, the command ends, nothing is shown.
    Start::EndConStifAngBFCF();
    return;
  }

  const double flangeWeb = acc.FlangeWeb;
  const double colR = acc.ColR;
  using namespace binding_defaults;
  const auto text = [](host::ZeLMParamValue& p) { p.ValueType(8); };
  const auto atLeast = [this](Variant min, int16_t inclusive) {
    return [this, min, inclusive](host::ZeLMParamValue& p) { fieldBounds.lower(p, min.toDouble(), inclusive != 0); };
  };
  const auto atLeastZero = atLeast(I(0), 0);
  const auto weldType = [structure](forms::ComboBox* combo) {
    return [structure, combo](host::ZeLMParamValue& p) {
      p.ItemCodeList(-1);
      p.ValueType(8);
      structure->FillWeldTypeCombo(combo);
    };
  };
  const Variant empty{std::string()};
  const Variant T(true), F(false);

  const StifAngBFCFBinding rows[] = {
      {1, "cboMaterial", [structure](bool) { return Variant(structure->DefaultProfileMaterial()); }, false,
       [this, structure](host::ZeLMParamValue& p) {
         p.ValueType(8);
         fillMaterialList(*structure, p, 1);
       }},
      {2, "chkUpperAng", both(T), false, text},
      {3, "chkLowerAng", both(T), false, text},
      // A gap of the root radius sets the angles' ends where the fillet ends: they touch it, which is sound.
      {4, "txtAngGap", byUnit(Variant(vb::CInt(flangeWeb)), Variant(flangeWeb)), true, atLeast(Variant(colR), -1)},
      {5, "cboTypAng", both(empty), false, text},
      {6, "txtLenAng",
       [flangeWeb](bool imp) {
         // 16-bit in a metric drawing: a length beyond it fails the opening.
         return imp ? Variant(8.0 * flangeWeb) : Variant(vb::CInt(8.0 * vb::CInt(flangeWeb)));
       },
       true, atLeastZero},
      {7, "txtBeamGap", byUnit(I(20), Variant(0.7)), true, atLeastZero},
      {8, "txtBoltDistAngArm", [this](bool imp) { return imp ? Variant(uni(0, true)) : Variant(int16_t{0}); }, true,
       atLeastZero},
      {9, "txtBoltDistAngEnd", byUnit(Variant(vb::CInt(0.5 * flangeWeb)), Variant(0.5 * flangeWeb)), true,
       atLeastZero},
      {10, "txtBoltData", both(empty), false, text},
      {11, "cboBoltDiam", byUnit(I(16), I(0)), true, nullptr},
      {12, "cboGrade", [structure](bool) { return Variant(structure->DefaultBoltGrade()); }, false, text},
      {13, "txtBoltDistAngArmV", both(I(0)), true, nullptr},
      {14, "txtFirtsSecondBoltDist", byUnit(I(25), I(1)), true, nullptr, true},
      {15, "txtBoltDistAngEndV", byUnit(I(25), I(1)), true, atLeast(I(0), -1)},
      {16, "txtBoltDistBeam", [this](bool imp) { return imp ? Variant(uni(0, true)) : Variant(int16_t{0}); }, true,
       atLeastZero},
      {17, "txtBoltDataF", both(empty), false, text},
      {18, "cboBoltDiamF", byUnit(I(16), I(0)), true, nullptr},
      {19, "cboGradeF", [structure](bool) { return Variant(structure->DefaultBoltGrade()); }, false, text},
      {20, "cboWeldBeam", both(empty), false, weldType(cboWeldBeam)},
      {21, "txtWeldBeamTh", byUnit(I(3), Variant(0.1)), true, atLeastZero},
      {22, "cboWeldCol", both(empty), false, weldType(cboWeldCol)},
      {23, "txtWeldColTh", byUnit(I(3), Variant(0.1)), true, atLeastZero},
      {24, "optBolted", both(T), false, text},
      {25, "optWelded", both(F), false, text},
      {26, "optWeldBeam", both(F), false, text},
      {27, "optWeldBoth", both(F), false, text},
      {28, "txtHoleDiam", both(I(555)), true, atLeastZero},
      {29, "txtHoleLength", both(I(555)), true, atLeastZero},
      {30, "chkMountingHole", both(T), false, text},
  };
  static_assert(sizeof(rows) / sizeof(rows[0]) == 30, "one binding per parameter");
  const auto parameters = c.parameterTable();
  const std::string lengthUnit = imperial ? "in" : "mm";
  // Stored defaults the dialog cannot use give way to the binding's own defaults, said once on the command line.
  bindOnUsableDefaults([&] {
    for (const StifAngBFCFBinding& b : rows) {
      const BFCFParamPtr& p = checked(parameters.at(static_cast<std::size_t>(b.id - 1)).second);
      if (b.spacingList) p->SpacingListFlag(-1);
      const int16_t precision = imperialPrecisionId(b.id) ? common::LengthFieldPrecision(imperial) : int16_t{-1};
      set->BindControl(p, &control(b.control), b.defaultValue(imperial), b.length ? lengthUnit : "***", b.id, -1, 0,
                       precision, b.length ? -1 : 0);
      if (b.after) b.after(*p);
    }
  });
  bindBoltCombos(c.ConnectID);

  if (gEditExisting != 0) {
    int32_t idc = c.ConnectID;
    com::ObjectPtr stored = set;
    com::ObjectPtr back = checked(c.utils)->ExchangeParameters(idc, stored, -1);
    if (auto p = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) set = c.param = p;
  }
  host::ZeLMDefaultsService& defaults = *checked(c.DefServ);
  const bool holeFromBolt = !defaults.HasStoredDefaults() && gEditExisting == 0;
  const auto holeFromBeamBolt = [this] {
    writeMountingHoleProposal();
    writeMountingHoleLengthProposal();
  };
  if (holeFromBolt) holeFromBeamBolt();
  set->TransferValues(0);
  // An imperial bolt list left without a choice once the values are shown (its default 0 is no bolt) selects its
  // first bolt, which its handler takes into the parameter and the bolt set; the hole follows that bolt (from no
  // bolt it would have no size, and OK would refuse the dialog's own defaults).
  if (imperial) {
    if (cboBoltDiam->ListIndex() == -1 && cboBoltDiam->ListCount() > 0) cboBoltDiam->setListIndex(0);
    const bool noBeamBolt = c.ctcboBoltDiamF->NumericValue() == 0;
    if (cboBoltDiamF->ListIndex() == -1 && cboBoltDiamF->ListCount() > 0) cboBoltDiamF->setListIndex(0);
    if (holeFromBolt && noBeamBolt) holeFromBeamBolt();
  }
  if (txtBoltDataF->Value().toString().empty()) {
    checked(c.BoltBeam)->OptionFlag(true);
    c.BoltBeam->Apply();
  }
  if (defaults.HasStoredDefaults() && gEditExisting == 0) {
    defaults.LoadBoltDefinition(c.BoltCol, 0);
    defaults.LoadBoltDefinition(c.BoltBeam, 1);
    const auto diameter = [&](forms::ComboBox* combo) {
      return imperial ? structure->BoltDiameterFromText(combo->Value().toString())
                      : vb::CDbl(combo->Value().toString());
    };
    c.BoltCol->SetDiameterAndGrade(diameter(cboBoltDiam), cboGrade->Value().toString(), structure);
    c.BoltBeam->SetDiameterAndGrade(diameter(cboBoltDiamF), cboGradeF->Value().toString(), structure);
  } else if (gEditExisting != 0) {
    // Bound again, now with the bolt data the connection stored.
    bindBoltCombos(c.ConnectID);
  }
  if (cboGrade->Text().empty() && cboGrade->ListCount() > 0) cboGrade->setListIndex(0);
  if (cboGradeF->Text().empty() && cboGradeF->ListCount() > 0) cboGradeF->setListIndex(0);
  if (!ListContainsText(cboTypAng->Text(), *cboTypAng)) cboTypAng->setListIndex(0);
  // A new connection on a beam whose flange stands beyond the listed angle's leg proposes the first angle in the list
  // whose leg holds it (and its bolts' holes).
  if (gEditExisting == 0) {
    usualSection_ = cboTypAng->Text();
    writeSectionProposal();
  }

  // A bolt distance left at 0 is half the angle's leg, or where its hole would reach into the root the middle of
  // the leg's flat (proposedAcrossLeg).
  {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
    cat->SelectByName(cboTypAng->Text());
    const double width = cat->Width() * cat->ScaleFactor(), height = cat->Height() * cat->ScaleFactor();
    const auto isZero = [imperial](forms::TextBox* box, const BFCFParamPtr& p) {
      return imperial ? p->NumericValue() == 0 : box->Text() == "0";
    };
    if (isZero(txtBoltDistAngArm, c.cttxtBoltDistAngArm)) {
      c.cttxtBoltDistAngArm->SetNumericValue(
          Variant(proposedAcrossLeg(width, c.ColumnHoleDiameter(), c.ctcboBoltDiam->NumericValue())), uniPrec);
      c.cttxtBoltDistAngArm->Changed(false);
    }
    if (isZero(txtBoltDistBeam, c.cttxtBoltDistBeam)) {
      c.cttxtBoltDistBeam->SetNumericValue(Variant(proposedBeamRow(height, c.BeamHoleDiameter())), uniPrec);
      c.cttxtBoltDistBeam->Changed(false);
    }
  }
  // The leg limits of the section the list shows now: the option clicks while binding came before it was chosen.
  {
    uint8_t code = 0;
    SetBoltDistanceLimits(code);
  }
  // A new connection's column bolts: the end distance bound shows the dialog's proposal, which follows the gap.
  if (gEditExisting == 0) {
    // The gap first: the end distance proposed fits the room the gap leaves on the flange.
    usualAngleGap_ = c.cttxtAngGap->NumericValue();
    writeAngleGapProposal();
    angleGapProposal_.proposing(*txtAngGap);
    // The beam bolts' distance before the chain's ends: they share what it leaves of the angle.
    openBeamSpacingProposal();
    proposeBeamChain();
    usualColumnEnd_ = c.cttxtBoltDistAngEnd->NumericValue();
    writeColumnEndProposal();
    columnEndProposal_.proposing(*txtBoltDistAngEnd);
    columnArmProposal_.proposing(*txtBoltDistAngArm);
    beamRowProposal_.proposing(*txtBoltDistBeam);
    sectionProposal_.proposing(*cboTypAng);
    // The mounting hole follows the beam bolt where it was proposed from it (not from stored defaults).
    if (holeFromBolt) {
      holeProposal_.proposing(*txtHoleDiam);
      holeLengthProposal_.proposing(*txtHoleLength);
    }
  }
  checked(EventSwitch)->EventsEnabled(true);

  showForCommand();
}

}  // namespace quistorben
