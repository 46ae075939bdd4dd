// The generation: one regeneration session that creates or remaps the record and, in each pass, attaches both
// beams, fits the secondary beam's end, creates the stiffener, the angle, the bolts and the welds of the site option,
// and repeats while the host asks.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/DrawingUnits.h"
#include "common/GenerationScope.h"
#include "common/geometry/section_codes.h"
#include "common/geometry/vector_helpers.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "host/PvexDocument.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stif_ang_hor/stif_ang_hor_offsets.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace quistorben {

using com::checked;

namespace {

bool stifAngHorIsOn(const StifParamPtr& p) { return p->Value().toBool(); }
double stifAngHorNumber(const StifParamPtr& p) { return p->Value().toDouble(); }

// Whether the secondary beam is a channel, as its profile reader answers it (three readings of one code).
bool secondaryIsChannel(host::ZeLMProfileGeometry& profile) {
  return profile.SectionTypeCode() == 37 || profile.SectionTypeCode() == 38 || profile.SectionTypeCode() == 42;
}

Vector3 negatedVector(const Vector3& v) { return {-v[0], -v[1], -v[2]}; }

}  // namespace

void clZELM_ConStifAngHor::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  common::GenerationScope scope;
  const double halfPi = 2 * std::atan(1.0);

  const StiffenerMemberGeometry members = ReadStiffenerMembers(*this);
  takeMemberGeometry(members);
  const double mainVY = members.mainVY;

  const std::string section = ctTypAng->Value().toString();
  double A_vY = 0, A_vPY = 0, A_vZ = 0, A_vPZ = 0, unusedExtra = 0;
  struct_->SectionDimensionsByName(section, A_vY, A_vPY, A_vZ, A_vPZ, unusedExtra);

  beginRegeneration(scope, common::kConnectionRecordName, kStifAngHorTypeKey, kStifAngHorRegenerationCode);

  for (;;) {
    startPass(scope);

    // The secondary beam's end against the main web; which side of the web the beam is on and which of its ends
    // meets the web.
    fitSecondaryEnd(env, mainVY);
    readSecondarySides();

    // The stiffener, at the face of the secondary beam's web on the angle's side.
    const bool left = stifAngHorIsOn(ctLeftAng);
    const bool right = stifAngHorIsOn(ctRightAng);
    Plane4 plane1{}, plane2{};
    bool channel = false;
    {
      std::shared_ptr<host::ZeLMProfileGeometry> profile = checked(env.NewProfileGeometry());
      profile->Load(IdSlave, 0);
      channel = secondaryIsChannel(*profile);
      plane1 = profile->Plane(1);
      plane2 = profile->Plane(2);
    }
    StiffenerPlacement placed;
    if (channel) {
      std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
      cat->SelectByMember(IdSlave);
      double offset = (cat->DimensionA() - cat->WebThickness()) * cat->ScaleFactor();
      if (left) {
        offset = cat->WebThickness() * cat->ScaleFactor() + offset;
        IdStif = CreateStiffener(1, 4, offset, 0.0, 0.0, placed);
        if (geom->AngleBetween(normalOf(plane1), placed.normal) < halfPi)
          IdStif = CreateStiffener(0, 4, offset, 0.0, 0.0, placed);
      } else {
        offset = -offset;
        IdStif = CreateStiffener(0, 4, offset, 0.0, 0.0, placed);
        if (geom->AngleBetween(normalOf(plane1), placed.normal) < halfPi)
          IdStif = CreateStiffener(1, 4, offset, 0.0, 0.0, placed);
      }
    } else {
      IdStif = CreateStiffener(left ? 1 : 0, 4, WebS / 2, 0.0, 0.0, placed);
    }
    const Vector3 normalCopy = placed.normal;

    // The angle's reference plane: the secondary beam's top face, lowered by the upper offset.
    const host::PlaneSet flanges = struct_->MemberFlangePlanes(IdSlave);
    const host::PlaneSet webs = struct_->MemberWebPlanes(IdSlave);
    Plane4 top{};
    if (placed.parallel == 1) top = placed.flagV == 1 ? flanges.plane(3) : flanges.plane(0);
    else top = placed.flagV == 1 ? webs.plane(3) : webs.plane(0);
    Plane4 reference = geom->PlaneWorldToMember(IdSlave, top);
    reference[3] += stifAngHorNumber(ctUpOff);
    reference = geom->PlaneMemberToWorld(IdSlave, reference);

    // The angle's origin: on the reference plane, the location plane and the plane at the angle gap from the main
    // web's face on the secondary beam's side.
    Plane4 gapPlane = placed.web;
    gapPlane[3] -= placed.slaveSide * (Web / 2 + stifAngHorNumber(ctAngGap));
    gapPlane = geom->PlaneMemberToWorld(IDmaster, gapPlane);
    const Plane4 location = geom->PlaneMemberToWorld(IDmaster, placed.location);
    Point3 origin = geom->IntersectThreePlanes(reference, gapPlane, location);

    int16_t code = 0;
    {
      std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
      cat->SelectByName(section);
      code = cat->SectionTypeOfName(section);
    }
    const bool folded = common::IsBentPlateCode(code);
    // Each angle lies outside the secondary web against its face: the plate normal points away from the web on
    // the angle's side, so a right angle turns along it as a left folded one does; turned against it, the right
    // angle's legs would lie inside the web it laps.
    Vector3 orientation{};
    if (left && !folded) orientation = geom->MemberToWorld(IDmaster, geom->SetVector(0, 0, -1), -1);
    else if (left || right) orientation = geom->MemberToWorld(IDmaster, placed.normal, -1);

    const Vector3 lengthVector =
        geom->MemberToWorld(IdSlave, geom->SetVector(SlaveSecondNearer ? -1 : 1, 0, 0), -1);

    // A channel whose flanges point the angle's way: the angle turns over and moves by its height.
    bool flipped = false;
    {
      std::shared_ptr<host::ZeLMProfileGeometry> profile = checked(env.NewProfileGeometry());
      profile->Load(IdSlave, -1);
      channel = secondaryIsChannel(*profile);
      plane1 = profile->Plane(1);
    }
    double angleHeight = 0;
    {
      std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
      cat->SelectByName(section);
      angleHeight = cat->Height() * cat->ScaleFactor();
    }
    if (channel && geom->AngleBetween(normalOf(plane1), normalCopy) < halfPi) {
      orientation = negatedVector(orientation);
      struct_->MovePoint(origin, negatedVector(normalOf(plane2)), angleHeight);
      flipped = true;
    }

    if (folded) {
      std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
      cat->SelectByName(section);
      const double h = cat->Height() * cat->ScaleFactor();
      const double w = cat->Width() * cat->ScaleFactor();
      const Vector3 down = geom->MemberToWorld(IDmaster, geom->SetVector(0, 0, -1), -1);
      struct_->MovePoint(origin, down, w / 2);
      struct_->MovePoint(origin, orientation, h / 2);
    }

    AngleId = struct_->CreateProfilePart(section, origin, orientation, lengthVector, stifAngHorNumber(ctLenAng), 4,
                                         ctMaterial->Value().toString(), 1);
    if (!folded) struct_->SetInsertionOffsets(AngleId, A_vPZ, A_vPY);
    struct_->AddPartToConnection(idc, AngleId);

    // Bolts of the site option.
    ctBoltData->Text(com::Variant(int16_t{0}));
    SingleBoltId = 0;
    BoltGroupId = 0;
    if (!stifAngHorIsOn(ctWeldBoth)) {
      const Vector3 boltX = geom->MemberToWorld(IDmaster, placed.normal, -1);
      const Vector3 boltY = geom->MemberToWorld(IDmaster, geom->SetVector(0, 0, 1), -1);
      const double hole = ctHoleDiam->NumericValue();
      Plane4 boltLine = geom->PlaneWorldToMember(IdSlave, reference);
      boltLine[3] += flipped ? stifAngHorNumber(ctDistRowEdgeB) : stifAngHorNumber(ctDistRowEdgeT);
      boltLine = geom->PlaneMemberToWorld(IdSlave, boltLine);
      const double edge = stifAngHorNumber(ctDistColEdgeL);
      auto columnPlane = [&](double along) {
        return geom->PlaneMemberToWorld(AngleId, geom->SetPlane(1, 0, 0, -along));
      };

      if (stifAngHorIsOn(ctBolted) || stifAngHorIsOn(ctWeldBeam)) {
        const std::vector<int32_t> parts{IdStif, AngleId};
        // The bolt holds the angle to the stiffener: it stands on the plate, also where the edge distance, laid
        // for the bolts along the whole angle, lies past it.
        const double lap = AngleLapOnStiffener(stifAngHorNumber(ctWidStif), stifAngHorNumber(ctAngGap),
                                               stifAngHorNumber(ctLenAng), Web / 2, placed.skewOffset,
                                               cosTurnInPlan());
        const double least = LeastStiffenerBoltAlong(placed, stifAngHorNumber(ctAngGap), hole,
                                                     ctBoltDiam->NumericValue(), stifAngHorNumber(ctThickStif),
                                                     section);
        const Point3 pos = geom->IntersectThreePlanes(
            boltLine, columnPlane(StiffenerBoltAlong(edge, lap, hole, least)), location);
        SingleBoltId = struct_->CreateSingleBolt(bolt, parts, pos, boltX, boltY, idc, 3, 0.0, 0.0, hole, 2);
        ctBoltData->Text(com::Variant(struct_->BoltDataText(SingleBoltId)));
      }

      if (stifAngHorIsOn(ctBolted) || stifAngHorIsOn(ctWelded)) {
        std::vector<double> spacing;
        int16_t last = -1;
        ctDistColumns->ParseSpacingList(ctDistColumns->Text(), spacing, last);
        // The group starts one spacing past the edge distance; an empty list (one bolt) is its one bolt at the
        // edge distance.
        const std::vector<int32_t> parts{IdSlave, AngleId};
        const double first = last >= 0 && !spacing.empty() ? spacing[0] : 0.0;
        const Point3 groupOrigin = geom->IntersectThreePlanes(boltLine, columnPlane(first + edge), location);
        // The bolts run along the angle, away from the main web, on either side: the group's second list runs
        // along dir × axis, and the axis turns with the side while the angle does not.
        Vector3 dir = boltY;
        const Vector3 runs = geom->CrossProduct(dir, boltX);
        if (runs[0] * lengthVector[0] + runs[1] * lengthVector[1] + runs[2] * lengthVector[2] < 0)
          dir = negatedVector(dir);
        // The bolts after the first: the spacings after the first one.
        std::vector<double> after;
        if (last >= 1) after.assign(spacing.begin() + 1, spacing.begin() + 1 + last);
        const stiffener_values::GroupLine rows =
            stiffener_values::OneBoltAtLeast(after, static_cast<int16_t>(last - 1));
        BoltGroupId = struct_->CreateBoltGroup(bolt, parts, {0.0}, rows.distances, 0, rows.lastIndex, groupOrigin,
                                               boltX, dir, idc, 3, 0.0, 0.0, hole, 3);
        ctBoltData->Text(com::Variant(struct_->BoltDataText(BoltGroupId)));
      }
    }

    // Welds of the site option; the stiffener is welded to the main beam in every option.
    if (stifAngHorIsOn(ctWelded) || stifAngHorIsOn(ctWeldBoth))
      struct_->CreateWeld(AngleId, IdStif, ctWeldAngStif->SelectedItemCode(), stifAngHorNumber(ctThickWeldAngStif),
                          idc, 0, 4);
    if (stifAngHorIsOn(ctWeldBeam) || stifAngHorIsOn(ctWeldBoth))
      struct_->CreateWeld(AngleId, IdSlave, ctWeldSec->SelectedItemCode(), stifAngHorNumber(ctThickWeldSec), idc, 0,
                          5);
    struct_->CreateWeld(IdStif, IDmaster, ctWeldMain->SelectedItemCode(), stifAngHorNumber(ctThickWeldMain), idc, 0,
                        6);

    if (!struct_->RepeatRequested()) break;
    scope.session->RepeatPass();
    struct_->SetRepeatRequested(false);
  }
}

void clZELM_ConStifAngHor::settleShownValues() {
  com::ResumeNext rn;
  bool imperial = false;
  rn.get(imperial, [] { return common::DrawingInInches(); });
  double depth = 0, angle = 0, upper = 0;
  if (!rn.get(depth, [&] {
        Point3 p{};
        double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
        struct_->MemberSectionGeometry(IdSlave, p, p, p, p, vY, vPY, vZ, vPZ);
        return (vZ + vPZ) * struct_->MemberScaleFactor(IdSlave);
      }))
    return;
  if (!rn.get(angle, [&] {
        const std::string section = ctTypAng->Value().toString();
        double vY = 0, vPY = 0, vZ = 0, vPZ = 0, extra = 0;
        struct_->SectionDimensionsByName(section, vY, vPY, vZ, vPZ, extra);
        std::shared_ptr<host::ZeLMSectionCatalogue> catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
        return angleHeightOf(catalogue->SectionTypeOfName(section), vY, vPY, vZ, vPZ);
      }))
    return;
  // A stiffener fitted between both flanges takes their clear depth whatever its stored length (the generation reads
  // none), and the dialog shows that depth as its length.
  bool bothFlanges = false;
  rn.get(bothFlanges, [&] { return ctBothFlan->Value().toBool(); });
  // Stored as the dialog's boxes show them in an inch drawing (14.685 is 14.69), or the Update right after OK
  // changed them; millimetres keep their decimal.
  const auto shown = [&](double v) { return common::FigureAsShown(v, common::LengthFieldPrecision(imperial)); };
  if (bothFlanges)
    rn([&] {
      ctLenStif->SetNumericValue(com::Variant(shown(StiffenerClearLength(imperial))), common::LengthDecimals(imperial));
    });
  if (!rn.get(upper, [&] { return ctUpOff->NumericValue(); })) return;
  rn([&] {
    ctLowOff->SetNumericValue(com::Variant(shown(lowerOffsetOf(depth, angle, upper))), common::LengthDecimals(imperial));
  });
}

double clZELM_ConStifAngHor::StiffenerClearLength(bool imperial) {
  Point3 p{};
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  struct_->MemberSectionGeometry(IDmaster, p, p, p, p, vY, vPY, vZ, vPZ);
  const double scale = struct_->MemberScaleFactor(IDmaster);
  const double clear = (vZ + vPZ) * scale - 2 * struct_->MemberFlangeThickness(IDmaster) * scale;
  return imperial ? clear : checked(utils)->ToModelLength(clear, 0, -1);
}

}  // namespace quistorben
