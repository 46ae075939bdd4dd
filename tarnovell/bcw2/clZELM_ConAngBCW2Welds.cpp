// The weld stages of the three welded site options. Every weld of the connection has a fixed part index: 19-22 and
// 35-38 the web cleats to the beam webs (each welded twice, cleat to web and web to cleat), 23-26 the flange cleats
// to the beam flanges, 27-34 the cleats to the column web. A position welds only when its switch reads True and its
// cleat was made: a switch that cannot be read counts as off, and a weld on cleat id 0 would be a weld of nothing.
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/bcw2_welds.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace bcw2 {

const std::array<WebWeldRow, 4> kWebWeldRows = {{
    {"CTchkLeft1", 31, 16, "CTcmbWeldBeamSide1", "CTtxtThWeldBeamSide1", 19, 35},
    {"CTchkRight1", 32, 16, "CTcmbWeldBeamSide1", "CTtxtThWeldBeamSide1", 20, 36},
    {"CTchkLeft2", 35, 19, "CTcmbWeldBeamSide2", "CTtxtThWeldBeamSide2", 21, 37},
    {"CTchkRight2", 36, 19, "CTcmbWeldBeamSide2", "CTtxtThWeldBeamSide2", 22, 38},
}};

const std::array<ColumnWeldRow, 8> kColumnWeldRows = {{
    {"CTchkUp1", 33, "CTcmbWeldColUp1", "CTtxtThWeldColUp1", 27},
    {"CTchkUp2", 37, "CTcmbWeldColUp2", "CTtxtThWeldColUp2", 28},
    {"CTchkDown1", 34, "CTcmbWeldColUp1", "CTtxtThWeldColUp1", 29},
    {"CTchkDown2", 38, "CTcmbWeldColUp2", "CTtxtThWeldColUp2", 30},
    {"CTchkLeft1", 31, "CTcmbWeldColSide1", "CTtxtThWeldColSide1", 31},
    {"CTchkLeft2", 35, "CTcmbWeldColSide2", "CTtxtThWeldColSide2", 32},
    {"CTchkRight1", 32, "CTcmbWeldColSide1", "CTtxtThWeldColSide1", 33},
    {"CTchkRight2", 36, "CTcmbWeldColSide2", "CTtxtThWeldColSide2", 34},
}};

WeldSettings weldSettings(clZELM_ConAngBCW2& c, const char* typeName, const char* thicknessName) {
  WeldSettings s;
  com::ResumeNext rn;
  rn([&] { s.type = checked(c.byName(typeName))->SelectedItemCode(); });
  rn([&] { s.thickness = checked(c.byName(thicknessName))->NumericValue(); });
  return s;
}

void weldEitherWay(host::ZeLMStructureService& st, int32_t master, int32_t slave, const WeldSettings& s,
                   int32_t idc, int16_t mark, int32_t index) {
  int32_t status = 0;
  try {
    status = st.CreateWeld(master, slave, s.type, s.thickness, idc, mark, index);
  } catch (...) {
    com::Err().Clear();
    status = 0;
  }
  if (status != 0) return;
  com::ResumeNext rn;
  rn([&] { st.CreateWeld(slave, master, s.type, s.thickness, idc, mark, index); });
}

int32_t weldedCleat(clZELM_ConAngBCW2& c, const char* switchName, int cleatItem) {
  if (!isOn(c.byName(switchName))) return 0;
  return cleatIdOf(c, cleatItem);
}

}  // namespace bcw2

void clZELM_ConAngBCW2::weldWebCleatsToBeamWebs() {
  for (const bcw2::WebWeldRow& row : bcw2::kWebWeldRows) {
    const int32_t cleat = bcw2::weldedCleat(*this, row.sw, row.cleatItem);
    if (cleat == 0) continue;
    const int32_t web = bcw2::cleatIdOf(*this, row.webItem);
    const bcw2::WeldSettings s = bcw2::weldSettings(*this, row.type, row.thickness);
    com::ResumeNext rn;
    // Both welds always: the second does not depend on what became of the first.
    rn([&] { checked(struct_)->CreateWeld(cleat, web, s.type, s.thickness, IdConnection, 0, row.first); });
    rn([&] { checked(struct_)->CreateWeld(web, cleat, s.type, s.thickness, IdConnection, 0, row.second); });
  }
}

void clZELM_ConAngBCW2::WeldCleatsToBoth() {
  if (!bcw2::isOn(byName("CToptWelded"))) return;
  weldWebCleatsToBeamWebs();
  weldFlangeCleatsToBeams(bcw2::kWeldedToBoth);
  weldCleatsToColumnWebAlongContact();
}

void clZELM_ConAngBCW2::WeldCleatsToBeams() {
  if (!bcw2::isOn(byName("CToptWeldBeam"))) return;
  weldWebCleatsToBeamWebs();
  weldFlangeCleatsToBeams(bcw2::kWeldedToBeams);
}

void clZELM_ConAngBCW2::WeldCleatsToColumn() {
  if (!bcw2::isOn(byName("CToptWeldCol"))) return;
  const int32_t plate = bcw2::cleatIdOf(*this, 14);
  for (const bcw2::ColumnWeldRow& row : bcw2::kColumnWeldRows) {
    const int32_t cleat = bcw2::weldedCleat(*this, row.sw, row.cleatItem);
    if (cleat == 0) continue;
    if (!struct_) return;
    // Unmarked here: only the fully welded option marks its column welds.
    bcw2::weldEitherWay(*struct_, cleat, plate, bcw2::weldSettings(*this, row.type, row.thickness), IdConnection, 0,
                        row.index);
  }
}

}  // namespace tarnovell
