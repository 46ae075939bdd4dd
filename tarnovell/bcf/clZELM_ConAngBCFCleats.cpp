// The cleats on straight members: each selected cleat against the column's outer flange face on the beam's side,
// along the line where that face meets a web face (Left, Right) or an outer flange face (Up, Low) of the beam; a
// rolled angle laid along that line, or a plate folded into an angle around it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "common/ValueRanges.h"
#include "platform/com/vb.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/cleat_faces.h"
#include "common/geometry/SecondarySides.h"
#include "tarnovell/geometry/upright_member.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

bool bcfFlagOn(const ParamPtr& p) { return CleatFlagOn(p); }

}  // namespace

std::array<Vector3, 4> clZELM_ConAngBCF::CountPointAndVectors(const Plane4& masterPlane, const Plane4& slavePlane) {
  const PointAndVectorsRule rule = MemberStandOffRule(gMacroEnv, IDmaster, IdSlave);
  return tarnovell::CountPointAndVectors(*geom, ConnectionPoint, masterPlane, slavePlane, rule);
}

Vector3 clZELM_ConAngBCF::FindPerpendicularAtPlane(const Plane4& plane, const Vector3& vector) {
  return tarnovell::FindPerpendicularAtPlane(*geom, plane, vector);
}

std::optional<std::pair<Plane4, Plane4>> clZELM_ConAngBCF::CleatFaces(host::ZeLMProfileGeometry& mainG,
                                                                       host::ZeLMProfileGeometry& secG,
                                                                       int16_t MainPositionType,
                                                                       int16_t MainLocationType,
                                                                       int16_t SlavePositionType,
                                                                       int16_t SlaveLocationType) const {
  // The side of the column the beam lies on: the beam end nearer to the column's axis, in column coordinates.
  Point3 p1{}, p2{};
  secG.FirstEndPoint(p1);
  secG.SecondEndPoint(p2);
  const Point3 e1 = checked(geom)->ToMemberLocal(IDmaster, p1, 0);
  const Point3 e2 = checked(geom)->ToMemberLocal(IDmaster, p2, 0);
  const Point3 f = std::fabs(e1[1]) + std::fabs(e1[2]) > std::fabs(e2[1]) + std::fabs(e2[2]) ? e2 : e1;
  const bool low = f[2] <= 0;

  const CleatFace mainAt = MainCleatFace(MainPositionType, MainLocationType, low);
  const CleatFace secAt = SecondaryCleatFace(SlavePositionType, SlaveLocationType);
  if (!secAt.any()) return std::nullopt;
  const Plane4 mainFace =
      mainAt.v >= 0 ? mainG.VPlane(static_cast<int16_t>(mainAt.v)) : mainG.HPlane(static_cast<int16_t>(mainAt.h));
  // The beam's faces as it stands: its flanges upright, its web's sides as seen from its far end.
  const Plane4 secFace = secAt.v >= 0
                             ? secG.VPlane(common::SideFace(static_cast<int16_t>(secAt.v), SecSidesTurned))
                             : secG.HPlane(common::FaceCountedUpright(static_cast<int16_t>(secAt.h), SecUpsideDown));
  return std::pair{mainFace, secFace};
}

namespace {

// Less than this into a flange is a touching face.
constexpr double kClearance = 0.01;

std::string oneDecimal(double v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  out << (v == 0 ? 0.0 : v);
  return out.str();
}

}  // namespace

std::optional<clZELM_ConAngBCF::SlopeClearance> clZELM_ConAngBCF::WebCleatsClearanceOnSlope(
    const CleatParamReader& read, bool rooms) const {
  if (!Qualified || curved()) return std::nullopt;
  const auto on = [&](const ParamPtr& p) { return CleatFlagValueOn(read(p)); };
  const auto text = [&](const ParamPtr& p) { return read(p).toString(); };
  const auto num = [&](const ParamPtr& p) { return vb::Val(text(p)); };
  if (!on(ctLeftAng) && !on(ctRightAng)) return std::nullopt;
  const CleatShape shape = CleatShapeOf(text(ctTypFlAng));
  if (!shape.built) return std::nullopt;
  const CleatSizes sizes{num(ctLenFlAng), num(ctLenFlAng), num(cttxtLen2FlAng), on(CTchkLeng) && flgSide == -1};
  SlopeClearance c;
  c.folded = shape.folded;
  // Along the heel: a rolled angle's length, a bent plate's width; across it, the leg on the beam's web.
  c.along = shape.folded ? shape.width : sizes.length;
  const double reach = CleatLegsOf(shape, sizes).onBeam;
  c.offset = num(ctDistAxes);

  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> secG = checked(env.NewProfileGeometry());
  mainG->Load(IDmaster, 0);
  secG->Load(IdSlave, 0);
  const Point3 at = OnBeamWebMidPlane(geom->IntersectThreePlanes(MainYPlane, MainZPlane, SecZPlane));
  const PointAndVectorsRule rule = MemberStandOffRule(gMacroEnv, IDmaster, IdSlave);
  const Vector3 n = unitOf(normalOf(UprightZPlane(secG->Plane(int16_t{2}))));
  // The inner faces of the beam's flanges, each with the side the web lies on (the connection point lies on the beam's
  // axis plane, between them).
  const Plane4 flanges[2] = {secG->HPlane(1), secG->HPlane(2)};
  double inside[2];
  for (int k = 0; k < 2; ++k) inside[k] = distanceTo(flanges[k], at) >= 0 ? 1.0 : -1.0;

  // The bolts a flange cleat lays through a flange (straight members, beam side bolted), where they pass its outer
  // face, with the room their washers and nuts take inside the beam: the rows across the flange from the cleat's
  // edge, read from either edge (a mirrored cleat lays them from the other), the columns along the flange from the
  // heel at the column's face.
  struct FlangeBolt {
    Point3 at;
    Vector3 inward, along;
    double thickness;
  };
  std::vector<FlangeBolt> flangeBolts;
  common::BoltEnds ends;
  if (rooms && (on(ctBolted) || on(ctWeldCol))) {
    const CleatShape flangeShape = CleatShapeOf(text(ctTypLowAng));
    ends = common::BoltEndsOf(num(ctHoleDiamF), num(ctBoltDiamF));
    const double width = flangeShape.folded ? flangeShape.width : num(ctLenLowAng);
    std::shared_ptr<host::ZeLMParamValue> parser = checked(env.NewParamValue());
    const auto sums = [&](double first, const ParamPtr& list) {
      std::vector<double> lines{first};
      for (double d : common::CountedSpacings(*parser, com::Variant(text(list)))) lines.push_back(lines.back() + d);
      return lines;
    };
    std::vector<double> across;
    for (double edge : {num(ctDistRowEdgeTF), num(ctDistRowEdgeBF)})
      for (double y : sums(edge - width / 2, ctDistRowsF)) {
        across.push_back(y);
        across.push_back(-y);
      }
    const std::vector<double> alongFlange = sums(num(ctDistColEdgeLF), ctDistColMF);
    for (const auto& [cleat, position] : {std::pair{ctUpAng, int16_t{3}}, {ctLowAng, int16_t{4}}}) {
      if (!flangeShape.built || !on(cleat) || !(ends.radius > 0)) continue;
      const auto outer = CleatFaces(*mainG, *secG, 2, 2, position, 2);
      const auto inner = CleatFaces(*mainG, *secG, 2, 2, position, 1);
      if (!outer || !inner) continue;
      const Vector3 nMain = unitOf(normalOf(outer->first)), nFlange = unitOf(normalOf(outer->second));
      const Vector3 bend = unitOf(crossOf(nMain, nFlange));
      Vector3 alongLeg = unitOf(crossOf(nFlange, bend));
      if (dotOf(alongLeg, nMain) < 0) alongLeg = negated(alongLeg);
      Vector3 inward = unitOf(normalOf(inner->second));
      if (distanceTo(inner->second, at) < 0) inward = negated(inward);
      const Point3 heel = geom->IntersectThreePlanes(outer->first, outer->second, geom->PlaneThroughPoint(at, bend));
      const double thickness = std::fabs(distanceTo(inner->second, heel));
      for (double s : alongFlange)
        for (double y : across) {
          Point3 p = heel;
          for (int i = 0; i < 3; ++i) p[i] += alongLeg[i] * s + bend[i] * y;
          flangeBolts.push_back({p, inward, alongLeg, thickness});
        }
    }
  }
  const double legThickness =
      flangeBolts.empty() ? 0.0 : shape.folded ? shape.height : common::AngleLegThicknessOf(env, text(ctTypFlAng));

  // The offsets that keep every cleat clear of both flanges, from `low` to `high`.
  for (int16_t side : {int16_t{1}, int16_t{2}}) {
    if (!on(side == 1 ? ctLeftAng : ctRightAng)) continue;
    const auto faces = CleatFaces(*mainG, *secG, 2, 2, side, 1);
    if (!faces) continue;
    const auto& [mainFace, webFace] = *faces;
    const std::array<Vector3, 4> r = tarnovell::CountPointAndVectors(*geom, at, mainFace, webFace, rule);
    Vector3 heel = unitOf(r[1]);
    if (dotOf(heel, n) < 0) heel = negated(heel);
    // Away from the column's face, along the beam's web.
    Vector3 out = unitOf(crossOf(heel, normalOf(webFace)));
    if (dotOf(out, normalOf(mainFace)) < 0) out = negated(out);
    // Either cleat moves by the offset along its heel, towards the side the beam's plane 2 faces, read upright.
    const Vector3 shift = heel;
    for (int k = 0; k < 2; ++k) {
      // How much clearer of the flange each unit of the offset lays the cleat; a flange along the heel (a beam
      // turned on its side, which the check refuses) gives no bound.
      const double rate = inside[k] * dotOf(unitOf(normalOf(flanges[k])), shift);
      if (std::fabs(rate) < 1e-9) continue;
      // The cleat's middle at the offset read, and its nearer end out from the column's face when that lies nearer.
      Point3 p = r[0];
      for (int i = 0; i < 3; ++i) p[i] += shift[i] * c.offset;
      double worst = inside[k] * distanceTo(flanges[k], p);
      worst += std::min(0.0, inside[k] * dotOf(unitOf(normalOf(flanges[k])), out) * reach);
      c.flanges.push_back({worst, rate});
    }
    // The rooms this cleat's leg on the web passes: a bolt on the cleat's side of the web whose washer and nut reach
    // the leg's outer face, the room cut by that face (the washer's rim as high as the nut, the bolt's end within
    // its own radius as high as it reaches).
    const double webSide = distanceTo(webFace, at);
    for (const FlangeBolt& b : flangeBolts) {
      const double toFace = distanceTo(webFace, b.at);
      if (toFace * webSide >= 0) continue;
      const double dy = std::max(0.0, std::fabs(toFace) - legThickness);
      for (const auto& [radius, height] : {std::pair{ends.radius, ends.nut}, {ends.endRadius, ends.end}}) {
        if (!(dy < radius)) continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        SlopeClearance::Room room;
        room.reach = reach;
        int corner = 0;
        for (double a : {-half, half})
          for (double h : {0.0, height}) {
            const double up = b.thickness + h;
            Point3 q = b.at;
            for (int i = 0; i < 3; ++i) q[i] += b.along[i] * a + b.inward[i] * up - r[0][i];
            room.corners[static_cast<std::size_t>(corner++)] = {dotOf(q, heel), dotOf(q, out)};
          }
        // Corners in order round the room.
        std::swap(room.corners[2], room.corners[3]);
        c.rooms.push_back(room);
      }
    }
  }
  std::tie(c.low, c.high) = c.within(c.along);
  return c;
}

std::pair<double, double> clZELM_ConAngBCF::SlopeClearance::within(double extent) const {
  std::pair<double, double> r{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  for (const FlangeBound& f : flanges) {
    const double bound = offset - (f.worstAtMiddle - std::fabs(f.rate) * extent / 2) / f.rate;
    if (f.rate > 0) r.first = std::max(r.first, bound);
    else r.second = std::min(r.second, bound);
  }
  return r;
}

std::vector<std::pair<double, double>> clZELM_ConAngBCF::SlopeClearance::blocked(double extent) const {
  std::vector<std::pair<double, double>> out;
  for (const Room& room : rooms) {
    // A cleat at offset o spans [o - extent / 2, o + extent / 2] along the heel and [0, reach] out: it meets the room
    // where their shadows overlap on every side's normal of either (both are convex).
    double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
    std::vector<std::array<double, 2>> normals{{1, 0}, {0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
      const auto& a = room.corners[i];
      const auto& b = room.corners[(i + 1) % 4];
      normals.push_back({b[1] - a[1], a[0] - b[0]});
    }
    for (const auto& nrm : normals) {
      double qmin = std::numeric_limits<double>::infinity(), qmax = -qmin, rmin = qmin, rmax = -qmin;
      for (const auto& q : room.corners) {
        qmin = std::min(qmin, q[0] * nrm[0] + q[1] * nrm[1]);
        qmax = std::max(qmax, q[0] * nrm[0] + q[1] * nrm[1]);
      }
      for (double e : {-extent / 2, extent / 2})
        for (double d : {0.0, room.reach}) {
          rmin = std::min(rmin, e * nrm[0] + d * nrm[1]);
          rmax = std::max(rmax, e * nrm[0] + d * nrm[1]);
        }
      if (std::fabs(nrm[0]) < 1e-12) {
        if (!(rmax > qmin && rmin < qmax)) lo = hi;
        continue;
      }
      double a = (qmin - rmax) / nrm[0], b = (qmax - rmin) / nrm[0];
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    }
    if (lo < hi) out.emplace_back(lo, hi);
  }
  return out;
}

bool clZELM_ConAngBCF::SlopeClearance::clearAt(double at, double extent) const {
  const auto [lo, hi] = within(extent);
  if (lo > at + kClearance || hi < at - kClearance) return false;
  for (const auto& [from, to] : blocked(extent))
    if (at > from + kClearance && at < to - kClearance) return false;
  return true;
}

bool clZELM_ConAngBCF::SlopeClearance::clear() const { return clearAt(offset, along); }

bool clZELM_ConAngBCF::SlopeClearance::inRoom() const {
  return low <= offset + kClearance && high >= offset - kClearance && !clear();
}

std::optional<double> clZELM_ConAngBCF::SlopeClearance::nearestClearOffset() const {
  if (clear() || low > high) return std::nullopt;
  // The ends of the stretches that lay the cleats clear, nearest first, each rounded outwards to the field's decimal
  // so that the figure shown lays them clear.
  std::vector<double> ends{low, high};
  for (const auto& [lo, hi] : blocked(along)) {
    ends.push_back(lo);
    ends.push_back(hi);
  }
  std::optional<double> best;
  for (double e : ends) {
    if (!std::isfinite(e)) continue;
    const double shown = e > offset ? common::ShownLowerBound(e, 1) : common::ShownUpperBound(e, 1);
    if (!clearAt(shown, along)) continue;
    if (!best || std::fabs(shown - offset) < std::fabs(*best - offset)) best = shown;
  }
  return best;
}

double clZELM_ConAngBCF::SlopeClearance::longestClear() const {
  for (double extent = common::ShownUpperBound(along, 1); extent > 1e-9; extent -= 0.1) {
    const auto [lo, hi] = within(extent);
    std::vector<double> tries{lo, hi};
    for (const auto& [a, b] : blocked(extent)) {
      tries.push_back(a);
      tries.push_back(b);
    }
    for (double t : tries)
      if (std::isfinite(t) && clearAt(t, extent)) return std::round(extent * 10) / 10;
  }
  return 0;
}

std::optional<double> clZELM_ConAngBCF::OffsetClearOfSlope(const CleatParamReader& read) const {
  const std::optional<SlopeClearance> c = WebCleatsClearanceOnSlope(read, true);
  if (!c) return std::nullopt;
  return c->nearestClearOffset();
}

std::optional<std::string> clZELM_ConAngBCF::RefusedWebCleatsOnSlope(const CleatParamReader& read,
                                                                    bool rooms) const {
  const std::optional<SlopeClearance> c = WebCleatsClearanceOnSlope(read, rooms);
  if (!c || c->clear()) return std::nullopt;
  const auto text = [&](const ParamPtr& p) { return read(p).toString(); };
  if (const std::optional<double> shown = c->nearestClearOffset())
    return common::PlacedRefusal("Clip angles",
                                 std::string("Offset from the beam axis: the web cleats run into ") +
                                     (c->inRoom() ? "the washers and nuts of the flange cleats' bolts; "
                                                  : "a flange of the sloped beam; ") +
                                     (*shown > c->offset ? "at least " : "at most ") + oneDecimal(*shown) +
                                     " lays them clear",
                                 text(ctDistAxes));
  // No offset lays them clear: the cleats are longer than the web between the sloped flanges (and the rooms of the
  // flange cleats' bolts).
  const bool betweenRooms = c->low <= c->high;
  const double fits =
      betweenRooms ? c->longestClear() : common::ShownUpperBound(c->along - (c->low - c->high), 1);
  const std::string between = betweenRooms ? "between the washers and nuts of the flange cleats' bolts"
                                    : "between the sloped beam's flanges";
  if (c->folded)
    return common::PlacedRefusal("Clip angles",
                                 "Web cleat section: the bent plate is wider than the web " + between + "; at most " +
                                     oneDecimal(fits) + " wide fits",
                                 text(ctTypFlAng));
  return common::PlacedRefusal("Clip angles",
                               "Length: the web cleats are longer than the web " + between + "; at most " +
                                   oneDecimal(fits) + " fits",
                               text(ctLenFlAng));
}

int32_t clZELM_ConAngBCF::CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName,
                                      int16_t MainPositionType, int16_t MainLocationType, int16_t SlavePositionType,
                                      int16_t SlaveLocationType, double CleatL1, double CleatL2, double CleatR,
                                      double Offset, const std::string& Matirial, int32_t PartIndex,
                                      int16_t bAngPl) {
  const std::string name = CleatName;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> secG = checked(env.NewProfileGeometry());
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { mainG->Load(IDM, 0); });
  rn([&] { checked(secG)->Load(IDS, 0); });

  std::optional<std::pair<Plane4, Plane4>> faces;
  rn([&] {
    faces = CleatFaces(*mainG, *checked(secG), MainPositionType, MainLocationType, SlavePositionType,
                       SlaveLocationType);
  });
  if (!faces) return 0;
  const auto& [mainFace, secFace] = *faces;

  std::array<Vector3, 4> r{};
  // Faces that do not meet in a line give no heel line and no part.
  if (!rn([&] { r = CountPointAndVectors(mainFace, secFace); })) return 0;
  Point3 C = r[0];
  Vector3 H = r[1];
  Vector3 A = r[2], B = r[3];
  bool exchange = false;
  rn.get(exchange, [&] { return bcfFlagOn(CTchkLeng) && bAngPl == -1; });
  if (exchange) {
    invertVector(H);
    B = r[2];
    A = r[3];
  }

  int16_t code = 0;
  rn([&] { checked(cat)->SelectByName(name); });
  rn.get(code, [&] { return checked(cat)->SectionTypeCode(); });
  Vector3 n{};
  rn.get(n, [&] { return normalOf(UprightZPlane(checked(secG)->Plane(int16_t{2}))); });
  int32_t family = 0;
  rn.get(family, [&] { return FamilyId(colFamily, ctcboProfileFamily->Value().toString()); });
  int32_t id = 0;
  if (IsBentPlateCode(code)) {
    double h = 0;
    rn.get(h, [&] { return checked(cat)->Height() * checked(cat)->ScaleFactor(); });
    movePointByVector(C, A, h / 2);
    Vector3 W{};
    rn.get(W, [&] { return FindPerpendicularAtPlane(checked(geom)->PlaneThroughPoint(C, H), A); });
    double toB = 0;
    rn.get(toB, [&] { return checked(geom)->AngleBetween(W, B); });
    if (toB > Pi / 2) invertVector(W);
    movePointByVector(C, W, CleatL2);
    // The plate moves off the beam axis along its bend, as a rolled angle along its heel: moved along the beam's
    // plane 2 (across a beam sloped 30 degrees) an offset of 34.7 took its leg 17 into the column's flange.
    double away = 0;
    rn.get(away, [&] { return checked(geom)->AngleBetween(n, negated(H)); });
    movePointByVector(C, H, away < Pi / 2 ? -Offset : Offset);
    invertVector(W);
    double ab = 0;
    rn.get(ab, [&] { return checked(geom)->AngleBetween(A, B); });
    const double opening = Pi - ab;
    rn.get(id, [&] {
      return struct_->CreateFoldedAngle(name, C, A, W, CleatL1, CleatL2, CleatR, opening, family, Matirial, "",
                                        PartIndex);
    });
  } else if (common::IsRolledAngleCode(code)) {
    movePointByVector(C, H, -CleatL1 / 2);
    // A rolled angle moves along its heel, towards the side the beam's plane 2 faces, read upright.
    double toMinusH = 0;
    rn.get(toMinusH, [&] { return checked(geom)->AngleBetween(n, negated(H)); });
    movePointByVector(C, H, toMinusH < Pi / 2 ? -Offset : Offset);
    rn.get(id, [&] { return struct_->CreateProfilePart(name, C, A, H, CleatL1, family, Matirial, PartIndex); });
    rn([&] {
      if (id == 0) return;
      const double y = vb::Round(checked(cat)->OffsetY(), 6) * checked(cat)->ScaleFactor();
      const double z = vb::Round(checked(cat)->OffsetZ(), 6) * checked(cat)->ScaleFactor();
      struct_->SetProfileOffsets(id, y, z);
    });
  }
  return id;
}

void clZELM_ConAngBCF::placeCleats() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const std::string material = ctMaterial->Value().toString();
  // One row of the placement table: a plate hands its legs over second leg first, an angle length first.
  auto build = [&](const ParamPtr& section, const ParamPtr& length, const ParamPtr& leg2, const ParamPtr& radius,
                   int16_t position, int16_t location, double offset, int32_t index, int16_t kindFlag) {
    const std::string name = section->Value().toString();
    const bool plate = IsBentPlateSection(env, name);
    const double len = length->NumericValue(), second = leg2->NumericValue();
    return CreateCleat(IDmaster, IdSlave, name, 2, 2, position, location, plate ? second : len,
                       plate ? len : second, radius->NumericValue(), offset, material, index,
                       plate ? int16_t{0} : kindFlag);
  };
  const double axes = ctDistAxes->NumericValue();
  if (gFirstSide != 0 || gSecondSide != 0) {
    placeBentCleats();
    return;
  }
  if (bcfFlagOn(ctLeftAng))
    LeftCleatID = build(ctTypFlAng, ctLenFlAng, cttxtLen2FlAng, cttxtRFlAng, 1, 1, axes, 0, flgSide);
  if (bcfFlagOn(ctRightAng))
    RightCleatID = build(ctTypFlAng, ctLenFlAng, cttxtLen2FlAng, cttxtRFlAng, 2, 1, axes, 1, flgSide);
  struct_->AddPartToConnection(idc, RightCleatID);
  struct_->AddPartToConnection(idc, LeftCleatID);
  // Both flange cleats take the lower flange cleat's section and sizes.
  if (bcfFlagOn(ctUpAng)) {
    UpCleatID = build(ctTypLowAng, ctLenLowAng, cttxtLen2BotAng, cttxtRBotAng, 3, 2, 0.0, 2, flgUp);
    struct_->AddPartToConnection(idc, UpCleatID);
  }
  if (bcfFlagOn(ctLowAng)) {
    LowCleatID = build(ctTypLowAng, ctLenLowAng, cttxtLen2BotAng, cttxtRBotAng, 4, 2, 0.0, 3, flgUp);
    struct_->AddPartToConnection(idc, LowCleatID);
  }
  const std::string family = ctcboProfileFamily->Value().toString();
  if (!family.empty()) {
    for (int32_t id : {LeftCleatID, RightCleatID, UpCleatID, LowCleatID}) {
      int32_t probe = id;
      if (env.IsValidId(probe)) struct_->SetPartFamily(id, family);
    }
  }
}

void clZELM_ConAngBCF::placeBentCleats() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const std::string material = ctMaterial->Value().toString();
  const std::string web = ctTypFlAng->Value().toString(), flange = ctTypLowAng->Value().toString();
  const double length = ctLenFlAng->NumericValue();
  if (bcfFlagOn(ctLeftAng) || bcfFlagOn(ctRightAng)) {
    // The web cleats stand off the beam axis to the side the probe finds: a point 10 along the beam's z from the
    // connection point, towards the beam axis.
    const Point3 local = checked(geom)->ToMemberLocal(IdSlave, ConnectionPoint, 0);
    const double probe = local[2] < 0 ? 10 : -10;
    const Point3 base = checked(geom)->FromMemberLocal(IdSlave, local, 0);
    Point3 moved = checked(geom)->FromMemberLocal(IdSlave, local, 0);
    movePointByVector(moved, SecZ, probe);
    const double angle = checked(geom)->AngleBetween(checked(geom)->VectorBetween(base, moved), MainX);
    const double offset = Pi / 2 > angle ? -ctDistAxes->NumericValue() : ctDistAxes->NumericValue();
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
    checked(cat)->SelectByName(web);
    checked(LeftRightConObj)->SetCleatOffsets(IDmaster, checked(cat)->ScaleFactor() * checked(cat)->Width(), offset);
  }
  if (bcfFlagOn(ctLeftAng)) LeftCleatID = addCleatForBentProfileLR(web, length, material, IDmaster, IdSlave, 1);
  if (bcfFlagOn(ctRightAng)) RightCleatID = addCleatForBentProfileLR(web, length, material, IDmaster, IdSlave, 2);
  struct_->AddPartToConnection(idc, RightCleatID);
  struct_->AddPartToConnection(idc, LeftCleatID);
  if (bcfFlagOn(ctUpAng)) UpCleatID = addCleatForBentProfileUD(flange, length, material, IDmaster, IdSlave, 3);
  if (bcfFlagOn(ctLowAng)) LowCleatID = addCleatForBentProfileUD(flange, length, material, IDmaster, IdSlave, 4);
  const std::string family = ctcboProfileFamily->Value().toString();
  if (!family.empty()) {
    for (int32_t id : {LeftCleatID, RightCleatID, UpCleatID, LowCleatID}) {
      int32_t probe = id;
      if (env.IsValidId(probe)) struct_->SetPartFamily(id, family);
    }
  }
}

}  // namespace tarnovell
