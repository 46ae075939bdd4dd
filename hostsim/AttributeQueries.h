#pragma once
// What the host computes for a member, profile part or plate through the attribute protocol: its face and end planes,
// its box, its representation (object coordinate system, origin, direction, normal), the point query, the segment
// penetration query, the body query against another part and the walk over its body's faces and edges. Everything
// is worked out from the design body (the section outline extruded between the definition points).
namespace hostsim {

class Host;

// Registers the computed attributes with the host's model (Model::addProvider).
void installAttributeQueries(Host& host);

}  // namespace hostsim
