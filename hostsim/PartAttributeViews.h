#pragma once
// Attribute values the host computes from a part's geometry (section planes, extents, object coordinate system) and
// the answer of a trial weld, served through the attribute protocol from the same records every other view reads.
namespace hostsim {

class Host;

// Adds the views to the host's model; the host does this once when it is made.
void addPartAttributeViews(Host& host);

}  // namespace hostsim
