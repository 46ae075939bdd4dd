// The values a new connection starts from: the cleat offsets centred on each beam's free height, and the bolt lines
// of the beam-side and column-side legs split from the cleat sections (a quarter of the leg at each edge, the half in
// the middle), then the default bolt counts. One table of groups and lines, read by one routine.
#include <vector>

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

// One group of fields derived from one leg. A column line names beam 2's section and L1 field too: it is laid on
// beam 2's cleat when neither of beam 1's tick values of that kind is set.
struct Group {
  const char* list;
  const char* legField;
  Leg leg;
  BCW2Size store;
  const char* first;      // first edge (0.25 L); null for a free height
  const char* middle;     // spacing list (0.5 L as centre text) and its text box (its name less "CT"/"ct")
  const char* second;     // the remainder
  const char* endField;   // the end distance (0.25 L less the clearance), beam-side legs only
  const char* upperField; // 0.25 H + F / 2, the web cleats' height only
  int channelBeam;        // 1 or 2: a flange group that splits on the beam's channel test; 0 otherwise
  const char* tick1 = nullptr;
  const char* tick2 = nullptr;
  const char* list2 = nullptr;
  const char* legField2 = nullptr;
  double beamHeight(const clZELM_ConAngBCW2& c) const {
    return store == BCW2Size::H1 ? c.HieghtFirstBeam : c.HieghtSecondBeam;
  }
};

// clang-format off
const Group kGroups[] = {
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::FreeHeight, BCW2Size::H1, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"cmbAngleSide2", "CTtxtL1AngleSide2", Leg::FreeHeight, BCW2Size::H2, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"cmbAngleSide1", "CTtxtL2AngleSide1", Leg::BeamLength, BCW2Size::L2W1, "CTtxtLeftTopWeb1", "CTtxtCenterTopWeb1",
     "CTtxtRightTopWeb1", "CTtxtEndBotSideWeb1", nullptr, 0},
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::Height, BCW2Size::HW1, "CTtxtUpSideWeb1", "CTtxtCenterSideWeb1",
     "CTtxtBotSideWeb1", nullptr, "CTtxtFlangeUpSideWeb1", 0},
    {"cmbAngleSide2", "CTtxtL2AngleSide2", Leg::BeamLength, BCW2Size::L2W2, "CTtxtLeftTopWeb2", "CTtxtCenterTopWeb2",
     "CTtxtRightTopWeb2", "CTtxtEndBotSideWeb2", nullptr, 0},
    {"cmbAngleSide2", "CTtxtL1AngleSide2", Leg::Height, BCW2Size::HW2, "CTtxtUpSideWeb2", "CTtxtCenterSideWeb2",
     "CTtxtBotSideWeb2", nullptr, "CTtxtFlangeUpSideWeb2", 0},
    {"cmbAngleTop1", "CTtxtL2AngleTop1", Leg::BeamLength, BCW2Size::L2F1, "CTtxtLeftTopFlange1",
     "CTtxtCenterTopFlange1", "CTtxtRightTopFlange1", "CTtxtEndBotSideFlange1", nullptr, 1},
    {"cmbAngleTop1", "CTtxtL1AngleTop1", Leg::Height, BCW2Size::HF1, "CTtxtUpSideFlange1", "CTtxtCenterSideFlange1",
     "CTtxtBotSideFlange1", nullptr, nullptr, 0},
    {"cmbAngleTop2", "CTtxtL2AngleTop2", Leg::BeamLength, BCW2Size::L2F2, "CTtxtLeftTopFlange2",
     "CTtxtCenterTopFlange2", "CTtxtRightTopFlange2", "CTtxtEndBotSideFlange2", nullptr, 2},
    {"cmbAngleTop2", "CTtxtL1AngleTop2", Leg::Height, BCW2Size::HF2, "CTtxtUpSideFlange2", "CTtxtCenterSideFlange2",
     "CTtxtBotSideFlange2", nullptr, nullptr, 0},
    // The column side: group U (flange cleats) and the column group (web cleats).
    {"cmbAngleTop1", "CTtxtL1AngleTop1", Leg::Height, BCW2Size::H1F, "cttxtColEdgeLU", "cttxtColEdgeMU",
     "cttxtColEdgeRU", nullptr, nullptr, 0, "CTchkUp1", "CTchkDown1", "cmbAngleTop2", "CTtxtL1AngleTop2"},
    {"cmbAngleTop1", "CTtxtL1AngleTop1", Leg::ColumnLength, BCW2Size::L1F, "cttxtRowEdgeTU", "cttxtDistRowsU",
     "cttxtRowEdgeBU", nullptr, nullptr, 0, "CTchkUp1", "CTchkDown1", "cmbAngleTop2", "CTtxtL1AngleTop2"},
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::Height, BCW2Size::H1W, "CTtxtRowEdgeT", "CTtxtDistRows",
     "CTtxtRowEdgeB", nullptr, nullptr, 0, "CTchkLeft1", "CTchkRight1", "cmbAngleSide2", "CTtxtL1AngleSide2"},
    {"cmbAngleSide1", "CTtxtL1AngleSide1", Leg::ColumnLength, BCW2Size::L1W, "CTtxtColEdgeL", "CTtxtDistColM",
     "CTtxtColEdgeR", nullptr, nullptr, 0, "CTchkLeft1", "CTchkRight1", "cmbAngleSide2", "CTtxtL1AngleSide2"},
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
  rn.get(stored, [&] { return checked(c.DefServ)->HasStoredDefaults(); });
  auto count = [&](const char* name, int16_t n) {
    rn([&] { checked(c.byName(name))->SetNumericValue(com::Variant(n), -1); });
  };
  if (!stored) {
    rn.get(uniMeasurement, [] { return checked(gActiveDoc)->GetVariable("MEASUREMENT"); });
    bool imperial = false;
    rn.get(imperial, [&] { return uniMeasurement.toDouble() == 0; });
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
    // The sum of the distances the centre text box shows, as its list parses them.
    auto spacingSum = [&](const char* name) {
      double sum = 0;
      rn([&] {
        auto p = param(name);
        std::vector<double> d;
        int16_t last = -1;
        p->ParseSpacingList(com::Variant(ctl<forms::TextBox>(std::string(name).substr(2)).Text()), d, last);
        for (int i = 0; i <= last && i < static_cast<int>(d.size()); ++i) sum += d[static_cast<std::size_t>(i)];
      });
      return sum;
    };
    auto centreText = [&](double L) { return vb::CStr(vb::Round(0.5 * L, imperial ? 1 : 0)); };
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
      const bool angle = code >= 1 && code <= 4, plate = code == 41 || code == 43;
      if (!angle && !plate) return 0.0;
      double v = 0;
      switch (g.leg) {
        case Leg::FreeHeight:
        case Leg::Height:
          if (angle)
            v = numeric(legField);
          else
            rn([&] {
              double y = 0, py = 0, z = 0, pz = 0, extra = 0;
              checked(c.struct_)->SectionDimensionsByName(section, y, py, z, pz, extra);
              v = y + py;
            });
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
    // A tick value that cannot be read counts as not ticked: the line goes to beam 2's cleat.
    auto ticked = [&](const char* name) {
      bool on = false;
      rn([&] {
        auto p = param(name);
        p->FromControl(true);
        on = p->Value().toBool();
      });
      return on;
    };

    for (const Group& g : kGroups) {
      const char* list = g.list;
      const char* legField = g.legField;
      if (g.tick1 && !ticked(g.tick1) && !ticked(g.tick2)) {
        list = g.list2;
        legField = g.legField2;
      }
      c.size(g.store) = legOf(g, list, legField);
      const double L = c.size(g.store);
      if (!g.first) {
        publish(g.store == BCW2Size::H1 ? "CTtxtUpOff1" : "CTtxtUpOff2", L / 2);
        publish(g.store == BCW2Size::H1 ? "CTtxtLowOff1" : "CTtxtLowOff2", L / 2);
        continue;
      }
      const bool channel = g.channelBeam != 0 && isChannel(g.channelBeam);
      if (channel) {
        publish(g.first, 0.5 * L);
        text(g.middle, "");
        publish(g.second, g.channelBeam == 1 ? L - 0.5 * L : L - numeric(g.first));
      } else {
        publish(g.first, 0.25 * L);
        text(g.middle, centreText(L));
        const double sum = spacingSum(g.middle);
        publish(g.second, L - numeric(g.first) - sum);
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
