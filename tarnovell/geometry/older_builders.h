#pragma once
// The older way of making a cleat profile: laid out along the x axis of a temporary user coordinate system of the
// active drawing and taken back into the model from there.
#include <array>
#include <cstdint>
#include <string>

#include "host/Types.h"

namespace host {
class PvexDocument;
class ZeLMGeometryService;
class ZeLMStructureService;
}  // namespace host

namespace tarnovell {

// An L profile of `Length` from `Origin` (components snapped) along `Direct`, its web towards `Normal`; a direction
// within 0.01 rad of one of the main member's axes (or their reverse) is replaced by that axis in place. The profile
// is made in the temporary system "_ProfileUCS" of the drawing `doc`, added to connection `idc` and
// given offsets from its own outer faces; the previous system is made active again, and the temporary one deleted
// when `removeTemporaryUcs`. Every failing step is skipped; the part's id, 0 when none was made.
int32_t CreateLProfileInUcs(host::PvexDocument& doc, host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t idc,
                            const std::array<host::Vector3, 3>& mainAxes, const std::string& SecType,
                            const host::Point3& Origin, host::Vector3& Normal, host::Vector3& Direct, double Length,
                            const std::string& Mater, bool removeTemporaryUcs);

}  // namespace tarnovell
