#pragma once
// Value shapes exchanged with the host: points, vectors, planes, local systems and plane sets.
#include <array>

namespace host {

// A point or a vector: x, y, z.
using Point3 = std::array<double, 3>;
using Vector3 = Point3;

// A plane a·x + b·y + c·z + d = 0: elements 0-2 the normal, element 3 the offset term.
using Plane4 = std::array<double, 4>;

// A local system, element [row][column]: columns 0-2 the x, y, z axes, column 3 the origin, row 3 = (0, 0, 0, 1).
using Matrix4 = std::array<std::array<double, 4>, 4>;

// Axes of a member, row form: rows X, Y, Z, origin.
using Axes4x3 = std::array<Point3, 4>;

// A structure-service plane set: P[k][j] = coefficient k of plane j (column j is plane j).
struct PlaneSet {
  std::array<std::array<double, 4>, 4> P{};
  Plane4 plane(int j) const { return {P[0][j], P[1][j], P[2][j], P[3][j]}; }
  void setPlane(int j, const Plane4& p) {
    for (int k = 0; k < 4; ++k) P[k][j] = p[k];
  }
};

}  // namespace host
