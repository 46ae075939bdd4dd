#pragma once
// Whether a secondary beam framing into a main beam's web meets it: the check the beam to web types (BBW, BBW2) make
// before a connection is opened or rebuilt, so that a secondary beam above or below the main beam, or past its end,
// gets no connection floating in space.
#include <cstdint>

#include "host/Types.h"

namespace host {
class ZeLMGeometryService;
}

namespace tarnovell {

// True when the secondary beam's end nearer the main beam's web (the one with the smaller local y of the main beam)
// lies within the main beam's length (its local x from 0 to `mainLength`) and its depth (on the material's side of
// both outer flange faces `lowerFace` and `upperFace`, whose normals point out of the material), each within half a
// millimetre.
bool SecondaryEndMeetsWeb(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                          const host::Plane4& lowerFace, const host::Plane4& upperFace,
                          const host::Point3& secondaryStart, const host::Point3& secondaryEnd);

}  // namespace tarnovell
