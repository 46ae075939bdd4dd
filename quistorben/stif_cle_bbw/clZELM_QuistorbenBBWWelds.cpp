// StifCleBBW: the welds that complete or replace the host's weld of a stiffener plate to the main beam.
#include <cmath>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stiffener_connection/UprightMemberFrames.h"

namespace quistorben {

using com::checked;

bool clZELM_QuistorbenBBW::UserDefWeldingNeed(int32_t WeldId) {
  AttributeAccess data = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Weld, WeldId);
  const int32_t n = data.groupCount(com::Variant("ZELM_WELD_MA_WAY"));
  data.close();
  bool result = false;
  if (ctBothFlan->Value().toBool()) result = n == 2;
  if (ctOneFlan->Value().toBool()) result = n <= 2;
  return result;
}

void clZELM_QuistorbenBBW::UserDefStifWeld(int32_t StifID, int32_t WeldType, double WeldThick, int32_t ConID,
                                           int32_t PartIndex, bool isDoubleRibWeld) {
  const host::Axes4x3 axes = struct_->MemberAxes(StifID);
  // The line lies on the plate's edge at the web, where the plate's own outline put it (its web corners, in the
  // plate's frame): the typed width less the plate's extent across is 0 for every plate as wide as typed, which laid
  // the line on the free edge, 12.5 off the web on a secondary turned 82 degrees.
  const std::vector<StifVertex>& contour = isDoubleRibWeld ? DoubleStifContour : StifContour;
  if (contour.size() < 4) return;
  const double webEdge = contour[2][1];
  Point3 P1 = axes[3], P2 = axes[3];
  struct_->MovePoint(P1, axes[1], webEdge);
  struct_->MovePoint(P2, axes[1], webEdge);
  // Of the edge's two corners (the plate's faces, its thickness on its +z side) the one on the web's face: a plate
  // turned in plan meets the web by one of them. The shift flags of the placement chose the second plate's wrongly
  // (9.9 off the far web face at -82 degrees); where both meet the web (a square plate) the first face is taken.
  const double t = ctThickStif->NumericValue();
  const double halfWeb = struct_->MemberWebThickness(IDmaster) * struct_->MemberScaleFactor(IDmaster) / 2;
  const auto offWeb = [&](double z) {
    Point3 c = P1;
    struct_->MovePoint(c, axes[2], z);
    return std::fabs(std::fabs(geom->WorldToMember(IDmaster, c, 0)[1]) - halfWeb);
  };
  const double z = offWeb(t) + 1e-6 < offWeb(0) ? t : 0;
  struct_->MovePoint(P1, axes[2], z);
  struct_->MovePoint(P2, axes[2], z);
  const double len = ctLenStif->NumericValue(), cham = BuiltChamfer();
  struct_->MovePoint(P1, axes[0], cham);
  double toP2 = len - cham;
  if (!ctBothFlan->Value().toBool()) toP2 = len > LenShStif ? len - cham : len;
  struct_->MovePoint(P2, axes[0], toP2);
  struct_->CreatePlateWeld(StifID, IDmaster, P1, P2, WeldType, WeldThick, ConID, 0, PartIndex);
}

void clZELM_QuistorbenBBW::WeldUnweldedStiff(int32_t StifID, int32_t WeldType, double WeldThick, int32_t ConID,
                                             int32_t PartIndex, bool isDoubleRibWeld) {
  com::ResumeNext rn;
  double Lim = 0;
  rn([&] {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
    cat->SelectByMember(IDmaster);
    Lim = cat->FlangeEdgeDistance() * cat->ScaleFactor();
  });
  const std::vector<StifVertex>& contour = isDoubleRibWeld ? DoubleStifContour : StifContour;
  Point3 P[6]{};
  for (int k = 0; k < 6 && k < static_cast<int>(contour.size()); ++k)
    rn([&] { P[k] = geom->MemberToWorld(StifID, {contour[k][0], contour[k][1], 0}, 0); });
  rn([&] {
    const Point3 local = geom->WorldToMember(IDmaster, P[0], 0);
    if (std::fabs(local[1]) > std::fabs(Lim)) {
      // The flange edge on the plate's side, counted upright as the side was read.
      const Plane4 face = MasterPart->FaceItem(UprightFace(*geom, IDmaster, StifOnSideA ? 0 : 3), 1);
      const std::vector<double> p0 = ProjectPointByVector(P[0], geom->VectorBetween(P[0], P[1]), face);
      const std::vector<double> p5 = ProjectPointByVector(P[5], geom->VectorBetween(P[5], P[4]), face);
      if (p0.size() == 3) P[0] = {p0[0], p0[1], p0[2]};
      if (p5.size() == 3) P[5] = {p5[0], p5[1], p5[2]};
    }
  });
  auto weld = [&](const Point3& a, const Point3& b, int32_t index) {
    // A plate whose chamfer ran out through its outer edge has no edge on that flange to weld.
    if (geom->Distance(a, b) <= 1e-9) return;
    rn([&] { struct_->CreatePlateWeld(StifID, IDmaster, a, b, WeldType, WeldThick, ConID, 0, index); });
  };
  bool both = true;
  rn.get(both, [&] { return ctBothFlan->Value().toBool(); });
  if (both) {
    weld(P[0], P[1], PartIndex);
    weld(P[2], P[3], PartIndex + 1);
    weld(P[4], P[5], PartIndex + 2);
    return;
  }
  // One flange: the plate was cut short. A weld is made only where the extents say the edge is on the plate; when
  // they cannot be read no flange weld is made (a weld past the plate would be a wrong model).
  Point3 mn{}, mx{};
  const bool extents = rn([&] { GetPartExtents(StifID, mn, mx); });
  Point3 L[6]{};
  bool local = extents;
  for (int k = 0; k < 6 && local; ++k) local = rn([&] { L[k] = geom->WorldToMember(StifID, P[k], 0); });
  if (!local) return;
  if (PointInExtents(L[0], mn, mx) && PointInExtents(L[1], mn, mx)) weld(P[0], P[1], PartIndex);
  for (int k : {2, 3}) {
    if (!PointInExtents(L[k], mn, mx)) {
      L[k][0] = std::fabs(L[k][0] - mn[0]) < std::fabs(L[k][0] - mx[0]) ? mn[0] : mx[0];
      rn([&] { P[k] = geom->MemberToWorld(StifID, L[k], 0); });
    }
  }
  weld(P[2], P[3], PartIndex + 1);
  if (PointInExtents(L[4], mn, mx) && PointInExtents(L[5], mn, mx)) weld(P[4], P[5], PartIndex + 2);
}

void clZELM_QuistorbenBBW::GetPartExtents(int32_t partId, Point3& minPoint, Point3& maxPoint) {
  AttributeAccess data = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Plate, partId);
  AttributeGroup g = data.group(com::Variant("ZELM_PART_A_GENERAL"), -1);
  minPoint = g.getPoint(com::Variant("ZELM_P_MIN"), -1);
  maxPoint = g.getPoint(com::Variant("ZELM_P_MAX"), -1);
  data.close();
}

bool clZELM_QuistorbenBBW::PointInExtents(const Point3& p, const Point3& mn, const Point3& mx) {
  for (int k = 0; k < 3; ++k)
    if (p[k] > mx[k] || p[k] < mn[k]) return false;
  return true;
}

}  // namespace quistorben
