#pragma once
// Where a cleat's first bolt row stands, measured from the secondary beam's edge, as the dialogs of the beam to beam
// and beam to column cleat types show it beside the row edge (the "upper edge" or position fields). The figure
// follows the beam's section: worked out once here, so that the dialog opening on a stored connection and the
// dialog-less commands that rebuild it after a section change arrive at the same figure.
namespace tarnovell {

// How far a cleat of `extent` along the beam's depth stands below the beam's top edge when its centre lies
// `axisSign` × `axisDistance` off the middle of `beamDepth`. A row's position is its edge plus this.
inline double cleatBelowBeamEdge(double beamDepth, double extent, double axisDistance, int axisSign) {
  return beamDepth / 2 - extent / 2 + axisSign * axisDistance;
}

// The same across the beam's width, for a cleat centred on it (a flange cleat).
inline double cleatBesideBeamEdge(double beamWidth, double extent) { return beamWidth / 2 - extent / 2; }

}  // namespace tarnovell
