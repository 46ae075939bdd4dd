// StifCleBBW: construction, the parameter table, the entry commands and the type's place in the command layer.
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "host/PvexDocument.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ConnectionMacro.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"
#include "quistorben/commands/Start.h"

namespace quistorben {

using com::checked;
using QBBW = clZELM_QuistorbenBBW;

clZELM_QuistorbenBBW::clZELM_QuistorbenBBW() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  Pi = 4 * std::atan(1.0);
  for (StifParam QBBW::*m : {&QBBW::ctBolted, &QBBW::ctWelded, &QBBW::ctMaterial, &QBBW::ctDoubleSideRibs, &QBBW::ctBothFlan,
                          &QBBW::ctOneFlan, &QBBW::ctWidStif, &QBBW::ctLenStif, &QBBW::ctThickStif, &QBBW::ctChamStif,
                          &QBBW::ctGapProf, &QBBW::ctGap1, &QBBW::ctGap2, &QBBW::ctGap3, &QBBW::ctGap4, &QBBW::ctGap5,
                          &QBBW::ctDistColEdgeL, &QBBW::ctDistColEdgeR, &QBBW::ctDistRowEdgeT, &QBBW::ctDistRows,
                          &QBBW::ctDistRowEdgeB, &QBBW::ctNumRows, &QBBW::ctHoleDiam, &QBBW::ctBoltDiam, &QBBW::ctBoltGrade,
                          &QBBW::ctBoltData, &QBBW::ctWeldSec, &QBBW::ctWeldMain, &QBBW::ctThickWeldSec, &QBBW::ctThickWeldMain})
    this->*m = checked(env.NewParamValue());
  bolt = checked(env.NewBoltDefinition());
  makeServices(kStifCleBBWDefaultsKey, 1);
  uniPVEX = common::DrawingMeasurement();
  const bool inches = common::InchesMeasurement(uniPVEX);
  uniPrec = common::LengthDecimals(inches);
  if (inches) uniPrecTh = 5;
}

std::vector<QBBW::ParameterRow> clZELM_QuistorbenBBW::parameterTable() const {
  const com::Variant T(true), F(false);
  return {
      {1, &QBBW::ctMaterial, com::Variant("STEEL"), "***"},
      {2, &QBBW::ctBothFlan, T, "***"},
      {3, &QBBW::ctOneFlan, F, "***"},
      {4, &QBBW::ctWelded, T, "***"},
      {5, &QBBW::ctBolted, F, "***"},
      {6, &QBBW::ctLenStif, com::Variant(int16_t{0}), "mm"},
      {7, &QBBW::ctWidStif, com::Variant(int16_t{0}), "mm"},
      {8, &QBBW::ctThickStif, com::Variant(int16_t{0}), "mm"},
      {9, &QBBW::ctChamStif, com::Variant(int16_t{0}), "mm"},
      {10, &QBBW::ctGapProf, com::Variant(int16_t{0}), "mm"},
      {11, &QBBW::ctGap1, com::Variant(int16_t{0}), "mm"},
      {12, &QBBW::ctGap2, com::Variant(int16_t{0}), "mm"},
      {13, &QBBW::ctGap3, com::Variant(int16_t{0}), "mm"},
      {14, &QBBW::ctGap4, com::Variant(int16_t{0}), "mm"},
      {15, &QBBW::ctGap5, com::Variant(int16_t{0}), "mm"},
      {16, &QBBW::ctDistColEdgeL, com::Variant(int16_t{50}), "mm"},
      {17, &QBBW::ctDistColEdgeR, com::Variant(int16_t{0}), "mm"},
      {18, &QBBW::ctDistRowEdgeT, com::Variant(int16_t{0}), "mm"},
      {19, &QBBW::ctDistRows, com::Variant(int16_t{0}), "mm"},
      {20, &QBBW::ctDistRowEdgeB, com::Variant(int16_t{0}), "mm"},
      {21, &QBBW::ctNumRows, com::Variant(int16_t{2}), "***"},
      {22, &QBBW::ctHoleDiam, com::Variant(int16_t{14}), "mm"},
      {23, &QBBW::ctBoltDiam, com::Variant(int16_t{12}), "mm"},
      {24, &QBBW::ctBoltGrade, com::Variant("4.6"), ""},
      {25, &QBBW::ctBoltData, com::Variant(""), "***"},
      {26, &QBBW::ctWeldSec, com::Variant(int16_t{0}), "***"},
      {27, &QBBW::ctWeldMain, com::Variant(int16_t{0}), "***"},
      {28, &QBBW::ctThickWeldSec, com::Variant(int16_t{0}), "mm"},
      {29, &QBBW::ctThickWeldMain, com::Variant(int16_t{0}), "mm"},
      {30, &QBBW::ctDoubleSideRibs, F, "***"},
  };
}

void clZELM_QuistorbenBBW::initWithOutForm() {
  host::ZeLMParamSet& set = *checked(pparam);
  for (const ParameterRow& r : parameterTable()) {
    if (r.id == 19) ctDistRows->SpacingListFlag(-1);
    set.Register(this->*(r.member), r.defaultValue, r.unit, r.id);
  }
  ctMaterial->ValueType(8);
  ctBoltGrade->ValueType(8);
}

const std::vector<common::StoredValueRange<QBBW>>& clZELM_QuistorbenBBW::valueRanges() {
  using namespace stiffener_values;
  static const std::vector<common::StoredValueRange<QBBW>> rows = {
      {"txtLength", &QBBW::ctLenStif, kOwnLength, "Stiffener"},
      {"txtWidth", &QBBW::ctWidStif, kWidth, "Stiffener"},
      {"txtCham", &QBBW::ctChamStif, kChamfer, "Stiffener"},
      {"txtGap", &QBBW::ctGapProf, kGap, "Stiffener"},
      {"txtGap1", &QBBW::ctGap1, kGap, "Fit type"},
      {"txtGap2", &QBBW::ctGap2, kGap, "Fit type"},
      {"txtGap3", &QBBW::ctGap3, kGap, "Fit type"},
      {"txtGap4", &QBBW::ctGap4, kGap, "Fit type"},
      {"txtGap5", &QBBW::ctGap5, kGap, "Fit type"},
      {"txtColEdgeL", &QBBW::ctDistColEdgeL, kEdge, "Holes/Bolts"},
      {"txtColEdgeR", &QBBW::ctDistColEdgeR, kEdge, "Holes/Bolts"},
      {"txtRowEdgeT", &QBBW::ctDistRowEdgeT, kEdge, "Holes/Bolts"},
      {"txtDistRows", &QBBW::ctDistRows, kSpacing, "Holes/Bolts"},
      {"txtRowEdgeB", &QBBW::ctDistRowEdgeB, kEdge, "Holes/Bolts"},
      {"txtRows", &QBBW::ctNumRows, kCount, "Holes/Bolts"},
      {"txtHoleDiam", &QBBW::ctHoleDiam, kHole, "Holes/Bolts"},
      {"txtWeldSec", &QBBW::ctThickWeldSec, kWeld, "Welds"},
      {"txtWeldMain", &QBBW::ctThickWeldMain, kWeld, "Welds"},
  };
  return rows;
}

const std::vector<stiffener_values::StoredHole<QBBW>>& clZELM_QuistorbenBBW::holes() {
  static const std::vector<stiffener_values::StoredHole<QBBW>> rows = {{&QBBW::ctHoleDiam, &QBBW::ctBoltDiam}};
  return rows;
}

void clZELM_QuistorbenBBW::refuseUnusableStoredValues() {
  stiffener_values::RefuseUnusableStoredValues(*this, valueRanges(), holes(), [this] {
    // A stored chamfer below the root radius is raised to the least that clears it as the plate is cut, not refused.
    const std::string chamfer = stiffener_values::StoredText(ctChamStif);
    const double radius = struct_->MemberScaleFactor(IDmaster) * struct_->MemberCornerSize(IDmaster);
    auto refusal =
        RefusedChamfer(chamfer, std::min(radius, vb::Val(chamfer)), MostChamfer(ctThickStif->NumericValue()));
    if (!refusal) refusal = RefusedBoltLayout(StoredBoltLayout());
    return refusal ? refusal : RefusedCope(StoredCopeFields());
  });
}

std::optional<std::string> clZELM_QuistorbenBBW::RefusedChamfer(const std::string& text, double least, double most) {
  const double chamfer = vb::Val(text);
  if (chamfer >= least - 1e-9 && chamfer <= most + 1e-9) return std::nullopt;
  return common::PlacedRefusal("Stiffener",
                               common::AllowedRangeText({"Chamfer", common::ValueRule::Number, least, most},
                                                        common::DisplayDecimals()) +
                                   " to keep the stiffener clear of the main beam's root radius and an edge "
                                   "along the main web between its two chamfers as long as the plate is thick",
                               text);
}

clZELM_QuistorbenBBW::BoltLayout clZELM_QuistorbenBBW::StoredBoltLayout() const {
  using stiffener_values::StoredText;
  BoltLayout l;
  l.bolted = stiffener_values::StoredOn(ctBolted);
  l.rowEdge = StoredText(ctDistRowEdgeT);
  l.rows = StoredText(ctDistRows);
  l.columnEdge = StoredText(ctDistColEdgeR);
  l.width = StoredText(ctWidStif);
  l.gap = StoredText(ctGap3);
  l.chamfer = StoredText(ctChamStif);
  l.length = StoredText(ctLenStif);
  l.oneFlange = stiffener_values::StoredOn(ctOneFlan);
  return l;
}

std::optional<std::string> clZELM_QuistorbenBBW::RefusedBoltLayout(const BoltLayout& layout) {
  // A bolt off the stiffener holds nothing: built, it would stand beside the connection in the secondary web alone.
  if (!layout.bolted) return std::nullopt;
  // Neighbouring rows keep their holes apart wherever the rows stand (judged too before the members are known).
  if (auto refusal =
          common::RefusedBoltSpacing("Bolt rows", stiffener_values::SpacingDistances(*checked(ctDistRows), layout.rows),
                                     checked(ctHoleDiam)->NumericValue()))
    return refusal;
  std::vector<stiffener_values::BoltLineExtent> lines;
  // The rows run down from the top of the height between the flanges' limits that the generator gives them.
  if (MasterPart && SlavePart) lines.push_back(RowsOnTheWeb(layout));
  // The column stands its edge distance from the stiffener's edge, within its width less the gap in front of it (a
  // gap below 0 widens the zone by an amount that depends on the members' angle: then the width is not the limit).
  if (vb::Val(layout.gap) >= 0)
    lines.push_back({"Bolt column", "stiffener", vb::Val(layout.columnEdge), {}, vb::Val(layout.width)});
  // The column's holes in the secondary beam's web on both its faces, from the stiffener's outer edge (its holes
  // in the stiffener's material at that edge as well).
  if (MasterPart && SlavePart) {
    const double hole = checked(ctHoleDiam)->NumericValue();
    const double bolt = checked(ctBoltDiam)->NumericValue();
    const double width = vb::Val(layout.width), gap = vb::Val(layout.gap);
    const double thickness = checked(ctThickStif)->NumericValue();
    // Where no column fits, the width that holds one, or a weld in place of the bolts.
    const auto wider = [&] {
      return " on this turn: a Width of at least " +
             vb::CStr(common::ShownLowerBound(LeastWidthForBolts(hole, bolt, gap, thickness),
                                              common::DisplayDecimals())) +
             " or a stiffener welded to the secondary beam";
    };
    const double reach = SecondaryWebReach(width, gap, thickness);
    // No column fits: the web's end crosses the stiffener within a hole's width of its outer edge.
    if (reach < hole - 1e-6)
      return common::PlacedRefusal(
          "Holes/Bolts",
          "Bolt column: no edge distance keeps the holes in the secondary beam's web, " +
              (reach > 0 ? "whose end crosses the stiffener " + common::MeasuredText(reach) + " from its outer edge"
                         : std::string("which ends short of the stiffener")) +
              wider(),
          layout.columnEdge);
    lines.push_back({"Bolt column", "secondary beam's web", vb::Val(layout.columnEdge), {}, reach, 0, hole});
    if (auto band = RowsBesideChamfers(layout)) lines.push_back(*band);
    // Turned, the stiffener leans towards the main web and the bolts' line meets it: the column stands far enough from
    // it for the head facing it (its nut on the free face), or a wider stiffener makes the room.
    const double roomMost = ColumnMostForHeadRoom(width, common::BoltEndsOf(hole, bolt));
    // The limit is the head's room, not an edge the hole breaks: the column's centre is bounded, no hole named.
    lines.push_back({"Bolt column", "stiffener where their heads and nuts clear the main beam's web",
                     vb::Val(layout.columnEdge), {}, roomMost, hole / 2, 0,
                     common::PlacedRefusal("Holes/Bolts",
                                           "Bolt column: no edge distance leaves room for the bolts' heads and nuts "
                                           "clear of the main beam's web" +
                                               wider(),
                                           layout.columnEdge)});
  }
  return stiffener_values::RefusedBoltLines(lines);
}

stiffener_values::BoltLineExtent clZELM_QuistorbenBBW::RowsOnTheWeb(const BoltLayout& layout) {
  CalcHSP();
  return {"Bolt rows",
          "secondary beam's web",
          vb::Val(layout.rowEdge),
          stiffener_values::SpacingDistances(*checked(ctDistRows), layout.rows),
          HSP,
          0,
          checked(ctHoleDiam)->NumericValue()};
}

std::optional<stiffener_values::BoltLineExtent> clZELM_QuistorbenBBW::RowsBesideChamfers(const BoltLayout& layout) {
  if (!MasterPart || !SlavePart || layout.chamfer.empty()) return std::nullopt;
  // Turned far, a chamfer (its legs along the plate as long as the field) reaches the column: there the plate's
  // material starts that much lower than the chamfer's end at the outer edge, and the rows' holes must clear the
  // cut's 45-degree edge (their centres the radius times the root of two below it). The chamfer as built: a stored
  // one below the least across the turn is raised to it before the generation.
  const double hole = checked(ctHoleDiam)->NumericValue();
  const double chamfer =
      std::max(vb::Val(layout.chamfer),
               ChamferMinimum(struct_->MemberScaleFactor(IDmaster) * struct_->MemberCornerSize(IDmaster)));
  const double cut = vb::Val(layout.columnEdge) + chamfer - vb::Val(layout.width);
  if (!(cut > 0)) return std::nullopt;
  const auto [top, bottom] = RowBandInsetFromPlateEnds(vb::Val(layout.length), layout.oneFlange);
  const double slack = hole / 2 * (std::sqrt(2.0) - 1);
  return stiffener_values::BoltLineExtent{"Bolt rows",
                                          "stiffener beside its chamfers",
                                          vb::Val(layout.rowEdge),
                                          stiffener_values::SpacingDistances(*checked(ctDistRows), layout.rows),
                                          HSP + bottom - cut - slack,
                                          cut - top + slack,
                                          hole};
}

std::pair<double, double> clZELM_QuistorbenBBW::RowBandInsetFromPlateEnds(double length, bool oneFlange) {
  CalcHSP();
  const int16_t lower = UprightFace(*geom, IDmaster, 1), upper = UprightFace(*geom, IDmaster, 2);
  const Plane4 up = MasterPart->FacePlane(upper, 1), low = MasterPart->FacePlane(lower, 1);
  const auto distance = [&](const Plane4& f, const Plane4& on) {
    const Point3 p = geom->PlanePoint(on);
    const double n = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    return std::fabs(f[0] * p[0] + f[1] * p[1] + f[2] * p[2] + f[3]) / n;
  };
  // The band's upper plane is the one nearer the upper flange.
  const bool zeroOnTop = distance(up, HSPPlane0) <= distance(up, HSPPlane3);
  const Plane4& topPlane = zeroOnTop ? HSPPlane0 : HSPPlane3;
  const Plane4& bottomPlane = zeroOnTop ? HSPPlane3 : HSPPlane0;
  const double top = distance(up, topPlane);
  double bottom = distance(low, bottomPlane);
  // Hung from one flange, the plate ends its length below the upper one where that is above the lower flange.
  if (oneFlange) {
    const double clear = distance(up, topPlane) + HSP + bottom;
    if (length < clear) bottom -= clear - length;
  }
  return {top, bottom};
}

clZELM_QuistorbenBBW::CopeFields clZELM_QuistorbenBBW::StoredCopeFields() const {
  using stiffener_values::StoredText;
  CopeFields f;
  f.gap1 = StoredText(ctGap1);
  f.gap2 = StoredText(ctGap2);
  f.gap3 = StoredText(ctGap3);
  f.gap4 = StoredText(ctGap4);
  f.gap5 = StoredText(ctGap5);
  f.width = StoredText(ctWidStif);
  f.length = StoredText(ctLenStif);
  f.thickness = StoredText(ctThickStif);
  f.oneFlange = stiffener_values::StoredOn(ctOneFlan);
  return f;
}

std::vector<clZELM_QuistorbenBBW::CopedFlange> clZELM_QuistorbenBBW::copedFlanges(const CopeFields& fields) {
  if (!MasterPart || !SlavePart) return {};
  // The main flanges' outstand on the secondary beam's side of the web (the side the bolt rows' height reads): a
  // channel met from its back has none, and no stiffener stands on that side.
  Point3 r = SlavePart->ReferencePoint();
  checked(MasterPart->CoordSystem())->PointToLocal(r, 0);
  const host::PlaneSet MV = struct_->MemberVPlanes(IDmaster);
  const double outstand = r[1] < 0 ? std::fabs(MV.P[3][0] - MV.P[3][1]) : std::fabs(MV.P[3][3] - MV.P[3][2]);
  if (outstand < 1e-9) return {};
  const std::array<FlangeDepths, 2> cope = flangeCopeGaps(vb::Val(fields.gap3));
  const host::PlaneSet MH = struct_->MemberHPlanes(IDmaster);
  // The stiffener hangs from the upper main flange, down to the lower one or over its own length.
  const bool reachesLower =
      !fields.oneFlange || vb::Val(fields.length) > std::fabs(MH.P[3][1] + MH.P[3][2]) - cope[1].clears;
  // How far its outer edge stands from the main web's face, square to it: the width turned by the skew, and on a
  // skewed pair the thickness as well, the far corner diagonal to the one on the web standing that much further out
  // (an IPE 360 main beam, the secondary turned 10 degrees: a 90 x 10 stiffener's corner 0.37 past a cope that its
  // width alone cleared). A negative gap is none: the cope then starts at the flange's edge.
  const double turn = std::cos(Pi / 2 - XAxisAngle);
  const double across = std::max(0.0, vb::Val(fields.thickness)) * std::fabs(std::sin(Pi / 2 - XAxisAngle));
  std::vector<CopedFlange> out;
  for (const bool upper : {true, false}) {
    const FlangeDepths& depths = cope[upper ? 0 : 1];
    if ((!upper && !reachesLower) || depths.clears <= 1e-9) continue;
    const double edge = vb::Val(upper ? fields.gap1 : fields.gap5);
    out.push_back({depths, (outstand + std::max(0.0, edge) - across) / turn, upper});
  }
  return out;
}

std::optional<std::string> clZELM_QuistorbenBBW::RefusedCope(const CopeFields& fields) {
  using stiffener_values::kFieldMax;
  const double width = vb::Val(fields.width);
  for (const CopedFlange& f : copedFlanges(fields)) {
    const char* name = f.upper ? "upper" : "lower";
    const char* edgeCaption = f.upper ? "Gap 1" : "Gap 5";
    std::string flange = "the secondary beam's ";
    flange.append(name).append(" flange");
    const std::string& depth = f.upper ? fields.gap2 : fields.gap4;
    // The host's cope takes a flange it ends inside off whole, so the depth need only reach past the flange's outer
    // face, as the fit takes it (rounded): 47 on 47.2 to the inner face took the flange off, not a 0.2 mm skin of it.
    // The step above the flange's outer face: a cope ending exactly at it takes nothing of the flange.
    const double least = common::NextStepAbove(f.depths.reaches, uniPrec);
    if (!(GapAsFitted(vb::Val(depth), uniPrec) >= least - 1e-9))
      return common::PlacedRefusal(
          "Fit type",
          common::AllowedRangeText({f.upper ? "Gap 2" : "Gap 4", common::ValueRule::Number, least, kFieldMax},
                                   common::DisplayDecimals()) +
              ", for the cope to take " + flange + " off where the stiffener stands",
          depth);
    if (width > f.widest + 1e-6)
      return common::PlacedRefusal("Stiffener",
                                   common::AllowedRangeText({"Width", common::ValueRule::Positive, 0, f.widest},
                                                            common::DisplayDecimals()) +
                                       ", within the cope of " + flange + " (its end, " + edgeCaption +
                                       " beyond the main beam's flange edge)",
                                   fields.width);
  }
  return std::nullopt;
}

double clZELM_QuistorbenBBW::WidestWithinCopes(const CopeFields& fields) {
  double widest = stiffener_values::kFieldMax;
  for (const CopedFlange& f : copedFlanges(fields)) widest = std::min(widest, f.widest);
  return widest;
}

double clZELM_QuistorbenBBW::GapAsFitted(double gap, int16_t decimals) {
  const double f = std::pow(10.0, decimals);
  return std::nearbyint(gap * f) / f;
}

void clZELM_QuistorbenBBW::takeStoredBoltData() {
  // A welded connection stores no bolt data: the empty text names none, and the bolt definition keeps its own.
  const std::string text = ctBoltData->Value().toString();
  if (!text.empty()) bolt->BoltDataId(struct_->BoltDataId(text));
}

namespace {

// Generate reported no connection to store: the failure it left pending ends the dialog-less command.
void raisePending() {
  if (com::Err().pending()) com::Err().Raise();
}

}  // namespace

void clZELM_QuistorbenBBW::generateAndFinish() {
  if (beforeGenerate) beforeGenerate();
  if (!Generate()) return raisePending();
  exchange(idc, 0, false);
  struct_->FinishConnection(idc);
}

void clZELM_QuistorbenBBW::onGen() {
  exchange(idc, -1, false);
  refuseUnusableStoredValues();
  takeStoredBoltData();
  generateAndFinish();
}

void clZELM_QuistorbenBBW::onMCopy() {
  exchange(idc, -1, false);
  refuseUnusableStoredValues();
  takeStoredBoltData();
  idc = 0;
  generateAndFinish();
}

void clZELM_QuistorbenBBW::onCopy(int32_t& NewCon, int32_t& updateIdCon) {
  NewConId = NewCon;
  if (updateIdCon != 0) exchange(updateIdCon, -1, false);
  refuseUnusableStoredValues();
  pparam->TransferValues(0);
  // The copy bolts with the copied connection's bolts, as an Update of it would.
  takeStoredBoltData();
  idc = 0;
  generateAndFinish();
}

bool clZELM_QuistorbenBBW::generateForDialog(com::ResumeNext& rn, std::optional<com::ComError>& failure) {
  bool built = false;
  rn.get(built, [&] { return Generate(); });
  // Nothing to store: the failure Generate left is kept for the dialog's error check.
  if (!built && com::Err().pending()) failure = com::Err().error();
  return built;
}

void clZELM_QuistorbenBBW::onOk() { applyOrOk(false); }

void clZELM_QuistorbenBBW::MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2) {
  int32_t id = matchPicked(kStifCleBBWTypeKey, conn_str, err_str1, err_str2);
  if (id == 0) return;
  std::pair<forms::ComboBox*, forms::ComboBox*> combos{nullptr, nullptr};
  if (boltCombos) combos = boltCombos();
  bolt->BindCombos(combos.first, combos.second, ctBoltData->Value().toString(), struct_, id, 1, com::Variant(int32_t{1}));
}

std::string clZELM_QuistorbenBBW::GetDecimalSeparator() {
  // The system's own number-to-text conversion of 0.5, without the "0" before and the "5" after the separator.
  std::ostringstream out;
  out.imbue(std::locale(""));
  out << 0.5;
  const std::string text = out.str();
  if (text.size() < 3) return ".";
  return text.substr(1, text.size() - 2);
}

std::string clZELM_QuistorbenBBW::ReplaceSeparator(const std::string& strTxt) const {
  std::string copy = strTxt;
  const std::string sep = GetDecimalSeparator();
  const size_t n = copy.size();
  for (size_t i = 0; i < n; ++i) {
    if (copy[i] == '.' || copy[i] == ',') copy.replace(i, std::min(sep.size(), copy.size() - i), sep);
  }
  return copy;
}

// ---- the type's place in the command layer ----

void installStifCleBBWConnectionClass() {
  InstallStiffenerConnectionClass<clZELM_QuistorbenBBW>(StiffenerType::StifCleBBW, [](StiffenerTypeRow& row) {
    row.raiseChamferToMinimum = [](StiffenerConnection& conn) {
      auto& c = dynamic_cast<clZELM_QuistorbenBBW&>(conn);
      Start::RaiseChamferToMinimum(*c.ctChamStif, *c.struct_, c.IDmaster, c.uniPrec);
    };
  });
}

void registerStifCleBBWType(com::ClassRegistry& registry) {
  installStifCleBBWConnectionClass();
  for (MacroCommand command : {MacroCommand::Copy, MacroCommand::MCopy, MacroCommand::Update}) {
    registry.add(std::string(typeInfo(StiffenerType::StifCleBBW).prefix) + commandName(command),
                 [command]() -> com::ObjectPtr { return NewConnectionMacro(StiffenerType::StifCleBBW, command); });
  }
}

}  // namespace quistorben
