#pragma once
// Whether a connection's members changed since the snapshot of their dimensions its figures were made for: the one
// comparison Update and Generate make before they refit the cleats. Depths and offsets are measured between
// intersection points, so a member that did not change can come out a rounding error off its stored figure (an inch
// beam 12.2 deep measured 12.199999999999989): that is no change.
#include <cmath>

namespace tarnovell {

// Below this, two measures of one dimension are the same (in the drawing's units, millimetres or inches alike).
inline constexpr double kSnapshotNoise = 1e-6;

// A depth measured now (`now`) smaller than the one stored (`stored`): the cleats are refitted to it.
inline bool ShallowerThanSnapshot(double now, double stored) { return now < stored - kSnapshotNoise; }

// An offset measured now other than the one stored.
inline bool MovedFromSnapshot(double now, double stored) { return std::abs(now - stored) > kSnapshotNoise; }

}  // namespace tarnovell
