// Cleat placement between two straight members: one face plane of each member from the position codes, the line
// where they meet as the heel line, and a rolled angle or a plate folded into an angle along it. Also the older
// builder of a cleat from the three planes of its corner, a profile laid out in a temporary user system, and the
// projection of a point onto a plane.
#include <cmath>

#include "common/geometry/section_codes.h"
#include "host/PvexDocument.h"
#include "host/PvexUcs.h"
#include "host/PvexUserCoordinateSystems.h"
#include "host/PvexUtility.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "common/geometry/SecondarySides.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/geometry/older_builders.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/cleat_faces.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

int16_t clZELM_ConAngBBW::FamilyIdOf(const ParamPtr& familyParam) {
  return FamilyIdOfName(familyParam->Value().toString());
}

// When colFamily is set it answers the lookup; otherwise the catalogue behind gObjDorv is asked.
// Either result is narrowed to 16 bits, the width in which CreateCleat and addCleat carry the
// family.
int16_t clZELM_ConAngBBW::FamilyIdOfName(const std::string& name) {
  if (colFamily) return static_cast<int16_t>(FamilyId(colFamily, name));
  return static_cast<int16_t>(CatalogueFamilyId(*checked(gObjDorv), name));
}

// The stand-off rule is worked out on each call from IDmaster and IdSlave, and CleatReferencePoint
// goes in as well, so these fields must be set before a cleat is placed. CreateCleat reads the
// result as the heel point in element 0, the heel direction in 1 and the two leg directions in 2
// and 3.
std::array<Vector3, 4> clZELM_ConAngBBW::CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2) {
  const PointAndVectorsRule rule = MemberStandOffRule(gMacroEnv, IDmaster, IdSlave);
  return tarnovell::CountPointAndVectors(*geom, CleatReferencePoint, Plane1, Plane2, rule);
}

Vector3 clZELM_ConAngBBW::FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector) {
  return tarnovell::FindPerpendicularAtPlane(*geom, plane, Vector);
}

// Picks one face of each member, gets a heel point and three directions from the two planes, and
// builds the part there. A return of 0 means no part: an unlisted pairing, planes without a common
// line, a section that is neither bent plate nor rolled angle, or a failed creation call. Steps
// run under ResumeNext, so a failed one leaves its variable at the starting value and the method
// goes on.
int32_t clZELM_ConAngBBW::CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName,
                                      int16_t MainPositionType, int16_t MainLocationType, int16_t SlavePositionType,
                                      int16_t SlaveLocationType, double CleatL1, double CleatL2, double CleatR,
                                      double Offset, const std::string& Matirial, int32_t PartIndex,
                                      int16_t family) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // Made straight into its pointer, then checked: checking the call's result first would move it in.
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = env.NewProfileGeometry();
  checked(mainG);
  std::shared_ptr<host::ZeLMProfileGeometry> secG = env.NewProfileGeometry();
  checked(secG);
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = env.NewSectionCatalogue();
  checked(cat);
  com::ResumeNext rn;
  rn([&] { mainG->Load(IDM, 0); });
  rn([&] { secG->Load(IDS, 0); });

  bool low = false;
  // For position type 1, low tells whether the secondary lies on the side facing away from the
  // normal of the main member's plane 1: an angle above 90 degrees sets it. If the angle cannot be
  // measured it stays 0 and low stays false.
  if (MainPositionType == 1) {
    Point3 a{}, b{}, ref{};
    rn([&] { secG->FirstEndPoint(a); });
    rn([&] { secG->SecondEndPoint(b); });
    rn([&] { mainG->ReferencePoint(ref); });
    const Point3 M = Secby2Point(a, b);
    Vector3 V{};
    rn.get(V, [&] { return geom->VectorBetween(ref, M); });
    double ang = 0;
    rn.get(ang, [&] { return geom->AngleBetween(normalOf(mainG->Plane(int16_t{1})), V); });
    low = ang > Pi / 2;
  } else {
    Point3 e1{}, e2{};
    rn([&] {
      Point3 p{};
      secG->FirstEndPoint(p);
      e1 = geom->ToMemberLocal(IDM, p, 0);
    });
    rn([&] {
      Point3 p{};
      secG->SecondEndPoint(p);
      e2 = geom->ToMemberLocal(IDM, p, 0);
    });
    // The secondary's end nearer to the main member's axis decides, measured as |y| + |z| in the
    // main member's local system. With ends at (0, 5, -40) and (0, 900, -40) the sums are 45 and
    // 940, so the first end is taken and its z of -40 makes low true. A tie takes the first end,
    // and z = 0 counts as low.
    const Point3 C = std::fabs(e1[1]) + std::fabs(e1[2]) > std::fabs(e2[1]) + std::fabs(e2[2]) ? e2 : e1;
    low = C[2] <= 0;
  }

  // The main member's face, then the secondary member's; a pairing the tables do not list chooses nothing.
  // On an inner horizontal face of the main member only a cleat on the secondary's flange is listed.
  const bool admitted =
      MainPositionType == 1 || MainLocationType != 1 || SlavePositionType == 3 || SlavePositionType == 4;
  const CleatFace mainAt = MainCleatFace(MainPositionType, MainLocationType, low);
  const CleatFace secAt = SecondaryCleatFace(SlavePositionType, SlaveLocationType);
  if (!admitted || !secAt.any()) return 0;
  const int mainV = mainAt.v, mainH = mainAt.h;
  int secV = secAt.v, secH = secAt.h;
  // The secondary beam's faces as it stands: its flanges upright, its web's sides as seen from its far end.
  if (IDS == IdSlave) {
    if (secV >= 0) secV = common::SideFace(static_cast<int16_t>(secV), SlaveSidesTurned);
    if (secH >= 0) secH = common::FaceCountedUpright(static_cast<int16_t>(secH), SlaveTurnedOver);
  }
  Plane4 mainFace{}, secFace{};
  rn.get(mainFace, [&] { return mainV >= 0 ? mainG->VPlane(static_cast<int16_t>(mainV)) : mainG->HPlane(static_cast<int16_t>(mainH)); });
  rn.get(secFace, [&] { return secV >= 0 ? secG->VPlane(static_cast<int16_t>(secV)) : secG->HPlane(static_cast<int16_t>(secH)); });

  std::array<Vector3, 4> xd{};
  // Planes that do not meet in a line give no heel line and no part.
  if (!rn([&] { xd = CountPointAndVectors(mainFace, secFace); })) return 0;
  Point3 O = xd[0];
  Vector3 D = xd[1];
  Vector3 S = xd[2], T = xd[3];
  bool exchangeLegs = false;
  rn.get(exchangeLegs, [&] { return isOn(CTchkLeng) && flgAngPl != 0; });
  // Swapping the legs alone would turn a right-handed set of heel and leg directions into a
  // left-handed one. Reversing D along with the swap keeps the handedness.
  if (exchangeLegs) {
    invertVector(D);
    S = xd[3];
    T = xd[2];
  }

  int16_t code = 0;
  rn([&] { cat->SelectByName(CleatName); });
  rn.get(code, [&] { return cat->SectionTypeCode(); });
  // The cleat stands `Offset` above the secondary's axis, up in the world however the main member is rolled.
  Vector3 mainZ{};
  rn.get(mainZ, [&] { return normalOf(UprightZPlane(mainG->Plane(int16_t{2}))); });
  int32_t id = 0;
  // The folded plate starts at the tip of its second leg, not at the heel. O moves half the scaled
  // section height along S, then CleatL2 along W, the direction square to S that leans towards T.
  // W is reversed only after that move, so that it points back to the heel when it is handed over.
  if (IsBentPlateCode(code)) {
    double h = 0;
    rn.get(h, [&] { return cat->Height() * cat->ScaleFactor(); });
    movePointByVector(O, S, h / 2);
    Plane4 Q{};
    rn.get(Q, [&] { return geom->PlaneThroughPoint(O, D); });
    Vector3 W{};
    rn.get(W, [&] { return FindPerpendicularAtPlane(Q, S); });
    double toT = 0;
    rn.get(toT, [&] { return geom->AngleBetween(W, T); });
    if (toT > Pi / 2) invertVector(W);
    movePointByVector(O, W, CleatL2);
    movePointByVector(O, mainZ, Offset);
    invertVector(W);
    double st = 0;
    rn.get(st, [&] { return geom->AngleBetween(S, T); });
    // The fold takes the supplement of the angle between the legs: legs 60 degrees apart give an
    // opening of 120, and square legs give 90.
    const double opening = Pi - st;
    rn.get(id, [&] {
      return struct_->CreateFoldedAngle(CleatName, O, S, W, CleatL1, CleatL2, CleatR, opening, family, Matirial, "",
                                        PartIndex);
    });
  } else if (common::IsRolledAngleCode(code)) {
    // The heel point is to be the middle of the angle, while the part runs its full length along D
    // from its origin. For a CleatL1 of 200 the origin therefore goes back 100 first.
    movePointByVector(O, D, -(CleatL1 / 2));
    movePointByVector(O, mainZ, Offset);
    rn.get(id, [&] { return struct_->CreateProfilePart(CleatName, O, S, D, CleatL1, family, Matirial, PartIndex); });
    // The catalogue offsets are scaled like the other section sizes and can be set only once the
    // part has an id.
    rn([&] {
      if (id != 0)
        struct_->SetProfileOffsets(id, cat->OffsetY() * cat->ScaleFactor(), cat->OffsetZ() * cat->ScaleFactor());
    });
  }
  return id;
}

// ---- the older builder ----

int32_t clZELM_ConAngBBW::addCleat(const Plane4& Plane1, const Plane4& Plane2, const Plane4& Plane3,
                                   const std::string& SecType, double Plen, const std::string& /*mtr*/,
                                   int32_t IDM, int32_t IDS, int16_t PositionType) {
  com::ResumeNext rn;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> g1, g2;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(g1, [&] { return env.NewProfileGeometry(); });
  rn.get(g2, [&] { return env.NewProfileGeometry(); });
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { checked(cat)->SelectByName(SecType); });
  const int32_t partIndex = PositionType == 4 ? 2 : 3;
  std::string material, familyName;
  rn.get(material, [&] { return ctMaterial->Value().toString(); });
  rn.get(familyName, [&] { return ctcboProfileFamily->Value().toString(); });
  const int16_t family = FamilyIdOfName(familyName);
  int32_t id = 0;

  if (IsPlate == 0)
    return CreateAngleAtThreePlanes(*geom, *struct_, idc, cat, Plane1, Plane2, Plane3, SecType, Plen, family, material,
                                    partIndex, true);
  if (curved()) return 0;

  // The angle may be replaced by its supplement at three places before it settles, and two such
  // changes cancel out. Starting from 60 degrees, one change gives 120 and a second gives 60
  // again.
  double theta = XAxisAngle;
  rn([&] { checked(g1)->Load(IDM, 0); });
  rn([&] { checked(g2)->Load(IDS, 0); });
  rn([&] {
    Point3 r1{}, r2{};
    g2->ReferencePoint(r1);
    g2->SecondReferencePoint(r2);
    r1 = geom->ToMemberLocal(IDM, r1, 0);
    r2 = geom->ToMemberLocal(IDM, r2, 0);
    if (std::fabs(r1[1]) > std::fabs(r2[1])) theta = Pi - theta;
  });
  // g2 holds the secondary beam, read upright as its frame is.
  auto alpha = [&](int i, int j) {
    double a = 0;
    rn.get(a, [&] {
      return geom->AngleBetween(normalOf(g1->Plane(static_cast<int16_t>(i))),
                                normalOf(UprightAxisPlane(g2->Plane(static_cast<int16_t>(j)), j != 0 && SlaveTurnedOver)));
    });
    return a;
  };
  {
    const double a22 = alpha(2, 2), a10 = alpha(1, 0), a01 = alpha(0, 1);
    if ((a22 > Pi / 2 && a10 < Pi / 2 && a01 < Pi / 2) || (a22 < Pi / 2 && a10 > Pi / 2 && a01 < Pi / 2))
      theta = Pi - theta;
  }
  if (PositionType == 4) theta = Pi - theta;

  Point3 O{};
  rn.get(O, [&] { return geom->IntersectThreePlanes(Plane1, Plane2, Plane3); });
  // From here on the geometry is that of IDmaster and IdSlave instead of IDM and IDS. The reload
  // must come before f1, f2 and f3 are taken, because alpha reads whatever g1 and g2 hold.
  rn([&] { g1->Load(IDmaster, 0); });
  rn([&] { g2->Load(IdSlave, 0); });
  bool atStart = false;
  // The corner counts as being at the secondary's start when its local x is below half the beam's
  // length. This later decides which way V points.
  rn.get(atStart, [&] { return geom->ToMemberLocal(IdSlave, O, 0)[0] < g2->Length() / 2; });
  const bool f1 = alpha(0, 1) < Pi / 2, f2 = alpha(1, 0) < Pi / 2, f3 = alpha(2, 2) < Pi / 2;
  const double len = ctLenAng->NumericValue();
  Vector3 plane0{};
  rn.get(plane0, [&] { return normalOf(g1->Plane(int16_t{0})); });
  movePointByVector(O, plane0, PositionType == 4 ? -len : len);
  Vector3 V{};
  rn.get(V, [&] { return normalOf(g1->Plane(int16_t{1})); });
  rn([&] {
    double t = cat->Height() * cat->ScaleFactor();
    Point3 local = geom->ToMemberLocal(IDmaster, O, 0);
    // The point is pushed away from the main member's axis by half the scaled section height, on
    // the side where it already lies. With a height of 10, a local y of -50 becomes -55 and one of
    // 0 becomes 5.
    local[1] += local[1] < 0 ? -t / 2 : t / 2;
    O = geom->FromMemberLocal(IDmaster, local, 0);
  });
  Plane4 A{};
  rn.get(A, [&] { return g1->Plane(int16_t{0}); });
  // For types 3 and 4 the normal of A must point back to the corner, against the move of O by len.
  // Type 4 moved against plane 0 and can keep the normal; type 3 moved along it and needs the
  // reverse.
  if (PositionType == 3) {
    A[0] = -A[0];
    A[1] = -A[1];
    A[2] = -A[2];
  }
  double phi = theta;
  // The three flags tell how the two members' axes face each other. The listed combinations need
  // the supplementary opening, and some also a reversed V depending on the secondary's end; the
  // remaining ones keep theta and V as they are.
  if (f1 && f2 && !f3) {
    phi = Pi - theta;
    if (!atStart) invertVector(V);
  } else if (f1 && !f2 && f3) {
    phi = Pi - theta;
    if (atStart) invertVector(V);
  } else if ((!f1 && !f2 && !f3) || (!f1 && f2 && f3)) {
    phi = Pi - theta;
    const bool negate = (!f1 && !f2 && !f3) ? atStart : !atStart;
    if (negate) invertVector(V);
    // Twice the length carries O across to the mirrored place on the other side of the corner:
    // with len 100 and type 3 it stood at +100 and now stands at -100. The normal of A turns with
    // it, so it still points back to the corner.
    movePointByVector(O, plane0, PositionType == 4 ? 2 * len : -2 * len);
    A[0] = -A[0];
    A[1] = -A[1];
    A[2] = -A[2];
  }
  rn.get(id, [&] {
    return struct_->CreateFoldedAngle(SecType, O, V, normalOf(A), cttxtLen2Ang->NumericValue(), len,
                                      cttxtRAng->NumericValue(), phi, family, material, "", partIndex);
  });
  rn([&] { struct_->AddPartToConnection(idc, id); });
  return id;
}

// Origin and directions go to CreateLProfileInUcs together with MasterX, MasterY and MasterZ, so
// these fields must be filled before the call. A return of 0 means no profile was made.
int32_t clZELM_ConAngBBW::CreateLProfile(const std::string& SecType, const Point3& Origin, Vector3& Normal,
                                         Vector3& Direct, double Length, const std::string& Mater) {
  // Without a drawing there is no system to lay the profile out in.
  if (!gActiveDoc) return 0;
  return CreateLProfileInUcs(*gActiveDoc, *geom, *struct_, idc, {MasterX, MasterY, MasterZ}, SecType, Origin, Normal, Direct,
                             Length, Mater, false);
}

Point3 clZELM_ConAngBBW::Project_point(const Point3& Point, const Plane4& plane) {
  return tarnovell::Project_point(*geom, *struct_, Point, plane, ProjectFailure::GoOn);
}

}  // namespace tarnovell
