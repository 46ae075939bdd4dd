// The web cleats' positions: the upper, centre and lower offsets of each beam kept consistent with the cleat length
// (upper + cleat + lower = the beam's clear height; centre = half the free height less the upper offset), the
// derived distances that follow an upper offset, and a bent plate's radius kept above its thickness.
#include <string>

#include "common/DrawingUnits.h"
#include "host/PvexDocument.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw2/bcw2_cleat_position.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

// The offset fields: their text box, cleat, the kind of change they are, the side-2 twin.
struct OffsetRow {
  const char* box;
  int cleat;
  int kind;
  const char* twin;
};
const OffsetRow kOffsets[6] = {
    {"txtUpOff1", 1, 5, "CTtxtUpOff2"},     {"txtCenterOff1", 1, 2, "CTtxtCenterOff2"},
    {"txtLowOff1", 1, 3, "CTtxtLowOff2"},   {"txtUpOff2", 2, 5, nullptr},
    {"txtCenterOff2", 2, 2, nullptr},       {"txtLowOff2", 2, 3, nullptr},
};

}  // namespace

void frmConAngBCW2::writeDerived(const std::string& name, double v) {
  auto p = checked(checked(Conn)->byName(name));
  // Metric to one decimal, inches unrounded at the drawing's precision; a value that already is the figure is left
  // alone, so a stored connection's exact figure survives the recount of its dialog's opening.
  if (!Conn->WriteDerivedLength(p, v, common::InchesMeasurement(uniMeasurement))) return;
  p->FromControl(false);
  p->Refresh();
}

void frmConAngBCW2::CheckGapFit(const std::string& a, const std::string& b, const std::string& c, bool add) {
  com::ResumeNext rn;
  auto& conn = *checked(Conn);
  for (const std::string* n : {&a, &b, &c}) rn([&] { checked(conn.byName(*n))->FromControl(true); });
  common::FlagOnExit<int16_t> guard(bInGapCheck, -1, 0);
  rn([&] {
    const double va = checked(conn.byName(a))->NumericValue(), vb = checked(conn.byName(b))->NumericValue();
    writeDerived(c, add ? va + vb : va - vb);
  });
}

void frmConAngBCW2::RecountCleatPosition(int cleat, int kind) {
  if (!eventsOn()) return;
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  rn.get(uniMeasurement, [] { return common::DrawingMeasurement(); });
  const bool imperial = common::InchesMeasurement(uniMeasurement);
  const std::string s = cleat == 1 ? "Side1" : cleat == 2 ? "Side2" : cleat == 3 ? "Top1" : "Top2";
  auto& list = ctl<forms::ComboBox>("cmbAngle" + s);
  int32_t code = 0;
  double thickness = 0;
  rn([&] {
    auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
    catalogue->SelectByName(list.Text());
    code = catalogue->SectionTypeCode();
    thickness = catalogue->Height() * catalogue->ScaleFactor();
  });
  const bool plate = IsBentPlateCode(code);
  // A bent plate's radius stays above its thickness (1 mm more).
  auto radiusRule = [&] {
    if (kind != 4 || !plate) return;
    double r = 0;
    if (cleat == 1)
      rn([&] { r = vb::Val(ctl<forms::TextBox>("txtRAngleSide1").Text()); });
    else
      rn.get(r, [&] { return checked(c.byName("CTtxtRAngle" + s))->NumericValue(); });
    if (r > thickness) return;
    rn([&] {
      auto p = checked(c.byName("CTtxtRAngle" + s));
      p->SetNumericValue(com::Variant(ProposedBendRadius(thickness, imperial)), c.uniPrec);
      p->FromControl(false);
    });
  };
  if (cleat >= 3) {
    if (kind == 4 && plate) rn([&] { checked(c.byName("CTtxtRAngle" + s))->FromControl(true); });
    radiusRule();
    return;
  }
  const clZELM_ConAngBCW2::WebCleatFields& f = clZELM_ConAngBCW2::WebCleatFieldsOf(cleat);
  double length = 0;
  rn.get(length, [&] { return c.CleatLength(list.Text(), c.byName(f.length)); });
  const double F = bcw2::freeHeight(cleat == 1 ? c.HieghtFirstBeam : c.HieghtSecondBeam, length);
  c.size(cleat == 1 ? BCW2Size::H1 : BCW2Size::H2) = F;
  auto value = [&](const std::string& name) {
    double v = 0;
    rn.get(v, [&] { return checked(c.byName(name))->NumericValue(); });
    return v;
  };
  switch (kind) {
    case 1:
    case 2: {
      const double centre = value(f.centre);
      rn([&] { writeDerived(f.upper, bcw2::upperOffset(F, centre)); });
      rn([&] { writeDerived(f.lower, bcw2::lowerOffset(F, centre)); });
      break;
    }
    // The centre offset is what the cleat is built by: the other offset follows it as written, as every command
    // that settles the cleat works it out (beam 1 sloped 20 degrees, its upper offset typed 60: the lower one,
    // written 139.3 from the free height, became 139.2 from the centre at Update).
    case 3: {
      rn([&] { writeDerived(f.centre, value(f.lower) - F / 2); });
      rn([&] { writeDerived(f.upper, bcw2::upperOffset(F, value(f.centre))); });
      break;
    }
    case 4:
      radiusRule();
      break;
    case 5: {
      const double upper = value(f.upper);
      rn([&] { writeDerived(f.centre, F / 2 - upper); });
      rn([&] { writeDerived(f.lower, bcw2::lowerOffset(F, value(f.centre))); });
      rn([&] { checked(c.byName(f.rowEdge))->FromControl(true); });
      rn([&] { writeDerived(f.rowUpper, upper + value(f.rowEdge)); });
      break;
    }
    default:
      break;
  }
}

void frmConAngBCW2::offsetChanged(int row) {
  const OffsetRow& r = kOffsets[row];
  if (ctl<forms::TextBox>(r.box).Text().empty()) return;
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  const std::string own = std::string("CT") + (r.box);
  if (bInCleatChange == 0) {
    {
      common::FlagOnExit<int16_t> guard(bInCleatChange, -1, 0);
      rn([&] { checked(c.byName(own))->FromControl(true); });
      rn([&] { RecountCleatPosition(r.cleat, r.kind); });
    }
    if (r.twin) rn([&] { MirrorNumberIfSymmetric(own, r.twin); });
  }
  if (r.kind == 5) upperOffsetFollowers(r.cleat);
  // The cleat moved along the column: the column lines through both beams' cleats follow it, as they follow its
  // length, once the level of the top row has followed (beam 1 sloped 10 degrees, its upper offset typed 60, left the
  // column rows 5.05 off beam 2's cleat).
  if (bInCleatChange == 0 && rn.test([this] { return eventsOn(); })) rn([this] { keepColumnLinesOnBothCleats(); });
}

void frmConAngBCW2::upperOffsetFollowers(int cleat) {
  if (!eventsOn()) return;
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  const clZELM_ConAngBCW2::WebCleatFields& f = clZELM_ConAngBCW2::WebCleatFieldsOf(cleat);
  if (bInGapCheck == 0) rn([&] { CheckGapFit(f.upper, f.rowEdge, f.rowUpper, true); });
  // Beam 2's offset places the column group only while it is the beam the column rows hang from.
  if (cleat == 2 && c.ColumnRowsBeam() != 2) return;
  if (bInGapCheck == 0)
    rn([&] {
      CheckGapFit(f.upper, clZELM_ConAngBCW2::kColumnRowEdge, clZELM_ConAngBCW2::kColumnRowLevel, true);
    });
}

void frmConAngBCW2::settleCleatPosition(int cleat) {
  if (!eventsOn() || ctl<forms::TextBox>(cleat == 1 ? "txtCenterOff1" : "txtCenterOff2").Text().empty()) return;
  com::ResumeNext rn;
  {
    common::FlagOnExit<int16_t> guard(bInCleatChange, -1, 0);
    const char* centre = clZELM_ConAngBCW2::WebCleatFieldsOf(cleat).centre;
    rn([&] { checked(checked(Conn)->byName(centre))->FromControl(true); });
    rn([&] { RecountCleatPosition(cleat, 2); });
  }
  // An upper offset the recount left as it was raised no handler: its followers are brought in line here.
  rn([&] { upperOffsetFollowers(cleat); });
}

}  // namespace tarnovell
