// The cleats' legs on the column web and the column bolts through them, as the generation will lay them on the
// members as they are now: a cleat that would run into a column flange, and a column group whose bolts would miss a
// cleat they list, are refused before anything is built. The two beams may differ (their depths, their cleat
// sections, lengths and centre offsets), and the column groups are laid from one beam's cleats through the other's.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/upright_member.h"

namespace tarnovell {

using com::checked;

namespace {

// Positions 1-8 as a refusal names them.
constexpr const char* kCleatNames[8] = {
    "beam 1's left web cleat",  "beam 1's right web cleat",  "beam 1's top flange cleat",  "beam 1's bottom flange cleat",
    "beam 2's left web cleat",  "beam 2's right web cleat",  "beam 2's top flange cleat",  "beam 2's bottom flange cleat"};
// Each position's group of parameters: section, first leg, bend radius (web cleats of beam 1, flange cleats of beam 1,
// web cleats of beam 2, flange cleats of beam 2).
struct CleatIds {
  int section, l1, radius;
};
constexpr CleatIds kCleatIds[4] = {{15, 16, 18}, {23, 24, 26}, {27, 28, 30}, {35, 36, 38}};
constexpr int kGroupOfPosition[8] = {0, 0, 1, 1, 2, 2, 3, 3};

// The column groups as the check meets them: the cleat positions of beam 1 and beam 2 they pass through, and the
// fields that move their first bolt along and across the column (the web rows' level follows the first row's edge
// below the web cleat's top, which the dialog shows beside it).
struct ColumnGroupCheck {
  const char* name;
  int position1, position2;
  int alongField, acrossField;
};
constexpr ColumnGroupCheck kGroupChecks[4] = {
    {"column bolts through the top flange cleats", 2, 6, 110, 105},
    {"column bolts through the bottom flange cleats", 3, 7, 110, 105},
    {"column bolts through the left web cleats", 0, 4, 111, 115},
    {"column bolts through the right web cleats", 1, 5, 111, 115},
};

// The column holes' diameter.
constexpr int kColumnHoleDiameter = 120;

// A hair past an edge is on it, as a bolt line's check takes it.
constexpr double kOnEdge = 1e-6;


// A bolt's place on a cleat's leg: along the heel from its middle, and out from the heel across the leg.
struct OnLeg {
  double along, out;
};
OnLeg onLeg(const clZELM_ConAngBCW2::CleatOnColumn& c, const Point3& p) {
  const Vector3 d = fromTo(c.heel, p);
  return {dotOf(d, c.along), dotOf(d, c.out)};
}
// How far a hole's rim reaches from its bolt along a leg's heel and out across it: its radius, a slotted hole's half
// length more along the slot (its ends drawn apart along `slot`, a unit direction; none where the length is 0).
OnLeg reachOn(const clZELM_ConAngBCW2::CleatOnColumn& c, double radius, const Vector3& slot, double slotLength) {
  return {common::SlotReach(radius, slotLength, slot, c.along), common::SlotReach(radius, slotLength, slot, c.out)};
}
// How far a bolt there lies off the leg (0 on it), or with `reach` how far its hole breaks out of the leg's material.
double offLeg(const clZELM_ConAngBCW2::CleatOnColumn& c, const OnLeg& b, const OnLeg& reach = {0, 0}) {
  const double rim = reach.out > 0 ? c.material + reach.out - b.out : 0.0;
  return std::max({0.0, std::fabs(b.along) + reach.along - c.half, c.from - b.out, rim, b.out + reach.out - c.leg});
}
// The direction group `l`'s slotted holes are drawn out along.
Vector3 slotOf(const clZELM_ConAngBCW2::BoltLayout& l, const clZELM_ConAngBCW2::ColumnGroupFields& f) {
  return f.slotLength > 0 ? common::SlotDirection(l.x, l.y, f.slotRotation) : Vector3{};
}

// The shifts Δ of a field that keep a coordinate x (moving by dx per unit of the field) within lo .. hi, narrowed
// into [least, most].
void narrow(double x, double dx, double lo, double hi, double& least, double& most) {
  if (std::fabs(dx) < 1e-9) {
    if (x < lo - kOnEdge || x > hi + kOnEdge) {
      least = std::numeric_limits<double>::infinity();
      most = -least;
    }
    return;
  }
  double a = (lo - x) / dx, b = (hi - x) / dx;
  if (a > b) std::swap(a, b);
  least = std::max(least, a);
  most = std::min(most, b);
}

// The shifts Δ of a field that keep a hole, its bolt at `a` and at `b` one unit of the field on, reaching `reach` along
// and out, wholly in a cleat's leg: the bound the check applies and the dialog lays the rows within.
// A hole breaking out by no more than the drawing's touch tolerance lies in it, as the check takes it.
void narrowOntoLeg(const clZELM_ConAngBCW2::CleatOnColumn& c, const OnLeg& a, const OnLeg& b, const OnLeg& reach,
                   double& least, double& most) {
  const double tolerance = reach.out > 0 ? common::TouchTolerance() : 0.0;
  const double along = std::max(0.0, reach.along - tolerance);
  const double rim = reach.out > 0 ? c.material + reach.out - tolerance : c.from;
  narrow(a.along, b.along - a.along, -c.half + along, c.half - along, least, most);
  narrow(a.out, b.out - a.out, std::max(c.from, rim), c.leg - reach.out + tolerance, least, most);
}

// The column holes' radius from their diameter as `diameter` reads it (none where it cannot be read).
template <class Read>
double columnHoleRadius(const Read& diameter) {
  try {
    return std::max(0.0, diameter()) / 2;
  } catch (...) {
    return 0;
  }
}

// The cleat positions a column group passes through: those switched on of its two that are built.
std::vector<int> listedCleats(const ColumnGroupCheck& check, const clZELM_ConAngBCW2::ColumnGroupFields& f,
                              const std::array<std::optional<clZELM_ConAngBCW2::CleatOnColumn>, 8>& cleats) {
  std::vector<int> listed;
  if (f.cleat1 && cleats[check.position1]) listed.push_back(check.position1);
  if (f.cleat2 && cleats[check.position2]) listed.push_back(check.position2);
  return listed;
}

}  // namespace

std::array<std::optional<clZELM_ConAngBCW2::CleatOnColumn>, 8> clZELM_ConAngBCW2::CleatsOnColumn(
    const CleatParamReader& read) {
  std::array<std::optional<CleatOnColumn>, 8> out{};
  const auto on = [&](int id) {
    try {
      return CleatFlagValueOn(read(P(id)));
    } catch (...) {
      return false;
    }
  };
  const std::array<CleatPlanes, 8> planes = PlacementPlanes(read);
  host::ZeLMGeometryService& G = *checked(geom);
  const bool exchanged = on(141);
  for (int k = 0; k < 8; ++k) {
    if (!on(7 + k)) continue;
    const CleatIds& ids = kCleatIds[kGroupOfPosition[k]];
    const bool web = kGroupOfPosition[k] % 2 == 0;
    const std::string section = read(P(ids.section)).toString();
    const CleatShape shape = CleatShapeOf(section);
    if (!shape.built) continue;
    const double l1 = bcw2::readNumber(read(P(ids.l1)));
    const CleatPlanes& cp = planes[k];
    const Vector3 cn = unitOf(normalOf(cp.column)), bn = normalOf(cp.beam);
    CleatOnColumn c;
    c.heel = G.IntersectThreePlanes(cp.column, cp.beam, cp.origin);
    c.along = unitOf(crossOf(bn, cn));
    // The leg lies on the column face and runs from the heel away from the beam face it bears on.
    const double toward = dotOf(bn, cn);
    c.out = unitOf({bn[0] - toward * cn[0], bn[1] - toward * cn[1], bn[2] - toward * cn[2]});
    // A rolled angle: its length along the heel, its leg on the column the section's width (its height with the
    // long leg to the column); a bent plate: the flat's width along the heel, its first leg on the column.
    c.half = CleatLength(section, l1) / 2;
    c.leg = shape.folded ? l1 : (exchanged ? shape.height : shape.width);
    // A folded leg's body starts where the two legs' mid-planes meet: its thickness's half, opened by the angle
    // between the faces (120 degrees over a beam sloped 30 below its top flange, 60 above its bottom one).
    if (shape.folded) {
      const double sine = std::sqrt(std::max(0.0, 1 - toward * toward));
      if (sine > 1e-9) {
        c.from = shape.height / 2 * (1 - toward) / sine;
        // A hole lies on the leg's flat only: the bend, of the inside radius and the thickness, runs on past the
        // body's start (common::FoldBendExtent). Why: beam 1 sloped 15 degrees, its bottom flange cleat folded to 75
        // at a radius of 12 is flat from 26.06 up the column leg, where the rows' 18 holes stood 25 from the heel.
        const double opening = std::acos(std::clamp(-toward, -1.0, 1.0));
        const double radius = bcw2::readNumber(read(P(ids.radius)));
        c.material = common::FoldBendExtent(opening, radius, shape.height);
        // Folded acute, a flange cleat's leg on the beam stands over its leg on the column near the heel. Why: beam 1
        // sloped 30 degrees, its bottom flange cleat folded to 60 leans its 120 leg over the first 66.93 of the
        // column leg, where the rows proposed past the bend stood.
        if (!web) {
          const double overhang =
              common::FoldedLegOverhang(opening, bcw2::readNumber(read(P(ids.l1 + 1))), shape.height);
          c.overhung = overhang > c.material;
          c.material = std::max(c.material, overhang);
        }
      }
    }
    c.rolled = !shape.folded;
    // A rolled angle's leg is flat only past its other leg and the root: a hole lies beyond.
    if (c.rolled) c.material = shape.flat;
    out[k] = c;
  }
  return out;
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedCleatsOnColumn(
    const std::array<std::optional<CleatOnColumn>, 8>& cleats, const CleatParamReader& read) {
  host::ZeLMPartGeometry& column = *checked(gBCW2Roles.current.Column);
  // A column built from plates has no rolled flanges to run into.
  const int32_t kind = column.PartKind();
  if (kind == 2 || kind == 3) return std::nullopt;
  host::ZeLMGeometryService& G = *checked(geom);
  const double flange = column.FlangeThickness() * column.ScaleFactor();
  const Plane4 faces[2] = {column.FacePlane(0, 1), column.FacePlane(3, 1)};
  for (int k = 0; k < 8; ++k) {
    if (!cleats[k]) continue;
    const CleatOnColumn& c = *cleats[k];
    // The leg's corners on the column face: each must stand a flange's thickness inside both outer flange faces.
    double into = 0;
    for (double a : {-c.half, c.half})
      for (double o : {0.0, c.leg}) {
        Point3 p = c.heel;
        for (int i = 0; i < 3; ++i) p[i] += a * c.along[i] + o * c.out[i];
        for (const Plane4& f : faces) into = std::max(into, G.PointPlaneDistance(f, p) + flange);
      }
    if (!(into > 1e-3)) continue;
    const bool web = kGroupOfPosition[k] % 2 == 0;
    const CleatIds& ids = kCleatIds[kGroupOfPosition[k]];
    const std::string runs = std::string(kCleatNames[k]) + " runs " + common::MeasuredText(into) +
                             " into a flange of the column";
    const auto most = [](double v) { return vb::CStr(common::ShownUpperBound(v, common::DisplayDecimals())); };
    // A web cleat's leg reaches across the web from the beam's web face; a flange cleat stands centred on the beam.
    if (web && c.rolled)
      return common::PlacedRefusal(kBCW2ClipAngles, "Section: " + runs + "; a section whose leg on the column is at most " +
                                                 most(c.leg - into) + " fits",
                                   read(P(ids.section)).toString());
    if (web)
      return common::PlacedRefusal(kBCW2ClipAngles, "Leg on the column: " + runs + "; at most " + most(c.leg - into) +
                                                 " fits",
                                   read(P(ids.l1)).toString());
    if (c.rolled)
      return common::PlacedRefusal(kBCW2ClipAngles, "Cleat length: " + runs + "; at most " + most(2 * (c.half - into)) +
                                                 " fits",
                                   read(P(ids.l1)).toString());
    return common::PlacedRefusal(kBCW2ClipAngles, "Section: " + runs + "; a plate at most " + most(2 * (c.half - into)) +
                                               " wide fits",
                                 read(P(ids.section)).toString());
  }
  return std::nullopt;
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedColumnBolts(
    const std::array<std::optional<CleatOnColumn>, 8>& cleats, const CleatParamReader& read) {
  // Each hole lies wholly in every cleat its bolt lists, to the drawing's touch tolerance: its centre a hole's radius
  // inside the leg's edges.
  const double radius = columnHoleRadius([&] { return bcw2::readNumber(read(P(kColumnHoleDiameter))); });
  const double tolerance = common::TouchTolerance();
  std::shared_ptr<host::ZeLMParamValue> parser = checked(checked(gMacroEnv)->NewParamValue());
  // A group, or where the beams meet apart each beam's own (`alone`), judged as the generator lays it.
  const auto judged = [&](int g, int alone) -> std::optional<std::string> {
    const ColumnGroupCheck& check = kGroupChecks[g];
    const ColumnGroupFields f = columnGroupFields(g, read, alone);
    const std::vector<int> listed = listedCleats(check, f, cleats);
    if (listed.empty()) return std::nullopt;
    const BoltLayout layout = LayColumnGroup(g, f);
    const std::vector<Point3> points = common::BoltGroupPoints(layout.origin, layout.x, layout.y, layout.columns,
                                                               layout.columnCount, layout.rows, layout.rowCount);
    const Vector3 slot = slotOf(layout, f);
    // The cleat the bolts miss most, and by how much; else the one their holes break out of most.
    int missed = -1, broken = -1;
    double by = kOnEdge, breaks = tolerance;
    for (int k : listed) {
      const OnLeg reach = reachOn(*cleats[k], radius, slot, f.slotLength);
      for (const Point3& p : points) {
        const OnLeg b = onLeg(*cleats[k], p);
        if (const double off = offLeg(*cleats[k], b); off > by) {
          by = off;
          missed = k;
        }
        if (const double out = offLeg(*cleats[k], b, reach); out > breaks) {
          breaks = out;
          broken = k;
        }
      }
    }
    if (missed < 0 && broken < 0) {
      // Every hole in every cleat: neighbouring holes stay apart along the group's columns and its rows too, a slot
      // judged whole.
      const std::string group = std::string(kBCW2Column) + ", " + check.name;
      for (const bool alongColumns : {true, false})
        if (auto r = common::RefusedBoltSpacing(
                group + (alongColumns ? ", columns" : ", rows"), alongColumns ? f.columnsText : f.rowsText, *parser,
                common::SlottedLineHole(2 * radius, f.slotLength, f.slotRotation, alongColumns)))
          return r;
      return std::nullopt;
    }
    if (missed < 0)
      if (auto r = refusedInRoot(g, f, listed, cleats, points, radius, read)) return r;
    const int cleat = missed >= 0 ? missed : broken;
    const int refBeam = f.beam1Ref ? 1 : 2;
    const bool own = (cleat < 4 ? 1 : 2) == refBeam;
    const std::string name = kCleatNames[cleat];
    std::string line = std::string(kBCW2Column) + ", " + check.name + ": ";
    if (own && missed >= 0)
      line += "Edge distance and Bolt spacing must keep the bolts on " + name + ", which they miss by " +
              common::MeasuredText(by);
    else if (own)
      line += "Edge distance and Bolt spacing must keep the holes in " + name + ", which they break " +
              common::MeasuredText(breaks) + " out of";
    else if (missed >= 0)
      line += "laid from beam " + std::to_string(refBeam) + ", the bolts miss " + name + " by " +
              common::MeasuredText(by);
    else
      line += "laid from beam " + std::to_string(refBeam) + ", the holes break " + common::MeasuredText(breaks) +
              " out of " + name;
    // The edge along and the edge across the column that would lay every hole on every cleat the group lists, the
    // other held: the bolts move with either field by one per unit.
    bool mended = false;
    for (const bool along : {true, false}) {
      const auto [least, most] = edgeShiftKeepingBolts(g, along, radius, cleats, read, alone);
      if (!(least <= most) || (least <= kOnEdge && most >= -kOnEdge)) continue;
      const int field = along ? check.alongField : check.acrossField;
      const std::string shown = read(P(field)).toString();
      const double value = bcw2::readNumber(read(P(field)));
      // Only a range that holds a figure the field shows mends it, as the dialog's band takes it.
      if (!common::HoldsShownValue(value + least, value + most, common::DisplayDecimals())) continue;
      const std::string caption = along ? "Edge distance along the column" : "Edge distance across the column";
      line += std::string(mended ? "; or " : "; ") +
              common::AllowedRangeText({caption.c_str(), common::ValueRule::Number, value + least, value + most},
                                       common::DisplayDecimals()) +
              " (value \"" + shown + "\")";
      mended = true;
    }
    // Where no edge along the column lays every hole in every cleat, the two cleats whose bounds part and the figures:
    // the one that wants the holes furthest along, the one that allows them least far.
    if (!mended) {
      const auto shifts = edgeShiftPerCleat(g, true, radius, cleats, read, false, alone);
      int wants = -1, allows = -1;
      for (int k = 0; k < 8; ++k) {
        if (!std::isfinite(shifts[k].first) && !std::isfinite(shifts[k].second)) continue;
        if (wants < 0 || shifts[k].first > shifts[wants].first) wants = k;
        if (allows < 0 || shifts[k].second < shifts[allows].second) allows = k;
      }
      const double value = bcw2::readNumber(read(P(check.alongField)));
      const int decimals = common::DisplayDecimals();
      if (wants >= 0 && allows >= 0 && wants != allows &&
          !common::HoldsShownValue(value + shifts[wants].first, value + shifts[allows].second, decimals)) {
        line += "; no Edge distance along the column (value \"" + read(P(check.alongField)).toString() +
                "\") lays them in every cleat: " + kCleatNames[wants] + " wants at least " +
                vb::CStr(common::ShownLowerBound(value + shifts[wants].first, decimals)) + ", " +
                kCleatNames[allows] + " allows at most " +
                vb::CStr(common::ShownUpperBound(value + shifts[allows].second, decimals));
      }
    }
    if (!own) line += std::string(mended ? "; or choose " : "; choose ") + WeldedColumnLegs();
    return line;
  };
  for (int g = 0; g < 4; ++g) {
    const bool apart = ColumnGroupsApart(g, cleats, read);
    for (const int alone : {0, 1, 2})
      if ((alone != 0) == apart)
        if (auto r = judged(g, alone)) return r;
  }
  return std::nullopt;
}

std::optional<std::string> clZELM_ConAngBCW2::refusedInRoot(
    int g, const ColumnGroupFields& f, const std::vector<int>& listed,
    const std::array<std::optional<CleatOnColumn>, 8>& cleats, const std::vector<Point3>& points, double radius,
    const CleatParamReader& read) {
  if (!(radius > 0)) return std::nullopt;
  const double tolerance = common::TouchTolerance();
  const BoltLayout layout = LayColumnGroup(g, f);
  const Vector3 slot = slotOf(layout, f);
  // The cleat whose hole reaches furthest into its root (a rolled angle's) or its bend (a folded plate's), and how far
  // short of the flat its bolt stands.
  int cleat = -1;
  double short_ = 0;
  for (int k : listed) {
    const CleatOnColumn& c = *cleats[k];
    if (!(c.material > 0)) continue;
    const double out = reachOn(c, radius, slot, f.slotLength).out;
    for (const Point3& p : points)
      if (const double by = c.material + out - onLeg(c, p).out; by > tolerance && (cleat < 0 || by > short_)) {
        cleat = k;
        short_ = by;
      }
  }
  if (cleat < 0) return std::nullopt;
  const CleatOnColumn& c = *cleats[cleat];
  const ColumnGroupCheck& check = kGroupChecks[g];
  // The edge that moves the bolts out from that cleat's heel (the rows along a flange cleat's leg, the columns across
  // a web cleat's), and the least of it that lays the hole on the flat.
  const double at = onLeg(c, layout.origin).out;
  for (const bool along : {true, false}) {
    ColumnGroupFields moved = f;
    (along ? moved.edgeAlong : moved.edgeAcross) += 1;
    const double perUnit = onLeg(c, LayColumnGroup(g, moved).origin).out - at;
    if (!(perUnit > 0.5)) continue;
    // Said so only where that least lays every hole in every cleat it lists; else the holes' breaking out is.
    const auto [lo, hi] = edgeShiftKeepingBolts(g, along, radius, cleats, read);
    if (!(short_ / perUnit >= lo - kOnEdge && short_ / perUnit <= hi + kOnEdge)) return std::nullopt;
    const int field = along ? check.alongField : check.acrossField;
    const double value = bcw2::readNumber(read(P(field)));
    // The least counts a slotted hole's reach across the leg (in the edge's own measure); the words name the hole as
    // it is cut, a slot with its length.
    const double least = value + short_ / perUnit;
    if (!common::HoldsShownValue(least, value + hi, common::DisplayDecimals())) return std::nullopt;
    const double reach = reachOn(c, radius, slot, f.slotLength).out / perUnit;
    const common::LineHole hole =
        f.slotLength > 0 ? common::LineHole(2 * radius, f.slotLength, reach) : common::LineHole(2 * radius);
    const double clear = least - hole.reach;
    const std::string caption =
        std::string(kBCW2Column) + ", " + check.name + (along ? ", along the column" : ", across the column");
    if (c.rolled) return common::RefusedInAngleRoot(caption, value, clear, hole);
    return c.overhung ? common::RefusedUnderFoldedLeg(caption, value, clear, hole)
                      : common::RefusedInFoldBend(caption, value, clear, hole);
  }
  return std::nullopt;
}

std::pair<double, double> clZELM_ConAngBCW2::edgeShiftKeepingBolts(
    int g, bool along, double radius, const std::array<std::optional<CleatOnColumn>, 8>& cleats,
    const CleatParamReader& read, int alone) {
  double least = -std::numeric_limits<double>::infinity(), most = std::numeric_limits<double>::infinity();
  for (const auto& [lo, hi] : edgeShiftPerCleat(g, along, radius, cleats, read, false, alone)) {
    least = std::max(least, lo);
    most = std::min(most, hi);
  }
  return {least, most};
}

std::array<std::pair<double, double>, 8> clZELM_ConAngBCW2::edgeShiftPerCleat(
    int g, bool along, double radius, const std::array<std::optional<CleatOnColumn>, 8>& cleats,
    const CleatParamReader& read, bool centres, int alone) {
  std::array<std::pair<double, double>, 8> shifts;
  shifts.fill({-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()});
  const auto bolts = [&](const BoltLayout& l) {
    return common::BoltGroupPoints(l.origin, l.x, l.y, l.columns, l.columnCount, l.rows, l.rowCount);
  };
  // Both groups of the kind read the same edges: a shift must suit both (beam 1 sloped 30 degrees, the top flange
  // rows' holes lie in both cleats from 7 to 15.7 up the column, the bottom ones' only from 14.93).
  for (int h = g - g % 2; h <= g - g % 2 + 1; ++h) {
    const ColumnGroupFields f = columnGroupFields(h, read, alone);
    const std::vector<int> listed = listedCleats(kGroupChecks[h], f, cleats);
    if (listed.empty()) continue;
    ColumnGroupFields moved = f;
    (along ? moved.edgeAlong : moved.edgeAcross) += 1;
    const BoltLayout layout = LayColumnGroup(h, f);
    const std::vector<Point3> points = bolts(layout), shifted = bolts(LayColumnGroup(h, moved));
    const Vector3 slot = slotOf(layout, f);
    for (int k : listed) {
      const CleatOnColumn& c = *cleats[k];
      const OnLeg reach = reachOn(c, radius, slot, f.slotLength);
      auto& [least, most] = shifts[k];
      for (std::size_t i = 0; i < points.size() && i < shifted.size(); ++i) {
        const OnLeg a = onLeg(c, points[i]), b = onLeg(c, shifted[i]);
        if (!centres) {
          narrowOntoLeg(c, a, b, reach, least, most);
          continue;
        }
        narrow(a.along, b.along - a.along, -c.half, c.half, least, most);
        narrow(a.out, b.out - a.out, c.from, c.leg, least, most);
      }
    }
  }
  return shifts;
}

bool clZELM_ConAngBCW2::ColumnGroupsApart(int g, const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                                          const CleatParamReader& read) {
  if (!(std::fabs(BeamsApart) > common::kMeetingApartTolerance)) return false;
  // The groups of the kind list both beams' cleats, and their bolts' centres cannot stand on both at any edge along
  // the column.
  const int kind = g - g % 2;
  bool both = false;
  for (int h = kind; h < kind + 2; ++h)
    both = both || listedCleats(kGroupChecks[h], columnGroupFields(h, read), cleats).size() == 2;
  if (!both) return false;
  double least = -std::numeric_limits<double>::infinity(), most = std::numeric_limits<double>::infinity();
  for (const auto& [lo, hi] : edgeShiftPerCleat(kind, true, 0, cleats, read, true)) {
    least = std::max(least, lo);
    most = std::min(most, hi);
  }
  return !(least <= most + kOnEdge);
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedColumnBoltsOnOtherBeam(
    const std::array<std::optional<CleatOnColumn>, 8>& cleats, const CleatParamReader& read) {
  // Each beam's own bolts, as the groups laid for it alone place them.
  host::ZeLMGeometryService& G = *checked(geom);
  const Vector3 up = G.Normalize(bcw2::vectorItem(GetData(1)));
  const double radius = columnHoleRadius([&] { return bcw2::readNumber(read(P(kColumnHoleDiameter))); });
  std::array<std::vector<Point3>, 2> bolts;
  Vector3 axis{};
  for (int g = 0; g < 4; ++g) {
    if (!ColumnGroupsApart(g, cleats, read)) continue;
    for (const int alone : {1, 2}) {
      const ColumnGroupFields f = columnGroupFields(g, read, alone);
      if (listedCleats(kGroupChecks[g], f, cleats).empty()) continue;
      const BoltLayout l = LayColumnGroup(g, f);
      axis = l.x;
      for (const Point3& p : common::BoltGroupPoints(l.origin, l.x, l.y, l.columns, l.columnCount, l.rows,
                                                     l.rowCount))
        bolts[static_cast<std::size_t>(alone - 1)].push_back(p);
    }
  }
  if (bolts[0].empty() && bolts[1].empty()) return std::nullopt;
  const auto along = [&](const Point3& p) { return dotOf(p, up); };
  double middle[2] = {0, 0};
  int count[2] = {0, 0};
  for (int k = 0; k < 8; ++k)
    if (cleats[k]) {
      middle[k / 4] += along(cleats[k]->heel);
      ++count[k / 4];
    }
  if (count[0] == 0 || count[1] == 0) return std::nullopt;
  const BCW2RoleSet& roles = gBCW2Roles.current;
  host::ZeLMPartGeometry* bodies[2] = {checked(roles.FirstBeam).get(), checked(roles.SecondBeam).get()};
  // A bolt through one beam's cleat and the web has its nut on that beam's side, where it stands as it would through
  // both beams' cleats, and its head on the other's: the head and its rim must clear the other beam's cleats and,
  // where that beam's end stands within the head's height of the web face, its flanges and web, to the model check's
  // touch tolerance; its hole must clear the other beam's holes in the web.
  double diameter = 0;
  try {
    if (BoltC) diameter = BoltC->Diameter();
  } catch (...) {
    diameter = 0;
  }
  const common::BoltEnds ends = common::BoltEndsOf(2 * radius, diameter);
  // What stands on the other beam's side is the head and its rim, which must sit flat on the web, not only the hole:
  // beams 100 apart had the other beam's L 50x5 standing 5 inside the head's rim, its flange 9.2.
  const double rim = std::max(radius, ends.radius);
  const double tolerance = common::OverlapTolerance();
  double beamEnd[2] = {0, 0}, flange[2] = {0, 0};
  for (int beam = 0; beam < 2; ++beam) {
    com::ResumeNext rn;
    rn.get(beamEnd[beam],
           [&] { return BeamEndAlongLeg(beam, false, bcw2::readNumber(read(P(beam == 0 ? 41 : 46)))); });
    rn.get(flange[beam], [&] {
      return bodies[beam]->PartKind() == 0 ? bodies[beam]->FlangeThickness() * bodies[beam]->ScaleFactor() : 0.0;
    });
  }
  // Each beam's faces that bound its body: its sides, its web's faces and its flanges' outer faces.
  struct BodyFaces {
    Plane4 sides[2], web[2], flanges[2];
  };
  BodyFaces faces[2];
  for (int beam = 0; beam < 2; ++beam)
    faces[beam] = {{UprightFaceItem(*bodies[beam], 0), UprightFaceItem(*bodies[beam], 3)},
                   {UprightFaceItem(*bodies[beam], 1), UprightFaceItem(*bodies[beam], 2)},
                   {UprightFacePlane(*bodies[beam], 0), UprightFacePlane(*bodies[beam], 3)}};
  // Where a plane crosses the column's line through `q`, along the column (none where it runs along it).
  const auto crossing = [&](const Plane4& f, const Point3& q) -> std::optional<double> {
    const double length = std::sqrt(dotOf(normalOf(f), normalOf(f))), rate = dotOf(normalOf(f), up);
    if (!(length > 0) || std::fabs(rate) < 1e-9 * length) return std::nullopt;
    return along(q) - (dotOf(normalOf(f), q) + f[3]) / rate;
  };
  // Beam 2 lies this way along the column from beam 1.
  const double away = middle[1] / count[1] >= middle[0] / count[0] ? 1.0 : -1.0;
  const Vector3 bolt = G.Normalize(axis);
  const Vector3 across = unitOf(crossOf(up, bolt));
  // With beam 2's cleats and bolts moved `s` further along the column, how much further still they must go for no bolt
  // of either beam to stand on the other beam's cleats (their nuts or heads would) and no two holes to share the web.
  const auto further = [&](double s) {
    double need = 0;
    const auto moved = [&](Point3 p, double by) {
      for (int i = 0; i < 3; ++i) p[i] += by * up[i];
      return p;
    };
    for (int beam = 0; beam < 2; ++beam) {
      const double own = beam == 1 ? s : 0.0, other = beam == 1 ? 0.0 : s;
      for (const Point3& b : bolts[static_cast<std::size_t>(beam)]) {
        const Point3 p = moved(b, own);
        for (int k = 4 * (1 - beam); k < 4 * (1 - beam) + 4; ++k) {
          if (!cleats[k]) continue;
          CleatOnColumn c = *cleats[k];
          c.heel = moved(c.heel, other);
          const OnLeg at = onLeg(c, p);
          const double reach = rim - tolerance;
          if (std::fabs(at.along) >= c.half + reach || at.out <= -reach || at.out >= c.leg + reach) continue;
          // The leg's extent along the column, against the hole's, and across it.
          double lo = std::numeric_limits<double>::infinity(), hi = -lo, left = lo, right = -lo;
          for (const double side : {-1.0, 1.0})
            for (const double out : {0.0, c.leg}) {
              Point3 corner = c.heel;
              for (int i = 0; i < 3; ++i) corner[i] += side * c.half * c.along[i] + out * c.out[i];
              lo = std::min(lo, along(corner));
              hi = std::max(hi, along(corner));
              left = std::min(left, dotOf(corner, across));
              right = std::max(right, dotOf(corner, across));
            }
          // The rim is round: beside the leg across the column it reaches less far along it.
          const double x = dotOf(p, across), beside = std::max({0.0, left - x, x - right});
          const double by = std::sqrt(std::max(0.0, rim * rim - beside * beside));
          if (!(by > tolerance)) continue;
          const double t = along(p);
          need = std::max(need, (beam == 0) == (away > 0) ? t + by - lo : hi - (t - by));
        }
        // The other beam's body: its flanges and its web, where its end stands within the head's height of the web
        // face. Between its flanges beside the web there is room: only that body blocks a bolt, not the whole
        // section (beam 1's web-cleat bolts 250 apart stand between beam 2's flanges, clear of its web and cleats).
        if (!(beamEnd[1 - beam] < ends.head - tolerance)) continue;
        const Point3 q = moved(p, -other);
        const BodyFaces& body = faces[1 - beam];
        // Where q lies across a pair of faces: the stretch between them (signed distances along the first's normal)
        // widened by the hole's radius.
        // How far outside that stretch q stands (0 within it); none where the rim stays clear of it.
        const auto outside = [&](const Plane4& a, const Plane4& b) -> std::optional<double> {
          const Vector3 n = unitOf(normalOf(a));
          const double ka = std::sqrt(dotOf(normalOf(a), normalOf(a)));
          const double kb = std::sqrt(dotOf(normalOf(b), normalOf(b)));
          if (!(ka > 0) || !(kb > 0)) return std::nullopt;
          const double sign = dotOf(n, normalOf(b)) >= 0 ? 1.0 : -1.0;
          const double x0 = -(dotOf(normalOf(a), q) + a[3]) / ka, x1 = -sign * (dotOf(normalOf(b), q) + b[3]) / kb;
          if (!(std::min(x0, x1) < rim - tolerance && std::max(x0, x1) > -(rim - tolerance))) return std::nullopt;
          return std::max({0.0, std::min(x0, x1), -std::max(x0, x1)});
        };
        const auto between = [&](const Plane4& a, const Plane4& b) { return outside(a, b).has_value(); };
        const std::optional<double> beside = outside(body.sides[0], body.sides[1]);
        if (!beside) continue;
        // The rim is round: beside the beam's flanges it reaches less far along the column.
        const double by = std::sqrt(std::max(0.0, rim * rim - *beside * *beside));
        double lo = std::numeric_limits<double>::infinity(), hi = -lo, flangeAlong = 0;
        for (const Plane4& f : body.flanges) {
          const std::optional<double> t = crossing(f, q);
          if (!t) continue;
          lo = std::min(lo, *t + other);
          hi = std::max(hi, *t + other);
          const double length = std::sqrt(dotOf(normalOf(f), normalOf(f)));
          flangeAlong = std::max(flangeAlong, flange[1 - beam] * length / std::fabs(dotOf(normalOf(f), up)));
        }
        if (!(lo < hi)) continue;
        // A beam whose flanges cannot be read blocks over its whole depth, as its web does where the bolt stands
        // before it.
        std::vector<std::pair<double, double>> spans;
        if (!(flangeAlong > 0) || 2 * flangeAlong >= hi - lo || between(body.web[0], body.web[1]))
          spans.emplace_back(lo, hi);
        else
          spans = {{lo, lo + flangeAlong}, {hi - flangeAlong, hi}};
        const double t = along(p);
        for (const auto& [from, to] : spans) {
          if (t + by - tolerance <= from || t - by + tolerance >= to) continue;
          need = std::max(need, (beam == 0) == (away > 0) ? t + by - from : to - (t - by));
        }
      }
    }
    for (const Point3& a : bolts[0])
      for (const Point3& b0 : bolts[1]) {
        const Point3 b = moved(b0, s);
        Vector3 d = fromTo(a, b);
        const double across = dotOf(d, bolt);
        for (int i = 0; i < 3; ++i) d[i] -= across * bolt[i];
        if (std::sqrt(dotOf(d, d)) >= 2 * radius) continue;
        need = std::max(need, 2 * radius - away * (along(b) - along(a)));
      }
    return need;
  };
  // The least shift, from `s` on, at which everything stands clear.
  const auto clearFrom = [&](double s) {
    for (int step = 0; step < 100; ++step) {
      const double more = further(away * s);
      if (!(more > kOnEdge)) break;
      s += more;
    }
    return s;
  };
  const double first = clearFrom(0);
  if (!(first > kOnEdge)) return std::nullopt;
  // Beyond the shift that carries everything of beam 2 past everything of beam 1 (bolts, cleats, flanges) nothing can
  // meet again; short of it, a bolt may stand clear between the other beam's flanges and its cleats, and meet its
  // cleats or flange further on: each stretch that stands clear is named (the sample pair with the dialog's cleats
  // builds from 244 to 305 apart and from 384).
  double extent[2][2] = {{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
                         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}};
  const auto reach = [&](int beam, double t, double by) {
    extent[beam][0] = std::min(extent[beam][0], t - by);
    extent[beam][1] = std::max(extent[beam][1], t + by);
  };
  for (int beam = 0; beam < 2; ++beam) {
    for (const Point3& b : bolts[static_cast<std::size_t>(beam)]) reach(beam, along(b), rim);
    for (int k = 4 * beam; k < 4 * beam + 4; ++k) {
      if (!cleats[k]) continue;
      const CleatOnColumn& c = *cleats[k];
      for (const double side : {-1.0, 1.0})
        for (const double out : {0.0, c.leg}) {
          Point3 corner = c.heel;
          for (int i = 0; i < 3; ++i) corner[i] += side * c.half * c.along[i] + out * c.out[i];
          reach(beam, along(corner), 0);
        }
      for (const Plane4& f : faces[beam].flanges)
        if (const std::optional<double> t = crossing(f, c.heel)) reach(beam, *t, 0);
    }
  }
  const double past = away > 0 ? extent[0][1] - extent[1][0] : extent[1][1] - extent[0][0];
  const int decimals = common::DisplayDecimals();
  const double step = std::pow(10.0, -decimals), apart = std::fabs(BeamsApart);
  std::string stretches;
  double from = first;
  for (int stretch = 0; stretch < 20; ++stretch) {
    const double shown = common::ShownLowerBound(apart + from, decimals);
    if (!(further(away * (shown - apart)) > kOnEdge)) {
      double to = shown;
      while (to - apart < past && !(further(away * (to + step - apart)) > kOnEdge)) to += step;
      if (!(to - apart < past)) {
        stretches += (stretches.empty() ? "" : " and ") + std::string("from ") + vb::CStr(shown);
        break;
      }
      stretches += (stretches.empty() ? "" : ", ") + std::string("from ") + vb::CStr(shown) + " to " + vb::CStr(to);
      from = clearFrom(to + step - apart);
    } else {
      from = clearFrom(shown - apart + step);
    }
  }
  return std::string(kBCW2SiteConnection) + ": the beams meet the column " + common::MeasuredText(apart) +
         " apart along it, and each beam's column bolts, laid through its own cleats, would stand on the other "
         "beam's end or cleats or share the web's holes with its bolts: they stand clear " + stretches +
         " apart; choose " + WeldedColumnLegs();
}

std::optional<std::array<std::optional<clZELM_ConAngBCW2::CleatOnColumn>, 8>> clZELM_ConAngBCW2::cleatsOfBothBeams(
    const CleatParamReader& read) {
  const BCW2RoleSet& roles = gBCW2Roles.current;
  if (!roles.Column || !roles.FirstBeam || !roles.SecondBeam) return std::nullopt;
  try {
    return CleatsOnColumn(read);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::pair<double, double>> clZELM_ConAngBCW2::ColumnEdgeShiftBand(bool flangeGroups, bool along,
                                                                                double hole,
                                                                                const CleatParamReader& read) {
  const auto cleats = cleatsOfBothBeams(read);
  if (!cleats) return std::nullopt;
  // The shifts that suit both groups of the kind, which read the same edge.
  try {
    bool both = false;
    for (int g = flangeGroups ? 0 : 2, end = g + 2; g < end; ++g)
      both = both || listedCleats(kGroupChecks[g], columnGroupFields(g, read), *cleats).size() == 2;
    if (!both) return std::nullopt;
    return edgeShiftKeepingBolts(flangeGroups ? 0 : 2, along, hole / 2, *cleats, read);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<double> clZELM_ConAngBCW2::ColumnEdgeShiftOntoBothCleats(bool flangeGroups, bool along, double hole,
                                                                       const CleatParamReader& read) {
  const auto band = ColumnEdgeShiftBand(flangeGroups, along, hole, read);
  if (!band) return std::nullopt;
  const auto [least, most] = *band;
  // Nothing to move where the bolts already lie in both, or no shift lays them there.
  if (!(least <= most) || (least <= kOnEdge && most >= -kOnEdge)) return std::nullopt;
  return least > 0 ? least : most;
}

std::optional<clZELM_ConAngBCW2::RowBand> clZELM_ConAngBCW2::FlangeColumnRowBand(const CleatParamReader& read,
                                                                                 bool* roomless) {
  if (roomless) *roomless = false;
  const auto found = cleatsOfBothBeams(read);
  if (!found) return std::nullopt;
  const std::array<std::optional<CleatOnColumn>, 8>& cleats = *found;
  try {
    const double radius = columnHoleRadius([&] { return bcw2::readNumber(read(P(kColumnHoleDiameter))); });
    double least = -std::numeric_limits<double>::infinity(), most = std::numeric_limits<double>::infinity();
    double first = least, last = most, reach = radius;
    bool both = false;
    double edge = 0;
    for (int g = 0; g < 2; ++g) {
      const ColumnGroupCheck& check = kGroupChecks[g];
      const ColumnGroupFields f = columnGroupFields(g, read);
      const std::vector<int> listed = listedCleats(check, f, cleats);
      if (listed.empty()) continue;
      both = both || listed.size() == 2;
      edge = f.edgeAlong;
      // The first bolt, and where one more unit of the edge moves it.
      ColumnGroupFields moved = f;
      moved.edgeAlong += 1;
      const BoltLayout layout = LayColumnGroup(g, f);
      const Point3 at = layout.origin, next = LayColumnGroup(g, moved).origin;
      const Vector3 slot = slotOf(layout, f);
      for (int k : listed) {
        const OnLeg a = onLeg(*cleats[k], at), b = onLeg(*cleats[k], next);
        const OnLeg r = reachOn(*cleats[k], radius, slot, f.slotLength);
        narrow(a.out, b.out - a.out, cleats[k]->from, cleats[k]->leg, least, most);
        // Where the check takes the hole to lie wholly in the cleat: a folded leg's body opening wider than square
        // lets a hole reach back past where it starts, a rolled leg's root keeps it out.
        narrowOntoLeg(*cleats[k], a, b, r, first, last);
        reach = std::max(reach, r.out);
      }
    }
    // A band holds a row only where a figure the field shows lies on it, as the check's words take it: narrower than
    // a step between two figures, the rows would be laid off it (beam 1 sloped 30 degrees, the column hole 28: the
    // band lies between 80 and 81, and the rows laid at 81 broke 0.8 out of the level beam's L 120x10).
    const bool holds = first <= last && common::HoldsShownValue(edge + first, edge + last, uniPrec);
    if (roomless) *roomless = both && !holds;
    if (!both || !holds) return std::nullopt;
    return RowBand{edge + std::min(least, first - reach), edge + first, edge + last, reach};
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::string> clZELM_ConAngBCW2::FlangeCleatMakingRowRoom(int beam,
                                                                      const std::vector<std::string>& sections,
                                                                      const CleatParamReader& read) {
  // Only the column legs bolted have rows through both beams' cleats.
  const auto on = [&](int id) {
    try {
      return CleatFlagValueOn(read(P(id)));
    } catch (...) {
      return false;
    }
  };
  if (!on(1) && !on(3)) return std::nullopt;
  // Beam 2 sloped 33 degrees, beam 1's flange cleats an L 80x8 leave 71.27 .. 71.5, no figure the field shows: an
  // L 90x9 leaves 71.27 .. 81.5.
  bool roomless = false;
  if (FlangeColumnRowBand(read, &roomless) || !roomless) return std::nullopt;
  const CleatIds& ids = kCleatIds[beam == 1 ? 1 : 3];
  const ParamPtr& field = P(ids.section);
  if (!field) return std::nullopt;
  const std::string present = read(field).toString();
  if (!CleatRolled(present)) return std::nullopt;
  const bool exchanged = on(141);
  const auto legOf = [&](const CleatShape& s) { return exchanged ? s.height : s.width; };
  const double leg = legOf(CleatShapeOf(present));
  for (const std::string& section : sections) {
    if (!CleatRolled(section)) continue;
    const CleatShape shape = CleatShapeOf(section);
    if (!shape.built || !(legOf(shape) > leg)) continue;
    // The fields as they are, this cleat's section replaced.
    const CleatParamReader tried = [&](const ParamPtr& p) {
      return p == field ? com::Variant(section) : read(p);
    };
    try {
      if (!FlangeColumnRowBand(tried)) continue;
      const auto cleats = cleatsOfBothBeams(tried);
      if (!cleats || RefusedCleatsOnColumn(*cleats, tried)) continue;
    } catch (...) {
      continue;
    }
    return section;
  }
  return std::nullopt;
}

}  // namespace tarnovell
