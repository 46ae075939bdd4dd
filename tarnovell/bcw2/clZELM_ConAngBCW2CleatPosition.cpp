// Where the web cleats sit in their beams' height, worked out from the centre offsets and the members as they are
// now, for the dialog-less commands as the dialog works it out when it opens.
#include <string>

#include "common/DrawingUnits.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_cleat_position.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

// Turns the members' heights and the entered cleat sections, lengths and centre offsets into
// derived web cleat fields. A section's type code decides how its length along the beam is found;
// that length and the beam's height give the free height, from which the upper and lower offsets
// follow. Row levels come last, since they read the offsets just written. Steps run under
// ResumeNext, so one unreadable field does not stop the rest.
int32_t clZELM_ConAngBCW2::SectionTypeCode(const std::string& section) {
  // An empty list names no section: neither kind.
  if (section.empty()) return 0;
  com::ResumeNext rn;
  int32_t code = 0;
  // A failed lookup leaves code at 0, the same answer as for an empty name.
  rn.get(code, [&] {
    auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
    catalogue->SelectByName(section);
    return static_cast<int32_t>(catalogue->SectionTypeCode());
  });
  return code;
}

const clZELM_ConAngBCW2::WebCleatFields& clZELM_ConAngBCW2::WebCleatFieldsOf(int beam) {
  static const WebCleatFields beams[2] = {
      {"CTcmbAngleSide1", "CTtxtL1AngleSide1", "CTtxtUpOff1", "CTtxtCenterOff1", "CTtxtLowOff1", "CTtxtUpSideWeb1",
       "CTtxtFlangeUpSideWeb1"},
      {"CTcmbAngleSide2", "CTtxtL1AngleSide2", "CTtxtUpOff2", "CTtxtCenterOff2", "CTtxtLowOff2", "CTtxtUpSideWeb2",
       "CTtxtFlangeUpSideWeb2"}};
  // Any number but 1 gets beam 2's fields.
  return beams[beam == 1 ? 0 : 1];
}

bool clZELM_ConAngBCW2::EitherTicked(const char* tick1, const char* tick2, bool fromControls) {
  com::ResumeNext rn;
  return rn.test([&] {
    auto a = checked(byName(tick1)), b = checked(byName(tick2));
    // Both ticks are refreshed before the return, whose || skips the second when the first is set.
    if (fromControls) {
      a->FromControl(true);
      b->FromControl(true);
    }
    return a->Value().toBool() || b->Value().toBool();
  });
}

double clZELM_ConAngBCW2::CleatLength(const std::string& section, const ParamPtr& length) {
  double entered = 0;
  {
    com::ResumeNext rn;
    rn.get(entered, [&] { return bcw2::number(length); });
  }
  return CleatLength(section, entered);
}

// A section that is neither a rolled angle nor a bent plate gives length 0, whatever was entered.
double clZELM_ConAngBCW2::CleatLength(const std::string& section, double entered) {
  const int32_t code = SectionTypeCode(section);
  com::ResumeNext rn;
  double length = 0;
  if (common::IsRolledAngleCode(code)) length = entered;
  // For a bent plate the entered figure is its first leg, so the length along the heel has to come
  // from the section.
  if (IsBentPlateCode(code)) rn.get(length, [&] { return CleatExtent(gMacroEnv, section, entered); });
  return length;
}

// Returns true only when it writes; a field that already agrees with v keeps its exact value.
bool clZELM_ConAngBCW2::WriteDerivedLength(const ParamPtr& p, double v, bool imperial) {
  if (bcw2::agreesWithDerived(checked(p)->NumericValue(), v, imperial)) return false;
  p->SetNumericValue(com::Variant(common::DerivedLengthAsShown(v, imperial)),
                     common::LengthFieldPrecision(imperial));
  return true;
}

void clZELM_ConAngBCW2::SettleWebCleatPositions() {
  com::ResumeNext rn;
  bool imperial = false;
  rn.get(imperial, [&] { return common::InchesMeasurement(uniPVEX); });
  // A field that cannot be read counts as 0 in the sums below.
  auto value = [&](const char* name) {
    double v = 0;
    rn.get(v, [&] { return bcw2::number(byName(name)); });
    return v;
  };
  for (int beam = 1; beam <= 2; ++beam) {
    const WebCleatFields& f = WebCleatFieldsOf(beam);
    std::string section;
    rn.get(section, [&] { return bcw2::text(byName(f.section)); });
    const double length = CleatLength(section, byName(f.length));
    const double F = bcw2::freeHeight(beam == 1 ? HieghtFirstBeam : HieghtSecondBeam, length);
    size(beam == 1 ? BCW2Size::H1 : BCW2Size::H2) = F;
    const double centre = value(f.centre);
    rn([&] { WriteDerivedLength(byName(f.upper), bcw2::upperOffset(F, centre), imperial); });
    rn([&] { WriteDerivedLength(byName(f.lower), bcw2::lowerOffset(F, centre), imperial); });
  }
  // Needs the first loop finished: value(f.upper) reads back the offset as stored there. An upper
  // offset of 60 and a row edge of 35 give a row level of 95.
  for (int beam = 1; beam <= 2; ++beam) {
    const WebCleatFields& f = WebCleatFieldsOf(beam);
    rn([&] { WriteDerivedLength(byName(f.rowUpper), value(f.upper) + value(f.rowEdge), imperial); });
  }
  // The column rows have one level field for both beams, so a single beam's upper offset sets it.
  const int rowsBeam = ColumnRowsBeam();
  rn([&] {
    WriteDerivedLength(byName(kColumnRowLevel), value(WebCleatFieldsOf(rowsBeam).upper) + value(kColumnRowEdge),
                       imperial);
  });
}

// With the switch on, the result is false only when symmetry was read and bSymmetry is 0.
bool clZELM_ConAngBCW2::SymmetryApplies() {
  // Beams the analysis could not read are not known to be unlike: the switch holds.
  return bcw2::isOn(P(140)) && (bSymmetry != 0 || !symmetryRead);
}

}  // namespace tarnovell
