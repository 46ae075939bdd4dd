#pragma once
// Bolting one leg of a cleat: the group's origin and its two directions worked out from the cleat's own geometry in
// the host model (a rolled angle or a plate folded into an angle), the parts it passes through, the two spacing
// lists shaped by the mirror and invert options, and the host's group made with them. Written once for every cleat
// connection that bolts its cleats leg by leg.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Forward.h"
#include "host/Types.h"

namespace tarnovell {

// Printed on the command line when the host made no bolt group; the bolt data text of that group then stays as it
// was.
inline constexpr const char* kBoltGroupMissing = "Bolt group was not created.";

// The direction of a folded cleat's last leg: from its second-to-last to its last definition point
// ("ZELM_PRF_A_DEFINE_FREE"/"ZELM_PRF_P_POINT"). A part with fewer than two points fails (error 9).
host::Vector3 GetVectorForUpLeg(host::ZeLMModelDatabase& db, host::ZeLMGeometryService& geom, int32_t BentCleatID);

// Lengthens the main member so that it holds each of the parts whole: a cleat standing past the member's end (a
// connection copied onto a shorter column) would leave the bolts its groups pass through the member in the air. Each
// corner of a part's body box that lies beyond an end of the member takes that end to it; parts that are not in the
// model are passed over. `geom` is the connection's geometry service, as the lengthening takes it.
void LengthenMainToHold(host::ZeLMServiceFactory& env, const std::shared_ptr<host::ZeLMGeometryService>& geom,
                        host::ZeLMStructureService& structure, int32_t mainId, const std::vector<int32_t>& parts,
                        int32_t idc);

struct CleatBoltServices {
  host::ZeLMServiceFactory& env;
  host::ZeLMModelDatabase& db;
  host::ZeLMGeometryService& geom;
  host::ZeLMStructureService& structure;
};

// One bolt group through one cleat leg. Rows are measured along X from the origin, columns along Y.
struct CleatBoltGroup {
  int32_t cleat = 0;
  std::vector<int32_t> parts;  // the parts besides the cleat (a member, perhaps the cleat beyond its web)
  double colLeft = 0, colRight = 0;
  std::string colMiddle, rowMiddle;
  double rowDown = 0;
  double cleatL1 = 0;
  bool boltUpLeg = false;
  bool colInvert = false;
  bool rowInvert = false;
  bool mirror = false;
  bool legOption = false;   // the rolled angle's legs are exchanged
  int32_t mainMember = 0;   // its local z decides which end of a rolled angle the columns start from
  int32_t connection = 0;
  int32_t headTail = 3;
  double slotLength = 0, slotRotation = 0, holeDiameter = 0;
  int32_t partIndex = 0;
};

// What a group's geometry comes to before the host lays it out.
struct CleatBoltLayout {
  host::Point3 origin{};
  host::Vector3 rowDirection{};   // X
  host::Vector3 secondDirection{};  // Y
  std::vector<double> rows, columns;
  int32_t lastRow = -1, lastColumn = -1;
  std::vector<int32_t> parts;
};

// The steps every cleat-leg group shares once its origin and two directions are known (in `layout`): the parts
// list (the cleat, then `g.parts`), the two spacing lists parsed and shaped (both reversed first when the layout
// counts from its last bolt line, then the columns by `g.mirror` and `g.colInvert`, negated when the columns run
// against their direction, the rows by `g.rowInvert`), the bolt set reset and given its group options, the group
// made, its bolt data text written back only when the host made a group, the set reset again. Every failing
// statement is skipped. The group's id, 0 when the host refused it.
int32_t SubmitCleatBoltGroup(const CleatBoltServices& s, const CleatBoltGroup& g, CleatBoltLayout& layout,
                             const std::shared_ptr<host::ZeLMBoltDefinition>& bolt,
                             const std::shared_ptr<host::ZeLMParamValue>& boltData, bool fromLastLine,
                             bool columnsForward = true);

// Works out the group's origin and its two directions from the cleat's geometry (PlanCleatBoltGroup's half of
// BoltCleat, which makes nothing): the layout's origin, X and Y, with `g` holding what the options write back and
// `columnsForward` false where the column distances are to be negated. The cleat's profile geometry and catalogue are
// made first, and a failure there passes to the caller; past that every failing statement is skipped.
CleatBoltLayout PlanCleatBoltGroup(const CleatBoltServices& s, CleatBoltGroup& g, bool& columnsForward);

// Works out the layout and makes the group: the host's CreateBoltGroup with (rows, columns, last row, last column,
// origin, Y as the bolt axis, X as the direction). The cleat's profile geometry and catalogue are made first, and a
// failure there passes to the caller; past that every failing statement is skipped and the group is still asked for.
// On return `g` holds what the options wrote back (colLeft/colRight exchanged under mirror, colInvert false on a
// rolled angle), `layout` what went to the host; `boltData` (when given) takes the group's bolt data text. The
// group's id, 0 when the host refused it.
int32_t BoltCleat(const CleatBoltServices& s, CleatBoltGroup& g, std::shared_ptr<host::ZeLMBoltDefinition> bolt,
                  const std::shared_ptr<host::ZeLMParamValue>& boltData, CleatBoltLayout* layout = nullptr);

}  // namespace tarnovell
