/*
 * Makes cleat profiles and bolt groups through the host's services and enters them in a
 * connection. The three functions do not call each other and share no state; each has its own
 * com::ResumeNext, so a failed host call leaves the variable's starting value and the later steps
 * still run. The first works through the drawing's active coordinate system, so its order of
 * switching, translating and restoring matters; the other two hand their points and directions
 * straight to the structure service.
 */
#include "tarnovell/geometry/older_builders.h"

#include <cmath>
#include <memory>

#include "host/PvexDocument.h"
#include "host/PvexUcs.h"
#include "host/PvexUserCoordinateSystems.h"
#include "host/PvexUtility.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

int32_t CreateLProfileInUcs(host::PvexDocument& doc, host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t idc,
                            const std::array<host::Vector3, 3>& mainAxes, const std::string& SecType,
                            const host::Point3& Origin, host::Vector3& Normal, host::Vector3& Direct, double Length,
                            const std::string& Mater, bool removeTemporaryUcs) {
  const double pi = 4.0 * std::atan(1.0);
  com::ResumeNext rn;
  host::Point3 P0{};
  for (int i = 0; i < 3; ++i) rn.get(P0[i], [&] { return eps(Origin[i]); });
  auto align = [&](host::Vector3& v) {
    for (const host::Vector3& axis : mainAxes) {
      double a = 0;
      if (!rn.get(a, [&] { return geom.AngleBetween(axis, v); })) continue;
      // An angle of 3.135 lies within 0.01 of pi, so v becomes the axis reversed and keeps its own
      // sense. The caller's vector is overwritten, so it sees the aligned direction afterwards.
      if (pi - 0.01 <= a && a <= pi + 0.01) {
        v = axis;
        invertVector(v);
      } else if (-0.01 <= a && a <= 0.01) {
        v = axis;
      }
    }
  };
  align(Normal);
  // The coordinate system is defined by points, so each aligned direction is turned into a point
  // moved from the snapped origin.
  host::Point3 PN = P0;
  movePointByVector(PN, Normal, 10);
  align(Direct);
  host::Point3 PD = P0;
  movePointByVector(PD, Direct, 10);
  std::shared_ptr<host::PvexUcs> K;
  // Read before the switch below; afterwards the active system would be the temporary one and the
  // restore would have nothing to go back to.
  rn.get(K, [&] { return doc.ActiveUcs(); });
  std::shared_ptr<host::PvexUcs> temp;
  rn.get(temp, [&] { return checked(doc.UserCoordinateSystems())->Add(P0, PD, PN, "_ProfileUCS"); });
  rn([&] { doc.SetActiveUcs(temp); });
  host::Point3 S{}, E{};
  // Both ends are given in the temporary system, so they must be translated while it is active.
  // The x axis runs towards PD, which lays Length along Direct.
  rn.get(S, [&] { return checked(doc.Utility())->TranslateCoordinates({0, 0, 0}, 1, 1, 0); });
  rn.get(E, [&] { return checked(doc.Utility())->TranslateCoordinates({Length, 0, 0}, 1, 1, 0); });
  int32_t id = 0;
  rn.get(id, [&] { return structure.CreatePartFromPoints(S, E, SecType, 4, Mater, -1); });
  rn([&] { structure.AddPartToConnection(idc, id); });
  // Element 3 is the plane's constant term, taken without sign so that the way a face's normal
  // points does not matter. The vertical plane gives the first offset and the horizontal plane the
  // second.
  rn([&] {
    const host::Plane4 P = geom.PlaneToMemberLocal(id, structure.MemberHorizontalPlanes(id).plane(0));
    const host::Plane4 Q = geom.PlaneToMemberLocal(id, structure.MemberVerticalPlanes(id).plane(0));
    structure.SetProfileOffsets(id, std::fabs(Q[3]), std::fabs(P[3]));
  });
  // Runs even when no part was made, and before the delete, so that the system being deleted is no
  // longer the active one.
  rn([&] { doc.SetActiveUcs(K); });
  // The temporary system is the layout's own: it does not stay in the drawing.
  if (removeTemporaryUcs) rn([&] { checked(temp)->Delete(); });
  return id;
}

int32_t AddBoltsFromSpacingLists(host::ZeLMServiceFactory& env, host::ZeLMStructureService& structure, int32_t idc,
                                 const std::vector<int32_t>& Parts, const std::string& CLine,
                                 const std::string& RLine, const host::Point3& orB, const host::Vector3& noB,
                                 const host::Vector3& dirB, bool IsInvert,
                                 const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, double HoleD, int32_t ListID,
                                 int32_t code, double slotLength, double slotRotation, bool resetBoltSet) {
  com::ResumeNext rn;
  std::vector<double> columns, rows;
  // These are last indexes, not counts: 2 means three entries, and -1 means an empty list, which
  // also stands when parsing fails.
  int16_t nc = -1, nr = -1;
  {
    std::shared_ptr<host::ZeLMParamValue> parser;
    rn.get(parser, [&] { return env.NewParamValue(); });
    rn([&] { checked(parser)->ParseSpacingList(com::Variant(CLine), columns, nc); });
    rn([&] { checked(parser)->ParseSpacingList(com::Variant(RLine), rows, nr); });
  }
  if (IsInvert)
    for (int16_t i = 0; i <= nr && static_cast<std::size_t>(i) < rows.size(); ++i) rows[i] = -rows[i];
  if (resetBoltSet) {
    rn([&] { checked(bolt)->Reset(); });
    rn([&] { bolt->SetGroupOptions(0, 0, 0.0, 0, 0.0, 0.0); });
  }
  int32_t id = 0;
  rn.get(id, [&] {
    return structure.CreateBoltGroup(bolt, Parts, columns, rows, nc, nr, orB, noB, dirB, idc, code, slotLength,
                                     slotRotation, HoleD, ListID);
  });
  // Must follow the creation, which is handed this same bolt set.
  if (resetBoltSet) rn([&] { bolt->Reset(); });
  return id;
}

int32_t CreateAngleAtThreePlanes(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t idc,
                                 const std::shared_ptr<host::ZeLMSectionCatalogue>& cat, const host::Plane4& Plane1,
                                 const host::Plane4& Plane2, const host::Plane4& Plane3, const std::string& SecType,
                                 double Plen, int32_t family, const std::string& material, int32_t partIndex,
                                 bool create) {
  com::ResumeNext rn;
  host::Point3 O{};
  rn.get(O, [&] { return geom.IntersectThreePlanes(Plane1, Plane2, Plane3); });
  const host::Vector3 N2 = normalOf(Plane2);
  host::Vector3 D{};
  // The order of the factors sets the running direction: swapping Plane1 and Plane2 would start
  // the part from its other end.
  rn.get(D, [&] { return geom.CrossProduct(normalOf(Plane1), N2); });
  // O becomes the start of the part: a Plen of 200 moves it back 100, leaving 100 on each side of
  // the common point.
  movePointByVector(O, D, -Plen / 2);
  int32_t id = 0;
  if (create) rn.get(id, [&] { return structure.CreateProfilePart(SecType, O, N2, D, Plen, family, material, partIndex); });
  rn([&] { structure.AddPartToConnection(idc, id); });
  // The offsets come from the catalogue's current selection, not from SecType, so the caller must
  // have selected the matching section first.
  rn([&] {
    structure.SetProfileOffsets(id, checked(cat)->OffsetY() * cat->ScaleFactor(), cat->OffsetZ() * cat->ScaleFactor());
  });
  return id;
}

}  // namespace tarnovell
