#pragma once
// What the host computes for a member, profile part or plate from values written into its attributes: the point
// query, the segment penetration query, the body query against another part, the walk over its body's faces and
// edges, and the rounding setting of a new fit by object. Everything is worked out from the design body (the section
// outline extruded between the definition points). Planes, box and representation are served with the part views.
namespace hostsim {

class Host;

// Registers the computed attributes with the host's model (Model::addProvider).
void installAttributeQueries(Host& host);

}  // namespace hostsim
