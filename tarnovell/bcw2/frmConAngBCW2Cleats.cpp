// The eight cleat switches. One shared handler per kind (web: chkLeft1, flange: chkUp1) from a kind table: it takes
// the column-side leg of the kind from beam 1's cleats (beam 2's when only beam 2 has cleats of the kind), gives the
// two column lines of the kind the rest of that leg as their last edges, carries beam 1's box over to beam 2 while
// symmetric and brings the control state up to date. The other six forward to it. And the level of the web cleats'
// top column row, which follows the upper offset of the cleats the column group is laid on.
#include <string>

#include "common/dialog/FlagOnExit.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

struct CleatKind {
  const char* boxes1[2];     // beam 1's boxes (the shared handler's own first)
  const char* boxes2[2];     // their twins on beam 2
  const char* lists[2];      // the section list of beam 1's, beam 2's cleats
  const char* lengths[2];    // their cleat length (L1) parameters
  BCW2Size height, length;   // the column-side leg's height along the cleat and its length across
  int heightLine, lengthLine;  // the column lines laid along the height and across the length
};
const CleatKind kKinds[2] = {
    {{"chkLeft1", "chkRight1"}, {"chkLeft2", "chkRight2"}, {"cmbAngleSide1", "cmbAngleSide2"},
     {"CTtxtL1AngleSide1", "CTtxtL1AngleSide2"}, BCW2Size::H1W, BCW2Size::L1W, 10, 11},
    {{"chkUp1", "chkDown1"}, {"chkUp2", "chkDown2"}, {"cmbAngleTop1", "cmbAngleTop2"},
     {"CTtxtL1AngleTop1", "CTtxtL1AngleTop2"}, BCW2Size::H1F, BCW2Size::L1F, 8, 9},
};

}  // namespace

int32_t frmConAngBCW2::sectionTypeCode(const std::string& section) { return checked(Conn)->SectionTypeCode(section); }

void frmConAngBCW2::UpdateCleatCheckBoxes() { common::FlagOnExit<int16_t> guard(bInCheckChange, -1, 0); }

void frmConAngBCW2::cleatShared(int kind) {
  if (bInCheckChange != 0) return;
  const CleatKind& k = kKinds[kind];
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  auto box = [&](const char* name) { return rn.test_or(false, [&] { return ctl<forms::CheckBox>(name).Value().toBool(); }); };
  // Beam 2 gives the sizes only when it alone has cleats of the kind.
  auto sourceSide = [&] {
    return !box(k.boxes1[0]) && !box(k.boxes1[1]) && (box(k.boxes2[0]) || box(k.boxes2[1])) ? 1 : 0;
  };
  auto takeBeam1Boxes = [&] {
    for (const char* b : k.boxes1) rn([&] { checked(c.byName(std::string("CT") + b))->FromControl(true); });
  };
  auto numeric = [&](const char* name) {
    double v = 0;
    rn.get(v, [&] { return checked(c.byName(name))->NumericValue(); });
    return v;
  };
  if (rn.test([this] { return eventsOn(); })) {
    takeBeam1Boxes();
    int side = sourceSide();
    std::string section = ctl<forms::ComboBox>(k.lists[side]).Text();
    int32_t code = sectionTypeCode(section);
    double H = 0;
    if (common::IsRolledAngleCode(code))
      H = numeric(k.lengths[side]);
    else if (IsBentPlateCode(code))
      rn.get(H, [&] { return GetAngleSizeSum(section); });
    c.size(k.height) = H;
    FitBoltLine(k.heightLine, c.size(k.height), false);
    if (kind == 1) takeBeam1Boxes();
    side = sourceSide();
    section = ctl<forms::ComboBox>(k.lists[side]).Text();
    code = sectionTypeCode(section);
    double L = 0;
    if (common::IsRolledAngleCode(code)) {
      bAutoLength = rn.test([this] { return ctl<forms::CheckBox>("chkLeng").Value().toBool(); }) ? -1 : 0;
      rn.get(L, [&] { return GetAngleLegLength(section, bAutoLength != 0); });
    } else if (IsBentPlateCode(code)) {
      L = numeric(k.lengths[side]);
    }
    c.size(k.length) = L;
    FitBoltLine(k.lengthLine, c.size(k.length), false);
    if (kind == 0) {
      // With the recount held, the top row edge's handler only brings the level of the top row up to date.
      common::FlagOnExit<int16_t> hold(bRecountOn, 0, -1);
      rn([this] { txtRowEdgeT_Change(); });
    }
    {
      common::FlagOnExit<int16_t> guard(bInCheckChange, -1, 0);
      rn([&] { MirrorIfSymmetric(std::string("CT") + k.boxes1[0], std::string("CT") + k.boxes2[0]); });
    }
    if (bFromTwinCheck == 0) {
      UpdateCleatCheckBoxes();
      if (symmetricTicked()) {
        common::FlagOnExit<int16_t> guard(bInCheckChange, -1, 0);
        rn([&] { ctl<forms::CheckBox>(k.boxes2[0]).setValue(ctl<forms::CheckBox>(k.boxes1[0]).Value()); });
        rn([&] { checked(c.byName(std::string("CT") + k.boxes2[0]))->FromControl(true); });
      }
    }
  }
  rn([&] { updateCleatControls(kind); });
  rn([this] { UpdateCleatChoiceState(); });
}

void frmConAngBCW2::cleatForwardBeam1(int kind) {
  if (bInCheckChange != 0) return;
  const CleatKind& k = kKinds[kind];
  com::ResumeNext rn;
  {
    common::FlagOnExit<int16_t> forwarded(bFromTwinCheck, -1, 0);
    rn([&] { cleatShared(kind); });
  }
  if (rn.test([this] { return eventsOn(); })) {
    rn([&] { MirrorIfSymmetric(std::string("CT") + k.boxes1[1], std::string("CT") + k.boxes2[1]); });
    UpdateCleatCheckBoxes();
    if (symmetricTicked()) {
      common::FlagOnExit<int16_t> guard(bInCheckChange, -1, 0);
      rn([&] { ctl<forms::CheckBox>(k.boxes2[1]).setValue(ctl<forms::CheckBox>(k.boxes1[1]).Value()); });
      rn([&] { checked(checked(Conn)->byName(std::string("CT") + k.boxes2[1]))->FromControl(true); });
    }
  }
  rn([&] { updateCleatControls(kind); });
  rn([this] { UpdateCleatChoiceState(); });
}

void frmConAngBCW2::cleatForwardBeam2(int kind, int /*box*/) {
  if (bInCheckChange != 0) return;
  com::ResumeNext rn;
  if (rn.test([this] { return eventsOn(); })) UpdateCleatCheckBoxes();
  rn([&] { cleatShared(kind); });
  rn([&] { updateCleatControls(kind); });
  rn([this] { UpdateCleatChoiceState(); });
}

void frmConAngBCW2::legLinesFollow() {
  com::ResumeNext rn;
  if (bInCheckChange != 0 || !rn.test([this] { return eventsOn(); })) return;
  // As the opening keeps them: every line off the heels, then the flange column rows on their band (clear of a folded
  // cleat's bend, which the heel rule does not know), then the other column lines on both beams' cleats.
  rn([this] { holesClearOfHeels(); });
  rn([this] { keepFlangeColumnRowsOnBand(); });
  rn([this] { keepColumnLinesOnBothCleats(); });
}

void frmConAngBCW2::columnLevel() {
  // The level is not chased while a derived sum is being written.
  if (bInGapCheck != 0) return;
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  // The ticks as their boxes show them.
  const char* upper = clZELM_ConAngBCW2::WebCleatFieldsOf(c.ColumnRowsBeam(true)).upper;
  rn([&] { CheckGapFit(upper, clZELM_ConAngBCW2::kColumnRowEdge, clZELM_ConAngBCW2::kColumnRowLevel, true); });
}

}  // namespace tarnovell
