#pragma once
// The older way of making a cleat profile: laid out along the x axis of a temporary user coordinate system of the
// active drawing and taken back into the model from there.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Forward.h"
#include "host/Types.h"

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

// One bolt group from two spacing-list texts (the columns' list, then the rows', negated when `IsInvert`), an
// origin and the group's two directions, created for connection `idc` with the group code, slot and hole values
// given; the bolt set is reset before and after when `resetBoltSet` (its group options then cleared). Every failing
// step is skipped; the group's id, 0 when the host made none.
int32_t AddBoltsFromSpacingLists(host::ZeLMServiceFactory& env, host::ZeLMStructureService& structure, int32_t idc,
                                 const std::vector<int32_t>& Parts, const std::string& CLine,
                                 const std::string& RLine, const host::Point3& orB, const host::Vector3& noB,
                                 const host::Vector3& dirB, bool IsInvert,
                                 const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, double HoleD, int32_t ListID,
                                 int32_t code, double slotLength, double slotRotation, bool resetBoltSet);

// The older builder's rolled angle: placed at the common point of three planes, running along the cross product of
// the first two normals and centred there over `Plen`, its legs turned by the second normal; added to connection
// `idc` and given the offsets of the section selected in `cat` (the cleat's). With `create` false no part is made
// (the id stays 0) and the remaining steps still run, as they do past every failing step. The part's id.
int32_t CreateAngleAtThreePlanes(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t idc,
                                 const std::shared_ptr<host::ZeLMSectionCatalogue>& cat, const host::Plane4& Plane1,
                                 const host::Plane4& Plane2, const host::Plane4& Plane3, const std::string& SecType,
                                 double Plen, int32_t family, const std::string& material, int32_t partIndex,
                                 bool create);

}  // namespace tarnovell
