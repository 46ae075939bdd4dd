// Flat-bar ribs: a straight part of the flat-bar section along the rib's free edge, shifted across its axis so that
// its side face lies on the web face, its ends cut along the outline's corner cuts.
#include <cmath>

#include "common/geometry/vector_helpers.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/ribs/clZELK_ProfConRibs.h"

namespace quistorben {

using com::checked;

// Six points W describe the bar whatever the corner cuts are: W[0] to W[5] is the free edge, W[0]
// to W[2] the lower end and W[3] to W[5] the upper end.
int32_t clZELK_ProfConRibs::GenFlatRib(const std::vector<RibVertex>& PolyArr, double, const Point3& insPt,
                                       const Vector3& Normal, const Vector3& Direct, int32_t idk, int32_t pidx) {
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(checked(gMacroEnv)->NewCoordSystem());
  cs->SetFromAxes(insPt, Normal, Direct);
  auto vertex = [&](int k) {
    if (k >= static_cast<int>(PolyArr.size())) throw com::ComError(9, "The rib outline is too short");
    return cs->ToWorld({0, PolyArr[k][0], PolyArr[k][1]}, 0);
  };
  // An uncut corner is a single vertex and is used twice. CUp and CLow must match the
  // isCornerCutUp and isCornerCutLow that shaped the outline: asking for both cuts on an uncut
  // outline of five vertices fails at index 5.
  int idx[6] = {0, 1, 1, 2, 2, 3};
  if (CUp && CLow) {
    const int all[6] = {0, 1, 2, 3, 4, 5};
    std::copy(all, all + 6, idx);
  } else if (!CUp && CLow) {
    const int lowOnly[6] = {0, 1, 2, 3, 3, 4};
    std::copy(lowOnly, lowOnly + 6, idx);
  } else if (CUp && !CLow) {
    const int upOnly[6] = {0, 1, 1, 2, 3, 4};
    std::copy(upOnly, upOnly + 6, idx);
  }
  Point3 W[6];
  for (int k = 0; k < 6; ++k) W[k] = vertex(idx[k]);
  if (PolyArr.size() < 3) throw com::ComError(9, "The rib outline is too short");
  const double b = PolyArr[2][2];

  const double L = distby2Point(W[0], W[5]);
  const Vector3 u = geom_->VectorBetween(W[0], W[5]);
  const int32_t id = struct_->CreateProfilePart(SFlat, W[0], Normal, u, L, 0, "", pidx);

  // R lies on the web edge and faces from the web towards the free edge.
  const Plane4 R =
      geom_->PlaneThroughPoint(W[2], geom_->VectorBetween(Secby2Point(W[1], W[4]), Secby2Point(W[0], W[5])));
  const host::PlaneSet planes = struct_->MemberVPlanes(id);
  const Plane4 P3 = planes.plane(3), P0 = planes.plane(0);
  // The shift needs the side face that looks against R, because only then do the two plane terms
  // add up to a distance: 110 and -100 give 10. Past a right angle that face is P3, otherwise P0
  // is used and the bar counts as turned.
  const double alpha = geom_->AngleBetween(PlaneToVect(P3), PlaneToVect(R));
  bool turned = false;
  if (alpha > pi_ / 2) {
    struct_->SetPartOffsets(id, P3[3] + R[3], 0);
  } else {
    struct_->SetPartOffsets(id, -(P0[3] + R[3]), 0);
    turned = true;
  }
  auto local = [&](const Point3& p) {
    const Point3 q = geom_->WorldToMember(id, p, 0);
    return std::array<double, 2>{q[0], q[1]};
  };
  const Point3 origin{0, 0, 0};
  const Vector3 zAxis{0, 0, 1}, xAxis{1, 0, 0};
  if (CLow) {
    std::vector<std::array<double, 2>> contour{local(W[0]), local(W[1]), local(W[2])};
    std::vector<double> bulges{0, b, 0};
    if (turned) {
      // Walking the contour backwards reverses the arc, so the bulge changes sign and moves to the
      // vertex where that segment now starts.
      std::swap(contour[0], contour[2]);
      bulges = {-b, 0, 0};
    }
    struct_->CutPlateByContour(id, contour, bulges, origin, zAxis, xAxis, idk);
  }
  if (CUp) {
    std::vector<std::array<double, 2>> contour{local(W[3]), local(W[4]), local(W[5])};
    std::vector<double> bulges{b, 0, 0};
    if (turned) {
      std::swap(contour[0], contour[2]);
      bulges = {0, -b, 0};
    }
    struct_->CutPlateByContour(id, contour, bulges, origin, zAxis, xAxis, idk);
  }
  return id;
}

}  // namespace quistorben
