// The bolting stage of a pass (which cleat legs get bolts under each site option, with which layout parameters,
// bolt sets and slotted holes) and the bolt group of one cleat leg, laid out from the cleat standing in the model
// with its origin at the last row and the last column.
#include <cmath>

#include "host/DorvApplication.h"
#include <utility>
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

bool bcfBoltFlag(const ParamPtr& p) { return CleatFlagOn(p); }

double bcfNum(const ParamPtr& p) { return p->NumericValue(); }
std::string bcfText(const ParamPtr& p) { return p->Value().toString(); }

using BCFSlot = column_cleat::Slot;
constexpr auto bcfSlot = column_cleat::SlotOf;

// The sum of a spacing list's distances (0 for an empty list).
double bcfSpacingSum(host::ZeLMServiceFactory& env, const std::string& list) {
  std::vector<double> d;
  int16_t last = -1;
  checked(env.NewParamValue())->ParseSpacingList(com::Variant(list), d, last);
  double sum = 0;
  for (int16_t i = 0; i <= last && static_cast<std::size_t>(i) < d.size(); ++i) sum += d[static_cast<std::size_t>(i)];
  return sum;
}

}  // namespace

void clZELM_ConAngBCF::boltingStage() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  auto valid = [&](int32_t id) { return env.IsValidId(id); };

  // On curved members the legs are handed second leg first and the rows and columns laid out from the other
  // corner.
  const bool bent = gFirstSide != 0 || gSecondSide != 0;
  const double webL1 = bent ? bcfNum(cttxtLen2FlAng) : bcfNum(ctLenFlAng);
  const double webL2 = bent ? bcfNum(ctLenFlAng) : bcfNum(cttxtLen2FlAng);
  const double flL1 = bent ? bcfNum(cttxtLen2BotAng) : bcfNum(ctLenLowAng);
  const double flL2 = bent ? bcfNum(ctLenLowAng) : bcfNum(cttxtLen2BotAng);

  // Column side of a web cleat (4 Left, 5 Right): the group's rows go to the column arguments.
  auto webColumn = [&](int32_t cleat, int32_t index, const BCFSlot& s) {
    const bool left = index == 4;
    double cl = bcfNum(bent ? ctDistRowTWAng : ctDistRowBWAng), cr = bcfNum(bent ? ctDistRowBWAng : ctDistRowTWAng);
    // A straight beam is read as it stands, drawn towards the column (its cleats' faces are counted so): the rows
    // and columns of each cleat run from the end so read, the same way on the same faces however it was drawn.
    const bool mirror = bent == left;
    BoltCleat(cleat, {IDmaster}, cl, bcfText(ctDistRowsWAng), cr, bcfNum(bent ? ctDistColRWAng : ctDistColLWAng),
              bcfText(ctDistColWAng), bcfNum(bent ? ctDistColLWAng : ctDistColRWAng), ctBoltDataFAng, BoltC,
              bcfNum(ctHoleDiamFAng), index, webL1, webL2, bent, !bent, !bent, mirror, flgSide, s.length,
              s.rotation);
  };
  // Beam side of the web cleats (6): one group through both cleats and the web when both stand.
  auto webBeam = [&] {
    const BCFSlot s = bcfSlot(ctchkSlotBeamWeb, cttxtSlotBeamWeb, cttxtRotateBeamWeb);
    auto one = [&](int32_t cleat, std::vector<int32_t> parts, bool left) {
      double cl = bcfNum(ctDistRowEdgeBW), cr = bcfNum(ctDistRowEdgeTW);
      const bool mirror = !left;
      BoltCleat(cleat, parts, cl, bcfText(ctDistRowsW), cr, bcfNum(bent ? ctDistColEdgeLW : ctDistColEdgeRW),
                bcfText(ctDistColMW), bcfNum(bent ? ctDistColEdgeRW : ctDistColEdgeLW), ctBoltDataW, BoltW,
                bcfNum(ctHoleDiamW), 6, webL1, webL2, !bent, true, bent, mirror, flgSide, s.length, s.rotation);
    };
    if (valid(LeftCleatID) && valid(RightCleatID)) {
      one(LeftCleatID, {IdSlave, RightCleatID}, true);
      return;
    }
    if (valid(LeftCleatID)) one(LeftCleatID, {IdSlave}, true);
    if (valid(RightCleatID)) one(RightCleatID, {IdSlave}, false);
  };
  // Beam side of a flange cleat (8 Up, 10 Low); the Low cleat turns its slots the other way.
  auto flangeBeam = [&](int32_t cleat, bool lowCleat, const BCFSlot& s) {
    double cl = bcfNum(ctDistRowEdgeBF), cr = bcfNum(ctDistRowEdgeTF);
    BoltCleat(cleat, {IdSlave}, cl, bcfText(ctDistRowsF), cr, bcfNum(bent ? ctDistColEdgeLF : ctDistColEdgeRF),
              bcfText(ctDistColMF), bcfNum(bent ? ctDistColEdgeRF : ctDistColEdgeLF), ctBoltDataF, BoltF,
              bcfNum(ctHoleDiamF), lowCleat ? 10 : 8, flL1, flL2, !bent, true, bent, bent ? !lowCleat : lowCleat,
              flgUp, s.length, lowCleat ? 180 - s.rotation : s.rotation);
  };
  // Column side of a flange cleat (7 Up, 9 Low): columns to columns, rows to rows.
  auto flangeColumn = [&](int32_t cleat, bool lowCleat, const BCFSlot& s) {
    double cl = bcfNum(ctDistColLFAng), cr = bcfNum(ctDistColRFAng);
    BoltCleat(cleat, {IDmaster}, cl, bcfText(ctDistColFAng), cr, bcfNum(bent ? ctDistRowTFAng : ctDistRowBFAng),
              bcfText(ctDistRowsFAng), bcfNum(bent ? ctDistRowBFAng : ctDistRowTFAng), ctBoltDataFAng, BoltC,
              bcfNum(ctHoleDiamFAng), lowCleat ? 9 : 7, flL1, flL2, bent, false, bent, bent ? !lowCleat : lowCleat,
              flgUp, s.length, s.rotation);
  };
  auto webColumns = [&] {
    const BCFSlot s = bcfSlot(CTchkSlotBeamColW, CTtxtSlotBeamColW, CTtxtRotateBeamColW);
    if (valid(LeftCleatID)) webColumn(LeftCleatID, 4, s);
    if (valid(RightCleatID)) webColumn(RightCleatID, 5, s);
  };

  if (bcfBoltFlag(ctBolted)) {
    webColumns();
    webBeam();
    // Each flange cleat opens its own slot groups: beam side first on straight members, column side first on
    // curved ones.
    for (const auto& [cleat, lowCleat] : {std::pair<int32_t, bool>{UpCleatID, false}, {LowCleatID, true}}) {
      if (!valid(cleat)) continue;
      const BCFSlot beamSlot = bcfSlot(ctchkSlotBeamFlange, cttxtSlotBeamFlange, cttxtRotateBeamFlange);
      const BCFSlot columnSlot = bcfSlot(CTchkSlotBeamColF, CTtxtSlotBeamColF, CTtxtRotateBeamColF);
      if (bent) {
        flangeColumn(cleat, lowCleat, columnSlot);
        flangeBeam(cleat, lowCleat, beamSlot);
      } else {
        flangeBeam(cleat, lowCleat, beamSlot);
        flangeColumn(cleat, lowCleat, columnSlot);
      }
    }
  } else if (bcfBoltFlag(ctWeldCol)) {
    webBeam();
    const BCFSlot s = bcfSlot(ctchkSlotBeamFlange, cttxtSlotBeamFlange, cttxtRotateBeamFlange);
    if (valid(UpCleatID)) flangeBeam(UpCleatID, false, s);
    if (valid(LowCleatID)) flangeBeam(LowCleatID, true, s);
  } else if (bcfBoltFlag(ctWeldBeam)) {
    webColumns();
    const BCFSlot s = bcfSlot(CTchkSlotBeamColF, CTtxtSlotBeamColF, CTtxtRotateBeamColF);
    if (valid(UpCleatID)) flangeColumn(UpCleatID, false, s);
    if (valid(LowCleatID)) flangeColumn(LowCleatID, true, s);
  }
}

int32_t clZELM_ConAngBCF::BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double& ColLeft,
                                    const std::string& ColMiddle, double& ColRight, double /*RowUp*/,
                                    const std::string& RowMiddle, double RowDown, const ParamPtr& BoltData,
                                    const std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj, double HoleDiam,
                                    int32_t PartIndex, double CleatL1, double /*CleatL2*/, bool BoltUpLeg,
                                    bool ColInvert, bool RowInvert, bool Mirror, int16_t bAngPl, double dSlotLen,
                                    double dSlotRotate) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  if (Mirror) std::swap(ColLeft, ColRight);
  const double cl = ColLeft, rd = RowDown;
  const column_cleat::CleatFrame f = column_cleat::ReadCleatFrame(rn, CleatID);
  const bool folded = f.plate;
  bool longLeg = false;
  if (!folded) rn.get(longLeg, [&] { return bcfBoltFlag(CTchkLeng) && bAngPl == -1; });
  const double H = f.H, B = f.B;
  const Point3 P0 = f.S;
  const Vector3 e0 = f.N0, e1 = f.N1, e2 = f.N2;
  double Sr = 0, Sc = 0;
  rn.get(Sr, [&] { return bcfSpacingSum(env, RowMiddle); });
  rn.get(Sc, [&] { return bcfSpacingSum(env, ColMiddle); });

  Point3 O = P0;
  Vector3 N{}, R{};
  auto along = [&](const Vector3& v, double d) { movePointByVector(O, v, d); };
  if (folded && !BoltUpLeg) {  // 1
    along(e1, B / 2);
    along(e0, rd);
    along(e0, Sr);
    along(e1, -cl);
    along(e1, -Sc);
    N = e2;
    R = negated(e0);
  } else if (!BoltUpLeg && longLeg) {  // 2
    along(e2, H);
    along(e0, CleatL1);
    along(e2, -rd);
    along(e2, -Sr);
    along(e0, -cl);
    along(e0, -Sc);
    N = negated(e1);
    R = e2;
  } else if (!BoltUpLeg) {  // 3
    along(e1, B);
    along(e0, CleatL1);
    along(e1, -rd);
    along(e1, -Sr);
    along(e0, -cl);
    along(e0, -Sc);
    N = e2;
    R = e1;
  } else if (folded) {  // 4
    along(e2, -H / 2);
    along(e0, CleatL1);
    along(e1, B / 2);
    along(e1, -cl);
    along(e1, -Sc);
    Vector3 u = e1;
    rn.get(u, [&] { return GetVectorForUpLeg(*checked(checked(gObjDorv)->ModelDatabase()), *geom, CleatID); });
    along(u, rd);
    along(u, Sr);
    Vector3 p{};
    rn.get(p, [&] { return FindPerpendicularAtPlane(checked(geom)->PlaneThroughPoint(P0, e1), u); });
    double toPlane0 = Pi / 2;
    rn.get(toPlane0, [&] { return checked(geom)->AngleBetween(e0, p); });
    N = toPlane0 < Pi / 2 ? negated(p) : p;
    R = negated(u);
  } else if (longLeg) {  // 5
    along(e0, CleatL1);
    along(e1, rd);
    along(e1, Sr);
    along(e0, -cl);
    along(e0, -Sc);
    N = negated(e2);
    R = negated(e1);
  } else {  // 6
    along(e0, CleatL1);
    along(e2, rd);
    along(e2, Sr);
    along(e0, -cl);
    along(e0, -Sc);
    N = e1;
    R = negated(e2);
  }

  CleatBoltGroup grp;
  grp.cleat = CleatID;
  grp.parts = PartArray;
  grp.colLeft = ColLeft;
  grp.colRight = ColRight;
  grp.colMiddle = ColMiddle;
  grp.rowMiddle = RowMiddle;
  grp.rowDown = RowDown;
  grp.cleatL1 = CleatL1;
  grp.boltUpLeg = BoltUpLeg;
  grp.colInvert = ColInvert;
  grp.rowInvert = RowInvert;
  grp.mirror = Mirror;
  grp.connection = idc;
  grp.headTail = 3;
  grp.slotLength = dSlotLen;
  grp.slotRotation = dSlotRotate;
  grp.holeDiameter = HoleDiam;
  grp.partIndex = PartIndex;
  CleatBoltLayout layout;
  layout.origin = O;
  layout.secondDirection = N;
  layout.rowDirection = R;
  std::shared_ptr<host::ZeLMModelDatabase> db;
  rn.get(db, [&] { return checked(gObjDorv)->ModelDatabase(); });
  if (!db) return 0;
  const CleatBoltServices services{env, *db, *geom, *struct_};
  return SubmitCleatBoltGroup(services, grp, layout, BoltObj, BoltData, true);
}

}  // namespace tarnovell
