// The values a new connection starts from: the cleat offsets centred on each beam's free height, and the bolt lines
// of the beam-side and column-side legs split from the cleat sections (a quarter of the leg at each edge, the half in
// the middle), then the default bolt counts. One table of groups and lines, read by one routine.
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/DrawingUnits.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/PvexDocument.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

// How a group's leg is read from its cleat section.
enum class Leg : uint8_t {
  FreeHeight,    // the beam's height less the web cleat's height
  Height,        // angle: its L1 field; plate: the section's dimension sum
  BeamLength,    // angle: its first leg while "Long leg to column" is clear, else its second; plate: its L2 field
  ColumnLength,  // angle: its first leg while "Long leg to column" is ticked, else its second; plate: its L1 field
};

// One group of fields derived from one leg. A column line's leg is the extent every recount lays it on
// (`layColumnLineExtent`): beam 2's cleat gives it where beam 1 has none of the kind, the shorter where both have.
struct Group {
  const char* list;
  const char* legField;
  Leg leg;
  BCW2Size store;
  int line;               // the bolt line laid on the leg (split a quarter / a half / the rest); −1 a free height
  const char* endField;   // the end distance (0.25 L less the clearance), beam-side legs only
  const char* upperField; // 0.25 H + F / 2, the web cleats' height only
  int channelBeam;        // 1 or 2: a flange group that splits on the beam's channel test; 0 otherwise
  bool columnLine = false;
  double beamHeight(const clZELM_ConAngBCW2& c) const {
    return store == BCW2Size::H1 ? c.HieghtFirstBeam : c.HieghtSecondBeam;
  }
};

// clang-format off
const Group kGroups[] = {
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::FreeHeight, BCW2Size::H1, -1, nullptr, nullptr, 0},
    {"cmbAngleSide2", "CTtxtL1AngleSide2", Leg::FreeHeight, BCW2Size::H2, -1, nullptr, nullptr, 0},
    {"cmbAngleSide1", "CTtxtL2AngleSide1", Leg::BeamLength, BCW2Size::L2W1, 0, "CTtxtEndBotSideWeb1", nullptr, 0},
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::Height, BCW2Size::HW1, 1, nullptr, "CTtxtFlangeUpSideWeb1", 0},
    {"cmbAngleSide2", "CTtxtL2AngleSide2", Leg::BeamLength, BCW2Size::L2W2, 2, "CTtxtEndBotSideWeb2", nullptr, 0},
    {"cmbAngleSide2", "CTtxtL1AngleSide2", Leg::Height, BCW2Size::HW2, 3, nullptr, "CTtxtFlangeUpSideWeb2", 0},
    {"cmbAngleTop1", "CTtxtL2AngleTop1", Leg::BeamLength, BCW2Size::L2F1, 4, "CTtxtEndBotSideFlange1", nullptr, 1},
    {"cmbAngleTop1", "CTtxtL1AngleTop1", Leg::Height, BCW2Size::HF1, 5, nullptr, nullptr, 0},
    {"cmbAngleTop2", "CTtxtL2AngleTop2", Leg::BeamLength, BCW2Size::L2F2, 6, "CTtxtEndBotSideFlange2", nullptr, 2},
    {"cmbAngleTop2", "CTtxtL1AngleTop2", Leg::Height, BCW2Size::HF2, 7, nullptr, nullptr, 0},
    // The column side: group U (flange cleats) and the column group (web cleats).
    {"cmbAngleTop1", "CTtxtL1AngleTop1", Leg::Height, BCW2Size::H1F, 8, nullptr, nullptr, 0, true},
    {"cmbAngleTop1", "CTtxtL1AngleTop1", Leg::ColumnLength, BCW2Size::L1F, 9, nullptr, nullptr, 0, true},
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::Height, BCW2Size::H1W, 10, nullptr, nullptr, 0, true},
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::ColumnLength, BCW2Size::L1W, 11, nullptr, nullptr, 0, true},
};
// clang-format on

bool isChannel(int beam) {
  int32_t code = 0;
  com::ResumeNext rn;
  rn.get(code, [&] {
    const BCW2RoleSet& r = gBCW2Roles.current;
    return static_cast<int32_t>(checked(beam == 1 ? r.FirstBeam : r.SecondBeam)->SectionTypeCode());
  });
  return code == 37 || code == 38 || code == 42;
}

}  // namespace

double frmConAngBCW2::GetAngleLegLength(const std::string& section, bool firstLeg) {
  if (section.empty()) return 0;
  auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  catalogue->SelectByName(section);
  return (firstLeg ? catalogue->Height() : catalogue->Width()) * catalogue->ScaleFactor();
}

void frmConAngBCW2::ComputeDerivedValues() {
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  bool stored = false;
  rn.get(stored, [&] { return common::OpensOnStoredDefaults(*com::checked(c.DefServ)); });
  auto count = [&](const char* name, int16_t n) {
    rn([&] { checked(c.byName(name))->SetNumericValue(com::Variant(n), -1); });
  };
  if (!stored) {
    rn.get(uniMeasurement, [] { return common::DrawingMeasurement(); });
    bool imperial = false;
    rn.get(imperial, [&] { return common::InchesMeasurement(uniMeasurement); });
    const double clearance = imperial ? c.uni(2, true) : 2.0;
    const int16_t prec = uniPrecForm;
    auto param = [&](const char* name) { return checked(c.byName(name)); };
    auto publish = [&](const char* name, double v) {
      rn([&] {
        auto p = param(name);
        p->SetNumericValue(com::Variant(v), prec);
        p->FromControl(false);
        p->Refresh();
      });
    };
    auto text = [&](const char* name, const std::string& t) {
      rn([&] {
        auto p = param(name);
        p->Text(com::Variant(t));
        p->FromControl(false);
        p->Refresh();
      });
    };
    auto numeric = [&](const char* name) {
      double v = 0;
      rn.get(v, [&] { return param(name)->NumericValue(); });
      return v;
    };
    bool longLegToColumn = false;
    auto readLong = [&] {
      // A check box that cannot be read counts as clear.
      longLegToColumn = false;
      rn.get(longLegToColumn, [&] { return ctl<forms::CheckBox>("chkLeng").Value().toBool(); });
    };
    // A section of neither kind gives leg 0.
    auto legOf = [&](const Group& g, const char* list, const char* legField) {
      int32_t code = 0;
      const std::string section = ctl<forms::ComboBox>(list).Text();
      rn.get(code, [&] {
        auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
        catalogue->SelectByName(section);
        return static_cast<int32_t>(catalogue->SectionTypeCode());
      });
      const bool angle = common::IsRolledAngleCode(code), plate = IsBentPlateCode(code);
      if (!angle && !plate) return 0.0;
      double v = 0;
      switch (g.leg) {
        case Leg::FreeHeight:
        case Leg::Height:
          if (angle)
            v = numeric(legField);
          else
            rn.get(v, [&] { return GetAngleSizeSum(section); });
          if (g.leg == Leg::FreeHeight) v = g.beamHeight(c) - v;
          break;
        case Leg::BeamLength:
        case Leg::ColumnLength:
          if (angle) {
            readLong();
            const bool firstLeg = g.leg == Leg::BeamLength ? !longLegToColumn : longLegToColumn;
            bAutoLength = firstLeg ? -1 : 0;
            rn.get(v, [&] { return GetAngleLegLength(section, firstLeg); });
          } else {
            v = numeric(legField);
          }
          break;
      }
      return v;
    };
    for (const Group& g : kGroups) {
      // A column line passes through both beams' cleats of its kind: laid as every recount lays it.
      c.size(g.store) = g.columnLine ? layColumnLineExtent(g.line) : legOf(g, g.list, g.legField);
      const double L = c.size(g.store);
      if (g.line < 0) {
        publish(g.store == BCW2Size::H1 ? "CTtxtUpOff1" : "CTtxtUpOff2", L / 2);
        publish(g.store == BCW2Size::H1 ? "CTtxtLowOff1" : "CTtxtLowOff2", L / 2);
        continue;
      }
      const bool channel = g.channelBeam != 0 && isChannel(g.channelBeam);
      const LineRow& ln = line(g.line);
      if (channel) {
        publish(ln.first, 0.5 * L);
        text(ln.list, "");
        publish(ln.last, g.channelBeam == 1 ? L - 0.5 * L : L - numeric(ln.first));
      } else {
        FitBoltLine(g.line, L, true);
      }
      if (g.endField) publish(g.endField, (channel ? 0.5 : 0.25) * L - clearance);
      if (g.upperField) {
        const double F = c.size(g.store == BCW2Size::HW1 ? BCW2Size::H1 : BCW2Size::H2);
        publish(g.upperField, 0.25 * L + F / 2);
      }
    }
    for (const char* name : {"CTtxtNumColB1", "CTtxtNumRowsB1", "CTtxtNumColB2", "CTtxtNumRowsB2", "cttxtNumColU",
                             "cttxtNumRowsU", "CTtxtNumCol", "CTtxtNumRows"})
      count(name, 2);
  }
  count("CTtxtNumColF1", isChannel(1) ? 1 : 2);
  count("CTtxtNumRowsF1", 2);
  count("CTtxtNumColF2", isChannel(2) ? 1 : 2);
  count("CTtxtNumRowsF2", 2);
}

}  // namespace tarnovell
