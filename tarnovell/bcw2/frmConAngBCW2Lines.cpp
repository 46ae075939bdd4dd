// The dialog's twelve bolt lines as rows of the shared bolt-line engine: the fit of a line to a leg just recounted,
// and the default split of a line whose spacing list is empty: one bolt centred, more bolts on quarter edges with one
// half-length spacing; in millimetres three whole numbers that add up to the length exactly, in inches unrounded.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/EventsOffScope.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/dialogs/CleatFieldRanges.h"

namespace tarnovell {

using com::checked;

namespace {

// clang-format off
const frmConAngBCW2::LineRow kLines[frmConAngBCW2::kLineCount] = {
    {"CTtxtLeftTopWeb1", "CTtxtCenterTopWeb1", "CTtxtRightTopWeb1", "txtNumColB1",
     "CTtxtL2AngleSide1", "cmbAngleSide1", true, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::L2W1, 0, 3, 2},
    {"CTtxtUpSideWeb1", "CTtxtCenterSideWeb1", "CTtxtBotSideWeb1", "txtNumRowsB1",
     "CTtxtL1AngleSide1", "cmbAngleSide1", false, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::HW1, 1, 1, 3},
    {"CTtxtLeftTopWeb2", "CTtxtCenterTopWeb2", "CTtxtRightTopWeb2", "txtNumColB2",
     "CTtxtL2AngleSide2", "cmbAngleSide2", true, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::L2W2, 0, 3, 2},
    {"CTtxtUpSideWeb2", "CTtxtCenterSideWeb2", "CTtxtBotSideWeb2", "txtNumRowsB2",
     "CTtxtL1AngleSide2", "cmbAngleSide2", false, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::HW2, 1, 1, 3},
    {"CTtxtLeftTopFlange1", "CTtxtCenterTopFlange1", "CTtxtRightTopFlange1", "txtNumColF1",
     "CTtxtL2AngleTop1", "cmbAngleTop1", true, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::L2F1, 0, 3, 2},
    {"CTtxtUpSideFlange1", "CTtxtCenterSideFlange1", "CTtxtBotSideFlange1", "txtNumRowsF1",
     "CTtxtL1AngleTop1", "cmbAngleTop1", false, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::HF1, 1, 1, 3},
    {"CTtxtLeftTopFlange2", "CTtxtCenterTopFlange2", "CTtxtRightTopFlange2", "txtNumColF2",
     "CTtxtL2AngleTop2", "cmbAngleTop2", true, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::L2F2, 0, 3, 2},
    {"CTtxtUpSideFlange2", "CTtxtCenterSideFlange2", "CTtxtBotSideFlange2", "txtNumRowsF2",
     "CTtxtL1AngleTop2", "cmbAngleTop2", false, nullptr, nullptr, nullptr, nullptr,
     BCW2Size::HF2, 1, 1, 3},
    // The column group: laid on beam 1's cleats of the kind, on beam 2's when beam 1 has none.
    {"cttxtColEdgeLU", "cttxtColEdgeMU", "cttxtColEdgeRU", "txtNumColU",
     "CTtxtL1AngleTop1", "cmbAngleTop1", false, "CTtxtL1AngleTop2", "cmbAngleTop2", "CTchkUp1", "CTchkDown1",
     BCW2Size::H1F, 1, 1, 3, "CTchkUp2", "CTchkDown2"},
    {"cttxtRowEdgeTU", "cttxtDistRowsU", "cttxtRowEdgeBU", "txtNumRowsU",
     "CTtxtL1AngleTop1", "cmbAngleTop1", true, "CTtxtL1AngleTop2", "cmbAngleTop2", "CTchkUp1", "CTchkDown1",
     BCW2Size::L1F, 2, 3, 1, "CTchkUp2", "CTchkDown2"},
    {"CTtxtRowEdgeT", "CTtxtDistRows", "CTtxtRowEdgeB", "txtNumRows",
     "CTtxtL1AngleSide1", "cmbAngleSide1", false, "CTtxtL1AngleSide2", "cmbAngleSide2", "CTchkLeft1", "CTchkRight1",
     BCW2Size::H1W, 1, 1, 3, "CTchkLeft2", "CTchkRight2"},
    {"CTtxtColEdgeL", "CTtxtDistColM", "CTtxtColEdgeR", "txtNumCol",
     "CTtxtL1AngleSide1", "cmbAngleSide1", true, "CTtxtL1AngleSide2", "cmbAngleSide2", "CTchkLeft1", "CTchkRight1",
     BCW2Size::L1W, 2, 3, 1, "CTchkLeft2", "CTchkRight2"},
};
// clang-format on

}  // namespace

const frmConAngBCW2::LineRow& frmConAngBCW2::line(int i) { return kLines[i]; }

common::BoltLine frmConAngBCW2::boltLine(int i) {
  const LineRow& r = kLines[i];
  auto& c = *checked(Conn);
  common::BoltLine l;
  l.count = &ctl<forms::TextBox>(r.count);
  l.first = checked(c.byName(r.first));
  l.list = checked(c.byName(r.list));
  l.last = checked(c.byName(r.last));
  return l;
}

double frmConAngBCW2::columnLineLeg(int i, bool beam2) {
  const LineRow& r = kLines[i];
  auto& c = *checked(Conn);
  com::ResumeNext rn;
  const std::string section = ctl<forms::ComboBox>(beam2 ? r.section2 : r.section).Text();
  const int32_t code = sectionTypeCode(section);
  const bool angle = common::IsRolledAngleCode(code), plate = common::IsBentPlateCode(code);
  double v = 0;
  if (!angle && !plate) return v;
  const char* l1 = beam2 ? r.leg2 : r.leg;
  if (r.role == 1) {
    if (angle)
      rn.get(v, [&] { return checked(c.byName(l1))->NumericValue(); });
    else
      rn.get(v, [&] { return GetAngleSizeSum(section); });
    return v;
  }
  if (plate) {
    rn.get(v, [&] { return checked(c.byName(l1))->NumericValue(); });
    return v;
  }
  // An angle's leg on the column: its second leg, its first where "Long leg to column" is ticked (a box that cannot
  // be read counts as clear).
  const bool longLeg = rn.test([&] { return ctl<forms::CheckBox>("chkLeng").Value().toBool(); });
  rn.get(v, [&] { return GetAngleLegLength(section, longLeg); });
  return v;
}

double frmConAngBCW2::columnLineExtent(int i, double own, bool ownBeam2) {
  const LineRow& r = kLines[i];
  if (!r.tick1 || !r.tick3) return own;
  // The other beam's cleats of the kind (a box that cannot be read counts as set).
  if (!checked(Conn)->EitherTicked(ownBeam2 ? r.tick1 : r.tick3, ownBeam2 ? r.tick2 : r.tick4, true)) return own;
  const double other = columnLineLeg(i, !ownBeam2);
  return other > 0 && other < own ? other : own;
}

bool frmConAngBCW2::columnLineOnBeam2(int i) {
  const LineRow& r = kLines[i];
  return r.tick1 && !checked(Conn)->EitherTicked(r.tick1, r.tick2, true);
}

double frmConAngBCW2::layColumnLineExtent(int i) {
  const LineRow& r = kLines[i];
  auto& c = *checked(Conn);
  const bool beam2 = columnLineOnBeam2(i);
  const double own = columnLineLeg(i, beam2);
  if (!(own > 0)) return 0;
  return c.size(r.size) = columnLineExtent(i, own, beam2);
}

void frmConAngBCW2::keepFlangeColumnRowsOnBand() {
  constexpr int kFlangeColumnRows = 9;
  auto& c = *checked(Conn);
  const std::optional<clZELM_ConAngBCW2::RowBand> band = c.FlangeColumnRowBand(dialogs::ShownParamValue);
  // The first edge takes the rest of the leg the rows are laid on, as the sections stand now.
  const double extent = layColumnLineExtent(kFlangeColumnRows);
  // Rows whose edges the user typed are theirs, for Apply and OK to judge.
  if (!band || linesTyped_[kFlangeColumnRows].typed()) return;
  com::ResumeNext rn;
  const common::BoltLine l = boltLine(kFlangeColumnRows);
  double heel = 0, rows = 0;
  int16_t k = -1;
  rn([&] {
    heel = l.last->NumericValue();
    rows = common::sumSpacingList(*l.list, k);
  });
  // Every hole wholly on the band, as the check of the column bolts takes it: its first row at `first` or beyond,
  // its last at `last` or short of it.
  constexpr double kHair = 1e-6;
  if (heel >= band->first - kHair && heel + rows <= band->last + kHair) return;
  // The default group over the band, one row where two would cut a hole across its ends or into a rolled leg's root
  // (where the hole's rim may start taken as an end set back from the band's: the row in the band's middle where that
  // holds); the line's last edge (from the heel) reaches the band's near end too, and its first edge takes the rest
  // of the leg.
  com::Variant far, spacing, near;
  const double hole = 2 * band->reach, to = band->last + band->reach;
  const double root = band->first - band->reach - band->from;
  const int16_t count =
      root > 0 ? common::CalcDefaultBoltsClearOfEnd(near, spacing, far, to - band->from, imperialUnits(), root, hole)
               : common::CalcDefaultBoltsClearOfEnd(far, spacing, near, to - band->from, imperialUnits(), 0, hole);
  // The spacing as the list shows it, at the connection's precision.
  const bool oneRow = spacing.toString().empty();
  const double spanned = oneRow ? 0.0 : vb::Round(spacing.toDouble(), c.uniPrec);
  // Within the band at the field's decimals where it holds a figure there: the middle of a narrow band rounds past it.
  double fromHeel = std::clamp(band->from + near.toDouble(), band->first, band->last - spanned);
  if (vb::Round(fromHeel, c.uniPrec) > band->last - spanned + kHair)
    fromHeel = common::ShownUpperBound(band->last - spanned, c.uniPrec);
  else if (vb::Round(fromHeel, c.uniPrec) < band->first - kHair)
    fromHeel = common::ShownLowerBound(band->first, c.uniPrec);
  // Written with the events off: each field takes its figure, no handler lays the line again meanwhile.
  const common::EventsOffScope quiet(EventSwitch, eventsOn());
  rn([&] {
    common::writeLength(*l.last, fromHeel, c.uniPrec);
    l.last->FromControl(false);
  });
  rn([&] {
    l.list->Text(oneRow ? com::Variant(std::string()) : com::Variant(vb::CStr(spanned)));
    l.list->FromControl(false);
  });
  rn([&] {
    common::writeLength(*l.first, extent - l.last->NumericValue() - spanned, c.uniPrec);
    l.first->FromControl(false);
  });
  rn([&] {
    l.count->setText(std::to_string(count));
    checked(c.byName("cttxtNumRowsU"))->FromControl(true);
  });
}

void frmConAngBCW2::widenFlangeCleatsForColumnRows(int kept) {
  auto& c = *checked(Conn);
  com::ResumeNext rn;
  for (const int beam : {2, 1}) {
    if (kept == beam + 2 || flangeSectionsUsers[static_cast<std::size_t>(beam - 1)]) continue;
    forms::ComboBox& list = ctl<forms::ComboBox>(beam == 1 ? "cmbAngleTop1" : "cmbAngleTop2");
    std::vector<std::string> sections;
    for (int32_t i = 0; i < list.ListCount(); ++i) sections.push_back(list.List(i));
    std::optional<std::string> wider;
    rn.get(wider, [&] { return c.FlangeCleatMakingRowRoom(beam, sections, dialogs::ShownParamValue); });
    if (!wider) continue;
    // Stored and shown as a chosen section is: its handler lays the cleat's lines and the column rows afresh.
    rn([&] {
      const std::shared_ptr<host::ZeLMParamValue> field =
          checked(c.byName(beam == 1 ? "CTcmbAngleTop1" : "CTcmbAngleTop2"));
      field->Text(com::Variant(*wider));
      field->FromControl(false);
      field->Refresh();
    });
    return;
  }
}

void frmConAngBCW2::keepColumnLinesOnBothCleats() {
  auto& c = *checked(Conn);
  struct ColumnLine {
    int line;
    bool flange, along;
    const char *first, *last;  // the edges moved the same way and the opposite way
  };
  constexpr ColumnLine kColumnLines[] = {{8, true, false, "cttxtColEdgeLU", "cttxtColEdgeRU"},
                                         {10, false, true, clZELM_ConAngBCW2::kColumnRowEdge, "CTtxtRowEdgeB"},
                                         {11, false, false, "CTtxtColEdgeL", "CTtxtColEdgeR"}};
  com::ResumeNext rn;
  double hole = 0;
  rn.get(hole, [&] { return checked(c.byName("cttxtHoleDiam"))->NumericValue(); });
  for (const ColumnLine& k : kColumnLines) {
    // A line whose edges the user typed is theirs, for Apply and OK to judge.
    if (linesTyped_[static_cast<std::size_t>(k.line)].typed()) continue;
    std::optional<double> shift = c.ColumnEdgeShiftOntoBothCleats(k.flange, k.along, hole, dialogs::ShownParamValue);
    // The shifts that lay every hole on both cleats, for the layout the line keeps.
    std::optional<std::pair<double, double>> within;
    if (shift) within = c.ColumnEdgeShiftBand(k.flange, k.along, hole, dialogs::ShownParamValue);
    // Rows along the column that no shift lays on both cleats (beam 1 sloped 30 degrees, its web cleat's upper offset
    // typed 60: two rows 60 apart want the edge at 71 on beam 2's cleat, beam 1's allows 57) keep their spacings and
    // drop rows from the far end until a shift lays the rest there.
    std::optional<std::string> fewer;
    int16_t kept = 0;
    const common::BoltLine l = boltLine(k.line);
    if (!shift && k.along) {
      const auto band = c.ColumnEdgeShiftBand(k.flange, k.along, hole, dialogs::ShownParamValue);
      std::vector<double> spacings;
      int16_t last = -1;
      if (band && !(band->first <= band->second)) rn([&] { l.list->ParseSpacingList(l.list->Value(), spacings, last); });
      for (std::size_t n = spacings.size(); n-- > 0 && !fewer;) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += (i ? " " : "") + vb::CStr(spacings[i]);
        const std::shared_ptr<host::ZeLMParamValue> list = l.list;
        const CleatParamReader tried = [&](const std::shared_ptr<host::ZeLMParamValue>& p) {
          return p == list ? com::Variant(text) : dialogs::ShownParamValue(p);
        };
        const auto held = c.ColumnEdgeShiftBand(k.flange, k.along, hole, tried);
        if (!held || !(held->first <= held->second)) continue;
        const double by = held->first > 0 ? held->first : held->second < 0 ? held->second : 0.0;
        fewer = text;
        kept = static_cast<int16_t>(n + 1);
        shift = by;
        within = held;
      }
    }
    if (!shift || !within) continue;
    // The edge at a figure its field shows within the band, the nearest to where the bolts stood: the shift rounded
    // on its own past the band's end where the edge was not a shown figure (an inch drawing's web cleats 100 apart:
    // 0.45 where 0.34 .. 0.44 hold). Where no shown figure lies in the band, the line stays for OK to refuse, naming it.
    double edge = 0;
    rn([&] { edge = checked(c.byName(k.first))->NumericValue(); });
    const double from = edge + within->first, to = edge + within->second;
    if (!common::HoldsShownValue(from, to, c.uniPrec)) continue;
    const double by =
        (*shift > 0 ? common::ShownLowerBound(from, c.uniPrec) : common::ShownUpperBound(to, c.uniPrec)) - edge;
    // What the line spans before the move: the edges with the spacings between.
    double spanned = 0;
    rn([&] {
      int16_t count = -1;
      spanned = l.first->NumericValue() + common::sumSpacingList(*l.list, count) + l.last->NumericValue();
    });
    // Written with the events off: no handler lays the line again meanwhile.
    const common::EventsOffScope quiet(EventSwitch, eventsOn());
    if (fewer) {
      rn([&] {
        l.list->Text(com::Variant(*fewer));
        l.list->FromControl(false);
      });
      rn([&] {
        l.count->setText(std::to_string(kept));
        checked(c.byName("CTtxtNumRows"))->FromControl(true);
      });
    }
    for (const auto& [name, sign] : {std::pair{k.first, 1.0}, {k.last, -1.0}}) {
      rn([&] {
        const std::shared_ptr<host::ZeLMParamValue> field = checked(c.byName(name));
        common::writeLength(*field, field->NumericValue() + sign * by, c.uniPrec);
        field->FromControl(false);
      });
    }
    // Rows dropped: the last edge takes what they spanned.
    if (fewer)
      rn([&] {
        int16_t count = -1;
        const double rest = spanned - l.first->NumericValue() - common::sumSpacingList(*l.list, count);
        common::writeLength(*l.last, rest, c.uniPrec);
        l.last->FromControl(false);
      });
    // The level of the top row is the upper offset and that edge, worked out again: the edge's own handler already
    // keeps it, and moving it by the shift as well counted the shift twice (the rows moved 19 down a web cleat typed
    // 200 long showed a level of 118 where the upper offset 50 and the edge 49 give 99, and Update built 99).
    if (k.along) rn([this] { columnLevel(); });
  }
}

void frmConAngBCW2::holesClearOfHeels(int cleat, const std::array<bool, kLineCount>* laid) {
  auto& c = *checked(Conn);
  struct LegColumns {
    int line;
    int cleat, twin;  // the cleats (1-4) whose legs the line crosses: beam 1's, and beam 2's for a column line
    int beam;         // the beam whose end stands past the heel (0, 1); -1 a column line
    bool nearFirst;   // the line is laid from its first edge (else from its last), the one at the heel
    const char* hole;
    const char* gap;
    const char* count;  // the count's parameter
    int mirror;         // beam 2's line that takes a beam-1 line's figures while "symmetric" is ticked; -1 none
    const char* radius = nullptr;  // a flange cleat's bend radius: a bent plate's line clears its bend
    const char* otherLeg = nullptr;  // and its leg on the column, which stands over this one where the fold is acute
  };
  // Each line's slot box (slottedHole's numbering; beam 2's lines take beam 1's while "symmetric" is ticked, as OK
  // judges them) and whether the line crosses its leg along the group's columns.
  struct LineSlot {
    int line, slot;
    bool alongColumns;
  };
  constexpr LineSlot kLineSlots[] = {{0, 0, true}, {4, 2, true}, {2, 1, true},
                                     {6, 3, true}, {9, 4, false}, {11, 5, true}};
  const bool symmetric = symmetricTicked();
  // Beam 1's columns are laid from their last edge, beam 2's from their first; the column rows through the flange
  // cleats from their last, the column columns through the web cleats from their first.
  constexpr LegColumns kColumns[] = {
      {0, 1, 0, 0, false, "CTtxtHoleDiamB1", "CTtxtGapFit31", "CTtxtNumColB1", 2},
      {4, 3, 0, 0, false, "CTtxtHoleDiamF1", "CTtxtGapFit31", "CTtxtNumColF1", 6, "txtRAngleTop1", "txtL1AngleTop1"},
      {2, 2, 0, 1, true, "CTtxtHoleDiamB2", "CTtxtGapFit32", "CTtxtNumColB2", -1},
      {6, 4, 0, 1, true, "CTtxtHoleDiamF2", "CTtxtGapFit32", "CTtxtNumColF2", -1, "txtRAngleTop2", "txtL1AngleTop2"},
      {9, 3, 4, -1, false, "cttxtHoleDiam", nullptr, "cttxtNumRowsU", -1},
      {11, 1, 2, -1, true, "cttxtHoleDiam", nullptr, "CTtxtNumCol", -1}};
  com::ResumeNext rn;
  // Where the legs a line crosses turn flat: a rolled angle's past its other leg and the root, the further of both
  // beams' cleats for a column line (those switched on; a tick that cannot be read counts as set).
  const auto flatOf = [&](const LegColumns& k) {
    const LineRow& r = line(k.line);
    double flat = 0;
    const auto legOf = [&](const char* section) {
      rn([&] { flat = std::max(flat, CleatShapeOf(ctl<forms::ComboBox>(section).Text()).flat); });
    };
    // A beam's flange cleats bent from plate fold to its slope: both share the line, flat beyond the sharper bend and
    // clear of the leg on the column where that fold is acute.
    if (k.radius) {
      rn([&] {
        const CleatShape bent = FoldedAt(CleatShapeOf(ctl<forms::ComboBox>(r.section).Text()),
                                         c.SharperFlangeFold(k.beam), vb::Val(ctl<forms::TextBox>(k.radius).Text()));
        flat = LegClearFromHeel(bent, vb::Val(ctl<forms::TextBox>(k.otherLeg).Text()));
      });
    } else if (!r.tick1) {
      legOf(r.section);
    } else {
      if (c.EitherTicked(r.tick1, r.tick2, true)) legOf(r.section);
      if (c.EitherTicked(r.tick3, r.tick4, true)) legOf(r.section2);
    }
    return flat;
  };
  for (const LegColumns& k : kColumns) {
    if (cleat != 0 && cleat != k.cleat && cleat != k.twin) continue;
    // Only the lines the dialog has just laid; as a new connection opens, every line but one whose edge the user
    // typed, which is theirs, for Apply and OK to judge.
    const std::size_t at = static_cast<std::size_t>(k.line);
    if (laid ? !(*laid)[at] : lineEdited[at] != 0 || linesTyped_[at].typed()) continue;
    // A rolled beam is fitted to its gap from the column's face, a plated one keeps the end it was drawn with
    // (`BeamEndAlongLeg`). Why: the sample pair's beam 1 given a gap of 30 kept its web column 25 from the heel,
    // through no beam.
    double gap = flatOf(k);
    if (k.beam >= 0)
      rn([&] { gap = std::max(gap, c.BeamEndAlongLeg(k.beam, k.radius != nullptr, c.byName(k.gap)->NumericValue())); });
    if (!(gap > 0)) continue;
    const common::BoltLine l = boltLine(k.line);
    const std::shared_ptr<host::ZeLMParamValue> nearEdge = k.nearFirst ? l.first : l.last;
    const std::shared_ptr<host::ZeLMParamValue> farEdge = k.nearFirst ? l.last : l.first;
    double hole = 0, nearValue = 0, farValue = 0, span = 0;
    int16_t last = -1;
    rn([&] {
      hole = checked(c.byName(k.hole))->NumericValue();
      for (const LineSlot& s : kLineSlots)
        if (s.line == k.line)
          hole = slottedHole(symmetric && (s.slot == 1 || s.slot == 3) ? s.slot - 1 : s.slot, hole, s.alongColumns)
                     .width();
      nearValue = nearEdge->NumericValue();
      farValue = farEdge->NumericValue();
      span = common::sumSpacingList(*l.list, last);
    });
    // The leg the line was laid over (its edges, rounded as shown, may sum to a hair less): the far edge is what the
    // near one and the spacings leave of it. A column line lies on the shorter of both beams' legs, which a count's
    // own solver, laying it over its own cleat's, may have left.
    const double extent = c.size(line(k.line).size) > 0 ? c.size(line(k.line).size) : nearValue + span + farValue;
    farValue = extent - nearValue - span;
    if (!(hole > 0) || common::HolesClearOfEnds(nearValue, farValue, gap, hole)) continue;
    const double fits = common::ShownLowerBound(gap + hole / 2, c.uniPrec);
    double nearAt = fits, farAt = extent - fits - span;
    std::string spacing;
    int16_t count = 0;  // the count kept
    if (!common::HolesClearOfEnds(nearAt, farAt, gap, hole)) {
      // The default group over the leg, one column fewer where its near hole would still reach the heel's side.
      com::Variant e1, d, e2;
      count = common::CalcDefaultBoltsClearOfEnd(e1, d, e2, extent, imperialUnits(), gap, hole);
      // The spacing as the list shows it, at the connection's precision; the far edge takes the rest.
      const double spanned = d.toString().empty() ? 0.0 : vb::Round(d.toDouble(), c.uniPrec);
      spacing = spanned > 0 ? vb::CStr(spanned) : std::string();
      nearAt = e1.toDouble();
      farAt = extent - nearAt - spanned;
      // Where no column's hole lies in the material the line stays, for Apply and OK to refuse.
      if (!common::HolesClearOfEnds(nearAt, farAt, gap, hole)) continue;
    }
    // The line as laid, and while "symmetric" is ticked beam 1's on beam 2 too, its mirror image (its edges swapped),
    // as an edit of beam 1's line reaches it: the switch's own copy later takes the edges but leaves the count and the
    // end distances to beam 2.
    const auto lay = [&](const LegColumns& row, const std::shared_ptr<host::ZeLMParamValue>& atHeel,
                         const std::shared_ptr<host::ZeLMParamValue>& atToe, const common::BoltLine& on) {
      {
        // Written with the events off: no handler lays the line again meanwhile.
        const common::EventsOffScope quiet(EventSwitch, eventsOn());
        rn([&] {
          common::writeLength(*atHeel, nearAt, c.uniPrec);
          atHeel->FromControl(false);
          common::writeLength(*atToe, farAt, c.uniPrec);
          atToe->FromControl(false);
        });
        if (count > 0) {
          rn([&] {
            on.list->Text(com::Variant(spacing));
            on.list->FromControl(false);
          });
          rn([&] {
            on.count->setText(std::to_string(count));
            checked(c.byName(row.count))->FromControl(true);
          });
        }
      }
      if (row.beam >= 0) rn([&] { endDistances(row.beam); });
    };
    lay(k, nearEdge, farEdge, l);
    for (const LegColumns& twin : kColumns)
      if (twin.line == k.mirror && symmetricTicked()) {
        const common::BoltLine t = boltLine(twin.line);
        lay(twin, t.first, t.last, t);
      }
  }
}

void frmConAngBCW2::FitBoltLineOnFlange(int i, int beam, double length, bool defaultSplit) {
  auto& c = *checked(Conn);
  const auto [from, to] = c.FlangeCleatOnFlange(beam, length);
  FitBoltLine(i, to - from, defaultSplit, true);
  if (!(from > 0)) return;
  com::ResumeNext rn;
  const common::BoltLine l = boltLine(i);
  double first = 0, span = 0;
  int16_t k = -1;
  rn([&] {
    first = l.first->NumericValue();
    span = common::sumSpacingList(*l.list, k);
  });
  // At the field's decimals, rounded onto the flange; the last edge takes the rest of the cleat.
  const double onFlange = common::ShownLowerBound(first + from, c.uniPrec);
  // Written with the events off: neither edge's handler lays the line again meanwhile.
  const common::EventsOffScope quiet(EventSwitch, eventsOn());
  rn([&] {
    common::writeLength(*l.first, onFlange, c.uniPrec);
    l.first->FromControl(false);
    common::writeLength(*l.last, length - onFlange - span, c.uniPrec);
    l.last->FromControl(false);
  });
}

bool frmConAngBCW2::imperialUnits() {
  bool imperial = true;  // a setting that cannot be compared counts as inches, as the precision does
  com::ResumeNext rn;
  rn.get(imperial, [this] { return common::InchesMeasurement(uniMeasurement); });
  return imperial;
}

void frmConAngBCW2::FitBoltLine(int i, double length, bool defaultSplit, bool newLength) {
  com::ResumeNext rn;
  common::BoltLine l = boltLine(i);
  const std::size_t at = static_cast<std::size_t>(i);
  // On a new length the edges follow by what the user typed (the line's edge memory): an edge typed is kept, edges
  // the dialog proposed are centred again. Why: the web rows proposed 30 / 60 / 30 for a 120 cleat kept their first
  // edge on the cleat typed 80, the last went to -10, and OK refused two rows that fit 10 / 60 / 10.
  if (newLength) l.edited = &lineEdited[at];
  // A proposed group whose spacings, kept and centred, would cut a hole across an end of the new length is proposed
  // again for it; a line the user typed into stays theirs, for Apply and OK to judge.
  if (newLength && !defaultSplit && lineEdited[at] == 0 && !linesTyped_[at].typed()) {
    double hole = 0;
    rn.get(hole, [&] { return solverLine(i, lineSide(i)).hole(); });
    rn.get(defaultSplit, [&] { return hole > 0 && common::groupOutgrowsExtent(l, length, 0, hole); });
  }
  rn([&] { common::fitToExtent(l, length, defaultSplit, checked(Conn)->uniPrec, imperialUnits()); });
}

double frmConAngBCW2::GetAngleSizeSum(const std::string& section) {
  if (section.empty()) return 0;
  double y = 0, py = 0, z = 0, pz = 0, extra = 0;
  checked(checked(Conn)->struct_)->SectionDimensionsByName(section, y, py, z, pz, extra);
  return y + py;
}

void frmConAngBCW2::CalcDefaultBoltLine(com::Variant& first, com::Variant& spacing, com::Variant& last, double length,
                                        int32_t count, bool imperial) {
  if (imperial) {
    if (count <= 1) {
      first = com::Variant(length * 0.5);
      spacing = com::Variant(std::string());
      last = com::Variant(length - length * 0.5);
    } else {
      first = com::Variant(length * 0.25);
      spacing = com::Variant(length * 0.5);
      last = com::Variant(length - length * 0.25 - length * 0.5);
    }
    return;
  }
  const double L = vb::Round(length, 0);
  double f = 0, s = 0, l = 0;
  if (count <= 1) {
    f = vb::Round(L * 0.5, 0);
    l = vb::Round(L * 0.5, 0);
  } else {
    f = vb::Round(L * 0.25, 0);
    s = vb::Round(L * 0.5, 0);
    l = vb::Round(L * 0.25, 0);
  }
  // The last edge alone takes the correction that makes the three add up to the length.
  if (f + s + l > L)
    l -= 1;
  else if (f + s + l < L)
    l += 1;
  first = com::Variant(static_cast<int32_t>(f));
  spacing = count <= 1 ? com::Variant(std::string()) : com::Variant(static_cast<int32_t>(s));
  last = com::Variant(static_cast<int32_t>(l));
}

}  // namespace tarnovell
