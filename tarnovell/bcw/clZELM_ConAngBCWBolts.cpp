// The joining stage of a pass: the bolt groups of every bolted cleat leg, the flange-cleat welds of the half-welded
// variants, and the cleat-leg bolt group itself (origin, directions and distance lists from the cleat standing in
// the model).
#include <algorithm>
#include <cmath>

#include "host/DorvApplication.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/bcw_support.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/vector_helpers.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

using bcw::isOn;
double num(const ParamPtr& p) { return p->NumericValue(); }
std::string text(const ParamPtr& p) { return p->Value().toString(); }
// The distances of a spacing list as the generator lays them: those its last index counts.
double spacingSum(const ParamPtr& list) {
  std::vector<double> d;
  int16_t last = -1;
  list->ParseSpacingList(list->Value(), d, last);
  double sum = 0;
  for (int16_t i = 0; i <= last && i < static_cast<int16_t>(d.size()); ++i) sum += d[static_cast<std::size_t>(i)];
  return sum;
}

void reverseList(std::vector<double>& list, int16_t last) {
  if (last < 0) return;
  std::reverse(list.begin(), list.begin() + std::min<std::size_t>(list.size(), static_cast<std::size_t>(last) + 1));
}

using column_cleat::Slot;
constexpr auto slotOf = column_cleat::SlotOf;

}  // namespace

void clZELM_ConAngBCW::flangeWeld(int32_t cleat, int32_t member, const ParamPtr& type, const ParamPtr& thickness,
                                  int32_t index) {
  const bool toColumn = member == IDmaster;
  // On curved members the beam welds lay their corners with the channel-beam rule.
  directWeld(cleat, member, type->SelectedItemCode(), num(thickness), 0, index, ConObjUD.get(), index == 15 || index == 16,
             toColumn, !toColumn);
}

void clZELM_ConAngBCW::boltingStage() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  double FlangeL1 = 0, FlangeL2 = 0;
  // The flange cleats' section matters only for their legs: a connection without flange cleats names none.
  if (!text(ctcboTypAngU).empty()) {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
    checked(cat)->SelectByName(text(ctcboTypAngU));
    const int16_t code = checked(cat)->SectionTypeCode();
    const bool plate = IsBentPlateCode(code);
    // A bent plate's beam-leg bolts are laid from the free edge of its leg on the column, that leg's length on to the
    // heel (the fold's first leg runs its second length, the leg on the column). Why: the leg on the beam stood in
    // its place, harmless on a square fold, but on a beam sloped 30 with legs of 150 and 120 the bolts stood 15
    // further out on the acute cleat than the dialog laid them, an 18 hole 5 past the leg's free edge.
    FlangeL1 = num(cttxtLenAngU);
    FlangeL2 = plate ? num(cttxtLenAngU) : num(cttxtLen2AngU);
  }
  auto valid = [&](int32_t id) { return env.IsValidId(id); };
  const bool upper = valid(UpperCleatId), lower = valid(LowerCleatId);
  const bool left = valid(LeftCleatId), right = valid(RightCleatId);
  // On curved members a leg's group is laid from the cleat's other end: both pairs of edge distances exchanged
  // and the four orientation flags turned.
  const bool bent = curved();
  auto leg = [&](int32_t cleat, const std::vector<int32_t>& parts, const ParamPtr& colLeft, const ParamPtr& colMid,
                 const ParamPtr& colRight, const ParamPtr& rowUp, const ParamPtr& rowMid, const ParamPtr& rowDown,
                 const ParamPtr& data, const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, double hole,
                 int32_t index, double l1, double l2, bool upLeg, bool colInvert, bool rowInvert, bool mirror,
                 int16_t kind, const Slot& slot, bool farByRest) {
    if (bent) {
      // A flange cleat's far edges are what its leg leaves after the near edge and the spacings: an angle's layout
      // keeps them unused (0 on a leg of one row), and read as they stood they laid the column leg's bolts on the
      // fold's bend and the beam leg's on its free edge, each hole cut in half.
      double colFar = num(colRight), rowFar = num(rowUp);
      if (farByRest) {
        com::ResumeNext rn;
        const double width = column_cleat::ReadCleatFrame(rn, cleat).B;
        colFar = (width - num(colLeft)) - spacingSum(colMid);
        rowFar = (l2 - num(rowDown)) - spacingSum(rowMid);
      }
      BoltCleat(cleat, parts, colFar, text(colMid), num(colLeft), num(rowDown), text(rowMid), rowFar, data, bolt, hole,
                index, l1, l2, !upLeg, !colInvert, !rowInvert, !mirror, kind, slot.length, slot.rotation);
    } else
      BoltCleat(cleat, parts, num(colLeft), text(colMid), num(colRight), num(rowUp), text(rowMid), num(rowDown), data,
                bolt, hole, index, l1, l2, upLeg, colInvert, rowInvert, mirror, kind, slot.length, slot.rotation);
  };
  // On curved members every cleat is a fold whose first leg (from its origin) lies on the beam.
  const double webL1 = bent ? FoldWebLegs.onBeam : num(ctLenAng);
  const double webL2 = bent ? FoldWebLegs.onColumn : num(cttxtLen2Ang);
  const double colL1 = bent ? FoldFlangeLegs.onBeam : FlangeL1, colL2 = bent ? FoldFlangeLegs.onColumn : FlangeL2;
  const double beamL1 = bent ? FoldFlangeLegs.onColumn : FlangeL1, beamL2 = bent ? FoldFlangeLegs.onBeam : FlangeL2;

  // Column leg of a web cleat (groups 2, 3).
  auto webColumnLeg = [&](int32_t cleat, int32_t index) {
    const Slot s = slotOf(CTchkSlotBeamColW, CTtxtSlotBeamColW, CTtxtRotateBeamColW);
    leg(cleat, {IDmaster}, ctDistRowEdgeT, ctDistRows, ctDistRowEdgeB, ctDistColEdgeL, ctDistColM, ctDistColEdgeR,
        ctBoltData, BoltC, num(ctHoleDiam), index, webL1, webL2, false, false, true, index == 2, flgSide, s, false);
  };
  // Beam legs of the web cleats (group 4): through both cleats and the beam web when both stand.
  auto webBeamLegs = [&] {
    if (!left && !right) return;
    const Slot s = slotOf(ctchkSlotBeamWeb, cttxtSlotBeamWeb, cttxtRotateBeamWeb);
    const int32_t cleat = left ? LeftCleatId : RightCleatId;
    std::vector<int32_t> parts{IdSlave};
    if (left && right) parts.push_back(RightCleatId);
    leg(cleat, parts, ctDistRowEdgeTB, ctDistRowsB, ctDistRowEdgeBB, ctDistColEdgeRB, ctDistColMB, ctDistColEdgeLB,
        ctBoltDataB, BoltB, num(ctHoleDiamB), 4, webL1, webL2, true, false, false, left, flgSide, s, false);
  };
  // Column leg of a flange cleat (groups 11, 13).
  auto flangeColumnLeg = [&](int32_t cleat, int32_t index) {
    const Slot s = slotOf(CTchkSlotBeamColF, CTtxtSlotBeamColF, CTtxtRotateBeamColF);
    leg(cleat, {IDmaster}, cttxtColEdgeRU, cttxtColEdgeMU, cttxtColEdgeLU, cttxtRowEdgeBU, cttxtDistRowsU,
        cttxtRowEdgeTU, ctBoltData, BoltC, num(ctHoleDiam), index, colL1, colL2, false, true, false, index == 13, flgUp,
        s, true);
  };
  // Beam-flange leg of a flange cleat (groups 12, 14); group 14 turns its slots the other way.
  auto flangeBeamLeg = [&](int32_t cleat, int32_t index) {
    Slot s = slotOf(ctchkSlotBeamFlange, cttxtSlotBeamFlange, cttxtRotateBeamFlange);
    if (index == 14) s.rotation = 180 - s.rotation;
    leg(cleat, {IdSlave}, cttxtRowEdgeTF, cttxtDistRowsF, cttxtRowEdgeBF, cttxtColEdgeRF, cttxtDistColMF,
        cttxtColEdgeLF, cttxtBoltDataF, BoltF, num(cttxtHoleDiamF), index, beamL1, beamL2, true, false, false,
        index == 12, flgUp, s, true);
  };

  if (isOn(ctBolted)) {
    if (upper) {
      flangeColumnLeg(UpperCleatId, 11);
      flangeBeamLeg(UpperCleatId, 12);
    }
    if (lower) {
      flangeColumnLeg(LowerCleatId, 13);
      flangeBeamLeg(LowerCleatId, 14);
    }
    if (left) webColumnLeg(LeftCleatId, 2);
    if (right) webColumnLeg(RightCleatId, 3);
    webBeamLegs();
  }
  if (isOn(ctWeldCol)) {
    if (upper) {
      flangeWeld(UpperCleatId, IDmaster, ctcboWeldColU, cttxtThWeldColU, 15);
      flangeBeamLeg(UpperCleatId, 12);
    }
    if (lower) {
      flangeWeld(LowerCleatId, IDmaster, ctcboWeldColU, cttxtThWeldColU, 17);
      flangeBeamLeg(LowerCleatId, 14);
    }
    webBeamLegs();
  }
  if (isOn(ctWeldBeam)) {
    if (upper) {
      flangeColumnLeg(UpperCleatId, 11);
      flangeWeld(UpperCleatId, IdSlave, ctcboWeldBeamU, cttxtThWeldBeamU, 16);
    }
    if (lower) {
      flangeColumnLeg(LowerCleatId, 13);
      flangeWeld(LowerCleatId, IdSlave, ctcboWeldBeamU, cttxtThWeldBeamU, 18);
    }
    if (left) webColumnLeg(LeftCleatId, 2);
    if (right) webColumnLeg(RightCleatId, 3);
  }
  weldingStage();
}

void clZELM_ConAngBCW::BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double ColLeft,
                                 const std::string& ColMiddle, double ColRight, double /*RowUp*/,
                                 const std::string& RowMiddle, double RowDown, const ParamPtr& BoltData,
                                 const std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj, double HoleDiam,
                                 int32_t PartIndex, double CleatL1, double /*CleatL2*/, bool BoltUpLeg,
                                 bool ColInvert, bool RowInvert, bool Mirror, int16_t bAngPl, double dSlotLen,
                                 double dSlotRotate) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  if (Mirror) std::swap(ColLeft, ColRight);
  const column_cleat::CleatFrame f = column_cleat::ReadCleatFrame(rn, CleatID);
  const bool plate = f.plate;
  const double H = f.H, B = f.B;
  const Point3 S = f.S;
  const Vector3 N0 = f.N0, N1 = f.N1, N2 = f.N2;
  Point3 O = S;
  Vector3 D1{0, 0, 0}, D2{0, 0, 0};
  bool swap = false;
  if (!plate) rn.get(swap, [&] { return ctLongLegTest(bAngPl); });

  if (plate && BoltUpLeg) {
    // A failed read leaves V as the normal of plane 1.
    Vector3 V = N1;
    GetVectorForUpLeg(V, CleatID);
    movePointByVector(O, N2, -H / 2);
    movePointByVector(O, N0, CleatL1);
    movePointByVector(O, N1, B / 2 - ColLeft);
    movePointByVector(O, V, RowDown);
    rn([&] {
      D1 = FindPerpendicularAtPlane(checked(geom)->PlaneThroughPoint(S, N1), V);
      if (checked(geom)->AngleBetween(N0, D1) < dPi / 2) invertVector(D1);
    });
    D2 = V;
  } else if (!plate && BoltUpLeg) {
    movePointByVector(O, N0, CleatL1 - ColLeft);
    movePointByVector(O, swap ? N1 : N2, RowDown);
    D1 = swap ? negated(N2) : N1;
    D2 = swap ? N1 : N2;
  } else if (plate) {
    movePointByVector(O, N1, B / 2 - ColLeft);
    movePointByVector(O, N0, RowDown);
    D1 = N2;
    D2 = N0;
  } else if (swap) {
    movePointByVector(O, N0, CleatL1 - ColLeft);
    movePointByVector(O, N2, H - RowDown);
    D1 = negated(N1);
    D2 = negated(N2);
  } else {
    movePointByVector(O, N0, CleatL1 - ColLeft);
    movePointByVector(O, N1, B - RowDown);
    D1 = N2;
    D2 = negated(N1);
  }

  std::vector<int32_t> parts{CleatID};
  parts.insert(parts.end(), PartArray.begin(), PartArray.end());

  std::vector<double> rows, cols;
  int16_t kr = -1, kc = -1;
  std::shared_ptr<host::ZeLMParamValue> parser;
  rn.get(parser, [&] { return env.NewParamValue(); });
  rn([&] { checked(parser)->ParseSpacingList(com::Variant(RowMiddle), rows, kr); });
  rn([&] { checked(parser)->ParseSpacingList(com::Variant(ColMiddle), cols, kc); });
  parser.reset();
  if (Mirror) reverseList(cols, kc);
  if (ColInvert) reverseList(cols, kc);
  if (RowInvert) reverseList(rows, kr);

  rn([&] { checked(BoltObj)->Reset(); });
  rn([&] { BoltObj->SetGroupOptions(0, 1, 0.0, 0, 0.0, 0.0); });
  rn([&] {
    const int32_t id = struct_->CreateBoltGroup(BoltObj, parts, rows, cols, kr, kc, O, D1, D2, ConnectId, 3, dSlotLen,
                                                dSlotRotate, HoleDiam, PartIndex);
    BoltData->Text(com::Variant(struct_->BoltDataText(id)));
  });
  rn([&] { BoltObj->Reset(); });
}

bool clZELM_ConAngBCW::GetVectorForUpLeg(Vector3& Vector, int32_t BentCleatID) {
  try {
    Vector = tarnovell::GetVectorForUpLeg(*checked(checked(gObjDorv)->ModelDatabase()), *geom, BentCleatID);
    return true;
  } catch (const com::ComError&) {
    return false;
  }
}

}  // namespace tarnovell
