// Cleats and welds where the column or the beam is curved: the solvers' set-up for a pass, the folded web cleats
// from the left/right solver, the folded flange cleats from the up/down solver, and the four-corner weld of a cleat
// from the solver of its kind.
#include <algorithm>
#include <cmath>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/curved_cleats.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

// Beams whose cleats on curved members take their directions from the members' own axes and faces.
bool isChannelBeamBCW(int16_t code) { return code == 37 || code == 38 || code == 42; }

// Returns a turned copy and leaves its argument alone, unlike invertVector, which turns the vector
// in place.
Vector3 reversedBCW(const Vector3& v) { return {-v[0], -v[1], -v[2]}; }

// Rounds to 14 decimals, so angles that differ only in their last bits usually compare equal: a
// gap of 2e-16 rad disappears. Angles up to pi scale to about 3.1e14, still within the whole
// numbers a double holds exactly.
double round14(double x) { return std::nearbyint(x * 1e14) / 1e14; }

}  // namespace

// The one column length fills both of the first two places, and the closing flag needs the ticked
// box and a nonzero angleFlag together, the same two conditions ctLongLegTest asks for.
CleatLegs clZELM_ConAngBCW::foldedLegs(const ParamPtr& section, const ParamPtr& columnLeg, const ParamPtr& beamLeg,
                                       int16_t angleFlag) const {
  const double length = columnLeg->NumericValue();
  return CleatLegsOf(CleatShapeOf(section->Value().toString()),
                     {length, length, beamLeg->NumericValue(), CTchkLeng->Value().toBool() && angleFlag != 0});
}

// These six values are what the latch in PrepareCurvedSolvers compares, exactly and in this order.
// A size that is checked there but left out here could change without being checked again.
std::array<double, 6> clZELM_ConAngBCW::curvedCleatSizes() const {
  return {FoldWebLegs.onColumn,   FoldWebLegs.onBeam,      cttxtRAng->NumericValue(),
          FoldFlangeLegs.onBeam, FoldFlangeLegs.onColumn, cttxtRAngU->NumericValue()};
}

// Must succeed before the curved cleats and welds are made, since they read their points and
// directions from the two solvers: ConObj in mode 2 for the web cleats, ConObjUD in mode 1 for the
// flange cleats. False means a size was refused and the user has been told; the member frames are
// then left as they were.
bool clZELM_ConAngBCW::PrepareCurvedSolvers() {
  // The size latch holds only for the pair and the sizes it accepted: another pair or other sizes are checked
  // again, and solvers that hold another member are cleared before they are solved for this pair.
  auto otherPair = [&](host::ZeLMConnectionSolver& s) {
    return s.SecondaryMemberId() != IdSlave || s.MainMemberId() != IDmaster;
  };
  const bool latched = ConObjUD->Initialized() && LatchedMain == IDmaster && LatchedSlave == IdSlave &&
                       LatchedSizes == curvedCleatSizes();
  if (latched) {
    if (otherPair(*ConObj)) {
      ConObj->Clear();
      ConObjUD->Clear();
    }
    ConObj->Solve(IDmaster, IdSlave, 2, -1);
    // The two solvers number the legs the opposite way round: for ConObj length 1 is the leg on
    // the column and length 2 the one on the beam, for ConObjUD length 1 is the beam's and length
    // 2 the column's. Swapping them would exchange the legs without any error.
    ConObj->CleatLength2(FoldWebLegs.onBeam);
    ConObj->CleatLength1(FoldWebLegs.onColumn);
    ConObjUD->Solve(IDmaster, IdSlave, 1, -1);
    ConObjUD->CleatLength1(FoldFlangeLegs.onBeam);
    ConObjUD->CleatLength2(FoldFlangeLegs.onColumn);
  } else {
    // Dropped before the check, so a refusal below leaves no latch behind and the next call checks
    // the sizes again.
    ConObjUD->SetInitialized(false);
    // One solver holding another pair is enough to clear and solve both, so that the size checks
    // never mix two pairs.
    if (otherPair(*ConObj) || otherPair(*ConObjUD)) {
      ConObj->Clear();
      ConObjUD->Clear();
      ConObj->Solve(IDmaster, IdSlave, 2, -1);
      ConObjUD->Solve(IDmaster, IdSlave, 1, -1);
    }
    // The web sizes go in column leg first, the flange sizes beam leg first. When the web sizes
    // are refused, the flange sizes are not looked at.
    if (!ConObj->CheckCleatSizes(FoldWebLegs.onColumn, FoldWebLegs.onBeam, cttxtRAng->NumericValue()) ||
        !ConObjUD->CheckCleatSizes(FoldFlangeLegs.onBeam, FoldFlangeLegs.onColumn, cttxtRAngU->NumericValue())) {
      common::frmErrors::instance()->SendStr("Incorrect data");
      forms::Screen::setMousePointer(forms::fmMousePointerDefault);
      return false;
    }
    // Reached only when both checks pass. The flag, the two ids and the sizes are set together,
    // because the latch test needs all of them to agree.
    ConObjUD->SetInitialized(true);
    LatchedMain = IDmaster;
    LatchedSlave = IdSlave;
    LatchedSizes = curvedCleatSizes();
  }
  if (otherPair(*ConObj)) {
    ConObj->Clear();
    ConObjUD->Clear();
  }
  // Both paths end here: the lengths go in ahead of the closing solves, so what the cleat and weld
  // methods read afterwards comes from a solve made with the current sizes.
  ConObj->CleatLength2(FoldWebLegs.onBeam);
  ConObj->CleatLength1(FoldWebLegs.onColumn);
  ConObj->Solve(IDmaster, IdSlave, 2, 0);
  ConObjUD->CleatLength1(FoldFlangeLegs.onBeam);
  ConObjUD->CleatLength2(FoldFlangeLegs.onColumn);
  ConObjUD->Solve(IDmaster, IdSlave, 1, -1);

  // Both members take the solved pair's frame.
  MasX = SlaZ = ConObj->AxisX();
  // The axes are shared in a turned order: the column's x is the beam's z, its y the beam's x, its
  // z the beam's y. As the order is only rotated, both frames have the same handedness. The values
  // PreGenerateCheck stored are overwritten.
  MasY = SlaX = ConObj->AxisY();
  MasZ = SlaY = ConObj->AxisZ();
  MasOrigin = SlaOrigin = ConObj->ReferencePoint();
  // The planes are built from the origin and axes just set, so they must follow them. They
  // coincide in pairs: the column's y plane is the beam's x plane, its z plane the beam's y plane,
  // its x plane the beam's z plane.
  MasPlaneY = geom->PlaneThroughPoint(MasOrigin, MasY);
  MasPlaneZ = geom->PlaneThroughPoint(MasOrigin, MasZ);
  MasPlaneX = geom->PlaneThroughPoint(MasOrigin, MasX);
  SlaPlaneY = geom->PlaneThroughPoint(SlaOrigin, SlaY);
  SlaPlaneZ = geom->PlaneThroughPoint(SlaOrigin, SlaZ);
  SlaPlaneX = geom->PlaneThroughPoint(SlaOrigin, SlaX);
  return true;
}

// Gives the plate section to fold a cleat from: the section itself if it is already a bent plate,
// otherwise a catalogue plate that matches the angle's thickness. An empty string means the
// section could not be read, has no thickness or has no matching plate, so callers must test for
// it.
std::string clZELM_ConAngBCW::FoldPlateSection(const std::string& section, double length) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  // A failed read leaves -1 here, which the test below turns into an empty result.
  int16_t code = -1;
  rn.get(code, [&] {
    checked(cat)->SelectByName(section);
    return cat->SectionTypeCode();
  });
  if (code < 0) return {};
  if (IsBentPlateCode(code)) return section;
  double t = 0;
  rn.get(t, [&] { return cat->WebThickness() * cat->ScaleFactor(); });
  // Written as a negated comparison so that a thickness that is not a number is turned away along
  // with zero and negative ones.
  if (!(t > 0)) return {};
  std::shared_ptr<host::DorvNameList> pool;
  rn.get(pool, [] { return checked(gObjDorv)->NameList(); });
  int32_t n = 0;
  rn.get(n, [&] { return checked(pool)->Count(); });
  // The narrowest plate of the angle's thickness that is as wide as the cleat is long (the first of two alike).
  std::string best;
  double bestWidth = 0;
  // One part in a million of the thickness, with a floor for thin sections. For t = 10 it is 1e-5,
  // so a plate 199.999995 wide still serves a cleat 200 long.
  const double tolerance = 1e-6 * std::max(1.0, t);
  // Each entry runs in its own guarded call: one that cannot be read is skipped and the search
  // goes on. For t = 10 and length 200, plates 10 thick and 180, 250 and 220 wide give 220: 180 is
  // too narrow, 250 is taken first and 220 then replaces it.
  for (int32_t i = 0; i < n; ++i)
    rn([&] {
      if (!IsBentPlateCode(pool->SectionTypeCode(i))) return;
      const std::string name = pool->Name(i);
      // This selects the candidate in the same catalogue object that held the angle, which is why
      // the angle's thickness is read before the loop.
      cat->SelectByName(name);
      const double scale = cat->ScaleFactor();
      const double width = cat->Width() * scale;
      if (std::fabs(cat->Height() * scale - t) > tolerance || width < length - tolerance) return;
      if (best.empty() || width < bestWidth - tolerance) {
        best = name;
        bestWidth = width;
      }
    });
  return best;
}

// Makes one folded web cleat from ConObj: position 3 is side A, position 4 side B, and any other
// makes nothing and returns 0. For a channel beam it also writes the corrected normals back to the
// solver and keeps the corner point in pNYNX or pPYNX. WeldForBentType reads these, so the cleat
// has to be made before its weld.
int32_t clZELM_ConAngBCW::addCleatForBentProfile(const std::string& SecType, double /*Plen*/,
                                                 const std::string& /*mtr*/, int32_t IDM, int32_t IDS,
                                                 int16_t PositionType) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { checked(cat)->SelectByName(SecType); });
  if (PositionType != 3 && PositionType != 4) return 0;
  const bool sideA = PositionType == 3;
  host::ZeLMConnectionSolver& s = *ConObj;
  // Read through the solver at each call, not once: the channel branch replaces both normals
  // there, and the later reads have to see the replacements.
  auto secondaryNormal = [&] { return sideA ? s.SecondaryNormalA() : s.SecondaryNormalB(); };
  auto mainNormal = [&] { return sideA ? s.MainNormalA() : s.MainNormalB(); };
  double t = 0;
  // A plate's catalogue height is its thickness, as FoldPlateSection also takes it; half of it
  // moves the origin from the face to the middle of the sheet.
  rn.get(t, [&] { return cat->Height() * cat->ScaleFactor(); });

  // The column's Z laid into the plane across its axis.
  Vector3 Z{}, Xc{};
  Plane4 H{};
  {
    std::shared_ptr<host::ZeLMPartGeometry> col;
    rn.get(col, [&] { return env.NewPartGeometry(); });
    rn([&] { checked(col)->BindId(IDM, 0); });
    rn.get(Z, [&] { return col->LocalAxis(2); });
    rn.get(H, [&] { return geom->PlaneThroughPoint(col->AxisStart(), col->LocalAxis(0)); });
    rn.get(Z, [&] { return geom->ProjectVectorOnPlane(Z, H); });
    rn.get(Xc, [&] { return col->LocalAxis(0); });
  }
  std::shared_ptr<host::ZeLMPartGeometry> beam;
  rn.get(beam, [&] { return env.NewPartGeometry(); });
  rn([&] { checked(beam)->BindId(IDS, 0); });
  // If the code cannot be read, 0 counts as no channel and the directions come from the solver.
  int16_t code = 0;
  rn.get(code, [&] { return beam->SectionTypeCode(); });
  const bool channel = isChannelBeamBCW(code);

  // Stays 0 when the angle cannot be read, and the test below then makes no cleat.
  double theta = 0;
  Vector3 Xb{};
  if (channel) {
    rn.get(Xb, [&] { return geom->ProjectVectorOnPlane(beam->LocalAxis(0), H); });
    rn.get(theta, [&] { return geom->AngleBetween(Z, Xb); });
  } else {
    // The opening is the supplement of the angle between the two face normals: normals 60° apart
    // give an opening of 120°.
    rn.get(theta, [&] { return dPi - geom->AngleBetween(secondaryNormal(), mainNormal()); });
  }
  // A cleat with its legs in one line has no opening: nothing is made.
  if (theta == 0 || theta == dPi) return 0;

  Point3 P{};
  rn.get(P, [&] { return sideA ? s.ConnectionPointA() : s.ConnectionPointB(); });
  if (channel) {
    Vector3 C{};
    double a = 0;
    rn.get(C, [&] { return geom->CrossProduct(Z, Xb); });
    rn.get(a, [&] { return geom->AngleBetween(C, beam->LocalAxis(2)); });
    // Turning Z turns the product C as well, so afterwards C leans towards the beam's axis 2 on
    // side A and away from it on side B. On side B an angle of 70° is below 90°, so Z is turned
    // and the angle becomes 110°.
    if (sideA ? a > dPi / 2 : a < dPi / 2) Z = reversedBCW(Z);
    rn([&] { sideA ? s.SetSecondaryNormalA(Z) : s.SetSecondaryNormalB(Z); });
  }
  Vector3 A1{};
  rn.get(A1, [&] { return secondaryNormal(); });
  if (channel) {
    const Point3 base = s.ConnectionPointA();
    if (sideA) {
      movePointByVector(P, Xb, t / 2);
      rn.get(P, [&] { return Project_point(*geom, *struct_, P, geom->PlaneThroughPoint(base, Xb), ProjectFailure::Stop); });
    } else {
      // Brings side B's point level with side A's, first along the column axis, then along the
      // beam. Xb lies in the plane across Xc, so the second projection does not undo the first.
      rn.get(P, [&] { return Project_point(*geom, *struct_, P, geom->PlaneThroughPoint(base, Xc), ProjectFailure::Stop); });
      rn.get(P, [&] { return Project_point(*geom, *struct_, P, geom->PlaneThroughPoint(base, Xb), ProjectFailure::Stop); });
    }
    // The right cleat lies on the farther web face, the left one on the nearer; a tie takes face 2.
    rn([&] {
      const Plane4 F1 = beam->FaceItem(1, 1), F2 = beam->FaceItem(2, 1);
      const double d1 = geom->Distance(P, Project_point(*geom, *struct_, P, F1, ProjectFailure::Stop));
      const double d2 = geom->Distance(P, Project_point(*geom, *struct_, P, F2, ProjectFailure::Stop));
      // With d1 = 12 and d2 = 4, side A takes face 1 and side B face 2.
      const bool face1 = sideA ? d1 > d2 : d1 < d2;
      P = Project_point(*geom, *struct_, P, face1 ? F1 : F2, ProjectFailure::Stop);
    });
    Vector3 N{};
    rn([&] {
      std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
      col->BindId(IDM, 0);
      const Plane4 c1 = col->FaceItem(1, 1);
      // Of the column's two web faces, takes the one whose normal leans towards Xb; face 2 also
      // serves when the two are exactly square.
      const Plane4 face = geom->AngleBetween(normalOf(c1), Xb) < dPi / 2 ? c1 : col->FaceItem(2, 1);
      P = Project_point(*geom, *struct_, P, face, ProjectFailure::Stop);
      N = normalOf(face);
    });
    (sideA ? pNYNX : pPYNX) = P;
    // The corner was stored just before this step, so the weld starts from the faces and not from
    // the middle of the sheet.
    movePointByVector(P, A1, t / 2);
    // Has to come before mainNormal() is read below; WeldForBentType later takes its weld
    // direction from the same value.
    rn([&] { sideA ? s.SetMainNormalA(N) : s.SetMainNormalB(N); });
  } else {
    movePointByVector(P, A1, t / 2);
  }
  Vector3 A2{};
  rn.get(A2, [&] { return mainNormal(); });
  // Leg 1 lies on the column, leg 0 (from the origin) on the beam.
  const double L1 = FoldWebLegs.onColumn, L2 = FoldWebLegs.onBeam;
  double R = 0;
  rn.get(R, [&] { return cttxtRAng->NumericValue(); });
  // The origin is the free end of the beam leg: with a leg of 75 it lies 75 out from the corner
  // along the column's normal, and the reversed direction leads back to the corner.
  movePointByVector(P, A2, L2);
  A2 = reversedBCW(A2);
  int32_t family = 0;
  std::string material;
  rn.get(family, [&] { return FamilyId(colFamily, ctcboProfileFamily->Value().toString()); });
  rn.get(material, [&] { return ctMaterial->Value().toString(); });
  int32_t id = 0;
  // Part 1 for side A and 0 for side B, the same numbering addCleat gives the cleats on straight
  // members.
  rn.get(id, [&] {
    return struct_->CreateFoldedAngle(SecType, P, A1, A2, L1, L2, R, theta, family, material, "", sideA ? 1 : 0);
  });
  rn([&] { struct_->AddPartToConnection(idc, id); });
  return id;
}

// Makes one folded flange cleat from ConObjUD, which it only reads. The beam's normal and tangent
// give the directions, and the opening comes from CountOptimalAngle unless the angle between the
// column's axis and the beam leg replaces it further down. Returns 0 for a position other than 3
// or 4.
int32_t clZELM_ConAngBCW::addCleatForBentProfileUD(const std::string& SecType, double /*Plen*/,
                                                   const std::string& /*mtr*/, int32_t IDM, int32_t IDS,
                                                   int16_t PositionType) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { checked(cat)->SelectByName(SecType); });
  if (PositionType != 3 && PositionType != 4) return 0;
  const bool sideA = PositionType == 3;
  host::ZeLMConnectionSolver& s = *ConObjUD;

  double alpha = 0;
  rn.get(alpha, [&] {
    return sideA ? CountOptimalAngle(s.MainPoint1A(), s.SecondaryPoint1A(), s.MainPoint2A(), s.SecondaryPoint2A(),
                                     s.MainTangentA(), s.SecondaryTangentA())
                 : CountOptimalAngle(s.MainPoint1B(), s.SecondaryPoint1B(), s.MainPoint2B(), s.SecondaryPoint2B(),
                                     s.MainTangentB(), s.SecondaryTangentB());
  });
  double t = 0;
  rn.get(t, [&] { return cat->Height() * cat->ScaleFactor(); });
  Point3 P{};
  Vector3 A1{}, A2{}, N{};
  rn.get(P, [&] { return sideA ? s.ConnectionPointA() : s.ConnectionPointB(); });
  rn.get(A1, [&] { return sideA ? s.SecondaryNormalA() : s.SecondaryNormalB(); });
  movePointByVector(P, A1, t / 2);
  rn.get(A2, [&] { return sideA ? s.SecondaryTangentA() : s.SecondaryTangentB(); });
  rn.get(N, [&] { return sideA ? s.MainNormalA() : s.MainNormalB(); });
  const double L2 = FoldFlangeLegs.onBeam;
  // The origin goes the leg's length towards the side the column normal points to; the leg points back.
  double toNormal = 0;
  rn.get(toNormal, [&] { return geom->AngleBetween(A2, N); });
  if (toNormal < dPi / 2) {
    movePointByVector(P, A2, L2);
    A2 = reversedBCW(A2);
  } else {
    // The tangent already points away from the column normal here, so the origin goes against it
    // and the direction stays as it is.
    movePointByVector(P, A2, -L2);
  }
  // Only an opening past a straight angle turns the upper cleat onto the beam's own axes.
  if (!sideA && alpha > dPi) {
    rn([&] {
      std::shared_ptr<host::ZeLMPartGeometry> beam = checked(env.NewPartGeometry());
      beam->BindId(IDS, 0);
      const Vector3 z = beam->LocalAxis(2), x = beam->LocalAxis(0);
      // Each beam axis is taken in the sense nearer to the direction it replaces, so the cleat
      // stays on its side of the beam.
      A1 = geom->AngleBetween(z, A1) < dPi / 2 ? z : reversedBCW(z);
      A2 = geom->AngleBetween(x, A2) < dPi / 2 ? x : reversedBCW(x);
    });
  }
  Vector3 Xc{};
  rn([&] {
    std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
    col->BindId(IDM, 0);
    Xc = col->LocalAxis(0);
    // Turned to the side of A1, which may just have been replaced, so this has to follow the step
    // above. An angle of exactly 90° is turned too.
    if (!(geom->AngleBetween(A1, Xc) < dPi / 2)) Xc = reversedBCW(Xc);
  });
  double beta = 0;
  rn([&] {
    beta = geom->AngleBetween(Xc, A2);
    if (geom->AngleBetween(A2, A1) >= dPi / 2) beta = dPi - beta;
  });
  const bool wider = sideA ? beta > alpha : round14(beta) > round14(alpha);
  // Beta replaces alpha only if beta and its supplement are both larger, which is possible only
  // for an alpha below 90°. Alpha 80° and beta 85° give 85°, as 95° is also larger; alpha 80° and
  // beta 110° keep 80°, as the supplement is 70°.
  if (wider && round14(dPi - beta) > round14(alpha)) alpha = beta;
  if (alpha == 0 || alpha == dPi) return 0;

  const double L1 = FoldFlangeLegs.onColumn;
  double R = 0;
  rn.get(R, [&] { return cttxtRAngU->NumericValue(); });
  int32_t family = 0;
  std::string material;
  rn.get(family, [&] { return FamilyId(colFamily, ctcboProfileFamily->Value().toString()); });
  rn.get(material, [&] { return ctMaterial->Value().toString(); });
  int32_t id = 0;
  // Parts 10 and 9 keep the flange cleats apart from the web cleats' 1 and 0.
  rn.get(id, [&] {
    return struct_->CreateFoldedAngle(SecType, P, A1, A2, L1, L2, R, alpha, family, material, "", sideA ? 10 : 9);
  });
  rn([&] { struct_->AddPartToConnection(idc, id); });
  return id;
}

// Welds a cleat along a rectangle given by four corners, for members where the host makes no weld
// by itself. The solver's mode tells a flange cleat from a web cleat, NegativeWeld picks side B,
// and MasterWeld the leg on the column. Errors are not caught here but go up to bentWeld, and
// bFlag must be set by it beforehand.
void clZELM_ConAngBCW::WeldForBentType(int32_t ProfileID, int32_t CleatID, int32_t WeldType, double WeldTic,
                                       int32_t ConID, host::ZeLMConnectionSolver& s, bool NegativeWeld,
                                       bool MasterWeld, int32_t WeldMark, int32_t& PartIndex) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  double d = 0;
  {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
    cat->SelectByMember(CleatID);
    // The plate's width runs along the cleat, so the corners lie half of it to each side of the
    // middle: 110 each way for a plate 220 wide.
    d = cat->ScaleFactor() * cat->Width() / 2;
  }
  const bool B = NegativeWeld;
  auto beamIsChannel = [&] {
    std::shared_ptr<host::ZeLMPartGeometry> beam = checked(env.NewPartGeometry());
    beam->BindId(IdSlave, 0);
    return isChannelBeamBCW(beam->SectionTypeCode());
  };
  Point3 P1{}, P2{}, P3{}, P4{};
  Vector3 D{};
  // Mode 1 is the one ConObjUD is solved in, so this branch serves the flange cleats and the other
  // the web cleats.
  if (s.SolveMode() == 1) {
    D = B ? s.MainNormalB() : s.MainNormalA();
    const Vector3 W = B ? s.MainCrossB() : s.MainCrossA();
    if (MasterWeld) {
      P1 = P2 = B ? s.MainPoint2B() : s.MainPoint2A();
      P3 = P4 = B ? s.MainPoint1B() : s.MainPoint1A();
    } else {
      P1 = P2 = B ? s.SecondaryPoint2B() : s.SecondaryPoint2A();
      P3 = P4 = B ? s.SecondaryPoint1B() : s.SecondaryPoint1A();
    }
    if (bFlag != 0 && beamIsChannel()) {
      std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
      col->BindId(IDmaster, 0);
      const Vector3 Xc = col->LocalAxis(0);
      const double gamma = geom->AngleBetween(Xc, s.SecondaryNormalA());
      const double c = std::cos(gamma);
      // A beam normal square to the column axis would move the corners an unbounded distance: no weld.
      if (std::fabs(c) < 1e-9)
        throw com::ComError(11, "The weld of a channel beam's flange cleat cannot be placed: the beam's normal is "
                                "square to the column axis");
      std::shared_ptr<host::ZeLMPartGeometry> beam = checked(env.NewPartGeometry());
      beam->BindId(IdSlave, 0);
      const double h = beam->ScaleFactor() * beam->SectionHeight();
      // Dividing by the cosine makes the step, measured along the beam's normal, equal to the
      // section height. With h = 200, gamma 60° gives -200/0.5 = -400 and gamma 120° gives
      // 200/-0.5 = -400, both against the column's axis.
      const double shift = gamma - dPi / 2 > 0.053 ? h / c : -h / c;
      for (Point3* p : {&P1, &P2, &P3, &P4}) movePointByVector(*p, Xc, shift);
    }
    // Each pair started from one point and is spread here. The second pair takes the signs in the
    // opposite order, so the corners run round the rectangle and do not cross.
    movePointByVector(P1, W, d);
    movePointByVector(P2, W, -d);
    movePointByVector(P3, W, -d);
    movePointByVector(P4, W, d);
  } else {
    D = B ? s.MainNormalB() : s.MainNormalA();
    Vector3 L = D;
    Vector3 W = B ? s.MainTangentB() : s.MainTangentA();
    Point3 P = B ? s.ConnectionPointB() : s.ConnectionPointA();
    const double R = cttxtRAng->NumericValue();
    // Captures by reference, so it uses P, W and L as the branches below have changed them by the
    // time it is called. The corners run round the strip: near and far on one side, then far and
    // near on the other.
    auto corners = [&](double near, double far) {
      P1 = P;
      movePointByVector(P1, W, d);
      movePointByVector(P1, L, near);
      P2 = P;
      movePointByVector(P2, W, d);
      movePointByVector(P2, L, far);
      P3 = P;
      movePointByVector(P3, W, -d);
      movePointByVector(P3, L, far);
      P4 = P;
      movePointByVector(P4, W, -d);
      movePointByVector(P4, L, near);
    };
    if (MasterWeld) {
      const double L1 = FoldWebLegs.onColumn;
      if (bFlag != 0) {
        // The solver's point is replaced by the corner addCleatForBentProfile stored for this
        // side.
        if (beamIsChannel()) P = B ? pPYNX : pNYNX;
        std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
        col->BindId(IDmaster, 0);
        Vector3 X = col->LocalAxis(0);
        if (geom->AngleBetween(X, W) < dPi / 2) invertVector(X);
        Vector3 Z = col->LocalAxis(2);
        if (geom->AngleBetween(Z, D) < dPi / 2) invertVector(Z);
        W = X;
        L = Z;
        // L was turned away from D, so negative distances lead back to D's side: with R = 10 and a
        // leg of 80 the strip runs from 10 to 80 off the corner.
        corners(-R, -L1);
        if (!B) {
          // Swapping within both pairs keeps the rectangle but reverses the way the corners run
          // round it.
          std::swap(P1, P2);
          std::swap(P3, P4);
        }
      } else {
        corners(R, L1);
      }
    } else {
      if (B) {
        std::shared_ptr<host::ZeLMPartGeometry> beam = checked(env.NewPartGeometry());
        beam->BindId(IdSlave, 0);
        const Plane4 F1 = beam->FaceItem(1, 1), F2 = beam->FaceItem(2, 1);
        D = geom->ProjectVectorOnPlane(D, F1);
        W = geom->ProjectVectorOnPlane(W, F1);
        L = geom->ProjectVectorOnPlane(L, F1);
        const Point3 Q = s.ConnectionPointB();
        const Point3 Q1 = Project_point(*geom, *struct_, Q, F1, ProjectFailure::Stop);
        const Point3 Q2 = Project_point(*geom, *struct_, Q, F2, ProjectFailure::Stop);
        // The moved point stays in the solver, so later readers of point B get the one on the
        // beam's face. The nearer face is taken, and face 2 when both are equally far.
        s.SetConnectionPointB(geom->Distance(Q, Q1) < geom->Distance(Q, Q2) ? Q1 : Q2);
        P = s.ConnectionPointB();
      }
      corners(R, FoldWebLegs.onBeam);
    }
  }
  // Index 1 becomes 7 and the weld gets 15; index 12 stays and gives 20. The parameter is a
  // reference, so the caller's variable changes too.
  if (PartIndex < 10) PartIndex += 6;
  struct_->CreateWeldByCorners(ProfileID, CleatID, P1, P2, P3, P4, D, WeldType, WeldTic, ConID, WeldMark,
                               PartIndex + 8);
}

// Tries the host's own weld first and places one by corners only if that gives 0 on a curved pair
// with a solver at hand. The weld by corners also returns 0, so for curved members 0 does not tell
// that no weld was made.
int32_t clZELM_ConAngBCW::directWeld(int32_t master, int32_t slave, int32_t type, double thickness, int16_t mark,
                                     int32_t index, host::ZeLMConnectionSolver* solver, bool negative, bool toColumn,
                                     bool flag) {
  const int32_t id = struct_->CreateWeld(master, slave, type, thickness, idc, mark, index);
  if (id != 0 || !curved() || !solver) return id;
  // The cleat is whichever id is not the column or the beam, so it may be passed in either place.
  bentWeld(toColumn ? IDmaster : IdSlave, master == IDmaster || master == IdSlave ? slave : master, type, thickness,
           *solver, negative, toColumn, mark, index, flag);
  return 0;
}

// bFlag is a member that WeldForBentType reads, set for this one call. It is cleared on the error
// path as well, before the error goes on, so that it cannot affect the next weld.
void clZELM_ConAngBCW::bentWeld(int32_t member, int32_t cleat, int32_t type, double thickness,
                                host::ZeLMConnectionSolver& solver, bool negative, bool toColumn, int32_t mark,
                                int32_t index, bool flag) {
  // A copy, because WeldForBentType changes the index it is given.
  int32_t partIndex = index;
  bFlag = flag ? -1 : 0;
  try {
    WeldForBentType(member, cleat, type, thickness, idc, solver, negative, toColumn, mark, partIndex);
  } catch (...) {
    bFlag = 0;
    throw;
  }
  bFlag = 0;
}

// The result is not yet the final opening: addCleatForBentProfileUD still compares it with the
// angle taken from the column's axis.
double clZELM_ConAngBCW::CountOptimalAngle(const Point3& MP1, const Point3& SP1, const Point3& MP2, const Point3& SP2,
                                           const Vector3& TanM, const Vector3& TanS) {
  // This type takes the chord's angle only when it is strictly the smaller.
  return tarnovell::CountOptimalAngle(*geom, MP1, SP1, MP2, SP2, TanM, TanS, 0.0);
}

}  // namespace tarnovell
