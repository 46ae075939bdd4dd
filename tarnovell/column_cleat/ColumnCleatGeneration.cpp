/*
 * Reads the geometry that column-cleat generators need from the host, decides which end of a
 * secondary member lies at the main one, and works out the cleat positions a dialog displays. The
 * two read functions that take a `ResumeNext` run each host call as its own step, so one failure
 * does not stop the later reads. `ReadMemberFrame` and `SecondaryStartsAtMain` have no such guard,
 * and a host failure there goes to the caller. The host objects come from `gMacroEnv`, which must
 * be set before the part and section reads.
 */
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"

#include "common/DrawingUnits.h"
#include "common/MemberMeeting.h"
#include "common/frmErrors.h"
#include "common/geometry/vector_helpers.h"
#include "host/PvexDocument.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/clZELM_NDS.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/row_positions.h"

namespace tarnovell::column_cleat {

using com::checked;

BeamAtColumn ReadBeamAtColumn(com::ResumeNext& rn, int32_t column, int32_t beam, double& height, double& width) {
  BeamAtColumn out;
  std::shared_ptr<host::ZeLMPartGeometry> bm;
  rn.get(out.column, [] { return checked(gMacroEnv)->NewPartGeometry(); });
  rn.get(bm, [] { return checked(gMacroEnv)->NewPartGeometry(); });
  rn([&] { checked(out.column)->BindId(column, 0); });
  rn([&] { checked(bm)->BindId(beam, 0); });
  // Both parts must be bound before this step, since it works on the two bodies just identified.
  rn([&] { checked(out.column)->IntersectWith(*checked(bm), out.points); });
  rn.get(out.height, [&] { return checked(bm)->SectionHeight() * bm->ScaleFactor(); });
  rn.get(out.width, [&] { return checked(bm)->SectionWidth() * bm->ScaleFactor(); });
  height = out.height;
  width = out.width;
  return out;
}

CleatFrame ReadCleatFrame(com::ResumeNext& rn, int32_t cleat) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  CleatFrame f;
  std::shared_ptr<host::ZeLMProfileGeometry> g;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(g, [&] { return env.NewProfileGeometry(); });
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { checked(g)->Load(cleat, 0); });
  rn([&] { checked(cat)->SelectByMember(cleat); });
  rn.get(f.code, [&] { return checked(cat)->SectionTypeCode(); });
  // Must follow the read of the code. A code that could not be read is still 0, which is neither
  // 41 nor 43, so the part counts as an angle.
  f.plate = IsBentPlateCode(f.code);
  rn.get(f.H, [&] { return checked(cat)->ScaleFactor() * checked(cat)->Height(); });
  rn.get(f.B, [&] { return checked(cat)->ScaleFactor() * checked(cat)->Width(); });
  rn.get(f.S, [&] { return checked(g)->StartPoint(); });
  // A plane's first three numbers are its normal; the fourth is dropped because only directions
  // are kept.
  auto normal = [](const host::Plane4& p) { return host::Vector3{p[0], p[1], p[2]}; };
  rn.get(f.N0, [&] { return normal(checked(g)->Plane(int16_t{0})); });
  rn.get(f.N1, [&] { return normal(checked(g)->Plane(int16_t{1})); });
  rn.get(f.N2, [&] { return normal(checked(g)->Plane(int16_t{2})); });
  return f;
}

// `out` is passed by value but holds references, so each assignment writes straight into the
// caller's variables. The origin has to be stored before the planes, which are built through it.
void ReadMemberFrame(host::ZeLMStructureService& structure, host::ZeLMGeometryService& geom, int32_t member,
                     const host::Axes4x3& axes, MemberFrameOut out) {
  out.X = axes[0];
  out.Y = axes[1];
  out.Z = axes[2];
  out.origin = axes[3];
  out.length = structure.MemberLength(member);
  // The member runs along its local X axis, so a length of 3000 puts the far end at local (3000,
  // 0, 0).
  out.end = geom.FromMemberLocal(member, {out.length, 0, 0}, 0);
  out.planeY = geom.PlaneThroughPoint(out.origin, out.Y);
  out.planeZ = geom.PlaneThroughPoint(out.origin, out.Z);
  out.planeX = geom.PlaneThroughPoint(out.origin, out.X);
}

int16_t SecondaryStartsAtMain(host::ZeLMGeometryService& geom, const host::Point3& mainOrigin,
                              const host::Point3& mainEnd, const host::Vector3& mainX, const host::Point3& secOrigin,
                              const host::Point3& secEnd) {
  const auto zero = [](const host::Vector3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; };
  const host::Vector3 toStart = geom.VectorBetween(mainOrigin, secOrigin);
  const host::Vector3 toEnd = geom.VectorBetween(mainOrigin, secEnd);
  double atStart = 0, atEnd = 0;
  // An end lying on the main origin has no direction to measure. Both angles then stay 0, count as
  // equal, and the choice falls to the far-end test.
  if (!zero(toStart) && !zero(toEnd)) {
    atStart = geom.AngleBetween(toStart, mainX);
    atEnd = geom.AngleBetween(toEnd, mainX);
  }
  if (eps(atStart) != eps(atEnd)) return atStart <= atEnd ? -1 : 0;
  const double fromEndToStart = geom.AngleBetween(geom.VectorBetween(mainEnd, secOrigin), mainX);
  const double fromEndToEnd = geom.AngleBetween(geom.VectorBetween(mainEnd, secEnd), mainX);
  // With the main member from (0,0,0) to (10,0,0), a secondary from (4,3,0) to (8,6,0) gives equal
  // angles at the origin. Seen from the far end they are about 153° and 108°, so the start is
  // chosen. A tie also chooses the start.
  return fromEndToStart >= fromEndToEnd ? -1 : 0;
}

int16_t RefuseBeamNotMeetingColumn() {
  auto errors = common::frmErrors::instance();
  errors->SendStr(common::NotMeetingText("beam", "column"));
  errors->CallErrorPrompt(1);
  forms::Screen::setMousePointer(forms::fmMousePointerDefault);
  return 1;
}

void SettleShownPositions(double beamDepth, double beamWidth, const ShownPositions& p) {
  com::ResumeNext rn;
  bool imperial = false;
  rn.get(imperial, [] { return common::DrawingInInches(); });
  const int16_t precision = common::LengthDecimals(imperial);
  double web = 0, flange = 0;
  const bool haveWeb = rn.get(web, [&] {
    const double L = CleatExtent(gMacroEnv, p.webSection->Value().toString(), p.webLength->NumericValue());
    // The negative sign makes a positive axis distance raise the cleat: depth 400, extent 200 and
    // distance 30 give 100 − 30 = 70 below the top.
    return cleatBelowBeamEdge(beamDepth, L, p.axisDistance->NumericValue(), kWebCleatAxisSign);
  });
  const bool haveFlange = rn.get(flange, [&] {
    const double L = CleatExtent(gMacroEnv, p.flangeSection->Value().toString(), p.flangeLength->NumericValue());
    return cleatBesideBeamEdge(beamWidth, L);
  });
  auto put = [&](const std::pair<ParamRef, ParamRef>& position, double base) {
    rn([&] {
      // The edge is added to the base before rounding, so a base of 70 and an edge of 40 show 110.
      const double v = common::FigureAsShown(position.second->NumericValue() + base, precision);
      position.first->SetNumericValue(com::Variant(v), precision);
    });
  };
  // A base that could not be worked out leaves its positions untouched, and the flange pair does
  // not depend on the web pair.
  if (haveWeb)
    for (const auto& position : p.web) put(position, web);
  if (haveFlange)
    for (const auto& position : p.flange) put(position, flange);
}

}  // namespace tarnovell::column_cleat
