// The fields of the twelve bolt lines: one handler per role (first edge, last edge, spacing list, count), driven by
// the line's row; the upper distance of a beam's web rows and the level of the column's top row. Each edit runs the
// shared solver over the line, remembers the edge the user set last, keeps the derived distances in step and carries
// side 1 over to side 2 while symmetric (a column line's edges swap: side 2 is side 1's mirror image).
#include <string>
#include <vector>

#include "common/dialog/FlagOnExit.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

// What a line's edits move besides the line: the side-2 line a side-1 edit is carried onto (its first edge onto the
// twin's last for a column line), the column-side edge (1 first, 2 last) whose end distance follows with the beam's
// gap 3, the upper offset whose sum with the first edge is the upper distance of the web rows, and whether the count
// is taken before the solver runs (else after).
struct LineRoles {
  int twin;
  bool swapTwin;
  int endEdge;
  const char* gap;
  const char* end;
  const char* upperOffset;
  const char* upperDistance;
  bool countTakenFirst;
};
const LineRoles kRoles[frmConAngBCW2::kLineCount] = {
    {2, true, 2, "CTtxtGapFit31", "CTtxtEndBotSideWeb1", nullptr, nullptr, false},
    {3, false, 0, nullptr, nullptr, "CTtxtUpOff1", "CTtxtFlangeUpSideWeb1", false},
    {-1, false, 1, "CTtxtGapFit32", "CTtxtEndBotSideWeb2", nullptr, nullptr, false},
    {-1, false, 0, nullptr, nullptr, "CTtxtUpOff2", "CTtxtFlangeUpSideWeb2", false},
    {6, true, 2, "CTtxtGapFit31", "CTtxtEndBotSideFlange1", nullptr, nullptr, true},
    {7, false, 0, nullptr, nullptr, nullptr, nullptr, true},
    {-1, false, 1, "CTtxtGapFit32", "CTtxtEndBotSideFlange2", nullptr, nullptr, false},
    {-1, false, 0, nullptr, nullptr, nullptr, nullptr, false},
    {-1, false, 0, nullptr, nullptr, nullptr, nullptr, false},
    {-1, false, 0, nullptr, nullptr, nullptr, nullptr, false},
    {-1, false, 0, nullptr, nullptr, nullptr, nullptr, false},
    {-1, false, 0, nullptr, nullptr, nullptr, nullptr, false},
};
constexpr int kColumnRows = 10;  // the web cleats' column rows, whose top edge sets the level of the top row

}  // namespace

int frmConAngBCW2::lineSide(int i) { return columnLineOnBeam2(i) ? 1 : 0; }

common::BoltLine frmConAngBCW2::solverLine(int i, int side) {
  const LineRow& r = line(i);
  common::BoltLine l = boltLine(i);
  const std::string leg = side ? r.leg2 : r.leg;
  const char* section = side ? r.section2 : r.section;
  l.extent = [this, i, leg, section, across = r.across] {
    com::ResumeNext rn;
    // A column line lies on both beams' cleats of its kind: the extent every other recount lays it on.
    if (line(i).tick1) {
      double e = 0;
      rn.get(e, [&] { return layColumnLineExtent(i); });
      return e;
    }
    const std::string name = ctl<forms::ComboBox>(section).Text();
    const int32_t code = sectionTypeCode(name);
    double L = 0;
    if (common::IsRolledAngleCode(code)) {
      if (across)
        rn.get(L, [&] { return GetAngleLegLength(name, bAutoLength != 0); });
      else
        rn.get(L, [&] { return checked(checked(Conn)->byName(leg))->NumericValue(); });
    } else if (IsBentPlateCode(code)) {
      if (across)
        rn.get(L, [&] { return checked(checked(Conn)->byName(leg))->NumericValue(); });
      else
        rn.get(L, [&] { return GetAngleSizeSum(name); });
    }
    return L;
  };
  l.holdExtent = [this, leg] {
    com::ResumeNext rn;
    rn([&] { checked(checked(Conn)->byName(leg))->FromControl(true); });
  };
  l.edited = &lineEdited[static_cast<std::size_t>(i)];
  const bool imperial = imperialUnits();
  l.defaultGroup = [imperial](com::Variant& f, com::Variant& s, com::Variant& last, double length, int32_t count) {
    CalcDefaultBoltLine(f, s, last, length, count, imperial);
  };
  // The count follows the list before the edges are balanced.
  l.countBeforeEdges = true;
  // Each beam's web and flange lines have their cleats' hole, the column's lines the column set's.
  static constexpr const char* kHoles[] = {"CTtxtHoleDiamB1", "CTtxtHoleDiamB2", "CTtxtHoleDiamF1", "CTtxtHoleDiamF2"};
  const std::string hole = i < 8 ? kHoles[i / 2] : "cttxtHoleDiam";
  l.hole = [this, hole] {
    com::ResumeNext rn;
    double d = 0;
    rn.get(d, [&] {
      const auto p = checked(checked(Conn)->byName(hole));
      p->FromControl(true);
      return p->NumericValue();
    });
    return d;
  };
  return l;
}

void frmConAngBCW2::RecountBoltLine(int i, int side) {
  com::ResumeNext rn;
  rn([&] { common::recountLine(solverLine(i, side), bRecountOn, eventsOn(), bEdgeEdited != 0, uniPrecForm); });
}

namespace {

// The leg an angle offers a line across it: a beam line its first leg while "Long leg to column" is clear, a column
// line while it is ticked; a box that cannot be read counts as not ticked for a beam line and as ticked for a column
// line (the first leg either way).
int16_t legRule(frmConAngBCW2& d, int i) {
  com::ResumeNext rn;
  bool ticked = !!frmConAngBCW2::line(i).tick1;
  rn.get(ticked, [&] { return d.ctl<forms::CheckBox>("chkLeng").Value().toBool(); });
  const bool columnLine = frmConAngBCW2::line(i).tick1 != nullptr;
  return (columnLine ? ticked : !ticked) ? -1 : 0;
}

std::string countParameter(clZELM_ConAngBCW2& c, const char* box) {
  const std::string ct = std::string("CT") + box;
  return c.byName(ct) ? ct : std::string("ct") + box;
}

}  // namespace

void frmConAngBCW2::rememberTypedEdges() {
  for (int i = 0; i < kLineCount; ++i) {
    const LineRow& r = line(i);
    int16_t& memory = lineEdited[static_cast<std::size_t>(i)];
    common::rememberTypedEdge(ctl<forms::TextBox>(std::string(r.first).substr(2)), memory, 1);
    common::rememberTypedEdge(ctl<forms::TextBox>(std::string(r.last).substr(2)), memory, 2);
    // The upper distance of the web rows stands for their first edge.
    if (kRoles[i].upperDistance)
      common::rememberTypedEdge(ctl<forms::TextBox>(std::string(kRoles[i].upperDistance).substr(2)), memory, 1);
  }
  common::rememberTypedEdge(ctl<forms::TextBox>("txtColumnLeftUE"), lineEdited[kColumnRows], 1);
}

void frmConAngBCW2::edgeChanged(int i, bool first) {
  com::ResumeNext rn;
  const LineRow& r = line(i);
  const LineRoles& roles = kRoles[i];
  auto& c = *checked(Conn);
  const std::string own = first ? r.first : r.last;
  // A switch that cannot be read lets the handler go on.
  const bool events = rn.test([this] { return eventsOn(); });
  const bool upperRow = roles.upperOffset && first;
  const bool topColumnRow = i == kColumnRows && first;
  const bool endEdge = roles.endEdge == (first ? 1 : 2);
  // The upper row edges and the column's top row edge keep their derived step also with the events off.
  if (!events && !upperRow && !topColumnRow) return;
  if (events && bRecountOn != 0) {
    bLineAcross = r.across ? -1 : 0;
    bAutoLength = legRule(*this, i);
    {
      // The edge just changed is held while the line is recounted round it; whether it stays held after is the
      // edge memory's (the user's keys).
      int16_t& memory = lineEdited[static_cast<std::size_t>(i)];
      common::FlagOnExit<int16_t> held(memory, first ? 1 : 2, memory);
      common::FlagOnExit<int16_t> typed(bEdgeEdited, -1, 0);
      rn([&] { checked(c.byName(own))->FromControl(true); });
      const int side = lineSide(i);
      rn([&] { RecountBoltLine(i, side); });
      if (i == kColumnRows && !first) rn([this] { columnLevel(); });
    }
    if (roles.twin >= 0) {
      const LineRow& t = line(roles.twin);
      const char* target = (first != roles.swapTwin) ? t.first : t.last;
      rn([&] { MirrorNumberIfSymmetric(own, target); });
    }
  } else if (!endEdge && !upperRow && !topColumnRow) {
    return;
  }
  if (endEdge && bInGapCheck == 0) rn([&] { CheckGapFit(own, roles.gap, roles.end, false); });
  if (upperRow && bInGapCheck == 0) rn([&] { CheckGapFit(roles.upperOffset, own, roles.upperDistance, true); });
  if (topColumnRow) rn([this] { columnLevel(); });
}

void frmConAngBCW2::spacingChanged(int i) {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  const LineRow& r = line(i);
  auto& c = *checked(Conn);
  int16_t k = -1;
  rn([&] {
    auto list = checked(c.byName(r.list));
    list->FromControl(true);
    std::vector<double> d;
    list->ParseSpacingList(list->Value(), d, k);
  });
  // The count box shows the bolts of its list also while a recount writes.
  rn([&] { ctl<forms::TextBox>(r.count).setText(std::to_string(k + 2)); });
  if (bRecountOn == 0) return;
  bLineAcross = r.across ? -1 : 0;
  bAutoLength = legRule(*this, i);
  const int side = lineSide(i);
  rn([&] { RecountBoltLine(i, side); });
  if (kRoles[i].twin >= 0) rn([&] { MirrorIfSymmetric(r.list, line(kRoles[i].twin).list); });
}

void frmConAngBCW2::countChanged(int i) {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  const LineRow& r = line(i);
  const LineRoles& roles = kRoles[i];
  auto& c = *checked(Conn);
  bLineAcross = r.across ? -1 : 0;
  bAutoLength = legRule(*this, i);
  bRecountOn = -1;
  const std::string own = countParameter(c, r.count);
  if (roles.countTakenFirst) rn([&] { checked(c.byName(own))->FromControl(true); });
  // Mended: a column line's count bounds it by the cleat its edges and list lie on (beam 2's while beam 1 has no
  // cleat of the kind), not always beam 1's.
  const int side = lineSide(i);
  rn([&] { RecountBoltLine(i, side); });
  // Every line's count is taken into its parameter (not only the mirrored ones'): a count field shown again (a
  // field enabled again is) must show what the box showed, else its handler would lay the line out anew.
  if (!roles.countTakenFirst) rn([&] { checked(c.byName(own))->FromControl(true); });
  if (roles.twin >= 0) rn([&] { MirrorNumberIfSymmetric(own, countParameter(c, line(roles.twin).count)); });
}

void frmConAngBCW2::upperDistanceChanged(int beam) {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  if (bInGapCheck != 0) return;
  const clZELM_ConAngBCW2::WebCleatFields& f = clZELM_ConAngBCW2::WebCleatFieldsOf(beam + 1);
  rn([&] { checked(checked(Conn)->byName(f.rowEdge))->FromControl(true); });
  rn([&] { CheckGapFit(f.rowUpper, f.upper, f.rowEdge, false); });
}

void frmConAngBCW2::txtColumnLeftUE_Change() {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  rn([&] { checked(checked(Conn)->byName(clZELM_ConAngBCW2::kColumnRowLevel))->FromControl(true); });
  const int side = lineSide(kColumnRows);
  if (bInGapCheck != 0) return;
  rn([&] {
    CheckGapFit(clZELM_ConAngBCW2::kColumnRowLevel, clZELM_ConAngBCW2::WebCleatFieldsOf(side + 1).upper,
                clZELM_ConAngBCW2::kColumnRowEdge, false);
  });
}

}  // namespace tarnovell
