// The connection class's data, construction, the dialog-less parameter table, the entry commands (Apply, OK, Update,
// Copy, multiple copy), Match properties, and the type's place in the command layer.
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/SelectedConnection.h"
#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "common/geometry/section_codes.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMSectionCatalogue.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ConnectionMacro.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stiffener_connection/UprightMemberFrames.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"
#include "quistorben/stif_ang_bfcf/clConStifAngBFCF_Accessor.h"

namespace quistorben {

using com::checked;

namespace {

using BFCF = clZELM_ConStifAngBFCF;

// One row of the dialog-less parameter table, in id order.
struct StifAngBFCFRow {
  int32_t id;
  BFCFParamPtr BFCF::*member;
  com::Variant defaultValue;
  const char* unit;
  bool text;
};

const std::vector<StifAngBFCFRow>& bfcfRows() {
  static const std::vector<StifAngBFCFRow> rows = [] {
    const com::Variant T(true), F(false), E{std::string()};
    const auto I = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
    const char* mm = "mm";
    const char* none = "***";
    return std::vector<StifAngBFCFRow>{
        {1, &BFCF::ctcboMaterial, E, none, true},           {2, &BFCF::ctchkUpperAng, T, none, true},
        {3, &BFCF::ctchkLowerAng, T, none, true},           {4, &BFCF::cttxtAngGap, I(1), mm, false},
        {5, &BFCF::ctcboTypAng, E, none, true},             {6, &BFCF::cttxtLenAng, I(1), mm, false},
        {7, &BFCF::cttxtBeamGap, I(1), mm, false},          {8, &BFCF::cttxtBoltDistAngArm, I(1), mm, false},
        {9, &BFCF::cttxtBoltDistAngEnd, I(1), mm, false},   {10, &BFCF::cttxtBoltData, E, none, true},
        {11, &BFCF::ctcboBoltDiam, I(16), mm, false},       {12, &BFCF::ctcboGrade, E, none, true},
        {13, &BFCF::cttxtBoltDistAngArmV, I(1), mm, false}, {14, &BFCF::cttxtFirtsSecondBoltDist, I(1), mm, false},
        {15, &BFCF::cttxtBoltDistAngEndV, I(1), mm, false}, {16, &BFCF::cttxtBoltDistBeam, I(1), mm, false},
        {17, &BFCF::cttxtBoltDataF, E, none, true},         {18, &BFCF::ctcboBoltDiamF, I(1), mm, false},
        {19, &BFCF::ctcboGradeF, E, none, true},            {20, &BFCF::ctcboWeldBeam, E, none, true},
        {21, &BFCF::cttxtWeldBeamTh, I(1), mm, false},      {22, &BFCF::ctcboWeldCol, E, none, true},
        {23, &BFCF::cttxtWeldColTh, I(1), mm, false},       {24, &BFCF::ctoptBolted, T, none, true},
        {25, &BFCF::ctoptWelded, F, none, true},            {26, &BFCF::ctoptWeldBeam, F, none, true},
        {27, &BFCF::ctoptWeldBoth, F, none, true},          {28, &BFCF::cttxtHoleDiameter, I(1), mm, false},
        {29, &BFCF::cttxtHoleLength, I(1), mm, false},      {30, &BFCF::ctchkMountingHole, T, none, true},
    };
  }();
  return rows;
}

// The id of the spacing list among the parameters.
constexpr int32_t kSpacingListId = 14;


}  // namespace

clZELM_ConStifAngBFCF::clZELM_ConStifAngBFCF() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  for (const StifAngBFCFRow& r : bfcfRows()) this->*(r.member) = env.NewParamValue();
  param = env.NewFormParamSet();
  pparam = env.NewParamSet();
  struct_ = env.NewStructureService();
  BoltCol = env.NewBoltDefinition();
  BoltBeam = env.NewBoltDefinition();
  utils = env.NewConnectionUtils();
  geom = UprightFramesOf(checked(env.NewGeometryService()), MasterID);
  DefServ = env.NewDefaultsService();
  checked(DefServ)->InitForType(kStifAngBFCFTypeKey, 2, struct_);
  Pi = 4 * std::atan(1.0);
  uniPVEX = common::DrawingMeasurement();
  uniPrec = common::LengthDecimals(common::InchesMeasurement(uniPVEX));
  checked(param)->AttachDefaults(DefServ, gEditExisting);
}

std::vector<std::pair<int32_t, BFCFParamPtr>> clZELM_ConStifAngBFCF::parameterTable() const {
  std::vector<std::pair<int32_t, BFCFParamPtr>> out;
  for (const StifAngBFCFRow& r : bfcfRows()) out.emplace_back(r.id, this->*(r.member));
  return out;
}

void clZELM_ConStifAngBFCF::initWithOutForm() {
  host::ZeLMParamSet& set = *checked(pparam);
  for (const StifAngBFCFRow& r : bfcfRows()) {
    const BFCFParamPtr& v = this->*(r.member);
    if (r.id == kSpacingListId) v->SpacingListFlag(-1);
    set.Register(v, r.defaultValue, r.unit, r.id);
    if (r.text) v->ValueType(8);
  }
}

namespace {

// The two gaps on the Angle page, neither with a caption of its own: each named by what it keeps apart.
constexpr common::ValueRange kAnglesGap{"Gap of the angles to the column's web", common::ValueRule::Number,
                                        -stiffener_values::kFieldMax, stiffener_values::kFieldMax};
constexpr common::ValueRange kBeamEndGap{"Gap of the beam's end to the column", common::ValueRule::Number,
                                         -stiffener_values::kFieldMax, stiffener_values::kFieldMax};

}  // namespace

const std::vector<common::StoredValueRange<BFCF>>& clZELM_ConStifAngBFCF::valueRanges() {
  using namespace stiffener_values;
  static const std::vector<common::StoredValueRange<BFCF>> rows = {
      {"txtAngGap", &BFCF::cttxtAngGap, kAnglesGap, "Angle"},
      {"txtLenAng", &BFCF::cttxtLenAng, kLength, "Angle"},
      {"txtHoleDiam", &BFCF::cttxtHoleDiameter, kHole, "Holes/Bolts beam"},
      {"txtBeamGap", &BFCF::cttxtBeamGap, kBeamEndGap, "Angle"},
      {"txtBoltDistAngArm", &BFCF::cttxtBoltDistAngArm, kEdge, "Holes/Bolts column"},
      {"txtBoltDistAngEnd", &BFCF::cttxtBoltDistAngEnd, kEdge, "Holes/Bolts column"},
      {"txtBoltDistAngArmV", &BFCF::cttxtBoltDistAngArmV, kEdge, "Holes/Bolts beam"},
      {"txtFirtsSecondBoltDist", &BFCF::cttxtFirtsSecondBoltDist, kSpacing, "Holes/Bolts beam"},
      {"txtBoltDistAngEndV", &BFCF::cttxtBoltDistAngEndV, kEdge, "Holes/Bolts beam"},
      {"txtBoltDistBeam", &BFCF::cttxtBoltDistBeam, kEdge, "Holes/Bolts beam"},
      {"txtWeldBeamTh", &BFCF::cttxtWeldBeamTh, kWeld, "Welds"},
      {"txtWeldColTh", &BFCF::cttxtWeldColTh, kWeld, "Welds"},
  };
  return rows;
}

void clZELM_ConStifAngBFCF::refuseUnusableStoredValues() const {
  stiffener_values::RefuseUnusableStoredValues(*this, valueRanges(), {},
                                                [this] { return RefusedBoltLayout(StoredBoltLayout()); });
}

clZELM_ConStifAngBFCF::BoltLayout clZELM_ConStifAngBFCF::StoredBoltLayout() const {
  using stiffener_values::StoredText;
  using stiffener_values::StoredOn;
  BoltLayout l;
  l.anyAngle = StoredOn(ctchkUpperAng) || StoredOn(ctchkLowerAng);
  l.columnBolts = StoredOn(ctoptBolted) || StoredOn(ctoptWeldBeam);
  l.beamBolts = StoredOn(ctoptBolted) || StoredOn(ctoptWelded);
  l.section = StoredText(ctcboTypAng);
  l.length = StoredText(cttxtLenAng);
  l.angleGap = StoredText(cttxtAngGap);
  l.beamGap = StoredText(cttxtBeamGap);
  l.columnEnd = StoredText(cttxtBoltDistAngEnd);
  l.columnArm = StoredText(cttxtBoltDistAngArm);
  l.beamArm = StoredText(cttxtBoltDistAngArmV);
  l.beamSpacing = StoredText(cttxtFirtsSecondBoltDist);
  l.beamRow = StoredText(cttxtBoltDistBeam);
  l.mountingHole = MountingHoleWanted(StoredOn(ctchkUpperAng), StoredOn(ctchkLowerAng), StoredOn(ctchkMountingHole),
                                      StoredOn(ctoptWeldBeam), StoredOn(ctoptWeldBoth));
  l.holeDiameter = StoredText(cttxtHoleDiameter);
  return l;
}

std::optional<double> clZELM_ConStifAngBFCF::MountingHoleWidest() const {
  int32_t beam = SlaveID;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  if (beam == 0 || !env.IsValidId(beam)) return std::nullopt;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  cat->SelectByMember(beam);
  const int16_t code = cat->SectionTypeCode();
  if (code != 31 && code != 35) return std::nullopt;
  return TubeWallFlat(std::min(cat->Height(), cat->Width()), cat->RootRadius()) * cat->ScaleFactor();
}

namespace {

// The holes a bolt set is built with for the diameter `diameter` names, as the host gives them (0 while the set is
// not known: the centres alone are bounded then).
double HoleDiameterOf(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, const BFCFParamPtr& diameter) {
  if (!bolt || !diameter) return 0;
  try {
    return bolt->HoleDiameter(diameter->NumericValue(), common::DrawingInInches() ? 0 : 1);
  } catch (const com::ComError&) {
    com::Err().Clear();
    return 0;
  }
}

}  // namespace

double clZELM_ConStifAngBFCF::BeamHoleDiameter() const { return HoleDiameterOf(BoltBeam, ctcboBoltDiamF); }

double clZELM_ConStifAngBFCF::ColumnHoleDiameter() const { return HoleDiameterOf(BoltCol, ctcboBoltDiam); }

double clZELM_ConStifAngBFCF::columnRootRadius() const {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  cat->SelectByMember(MasterID);
  return cat->RootRadius() * cat->ScaleFactor();
}

clZELM_ConStifAngBFCF::AngleGapBounds clZELM_ConStifAngBFCF::angleGapBounds(double columnEnd,
                                                                          bool columnBolts) const {
  AngleGapBounds b;
  // The angles stand on the column flange beside its web: nearer the web than the root radius, their ends lie in the
  // fillet between web and flange.
  b.least = columnRootRadius();
  // The column bolts go through the flange: the gap leaves room on it for the end distance and half a hole (the
  // hole wholly on the angle too). An end distance no gap makes room for is the end distance's fault, which the
  // check of the bolt line names.
  const double hole = ColumnHoleDiameter();
  b.most = columnFlangeOutstand() - std::max(columnEnd, hole / 2) - hole / 2;
  b.bounded = columnBolts && b.most >= b.least;
  return b;
}

double clZELM_ConStifAngBFCF::proposedAngleGap(double usual, bool columnBolts, int decimals) const {
  int32_t column = MasterID;
  if (column == 0 || !checked(gMacroEnv)->IsValidId(column)) return usual;
  const AngleGapBounds b = angleGapBounds(0, columnBolts);
  const double proposed = stiffener_values::ProposedAngleGap(usual, b.least, decimals);
  if (!b.bounded) return proposed;
  // Never below the fillet's bound, however the rounding falls.
  const double least = common::ShownLowerBound(b.least, decimals);
  return std::min(proposed, std::max(least, common::ShownUpperBound(b.most, decimals)));
}

std::optional<clZELM_ConStifAngBFCF::BeamBoltRoom> clZELM_ConStifAngBFCF::BeamBoltsRoom(double hole,
                                                                                      double bolt) const {
  const std::optional<std::pair<double, double>> beam = BeamAcrossBeamLeg();
  if (!beam) return std::nullopt;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  cat->SelectByMember(SlaveID);
  const int16_t code = cat->SectionTypeCode();
  if (code == 37 || code == 38 || code == 42) return std::nullopt;
  const double rim = common::BoltEndsOf(hole, bolt).radius, web = cat->WebThickness() * cat->ScaleFactor();
  BeamBoltRoom room;
  room.tube = code == 31 || code == 35;
  if (room.tube) {
    room.webSide = {beam->first + web + rim, beam->second - web - rim};
    return room;
  }
  const double middle = (beam->first + beam->second) / 2;
  room.webSide = {-std::numeric_limits<double>::infinity(), middle - web / 2 - rim};
  room.besideWeb = middle + web / 2 + rim;
  return room;
}

double clZELM_ConStifAngBFCF::proposedBeamRow(double usual, double height, double flat, double hole,
                                              bool imperial) const {
  const std::optional<std::pair<double, double>> beam = BeamAcrossBeamLeg();
  if (!beam) return usual;
  // The band the check of the beam bolts across the leg allows: off the angle's root, on the beam's flange under
  // the leg, within the leg, with room for the washers and nuts beneath the flange on the near side of the web.
  double lo = std::max(flat, beam->first) + hole / 2;
  double hi = std::min(height, beam->second) - hole / 2;
  if (const std::optional<BeamBoltRoom> room = BeamBoltsRoom(hole, ctcboBoltDiamF->NumericValue())) {
    lo = std::max(lo, room->webSide.first);
    hi = std::min(hi, room->webSide.second);
  }
  if (usual >= lo - 1e-9 && usual <= hi + 1e-9) return usual;
  if (!(lo <= hi)) return usual;
  const double middle = common::LoneBoltPosition((lo + hi) / 2, imperial);
  return std::clamp(middle, lo, hi);
}

bool clZELM_ConStifAngBFCF::legsHold(const std::string& section, bool columnBolts, bool beamBolts) const {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  cat->SelectByName(section);
  if (common::IsBentPlateCode(cat->SectionTypeCode())) return true;
  const double width = cat->Width() * cat->ScaleFactor(), height = cat->Height() * cat->ScaleFactor();
  const double flat = common::AngleFlatOf(*cat, section), otherLeg = common::AngleLegThicknessOf(*cat, section);
  // As the check of the layout asks: a column bolt's hole finds a place on the flat of the leg on the column, its
  // washer and nut clear of the other leg.
  const double columnHole = ColumnHoleDiameter(), beamHole = BeamHoleDiameter();
  if (columnBolts && (common::FlatForBoltEnds(flat, otherLeg, columnHole, ctcboBoltDiam->NumericValue()) + columnHole >
                          width + 1e-9 ||
                      common::RefusedNoRoomBesideOtherLeg("", width, otherLeg, columnHole,
                                                          ctcboBoltDiam->NumericValue())))
    return false;
  if (beamBolts &&
      common::RefusedNoRoomBesideOtherLeg("", height, otherLeg, beamHole, ctcboBoltDiamF->NumericValue()))
    return false;
  // The leg under the beam reaches the beam's flange, and a beam bolt's hole finds a place on both.
  const std::optional<std::pair<double, double>> beam = BeamAcrossBeamLeg();
  if (beam && beam->first > height) return false;
  if (!beamBolts) return true;
  const double beamFlat = common::FlatForBoltEnds(flat, otherLeg, beamHole, ctcboBoltDiamF->NumericValue());
  const double from = beam ? std::max(beamFlat, beam->first) : beamFlat;
  const double to = beam ? std::min(height, beam->second) : height;
  if (!(from + beamHole <= to + 1e-9)) return false;
  // Beneath the beam's flange, with room for the washers and nuts on the near side of the web or between the walls.
  const std::optional<BeamBoltRoom> room = BeamBoltsRoom(beamHole, ctcboBoltDiamF->NumericValue());
  return !room || std::max(from + beamHole / 2, room->webSide.first) <=
                      std::min(to - beamHole / 2, room->webSide.second) + 1e-9;
}

std::optional<std::string> clZELM_ConStifAngBFCF::RefusedAngleGap(const std::string& gapText, double columnEnd,
                                                                   bool columnBolts) const {
  int32_t column = MasterID;
  if (column == 0 || !checked(gMacroEnv)->IsValidId(column)) return std::nullopt;
  const AngleGapBounds b = angleGapBounds(columnEnd, columnBolts);
  const double gap = vb::Val(gapText);
  if (gap >= b.least - 1e-9 && (!b.bounded || gap <= b.most + 1e-9)) return std::nullopt;
  const common::ValueRange range{kAnglesGap.caption, common::ValueRule::Number, b.least,
                                 b.bounded ? b.most : stiffener_values::kFieldMax};
  const std::string line = common::AllowedRangeText(range, common::DisplayDecimals()) +
                           (gap < b.least ? " to keep the angles off the column's root fillet"
                                          : " to keep the column bolts' holes on the column's flange");
  return common::PlacedRefusal("Angle", line, gapText);
}

std::optional<std::string> clZELM_ConStifAngBFCF::RefusedBoltLayout(const BoltLayout& layout) const {
  if (!layout.anyAngle || layout.section.empty()) return std::nullopt;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const double length = vb::Val(layout.length);
  // The rolled angle's legs: the one on the column across its width, the one under the beam across its height.
  double width = 0, height = 0, flat = 0;
  {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
    cat->SelectByName(layout.section);
    if (!common::IsBentPlateCode(cat->SectionTypeCode())) {
      width = cat->Width() * cat->ScaleFactor();
      height = cat->Height() * cat->ScaleFactor();
      flat = common::AngleFlatOf(*cat, layout.section);
    }
  }
  // The beam's flange as the members stand now, across the leg on it from the column flange's face: on a column
  // deeper than the one the set was made for, that flange's edge stands further off, and a leg that falls short of it
  // holds the beam by neither bolt nor weld.
  const std::optional<std::pair<double, double>> beam = BeamAcrossBeamLeg();
  if (beam && height > 0 && beam->first > height)
    return common::PlacedRefusal("Angle",
                                 "Section: the angle's leg on the beam, " + common::MeasuredText(height) +
                                     ", does not reach the beam's flange, whose edge stands " +
                                     common::MeasuredText(beam->first) +
                                     " off the column flange's face: choose an angle with a longer leg",
                                 layout.section);
  if (auto refusal = RefusedAngleGap(layout.angleGap, vb::Val(layout.columnEnd), layout.columnBolts)) return refusal;
  // The mounting hole lies on the flat of the tube's wall, clear of its rounded corners.
  if (layout.mountingHole)
    if (const std::optional<double> widest = MountingHoleWidest();
        widest && vb::Val(layout.holeDiameter) > *widest + 1e-9)
      return common::PlacedRefusal("Holes/Bolts beam",
                                   std::string(stiffener_values::kHole.caption) + ": a mounting hole " +
                                       common::MeasuredText(vb::Val(layout.holeDiameter)) +
                                       " across does not fit on the flat of the beam's wall, " +
                                       common::MeasuredText(*widest) + " wide: at most " +
                                       common::MeasuredText(*widest),
                                   layout.holeDiameter);
  // A bolt off the angle holds nothing: built, it would stand beside the connection in the column or the beam alone.
  if (!layout.columnBolts && !layout.beamBolts) return std::nullopt;
  // Every line keeps its holes wholly on the angle too: a bolt on the angle's end or toe has half its hole off it.
  std::vector<stiffener_values::BoltLineExtent> lines;
  if (layout.columnBolts) {
    lines.push_back(
        {"Column bolt along the angle", "angle", vb::Val(layout.columnEnd), {}, length, 0, ColumnHoleDiameter()});
    // Along the angle the column bolt must also find the column's flange, its hole within the flange's edge.
    int32_t column = MasterID;
    if (column != 0 && env.IsValidId(column))
      lines.push_back({"Column bolt along the angle", "angle where it lies on the column's flange",
                       vb::Val(layout.columnEnd), {},
                       std::min(length, columnFlangeOutstand() - vb::Val(layout.angleGap)), 0, ColumnHoleDiameter()});
    if (width > 0)
      lines.push_back(
          {"Column bolt across the leg", "leg", vb::Val(layout.columnArm), {}, width, 0, ColumnHoleDiameter()});
  }
  if (layout.beamBolts) {
    // The beam bolts stand from the beam's end on, as the generator lays them, whichever end of the angle it lays
    // them from.
    int32_t column = MasterID;
    if (column != 0 && env.IsValidId(column)) {
      const std::vector<double> spacing =
          stiffener_values::SpacingDistances(*checked(cttxtFirtsSecondBoltDist), layout.beamSpacing);
      const BeamBoltPlaces places =
          beamBoltPlaces(columnOutstand(), length, vb::Val(layout.angleGap), vb::Val(layout.beamGap),
                         vb::Val(layout.beamArm), std::accumulate(spacing.begin(), spacing.end(), 0.0));
      lines.push_back(
          {"Beam bolts along the angle", "angle", places.fromColumnEnd, spacing, length, 0, BeamHoleDiameter()});
      // Along the angle the beam bolts must also find the beam: their holes beyond its end, which the fit sets the
      // arm distance short of the first bolt.
      lines.push_back({"Beam bolts along the angle", "angle where it lies on the beam", places.fromColumnEnd, spacing,
                       length, places.fromColumnEnd - vb::Val(layout.beamArm), BeamHoleDiameter()});
    }
    if (height > 0) {
      lines.push_back({"Beam bolts across the leg", "leg", vb::Val(layout.beamRow), {}, height, 0, BeamHoleDiameter()});
      // Across the leg the bolts must also find the beam's flange under it, their holes within its tips (a deeper
      // column moves the flange across the leg).
      if (beam)
        lines.push_back({"Beam bolts across the leg", "leg where it lies on the beam's flange", vb::Val(layout.beamRow),
                         {}, std::min(height, beam->second), std::max(0.0, beam->first), BeamHoleDiameter()});
    }
  }
  if (auto refusal = stiffener_values::RefusedBoltLines(lines)) return refusal;
  // Across either leg a bolt stands off the angle's root, beside the other leg, with room there for its washer and
  // nut on the leg's inner face.
  const double otherLeg = common::AngleLegThicknessOf(env, layout.section);
  if (layout.columnBolts && width > 0)
    if (auto r = common::RefusedNoRoomBesideOtherLeg("Column bolt across the leg", width, otherLeg,
                                                     ColumnHoleDiameter(), ctcboBoltDiam->NumericValue()))
      return r;
  if (layout.beamBolts && height > 0)
    if (auto r = common::RefusedNoRoomBesideOtherLeg("Beam bolts across the leg", height, otherLeg,
                                                     BeamHoleDiameter(), ctcboBoltDiamF->NumericValue()))
      return r;
  if (layout.columnBolts && width > 0)
    if (auto r = common::RefusedInAngleRoot("Column bolt across the leg", vb::Val(layout.columnArm), flat,
                                            ColumnHoleDiameter()))
      return r;
  if (layout.beamBolts && height > 0)
    if (auto r = common::RefusedInAngleRoot("Beam bolts across the leg", vb::Val(layout.beamRow), flat,
                                            BeamHoleDiameter()))
      return r;
  if (layout.columnBolts && width > 0)
    if (auto r = common::RefusedBesideOtherLeg("Column bolt across the leg", vb::Val(layout.columnArm), otherLeg,
                                               ColumnHoleDiameter(), ctcboBoltDiam->NumericValue()))
      return r;
  if (!layout.beamBolts || !(height > 0)) return std::nullopt;
  const double row = vb::Val(layout.beamRow), hole = BeamHoleDiameter(), bolt = ctcboBoltDiamF->NumericValue();
  if (auto r = common::RefusedBesideOtherLeg("Beam bolts across the leg", row, otherLeg, hole, bolt)) return r;
  // Beneath the beam's flange the washers and nuts stand beside its web, or inside a tube beside its walls. Why: the
  // middle of an L 100x10, 50 from the heel, put an M27 21.45 from the face of an IPE 300's web, 4.2 inside its
  // washer's rim.
  const std::optional<BeamBoltRoom> room = BeamBoltsRoom(hole, bolt);
  if (!room) return std::nullopt;
  const char* const onto = room->tube ? "the beam's wall" : "the beam's web";
  if (row < room->webSide.first - 1e-9)
    return common::BoltEndsRefusal("Beam bolts across the leg", row, hole, bolt, onto, true, room->webSide.first);
  if (row > room->webSide.second + 1e-9 && (room->tube || row < room->besideWeb - 1e-9))
    return common::BoltEndsRefusal("Beam bolts across the leg", row, hole, bolt, onto, false, room->webSide.second);
  return std::nullopt;
}

bool clZELM_ConStifAngBFCF::qualifyMembers() {
  const StiffenerTypeRow& row = StiffenerTypeTable::row(StiffenerType::StifAngBFCF);
  if (!row.newAccessor) throw com::ComError(com::E_FAIL, "The connection type has no accessor");
  std::shared_ptr<StifAngBFCFAccessor> accessor = checked(row.newAccessor());
  accessor->set_MasterID(MasterID);
  accessor->set_SlaveID(SlaveID);
  // A host call that fails while the members are qualified is a failure of the command, reported as such, not a
  // refusal of the members.
  if (!accessor->PreGenerate()) return false;
  SquerProfileIsRotate = accessor->get_SquerProfileIsRotate();
  if (auto point = accessor->get_ConnectionPoint()) set_ConnectionPoint(*point);
  return true;
}

// ---- the entry commands ----

void clZELM_ConStifAngBFCF::onGen() {
  exchange(ConnectID, -1, false);
  refuseUnusableStoredValues();
  boltsFromStoredData();
  generateAndStore();
}

void clZELM_ConStifAngBFCF::onCopy(int32_t& NewCon, int32_t& updateIdCon) {
  // The copy is qualified as every other road is: its rotation flag and its origin come from its own members, and
  // members the type refuses get nothing.
  if (!qualifyMembers()) {
    common::frmErrors::instance()->SendStr(common::frmErrors::instance()->errorRecord(1)->Description);
    return;
  }
  ConnectID = NewCon;
  if (updateIdCon != 0) {
    exchange(updateIdCon, -1, false);
    refuseUnusableStoredValues();
    // The copy bolts with its source's bolts: a copy whose bolts differ from its source's is a wrong model.
    boltsFromStoredData();
  }
  pparam->TransferValues(0);
  generateAndStore();
}

void clZELM_ConStifAngBFCF::onMCopy() {
  std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
  int32_t source = 0, first = 0, second = 0;
  cc->CopySource(source, first, second);
  ConnectID = source;
  MasterID = first;
  SlaveID = second;
  initWithOutForm();
  gEditExisting = 0;
  exchange(ConnectID, -1, false);
  refuseUnusableStoredValues();
  boltsFromStoredData();
  if (!qualifyMembers()) {
    common::frmErrors::instance()->SendStr(common::frmErrors::instance()->errorRecord(1)->Description);
    return;
  }
  ConnectID = 0;
  generateAndStore();
}

void clZELM_ConStifAngBFCF::onApply() { applyOrOk(true); }

void clZELM_ConStifAngBFCF::onOk() { onApply(); }

void clZELM_ConStifAngBFCF::MatchProperties(const std::string& conn_str, const std::string& err_str1,
                                            const std::string& err_str2) {
  const int32_t id = common::PickConnectionOfType(kStifAngBFCFTypeKey, conn_str, err_str1, err_str2);
  if (id == 0) return;
  exchange(id, -1, true);
  param->TransferValues(0);
  if (matchPropertiesRebind) matchPropertiesRebind(id);
}

// ---- the type's place in the command layer ----

void installStifAngBFCFConnectionClass() {
  const StiffenerTypeRow* existing = StiffenerTypeTable::find(StiffenerType::StifAngBFCF);
  StiffenerTypeRow row = existing ? *existing : StiffenerTypeRow{};
  row.newBFCFConnection = [] { return std::static_pointer_cast<StifAngBFCFConnection>(std::make_shared<BFCF>()); };
  row.newAccessor = [] {
    return std::static_pointer_cast<StifAngBFCFAccessor>(std::make_shared<clConStifAngBFCF_Accessor>());
  };
  StiffenerTypeTable::set(StiffenerType::StifAngBFCF, std::move(row));
}

void registerStifAngBFCFType(com::ClassRegistry& registry) {
  installStifAngBFCFConnectionClass();
  RegisterMacroClasses(registry, StiffenerType::StifAngBFCF);
  registry.add("clZELM_ConStifAngBFCF", [] { return std::make_shared<BFCF>(); });
  registry.add("clConStifAngBFCF_Accessor", [] { return std::make_shared<clConStifAngBFCF_Accessor>(); });
}

}  // namespace quistorben
