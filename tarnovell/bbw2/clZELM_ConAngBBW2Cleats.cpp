// Cleat placement: the line where a face of the main beam's web meets a face of a secondary beam's web is the
// cleat's corner; a rolled angle or a plate folded into an angle is framed on it, at the main beam's level moved by
// the side's axis offset.
#include <cmath>

#include "common/geometry/section_codes.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {
}  // namespace

// The result is ordered: the corner point, the direction of the line where the faces meet, then
// one leg direction for each face. CreateCleat reads it by index, so the order must hold.
std::array<Vector3, 4> clZELM_ConAngBBW2::CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2) {
  PointAndVectorsRule rule;
  rule.steps = PointAndVectorsRule::Steps::AsReturned;
  // A connection point lying on a face would leave the three construction points on one line.
  rule.standOff1 = [this] { return memberStandOff(*checked(gMacroEnv), MasterID); };
  // CreateCleat sets cleatSecondary_ to the beam it is working on, so the stand-off is measured on
  // that beam; at zero the first secondary beam stands in.
  rule.standOff2 = [this] {
    return memberStandOff(*checked(gMacroEnv), cleatSecondary_ != 0 ? cleatSecondary_ : FirstSlaveID);
  };
  return tarnovell::CountPointAndVectors(*geom, ConnectionPoint, Plane1, Plane2, rule);
}

Vector3 clZELM_ConAngBBW2::FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector) {
  return tarnovell::FindPerpendicularAtPlane(*geom, plane, Vector);
}

void clZELM_ConAngBBW2::GetVectorForUpLeg(Vector3& Vector, int32_t BentCleatID) {
  Vector = tarnovell::GetVectorForUpLeg(*checked(gProfileDB), *geom, BentCleatID);
}

// Returns the new part's id, or 0 when none was made. Catalogue and geometry calls run under
// ResumeNext, so a failing one leaves its preset value and the work goes on; only a missing face
// pair or corner ends it early.
int32_t clZELM_ConAngBBW2::CreateCleat(int32_t IDM, int32_t IDSec, const std::string& CleatName,
                                       int16_t MainPositionType, int16_t MainLocationType,
                                       int16_t SlavePositionType, int16_t SlaveLocationType, double CleatL1,
                                       double CleatL2, double CleatR, double Offset, const std::string& Matirial,
                                       int32_t PartIndex, int16_t bAngPl) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> secG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  com::ResumeNext rn;
  rn([&] { mainG->Load(IDM, 0); });
  rn([&] { secG->Load(IDSec, 0); });

  // A combination that names no pair of faces builds no frame and no part.
  int secFace = -1;
  // Generate passes 1 for both main types and for the secondary's location, so there the
  // secondary's position alone picks web face 1 or 2.
  if (MainPositionType == 1 && MainLocationType == 1) {
    if (SlavePositionType == 1 && SlaveLocationType == 1) secFace = 1;
    else if (SlavePositionType == 1 && SlaveLocationType == 2) secFace = 0;
    else if (SlavePositionType == 2 && SlaveLocationType == 1) secFace = 2;
  }
  if (secFace < 0) return 0;

  Point3 centre{};
  rn.get(centre, [&] { return Secby2Point(secG->MaxPoint(), secG->MinPoint()); });
  Vector3 side{};
  rn.get(side, [&] { return geom->VectorBetween(mainG->PathStartPoint(), centre); });
  double alpha = 0;
  // The main web face is chosen by where the secondary lies from the main beam's start: at 120
  // degrees to the normal of plane 1 it is face 1, at 60 face 2. Exactly 90, or an angle that
  // cannot be read, also gives face 2.
  rn.get(alpha, [&] { return geom->AngleBetween(normalOf(mainG->Plane(int16_t{1})), side); });
  const int16_t mainFaceIndex = alpha > Pi / 2.0 ? 1 : 2;
  Plane4 mainFace{}, secondaryFace{};
  rn.get(mainFace, [&] { return mainG->VPlane(mainFaceIndex); });
  rn.get(secondaryFace, [&] { return secG->VPlane(static_cast<int16_t>(secFace)); });

  // Set for this one call only. A failure inside is caught by rn, so the reset below still runs
  // and no later call measures the wrong beam.
  cleatSecondary_ = IDSec;
  std::array<Vector3, 4> corner{};
  const bool framed = rn([&] { corner = CountPointAndVectors(mainFace, secondaryFace); });
  cleatSecondary_ = 0;
  // Faces that do not meet in a line give no corner and no part.
  if (!framed) return 0;
  Point3 P = corner[0];
  Vector3 V1 = corner[1], Va = corner[2], Vb = corner[3];
  // The legs trade faces. Reversing V1 together with the swap keeps the handedness of the frame,
  // so the cross product test for a rolled angle comes out as it would without the swap.
  if (rn.test_or(false, [&] { return CTchkLeng->Value().toBool() && bAngPl != 0; })) {
    invertVector(V1);
    Va = corner[3];
    Vb = corner[2];
  }

  rn([&] { cat->SelectByName(CleatName); });
  int16_t code = 0;
  rn.get(code, [&] { return cat->SectionTypeCode(); });
  int32_t family = 0;
  rn.get(family, [&] { return FamilyId(colFamily, ctcboProfileFamily->Value().toString()); });
  Vector3 mainZ{};
  rn([&] { mainZ = normalOf(mainG->Plane(int16_t{2})); });  // not rn.get: GCC then takes mainZ for uninitialized
  // Drops P to the main beam's own zero level, keeping its other two local coordinates. It has to
  // run before Offset is applied, since it would wipe out a shift along the local z. If a
  // conversion fails, P stays where it was.
  auto level = [&] {
    rn([&] {
      Point3 local = geom->WorldToMember(IDM, P, 0);
      local[2] = 0;
      P = geom->MemberToWorld(IDM, local, 0);
    });
  };

  int32_t result = 0;
  if (IsBentPlateCode(code)) {
    double t = 0;
    rn.get(t, [&] { return cat->Height() * cat->ScaleFactor(); });
    movePointByVector(P, Va, t / 2);
    Vector3 W{};
    // W is square to Va in the plane across the corner line, turned to Vb's side. On a skew
    // connection it therefore differs from Vb, and the fold angle takes up the difference.
    rn.get(W, [&] { return FindPerpendicularAtPlane(geom->PlaneThroughPoint(P, V1), Va); });
    if (rn.test_or(false, [&] { return geom->AngleBetween(W, Vb) > Pi / 2.0; })) invertVector(W);
    level();
    // The start point goes out to the far end of the CleatL2 leg, and W is then reversed to point
    // back to the corner.
    movePointByVector(P, W, CleatL2);
    movePointByVector(P, mainZ, Offset);
    invertVector(W);
    double between = 0;
    rn.get(between, [&] { return geom->AngleBetween(Va, Vb); });
    // Legs 60 degrees apart give an opening of 120; square legs give 90.
    const double opening = Pi - between;
    rn.get(result, [&] {
      return struct_->CreateFoldedAngle(CleatName, P, Va, W, CleatL1, CleatL2, CleatR, opening, family, Matirial,
                                        "", PartIndex);
    });
  } else if (common::IsRolledAngleCode(code)) {
    level();
    Vector3 back = V1;
    invertVector(back);
    // Starting half a length back centres the cleat on the level: a CleatL1 of 150 starts 75
    // before it.
    movePointByVector(P, back, CleatL1 / 2);
    movePointByVector(P, mainZ, Offset);
    Vector3 C{};
    rn.get(C, [&] { return geom->CrossProduct(Va, V1); });
    // When the frame is of the wrong hand, V1 is reversed and the start moved to the other end.
    // With 150 it goes from -75 to +75 and runs back, so the cleat covers the same stretch.
    if (rn.test_or(false, [&] { return geom->AngleBetween(Vb, C) > Pi / 2.0; })) {
      invertVector(V1);
      Vector3 b = V1;
      invertVector(b);
      movePointByVector(P, b, CleatL1);
    }
    movePointByVector(P, Vb, 0.00001);
    rn.get(result, [&] { return struct_->CreateProfilePart(CleatName, P, Va, V1, CleatL1, family, Matirial, PartIndex); });
    // Offsets need an existing part; if setting them fails, the part and its id are still
    // returned.
    rn([&] {
      if (result != 0)
        struct_->SetProfileOffsets(result, cat->OffsetY() * cat->ScaleFactor(), cat->OffsetZ() * cat->ScaleFactor());
    });
  }
  // Still 0 when the section is neither a bent plate nor a rolled angle, or when creating the part
  // failed.
  return result;
}

}  // namespace tarnovell
