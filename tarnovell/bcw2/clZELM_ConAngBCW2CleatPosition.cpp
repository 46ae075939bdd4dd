// Where the web cleats sit in their beams' height, worked out from the centre offsets and the members as they are
// now, for the dialog-less commands as the dialog works it out when it opens.
#include <string>

#include "common/DrawingUnits.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_cleat_position.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

int32_t clZELM_ConAngBCW2::SectionTypeCode(const std::string& section) {
  // An empty list names no section: neither kind.
  if (section.empty()) return 0;
  com::ResumeNext rn;
  int32_t code = 0;
  rn.get(code, [&] {
    auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
    catalogue->SelectByName(section);
    return static_cast<int32_t>(catalogue->SectionTypeCode());
  });
  return code;
}

double clZELM_ConAngBCW2::CleatLength(const std::string& section, int lengthId) {
  double entered = 0;
  {
    com::ResumeNext rn;
    rn.get(entered, [&] { return bcw2::number(P(lengthId)); });
  }
  return CleatLength(section, entered);
}

double clZELM_ConAngBCW2::CleatLength(const std::string& section, double entered) {
  const int32_t code = SectionTypeCode(section);
  com::ResumeNext rn;
  double length = 0;
  if (code >= 1 && code <= 4) length = entered;
  if (code == 41 || code == 43)
    rn([&] {
      double y = 0, py = 0, z = 0, pz = 0, extra = 0;
      checked(struct_)->SectionDimensionsByName(section, y, py, z, pz, extra);
      length = y + py;
    });
  return length;
}

bool clZELM_ConAngBCW2::WriteDerivedLength(const ParamPtr& p, double v, bool imperial) {
  if (bcw2::agreesWithDerived(checked(p)->NumericValue(), v, imperial)) return false;
  p->SetNumericValue(com::Variant(common::DerivedLengthFigure(v, imperial)), imperial ? uniPrec : int16_t{-1});
  return true;
}

void clZELM_ConAngBCW2::SettleWebCleatPositions() {
  com::ResumeNext rn;
  bool imperial = false;
  rn.get(imperial, [&] { return common::InchesMeasurement(uniPVEX); });
  auto value = [&](int id) {
    double v = 0;
    rn.get(v, [&] { return bcw2::number(P(id)); });
    return v;
  };
  // Beam 1: section 15, length 16, offsets 19 to 21; beam 2: 27, 28 and 31 to 33.
  for (int beam = 1; beam <= 2; ++beam) {
    const int base = beam == 1 ? 0 : 12;
    std::string section;
    rn.get(section, [&] { return bcw2::text(P(15 + base)); });
    const double length = CleatLength(section, 16 + base);
    const double F = bcw2::freeHeight(beam == 1 ? HieghtFirstBeam : HieghtSecondBeam, length, imperial);
    size(beam == 1 ? BCW2Size::H1 : BCW2Size::H2) = F;
    const double centre = value(20 + base);
    rn([&] { WriteDerivedLength(P(19 + base), bcw2::upperOffset(F, centre), imperial); });
    rn([&] { WriteDerivedLength(P(21 + base), bcw2::lowerOffset(F, centre), imperial); });
  }
  // The web rows' upper distances: the upper offset and the first row edge of each beam's group.
  rn([&] { WriteDerivedLength(P(58), value(19) + value(55), imperial); });
  rn([&] { WriteDerivedLength(P(72), value(31) + value(69), imperial); });
  // The column web rows hang from beam 1's upper offset, from beam 2's only while beam 1 has no web cleat; a tick
  // that cannot be read counts as set, as in the dialog.
  bool beam1HasWebCleat = true;
  rn.get(beam1HasWebCleat,
         [&] { return checked(P(7))->Value().toBool() || checked(P(8))->Value().toBool(); });
  rn([&] { WriteDerivedLength(P(114), value(beam1HasWebCleat ? 19 : 31) + value(111), imperial); });
}

void clZELM_ConAngBCW2::SettleSymmetrySwitch() {
  // Beams the analysis could not read are not known to be unlike: the stored switch stays.
  if (bSymmetry != 0 || !symmetryRead) return;
  com::ResumeNext rn;
  rn([&] { checked(P(140))->Text(com::Variant(std::string("False"))); });
}

}  // namespace tarnovell
