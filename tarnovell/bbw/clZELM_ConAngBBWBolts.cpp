// The bolt and weld stage of a generation pass, bolt-group creation from spacing lists, the end fit of the secondary
// beam to a plane, and the removal of drill machinings from a part.
#include <cmath>
#include <optional>
#include <string_view>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMAttributeGroup.h"
#include "host/ZeLMAttributeSet.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMObjectData.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

void clZELM_ConAngBBW::writeBoltData(ParamPtr& bData, int32_t groupId) {
  if (groupId == 0) {
    common::frmErrors::instance()->SendStr(kBoltGroupMissing);
    return;
  }
  bData->Text(com::Variant(struct_->BoltDataText(groupId)));
}

void clZELM_ConAngBBW::weld(int32_t part1, int32_t part2, const ParamPtr& type, const ParamPtr& thickness,
                            int16_t flag, int32_t index, int32_t member, int32_t cleat, int16_t negative,
                            int16_t masterWeld) {
  const int32_t code = type->SelectedItemCode();
  const double t = thickness->NumericValue();
  const int32_t id = struct_->CreateWeld(part1, part2, code, t, idc, flag, index);
  if (id == 0 && curved()) WeldForBentType(member, cleat, code, t, idc, negative, masterWeld, flag, index);
}

void clZELM_ConAngBBW::boltsAndWelds(bool right, bool left) {
  const bool bent = curved();
  auto parallel = [&](const Vector3& u, const Vector3& v) {
    const double a = geom->AngleBetween(u, v);
    return (-0.0053 <= a && a <= 0.0053) || (Pi - 0.053 <= a && a <= Pi + 0.053);
  };
  // The offset between the beam axes, read for the first point put at its level and kept for the second: a height
  // above the main beam's axis, upright, whichever way the main beam is rolled.
  std::optional<double> axesOffset;
  auto withMainZ = [&](const Point3& p) {
    Point3 local = geom->ToMemberLocal(IDmaster, p, 0);
    if (!axesOffset) axesOffset = common::UprightHeight(ctDistAxes->NumericValue(), MasterTurnedOver);
    local[2] = *axesOffset;
    return geom->FromMemberLocal(IDmaster, local, 0);
  };
  const Vector3 nRight = normalOf(RightFacePlane), nLeft = normalOf(LeftFacePlane);
  const Vector3 nMain = normalOf(MainFacePlane), nLevel = normalOf(LevelPlane);
  const double sT = ctDistRowEdgeT->NumericValue(), sM = ctDistRowEdgeTM->NumericValue();
  const double edgeM = ctDistColEdgeLM->NumericValue(), edgeS = ctDistColEdgeL->NumericValue();

  Point3 oRight{}, oLeft{}, oSec{};
  Vector3 noRight{}, noLeft{}, noSec{};
  Vector3 dirRight = nRight, dirLeft = nLeft, dirSec = nMain;
  if (!bent) {
    const bool zTurned = geom->AngleBetween(CheckedSlaveZ, SlaveZ) > Pi / 2;
    const double span = IsPlate != 0 ? MainPlateWidth : ctLenAng->NumericValue();
    const double hMain = zTurned ? sM - span / 2 : span / 2 - sM;
    double hSec = 0;
    if (IsPlate != 0) {
      const Vector3 w = geom->Normalize(geom->CrossProduct(nLeft, nMain));
      hSec = geom->AngleBetween(w, SlaveZ) < Pi / 2 ? sT - MainPlateWidth / 2 : MainPlateWidth / 2 - sT;
    } else {
      hSec = zTurned ? sT - span / 2 : span / 2 - sT;
    }
    oRight = withMainZ(geom->IntersectThreePlanes(RightFacePlane, MainFacePlane, LevelPlane));
    if (parallel(nRight, MasterX)) movePointByVector(oRight, nRight, edgeM);
    else movePointByVector(oRight, MasterX, geom->AngleBetween(nRight, MasterX) > Pi / 2 ? -edgeM : edgeM);
    movePointByVector(oRight, nLevel, hMain);
    noRight = nMain;

    oLeft = oSec = withMainZ(geom->IntersectThreePlanes(LeftFacePlane, MainFacePlane, LevelPlane));
    if (parallel(nLeft, MasterX)) movePointByVector(oLeft, nLeft, edgeM);
    else movePointByVector(oLeft, MasterX, geom->AngleBetween(nLeft, MasterX) > Pi / 2 ? edgeM : -edgeM);
    movePointByVector(oLeft, nLevel, hMain);
    noLeft = nMain;

    if (parallel(nMain, SlaveX)) movePointByVector(oSec, nMain, edgeS);
    else movePointByVector(oSec, SlaveX, geom->AngleBetween(nMain, SlaveX) > Pi / 2 ? -edgeS : edgeS);
    movePointByVector(oSec, nLevel, hSec);
    noSec = nLeft;
  } else {
    const double W = MainPlateWidth;
    const bool same = ConObj->SameSide();
    const Vector3 offset = ConObj->OffsetDirection();
    noSec = ConObj->SecondaryRightLegNormal();
    oSec = ConObj->CounterPoint();
    movePointByVector(oSec, ConObj->SecondaryRightLegDirection(), -edgeS);
    movePointByVector(oSec, offset, same ? sT - W / 2 : W / 2 - sT);
    noLeft = ConObj->MainLeftLegNormal();
    oLeft = ConObj->SolvedVector("ConnectionPoint");
    movePointByVector(oLeft, offset, same ? W / 2 - sM : sM - W / 2);
    movePointByVector(oLeft, ConObj->SecondaryLeftLegNormal(), edgeM);
    noRight = ConObj->MainRightLegNormal();
    oRight = ConObj->CounterPoint();
    movePointByVector(oRight, offset, same ? W / 2 - sM : sM - W / 2);
    movePointByVector(oRight, ConObj->SecondaryRightLegNormal(), edgeM);
  }
  // A straight secondary beam is read as it stands, drawn towards the main beam (its cleats' faces are counted so):
  // their rows and columns run from the end so read, the same way on the same faces however it was drawn.
  const bool startConnected = bent ? SlaveStartConnected != 0 : true;
  int16_t invRight = startConnected ? -1 : 0, invLeft = startConnected ? 0 : -1;
  const int16_t base = startConnected ? -1 : 0;

  auto secondaryInvert = [&]() -> int16_t {
    const int32_t reference = right ? RightCleatId : (left ? LeftCleatId : 0);
    // With no cleat there is nothing to compare the secondary beam with: the base value stands.
    if (reference == 0) return base;
    // The thread's service factory, found once for both objects.
    const std::shared_ptr<host::ZeLMServiceFactory>& env = gMacroEnv;
    // Made straight into its pointer, then checked: checking the call's result first would move it in.
    std::shared_ptr<host::ZeLMProfileGeometry> slaveG = checked(env)->NewProfileGeometry();
    checked(slaveG);
    std::shared_ptr<host::ZeLMProfileGeometry> refG = env->NewProfileGeometry();
    checked(refG);
    slaveG->Load(IdSlave, 0);
    refG->Load(reference, 0);
    const double q = vb::Round(geom->AngleBetween(normalOf(UprightAxisPlane(slaveG->Plane(int16_t{2}), SlaveTurnedOver)),
                                                  normalOf(refG->Plane(int16_t{1}))) - Pi / 2, 10);
    const int16_t notBase = base != 0 ? 0 : -1;
    if (!right && left) return q < 0 ? notBase : base;
    return q > 0 ? notBase : base;
  };
  auto slots = [&](bool slotted, const ParamPtr& len, const ParamPtr& rot, double& l, double& r) {
    l = 0;
    r = 0;
    if (slotted) {
      l = len->NumericValue();
      r = rot->NumericValue();
    }
  };
  // A spacing list as the bolt group is given it: its text, held in the value the parameter answers when the value
  // is a text already (nothing to copy out and back), else made from the value.
  auto spacingText = [](const ParamPtr& p) {
    com::Variant v = p->Value();
    if (v.isString()) return v;
    return com::Variant(std::move(v).toString());
  };
  // The parts of each group, in one list for the whole stage: a group bolts at most three. So are the distances of
  // its spacing lists.
  std::vector<int32_t> parts;
  parts.reserve(3);
  std::vector<double> colsBuffer, rowsBuffer;
  std::optional<LevelShift> shift;
  auto secondaryGroup = [&] {
    parts.assign(1, IdSlave);
    if (right) parts.push_back(RightCleatId);
    if (left) parts.push_back(LeftCleatId);
    const com::Variant cols = spacingText(ctDistColM), rows = spacingText(ctDistRows);
    int16_t inv = secondaryInvert();
    double hole = ctHoleDiam->NumericValue(), slot = 0, rot = 0;
    int32_t list = 6;
    slots(isOn(ctchkSlotSecBeam), cttxtSlotSecBeam, cttxtRotateSecBeam, slot, rot);
    writeBoltData(ctBoltData,
                  addBolts(BoltSB, ctBoltData, parts, cols, rows, oSec, noSec, dirSec, inv, hole, list, slot, rot,
                           colsBuffer, rowsBuffer, shift));
  };
  // The main-beam legs' spacing lists, slot switch and hole diameter are read for the first of their groups and kept
  // for the other: making a group or writing its bolt data text changes none of them.
  struct LegLists {
    com::Variant cols, rows;
    bool slotted;
    double hole;
  };
  std::optional<LegLists> mainLists;
  auto mainGroup = [&](int32_t cleat, Point3& o, Vector3& no, Vector3 dir, int16_t& inv, int32_t list) {
    parts.assign({IDmaster, cleat});
    if (!mainLists) {
      mainLists = LegLists{spacingText(ctDistColMM), spacingText(ctDistRowsM), isOn(ctchkSlotMainBeam),
                           ctHoleDiamM->NumericValue()};
    }
    const com::Variant& cols = mainLists->cols;
    const com::Variant& rows = mainLists->rows;
    double hole = mainLists->hole, slot = 0, rot = 0;
    slots(mainLists->slotted, cttxtSlotMainBeam, cttxtRotateMainBeam, slot, rot);
    writeBoltData(ctBoltDataM,
                  addBolts(BoltMB, ctBoltDataM, parts, cols, rows, o, no, dir, inv, hole, list, slot, rot, colsBuffer,
                           rowsBuffer, shift));
  };

  if (isOn(ctBolted)) {
    secondaryGroup();
    if (left) {
      Vector3 dir = dirLeft;
      if (geom->AngleBetween(dir, nRight) < Pi / 2) invertVector(dir);
      mainGroup(LeftCleatId, oLeft, noLeft, dir, invLeft, 4);
    }
    if (right) mainGroup(RightCleatId, oRight, noRight, dirRight, invRight, 5);
  }
  if (isOn(ctWeldMain)) {
    secondaryGroup();
    if (right) weld(IDmaster, RightCleatId, ctTypWeldMain, ctThWeldMain, 0, 7, IDmaster, RightCleatId, -1, -1);
    if (left) weld(IDmaster, LeftCleatId, ctTypWeldMain, ctThWeldMain, 0, 8, IDmaster, LeftCleatId, 0, -1);
    ctBoltDataM->Text(com::Variant(""));
  }
  if (isOn(ctWeldSec)) {
    if (right) {
      weld(RightCleatId, IdSlave, ctTypWeldSec, ctThWeldSec, 0, 9, IdSlave, RightCleatId, -1, 0);
      mainGroup(RightCleatId, oRight, noRight, dirRight, invRight, 4);
    }
    if (left) {
      weld(LeftCleatId, IdSlave, ctTypWeldSec, ctThWeldSec, 0, 10, IdSlave, LeftCleatId, 0, 0);
      Vector3 dir = dirLeft;
      if (vb::Round(geom->AngleBetween(dir, nRight) - Pi / 2, 10) < 0) invertVector(dir);
      mainGroup(LeftCleatId, oLeft, noLeft, dir, invLeft, 5);
    }
    ctBoltData->Text(com::Variant(""));
  }
  if (isOn(ctWeldBoth)) {
    if (right) {
      weld(IDmaster, RightCleatId, ctTypWeldMain, ctThWeldMain, -1, 7, IDmaster, RightCleatId, -1, -1);
      weld(RightCleatId, IdSlave, ctTypWeldSec, ctThWeldSec, 0, 9, IdSlave, RightCleatId, -1, 0);
    }
    if (left) {
      weld(IDmaster, LeftCleatId, ctTypWeldMain, ctThWeldMain, -1, 8, IDmaster, LeftCleatId, 0, -1);
      weld(LeftCleatId, IdSlave, ctTypWeldSec, ctThWeldSec, 0, 10, IdSlave, LeftCleatId, 0, 0);
    }
    ctBoltDataM->Text(com::Variant(""));
    ctBoltData->Text(com::Variant(""));
  }
}

clZELM_ConAngBBW::LevelShift clZELM_ConAngBBW::secondaryLevelShift() {
  // Continues past a failing read, as the group it is read for does: what was not read stays 0.
  com::ResumeNext rn;
  // The thread's service factory, found once for both objects.
  const std::shared_ptr<host::ZeLMServiceFactory>& env = gMacroEnv;
  std::shared_ptr<host::ZeLMProfileGeometry> mainG, slaveG;
  rn.get(mainG, [&] { return checked(env)->NewProfileGeometry(); });
  rn.get(slaveG, [&] { return checked(env)->NewProfileGeometry(); });
  rn([&] { checked(mainG)->Load(IDmaster, 0); });
  rn([&] { checked(slaveG)->Load(IdSlave, 0); });
  Point3 S{}, M{}, P{};
  rn.get(S, [&] { return checked(slaveG)->StartPoint(); });
  rn.get(M, [&] { return checked(mainG)->StartPoint(); });
  // The origin was found at the main beam's axis level; the group is laid from the secondary beam's.
  rn([&] {
    Point3 local = geom->ToMemberLocal(IdSlave, M, 0);
    local[0] = 0;
    local[1] = 0;
    P = geom->FromMemberLocal(IdSlave, local, 0);
  });
  LevelShift shift;
  rn.get(shift.d, [&] { return geom->Distance(S, P); });
  rn.get(shift.v, [&] { return geom->VectorBetween(P, S); });
  return shift;
}

int32_t clZELM_ConAngBBW::addBolts(std::shared_ptr<host::ZeLMBoltDefinition>& objBolt, ParamPtr& /*bData*/,
                                   std::vector<int32_t>& Parts, const com::Variant& CLine,
                                   const com::Variant& RLine, Point3& orB,
                                   Vector3& noB, Vector3& dirB, int16_t& IsInvert, double& HoleD, int32_t& ListID,
                                   double& dSlotLen, double& dSlotRotate, std::vector<double>& cols,
                                   std::vector<double>& rows, std::optional<LevelShift>& shift) {
  com::ResumeNext rn;
  const Vector3 normal = noB, direction = dirB;
  cols.clear();
  rows.clear();
  int16_t colCount = 0, rowCount = 0;
  {
    std::shared_ptr<host::ZeLMParamValue> parser;
    rn.get(parser, [&] { return checked(gMacroEnv)->NewParamValue(); });
    // The lists are indexed up to the counts they give: a list the host could not read (one too long for its
    // 16-bit index) stops the bolt stage instead of leaving counts that point past the distances.
    checked(parser)->ParseSpacingList(CLine, cols, colCount);
    checked(parser)->ParseSpacingList(RLine, rows, rowCount);
  }
  if (!shift) shift = secondaryLevelShift();
  rn([&] { struct_->MovePoint(orB, shift->v, shift->d); });
  const Point3 origin = orB;
  if (IsInvert == 0)
    for (int i = 0; i <= rowCount && i < static_cast<int>(rows.size()); ++i) rows[static_cast<std::size_t>(i)] = -rows[static_cast<std::size_t>(i)];
  rn([&] { checked(objBolt)->Reset(); });
  rn([&] { objBolt->SetGroupOptions(0, 0, 0.0, 0, 0.0, 0.0); });
  int32_t id = 0;
  rn.get(id, [&] {
    return struct_->CreateBoltGroup(objBolt, Parts, cols, rows, colCount, rowCount, origin, normal, direction, idc, 3,
                                    dSlotLen, dSlotRotate, HoleD, ListID);
  });
  rn([&] { objBolt->Reset(); });
  return id;
}

int32_t clZELM_ConAngBBW::FitPrfToPlane(host::ZeLMGeometryService& g, int32_t IdPrf, const Plane4& FitPlane,
                                        int32_t /*IdConn*/, int16_t IsStart2) {
  struct_->FitProfileToPlane(IdPrf);
  const Plane4 N{-FitPlane[0], -FitPlane[1], -FitPlane[2], -FitPlane[3]};
  const Vector3 normal = normalOf(N);
  const Point3 point = g.PointOnPlane(N);
  const int16_t end = IsStart2 != 0 ? 0 : 1;
  int32_t result = 0;
  checked(checked(gObjDorv)->Project())->FitMemberEndToPlane(point, normal, IdPrf, end, result);
  struct_->FitProfileToPlane(IdPrf);
  return result;
}

void clZELM_ConAngBBW::RemoveDrillMachinings(int32_t& partId) {
  // The attribute keys as the host takes them, made once: each is longer than a text held in place, so making them
  // on every call allocated and freed five texts, twice an Update.
  static const com::Variant kMachinings("ZELM_PART_A_MACH"), kCount("ZELM_MACH_P_COUNT"),
      kActive("ZELM_MACH_P_ACTIVE"), kType("ZELM_MACH_P_TYPE"), kRemove("ZELM_MACH_P_REMOVE");
  std::shared_ptr<host::ZeLMObjectData> data = checked(gProfileDB)->NewObjectData(1, 0);
  checked(data);
  data->Open(partId);
  std::shared_ptr<host::ZeLMAttributeSet> attrs = checked(data->Attributes());
  // The kinds compared as known lengths first: a text of another length is another kind, with no scan for the
  // literal's end.
  using namespace std::string_view_literals;
  if (std::string_view(attrs->KindKey()) != "ZELM_USEROBJ_OBJ"sv) {
    std::shared_ptr<host::ZeLMAttributeGroup> group = checked(attrs->Group(kMachinings, -1));
    const int32_t n = group->GetInteger(kCount, -1);
    for (int32_t i = n - 1; i >= 0; --i) {
      group->SetInteger(kActive, i, -1);
      if (std::string_view(group->GetText(kType, -1)) == "ZELM_DRILL_OBJ"sv) group->SetObjectId(kRemove, 0, i);
    }
  }
  data->Commit();
  data->Close();
}

}  // namespace tarnovell
