// The dimension snapshot: the member sizes the parameters were made for, compared with the members as they are now;
// each side whose secondary beam (or the main beam) got smaller, or whose offset changed, is recalculated by the
// shared recalculator under that side's names.
#include <cmath>
#include <memory>
#include <string>

#include "common/DrawingUnits.h"
#include "host/PvexDocument.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "common/BoltGroupRules.h"
#include "common/StoredValueChecks.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/geometry/member_snapshot.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw2/bbw2_cleat_level.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

// An accessor that has measured the three members as they are now (past a failing measurement); none when it cannot
// be made.
std::shared_ptr<clConAngBBW2_Accessor> clZELM_ConAngBBW2::MeasuredMembers() {
  com::ResumeNext rn;
  std::shared_ptr<clConAngBBW2_Accessor> a;
  if (!rn.get(a, [] { return std::make_shared<clConAngBBW2_Accessor>(); }) || !a) return nullptr;
  a->MasterID = MasterID;
  a->FirstSlaveID = FirstSlaveID;
  a->SecondSlaveID = SecondSlaveID;
  rn([&] { (void)a->PreGenerate(); });
  return a;
}

void clZELM_ConAngBBW2::NDSGetProfDim(double& hM, double& hS1, double& hS2, double& of1, double& of2) {
  const std::shared_ptr<clConAngBBW2_Accessor> a = MeasuredMembers();
  if (!a) return;
  hM = a->MasterHeight;
  hS1 = a->FirstSlaveHeight;
  hS2 = a->SecondSlaveHeight;
  of1 = std::trunc(a->FirstSlaveOffset);
  of2 = std::trunc(a->SecondSlaveOffset);
}

void clZELM_ConAngBBW2::RecheckDimensionSnapshot(bool compare) {
  NDSGetProfDim(dHM, dHS1, dHS2, dOf1, dOf2);
  auto current = [&] {
    gMemberDims = {com::Variant(dHM), com::Variant(dHS1), com::Variant(dHS2), com::Variant(dOf1),
                   com::Variant(dOf2)};
  };
  if (compare) {
    com::ResumeNext rn;
    rn([&] {
      std::vector<double> stored = bbw::snapshotValues(gMemberDims);
      struct_->ReadDimensionSnapshot(stored, ConnectId, 5);
      for (std::size_t i = 0; i < 5 && i < stored.size(); ++i) gMemberDims[i] = com::Variant(stored[i]);
    });
    // A connection stored without a snapshot is rebuilt as it is.
    if (snapshotEntry(gMemberDims, 0) == 0 || snapshotEntry(gMemberDims, 1) == 0 || snapshotEntry(gMemberDims, 2) == 0) current();
    rn([&] { NDSCalc(gMemberDims); });
    // The recalculator refits each side's main-beam group over that side's cleat, but the generator lays both groups
    // over the first beam's cleat, through the second's.
    rn([&] { FitMainRowsToCleats(); });
  }
  current();
}

void clZELM_ConAngBBW2::FitMainRowsToCleats() {
  const BoltLayout layout = StoredBoltLayout();
  if (!(layout.bolted || layout.weldSecondary)) return;
  const bool imperial = common::DrawingInInches();
  const int16_t precision = common::LengthDecimals(imperial);
  const auto fit = [&](bool left, const ParamPtr& firstEdge, const ParamPtr& list, const ParamPtr& lastEdge,
                       const ParamPtr& count) {
    const std::optional<MainRowSpan> span = MainRowsSpan(layout, left);
    if (!span || !(span->to > span->from)) return;
    std::vector<double> d;
    int16_t k = -1;
    list->ParseSpacingList(list->Value(), d, k);
    d.resize(static_cast<std::size_t>(std::max<int>(0, k + 1)));
    const double first = firstEdge->NumericValue(), last = lastEdge->NumericValue();
    // The rows go down from the first edge, as the generator lays a line through both cleats. Their edges on the
    // stretch the cleats share stay as the line was (or a quarter of the stretch, if less: the refit's own
    // measure), else the line is laid again over the stretch. A line that keeps its rows takes the rest of the
    // cleat as its last edge, so that it adds up to the cleat it is laid over: the dialog lays a line that does not
    // afresh as it opens, and Modify + OK without an edit moved its bolts (3 on an IPE 300 made an IPE 270, 24 on
    // one made an IPE 330 and then an IPE 270, where the bottom row had been kept on the cleats' very edge).
    double rows = 0;
    for (double x : d) rows += x;
    const double upper = first - span->from, lower = span->to - (first + rows);
    const double storedLower = last - (span->extent - span->to);
    // Every hole kept on the cleats too: a row a hole's radius from their ends at least (the main rows over a
    // shortened cleat kept 3 from its end with an 18 hole).
    const double radius = layout.mainHole / 2;
    const double narrowest =
        std::max(radius, std::min({upper, storedLower, (span->to - span->from) / 4}));
    constexpr double noise = 1e-6;
    if (upper >= radius - noise && lower >= narrowest - noise) {
      const double rest = span->extent - (first + rows);
      if (std::fabs(rest - last) > noise) lastEdge->SetNumericValue(com::Variant(rest), precision);
      return;
    }
    const common::BoltGroupFit f =
        common::FitBoltGroup(std::max(first - span->from, radius), d, std::max(storedLower, radius),
                             span->to - span->from, precision, imperial);
    std::string text;
    for (double x : f.spacings) text += (text.empty() ? "" : " ") + vb::CStr(x);
    firstEdge->SetNumericValue(com::Variant(span->from + f.first), precision);
    list->Text(com::Variant(text));
    lastEdge->SetNumericValue(com::Variant(f.last + (span->extent - span->to)), precision);
    if (f.defaultGroup) count->SetNumericValue(com::Variant(int16_t{2}), -1);
  };
  fit(true, cttxtMainRowUpLC, cttxtMainRowMiddleLC, cttxtMainRowLowLC, cttxtRowMain);
  fit(false, cttxtMainRowUpRC, cttxtMainRowMiddleRC, cttxtMainRowLowRC, cttxtRowMainR);
}

void clZELM_ConAngBBW2::NDSCalc(const std::array<com::Variant, 5>& vDim) {
  com::ResumeNext rn;
  int16_t side = 1;
  rn([&] { NDSRecalcControls(vDim, side); });
  side = 2;
  rn([&] { NDSRecalcControls(vDim, side); });
}

void clZELM_ConAngBBW2::BindSideControls(const std::array<com::Variant, 5>& vDim, int16_t iTyp) {
  if (iTyp != 1 && iTyp != 2) return;
  const bool first = iTyp == 1;
  ctSecUp = first ? cttxtFirstUpperOffset : cttxtSecondUpperOffset;
  ctSecLo = first ? cttxtFirstLowerOffset : cttxtSecondLowerOffset;
  ctMainUp = first ? cttxtFirstUpperDistU : cttxtSecondUpperDistU;
  ctMainLo = first ? cttxtFirstUpperDistL : cttxtSecondUpperDistL;
  ctAxisOf = first ? cttxtFirstAxisOffset : cttxtSecondAxisOffset;
  ctLen = first ? cttxtFirstL1 : cttxtSecondL1;
  ctProfTyp = first ? ctcboFirstProfileType : ctcboSecondProfileType;
  ctMM = first ? cttxtMainRowMiddleLC : cttxtMainRowMiddleRC;
  ctML = first ? cttxtMainRowUpLC : cttxtMainRowUpRC;
  ctMR = first ? cttxtMainRowLowLC : cttxtMainRowLowRC;
  ctMN = first ? cttxtRowMain : cttxtRowMainR;
  ctSM = first ? cttxtFirstRowMiddle : cttxtSecondRowMiddle;
  ctSL = first ? cttxtFirstRowUp : cttxtSecondRowUp;
  ctSR = first ? cttxtFirstRowDown : cttxtSecondRowLow;
  ctSN = first ? cttxtRowFirst : cttxtRowSecond;
  dHS = first ? dHS1 : dHS2;
  dOf = first ? dOf1 : dOf2;
  IDS = first ? FirstSlaveID : SecondSlaveID;
  dHMOld = snapshotEntry(vDim, 0);
  dHSOld = snapshotEntry(vDim, first ? 1 : 2);
  dOfOld = std::trunc(snapshotEntry(vDim, first ? 3 : 4));
}

void clZELM_ConAngBBW2::NDSRecalcControls(const std::array<com::Variant, 5>& vDim, int16_t& iTyp) {
  com::ResumeNext rn;
  std::unique_ptr<clZELM_NDS> nds;
  rn([&] { nds = std::make_unique<clZELM_NDS>(*checked(gActiveDoc)); });
  BindSideControls(vDim, iTyp);
  // A side never bound has nothing to recalculate.
  if (!nds || !ctLen) return;
  const bool mainChanged = ShallowerThanSnapshot(dHM, dHMOld) || MovedFromSnapshot(dOf, dOfOld);
  if (!mainChanged && !ShallowerThanSnapshot(dHS, dHSOld)) return;
  // As BBW's: a side whose cleat still stands clear of its beam's flanges keeps its set; only the main-beam offsets
  // follow a main beam that changed.
  bool clear = false;
  rn.get(clear, [&] { return nds->CleatStandsClear(*this, 4); });
  if (clear && !mainChanged) return;
  // A side without a section the catalogue knows has no cleat to measure: its extent stays 0.
  double length = 0;
  rn.get(length, [&] {
    const std::string section = ctProfTyp->Value().toString();
    return section.empty() ? 0.0 : CleatExtent(gMacroEnv, section, ctLen->NumericValue());
  });
  double axis = 0;
  rn.get(axis, [&] { return ctAxisOf->NumericValue(); });
  int32_t master = MasterID;
  int16_t kind = 4;
  rn([&] { nds->NDSVerifMasterOffsets(*this, master, ctMainUp, ctMainLo, dHM, length, axis, dOf, kind); });
  if (!clear) rn([&] { nds->NDSRecalcCtrl(*this, true, 4); });
}

double clZELM_ConAngBBW2::CleatHeight(int beam) {
  const bool first = beam == 1;
  com::ResumeNext rn;
  // L1 stands where the section cannot be read.
  double height = 0;
  rn.get(height, [&] { return checked(first ? cttxtFirstL1 : cttxtSecondL1)->NumericValue(); });
  const double l1 = height;
  rn.get(height, [&] {
    const std::string section = (first ? ctcboFirstProfileType : ctcboSecondProfileType)->Value().toString();
    return bbw2::cleatHeight(BentPlateWidth(gMacroEnv, section), [&] { return l1; });
  });
  return height;
}

void clZELM_ConAngBBW2::SettleCleatLevels() {
  const std::shared_ptr<clConAngBBW2_Accessor> a = MeasuredMembers();
  if (!a) return;
  com::ResumeNext rn;
  bool imperial = false;
  rn.get(imperial, [] { return common::DrawingInInches(); });
  const int16_t shownPrecision = common::LengthDecimals(imperial);
  auto put = [&](const ParamPtr& p, double v) {
    rn([&] {
      p->SetNumericValue(com::Variant(common::DerivedLengthAsShown(v, imperial)),
                         common::LengthFieldPrecision(imperial));
    });
  };
  auto value = [&](const ParamPtr& p) {
    double v = 0;
    rn.get(v, [&] { return p->NumericValue(); });
    return v;
  };
  double H[3] = {0, 0, 0};
  for (int beam = 1; beam <= 2; ++beam) H[beam] = CleatHeight(beam);
  for (int beam = 1; beam <= 2; ++beam) {
    const bool first = beam == 1;
    const double SH = first ? a->FirstSlaveHeight : a->SecondSlaveHeight;
    const double SO = first ? a->FirstSlaveOffset : a->SecondSlaveOffset;
    const double A = value(first ? cttxtFirstAxisOffset : cttxtSecondAxisOffset);
    put(first ? cttxtFirstUpperOffset : cttxtSecondUpperOffset, bbw2::upperOffsetOnBeam(SH, SO, H[beam], A));
    put(first ? cttxtFirstLowerOffset : cttxtSecondLowerOffset, bbw2::lowerOffsetOnBeam(SH, SO, H[beam], A));
    put(first ? cttxtFirstUpperDistU : cttxtSecondUpperDistU, bbw2::clearAbove(a->MasterHeight, a->MasterFlange, H[beam], A));
    put(first ? cttxtFirstUpperDistL : cttxtSecondUpperDistL, bbw2::clearBelow(a->MasterHeight, a->MasterFlange, H[beam], A));
  }
  // The rows' upper edges, each measured on the beam its row line hangs from.
  auto level = [&](int beam) {
    const bool first = beam == 1;
    return bbw2::rowLevel(-1, value(first ? cttxtFirstAxisOffset : cttxtSecondAxisOffset),
                          first ? a->AbsFirstSlaveH : a->AbsSecondSlaveH, H[beam],
                          first ? a->Slave1Offset : a->Slave2Offset);
  };
  auto ticked = [&](const ParamPtr& p) {
    bool on = true;
    rn.get(on, [&] { return p->Value().toBool(); });
    return on;
  };
  auto edge = [&](const ParamPtr& upper, const ParamPtr& firstRow, int beam) {
    // Stored as the dialog's box shows it in an inch drawing (4.656 is 4.66); millimetres keep their decimal.
    rn([&] {
      const double v = common::FigureAsShown(value(firstRow) + level(beam), common::LengthFieldPrecision(imperial));
      upper->SetNumericValue(com::Variant(v), shownPrecision);
    });
  };
  edge(cttxtUpperEdgeSecond1, cttxtFirstRowUp, 1);
  edge(cttxtUpperEdgeSecond2, cttxtSecondRowUp, 2);
  edge(cttxtUpperEdgeMainL, cttxtMainRowUpLC,
       bbw2::mainLinesLieOn(ticked(ctchkFirstSlaveLeft), ticked(ctchkSecondSlaveLeft)));
  edge(cttxtUpperEdgeMainR, cttxtMainRowUpRC,
       bbw2::mainLinesLieOn(ticked(ctchkFirstSlaveRight), ticked(ctchkSecondSlaveRight)));
}

}  // namespace tarnovell
