// The generation: one regeneration session that creates or remaps the record and, in each pass, attaches both
// beams, fits and copes the secondary beam's end, creates the stiffener plate, the vertical angle, the bolts or the
// weld of the site option and the two welds of every option, and repeats while the host asks.
#include <algorithm>
#include <cmath>

#include "common/GenerationScope.h"
#include "common/geometry/GeometryNames.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace quistorben {

using com::checked;

namespace {

bool stifAngVertIsOn(const VertParamPtr& p) { return p->Value().toBool(); }
double stifAngVertNumber(const VertParamPtr& p) { return p->Value().toDouble(); }

}  // namespace

void clZELM_ConStifAngVert::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  common::GenerationScope scope;

  const StiffenerMemberGeometry members = ReadStiffenerMembers(*this);
  takeMemberGeometry(members);
  SlaveEnd1 = members.slaveFirst;
  SlaveEnd2 = members.slaveSecond;
  const double mainVY = members.mainVY, mainVPY = members.mainVPY;

  const std::string section = ctTypAng->Value().toString();
  double A_vY = 0, A_vPY = 0, A_vZ = 0, A_vPZ = 0, unusedExtra = 0;
  struct_->SectionDimensionsByName(section, A_vY, A_vPY, A_vZ, A_vPZ, unusedExtra);

  beginRegeneration(scope, common::kConnectionRecordName, kStifAngVertTypeKey, kStifAngVertRegenerationCode);

  for (;;) {
    startPass(scope);

    // Which end of the secondary beam meets the main web.
    const Point3 p1 = geom->WorldToLocal(IDmaster, SlaveEnd1, 0);
    const Point3 p2 = geom->WorldToLocal(IDmaster, SlaveEnd2, 0);
    const double endSign = std::abs(p1[1]) > std::abs(p2[1]) ? 1 : -1;

    // The secondary beam's end against the main web; which side of the web the beam is on and which of its ends
    // is the nearer.
    const double gap = fitSecondaryEnd(env, mainVY);
    readSecondarySides();

    // The plate, on the location plane of the chosen location.
    const int16_t reverse = stifAngVertIsOn(ctReverse) ? 1 : 0;
    int16_t location = 0;
    if (stifAngVertIsOn(ctLeft)) location = 1;
    if (stifAngVertIsOn(ctCenter)) location = 2;
    if (stifAngVertIsOn(ctRight)) location = 3;
    if (stifAngVertIsOn(ctOffset)) location = 4;
    // Not reversed the leg across the secondary beam's end is the angle's z leg, reversed its y leg.
    const double across = reverse == 0 ? A_vZ + A_vPZ : A_vY + A_vPY;
    const AngleSeat seat =
        SeatAngle(PlaceStiffener(reverse, location, stifAngVertNumber(ctOffVal), A_vZ, A_vPZ), location, across);
    const StiffenerPlacement& placed = seat.placed;
    IdStif = BuildStiffener(reverse, placed);

    // The angle's top: the secondary beam's top face lowered by the upper offset.
    const host::PlaneSet faces =
        placed.parallel == 1 ? struct_->MemberHPlanes(IdSlave) : struct_->MemberVPlanes(IdSlave);
    Plane4 top = placed.flagV == 1 ? faces.plane(3) : faces.plane(0);
    top = geom->PlaneToLocal(IdSlave, top);
    top[3] += stifAngVertNumber(ctUpOff);
    top = geom->PlaneToWorld(IdSlave, top);

    // The fit plane: parallel to the main web at the flange's edge plus the gap, on the secondary beam's side.
    const Plane4 fitMain = placed.slaveSide == 1 ? geom->SetPlane(0, 1, 0, -(mainVY + gap))
                                                 : geom->SetPlane(0, 1, 0, mainVPY + gap);
    const Plane4 fit = geom->PlaneToWorld(IDmaster, fitMain);
    const Plane4 locationPlane = geom->PlaneToWorld(IDmaster, placed.location);
    // The heel on the fit plane, moved along the plate where the leg meets the web's end.
    const Vector3 towardsMain = geom->LocalToWorld(IDmaster, seat.towardsMain, -1);
    Point3 anglePoint = geom->IntersectPlanes(top, fit, locationPlane);
    for (int k = 0; k < 3; ++k) anglePoint[k] += seat.setBack * towardsMain[k];

    // The angle's orientation. Not reversed it turns along the plate's normal: the plate's thickness lies behind
    // its face, so one leg lies on that face from the fit plane towards the main web and the other stands against
    // the secondary beam's end; turned against the normal it would touch neither. Reversed it turns along the
    // secondary beam, away from its end.
    const Vector3 normalWorld = geom->LocalToWorld(IDmaster, placed.normal, -1);
    const Vector3 orientation = reverse == 0
                                    ? normalWorld
                                    : geom->LocalToWorld(IdSlave, geom->SetVector(endSign, 0, 0), -1);
    const Vector3 down = geom->LocalToWorld(IDmaster, geom->SetVector(0, 0, -1), -1);
    AngleId = struct_->CreateProfilePart(section, anglePoint, orientation, down, stifAngVertNumber(ctLenAng), 4,
                                         ctMaterial->Value().toString(), 1);
    // The heel on the angle point, an unequal angle's as an equal one's.
    struct_->SetProfileOffsets(AngleId, A_vPY, A_vPZ);
    struct_->AddPartToConnection(idc, AngleId);

    ctBoltData->Text(com::Variant(int16_t{0}));
    BoltGroupId = 0;
    if (stifAngVertIsOn(ctBolted)) {
      const std::vector<int32_t> parts{IdStif, AngleId};
      const Vector3 boltAxis = normalWorld;
      // Across the plate, square to its normal and to "down": the plate's own y where the main beam's z points up.
      // Read from the upright frame rather than the plate's axes, which the host lays from the main beam's own z.
      const Vector3 boltDir = geom->Normalize(geom->CrossProduct(normalWorld, down));
      Plane4 firstRow = top;
      firstRow[3] += stifAngVertNumber(ctDistRowEdgeT);
      // The bolt line: the leg on the plate, less the left edge distance, from the heel towards the main web, along
      // the leg (on a turned beam the leg does not run square to the main web).
      const double leg = reverse == 0 ? A_vY + A_vPY : A_vZ + A_vPZ;
      const double edge = stifAngVertNumber(ctDistColEdgeL);
      Point3 onColumn = anglePoint;
      for (int k = 0; k < 3; ++k) onColumn[k] += (leg - edge) * towardsMain[k];
      const Plane4 column = geom->PlaneThroughPoint(onColumn, towardsMain);
      const Point3 origin = geom->IntersectPlanes(firstRow, column, locationPlane);
      addBolts(parts, "0", ctDistRows->Text().toString(), origin, boltAxis, boltDir);
    } else {
      struct_->CreateWeld(AngleId, IdStif, ctWeldAngStif->SelectedItemCode(), stifAngVertNumber(ctThickWeldAngStif),
                          idc, 0, 3);
    }
    struct_->CreateWeld(IdSlave, AngleId, ctWeldSec->SelectedItemCode(), stifAngVertNumber(ctThickWeldSec), idc, 0,
                        4);
    struct_->CreateWeld(IdStif, IDmaster, ctWeldMain->SelectedItemCode(), stifAngVertNumber(ctThickWeldMain), idc,
                        0, 5);

    if (!struct_->RepeatRequested()) break;
    scope.session->RepeatPass();
    struct_->SetRepeatRequested(false);
  }
}

std::optional<std::pair<double, double>> clZELM_ConStifAngVert::secondaryWebFaces(
    const StiffenerPlacement& placed) {
  const host::PlaneSet faces = struct_->MemberWebPlanes(IdSlave);
  double nearFace = 0, farFace = 0;
  for (int k : {1, 2}) {
    const Plane4 face = geom->PlaneToLocal(IDmaster, faces.plane(k));
    const double facing = face[0] * placed.normal[0] + face[1] * placed.normal[1] + face[2] * placed.normal[2];
    // A web that lies flat has no faces along the plate: the leg across the end meets it wherever it stands.
    if (std::abs(facing) < 1 - 1e-9) return std::nullopt;
    const Point3& o = placed.origin;
    const double at = -(face[0] * o[0] + face[1] * o[1] + face[2] * o[2] + face[3]) / facing;
    if (k == 1) nearFace = farFace = at;
    nearFace = std::min(nearFace, at);
    farFace = std::max(farFace, at);
  }
  return std::make_pair(nearFace, farFace);
}

// Left and right lay the leg across the secondary beam's end from the edge of its flange. Where that leg falls short
// of the web (an L 50x5 on an IPE 300: laid from the flange's edge, 75 out, it stops 21.45 short of it), the plate and
// the angle move towards the web until the leg covers the web's end: at the edge it would stand in the air beside the
// web and hold nothing. A web that lies flat meets the leg wherever it stands.
//
// On a secondary turned in plan the beam's end is cut along the main web while the angle stands square to the beam,
// so the leg across the end meets the web's end at the turn: it touches the end along the one edge where the end comes
// nearest the main web under it, and stands off the rest by up to the turn's tangent times the web's thickness. Laid
// from the flange's edge, that edge lies a leg's length out: the leg stood 25 clear of the end on the obtuse side
// (+30 degrees), or its heel had to move 45 towards the main web on the acute side, putting an L 80x8 through the
// main web. So on a turned pair left and right stand at the face of the web, the leg across the end laid over the web
// from that face: the leg touches the web's end at its heel on the obtuse side, and across the web's thickness on the
// acute side, its heel a web's thickness times the tangent of the turn nearer the main web. Centre and offset stay
// where the location puts them.
clZELM_ConStifAngVert::AngleSeat clZELM_ConStifAngVert::SeatAngle(StiffenerPlacement placed, int16_t location,
                                                                  double across) {
  AngleSeat seat;
  const Vector3& n = placed.normal;
  const double level = std::hypot(n[0], n[1]);
  seat.towardsMain = {-n[1] / level, n[0] / level, 0};
  if (seat.towardsMain[1] * placed.slaveSide > 0) seat.towardsMain = {-seat.towardsMain[0], -seat.towardsMain[1], 0};
  seat.cosTurn = std::abs(seat.towardsMain[1]);
  // How far a point of the leg `a` along the normal from the heel lies further from the main web than the heel: the
  // leg leans into the beam's end on the acute side (lean > 0), away from it on the obtuse side.
  const double lean = placed.slaveSide * n[1] / level;
  const bool turned = std::abs(lean) > std::sin(kSquareInPlanTolerance);
  auto web = secondaryWebFaces(placed);
  if (web && (location == 1 || location == 3)) {
    const double move = turned ? web->first : web->second > across ? web->second - across : std::min(web->first, 0.0);
    if (move != 0) {
      placed.moveAlongNormal(move);
      web = std::make_pair(web->first - move, web->second - move);
    }
  }
  if (web && turned) {
    // The stretch of the web's end under the leg; the heel moves along the plate by the lean where it is greatest.
    const double from = std::max(web->first, 0.0), to = std::min(web->second, across);
    if (from <= to) seat.setBack = (lean > 0 ? lean * to : lean * from) / seat.cosTurn;
  }
  seat.placed = placed;
  return seat;
}

std::optional<clZELM_ConStifAngVert::AngleOnPlate> clZELM_ConStifAngVert::LaidAngle(const BoltLayout& layout) {
  if (IDmaster == 0 || IdSlave == 0 || layout.section.empty() || layout.location < 1 || layout.location > 4)
    return std::nullopt;
  double A_vY = 0, A_vPY = 0, A_vZ = 0, A_vPZ = 0, unusedExtra = 0;
  struct_->SectionDimensionsByName(layout.section, A_vY, A_vPY, A_vZ, A_vPZ, unusedExtra);
  std::shared_ptr<host::ZeLMSectionCatalogue> catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  catalogue->SelectByName(layout.section);
  const double thickness = catalogue->WebThickness() * catalogue->ScaleFactor();
  const int16_t reverse = layout.reversed ? 1 : 0;
  const double across = reverse == 0 ? A_vZ + A_vPZ : A_vY + A_vPY;
  const double leg = reverse == 0 ? A_vY + A_vPY : A_vZ + A_vPZ;

  readSecondarySides();
  const StiffenerMemberGeometry g = ReadStiffenerMembers(*this);
  const AngleSeat seat =
      SeatAngle(PlaceStiffener(reverse, layout.location, vb::Val(layout.offset), A_vZ, A_vPZ), layout.location, across);
  // The fit plane stands the flange's edge and the fit gap from the web's middle plane; the heel on it, moved by the
  // seat along the plate, whose horizontal run crosses the main web's normal at the turn.
  AngleOnPlate laid;
  const double fit = (seat.placed.slaveSide == 1 ? g.mainVY : g.mainVPY) +
                     StiffenerFitGap(*checked(utils), g.mainVY, g.Web, vb::Val(layout.gap), vb::Val(layout.width),
                                     &laid.raised);
  laid.cosTurn = seat.cosTurn;
  laid.heel = fit / seat.cosTurn - seat.setBack;
  laid.toe = laid.heel - leg;
  // The leg on the plate is the angle's thickness deep along the normal: its toe's far corner lies nearer the main
  // web than the near one where the leg leans away from the beam's end.
  const double lean = seat.placed.slaveSide * seat.placed.normal[1] /
                      std::hypot(seat.placed.normal[0], seat.placed.normal[1]);
  laid.toeFromWeb = laid.toe * seat.cosTurn + std::min(0.0, lean * thickness);
  laid.lean = lean;
  laid.legThickness = thickness;
  laid.plateThickness = ctThickStif->Value().toDouble();
  laid.halfWeb = g.Web / 2;
  // The plate's web edge stands half the web and the skew offset from the web's middle plane, along its width.
  laid.plateFrom = g.Web / 2 + seat.placed.skewOffset;
  laid.plateTo = laid.plateFrom + vb::Val(layout.width);
  // Its far edge stands square to it, the plate's thickness behind its face: on the obtuse side that edge's back
  // corner reaches furthest across the main web.
  laid.plateFromWeb = laid.plateTo * seat.cosTurn + std::max(0.0, -lean * laid.plateThickness);
  laid.fitFromWeb = fit;
  // Heights as the generation lays them: the angle's top on the secondary beam's top face lowered by the upper
  // offset, its length down from there; the plate from the flange's underside down by its length, or to the other
  // flange's.
  const host::PlaneSet faces =
      seat.placed.parallel == 1 ? struct_->MemberHPlanes(IdSlave) : struct_->MemberVPlanes(IdSlave);
  Plane4 top = geom->PlaneToLocal(IdSlave, seat.placed.flagV == 1 ? faces.plane(3) : faces.plane(0));
  top[3] += vb::Val(layout.upperOffset);
  const Plane4 topInMain = geom->PlaneToLocal(IDmaster, geom->PlaneToWorld(IdSlave, top));
  if (std::abs(topInMain[2]) > 1e-9) {
    laid.angleTop = -topInMain[3] / topInMain[2];
    laid.angleBottom = laid.angleTop - vb::Val(layout.length);
    laid.plateTop = g.mainVZ - g.M_Flange;
    laid.plateBottom = layout.bothFlanges ? -(g.mainVPZ - g.M_Flange) : laid.plateTop - vb::Val(layout.plateLength);
  } else {
    laid.plateBottom = laid.angleBottom = -(laid.plateTop = laid.angleTop = stiffener_values::kFieldMax);
  }
  return laid;
}

void clZELM_ConStifAngVert::addBolts(const std::vector<int32_t>& Parts, const std::string& CLine,
                                     const std::string& RLine, const Point3& orB, const Vector3& noB,
                                     const Vector3& dirB) {
  std::vector<double> d;
  int16_t k = -1;
  ctDistRows->ParseSpacingList(com::Variant(CLine), d, k);
  const stiffener_values::GroupLine cols = stiffener_values::OneBoltAtLeast(d, k);
  ctDistRows->ParseSpacingList(com::Variant(RLine), d, k);
  const stiffener_values::GroupLine rows = stiffener_values::OneBoltAtLeast(d, k);
  BoltGroupId = struct_->CreateBoltGroup(bolt, Parts, cols.distances, rows.distances, cols.lastIndex, rows.lastIndex,
                                         orB, noB, dirB, idc, 3, 0.0, 0.0, ctHoleDiam->NumericValue(), 2);
  ctBoltData->Text(com::Variant(struct_->BoltDataText(BoltGroupId)));
}

}  // namespace quistorben
