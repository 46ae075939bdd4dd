// The eight cleat switches. One shared handler per kind (web: chkLeft1, flange: chkUp1) from a kind table: it lays
// the two column lines of the kind over the extent every recount gives them (`layColumnLineExtent`), their last edges
// taking the rest, carries beam 1's box over to beam 2 while
// symmetric and brings the control state up to date. The other six forward to it. And the level of the web cleats'
// top column row, which follows the upper offset of the cleats the column group is laid on.
#include <string>

#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"

namespace tarnovell {

using com::checked;

namespace {

struct CleatKind {
  const char* boxes1[2];       // beam 1's boxes (the shared handler's own first)
  const char* boxes2[2];       // their twins on beam 2
  int heightLine, lengthLine;  // the column lines laid along the column-side leg's height and across its length
};
const CleatKind kKinds[2] = {
    {{"chkLeft1", "chkRight1"}, {"chkLeft2", "chkRight2"}, 10, 11},
    {{"chkUp1", "chkDown1"}, {"chkUp2", "chkDown2"}, 8, 9},
};

}  // namespace

int32_t frmConAngBCW2::sectionTypeCode(const std::string& section) { return checked(Conn)->SectionTypeCode(section); }

void frmConAngBCW2::UpdateCleatCheckBoxes() { common::FlagOnExit<int16_t> guard(bInCheckChange, -1, 0); }

void frmConAngBCW2::cleatShared(int kind) {
  if (bInCheckChange != 0) return;
  const CleatKind& k = kKinds[kind];
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  auto takeBeam1Boxes = [&] {
    for (const char* b : k.boxes1) rn([&] { checked(c.byName(std::string("CT") + b))->FromControl(true); });
  };
  if (rn.test([this] { return eventsOn(); })) {
    takeBeam1Boxes();
    // Both lines over the extent every other recount lays them on: the leg of the cleats the column group is laid
    // on, the shorter of both beams' where both have cleats of the kind.
    for (const int i : {k.heightLine, k.lengthLine}) {
      double extent = 0;
      rn.get(extent, [&] { return layColumnLineExtent(i); });
      FitBoltLine(i, extent, false);
    }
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
  rn([&] {
    CheckGapFit(upper, clZELM_ConAngBCW2::kColumnRowEdge, clZELM_ConAngBCW2::kColumnRowLevel, true);
  });
}

}  // namespace tarnovell
