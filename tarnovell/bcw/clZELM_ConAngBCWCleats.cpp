// The cleats on straight members: the web cleats left and right of the beam web (a rolled angle along the line
// where the web face meets the column face, or a plate folded into an angle by eight orientation cases) and the
// flange cleats in the corner between the column web face and an outer beam flange face.
#include <cmath>

#include "common/geometry/section_codes.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/cleat_faces.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

Vector3 scaled(const Vector3& v, double f) { return {v[0] * f, v[1] * f, v[2] * f}; }

}  // namespace

std::array<Vector3, 4> clZELM_ConAngBCW::CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2) {
  const PointAndVectorsRule rule = MemberStandOffRule(gMacroEnv, IDmaster, IdSlave);
  return tarnovell::CountPointAndVectors(*geom, ConnectionPoint, Plane1, Plane2, rule);
}

// The folded web cleat's case table was laid down for a column whose local z runs the other way from the host's: with
// the host's right-handed frames (host conventions §2.2) the three face tests of an upright column and a level beam
// always come out an even number true, a count the table has no case for, and no bent web cleat would ever be made.
// Read with the column's z reversed (its plane 2 turned round, the same plane), the count is odd for every such
// pair, and the table's shift, side and opening put each cleat's legs flat on the column face and on a beam web
// face, at any turn of the beam in plan and from either end. Only the column is read so; the beam, the connection's
// angle between the column's z and the beam's x and the cleat the host makes keep the host's frame.
Plane4 clZELM_ConAngBCW::foldedCaseColumnPlane(const Plane4& plane, int16_t k) {
  if (k != 2) return plane;
  return {-plane[0], -plane[1], -plane[2], -plane[3]};
}

Vector3 clZELM_ConAngBCW::FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector) {
  return tarnovell::FindPerpendicularAtPlane(*geom, plane, Vector);
}

int32_t clZELM_ConAngBCW::addCleat(const Plane4& Plane1, const Plane4& Plane2, const Plane4& Plane3,
                                   const std::string& SecType, double Plen, const std::string& /*mtr*/,
                                   int32_t /*IDM*/, int32_t /*IDS*/, int16_t PositionType, int16_t bAngPl) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { checked(cat)->SelectByName(SecType); });
  const bool left = PositionType == 4;
  const int32_t partIndex = left ? 0 : 1;
  std::string material, familyName;
  rn.get(material, [&] { return ctMaterial->Value().toString(); });
  rn.get(familyName, [&] { return ctcboProfileFamily->Value().toString(); });
  const int32_t family = FamilyId(colFamily, familyName);
  int32_t id = 0;

  if (IsPlate == 0) {
    Point3 O{};
    rn.get(O, [&] { return checked(geom)->IntersectThreePlanes(Plane1, Plane2, Plane3); });
    const Vector3 W1 = normalOf(Plane1), W2 = normalOf(Plane2);
    // A test that cannot be evaluated counts as True.
    bool longLeg = true;
    rn.get(longLeg, [&] { return ctLongLegTest(bAngPl); });
    const Vector3 orient = longLeg ? W1 : W2;
    Vector3 axis{};
    rn.get(axis, [&] { return longLeg ? checked(geom)->CrossProduct(W2, W1) : checked(geom)->CrossProduct(W1, W2); });
    movePointByVector(O, axis, -Plen / 2);
    rn.get(id, [&] { return struct_->CreateProfilePart(SecType, O, orient, axis, Plen, family, material, partIndex); });
    rn([&] { struct_->AddPartToConnection(idc, id); });
    rn([&] {
      struct_->SetProfileOffsets(id, checked(cat)->OffsetY() * checked(cat)->ScaleFactor(), checked(cat)->OffsetZ() * checked(cat)->ScaleFactor());
    });
    return id;
  }

  Point3 O{};
  rn.get(O, [&] { return checked(geom)->IntersectThreePlanes(Plane1, Plane2, Plane3); });
  std::shared_ptr<host::ZeLMProfileGeometry> col, beam;
  rn.get(col, [&] { return env.NewProfileGeometry(); });
  rn.get(beam, [&] { return env.NewProfileGeometry(); });
  rn([&] { checked(col)->Load(IDmaster, 0); });
  rn([&] { checked(beam)->Load(IdSlave, 0); });
  double t = 0;
  rn.get(t, [&] { return std::fabs(beam->VPlane(1)[3] + beam->VPlane(2)[3]); });
  // The column is read by where the members stand, not by its own y and z, which turn over when it is rolled a half
  // turn (the same body): the cleat's leg on the column runs along the web away from the beam's web on the side of
  // the face the cleat is laid against (`Plane1`, named by the beam's sides as it stands), so the column is read
  // rolled back, its y and z turned over, when its z runs the other way. Read as drawn, a column rolled a half turn
  // had folded the left cleat against the beam's other web face, its leg on the column 120 the other way along the
  // web, its bolts with it.
  bool columnTurned = false;
  rn.get(columnTurned, [&] {
    const double along = dotOf(normalOf(col->Plane(int16_t{2})), normalOf(Plane1));
    return left ? along < 0 : along > 0;
  });
  // The angle between the column's z, so read, and the beam's x.
  const double angleXZ = columnTurned ? dPi - AngleXZ : AngleXZ;
  const double theta = left ? dPi - angleXZ : angleXZ;
  // The case table reads the column's plane 2 through the host as its own: see foldedCaseColumnPlane.
  auto colPlane = [&](int16_t k) {
    return foldedCaseColumnPlane(UprightAxisPlane(col->Plane(k), k != 0 && columnTurned), k);
  };
  auto obtuse = [&](int16_t colPlaneIndex, int16_t beamPlane) {
    bool r = true;
    rn.get(r, [&] {
      const Plane4 beamAxisPlane = UprightAxisPlane(beam->Plane(beamPlane), beamPlane != 0 && SlaTurnedOver);
      return checked(geom)->AngleBetween(normalOf(colPlane(colPlaneIndex)), normalOf(beamAxisPlane)) > dPi / 2;
    });
    return r;
  };
  const bool A = obtuse(0, 2);
  const bool B = obtuse(1, 0);
  const bool C = obtuse(2, 1);
  bool D = true;
  rn([&] {
    const Point3 local = checked(geom)->ToMemberLocal(IdSlave, O, 0);
    D = local[0] > beam->Length() / 2;
    O = checked(geom)->FromMemberLocal(IdSlave, local, 0);
  });
  // A case exists exactly when an odd number of A, B and C hold.
  if ((int(A) + int(B) + int(C)) % 2 == 0) return 0;
  const double e = (C == D) ? t / std::sin(theta) : 0.0;
  const double sigma = (B == D) ? 1.0 : -1.0;
  const double phi = D ? theta : dPi - theta;
  const double L = ctLenAng->NumericValue();
  Vector3 N1{}, N2{};
  Plane4 colPlane2{};
  rn([&] { N1 = normalOf(colPlane(1)); });  // not rn.get: GCC then takes N1 for uninitialized
  rn.get(colPlane2, [&] { return colPlane(2); });
  N2 = normalOf(colPlane2);
  movePointByVector(O, N2, left ? -(L + e) : (L + e));
  double h = 0;
  rn.get(h, [&] { return checked(cat)->Height() * checked(cat)->ScaleFactor(); });
  movePointByVector(O, N1, sigma * h / 2);
  const Vector3 X = scaled(N1, sigma);
  const Vector3 Y = left ? N2 : scaled(N2, -1);
  double len2 = 0, radius = 0;
  rn.get(len2, [&] { return cttxtLen2Ang->NumericValue(); });
  rn.get(radius, [&] { return cttxtRAng->NumericValue(); });
  rn.get(id, [&] {
    return struct_->CreateFoldedAngle(SecType, O, X, Y, len2, L, radius, phi, family, material, "", partIndex);
  });
  rn([&] { struct_->AddPartToConnection(idc, id); });
  return id;
}

bool clZELM_ConAngBCW::ctLongLegTest(int16_t bAngPl) { return CTchkLeng->Value().toBool() && bAngPl != 0; }

int32_t clZELM_ConAngBCW::CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName,
                                      int16_t MainPositionType, int16_t MainLocationType, int16_t SlavePositionType,
                                      int16_t SlaveLocationType, double CleatL1, double CleatL2, double CleatR,
                                      double& Offset, const std::string& Matirial, int32_t PartIndex,
                                      int16_t bAngPl) {
  const std::string name = CleatName;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> M = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> S = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  com::ResumeNext rn;
  rn([&] { M->Load(IDM, 0); });
  rn([&] { S->Load(IDS, 0); });
  // The beam's faces as its frame is read: upright.
  const bool turnedOver = IDS == IdSlave && SlaTurnedOver;
  auto beamFaceIndex = [turnedOver](int16_t j) { return common::FaceCountedUpright(j, turnedOver); };

  Point3 P{};
  Vector3 L{}, A{}, B{};
  bool framed = false;
  if (MainPositionType == 1 && MainLocationType == 1) {
    // A web face of the column: the one on the side of the column's plane 1 where the beam lies.
    Point3 m{};
    rn.get(m, [&] { return Secby2Point(S->StartPoint(), S->EndPoint()); });
    double alpha = 0;
    rn.get(alpha, [&] {
      const Plane4 p1 = M->Plane(1);
      return checked(geom)->AngleBetween({p1[0], p1[1], p1[2]}, checked(geom)->VectorBetween(M->StartPoint(), m));
    });
    Plane4 colFace{};
    rn.get(colFace, [&] { return M->VPlane(alpha > dPi / 2 ? 1 : 2); });
    const CleatFace at = SecondaryCleatFace(SlavePositionType, SlaveLocationType);
    const auto v = static_cast<int16_t>(at.v), h = static_cast<int16_t>(at.h);
    if (at.any()) {
      Plane4 beamFace{};
      rn.get(beamFace, [&] { return v >= 0 ? S->VPlane(beamFaceIndex(v)) : S->HPlane(beamFaceIndex(h)); });
      std::array<Vector3, 4> frame{};
      if (rn([&] { frame = CountPointAndVectors(colFace, beamFace); })) {
        framed = true;
        P = frame[0];
        L = frame[1];
        bool swap = true;
        rn.get(swap, [&] { return ctLongLegTest(bAngPl); });
        if (swap) {
          invertVector(L);
          A = frame[2];
          B = frame[3];
        } else {
          B = frame[2];
          A = frame[3];
        }
      }
    }
  } else if (MainPositionType != 1 && MainLocationType != 1) {
    // An inner flange face of the column, on the side of the beam's end at the column.
    Point3 s{}, e{};
    rn.get(s, [&] { return checked(geom)->ToMemberLocal(IDM, S->StartPoint(), 0); });
    rn.get(e, [&] { return checked(geom)->ToMemberLocal(IDM, S->EndPoint(), 0); });
    const Point3 n = std::fabs(s[1]) + std::fabs(s[2]) > std::fabs(e[1]) + std::fabs(e[2]) ? e : s;
    Plane4 colFace{};
    rn.get(colFace, [&] { return M->HPlane(n[2] <= 0 ? 1 : 2); });
    int16_t h = -1;
    if (SlaveLocationType == 2 && SlavePositionType == 3) h = 3;
    if (SlaveLocationType == 2 && SlavePositionType == 4) h = 0;
    if (h >= 0) {
      Plane4 beamFace{};
      rn.get(beamFace, [&] { return S->HPlane(beamFaceIndex(h)); });
      std::array<Vector3, 4> frame{};
      if (rn([&] { frame = CountPointAndVectors(colFace, beamFace); })) {
        framed = true;
        P = frame[0];
        L = frame[1];
        B = frame[2];
        A = frame[3];
        invertVector(L);
      }
    }
  }
  // Without a corner there is nothing to place a cleat on.
  if (!framed) return 0;

  int16_t k = 0;
  rn([&] { checked(cat)->SelectByName(name); });
  rn.get(k, [&] { return checked(cat)->SectionTypeCode(); });
  int32_t family = 0;
  rn.get(family, [&] { return FamilyId(colFamily, ctcboProfileFamily->Value().toString()); });
  int32_t id = 0;
  if (IsBentPlateCode(k)) {
    double h = 0;
    rn.get(h, [&] { return checked(cat)->Height() * checked(cat)->ScaleFactor(); });
    movePointByVector(P, B, h / 2);
    Vector3 W{};
    rn.get(W, [&] { return FindPerpendicularAtPlane(checked(geom)->PlaneThroughPoint(P, L), B); });
    double toA = 0;
    rn.get(toA, [&] { return checked(geom)->AngleBetween(W, A); });
    if (toA > dPi / 2) invertVector(W);
    movePointByVector(P, W, CleatL2);
    movePointByVector(P, L, Offset);
    invertVector(W);
    double ba = 0;
    rn.get(ba, [&] { return checked(geom)->AngleBetween(B, A); });
    const double theta = dPi - ba;
    rn.get(id, [&] {
      return struct_->CreateFoldedAngle(name, P, B, W, CleatL1, CleatL2, CleatR, theta, family, Matirial, "",
                                        PartIndex);
    });
  } else if (common::IsRolledAngleCode(k)) {
    movePointByVector(P, L, -CleatL1 / 2);
    Vector3 G{};
    double side = 0;
    rn([&] {
      const Plane4 p1 = M->Plane(1);
      G = {p1[0], p1[1], p1[2]};
      const Point3 m = Secby2Point(S->StartPoint(), S->EndPoint());
      side = checked(geom)->AngleBetween(G, checked(geom)->VectorBetween(M->StartPoint(), m));
    });
    Offset = side > dPi / 2 ? -std::fabs(Offset) : std::fabs(Offset);
    movePointByVector(P, G, Offset);
    rn.get(id, [&] { return struct_->CreateProfilePart(name, P, B, L, CleatL1, family, Matirial, PartIndex); });
    rn([&] {
      if (id != 0)
        struct_->SetProfileOffsets(id, checked(cat)->OffsetY() * checked(cat)->ScaleFactor(), checked(cat)->OffsetZ() * checked(cat)->ScaleFactor());
    });
  }
  return id;
}

}  // namespace tarnovell

namespace tarnovell {


void clZELM_ConAngBCW::CutByPlane(int32_t objID, const Point3& OriP, const Vector3& NorP, int32_t ConID) {
  const Point3 o = checked(geom)->ToMemberLocal(objID, OriP, 0);
  const Vector3 n = checked(geom)->ToMemberLocal(objID, NorP, -1);
  AttributeAccess part = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Profile, objID);
  part.group(keys::ZELM_PART_A_MACH).setText(keys::ZELM_MACH_P_APPEND, keys::ZELM_FITLINE_OBJ);
  AttributeGroup g = part.group(keys::ZELM_FITLINE_A_DEFINE);
  g.setPoint(keys::ZELM_FITLINE_P_ORIGIN, o);
  g.setPoint(keys::ZELM_FITLINE_P_NORMAL, n);
  int32_t owner = ConID;
  if (checked(gMacroEnv)->IsValidId(owner)) g.setId(keys::ZELM_FITLINE_P_OWNER, ConID);
  part.commit();
  part.close();
}

}  // namespace tarnovell
