// The cleat-leg recount and the fields that start it: a new section or leg of a cleat gives its legs and heights
// anew, writes them as the derived sizes of the connection and refits the bolt lines that lie on them (the lines are
// rows of the bolt-line table, whose recount columns say what each lies on and which change refits it); the section,
// leg, radius and weld-type fields around it; and "Long leg to column".
#include <array>
#include <cmath>
#include <string>

#include "common/DrawingUnits.h"
#include "common/dialog/FlagOnExit.h"
#include "common/geometry/section_codes.h"
#include "host/PvexDocument.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

// One cleat kind: its section list and leg fields, the four lines on its legs (beam-side leg, height on the beam,
// height on the column, column-side leg), the free height it leaves on its beam, the channel test of a flange
// cleat's beam-side line, beam 1's boxes of the kind that keep the column lines (beam 2's cleats), its side-1 twin.
struct CleatRow {
  const char* suffix;  // Side1, Side2, Top1, Top2
  int lines[4];
  BCW2Size freeHeight;  // None for the flange cleats
  int channelBeam;      // 0 none, 1 or 2: the beam whose channel section puts one bolt in the middle
  const char* guard1;   // beam 1's boxes of the kind (beam 2's cleats only)
  const char* guard2;
  const char* twin;     // the side-2 list / fields a side-1 edit is carried onto ("Side2", "Top2"), or null
};
const CleatRow kCleats[4] = {
    {"Side1", {0, 1, 10, 11}, BCW2Size::H1, 0, nullptr, nullptr, "Side2"},
    {"Side2", {2, 3, 10, 11}, BCW2Size::H2, 0, "CTchkLeft1", "CTchkRight1", nullptr},
    {"Top1", {4, 5, 8, 9}, BCW2Size::None, 1, nullptr, nullptr, "Top2"},
    {"Top2", {6, 7, 8, 9}, BCW2Size::None, 2, "CTchkUp1", "CTchkDown1", nullptr},
};

int16_t& flagOf(clZELM_ConAngBCW2& c, int cleat) {
  return cleat == 1 ? c.flgSide1 : cleat == 2 ? c.flgSide2 : cleat == 3 ? c.flgUp1 : c.flgUp2;
}

// Mended: a beam whose section cannot be read is no channel (the line keeps its ordinary fit).
bool channelBeam(int beam) {
  com::ResumeNext rn;
  int32_t code = 0;
  rn.get(code, [&] {
    const BCW2RoleSet& r = gBCW2Roles.current;
    return static_cast<int32_t>(checked(beam == 1 ? r.FirstBeam : r.SecondBeam)->SectionTypeCode());
  });
  return code == 37 || code == 38 || code == 42;
}

}  // namespace

void frmConAngBCW2::RecountCleatLegs(int cleat, int changeKind, bool defaultSplit, int16_t angleFlag) {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  rn.get(uniMeasurement, [] { return common::DrawingMeasurement(); });
  common::FlagOnExit<int16_t> recounting(bRecountOn, 0, -1);
  if (cleat < 1 || cleat > 4) return;
  const CleatRow& k = kCleats[cleat - 1];
  auto& c = *checked(Conn);
  const std::string s = k.suffix;
  const std::string section = ctl<forms::ComboBox>("cmbAngle" + s).Text();
  const int32_t code = sectionTypeCode(section);
  const bool angle = common::IsRolledAngleCode(code), plate = IsBentPlateCode(code);
  auto numeric = [&](const std::string& name) {
    double v = 0;
    rn.get(v, [&] { return checked(c.byName(name))->NumericValue(); });
    return v;
  };
  // A leg choice that cannot be read counts as swapped.
  const bool swap = rn.test([&] { return ctl<forms::CheckBox>("chkLeng").Value().toBool(); }) && angleFlag == -1;
  auto leg = [&](bool firstLeg) {
    bAutoLength = firstLeg ? -1 : 0;
    double v = 0;
    rn.get(v, [&] { return GetAngleLegLength(section, bAutoLength != 0); });
    return v;
  };
  auto height = [&] {
    double v = 0;
    if (angle)
      v = numeric("CTtxtL1Angle" + s);
    else if (plate)
      rn.get(v, [&] { return GetAngleSizeSum(section); });
    return v;
  };
  if (k.freeHeight != BCW2Size::None)
    c.size(k.freeHeight) = (cleat == 1 ? c.HieghtFirstBeam : c.HieghtSecondBeam) - height();

  bool beam1Has = false;
  std::array<bool, kLineCount> laid{};
  for (int n = 0; n < 4; ++n) {
    // Beam 2's cleats reach the column lines while beam 1 has no cleat of the kind, or where theirs is the shorter
    // (the group passes through both); a box value that cannot be read counts as beam 1 having it (the lines keep
    // what beam 1's cleats gave them).
    if (n == 2 && k.guard1) {
      beam1Has = c.EitherTicked(k.guard1, k.guard2, true);
    }
    const LineRow& ln = line(k.lines[n]);
    double L = 0;
    bool governed = true;
    if (angle || plate) {
      switch (ln.role) {
        case 0:
          L = angle ? leg(!swap) : numeric("CTtxtL2Angle" + s);
          break;
        case 1:
          L = height();
          break;
        default:
          L = angle ? leg(swap) : numeric("CTtxtL1Angle" + s);
          break;
      }
      governed = (angle ? ln.governAngle : ln.governPlate) == changeKind;
      if (n >= 2) {
        // Laid over the extent every other recount lays it on (the shorter of both beams' cleats of the kind);
        // beam 2's cleat lays it anew only where that moves the extent beam 1's left (its own the shorter now, or no
        // longer).
        const double before = c.size(ln.size);
        const double extent = layColumnLineExtent(k.lines[n]);
        if (beam1Has) {
          if (std::fabs(before - extent) < 1e-9) continue;
          governed = true;
        }
        L = extent;
      }
    } else if (beam1Has && n >= 2) {
      continue;
    }
    if (n == 0) {
      if (angle || plate)
        for (const std::string& name : {"txtRAngle" + s, "lblRAngle" + s, "txtL2Angle" + s, "lblL2Angle" + s})
          rn([&] { checked(findControl(name))->setVisible(plate); });
    }
    c.size(ln.size) = L;
    if (!governed) continue;
    laid[static_cast<std::size_t>(k.lines[n])] = true;
    if (n == 0 && k.channelBeam != 0 && channelBeam(k.channelBeam)) {
      // One bolt in the middle of the leg of a channel's flange cleat.
      auto write = [&](const char* name, const com::Variant& v) {
        rn([&] {
          auto p = checked(c.byName(name));
          if (v.isString())
            p->Text(v);
          else
            p->SetNumericValue(v, c.uniPrec);
          p->FromControl(false);
          p->Refresh();
        });
      };
      if (defaultSplit) {
        write(ln.first, com::Variant(L * 0.5));
        write(ln.list, com::Variant(std::string()));
      }
      write(ln.last, com::Variant(k.channelBeam == 1 ? L - L * 0.5 : L - numeric(ln.first)));
      continue;
    }
    // A flange cleat's rows along it pass its beam's flange too.
    if (n == 1 && cleat >= 3)
      FitBoltLineOnFlange(k.lines[n], cleat - 2, L, defaultSplit);
    else
      FitBoltLine(k.lines[n], L, defaultSplit, true);
  }
  // The lines across the legs stand off the heel, past a rolled angle's root and a beam's end.
  holesClearOfHeels(cleat, &laid);
  // The column rows through the flange cleats pass through both beams' cleats, whose heels need not stand level.
  if (cleat >= 3) keepFlangeColumnRowsOnBand();
  keepColumnLinesOnBothCleats();
}

void frmConAngBCW2::sectionChanged(int cleat) {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  const CleatRow& k = kCleats[cleat - 1];
  auto& c = *checked(Conn);
  const std::string s = k.suffix;
  auto& list = ctl<forms::ComboBox>("cmbAngle" + s);
  const int32_t code = sectionTypeCode(list.Text());
  if (list.Text().empty() || bInCleatChange != 0) return;
  const std::string own = "CTcmbAngle" + s;
  {
    common::FlagOnExit<int16_t> guard(bInCleatChange, -1, 0);
    const bool angle = common::IsRolledAngleCode(code), plate = IsBentPlateCode(code);
    int16_t& flag = flagOf(c, cleat);
    if (angle) {
      flag = -1;
      rn([&] { ctl<forms::CheckBox>("chkLeng").setEnabled(true); });
    } else if (plate) {
      flag = 0;
      if (c.flgSide1 != -1 && c.flgSide2 != -1 && c.flgUp1 != -1 && c.flgUp2 != -1)
        rn([&] { ctl<forms::CheckBox>("chkLeng").setEnabled(false); });
    }
    // Beam 2's lists take their value before their recount, beam 1's after as well. Beam 1's take it before too: a
    // count the recount's default split changes answers through the symmetry switch, whose refresh would show the
    // parameter's old section in the list (an L 50x5's one column laid two again, a BFL 8x90 chosen shown as the
    // L 50x5 it replaced).
    rn([&] { checked(c.byName(own))->FromControl(true); });
    rn([&] { RecountCleatLegs(cleat, 3, true, flag); });
    if (cleat == 1 || cleat == 3) {
      rn([&] { RecountCleatLegs(cleat, 1, true, flag); });
      if (plate) rn([&] { RecountCleatLegs(cleat, 2, true, flag); });
    } else if (angle) {
      rn([&] { RecountCleatLegs(cleat, 1, true, flag); });
    } else if (plate) {
      rn([&] { RecountCleatLegs(cleat, 2, true, flag); });
    }
    if (cleat >= 3)
      rn([&] { RecountCleatPosition(cleat, 4); });
    else if (angle || plate)
      rn([&] { RecountCleatPosition(cleat, plate ? 4 : 2); });
  }
  if ((cleat == 1 || cleat == 3) && rn.test([this] { return eventsOn(); }))
    rn([&] { checked(c.byName(own))->FromControl(true); });
  if (k.twin) rn([&] { MirrorIfSymmetric(own, std::string("CTcmbAngle") + k.twin); });
  // A flange cleat's new section may leave the column rows no room on the band both beams' flange cleats cover.
  if (cleat >= 3) rn([&] { widenFlangeCleatsForColumnRows(cleat); });
}

void frmConAngBCW2::legChanged(int cleat, int changeKind) {
  const CleatRow& k = kCleats[cleat - 1];
  const std::string own = std::string(changeKind == 1 ? "CTtxtL1Angle" : "CTtxtL2Angle") + k.suffix;
  if (ctl<forms::TextBox>(own.substr(2)).Text().empty() || bInCleatChange != 0) return;
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  {
    common::FlagOnExit<int16_t> guard(bInCleatChange, -1, 0);
    rn([&] { checked(c.byName(own))->FromControl(true); });
    const int16_t flag = flagOf(c, cleat);
    rn([&] { RecountCleatLegs(cleat, changeKind, false, flag); });
    if (changeKind == 1 && cleat <= 2) {
      rn([&] { RecountCleatPosition(cleat, 1); });
      // The cleat moved along the column: the column lines through both beams' cleats follow it.
      rn([&] { keepColumnLinesOnBothCleats(); });
    }
  }
  if (k.twin)
    rn([&] { MirrorNumberIfSymmetric(own, std::string(changeKind == 1 ? "CTtxtL1Angle" : "CTtxtL2Angle") + k.twin); });
  // A bent flange cleat's leg stands over the other where its fold is acute, the further the longer it is: the lines
  // across the other leg follow it, the column rows with the level beam's cleats that hold them.
  if (cleat >= 3 && rn.test([this] { return eventsOn(); }) &&
      IsBentPlateCode(sectionTypeCode(ctl<forms::ComboBox>(std::string("cmbAngle") + k.suffix).Text()))) {
    rn([&] { holesClearOfHeels(cleat); });
    rn([&] { widenFlangeCleatsForColumnRows(); });
    rn([&] { keepFlangeColumnRowsOnBand(); });
  }
}

void frmConAngBCW2::radiusChanged(int cleat) {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  const CleatRow& k = kCleats[cleat - 1];
  auto& c = *checked(Conn);
  const std::string s = k.suffix;
  const std::string own = "CTtxtRAngle" + s;
  auto p = c.byName(own);
  if (cleat >= 3) rn([&] { checked(p)->FromControl(true); });
  int32_t code = 0;
  double t = 0;
  rn([&] {
    auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
    catalogue->SelectByName(ctl<forms::ComboBox>("cmbAngle" + s).Text());
    code = catalogue->SectionTypeCode();
    t = catalogue->Height() * catalogue->ScaleFactor();
  });
  double bound = 0;
  if (IsBentPlateCode(code)) {
    double r = 0;
    if (cleat == 1)
      rn([&] { r = vb::Val(ctl<forms::TextBox>("txtRAngleSide1").Text()); });
    else
      rn.get(r, [&] { return checked(p)->NumericValue(); });
    if (r <= t) bound = ProposedBendRadius(t, imperialUnits());
  }
  rn([&] { checked(p)->LowerBound(com::Variant(bound), -1, -1); });
  rn([&] { checked(p)->FromControl(true); });
  if (ctl<forms::TextBox>("txtRAngle" + s).Enabled()) rn([&] { checked(p)->Refresh(); });
  if (k.twin) rn([&] { MirrorNumberIfSymmetric(own, std::string("CTtxtRAngle") + k.twin); });
  // A bent flange cleat's bend follows its radius: the lines across its legs stand past it.
  if (cleat >= 3 && IsBentPlateCode(code)) {
    rn([&] { holesClearOfHeels(cleat); });
    rn([&] { widenFlangeCleatsForColumnRows(); });
    rn([&] { keepFlangeColumnRowsOnBand(); });
  }
}

void frmConAngBCW2::weldTypeChanged(const std::string& list) {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  const std::string own = "CT" + list;
  rn([&] { checked(checked(Conn)->byName(own))->FromControl(true); });
  std::string twin = own;
  twin.back() = '2';
  rn([&] { MirrorIfSymmetric(own, twin); });
}

void frmConAngBCW2::chkLeng_Click() {
  com::ResumeNext rn;
  if (!rn.test([this] { return eventsOn(); })) return;
  auto& c = *checked(Conn);
  for (int cleat = 1; cleat <= 4; ++cleat)
    if (flagOf(c, cleat) == -1) rn([&] { sectionChanged(cleat); });
}

}  // namespace tarnovell
