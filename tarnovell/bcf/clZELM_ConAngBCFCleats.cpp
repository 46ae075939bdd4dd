// The cleats on straight members: each selected cleat against the column's outer flange face on the beam's side,
// along the line where that face meets a web face (Left, Right) or an outer flange face (Up, Low) of the beam; a
// rolled angle laid along that line, or a plate folded into an angle around it.
#include <cmath>

#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

bool bcfFlagOn(const ParamPtr& p) { return CleatFlagOn(p); }

}  // namespace

std::array<Vector3, 4> clZELM_ConAngBCF::CountPointAndVectors(const Plane4& masterPlane, const Plane4& slavePlane) {
  PointAndVectorsRule rule;
  rule.steps = PointAndVectorsRule::Steps::Absolute;
  rule.standOff1 = [this] { return memberStandOff(*checked(gMacroEnv), IDmaster); };
  rule.standOff2 = [this] { return memberStandOff(*checked(gMacroEnv), IdSlave); };
  return tarnovell::CountPointAndVectors(*geom, ConnectionPoint, masterPlane, slavePlane, rule);
}

Vector3 clZELM_ConAngBCF::FindPerpendicularAtPlane(const Plane4& plane, const Vector3& vector) {
  return tarnovell::FindPerpendicularAtPlane(*geom, plane, vector);
}

int32_t clZELM_ConAngBCF::CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName,
                                      int16_t MainPositionType, int16_t MainLocationType, int16_t SlavePositionType,
                                      int16_t SlaveLocationType, double CleatL1, double CleatL2, double CleatR,
                                      double Offset, const std::string& Matirial, int32_t PartIndex,
                                      int16_t bAngPl) {
  const std::string name = CleatName;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> secG = checked(env.NewProfileGeometry());
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { mainG->Load(IDM, 0); });
  rn([&] { checked(secG)->Load(IDS, 0); });

  // The side of the column the beam lies on: the beam end nearer to the column's axis, in column coordinates.
  Point3 e1{}, e2{};
  rn([&] {
    Point3 p{};
    checked(secG)->FirstEndPoint(p);
    e1 = checked(geom)->ToMemberLocal(IDM, p, 0);
  });
  rn([&] {
    Point3 p{};
    checked(secG)->SecondEndPoint(p);
    e2 = checked(geom)->ToMemberLocal(IDM, p, 0);
  });
  const Point3 f = std::fabs(e1[1]) + std::fabs(e1[2]) > std::fabs(e2[1]) + std::fabs(e2[2]) ? e2 : e1;
  const bool low = f[2] <= 0;

  int mainV = -1, mainH = -1;
  if (MainPositionType == 1) mainV = MainLocationType == 1 ? (low ? 1 : 2) : (low ? 0 : 3);
  else mainH = MainLocationType == 1 ? (low ? 1 : 2) : (low ? 0 : 3);
  int secV = -1, secH = -1;
  if (SlaveLocationType == 1 || SlaveLocationType == 2) {
    const bool inner = SlaveLocationType == 1;
    switch (SlavePositionType) {
      case 1: secV = inner ? 1 : 0; break;
      case 2: secV = inner ? 2 : 3; break;
      case 3: secH = inner ? 2 : 3; break;
      case 4: secH = inner ? 1 : 0; break;
      default: break;
    }
  }
  if (secV < 0 && secH < 0) return 0;
  Plane4 mainFace{}, secFace{};
  rn.get(mainFace, [&] {
    return mainV >= 0 ? mainG->VPlane(static_cast<int16_t>(mainV)) : mainG->HPlane(static_cast<int16_t>(mainH));
  });
  rn.get(secFace, [&] {
    return secV >= 0 ? checked(secG)->VPlane(static_cast<int16_t>(secV)) : checked(secG)->HPlane(static_cast<int16_t>(secH));
  });

  std::array<Vector3, 4> r{};
  // Faces that do not meet in a line give no heel line and no part.
  if (!rn([&] { r = CountPointAndVectors(mainFace, secFace); })) return 0;
  Point3 C = r[0];
  Vector3 H = r[1];
  Vector3 A = r[2], B = r[3];
  bool exchange = false;
  rn.get(exchange, [&] { return bcfFlagOn(CTchkLeng) && bAngPl == -1; });
  if (exchange) {
    invertVector(H);
    B = r[2];
    A = r[3];
  }

  int16_t code = 0;
  rn([&] { checked(cat)->SelectByName(name); });
  rn.get(code, [&] { return checked(cat)->SectionTypeCode(); });
  Vector3 n{};
  rn.get(n, [&] { return normalOf(checked(secG)->Plane(int16_t{2})); });
  int32_t family = 0;
  rn.get(family, [&] { return FamilyId(colFamily, ctcboProfileFamily->Value().toString()); });
  int32_t id = 0;
  if (code == 41 || code == 43) {
    double h = 0;
    rn.get(h, [&] { return checked(cat)->Height() * checked(cat)->ScaleFactor(); });
    movePointByVector(C, A, h / 2);
    Vector3 W{};
    rn.get(W, [&] { return FindPerpendicularAtPlane(checked(geom)->PlaneThroughPoint(C, H), A); });
    double toB = 0;
    rn.get(toB, [&] { return checked(geom)->AngleBetween(W, B); });
    if (toB > Pi / 2) invertVector(W);
    movePointByVector(C, W, CleatL2);
    // The plate cleat moves off the beam axis along the beam's own plane 2.
    movePointByVector(C, n, Offset);
    invertVector(W);
    double ab = 0;
    rn.get(ab, [&] { return checked(geom)->AngleBetween(A, B); });
    const double opening = Pi - ab;
    rn.get(id, [&] {
      return struct_->CreateFoldedAngle(name, C, A, W, CleatL1, CleatL2, CleatR, opening, family, Matirial, "",
                                        PartIndex);
    });
  } else if (code >= 1 && code <= 4) {
    movePointByVector(C, H, -CleatL1 / 2);
    // A rolled angle moves along its heel, towards the side the beam's plane 2 faces.
    double toMinusH = 0;
    rn.get(toMinusH, [&] { return checked(geom)->AngleBetween(n, negated(H)); });
    movePointByVector(C, H, toMinusH < Pi / 2 ? -Offset : Offset);
    rn.get(id, [&] { return struct_->CreateProfilePart(name, C, A, H, CleatL1, family, Matirial, PartIndex); });
    rn([&] {
      if (id == 0) return;
      const double y = vb::Round(checked(cat)->OffsetY(), 6) * checked(cat)->ScaleFactor();
      const double z = vb::Round(checked(cat)->OffsetZ(), 6) * checked(cat)->ScaleFactor();
      struct_->SetProfileOffsets(id, y, z);
    });
  }
  return id;
}

void clZELM_ConAngBCF::placeCleats() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const std::string material = ctMaterial->Value().toString();
  // One row of the placement table: a plate hands its legs over second leg first, an angle length first.
  auto build = [&](const ParamPtr& section, const ParamPtr& length, const ParamPtr& leg2, const ParamPtr& radius,
                   int16_t position, int16_t location, double offset, int32_t index, int16_t kindFlag) {
    const std::string name = section->Value().toString();
    const bool plate = IsBentPlateSection(env, name);
    const double len = length->NumericValue(), second = leg2->NumericValue();
    return CreateCleat(IDmaster, IdSlave, name, 2, 2, position, location, plate ? second : len,
                       plate ? len : second, radius->NumericValue(), offset, material, index,
                       plate ? int16_t{0} : kindFlag);
  };
  const double axes = ctDistAxes->NumericValue();
  if (gFirstSide != 0 || gSecondSide != 0) {
    placeBentCleats();
    return;
  }
  if (bcfFlagOn(ctLeftAng))
    LeftCleatID = build(ctTypFlAng, ctLenFlAng, cttxtLen2FlAng, cttxtRFlAng, 1, 1, axes, 0, flgSide);
  if (bcfFlagOn(ctRightAng))
    RightCleatID = build(ctTypFlAng, ctLenFlAng, cttxtLen2FlAng, cttxtRFlAng, 2, 1, axes, 1, flgSide);
  struct_->AddPartToConnection(idc, RightCleatID);
  struct_->AddPartToConnection(idc, LeftCleatID);
  // Both flange cleats take the lower flange cleat's section and sizes.
  if (bcfFlagOn(ctUpAng)) {
    UpCleatID = build(ctTypLowAng, ctLenLowAng, cttxtLen2BotAng, cttxtRBotAng, 3, 2, 0.0, 2, flgUp);
    struct_->AddPartToConnection(idc, UpCleatID);
  }
  if (bcfFlagOn(ctLowAng)) {
    LowCleatID = build(ctTypLowAng, ctLenLowAng, cttxtLen2BotAng, cttxtRBotAng, 4, 2, 0.0, 3, flgUp);
    struct_->AddPartToConnection(idc, LowCleatID);
  }
  const std::string family = ctcboProfileFamily->Value().toString();
  if (!family.empty()) {
    for (int32_t id : {LeftCleatID, RightCleatID, UpCleatID, LowCleatID}) {
      int32_t probe = id;
      if (env.IsValidId(probe)) struct_->SetPartFamily(id, family);
    }
  }
}

void clZELM_ConAngBCF::placeBentCleats() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const std::string material = ctMaterial->Value().toString();
  const std::string web = ctTypFlAng->Value().toString(), flange = ctTypLowAng->Value().toString();
  const double length = ctLenFlAng->NumericValue();
  if (bcfFlagOn(ctLeftAng) || bcfFlagOn(ctRightAng)) {
    // The web cleats stand off the beam axis to the side the probe finds: a point 10 along the beam's z from the
    // connection point, towards the beam axis.
    const Point3 local = checked(geom)->ToMemberLocal(IdSlave, ConnectionPoint, 0);
    const double probe = local[2] < 0 ? 10 : -10;
    const Point3 base = checked(geom)->FromMemberLocal(IdSlave, local, 0);
    Point3 moved = checked(geom)->FromMemberLocal(IdSlave, local, 0);
    movePointByVector(moved, SecZ, probe);
    const double angle = checked(geom)->AngleBetween(checked(geom)->VectorBetween(base, moved), MainX);
    const double offset = Pi / 2 > angle ? -ctDistAxes->NumericValue() : ctDistAxes->NumericValue();
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
    checked(cat)->SelectByName(web);
    checked(LeftRightConObj)->SetCleatOffsets(IDmaster, checked(cat)->ScaleFactor() * checked(cat)->Width(), offset);
  }
  if (bcfFlagOn(ctLeftAng)) LeftCleatID = addCleatForBentProfileLR(web, length, material, IDmaster, IdSlave, 1);
  if (bcfFlagOn(ctRightAng)) RightCleatID = addCleatForBentProfileLR(web, length, material, IDmaster, IdSlave, 2);
  struct_->AddPartToConnection(idc, RightCleatID);
  struct_->AddPartToConnection(idc, LeftCleatID);
  if (bcfFlagOn(ctUpAng)) UpCleatID = addCleatForBentProfileUD(flange, length, material, IDmaster, IdSlave, 3);
  if (bcfFlagOn(ctLowAng)) LowCleatID = addCleatForBentProfileUD(flange, length, material, IDmaster, IdSlave, 4);
  const std::string family = ctcboProfileFamily->Value().toString();
  if (!family.empty()) {
    for (int32_t id : {LeftCleatID, RightCleatID, UpCleatID, LowCleatID}) {
      int32_t probe = id;
      if (env.IsValidId(probe)) struct_->SetPartFamily(id, family);
    }
  }
}

}  // namespace tarnovell
