#pragma once
// The weld plan of the connection as tables: which switch, cleat, part, settings and part index each weld takes, and
// what differs between the flange-cleat welds of the fully welded and the welded-to-beams options.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/PvexModelSpace.h"
#include "host/Types.h"
#include "host/ZeLMStructureService.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"

namespace tarnovell {

// One flange cleat: top or bottom of beam 1 or 2.
struct clZELM_ConAngBCW2::FlangeWeldRow {
  const char* sw;
  int beam;  // 1 or 2
  bool top;
  int cleatItem;  // store items 33, 34, 37, 38
  int plateItem;  // the flange part: 15, 17, 18, 20
  const char* section;
  const char* l1;
  const char* l2;
  const char* type;
  const char* thickness;
  int32_t index;
};

// What the two steps that weld flange cleats to the beams do differently.
struct clZELM_ConAngBCW2::FlangeWeldStep {
  // The first intersection of beam 2 follows its turning against beam 1 (else: top on face 3, bottom on face 0).
  bool turnedFirstIntersection;
  // The face the footprint's directions are laid into for the bottom cleat of beam 1 (3 or 0; the faces are
  // parallel, so both give the same directions).
  int16_t bottom1FootprintFace;
  // An angle cleat also takes its reference point off the beam's list (a bent plate always does).
  bool angleTakesPoint;
};

namespace bcw2 {

struct WeldSettings {
  int32_t type = 0;
  double thickness = 0;
};
// The weld type code and thickness of a pair of parameters; a value that cannot be read stays 0.
WeldSettings weldSettings(clZELM_ConAngBCW2& c, const char* typeName, const char* thicknessName);
// The cleat a position welds: its id when the switch reads True and the cleat was made, else 0 (nothing to weld).
int32_t weldedCleat(clZELM_ConAngBCW2& c, const char* switchName, int cleatItem);

// The host's own weld of two parts, asked once more with master and slave swapped when it gives 0 or fails (an
// attempt the host refused outright counts as 0). The result of the second request is not looked at.
void weldEitherWay(host::ZeLMStructureService& st, int32_t master, int32_t slave, const WeldSettings& s,
                   int32_t idc, int16_t mark, int32_t index);

struct WebWeldRow {
  const char* sw;
  int cleatItem, webItem;
  const char* type;
  const char* thickness;
  int32_t first, second;  // cleat → web, web → cleat
};
extern const std::array<WebWeldRow, 4> kWebWeldRows;  // Left1, Right1, Left2, Right2

struct ColumnWeldRow {
  const char* sw;
  int cleatItem;
  const char* type;
  const char* thickness;
  int32_t index;
};
extern const std::array<ColumnWeldRow, 8> kColumnWeldRows;  // Up1, Up2, Down1, Down2, Left1, Left2, Right1, Right2

extern const std::array<clZELM_ConAngBCW2::FlangeWeldRow, 4> kFlangeWeldRows;  // Up1, Down1, Up2, Down2
extern const clZELM_ConAngBCW2::FlangeWeldStep kWeldedToBoth, kWeldedToBeams;

// The lines chained into a path: the last line starts it, then up to as many passes as lines are left, each
// taking the line (searched from the back) one of whose ends equals the path's tail exactly and appending its other
// end. Every line taken is deleted from the drawing and removed from the list; the path is not closed.
std::vector<host::Point3> ChainEdges(std::vector<std::shared_ptr<host::PvexLine>>& edges);
// Deletes every line left in the list from the drawing and empties it.
void DeleteEdges(std::vector<std::shared_ptr<host::PvexLine>>& edges);

// The message of a flange cleat weld the drawing could not work out.
inline constexpr const char* kFlangeWeldMissing = "Flange cleat weld was not created.";

}  // namespace bcw2
}  // namespace tarnovell
