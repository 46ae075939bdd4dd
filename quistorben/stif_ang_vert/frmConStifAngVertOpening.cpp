// Opening the dialog: the pre-check of the picked members, the unit system, the template binding, the members and
// their section data, the 37 bindings as one table with metric and imperial columns, the lists, the stored values
// of a stored connection, the bolt combos and the show.
#include <cmath>
#include <functional>
#include <vector>

#include "common/DrawingUnits.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"
#include "quistorben/stiffener_dialog/BindingDefaults.h"

namespace quistorben {

using com::checked;
using com::Variant;

namespace {

// What one binding row's defaults are computed from: the members' values the opening read.
struct VertOpening {
  double rs = 0;  // the main beam's root radius
  Variant thickness, first, middle, last;
};

// The kind of a row: a length ("mm"/"in", the imperial precision, dimension flag −1), the plate thickness (its own
// imperial precision), the location offset (no unit text, precision −1), or any other value ("***", −1, 0).
enum class VertKind { Length, Thickness, OffsetValue, Other };

// One binding: the parameter, its control, the default by unit system, its kind, what goes before and after it.
struct StifAngVertBinding : binding_defaults::MemberBinding<VertParamPtr clZELM_ConStifAngVert::*> {
  VertKind kind;
  std::function<void()> before, after;
};

}  // namespace

void frmConStifAngVert::readAngleExtents() {
  double extra = 0;
  checked(Conn->struct_)->SectionDimensionsByName(cboTypAng->Text(), AngVY, AngVPY, AngVZ, AngVPZ, extra);
  AngLegZ = AngVPZ + AngVZ;
}

double frmConStifAngVert::boltLegWidth(double angleGap, double plateWidth) const {
  if (AngLegZ + angleGap <= plateWidth) return AngLegZ;
  if (angleGap >= plateWidth) return 0;
  return plateWidth - angleGap;
}

void frmConStifAngVert::openDialog(bool imperial) {
  auto self = enterCall();
  host::ZeLMStructureService& structure = *checked(Conn->struct_);

  // Template binding; the template service hands out the events switch of the dialog.
  bindTemplate("ConStifAngVert", Conn->param, {Conn->bolt});
  clZELM_ConStifAngVert& c = *Conn;

  // Members and connection.
  takeOpeningMembers(structure);

  // Member data.
  VertOpening o;
  {
    host::ZeLMConnectionUtils& utils = *checked(c.utils);
    host::Point3 p{};
    double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
    structure.MemberSectionGeometry(c.IDmaster, p, p, p, p, vY, vPY, vZ, vPZ);
    const double s = structure.MemberScaleFactor(c.IDmaster);
    c.Web = structure.MemberWebThickness(c.IDmaster) * s;
    const double tf = structure.MemberFlangeThickness(c.IDmaster) * s;
    o.rs = structure.MemberRootRadius(c.IDmaster) * s;
    MainVY = vY * s;
    c.WebR = utils.ToModelLength(c.Web, 0, -1);
    StifLenMain = (vZ + vPZ) * s - 2 * tf;
    StifWidthMain = MainVY;

    double sY = 0, sPY = 0, sZ = 0, sPZ = 0;
    structure.MemberSectionGeometry(c.IdSlave, p, p, p, p, sY, sPY, sZ, sPZ);
    const double s2 = structure.MemberScaleFactor(c.IdSlave);
    c.WebS = structure.MemberWebThickness(c.IdSlave) * s2;
    const double tf2 = structure.MemberFlangeThickness(c.IdSlave) * s2;
    const double r2 = structure.MemberRootRadius(c.IdSlave) * s2;
    c.WebSR = utils.ToModelLength(c.WebS, 0, -1);
    StifLenSec = (sZ + sPZ) * s2 - 2 * tf2 - r2;
    if (!imperial) {
      StifLenSec = utils.ToModelLength(StifLenSec, 0, -1);
      StifLenMain = utils.ToModelLength(StifLenMain, 0, -1);
      StifWidthMain = utils.ToModelLength(StifWidthMain, 0, -1);
    }

    // The depth the angle's offsets share: the secondary beam's depth when the two stand alike (within 0.1 rad,
    // either way), else its width.
    host::ZeLMGeometryService& geometry = *checked(c.geom);
    const host::Vector3 zm = geometry.LocalToWorld(c.IDmaster, {0, 0, 1}, -1);
    const host::Vector3 zs = geometry.LocalToWorld(c.IdSlave, {0, 0, 1}, -1);
    const double a = geometry.AngleBetween(zm, zs);
    const double pi = 3.1415927;
    const bool alike = (-0.1 <= a && a <= 0.1) || (pi - 0.1 <= a && a <= pi + 0.1);
    SecDepth = alike ? (sZ + sPZ) * s2 : (sY + sPY) * s2;
  }
  o.thickness = Variant(checked(c.interf)->PlateThicknessFor(c.Web, uniPVEX.toLong()));

  using V = clZELM_ConStifAngVert;
  using namespace binding_defaults;
  const auto text = [&c](VertParamPtr V::*p) { return [&c, p] { (c.*p)->ValueType(8); }; };
  const auto atLeastZero = [this, &c](VertParamPtr V::*p, int16_t inclusive) {
    return [this, &c, p, inclusive] { fieldBounds.lower(*(c.*p), 0, inclusive != 0); };
  };
  const auto number = [&c](VertParamPtr V::*p) { return (c.*p)->NumericValue(); };
  const auto L = VertKind::Length;
  const auto X = VertKind::Other;

  const StifAngVertBinding rows[] = {
      {1, &V::ctMaterial, "cboMaterial", both(I(0)), X, nullptr, text(&V::ctMaterial)},
      {2, &V::ctBothFlan, "optBothFlan", both(Variant(true)), X, nullptr, text(&V::ctBothFlan)},
      {3, &V::ctOneFlan, "optOneFlan", both(Variant(false)), X, nullptr, text(&V::ctOneFlan)},
      {4, &V::ctWelded, "optWelded", both(Variant(false)), X, nullptr, text(&V::ctWelded)},
      {5, &V::ctBolted, "optBolted", both(Variant(true)), X, nullptr, text(&V::ctBolted)},
      {6, &V::ctLenStif, "txtLenStif", both(Variant(StifLenMain)), L, nullptr, atLeastZero(&V::ctLenStif, 0)},
      {7, &V::ctWidStif, "txtWidth", both(Variant(StifWidthMain)), L, nullptr, atLeastZero(&V::ctWidStif, 0)},
      {8, &V::ctThickStif, "cboThick", both(o.thickness), VertKind::Thickness, nullptr,
       atLeastZero(&V::ctThickStif, 0)},
      {9, &V::ctLenAng, "txtLenAng", byUnit(I(100), I(4)), L, nullptr, atLeastZero(&V::ctLenAng, 0)},
      {10, &V::ctTypAng, "cboTypAng", both(Variant(std::string())), X, nullptr, text(&V::ctTypAng)},
      {11, &V::ctUpOff, "txtUpOff", computed([&] { return (SecDepth - number(&V::ctLenAng)) * 0.5; }), L, nullptr,
       nullptr},
      {12, &V::ctLowOff, "txtLowOff",
       computed([&] { return SecDepth - number(&V::ctLenAng) - number(&V::ctUpOff); }), L, nullptr, nullptr},
      {14, &V::ctGapProf, "txtGap", computed([&c] { return c.Web; }), L, nullptr, nullptr},
      {13, &V::ctChamStif, "txtCham", computed([&o, imperial] { return o.rs + (imperial ? 0.2 : 5); }), L, nullptr,
       atLeastZero(&V::ctChamStif, -1)},
      {15, &V::ctReverse, "chkReverse", both(Variant(false)), X, nullptr, text(&V::ctReverse)},
      {16, &V::ctLeft, "optLeft", both(Variant(true)), X, nullptr, text(&V::ctLeft)},
      {17, &V::ctCenter, "optCenter", both(Variant(false)), X, nullptr, text(&V::ctCenter)},
      {18, &V::ctRight, "optRight", both(Variant(false)), X, nullptr, text(&V::ctRight)},
      {19, &V::ctOffset, "optOffset", both(Variant(false)), X, nullptr, text(&V::ctOffset)},
      {20, &V::ctOffVal, "txtOffVal", both(I(0)), VertKind::OffsetValue, nullptr, nullptr},
      {23, &V::ctDistRowEdgeT, "txtRowEdgeT", [&o](bool) { return o.first; }, L, nullptr, nullptr},
      {24, &V::ctDistRows, "txtDistRows", [&o](bool) { return o.middle; }, L,
       [&c] { c.ctDistRows->SpacingListFlag(-1); }, nullptr},
      {25, &V::ctDistRowEdgeB, "txtRowEdgeB", [&o](bool) { return o.last; }, L, nullptr, nullptr},
      {27, &V::ctNumRows, "txtRows", both(I(2)), X, nullptr, nullptr},
      {31, &V::ctBoltDiam, "cboBoltDiam", byUnit(I(16), Variant(0.5)), L, nullptr, nullptr},
      {29, &V::ctHoleDiam, "txtHoleDiam",
       [this, &c](bool imp) {
         return imp ? Variant(checked(c.bolt)->HoleDiameter(0.5, uniPVEX.toInteger())) : Variant(int16_t{18});
       },
       L, nullptr, [&c] { c.ctHoleDiam->LowerBound(Variant(c.ctBoltDiam->NumericValue()), -1, -1); }},
      // Metric 4.8; in inches the host's own grade: its inch list has no 4.8, and an inch bolt of grade 4.8 names no
      // bolt data an Update or a Copy could read back ("no bolt data \"0.5in 4.8\"").
      {32, &V::ctBoltGrade, "cboGrade",
       [&c](bool imp) { return imp ? Variant(checked(c.struct_)->DefaultBoltGrade()) : Variant(std::string("4.8")); },
       X, nullptr, text(&V::ctBoltGrade)},
      {33, &V::ctWeldSec, "cboWeldAngSec", both(I(0)), X,
       [this, &c] {
         for (const VertParamPtr& p : {c.ctWeldAngStif, c.ctWeldMain, c.ctWeldSec}) p->ValueType(8);
         for (const VertParamPtr& p : {c.ctWeldAngStif, c.ctWeldMain, c.ctWeldSec}) p->CodeListFlag(-1);
         for (forms::ComboBox* combo : {cboWeldAngSec, cboWeldStif, cboWeldAngStif})
           checked(c.struct_)->FillWeldTypeCombo(combo);
       },
       nullptr},
      {34, &V::ctWeldMain, "cboWeldStif", both(I(0)), X, nullptr, nullptr},
      {35, &V::ctWeldAngStif, "cboWeldAngStif", both(I(0)), X, nullptr, nullptr},
      {36, &V::ctThickWeldSec, "txtWeldAngSec", byUnit(I(3), Variant(0.2)), L, nullptr,
       atLeastZero(&V::ctThickWeldSec, -1)},
      {37, &V::ctThickWeldMain, "txtWeldStif", byUnit(I(3), Variant(0.2)), L, nullptr,
       atLeastZero(&V::ctThickWeldMain, -1)},
      {38, &V::ctThickWeldAngStif, "txtWeldAngStif", byUnit(I(3), Variant(0.2)), L, nullptr,
       atLeastZero(&V::ctThickWeldAngStif, -1)},
      {43, &V::ctBoltData, "txtBoltData", both(Variant(std::string())), X, nullptr, text(&V::ctBoltData)},
      {44, &V::ctAngGap, "txtAngGap",
       computed([&] { return number(&V::ctGapProf) + number(&V::ctWidStif) - AngLegZ; }), L, nullptr,
       [&] { BoltLegWidth = boltLegWidth(number(&V::ctAngGap), number(&V::ctWidStif)); }},
      {21, &V::ctDistColEdgeL, "txtColEdgeL", byUnit(I(10), Variant(0.4)), L, nullptr, nullptr},
      {22, &V::ctDistColEdgeR, "txtColEdgeR", computed([&] { return BoltLegWidth - number(&V::ctDistColEdgeL); }), L,
       nullptr, nullptr},
  };
  static_assert(sizeof(rows) / sizeof(rows[0]) == 37, "one binding per parameter");

  host::ZeLMFormParamSet& set = *checked(c.param);
  const std::string lengthUnit = imperial ? "in" : "mm";
  const int16_t lengthPrecision = common::LengthFieldPrecision(imperial);
  auto bind = [&](int from, int to) {
    for (int r = from; r < to; ++r) {
      const StifAngVertBinding& b = rows[r];
      if (b.before) b.before();
      std::string unit = "***";
      int16_t precision = -1, dimension = 0;
      switch (b.kind) {
        case VertKind::Length: unit = lengthUnit, precision = lengthPrecision, dimension = -1; break;
        case VertKind::Thickness: unit = lengthUnit, precision = imperial ? uniPrecTh : -1, dimension = -1; break;
        case VertKind::OffsetValue: unit = "", dimension = -1; break;
        case VertKind::Other: break;
      }
      set.BindControl(c.*(b.param), &control(b.control), b.defaultValue(imperial), unit, b.id, -1, 0, precision,
                      dimension);
      if (b.after) b.after();
    }
  };

  // Stored defaults the dialog cannot use give way to its own, said once on the command line. An empty section
  // pool ends the command: the binding stops there.
  bool noSections = false;
  const bool onStored = bindOnUsableDefaults([&] {
    if (noSections) return;
    bind(0, 10);  // ids 1 to 10
    if (SecUpdate() == 1) {
      noSections = true;
      return;
    }
    readAngleExtents();
    c.ctTypAng->ReadFromControl(true);
    bind(10, 20);  // the offsets, the gap, the chamfer, the location
    AngLen = c.ctLenAng->NumericValue();
    CalcDefaultBoltsSpacing(o.first, o.middle, o.last, AngLen);
    bind(20, 37);  // the bolt rows, the bolts, the welds, the angle gap and the column edges
  });
  if (noSections) {
    Start::EndConStifAngVert();
    return;
  }

  {
    const Variant thicknesses = checked(c.interf)->PlateThicknesses(uniPVEX.toLong(), 1);
    const com::SafeArray& list = thicknesses.array();
    for (int32_t i = list.lbound(); i <= list.ubound(); ++i) cboThick->AddItem(list.get(i).toString());
  }
  if (gEditExisting != 0) common::ReadStoredParameters(c.utils, c.idc, c.param);
  common::ReadParamSource(c.utils, c.param);
  if (gEditExisting != 0) {
    fillMaterialList(structure, *c.ctMaterial, 2);
    c.SetHoleDiamRange();
  }
  {
    int32_t idc = c.idc;
    checked(c.bolt)->BindCombos(cboBoltDiam, cboGrade, c.ctBoltData->Value().toString(), c.struct_, idc, 1,
                                boltComboCodes());
  }
  c.param->TransferValues(0);
  if (gEditExisting == 0) fillMaterialList(structure, *c.ctMaterial, 2);
  host::ZeLMDefaultsService& defaults = *checked(c.DefServ);
  if (onStored) defaults.LoadBoltDefinition(c.bolt, 0);
  showFlangeState();
  if (gEditExisting == 0) {
    usualColumnEdge_ = c.ctDistColEdgeL->NumericValue();
    writeColumnEdgeProposal();
  }
  proposeReversedAngle();
  if (gEditExisting == 0) {
    writeColumnEdgeProposal();
    columnEdgeProposal_.proposing(*txtColEdgeL);
    usualGap_ = c.ctGapProf->NumericValue();
    gapProposal_.proposing(*txtGap);
  }
  MultiPage1->setValue(0);

  showForCommand();
}

}  // namespace quistorben
