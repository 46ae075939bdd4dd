#pragma once
// The way points of a weld the host would lay between two parts, asked without keeping the weld: the one query both
// cleat connections to a column web lay their column welds by.
#include <cstdint>
#include <vector>

#include "host/Types.h"

namespace host {
class ZeLMModelDatabase;
}

namespace tarnovell {

// The last way of a trial weld between master and slave (asked of the drawing's model database), without the point that closes it (exact comparison); empty
// when the host refuses the weld or reports no way. Nothing stays in the model. A failing host call is raised.
void GetWeldWayPoints(host::ZeLMModelDatabase& db, std::vector<host::Point3>& WayPoints, int32_t WeldType, double WeldThick, int32_t MasterID,
                      int32_t SlaveID, int16_t WeldMark);

}  // namespace tarnovell
