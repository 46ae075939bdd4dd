// The dialog's own buttons (Match properties, the three bolt Settings), the two cleat-section lists and the section
// handlers.
#include <cmath>
#include <utility>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/column_cleat/ColumnCleatDialog.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/dialogs/DialogButtons.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/dialog_lists.h"
#include "tarnovell/geometry/profile_families.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;
using com::Variant;

void frmConAngBCF::btnMatchProp_Click() {
  dialogs::MatchPropertiesAndBack(
      *this, [this](bool on) { if (EventSwitch) EventSwitch->EventsEnabled(on); }, [this] { rebindBoltCombos(); },
      [this] { showAgain(); });
}

// After Match properties the bolt combos of the site option taken over are bound again, numbered by the bolt groups
// the connection makes: the web cleats' beam bolts first, then the column bolts (one group per cleat), then the
// flange cleats' beam bolts; a set that makes no group gets 0. The connection is the one being edited (0 for a new
// one): the module's selection may still name an earlier Modify's.
void frmConAngBCF::rebindBoltCombos() {
  auto& c = *checked(Conn);
  // What the dialog shows: the connection taken over, or the user's own choices after Escape.
  auto on = [](const ParamPtr& p) {
    checked(p)->ControlEdited(true);
    return p->Value().toBool();
  };
  const int n = on(c.ctLeftAng) + on(c.ctRightAng) + on(c.ctUpAng) + on(c.ctLowAng);
  const bool web = on(c.ctLeftAng) || on(c.ctRightAng);
  const bool flange = on(c.ctUpAng) || on(c.ctLowAng);
  auto bindW = [&](int32_t group) {
    int32_t connId = c.idc;
    checked(c.BoltW)->BindCombos(cboBoltDiamW, cboGradeW, c.ctBoltDataW->Value().toString(), StructServ, connId,
                                 group, Variant(int16_t{6}));
  };
  auto bindC = [&](int32_t group) {
    int32_t connId = c.idc;
    checked(c.BoltC)->BindCombos(cboBoltDiamC, cboGradeC, c.ctBoltDataFAng->Value().toString(), StructServ, connId,
                                 group, BoltComboCodes({4, 5, 7, 9}));
  };
  auto bindF = [&](int32_t group) {
    int32_t connId = c.idc;
    checked(c.BoltF)->BindCombos(cboBoltDiamF, cboGradeF, c.ctBoltDataF->Value().toString(), StructServ, connId,
                                 group, BoltComboCodes({8, 10}));
  };
  const int first = web ? 1 : 0;
  if (on(c.ctBolted)) {
    bindW(first);
    bindC(n + first);
    bindF(flange ? n + first + 1 : 0);
  } else if (on(c.ctWeldCol)) {
    bindW(first);
    bindF(first + 1);
  } else if (on(c.ctWeldBeam)) {
    bindW(0);
    bindF(0);
    bindC(1);
  } else if (on(c.ctWeldBoth)) {
    bindW(0);
    bindF(0);
    bindC(0);
  }
}

void frmConAngBCF::btnSettingsW_Click() { boltSettings(Conn->BoltW); }
void frmConAngBCF::btnSettingsF_Click() { boltSettings(Conn->BoltF); }
void frmConAngBCF::btnSettingsC_Click() { boltSettings(Conn->BoltC); }

// The flange cleats' list is tested first; each list has its own filter and its own error (13 when only flats are
// allowed, 12 otherwise).
int16_t frmConAngBCF::SecUpdate(const std::string& strPrevVal2, const std::string& strPrevVal3) {
  common::FlagOnExit<bool> busy(SecUpdateNow, true, false);
  auto& c = *checked(Conn);
  const bool listed = RefillCleatSectionLists(
      {{cboLowAng, c.DisableUpProfile == 0, strPrevVal3, int16_t(c.DisableUpProfile != 0 ? 13 : 12)},
       {cboFlAng, c.DisableOldVersion == 0, strPrevVal2, int16_t(c.DisableOldVersion != 0 ? 13 : 12)}},
      SectionListsReady, true);
  if (!listed) return 1;
  common::frmErrors::instance()->CheckError(shared_from_this());
  return 0;
}

// One section handler for both cleat kinds: what differs is a row of this description.
namespace {
struct BcfCleatKind {
  forms::ComboBox* combo;
  int16_t clZELM_ConAngBCF::*flag;       // False for a plate, True for an angle
  int16_t clZELM_ConAngBCF::*otherFlag;  // keeps "Long leg to column" enabled for a plate
  const char* shown[4];
  int16_t clZELM_ConAngBCF::*plateFlag;
  std::shared_ptr<host::ZeLMParamValue> clZELM_ConAngBCF::*radius;
  const char* radiusBox;
};
}  // namespace

void frmConAngBCF::cboFlAng_Change() { sectionChanged(false); }
void frmConAngBCF::cboLowAng_Change() { sectionChanged(true); }

void frmConAngBCF::cboUpAng_change() {
  com::ResumeNext rn;
  rn([this] {
    host::Point3 lower{}, upper{};
    checked(Conn->struct_)->SectionBoundsByName(cboUpAng->Text(), lower, upper);
    WidUpAng = upper[1] + std::abs(lower[1]);
  });
}

void frmConAngBCF::sectionChanged(bool flange) {
  if (!Conn) return;
  auto& c = *Conn;
  const BcfCleatKind kind =
      flange ? BcfCleatKind{cboLowAng, &clZELM_ConAngBCF::flgUp, &clZELM_ConAngBCF::flgSide,
                            {"txtLen2BotAng", "txtRBotAng", "Label31", "Label32"}, &clZELM_ConAngBCF::UpPlate,
                            &clZELM_ConAngBCF::cttxtRBotAng, "txtRBotAng"}
             : BcfCleatKind{cboFlAng, &clZELM_ConAngBCF::flgSide, &clZELM_ConAngBCF::flgUp,
                            {"txtLen2FlAng", "txtRFlAng", "Label29", "Label30"}, &clZELM_ConAngBCF::LeftPlate,
                            &clZELM_ConAngBCF::cttxtRFlAng, "txtRFlAng"};
  const std::string name = kind.combo->Text();
  if (name.empty()) return;
  auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
  catalogue->SelectByName(name);
  const int16_t code = catalogue->SectionTypeCode();
  const bool plate = IsBentPlateCode(code);
  c.*kind.flag = plate ? 0 : -1;
  if (plate && c.*kind.otherFlag == 0) chkLeng->setEnabled(false);
  if (!plate) chkLeng->setEnabled(true);
  for (const char* shown : kind.shown) control(shown).setVisible(plate);
  c.*kind.plateFlag = plate ? -1 : 0;
  if (!eventsOn() || !SectionListsReady) return;
  // Half a leg as a spacing list, at the decimals the list's box shows.
  auto half = [](const ParamPtr& p, double v) { common::writeAtShownPrecision(*p, v / 2); };
  if (plate) {
    const double w = catalogue->ScaleFactor() * catalogue->Width();
    const double t = catalogue->ScaleFactor() * catalogue->Height();
    keepPlateWidth(flange, w);
    if (!SecUpdateNow) {
      auto& radius = c.*kind.radius;
      radius->LowerBound(Variant(t), 0, -1);
      if (flange && text(kind.radiusBox).Text().empty()) radius->SetNumericValue(Variant(int16_t{0}), -1);
      radius->ControlEdited(true);
      const double R = radius->NumericValue();
      if (R > t) {
        radius->SetNumericValue(Variant(int16_t{0}), -1);
        radius->SetNumericValue(Variant(R), -1);
      } else {
        radius->SetNumericValue(Variant(ProposedBendRadius(t, common::InchesMeasurement(uniPVEX))), -1);
      }
    }
    if (!eventsOn()) return;
    if (!flange) {
      lineProposed(Line::WRows);
      half(c.ctDistRowsW, w);
      lineProposed(Line::CWRows);
      half(c.ctDistRowsWAng, w);
      lineProposed(Line::WCols);
      c.cttxtLen2FlAng->ControlEdited(true);
      half(c.ctDistColMW, c.cttxtLen2FlAng->NumericValue());
      lineProposed(Line::CWCols);
      c.ctLenFlAng->ControlEdited(true);
      half(c.ctDistColWAng, c.ctLenFlAng->NumericValue());
      txtDistAxes_Change();
      followOffsetClearOfSlope();
      holesClearOfFoldedLegs(t);
    } else {
      lineProposed(Line::FRows);
      half(c.ctDistRowsF, w);
      lineProposed(Line::CFCols);
      half(c.ctDistColFAng, w);
      lineProposed(Line::FCols);
      c.cttxtLen2BotAng->ControlEdited(true);
      half(c.ctDistColMF, c.cttxtLen2BotAng->NumericValue());
      lineProposed(Line::CFRows);
      c.ctLenLowAng->ControlEdited(true);
      half(c.ctDistRowsFAng, c.ctLenLowAng->NumericValue());
      txtDistAxes_Change();
      holesClearOfHeels(true);
      followOffsetClearOfSlope();
    }
    return;
  }
  if (!flange) {
    sectionWidths(name, WidAng, WidAng2);
    FlAng = name;
    if (!eventsOn()) return;
    lineProposed(Line::WCols);
    half(c.ctDistColMW, WidAng2);
    c.ctDistColMW->UpperBound(Variant(WidAng2), -1, -1);
    c.ctDistColMW->Refresh();
    lineProposed(Line::CWCols);
    half(c.ctDistColWAng, WidAng);
    c.ctDistColWAng->UpperBound(Variant(WidAng), -1, -1);
    c.ctDistColWAng->Refresh();
    lineProposed(Line::WRows);
    c.ctLenFlAng->ControlEdited(true);
    const double L = c.ctLenFlAng->NumericValue();
    half(c.ctDistRowsW, L);
    lineProposed(Line::CWRows);
    half(c.ctDistRowsWAng, L);
    txtDistAxes_Change();
    followOffsetClearOfSlope();
    EnableByCleats();
    holesClearOfHeels(false);
  } else {
    sectionWidths(name, WidLowAng, WidLowAng2);
    WidUpAng = WidLowAng;
    WidUpAng2 = WidLowAng2;
    LowAng = name;
    if (!eventsOn()) return;
    lineProposed(Line::FCols);
    half(c.ctDistColMF, WidUpAng2);
    c.ctDistColMF->SpacingBound(WidUpAng2, -1, -1);
    c.ctDistColMF->Refresh();
    lineProposed(Line::CFRows);
    half(c.ctDistRowsFAng, WidLowAng);
    c.ctDistRowsFAng->SpacingBound(WidLowAng, -1, -1);
    c.ctDistRowsFAng->Refresh();
    lineProposed(Line::FRows);
    c.ctLenLowAng->ControlEdited(true);
    const double L = c.ctLenLowAng->NumericValue();
    half(c.ctDistRowsF, L);
    lineProposed(Line::CFCols);
    half(c.ctDistColFAng, L);
    txtDistAxes_Change();
    EnableByCleats();
    holesClearOfHeels(true);
    followOffsetClearOfSlope();
  }
}

// The columns a new section proposes on the beam stand across the leg from its heel, and the beam's end stands the
// gap from the heel: on a narrow leg (a 50 leg's two columns, 12 and 37 from the heel, with the gap 10 and an 18
// hole) the first hole is cut across the beam's end. One column fewer, centred on the leg, holds; where a wide gap
// leaves even that one across the end (20 on a 50 leg), it stands in the middle of the beam's part of the leg. A
// rolled angle's columns on either leg also stay off its root, beside the other leg (an L 50x5 is flat from 12 from
// the heel: an 18 hole's centre needs 21, where the default columns stand 12 or 13 from it). The flange cleats' rows
// on the column are measured from the toe first: their last edge stands at the heel.
void frmConAngBCF::holesClearOfHeels(bool flange) {
  auto& c = *Conn;
  auto value = [](const ParamPtr& p) {
    p->ControlEdited(true);
    return p->NumericValue();
  };
  // A flange cleat folded from plate keeps its holes off the bend of the sharper of its two folds, and from under its
  // other leg where that fold is acute.
  const CleatShape shape = flange ? FoldedAt(CleatShapeOf(cboLowAng->Text()), c.FlangeFoldOpening(),
                                             value(c.cttxtRBotAng))
                                  : CleatShapeOf(cboFlAng->Text());
  const double flat = shape.flat;
  const auto clearOf = [&](bool onBeam) {
    return LegClearFromHeel(shape, flange ? value(onBeam ? c.ctLenLowAng : c.cttxtLen2BotAng) : 0.0);
  };
  if ((flange ? c.UpPlate : c.LeftPlate) != 0 && !(flange && flat > 0)) return;
  struct Leg {
    Line line;
    bool onBeam;  // the beam's end stands the gap from the heel
    bool firstAtHeel;
    common::HeldBackBolts& held;
  };
  const Leg legs[] = {{flange ? Line::FCols : Line::WCols, true, true, heldBackColumns_[flange ? 1 : 0]},
                      {flange ? Line::CFRows : Line::CWCols, false, !flange, heldBackColumnLeg_[flange ? 1 : 0]}};
  for (const Leg& leg : legs) {
    const common::BoltLine l = boltLine(leg.line);
    const ParamPtr& heel = leg.firstAtHeel ? l.first : l.last;
    const ParamPtr& toe = leg.firstAtHeel ? l.last : l.first;
    int16_t none = 0;
    int16_t& edited = l.edited ? *l.edited : none;
    common::holesClearOfMemberEnd(
        *l.count,
        [&] {
          return common::LineAtMemberEnd{value(heel), value(toe),
                                         std::max(leg.onBeam ? value(c.ctGapProf) : 0.0, clearOf(leg.onBeam)),
                                         l.hole(),
                                         l.extent()};
        },
        [&](double nearEdge) {
          common::writeLength(*heel, nearEdge, uniPrec);
          heel->ControlEdited(false);
          edited = 0;
        },
        common::InchesMeasurement(uniPVEX), usersLine(leg.line), leg.held);
  }
}

}  // namespace tarnovell

namespace tarnovell {

// The columns of both web-cleat legs clear of the other leg where the web cleat is folded acute (the beam's line: of
// both cleats).
void frmConAngBCF::holesClearOfFoldedLegs(double thickness) {
  auto& c = *Conn;
  const common::AcuteFold fold = c.AcuteFoldOfPair();
  // Either line stands past the bends as well (common::FoldBendsOf).
  c.cttxtRFlAng->ControlEdited(true);
  const common::FoldBends bends = common::FoldBendsOf(fold, c.cttxtRFlAng->NumericValue(), thickness);
  const common::BoltLine column = boltLine(Line::CWCols), beam = boltLine(Line::WCols);
  int16_t none = 0;
  column_cleat::HolesClearOfFoldedLegs(
      fold, thickness,
      {{*column.count, column.first, column.last, c.ctHoleDiamFAng, c.ctLenFlAng, c.cttxtLen2FlAng, 0, 0,
        column.edited ? *column.edited : none, heldBackFolded_[0], bends.own, usersLine(Line::CWCols)},
       {*beam.count, beam.first, beam.last, c.ctHoleDiamW, c.cttxtLen2FlAng, c.ctLenFlAng, fold.ahead, fold.behind,
        beam.edited ? *beam.edited : none, heldBackFolded_[1], bends.through, usersLine(Line::WCols)}},
      uniPrec, common::InchesMeasurement(uniPVEX));
}

}  // namespace tarnovell
